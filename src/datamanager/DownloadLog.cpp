// CDownloadImporter's download log and the cleaning of the download folder.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <vector>

#include "datamanager/DownloadImporter.h"
#include "datamanager/StorageKindCodes.h"
#include "platform/base/Clock.h"
#include "platform/base/CodePage.h"
#include "platform/base/File.h"
#include "storage/Storage.h"

namespace fs = std::filesystem;

namespace {

constexpr ULONGLONG kLogTrimAbove = 204800;
constexpr size_t kLogDropBytes = 102400;
constexpr size_t kLogNameWidth = 28;
constexpr size_t kSeparatorWidth = 77;
constexpr size_t kMinNameParts = 3;

std::string LowerAscii(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

std::string FileNameOf(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// CP950 bytes of one line, led by its CR LF.
std::string FormatLogLine(const std::string& path, const std::string& text)
{
    if (text.empty())
        return "\r\n" + std::string(kSeparatorWidth, '-');
    SYSTEMTIME now {};
    GetLocalTime(&now);
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%d%02d%02d-%02d:%02d:%02d", now.wYear, now.wMonth, now.wDay, now.wHour,
                  now.wMinute, now.wSecond);
    const std::string name = CutToCp950Length(FileNameOf(path) + std::string(21, ' '), kLogNameWidth);
    return "\r\n" + Utf8ToCp950(std::string(stamp) + " " + name + "\t" + text);
}

// The log's text without its first 100 KB and the rest of the line they cut into: what is
// kept starts with that line's LF.
std::string TrimmedLog(const std::string& log)
{
    const size_t next = log.find('\n', kLogDropBytes);
    return next == std::string::npos ? std::string() : log.substr(next);
}

std::vector<std::string> SplitAtHyphens(const std::string& stem)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t hyphen; (hyphen = stem.find('-', start)) != std::string::npos; start = hyphen + 1)
        parts.push_back(stem.substr(start, hyphen - start));
    parts.push_back(stem.substr(start));
    return parts;
}

bool ParseStamp(std::string digits, long long& stamp)
{
    if (!digits.empty() && digits.front() == 'A')
        digits.erase(0, 1);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    try {
        stamp = std::stoll(digits);
    } catch (const std::out_of_range&) {
        return false;
    }
    return true;
}

}  // namespace

void CDownloadImporter::WriteLog(const std::string& path, const std::string& text, int level)
{
    if (m_settings.nLogLevel == 0 || m_settings.nLogLevel < level)
        return;
    const std::string line = FormatLogLine(path, text);
    CFile log;
    if (!log.Open(GetLogPath(), CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate |
                                    CFile::shareDenyWrite | CFile::typeBinary))
        return;
    try {
        const ULONGLONG length = log.GetLength();
        if (length > kLogTrimAbove) {
            std::string whole(static_cast<size_t>(length), '\0');
            log.SeekToBegin();
            whole.resize(log.Read(whole.data(), static_cast<UINT>(whole.size())));
            const std::string kept = TrimmedLog(whole);
            log.SetLength(0);
            log.SeekToBegin();
            log.Write(kept.data(), static_cast<UINT>(kept.size()));
        }
        log.SeekToEnd();
        log.Write(line.data(), static_cast<UINT>(line.size()));
        log.Close();
    } catch (const CFileException&) {
        // A line that cannot be written is dropped.
        log.Abort();
    }
}

void CDownloadImporter::CleanDownloadFolder()
{
    std::error_code error;
    if (m_settings.strFolder.empty() || !fs::is_directory(m_settings.strFolder, error))
        return;
    std::vector<fs::path> doomed;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_settings.strFolder, error)) {
        std::error_code probe;
        if (!entry.is_regular_file(probe))
            continue;
        const std::string name = entry.path().filename().string();
        const std::string extension = LowerAscii(entry.path().extension().string());
        if (LowerAscii(name) == "log.txt")
            continue;
        if (extension == ".qdb" || extension == ".dat") {
            doomed.push_back(entry.path());
            continue;
        }
        const std::vector<std::string> parts = SplitAtHyphens(entry.path().stem().string());
        long long stamp = 0;
        std::shared_ptr<stg::CStorage> table;
        const bool waiting = parts.size() >= kMinNameParts && ParseStamp(parts[2], stamp) &&
                             CodeToStorageKind(parts[1]) != 0 &&
                             (table = FindStorage(parts[0], CodeToStorageKind(parts[1]))) &&
                             stamp > table->GetUserValue();
        if (!waiting)
            doomed.push_back(entry.path());
    }
    for (const fs::path& path : doomed)
        fs::remove(path, error);
}
