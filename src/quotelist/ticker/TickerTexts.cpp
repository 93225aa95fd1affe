/*
 * Finds the newest dated news folder, lists its file names as headlines, reads a text file into
 * lines and checks a file before it is opened. FindNewsFolder yields a path written with '\',
 * which NewsItemsFolder may extend by a sub-folder and ListNewsTitles then reads. MapPath
 * translates such a path just before std::filesystem sees it, and errors there end in an empty
 * result or false.
 */
#include "quotelist/ticker/TickerTexts.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "foundation/FileHelpers.h"
#include "foundation/MyStringList.h"
#include "platform/base/PathMap.h"

namespace fs = std::filesystem;

namespace {

std::string DayFolder(time32_t day)
{
    std::tm tm{};
    if (!LocalTime32(day, &tm)) return {};
    char name[16];
    // tm counts months from 0 and years from 1900; 5 March 2026 gives "News\20260305".
    std::snprintf(name, sizeof name, "%04d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return GetAppDir() + "\\News\\" + name;
}

bool EndsWithTxt(const std::string& name)
{
    if (name.size() < 4) return false;
    std::string tail = name.substr(name.size() - 4);
    // tolower is undefined for negative values, which the bytes of a Chinese name can be as plain
    // char.
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return tail == ".txt";
}

}  // namespace

std::string FindNewsFolder(time32_t now)
{
    constexpr time32_t kDay = 24 * 60 * 60;
    std::error_code ec;
    // Both ends count: 0 is today and 20 the last try, so up to 21 folders are tested.
    for (int back = 0; back <= kNewsDaysBack; ++back) {
        const std::string folder = DayFolder(now - back * kDay);
        if (!folder.empty() && fs::is_directory(MapPath(folder), ec)) return folder;
    }
    return {};
}

bool IsNewsSubFolder(const std::string& name)
{
    return !name.empty() && name.find_first_of("\\/") == std::string::npos && name.find("..") == std::string::npos;
}

std::string NewsItemsFolder(const std::string& folder, const std::string& subFolder)
{
    return IsNewsSubFolder(subFolder) ? folder + "\\" + subFolder : folder;
}

std::vector<std::string> ListNewsTitles(const std::string& folder, const std::string& subFolder)
{
    std::vector<std::string> titles;
    if (folder.empty()) return titles;
    const std::string path = NewsItemsFolder(folder, subFolder);
    std::error_code ec;
    for (fs::directory_iterator it(MapPath(path), ec), end; !ec && it != end; it.increment(ec))
        if (!it->is_directory(ec)) titles.push_back(it->path().filename().string());
    // A directory is read in no fixed order.
    std::sort(titles.begin(), titles.end());
    return titles;
}

std::vector<std::string> ReadTickerFile(const std::string& path)
{
    std::vector<std::string> lines;
    CMyStringList list;
    if (path.empty() || !list.LoadFromFile(path)) return lines;
    for (int i = 0; i < list.GetCount(); ++i) lines.push_back(list.GetAt(i));
    return lines;
}

bool IsOpenableTextFile(const std::string& path)
{
    if (!EndsWithTxt(path)) return false;
    std::error_code ec;
    const fs::file_status status = fs::status(MapPath(path), ec);
    if (ec || !fs::is_regular_file(status)) return false;
    constexpr fs::perms kExec = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    // One execute bit, whoever holds it, is enough to refuse the file.
    return (status.permissions() & kExec) == fs::perms::none;
}
