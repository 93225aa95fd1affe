/*
 * Pins down how numbers become text, how they are rounded and how they are read out of text. Most
 * tests are tables in which each row fixes one rule or edge, such as a tie, a limit of the int
 * range or a missing number. The expected strings are exact, so a change in trimming, sign or
 * decimal count shows up here.
 */
#include "foundation/NumberText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(NumberText, FormatFloatAuto)
{
    struct Case { float value; const char* text; };
    // At most four decimals, with trailing zeros cut: 0.33333 gives "0.3333" and 12.0 gives "12".
    // 3.0e9, beyond the 32-bit int range, keeps all four.
    const Case cases[] = {
        {12.0f, "12"}, {12.5f, "12.5"}, {0.25f, "0.25"}, {1.125f, "1.125"}, {0.33333f, "0.3333"},
        {0.1f, "0.1"}, {-2.75f, "-2.75"}, {0.0f, "0"}, {3.0e9f, "3000000000.0000"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFloatAuto(c.value), c.text) << c.value;
}

TEST(NumberText, ListTexts)
{
    const float values[] = {12, 26, 9};
    const int ints[] = {5, -10};
    EXPECT_EQ(FormatFloatList(3, values), "(12,26,9)");
    EXPECT_EQ(FormatFloatList(0, values), "");
    // A null array still gives its separators, with nothing between them.
    EXPECT_EQ(FormatFloatList(3, nullptr), "(,,)");
    // Here every item ends in ";", the form the parsing functions below accept.
    EXPECT_EQ(FormatFloatListText(values, 3), "12;26;9;");
    EXPECT_EQ(FormatIntList(ints, 2), "5;-10;");
}

TEST(NumberText, FormatPriceText)
{
    struct Case { float value; const char* text; };
    // The limits 100 and 10 apply to the magnitude: from 100 on no decimals, from 10 on one, below
    // that two. Without decimals the fraction is cut off, so -123.9 gives "-123", whereas 9.876 is
    // rounded to "9.88".
    const Case cases[] = {
        {123.456f, "123"}, {-123.9f, "-123"}, {100.0f, "100"}, {-15.5f, "-15.5"}, {10.0f, "10.0"},
        {9.876f, "9.88"}, {-0.5f, "-0.50"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatPriceText(c.value, 100, 10), c.text) << c.value;
}

TEST(NumberText, FormatVolumeAndValueText)
{
    struct Case { float value; int kind; const char* volume; const char* valueText; };
    // The two formats part at some magnitudes and kinds: -5 of kind 4 gives "-5.0" as a volume but
    // "-5.000" as a value. For kind 5 the volume shows one decimal in each row, while the value
    // drops it at 1000 and 20000.
    const Case cases[] = {
        {-150, 4, "-150", "-150"}, {-50, 4, "-50.0", "-50.0"}, {5, 4, "5.00", "5.00"},
        {5, 3, "5.0", "5.0"}, {1000, 4, "1000", "1000"}, {-5, 4, "-5.0", "-5.000"},
        {7, 5, "7.0", "7.000"}, {20000, 5, "20000.0", "20000"}, {-1000, 5, "-1000.0", "-1000"},
        {50, 5, "50.0", "50.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatVolumeText(c.value, c.kind), c.volume) << c.value << " kind " << c.kind;
        EXPECT_EQ(FormatValueText(c.value, c.kind), c.valueText) << c.value << " kind " << c.kind;
    }
}

TEST(NumberText, FixedDecimals)
{
    // The float nearest to 1.005 lies slightly below it, so it rounds down.
    EXPECT_EQ(FormatPercentText(1.005f), "1.00");
    EXPECT_EQ(FormatFloatDec(3.14159f, 2), "3.14");
    EXPECT_EQ(FormatFloatDec(3.5f, 0), "4");
    // A negative count falls back to six decimals.
    EXPECT_EQ(FormatFloatDec(1.5f, -1), "1.500000");
}

TEST(NumberText, FormatFloatTrim)
{
    struct Case { float value; int decimals; const char* text; };
    // Only zeros behind the point are trimmed, so 100 stays "100". -1.25 is an exact tie and goes
    // to the even digit, "-1.2". A value that rounds to zero loses its minus sign.
    const Case cases[] = {
        {2.50f, 2, "2.5"}, {100, 2, "100"}, {0.05f, 3, "0.05"}, {-1.25f, 1, "-1.2"}, {100, 0, "100"},
        {0.4f, 0, "0"}, {-0.001f, 2, "0"}, {1.5f, -1, "1.500000"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFloatTrim(c.value, c.decimals), c.text) << c.value;
}

TEST(NumberText, FormatDoubleDec)
{
    struct Case { double value; int decimals; const char* text; };
    // Trailing zeros stay here, as in "2.000", but the tiny 1e-39 becomes a plain "0" and not
    // "0.00".
    const Case cases[] = {
        {3.14159, 2, "3.14"}, {0.005, 3, "0.005"}, {2.0, 3, "2.000"}, {-0.25, 2, "-0.25"},
        {1e-39, 2, "0"}, {12.6, 0, "13"}, {-0.4, 0, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDoubleDec(c.value, c.decimals), c.text) << c.value;
}

TEST(NumberText, IntegerTexts)
{
    EXPECT_EQ(IntToStr(-42), "-42");
    EXPECT_EQ(IntToStrEx(0), "0");
    EXPECT_EQ(UIntToStr(4294967295UL), "4294967295");
    EXPECT_EQ(UIntToStrEx(7), "7");
    // Only the low 16 bits count: 0x2345 is 9029.
    EXPECT_EQ(UShortToStr(0x12345), "9029");
    const char digits[] = "0123456789ABCDEF";
    for (int i = 0; i < 16; ++i) EXPECT_EQ(HexDigit(static_cast<BYTE>(i)), digits[i]);
}

TEST(NumberText, RoundFloatToInt)
{
    struct Case { float value; int result; };
    // Halves round away from zero. 0.49999997 is the largest float below 0.5; adding 0.5 in float
    // arithmetic would make it 1, so it guards against that shortcut. Values outside the int range
    // stop at its ends, and NaN gives 0.
    const Case cases[] = {
        {2.5f, 3}, {-2.5f, -3}, {2.49f, 2}, {0.49999997f, 0}, {3e9f, INT_MAX}, {2147483648.0f, INT_MAX},
        {-3e9f, INT_MIN}, {-2147483648.0f, INT_MIN}, {kNaN, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundFloatToInt(c.value), c.result) << c.value;
}

TEST(NumberText, RoundDoubleToInt64)
{
    struct Case { double value; LONGLONG result; };
    // The result type has 64 bits, yet values are held to the int range: 1e12 gives INT_MAX.
    const Case cases[] = {
        {2.5, 3}, {-2.5, -3}, {2147483647.4, INT_MAX}, {2147483647.6, INT_MAX}, {1e12, INT_MAX},
        {-1e12, INT_MIN}, {std::nan(""), 0}, {HUGE_VAL, INT_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundDoubleToInt64(c.value), c.result) << c.value;
}

TEST(NumberText, RoundingToDecimalsAndDigits)
{
    EXPECT_DOUBLE_EQ(RoundFloatDecimals(1.2345f, 2), 1.23);
    EXPECT_FLOAT_EQ(RoundSignificantDigits(1234.5f, 2), 1200.0f);
    EXPECT_FLOAT_EQ(RoundSignificantDigits(0.012345f, 3), 0.0123f);
    EXPECT_FLOAT_EQ(RoundSignificantDigits(-1234.5f, 2), -1200.0f);
    // Zero digits means no rounding at all.
    EXPECT_FLOAT_EQ(RoundSignificantDigits(1234.5f, 0), 1234.5f);
    EXPECT_EQ(RoundSignificantDigits(0.0f, 3), 0.0f);
}

TEST(NumberText, GetPowerOfTenDigits)
{
    struct Case { float value; int n; int digits; };
    // The step comes at 10 to the power n + 0.9, not at the next full power. With n = 2 that is
    // about 794.3, so 794 gives 0 and 795 gives 1.
    const Case cases[] = {{99, 2, 0}, {100, 2, 0}, {794, 2, 0}, {795, 2, 1}, {1000, 2, 1}, {123456, 2, 3}, {5, 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(GetPowerOfTenDigits(c.value, c.n), c.digits) << c.value;
}

TEST(NumberText, ParsingLists)
{
    EXPECT_EQ(ParseIntList("5;10;20;", 2), (std::vector<int>{5, 10}));
    // The count is an upper limit; a shorter list gives just the items it has.
    EXPECT_EQ(ParseIntList("5;10;20;", 9), (std::vector<int>{5, 10, 20}));
    EXPECT_EQ(ParseIntList("", 9), std::vector<int>{});
    // An item that is no number becomes 0 and keeps its place, so later items do not shift.
    EXPECT_EQ(ParseFloatList("1.5;x;", 9), (std::vector<float>{1.5f, 0.0f}));
    EXPECT_FLOAT_EQ(StrToFloat("12.5abc"), 12.5f);
    EXPECT_EQ(StrToFloat("abc"), 0.0f);
}

TEST(NumberText, ExtractNumber)
{
    const std::string text = "成交 1,234.5 張, 漲 -3";
    struct Case { std::string text; int index; float value; };
    // The index counts from 0, and commas inside a number are skipped. In "1-2" the minus follows
    // a digit, so it separates two numbers and the second is 2. Of a very long number only the
    // first 19 digits are used. A missing number gives 0, which a caller cannot tell from a real
    // zero.
    const Case cases[] = {
        {text, 0, 1234.5f}, {text, 1, -3.0f}, {text, 2, 0.0f},
        {"a 1.2.3 b", 0, 1.2f}, {"a 1.2.3 b", 1, 3.0f},   // a second "." ends the number
        {"x .5", 0, 5.0f},                                 // a "." cannot start one
        {"2330 - 台積電 600", 1, 600.0f},                   // a lone "-" is a dash
        {"5 6", 5, 0.0f},                                  // fewer numbers than the index
        {"1-2", 1, 2.0f},
        {"12345678901234567890123", 0, 1234567890123456789.0f},
        {"", 0, 0.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(ExtractNumber(c.text, c.index), c.value) << c.text << " #" << c.index;
}

}  // namespace
