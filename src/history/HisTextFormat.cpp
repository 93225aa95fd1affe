/*
 * Keeps the import and export text layouts behind one lock and builds checked paths for
 * per-security text files. A path is checked twice: first the characters of its parts, then the
 * resolved location on disk.
 */
#include "history/HisTextFormat.h"

#include <filesystem>
#include <mutex>

#include "platform/base/PathMap.h"

namespace {

namespace fs = std::filesystem;

// Guards both layouts. Reading them takes two calls, so a change may fall between the two.
std::mutex g_lock;
tagTXTDATA_FORMAT g_import;
tagTXTDATA_FORMAT g_export;

constexpr const char* kSeparators[] = {" ", "\t", ",", ";"};
constexpr std::string_view kCodeMarks = "+-_&#.";

// Written out as ranges because isalnum depends on the locale and is undefined for negative char
// values.
bool IsAsciiAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Letters and digits (those of other scripts too) and the marks of codes; no "..".
bool IsSafeLabel(const std::string& label)
{
    if (label.empty() || label.front() == '.' || label.find("..") != std::string::npos)
        return false;
    // Separators and colons fail here, so "A/B" is refused while "2330-A" passes. The cast matters
    // where char is signed, as bytes from 0x80 up would be negative.
    for (char c : label)
        if (!IsAsciiAlnum(c) && kCodeMarks.find(c) == std::string_view::npos && static_cast<unsigned char>(c) < 0x80)
            return false;
    return true;
}

bool IsSafeExt(const std::string& ext)
{
    if (ext.empty() || ext.size() > tagTXTDATA_FORMAT::kMaxFileExtChars)
        return false;
    for (char c : ext)
        if (!IsAsciiAlnum(c))
            return false;
    return true;
}

}  // namespace

tagTXTDATA_FORMAT GetTxtImportFormat()
{
    std::lock_guard<std::mutex> guard(g_lock);
    return g_import;
}

tagTXTDATA_FORMAT GetTxtExportFormat()
{
    std::lock_guard<std::mutex> guard(g_lock);
    return g_export;
}

void SetTxtDataFormats(const tagTXTDATA_FORMAT& import, const tagTXTDATA_FORMAT& exportFormat)
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_import = import;
    g_export = exportFormat;
}

std::string TxtSeparator(const tagTXTDATA_FORMAT& format)
{
    // Values outside 1 to 3, such as -1 or 4, give a blank.
    return format.nSeparator >= 1 && format.nSeparator <= 3 ? kSeparators[format.nSeparator] : kSeparators[0];
}

std::string HisTextFilePath(const std::string& folder, const std::string& label, const std::string& ext)
{
    std::string base = folder;
    // "D:\Out\" and "D:\Out" give the same path; a folder made of separators alone ends up empty
    // and is refused.
    while (!base.empty() && (base.back() == '\\' || base.back() == '/'))
        base.pop_back();
    if (base.empty() || !IsSafeLabel(label) || !IsSafeExt(ext))
        return {};
    const std::string path = base + "\\" + label + "." + ext;
    std::error_code ec;
    const fs::path inside = fs::weakly_canonical(MapPath(base), ec);
    // Runs only if the first call succeeded, because a second call would overwrite its error in
    // ec.
    const fs::path file = ec ? fs::path() : fs::weakly_canonical(MapPath(path), ec);
    if (ec || file.parent_path() != inside)
        return {};
    return path;
}
