/*
 * Builds a log entry from UTF-8 text and the local time and appends it to the file.
 */
#include "app/LogFile.h"

#include <cstdio>

#include "platform/base/Clock.h"
#include "platform/base/CodePage.h"

std::string CLogFile::FormatEntry(const std::string& text, const SYSTEMTIME& now)
{
    // With a four-digit year the stamp takes 27 characters and a terminator.
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "------%04u-%02u-%02u %02u:%02u:%02u\r\n", now.wYear, now.wMonth, now.wDay,
                  now.wHour, now.wMinute, now.wSecond);
    return Utf8ToCp950(text) + stamp;
}

void CLogFile::WriteEntry(const std::string& text)
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    const std::string entry = FormatEntry(text, now);
    SeekToEnd();
    Write(entry.data(), static_cast<UINT>(entry.size()));
}
