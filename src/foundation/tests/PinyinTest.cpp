#include "foundation/PinyinInitials.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "foundation/BinaryResource.h"
#include "foundation/PinyinLevel2Table.h"

namespace {

std::string Initials(const char* name)
{
    char out[kPinyinCodeSize];
    std::memset(out, '#', sizeof out);
    GetPinyinInitials(name, out);
    EXPECT_EQ(out[kPinyinCodeSize - 1], '\0');
    return out;
}

struct tagINITIALS_CASE {
    const char* name;
    const char* code;
};

void PrintTo(const tagINITIALS_CASE& c, std::ostream* os)
{
    *os << '"' << c.name << '"';
}

class PinyinInitials : public ::testing::TestWithParam<tagINITIALS_CASE> {};

TEST_P(PinyinInitials, GivesTheCodeOfTheName)
{
    EXPECT_EQ(Initials(GetParam().name), GetParam().code) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Names, PinyinInitials, ::testing::Values(
    tagINITIALS_CASE{"台積電", "TJD"},
    tagINITIALS_CASE{"重慶啤酒", "CQPJ"},        // 重 read "chong", not "zhong"
    tagINITIALS_CASE{"西藏", "XZ"},
    tagINITIALS_CASE{"崑山", "KS"},
    tagINITIALS_CASE{"銀行", "YH"},              // 行 read "hang", not "xing"
    tagINITIALS_CASE{"中國銀行", "ZGYH"},
    tagINITIALS_CASE{"台灣50", "TW50"},
    tagINITIALS_CASE{"abc123", "ABC123"},
    tagINITIALS_CASE{"A+B-C", "A+BC"},
    tagINITIALS_CASE{"台灣積體電路製造", "TWJTDLZ"},  // eight characters, seven initials
    tagINITIALS_CASE{"中華電信一二三四五", "ZHDXYES"},
    tagINITIALS_CASE{"銀行銀行銀行銀行", "YHYHYHY"},   // the reading's second letter is cut too
    tagINITIALS_CASE{"ＡＢ１２", "AB12"},         // full-width forms
    tagINITIALS_CASE{"⑴⑼", "19"},               // parenthesised numbers
    tagINITIALS_CASE{"鑫琦", "XQ"},              // level two, from the built-in table
    tagINITIALS_CASE{"郃谹鶣A", "ZXXA"},  // GBK codes: inside the table's span, before it, past it
    tagINITIALS_CASE{"台，灣", "TW"},             // punctuation writes nothing
    tagINITIALS_CASE{"", ""}));

TEST(PinyinInitialsEdges, NullNameGivesAnEmptyCode)
{
    EXPECT_EQ(Initials(nullptr), "");
}

TEST(PinyinInitialsEdges, OnlyTheFirstBytesOfALongNameAreRead)
{
    const std::string name = std::string(202, ' ') + "台灣";
    EXPECT_EQ(Initials(name.c_str()), "");  // 台 would need bytes 203 and 204
}

TEST(PinyinLevel2Table, HoldsALowerCaseLetterPerCharacterAndTheEndMark)
{
    DWORD size = 0;
    const BYTE* table = LoadBinaryResource(IDR_PINYIN_LEVEL2, &size);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(size, 3009u);
    for (size_t i = 0; i < kPinyinLevel2Entries; ++i)
        ASSERT_TRUE(table[i] >= 'a' && table[i] <= 'z') << "entry " << i;
    EXPECT_EQ(table[3008], 0x1A);
    EXPECT_EQ(table[0], 'c');  // D8A1 亍 chu
}

TEST(PinyinLevel2Table, OtherResourcesAreMissing)
{
    EXPECT_EQ(LoadBinaryResource(211), nullptr);
}

}  // namespace
