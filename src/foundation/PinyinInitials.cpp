/*
 * Builds a short letter code from a name in three stages. The name is converted to GB bytes and
 * cut to a length limit; a few fixed beginnings supply their letters directly; the remaining
 * characters are then looked up one by one. The lead byte decides the lookup: the range table for
 * level one, the resource table for level two, the symbol rules below them. GetPinyinInitials
 * copies the finished code into the caller's buffer.
 */
#include "foundation/PinyinInitials.h"

#include <array>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

#include "foundation/BinaryResource.h"
#include "foundation/CodeConvert.h"
#include "foundation/PinyinLevel2Table.h"

namespace {

constexpr size_t kMaxLetters = kPinyinCodeSize - 1;
constexpr size_t kMaxGbBytes = 203;  // the part of a long name that is looked at

// GB2312 orders its level-one characters (0xB0A1..0xD7F9) by reading: each range shares an initial.
struct tagINITIAL_RANGE {
    WORD firstCode;
    char letter;
};
constexpr std::array<tagINITIAL_RANGE, 24> kLevelOneRanges = {{
    {0xB0A1, 'A'}, {0xB0C5, 'B'}, {0xB2C1, 'C'}, {0xB4EE, 'D'}, {0xB6EA, 'E'}, {0xB7A2, 'F'},
    {0xB8C1, 'G'}, {0xB9FE, 'H'}, {0xBBF7, 'J'}, {0xBFA6, 'K'}, {0xC0AC, 'L'}, {0xC2E8, 'M'},
    {0xC4C3, 'N'}, {0xC5B6, 'O'}, {0xC5BE, 'P'}, {0xC6DA, 'Q'}, {0xC8BB, 'R'}, {0xC8F6, 'S'},
    {0xCBFA, 'T'}, {0xCDDA, 'W'}, {0xCEF4, 'X'}, {0xD1B9, 'Y'}, {0xD4D1, 'Z'}, {0xD8A1, '\0'},
}};

// Names whose first characters have another reading than their range gives.
struct tagFIXED_READING {
    std::string_view start;
    std::string_view letters;
    // Counts characters, not bytes, because start is matched against the UTF-8 name while the skip
    // is made in the GB text; it must agree with start.
    size_t characters;
};
constexpr std::array<tagFIXED_READING, 3> kFixedReadings = {{
    {"重慶", "CQ", 2},
    {"西藏", "XZ", 2},
    {"崑", "K", 1},
}};

bool IsGbLeadByte(BYTE b) { return b >= 0x81 && b <= 0xFE; }

size_t SkipCharacters(const std::string& gb, size_t pos, size_t count)
{
    // A cut last character can carry pos one past the end, so callers compare it with the size
    // before reading.
    for (; count > 0 && pos < gb.size(); --count)
        pos += IsGbLeadByte(static_cast<BYTE>(gb[pos])) ? 2 : 1;
    return pos;
}

// The range's letter; '\0' (the end of the code) below the first range.
char LevelOneLetter(WORD code)
{
    char letter = '\0';
    // The ranges must stay in ascending order, as the search stops at the first one that begins
    // above the code: 0xB0C4 gives 'A', 0xB0C5 gives 'B'.
    for (size_t i = 0; i + 1 < kLevelOneRanges.size() && code >= kLevelOneRanges[i].firstCode; ++i)
        letter = kLevelOneRanges[i].letter;
    return letter;
}

// Upper case of the table's letter; 'X' outside the table; nothing when the table is missing.
char LevelTwoLetter(BYTE lead, BYTE trail)
{
    const BYTE* table = LoadBinaryResource(IDR_PINYIN_LEVEL2);
    if (!table)
        return '\0';
    // Each lead byte covers 94 entries, so D9 A1 is entry 94. A negative index, as from D8 40
    // (-97), wraps to 65439 and fails the range check.
    const WORD index = static_cast<WORD>((lead - 0xD8) * 94 + (trail - 0xA1));
    if (index >= kPinyinLevel2Entries)
        return 'X';
    return static_cast<char>(std::toupper(table[index]));
}

// Full-width digits and letters, and the parenthesised numbers 1 to 9.
char SymbolLetter(BYTE lead, BYTE trail)
{
    if (lead == 0xA3 && trail >= 0xB0 && trail <= 0xB9)
        return static_cast<char>('0' + trail - 0xB0);
    if (lead == 0xA3 && trail >= 0xC1 && trail <= 0xDA)
        return static_cast<char>(trail - 128);
    if (lead == 0xA2 && trail >= 0xC5 && trail <= 0xCD)
        return static_cast<char>('1' + trail - 0xC5);
    return '\0';
}

char SingleByteLetter(BYTE b)
{
    if ((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || b == '+')
        return static_cast<char>(b);
    if (b >= 'a' && b <= 'z')
        return static_cast<char>(b - 'a' + 'A');
    // Spaces, punctuation and other single bytes add nothing to the code.
    return '\0';
}

std::string PinyinCode(std::string_view name)
{
    static const std::string kYinHang = Utf8ToCp936("银行");  // 行 read "hang" here
    std::string gb = Big5ToGb(std::string(name));
    if (gb.size() > kMaxGbBytes)
        gb.resize(kMaxGbBytes);

    std::string code;
    size_t pos = 0;
    for (const tagFIXED_READING& fixed : kFixedReadings) {
        if (name.starts_with(fixed.start)) {
            code = fixed.letters;
            pos = SkipCharacters(gb, 0, fixed.characters);
            break;
        }
    }
    while (code.size() < kMaxLetters && pos < gb.size()) {
        const BYTE lead = static_cast<BYTE>(gb[pos]);
        if (!IsGbLeadByte(lead)) {
            if (const char letter = SingleByteLetter(lead))
                code += letter;
            ++pos;
            continue;
        }
        if (pos + 1 >= gb.size())
            break;  // a character cut by the length limit
        const BYTE trail = static_cast<BYTE>(gb[pos + 1]);
        char letter = '\0';
        if (lead >= 0xB0 && lead <= 0xD7) {
            letter = LevelOneLetter(static_cast<WORD>(lead << 8 | trail));
            if (!letter)
                break;
            // Compared as GB bytes, since gb is already converted. Both letters are added for the
            // pair, and pos moves by 2 here and by 2 at the loop's end to pass both characters.
            if (letter == 'Y' && gb.compare(pos, kYinHang.size(), kYinHang) == 0) {
                code += 'Y';
                letter = 'H';
                pos += 2;
            }
        } else if (lead >= 0xD8) {
            letter = LevelTwoLetter(lead, trail);
        } else {
            letter = SymbolLetter(lead, trail);
        }
        if (letter)
            code += letter;
        pos += 2;
    }
    // The pair above adds two letters in one round, so a code of six can grow to eight.
    if (code.size() > kMaxLetters)
        code.resize(kMaxLetters);
    return code;
}

}  // namespace

void GetPinyinInitials(const char* name, char out[kPinyinCodeSize])
{
    const std::string code = PinyinCode(name ? name : "");
    // The code has at most seven letters, so clearing the buffer first leaves the terminating zero
    // in place.
    std::memset(out, 0, kPinyinCodeSize);
    std::memcpy(out, code.data(), code.size());
}
