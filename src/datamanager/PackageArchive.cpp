/*
 * Opens a zip archive read-only, checks its entry names and copies single entries to disk. Without
 * an open archive the entry count is 0, so a lookup ends as missing. The bytes go to a .part file
 * beside the target, which gets its final name only after the length and the stream state have
 * been checked.
 */
#include "datamanager/PackageArchive.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

bool EqualNoCase(std::string_view a, std::string_view b)
{
    // Folds ASCII letters only, independent of the locale; other bytes must match exactly.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return lower(x) == lower(y);
           });
}

constexpr size_t kCopyBuffer = 65535;

// One entry copied into the stream; false on a read or write error or a size that differs.
bool CopyEntry(zip_file_t* entry, std::ofstream& out, zip_uint64_t size)
{
    std::vector<char> buffer(kCopyBuffer);
    zip_uint64_t copied = 0;
    for (;;) {
        const zip_int64_t read = zip_fread(entry, buffer.data(), buffer.size());
        if (read < 0)
            return false;
        if (read == 0)
            break;
        out.write(buffer.data(), read);
        copied += static_cast<zip_uint64_t>(read);
        // Stops once more than the announced size has come out, because the check of free space
        // relied on that size.
        if (!out || copied > size)
            return false;
    }
    return copied == size;
}

}  // namespace

CPackageArchive::~CPackageArchive()
{
    if (m_pZip)
        zip_discard(m_pZip);
}

bool CPackageArchive::Open(const std::string& path)
{
    int error = 0;
    m_pZip = zip_open(path.c_str(), ZIP_RDONLY, &error);
    return m_pZip != nullptr;
}

long long CPackageArchive::GetCount() const
{
    return m_pZip ? zip_get_num_entries(m_pZip, 0) : 0;
}

bool CPackageArchive::IsSafeEntryName(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find(':') != std::string_view::npos)
        return false;
    size_t start = 0;
    // Checks the name part by part between slashes: "a/../b" is refused, while "a..b" passes
    // because no whole part equals "..". After the last part, start is one past the length, which
    // ends the loop.
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

bool CPackageArchive::HasOnlySafeNames() const
{
    for (long long i = 0; i < GetCount(); ++i) {
        const char* name = zip_get_name(m_pZip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (!name || !IsSafeEntryName(name))
            return false;
    }
    return true;
}

CPackageArchive::EExtract CPackageArchive::ExtractFile(const std::string& name, const std::string& folder) const
{
    zip_int64_t index = -1;
    // The first entry that matches wins; later ones with the same name are not looked at.
    for (long long i = 0; i < GetCount() && index < 0; ++i) {
        const char* entryName = zip_get_name(m_pZip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (entryName && EqualNoCase(entryName, name))
            index = i;
    }
    if (index < 0)
        return EExtract::missing;
    zip_stat_t stat;
    zip_stat_init(&stat);
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(folder, error);
    // The error tested here comes from the free-space query above; without a known size or known
    // space nothing is written.
    if (zip_stat_index(m_pZip, static_cast<zip_uint64_t>(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        error || stat.size > space.available)
        return EExtract::failed;
    zip_file_t* entry = zip_fopen_index(m_pZip, static_cast<zip_uint64_t>(index), 0);
    if (!entry)
        return EExtract::failed;
    const std::filesystem::path target = std::filesystem::path(folder) / name;
    std::filesystem::path partial = target;
    partial += ".part";
    bool copied = false;
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        copied = out && CopyEntry(entry, out, stat.size);
        // Closing flushes what is still buffered, so a full disk may show only here; the stream is
        // therefore tested again afterwards. The file must also be closed before it is renamed.
        out.close();
        copied = copied && !out.fail();
    }
    zip_fclose(entry);
    if (copied)
        std::filesystem::rename(partial, target, error);
    if (!copied || error) {
        // A failed copy or rename leaves no .part file behind, as far as it can be removed.
        std::filesystem::remove(partial, error);
        return EExtract::failed;
    }
    return EExtract::written;
}
