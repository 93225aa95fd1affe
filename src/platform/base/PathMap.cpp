/*
 * Turns backslashes into slashes and, unless the result already exists, rebuilds the path
 * component by component. Each component is looked up in the folder resolved so far, so a
 * corrected folder name is already in use when its children are searched. The disk is read again
 * on every call, as nothing is cached.
 */
#include "platform/base/PathMap.h"

#include <dirent.h>
#include <sys/stat.h>

#include <vector>

namespace {

bool Exists(const std::string& path)
{
    struct stat st;
    // lstat does not follow links, so a dangling symbolic link still counts as existing.
    return ::lstat(path.c_str(), &st) == 0;
}

char FoldAscii(char c)
{
    // Only A to Z are folded; the bytes of non-ASCII characters must match exactly.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    }
    return true;
}

// The entry of folder dir named name in another case; the smallest such name when there are
// several, so the choice does not depend on the directory order. Empty when none.
std::string FindInFolder(const std::string& dir, std::string_view name)
{
    // An empty dir is the start of a relative path, so the current folder is searched.
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return {};
    std::string found;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view entry(e->d_name);
        if (EqualIgnoringCase(entry, name) && (found.empty() || entry < found)) found = entry;
    }
    ::closedir(d);
    return found;
}

std::vector<std::string_view> SplitComponents(std::string_view path)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t stop = path.find('/', start);
        if (stop == std::string_view::npos) stop = path.size();
        // Drops empty pieces, so "a//b/" gives a and b.
        if (stop > start) parts.push_back(path.substr(start, stop - start));
        start = stop + 1;
    }
    return parts;
}

}  // namespace

std::string MapPath(std::string_view path)
{
    std::string slashed(path);
    for (char& c : slashed) {
        if (c == '\\') c = '/';
    }
    if (slashed.empty() || Exists(slashed)) return slashed;

    const bool absolute = slashed.front() == '/';
    const bool trailingSlash = slashed.back() == '/';
    std::string result = absolute ? "/" : "";
    bool missing = false;  // once a component is missing, nothing below it can exist
    for (const std::string_view part : SplitComponents(slashed)) {
        std::string name(part);
        if (!missing && part != "." && part != "..") {
            if (!Exists(result + name)) {
                const std::string onDisk = FindInFolder(result, part);
                if (onDisk.empty()) {
                    missing = true;
                } else {
                    name = onDisk;
                }
            }
        }
        result += name;
        result += '/';
    }
    // The loop puts a slash after each component; the last one goes unless the input ended in one,
    // but a lone "/" is kept.
    if (!trailingSlash && result.size() > 1) result.pop_back();
    return result;
}
