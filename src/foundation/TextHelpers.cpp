/*
 * Splits, joins, masks and escapes text, makes random identifiers and compares floats for sorting.
 * Both public splitters share one template, and both query escapers share EscapeQueryBytes,
 * differing only in the bytes they feed it. Several escapers first convert the UTF-8 text to code
 * page 950, so their escapes stand for bytes of that code page. Nothing is kept between calls.
 */
#include "foundation/TextHelpers.h"

#include <array>
#include <cstring>
#include <random>

#include "foundation/NumberText.h"
#include "foundation/StdStringHelpers.h"
#include "platform/base/CodePage.h"
#include "platform/base/WinTypes.h"

namespace {

constexpr unsigned char kStrayByte = 0xAD;

bool IsUtf8Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Bytes of the UTF-8 character starting with lead (1 for a byte that starts none).
size_t Utf8CharLength(unsigned char lead)
{
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    // Bytes from 0xF8 up also arrive here and count as 1.
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

// A last piece holding a broken character (a stray 0xAD byte standing alone) is cut before
// the character that precedes it.
std::string CutAtStrayByte(const std::string& piece)
{
    // The walk goes by whole characters, so a 0xAD inside a well-formed one is stepped over. In
    // "ab", 0xAD, "c" the stray byte is met with previous at the b, which leaves "a".
    size_t previous = 0;
    for (size_t i = 0; i < piece.size();) {
        const auto c = static_cast<unsigned char>(piece[i]);
        if (c == kStrayByte)
            return piece.substr(0, previous);
        size_t length = Utf8CharLength(c);
        // A lead byte without all its continuation bytes counts as a single byte, so the bytes
        // after it are examined on their own.
        for (size_t k = 1; k < length; ++k)
            if (i + k >= piece.size() || !IsUtf8Continuation(static_cast<unsigned char>(piece[i + k])))
                length = 1;
        previous = i;
        i += length;
    }
    return piece;
}

template <class Container>
void SplitInto(const std::string& text, Container& pieces, const std::string& separator)
{
    // Unlike SplitStdString, this empties the container first and adds no empty piece for a
    // separator at the end: "a;b;" gives "a" and "b", while "a;;b" keeps its empty middle piece.
    pieces.clear();
    if (separator.empty()) {
        if (!text.empty()) pieces.push_back(text);
        return;
    }
    size_t start = 0;
    while (start < text.size()) {
        const size_t found = text.find(separator, start);
        if (found == std::string::npos) {
            // Only a last piece with no separator behind it is checked for a stray byte.
            pieces.push_back(CutAtStrayByte(text.substr(start)));
            return;
        }
        pieces.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
}

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// '*' takes any character, '#' a digit and '@' a letter; each mask character also matches itself.
bool MaskCharMatches(char mask, char c)
{
    if (mask == '*') return true;
    if (mask == c) return true;
    if (mask == '#') return IsAsciiDigit(c);
    if (mask == '@') return IsAsciiLetter(c);
    return false;
}

int CompareFloats(const void* a, const void* b)
{
    const float x = *static_cast<const float*>(a), y = *static_cast<const float*>(b);
    // Comparing instead of subtracting keeps small differences: 0.5 - 0.25 would be cut to 0 as an
    // int.
    return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace

void SplitString(const std::string& text, std::vector<std::string>& pieces, const std::string& separator)
{
    SplitInto(text, pieces, separator);
}

void SplitStringToList(const std::string& text, std::list<std::string>& pieces, const std::string& separator)
{
    SplitInto(text, pieces, separator);
}

// The separator follows each item, the last one too: "a" and "b" with "," give "a,b,". SplitString
// reads that back without an extra piece. Returns the number of items.
int JoinStrings(std::string& out, const std::vector<std::string>& items, const std::string& separator)
{
    out.clear();
    for (const std::string& item : items)
        out += item + separator;
    return static_cast<int>(items.size());
}

std::string TextBefore(const std::string& text, const std::string& separator)
{
    const size_t found = text.find(separator);
    // A separator at the very start is treated like a missing one, here and in TextAfter: "=b"
    // gives an empty text from both. With "a=b=c" the first "=" decides, giving "a" and "b=c".
    return found == std::string::npos || found == 0 ? std::string() : text.substr(0, found);
}

std::string TextAfter(const std::string& text, const std::string& separator)
{
    const size_t found = text.find(separator);
    return found == std::string::npos || found == 0 ? std::string() : text.substr(found + separator.size());
}

int MatchTypeMask(std::string_view mask, std::string_view code)
{
    // A mask may be longer than the code, and its surplus is ignored: "####*" matches "2330", but
    // "##" does not.
    if (mask.empty() || mask.size() < code.size())
        return 0;
    for (size_t i = 0; i < code.size(); ++i)
        if (!MaskCharMatches(mask[i], code[i]))
            return 0;
    return 1;
}

std::string UrlEscapeBytes(const std::string& text)
{
    std::string out;
    // Escapes letters and digits too: "A1" gives "%41%31". The unsigned loop variable matters, as
    // a negative char would be widened and printed with leading f digits.
    for (unsigned char c : Utf8ToCp950(text))
        out += FormatStdString("%%%02x", c);
    return out;
}

std::string UrlEncodeForm(const std::string& text)
{
    std::string out;
    for (unsigned char c : Utf8ToCp950(text)) {
        if (IsAsciiDigit(static_cast<char>(c)) || IsAsciiLetter(static_cast<char>(c)))
            out += static_cast<char>(c);
        else if (c && std::strchr(" \t\n\v\f\r", c))
            out += '+';
        else
            out += {'%', HexDigit(static_cast<BYTE>(c >> 4)), HexDigit(static_cast<BYTE>(c & 0x0F))};
    }
    return out;
}

namespace {

// Differs from UrlEncodeForm in that a blank becomes "%20" instead of '+' and the characters
// "-._~" pass unchanged.
std::string EscapeQueryBytes(const std::string& bytes)
{
    std::string out;
    for (unsigned char c : bytes) {
        if (IsAsciiDigit(static_cast<char>(c)) || IsAsciiLetter(static_cast<char>(c)) || (c != 0 && std::strchr("-._~", c)))
            out += static_cast<char>(c);
        else
            out += {'%', HexDigit(static_cast<BYTE>(c >> 4)), HexDigit(static_cast<BYTE>(c & 0x0F))};
    }
    return out;
}

}  // namespace

std::string UrlEscapeQueryValue(const std::string& text)
{
    return EscapeQueryBytes(Utf8ToCp950(text));
}

std::string UrlEscapeUtf8QueryValue(const std::string& text)
{
    // The UTF-8 bytes go out as they are, so a three-byte character gives three escapes.
    return EscapeQueryBytes(text);
}

std::string CreateGuidText()
{
    std::random_device source;
    std::array<BYTE, 16> bytes;
    for (BYTE& b : bytes)
        b = static_cast<BYTE>(source());
    // The masks keep the random low bits and set the fixed high ones: 0xFF becomes 0x4F here and
    // 0xBF in byte 8.
    bytes[6] = static_cast<BYTE>((bytes[6] & 0x0F) | 0x40);  // a random (version 4) identifier
    bytes[8] = static_cast<BYTE>((bytes[8] & 0x3F) | 0x80);
    const DWORD data1 = DWORD(bytes[0]) << 24 | DWORD(bytes[1]) << 16 | DWORD(bytes[2]) << 8 | bytes[3];
    const unsigned data2 = unsigned(bytes[4]) << 8 | bytes[5];
    const unsigned data3 = unsigned(bytes[6]) << 8 | bytes[7];
    return FormatStdString("%04X-%02X-%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", data1, data2, data3,
                           bytes[8], bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
}

int CompareFloatDescending(const void* a, const void* b)
{
    // The result is -1, 0 or 1, so negating it cannot overflow and simply reverses the order.
    return -CompareFloats(a, b);
}

int CompareFloatAscending(const void* a, const void* b)
{
    return CompareFloats(a, b);
}
