/*
 * Checks the table that gives each option its label, value array, slot and range, together with
 * the functions that read and write through it. The tests work on the single settings object of
 * the test program: some go through the get and set functions, and others look straight into the
 * two value arrays to compare. Range handling belongs to reading, so a stored value and the value
 * read back can differ.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/GlobalSettings.h"
#include "settings/tests/OptionTestSupport.h"
#include "settings/OptionSlots.h"

namespace {

class OptionSlots : public ::testing::Test {
protected:
    // The settings object is a static that outlives every fixture, so the tables are reset before
    // a test, against leftovers of other suites, and again after it.
    OptionSlots() { TestSettings().ResetOptionTables(); }
    ~OptionSlots() override { TestSettings().ResetOptionTables(); }

    // Gives a reference to the raw array element behind a row, so a test can plant a value or see
    // a stored one without the range check. A block other than 1 means the second array.
    static float& Block(const tagOPTION_SLOT& row)
    {
        return row.nBlock == 1 ? TestSettings().OptionValues[row.nSlot] : TestSettings().OptionValues2[row.nSlot];
    }
};

TEST_F(OptionSlots, EveryOptionReadsAndWritesItsOwnSlot)
{
    // Block and slot form the key together: the same slot number may occur once in each block.
    std::set<std::pair<int, int>> slots;
    for (int i = 0; i < GetOptionCount(); ++i) {
        const auto id = static_cast<EOption>(i);
        const tagOPTION_SLOT& row = GetOptionSlot(id);
        SCOPED_TRACE(row.szLabel);
        EXPECT_TRUE(slots.insert({row.nBlock, row.nSlot}).second) << "slot used twice";
        EXPECT_LT(row.nSlot, row.nBlock == 1 ? kOptionSlots : kOptionSlots2);
        EXPECT_EQ(FindOption(row.szLabel), id);

        // Picks a value the range accepts: the low bound, else the high bound, else 7. Bounds near
        // the float limits, beyond 3e38 either way, count as no bound.
        const float inRange = row.fLow > -3e38f ? row.fLow : (row.fHigh < 3e38f ? row.fHigh : 7.0f);
        Block(row) = inRange;
        EXPECT_EQ(GetOptionValue(id), inRange);
        // Zero may lie outside this option's range, so the write is checked in the raw array,
        // where no fallback can replace it.
        SetOptionValue(id, 0.0f);
        EXPECT_EQ(Block(row), 0.0f);
        TestSettings().ResetOptionTables();
    }
}

TEST_F(OptionSlots, TheNamedOptionsAreTheSlotsTheOptionSheetEdits)
{
    ASSERT_EQ(FindOption("中價計算方法"), EOption::MidPriceMode);
    EXPECT_EQ(GetOptionSlot(EOption::MidPriceMode).nBlock, 1);
    EXPECT_EQ(GetOptionSlot(EOption::MidPriceMode).nSlot, 8);
    ASSERT_EQ(FindOption("自動記憶指標參數"), EOption::AutoRememberParams);
    EXPECT_EQ(GetOptionSlot(EOption::AutoRememberParams).nSlot, 21);
    // Nothing has been stored in this test, so the values read here and below are those the reset
    // leaves.
    EXPECT_TRUE(IsOptionOn(EOption::AutoRememberParams));
    EXPECT_FLOAT_EQ(GetOptionValue(EOption::BuyFeeRate), 0.1425f);
    EXPECT_FLOAT_EQ(GetOptionValue(EOption::SellFeeRate), 0.4425f);
    EXPECT_EQ(GetOptionSlot(EOption::BatchMinuteBars).nBlock, 2);
    EXPECT_EQ(GetOptionInt(EOption::BatchMinuteBars), 960);
    EXPECT_FALSE(FindOption("no such option").has_value());
}

TEST_F(OptionSlots, AValueOutsideItsRangeReadsAsItsFallback)
{
    // The fallback need not be the nearest bound: 31 rise-speed minutes read as 5, not as the
    // upper limit. A fraction inside the range is cut, so 2.5 reads as 2.
    struct {
        EOption id;
        float stored;
        int read;
    } const cases[] = {
        {EOption::NewsDaysKept, -3, 0},        {EOption::NewsDaysKept, 90, 90},
        {EOption::BatchMinuteBars, -1, 960},   {EOption::BatchMinuteBars, 0, 0},
        {EOption::HistoryDaysLoaded, -5, 20},  {EOption::BookEstimateLevels, 0, 10},
        {EOption::BookEstimateLevels, 30, 30}, {EOption::RiseSpeedMinutes, 31, 5},
        {EOption::RiseSpeedMinutes, 2.5f, 2},  {EOption::MidPriceMode, 4, 0},
        {EOption::ListRefreshMs, 50, 250},     {EOption::DefaultLineWidth, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(GetOptionSlot(c.id).szLabel + std::string(" ") + std::to_string(c.stored));
        SetOptionValue(c.id, c.stored);
        EXPECT_EQ(GetOptionInt(c.id), c.read);
    }
}

TEST_F(OptionSlots, ASwitchIsOnWhenItsWholePartIsNotZero)
{
    // The fraction is dropped before the test against zero: 0.5 is off, -1 is on.
    for (const auto& [stored, on] : {std::pair{0.0f, false}, {0.5f, false}, {1.0f, true}, {-1.0f, true}}) {
        SetOptionValue(EOption::SupplementNews, stored);
        EXPECT_EQ(IsOptionOn(EOption::SupplementNews), on) << stored;
    }
}

}  // namespace
