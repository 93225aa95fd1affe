// Bars from ticks: the session's bar times, where each tick goes, flat bars, the day's first
// bar, merging into longer bars, incremental builds, history recall and every period kind.
#include "history/TickBars.h"

#include <gtest/gtest.h>

#include <cstring>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/ViewDay.h"
#include "TickDayTestSupport.h"
#include "history/HisBarOptions.h"

namespace {

// The view day and the bar options are set outside the fixture, so the destructor resets both;
// otherwise a recall time or a settlement option would reach the next test.
class TickBarsTest : public TickDayTest {
protected:
    explicit TickBarsTest(bool configured = true) : TickDayTest(configured) {}
    ~TickBarsTest() override
    {
        SetViewDay({});
        SetHisBarOptions({});
    }

    // Replaces the ticks and builds from scratch, with no earlier bars passed in. The seconds
    // matter for multi-second bars alone.
    std::unique_ptr<CStkHisData> Build(int kind, const std::vector<tagTICKDATA>& list, int seconds = 0)
    {
        SetTicks(m_ticks, list);
        return TicksToHisData(*m_stk, &m_ticks, kind, false, nullptr, false, seconds);
    }

    CStkTickData m_ticks{0};
};

void ExpectBar(const tagHISDATA& bar, time32_t time, float open, float high, float low, float close, float volume,
               const char* note = "")
{
    SCOPED_TRACE(note);
    EXPECT_EQ(bar.time, time);
    EXPECT_FLOAT_EQ(bar.fOpen, open);
    EXPECT_FLOAT_EQ(bar.fHigh, high);
    EXPECT_FLOAT_EQ(bar.fLow, low);
    EXPECT_FLOAT_EQ(bar.fClose, close);
    EXPECT_FLOAT_EQ(bar.fVolume, volume);
}

TEST_F(TickBarsTest, MinuteBarsCoverTheSessionAndTakeTheTicksUpToTheirEnd)
{
    // Tick volumes are running totals for the day, so a bar's volume is a difference: 20 - 0 in
    // the first bar and 30 - 20 = 10 in the second. One bar a minute from 09:01 to 13:30 makes
    // 270.
    const auto bars =
        Build(PERIOD_MIN1, {Trade(At(85930), 101, 10), Trade(At(90100), 102, 20), Trade(At(90101), 103, 30)});
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->GetCount(), 270);
    EXPECT_EQ((*bars)[269].time, At(133000));
    ExpectBar((*bars)[0], At(90100), 101, 102, 101, 102, 20);
    EXPECT_EQ((*bars)[0].counts.nTrades, 2) << "08:59:30 and 09:01:00 both end in the 09:01 bar";
    ExpectBar((*bars)[1], At(90200), 103, 103, 103, 103, 10);
    EXPECT_EQ((*bars)[1].counts.nTrades, 1);
    ExpectBar((*bars)[2], At(90300), 103, 103, 103, 103, 0);
    EXPECT_EQ((*bars)[2].counts.nTrades, 0);
    ASSERT_TRUE(bars->HasExtData());
    EXPECT_EQ(bars->GetExtData()[2].nSide, bars->GetExtData()[1].nSide) << "a flat bar keeps the book before it";
}

TEST_F(TickBarsTest, AFallingTotalIsLeftOutButBecomesTheBase)
{
    // The total falls from 100 to 50, so the trade at 120 adds no price, volume or count. The next
    // trade is measured from 50: 120 - 50 = 70, and the minute holds 100 + 70 = 170.
    const std::vector<tagTICKDATA> list = {Trade(At(90010), 100, 100), Trade(At(90020), 120, 50),
                                           Trade(At(90030), 101, 120)};
    const auto minutes = Build(PERIOD_MIN1, list);
    ExpectBar((*minutes)[0], At(90100), 100, 101, 100, 101, 170);
    EXPECT_EQ((*minutes)[0].counts.nTrades, 2);

    const auto perTick = Build(PERIOD_TICK, list);
    ASSERT_EQ(perTick->GetCount(), 2);
    ExpectBar((*perTick)[1], At(90030), 101, 101, 101, 101, 70);
}

TEST_F(TickBarsTest, TheDayStartsAtTheOpenOrThePreviousClose)
{
    // Without an open, option 0 starts the flat bars at the previous close of 100 and option 1 at
    // the first trade's 102. A known open enters the first traded bar: with 99 it opens and
    // bottoms at 99, with 103 it opens and peaks at 103. Under option 1 the open also sets the
    // flat bars.
    const struct {
        float open;
        int basePriceOption;
        float flat;  // the bars 09:01 to 09:04, before the first trade
        float firstOpen, firstHigh, firstLow;
    } cases[] = {
        {0, 0, 100, 102, 102, 102},
        {0, 1, 102, 102, 102, 102},
        {99, 0, 100, 99, 102, 99},
        {103, 1, 103, 103, 103, 102},
    };
    for (const auto& c : cases) {
        m_stk->GetReport().fOpen = c.open;
        tagHIS_BAR_OPTIONS options;
        options.nTickBasePrice = c.basePriceOption;
        SetHisBarOptions(options);
        const auto bars = Build(PERIOD_MIN1, {Trade(At(90430), 102, 5), Trade(At(90630), 104, 6)});
        for (int i = 0; i < 4; ++i) ExpectBar((*bars)[i], At(90100 + 100 * i), c.flat, c.flat, c.flat, c.flat, 0);
        // The trade at 09:04:30 belongs to the bar ending 09:05, index 4. The open applies to this
        // bar only: the one at index 6 opens at its own trade.
        ExpectBar((*bars)[4], At(90500), c.firstOpen, c.firstHigh, c.firstLow, 102, 5);
        ExpectBar((*bars)[6], At(90700), 104, 104, 104, 104, 1, "later bars open at their first trade");
    }
}

TEST_F(TickBarsTest, FiveMinuteBarsEndOnTheFiveMinuteClock)
{
    CStkHisData bars(7, PERIOD_MIN1);
    // Bars 0 and 1 are flat at 100 without volume, and the other five are active from 101. The
    // merge works in place and returns the new count. The first group ends at 09:05 with a low of
    // 100.5, so the flat 100 left no trace; the last two bars form a group stamped 09:10, although
    // it isn't full.
    for (int i = 0; i < 7; ++i) {
        bars[i] = tagHISDATA{At(90100 + 100 * i), 100, 100, 100, 100, 0, 0, {}};
        if (i >= 2) bars[i] = tagHISDATA{At(90100 + 100 * i), 101, 102, 100.5f, 101.5f, static_cast<float>(i), 0, {}};
    }
    ASSERT_EQ(MergeMinuteBars(*m_stk, bars, 5), 2);
    ExpectBar(bars[0], At(90500), 101, 102, 100.5f, 101.5f, 2 + 3 + 4, "the flat group takes its first active bar");
    ExpectBar(bars[1], At(91000), 101, 102, 100.5f, 101.5f, 5 + 6);
}

TEST_F(TickBarsTest, MultiSecondBarsReserveTheirRoomAndStepBySeconds)
{
    const auto bars = Build(PERIOD_MULTI_SEC, {Trade(At(90005), 100, 1), Trade(At(90015), 101, 2)}, 10);
    // Room is reserved for 7 * 271 = 1897 bars, more than the 270 * 6 = 1620 that the session
    // fills.
    EXPECT_EQ(bars->GetCapacity(), 7 * 271);
    ASSERT_EQ(bars->GetCount(), 270 * 6);
    ExpectBar((*bars)[0], At(90010), 100, 100, 100, 100, 1);
    ExpectBar((*bars)[1], At(90020), 101, 101, 101, 101, 1);
}

TEST_F(TickBarsTest, EveryKindThroughTheTicks)
{
    const std::vector<tagTICKDATA> list = {Trade(At(90030), 100, 1), Trade(At(100000), 101, 3),
                                           Trade(At(132959), 102, 6)};
    // The session's 270 minutes set the counts: 54 bars of five minutes, 540 of 30 seconds. Sixty
    // doesn't divide 270, so the fifth hourly bar is a short one that ends at the close. Tick bars
    // follow the trades instead, one for each.
    const struct {
        int kind;
        int seconds;
        int count;
        time32_t last;
        bool ext;
    } cases[] = {
        {PERIOD_TREND, 0, 270, At(133000), true},      {PERIOD_TICK, 0, 3, At(132959), true},
        {PERIOD_MIN1, 0, 270, At(133000), true},       {PERIOD_MIN5, 0, 54, At(133000), false},
        {PERIOD_MIN15, 0, 18, At(133000), false},      {PERIOD_MIN30, 0, 9, At(133000), false},
        {PERIOD_MIN60, 0, 5, At(133000), false},       {PERIOD_MULTI_SEC, 30, 540, At(133000), false},
    };
    for (const auto& c : cases) {
        const auto bars = Build(c.kind, list, c.seconds);
        ASSERT_NE(bars, nullptr) << c.kind;
        EXPECT_EQ(bars->GetKind(), c.kind);
        ASSERT_EQ(bars->GetCount(), c.count) << c.kind;
        EXPECT_EQ(bars->Last().time, c.last) << c.kind;
        EXPECT_EQ(bars->HasExtData(), c.ext) << c.kind;
        float volume = 0;
        // The volumes must add up to the last running total, 6; a trade lost or counted twice
        // while merging would change the sum.
        for (int i = 0; i < bars->GetCount(); ++i) volume += (*bars)[i].fVolume;
        EXPECT_FLOAT_EQ(volume, 6) << c.kind << ": every trade once";
    }
}

TEST_F(TickBarsTest, WhileTheSessionRunsTheBarsReachNow)
{
    // At 10:00:30 the bar holding the time ends at 10:01, which is number 61 counted from 09:01.
    // With a feed playing, the clock is ignored and the last tick decides: 10:00:00 ends the bar
    // number 60, and 09:30:00 number 30.
    const struct {
        int now;
        time32_t lastTick;
        int count;
        bool feedPlaying = false;  // a quote arrived a second ago
    } cases[] = {
        {100030, At(93000), 61},         // no trade for half an hour: up to the bar holding now
        {93040, At(93010), 31},          // a trade 30 s ago: up to it
        {140000, At(93000), 270},        // after the close: the whole session
        {200000, At(100000), 60, true},  // a feed playing the day late: up to its time
        {100030, At(93000), 30, true},
    };
    for (const auto& c : cases) {
        SetNow(c.now);
        // An arrival one second ago marks the feed as playing, and 0 means that no quote has come
        // in.
        m_market->NoteQuoteArrival(c.feedPlaying ? Time32Now() - 1 : 0);
        const auto bars = Build(PERIOD_MIN1, {Trade(At(90030), 100, 1), Trade(c.lastTick, 101, 2)});
        EXPECT_EQ(bars->GetCount(), c.count) << c.now;
    }
}

TEST_F(TickBarsTest, IncrementalBuildsTakeOnlyTheNewTicks)
{
    std::vector<tagTICKDATA> list = {Trade(At(90030), 100, 1), Trade(At(90130), 101, 3), Trade(At(132910), 102, 6)};
    SetTicks(m_ticks, list);
    auto perTick = TicksToHisData(*m_stk, &m_ticks, PERIOD_TICK, false, nullptr, false, 0);
    auto minutes = TicksToHisData(*m_stk, &m_ticks, PERIOD_MIN1, false, nullptr, false, 0);
    list.push_back(Trade(At(132920), 99, 10));
    list.push_back(Trade(At(132930), 104, 11));
    SetTicks(m_ticks, list);
    // Tells the builder that the last two ticks are new. An incremental build relies on this
    // number, so it has to match what was appended since the given bars were built.
    m_ticks.SetAdded(2);

    perTick = TicksToHisData(*m_stk, &m_ticks, PERIOD_TICK, false, std::move(perTick), true, 0);
    ASSERT_EQ(perTick->GetCount(), 5);
    // The first new tick is measured from the last old one, 10 - 6 = 4, so the old ticks must
    // still be in the list.
    ExpectBar((*perTick)[3], At(132920), 99, 99, 99, 99, 4);
    minutes = TicksToHisData(*m_stk, &m_ticks, PERIOD_MIN1, false, std::move(minutes), true, 0);
    ASSERT_EQ(minutes->GetCount(), 270);
    // The last minute already held 6 - 3 = 3 from 13:29:10; the new ticks add 4 and 1. Its open of
    // 102 stays, while high, low and close move.
    ExpectBar(minutes->Last(), At(133000), 102, 104, 99, 104, 3 + 4 + 1);
    EXPECT_EQ(minutes->Last().counts.nTrades, 3);
}

TEST_F(TickBarsTest, HistoryRecallEndsTheBarsAtItsTime)
{
    const std::vector<tagTICKDATA> list = {Trade(At(90030), 100, 1), Trade(At(95930), 101, 3),
                                           Trade(At(100030), 102, 6)};
    // The recall at 10:00 leaves out the trade at 10:00:30 and ends the bars at number 60, whose
    // volume is 3 - 1 = 2. A recall before the first trade gives null, not an empty series.
    SetViewDay({true, At(100000), false});
    const auto bars = Build(PERIOD_MIN1, list);
    ASSERT_EQ(bars->GetCount(), 60);
    ExpectBar(bars->Last(), At(100000), 101, 101, 101, 101, 2);
    EXPECT_EQ(Build(PERIOD_TICK, list)->GetCount(), 2);

    SetViewDay({true, At(90000), false});
    EXPECT_EQ(Build(PERIOD_MIN1, list), nullptr) << "nothing had traded by the recall time";
}

TEST_F(TickBarsTest, IndexBarsCarryTheirAdvancesAndDeclines)
{
    m_stk->AddFlags(STK_FLAG_INDEX);
    auto counted = [](time32_t t, float price, float volume, WORD advances, WORD declines) {
        tagTICKDATA tick = Trade(t, price, volume);
        const WORD counts[2] = {advances, declines};
        // An index tick carries its counts as two adjacent words at this offset, so they are
        // copied over the bytes the tick has there.
        std::memcpy(reinterpret_cast<BYTE*>(&tick) + kIndexAdvanceOffset, counts, sizeof counts);
        return tick;
    };
    const auto bars = Build(PERIOD_MIN1, {counted(At(90030), 100, 1, 5, 3), counted(At(90230), 101, 2, 0, 0),
                                          counted(At(90240), 102, 3, 7, 1)});
    // The second minute has no tick and repeats 5 and 3. The third has two, and the later one
    // counts: 7 and 1, not 0 and 0. The fourth repeats them.
    const WORD expected[][2] = {{5, 3}, {5, 3}, {7, 1}, {7, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ((*bars)[i].counts.index.wAdvance, expected[i][0]) << i;
        EXPECT_EQ((*bars)[i].counts.index.wDecline, expected[i][1]) << i;
    }
}

class TickBarsUnconfiguredTest : public TickBarsTest {
protected:
    TickBarsUnconfiguredTest() : TickBarsTest(false) {}
};

TEST_F(TickBarsUnconfiguredTest, FuturesBarsCarryTheOpenInterestAndCloseAtTheSettlement)
{
    BindToClass(*m_stk, STK_KIND_FUTURE);
    m_stk->AddFlags(STK_FLAG_FUTURES);
    m_stk->GetReport().fTotalValue = 900;
    m_stk->GetReport().fAvgPrice = 103;
    m_market->RaiseLatestQuoteTime(At(133000));
    auto contract = [](time32_t t, float price, float volume, float openInterest) {
        tagTICKDATA tick = Trade(t, price, volume);
        // For futures the amount field holds the open interest. It is a level and not a running
        // total, so bars take it as it is: 1000 stays 1000.
        tick.fAmount = openInterest;
        return tick;
    };
    const std::vector<tagTICKDATA> list = {contract(At(90130), 100, 2, 1000), contract(At(132930), 101, 5, 1010)};
    // The settlement price of 103 replaces the last close of 101 when the option is on. The high
    // has to rise with it, or the bar would close above its own high.
    for (bool settle : {false, true}) {
        tagHIS_BAR_OPTIONS options;
        options.bOtherSettlement = settle;
        SetHisBarOptions(options);
        const auto bars = Build(PERIOD_MIN1, list);
        ASSERT_EQ(bars->GetCount(), 270);
        EXPECT_FLOAT_EQ((*bars)[0].fAmount, 900) << "before the first trade: yesterday's open interest";
        EXPECT_FLOAT_EQ((*bars)[1].fAmount, 1000);
        EXPECT_FLOAT_EQ((*bars)[2].fAmount, 1000) << "a flat bar keeps the open interest";
        EXPECT_EQ((*bars)[1].counts.nTrades, 0);
        EXPECT_FLOAT_EQ(bars->Last().fClose, settle ? 103 : 101);
        EXPECT_FLOAT_EQ(bars->Last().fHigh, settle ? 103 : 101);
    }
}

// The link builds the bars of today's periods from the store's ticks.
using TickBarsLinkTest = CWithHisStoreLink<TickBarsTest>;

TEST_F(TickBarsLinkTest, TodaysPeriodsComeFromTheStoresTicks)
{
    EXPECT_EQ(m_stk->GetPeriodData(PERIOD_TREND), nullptr) << "no ticks yet";
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Append(m_stk, MakeTick(kTickDay + 30 + 600 * i, 10000 + 10 * i, 5 * (i + 1))));
    const struct {
        int kind;
        int count;
    } cases[] = {{PERIOD_TREND, 270}, {PERIOD_TICK, 3}, {PERIOD_MIN1, 270}, {PERIOD_MIN5, 54}, {PERIOD_MIN15, 18}};
    for (const auto& c : cases) {
        const auto bars = m_stk->GetPeriodData(c.kind);
        ASSERT_NE(bars, nullptr) << c.kind;
        EXPECT_EQ(bars->GetCount(), c.count) << c.kind;
    }
}

TEST_F(TickBarsLinkTest, ARecalledDayTakesNoneOfTodaysTicks)
{
    ASSERT_TRUE(Append(m_stk, MakeTick(kTickDay + 30, 10000, 5)));
    // The tick is in the store already, so the null below comes from the recall alone; once the
    // view day is reset, the same request gives bars.
    SetViewDay({true, kTickDay + 3600, false});
    EXPECT_EQ(m_stk->GetPeriodData(PERIOD_TICK), nullptr);
    SetViewDay({});
    EXPECT_NE(m_stk->GetPeriodData(PERIOD_TICK), nullptr);
}

}  // namespace
