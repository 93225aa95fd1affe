#include "app/RegScriptImporter.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "foundation/WholeFile.h"
#include "foundation/CodeConvert.h"
#include "platform/base/CodePage.h"
#include "platform/sys/RegistryStore.h"

namespace {

constexpr const char* kHeader5 = "Windows Registry Editor Version 5.00";
constexpr const char* kHeader4 = "REGEDIT4";
constexpr const char* kUserRoot = "HKEY_CURRENT_USER\\";
constexpr size_t kMaxBinaryBytes = 1u << 20;

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    const size_t last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() && Lower(text.substr(0, prefix.size())) == Lower(prefix);
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// A quoted text from text[pos] (the opening quote); pos ends after the closing quote.
bool ReadQuoted(const std::string& text, size_t& pos, std::string& out)
{
    out.clear();
    for (++pos; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '"') {
            ++pos;
            return true;
        }
        if (c == '\\') {
            if (++pos == text.size())
                return false;
        }
        out += text[pos];
    }
    return false;
}

bool ParseHexBytes(const std::string& list, std::vector<BYTE>& bytes)
{
    bytes.clear();
    std::string item;
    for (size_t start = 0; start <= list.size();) {
        const size_t comma = std::min(list.find(',', start), list.size());
        item = Trim(list.substr(start, comma - start));
        start = comma + 1;
        if (item.empty() && comma == list.size())
            return true;  // "hex:" with no bytes, or a list ending in a comma
        if (item.size() != 2 || HexDigit(item[0]) < 0 || HexDigit(item[1]) < 0 || bytes.size() == kMaxBinaryBytes)
            return false;
        bytes.push_back(static_cast<BYTE>(HexDigit(item[0]) << 4 | HexDigit(item[1])));
    }
    return true;
}

}  // namespace

CRegScriptImporter::CRegScriptImporter(std::string allowedKey) : m_allowedKey(std::move(allowedKey)) {}

bool CRegScriptImporter::Fail(int line, const std::string& why)
{
    m_changes.clear();
    m_error = line > 0 ? "line " + std::to_string(line) + ": " + why : why;
    return false;
}

bool CRegScriptImporter::LoadFile(const std::string& path)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes, kMaxScriptBytes))
        return Fail(0, path + ": cannot be read or is too large");
    std::string text;
    if (!TextFileToUtf8(bytes, text))
        return Fail(0, path + ": broken UTF-16 text");
    return LoadText(text);
}

bool CRegScriptImporter::LoadText(const std::string& utf8)
{
    m_changes.clear();
    m_error.clear();
    std::vector<std::string> lines;
    for (size_t start = 0; start < utf8.size();) {
        const size_t end = std::min(utf8.find('\n', start), utf8.size());
        lines.push_back(utf8.substr(start, end - start));
        start = end + 1;
    }
    bool headerSeen = false;
    bool keyDeleted = false;
    std::string key;
    for (size_t i = 0; i < lines.size(); ++i) {
        const int lineNo = static_cast<int>(i) + 1;
        std::string line = Trim(lines[i]);
        while (!line.empty() && line.back() == '\\' && !line.starts_with("[") && i + 1 < lines.size()) {
            line.pop_back();  // a value continued on the next line
            line += Trim(lines[++i]);
        }
        if (line.empty() || line.front() == ';')
            continue;
        if (!headerSeen) {
            if (line != kHeader5 && line != kHeader4)
                return Fail(lineNo, "not a registry script");
            headerSeen = true;
        } else if (line.front() == '[') {
            if (!ParseKeyLine(line, lineNo, key, keyDeleted))
                return false;
        } else if (key.empty() || keyDeleted) {
            return Fail(lineNo, "a value outside a key");
        } else if (!ParseValueLine(line, lineNo, key)) {
            return false;
        }
    }
    return headerSeen ? true : Fail(0, "empty script");
}

bool CRegScriptImporter::IsAllowedKey(const std::string& key) const
{
    const std::string lower = Lower(key);
    const std::string allowed = Lower(m_allowedKey);
    return lower == allowed || lower.starts_with(allowed + "\\");
}

bool CRegScriptImporter::ParseKeyLine(const std::string& line, int lineNo, std::string& key, bool& deleted)
{
    if (line.size() < 3 || line.back() != ']')
        return Fail(lineNo, "broken key line");
    std::string path = line.substr(1, line.size() - 2);
    deleted = path.front() == '-';
    if (deleted)
        path.erase(0, 1);
    if (!StartsWithIgnoringCase(path, kUserRoot))
        return Fail(lineNo, "key outside the current user's tree: " + path);
    path.erase(0, std::string(kUserRoot).size());
    if (path.ends_with('\\'))
        path.pop_back();
    if (path.empty() || path.find("\\\\") != std::string::npos || path.front() == '\\')
        return Fail(lineNo, "key with an empty name: " + path);
    if (!IsAllowedKey(path))
        return Fail(lineNo, "key outside " + m_allowedKey + ": " + path);
    key = path;
    m_changes.push_back({deleted ? Op::DeleteKey : Op::CreateKey, key, {}, {}, 0, {}});
    return true;
}

bool CRegScriptImporter::ParseValueLine(const std::string& line, int lineNo, const std::string& key)
{
    Change change{Op::WriteString, key, {}, {}, 0, {}};
    size_t pos = 0;
    if (line.front() == '@')
        pos = 1;
    else if (line.front() != '"' || !ReadQuoted(line, pos, change.name))
        return Fail(lineNo, "broken value name");
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
        ++pos;
    if (pos == line.size() || line[pos] != '=')
        return Fail(lineNo, "'=' missing");
    const std::string value = Trim(line.substr(pos + 1));
    if (value == "-") {
        change.op = Op::DeleteValue;
    } else if (value.starts_with('"')) {
        size_t at = 0;
        if (!ReadQuoted(value, at, change.text) || at != value.size())
            return Fail(lineNo, "broken string value");
    } else if (StartsWithIgnoringCase(value, "dword:")) {
        const std::string digits = value.substr(6);
        if (digits.empty() || digits.size() > 8 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return HexDigit(c) >= 0; }))
            return Fail(lineNo, "broken dword value");
        change.op = Op::WriteDword;
        change.number = static_cast<DWORD>(std::stoul(digits, nullptr, 16));
    } else if (StartsWithIgnoringCase(value, "hex:")) {
        change.op = Op::WriteBinary;
        if (!ParseHexBytes(value.substr(4), change.bytes))
            return Fail(lineNo, "broken binary value");
    } else {
        return Fail(lineNo, "value type not supported: " + value.substr(0, value.find(':')));
    }
    m_changes.push_back(std::move(change));
    return true;
}

bool CRegScriptImporter::Apply(CRegistryStore& store)
{
    bool ok = true;
    for (const Change& c : m_changes) {
        switch (c.op) {
        case Op::CreateKey: ok = store.CreateKey(c.key) && ok; break;
        case Op::DeleteKey: store.DeleteKey(c.key); break;  // a missing key is no fault
        case Op::WriteString: ok = store.WriteString(c.key, c.name, c.text) && ok; break;
        case Op::WriteDword: ok = store.WriteDWORD(c.key, c.name, c.number) && ok; break;
        case Op::WriteBinary: ok = store.WriteBinary(c.key, c.name, c.bytes.data(), c.bytes.size()) && ok; break;
        case Op::DeleteValue: store.DeleteValue(c.key, c.name); break;
        }
    }
    if (!store.Flush())
        ok = false;
    if (!ok)
        m_error = "the registry store refused a change: " + store.LastError();
    return ok;
}
