// The per-bar evaluators: every comparison code against numbers and output lines, the crossing
// and holding rules on small series, the bars they may write, operands that cannot be read, the
// look-back window, and a financial value.
#include "screening/ConditionEval.h"

#include <gtest/gtest.h>

#include <vector>

#include "ConditionFixtures.h"
#include "screening/ConditionParam.h"

namespace {

// Neither 0 nor 1, so a bar the evaluator left alone differs from one it marked as failing.
constexpr int kUntouched = 7;

// With a line flag set, the operand is an index into the outputs kept in the float, not a value to
// compare with. For codes 6 and 7 first is the number of bars held and second is the operand.
CConditionParam Compare(int code, float first, float second = 0, int firstIsLine = 0, int secondIsLine = 0)
{
    CConditionParam comparison;
    comparison.m_nCompare = code;
    comparison.m_fFirst = first;
    comparison.m_fSecond = second;
    comparison.m_bFirstIsLine = firstIsLine;
    comparison.m_bSecondIsLine = secondIsLine;
    return comparison;
}

// The marks of the comparison over the line's bars, each starting as kUntouched.
std::vector<int> Eval(const CConditionParam& comparison, const CDataArray* line, const std::vector<const CDataArray*>& outputs,
                      int from = 0, int to = 0, int first = 0, int last = -1, int initial = kUntouched)
{
    const int bars = line != nullptr ? line->GetSize() : 4;
    std::vector<int> marks(static_cast<size_t>(bars) + 2, initial);
    // last is inclusive and bars + 1 is the last slot of marks, so by default the range asked for
    // runs two bars past the line; a write there shows up as a changed slot but stays inside the
    // vector.
    EvalLineCondition(comparison, marks.data(), line, first, last < 0 ? bars + 1 : last,
                      static_cast<int>(outputs.size()), outputs.data(), from, to);
    marks.resize(static_cast<size_t>(bars + 2));
    return marks;
}

constexpr int U = kUntouched;

}  // namespace

// A cross needs one earlier bar and a hold as many as it counts, so bar 0, or bars 0 and 1, keep
// their marks. For code 6 with two bars, 1 and 2 lie below 3 and bar 2 reaches 3: marked. For code
// 7, bars 4 and 5 (values 5 and 4) lie above 3 and bar 6 falls to 3: marked. Between outputs 1 and
// 2 means from 3 to 4.5, which bars 2, 3, 5 and 6 meet.
TEST(EvalLineCondition, EveryCodeAgainstNumbersAndLines)
{
    const auto line = MakeSeries({1, 2, 3, 4, 5, 4, 3, 2});
    const auto three = MakeSeries({3, 3, 3, 3, 3, 3, 3, 3});
    const auto upper = MakeSeries({4.5f, 4.5f, 4.5f, 4.5f, 4.5f, 4.5f, 4.5f, 4.5f});
    const std::vector<const CDataArray*> outputs{line.get(), three.get(), upper.get()};
    // Two bars past the line are never written: the range is cut to the series.
    const struct {
        const char* name;
        CConditionParam comparison;
        std::vector<int> marks;
    } cases[] = {
        {"0 above a number", Compare(0, 3), {0, 0, 0, 1, 1, 1, 0, 0, U, U}},
        {"0 above a line", Compare(0, 1, 0, 1), {0, 0, 0, 1, 1, 1, 0, 0, U, U}},
        {"1 below", Compare(1, 3), {1, 1, 0, 0, 0, 0, 0, 1, U, U}},
        {"2 equal, within the tolerance", Compare(2, 3.000005f), {0, 0, 1, 0, 0, 0, 1, 0, U, U}},
        {"2 equal to a line", Compare(2, 1, 0, 1), {0, 0, 1, 0, 0, 0, 1, 0, U, U}},
        {"3 between numbers, both ends in", Compare(3, 2, 4), {0, 1, 1, 1, 0, 1, 1, 1, U, U}},
        {"3 between two lines", Compare(3, 1, 2, 1, 1), {0, 0, 1, 1, 0, 1, 1, 0, U, U}},
        {"4 crosses above", Compare(4, 3), {U, 0, 1, 0, 0, 0, 0, 0, U, U}},
        {"4 crosses above a line", Compare(4, 1, 0, 1), {U, 0, 1, 0, 0, 0, 0, 0, U, U}},
        {"5 crosses below", Compare(5, 3), {U, 0, 0, 0, 0, 0, 1, 0, U, U}},
        {"6 two bars below, then up", Compare(6, 2, 3), {U, U, 1, 0, 0, 0, 0, 0, U, U}},
        {"6 against a line", Compare(6, 2, 1, 0, 1), {U, U, 1, 0, 0, 0, 0, 0, U, U}},
        {"6 with no bars held tests the bar alone", Compare(6, 0, 3), {0, 0, 1, 1, 1, 1, 1, 0, U, U}},
        {"7 two bars above, then down", Compare(7, 2, 3), {U, U, 0, 0, 0, 0, 1, 0, U, U}},
        {"7 against a line", Compare(7, 2, 1, 0, 1), {U, U, 0, 0, 0, 0, 1, 0, U, U}},
        {"no comparison", Compare(-1, 3), {U, U, U, U, U, U, U, U, U, U}},
        {"an unknown code", Compare(8, 3), {U, U, U, U, U, U, U, U, U, U}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Eval(c.comparison, line.get(), outputs), c.marks) << c.name;
}

TEST(EvalLineCondition, CrossingsAndHoldsOnThreeBars)
{
    // The bars before must lie strictly on the other side, while the bar itself may just touch the
    // operand. In {4, 6, 6} bar 2 is above 5, but the 6 at bar 1 breaks the hold of two bars, so
    // it is marked 0.
    const struct {
        const char* name;
        CConditionParam comparison;
        std::vector<float> line;
        std::vector<int> marks;
    } cases[] = {
        {"9 < 10, then 10 >= 10", Compare(4, 10), {9, 10, 11}, {U, 1, 0, U, U}},
        {"11 > 10, then 10 <= 10", Compare(5, 10), {11, 10, 9}, {U, 1, 0, U, U}},
        {"held below 5 for two bars", Compare(6, 2, 5), {4, 4, 6}, {U, U, 1, U, U}},
        {"bar 1 was not below 5", Compare(6, 2, 5), {4, 6, 6}, {U, U, 0, U, U}},
        {"between is inclusive", Compare(3, 2, 4), {2, 3, 4}, {1, 1, 1, U, U}},
    };
    for (const auto& c : cases) {
        const auto line = MakeSeries(c.line);
        EXPECT_EQ(Eval(c.comparison, line.get(), {}), c.marks) << c.name;
    }
}

TEST(EvalLineCondition, OperandsThatCannotBeReadLeaveTheMarks)
{
    const auto line = MakeSeries({1, 2, 3, 4});
    const auto three = MakeSeries({3, 3, 3, 3});
    const auto invalid = MakeSeries({3, 3, 3, 3}, -1);
    // There are four outputs: index 4 is the first one beyond them, 2 is null and 3 has no valid
    // value, its first index being -1.
    const std::vector<const CDataArray*> outputs{line.get(), three.get(), nullptr, invalid.get()};
    const std::vector<int> untouched(6, U);
    EXPECT_EQ(Eval(Compare(0, 4, 0, 1), line.get(), outputs), untouched) << "beyond the outputs";
    EXPECT_EQ(Eval(Compare(0, -2, 0, 1), line.get(), outputs), untouched) << "a negative index";
    EXPECT_EQ(Eval(Compare(0, 2, 0, 1), line.get(), outputs), untouched) << "an output that is not numeric";
    EXPECT_EQ(Eval(Compare(0, 3, 0, 1), line.get(), outputs), untouched) << "an output without a valid value";
    EXPECT_EQ(Eval(Compare(3, 0, 2, 0, 1), line.get(), outputs), untouched) << "the second operand of 3";
    EXPECT_EQ(Eval(Compare(6, 1, 2, 0, 1), line.get(), outputs), untouched) << "the second operand of 6";
    EXPECT_EQ(Eval(Compare(0, 3), nullptr, outputs), std::vector<int>(6, U)) << "no line";
    // An index kept in a float reads as its integer part after adding 0.1.
    EXPECT_EQ(Eval(Compare(1, 0.95f, 0, 1), line.get(), outputs), (std::vector<int>{1, 1, 0, 0, U, U}));
    // The second operand is not read where the code takes none.
    EXPECT_EQ(Eval(Compare(1, 1, 2, 1, 1), line.get(), outputs), (std::vector<int>{1, 1, 0, 0, U, U}));
}

TEST(EvalLineCondition, OnlyBarsWhereEverySeriesIsValidAreWritten)
{
    const auto late = MakeSeries({9, 9, 9, 4, 5, 2}, 3);
    const auto lateOperand = MakeSeries({0, 0, 0, 0, 3, 3}, 4);
    const std::vector<const CDataArray*> outputs{late.get(), lateOperand.get()};
    EXPECT_EQ(Eval(Compare(0, 3), late.get(), outputs), (std::vector<int>{U, U, U, 1, 1, 0, U, U}));
    EXPECT_EQ(Eval(Compare(0, 1, 0, 1), late.get(), outputs), (std::vector<int>{U, U, U, U, 1, 0, U, U}));
    // The bar before must be valid in both series too. They start at bars 3 and 4, so bar 4 has no
    // valid predecessor and bar 5 is the first one tested: 5 > 3, then 2 <= 3.
    EXPECT_EQ(Eval(Compare(5, 1, 0, 1), late.get(), outputs), (std::vector<int>{U, U, U, U, U, 1, U, U}));
    EXPECT_EQ(Eval(Compare(7, 1, 3), late.get(), outputs), (std::vector<int>{U, U, U, U, 0, 1, U, U}));
    // The given range holds: bars outside it keep their marks.
    EXPECT_EQ(Eval(Compare(0, 3), late.get(), outputs, 0, 0, 4, 4), (std::vector<int>{U, U, U, U, 1, U, U, U}));
    // An operand series shorter than the line cuts the range.
    const auto line = MakeSeries({1, 5, 1, 5});
    const auto shortOperand = MakeSeries({3, 3});
    EXPECT_EQ(Eval(Compare(0, 1, 0, 1), line.get(), {line.get(), shortOperand.get()}), (std::vector<int>{0, 1, U, U, U, U}));
}

TEST(EvalLineCondition, AWindowMarksABarWhenTheTestHeldAtOneOfItsBars)
{
    const auto line = MakeSeries({1, 2, 3, 4, 5, 4, 3, 2});  // equal to 3 at bars 2 and 6
    // A window of 0 to 3 lets the hit at bar 2 mark bars 2 to 5 and the hit at bar 6 mark 6 and 7.
    // Bars without a hit are left alone, not set to 0, so a caller who wants zeros must fill them
    // in beforehand, as the run with initial 0 does.
    EXPECT_EQ(Eval(Compare(2, 3), line.get(), {}, 0, 3), (std::vector<int>{U, U, 1, 1, 1, 1, 1, 1, U, U}));
    EXPECT_EQ(Eval(Compare(2, 3), line.get(), {}, 1, 1), (std::vector<int>{U, U, U, 1, U, U, U, 1, U, U}));
    EXPECT_EQ(Eval(Compare(2, 3), line.get(), {}, 0, 3, 0, -1, 0), (std::vector<int>{0, 0, 1, 1, 1, 1, 1, 1, 0, 0}));
    // A window before the line's first valid bar reaches back to that bar only.
    const auto late = MakeSeries({3, 3, 1, 2, 1, 1}, 2);
    // The 3s at bars 0 and 1 exceed 1.5 but come before the first valid bar, so bar 2 stays
    // unmarked; the 2 at bar 3 marks bars 3 to 5.
    EXPECT_EQ(Eval(Compare(0, 1.5f), late.get(), {}, 0, 2), (std::vector<int>{U, U, U, 1, 1, 1, U, U}));
}

// In the second case 9 then 11 crosses 10 at bar 1, and the window carries the mark over bars 1 to
// 4. A series already above 10 at bar 0 shows no cross.
TEST(EvalLineCondition, AWindowBarBeforeTheComparisonCanBeTestedHoldsNothing)
{
    // A cross needs the bar before, a hold its bars before: bar 0 (and 1) of the window can
    // show neither, whatever the window reaches.
    const struct {
        const char* name;
        CConditionParam comparison;
        std::vector<float> line;
        std::vector<int> marks;
    } cases[] = {
        {"no cross in the window", Compare(4, 10), {11, 11, 11, 11}, {0, 0, 0, 0, 0, 0}},
        {"a cross at bar 1", Compare(4, 10), {9, 11, 11, 11, 11, 11}, {0, 1, 1, 1, 1, 0, 0, 0}},
        {"no hold in the window", Compare(6, 2, 5), {6, 6, 6, 6}, {0, 0, 0, 0, 0, 0}},
        {"no fall in the window", Compare(7, 2, 5), {4, 4, 4, 4}, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const auto line = MakeSeries(c.line);
        EXPECT_EQ(Eval(c.comparison, line.get(), {}, 0, 3, 0, -1, 0), c.marks) << c.name;
    }
}

// A single value has no earlier bars, so codes 4 to 7 give 0, as do -1 and 8. Between excludes
// both ends here: 5 fails for 4 to 5 and for 5 to 6, where the per-bar evaluator counts both ends
// in.
TEST(EvalFinanceCondition, EveryCodeOnOneValue)
{
    const struct {
        CConditionParam comparison;
        int holds;
    } cases[] = {
        {Compare(0, 4), 1},        {Compare(0, 5), 0},        {Compare(1, 6), 1},       {Compare(1, 5), 0},
        {Compare(2, 5.000005f), 1}, {Compare(2, 5.1f), 0},     {Compare(3, 4, 6), 1},    {Compare(3, 5, 6), 0},
        {Compare(3, 4, 5), 0},     {Compare(4, 4), 0},        {Compare(5, 6), 0},       {Compare(6, 1, 4), 0},
        {Compare(7, 1, 6), 0},     {Compare(8, 4), 0},        {Compare(-1, 4), 0},      {Compare(0, 4, 0, 1), 1},  // the operand flags are not read
    };
    for (const auto& c : cases)
        EXPECT_EQ(EvalFinanceCondition(c.comparison, 5.0f), c.holds)
            << "code " << c.comparison.m_nCompare << " first " << c.comparison.m_fFirst;
}
