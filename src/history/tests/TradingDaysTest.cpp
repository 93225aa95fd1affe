// Trading days of minute bars: day numbers and reference times with and without a market
// configuration, the day turn at 06:30 (05:30 in US summer time), night sessions, and the
// result pair alone.
#include "history/TradingDays.h"

#include <gtest/gtest.h>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/StkHisData.h"
#include "TickDayTestSupport.h"

namespace {

// Session 2: a night session from 15:00 to 05:00 before the day session 08:45-13:45.
const char* kNightConfig = R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <version>6.0.3</version>
  <general label="TW" shortname="期" name="期貨" main_index="" static="0" depth="5"/>
  <openclose_list>
    <openclose id="2" trade_t0="15:00-5:00" trade_t1="8:45-13:45" clearjob="14:50" closejob="14:00" timezone="8"/>
  </openclose_list>
  <group_list><group id="1" name="期貨"/></group_list>
  <block_list>
    <block id="1" name="期貨" commo="TX" sector="1" group="1">
      <class regex="23.+" id="1" name="期貨" type="期貨" openclose="2"/>
    </block>
  </block_list>
</root>
)";

// Bars every step seconds from first to last (both included).
void AddRun(CStkHisData& bars, time32_t first, time32_t last, int step = 60)
{
    // The last bar is included only when the span is a whole number of steps: 09:05 to 13:30 in
    // steps of 300 ends on 13:30 exactly, while 09:01 would stop at 13:26.
    for (time32_t t = first; t <= last; t += step) {
        const tagHISDATA bar{t, 100, 100, 100, 100, 1, 0, {}};
        bars.Append(&bar, 1);
    }
}

// One stretch of bars with the answer expected for all of them: the day number counts back from
// the newest day, so 0 is the last day and 1 the day before it. Two runs may carry the same day
// and reference, as the night and day sessions do below.
struct tagDAY_RUN {
    time32_t first;
    time32_t last;
    int day;
    time32_t reference;
};

// Assigns the days of the runs laid end to end and checks every bar's day and reference.
void ExpectDays(CStk& stk, int kind, const std::vector<tagDAY_RUN>& runs, std::pair<int, int> result)
{
    CStkHisData bars(0, kind);
    const int step = kind == PERIOD_MIN5 ? 300 : 60;
    for (const tagDAY_RUN& run : runs) AddRun(bars, run.first, run.last, step);
    // The list is sized to the bar count before the call, because an empty list asks for the
    // result pair alone.
    TradingDayList days(static_cast<size_t>(bars.GetCount()));
    EXPECT_EQ(AssignTradingDays(stk, &bars, days), result);
    // The index runs on across the runs. The loops below must repeat the bounds and step of
    // AddRun, or bars would be compared with another run's expectation.
    int i = 0;
    for (const tagDAY_RUN& run : runs)
        for (time32_t t = run.first; t <= run.last; t += step, ++i) {
            EXPECT_EQ(days[i].first, run.day) << i;
            EXPECT_EQ(days[i].second, run.reference) << i;
        }
}

class TradingDaysTest : public TickDayTest {
protected:
    // The default argument keeps the fixture default-constructible, as TEST_F needs, and still
    // lets a derived fixture pass false.
    explicit TradingDaysTest(bool configured = true) : TickDayTest(configured) {}
};

class TradingDaysUnconfiguredTest : public TradingDaysTest {
protected:
    TradingDaysUnconfiguredTest() : TradingDaysTest(false) {}
};

TEST_F(TradingDaysTest, TwoDaysOfBarsByTheSession)
{
    for (int kind : {PERIOD_MIN1, PERIOD_MIN5}) {
        // A bar carries the end of its interval, so a session opening at 09:00 starts with 09:01
        // in one-minute bars and 09:05 in five-minute bars.
        const int first = kind == PERIOD_MIN1 ? 90100 : 90500;
        ExpectDays(*m_stk, kind,
                   {{At(first, 20240304), At(133000, 20240304), 1, At(133000, 20240304)},
                    {At(first), At(133000), 0, At(133000)}},
                   {0, 0});
    }
}

TEST_F(TradingDaysUnconfiguredTest, TwoDaysOfBarsByTheirPause)
{
    // Without a configuration the gap from 13:30 to 09:01 on the next day is what parts the two
    // days; the answers equal those of the configured case.
    ExpectDays(*m_stk, PERIOD_MIN1,
               {{At(90100, 20240304), At(133000, 20240304), 1, At(133000, 20240304)},
                {At(90100), At(133000), 0, At(133000)}},
               {0, 0});
}

TEST_F(TradingDaysUnconfiguredTest, WithoutPauseOrNightTheDayTurnsAtHalfPastSix)
{
    const struct {
        int date;
        int turn;  // hhmmss
    } cases[] = {{20240305, 63000}, {20240702, 53000}};  // winter, and US summer time
    // A day ending before 07:00 is known by its first bar.
    for (const auto& c : cases) {
        // In the winter case the runs are 06:00-06:29 and 06:30-07:00. They lie one step apart, so
        // no pause can part them and the clock alone decides. The older run expects its first bar,
        // 06:00, as reference, the newer its last, 07:00.
        const time32_t turn = At(c.turn, c.date);
        ExpectDays(*m_stk, PERIOD_MIN1,
                   {{turn - 1800, turn - 60, 1, turn - 1800}, {turn, turn + 1800, 0, turn + 1800}}, {0, 1});
    }
}

TEST_F(TradingDaysUnconfiguredTest, ANightDayEndingBeforeSevenIsKnownByItsFirstBar)
{
    // The older run ends at 04:59, so its reference is its opening bar at 20:01 and not its last.
    // The first member of the result is 1 here, against 0 in the runs without a night.
    ExpectDays(*m_stk, PERIOD_MIN1,
               {{At(200100, 20240304), At(45900), 1, At(200100, 20240304)},
                {At(84600), At(134500), 0, At(134500)}},
               {1, 0});
}

class TradingDaysNightTest : public TickStoreTest {
protected:
    TradingDaysNightTest() { ConfigureMarket(*m_market, *m_stk, kNightConfig); }
};

TEST_F(TradingDaysNightTest, TheNightSessionBelongsToTheNextTradingDay)
{
    // The second and third runs form one day despite the pause from 05:00 to 08:46: both expect
    // day 0 and the close at 13:45 that follows the night, even for bars stamped before midnight.
    ExpectDays(*m_stk, PERIOD_MIN1,
               {{At(84600, 20240304), At(134500, 20240304), 1, At(134500, 20240304)},
                {At(150100, 20240304), At(50000), 0, At(134500)},
                {At(84600), At(134500), 0, At(134500)}},
               {1, 31500});
}

TEST_F(TradingDaysTest, WithoutADayVectorOnlyTheResultIsGiven)
{
    CStkHisData bars(0, PERIOD_MIN1);
    AddRun(bars, At(90100), At(133000));
    // The list stays empty through the call: the function must neither write to it nor grow it.
    TradingDayList days;
    EXPECT_EQ(AssignTradingDays(*m_stk, &bars, days), std::make_pair(0, 0));
    EXPECT_TRUE(days.empty());

    CStkHisData dayBars(3, PERIOD_DAY);
    // The value 7 differs from the day numbers and times expected elsewhere, so a stray write
    // would show. Daily bars and null data must both give {0, 0} and leave the three entries as
    // they are.
    TradingDayList untouched(3, {7, 7});
    EXPECT_EQ(AssignTradingDays(*m_stk, &dayBars, untouched), std::make_pair(0, 0));
    EXPECT_EQ(AssignTradingDays(*m_stk, nullptr, untouched), std::make_pair(0, 0));
    EXPECT_EQ(untouched, TradingDayList(3, {7, 7}));
}

}  // namespace
