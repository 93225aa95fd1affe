#include "foundation/WholeFile.h"

#include "platform/base/File.h"

bool ReadWholeFile(const std::string& path, std::string& bytes, size_t maxBytes)
{
    return CFile::ReadAll(path, bytes, maxBytes);
}

bool WriteWholeFile(const std::string& path, const std::string& bytes)
{
    return WriteWholeFile(path, bytes, path + ".tmp");
}

bool WriteWholeFile(const std::string& path, const std::string& bytes, const std::string& temporary)
{
    CFile file;
    if (!file.Open(temporary, CFile::modeCreate | CFile::modeWrite | CFile::osWriteThrough))
        return false;
    try {
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        file.Flush();
        file.Close();
    } catch (const CFileException&) {
        file.Abort();
        CFile::Remove(temporary);
        return false;
    }
    if (CFile::Rename(temporary, path, true))
        return true;
    CFile::Remove(temporary);
    return false;
}

bool CopyFileReplacing(const std::string& source, const std::string& target)
{
    std::string bytes;
    return ReadWholeFile(source, bytes, 0xFFFFFFFFu) && WriteWholeFile(target, bytes);
}
