/*
 * Checks how CStk::GetPeriodData turns stored bars, today's quote and tick bars into day, week,
 * month, N-day and minute bars, both live and while history is replayed or recalled. A test lays
 * down source bars, sets the options it needs, asks for a period and compares the times and
 * volumes it gets. Where the source bars have volume 1, the volume of a result tells how many were
 * folded into it. A CStk caches the bars it has loaded, so a test that replaces the stored bars of
 * a kind between cases has to free that period first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BaseObject/LunarDay.h"
#include "BaseObject/PeriodKind.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkOptions.h"
#include "FakeStkMarket.h"
#include "MarketTestSupport.h"
#include "foundation/CycleHelpers.h"

namespace {

// A security of the fake market with stored bars the test lays down; options and period
// settings go back to their defaults afterwards.
class PeriodData : public ::testing::Test {
protected:
    PeriodData() : stk(std::make_shared<CStk>()) { stk->SetCode("2330"); }
    ~PeriodData() override
    {
        // Options and periods are set through free functions and outlive the fixture, so values
        // left in place would change the results of the next test.
        SetStkOptions(tagSTK_OPTIONS());
        SetCustomPeriods(tagCUSTOM_PERIODS());
    }

    // Day bars at local midnight, each of volume 1 and closing at its position + 1.
    void StoreDays(const std::vector<int>& dates)
    {
        std::vector<tagHISDATA>& days = market.storedBars[PERIOD_DAY];
        for (int date : dates) {
            // The numbering goes on from the bars already stored: after twelve others, the first
            // date given closes at 13.
            const float close = static_cast<float>(days.size() + 1);
            days.push_back(MakeBar(MakeTime(date, 0), close, close, close, close, 1, close));
        }
    }
    // count minute bars of `minutes` each from 09:00 on 2024-03-04, volume 1.
    void StoreMinutes(int kind, int minutes, int count)
    {
        std::vector<tagHISDATA>& bars = market.storedBars[kind];
        // A bar is stamped with its end, so the first five-minute bar has the time 09:05.
        for (int i = 1; i <= count; ++i)
            bars.push_back(MakeBar(MakeTime(20240304, 90000) + i * minutes * 60, 10, 11, 9, 10, 1, 10));
    }
    std::vector<float> Volumes(const CStkHisData& bars) const
    {
        std::vector<float> volumes;
        for (int i = 0; i < bars.GetCount(); ++i) volumes.push_back(bars[i].fVolume);
        return volumes;
    }
    std::vector<time32_t> Times(const CStkHisData& bars) const
    {
        std::vector<time32_t> times;
        for (int i = 0; i < bars.GetCount(); ++i) times.push_back(bars[i].time);
        return times;
    }
    static time32_t At(int hhmmss) { return MakeTime(20240304, hhmmss); }

    // Declared before stk, so the market exists before the security and outlives it.
    CFakeStkMarket market;
    std::shared_ptr<CStk> stk;
};

// Twelve trading days from Monday 2024-03-04.
const std::vector<int> kTwelveDays = {20240304, 20240305, 20240306, 20240307, 20240308, 20240311,
                                      20240312, 20240313, 20240314, 20240315, 20240318, 20240319};

TEST_F(PeriodData, KindsOutsideTheRangeGiveNothing)
{
    StoreDays({20240304});
    EXPECT_EQ(stk->GetPeriodData(0), nullptr);
    EXPECT_EQ(stk->GetPeriodData(15), nullptr);
    // The kind is checked before any stored bars are asked for.
    EXPECT_EQ(market.loads, 0);
}

TEST_F(PeriodData, WeeksStartAtALowerWeekdayOrAfterSixDays)
{
    // Wed Thu Fri | Mon | Mon Tue: Friday to Monday and Monday to the next Monday both start a week.
    StoreDays({20240306, 20240307, 20240308, 20240311, 20240318, 20240319});
    std::unique_ptr<CStkHisData> weeks = stk->GetPeriodData(PERIOD_WEEK);
    ASSERT_NE(weeks, nullptr);
    EXPECT_EQ(weeks->GetKind(), PERIOD_WEEK);
    // A week bar carries the time and close of its last day and the open of its first, hence open
    // 1 and close 3 for the first three days.
    EXPECT_EQ(Volumes(*weeks), (std::vector<float>{3, 1, 2}));
    EXPECT_EQ(Times(*weeks), (std::vector<time32_t>{MakeTime(20240308, 0), MakeTime(20240311, 0), MakeTime(20240319, 0)}));
    EXPECT_FLOAT_EQ((*weeks)[0].fOpen, 1);
    EXPECT_FLOAT_EQ((*weeks)[0].fClose, 3);
}

TEST_F(PeriodData, MonthsAndYears)
{
    StoreDays({20231228, 20240102, 20240131, 20240201});
    // 28 December stands alone, the two January days fold together and 1 February starts the third
    // month. By year, the last three days all belong to 2024.
    EXPECT_EQ(Volumes(*stk->GetPeriodData(PERIOD_MONTH)), (std::vector<float>{1, 2, 1}));
    EXPECT_EQ(Volumes(*stk->GetPeriodData(PERIOD_YEAR)), (std::vector<float>{1, 3}));
}

TEST_F(PeriodData, MultiDayGroupsOfNPutTheRemainderLastOrFirst)
{
    StoreDays(kTwelveDays);
    struct Case {
        bool remainderFirst;
        std::vector<float> volumes;
    };
    // Twelve days in fives leave two over. Counted from the front they form the last bar; with the
    // option the short group moves to the oldest days and the latest bar is a full one.
    for (const Case& c : {Case{false, {5, 5, 2}}, Case{true, {2, 5, 5}}}) {
        tagSTK_OPTIONS options;
        options.bMultiDayRemainderFirst = c.remainderFirst;
        SetStkOptions(options);
        std::unique_ptr<CStkHisData> bars = stk->GetPeriodData(PERIOD_MULTI_DAY, 0, 0, 0, 0, false, false, false, 5);
        ASSERT_NE(bars, nullptr);
        EXPECT_EQ(bars->GetKind(), PERIOD_MULTI_DAY);
        EXPECT_EQ(Volumes(*bars), c.volumes) << "remainder first " << c.remainderFirst;
    }
}

TEST_F(PeriodData, MultiDayOfWeeksCountsWeeks)
{
    StoreDays(kTwelveDays);
    tagCUSTOM_PERIODS periods;
    // Unit 1 makes the week the step that N counts; with the default unit, N = 2 would pair single
    // days.
    periods.nMultiDayUnit = 1;
    SetCustomPeriods(periods);
    // Three weeks (5, 5, 2 days), two weeks a bar.
    std::unique_ptr<CStkHisData> bars = stk->GetPeriodData(PERIOD_MULTI_DAY, 0, 0, 0, 0, false, false, false, 2);
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(Volumes(*bars), (std::vector<float>{10, 2}));
}

TEST_F(PeriodData, QuartersAndHalfYearsOfEachYear)
{
    StoreDays({20240115, 20240215, 20240329, 20240401, 20240628, 20240701, 20250102});
    struct Case {
        int n;
        int mode;  // the multi-day option's Gregorian mode
        std::vector<float> volumes;
    };
    // The quarters hold three, two and one day, and January 2025 opens a new one: 3, 2, 1, 1. Mode
    // 0 gives quarters and mode 1 half-years through the option; the rows with a negative N set
    // mode 2 and still get them, so N overrides the option.
    const Case cases[] = {
        {-1, 2, {3, 2, 1, 1}},  // N = -1 forces quarters
        {0, 0, {3, 2, 1, 1}},
        {-2, 2, {5, 1, 1}},     // N = -2 forces half-years; January 2025 is a new half
        {0, 1, {5, 1, 1}},
    };
    for (const Case& c : cases) {
        tagCUSTOM_PERIODS periods;
        periods.nMultiDayKind = c.mode;
        SetCustomPeriods(periods);
        std::unique_ptr<CStkHisData> bars = stk->GetPeriodData(PERIOD_MULTI_DAY, 0, 0, 0, 0, false, false, false, c.n);
        ASSERT_NE(bars, nullptr);
        EXPECT_EQ(Volumes(*bars), c.volumes) << "n " << c.n << " mode " << c.mode;
    }
}

TEST_F(PeriodData, GapFillingInsertsFlatDaysAtThePreviousClose)
{
    StoreDays({20240308, 20240311});
    std::unique_ptr<CStkHisData> bars = stk->GetPeriodData(PERIOD_DAY, 0, 0, 0, 0, false, true);
    ASSERT_NE(bars, nullptr);
    // 8 March 2024 is a Friday, so the two bars added are a Saturday and a Sunday: filling goes by
    // calendar days, not by trading days.
    ASSERT_EQ(bars->GetCount(), 4);
    for (int i : {1, 2}) {
        const tagHISDATA& flat = (*bars)[i];
        // Adding to the date as a number works because the gap stays within one month.
        EXPECT_EQ(flat.time, MakeTime(20240308 + i, 0));
        EXPECT_FLOAT_EQ(flat.fOpen, 1);
        EXPECT_FLOAT_EQ(flat.fHigh, 1);
        EXPECT_FLOAT_EQ(flat.fLow, 1);
        EXPECT_FLOAT_EQ(flat.fClose, 1);
        EXPECT_EQ(flat.fVolume, 0);
        EXPECT_EQ(flat.fAmount, 0);
    }
    EXPECT_EQ((*bars)[3].time, MakeTime(20240311, 0));
    // Without the option the two bars stay two.
    EXPECT_EQ(stk->GetPeriodData(PERIOD_DAY, 0, 0, 0, 0)->GetCount(), 2);
}

TEST_F(PeriodData, GapFillingKeepsEveryBarWhenRepairedBarsShareADay)
{
    // Twelve bars without a date come first in the store and take the first dated bar's day.
    std::vector<tagHISDATA>& days = market.storedBars[PERIOD_DAY];
    for (int i = 1; i <= 12; ++i) days.push_back(MakeBar(i, 1, 1, 1, 1, 1, 1));
    StoreDays({20240304, 20240306});
    std::unique_ptr<CStkHisData> bars = stk->GetPeriodData(PERIOD_DAY, 0, 0, 0, 0, false, true);
    ASSERT_NE(bars, nullptr);
    // After the repair thirteen bars lie on 4 March, while the span up to 6 March is only three
    // days, so room reckoned from the span would not hold the fourteen source bars. The count may
    // be higher because the missing 5 March is filled in as well.
    ASSERT_GE(bars->GetCount(), 14);
    EXPECT_EQ(bars->Last().time, MakeTime(20240306, 0));
    EXPECT_FLOAT_EQ(bars->Last().fClose, 14);
}

TEST_F(PeriodData, DayCountKeepsTheLastBarsWithTodaysQuote)
{
    StoreDays({20240304, 20240305, 20240306, 20240307});
    // A day start after the last stored day, together with the quote set below, makes
    // GetPeriodData append a bar for 8 March.
    market.tradeTime.tDayStart = MakeTime(20240308, 0);
    tagSTK_REPORT& r = stk->GetReport();
    r.fOpen = r.fHigh = r.fLow = r.fLast = 50;
    r.fVolume = 7;
    std::unique_ptr<CStkHisData> bars = stk->GetPeriodData(PERIOD_DAY, 3);
    ASSERT_NE(bars, nullptr);
    // The count applies after today's bar has been added: the result is 6, 7 and 8 March, not
    // three stored days plus today.
    ASSERT_EQ(bars->GetCount(), 3);
    EXPECT_EQ(bars->Last().time, MakeTime(20240308, 0));
    EXPECT_EQ(bars->Last().fVolume, 7);
    EXPECT_EQ((*bars)[0].time, MakeTime(20240306, 0));
    // The day cache now holds the stored bars and today's.
    ASSERT_NE(stk->GetDayHisData(), nullptr);
    // The count trims the result only; the cache keeps the four stored bars and today's.
    EXPECT_EQ(stk->GetDayHisData()->GetCount(), 5);
    // With an end time the count ends at the end.
    bars = stk->GetPeriodData(PERIOD_DAY, 2, 0, MakeTime(20240306, 120000));
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(Times(*bars), (std::vector<time32_t>{MakeTime(20240305, 0), MakeTime(20240306, 0)}));
}

TEST_F(PeriodData, ClippingThatLeavesNothingGivesNull)
{
    StoreDays({20240304, 20240305});
    // The fourth argument is the end of the range and the fifth its start. A range without bars
    // gives null and not an empty object, so a caller has to test the result.
    EXPECT_EQ(stk->GetPeriodData(PERIOD_DAY, 0, 0, 0, MakeTime(20240310, 0)), nullptr);
    EXPECT_EQ(stk->GetPeriodData(PERIOD_DAY, 0, 0, MakeTime(20240301, 0)), nullptr);
    // The start is inclusive: a bar stamped exactly at it stays.
    EXPECT_EQ(stk->GetPeriodData(PERIOD_DAY, 0, 0, 0, MakeTime(20240305, 0))->GetCount(), 1);
}

TEST_F(PeriodData, MultiMinuteBarsTakeFiveMinuteBarsForMultiplesOfFive)
{
    StoreMinutes(PERIOD_MIN5, 5, 6);   // 09:05 .. 09:30
    StoreMinutes(PERIOD_MIN1, 1, 14);  // 09:01 .. 09:14
    struct Case {
        int n;
        std::vector<time32_t> times;
        std::vector<float> volumes;
    };
    // The volumes tell the sources apart: a ten-minute bar folded from one-minute bars would show
    // 10, from five-minute bars it shows 2.
    const Case cases[] = {
        {10, {At(91000), At(92000), At(93000)}, {2, 2, 2}},  // five-minute bars in pairs
        {7, {At(90700), At(91400)}, {7, 7}},                 // one-minute bars, seven a bar
    };
    for (const Case& c : cases) {
        std::unique_ptr<CStkHisData> bars = stk->GetPeriodData(PERIOD_MULTI_MIN, 0, 0, 0, 0, false, false, false, c.n);
        ASSERT_NE(bars, nullptr);
        EXPECT_EQ(bars->GetKind(), PERIOD_MULTI_MIN);
        EXPECT_EQ(Times(*bars), c.times) << "N " << c.n;
        EXPECT_EQ(Volumes(*bars), c.volumes) << "N " << c.n;
    }
}

TEST_F(PeriodData, HourBarsWithoutNTakeTheConfiguredHours)
{
    StoreMinutes(PERIOD_MIN5, 5, 18);  // 09:05 .. 10:30
    tagCUSTOM_PERIODS periods;
    // Unit 1 counts in hours, so a count of 1 asks for one-hour bars, each made of twelve
    // five-minute bars. The call below passes no N, which is why these settings are used.
    periods.nMultiMinUnit = 1;
    periods.nMultiMinCount = 1;
    SetCustomPeriods(periods);
    std::unique_ptr<CStkHisData> bars = stk->GetPeriodData(PERIOD_MULTI_MIN);
    ASSERT_NE(bars, nullptr);
    // The six bars left over make an incomplete hour, stamped with its last source bar at 10:30
    // and not with 11:00.
    EXPECT_EQ(Times(*bars), (std::vector<time32_t>{At(100000), At(103000)}));
    EXPECT_EQ(Volumes(*bars), (std::vector<float>{12, 6}));
}

TEST_F(PeriodData, FifteenMinuteBarsFollowTheClockWhereTheMarketAlignsThem)
{
    // 09:10 .. 09:35: the first bar of the day is late.
    for (int minute = 10; minute <= 35; minute += 5)
        market.storedBars[PERIOD_MIN5].push_back(MakeBar(At(90000 + minute * 100), 1, 1, 1, 1, 1, 1));
    struct Case {
        bool aligned;
        std::vector<time32_t> times;
    };
    // Aligned groups end on the quarter hour: 09:10 and 09:15 make the first bar, 09:20 to 09:30
    // the second, and 09:35 alone keeps its own time. Unaligned, the bars are taken in threes from
    // the first one: 09:10 to 09:20, then 09:25 to 09:35.
    const Case cases[] = {
        {true, {At(91500), At(93000), At(93500)}},
        {false, {At(92000), At(93500)}},
    };
    for (const Case& c : cases) {
        market.clockAligned = c.aligned;
        std::unique_ptr<CStkHisData> bars = stk->GetPeriodData(PERIOD_MIN15);
        ASSERT_NE(bars, nullptr);
        EXPECT_EQ(Times(*bars), c.times) << "aligned " << c.aligned;
    }
}

TEST_F(PeriodData, SegmentsOrDaysStartNewMinuteGroups)
{
    std::vector<tagHISDATA>& bars = market.storedBars[PERIOD_MIN5];
    for (int day : {20240304, 20240305})
        for (int minute : {5, 10})
            bars.push_back(MakeBar(MakeTime(day, 130000 + minute * 100), 1, 1, 1, 1, 1, 1));
    // Each day has two bars, one short of the three that make fifteen minutes. A new day closes
    // the group all the same, giving 2 and 2; with bContinuousGroups the first bar of the next day
    // fills it up, giving 3 and 1.
    EXPECT_EQ(Volumes(*stk->GetPeriodData(PERIOD_MIN15)), (std::vector<float>{2, 2}));
    tagSTK_OPTIONS options;
    options.bContinuousGroups = 1;
    SetStkOptions(options);
    EXPECT_EQ(Volumes(*stk->GetPeriodData(PERIOD_MIN15)), (std::vector<float>{3, 1}));
}

TEST_F(PeriodData, TodaysTickBarsFollowTheStoredBars)
{
    StoreMinutes(PERIOD_MIN1, 1, 3);  // 09:01 .. 09:03
    // The 09:03 tick bar overlaps the last stored bar. Its volume of 5 is missing from the first
    // result below, so the stored bar wins and only 09:04 is added.
    market.tickBars[PERIOD_MIN1] = {MakeBar(At(90300), 1, 1, 1, 1, 5, 1), MakeBar(At(90400), 1, 1, 1, 1, 6, 1)};
    std::unique_ptr<CStkHisData> bars = stk->GetPeriodData(PERIOD_MIN1);
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(Volumes(*bars), (std::vector<float>{1, 1, 1, 6}));
    // From ticks only: the stored bars are not asked for.
    tagSTK_OPTIONS options;
    options.bMin1FromTicks = 1;
    SetStkOptions(options);
    EXPECT_EQ(Volumes(*stk->GetPeriodData(PERIOD_MIN1)), (std::vector<float>{5, 6}));
}

}  // namespace

namespace {

// A future of the configured market "TF" (08:45-13:45, clear job 07:30, close job 14:00) whose
// market aligns its bars to the clock; the history link serves its stored bars.
class BoundPeriodData : public ::testing::Test {
protected:
    BoundPeriodData()
    {
        std::vector<tagMARKET_INFO> rows = StandardRows();
        // The row has to be changed before the store is built from the rows, so m_store is created
        // in the constructor body.
        rows[1].nSplitMinsByHour = 1;
        m_store = std::make_unique<CTestStore>(m_install, rows);
        m_stk = (*m_store)->AddStkEx(&m_store->Market("TF"), "TXF1", "TXF1", "TX", {});
    }
    // The key joins the market code and the security code. The list is returned by reference, so a
    // test can push bars straight into what the link serves.
    std::vector<tagHISDATA>& Stored(int kind) { return m_link.storedBars[{"TFTXF1", kind}]; }
    static time32_t At(int hhmmss) { return MakeTime(20240304, hhmmss); }
    static std::vector<time32_t> Times(const CStkHisData& bars)
    {
        std::vector<time32_t> times;
        for (int i = 0; i < bars.GetCount(); ++i) times.push_back(bars[i].time);
        return times;
    }

    // The order of these members matters: clock, install and link exist before the store is
    // created, and on destruction the security goes first, then the store, then the rest.
    CFixedClock m_clock{MakeTime(20240304, 100000)};
    CFuturesInstall m_install;
    CTestHisLink m_link;
    std::unique_ptr<CTestStore> m_store;
    StkHandle m_stk;
};

TEST_F(BoundPeriodData, TheLastAlignedBarEndsWithItsSlotOrAtThePause)
{
    ASSERT_NE(m_stk, nullptr);
    ASSERT_TRUE(m_stk->HasClassBinding());
    struct Case {
        int kind;
        std::vector<int> ends;  // hhmmss of the five-minute bars
        std::vector<time32_t> times;
    };
    // In the first case the slot is not full, yet the bar carries the slot's end 09:15 and not
    // 09:10. In the second, 13:35 and 13:40 fall into a slot that would end at 14:00, after the
    // session closes at 13:45, so the bar is stamped 13:45.
    const Case cases[] = {
        {PERIOD_MIN15, {90500, 91000}, {At(91500)}},  // inside the session: the slot's end
        {PERIOD_MIN30, {132500, 133000, 133500, 134000}, {At(133000), At(134500)}},  // 14:00: the close
    };
    for (const Case& c : cases) {
        // Both cases are built from five-minute bars, and those cached by the first would be used
        // again in the second unless they are freed.
        m_stk->FreePeriodData(PERIOD_MIN5);
        Stored(PERIOD_MIN5).clear();
        for (int end : c.ends) Stored(PERIOD_MIN5).push_back(MakeBar(At(end), 1, 1, 1, 1, 1, 1));
        std::unique_ptr<CStkHisData> bars = m_stk->GetPeriodData(c.kind);
        ASSERT_NE(bars, nullptr);
        EXPECT_EQ(Times(*bars), c.times) << "kind " << c.kind;
    }
}

TEST_F(BoundPeriodData, AnIntradayCallerEndsDayBarsAtTheTradingDate)
{
    for (int date : {20240301, 20240304, 20240305})
        Stored(PERIOD_DAY).push_back(MakeBar(MakeTime(date, 0), 1, 1, 1, 1, 1, 1));
    // 06:00 lies before the clear job at 07:30, so its trading date is still 4 March. A caller
    // showing minute bars gets the two day bars up to that date, while a day-bar caller is cut by
    // plain time and also gets the bar stamped 5 March 00:00.
    const time32_t beforeClearJob = MakeTime(20240305, 60000);
    struct Case {
        int callerKind;
        int count;
    };
    for (const Case& c : {Case{PERIOD_MIN1, 2}, Case{PERIOD_DAY, 3}}) {
        std::unique_ptr<CStkHisData> bars = m_stk->GetPeriodData(PERIOD_DAY, 0, 0, beforeClearJob, 0, false, false,
                                                                 false, 0, c.callerKind);
        ASSERT_NE(bars, nullptr);
        EXPECT_EQ(bars->GetCount(), c.count) << "caller " << c.callerKind;
    }
}

}  // namespace

namespace {

// Period building while the store replays history: the store holds the replay, the fake
// market (installed after the store, so its lookup wins) the bars.
class ReplayPeriodData : public ::testing::Test {
protected:
    ReplayPeriodData() : stk(std::make_shared<CStk>()) { stk->SetCode("2330"); }
    ~ReplayPeriodData() override { SetStkOptions(tagSTK_OPTIONS()); }

    // The factor changes prices only while training is on and the caller of GetPeriodData asks for
    // scaled prices.
    void Replay(time32_t t, bool training = false, float factor = 1)
    {
        store.GetRecallState().SetReplay(true, training, factor);
        store.GetRecallState().SetReplayTime(t);
    }
    void StopReplay() { store.GetRecallState().SetReplay(false, false, 1); }
    // count bars of `minutes` each from 09:00, volume 1 and closing at their position.
    std::vector<tagHISDATA> Minutes(int minutes, int count, int firstHhmm = 900) const
    {
        std::vector<tagHISDATA> bars;
        for (int i = 1; i <= count; ++i) {
            const float close = static_cast<float>(i);
            bars.push_back(MakeBar(At(firstHhmm * 100) + i * minutes * 60, close, close + 1, close - 1, close, 1, close));
        }
        return bars;
    }
    static time32_t At(int hhmmss) { return MakeTime(20240304, hhmmss); }
    // A null result gives an empty vector, so a comparison fails instead of dereferencing null.
    static std::vector<float> Volumes(const CStkHisData* bars)
    {
        std::vector<float> volumes;
        for (int i = 0; bars && i < bars->GetCount(); ++i) volumes.push_back((*bars)[i].fVolume);
        return volumes;
    }
    static std::vector<time32_t> Times(const CStkHisData* bars)
    {
        std::vector<time32_t> times;
        for (int i = 0; bars && i < bars->GetCount(); ++i) times.push_back((*bars)[i].time);
        return times;
    }

    CStkData store;
    CFakeStkMarket market;
    std::shared_ptr<CStk> stk;
};

TEST_F(ReplayPeriodData, AFiveMinuteBarCutByTheReplayTimeIsRebuiltFromMinutes)
{
    market.storedBars[PERIOD_MIN5] = Minutes(5, 3);  // 09:05, 09:10, 09:15
    // Only the volumes are changed. The five-minute bars close at 1 to 3 and the minute bars at 1
    // to 15, so volume and close both tell which source a result came from.
    for (tagHISDATA& bar : market.storedBars[PERIOD_MIN5]) bar.fVolume = 5;
    market.storedBars[PERIOD_MIN1] = Minutes(1, 15);
    // At 09:07 the second bar is cut: two minutes give volume 2 and close 7, while the time stays
    // at the slot's end 09:10. At 09:10 nothing is cut and the stored close 2 is kept, where the
    // minutes would have given 10. At 09:03 the first bar itself is made of three minutes.
    const struct {
        time32_t replay;
        std::vector<time32_t> times;
        std::vector<float> volumes;
        float lastClose;
    } cases[] = {
        {At(90700), {At(90500), At(91000)}, {5, 2}, 7},   // 09:06 and 09:07 make the cut bar
        {At(91000), {At(90500), At(91000)}, {5, 5}, 2},   // ends with a stored bar: kept whole
        {At(90300), {At(90500)}, {3}, 3},                 // before the first stored bar
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.replay);
        stk->FreePeriodData(PERIOD_MIN5);
        Replay(c.replay);
        std::unique_ptr<CStkHisData> bars = stk->GetPeriodData(PERIOD_MIN5);
        ASSERT_NE(bars, nullptr);
        EXPECT_EQ(Times(bars.get()), c.times);
        EXPECT_EQ(Volumes(bars.get()), c.volumes);
        EXPECT_FLOAT_EQ(bars->Last().fClose, c.lastClose);
    }
    // Out of the replay every stored bar is back, the cache untouched by the cut.
    StopReplay();
    // The period is not freed before this call, so it can be answered from the bars cached during
    // the replay; three full bars show that the cut was made on a copy.
    EXPECT_EQ(Volumes(stk->GetPeriodData(PERIOD_MIN5).get()), (std::vector<float>{5, 5, 5}));
}

TEST_F(ReplayPeriodData, TodaysTickBarsTakeThePlaceOfStoredOnesInAReplay)
{
    market.storedBars[PERIOD_MIN1] = Minutes(1, 10);  // 09:01 .. 09:10
    const std::vector<tagHISDATA> ticks = {MakeBar(At(90400), 1, 1, 1, 1, 7, 7), MakeBar(At(90500), 1, 1, 1, 1, 7, 7),
                                           MakeBar(At(90600), 1, 1, 1, 1, 7, 7)};
    // Live, the tick bars of 09:04 to 09:06 are no later than the last stored bar at 09:10 and add
    // nothing. In the replay at 09:06 the stored bars give way from the first tick bar on: three
    // of volume 1, then three of volume 7.
    const struct {
        bool replay;
        bool withTicks;
        std::vector<float> volumes;
    } cases[] = {
        {false, true, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},  // live: only ticks after the last stored bar
        {true, true, {1, 1, 1, 7, 7, 7}},
        {true, false, {1, 1, 1, 1, 1, 1}},                // no ticks: bars begun by 09:06 are kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.replay) + std::to_string(c.withTicks));
        market.tickBars[PERIOD_MIN1] = c.withTicks ? ticks : std::vector<tagHISDATA>();
        if (c.replay) Replay(At(90600));
        else StopReplay();
        EXPECT_EQ(Volumes(stk->GetPeriodData(PERIOD_MIN1).get()), c.volumes);
    }
}

TEST_F(ReplayPeriodData, TheReplayDaysBarIsRebuiltFromTheTicksUpToTheReplayTime)
{
    for (int date : {20240301, 20240304, 20240305})
        market.storedBars[PERIOD_DAY].push_back(MakeBar(MakeTime(date, 0), 20, 30, 5, 25, 100, 2500));
    // One bar per tick: its own volume and amount.
    market.tickBars[PERIOD_TICK] = {MakeBar(At(90010), 10, 10, 10, 10, 1, 10), MakeBar(At(91000), 12, 12, 12, 12, 2, 24),
                                    MakeBar(At(92000), 9, 9, 9, 9, 3, 27), MakeBar(At(93000), 11, 11, 11, 11, 1, 11)};
    // Up to 09:15 two ticks count: open 10, high and close 12, volume 1 + 2 = 3, amount 10 + 24 =
    // 34. By 09:25 the tick at 9 sets low and close and brings 6 and 61. At 09:30 the last tick is
    // in and the stored bar is used, but a recalled day is still built from its ticks: volume 7,
    // amount 72.
    const struct {
        time32_t replay;
        bool recalled;      // the day is recalled: its ticks come cut at the replay time
        int count;          // day bars up to the replay day
        tagHISDATA last;    // the replay day's
    } cases[] = {
        {At(91500), false, 2, MakeBar(MakeTime(20240304, 0), 10, 12, 10, 12, 3, 34)},
        {At(92500), false, 2, MakeBar(MakeTime(20240304, 0), 10, 12, 9, 9, 6, 61)},
        {At(93000), false, 2, MakeBar(MakeTime(20240304, 0), 20, 30, 5, 25, 100, 2500)},  // whole day: as stored
        {At(93000), true, 2, MakeBar(MakeTime(20240304, 0), 10, 12, 9, 11, 7, 72)},
        {At(85900), false, 1, MakeBar(MakeTime(20240301, 0), 20, 30, 5, 25, 100, 2500)},  // no trade yet: no bar
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.replay);
        // The recall state lives in the store and lasts beyond one case, so each case sets or ends
        // it before asking for bars.
        if (c.recalled) store.GetRecallState().BeginRecall(20240304);
        else store.GetRecallState().EndRecall();
        Replay(c.replay);
        std::unique_ptr<CStkHisData> bars = stk->GetPeriodData(PERIOD_DAY);
        ASSERT_NE(bars, nullptr);
        ASSERT_EQ(bars->GetCount(), c.count);
        const tagHISDATA& got = bars->Last();
        EXPECT_EQ(got.time, c.last.time);
        EXPECT_EQ((std::vector<float>{got.fOpen, got.fHigh, got.fLow, got.fClose, got.fVolume, got.fAmount}),
                  (std::vector<float>{c.last.fOpen, c.last.fHigh, c.last.fLow, c.last.fClose, c.last.fVolume,
                                      c.last.fAmount}));
    }
}

// A recalled day is shown as if it were today: the day bars end with it, its bar built from its
// ticks (also when no day bar of it was stored); with the live display all stored bars are back.
TEST_F(ReplayPeriodData, ARecalledDayEndsTheDayBarsWithItsBarFromItsTicks)
{
    market.tickBars[PERIOD_TICK] = {MakeBar(At(90010), 10, 10, 10, 10, 1, 10), MakeBar(At(91000), 12, 12, 12, 12, 2, 24),
                                    MakeBar(At(92000), 9, 9, 9, 9, 3, 27), MakeBar(At(93000), 11, 11, 11, 11, 1, 11)};
    const tagHISDATA recalled = MakeBar(MakeTime(20240304, 0), 10, 12, 9, 11, 7, 72);
    // The second and third rows have no stored bar for 4 March, and it is built all the same; a
    // stored 5 March is dropped while the recalled day is shown. Close 11 is that of the last
    // tick, 25 that of a stored bar.
    const struct {
        std::vector<int> stored;
        bool shown;                  // the windows show the recalled day (Ctrl+H not pressed)
        std::vector<time32_t> times;
        float lastClose;
    } cases[] = {
        {{20240301, 20240304, 20240305}, true, {MakeTime(20240301, 0), MakeTime(20240304, 0)}, 11},
        {{20240301, 20240305}, true, {MakeTime(20240301, 0), MakeTime(20240304, 0)}, 11},
        {{20240301}, true, {MakeTime(20240301, 0), MakeTime(20240304, 0)}, 11},
        {{20240301, 20240304, 20240305}, false, {MakeTime(20240301, 0), MakeTime(20240304, 0), MakeTime(20240305, 0)}, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored.size()) + (c.shown ? " shown" : " live"));
        market.storedBars[PERIOD_DAY].clear();
        for (int date : c.stored) market.storedBars[PERIOD_DAY].push_back(MakeBar(MakeTime(date, 0), 20, 30, 5, 25, 100, 2500));
        // The stored list has just been replaced, so the day bars cached for the case before have
        // to go.
        stk->FreePeriodData(PERIOD_DAY);
        store.GetRecallState().BeginRecall(20240304);
        store.GetRecallState().SetHistoryDisplay(c.shown);
        std::unique_ptr<CStkHisData> bars = stk->GetPeriodData(PERIOD_DAY);
        ASSERT_NE(bars, nullptr);
        EXPECT_EQ(Times(bars.get()), c.times);
        const tagHISDATA& got = bars->Last();
        EXPECT_FLOAT_EQ(got.fClose, c.lastClose);
        // In the live display the last bar is the stored one of 5 March, which has nothing to do
        // with the recalled bar.
        if (c.shown)
            EXPECT_EQ((std::vector<float>{got.fOpen, got.fHigh, got.fLow, got.fVolume, got.fAmount}),
                      (std::vector<float>{recalled.fOpen, recalled.fHigh, recalled.fLow, recalled.fVolume, recalled.fAmount}));
    }
    store.GetRecallState().EndRecall();
}

TEST_F(ReplayPeriodData, TrainingScalesTheFourPricesWhenAsked)
{
    market.storedBars[PERIOD_DAY] = {MakeBar(MakeTime(20240301, 0), 10, 20, 5, 15, 100, 1500)};
    // The factor here is the one expected in the result, not the one passed on: Replay gets 1.1 in
    // each case, and only training with scaling asked for turns open 10 into 11.
    const struct {
        bool training;
        bool scalePrices;
        float factor;
    } cases[] = {{true, true, 1.1f}, {true, false, 1}, {false, true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.training) + std::to_string(c.scalePrices));
        Replay(At(100000), c.training, 1.1f);
        // The period is not freed between the cases, so the scaling must not reach the cached
        // bars: otherwise the second case would find 11 where it expects 10.
        std::unique_ptr<CStkHisData> bars = stk->GetPeriodData(PERIOD_DAY, 0, 0, 0, 0, c.scalePrices);
        ASSERT_NE(bars, nullptr);
        const tagHISDATA& bar = (*bars)[0];
        EXPECT_FLOAT_EQ(bar.fOpen, 10 * c.factor);
        EXPECT_FLOAT_EQ(bar.fHigh, 20 * c.factor);
        EXPECT_FLOAT_EQ(bar.fLow, 5 * c.factor);
        EXPECT_FLOAT_EQ(bar.fClose, 15 * c.factor);
        EXPECT_FLOAT_EQ(bar.fVolume, 100);
    }
}

}  // namespace

namespace {

// Day 1 of month 1 in the made-up lunar table below. The unnamed namespace is the same one as at
// the top, so the PeriodData fixture can be used again here.
constexpr int kLunarBaseDate = 20240301;

// Ten-day lunar months from 2024-03-01, a solar term starting every fifth day.
bool TenDayLunarMonths(time32_t t, tagLUNAR_DATE& day)
{
    // Days since the base date, widened before the subtraction so that it cannot overflow 32 bits.
    // For example, k = 10 is day 1 of month 2 and starts term 3, while k = 13 is day 4 of month 2
    // and starts none.
    const long long k = (static_cast<long long>(t) - MakeTime(kLunarBaseDate, 0)) / 86400;
    // The false result tells the caller that the table has no lunar date for this day.
    if (k < 0) return false;
    day.nYear = 2024;
    day.nMonth = static_cast<int>(1 + k / 10);
    day.nDay = static_cast<int>(1 + k % 10);
    day.nTerm = k % 5 == 0 ? static_cast<int>(1 + k / 5) : 0;
    return true;
}

TEST_F(PeriodData, LunarModesFoldByTheLunarTable)
{
    // Twenty calendar days from lunar day 4 of month 1.
    for (int k = 3; k < 23; ++k) {
        const time32_t t = MakeTime(kLunarBaseDate, 0) + k * 86400;
        market.storedBars[PERIOD_DAY].push_back(MakeBar(t, 1, 1, 1, 1, 1, 1));
    }
    // The lookup is set globally like the options, but the fixture's destructor does not clear it,
    // so the test takes it out again itself.
    SetLunarDayLookup(TenDayLunarMonths);
    struct Case {
        int mode;
        int fixedStartDay;  // 0: months begin at the first bar's lunar day
        std::vector<float> volumes;
    };
    // The bars are k = 3 to 22 and terms start at k = 5, 10, 15 and 20, which gives 2, 5, 5, 5, 3
    // for mode 4. Mode 5 splits at terms 3 and 5 only, mode 2 at term 3 only. Lunar months from
    // day 4 begin again at k = 13; from day 2 they begin at k = 11 and 21, giving 8, 10, 2.
    const Case cases[] = {
        {4, 0, {2, 5, 5, 5, 3}},  // solar terms; the first bars take the term in force
        {5, 0, {7, 10, 3}},       // solar-term months: odd terms
        {2, 0, {7, 13}},          // seasons: term 3
        {1, 0, {20}},             // lunar years
        {0, 0, {10, 10}},         // lunar months from day 4
        {0, 2, {8, 10, 2}},       // lunar months from day 2
    };
    for (const Case& c : cases) {
        tagCUSTOM_PERIODS periods;
        periods.nLunarMode = 1;
        periods.nLunarLineKind = c.mode;
        SetCustomPeriods(periods);
        tagSTK_OPTIONS options;
        options.bLunarStartDayFixed = c.fixedStartDay != 0;
        options.nLunarStartDay = c.fixedStartDay;
        SetStkOptions(options);
        std::unique_ptr<CStkHisData> bars = stk->GetPeriodData(PERIOD_MULTI_DAY);
        ASSERT_NE(bars, nullptr);
        EXPECT_EQ(Volumes(*bars), c.volumes) << "mode " << c.mode << " start " << c.fixedStartDay;
    }
    // The periods of the last case still have the lunar mode on, so it is the missing lookup alone
    // that makes the twenty days fold in fives.
    SetLunarDayLookup(nullptr);
    // Without the table the Gregorian N-period mode folds.
    EXPECT_EQ(Volumes(*stk->GetPeriodData(PERIOD_MULTI_DAY)), (std::vector<float>{5, 5, 5, 5}));
}

}  // namespace
