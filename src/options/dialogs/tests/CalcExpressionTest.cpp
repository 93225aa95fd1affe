/*
 * Pins down which texts the expression evaluator accepts and what they yield. A helper turns
 * success or refusal into an optional, which one test compares with a table of cases and the other
 * uses to probe the length limit from both sides.
 */
#include "options/dialogs/CalcExpression.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

std::optional<double> Evaluate(const std::string& text)
{
    // No case expects this number, so a refused expression that still writes its output is
    // noticed.
    double value = -12345;
    if (EvaluateCalcExpression(text, value)) return value;
    EXPECT_EQ(value, -12345) << "a refused expression leaves the value";
    return std::nullopt;
}

TEST(CalcExpression, EvaluatesArithmeticAndRefusesWhatIsNotIt)
{
    // "8-2-1" as 5 and "8/2/2" as 2 prove grouping from the left. Blanks vanish even inside a
    // number, so "1 0" reads as 10. The typographic minus, times and division signs are accepted,
    // but a full-width digit is not.
    const struct {
        std::string text;
        std::optional<double> value;
    } kCases[] = {
        {"1+2*3", 7},
        {"(1+2)*3", 9},
        {"-2^", std::nullopt},
        {"7/0", std::nullopt},
        {"7/(1-1)", std::nullopt},
        {"1.5e3", std::nullopt},
        {"--1", 1},
        {"2*(3", std::nullopt},
        {"2*3)", std::nullopt},
        {std::string(300, '1'), std::nullopt},
        {" 35.5 * 1.07 ", 35.5 * 1.07},
        {"(120+118)/2", 119},
        {"\t1 0 + 2", 12},
        {"10−4", 6},
        {"3×4÷6", 2},
        {"-(2+3)*-2", 10},
        {"8-2-1", 5},
        {"8/2/2", 2},
        {".5+1.", 1.5},
        {"1.2.3", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"()", std::nullopt},
        {"1+", std::nullopt},
        {"*2", std::nullopt},
        {"abs(1)", std::nullopt},
        {"１+1", std::nullopt},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        const std::optional<double> value = Evaluate(c.text);
        // Must stop the test on a mismatch, since the comparison below dereferences both
        // optionals.
        ASSERT_EQ(value.has_value(), c.value.has_value());
        if (value) {
            EXPECT_DOUBLE_EQ(*value, *c.value);
        }
    }
}

TEST(CalcExpression, TheLengthLimitCountsCharacters)
{
    // A 1, the blanks and another 1 fill the limit exactly. The blanks count towards the length
    // though they drop out of the value, 11.
    const std::string longest = "1" + std::string(kMaxCalcExpressionChars - 2, ' ') + "1";
    EXPECT_EQ(Evaluate(longest), 11);
    EXPECT_EQ(Evaluate(longest + " "), std::nullopt);
    // Multi-byte signs count once each: 127 times "1×" and a last "1" are 255 characters (382 bytes).
    std::string product;
    for (int i = 0; i < 127; ++i) product += "1×";
    EXPECT_EQ(Evaluate(product + "1"), 1);
    // Now 128 pairs and the last digit make 257 characters, over the limit.
    product += "1×";
    EXPECT_EQ(Evaluate(product + "1"), std::nullopt);
}

}  // namespace
