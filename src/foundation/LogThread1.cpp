/*
 * Passes records from any thread to a worker, which appends each to the file of its kind. Log
 * starts the worker on first use, waits until it runs and queues the record with SendData; OnData
 * then picks the path and file, and Write makes the folder, opens, rolls over and appends. Only
 * starting needs a lock here, because the open files belong to the worker until the destructor has
 * stopped it.
 */
#include "foundation/LogThread1.h"

#include <cstdio>

#include "foundation/DebugOutput.h"
#include "foundation/ExclusiveLock.h"
#include "foundation/FileHelpers.h"
#include "foundation/ProgramFile.h"
#include "foundation/SharedLock.h"
#include "platform/base/Clock.h"

namespace {

constexpr char kBanner[] = "\r\n------------------new log------------------\r\n";
constexpr DWORD kWorkerTimeoutMs = 10;
// The first check comes without a pause, so a caller sleeps at most 99 times 10 ms.
constexpr int kStartChecks = 100;
constexpr DWORD kStartCheckPauseMs = 10;
constexpr DWORD kStopWaitMs = 1500;
constexpr size_t kMaxCauseLength = 255;

bool HasFolder(const std::string& path)
{
    return path.find_last_of("/\\") != std::string::npos;
}

// Folder + "/log/" + file name; the whole path when it has no folder.
std::string LogBaseName(const std::string& programPath)
{
    if (!HasFolder(programPath))
        return programPath;
    return GetFileDir(programPath.c_str()) + "/log/" + GetFileNameOfPath(programPath.c_str());
}

void EnsureFolderOf(const std::string& path)
{
    if (HasFolder(path))
        CreateDirTree(GetFileDir(path.c_str()));
}

// The local time as yyyymmddhhmmss.
std::string TimeStamp()
{
    SYSTEMTIME st;
    GetLocalTime(&st);
    char text[64];
    std::snprintf(text, sizeof text, "%04u%02u%02u%02u%02u%02u", st.wYear, st.wMonth, st.wDay,
                  st.wHour, st.wMinute, st.wSecond);
    return text;
}

}  // namespace

CLogThread1::CLogThread1() : CLogThread1(GetProgramFilePath())
{
}

CLogThread1::CLogThread1(const std::string& programPath)
{
    const std::string base = LogBaseName(programPath);
    m_strErrorPath = base + "_error.inf";
    m_strLogPath = base + "_log.inf";
    m_strDataPath = base + "_Data.dat";
}

// The stop belongs here and not in a base destructor: a worker still running would call OnData on
// paths and files already destroyed.
CLogThread1::~CLogThread1()
{
    // The worker goes first: it is the only one that touches the files.
    Stop(TRUE, kStopWaitMs);
    m_fileError.Abort();
    m_fileLog.Abort();
    m_fileData.Abort();
}

void CLogThread1::Log(int kind, int length, const void* data)
{
    if (!EnsureStarted())
        return;
    // A successful start does not mean that the worker runs yet, so this wait also covers callers
    // that find it started by another thread.
    for (int check = 1; !IsRunning() && check < kStartChecks; ++check)
        Sleep(kStartCheckPauseMs);
    if (IsRunning())
        SendData(kind, length, data);
}

const std::string& CLogThread1::GetPath(int kind) const
{
    static const std::string none;
    switch (kind) {
    case kindError: return m_strErrorPath;
    case kindLog: return m_strLogPath;
    case kindData: return m_strDataPath;
    default: return none;
    }
}

// The usual call needs only the shared lock. Its block ends before the exclusive lock is taken, or
// the thread would wait for itself. m_nStarted is tested again because another thread may have
// started the worker between the two locks. A failed start leaves it 0, so the next Log tries
// again.
bool CLogThread1::EnsureStarted()
{
    {
        shared_lock reading(m_startLock);
        if (m_nStarted != 0)
            return true;
    }
    exclusive_lock writing(m_startLock);
    if (m_nStarted == 0 && Start(kWorkerTimeoutMs, THREAD_PRIORITY_NORMAL))
        m_nStarted = 1;
    return m_nStarted != 0;
}

void CLogThread1::OnData(int kind, int length, const void* data)
{
    switch (kind) {
    case kindError: Write(m_strErrorPath, m_fileError, length, data); break;
    case kindLog: Write(m_strLogPath, m_fileLog, length, data); break;
    case kindData: Write(m_strDataPath, m_fileData, length, data); break;
    default: break;  // no file of that kind
    }
}

void CLogThread1::Write(const std::string& path, CFile& file, int length, const void* data)
{
    // Nothing thrown here may leave OnData, so a failed record costs only itself and the worker
    // goes on to the next.
    try {
        // Done for every record, so a log folder deleted meanwhile exists again before the file is
        // reopened.
        EnsureFolderOf(path);
        // An open file whose name or folder was removed would take the records out of sight.
        if (file.IsOpen() && !CFile::Exists(path))
            file.Abort();
        if (!file.IsOpen() && !OpenForAppend(path, file, true))
            return;
        // The size is tested before the write, so a file can exceed the limit by its last record;
        // one of exactly kRollOverBytes still takes another.
        if (file.GetLength() > kRollOverBytes) {
            RollOver(path, file);
            if (!file.IsOpen())
                return;
        }
        file.SeekToEnd();
        file.Write(data, static_cast<UINT>(length));
    } catch (const CFileException& e) {
        OutputDebugLine("error CLogThread1::OnData(). file exception. filename:" + e.m_strFileName +
                        ", cause:" + e.GetErrorMessage().substr(0, kMaxCauseLength));
    } catch (...) {
        OutputDebugLine("error CLogThread1::OnData()");
    }
}

bool CLogThread1::OpenForAppend(const std::string& path, CFile& file, bool banner)
{
    CFileException error;
    // modeCreate with modeNoTruncate makes a missing file but keeps the contents of an existing
    // one.
    if (!file.Open(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite |
                             CFile::shareDenyWrite, &error)) {
        OutputDebugLine("error CLogThread1::OnData(). open file " + path + " failed. cause:" +
                        error.GetErrorMessage() + ".");
        return false;
    }
    file.SeekToEnd();
    // The size less 1 leaves out the terminating zero.
    if (banner)
        file.Write(kBanner, sizeof kBanner - 1);
    return true;
}

void CLogThread1::RollOver(const std::string& path, CFile& file)
{
    // The file is closed first so that the rename does not meet this object's own open handle.
    file.Close();
    const std::string aside = path + TimeStamp();
    const bool renamed = CFile::Rename(path, aside);
    if (!renamed)  // the records then go on into the same file
        OutputDebugLine("error CLogThread1::OnData(). rename " + path + " to " + aside + " failed.");
    // The banner marks only a newly begun file. After a failed rename the old file is still too
    // long, so the next record tries the roll-over again. Write learns of a failed open through
    // IsOpen.
    OpenForAppend(path, file, renamed);
}
