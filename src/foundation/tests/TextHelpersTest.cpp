/*
 * Checks the text helpers through tables of cases: splitting and joining, cutting at a separator,
 * matching codes against a mask, URL escaping, GUID texts and comparators for qsort. Splitting and
 * joining replace what their output held before. Three of the URL escapers work on code page 950
 * bytes and one on UTF-8, so the same Chinese text has different escaped forms.
 */
#include "foundation/TextHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>

namespace {

using Pieces = std::vector<std::string>;

TEST(TextHelpers, SplitString)
{
    struct Case { std::string text; std::string separator; Pieces pieces; };
    // A separator at the end adds no empty piece, but one at the start or a doubled one does:
    // "a;b;" gives two pieces and "a;;b" three.
    const Case cases[] = {
        {"a;b;", ";", {"a", "b"}},
        {"a;;b", ";", {"a", "", "b"}},
        {"", ";", {}},
        {";a", ";", {"", "a"}},
        {"abc", ";", {"abc"}},
        {"x::y", "::", {"x", "y"}},
        {"a;b", "", {"a;b"}},                          // no separator: one piece, no endless loop
        {"a;中文\xAD", ";", {"a", "中"}},               // a stray byte takes the character before
        {"a;\xAD" "b", ";", {"a", ""}},
        {"a;Zí", ";", {"a", "Zí"}},                    // 0xAD inside a character stays
    };
    for (const auto& c : cases) {
        // The old content must be gone afterwards, unlike with SplitStdString, which appends.
        Pieces pieces = {"old"};
        SplitString(c.text, pieces, c.separator);
        EXPECT_EQ(pieces, c.pieces) << c.text;
        std::list<std::string> list = {"old"};
        SplitStringToList(c.text, list, c.separator);
        EXPECT_EQ(Pieces(list.begin(), list.end()), c.pieces) << c.text;
    }
}

TEST(TextHelpers, JoinStrings)
{
    std::string out = "old";
    EXPECT_EQ(JoinStrings(out, {"a", "b"}, ";"), 2);
    // The separator follows the last string too. SplitString drops that final empty piece, so
    // "a;b;" splits back into a and b.
    EXPECT_EQ(out, "a;b;");
    EXPECT_EQ(JoinStrings(out, {}, ";"), 0);
    EXPECT_EQ(out, "");
}

TEST(TextHelpers, TextBeforeAndAfter)
{
    struct Case { std::string text; std::string separator; std::string before; std::string after; };
    // The cut is at the first separator. One at position 0 counts as not found, so "=value" gives
    // an empty text on both sides, just like "novalue".
    const Case cases[] = {
        {"key=value", "=", "key", "value"},
        {"=value", "=", "", ""},
        {"novalue", "=", "", ""},
        {"a::b::c", "::", "a", "b::c"},
        {"名稱：值", "：", "名稱", "值"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextBefore(c.text, c.separator), c.before) << c.text;
        EXPECT_EQ(TextAfter(c.text, c.separator), c.after) << c.text;
    }
}

TEST(TextHelpers, MatchTypeMask)
{
    struct Case { const char* mask; const char* code; int match; };
    // @ stands for a letter and # for a digit, while equal characters match as they are, so "#"
    // accepts "#". The mask may be longer than the code but not shorter: "######" takes "2330",
    // "##" refuses "233".
    const Case cases[] = {
        {"", "2330", 0}, {"##", "233", 0}, {"@#", "A1", 1}, {"######", "2330", 1}, {"####", "23A0", 0},
        {"*#", "X1", 1}, {"#", "#", 1}, {"@", "@", 1}, {"TX@", "TXF", 1}, {"TX@", "TY1", 0}, {"@", "1", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(MatchTypeMask(c.mask, c.code), c.match) << c.mask << " " << c.code;
}

TEST(TextHelpers, UrlEncodings)
{
    struct Case { std::string text; const char* escaped; const char* form; const char* query; const char* utf8; };
    // The first form escapes letters and digits too, in lower-case hex. The form encoding turns
    // blank, tab, CR and LF into a plus each, while the query forms write %20, %09, %0D and %0A
    // and keep "-_." as it is.
    const Case cases[] = {
        {"aZ9", "%61%5a%39", "aZ9", "aZ9", "aZ9"},
        {"a b\t\r\n", "%61%20%62%09%0d%0a", "a+b+++", "a%20b%09%0D%0A", "a%20b%09%0D%0A"},
        // the code page 950 bytes, and the UTF-8 ones
        {"中文", "%a4%a4%a4%e5", "%A4%A4%A4%E5", "%A4%A4%A4%E5", "%E4%B8%AD%E6%96%87"},
        {"-_.", "%2d%5f%2e", "%2D%5F%2E", "-_.", "-_."},
        {"a&b=c+d", "%61%26%62%3d%63%2b%64", "a%26b%3Dc%2Bd", "a%26b%3Dc%2Bd", "a%26b%3Dc%2Bd"},  // no key can be added
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UrlEscapeBytes(c.text), c.escaped) << c.text;
        EXPECT_EQ(UrlEncodeForm(c.text), c.form) << c.text;
        EXPECT_EQ(UrlEscapeQueryValue(c.text), c.query) << c.text;
        EXPECT_EQ(UrlEscapeUtf8QueryValue(c.text), c.utf8) << c.text;
    }
}

TEST(TextHelpers, CreateGuidTextIsNewEachTime)
{
    // The first three groups may be shorter than 8, 4 and 4 digits, so nothing should count on a
    // fixed length. The whole text has to match, which rules out braces.
    const std::regex form("[0-9A-F]{4,8}-[0-9A-F]{2,4}-[0-9A-F]{2,4}-[0-9A-F]{4}-[0-9A-F]{12}");
    const std::string a = CreateGuidText(), b = CreateGuidText();
    EXPECT_TRUE(std::regex_match(a, form)) << a;
    EXPECT_NE(a, b);
}

TEST(TextHelpers, FloatComparatorsSortBothWays)
{
    // The doubled 2 makes the sort compare equal values; is_sorted accepts equal neighbours in
    // both directions.
    float values[] = {2, -1, 5, 2};
    std::qsort(values, 4, sizeof(float), CompareFloatDescending);
    EXPECT_TRUE(std::is_sorted(values, values + 4, std::greater<float>()));
    std::qsort(values, 4, sizeof(float), CompareFloatAscending);
    EXPECT_TRUE(std::is_sorted(values, values + 4));
    const float x = 1, y = 1;
    EXPECT_EQ(CompareFloatAscending(&x, &y), 0);
}

}  // namespace
