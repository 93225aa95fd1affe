// CExportFile: a file that an export writes front to back through a buffer, texts in their code
// page 950 form, with the counts of its head written in at the end. Write errors raise
// CFileException; a file not closed is abandoned as far as it was written. Owns its file; not
// thread-safe; no copies.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/File.h"

class CExportFile {
public:
    static constexpr size_t kBufferBytes = 65536;

    CExportFile() = default;
    ~CExportFile();
    CExportFile(const CExportFile&) = delete;
    CExportFile& operator=(const CExportFile&) = delete;

    enum class EOpen { truncate, append, createNew };
    // Creates or truncates the file; append keeps an existing file and writes at its end;
    // createNew refuses a name that exists. false when it cannot be opened.
    bool Create(const std::string& path, EOpen how = EOpen::truncate);
    const std::string& GetPath() const { return m_strPath; }
    // Bytes in the file so far, the buffered ones included.
    ULONGLONG GetLength() const { return m_nWritten + m_buffer.size(); }

    void Write(const void* bytes, size_t count);
    template <class T>
    void WriteValue(const T& value)
    {
        Write(&value, sizeof value);
    }
    // The code page 950 form of a UTF-8 text; characters it lacks become '?' (logged once).
    void WriteText(std::string_view utf8);
    // Writes over bytes already written (a count in the file's head).
    void WriteAt(ULONGLONG offset, const void* bytes, size_t count);
    template <class T>
    void WriteValueAt(ULONGLONG offset, const T& value)
    {
        WriteAt(offset, &value, sizeof value);
    }
    // Writes out what is buffered and closes.
    void Close();

private:
    void FlushBuffer();

    CFile m_file;
    std::string m_strPath;
    std::string m_buffer;
    ULONGLONG m_nWritten = 0;
    bool m_bLossLogged = false;
};

// Writes a new file (or appends) with write, which returns what it wrote; 0 when the file cannot
// be opened, and 0 after the file message when a write fails.
int RunExport(const std::string& path, CExportFile::EOpen how, const std::function<int(CExportFile&)>& write);
