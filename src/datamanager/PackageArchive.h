// CPackageArchive: a downloaded package's zip archive, read with libzip. Only plain relative
// entry names count as safe (no absolute path, drive letter, backslash or ".." part), and only
// the one data file asked for is ever written, through a temporary name and a rename, when it
// fits the space left. Owns the open archive; no copies; not thread-safe.
#pragma once

#include <string>
#include <string_view>

struct zip;

class CPackageArchive {
public:
    enum class EExtract { written, missing, failed };

    CPackageArchive() = default;
    ~CPackageArchive();
    CPackageArchive(const CPackageArchive&) = delete;
    CPackageArchive& operator=(const CPackageArchive&) = delete;

    // False when the file is no readable zip archive.
    bool Open(const std::string& path);
    long long GetCount() const;
    // Whether every entry name is safe (an archive without entries too).
    bool HasOnlySafeNames() const;
    // The entry named name (any case) written as folder/name.
    EExtract ExtractFile(const std::string& name, const std::string& folder) const;

    static bool IsSafeEntryName(std::string_view name);

private:
    struct zip* m_pZip = nullptr;
};
