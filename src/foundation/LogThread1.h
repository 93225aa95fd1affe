// CLogThread1: writes diagnostic records to three files in the "log" folder beside the program,
// on a worker of its own that the first Log starts, so callers never wait for the disk. Log
// is thread-safe, but not against destruction; the files are touched only by the worker, which
// the destructor stops before it closes them. Failures go to the debugger output and the
// record is dropped.
#pragma once

#include <string>

#include "foundation/DataThread.h"
#include "foundation/SharedMutex.h"
#include "platform/base/File.h"

class CLogThread1 : public CDataThread {
public:
    // Record kinds: which file a record goes to.
    enum { kindError = 1, kindLog = 2, kindData = 3 };
    // A file longer than this is set aside before the next record.
    static constexpr ULONGLONG kRollOverBytes = 2097152;

    // Files beside the running program.
    CLogThread1();
    // Files beside the given program path: its folder + "/log/" + its file name + the suffixes
    // "_error.inf", "_log.inf" and "_Data.dat". The first record makes the log folder.
    explicit CLogThread1(const std::string& programPath);
    ~CLogThread1() override;

    // Any thread: queues one complete record (its own line end included) for the kind's file;
    // the bytes are written unchanged. Dropped when the worker does not come up within a second.
    void Log(int kind, int length, const void* data);

    const std::string& GetPath(int kind) const;

protected:
    void OnData(int kind, int length, const void* data) override;

private:
    bool EnsureStarted();
    void Write(const std::string& path, CFile& file, int length, const void* data);
    // Opens the file for appending, with the banner when asked; false (reported) on failure.
    bool OpenForAppend(const std::string& path, CFile& file, bool banner);
    void RollOver(const std::string& path, CFile& file);

    std::string m_strErrorPath;
    std::string m_strLogPath;
    std::string m_strDataPath;
    CFile m_fileError;
    CFile m_fileLog;
    CFile m_fileData;
    int m_nStarted = 0;
    shared_mutex m_startLock;
};
