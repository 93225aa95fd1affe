/*
 * Formats log lines, stamps them with the local time and appends them to a file, changing to a new
 * file when the dated name is no longer current. Info, Error, DevInfo and Plain differ only in
 * level and word; they pass through WriteFormatted, which filters and formats, to WriteLine, which
 * stores the line and may post a copy to a window. The caller must hold the lock before these
 * calls, since they leave it on every path.
 */
#include "foundation/SimpleLog.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "foundation/FileHelpers.h"
#include "foundation/FoundationMessages.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/ProgramFile.h"
#include "platform/base/Clock.h"
#include "platform/base/CodePage.h"
#include "platform/base/PathMap.h"
#include "platform/sys/MessageApi.h"

namespace {

// Leaves a critical section that the caller entered, at the end of the scope.
class CLeaveAtEnd {
public:
    explicit CLeaveAtEnd(CRITICAL_SECTION& section) : m_section(section) {}
    ~CLeaveAtEnd() { LeaveCriticalSection(&m_section); }
    CLeaveAtEnd(const CLeaveAtEnd&) = delete;
    CLeaveAtEnd& operator=(const CLeaveAtEnd&) = delete;

private:
    CRITICAL_SECTION& m_section;
};

// Gives errno back its value at construction when the scope ends.
class CKeepErrno {
public:
    CKeepErrno() : m_saved(errno) {}
    ~CKeepErrno() { errno = m_saved; }
    CKeepErrno(const CKeepErrno&) = delete;
    CKeepErrno& operator=(const CKeepErrno&) = delete;

private:
    int m_saved;
};

// The local time in the pattern of a naming kind (1 to 4), or in the line form (0).
std::string FormatNow(int kind)
{
    SYSTEMTIME st;
    GetLocalTime(&st);
    char text[64];
    switch (kind) {
    case CSimpleLog::namingSecond:
        std::snprintf(text, sizeof text, "%04u-%02u-%02u-%02u-%02u-%02u", st.wYear, st.wMonth,
                      st.wDay, st.wHour, st.wMinute, st.wSecond);
        break;
    case CSimpleLog::namingMinute:
        std::snprintf(text, sizeof text, "%04u-%02u-%02u-%02u-%02u", st.wYear, st.wMonth, st.wDay,
                      st.wHour, st.wMinute);
        break;
    case CSimpleLog::namingHour:
        std::snprintf(text, sizeof text, "%04u-%02u-%02u-%02u", st.wYear, st.wMonth, st.wDay,
                      st.wHour);
        break;
    case CSimpleLog::namingDay:
        std::snprintf(text, sizeof text, "%04u-%02u-%02u", st.wYear, st.wMonth, st.wDay);
        break;
    default:
        std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u", st.wYear, st.wMonth,
                      st.wDay, st.wHour, st.wMinute, st.wSecond);
        break;
    }
    return text;
}

// The four-iterator form of std::equal also compares lengths, so a name that is only the beginning
// of the other is not equal.
bool EqualNoCase(const std::string& a, const std::string& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

CSimpleLog::CSimpleLog()
{
    InitializeCriticalSection(&m_lock);
}

CSimpleLog::~CSimpleLog()
{
    if (m_bOpen)
        m_file.Abort();
    DeleteCriticalSection(&m_lock);
}

bool CSimpleLog::Open(const std::string& folder, const std::string& name, int namingKind,
                      bool flushEachLine)
{
    // The settings are stored before anything can fail, and the log counts as closed until the
    // last step succeeds.
    m_nNamingKind = namingKind;
    m_bFlushEachLine = flushEachLine;
    m_bOpen = false;
    if (m_file.IsOpen())
        m_file.Abort();
    if (namingKind < namingFixed || namingKind > namingDay)
        return false;
    const std::string fileName = namingKind == namingFixed ? name : DatedNameNow();
    // WriteLine compares this name with the current one to notice a change of date; a fixed name
    // needs no such check.
    m_strDatedName = namingKind == namingFixed ? std::string() : fileName;

    std::string dir;
    if (!folder.empty()) {
        m_strFolder = folder;
        std::error_code ec;
        // The error code overload keeps this from throwing. Its result is not looked at, because a
        // folder that could not be made shows up as a failure to open the file.
        std::filesystem::create_directory(MapPath(folder), ec);
        dir = folder + "/";
    } else {
        const std::string program = GetProgramFilePath();
        if (program.find_last_of("/\\") == std::string::npos)
            return false;
        dir = GetFileDir(program.c_str()) + "/";
    }
    m_strFullPath = dir + fileName;
    try {
        // modeNoTruncate keeps the lines of an existing file, and the seek below puts new ones
        // after them.
        if (!m_file.Open(m_strFullPath, CFile::modeCreate | CFile::modeNoTruncate |
                                            CFile::modeWrite | CFile::shareDenyWrite))
            return false;
        m_file.SeekToEnd();
    } catch (const CFileException&) {
        m_file.Abort();
        return false;
    }
    m_bOpen = true;
    return true;
}

void CSimpleLog::SetSourceFile(const std::string& path)
{
    m_strSourceFile = GetFileNameOfPath(path.c_str());
}

void CSimpleLog::Info(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    WriteFormatted(levelNormal, "Info", format, args);
    va_end(args);
}

void CSimpleLog::Error(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    WriteFormatted(levelErrors, "Error", format, args);
    va_end(args);
}

void CSimpleLog::DevInfo(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    WriteFormatted(levelDetailed, "DevInfo", format, args);
    va_end(args);
}

void CSimpleLog::Plain(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // Plain lines carry a comma where the others have their level word.
    WriteFormatted(levelNormal, ",", format, args);
    va_end(args);
}

void CSimpleLog::FlushAndUnlock()
{
    // Takes over the lock that the caller entered, so the early return and a failed flush leave it
    // too.
    CLeaveAtEnd unlock(m_lock);
    if (!m_bEnabled || !m_bOpen)
        return;
    try {
        m_file.Flush();
    } catch (const CFileException&) {
        // nothing to tell: the next write reports nothing either
    }
}

void CSimpleLog::ReplaceLineBreaks(std::string& text)
{
    // Each character is replaced by itself, so the length stays the same and a CR LF pair becomes
    // two bars.
    for (char& c : text) {
        if (c == '\r' || c == '\n')
            c = '|';
    }
}

void CSimpleLog::WriteFormatted(int minLevel, const char* levelWord, const char* format,
                                va_list args)
{
    CLeaveAtEnd unlock(m_lock);
    CKeepErrno keepErrno;
    // At level 2, Error (1) and Info (2) pass while DevInfo (3) is dropped; at level 0 nothing
    // passes. The test precedes formatting, so a dropped line costs little.
    if (!m_bEnabled || m_nLevel < minLevel)
        return;
    const std::string message = FormatStdStringV(format, args);
    try {
        WriteLine(levelWord, message);
    } catch (const CFileException&) {
        // the line is dropped; the lock is still left
    }
}

void CSimpleLog::WriteLine(const char* levelWord, const std::string& message)
{
    if (!m_bOpen)
        return;
    // With hourly naming, for example, the first line written in a new hour finds a different name
    // and moves on to a new file. No timer is involved: without writes, no file is made.
    if (m_nNamingKind != namingFixed && !EqualNoCase(DatedNameNow(), m_strDatedName)) {
        // A new date: the same folder, a new file; the flush setting carries over.
        if (!Open(m_strFolder, DatedNameNow(), m_nNamingKind, m_bFlushEachLine))
            return;
    }
    std::string line = FormatNow(0) + " " + levelWord + " ";
    if (m_nLevel == levelDetailed)
        line += m_strSourceFile + ", " + std::to_string(m_nSourceLine) + " ";
    line += message + "\r\n";
    // The file gets the code page 950 bytes, while the window is sent the unconverted line, line
    // break included.
    const std::string stored = Utf8ToCp950(line);
    m_file.Write(stored.data(), static_cast<UINT>(stored.size()));
    if (m_bFlushEachLine)
        m_file.Flush();
    // Reached only after the write, and the flush if set, went through without an exception.
    if (m_hNotifyWnd != nullptr)
        PostCopy(line);
}

std::string CSimpleLog::DatedNameNow() const
{
    return FormatNow(m_nNamingKind) + ".log";
}

void CSimpleLog::PostCopy(const std::string& line)
{
    // One byte more than the text, for the closing zero. Once posted, the copy belongs to the
    // receiving window, which must release it with delete[].
    char* copy = new char[line.size() + 1];
    std::memcpy(copy, line.c_str(), line.size() + 1);
    if (!::PostMessage(m_hNotifyWnd, WM_LOG_LINE, 0, reinterpret_cast<LPARAM>(copy)))
        delete[] copy;  // nobody to own it
}
