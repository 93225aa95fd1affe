// The signal engine over one security: signal marks of a formula line, the condition made from a
// formula, the chart's marks of a run, the time buckets, and the statistics of its signals.
#include "screening/ExplSeries.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ConditionFixtures.h"
#include "ExplFixtures.h"
#include "BaseObject/BarPeriods.h"
#include "BaseObject/StkHisData.h"
#include "Wfl/DataArray.h"
#include "formulas/CandlesForm.h"
#include "formulas/Exploration.h"
#include "formulas/Indicator.h"
#include "formulas/TradeSystem.h"
#include "screening/ExplRunner.h"
#include "screening/SignalMarks.h"

namespace {

// Returns what the marking leaves in a fresh array of eight zeros, so an unmarked bar reads 0. The
// array fixes the limit of the tests: last may be at most 7. from and to are the window in bars
// back; with both 0 a bar depends on its own value.
std::vector<int> Marks(const CDataArray* pSeries, int first, int last, int from = 0, int to = 0)
{
    std::vector<int> marks(8, 0);
    MarkSignalBars(marks.data(), pSeries, first, last, from, to);
    return marks;
}

TEST(MarkSignalBars, MarksThePositiveBarsOfTheRange)
{
    // Bars 1, 4 and 6 are the positive ones. The 0.00002 of bar 4 still counts as a signal while
    // the 0.00001 of the tiny series below does not, so the limit lies between the two and not at
    // zero.
    const auto pulses = MakeSeries({0, 1, 0, 0, 0.00002f, 0, 1, 0});
    EXPECT_EQ(Marks(pulses.get(), 0, 7), (std::vector<int>{0, 1, 0, 0, 1, 0, 1, 0}));
    // Marks sit at the bar's own index, not at its distance from first: the range 2 to 5 keeps bar
    // 4 at place 4 and drops bars 1 and 6.
    EXPECT_EQ(Marks(pulses.get(), 2, 5), (std::vector<int>{0, 0, 0, 0, 1, 0, 0, 0}));
    // The second argument is the first valid bar. Bars 0 and 1 hold 1 but lie before it, so of the
    // three ones just bar 2 is marked.
    const auto late = MakeSeries({1, 1, 1, 0, 0, 0, 0, 0}, 2);
    EXPECT_EQ(Marks(late.get(), 0, 7), (std::vector<int>{0, 0, 1, 0, 0, 0, 0, 0})) << "raised to the first valid bar";
    const auto tiny = MakeSeries({0.00001f, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(Marks(tiny.get(), 0, 7), std::vector<int>(8, 0));
    EXPECT_EQ(Marks(nullptr, 0, 7), std::vector<int>(8, 0));
    // A first valid bar of -1 stands for a series without valid values: its two ones mark nothing,
    // just as a null series does.
    const auto none = MakeSeries({1, 1}, -1);
    EXPECT_EQ(Marks(none.get(), 0, 7), std::vector<int>(8, 0));
    // A window of 0..3 bars back marks a bar when any of them was positive.
    EXPECT_EQ(Marks(pulses.get(), 0, 7, 0, 3), (std::vector<int>{0, 1, 1, 1, 1, 1, 1, 1}));
    // With from and to both 1 each bar looks at exactly the bar before it, so the pulses at 1, 4
    // and 6 appear at 2, 5 and 7.
    EXPECT_EQ(Marks(pulses.get(), 0, 7, 1, 1), (std::vector<int>{0, 0, 1, 0, 0, 1, 0, 1}));
    // A window reaching ahead (a negative start, as a damaged file may give) ends at the series' end.
    const auto early = MakeSeries({1, 0, 0});
    // Bar i looks from i-1 to i+2. Bar 0 finds the pulse in itself, bar 1 finds it one back, and
    // bar 2 sees bars 1 and up, where there is none. The series has three bars although the range
    // runs to 7, so the places behind it must stay 0.
    EXPECT_EQ(Marks(early.get(), 0, 7, -2, 1), (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0}));
}

TEST(CombineCondition, AFormulaBecomesItsOneCondition)
{
    const auto indicator = MakeFormula<CIndicator>("MACD", {"DIF", "DEA"}, {12, 26, 9});
    const auto screening = MakeFormula<CExploration>("突破", {""}, {20});
    const auto trading = MakeFormula<CTradeSystem>("均線", {"ENTERLONG", "EXITLONG"}, {});
    const auto candles = MakeFormula<CCandlesForm>("紅K", {""}, {});
    // One row for each formula class, with the kind, line and comparison that SetFormula must
    // derive from it. The indicator alone starts with a real comparison, 0; for the others -1 says
    // that no value is compared.
    const struct { CFormula* pFormula; int kind; int line; int compare; } cases[] = {
        {indicator.get(), 0, 0, 0},
        {screening.get(), 1, 0, -1},  // compares nothing
        {trading.get(), 2, 0, -1},    // any signal
        {candles.get(), 3, 0, -1},
    };
    // Three groups are filled first, so that SetFormula has something to replace. If it merely
    // appended, the total size would be 4.
    for (const auto& c : cases) {
        CCombineCondition combined;
        for (int group = 0; group < 3; ++group)
            combined.AddCondition(new CCondition, group);
        combined.SetFormula(c.pFormula, 9);
        ASSERT_EQ(combined.GetSize(), 1) << c.pFormula->m_strName;
        // Together with the total of 1 this shows that the remaining condition stands in the first
        // group and the other groups are empty.
        ASSERT_EQ(combined.GetFirstGroupSize(), 1) << c.pFormula->m_strName;
        const CCondition* pFirst = combined.GetFirstCondition();
        // Has to stop the test on failure, since the lines below read through the pointer.
        ASSERT_NE(pFirst, nullptr);
        EXPECT_EQ(combined.m_nKind, c.kind);
        EXPECT_EQ(pFirst->m_nKind, c.kind);
        EXPECT_EQ(pFirst->m_nPeriod, 9);
        EXPECT_EQ(pFirst->m_pFormula, c.pFormula);
        EXPECT_EQ(pFirst->m_nParamCount, c.pFormula->m_nParamCount);
        EXPECT_EQ(pFirst->m_CondParam.m_nLine, c.line) << c.pFormula->m_strName;
        EXPECT_EQ(pFirst->m_CondParam.m_nCompare, c.compare) << c.pFormula->m_strName;
    }
    // A condition without a formula has no first condition. Callers get null and must check for
    // it, as an engine without a condition has to.
    EXPECT_EQ(CCombineCondition().GetFirstCondition(), nullptr);
}

// Answers every run with the lines given, or with an error.
class CLinesRunner : public CExplRunner {
public:
    // Notes what the engine passed and computes nothing: the parameter values and the security are
    // ignored, and the outputs are whatever the test has put in m_lines. The formula and the bars
    // are kept as plain pointers for comparison, so they must outlive the checks.
    int RunFormula(const CFormula& formula, int nParams, const float*, const std::shared_ptr<CStk>&,
                   const CStkHisData* pHisData) override
    {
        ++m_nRuns;
        m_pFormula = &formula;
        m_nParams = nParams;
        m_pHisData = pHisData;
        return m_nError;
    }
    int GetOutputCount() const override { return static_cast<int>(m_lines.size()); }
    // Has no range check: i must lie between 0 and GetOutputCount() - 1. The caller gets a pointer
    // that m_lines goes on owning, valid until the lines are changed.
    const CDataArray* GetOutput(int i) const override { return m_lines[static_cast<size_t>(i)].get(); }

    std::vector<std::unique_ptr<CDataArray>> m_lines;
    // 0 lets the run succeed; another value is handed back as the run's error while the lines stay
    // in place.
    int m_nError = 0;
    int m_nRuns = 0;
    const CFormula* m_pFormula = nullptr;
    int m_nParams = 0;
    const CStkHisData* m_pHisData = nullptr;
};

// The chart's use: the engine over the chart's bars, marks in the chart's array.
struct tagCHART_RUN {
    // Wires the engine to this struct's own bars, runner and marks by plain pointers. The object
    // must therefore stay where it is, and marks must not be resized, once it is built. count must
    // be at least 1, as the first and the last bar are read for the time range.
    explicit tagCHART_RUN(const CCombineCondition& condition, int count) : engine(condition), bars(PricedDayBars(count))
    {
        engine.BorrowHisData(bars.get());
        engine.m_pRunner = &runner;
        engine.m_tStart = (*bars)[0].time;
        engine.m_tEnd = bars->Last().time;
        // 7 is none of the marks the engine writes (0, 1 and 2), so a bar it did not touch can be
        // told from one it set to 0. The fill has to come before the pointer is taken, because it
        // allocates the array.
        marks.assign(static_cast<size_t>(count), 7);
        engine.m_pChartMarks = marks.data();
        engine.m_nChartMarks = count;
    }
    CExplSeries engine;
    std::unique_ptr<CStkHisData> bars;
    CLinesRunner runner;
    std::vector<int> marks;
};

TEST(ExplSeries, TheChartMarksSignalsOfItsTimeRangeBySuccess)
{
    const auto screening = MakeFormula<CExploration>("突破", {""}, {20});
    CCombineCondition condition;
    condition.SetFormula(screening.get(), 8);
    tagCHART_RUN run(condition, 8);
    EXPECT_EQ(run.engine.m_nMode, 1);
    EXPECT_EQ(run.engine.m_nQuickMode, 0);
    // The limits lie an hour outside bars 2 and 6. They match no bar's time exactly, so the engine
    // has to find the bars inside the range: 2 to 6.
    run.engine.m_tStart = (*run.bars)[2].time - 3600;
    run.engine.m_tEnd = (*run.bars)[6].time + 3600;
    run.engine.m_nHoldBars = 2;
    run.engine.m_fTargetGain = 5;
    (*run.bars)[5].fHigh = 106;  // within 2 bars of bar 3's close: +6 %
    // Signals at bars 0, 1, 3, 6 and 7. Bars 0, 1 and 7 are outside the time range and keep their
    // 7. Bar 3 reaches 106 from a close of 100, which meets the target of 5 %, and gets 1. Bar 6
    // does not reach its target and gets 2.
    run.runner.m_lines.push_back(MakeSeries({1, 1, 0, 1, 0, 0, 1, 1}));
    ASSERT_EQ(run.engine.RunStock(), 1);
    run.engine.MarkChart();
    EXPECT_EQ(run.marks, (std::vector<int>{7, 7, 0, 1, 0, 0, 2, 7}));
    EXPECT_EQ(run.runner.m_pFormula, screening.get());
    // The formula was made with the one parameter value 20, and that count is what the runner must
    // be told.
    EXPECT_EQ(run.runner.m_nParams, 1);
    EXPECT_EQ(run.runner.m_pHisData, run.bars.get());
    // A failing run marks nothing.
    run.runner.m_nError = 5;
    // RunStock answers 0 on failure, not the error itself; the runner's code is found in
    // m_nLastError.
    EXPECT_EQ(run.engine.RunStock(), 0);
    EXPECT_EQ(run.engine.m_nLastError, 5);
    run.engine.MarkChart();
    // The earlier 1 at bar 3 and 2 at bar 6 are gone: marking writes the whole time range again,
    // so signals of a former run do not stay on the chart. Outside the range the 7s are still
    // untouched.
    EXPECT_EQ(run.marks, (std::vector<int>{7, 7, 0, 0, 0, 0, 0, 7}));
    // Without a condition nothing runs.
    const int runs = run.runner.m_nRuns;
    // This engine gets bars and a runner but no condition. The runner's unchanged count proves
    // that it stopped before calling the formula, not that the call came back empty.
    CExplSeries empty;
    empty.BorrowHisData(run.bars.get());
    empty.m_pRunner = &run.runner;
    EXPECT_EQ(empty.RunStock(), 0);
    EXPECT_EQ(run.runner.m_nRuns, runs);
}

TEST(ExplSeries, ATradingSystemConditionMarksItsSelectedSignalOrAny)
{
    const auto trading = MakeFormula<CTradeSystem>("均線", {"ENTERLONG", "EXITLONG"}, {});
    CCombineCondition condition;
    condition.SetFormula(trading.get(), 8);
    // The selector counts the lines from 1, with 0 for any. The first line signals at bar 0 and
    // the second at bar 2, so 0 marks both bars and 2 marks bar 2 alone.
    for (const auto& [selector, expected] : {std::pair{0, std::vector<int>{2, 0, 2, 0}}, {2, std::vector<int>{0, 0, 2, 0}}}) {
        // Set before the run below is built from the condition, so that its engine starts out with
        // this selector.
        condition.GetFirstCondition()->m_CondParam.m_nLine = selector;
        tagCHART_RUN run(condition, 4);
        run.runner.m_lines.push_back(MakeSeries({1, 0, 0, 0}));
        run.runner.m_lines.push_back(MakeSeries({0, 0, 1, 0}));
        run.engine.RunStock();
        run.engine.MarkChart();
        EXPECT_EQ(run.marks, expected) << "selector " << selector;
    }
}

// The time range is cut into 80 buckets and the width is rounded up: 800 seconds give 10, one
// second more gives 11. An empty or reversed range would give 0 or less, and since bucket numbers
// come from dividing by the width, it is held at 1.
TEST(ExplSeries, BucketsAreAtLeastOneSecondWide)
{
    const struct {
        int span;
        int width;
    } cases[] = {{800, 10}, {801, 11}, {0, 1}, {-5, 1}, {80, 1}, {81, 2}};
    for (const auto& c : cases) {
        CExplSeries engine;
        engine.m_tStart = 1000000;
        engine.m_tEnd = 1000000 + c.span;
        // A leftover count, to show that InitBuckets clears the counters as well as setting the
        // times.
        engine.m_successByBucket[3] = 4;
        engine.InitBuckets();
        EXPECT_EQ(engine.m_nBucketWidth, c.width) << c.span;
        EXPECT_EQ(engine.m_nFirstBucketTime, 1000000);
        // The last bucket starts 79 widths after the first. Because of the rounding that may lie
        // behind the end: 801 seconds give a start at 869.
        EXPECT_EQ(engine.m_bucketStart[79], 1000000 + 79 * c.width);
        EXPECT_EQ(engine.m_successByBucket[3], 0);
    }
}

// One security's signals measured on its own bars: ten day bars of 101/99/100 unless edited,
// a hold of three bars from the bar after the signal, entering at the signal bar's close.
class SignalStatsTest : public ::testing::Test {
protected:
    // The order matters in two places: the condition needs its formula before the engine takes it,
    // and InitBuckets needs the start and end times, from which it derives the bucket width. The
    // engine writes its counts through m_pCurrent, so the tests read them from m_entry.
    SignalStatsTest()
    {
        m_condition.SetFormula(m_formula.get(), 8);
        m_engine.SetCondition(m_condition);
        m_engine.BorrowHisData(m_bars.get());
        m_engine.m_pRunner = &m_runner;
        m_engine.m_spStk = m_stk;
        m_engine.m_tStart = (*m_bars)[0].time;
        m_engine.m_tEnd = m_bars->Last().time;
        m_engine.m_nUseDayBars = 0;
        m_engine.m_nHoldBars = 3;
        m_engine.m_fTargetGain = 5;
        m_engine.m_nPriceKind = 4;
        m_engine.InitBuckets();
        m_entry.spStk = m_stk;
        m_engine.m_pCurrent = &m_entry;
    }
    // Takes the indexes of the signal bars, not one mark per bar: {1, 9} means signals at bars 1
    // and 9. The list is stored under this security and formula and replaces the one set before.
    void Signals(std::vector<int> bars) { m_runner.m_marks[{m_stk.get(), m_formula.get()}] = std::move(bars); }

    // The formula, security, bars and runner are declared ahead of the engine that points at them.
    // Members are destroyed in reverse order, so these outlive it; keep that order when adding
    // fields.
    std::unique_ptr<CExploration> m_formula = MakeFormula<CExploration>("訊號", {""}, {});
    CCombineCondition m_condition;
    std::shared_ptr<CStk> m_stk = std::make_shared<CStk>();
    std::unique_ptr<CStkHisData> m_bars = PricedDayBars(10);
    CMarksRunner m_runner;
    CExplSeries m_engine;
    tagEXPL_RESULT m_entry;
    std::vector<tagEXPL_ENTER_DETAIL> m_details;
};

// A signal on bar s is held over bars s+1 to s+3. Reaching the target makes it a success even when
// the data ends early: from bar 8 there is one bar left, but its high of 111 is +11 %. Without
// that high the same signal is incomplete, since the missing bars might still have met the target.
// From bar 4 all of 5, 6 and 7 exist, so a best gain of +1 % is a failure, and the close of 97
// ends below the entry of 100.
TEST_F(SignalStatsTest, EachSignalIsASuccessAFailureOrIncomplete)
{
    struct tagEDIT {
        int bar;
        float high, low, close;
    };
    const struct {
        const char* name;
        int signal;
        std::vector<tagEDIT> edits;
        int nSuccesses, nFailures, nIncomplete, nSignals, below;
    } cases[] = {
        {"on the last bar: no entry bar", 9, {}, 0, 0, 1, 1, 0},
        {"target met before the cut", 8, {{9, 111, 99, 100}}, 1, 0, 0, 1, 0},
        {"a failure cut by the last bar", 8, {}, 0, 0, 1, 1, 0},
        {"a whole failure ending below", 4, {{7, 101, 96, 97}}, 0, 1, 0, 1, 1},
        {"at a bar below one price step", 4, {{4, 101, 0.001f, 100}}, 0, 0, 0, 0, 0},
        {"after a bar below one price step", 5, {{4, 101, 0.001f, 100}}, 0, 1, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_bars = PricedDayBars(10);
        for (const tagEDIT& e : c.edits) {
            (*m_bars)[e.bar].fHigh = e.high;
            (*m_bars)[e.bar].fLow = e.low;
            (*m_bars)[e.bar].fClose = e.close;
        }
        // Each case builds new bars, which frees the ones the engine was reading. The new ones
        // must be lent before the next run.
        m_engine.BorrowHisData(m_bars.get());
        Signals({c.signal});
        m_engine.RunEntry(&m_details);
        EXPECT_EQ(m_entry.nSuccesses, c.nSuccesses);
        EXPECT_EQ(m_entry.nFailures, c.nFailures);
        EXPECT_EQ(m_entry.nIncomplete, c.nIncomplete);
        EXPECT_EQ(m_entry.nSignals, c.nSignals);
        EXPECT_EQ(m_entry.nEndedBelowEntry, c.below);
        // The rate is taken over successes and failures. A case has at most one signal, so it is
        // 100 or 0, and it is 0 without a division when the signal was incomplete or not counted.
        EXPECT_FLOAT_EQ(m_entry.fSuccessRate, c.nSuccesses + c.nFailures > 0 ? 100.0f * c.nSuccesses : 0.0f);
        // The same vector goes through all six runs and holds one entry after each, so a run
        // replaces the details instead of adding to them. The uncounted signal at the bar with the
        // tiny low has its detail too.
        ASSERT_EQ(m_details.size(), 1u);
        EXPECT_EQ(m_details[0].tSignal, (*m_bars)[c.signal].time);
        EXPECT_EQ(m_details[0].nSuccessFlag, c.nSuccesses);
    }
}

TEST_F(SignalStatsTest, ASuccessIsDetailedAndCountedInItsBucket)
{
    (*m_bars)[3].fHigh = 116;  // three times the target
    (*m_bars)[4].fClose = 102;
    // The hold covers bars 2, 3 and 4. The high of 116 at bar 3 gives the best gain, 16 %, and the
    // close of 102 at bar 4 the final one, 2 %. As 16 is above 3 times 5, the signal counts as
    // twice and as thrice the target as well as a success.
    Signals({1});
    m_engine.RunEntry(&m_details);
    EXPECT_EQ(m_entry.nSuccesses, 1);
    EXPECT_EQ(m_entry.nTwiceTarget, 1);
    EXPECT_EQ(m_entry.nThriceTarget, 1);
    EXPECT_FLOAT_EQ(m_entry.fMaxProfit1, 16);
    ASSERT_EQ(m_details.size(), 1u);
    const tagEXPL_ENTER_DETAIL& d = m_details[0];
    EXPECT_EQ(d.tEntry, (*m_bars)[1].time);
    EXPECT_FLOAT_EQ(d.fEntryPrice, 100);
    EXPECT_FLOAT_EQ(d.fHighestHigh, 116);
    EXPECT_FLOAT_EQ(d.fLowestLow, 99);
    EXPECT_FLOAT_EQ(d.fLastClose, 102);
    EXPECT_FLOAT_EQ(d.fProfit1, 16);
    EXPECT_FLOAT_EQ(d.fProfit2, 2);
    EXPECT_EQ(d.nComplete, 1);
    // The success is booked at the time of entry, here the signal bar itself, and not when the
    // target was reached two bars later.
    const int bucket = ((*m_bars)[1].time - m_engine.m_nFirstBucketTime) / m_engine.m_nBucketWidth;
    EXPECT_EQ(m_engine.m_successByBucket[bucket], 1);
}

TEST_F(SignalStatsTest, AveragesDivideByAllCountedSignals)
{
    (*m_bars)[3].fHigh = 106;
    (*m_bars)[4].fClose = 102;
    Signals({1, 9});  // a success of +6 % / +2 %, and an incomplete signal
    m_engine.RunEntry(nullptr);
    EXPECT_EQ(m_entry.nSignals, 2);
    // The incomplete signal adds nothing to the sums but counts in the divisor: 6 / 2 = 3 and 2 /
    // 2 = 1. The success rate leaves it out and stays at 1 of 1.
    EXPECT_FLOAT_EQ(m_entry.fAvgProfit1, 3);
    EXPECT_FLOAT_EQ(m_entry.fAvgProfit2, 1);
    EXPECT_FLOAT_EQ(m_entry.fSuccessRate, 100);
    // Short: gains are measured downward.
    m_engine.m_nDirection = 1;
    (*m_bars)[3].fLow = 90;
    // The low of 90 is now a gain of 10 % and the close of 102 a loss of 2 %; halved over the two
    // signals that gives 5 and -1. One success, not two, shows that the counts start anew with
    // each run.
    m_engine.RunEntry(nullptr);
    EXPECT_EQ(m_entry.nSuccesses, 1);
    EXPECT_FLOAT_EQ(m_entry.fAvgProfit1, 5);
    EXPECT_FLOAT_EQ(m_entry.fAvgProfit2, -1);
}

TEST(CompareExplResults, OrdersByColumn)
{
    auto a = std::make_shared<CStk>();
    auto b = std::make_shared<CStk>();
    a->SetCode("1101");
    b->SetCode("2330");
    a->SetName("甲");
    b->SetName("乙");
    tagEXPL_RESULT ra{a, 1, 1, 5, 0, 50, 6, 3, 1};
    tagEXPL_RESULT rb{b, 2, 2, 0, 1, 60, 5, 4, 0};
    // -1 puts ra first, 1 puts rb first. The two entries lead in different columns, so a
    // comparison that favoured one side throughout would fail. Column 9 has no order and leaves
    // them equal.
    const int expected[] = {-1, 1, 1, -1, 1, 1, -1, 1, -1, 0};
    for (int column = 0; column < 10; ++column)
        EXPECT_EQ(CompareExplResults(ra, rb, column), expected[column]) << column;
    // An entry must compare equal to itself, or sorting by this function would have no consistent
    // order.
    EXPECT_EQ(CompareExplResults(ra, ra, 5), 0);
}

}  // namespace
