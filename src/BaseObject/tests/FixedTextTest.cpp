#include "BaseObject/FixedText.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

static_assert(sizeof(CFixedText8) == 8 && sizeof(CFixedText21) == 21 && sizeof(CFixedText33) == 33);
static_assert(CFixedText9::Capacity() == 8);

TEST(FixedText, AssignCutsAndTerminates)
{
    struct Case { std::string text; size_t length; std::string stored; };
    const Case cases[] = {
        {"ABCDEFGHIJ", 99, "ABCDEFG"},        // 10 bytes into 8: the first 7 and a NUL
        {"ABCDEF", 3, "ABC"},
        {"AB", 99, "AB"},
        {"台積電中", 99, "台積電"},            // 8 bytes of 950 form: cut at a character, not inside one
        {"A台積電", 99, "A台積電"},            // 7 bytes exactly
        {"台積電", 3, "台"},
        {std::string("AB\0CD", 5), 99, "AB"},  // stops at the text's NUL
    };
    for (const auto& c : cases) {
        CFixedText8 field;
        field.Assign(c.text, c.length);
        EXPECT_EQ(field.Text(), c.stored) << c.text;
        EXPECT_EQ(field.Bytes()[field.Length()], '\0');
        EXPECT_LE(field.Length(), 7u);
    }
}

TEST(FixedText, AssignKeepsTheBytesAfterTheTerminator)
{
    CFixedText8 field("ABCDEF");
    field.Assign("AB");
    EXPECT_EQ(std::memcmp(field.Bytes(), "AB\0DEF\0", 8), 0);
    EXPECT_EQ(field.Text(), "AB");
    field.Clear();
    EXPECT_EQ(std::memcmp(field.Bytes(), "\0\0\0\0\0\0\0", 8), 0);
}

TEST(FixedText, ConstructionAndComparison)
{
    const CFixedText8 none(static_cast<const char*>(nullptr));
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_EQ(std::memcmp(none.Bytes(), "\0\0\0\0\0\0\0", 8), 0);
    CFixedText8 a("AB"), b("ABCDEF");
    EXPECT_FALSE(a == b);
    b.Assign("AB");  // D, E, F stay behind the NUL but do not count
    EXPECT_TRUE(a == b);
    EXPECT_EQ(CFixedText33(std::string("台積電")).Bytes(), std::string("\xA5\x78\xBF\x6E\xB9\x71"));
}

}  // namespace
