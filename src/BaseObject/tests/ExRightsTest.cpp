/*
 * Checks how a security's bars are adjusted for bonus shares and cash dividends, and how its list
 * of ex-rights records is kept. Most tests set records on a security of the fake market, choose
 * the process-wide options, pass hand-made day bars to ApplyExRights and compare the bars changed
 * in place. The options must be set before that call, since they pick direction and formula. The
 * last tests cover the close before each ex-date, stored as one entry per record, and the adding,
 * replacing and removing of records.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkOptions.h"
#include "FakeStkMarket.h"

namespace {

tagSPLITDATA Split(int date, float bonus, float cash = 0)
{
    tagSPLITDATA split{};
    split.time = MakeTime(date, 0);
    split.fBonusShares = bonus;
    split.fCashDividend = cash;
    return split;
}

// A security of the fake market (two price decimals, one share a lot) whose ex-rights list the
// test sets; the options go back to their defaults afterwards.
class ExRights : public ::testing::Test {
protected:
    ExRights() : stk(std::make_shared<CStk>()) {}
    ~ExRights() override { SetStkOptions(tagSTK_OPTIONS()); }

    // Day bars on consecutive dates from 2024-03-04, open = high = low = close.
    static CStkHisData Days(const std::vector<float>& closes)
    {
        CStkHisData bars(static_cast<int>(closes.size()), PERIOD_DAY);
        for (size_t i = 0; i < closes.size(); ++i) {
            const float c = closes[i];
            // Adding the index to the yyyymmdd number gives valid dates only inside March: the
            // 28th bar is 20240331, so longer lists would need real date arithmetic. The amount is
            // close times the volume of 100, which the volume test relies on.
            bars[static_cast<int>(i)] = MakeBar(MakeTime(20240304 + static_cast<int>(i), 0), c, c, c, c, 100, c * 100);
        }
        return bars;
    }
    static std::vector<float> Closes(const CStkHisData& bars)
    {
        std::vector<float> closes;
        for (int i = 0; i < bars.GetCount(); ++i) closes.push_back(bars[i].fClose);
        return closes;
    }
    // Compares closes within 1e-4, because expected values such as 9.09 are rounded. Open and low
    // must equal the adjusted close, which shows that the adjustment reaches more than one price
    // of a bar. A wrong bar count ends the helper before it indexes past either list.
    static void ExpectCloses(const CStkHisData& bars, const std::vector<float>& expected)
    {
        ASSERT_EQ(bars.GetCount(), static_cast<int>(expected.size()));
        for (int i = 0; i < bars.GetCount(); ++i) {
            EXPECT_NEAR(bars[i].fClose, expected[static_cast<size_t>(i)], 1e-4) << "bar " << i;
            EXPECT_FLOAT_EQ(bars[i].fOpen, bars[i].fClose) << "bar " << i;
            EXPECT_FLOAT_EQ(bars[i].fLow, bars[i].fClose) << "bar " << i;
        }
    }
    // Starts from default options, so a test states only what it changes. The parameter is a plain
    // function pointer, which a lambda converts to only without captures; tests that need a loop
    // variable fill the options themselves.
    void SetOptions(void (*change)(tagSTK_OPTIONS&))
    {
        tagSTK_OPTIONS options;
        change(options);
        SetStkOptions(options);
    }

    // Declared before stk, so the market lookup is in place when the security is built and still
    // answers while the security is destroyed.
    CFakeStkMarket market;
    std::shared_ptr<CStk> stk;
};

// The record falls on the third bar. Forward, the bars before it are divided by 1.1 (11 becomes
// 10, 22 becomes 20); backward, the bars from it on are multiplied (10 becomes 11, 20 becomes 22).
// Either way the jump at the ex-date disappears. Flag bit 0x2 comes with the backward direction.
TEST_F(ExRights, BonusSharesDivideEarlierOrMultiplyLaterPrices)
{
    stk->SetSplits({Split(20240306, 0.1f)});  // one share for every ten
    struct Case {
        bool backward;
        std::vector<float> closes;
        int flags;
    };
    const Case cases[] = {
        {false, {10, 20, 10, 20}, 0x1},
        {true, {11, 22, 11, 22}, 0x3},
    };
    for (const Case& c : cases) {
        tagSTK_OPTIONS options;
        options.bSplitBackward = c.backward;
        SetStkOptions(options);
        CStkHisData bars = Days({11, 22, 10, 20});
        stk->ApplyExRights(bars, 1);
        ExpectCloses(bars, c.closes);
        EXPECT_EQ(bars.GetSplitFlags(), c.flags);
    }
}

// The factor is (50 - 2) / 50 = 0.96, so 40 becomes 38.4 and 50 becomes 48. Taking the dividend
// off gives 38 and 48 instead: both forms agree on the bar just before the ex-date and drift apart
// on earlier ones. Flag bit 0x8 comes with the proportional form.
TEST_F(ExRights, ProportionalAdjustmentKeepsThePriceRatio)
{
    stk->SetSplits({Split(20240306, 0, 2)});  // a cash dividend of 2 after a close of 50
    SetOptions([](tagSTK_OPTIONS& o) { o.bSplitProportional = 1; });
    CStkHisData bars = Days({40, 50, 48, 49});
    stk->ApplyExRights(bars, 1);
    ExpectCloses(bars, {38.4f, 48, 48, 49});
    EXPECT_EQ(bars.GetSplitFlags(), 0x9);
    // The additive form takes the dividend off instead.
    SetStkOptions(tagSTK_OPTIONS());
    CStkHisData additive = Days({40, 50, 48, 49});
    stk->ApplyExRights(additive, 1);
    ExpectCloses(additive, {38, 48, 48, 49});
}

// The price goes down by 1.1 (11 to 10) and the volume up by 1.1 (100 to 110), so price times
// volume is still 1100 and the amount needs no change. The bar on the ex-date keeps its volume.
TEST_F(ExRights, ForwardVolumeAdjustmentKeepsTheAmount)
{
    stk->SetSplits({Split(20240305, 0.1f)});
    SetOptions([](tagSTK_OPTIONS& o) { o.bSplitVolume = 1; });
    CStkHisData bars = Days({11, 10});
    stk->ApplyExRights(bars, 1);
    EXPECT_FLOAT_EQ(bars[0].fClose, 10);
    EXPECT_FLOAT_EQ(bars[0].fVolume, 110);
    EXPECT_FLOAT_EQ(bars[0].fAmount, 1100);
    EXPECT_FLOAT_EQ(bars[1].fVolume, 100);
}

// A dividend of 20 would turn 10 and 15 into -10 and -5. Such bars are dropped from the array, so
// callers must expect fewer bars than they passed in. The time check shows that the survivor is
// the bar of the ex-date itself.
TEST_F(ExRights, BarsLeftWithoutAPriceAreRemoved)
{
    stk->SetSplits({Split(20240306, 0, 20)});
    CStkHisData bars = Days({10, 15, 30});
    stk->ApplyExRights(bars, 1);
    ExpectCloses(bars, {30});
    EXPECT_EQ(bars[0].time, MakeTime(20240306, 0));
}

TEST_F(ExRights, NothingIsAdjustedWithoutModeOrLaterRecords)
{
    CStkHisData bars = Days({10, 20});
    // Seeded with a value that none of the calls below would produce, so the checks can tell flags
    // left alone from flags written again.
    bars.SetSplitFlags(0x7);
    stk->SetSplits({Split(20240305, 1)});
    stk->ApplyExRights(bars, 0);
    ExpectCloses(bars, {10, 20});
    EXPECT_EQ(bars.GetSplitFlags(), 0x7);  // records but mode 0: the array is left alone
    // This record is older than the first bar, 2024-03-04, so no forward adjustment applies and
    // even the flags stay as they were.
    stk->SetSplits({Split(20240301, 1)});
    stk->ApplyExRights(bars, 1);
    ExpectCloses(bars, {10, 20});
    EXPECT_EQ(bars.GetSplitFlags(), 0x7);
    stk->SetSplits({});
    stk->ApplyExRights(bars, 1);
    EXPECT_EQ(bars.GetSplitFlags(), 0x1);  // no records: the flags only
}

// Each range uses only the records that fall inside it. In the first case day 2 is multiplied to
// 11, and that factor does not carry into days 3 and 4, which are divided for the record of day 5
// (10 / 1.1 = 9.09). In the second, day 1 is divided for the record of day 2, and day 5 is
// multiplied to 11.
TEST_F(ExRights, AdvancedSettingsAdjustEachRangeOnce)
{
    // Ex-rights on day 2 and day 5; ranges end at day 1 and day 3.
    stk->SetSplits({Split(20240308, 0.1f), Split(20240305, 0.1f)});
    struct Case {
        int type;
        int kinds[3];
        std::vector<float> closes;
    };
    const Case cases[] = {
        // Range 2 (days 1-2) backward, range 3 (days 3-5) forward: day 3, found for the
        // second end date, is adjusted by the third range alone.
        {1, {0, 2, 1}, {10, 11, 9.09f, 9.09f, 10}},
        // Forward before the pivot (day 3), backward from it on.
        {0, {1, 2, 0}, {9.09f, 10, 10, 10, 11}},
    };
    for (const Case& c : cases) {
        tagSTK_OPTIONS options;
        options.nExtSplitType = c.type;
        for (int i = 0; i < 3; ++i) options.nSplitType[i] = c.kinds[i];
        // Both cases carry the same three dates. nExtSplitType decides whether they are read as a
        // pivot on day 3 or as range ends on day 1 and day 3.
        options.tSplitTime[0] = MakeTime(20240306, 0);
        options.tSplitTime[1] = MakeTime(20240304, 0);
        options.tSplitTime[2] = MakeTime(20240306, 0);
        SetStkOptions(options);
        CStkHisData bars = Days({10, 10, 10, 10, 10});
        stk->ApplyExRights(bars, 2);
        ExpectCloses(bars, c.closes);
    }
}

// The entry for 2024-03-06 is the close of 2024-03-05, which is 2. A record with no bar before it
// still gets an entry, 0, so that positions keep matching the records.
TEST_F(ExRights, PreviousClosesBeforeEachDate)
{
    stk->SetSplits({Split(20240306, 0.1f), Split(20240301, 0.1f)});
    stk->CalcSplitPrevCloses(Days({1, 2, 3, 4}));
    const std::vector<int>& closes = stk->GetSplitPrevCloses();
    ASSERT_EQ(closes.size(), 2u);
    float first;
    // The list holds the bits of a float in an int. They have to be copied over, since a cast
    // would convert the integer's numeric value.
    std::memcpy(&first, &closes[0], sizeof first);
    EXPECT_FLOAT_EQ(first, 2);
    EXPECT_EQ(closes[1], 0);  // before the first bar
}

// After the additions the records run 03-07, 03-06, 03-05, and the closes before them are 30, 20,
// 10. The single 20 worked out earlier must move to the middle, so closes kept from before an
// addition would no longer match their records.
TEST_F(ExRights, PreviousClosesFollowTheRecordsAfterAnAddition)
{
    market.storedBars[PERIOD_DAY] = {MakeBar(MakeTime(20240304, 0), 10, 10, 10, 10, 1, 10),
                                     MakeBar(MakeTime(20240305, 0), 20, 20, 20, 20, 1, 20),
                                     MakeBar(MakeTime(20240306, 0), 30, 30, 30, 30, 1, 30),
                                     MakeBar(MakeTime(20240307, 0), 40, 40, 40, 40, 1, 40)};
    auto closes = [&] {
        std::vector<float> values;
        for (int bits : stk->GetSplitPrevCloses()) {
            float close;
            std::memcpy(&close, &bits, sizeof close);
            values.push_back(close);
        }
        return values;
    };
    stk->SetSplits({Split(20240306, 0.1f)});
    ASSERT_NE(stk->GetPeriodData(PERIOD_DAY), nullptr);
    EXPECT_EQ(closes(), (std::vector<float>{20}));
    // One entry per record, in the records' order, once day bars are built again.
    stk->AddSplit(Split(20240305, 0.1f), false);
    stk->AddSplit(Split(20240307, 0.1f), false);
    ASSERT_NE(stk->GetPeriodData(PERIOD_DAY), nullptr);
    EXPECT_EQ(closes(), (std::vector<float>{30, 20, 10}));
}

// AddSplit returns 1 for a new record and 0 when one of the same calendar day exists. The list
// stays sorted newest first whatever the order of insertion.
TEST_F(ExRights, RecordsAreAddedNewestFirstAndRemovedByDay)
{
    EXPECT_EQ(stk->AddSplit(Split(20240301, 0.1f), false), 1);
    EXPECT_EQ(stk->AddSplit(Split(20240601, 0.2f), false), 1);
    EXPECT_EQ(stk->AddSplit(Split(20240401, 0.3f), false), 1);
    ASSERT_EQ(stk->GetSplits()->size(), 3u);
    EXPECT_EQ(stk->GetSplits()->at(0).time, MakeTime(20240601, 0));
    EXPECT_EQ(stk->GetSplits()->at(1).time, MakeTime(20240401, 0));
    EXPECT_EQ(stk->GetSplits()->at(2).time, MakeTime(20240301, 0));

    tagSPLITDATA sameDay = Split(20240401, 0.5f);
    // One hour later is still the same day, so this collides with the 2024-04-01 record. With true
    // as second argument the stored 0.3 is kept; with false it is replaced by 0.5. Neither call
    // lengthens the list.
    sameDay.time += 3600;
    EXPECT_EQ(stk->AddSplit(sameDay, true), 0);
    EXPECT_FLOAT_EQ(stk->GetSplits()->at(1).fBonusShares, 0.3f);
    EXPECT_EQ(stk->AddSplit(sameDay, false), 0);
    EXPECT_FLOAT_EQ(stk->GetSplits()->at(1).fBonusShares, 0.5f);
    EXPECT_EQ(stk->GetSplits()->size(), 3u);

    // Day bars are put in place to show that a removal drops them, as they may have been built
    // with the record that goes.
    stk->SetDayHisData(std::make_unique<CStkHisData>(Days({1})));
    stk->RemoveSplit(MakeTime(20240401, 120000));
    ASSERT_EQ(stk->GetSplits()->size(), 2u);
    EXPECT_EQ(stk->GetSplits()->at(1).time, MakeTime(20240301, 0));
    EXPECT_EQ(stk->GetDayHisData(), nullptr);
    // No record has this day, so the list stays as it is.
    stk->RemoveSplit(MakeTime(20240501, 0));
    EXPECT_EQ(stk->GetSplits()->size(), 2u);
}

}  // namespace
