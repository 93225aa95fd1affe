/*
 * Checks CalcOperator and FloatEquals on small hand-built stack slots. The helpers make a number,
 * text or series slot, CalcOperator combines a left and a right slot over kBars bars, and the
 * result is read back from the left slot, whose kind may change on the way. Because the left
 * operand is overwritten, the tests build new slots for each call. The cases go from plain numbers
 * through mixed operands and series pairs to texts.
 */
#include "Wfl/FncOperators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Wfl/FncInstr.h"
#include "Wfl/FncValues.h"

namespace {

constexpr int kBars = 30;

tagSTACK_SLOT Number(float v)
{
    tagSTACK_SLOT slot;
    slot.nKind = VT_NUMBER;
    slot.fValue = v;
    return slot;
}

tagSTACK_SLOT Text(const std::string& text)
{
    tagSTACK_SLOT slot;
    slot.nKind = VT_TEXT;
    slot.strText = text;
    return slot;
}

// Items i are base + i from the first valid index on (-1: no valid item).
tagSTACK_SLOT Series(int first, float base = 0.5f)
{
    tagSTACK_SLOT slot;
    slot.nKind = VT_SERIES;
    slot.pSeries = std::make_unique<CDataArray>(kBars, 0);
    // Items before the first valid index are filled too, so an operator that reads them yields a
    // wrong but visible number: Series(20, 0.0f) holds 12 at item 12 although that item is not
    // valid.
    for (int i = 0; i < kBars; ++i)
        (*slot.pSeries)[i] = base + static_cast<float>(i);
    slot.pSeries->SetFirstValid(first);
    return slot;
}

// Runs one operator on two numbers and returns what it left in the left slot; the kind check
// catches a result that is no longer a number.
float Apply(int code, float a, float b)
{
    tagSTACK_SLOT left = Number(a);
    tagSTACK_SLOT right = Number(b);
    CalcOperator(code, left, right, kBars);
    EXPECT_EQ(left.nKind, VT_NUMBER);
    return left.fValue;
}

TEST(FncOperators, NumbersWithNumbers)
{
    // A divisor close to zero gives 0: 0.0000005 counts as zero, while 0.000002 still yields
    // 3,500,000. 1 and 1.0000001 are one float step apart, so they compare equal and their
    // difference is exactly 0. AND and OR judge the operands by their integer part: 0.5 and 0.7
    // count as false, -1.2 counts as true.
    const struct {
        int code;
        float a, b, expected;
    } cases[] = {
        {OP_ADD, 2, 3, 5},
        {OP_MUL, 2, 3, 6},
        {OP_DIV, 7, 0, 0},
        {OP_DIV, 7, 0.0000005f, 0},
        {OP_DIV, 7, 0.000002f, 3500000},
        {OP_DIV, 7, -2, -3.5f},
        {OP_SUB, 1.0000001f, 1, 0},
        {OP_SUB, 5, 3, 2},
        {OP_EQ, 1, 1.0000001f, 1},
        {OP_NE, 1, 1.0000001f, 0},
        {OP_GT, 1, 1.0000001f, 0},
        {OP_GE, 1, 1.0000001f, 1},
        {OP_LT, 1, 1.0000001f, 0},
        {OP_LE, 1, 1.0000001f, 1},
        {OP_GT, 2, 1, 1},
        {OP_LT, 1, 2, 1},
        {OP_EQ, 1, 1.001f, 0},
        {OP_AND, 0.5f, 1, 0},
        {OP_AND, -1.2f, 3, 1},
        {OP_OR, -2, 0, 1},
        {OP_OR, 0.7f, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Apply(c.code, c.a, c.b), c.expected) << c.code << " " << c.a << " " << c.b;
}

// The bound is exclusive: one float step away from 1.0 is still equal, two steps are not. Zero
// equals the smallest denormal, but infinity does not even equal itself.
TEST(FncOperators, FloatEqualityWithinTwoUnitsOfTheFirstOperand)
{
    EXPECT_TRUE(FloatEquals(1.0f, std::nextafter(1.0f, 2.0f)));
    EXPECT_FALSE(FloatEquals(1.0f, std::nextafter(std::nextafter(1.0f, 2.0f), 2.0f)));
    EXPECT_TRUE(FloatEquals(0.0f, std::numeric_limits<float>::denorm_min()));
    EXPECT_FALSE(FloatEquals(std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(FloatEquals(std::nanf(""), 0.0f));
}

TEST(FncOperators, SeriesWithNumbers)
{
    tagSTACK_SLOT s = Series(4);
    tagSTACK_SLOT n = Number(10);
    CalcOperator(OP_SUB, s, n, kBars);
    EXPECT_EQ(s.nKind, VT_SERIES);
    EXPECT_EQ(s.pSeries->GetFirstValid(), 4);
    EXPECT_FLOAT_EQ((*s.pSeries)[4], 4.5f - 10);

    // A number on the left keeps its side of the operation and ends up holding the series.
    tagSTACK_SLOT left = Number(10);
    tagSTACK_SLOT right = Series(2);
    CalcOperator(OP_DIV, left, right, kBars);
    ASSERT_EQ(left.nKind, VT_SERIES);
    EXPECT_EQ(left.pSeries->GetFirstValid(), 2);
    // Item 2 holds 2.5, so the quotient is 4; with the operands swapped it would be 0.25.
    EXPECT_FLOAT_EQ((*left.pSeries)[2], 10 / 2.5f);

    // A series without valid values: OR takes the number, the others stay without value.
    tagSTACK_SLOT none = Series(-1);
    tagSTACK_SLOT three = Number(3);
    CalcOperator(OP_OR, none, three, kBars);
    EXPECT_EQ(none.nKind, VT_NUMBER);
    EXPECT_EQ(none.fValue, 3);
    tagSTACK_SLOT none2 = Series(-1);
    tagSTACK_SLOT three2 = Number(3);
    CalcOperator(OP_AND, none2, three2, kBars);
    EXPECT_EQ(none2.nKind, VT_SERIES);
    EXPECT_EQ(none2.pSeries->GetFirstValid(), -1);
    tagSTACK_SLOT five = Number(5);
    tagSTACK_SLOT none3 = Series(-1);
    CalcOperator(OP_ADD, five, none3, kBars);
    EXPECT_EQ(five.nKind, VT_SERIES);
    EXPECT_EQ(five.pSeries->GetFirstValid(), -1);
}

TEST(FncOperators, SeriesWithSeries)
{
    tagSTACK_SLOT a = Series(10, 0.5f);
    tagSTACK_SLOT b = Series(20, 0.0f);
    // A sum needs both sides, so it starts at the later of the two indexes, with 20.5 + 20 = 40.5
    // at item 20.
    CalcOperator(OP_ADD, a, b, kBars);
    EXPECT_EQ(a.pSeries->GetFirstValid(), 20);
    EXPECT_FLOAT_EQ((*a.pSeries)[20], 20.5f + 20);

    tagSTACK_SLOT c = Series(10, 0.5f);
    tagSTACK_SLOT d = Series(20, 0.0f);
    // OR starts at the earlier index instead. While one side is valid its truncated value passes
    // through, and once both are valid the result is a flag. If the invalid item 12 of d were
    // read, the result there would be 1, not 12.
    CalcOperator(OP_OR, c, d, kBars);
    EXPECT_EQ(c.pSeries->GetFirstValid(), 10);
    EXPECT_FLOAT_EQ((*c.pSeries)[12], 12.0f);  // trunc(12.5)
    EXPECT_FLOAT_EQ((*c.pSeries)[25], 1.0f);

    tagSTACK_SLOT e = Series(-1);
    tagSTACK_SLOT f = Series(5, 2.0f);
    CalcOperator(OP_OR, e, f, kBars);
    EXPECT_EQ(e.pSeries->GetFirstValid(), 5);
    EXPECT_FLOAT_EQ((*e.pSeries)[5], 7.0f);
    tagSTACK_SLOT g = Series(-1);
    tagSTACK_SLOT h = Series(5);
    CalcOperator(OP_GT, g, h, kBars);
    EXPECT_EQ(g.pSeries->GetFirstValid(), -1);
}

TEST(FncOperators, Texts)
{
    tagSTACK_SLOT a = Text("AB");
    tagSTACK_SLOT b = Text("CD");
    CalcOperator(OP_ADD, a, b, kBars);
    EXPECT_EQ(a.strText, "ABCD");
    tagSTACK_SLOT c = Text("ABCAB");
    tagSTACK_SLOT d = Text("AB");
    // Both occurrences of AB are removed, not just the first.
    CalcOperator(OP_SUB, c, d, kBars);
    EXPECT_EQ(c.strText, "C");
    EXPECT_EQ(c.nKind, VT_TEXT);
    tagSTACK_SLOT e = Text("ab");
    tagSTACK_SLOT f = Text("AB");
    // Case matters: 'a' is 0x61 and 'A' is 0x41, so "ab" is greater. A comparison turns the left
    // text slot into a number.
    CalcOperator(OP_GT, e, f, kBars);
    EXPECT_EQ(e.nKind, VT_NUMBER);
    EXPECT_EQ(e.fValue, 1.0f);
    // Chinese texts compare by their stored bytes: 一 (A4 40) sorts before 乙 (A4 41).
    tagSTACK_SLOT g = Text("一");
    tagSTACK_SLOT h = Text("乙");
    CalcOperator(OP_LT, g, h, kBars);
    EXPECT_EQ(g.fValue, 1.0f);
    tagSTACK_SLOT i = Text("AB");
    tagSTACK_SLOT j = Text("AB");
    CalcOperator(OP_MUL, i, j, kBars);
    EXPECT_EQ(i.strText, "AB");
    // A text with a number keeps the left operand.
    tagSTACK_SLOT k = Text("X");
    tagSTACK_SLOT l = Number(1);
    CalcOperator(OP_ADD, k, l, kBars);
    EXPECT_EQ(k.nKind, VT_TEXT);
    EXPECT_EQ(k.strText, "X");
}

}  // namespace
