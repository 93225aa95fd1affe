/*
 * Runs the string helpers over tables of cases and compares what they return with what they leave
 * in their arguments. Splitting appends to the caller's vector and returns the number of
 * delimiters found, while trimming and replacing work on the string passed in. Number parsing
 * keeps what it could read before the first foreign character.
 */
#include "foundation/StdStringHelpers.h"

#include <gtest/gtest.h>

namespace {

using Pieces = std::vector<std::string>;

TEST(StdStringHelpers, SplitStdString)
{
    struct Case { std::string text; std::string delimiter; Pieces pieces; int found; };
    const Case cases[] = {
        {"a,,b,", ",", {"a", "", "b", ""}, 3},
        {"abc", ",", {"abc"}, 0},
        {"", ",", {}, 0},
        {"x::y", "::", {"x", "y"}, 1},
        {",", ",", {"", ""}, 1},
        {"a:::b", "::", {"a", ":b"}, 1},       // occurrences do not overlap
        {"a,b", "", {"a,b"}, 0},               // an empty delimiter finds nothing
    };
    for (const auto& c : cases) {
        // The piece already there must survive, since the split adds to the vector. For "a,,b," it
        // adds four pieces and returns 3; an empty text adds none.
        Pieces pieces = {"kept"};
        EXPECT_EQ(SplitStdString(c.text, c.delimiter, pieces), c.found) << c.text;
        Pieces expected = {"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(pieces, expected) << c.text;
    }
}

TEST(StdStringHelpers, Trims)
{
    struct Case { std::string text; std::string both; std::string left; std::string right; };
    const Case cases[] = {
        {"   ", "", "", ""},
        {"  a b  ", "a b", "a b  ", "  a b"},
        {"\ta ", "\ta", "\ta ", "\ta"},  // only blanks are trimmed
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        std::string both = c.text, left = c.text, right = c.text;
        EXPECT_EQ(TrimStd(both), c.both);
        EXPECT_EQ(both, c.both);
        EXPECT_EQ(TrimLeftStd(left), c.left);
        EXPECT_EQ(TrimRightStd(right), c.right);
    }
}

TEST(StdStringHelpers, ReplaceAllStd)
{
    // The replacement comes before the target, as in the parameters of ReplaceAllStd; swapping
    // them would still compile.
    struct Case { std::string text; std::string replacement; std::string target; std::string result; };
    // Inserted text is not searched again: each a of "aaa" becomes "aa" once, where a rescan would
    // find a new a without end.
    const Case cases[] = {
        {"aaa", "aa", "a", "aaaaaa"},
        {"a-b-c", "", "-", "abc"},
        {"abc", "x", "", "abc"},
        {"台北市台北", "臺", "台", "臺北市臺北"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(ReplaceAllStd(text, c.replacement, c.target), -1);
        EXPECT_EQ(text, c.result) << c.text;
    }
}

TEST(StdStringHelpers, StrToIntBase)
{
    struct Case { const char* text; int base; int value; };
    // A prefix is not understood: "0x1F" stops at the x and gives 0.
    const Case cases[] = {
        {"1F", 16, 31}, {"1Fz", 16, 31}, {"0x1F", 16, 0}, {"ff", 16, 255}, {"17", 8, 0},
        {"-12", 10, -12}, {"12abc", 10, 12}, {nullptr, 10, 0},
    };
    // Streaming a null char pointer is undefined, so the message substitutes a word for it.
    for (const auto& c : cases) EXPECT_EQ(StrToIntBase(c.text, c.base), c.value) << (c.text ? c.text : "null");
}

TEST(StdStringHelpers, FormatStdString)
{
    EXPECT_EQ(FormatStdString("%s=%d", "台積電", 2330), "台積電=2330");
    EXPECT_EQ(FormatStdString("%s", ""), "");
    // The zero-padded width makes 500 characters, so the result must not depend on a small fixed
    // buffer.
    EXPECT_EQ(FormatStdString("%0500d", 1).size(), 500u);
}

}  // namespace
