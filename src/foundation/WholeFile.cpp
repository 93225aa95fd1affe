/*
 * Moves whole files in and out of strings: a write fills a temporary file and renames it over the
 * target, a copy is a read followed by such a write, and a separate sweep deletes temporaries that
 * were never renamed.
 */
#include "foundation/WholeFile.h"

#include "platform/base/File.h"
#include "platform/base/PathMap.h"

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
        // Closed inside the try and before the rename, so an error at the close keeps the old
        // file.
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
    // The limit is the largest size that the UINT cast in WriteWholeFile can hold.
    return ReadWholeFile(source, bytes, 0xFFFFFFFFu) && WriteWholeFile(target, bytes);
}

int RemoveStrayTemporaries(const std::string& folder, std::filesystem::file_time_type before)
{
    namespace fs = std::filesystem;
    int removed = 0;
    std::error_code ec;
    fs::recursive_directory_iterator it(MapPath(folder), fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Kept apart from ec, so trouble with one file skips that file and does not end the walk.
        std::error_code fileError;
        if (it->path().extension() != ".tmp" || !it->is_regular_file(fileError)) continue;
        const fs::file_time_type written = it->last_write_time(fileError);
        if (!fileError && written < before && fs::remove(it->path(), fileError)) ++removed;
    }
    return removed;
}
