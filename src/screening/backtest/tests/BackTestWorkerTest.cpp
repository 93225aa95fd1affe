// The back-test worker over stored day bars with compiled formulas on the program's tool
// runner: every condition kind through a run, the combined result and the trade list, the
// busy runner, a formula that reads no bars, code 109, the gate, the running flag and an
// optimisation's results.
#include "screening/backtest/BackTestWorker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "BackTestFixtures.h"
#include "BaseObject/PeriodKind.h"
#include "Wfl/FncRunner.h"
#include "formulas/CandlesForm.h"
#include "formulas/Exploration.h"
#include "formulas/FormulaCompile.h"
#include "formulas/TradeSystem.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/MsgWnd.h"
#include "screening/BatchCalc.h"
#include "screening/ScreeningMessages.h"
#include "screening/backtest/TradeTestEvl.h"
#include "screening/backtest/TradeTestModel.h"
#include "widgets/WorkerGate.h"

namespace {

constexpr time32_t kDay0 = 1700006400;  // a Taipei midnight
constexpr int kDay = 86400;

// Two rises above 11 and falls below 13: longs open at 12 and close at 10.
const std::vector<float> kCloses{10, 12, 14, 10, 10, 12, 14, 10, 10};

// Collects the reasons the worker reports through WM_WORK_DONE, in order of arrival, so a test can
// check both the code and that it came exactly once.
class CDoneLog : public CMsgWnd {
public:
    CDoneLog() { CreateEx(0, "STATIC", "", 0, 0, 0, 0, 0, nullptr, 0); }
    // The window goes here, while m_done and the WindowProc override still exist; during the base
    // destructor, virtual calls would no longer reach this class.
    ~CDoneLog() override { DestroyWindow(); }
    std::vector<WPARAM> m_done;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_WORK_DONE) m_done.push_back(wParam);
        return CMsgWnd::WindowProc(message, wParam, lParam);
    }
};

class BackTestWorkerTest : public ::testing::Test {
public:  // the cases of a table set the fixture up
    BackTestWorkerTest()
    {
        Store("TW2330", kCloses);
        Store("TW1101", kCloses);
        // Without fees the expected profits are plain price differences. 1200 buys exactly 100 at
        // 12, and odd lots let the remaining 1000 buy 83 the second time.
        m_model.m_fBuyFeePercent = m_model.m_fSellFeePercent = 0;
        m_model.m_bAllowOddLots = 1;
        m_model.m_nCapital = 1200;
        m_model.m_tStartTime = kDay0;
        m_model.m_tEndTime = kDay0 + 8 * kDay;
        // This order fixes the result indexes: the combined result is 0, then TW2330 is 1, TW1101
        // is 2 and SZ000001, which gets no bars, is 3.
        m_model.m_aStks = {m_install.Stk("TW2330"), m_install.Stk("TW1101"), m_install.Stk("SZ000001")};
        // Comparing with the previous close makes each move signal once: entries at bars 1 and 5,
        // exits at bars 3 and 7.
        Use<CTradeSystem>(COND_TRADESYSTEM, "ENTERLONG:C>11 AND REF(C,1)<=11;\nEXITLONG:C<13 AND REF(C,1)>=13;");
    }

    // Appends one bar per close, a day apart. All four prices are equal, so the expected figures
    // don't depend on which price a trade is booked at.
    void Store(const std::string& label, const std::vector<float>& closes)
    {
        std::vector<tagHISDATA>& bars = m_his.storedBars[{label, PERIOD_DAY}];
        for (size_t i = 0; i < closes.size(); ++i) {
            tagHISDATA bar{};
            bar.time = kDay0 + static_cast<time32_t>(i) * kDay;
            bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = closes[i];
            bar.fVolume = 1;
            bars.push_back(bar);
        }
    }

    // The condition holds only a raw pointer, so m_formula keeps the formula alive for the runs.
    // The old formula is released after the condition already points to the new one. A failed
    // ASSERT leaves this helper alone, not the calling test.
    template <class T>
    void Use(int kind, const char* source)
    {
        auto formula = std::make_unique<T>();
        formula->m_strName = "F";
        formula->m_strSource = source;
        ASSERT_EQ(CompileFormula(*formula, nullptr), 0) << source;
        m_model.m_Condition.m_nKind = kind;
        m_model.m_Condition.m_nPeriod = PERIOD_DAY;
        m_model.m_Condition.m_pFormula = formula.get();
        m_formula = std::move(formula);
    }

    int Run(int optimise = 0)
    {
        const tagTRADETEST_RUN run{&m_model, MakeRunUnit(*m_formula), optimise, m_log.GetSafeHwnd(), nullptr};
        // The worker runs on the test's own thread, so its completion message may still be queued
        // when it returns; dispatching it here lets m_log see it before any check.
        const int reason = BackTestWorker(run, m_gate);
        ::DispatchWaitingMessages();
        return reason;
    }

    std::vector<int> TradeTypes() const
    {
        std::vector<int> types;
        for (const SYSTRADE_ITEM& t : m_model.m_aTrades) types.push_back(t.nType);
        return types;
    }

    CBackTestInstall m_install;
    CTestHisLink m_his;
    CInstalledObject<CFncRunner, kToolRunner> m_runner{1};
    std::unique_ptr<CFormula> m_formula;
    CTradeTestModel m_model;
    CWorkerGate m_gate;
    CDoneLog m_log;
};

TEST_F(BackTestWorkerTest, ARunBooksEachSecurityAndCombinesThem)
{
    ASSERT_EQ(Run(), kBackTestDone);
    EXPECT_EQ(m_log.m_done, (std::vector<WPARAM>{kBackTestDone}));
    EXPECT_FALSE(BatchCalcRunning().load());
    EXPECT_TRUE(m_runner->TryAcquire());  // released
    ASSERT_EQ(m_model.GetSize(), 4);
    const CTradeTestEvl& first = *m_model.GetEvl(1);
    EXPECT_EQ(first.GetInt(EVL_TRADES), 2);
    EXPECT_EQ(first.GetInt(EVL_TEST_BARS), 9);
    // 100 bought at 12 and sold at 10, then 83.
    EXPECT_FLOAT_EQ(first.GetFloat(EVL_NET_PROFIT), -200.0f - 166.0f);
    EXPECT_EQ(m_model.GetEvl(3)->GetInt(EVL_TEST_BARS), 0);  // no history: skipped
    EXPECT_EQ(m_model.GetOverallResult()->GetInt(EVL_TRADES), 4);
    // Two securities with two round trips each, an entry and an exit per trip, make eight trades.
    ASSERT_EQ(m_model.m_aTrades.size(), 8u);
    EXPECT_TRUE(std::is_sorted(m_model.m_aTrades.begin(), m_model.m_aTrades.end(),
                               [](const auto& a, const auto& b) { return a.tTime < b.tTime; }));
    EXPECT_EQ(m_model.m_aTrades[0].nSecurityIndex, 0);
    EXPECT_EQ(m_model.m_aTrades[1].nSecurityIndex, 1);
    EXPECT_EQ(m_model.m_aTrades[1].tTime, kDay0 + kDay);  // times are unique within a security
}

// Every condition kind marks its own bars; a candle pattern marks nothing.
TEST_F(BackTestWorkerTest, EachConditionKindMarksItsSignals)
{
    struct Case {
        const char* name;
        std::function<void(BackTestWorkerTest&)> use;
        std::vector<int> types;
    };
    // All cases share one model, so each run must drop the trades of the previous one. Settings do
    // carry over: the third case leaves m_bLongTest at 0, so a case placed after it runs as a
    // short test.
    const Case cases[] = {
        {"indicator line above 11", [](BackTestWorkerTest& t) {
             t.Use<CIndicator>(COND_INDICATOR, "A:C;");
             t.m_model.m_Condition.m_CondParam.m_nCompare = CMP_CROSS_UP;
             t.m_model.m_Condition.m_CondParam.m_fFirst = 11;
         }, {0, 2}},
        {"screening formula", [](BackTestWorkerTest& t) { t.Use<CExploration>(COND_EXPLORATION, "C>13;"); }, {0, 2}},
        {"trading system, short test", [](BackTestWorkerTest& t) {
             // C>13 holds at bars 2 and 6 and C<11 next at bars 3 and 7, which gives two short
             // round trips, types 8 and 9. The ENTERLONG signals book nothing while the long test
             // is off.
             t.Use<CTradeSystem>(COND_TRADESYSTEM, "ENTERLONG:C>11;\nENTERSHORT:C>13;\nEXITSHORT:C<11;");
             t.m_model.m_bLongTest = 0;
         }, {8, 9, 8, 9}},
        {"candle pattern", [](BackTestWorkerTest& t) { t.Use<CCandlesForm>(COND_CANDLESFORM, "C>11;"); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_model.m_aStks = {m_install.Stk("TW2330")};
        c.use(*this);
        ASSERT_EQ(Run(), kBackTestDone);
        EXPECT_EQ(TradeTypes(), c.types);
    }
}

TEST_F(BackTestWorkerTest, AHeldRunnerEndsWithTheBusyReasonAndNoTrades)
{
    // The test itself takes the runner. The worker must then report busy without creating any
    // result, and must not release a runner it failed to acquire.
    ASSERT_TRUE(m_runner->TryAcquire());
    EXPECT_EQ(Run(), kBackTestBusy);
    EXPECT_EQ(m_log.m_done, (std::vector<WPARAM>{kBackTestBusy}));
    EXPECT_EQ(m_model.GetSize(), 0);
    EXPECT_TRUE(m_model.m_aTrades.empty());
    EXPECT_FALSE(BatchCalcRunning().load());
    EXPECT_TRUE(m_runner->IsBusy());  // still the other holder's
    EXPECT_FALSE(m_gate.IsRunning());
}

TEST_F(BackTestWorkerTest, AFormulaThatReadsNoBarsIsRefusedBeforeAnySecurity)
{
    // A constant compiles but touches no price data. The refusal comes after the runner was
    // acquired, so the final TryAcquire proves that this early exit gives it back too.
    Use<CExploration>(COND_EXPLORATION, "1;");
    EXPECT_EQ(Run(), kBackTestNoHistory);
    EXPECT_EQ(m_log.m_done, (std::vector<WPARAM>{kBackTestNoHistory}));
    EXPECT_EQ(m_model.GetSize(), 0);
    EXPECT_TRUE(m_runner->TryAcquire());
}

TEST_F(BackTestWorkerTest, CodeOneHundredNineStopsTheWholeRun)
{
    // The script block compiles, since Use asserts that, and only fails when the formula runs. The
    // returned reason is still kBackTestDone, so m_nRunResult is what tells a stopped run from a
    // full one. The first security already has its bar count but no trades.
    Use<CTradeSystem>(COND_TRADESYSTEM, "ENTERLONG:C>11; <%x = 1%> EXITLONG:C<13;");
    EXPECT_EQ(Run(), kBackTestDone);
    EXPECT_EQ(m_model.m_nRunResult, CTradeTestModel::kRunStopped);
    EXPECT_FALSE(m_gate.IsRunning());
    EXPECT_EQ(m_model.GetEvl(1)->GetInt(EVL_TEST_BARS), 9);
    EXPECT_EQ(m_model.GetEvl(2)->GetInt(EVL_TEST_BARS), 0);  // not run
    EXPECT_TRUE(m_model.m_aTrades.empty());
}

TEST_F(BackTestWorkerTest, AClearedFlagStopsAfterTheCurrentSecurity)
{
    // Stopping before the run starts shows where the flag is read: the first security is still
    // completed, the second isn't begun and the combining step is skipped.
    m_gate.Stop();
    EXPECT_EQ(Run(), kBackTestDone);
    EXPECT_EQ(m_model.GetEvl(1)->GetInt(EVL_TRADES), 2);
    EXPECT_EQ(m_model.GetEvl(2)->GetInt(EVL_TEST_BARS), 0);
    EXPECT_EQ(m_model.GetOverallResult()->GetInt(EVL_TRADES), 0);  // not combined
}

TEST_F(BackTestWorkerTest, TheGateHoldsTheRunAfterACombination)
{
    m_gate.Hold();
    const tagTRADETEST_RUN run{&m_model, MakeRunUnit(*m_formula), 0, nullptr, nullptr};
    // The worker needs its own thread because it blocks at the held gate. The checks before Open
    // are EXPECTs on purpose: an ASSERT would return early, and the future's destructor would then
    // wait for a worker that nobody lets go.
    auto worker = std::async(std::launch::async, [&] { return BackTestWorker(run, m_gate); });
    EXPECT_EQ(worker.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    EXPECT_TRUE(BatchCalcRunning().load());
    m_gate.Open();
    EXPECT_EQ(worker.get(), kBackTestDone);
    EXPECT_EQ(m_model.GetOverallResult()->GetInt(EVL_TRADES), 4);
    EXPECT_FALSE(BatchCalcRunning().load());
}

TEST_F(BackTestWorkerTest, AnOptimisationStoresOneResultPerCombination)
{
    m_model.m_aStks = {m_install.Stk("TW2330")};
    m_model.m_bOptimiseFlags[0] = 1;
    // The first number is the parameter's own value, followed by the lowest, the highest and the
    // step: 1 to 3 by 1 gives three combinations. Parameter 1 isn't flagged, so it stays at its
    // own value 7 in each result. The formula reads neither, hence two trades every time.
    m_model.m_Ranges[0] = {1, 1, 3, 1};
    m_model.m_Ranges[1] = {7, 0, 0, 0};
    ASSERT_EQ(Run(1), kBackTestDone);
    ASSERT_EQ(m_model.m_aOptimisationResults.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const SYSTRADE_EVL_ABS& r = m_model.m_aOptimisationResults[static_cast<size_t>(i)];
        EXPECT_EQ(r.fParams[0], 1.0f + i);
        EXPECT_EQ(r.fParams[1], 7.0f);
        EXPECT_EQ(r.nTrades, 2);
    }
    EXPECT_EQ(m_model.m_bLastRunOptimised, 1);
}

}  // namespace
