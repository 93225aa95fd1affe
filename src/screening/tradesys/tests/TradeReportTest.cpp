// The test report of a series: its statistics case by case and the whole text of one fixture.
#include <gtest/gtest.h>

#include "TradeSysFixtures.h"

namespace {

// Compares report figures with values worked out by hand. Closes become bars, Measure takes a
// written list of trades, ComputeReportStats gives the numbers and GetReport the text made for
// reading. StatsOf shortens that path for tests that need numbers only, while CReportFixture adds
// a name, parameters and a security so that the complete text can be compared. Percentages are
// floats and are mostly compared within this tolerance.
constexpr float kEps = 1e-3f;

// The series lives only inside this call, so the statistics are returned by value.
tagTRADE_REPORT_STATS StatsOf(const std::vector<float>& closes, std::vector<tagTRADE_ITEM> trades,
                              tagTRADE_OPTIONS options = {})
{
    CSeriesOnBars bars(closes, options);
    return bars.Measure(std::move(trades)).ComputeReportStats();
}

// Three closed trades and an open short: a win that dips first, a loss after a flat bar.
class CReportFixture : public CSeriesOnBars {
public:
    // The long from 10 to 12 gains 20 % after dipping to 9, a floating loss of 10 %. The long from
    // 11 to 10 loses 9.09 %. Together 1.2 x 0.9091 = 1.0909, the 9.09 % total of the report. The
    // short opened at 13 stands at 14, or -7.69 %, and is shown apart from that total.
    CReportFixture() : CSeriesOnBars({10, 9, 12, 11, 10, 13, 14})
    {
        m_system.m_strName = "MA交易";
        m_system.m_strDescription = "均線交易";
        m_system.m_nParamCount = 2;
        m_series.SetFormula(&m_system, nullptr);
        const float params[] = {5, 20};
        m_series.SetParams(2, params);
        m_series.SetStock(m_market.Add("2330", "台積電", {}));
        Measure({Trade(TRADE_LONG, 0, 10, 2, 12, 4), Trade(TRADE_LONG, 3, 11, 4, 10, 4), OpenTrade(TRADE_SHORT, 5, 13)});
    }

    CDayMarket m_market;
    CTradeSystem m_system;
};

// Some figures to recompute after a change: the yearly profit is 9.09 % x 365 / 7 = 474.03 %, the
// change over the period is 10 to 14 = 40 %, and average win over average loss is 20 / 9.09 = 220
// %. Durations count both end bars: bars 0 to 2 are 3, bars 3 to 4 are 2.
const char* const kGoldenReport =
    "\t\t\t交易系統測試報告\r\n"
    "\r\n系統名稱: MA交易  均線交易"
    "\r\n系統參數: (5,20)"
    "\r\n品種名稱: 台積電  2330"
    "\r\n測試時段: 2023/11/15-2023/11/21"
    "\r\n測試週期: 日線"
    "\r\n\r\n綜述:\t\t\t\t\t未完成測試:"
    "\r\n    測試天數:\t7"
    "\t\t        當前狀態:\t\t空頭"
    "\r\n    測試週期數:\t\t7"
    "\t\t    買入日期:\t\t2023/11/20"
    "\r\n    總利潤:\t\t9.09%"
    "\t\t    平倉利潤:\t\t-7.69%"
    "\r\n    年均利潤:\t\t474.03%"
    "\r\n    扣除最大盈利後利潤:\t-10.91%"
    "\r\n    不扣除手續費利潤:\t9.09%"
    "\r\n    同期漲幅:\t\t40.00%"
    "\r\n    同期年均漲幅:\t2085.71%"
    "\r\n\r\n交易統計:\t\t\t\t統計係數:"
    "\r\n    總交易次數:\t\t3"
    "\t\t    盈利/虧損係數:\t37"
    "\r\n    平均交易週期:\t1"
    "\t\t    盈利/風險係數:\t83"
    "\r\n    平均利潤率:\t\t3.03%"
    "\t\t    盈利/漲幅係數:\t22"
    "\r\n    勝率:\t\t33.33%"
    "\r\n    平均盈利/平均虧損:\t220.00"
    "\r\n\r\n盈利交易:\t\t\t\t虧損交易:"
    "\r\n    交易次數:\t\t1"
    "\t\t    交易次數:\t\t1"
    "\r\n    總盈利:\t\t20.00%"
    "\t\t    總虧損:\t\t-9.09%"
    "\r\n    平均盈利:\t\t20.00%"
    "\t\t    平均虧損:\t\t-9.09%"
    "\r\n    最大盈利交易:\t20.00%"
    "\t\t    最大虧損交易:\t-9.09%"
    "\r\n    平均週期:\t\t3"
    "\t\t    平均週期:\t\t2"
    "\r\n    最大週期:\t\t3"
    "\t\t    最大週期:\t\t2"
    "\r\n    最大連續盈利次數:\t1"
    "\t\t    最大連續虧損次數:\t1"
    "\r\n\r\n多頭交易:\t\t\t\t空頭交易:"
    "\r\n    交易次數:\t\t2"
    "\t\t    交易次數:\t\t0"
    "\r\n    盈利次數:\t\t1"
    "\t\t    盈利次數:\t\t0"
    "\r\n\r\n空倉時間:\t\t\t\t資產淨值虧損:"
    "\r\n    空倉總時間:\t\t1"
    "\t\t    資產最大虧損:\t"
    "\r\n    空倉時間/總時間:\t14.29%"
    "\t\t    最大浮動虧損:\t-0.83%"
    "\r\n    平均空倉時間:\t0"
    "\t\t    單次最大浮動虧損:\t-10.00%"
    "\r\n    最長空倉時間:\t1";

}  // namespace

TEST(TradeReport, GoldenTextOfASeriesWithAnOpenPosition)
{
    CReportFixture f;
    // The week passed here must not appear in the text: the series has a history, and its day
    // period is the one reported.
    EXPECT_EQ(f.m_series.GetReport(PERIOD_WEEK), kGoldenReport);
    EXPECT_EQ(f.m_series.m_nPosition, TRADE_SHORT);
}

// Measure isn't called, so there is no trade list. Counts are printed as 0, while values that need
// trades leave their place after the label empty.
TEST(TradeReport, WithoutATradeListEverythingIsZeroAndTheConditionalValuesMissing)
{
    CSeriesOnBars bars({10, 11});
    CTradeSeries& s = bars.m_series;
    const tagTRADE_REPORT_STATS stats = s.ComputeReportStats();
    EXPECT_EQ(stats.nTradeCount, 0);
    EXPECT_EQ(stats.nTestBars, 0);
    EXPECT_EQ(stats.fFlatShare, 0);
    const std::string text = s.GetReport(PERIOD_WEEK);
    EXPECT_NE(text.find("\r\n測試週期: 日線"), std::string::npos);  // the history's period
    EXPECT_NE(text.find("\r\n    總交易次數:\t\t0\t\t    盈利/虧損係數:\t\r\n    平均交易週期:\t0"), std::string::npos);
    EXPECT_NE(text.find("\r\n    總盈利:\t\t\t\t\t    總虧損:\t\t\r\n"), std::string::npos);
    EXPECT_NE(text.find("當前狀態:\t\t空倉\r\n    測試週期數:\t\t0\t\t    買入日期:\t\t\r\n"), std::string::npos);

    CTradeSeries bare;  // no history: the given period names the period
    EXPECT_NE(bare.GetReport(PERIOD_WEEK).find("\r\n測試週期: 周線"), std::string::npos);
}

// An empty trade list is not the same as none: the four bars were tested and all of them were
// flat, so the share is 100 % and the single gap is both the longest and the average.
TEST(TradeReport, NoItemsAreAllFlatTime)
{
    const tagTRADE_REPORT_STATS s = StatsOf({10, 11, 12, 13}, {});
    EXPECT_EQ(s.nFlatTime, 4);
    EXPECT_EQ(s.nLongestFlatTime, 4);
    EXPECT_EQ(s.nAverageFlatTime, 4);
    EXPECT_EQ(s.fFlatShare, 100);
    EXPECT_EQ(s.nTestDays, 4);
}

namespace {

// Even bars close at 100 and odd bars at 110, which lets Win and Loss place a trade by its
// starting bar.
const std::vector<float> kWalk{100, 110, 100, 110, 100, 110, 100, 110, 100};

tagTRADE_ITEM Win(int at) { return Trade(TRADE_LONG, at, 100, at + 1, 110, 4); }
// Takes an even bar like Win but enters one bar later, at 110, so Loss(0) covers bars 1 to 2 and
// Loss(2) bars 3 to 4.
tagTRADE_ITEM Loss(int at) { return Trade(TRADE_LONG, at + 1, 110, at + 2, 100, 4); }

}  // namespace

TEST(TradeReport, RunsOfWinsAndLosses)
{
    const tagTRADE_REPORT_STATS www = StatsOf(kWalk, {Win(0), Win(2), Win(4)});
    EXPECT_EQ(www.nLongestWinningRun, 3);
    EXPECT_EQ(www.nLongestLosingRun, 0);
    // The order is loss, win, loss, loss: the win breaks the run, so the longest losing run is 2
    // and not 3.
    const tagTRADE_REPORT_STATS lwll = StatsOf(kWalk, {Loss(0), Win(2), Loss(2), Loss(4)});
    EXPECT_EQ(lwll.nLongestLosingRun, 2);
    EXPECT_EQ(lwll.nLongestWinningRun, 1);
}

// Entered at 50 with a last close of 55, the position would bring 10 % if closed now. It adds to
// the number of trades but to neither wins nor losses.
TEST(TradeReport, AnOpenLongIsCountedButNeitherWonNorLost)
{
    CSeriesOnBars bars({50, 52, 55});
    CTradeSeries& s = bars.Measure({OpenTrade(TRADE_LONG, 0, 50)});
    const tagTRADE_REPORT_STATS stats = s.ComputeReportStats();
    EXPECT_EQ(stats.nTradeCount, 1);
    EXPECT_EQ(stats.nWinningTrades + stats.nLosingTrades, 0);
    EXPECT_NEAR(stats.fCloseOutProfit, 10, kEps);
    EXPECT_EQ(stats.tOpenEntry, kDay0);
    const std::string text = s.GetReport(PERIOD_DAY);
    EXPECT_NE(text.find("當前狀態:\t\t多頭"), std::string::npos);
    EXPECT_NE(text.find("平倉利潤:\t\t10.00%\r\n"), std::string::npos);
}

TEST(TradeReport, AHalvedLastTradeSaysSo)
{
    CSeriesOnBars bars({100, 104, 108}, Options(OPEN_TRADE_HALVE));
    CTradeSeries& s = bars.Measure({Trade(TRADE_LONG, 0, 100, 2, 108, SIGNAL_TEST_END)});
    const tagTRADE_REPORT_STATS stats = s.ComputeReportStats();
    // 100 to 108 is 8 %, and halving leaves 4 %. The same halved figure has to appear as close-out
    // profit, with the note behind it in the text.
    EXPECT_NEAR(stats.fNetProfit, 4, kEps);
    EXPECT_NEAR(stats.fCloseOutProfit, 4, kEps);
    // A trade ended only by the end of the test still counts as a position held.
    EXPECT_EQ(s.m_nPosition, TRADE_LONG);
    EXPECT_NE(s.GetReport(PERIOD_DAY).find("平倉利潤:\t\t4.00% (收益減半)\r\n"), std::string::npos);
}

struct tagSTATS_CASE {
    const char* name;
    std::vector<float> closes;
    std::vector<tagTRADE_ITEM> trades;
    // A plain function pointer, so the lambdas in the table can't capture anything; each picks one
    // figure out of the statistics.
    float (*value)(const tagTRADE_REPORT_STATS&);
    float expected;
};

// Two counts are packed into one number as tens and ones: 11 is one short win in one short trade,
// 1 is a short trade without a win. In the 32, bar 0 and bars 3 to 4 are flat: 3 in total, 2 at a
// stretch. In the gap case bar 2 lies between the exit on 1 and the entry on 3, and bar 5 follows
// the last exit, which makes 2. The last case has no price change to divide by and expects 0.
const tagSTATS_CASE kStats[] = {
    {"a short that rises 3 % first", {100, 103, 95}, {Trade(TRADE_SHORT, 0, 100, 2, 95, 16)},
     [](const tagTRADE_REPORT_STATS& s) { return s.fSingleFloatingLoss; }, -3},
    {"averages 6 and -2", {100, 106, 100, 98}, {Trade(TRADE_LONG, 0, 100, 1, 106, 4), Trade(TRADE_LONG, 2, 100, 3, 98, 4)},
     [](const tagTRADE_REPORT_STATS& s) { return s.fWinLossRatio; }, 300},
    {"a losing short is no short win", {100, 110}, {Trade(TRADE_SHORT, 0, 100, 1, 110, 16)},
     [](const tagTRADE_REPORT_STATS& s) { return static_cast<float>(s.nShortWins * 10 + s.nShortTrades); }, 1},
    {"a winning short is one", {100, 90}, {Trade(TRADE_SHORT, 0, 100, 1, 90, 16)},
     [](const tagTRADE_REPORT_STATS& s) { return static_cast<float>(s.nShortWins * 10 + s.nShortTrades); }, 11},
    {"a gap is measured from the last item that closed", {100, 100, 100, 100, 100, 100},
     {Trade(TRADE_SHORT, 0, 100, 1, 99, 16), OpenTrade(TRADE_LONG, 2, 100), Trade(TRADE_SHORT, 3, 100, 4, 99, 16)},
     [](const tagTRADE_REPORT_STATS& s) { return static_cast<float>(s.nFlatTime); }, 2},
    {"a closed last trade leaves a gap to the end", {100, 101, 102, 103, 104}, {Trade(TRADE_LONG, 1, 101, 2, 102, 4)},
     [](const tagTRADE_REPORT_STATS& s) { return static_cast<float>(s.nFlatTime * 10 + s.nLongestFlatTime); }, 32},
    {"no change over the period: profit/change 0", {100, 110, 100}, {Trade(TRADE_LONG, 0, 100, 1, 110, 4)},
     [](const tagTRADE_REPORT_STATS& s) { return s.fProfitChangeCoefficient; }, 0},
};

TEST(TradeReport, StatisticsTable)
{
    for (const tagSTATS_CASE& c : kStats) {
        // Puts the case's name into a failure message, since the loop reports the same source line
        // for all cases.
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.value(StatsOf(c.closes, c.trades)), c.expected, kEps);
    }
}
