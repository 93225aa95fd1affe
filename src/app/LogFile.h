// CLogFile: an append-only text log (code page 950, CR LF): each entry is its text followed at
// once by the stamp "------YYYY-MM-DD HH:MM:SS\r\n" of the local time. The owner opens and
// closes the file; no rotation and no lock. A failed write throws CFileException.
#pragma once

#include <string>

#include "platform/base/File.h"

class CLogFile : public CFile {
public:
    CLogFile() = default;

    // Appends at the end of the file, whatever the position was, in one write.
    void WriteEntry(const std::string& text);

    // The entry's bytes as written, for the given local time.
    static std::string FormatEntry(const std::string& text, const SYSTEMTIME& now);
};
