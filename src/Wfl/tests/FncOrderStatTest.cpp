/*
 * Runs one-line formulas with BUYSHARES and TRADESHARES against prepared order statistics and
 * checks which record each bar receives. A test fills the stored or live records, installs bars of
 * a chosen period with UseBars, runs the formula and reads the output lines back. The runner works
 * on a market index with its own session unless a test swaps the security. Bars and records must
 * be in place before Run, since the lines are computed there.
 */
#include <gtest/gtest.h>

#include "RunnerFixture.h"
#include "Wfl/RunErrors.h"

using namespace wfltest;

namespace {

// The market index of "TW" with a session of its own, 09:00-13:30.
class FncOrderStatTest : public CRunnerTest {
protected:
    // With nOrderStatDays at 0 no day is dropped, so records of several days stay usable until a
    // test sets a limit.
    FncOrderStatTest()
    {
        index = NewSessionStock("TW", "#001", {"9:00-13:30"}, 20240304, 20240304);
        index->AddFlags(STK_FLAG_INDEX);
        index->SetClassBinding(std::make_shared<std::pair<int, int>>(0, 1));
        markets.Get("TW").indexStk = index;
        runner.SetStock(index);
        data.storedRange.dwWord[0] = 1;
        data.settings.nOrderStatDays = 0;
    }

    // The two filled values differ by a factor of 10, so a function that reads the wrong one is
    // noticed: BUYSHARES gives buy itself and TRADESHARES gives buy * 10.
    static tagORDER_STAT Record(int ymd, int hhmmss, float buy)
    {
        tagORDER_STAT r{};
        r.time = MakeTime(ymd, hhmmss);
        r.fValue[0] = buy;
        r.fValue[2] = buy * 10;
        return r;
    }

    void UseBars(const std::vector<time32_t>& times, int period)
    {
        bars.clear();
        for (time32_t t : times)
            bars.push_back(MakeBar(t, 1, 1, 1, 1, 1));
        // The runner gets a plain pointer, so the member his has to keep the data alive until the
        // run is over.
        his = MakeHisData(bars, period);
        runner.SetHisData(his.get());
    }

    std::vector<float> Values()
    {
        const CDataArray& line = Line(0);
        return std::vector<float>(line.GetData(), line.GetData() + line.GetSize());
    }

    std::shared_ptr<CStk> index;
};

// Both refusals are silent: the run succeeds and the line merely has no valid item. The first run
// uses day bars, the second intraday bars on a security without a session.
TEST_F(FncOrderStatTest, OnlyIntradayBarsOfASecurityWithSessions)
{
    data.storedStats = {Record(20240304, 90500, 5)};
    EXPECT_EQ(Run("X:BUYSHARES;"), RUN_OK);  // day bars
    EXPECT_EQ(Line(0).GetFirstValid(), -1);
    UseBars({MakeTime(20240304, 90500)}, 3);
    runner.SetStock(stk);  // no session of its own
    ASSERT_EQ(Run("X:BUYSHARES;"), RUN_OK);
    EXPECT_EQ(Line(0).GetFirstValid(), -1);
}

TEST_F(FncOrderStatTest, MinuteBarsTakeTheRecordOfTheirMinuteOrTheDaysLast)
{
    data.storedStats = {Record(20240301, 90500, 3), Record(20240304, 90400, 4), Record(20240304, 90500, 5)};
    UseBars({MakeTime(20240301, 90500), MakeTime(20240302, 90500), MakeTime(20240304, 90500),
             MakeTime(20240304, 90600)},
            3);
    ASSERT_EQ(Run("X:BUYSHARES; Y:TRADESHARES;"), RUN_OK);
    // March 2 has no record and gets 0, yet counts as valid. 09:05 on March 4 takes its own 5
    // rather than the 4 of 09:04, and 09:06, which has no record, falls back to the day's last,
    // again 5.
    EXPECT_EQ(Values(), (std::vector<float>{3, 0, 5, 5}));
    EXPECT_EQ(Line(0).GetFirstValid(), 0);
    EXPECT_FLOAT_EQ(Line(1)[2], 50.0f);
    EXPECT_EQ(data.statLoads, 1);  // both functions of the run share one load
}

TEST_F(FncOrderStatTest, TickBarsTakeTheRecordThatFollowsThem)
{
    data.storedStats = {Record(20240304, 90500, 1), Record(20240304, 90505, 2)};
    UseBars({MakeTime(20240304, 90400), MakeTime(20240304, 90401), MakeTime(20240304, 90504),
             MakeTime(20240304, 90505)},
            2);
    ASSERT_EQ(Run("X:BUYSHARES;"), RUN_OK);
    // The bar at 09:04:00 is a full 60 seconds ahead of the first record and stays without value;
    // one second later the record applies. 09:05:04 still shows 1, and 09:05:05 meets the second
    // record exactly.
    EXPECT_EQ(Values(), (std::vector<float>{0, 1, 1, 2}));
    EXPECT_EQ(Line(0).GetFirstValid(), 1);
}

TEST_F(FncOrderStatTest, OnlyTheLastDaysStay)
{
    data.settings.nOrderStatDays = 1;
    // Each of these days has a record at the session's end, 13:30, and its value is the day of the
    // month. The 7th stops at 10:00, so it counts as the running day and stays in addition to the
    // one completed day, the 6th.
    for (int ymd : {20240304, 20240305, 20240306})
        for (int clock : {100000, 133000})
            data.storedStats.push_back(Record(ymd, clock, static_cast<float>(ymd % 100)));
    data.storedStats.push_back(Record(20240307, 100000, 7));
    UseBars({MakeTime(20240304, 100000), MakeTime(20240305, 100000), MakeTime(20240306, 100000),
             MakeTime(20240307, 100000)},
            3);
    ASSERT_EQ(Run("X:BUYSHARES;"), RUN_OK);
    EXPECT_EQ(Line(0).GetFirstValid(), 2);
    EXPECT_EQ(Line(0)[2], 6.0f);
    EXPECT_EQ(Line(0)[3], 7.0f);
    // Without the current day only the last completed day stays.
    data.storedStats.pop_back();
    data.storedRange.dwWord[0] = 2;
    ASSERT_EQ(Run("X:BUYSHARES;"), RUN_OK);
    EXPECT_EQ(Line(0).GetFirstValid(), 2);
}

TEST_F(FncOrderStatTest, LiveRecordsFollowTheStoredOnes)
{
    data.storedStats = {Record(20240304, 90500, 5)};
    data.liveStats = {Record(20240304, 90600, 6)};
    UseBars({MakeTime(20240304, 90500), MakeTime(20240304, 90600)}, 3);
    runner.SetChartMode(1);
    data.shownInChart = false;
    ASSERT_EQ(Run("X:BUYSHARES;"), RUN_OK);
    runner.SetChartMode(0);
    // The 09:06 bar can get its 6 only from the live record; the stored ones end at 09:05.
    EXPECT_EQ(Values(), (std::vector<float>{5, 6}));
    // A chart run asks for the index's data and, once per spacing, its order statistics.
    ASSERT_EQ(data.dataRequests.size(), 2u);
    EXPECT_EQ(data.dataRequests[1].nKind, 1006);
    EXPECT_EQ(data.sendRequests.size(), 1u);
    ASSERT_EQ(runner.GetUsedStocks().size(), 1u);
}

}  // namespace
