/*
 * Reads a news file whole, reduces it to its text-mode content, and finds and counts in the
 * resulting bytes. Offsets refer to this reduced text, not to the file on disk.
 */
#include "news/NewsTextFile.h"

#include <algorithm>

#include "platform/base/CodePage.h"
#include "platform/base/File.h"

namespace {

constexpr unsigned long long kMaxNewsFileBytes = 64ull << 20;

// In place, as the text-mode stream and the NUL that ends the content would leave it.
void ApplyTextMode(std::string& text)
{
    // The write index never passes the read index, so no unread byte is overwritten. A CR without
    // an LF after it is kept.
    size_t out = 0;
    for (size_t in = 0; in < text.size(); ++in) {
        const char c = text[in];
        if (c == '\x1A' || c == '\0') break;
        if (c == '\r' && in + 1 < text.size() && text[in + 1] == '\n') continue;
        text[out++] = c;
    }
    text.resize(out);
}

}  // namespace

bool ReadNewsText(const std::string& path, std::string& text)
{
    if (!CFile::ReadAll(path, text, kMaxNewsFileBytes)) {
        text.clear();
        return false;
    }
    ApplyTextMode(text);
    return true;
}

size_t FindCp950Text(const std::string& text, const std::string& needle, size_t pos)
{
    if (needle.empty()) return std::string::npos;
    while (pos + needle.size() <= text.size()) {
        if (text.compare(pos, needle.size(), needle) == 0) return pos;
        // Stepping over both bytes of a double-byte character keeps its second byte from matching
        // as a character: in A5 5C the search for "\" (5C) goes from 0 to 2.
        pos += IsCp950LeadByte(static_cast<BYTE>(text[pos])) && pos + 1 < text.size() ? 2 : 1;
    }
    return std::string::npos;
}

// The prefix is converted and its UTF-8 bytes counted: a three-byte character adds 1, a four-byte
// one 2. The count must not split a character.
long CountTextChars(const std::string& text, size_t bytes)
{
    const std::string utf8 = Cp950ToUtf8(std::string_view(text).substr(0, std::min(bytes, text.size())));
    long units = 0;
    for (const unsigned char c : utf8) {
        if ((c & 0xC0) != 0x80) ++units;   // a character starts here
        if (c >= 0xF0) ++units;            // outside the basic plane: a surrogate pair
    }
    return units;
}
