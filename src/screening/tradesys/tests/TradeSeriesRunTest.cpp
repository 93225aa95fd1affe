// Series run on a runner over a security's day bars: the trade list from the signals and the
// stop rules, the test range, a failing run, no bars, a history longer than any fixed signal
// buffer, and a sweep's histories, shared or each its own.
#include <gtest/gtest.h>

#include <limits>

#include "TradeSysFixtures.h"
#include "Wfl/FncRunner.h"
#include "Wfl/RunErrors.h"
#include "formulas/FormulaCompile.h"
#include "screening/tradesys/TradeSysTest.h"

namespace {

// Longs open at 12 when the close rises above 11 and close at 10 when it falls below 13.
const std::vector<float> kCloses{10, 12, 14, 10, 10, 12, 14, 10, 10};
// Both rules compare with the previous close, so a signal falls only on the bar of the crossing:
// bar 2 at 14 is above 11 but opens nothing again. Over kCloses the entries fall on bars 1 and 5,
// the exits on bars 3 and 7.
constexpr const char* kCrossings = "ENTERLONG:C>11 AND REF(C,1)<=11;\nEXITLONG:C<13 AND REF(C,1)>=13;";

// The series is given a bare pointer to m_system. Members are destroyed from last to first, so
// m_series has to stay declared after the formula it points to.
class TradeSeriesRun : public ::testing::Test {
public:  // the cases of a table set the fixture up
    TradeSeriesRun() { Use(kCrossings); }

    // The compile check sits in a void function because ASSERT_EQ returns from the function it is
    // in, which a constructor does not allow.
    void Use(const char* source)
    {
        m_system.m_strName = "CROSS";
        m_system.m_strSource = source;
        ASSERT_EQ(CompileFormula(m_system, nullptr), 0) << source;
        std::fill(std::begin(m_system.m_nPriceRule), std::end(m_system.m_nPriceRule), 4);  // this bar's close
    }

    // lastDay kOpenEnd: tested to the history's end.
    static constexpr int kOpenEnd = -1;
    // Replaces m_series, so a reference from an earlier call dangles once this is called again.
    // The range is set last, when the bars it refers to are loaded.
    CTradeSeries& Series(const std::shared_ptr<CStk>& stk, int firstDay = 0, int lastDay = kOpenEnd)
    {
        m_series = std::make_unique<CTradeSeries>();
        m_series->SetStock(stk);
        m_series->SetFormula(&m_system);
        m_series->LoadHistory(PERIOD_DAY);
        // Only -1 means the open end; -10 is a real day before the first bar. Day numbers match
        // bar indices only in short histories, as long ones step by minutes.
        const time32_t end = lastDay == kOpenEnd ? std::numeric_limits<time32_t>::max() : kDay0 + lastDay * kDay;
        m_series->SetPeriod(kDay0 + firstDay * kDay, end);
        return *m_series;
    }

    // Dereferences the trade list, which stays null when there were no bars to run on, so call it
    // only after a run that had some.
    static std::vector<int> Entries(const CTradeSeries& s)
    {
        std::vector<int> entries;
        for (const tagTRADE_ITEM& t : *s.m_pTrades)
            entries.push_back(t.nEntryIndex);
        return entries;
    }

    CDayMarket m_market;
    CTradeSystem m_system;
    CFncRunner m_runner{1};
    std::unique_ptr<CTradeSeries> m_series;
};

}  // namespace

TEST_F(TradeSeriesRun, SignalsBecomeTradesAndMeasures)
{
    CTradeSeries& s = Series(m_market.Add("2330", "台積電", kCloses));
    ASSERT_TRUE(s.Run(m_runner));
    EXPECT_EQ(s.m_nRunResult, 0);
    EXPECT_EQ(s.m_bHasRun, 1);
    ASSERT_EQ(s.m_pTrades->size(), 2u);
    const tagTRADE_ITEM& first = (*s.m_pTrades)[0];
    EXPECT_EQ(first.nEntryIndex, 1);
    EXPECT_EQ(first.fEntryPrice, 12);
    EXPECT_EQ(first.nExitIndex, 3);
    EXPECT_EQ(first.fExitPrice, 10);
    EXPECT_EQ(first.nExitFlags, SIGNAL_EXIT_LONG);
    EXPECT_EQ(s.m_nLosingTrades, 2);
    // Two losses from 12 to 10 compound: 0.8333 x 0.8333 - 1 is about -30.56 percent, where plain
    // adding would give -33.33.
    EXPECT_NEAR(s.m_fTotalProfit, ((10.0f / 12) * (10.0f / 12) - 1) * 100, 1e-3);
    EXPECT_EQ(s.m_fPeriodChange, 0);
}

TEST_F(TradeSeriesRun, TheTestRangeAndTheStopRulesDecideTheTrades)
{
    struct Case {
        const char* name;
        const char* source;
        int firstDay;
        bool stopLoss;
        std::vector<int> entries;
        int firstExitFlags;
    };
    // Starting on day 4 leaves out the crossing on bar 1, so bar 5 gives the only trade. The third
    // formula has no EXITLONG, so the flag expected there can come only from the stop rule.
    const Case cases[] = {
        {"the whole history", kCrossings, 0, false, {1, 5}, SIGNAL_EXIT_LONG},
        {"from the fourth bar", kCrossings, 4, false, {5}, SIGNAL_EXIT_LONG},
        {"a stop loss closes a long without an exit signal", "ENTERLONG:C>11 AND REF(C,1)<=11;", 0, true, {1, 5},
         SIGNAL_LONG_STOP_LOSS},
    };
    const auto stk = m_market.Add("2330", "台積電", kCloses);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Use(c.source);
        // The cases share m_system, so the switch is written when off as well as on. The limit
        // stays at 0.1 either way and must have no effect while the switch is 0.
        m_system.m_StopSet.m_bStopLoss = c.stopLoss ? 1 : 0;
        m_system.m_StopSet.m_fStopLoss = 0.1f;
        CTradeSeries& s = Series(stk, c.firstDay);
        ASSERT_TRUE(s.Run(m_runner));
        EXPECT_EQ(Entries(s), c.entries);
        EXPECT_EQ(s.m_pTrades->front().nExitFlags, c.firstExitFlags);
    }
}

// Run returns true although the script block fails; the failure shows only in m_nRunResult. Judged
// by the return value alone, the empty list would look like a formula without signals.
TEST_F(TradeSeriesRun, AFailedRunLeavesAnEmptyListAndItsCode)
{
    Use("ENTERLONG:C>11; <%x = 1%> EXITLONG:C<13;");
    CTradeSeries& s = Series(m_market.Add("2330", "台積電", kCloses));
    s.SetTrades({Trade(TRADE_LONG, 0, 10, 1, 12, 4)});  // of an earlier run
    EXPECT_TRUE(s.Run(m_runner));
    EXPECT_EQ(s.m_nRunResult, RUN_ERR_NO_SCRIPT);
    ASSERT_NE(s.m_pTrades, nullptr);
    EXPECT_TRUE(s.m_pTrades->empty());
    EXPECT_EQ(s.m_nTradeCount, 0);
}

TEST_F(TradeSeriesRun, WithoutBarsNothingRuns)
{
    CTradeSeries& none = Series(m_market.Add("1101", "台泥", {}));
    EXPECT_FALSE(none.Run(m_runner));
    EXPECT_EQ(none.m_bHasRun, 0);
    EXPECT_EQ(none.m_pTrades, nullptr);
    // This call destroys the series behind none, which must not be used from here on. The range
    // ends ten days before the first bar, so a loaded history alone does not make Run return true.
    CTradeSeries& before = Series(m_market.Add("2330", "台積電", kCloses), -20, -10);
    EXPECT_FALSE(before.Run(m_runner));
}

TEST_F(TradeSeriesRun, AHistoryBeyondHalfAMillionBarsIsTestedToItsEnd)
{
    // The flat closes cross no level, so the only trade lies in the three added bars: in at 12 on
    // index 600000, out at 10 on index 600002.
    std::vector<float> closes(600000, 10.0f);
    closes.insert(closes.end(), {12, 14, 10});
    CTradeSeries& s = Series(m_market.Add("2330", "台積電", closes));
    ASSERT_TRUE(s.Run(m_runner));
    ASSERT_EQ(s.m_pTrades->size(), 1u);
    EXPECT_EQ(s.m_pTrades->front().nEntryIndex, 600000);
    EXPECT_EQ(s.m_pTrades->front().nExitIndex, 600002);
}

namespace {

std::unique_ptr<CTradeSystem> SweptCrossings()
{
    auto system = std::make_unique<CTradeSystem>();
    system->m_strName = "CROSSN";
    system->m_strSource = "ENTERLONG:C>N AND REF(C,1)<=N;\nEXITLONG:C<13 AND REF(C,1)>=13;";
    system->m_nParamCount = 1;
    system->m_strParamName[0] = "N";
    system->m_aParam[0] = tagFML_PARAM{11, 11, 13, 2};  // 11 and 13
    EXPECT_EQ(CompileFormula(*system, nullptr), 0);
    std::fill(std::begin(system->m_nPriceRule), std::end(system->m_nPriceRule), 4);
    return system;
}

}  // namespace

TEST_F(TradeSeriesRun, ASweepOnOneSharedHistory)
{
    const auto system = SweptCrossings();
    CTradeSysTest test;
    test.SetStock(m_market.Add("2330", "台積電", kCloses));
    test.SetFormula(system.get());
    ASSERT_EQ(test.BuildSeries(), 2);
    ASSERT_TRUE(test.LoadSharedHistory(PERIOD_DAY));
    test.SetPeriod(kDay0 + 8 * kDay, kDay0 + 2 * kDay);  // either order
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(test.GetSeries(i)->m_pHisData, test.GetSeries(0)->m_pHisData);
        EXPECT_EQ(test.GetSeries(i)->m_nStartIndex, 2);
        EXPECT_EQ(test.GetSeries(i)->m_nEndIndex, 8);
    }
    test.RunAll(m_runner);
    EXPECT_EQ(test.m_bResultsReady, 1);
    EXPECT_EQ(Entries(*test.GetSeries(0)), std::vector<int>{5});  // N 11: the cross of bar 1 lies before
    // The entry on bar 2, the first of the range, needs REF(C,1) to read bar 1: the range limits
    // the trades, not the bars the formula can look back on.
    EXPECT_EQ(Entries(*test.GetSeries(1)), (std::vector<int>{2, 6}));  // N 13
    // Criterion 0 is the total profit: about -16.67 percent for N 11 against -48.98 for N 13.
    test.m_nBestCriterion = 0;
    EXPECT_EQ(test.FindBest(), test.GetSeries(0));  // one loss of 12 to 10 against two of 14 to 10
    EXPECT_EQ(test.m_strBestParams, "(11)");

    // A kind the security has no bars of unbinds every series from the history it drops.
    EXPECT_FALSE(test.LoadSharedHistory(PERIOD_MIN1));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(test.GetSeries(i)->m_pHisData, nullptr);
    EXPECT_FALSE(test.GetSeries(0)->Run(m_runner));
}

TEST_F(TradeSeriesRun, ASweepWhoseSeriesLoadTheirOwnHistories)
{
    const auto system = SweptCrossings();
    CTradeSysTest test;
    test.SetStock(m_market.Add("2330", "台積電", kCloses));
    test.SetFormula(system.get());
    test.BuildSeries();
    test.SetPeriodKind(PERIOD_DAY);
    test.SetPeriod(kDay0, kDay0 + 8 * kDay);
    ASSERT_NE(test.GetSeries(0)->m_pHisData, nullptr);
    EXPECT_NE(test.GetSeries(0)->m_pHisData, test.GetSeries(1)->m_pHisData);
    EXPECT_EQ(test.GetSeries(1)->m_nEndIndex, 8);
    test.ReleaseSeriesHistories();
    EXPECT_EQ(test.GetSeries(0)->m_pHisData, nullptr);
}
