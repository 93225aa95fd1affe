/*
 * Splits and checks paths as text, and creates, lists, deletes and rewrites what lies on disk. The
 * text functions work on the program's own path form, while the folder functions pass it through
 * MapPath just before they touch the disk. EnsureDirExists builds on the name check and on
 * CreateDirTree, whose errno it reports, and ListFileTitles builds on ListFolderFiles. The one
 * shared state is the application folder, kept under a mutex.
 */
#include "foundation/FileHelpers.h"

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <vector>

#include "foundation/StdStringHelpers.h"
#include "platform/base/File.h"
#include "platform/base/PathMap.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"

namespace fs = std::filesystem;

namespace {

constexpr UINT IDS_ASK_CREATE_FOLDER = 64913;     // "%s目錄不存在,是否創建?"
constexpr UINT IDS_CREATE_FOLDER_FAILED = 64914;  // "創建目錄失敗,錯誤號:%d"
constexpr std::string_view kSeparators = "\\/";

// Guards the two variables below; GetAppDir returns a copy, so callers hold no reference into
// them.
std::mutex g_appDirLock;
std::string g_appDir;
bool g_appDirSet = false;

std::string ProgramFileFolder()
{
    std::error_code ec;
    // On Linux this link names the running program's file; an error gives an empty string.
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : program.parent_path().string();
}

std::string WithoutTrailingSeparators(std::string path)
{
    // The size test keeps a lone "/", which would otherwise become an empty path.
    while (path.size() > 1 && kSeparators.find(path.back()) != std::string_view::npos)
        path.pop_back();
    return path;
}

bool IsFolder(const std::string& diskPath)
{
    std::error_code ec;
    return fs::is_directory(diskPath, ec);
}

}  // namespace

std::string GetAppDir()
{
    std::lock_guard lock(g_appDirLock);
    if (!g_appDirSet) {
        g_appDir = ProgramFileFolder();
        // An empty result is not remembered, so the next call looks again.
        g_appDirSet = !g_appDir.empty();
    }
    return g_appDir;
}

void SetAppDir(const std::string& folder)
{
    std::lock_guard lock(g_appDirLock);
    g_appDir = WithoutTrailingSeparators(folder);
    // Setting an empty folder clears the flag, and GetAppDir then falls back to the program file's
    // folder.
    g_appDirSet = !g_appDir.empty();
}

std::string GetFileDir(const char* path)
{
    if (!path)
        return {};
    const std::string_view text(path);
    const size_t sep = text.find_last_of(kSeparators);
    // "data\day\a.txt" gives "data\day"; "/a" gives an empty text, as its separator is at 0.
    return std::string(sep == std::string_view::npos ? text : text.substr(0, sep));
}

std::string GetFileNameOfPath(const char* path)
{
    if (!path)
        return {};
    const std::string_view text(path);
    const size_t sep = text.find_last_of(kSeparators);
    if (sep == std::string_view::npos)
        return std::string(text);
    if (sep + 1 == text.size())
        return std::string(text.substr(0, sep));
    return std::string(text.substr(sep + 1));
}

std::string GetFileExt(const char* name)
{
    if (!name)
        return {};
    const std::string_view text(name);
    const size_t dot = text.rfind('.');
    // "a.tar.gz" gives "gz"; "a." gives an empty text, the same as a name without a dot.
    return dot == std::string_view::npos ? std::string() : std::string(text.substr(dot + 1));
}

int IsValidFileName(const char* name)
{
    if (!name || !*name)
        return 0;
    const std::string_view text(name);
    constexpr std::string_view kBadEnds = " \t.";
    if (kBadEnds.find(text.front()) != std::string_view::npos ||
        kBadEnds.find(text.back()) != std::string_view::npos)
        return 0;
    // Searching byte by byte is sound for UTF-8, because the bytes of a multi-byte character never
    // equal an ASCII character.
    return text.find_first_of("\"*/:<>?\\|") == std::string_view::npos ? 1 : 0;
}

int EnsureDirExists(const std::string& path, int ask)
{
    // Only the last part of the path is checked here, not its parents.
    if (!IsValidFileName(GetFileNameOfPath(path.c_str()).c_str()))
        return 0;
    if (IsFolder(MapPath(path)))
        return 1;
    if (ask && AfxMessageBox(FormatStdString(LoadResString(IDS_ASK_CREATE_FOLDER).c_str(), path.c_str()),
                             MB_YESNO | MB_ICONQUESTION) == IDNO)
        return 0;
    if (CreateDirTree(path))
        return 1;
    // Taken at once, since loading the text and showing the box may change errno.
    const int error = errno;
    AfxMessageBox(FormatStdString(LoadResString(IDS_CREATE_FOLDER_FAILED).c_str(), error) + path, MB_OK);
    return 0;
}

int CreateDirTree(const std::string& path)
{
    // For "a\b\c" the calls go down to "a" and create on the way back: "a", "a\b", then "a\b\c".
    // Results of the parents are ignored, because 0 also means that a parent was already there.
    const size_t sep = path.find_last_of(kSeparators);
    if (sep != std::string::npos && sep > 0)
        CreateDirTree(path.substr(0, sep));
    if (path.empty())
        return 0;
    const std::string diskPath = MapPath(path);
    if (IsFolder(diskPath))
        return 0;
    std::error_code ec;
    const bool created = fs::create_directory(diskPath, ec);
    // The error_code overload reports through ec, so the code is copied to errno, where
    // EnsureDirExists reads it.
    if (ec)
        errno = ec.value();
    return created && !ec ? 1 : 0;
}

std::vector<tagFOLDER_FILE> ListFolderFiles(const std::string& folder, const std::string& ext)
{
    auto upper = [](std::string text) {
        // The unsigned char parameter keeps UTF-8 bytes from 0x80 up from reaching toupper as
        // negative values, which is undefined.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        return text;
    };
    // extension() returns the dot too, so "dat" becomes ".DAT" and matches "x.Dat".
    const std::string wanted = "." + upper(ext);
    std::vector<tagFOLDER_FILE> files;
    std::error_code ec;
    // When the folder cannot be opened, the iterator equals the end and the loop body never runs.
    for (const auto& entry : fs::directory_iterator(MapPath(folder), ec)) {
        if (entry.is_directory(ec) || upper(entry.path().extension().string()) != wanted)
            continue;
        const auto written = entry.last_write_time(ec);
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
            std::chrono::file_clock::to_sys(written).time_since_epoch());
        // A file whose time cannot be read stays in the list with time 0.
        files.push_back({entry.path().filename().string(), ec ? 0 : static_cast<long long>(seconds.count())});
    }
    // Directory order is unspecified; this compares bytes, so "B.dat" comes before "a.dat".
    std::sort(files.begin(), files.end(),
              [](const tagFOLDER_FILE& a, const tagFOLDER_FILE& b) { return a.strName < b.strName; });
    return files;
}

std::vector<std::string> ListFileTitles(const std::string& folder, const std::string& ext)
{
    std::vector<std::string> titles;
    for (const tagFOLDER_FILE& file : ListFolderFiles(folder, ext))
        titles.push_back(fs::path(file.strName).stem().string());
    // Sorted again because dropping the extension can change the order: "a-b.dat" precedes "a.dat"
    // ('-' is below '.'), yet "a" precedes "a-b".
    std::sort(titles.begin(), titles.end());
    return titles;
}

int DeleteDirTree(const std::string& path)
{
    const std::string diskPath = MapPath(path);
    std::error_code ec;
    // symlink_status looks at the link itself, so a link to a folder is not followed and its
    // target stays.
    if (fs::is_directory(fs::symlink_status(diskPath, ec)))
        fs::remove_all(diskPath, ec);
    return 1;
}

// Works in place, chunk by chunk, and keeps the length. On failure the chunks already rewritten
// stay changed and the file position is not restored.
bool ReplaceCtrlZ(CFile& file)
{
    constexpr UINT kChunk = 65536;
    std::vector<char> buffer(kChunk);
    try {
        ULONGLONG pos = file.Seek(0, CFile::begin);
        while (const UINT count = file.Read(buffer.data(), kChunk)) {
            bool changed = false;
            for (UINT i = 0; i < count; ++i) {
                if (buffer[i] == '\x1A') {
                    buffer[i] = ' ';
                    changed = true;
                }
            }
            if (changed) {
                // Read has moved past the chunk, so go back to its start; after the write the
                // position is again pos + count, ready for the next read.
                file.Seek(static_cast<LONGLONG>(pos), CFile::begin);
                file.Write(buffer.data(), count);
            }
            pos += count;
        }
        file.SeekToBegin();
        return true;
    } catch (const CFileException&) {
        return false;
    }
}

std::string BareFileName(const std::string& text)
{
    std::string name;
    // The cast lets UTF-8 bytes from 0x80 up pass; as signed chars they would be negative and
    // dropped.
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F && std::string_view("\"*/:<>?\\|").find(c) == std::string_view::npos)
            name += c;
    // Runs after the filter, since removing a character can join two dots: ".:." becomes "..".
    // Here "a...b" becomes "a.b".
    for (size_t at = name.find(".."); at != std::string::npos; at = name.find(".."))
        name.erase(at, 2);
    const size_t first = name.find_first_not_of(" \t.");
    if (first == std::string::npos)
        return {};
    // For " ab. " first is 1 and the last kept index is 2, so the length is 2 and the result "ab".
    return name.substr(first, name.find_last_not_of(" \t.") - first + 1);
}
