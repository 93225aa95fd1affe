/*
 * Checks how a security turns the numbered words of its quote record into text and colours, and
 * how it chooses the decimals of its prices. The fixture pairs a fake market with one security
 * holding a traded quote; the tests then change the record, flags, category or class configuration
 * and compare the results. Colour options are shared by the whole process, so the test that
 * replaces them puts the defaults back at its end.
 */
#include "BaseObject/Stk.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "BaseObject/MktCfgV6.h"
#include "BaseObject/PriceFormat.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/StkOptions.h"
#include "FakeStkMarket.h"

namespace {

constexpr int kStockCategory = 1;
constexpr int kFxCategory = 2;

class QuoteFieldTest : public ::testing::Test {
protected:
    QuoteFieldTest()
    {
        // The two categories differ in kind and in the middle number, and share the last one.
        // PriceDecimals still expects different decimals from them.
        market.categories[kStockCategory] = tagSTK_CATEGORY{STK_KIND_STOCK, 1000, 2};
        market.categories[kFxCategory] = tagSTK_CATEGORY{STK_KIND_FX, 1, 2};
        stk.SetCategoryKey(kStockCategory);
        tagSTK_REPORT& r = stk.GetReport();
        // The numbers fit together: 612.5 - 600 is the change of 12.5 used below, and 12.5 / 600
        // is the rate of 2.0833 %. A last price and volume above zero make the quote count as
        // traded, so the untraded cases have to clear them.
        r.fPrevClose = 600;
        r.fLast = 612.5f;
        r.fVolume = 1500;
    }

    // Declared before stk, so the market exists first and is destroyed last.
    CFakeStkMarket market;
    CStk stk;
};

// One row of the table: set edits the baseline record, flags replace those of the security, and
// name only labels a failure.
struct FieldCase {
    const char* name;
    int field;
    std::function<void(tagSTK_REPORT&)> set;
    int flags;
    const char* text;
};

// The same word can read differently by flag: 10 is an amount in ten-thousands for a stock
// (123456789 / 10000 rounds to 12346) but plain open interest for a future. Zero or untraded
// values often give an empty text, yet the inner volume of 0 is written as "0".
TEST_F(QuoteFieldTest, FieldTexts)
{
    // The direction word is read from the highest of eight bits down, a set bit being a plus: 160
    // is binary 10100000, hence "+ - + - - - - - ". Ticks and rise speed need a minimum count: 1
    // tick gives no text and 12 do, while the speed appears at 5 ticks but not at 4.
    const FieldCase cases[] = {
        {"direction", 40, [](tagSTK_REPORT& r) { r.fDirection = 160; }, 0, "+ - + - - - - - "},
        {"book time", 56, [](tagSTK_REPORT& r) { r.nBookTime = 93005; }, 0, "09:30:05"},
        {"book time at 24:00", 56, [](tagSTK_REPORT& r) { r.nBookTime = 240000; }, 0, ""},
        {"book time unset", 56, [](tagSTK_REPORT& r) { r.nBookTime = 0; }, 0, ""},
        {"amount in ten-thousands", 10, [](tagSTK_REPORT& r) { r.fAmount = 123456789; }, 0, "12346"},
        {"open interest", 10, [](tagSTK_REPORT& r) { r.fAmount = 85000; }, STK_FLAG_FUTURES, "85000"},
        {"last", 7, [](tagSTK_REPORT&) {}, 0, "612.50"},
        {"change", 12, [](tagSTK_REPORT& r) { r.fChange = 12.5f; }, 0, "12.50"},
        {"change untraded", 12, [](tagSTK_REPORT& r) { r.fLast = 0; r.fChange = -1; }, 0, ""},
        {"turnover untraded", 37, [](tagSTK_REPORT& r) { r.fLast = 0; r.fTurnover = 3; }, 0, ""},
        {"turnover", 37, [](tagSTK_REPORT& r) { r.fTurnover = 20; }, 0, "20.00%"},
        {"turnover zero", 37, [](tagSTK_REPORT& r) { r.fTurnover = 0; }, 0, ""},
        {"open interest change", 37, [](tagSTK_REPORT& r) { r.fTurnover = 1000; }, STK_FLAG_FUTURES, "+1000"},
        {"open zero", 4, [](tagSTK_REPORT& r) { r.fOpen = 0; }, 0, ""},
        {"volume ratio zero", 17, [](tagSTK_REPORT& r) { r.fVolumeRatio = 0; }, 0, ""},
        {"volume ratio", 17, [](tagSTK_REPORT& r) { r.fVolumeRatio = 1.234f; }, 0, "1.23"},
        {"change rate", 14, [](tagSTK_REPORT& r) { r.fChangeRate = 2.0833f; }, 0, "2.08%"},
        {"change rate untraded", 14, [](tagSTK_REPORT& r) { r.fLast = 0; r.fVolume = 0; }, 0, ""},
        {"inner volume", 22, [](tagSTK_REPORT& r) { r.fInnerVolume = 0; }, 0, "0"},
        {"bid/ask ratio empty", 15, [](tagSTK_REPORT&) {}, 0, ""},
        {"bid/ask difference", 16, [](tagSTK_REPORT& r) { r.fBidVolumeSum = 5; }, 0, "0"},
        {"rise speed few ticks", 24, [](tagSTK_REPORT& r) { r.fTickCount = 4; }, 0, ""},
        {"rise speed", 24, [](tagSTK_REPORT& r) { r.fTickCount = 5; }, 0, "0.00%"},
        {"ticks", 51, [](tagSTK_REPORT& r) { r.fTickCount = 12; }, 0, "12"},
        {"volume per tick", 52, [](tagSTK_REPORT& r) { r.fTickCount = 12; r.fVolumePerTick = 125; }, 0, "125.00"},
        {"one tick", 51, [](tagSTK_REPORT& r) { r.fTickCount = 1; }, 0, ""},
        {"volume", 8, [](tagSTK_REPORT&) {}, 0, "1500"},
        {"float value", 42, [](tagSTK_REPORT& r) { r.fFloatValue = 1234567; }, 0, "1234567"},
        {"futures price word", 42, [](tagSTK_REPORT& r) { r.fFloatValue = 17000; }, STK_FLAG_FUTURES, "17000.00"},
        {"bid volume 2 negative", 26, [](tagSTK_REPORT& r) { r.fBuyVolume[1] = -1; }, STK_FLAG_INDEX, "-"},
        {"index bid volume", 25, [](tagSTK_REPORT& r) { r.fBuyVolume[0] = 312; }, STK_FLAG_INDEX, ""},
        {"index total value", 41, [](tagSTK_REPORT& r) { r.fTotalValue = 9; }, STK_FLAG_INDEX, ""},
        {"index last", 7, [](tagSTK_REPORT&) {}, STK_FLAG_INDEX, "612.50"},
        {"word outside the record", 70, [](tagSTK_REPORT&) {}, 0, ""},
    };
    for (const FieldCase& c : cases) {
        // The setters write into the security's own record, so it is copied first and put back
        // after the check. Flags need no restoring because each row sets them.
        tagSTK_REPORT saved = stk.GetReport();
        stk.SetFlags(c.flags);
        c.set(stk.GetReport());
        EXPECT_EQ(stk.FormatField(c.field), c.text) << c.name;
        stk.GetReport() = saved;
    }
}

// A record passed in takes the place of the security's own for that call only.
TEST_F(QuoteFieldTest, AnotherRecordCanBeFormatted)
{
    tagSTK_REPORT other{};
    other.fLast = 3.25f;
    EXPECT_EQ(stk.FormatField(7, &other), "3.25");
    EXPECT_EQ(stk.FormatField(7), "612.50");
}

TEST_F(QuoteFieldTest, AveragePriceOfAFutureNeedsItsFlag)
{
    stk.SetFlags(STK_FLAG_FUTURES);
    stk.GetReport().fAvgPrice = 17010;
    EXPECT_EQ(stk.FormatFieldTo(11), "17010.00");
    // The flag hides the average in FormatFieldTo alone; FormatField still writes it from the same
    // record.
    stk.SetHasAvgPrice(0);
    EXPECT_EQ(stk.FormatFieldTo(11), "");
    EXPECT_EQ(stk.FormatField(11), "17010.00");
}

TEST_F(QuoteFieldTest, PriceDecimals)
{
    EXPECT_EQ(stk.GetPriceDecimals(), 2);
    EXPECT_EQ(stk.GetPriceFormat(), "%.2f");
    stk.SetCategoryKey(kFxCategory);
    // For this category the size of the price decides: 9.99 gives 4 decimals, 31.5 gives 3, 150
    // gives 2 and 1500 gives 1. A missing last price falls back on the previous close, and with
    // 1.2 and 31.5 both set the result follows 31.5.
    struct Case {
        float last;
        float prevClose;
        int decimals;
    } const cases[] = {{31.5f, 0, 3}, {0, 1.2f, 4}, {1.2f, 31.5f, 3}, {150, 0, 2}, {1500, 0, 1}, {9.99f, 0, 4}};
    for (const Case& c : cases) {
        stk.GetReport().fLast = c.last;
        stk.GetReport().fPrevClose = c.prevClose;
        EXPECT_EQ(stk.GetPriceDecimals(), c.decimals) << c.last << " " << c.prevClose;
    }
    // The record still holds 9.99, which alone would give 4.
    stk.SetOwnDecimals(5);
    EXPECT_EQ(stk.GetPriceDecimals(), 5);

    // With a configuration the class decides.
    market.config = std::make_shared<MKTCFG_V6>();
    CMktBlockCfg block;
    CMktClassCfg cls;
    cls.m_id = 1;
    cls.m_decimals = 1;
    block.m_classes.push_back(cls);
    market.config->m_blocks.push_back(block);
    // The second number of the pair is the class id, not its position: the only class sits at
    // position 0 and has id 1.
    stk.SetClassBinding(std::make_shared<std::pair<int, int>>(0, 1));
    EXPECT_EQ(stk.GetPriceDecimals(), 1);
    // The class's single decimal beats both the 2 passed here and the security's own 5; only an
    // explicit format overrides it.
    EXPECT_EQ(stk.FormatPrice(3.14159f, 2), "3.1");
    EXPECT_EQ(stk.FormatPrice(3.14159f, 2, "%.3f"), "3.142");
}

TEST_F(QuoteFieldTest, FractionalClassesWriteFractions)
{
    market.config = std::make_shared<MKTCFG_V6>();
    CMktBlockCfg block;
    CMktClassCfg cls;
    cls.m_id = 1;
    ASSERT_TRUE(cls.SetFormat("1/32"));
    block.m_classes.push_back(cls);
    market.config->m_blocks.push_back(block);
    stk.SetClassBinding(std::make_shared<std::pair<int, int>>(0, 1));
    stk.GetReport().fLast = 101.5f;
    // The first check ties the field to the shared formatter, the second fixes the text itself:
    // 0.5 is 16/32, left unreduced.
    EXPECT_EQ(stk.FormatField(7), FormatFracPrice(cls, 101.5, 2));
    EXPECT_EQ(stk.FormatField(7), "101  16/32");
}

TEST_F(QuoteFieldTest, FieldColours)
{
    tagSTK_OPTIONS options;
    options.crRise = 1;
    options.crFall = 2;
    options.crUnchanged = 3;
    options.crText = 4;
    SetStkOptions(options);
    // Its close of 100 differs from the 600 in the security's own record, so 100.5 can only count
    // as a rise if the passed record is used.
    tagSTK_REPORT r{};
    r.fPrevClose = 100;
    // Prices compare with the previous close, changes with zero. 100.000001f is already 100 as a
    // float, and a speed of 1e-8 counts as unchanged. Fields 18, 22, 23 and 47 show rise or fall
    // colours without such a comparison.
    struct Case {
        int field;
        float value;
        COLORREF colour;
    } const cases[] = {
        {7, 100.5f, 1},  {7, 99.5f, 2},  {7, 100.000001f, 3}, {53, 110, 1},  {12, 0.5f, 1}, {12, -0.5f, 2},
        {12, 0, 3},      {24, 1e-8f, 3}, {18, 0, 1},          {23, 5, 1},    {22, 5, 2},    {47, 5, 2},
        {3, 100, 4},     {8, 1000, 4},   {37, 5, 4},          {13, 5, 4},
    };
    for (const Case& c : cases) {
        tagSTK_REPORT record = r;
        SetReportFloat(record, c.field, c.value);
        EXPECT_EQ(stk.GetFieldColor(c.field, &record), c.colour) << c.field << " " << c.value;
    }
    r.fDirection = 0x80;
    EXPECT_EQ(stk.GetFieldColor(9, &r), 1u);  // the latest trade went up
    // Seven older bits are set and the top one is clear, so the top bit alone decides.
    r.fDirection = 0x7F;
    EXPECT_EQ(stk.GetFieldColor(9, &r), 2u);
    SetStkOptions(tagSTK_OPTIONS());
}

TEST_F(QuoteFieldTest, FinanceValueTexts)
{
    // Text 0 is the date and text n reads fValue[n - 1]. Some words are rounded to whole numbers,
    // others to two decimals.
    tagFINANCE_DATA finance{};
    finance.time = MakeTime(20230915, 0);
    finance.fValue[0] = 25000.4f;
    finance.fValue[33] = 3.456f;
    finance.fValue[52] = 12.5f;
    stk.SetFinance(finance);
    EXPECT_EQ(stk.FormatFinanceValue(0), "2023/09/15");
    EXPECT_EQ(stk.FormatFinanceValue(1), "25000");
    EXPECT_EQ(stk.FormatFinanceValue(34), "3.46");
    EXPECT_EQ(stk.FormatFinanceValue(53), "12.50");
    EXPECT_EQ(stk.FormatFinanceValue(2), "0");
}

}  // namespace
