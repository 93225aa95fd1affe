/*
 * Runs formulas whose quoted text reads another formula, period or security, and compares the
 * lines with values worked out from the fixture's bars. Formula sources go into library by name,
 * histories of other periods and securities into data by label and period number, and the runner
 * looks both up while it runs. A failed run is told by its error code and a result count of 0.
 */
#include "Wfl/FncRunner.h"

#include <gtest/gtest.h>

#include "RunnerFixture.h"
#include "Wfl/RunErrors.h"
#include "platform/base/Clock.h"

using namespace wfltest;

namespace {

// Week bars of the day bars: each week's last day, its close and summed volume.
std::vector<tagHISDATA> WeekBarsOf(const std::vector<tagHISDATA>& days)
{
    // A Monday or the first bar opens a week; the following days overwrite its time and close and
    // add their volume. Open, high and low stay those of the opening day.
    std::vector<tagHISDATA> weeks;
    for (const tagHISDATA& day : days) {
        std::tm tm{};
        LocalTime32(day.time, &tm);
        if (!weeks.empty() && tm.tm_wday != 1) {
            weeks.back().time = day.time;
            weeks.back().fClose = day.fClose;
            weeks.back().fVolume += day.fVolume;
        } else {
            weeks.push_back(day);
        }
    }
    return weeks;
}

class FncReferenceTest : public CRunnerTest {
protected:
    FncReferenceTest() { data.histories[{stk->GetStkLabel(), 9}] = WeekBarsOf(bars); }

    // The week (index into the week bars) of day bar i.
    int WeekOf(int i) const
    {
        // Week bars carry the time of their last day, so the first one not before day i is its
        // week.
        const std::vector<tagHISDATA> weeks = WeekBarsOf(bars);
        for (size_t w = 0; w < weeks.size(); ++w)
            if (weeks[w].time >= bars[static_cast<size_t>(i)].time)
                return static_cast<int>(w);
        return static_cast<int>(weeks.size()) - 1;
    }
};

TEST_F(FncReferenceTest, AFormulaOnWeeklyBarsFillsTheDaysOfEachWeek)
{
    // K defaults to 1, so the factor 2 in the expected values shows that the argument reached the
    // parameter.
    ASSERT_EQ(library.Add("WCL", 0, "INPUT: K(1,1,9,1); LV:C*K;"), 0);
    ASSERT_EQ(Run("X:\"WCL.LV#WEEK\"(2);"), RUN_OK);
    const std::vector<tagHISDATA> weeks = WeekBarsOf(bars);
    const CDataArray& x = Line(0);
    ASSERT_GE(x.GetFirstValid(), 0);
    for (int i = x.GetFirstValid(); i < 100; ++i)
        EXPECT_FLOAT_EQ(x[i], weeks[static_cast<size_t>(WeekOf(i))].fClose * 2) << i;
    EXPECT_EQ(data.periodsAsked.back(), 9);

    // Days after the last week bar keep its value.
    std::vector<tagHISDATA> shorter = weeks;
    shorter.pop_back();
    data.histories[{stk->GetStkLabel(), 9}] = shorter;
    ASSERT_EQ(runner.Run(), RUN_OK);
    EXPECT_FLOAT_EQ(Line(0)[99], shorter.back().fClose * 2);
}

TEST_F(FncReferenceTest, ThePreviousPeriodIsOneBarLater)
{
    // The volume indicator's lines cannot carry its name: the reference takes its first line.
    ASSERT_EQ(library.Add("VOL", 0, "VOLUME:VOL; MAVOL:VOL*2;"), 0);
    // With ## a day reads the bar before it, so A[1] is the volume of bar 0 and A starts one bar
    // after B. MAVOL is twice the volume, so reading the wrong line would show.
    ASSERT_EQ(Run("A:\"VOL##DAY\"; B:VOL;"), RUN_OK);
    EXPECT_EQ(Line(0).GetFirstValid(), Line(1).GetFirstValid() + 1);
    for (int i = 1; i < 100; ++i)
        EXPECT_FLOAT_EQ(Line(0)[i], bars[static_cast<size_t>(i - 1)].fVolume) << i;
    ASSERT_EQ(Run("A:\"VOL#DAY\";"), RUN_OK);
    EXPECT_EQ(Line(0).GetFirstValid(), 0);
    EXPECT_FLOAT_EQ(Line(0)[5], bars[5].fVolume);
    EXPECT_TRUE(data.periodsAsked.empty());  // the bound history serves its own period
}

TEST_F(FncReferenceTest, FieldsOfOtherSecurities)
{
    EXPECT_EQ(Run("X:\"SZ000001$CLOSE\";"), RUN_ERR_NO_SECURITY);
    EXPECT_EQ(runner.GetResultCount(), 0);

    const std::shared_ptr<CStk> other = NewStock("TW", "2317", "鴻海");
    // This history begins at bar 10 of the chart, so bars 0 to 9 have no value, and the added 1000
    // tells its closes from those of the bound security.
    std::vector<tagHISDATA> later(bars.begin() + 10, bars.end());
    for (tagHISDATA& bar : later)
        bar.fClose += 1000;
    data.histories[{other->GetStkLabel(), 8}] = later;
    ASSERT_EQ(Run("X:\"TW2317$CLOSE\";"), RUN_OK);
    EXPECT_EQ(Line(0).GetFirstValid(), 10);
    EXPECT_FLOAT_EQ(Line(0)[10], bars[10].fClose + 1000);
    ASSERT_EQ(runner.GetUsedStocks().size(), 1u);
    EXPECT_EQ(runner.GetUsedStocks()[0], other);

    // The label is tried as written, in upper and lower case, then as an id.
    ASSERT_EQ(Run("X:\"tw2317$CLOSE\";"), RUN_OK);
    EXPECT_EQ(Line(0).GetFirstValid(), 10);
    data.byId["TX2317"] = other;
    EXPECT_EQ(Run("X:\"TX2317$CLOSE\";"), RUN_OK);

    // Field 6 is the share capital on every bar.
    tagFINANCE_DATA finance{};
    finance.fValue[kFinanceFloatShares - 1] = 5000.0f;
    other->SetFinance(finance);
    ASSERT_EQ(Run("X:\"TW2317$CAPITAL\";"), RUN_OK);
    EXPECT_EQ(Line(0).GetFirstValid(), 0);
    EXPECT_FLOAT_EQ(Line(0)[50], 5000.0f);
}

TEST_F(FncReferenceTest, AFormulaTheLibraryLostFailsTheRun)
{
    ASSERT_EQ(library.Add("GONE", 0, "G:C;"), 0);
    ASSERT_EQ(library.Add("TEST", 0, "X:\"GONE.G\"+1;"), 0);
    CTestLibrary empty;
    // TEST was compiled while GONE existed; swapping in an empty library makes the lookup fail at
    // run time instead.
    runner.SetServices(&data, &empty);
    runner.SetFormula(library.Get("TEST", 0));
    EXPECT_EQ(runner.Run(), RUN_ERR_NO_FORMULA);
    EXPECT_EQ(runner.GetResultCount(), 0);
}

TEST_F(FncReferenceTest, ReferencesThatComeRoundAgainFailCleanly)
{
    ASSERT_EQ(library.Add("A", 0, "AV:C;"), 0);
    ASSERT_EQ(library.Add("B", 0, "BV:\"A.AV\"+1;"), 0);
    // A is stored without references first, then B on top of it; replacing A last closes the ring
    // A, B, A.
    ASSERT_EQ(library.Add("A", 0, "AV:\"B.BV\"+1;"), 0);
    runner.SetFormula(library.Get("A", 0));
    EXPECT_EQ(runner.Run(), RUN_ERR_REF_NESTING);
    EXPECT_EQ(runner.GetResultCount(), 0);
    // Nothing stays taken: the engine runner is free and the runner runs other formulas.
    ASSERT_TRUE(engineRunner->TryAcquire());
    engineRunner->Release();
    ASSERT_EQ(Run("X:\"B.BV\";"), RUN_ERR_REF_NESTING);
    // B is not stored again: it finds A by name at run time, so a plain A breaks the ring and B
    // gives close + 1.
    ASSERT_EQ(library.Add("A", 0, "AV:C;"), 0);
    ASSERT_EQ(Run("X:\"B.BV\";"), RUN_OK);
    EXPECT_FLOAT_EQ(Line(0)[3], bars[3].fClose + 1);
}

TEST_F(FncReferenceTest, ReferencesNestOnlySoDeep)
{
    ASSERT_EQ(library.Add("L0", 0, "LV:C;"), 0);
    for (int level = 1; level <= kMaxRefNesting + 1; ++level)
        ASSERT_EQ(library.Add("L" + std::to_string(level), 0, "LV:\"L" + std::to_string(level - 1) + ".LV\"+1;"), 0);
    // Reading Ln from X takes n + 1 nested references, from X to Ln and down to L0. With n =
    // kMaxRefNesting - 1 that is exactly the limit.
    ASSERT_EQ(Run("X:\"L" + std::to_string(kMaxRefNesting - 1) + ".LV\";"), RUN_OK);
    EXPECT_FLOAT_EQ(Line(0)[0], bars[0].fClose + static_cast<float>(kMaxRefNesting - 1));
    EXPECT_EQ(Run("X:\"L" + std::to_string(kMaxRefNesting + 1) + ".LV\";"), RUN_ERR_REF_NESTING);
}

TEST_F(FncReferenceTest, ArgumentsLeaveTheStackAlsoWithoutData)
{
    ASSERT_EQ(library.Add("WCL", 0, "INPUT: K(1,1,9,1); LV:C*K;"), 0);
    data.histories.clear();  // no weekly bars
    // The reference has no value, so neither has the sum, but its argument 2 must still come off
    // the stack; left there, it would show in the used slots.
    ASSERT_EQ(Run("X:5+\"WCL.LV#WEEK\"(2); Y:7;"), RUN_OK);
    EXPECT_EQ(Line(0).GetFirstValid(), -1);
    EXPECT_FLOAT_EQ(Line(1)[0], 7.0f);
    EXPECT_EQ(runner.GetUsedSlots(), 0);
}

TEST_F(FncReferenceTest, ChartRunsAskTheDriverAtMostOncePerSpacing)
{
    time32_t now = MakeTime(20240305, 100000);
    // The lambda captures nothing, so it reaches the local now through a static pointer. The
    // source must be reset before now goes out of scope.
    static time32_t* clock = nullptr;
    clock = &now;
    SetWallClockSource([] { return static_cast<LONGLONG>(*clock) * 1000; });
    const std::shared_ptr<CStk> other = NewStock("TW", "2317", "鴻海");
    data.histories[{other->GetStkLabel(), 8}] = bars;
    ASSERT_EQ(library.Add("TEST", 0, "X:\"TW2317$CLOSE\";"), 0);
    runner.SetFormula(library.Get("TEST", 0));
    runner.SetChartMode(1);
    // The steps add up: the runs happen 0, 100, 300, 600, 601, 901 and 902 s after the start.
    for (const int step : {0, 100, 200, 300, 1, 300, 1}) {
        now += step;
        ASSERT_EQ(runner.Run(), RUN_OK);
    }
    runner.SetChartMode(0);
    ASSERT_EQ(runner.Run(), RUN_OK);
    SetWallClockSource(nullptr);
    // Asked at the start, 301 s later, and 301 s after that; each time with a quote request.
    ASSERT_EQ(data.dataRequests.size(), 3u);
    EXPECT_EQ(data.dataRequests[0].strLabel, "TW2317");
    EXPECT_EQ(data.dataRequests[0].nKind, 4);
    EXPECT_EQ(data.dataRequests[0].nCount, 4);
    EXPECT_EQ(data.quoteRequests.size(), 3u);
}

TEST_F(FncReferenceTest, QuoteFields)
{
    tagSTK_REPORT& r = stk->GetReport();
    // Prices come back rounded to six significant digits: 1234.5678 gives 1234.57 and 1.2345678
    // gives 1.23457.
    r.fHigh = 1234.5678f;
    r.fLow = 12.345678f;
    r.fOpen = 1.2345678f;
    r.fAmplitude = 250.0f;
    r.fTurnover = 150.0f;
    r.fBuyPrice45[1] = 2.0f;
    r.fSellVolume45[0] = 3.0f;
    // Fields 13 and 37 are divided by 100, 250 to 2.5 and 150 to 1.5. Field 57 is the sum of the 2
    // and 3 set above.
    const struct {
        int field;
        float expected;
    } cases[] = {
        {5, 1234.57f}, {6, 12.3457f}, {4, 1.23457f}, {13, 2.5f}, {37, 1.5f}, {57, 5.0f}, {1, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(runner.GetQuoteField(stk, c.field), c.expected) << c.field;
    stk->AddFlags(STK_FLAG_FUTURES);
    EXPECT_FLOAT_EQ(runner.GetQuoteField(stk, 37), 150.0f);

    EXPECT_EQ(runner.GetQuoteField(stk, 55), -1.0f);
    data.latestTick = MakeTime(20240305, 133000);
    // This date is above 2^24, where a float holds even integers only; the expected literal rounds
    // the same way, so the exact comparison holds.
    EXPECT_EQ(runner.GetQuoteField(stk, 55), 20240305.0f);
    EXPECT_EQ(runner.GetQuoteField(stk, 56), 1240305.0f);
    EXPECT_EQ(runner.GetQuoteField(stk, 58), -1.0f);  // no trading session of its own
}

}  // namespace
