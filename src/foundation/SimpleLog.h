// CSimpleLog: an append-only text log, one line per call stamped with the local time and a level
// word, optionally in date-named files that roll over when the date pattern changes. Any thread
// may write: a writer calls Lock, then one write operation (or FlushAndUnlock), which always
// unlocks, whatever happens. Open, the setters and destruction take no lock: call them before
// writers exist. Lines are stored in code page 950.
#pragma once

#include <cstdarg>
#include <string>

#include "platform/base/File.h"
#include "platform/sys/SyncApi.h"
#include "platform/sys/WndHandle.h"

class CSimpleLog {
public:
    // Levels: which writes are carried out.
    enum { levelNone = 0, levelErrors = 1, levelNormal = 2, levelDetailed = 3 };
    // Naming kinds: 0 the given name; 1 to 4 a name from the local time, to the second, minute,
    // hour or day, followed by ".log".
    enum { namingFixed = 0, namingSecond = 1, namingMinute = 2, namingHour = 3, namingDay = 4 };

    CSimpleLog();
    ~CSimpleLog();
    CSimpleLog(const CSimpleLog&) = delete;
    CSimpleLog& operator=(const CSimpleLog&) = delete;

    // Opens folder/name for appending (the program's folder when folder is empty; a missing
    // folder is made, one level). False, leaving the log closed, when it cannot be opened or the
    // naming kind is unknown.
    bool Open(const std::string& folder, const std::string& name, int namingKind, bool flushEachLine);

    void SetLevel(int level) { m_nLevel = level; }
    void Enable(bool enabled) { m_bEnabled = enabled; }
    // Receives WM_LOG_LINE with a copy of every line; null for none.
    void SetNotifyWindow(HWND hWnd) { m_hNotifyWnd = hWnd; }
    // Keeps the part after the last separator, for detailed lines.
    void SetSourceFile(const std::string& path);
    void SetSourceLine(int line) { m_nSourceLine = line; }

    void Lock() { EnterCriticalSection(&m_lock); }
    // printf-style; each writes one line when enabled and the level admits it, then unlocks.
    // A line that cannot be written is dropped. errno is kept.
    void Info(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Error(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void DevInfo(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Plain(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Flushes when enabled, then unlocks.
    void FlushAndUnlock();

    static void ReplaceLineBreaks(std::string& text);

    const std::string& GetFullPath() const { return m_strFullPath; }
    bool IsOpen() const { return m_bOpen; }

private:
    void WriteFormatted(int minLevel, const char* levelWord, const char* format, va_list args);
    void WriteLine(const char* levelWord, const std::string& message);
    // The file name that the naming kind gives the local time now.
    std::string DatedNameNow() const;
    void PostCopy(const std::string& line);

    CRITICAL_SECTION m_lock;
    CFile m_file;
    std::string m_strFullPath;
    int m_nLevel = levelNone;
    std::string m_strSourceFile;
    int m_nSourceLine = 0;
    std::string m_strDatedName;
    int m_nNamingKind = namingFixed;
    bool m_bFlushEachLine = false;
    std::string m_strFolder;
    bool m_bOpen = false;
    HWND m_hNotifyWnd = nullptr;
    bool m_bEnabled = true;
};
