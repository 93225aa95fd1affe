/*
 * Keeps a list of texts in step with a text file. Loading reads the whole file into one byte
 * string, cuts it at line feeds and converts each line to UTF-8; saving joins the converted items
 * and writes them in one call. Index checks go through IsValidIndex, so an index outside the list
 * is answered, not an error.
 */
#include "foundation/MyStringList.h"

#include "foundation/StdStringHelpers.h"
#include "platform/base/CodePage.h"
#include "platform/base/File.h"

namespace {

constexpr UINT kReadChunk = 65536;

std::string ReadWholeFile(CFile& file)
{
    std::string bytes;
    char buffer[kReadChunk];
    // Read returns 0 at the end of the file, which ends the loop; a read error leaves by exception
    // and drops what was gathered.
    while (UINT got = file.Read(buffer, kReadChunk))
        bytes.append(buffer, got);
    return bytes;
}

std::string TrimWhiteSpace(const std::string& text)
{
    static constexpr const char* kWhite = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kWhite);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kWhite) - first + 1);
}

}  // namespace

int CMyStringList::LoadFromFile(const std::string& path)
{
    m_items.clear();
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeText))
        return 0;
    std::string bytes;
    try {
        // The assignment happens only once the whole file is read, so a failure partway leaves the
        // list empty although the result is 1.
        bytes = ReadWholeFile(file);
    } catch (const CFileException&) {
        return 1;  // opened: what could not be read stays out of the list
    }
    size_t start = 0;
    // "a\r\nb\n" gives "a" (start 0, next 3) and "b" (start 3, next 5), then stops: a final line
    // end adds no empty item, while an empty line between others does.
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        const size_t next = end == std::string::npos ? bytes.size() : end + 1;
        if (end == std::string::npos) end = bytes.size();
        // The test end > start keeps an empty line from looking at the byte before it.
        if (end > start && bytes[end - 1] == '\r') --end;
        m_items.push_back(Cp950ToUtf8(std::string_view(bytes).substr(start, end - start)));
        start = next;
    }
    return 1;
}

void CMyStringList::SaveToFile(const std::string& path) const
{
    std::string bytes;
    // An item that itself holds a line feed comes back from LoadFromFile as several items.
    for (const std::string& item : m_items)
        bytes += Utf8ToCp950(item) + "\r\n";
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText))
        return;
    try {
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        // Close is inside the try so that an error it reports is handled like a failed write.
        file.Close();
    } catch (const CFileException&) {
        file.Abort();
    }
}

std::string CMyStringList::GetAt(int index) const
{
    return IsValidIndex(index) ? m_items[static_cast<size_t>(index)] : std::string();
}

bool CMyStringList::SetAt(int index, const std::string& text)
{
    if (!IsValidIndex(index))
        return false;
    m_items[static_cast<size_t>(index)] = text;
    return true;
}

std::string CMyStringList::GetSqlText(int index) const
{
    // Trimming comes before the replacements, so it sees only the element's own white space; an
    // index outside the list passes through as an empty text.
    std::string text = TrimWhiteSpace(GetAt(index));
    ReplaceAllStd(text, "''", "'");
    ReplaceAllStd(text, "\r\n", "\\r\\n");
    return text;
}
