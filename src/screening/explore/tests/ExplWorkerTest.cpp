// The screening and series workers over a real interpreter and the engine's fake data provider:
// the same list on one and on eight threads, an eight-thread run over a market store whose end
// comes only with all its results, the gate holding every thread, error 109 ending
// the run, and a run that finds the shared runner held.
#include "screening/explore/ExplWorker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "Wfl/tests/RunnerFixture.h"
#include "formulas/FormulaCompile.h"
#include "formulas/FormulaTree.h"
#include "formulas/FormulaTreeLookup.h"
#include "formulas/FormulaType.h"
#include "platform/base/Clock.h"
#include "screening/BatchCalc.h"
#include "screening/ExplSeries.h"
#include "widgets/WorkerGate.h"

namespace {

// The fake provider, safe for the worker's threads; it counts the bars it gave.
class CSharedProvider : public wfltest::CFakeDataProvider {
public:
    // The lock is held over the count and the base class's lookup alike, so threads load one after
    // another and the count matches the loads begun.
    std::unique_ptr<CStkHisData> GetPeriodData(const std::shared_ptr<CStk>& stk, int period, int splitFlags,
                                               time32_t endTime, int count) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_nLoads;
        return CFakeDataProvider::GetPeriodData(stk, period, splitFlags, endTime, count);
    }
    // Takes the same lock because a test reads the count while the workers are still loading.
    int Loads()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_nLoads;
    }

private:
    std::mutex m_mutex;
    int m_nLoads = 0;
};

// Gives the workers 200 securities with 60 day bars each. Those at i = 0, 3, ... 198 close at 150
// on the last bar, so a formula asking for C > 120 selects 198 / 3 + 1 = 67 of them.
class ExplWorkerTest : public ::testing::Test {
protected:
    ExplWorkerTest()
    {
        for (int i = 0; i < 200; ++i) {
            auto stk = std::make_shared<CStk>();
            stk->SetMarketIndex(m_markets.IndexOf("TW"));
            stk->SetCode(std::to_string(1000 + i));
            m_data.AddStock(stk);
            std::vector<tagHISDATA> bars = wfltest::MakeDayBars(60);
            bars.back().fClose = i % 3 == 0 ? 150.0f : 90.0f;  // every third security closes high
            // The history is filed under period 8, the same period Prepare gives the condition;
            // the two have to agree for the bars to be found.
            m_data.histories[{stk->GetStkLabel(), 8}] = bars;
            m_stocks.push_back(stk);
        }
        // An hour past the last bar, so that bar, the one with the telling close, lies inside the
        // screened time.
        m_tEnd = wfltest::MakeDayBars(60).back().time + 3600;
        m_runner.SetServices(&m_data, &m_lookup);
        // The flag belongs to the whole program and not to the fixture, so it is set back before
        // each test.
        BatchCalcRunning() = false;
    }

    CFormula* Compile(const std::string& name, const std::string& source)
    {
        CFormula* f = CFormulaType::CreateFormula(FML_EXPLORATION);
        f->m_strName = name;
        f->m_strSource = source;
        EXPECT_EQ(CompileFormula(*f, &m_tree), 0) << source;
        return m_tree.AddFormula(f, FML_EXPLORATION, FALSE);
    }
    // A single-date screening of the formula over the first n securities.
    void Prepare(CExplFml& engine, CFormula* formula, int n = 200)
    {
        CCombineCondition condition;
        condition.SetFormula(formula, 8);
        engine.SetCondition(condition);
        // Mode 0 screens a single date, while the series test switches to 1. Idle securities are
        // let in because the fixture's carry no quote of today until AddToStore stamps them.
        engine.m_nRangeMode = 0;
        engine.m_nIncludeIdle = 1;
        engine.m_tEnd = m_tEnd;
        engine.m_stocks.assign(m_stocks.begin(), m_stocks.begin() + n);
    }
    // Call this after Prepare, since the units are made from the engine's condition. Every call
    // makes a new gate, so a held, stopped or ended one is not carried into the next run.
    tagEXPL_WORK Work(const CExplFml& engine, int threads)
    {
        tagEXPL_WORK work;
        work.spGate = std::make_shared<CWorkerGate>();
        work.pRunner = &m_runner;
        work.units = CFncExplRunner::MakeUnits(engine.m_condition);
        work.nThreads = threads;
        return work;
    }
    // The securities into a store market, traded today as the screening window's are.
    void AddToStore()
    {
        m_store.CreateSystemTypes();
        // The market is moved into the store, so the reference for inserting is taken from what
        // AddMarket returns.
        auto market = std::make_unique<CStkMarket>(m_store);
        market->SetCode("TW");
        CStkMarket& tw = *m_store.AddMarket(std::move(market));
        for (const auto& stk : m_stocks) {
            m_store.InsertStk(stk, tw);
            stk->GetReport().fLast = 10;
            stk->SetQuoteStamp(Time32Now());
        }
    }
    // Keeps the order of the results, so comparing two of these lists compares order as well as
    // content.
    static std::vector<std::string> Codes(const CExplFml& engine)
    {
        std::vector<std::string> codes;
        for (const tagSTK_EXPL_VALUE& r : engine.m_results)
            codes.push_back(r.spStk->GetCode());
        return codes;
    }

    CStkData m_store;  // the program's market store: a test fills it with AddToStore
    wfltest::CFakeMarkets m_markets;
    CSharedProvider m_data;
    std::vector<std::shared_ptr<CStk>> m_stocks;
    time32_t m_tEnd = 0;
    CFormulaTree m_tree;
    CFormulaTreeLookup m_lookup{&m_tree};
    // Declared last and so destroyed first, while the data and the lookup it was given still
    // exist.
    CFncRunner m_runner{1};
};

TEST_F(ExplWorkerTest, EightThreadsGiveTheListOfOne)
{
    CFormula* high = Compile("收高", "X: C > 120;");
    std::vector<std::string> lists[2];
    // Run 0 uses one thread and sets the standard; run 1 uses eight and must give the same codes
    // in the same order, however the threads were scheduled.
    for (int run = 0; run < 2; ++run) {
        CExplFml engine;
        Prepare(engine, high);
        const tagEXPL_WORK work = Work(engine, run == 0 ? 1 : 8);
        EXPECT_EQ(RunExplWork(engine, work), kWorkDone);
        EXPECT_TRUE(work.spGate->HasEnded());
        lists[run] = Codes(engine);
        for (const tagSTK_EXPL_VALUE& r : engine.m_results)
            EXPECT_EQ(r.value, kNoExplValue) << "a formula condition has no value";
    }
    ASSERT_EQ(lists[0].size(), 67u);
    EXPECT_EQ(lists[0].front(), "1000");
    EXPECT_EQ(lists[0][1], "1003");
    EXPECT_EQ(lists[1], lists[0]);
    // After a finished run both marks are down: the runner can be taken again and the program-wide
    // flag is clear.
    EXPECT_FALSE(m_runner.IsBusy());
    EXPECT_FALSE(BatchCalcRunning().load());
}

TEST_F(ExplWorkerTest, AnEightThreadRunOverAMarketStoreEndsOnlyWithAllItsResults)
{
    // The screening window takes the results when the worker's end is marked, on its own
    // thread; here the end is watched the same way, from another thread than the worker's.
    AddToStore();
    CFormula* high = Compile("收高", "X: C > 120;");
    // An end announced too early would show only under some thread timings, so the run is repeated
    // 20 times.
    for (int run = 0; run < 20; ++run) {
        CExplFml engine;
        Prepare(engine, high);
        engine.m_nIncludeIdle = 0;  // the window's default
        const tagEXPL_WORK work = Work(engine, 8);
        std::thread worker([&] { RunExplWork(engine, work); });
        while (!work.spGate->HasEnded())
            std::this_thread::yield();
        // The results are read before join on purpose. Joining first would wait for the whole
        // worker and hide an end that was marked before the results were stored.
        const std::vector<std::string> seen = Codes(engine);
        worker.join();
        ASSERT_EQ(seen.size(), 67u) << "run " << run << ": the end came before the results";
        EXPECT_EQ(seen.front(), "1000");
        EXPECT_EQ(seen.back(), "1198");
    }
}

TEST_F(ExplWorkerTest, QuickModeComputesOnlyTheFormulasCalculationBars)
{
    CFormula* tail = Compile("尾段", "X: DATACOUNT = 20 AND C > 120;");
    // The formula is true only where it sees exactly 20 bars. Quick mode with 20 calculation bars
    // gives it those and selects the 67; with 0 calculation bars, or with quick mode off, it
    // selects none.
    const struct {
        int calcBars;
        int quick;
        size_t selected;
    } cases[] = {{20, 1, 67}, {0, 1, 0}, {20, 0, 0}};
    for (const auto& c : cases) {
        tail->m_nCalcBars = static_cast<WORD>(c.calcBars);
        CExplFml engine;
        Prepare(engine, tail);
        engine.m_nQuickMode = c.quick;
        EXPECT_EQ(RunExplWork(engine, Work(engine, 2)), kWorkDone);
        EXPECT_EQ(engine.m_results.size(), c.selected) << c.calcBars << " " << c.quick;
    }
}

TEST_F(ExplWorkerTest, AHeldGatePausesEveryThread)
{
    CFormula* high = Compile("收高", "X: C > 120;");
    CExplFml engine;
    Prepare(engine, high, 40);
    const tagEXPL_WORK work = Work(engine, 4);
    // The gate is held before the worker starts, so no thread can get past its first security.
    work.spGate->Hold();
    std::thread worker([&] { RunExplWork(engine, work); });
    // Waits up to 5 seconds for four loads, one for each thread. The further 100 ms gives a thread
    // that ignored the gate the time to make a fifth.
    for (int i = 0; i < 500 && m_data.Loads() < 4; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(m_data.Loads(), 4) << "each thread waits after its first security";
    EXPECT_TRUE(BatchCalcRunning().load());
    work.spGate->Open();
    worker.join();
    EXPECT_EQ(m_data.Loads(), 40);
    // Of the 40 securities, i = 0, 3, ... 39 close high, which makes 14.
    EXPECT_EQ(engine.m_results.size(), 14u);
    EXPECT_FALSE(BatchCalcRunning().load());
}

TEST_F(ExplWorkerTest, AStoppedRunEndsWithTheStoppedCode)
{
    CFormula* high = Compile("收高", "X: C > 120;");
    CExplFml engine;
    Prepare(engine, high);
    const tagEXPL_WORK work = Work(engine, 2);
    // Stopped before it begins, so the run has to notice the gate without selecting anything.
    work.spGate->Stop();
    EXPECT_EQ(RunExplWork(engine, work), kWorkStopped);
    EXPECT_TRUE(engine.m_results.empty());
}

TEST_F(ExplWorkerTest, ErrorOneHundredNineEndsTheRunAfterTheFirstSecurity)
{
    // The script part passes the compiler, as Compile checks, and fails when the formula is run.
    CFormula* scripted = Compile("腳本", "X: C > 120; <%x = 1%>");
    CExplFml engine;
    Prepare(engine, scripted);
    // The return code is still kWorkDone; the error is told by m_nLastError. A single thread makes
    // the count of one load exact.
    EXPECT_EQ(RunExplWork(engine, Work(engine, 1)), kWorkDone);
    EXPECT_EQ(engine.m_nLastError, CExpl::kFatalError);
    EXPECT_EQ(m_data.Loads(), 1);
    EXPECT_FALSE(m_runner.IsBusy());
}

TEST_F(ExplWorkerTest, AHeldRunnerGivesTheBusyCodeAndRunsNothing)
{
    CFormula* high = Compile("收高", "X: C > 120;");
    CExplFml engine;
    Prepare(engine, high);
    ASSERT_TRUE(m_runner.TryAcquire());  // another worker's
    const tagEXPL_WORK work = Work(engine, 8);
    EXPECT_EQ(RunExplWork(engine, work), kWorkBusy);
    EXPECT_FALSE(BatchCalcRunning().load());
    EXPECT_EQ(m_data.Loads(), 0);
    // The gate ends for a refused run too, so whoever waits on it is let go. The runner's mark
    // belongs to the test, which releases it itself.
    EXPECT_TRUE(work.spGate->HasEnded());
    EXPECT_TRUE(m_runner.IsBusy()) << "the holder keeps its mark";
    m_runner.Release();
}

TEST_F(ExplWorkerTest, TheSeriesWorkerMeasuresEveryEntryAndSumsTheBuckets)
{
    // A signal on each of the last five bars but the last: entries and buckets alike on 1 and 4 threads.
    CFormula* late = Compile("近期", "X: BARSCOUNT(C) >= 55 AND BARSCOUNT(C) < 60;");
    tagEXPL_RESULT totals[2];
    int successes[2] = {};
    for (int run = 0; run < 2; ++run) {
        CExplSeries engine;
        Prepare(engine, late, 30);
        // Range mode 1 with a start of 0 takes in the whole history, so the signals on bars 55 to
        // 59 all count: five for each of 30 securities.
        engine.m_nRangeMode = 1;
        engine.m_tStart = 0;
        engine.m_nHoldBars = 3;
        engine.m_fTargetGain = 1.5f;
        std::vector<tagEXPL_RESULT> entries;
        // One entry for each security, in the order of m_stocks. The engine gets a bare pointer to
        // the vector, so the vector has to stay in place until the run is over.
        for (const auto& stk : engine.m_stocks)
            entries.push_back(tagEXPL_RESULT{stk});
        engine.m_pEntries = &entries;
        EXPECT_EQ(RunSeriesWork(engine, Work(engine, run == 0 ? 1 : 4)), kWorkDone);
        for (const tagEXPL_RESULT& e : entries) {
            totals[run].nSignals += e.nSignals;
            totals[run].nSuccesses += e.nSuccesses;
            totals[run].nIncomplete += e.nIncomplete;
        }
        for (int b = 0; b < CExplSeries::kBuckets; ++b)
            successes[run] += engine.m_successByBucket[b];
    }
    EXPECT_EQ(totals[0].nSignals, 30 * 5);
    // The signals lie close to the end: after bar 59 of 60 there is one bar left of the three to
    // be held.
    EXPECT_GT(totals[0].nIncomplete, 0);
    // The successes are kept twice, by security in the entries and by time in the buckets, and
    // both have to add up to the same number.
    EXPECT_EQ(successes[0], totals[0].nSuccesses);
    EXPECT_EQ(totals[1].nSignals, totals[0].nSignals);
    EXPECT_EQ(totals[1].nSuccesses, totals[0].nSuccesses);
    EXPECT_EQ(totals[1].nIncomplete, totals[0].nIncomplete);
    EXPECT_EQ(successes[1], successes[0]);
}

}  // namespace
