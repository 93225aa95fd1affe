/*
 * Reads an INI file into ordered sections of name=value pairs and writes it back. ReadFile
 * converts the bytes to UTF-8 and ParseText hands each pair to SetValue, which also serves
 * callers; FormatText is the reverse path, used by WriteFile. Sections and pairs are kept in
 * parallel arrays, so an index found in a name array is used directly in its partner, and both
 * must grow, shrink and clear together. Failed operations that have a text leave it in m_strError,
 * which success does not clear, so it means something only straight after a failure.
 */
#include "app/IniFile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <limits>

#include "foundation/WholeFile.h"
#include "platform/base/CodePage.h"
#include "platform/base/File.h"

namespace {

bool IsSpace(char c)
{
    // The cast matters for UTF-8 and code page 950 bytes above 0x7F: a negative char passed to
    // isspace is undefined.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string Trimmed(const std::string& text)
{
    const auto first = std::find_if_not(text.begin(), text.end(), IsSpace);
    // base() of the reverse iterator is one past the last non-space character. For blank text
    // first is the end and last the beginning, so the comparison below fails and the result is
    // empty.
    const auto last = std::find_if_not(text.rbegin(), text.rend(), IsSpace).base();
    return first < last ? std::string(first, last) : std::string();
}

bool IsIniLine(const std::string& line)
{
    if (line.empty() || line.front() == ';')
        return true;
    if (line.front() == '[')
        return line.back() == ']';
    // The name must hold at least one character: "a=" is a pair, "=5" is not.
    const size_t equals = line.find('=');
    return equals != std::string::npos && equals > 0;
}

// A section line: its leading '[' and trailing ']' removed.
std::string SectionName(const std::string& line)
{
    // All outer brackets go, so "[[a]]" gives "a". For "[]" first is 1 and last is 0, which yields
    // the empty name.
    const size_t first = line.find_first_not_of('[');
    const size_t last = line.find_last_not_of(']');
    return first == std::string::npos || last == std::string::npos || last < first
               ? std::string()
               : line.substr(first, last - first + 1);
}

// The line "name=value" would read back as the header of a section.
bool ReadsAsSection(const std::string& name, const std::string& value)
{
    // FormatText puts only '=' between the two, so name "[a" with value "b]" becomes "[a=b]",
    // which ParseText takes for a header. With an empty value the line ends in '=' and stays a
    // pair.
    return !name.empty() && name.front() == '[' && !value.empty() && value.back() == ']';
}

// atoi without its undefined overflow: out-of-range values are clamped.
int LeadingInteger(const std::string& text)
{
    // strtoll itself stops at the limits of long long, and the clamp then narrows to int:
    // "99999999999" gives 2147483647, "12px" gives 12.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

// atof of the text in the "C" form whatever the process locale says.
double LeadingNumber(const std::string& text)
{
    const char* first = text.c_str();
    const char* last = first + text.size();
    // from_chars accepts neither leading white space nor a plus sign, so both are stepped over
    // first: " +1.5x" gives 1.5.
    while (first < last && IsSpace(*first))
        ++first;
    if (first < last && *first == '+')
        ++first;
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() ? value : 0.0;
}

}  // namespace

bool CIniFile::IsWholeText(const std::string& bytes)
{
    // A file cut in mid-line fails here. The final line feed also guarantees that the find in the
    // loop below succeeds.
    if (bytes.empty() || bytes.back() != '\n')
        return false;
    const bool control = std::any_of(bytes.begin(), bytes.end(), [](char c) {
        // Compared unsigned, since a signed char above 0x7F would be negative and count as a
        // control byte.
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 && b != '\t' && b != '\r' && b != '\n';
    });
    if (control)
        return false;
    for (size_t start = 0; start < bytes.size();) {
        const size_t end = bytes.find('\n', start);
        // Trimming also removes the CR of a CR LF end; with it "[a]" would not end in ']'.
        if (!IsIniLine(Trimmed(bytes.substr(start, end - start))))
            return false;
        start = end + 1;
    }
    return true;
}

BOOL CIniFile::ReadFile()
{
    if (!CFile::Exists(m_strPath))
        return FALSE;
    std::string bytes;
    if (!ReadWholeFile(m_strPath, bytes)) {
        m_strError = kErrorOpen;
        return FALSE;
    }
    // Converted before parsing because the second byte of a code page 950 character can equal '['
    // or ']'. Earlier contents stay and are merged with; call Reset first for a fresh read.
    ParseText(Cp950ToUtf8(bytes));
    return TRUE;
}

// Pairs ahead of the first header go into the section with the empty name. FormatText writes that
// one as "[]", which reads back as the empty name.
void CIniFile::ParseText(const std::string& text)
{
    std::string section;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a line feed still counts; start then moves past the size and ends
        // the loop.
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')  // the CR of a CR LF line end
            line.pop_back();
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            // Only the name is remembered here. The section comes into being with its first pair
            // in SetValue, and a repeated header carries on the section already held.
            section = SectionName(line);
            continue;
        }
        // Split at the first '=', so "a=b=c" is name "a" with value "b=c". The value is trimmed,
        // while the name keeps its blanks and must be asked for with them.
        const size_t equals = line.find('=');
        if (equals != std::string::npos && equals > 0)
            SetValue(section, line.substr(0, equals), Trimmed(line.substr(equals + 1)), TRUE);
    }
}

std::string CIniFile::FormatText() const
{
    std::string text;
    for (size_t k = 0; k < m_arrKeys.size(); ++k) {
        const key& section = m_arrKeys[k];
        // A section emptied by DeleteValue is still counted in memory but leaves no trace in the
        // file.
        if (section.m_arrValues.empty())
            continue;
        text += "[" + m_arrKeyNames[k] + "]\r\n";
        for (size_t v = 0; v < section.m_arrValues.size(); ++v)
            text += section.m_arrValueNames[v] + "=" + section.m_arrValues[v] + "\r\n";
        text += "\r\n";
    }
    return text;
}

BOOL CIniFile::WriteFile()
{
    if (WriteWholeFile(m_strPath, Utf8ToCp950(FormatText())))
        return TRUE;
    m_strError = kErrorWrite;
    return FALSE;
}

void CIniFile::Reset()
{
    // The path and the error text stay, so ReadFile can follow directly.
    m_arrKeys.clear();
    m_arrKeyNames.clear();
}

int CIniFile::FindKey(const std::string& keyname) const
{
    // The position also indexes m_arrKeys. Sections are appended and never removed singly, so a
    // key index holds until Reset.
    const auto found = std::find(m_arrKeyNames.begin(), m_arrKeyNames.end(), keyname);
    return found == m_arrKeyNames.end() ? -1 : static_cast<int>(found - m_arrKeyNames.begin());
}

int CIniFile::FindValue(int keyID, const std::string& valuename) const
{
    // Accepting -1 lets callers pass the result of FindKey on unchecked.
    if (keyID < 0 || keyID >= GetNumKeys())
        return -1;
    const std::vector<std::string>& names = m_arrKeys[keyID].m_arrValueNames;
    const auto found = std::find(names.begin(), names.end(), valuename);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

int CIniFile::GetNumValues(const std::string& keyname) const
{
    const int keyID = FindKey(keyname);
    return keyID < 0 ? -1 : static_cast<int>(m_arrKeys[keyID].m_arrValues.size());
}

std::string CIniFile::GetKeyName(int keyID) const
{
    return keyID >= 0 && keyID < GetNumKeys() ? m_arrKeyNames[keyID] : std::string();
}

std::string CIniFile::GetValueName(int keyID, int valueID) const
{
    if (keyID < 0 || keyID >= GetNumKeys())
        return {};
    const std::vector<std::string>& names = m_arrKeys[keyID].m_arrValueNames;
    return valueID >= 0 && valueID < static_cast<int>(names.size()) ? names[valueID] : std::string();
}

// The pointer leads into m_arrValues and is good only until the pairs change; GetValue copies the
// text at once.
const std::string* CIniFile::FindValueText(const std::string& keyname, const std::string& valuename)
{
    const int keyID = FindKey(keyname);
    if (keyID < 0) {
        m_strError = kErrorKey;
        return nullptr;
    }
    const int valueID = FindValue(keyID, valuename);
    if (valueID < 0) {
        m_strError = kErrorValue;
        return nullptr;
    }
    return &m_arrKeys[keyID].m_arrValues[valueID];
}

std::string CIniFile::GetValue(const std::string& keyname, const std::string& valuename)
{
    const std::string* value = FindValueText(keyname, valuename);
    return value ? *value : std::string();
}

int CIniFile::GetValueI(const std::string& keyname, const std::string& valuename)
{
    // A missing section or name arrives as empty text and so reads as 0, with m_strError set.
    return LeadingInteger(GetValue(keyname, valuename));
}

double CIniFile::GetValueF(const std::string& keyname, const std::string& valuename)
{
    return LeadingNumber(GetValue(keyname, valuename));
}

BOOL CIniFile::SetValue(const std::string& keyname, const std::string& valuename, const std::string& value,
                        BOOL create)
{
    // Tested before anything is appended, so a refused pair leaves no new section behind.
    if (ReadsAsSection(valuename, value)) {
        m_strError = kErrorName;
        return FALSE;
    }
    int keyID = FindKey(keyname);
    if (keyID < 0) {
        if (!create)
            return FALSE;
        // Both arrays grow in step, which makes the new section's index the last one in each.
        m_arrKeys.emplace_back();
        m_arrKeyNames.push_back(keyname);
        keyID = GetNumKeys() - 1;
    }
    // Taken only after the append above, which may move the elements of m_arrKeys and would leave
    // an earlier reference dangling.
    key& section = m_arrKeys[keyID];
    const int valueID = FindValue(keyID, valuename);
    if (valueID >= 0) {
        section.m_arrValues[valueID] = value;
        return TRUE;
    }
    if (!create)
        return FALSE;
    section.m_arrValueNames.push_back(valuename);
    section.m_arrValues.push_back(value);
    return TRUE;
}

BOOL CIniFile::SetValueI(const std::string& keyname, const std::string& valuename, int value, BOOL create)
{
    return SetValue(keyname, valuename, std::to_string(value), create);
}

BOOL CIniFile::SetValueF(const std::string& keyname, const std::string& valuename, double value, BOOL create)
{
    char text[64];
    // to_chars ignores the process locale, as LeadingNumber does when reading. Six decimals keep
    // seven significant digits: 1.23456789 is stored as 1.234568e+00.
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 6);
    return SetValue(keyname, valuename, std::string(text, error == std::errc() ? end : text), create);
}

BOOL CIniFile::RenameValue(const std::string& keyname, const std::string& oldName, const std::string& newName)
{
    const int keyID = FindKey(keyname);
    const int valueID = FindValue(keyID, oldName);
    // Renaming a pair to its own name passes. A missing section gives valueID -1 too, so m_arrKeys
    // is not indexed with -1 below.
    if (valueID < 0 || (oldName != newName && FindValue(keyID, newName) >= 0))
        return FALSE;
    // The value stays as it is, but a new name such as "[a" could turn its line into a header.
    if (ReadsAsSection(newName, m_arrKeys[keyID].m_arrValues[valueID])) {
        m_strError = kErrorName;
        return FALSE;
    }
    m_arrKeys[keyID].m_arrValueNames[valueID] = newName;
    return TRUE;
}

BOOL CIniFile::DeleteValue(const std::string& keyname, const std::string& valuename)
{
    const int keyID = FindKey(keyname);
    const int valueID = FindValue(keyID, valuename);
    if (valueID < 0)
        return FALSE;
    key& section = m_arrKeys[keyID];
    // The same index leaves both arrays; erasing from one alone would give every later value the
    // wrong name.
    section.m_arrValues.erase(section.m_arrValues.begin() + valueID);
    section.m_arrValueNames.erase(section.m_arrValueNames.begin() + valueID);
    return TRUE;
}
