// CImportFile: a file from outside read front to back through a buffer, for the importers of
// exchange files and texts. Fields must lie inside the file: a read that would run past its end
// fails and consumes nothing, so a truncated file ends an import instead of overrunning it.
// Read errors of the disk raise CFileException (the importers show it). Owns its file; not
// thread-safe; no copies.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/File.h"

class CImportFile {
public:
    static constexpr size_t kBufferBytes = 65536;
    static constexpr size_t kMaxLineBytes = 1u << 20;  // the rest of a longer line is dropped

    CImportFile() = default;
    CImportFile(const CImportFile&) = delete;
    CImportFile& operator=(const CImportFile&) = delete;

    // false when the file cannot be opened.
    bool Open(const std::string& path);
    const std::string& GetPath() const { return m_strPath; }
    ULONGLONG GetLength() const { return m_nLength; }
    ULONGLONG GetPosition() const { return m_nPos; }
    ULONGLONG Left() const { return m_nLength - m_nPos; }
    bool AtEnd() const { return m_nPos >= m_nLength; }

    // false, with nothing consumed, when fewer than count bytes are left.
    bool Read(void* buffer, size_t count);
    template <class T>
    bool ReadValue(T& value)
    {
        return Read(&value, sizeof value);
    }
    // The next count bytes (at most kBufferBytes) without consuming them.
    bool Peek(void* buffer, size_t count);
    // false, with the position at the end, when fewer than count bytes are left.
    bool Skip(ULONGLONG count);
    // The next line in UTF-8 (stored as code page 950), without its LF or CR LF; false at the end.
    bool ReadTextLine(std::string& line);

private:
    size_t Buffered() const;
    const char* Current() const { return m_buffer.data() + (m_nPos - m_nBufferStart); }
    // Refills the buffer from the position; throws when the file ends before its length.
    void Fill();
    // Reads count bytes from the position into to, past the buffer; throws as Fill.
    void ReadDirect(char* to, size_t count);

    CFile m_file;
    std::string m_strPath;
    std::vector<char> m_buffer;
    ULONGLONG m_nLength = 0;
    ULONGLONG m_nPos = 0;
    ULONGLONG m_nBufferStart = 0;
    size_t m_nBuffered = 0;
};

// Reads the file with read, which counts what it took in count as it goes; a read error shows
// the file message and ends the reading with the count so far. 0 when the file cannot be opened.
int RunImport(const std::string& path, const std::function<void(CImportFile&, int& count)>& read);
