// CDownloadFile: a local file that a transfer writes through a temporary file beside it. Commit
// renames the temporary over the target; destroyed uncommitted, it removes the temporary, so a
// failed transfer leaves no partial file and an older file as it was. Not thread-safe; no copies.
#pragma once

#include <string>

#include "platform/base/File.h"

class CDownloadFile {
public:
    CDownloadFile() = default;
    ~CDownloadFile();
    CDownloadFile(const CDownloadFile&) = delete;
    CDownloadFile& operator=(const CDownloadFile&) = delete;

    // false when the temporary file cannot be made; Cause says why.
    bool Open(const std::string& path);
    // false when the bytes could not be written; Cause says why.
    bool Write(const char* data, size_t size);
    // Closes the temporary and renames it over the target; false (with Cause) when that fails.
    bool Commit();
    bool HasFailed() const { return m_nCause != CFileException::none; }
    // The CFileException cause of the last failure.
    int Cause() const { return m_nCause; }

private:
    void Discard();

    CFile m_file;
    std::string m_strPath;
    std::string m_strTemporary;
    int m_nCause = CFileException::none;
};
