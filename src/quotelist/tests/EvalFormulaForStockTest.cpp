// A formula line's value for one security, as the quote lists compute it, over the engine's fake
// data provider; an indicator-report column computed with it; and the indicator-sort worker that
// fills a slot with it, run on the test's thread with a window that records what it posts.
#include "quotelist/EvalFormulaForStock.h"

#include <gtest/gtest.h>

#include <cfloat>

#include "Wfl/tests/RunnerFixture.h"
#include "formulas/FormulaCompile.h"
#include "formulas/FormulaTree.h"
#include "formulas/FormulaTreeLookup.h"
#include "formulas/StkIndiReport.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/WndHandle.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndStyles.h"
#include "quotelist/IndicatorSortWorker.h"
#include "quotelist/QuoteListMessages.h"
#include "BaseObject/StkMessages.h"
#include "settings/OptionSlots.h"
#include "widgets/WorkerGate.h"

namespace {

constexpr int kDayBars = 60;

// Records the worker's posted messages: (message, wParam, lParam).
class CPostLog : public CWnd {
public:
    CPostLog() { CreateEx(0, nullptr, "posts", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The window also receives messages of its own, for instance on creation; keeping these
        // three alone makes the counts and the last entry meaningful.
        if (message == WM_CALC_DONE || message == WM_CALC_PROGRESS || message == WM_STK_DATA_CHANGED)
            posts.push_back({message, wParam, lParam});
        return CWnd::WindowProc(message, wParam, lParam);
    }
    int Count(UINT message) const
    {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& post : posts) n += post.message == message;
        return n;
    }
    struct tagPOST {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<tagPOST> posts;
};

// Two securities with identical histories over fake markets and data. The fake provider and the
// formula lookup are installed as the runners' default services for the life of the fixture.
class EvalFormulaForStockTest : public ::testing::Test {
protected:
    EvalFormulaForStockTest()
    {
        for (const char* code : {"2330", "2317"}) {
            auto stk = std::make_shared<CStk>();
            stk->SetMarketIndex(m_markets.IndexOf("TW"));
            stk->SetCode(code);
            m_data.AddStock(stk);
            // Histories are keyed by label and period, so market and code are set beforehand.
            // Period 8 gets the sixty day bars.
            m_data.histories[{stk->GetStkLabel(), 8}] = m_dayBars;
            // Forty bars are more than the option's limit of 10 set below, so a count of 10 for
            // period 4 shows that the limit was applied.
            m_data.histories[{stk->GetStkLabel(), 4}] = wfltest::MakeDayBars(40);
            m_stocks.push_back(stk);
        }
        SetOptionValue(EOption::SkipSuspended, 0);
        SetOptionValue(EOption::BatchMinuteBars, 10);
        CFncRunner::SetDefaultServices(&m_data, &m_lookup);
    }
    // Runs before the members are destroyed, so the default services never point to a provider or
    // lookup that is gone.
    ~EvalFormulaForStockTest() override { CFncRunner::SetDefaultServices(nullptr, nullptr); }

    // The tests go on with the pointer AddFormula returns, not with the one created here. A
    // compile error is reported but does not stop the formula from being added.
    CFormula* Compile(const std::string& name, const std::string& source)
    {
        CFormula* f = CFormulaType::CreateFormula(FML_INDICATOR);
        f->m_strName = name;
        f->m_strSource = source;
        EXPECT_EQ(CompileFormula(*f, &m_tree), 0) << source;
        return m_tree.AddFormula(f, FML_INDICATOR, FALSE);
    }

    wfltest::CFakeMarkets m_markets;
    wfltest::CFakeDataProvider m_data;
    std::vector<tagHISDATA> m_dayBars = wfltest::MakeDayBars(kDayBars);  // bar i closes at 100 + i / 2
    std::vector<std::shared_ptr<CStk>> m_stocks;
    CFormulaTree m_tree;
    CFormulaTreeLookup m_lookup{&m_tree};
};

}  // namespace

// With sixty bars the last is bar 59, which closes at 100 + 59 / 2 = 129.5; bar 10 closes at 105.
// REF(C,100) reaches back further than the history goes, so it has no valid value at the last bar.
TEST_F(EvalFormulaForStockTest, TheLineAtTheLastBarOrTheAsOfBar)
{
    struct {
        const char* name;
        const char* source;
        bool history;
        int period;
        int line;
        int asOfBar;        // -1: the last bar; -2: before the first bar
        bool skipWithoutPrice;
        float lastPrice;
        int result;
        // Compared only when the result is 1; a case with result 0 expects the target to be left
        // alone.
        float value;
    } const cases[] = {
        {"close at the last bar", "X:C;", true, 8, 0, -1, false, 0, 1, 129.5f},
        {"close at the as-of day", "X:C;", true, 8, 0, 10, false, 0, 1, 105.0f},
        {"before the first bar", "X:C;", true, 8, 0, -2, false, 0, 0, 0},
        {"minute bars by the option", "N:DATACOUNT;", true, 4, 0, -1, false, 0, 1, 10.0f},
        {"day bars all", "N:DATACOUNT;", true, 8, 0, -1, false, 0, 1, static_cast<float>(kDayBars)},
        {"no valid value", "X:REF(C,100);", true, 8, 0, -1, false, 0, 0, 0},
        {"no such line", "X:C;", true, 8, 1, -1, false, 0, 0, 0},
        {"without bars", "X:5;", false, 8, 0, -1, false, 0, 1, 5.0f},
        {"no price, left out", "X:C;", true, 8, 0, -1, true, 0, 0, 0},
        {"a price, computed", "X:C;", true, 8, 0, -1, true, 131.0f, 1, 129.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetOptionValue(EOption::SkipSuspended, c.skipWithoutPrice ? 1.0f : 0.0f);
        m_stocks[0]->GetReport().fLast = c.lastPrice;
        CFormula* f = Compile(c.name, c.source);
        CFncRunner runner;
        runner.SetFormula(MakeRunUnit(*f));
        // Zero asks for the last bar. Case -2 lies one day before the first bar, so no bar
        // qualifies. Otherwise the time is an hour past the named bar, which must still select
        // that bar: 10 gives 105, not the close of bar 11.
        const time32_t asOf = c.asOfBar == -1 ? 0
            : c.asOfBar == -2           ? m_dayBars.front().time - 86400
                                        : m_dayBars[static_cast<size_t>(c.asOfBar)].time + 3600;
        // The provider collects the periods it was asked for across calls, so each case starts
        // from an empty list.
        m_data.periodsAsked.clear();
        // No case expects -1 as a value, so finding it afterwards proves that a failed evaluation
        // did not write to the target.
        float target = -1.0f;
        EXPECT_EQ(EvalFormulaForStock(runner, m_stocks[0], target, c.history, c.period, c.line, asOf), c.result);
        EXPECT_EQ(target, c.result ? c.value : -1.0f);
        // No history may be requested when the caller wants none, nor when the price test already
        // rules the security out: that test has to come before the data is loaded.
        EXPECT_EQ(m_data.periodsAsked.empty(), !c.history || (c.skipWithoutPrice && c.lastPrice == 0));
    }
}

TEST_F(EvalFormulaForStockTest, AReportColumnTakesEachSecuritysValue)
{
    CFormula* ma = Compile("MA5", "INPUT: N(3,1,100,1); M:MA(C,N);");
    CStkIndiReport report;
    ASSERT_EQ(report.LoadFile(&m_tree), 1);  // no file: fresh columns
    CCondition& c = report.GetColumn(2)->m_Condition;
    c.SetFormula(ma, 8);
    // Replaces the 3 in the formula's INPUT line. The closes of bars 55 to 59 are 127.5, 128,
    // 128.5, 129 and 129.5, with a mean of 128.5; a window of 3 would give 129, so the result also
    // shows which parameter was used.
    c.m_fParams[0] = 5;
    c.m_CondParam.m_nLine = 0;
    ASSERT_EQ(CalcReportColumn(report, 2, &m_stocks, 0), 1);
    for (const auto& stk : m_stocks) {
        ASSERT_NE(stk->GetCustomValues(), nullptr);
        EXPECT_EQ((*stk->GetCustomValues())[2], 128.5f);  // the closes of bars 55 to 59
        // Column 1 was not calculated, so it holds the marker for no value.
        EXPECT_EQ((*stk->GetCustomValues())[1], FLT_MIN);
    }
    report.ClearRows();
}

// The latest quote decides for date 0 and the period quote for a dated run. In the four tested
// cases just one of the two has a price, so reading the wrong quote would turn the result round.
TEST_F(EvalFormulaForStockTest, TheSuspendedTestReadsTheQuoteOfTheRunsDate)
{
    // The history would give a value in every case; only the price test decides.
    struct {
        const char* name;
        int date;  // 1 a dated run, 0 the latest data, -1 no price test
        float latestPrice;
        float periodPrice;
        int result;
    } const cases[] = {
        {"latest data without a price", 0, 0, 120, 0},
        {"latest data with a price", 0, 120, 0, 1},
        {"dated run without a period price", 1, 120, 0, 0},
        {"dated run with a period price", 1, 0, 120, 1},
        {"no price test", -1, 0, 0, 1},
    };
    SetOptionValue(EOption::SkipSuspended, 1);
    CFormula* f = Compile("CLOSE", "X:C;");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_stocks[0]->GetReport().fLast = c.latestPrice;
        m_stocks[0]->GetReport2().fLast = c.periodPrice;
        CFncRunner runner;
        runner.SetFormula(MakeRunUnit(*f));
        // A positive entry becomes a real time an hour after bar 10; 0 and -1 are passed on
        // unchanged.
        const time32_t date = c.date > 0 ? m_dayBars[10].time + 3600 : c.date;
        float target = -1.0f;
        EXPECT_EQ(EvalFormulaForStock(runner, m_stocks[0], target, true, 8, 0, date), c.result);
    }
}

// The worker over the fixture's two securities and one without history, on a shared runner.
class IndicatorSortWorkerTest : public EvalFormulaForStockTest {
protected:
    IndicatorSortWorkerTest()
    {
        // Gets no entry in the histories, so the run has one security whose evaluation fails.
        auto bare = std::make_shared<CStk>();
        bare->SetMarketIndex(m_markets.IndexOf("TW"));
        bare->SetCode("9999");
        m_data.AddStock(bare);
        m_stocks.push_back(bare);
        CFormula* f = Compile("CLOSE", "X:C;");
        m_job.spUnit = MakeRunUnit(*f);
        m_job.stocks = m_stocks;
        m_job.resetStks = m_stocks;
        // The same window plays both the view and the wait dialog, so whatever the worker posts to
        // either ends up in one list, in order.
        m_job.hView = m_log.GetSafeHwnd();
        m_job.hWait = m_log.GetSafeHwnd();
        m_job.nSlot = 3;
        // The 7 lets the tests tell three states apart: 7 was never touched, FLT_MIN was reset or
        // has no value, and 129.5 was computed.
        for (const auto& stk : m_stocks) stk->SetSortValue(3, 7.0f);  // an earlier run's
    }
    std::vector<float> Slot() const
    {
        std::vector<float> values;
        for (const auto& stk : m_stocks) values.push_back(stk->GetSortValue(3));
        return values;
    }

    CPostLog m_log;
    CFncRunner m_runner{1};
    CWorkerGate m_gate;
    tagCALC_JOB m_job;
};

TEST_F(IndicatorSortWorkerTest, ARunToTheEndFillsTheSlotAndSaysSo)
{
    IndicatorSortWorker(m_job, m_gate, m_runner);
    PumpUiEvents();
    EXPECT_EQ(Slot(), (std::vector<float>{129.5f, 129.5f, FLT_MIN}));  // no history: the marker
    EXPECT_EQ(m_log.Count(WM_STK_DATA_CHANGED), 1);
    // One for each security, including the one without a value.
    EXPECT_EQ(m_log.Count(WM_CALC_PROGRESS), 3);
    ASSERT_EQ(m_log.Count(WM_CALC_DONE), 1);
    // A run to the end answers 0; a run refused because the runner was held answers 1.
    EXPECT_EQ(m_log.posts.back().wParam, 0u);
    // The worker takes the runner for the run and has to give it back on this path and on the
    // stopped one.
    EXPECT_FALSE(m_runner.IsBusy());
}

TEST_F(IndicatorSortWorkerTest, AStoppedRunKeepsWhatItDidAndTellsNoEnd)
{
    m_gate.Stop();  // as the close box during the first security
    IndicatorSortWorker(m_job, m_gate, m_runner);
    PumpUiEvents();
    // The gate was stopped before the worker began, yet the first security has its value: the stop
    // takes effect after a security, not before it. The other two show the reset that precedes the
    // calculation, not the old 7.
    EXPECT_EQ(Slot(), (std::vector<float>{129.5f, FLT_MIN, FLT_MIN}));
    EXPECT_EQ(m_log.Count(WM_CALC_PROGRESS), 1);
    EXPECT_EQ(m_log.Count(WM_CALC_DONE), 0);
    EXPECT_FALSE(m_runner.IsBusy());
}

// The runner has to be acquired before the slot is reset. In the other order a refused run would
// wipe the values of an earlier one and have nothing to put in their place.
TEST_F(IndicatorSortWorkerTest, AHeldRunnerChangesNothingAndAnswersBusy)
{
    ASSERT_TRUE(m_runner.TryAcquire());  // a screening worker's
    IndicatorSortWorker(m_job, m_gate, m_runner);
    PumpUiEvents();
    EXPECT_EQ(Slot(), (std::vector<float>{7.0f, 7.0f, 7.0f}));
    // The refusal is the single message: no progress and no data change, since nothing was
    // changed.
    ASSERT_EQ(m_log.posts.size(), 1u);
    EXPECT_EQ(m_log.posts[0].message, WM_CALC_DONE);
    EXPECT_EQ(m_log.posts[0].wParam, 1u);
    EXPECT_TRUE(m_runner.IsBusy());  // still the other worker's
    m_runner.Release();
}
