/*
 * Converts and edits the wizard's texts one whole character at a time. Every code page 950 edit
 * here steps through CharBytes, so a trail byte is never taken for an ASCII letter or blank, and
 * the UTF-8 cuts end on character boundaries too. Nothing is stored between calls.
 */
#include "analysis/market/KeyboardText.h"

#include <algorithm>

#include "platform/base/CodePage.h"

namespace {

constexpr char kFullWidthBlank[] = "\xA1\x40";  // "　" in code page 950

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<BYTE>(c) < 0x80; });
}

// A lead byte with nothing after it counts as one byte, so that no step passes the end.
size_t CharBytes(std::string_view bytes, size_t at)
{
    return IsCp950LeadByte(static_cast<BYTE>(bytes[at])) && at + 1 < bytes.size() ? 2 : 1;
}

}  // namespace

std::string ToKbd950(std::string_view utf8)
{
    return IsAscii(utf8) ? std::string(utf8) : Utf8ToCp950(utf8);
}

std::string UpperKbd950(std::string_view bytes)
{
    std::string upper(bytes);
    // Trail bytes can lie in the range of 'a' to 'z'; a plain byte loop would alter those
    // characters.
    for (size_t i = 0; i < upper.size(); i += CharBytes(upper, i))
        if (upper[i] >= 'a' && upper[i] <= 'z') upper[i] = static_cast<char>(upper[i] - 'a' + 'A');
    return upper;
}

size_t Kbd950CutLength(std::string_view bytes, size_t maxBytes)
{
    size_t end = 0;
    while (end < bytes.size()) {
        // "A" and one double-byte character with maxBytes 2: next is 1, then 3, so the result is
        // 1.
        const size_t next = end + CharBytes(bytes, end);
        if (next > maxBytes) break;
        end = next;
    }
    return end;
}

std::string RemoveKbd950Blanks(std::string_view bytes, bool asciiBlanks)
{
    std::string kept;
    kept.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const size_t n = CharBytes(bytes, i);
        const std::string_view c = bytes.substr(i, n);
        if (!(c == kFullWidthBlank || (asciiBlanks && c == " "))) kept += c;
        i += n;
    }
    return kept;
}

std::string CutKbdText(std::string_view utf8, size_t maxBytes)
{
    if (utf8.size() <= maxBytes) return std::string(utf8);  // no character is longer in 950
    return CutToCp950Length(utf8, maxBytes);
}

std::string CutKbdChars(std::string_view utf8, size_t maxChars)
{
    size_t chars = 0;
    size_t end = 0;
    while (end < utf8.size() && chars < maxChars) {
        ++end;
        while (end < utf8.size() && (static_cast<BYTE>(utf8[end]) & 0xC0) == 0x80) ++end;
        ++chars;
    }
    return std::string(utf8.substr(0, end));
}
