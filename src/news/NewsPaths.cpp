/*
 * Turns names and paths into checked parts and lists or deletes what lies under a folder on disk.
 * Name and path tests work on text alone, splitting at either separator and testing each part;
 * ResolvesInsideNewsRoot, the two listings and DeleteNewsFile ask the disk, passing paths through
 * MapPath first. File system errors are taken as error codes and become a false, a 0 or a shorter
 * list. No state is kept between calls.
 */
#include "news/NewsPaths.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "foundation/TimeHelpers.h"
#include "platform/base/PathMap.h"

namespace fs = std::filesystem;

namespace {

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must already be 1 to 12, since it indexes the table; NewsDayValue tests it earlier in
// the same condition.
int DaysInMonth(int year, int month)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::string WithBackslashes(std::string path)
{
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// Empty parts are kept so that ArePlainNames can refuse them: "a\\b" with a doubled separator
// gives "a", "" and "b", and an empty path gives one empty part.
std::vector<std::string> SplitAtSeparators(const std::string& path)
{
    std::vector<std::string> parts(1);
    for (const char c : path) {
        if (c == '\\' || c == '/')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

bool ArePlainNames(const std::vector<std::string>& names)
{
    return std::all_of(names.begin(), names.end(), IsPlainNewsName);
}

long long WriteSeconds(const fs::directory_entry& entry)
{
    std::error_code ec;
    const auto written = entry.last_write_time(ec);
    if (ec) return 0;
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::file_clock::to_sys(written).time_since_epoch())
        .count();
}

// An error opening or advancing the iterator ends the walk quietly, so the caller keeps the
// entries taken until then.
template <class Take>
void ForEachEntry(const std::string& folder, Take take)
{
    std::error_code ec;
    for (fs::directory_iterator it(MapPath(folder), ec), end; !ec && it != end; it.increment(ec))
        take(*it);
}

}  // namespace

int NewsDayValue(const std::string& name)
{
    if (name.size() != 8 || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    // Eight digits fit an int. "20240230" splits into 2024, 2 and 30; February 2024 has 29 days,
    // so the result is 0.
    const int value = std::stoi(name);
    const int year = value / 10000;
    const int month = value / 100 % 100;
    const int day = value % 100;
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return 0;
    return value;
}

std::string NewsDayName(time32_t t)
{
    const int date = TimeToDateInt(t, 1);
    return date > 0 ? std::to_string(date) : std::string();
}

bool IsPlainNewsName(const std::string& name)
{
    // The length 4 is passed so that the NUL is part of the set; without it the literal would end
    // at the colon.
    return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string("\\/:\0", 4)) == std::string::npos;
}

bool IsNewsArrivalPath(const std::string& path)
{
    const std::vector<std::string> parts = SplitAtSeparators(path);
    return parts.size() <= 2 && ArePlainNames(parts);
}

std::optional<std::string> RelativeNewsFolder(const std::string& root, const std::string& path)
{
    std::string base = WithBackslashes(root);
    if (base.empty()) return std::nullopt;
    // With the separator at its end, root "news" cannot match the sibling "news2\20240105".
    if (base.back() != '\\') base += '\\';
    std::string full = WithBackslashes(path);
    // One trailing separator is forgiven; a second leaves an empty part, which is refused. The
    // root itself is refused too, being no longer than base.
    if (!full.empty() && full.back() == '\\') full.pop_back();
    if (full.size() <= base.size() || full.compare(0, base.size(), base) != 0) return std::nullopt;
    const std::string relative = full.substr(base.size());
    const std::vector<std::string> parts = SplitAtSeparators(relative);
    if (parts.size() > 2 || !ArePlainNames(parts)) return std::nullopt;
    return relative;
}

bool SameNewsPath(const std::string& a, const std::string& b)
{
    return WithBackslashes(a) == WithBackslashes(b);
}

bool ResolvesInsideNewsRoot(const std::string& root, const std::string& path)
{
    std::error_code ec;
    const fs::path base = fs::canonical(MapPath(root), ec);
    if (ec) return false;
    // The weak form accepts a path whose last parts do not exist yet; the root must exist.
    const fs::path full = fs::weakly_canonical(MapPath(path), ec);
    if (ec) return false;
    // Compared component by component, not as text, so "/data/news2" is not inside "/data/news".
    // The root counts as inside itself.
    return std::mismatch(base.begin(), base.end(), full.begin(), full.end()).first == base.end();
}

std::vector<std::string> ListNewsFolders(const std::string& folder)
{
    std::vector<std::string> names;
    ForEachEntry(folder, [&](const fs::directory_entry& entry) {
        std::error_code ec;
        // is_directory follows links, so a link to a folder passes it and needs the second test.
        if (entry.is_directory(ec) && !entry.is_symlink(ec)) names.push_back(entry.path().filename().string());
    });
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<tagNEWS_FILE> ListNewsFiles(const std::string& folder)
{
    std::vector<tagNEWS_FILE> files;
    ForEachEntry(folder, [&](const fs::directory_entry& entry) {
        std::error_code ec;
        if (entry.is_regular_file(ec) && !entry.is_symlink(ec))
            files.push_back({entry.path().filename().string(), WriteSeconds(entry)});
    });
    std::sort(files.begin(), files.end(), [](const tagNEWS_FILE& a, const tagNEWS_FILE& b) { return a.strName < b.strName; });
    return files;
}

bool DeleteNewsFile(const std::string& path)
{
    const std::string disk = MapPath(path);
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(disk, ec);
    // Tested before ec, because a missing file may set an error as well; a file already gone
    // counts as deleted.
    if (status.type() == fs::file_type::not_found) return true;
    if (ec || !fs::is_regular_file(status)) return false;
    return fs::remove(disk, ec) && !ec;
}
