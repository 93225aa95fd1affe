// Price/volume tables: the distribution of the day's ticks (levels, shares, the largest level,
// the open/close split), the open/close table, growth past the first room and the order-book
// ladder with its depth option.
#include "history/PriceVolData.h"

#include <gtest/gtest.h>

#include "BaseObject/StkHisData.h"
#include "TickDayTestSupport.h"
#include "history/HisBarOptions.h"

namespace {

struct tagTEST_TICK {
    float price;
    float volume;        // cumulative
    float interest;      // cumulative amount, or open interest
    SHORT side;          // 1 seller-initiated, 2 buyer-initiated
};

// Puts the ticks one second apart from 09:00:00. The interest goes into fAmount, the field that
// serves as either cumulative amount or open interest.
void FillTicks(CStkTickData& ticks, const std::vector<tagTEST_TICK>& list)
{
    std::vector<tagTICKDATA> converted;
    for (size_t i = 0; i < list.size(); ++i) {
        tagTICKDATA tick = Trade(At(90000) + static_cast<time32_t>(i), list[i].price, list[i].volume, list[i].side);
        tick.fAmount = list[i].interest;
        converted.push_back(tick);
    }
    SetTicks(ticks, converted);
}

// The values are in the order in which ExpectLevels compares them, the highest price first in a
// list.
struct tagTEST_LEVEL {
    float price, volume, buyVolume, share, longOpen, longClose, shortOpen, shortClose;
};

void ExpectLevels(const CPriceVolData& table, const std::vector<tagTEST_LEVEL>& levels)
{
    // A wrong count leaves this helper at once, so the loop cannot index past the table. The
    // calling test goes on.
    ASSERT_EQ(table.GetCount(), static_cast<int>(levels.size()));
    for (size_t i = 0; i < levels.size(); ++i) {
        const tagPRICE_LEVEL& got = table[static_cast<int>(i)];
        const tagTEST_LEVEL& want = levels[i];
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(got.fPrice, want.price);
        EXPECT_FLOAT_EQ(got.fVolume, want.volume);
        EXPECT_FLOAT_EQ(got.fBuyVolume, want.buyVolume);
        EXPECT_FLOAT_EQ(got.fShare, want.share);
        EXPECT_FLOAT_EQ(got.fLongOpen, want.longOpen);
        EXPECT_FLOAT_EQ(got.fLongClose, want.longClose);
        EXPECT_FLOAT_EQ(got.fShortOpen, want.shortOpen);
        EXPECT_FLOAT_EQ(got.fShortClose, want.shortClose);
    }
}

TEST(PriceVolDataTest, TheDistributionOfTheDaysTicks)
{
    // A tick's volume is its total less the one before. Totals 5, 5, 3, 6 give 5, then nothing,
    // then a new base of 3, then 3: shares of 62.5 and 37.5 percent. In that case the last tick
    // has side 0 and is counted as buying.
    const struct {
        const char* name;
        std::vector<tagTEST_TICK> ticks;
        // With the split, a volume v and a change d in interest give (v + d) / 2 opened and (v -
        // d) / 2 closed: 10 and +4 give 7 and 3. Buying ticks fill long open and short close,
        // selling ticks short open and long close. The first tick has nothing to compare with and
        // is halved, 5 and 5.
        bool split;
        std::vector<tagTEST_LEVEL> levels;
        // Without any volume the largest is reported as 1, not 0, and its price as 0.
        float largest, largestPrice;
        // The totals over the levels: long open is 7 + 5 = 12 and short close 3 + 5 = 8 in the
        // split case.
        float longOpen, longClose, shortOpen, shortClose;
    } cases[] = {
        {"prices closer than 0.0001 are one level",
         {{10.0f, 5, 0, 2}, {10.00005f, 8, 0, 1}}, false,
         {{10.0f, 8, 5, 100, 0, 0, 0, 0}}, 8, 10.0f, 0, 0, 0, 0},
        {"0.0002 apart are two, the higher first",
         {{10.0f, 5, 0, 2}, {10.0002f, 8, 0, 1}}, false,
         {{10.0002f, 3, 0, 37.5f, 0, 0, 0, 0}, {10.0f, 5, 5, 62.5f, 0, 0, 0, 0}}, 5, 10.0f, 0, 0, 0, 0},
        {"a total that does not rise adds nothing, and becomes the base",
         {{10, 5, 0, 2}, {11, 5, 0, 2}, {12, 3, 0, 2}, {13, 6, 0, 0}}, false,
         {{13, 3, 3, 37.5f, 0, 0, 0, 0}, {10, 5, 5, 62.5f, 0, 0, 0, 0}}, 5, 10, 0, 0, 0, 0},
        {"equal largest volumes: the higher price", {{10, 4, 0, 1}, {11, 8, 0, 1}}, false,
         {{11, 4, 0, 50, 0, 0, 0, 0}, {10, 4, 0, 50, 0, 0, 0, 0}}, 4, 11, 0, 0, 0, 0},
        {"no volume at all", {{10, 0, 0, 2}, {11, 0, 0, 2}}, false, {}, 1, 0, 0, 0, 0, 0},
        {"the open/close split: 7/3 on +4, 0/10 on -10",
         {{10, 10, 100, 2}, {11, 20, 104, 2}, {12, 30, 94, 1}}, true,
         {{12, 10, 0, 100.0f / 3, 0, 10, 0, 0}, {11, 10, 10, 100.0f / 3, 7, 0, 0, 3},
          {10, 10, 10, 100.0f / 3, 5, 0, 0, 5}},
         10, 12, 12, 10, 0, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CStkTickData ticks(0);
        FillTicks(ticks, c.ticks);
        CPriceVolData table;
        ASSERT_TRUE(table.BuildFromTicks(ticks, c.split));
        ExpectLevels(table, c.levels);
        EXPECT_FLOAT_EQ(table.GetMaxVolume(), c.largest);
        EXPECT_FLOAT_EQ(table.GetMaxPrice(), c.largestPrice);
        EXPECT_FLOAT_EQ(table.GetLongOpen(), c.longOpen);
        EXPECT_FLOAT_EQ(table.GetLongClose(), c.longClose);
        EXPECT_FLOAT_EQ(table.GetShortOpen(), c.shortOpen);
        EXPECT_FLOAT_EQ(table.GetShortClose(), c.shortClose);
    }
}

TEST(PriceVolDataTest, TheOpenCloseTableStartsAtTheSecondTick)
{
    CStkTickData ticks(0);
    CPriceVolData table;
    // A single tick only provides the base for the next one, so the table stays empty.
    FillTicks(ticks, {{10, 10, 100, 2}});
    ASSERT_TRUE(table.BuildOpenCloseFromTicks(ticks));
    EXPECT_EQ(table.GetCount(), 0);

    FillTicks(ticks, {{10, 10, 100, 2}, {11, 20, 104, 2}, {12, 30, 94, 1}, {11, 32, 96, 1}});
    ASSERT_TRUE(table.BuildOpenCloseFromTicks(ticks));
    // Here fVolume holds what was opened and fBuyVolume what was closed. At 11 the buying tick
    // opens 7 and closes 3, and the later selling tick, volume 2 on +2, opens 2 more: 9 and 3.
    ExpectLevels(table, {{12, 0, 10, 0, 0, 0, 0, 0}, {11, 9, 3, 0, 0, 0, 0, 0}});
    // The bounds are the largest opened and the largest closed amount of a level, not prices as in
    // the ladder.
    EXPECT_FLOAT_EQ(table.GetFirstBound(), 9);
    EXPECT_FLOAT_EQ(table.GetSecondBound(), 10);
}

TEST(PriceVolDataTest, LevelsBeyondTheFirstRoomGrowTheTable)
{
    CPriceVolData table;
    EXPECT_EQ(table.GetCapacity(), kPriceLevelStep);
    // One level more than the first room holds. The prices rise while the table is kept falling,
    // so each new level belongs in front of those already there. AddLevel returns 1 for a new
    // level and 0 when it adds to an existing one.
    for (int i = 0; i <= kPriceLevelStep; ++i)
        ASSERT_EQ(table.AddLevel(1.0f + 0.01f * i, 1, false, false, 0, 0), 1) << i;
    EXPECT_EQ(table.AddLevel(1.0f, 2, true, false, 0, 0), 0);
    ASSERT_EQ(table.GetCount(), kPriceLevelStep + 1);
    EXPECT_EQ(table.GetCapacity(), 2 * kPriceLevelStep);
    for (int i = 1; i < table.GetCount(); ++i) ASSERT_GT(table[i - 1].fPrice, table[i].fPrice) << i;
    // The lowest price, added first, has ended up last with 1 + 2 = 3, of which the 2 were buying.
    EXPECT_FLOAT_EQ(table[kPriceLevelStep].fVolume, 3);
    EXPECT_FLOAT_EQ(table[kPriceLevelStep].fBuyVolume, 2);
}

// A five-level quote 99.1-99.5 / 99.6-100.0 and eight book snapshots of five levels beyond it
// each, the newest last.
class OrderBookLadderTest : public TickDayTest {
protected:
    OrderBookLadderTest()
    {
        m_market->m_nDepth = 5;
        tagSTK_REPORT& r = m_stk->GetReport();
        for (int i = 0; i < 5; ++i) {
            SetReportFloat(r, kBidPriceField[i], 99.5f - 0.1f * i);
            SetReportFloat(r, kBidVolumeField[i], 10.0f + i);
            SetReportFloat(r, kAskPriceField[i], 99.6f + 0.1f * i);
            SetReportFloat(r, kAskVolumeField[i], 20.0f + i);
        }
        // Room for the snapshots has to exist before their count is set.
        m_bars.SetSize(kSnapshots, true);
        m_bars.SetCount(kSnapshots);
        for (int snapshot = 0; snapshot < kSnapshots; ++snapshot) {
            // Snapshot 0 is the newest and goes to the last index. Its bids run down from 99.0,
            // and snapshot 7 reaches 95.1, so the sides hold far more levels than the largest
            // depth needs.
            tagHISDATA_EXT& ext = m_bars.GetExtData()[kSnapshots - 1 - snapshot];
            for (int i = 0; i < 5; ++i) {
                ext.fBuyPrice[i] = 99.0f - 0.1f * (5 * snapshot + i);
                ext.fBuyVolume[i] = 1;
                ext.fSellPrice[i] = 100.1f + 0.1f * (5 * snapshot + i);
                ext.fSellVolume[i] = 2;
            }
        }
        // Replaces the bid at 98.6. A bid above the quote's best must not enter the ladder.
        m_bars.GetExtData()[kSnapshots - 1].fBuyPrice[4] = 99.55f;  // between the quote's bid and ask
    }
    // The options are shared by the whole program, so the defaults are put back for later tests.
    ~OrderBookLadderTest() override { SetHisBarOptions({}); }

    static constexpr int kSnapshots = 8;

    CStkHisData m_bars;
};

TEST_F(OrderBookLadderTest, TheSnapshotsExtendTheQuoteUpToTheDepth)
{
    // The depth counts levels per side with the quote's five included: 10 means five more from the
    // snapshots on each side. At 40 each side has over 40 prices to offer, so the 60 levels come
    // from the limit and not from a lack of data.
    const struct {
        int option;
        int count;
        int top, bottom;  // the indices of the highest and lowest levels
    } cases[] = {
        {0, 20, 10, -10},  // 0 means 10
        {10, 20, 10, -10},
        {3, 10, 5, -5},    // the quote's levels stay; nothing beyond
        {40, 60, 30, -30}, // kept to 30
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        tagHIS_BAR_OPTIONS options;
        options.nBookDepth = c.option;
        SetHisBarOptions(options);
        CPriceVolData ladder;
        CalcOrderBookLadder(m_stk, &m_bars, ladder);
        ASSERT_EQ(ladder.GetCount(), c.count);
        // In a ladder fShare carries the level's index, positive for asks and negative for bids.
        // There is no level 0, so 10 to -10 makes 20 levels.
        EXPECT_FLOAT_EQ(ladder[0].fShare, static_cast<float>(c.top));
        EXPECT_FLOAT_EQ(ladder[c.count - 1].fShare, static_cast<float>(c.bottom));
        for (int i = 1; i < ladder.GetCount(); ++i) EXPECT_GT(ladder[i - 1].fPrice, ladder[i].fPrice) << i;
        // The second bound is the highest price and the first bound the lowest.
        EXPECT_FLOAT_EQ(ladder.GetSecondBound(), ladder[0].fPrice);
        EXPECT_FLOAT_EQ(ladder.GetFirstBound(), ladder[ladder.GetCount() - 1].fPrice);
        for (int i = 0; i < ladder.GetCount(); ++i)
            EXPECT_FALSE(ladder[i].fPrice > 99.5f && ladder[i].fPrice < 99.6f) << "inside the quote";
    }
}

TEST_F(OrderBookLadderTest, WithoutAQuoteThereIsNoLadder)
{
    // The snapshots are still filled, which shows that they make no ladder by themselves.
    std::memset(&m_stk->GetReport(), 0, sizeof(tagSTK_REPORT));
    CPriceVolData ladder;
    CalcOrderBookLadder(m_stk, &m_bars, ladder);
    EXPECT_EQ(ladder.GetCount(), 0);
}

}  // namespace
