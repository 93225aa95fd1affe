#include "app/DataBackup.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace fs = std::filesystem;

namespace {

enum class EMatch { all, exact, tickFiles, suffix };

struct tagITEM {
    const char* pszFolder;  // relative to the installation
    EMatch match;
    const char* pszName;    // lower case
    bool bHeldOpen;         // the running store keeps files of it open
};

constexpr std::array<tagITEM, CDataBackup::itemCount> kItems{{
    {"User", EMatch::all, nullptr, false},
    {"System", EMatch::all, nullptr, false},
    {"DATA", EMatch::all, nullptr, true},
    {"User/Invest", EMatch::all, nullptr, false},
    {"StkBlock", EMatch::all, nullptr, true},
    {"DATA", EMatch::exact, "day.qdb", true},
    {"DATA", EMatch::exact, "min5.qdb", true},
    {"DATA", EMatch::exact, "min1.qdb", true},
    {"DATA", EMatch::tickFiles, "tick", true},
    {"DATA", EMatch::suffix, ".hed", true},
}};

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool Matches(const tagITEM& item, const fs::path& file)
{
    const std::string name = Lower(file.filename().string());
    switch (item.match) {
    case EMatch::all: return true;
    case EMatch::exact: return name == item.pszName;
    case EMatch::tickFiles: return name.starts_with(item.pszName) && name.ends_with(".qdb");
    case EMatch::suffix: return name.ends_with(item.pszName);
    }
    return false;
}

// The path lies inside the folder once every link on the way is resolved.
bool IsInside(const fs::path& folder, const fs::path& path)
{
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(folder, ec);
    if (ec) return false;
    const fs::path real = fs::weakly_canonical(path, ec);
    if (ec) return false;
    const auto [rootEnd, realIt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    return rootEnd == root.end() && realIt != real.end();
}

// Through a temporary file beside the target and a rename; false, the target untouched, on failure.
bool CopyReplacing(const fs::path& from, const fs::path& to, const fs::path& within)
{
    std::error_code ec;
    fs::create_directories(to.parent_path(), ec);
    if (ec || !IsInside(within, to) || fs::is_symlink(fs::symlink_status(to, ec))) return false;
    fs::path temp = to;
    temp += ".lwtmp";
    if (!fs::copy_file(from, temp, fs::copy_options::overwrite_existing, ec)) {
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, to, ec);
    if (ec) fs::remove(temp, ec);
    return !ec;
}

// The regular files of the item under root, links skipped (neither files nor folders are followed).
template <typename Visit> void ForEachFile(const fs::path& root, const tagITEM& item, Visit visit)
{
    std::error_code ec;
    const fs::path folder = root / item.pszFolder;
    if (fs::is_symlink(fs::symlink_status(folder, ec)) || !fs::is_directory(folder, ec)) return;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
         it.increment(ec)) {
        const fs::file_status status = it->symlink_status(ec);
        if (ec || fs::is_symlink(status) || !fs::is_regular_file(status)) continue;
        if (Matches(item, it->path())) visit(it->path().lexically_relative(root));
    }
}

template <typename Target>
CDataBackup::tagRESULT CopyItems(const fs::path& from, const CDataBackup::Items& items, Target target)
{
    CDataBackup::tagRESULT result;
    for (size_t i = 0; i < kItems.size(); ++i) {
        if (!items[i]) continue;
        ForEachFile(from, kItems[i], [&](const fs::path& relative) {
            const auto [to, within, staged] = target(kItems[i], relative);
            if (!CopyReplacing(from / relative, to, within)) {
                ++result.nFailed;
                return;
            }
            ++result.nCopied;
            if (staged) ++result.nStaged;
        });
    }
    return result;
}

struct tagTARGET {
    fs::path to;
    fs::path within;
    bool staged;
};

}  // namespace

CDataBackup::tagRESULT CDataBackup::Backup(const fs::path& install, const fs::path& backup, const Items& items)
{
    return CopyItems(install, items, [&](const tagITEM&, const fs::path& relative) {
        return tagTARGET{backup / relative, backup, false};
    });
}

CDataBackup::tagRESULT CDataBackup::Restore(const fs::path& install, const fs::path& backup, const Items& items)
{
    const fs::path staging = install / kStagingFolder;
    return CopyItems(backup, items, [&](const tagITEM& item, const fs::path& relative) {
        return item.bHeldOpen ? tagTARGET{staging / relative, staging, true} : tagTARGET{install / relative, install, false};
    });
}

int CDataBackup::ApplyStaged(const fs::path& install)
{
    const fs::path staging = install / kStagingFolder;
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(staging, ec)) || !fs::is_directory(staging, ec)) return 0;
    int moved = 0;
    for (fs::recursive_directory_iterator it(staging, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::file_status status = it->symlink_status(ec);
        if (ec || fs::is_symlink(status) || !fs::is_regular_file(status)) continue;
        if (CopyReplacing(it->path(), install / it->path().lexically_relative(staging), install)) ++moved;
    }
    fs::remove_all(staging, ec);
    return moved;
}
