// The three steps of a trading system's run: signal bits from the line names, the stop rules on
// crafted closes, and the trade list over a small table of bars.
#include "formulas/TradeSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "BaseObject/StkHisData.h"
#include "Wfl/DataArray.h"
#include "Wfl/FncRunner.h"
#include "formulas/FormulaCompile.h"

namespace {

constexpr time32_t kDay0 = 1700000000;
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Bars i = 0.. with these closes; open 0.5 below, low 1 below, high 1 above.
CStkHisData BarsOf(const std::vector<float>& closes)
{
    CStkHisData bars(static_cast<int>(closes.size()), 8);
    for (int i = 0; i < bars.GetCount(); ++i) {
        tagHISDATA& b = bars[i];
        b.time = kDay0 + i * 86400;
        b.fClose = closes[static_cast<size_t>(i)];
        b.fOpen = b.fClose - 0.5f;
        b.fLow = b.fClose - 1.0f;
        b.fHigh = b.fClose + 1.0f;
    }
    return bars;
}

std::vector<int> Ints(const std::vector<float>& values)
{
    std::vector<int> out;
    for (float v : values)
        out.push_back(static_cast<int>(v));
    return out;
}

}  // namespace

TEST(TradeSystemSignals, OnlyTheExactSignalNamesAddBits)
{
    CTradeSystem system;
    system.m_strName = "SYS";
    system.m_strSource = "ENTERLONG:C>11;\nEXITLONG:C>12;\nENTERSHORT:C>13;\nEXITSHORT:C>14;";
    ASSERT_EQ(CompileFormula(system, nullptr), 0);
    ASSERT_EQ(system.m_aResults.size(), 4u);
    system.m_aResults[1]->m_strName = "ExitLong";  // a name that is not exactly a signal's

    const CStkHisData bars = BarsOf({10, 11, 12, 13, 14, 15});
    CFncRunner runner;
    runner.SetHisData(&bars);
    runner.SetFormula(MakeRunUnit(system));
    ASSERT_EQ(runner.Run(), 0);
    std::vector<float> values(2, 99.0f);
    system.CollectSignals(values, runner, 3, 5);
    EXPECT_EQ(Ints(values), (std::vector<int>{0, 0, 2, 2, 2 | 8, 2 | 8 | 16}));
}

struct tagSTOP_CASE {
    const char* name;
    void (*set)(CStopSet&);
    bool bShort;
    std::vector<float> closes;  // bar 0 opens the side at its close of 100
    int nFires;                 // the bar that carries the bit, with every bar before it clear
    int nBit;
};

const tagSTOP_CASE kStopCases[] = {
    {"long maximum loss", [](CStopSet& s) { s.m_bStopLoss = 1; s.m_fStopLoss = 0.25f; }, false,
     {100, 90, 75, 74}, 3, 0x40},
    {"long target profit", [](CStopSet& s) { s.m_bTakeProfit = 1; s.m_fTakeProfit = 0.25f; }, false,
     {100, 110, 125, 126}, 3, 0x80},
    {"long retreat", [](CStopSet& s) { s.m_bRetreat = 1; s.m_nRetreatBars = 2; s.m_fRetreat = 0.25f; }, false,
     {100, 70, 100, 100, 100}, 4, 0x100},
    {"long sideways", [](CStopSet& s) { s.m_bSideways = 1; s.m_nSidewaysBars = 2; s.m_fSideways = 0.1f; }, false,
     {100, 100, 100, 100, 100}, 4, 0x200},
    {"short maximum loss", [](CStopSet& s) { s.m_bStopLoss = 1; s.m_fStopLoss = 0.25f; }, true,
     {100, 110, 125, 126}, 3, 0x800},
    {"short target profit", [](CStopSet& s) { s.m_bTakeProfit = 1; s.m_fTakeProfit = 0.25f; }, true,
     {100, 90, 75, 74}, 3, 0x1000},
    {"short retreat", [](CStopSet& s) { s.m_bRetreat = 1; s.m_nRetreatBars = 2; s.m_fRetreat = 0.25f; }, true,
     {100, 130, 100, 100, 100}, 4, 0x2000},
    {"short sideways", [](CStopSet& s) { s.m_bSideways = 1; s.m_nSidewaysBars = 2; s.m_fSideways = 0.1f; }, true,
     {100, 100, 100, 100, 100}, 4, 0x4000},
};

TEST(TradeSystemSignals, EachStopRuleFiresOnItsBarAndNotBefore)
{
    for (const tagSTOP_CASE& c : kStopCases) {
        SCOPED_TRACE(c.name);
        CTradeSystem system;
        system.m_nPriceRule[0] = system.m_nPriceRule[2] = 4;  // enter at the close
        c.set(system.m_StopSet);
        std::vector<float> values(c.closes.size(), 0.0f);
        values[0] = c.bShort ? 8.0f : 2.0f;
        std::vector<float> stopped = values;
        system.ApplyStopRules(stopped, BarsOf(c.closes), 0, static_cast<int>(c.closes.size()) - 1);
        std::vector<int> expected = Ints(values);
        expected[static_cast<size_t>(c.nFires)] = c.nBit;
        EXPECT_EQ(Ints(stopped), expected);

        // Closes that are not numbers fire nothing.
        std::vector<float> closes(c.closes.size(), kNaN);
        closes[0] = c.closes[0];
        std::vector<float> withNaN = values;
        system.ApplyStopRules(withNaN, BarsOf(closes), 0, static_cast<int>(closes.size()) - 1);
        EXPECT_EQ(Ints(withNaN), Ints(values));
    }
}

TEST(TradeSystemSignals, WithoutStopRulesNothingChangesAndEachSideKeepsItsEntryPrice)
{
    CTradeSystem system;
    system.m_nPriceRule[0] = system.m_nPriceRule[2] = 4;
    const std::vector<float> values{2, 8, 0, 0, 4};
    const CStkHisData bars = BarsOf({100, 200, 140, 1, 1000});
    std::vector<float> same = values;
    system.ApplyStopRules(same, bars, 0, 4);
    EXPECT_EQ(same, values);

    // A long entered at 100 and a short at 200: a close of 140 loses neither side 25% (measured
    // from the short's 200 it would stop the long), a close of 1 stops the long only.
    system.m_StopSet.m_bStopLoss = 1;
    system.m_StopSet.m_fStopLoss = 0.25f;
    std::vector<float> stopped = values;
    system.ApplyStopRules(stopped, bars, 0, 4);
    EXPECT_EQ(Ints(stopped), (std::vector<int>{2, 8, 0, 0x40, 4}));
}

struct tagTRADE_CASE {
    const char* name;
    std::vector<std::pair<int, int>> signals;  // bar, bits
    int rules[4];                              // enter long, exit long, enter short, exit short
    int nLowBar = -1;                          // a bar whose low lies below the price unit
    int nOpenMode = 0;
    // kind, entry bar, entry price, exit bar, exit price, exit flags
    std::vector<std::tuple<int, int, float, int, float, int>> trades;
};

const tagTRADE_CASE kTradeCases[] = {
    {"enter and exit on one flat bar", {{2, 2 | 4}}, {4, 1, 4, 4}, -1, 0, {{2, 2, 12.0f, 2, 11.5f, 4}}},
    {"an enter-long bit while long skips the long side only",
     {{1, 2 | 8}, {3, 2 | 4 | 16}, {4, 4}},
     {4, 4, 4, 4},
     -1,
     0,
     {{2, 1, 11.0f, 4, 14.0f, 4}, {8, 1, 11.0f, 3, 13.0f, 16}}},
    {"next-bar rules enter on the next bar and the last bar opens nothing",
     {{2, 2}, {5, 8}},
     {6, 4, 6, 4},
     -1,
     2,
     {{2, 3, 12.5f, 5, 15.0f, 0x8000}}},
    {"a low below the price unit ends the scan", {{1, 2}, {3, 8}, {4, 16}}, {4, 4, 4, 4}, 2, 0,
     {{8, 3, 13.0f, 4, 14.0f, 16}}},
    {"a security whose last bar has no valid low trades nothing", {{1, 2}, {3, 4}}, {4, 4, 4, 4}, 5, 2, {}},
    {"both sides' stop bits on one bar close both", {{1, 2 | 8}, {3, 0x40 | 0x800}}, {4, 4, 4, 4}, -1, 0,
     {{2, 1, 11.0f, 3, 13.0f, 0x40}, {8, 1, 11.0f, 3, 13.0f, 0x800}}},
    {"未完成的收益 0 keeps an open trade open", {{1, 2}}, {4, 4, 4, 4}, -1, 0, {{2, 1, 11.0f, 0, -1.0f, 0}}},
    {"未完成的收益 1 closes it at the last bar", {{1, 2}}, {4, 4, 4, 4}, -1, 1, {{2, 1, 11.0f, 5, 15.0f, 0x8000}}},
    {"未完成的收益 2 closes it at the last bar", {{1, 2}}, {4, 4, 4, 4}, -1, 2, {{2, 1, 11.0f, 5, 15.0f, 0x8000}}},
};

TEST(TradeSystemSignals, TradeListTable)
{
    for (const tagTRADE_CASE& c : kTradeCases) {
        SCOPED_TRACE(c.name);
        CTradeSystem system;
        std::copy(std::begin(c.rules), std::end(c.rules), system.m_nPriceRule);
        CStkHisData bars = BarsOf({10, 11, 12, 13, 14, 15});
        if (c.nLowBar >= 0)
            bars[c.nLowBar].fLow = 0.005f;
        std::vector<float> values(6, 0.0f);
        for (const auto& [bar, bits] : c.signals)
            values[static_cast<size_t>(bar)] = static_cast<float>(bits);
        const std::vector<tagTRADE_ITEM> trades = system.BuildTradeList(values, bars, 0, 5, 2, c.nOpenMode);
        ASSERT_EQ(trades.size(), c.trades.size());
        for (size_t i = 0; i < trades.size(); ++i) {
            const auto& [kind, entry, entryPrice, exit, exitPrice, flags] = c.trades[i];
            const tagTRADE_ITEM& t = trades[i];
            EXPECT_EQ(t.nKind, kind);
            EXPECT_EQ(t.nEntryIndex, entry);
            EXPECT_EQ(t.tEntry, kDay0 + entry * 86400);
            EXPECT_EQ(t.fEntryPrice, entryPrice);
            EXPECT_EQ(t.fExitPrice, exitPrice);
            EXPECT_EQ(t.nExitFlags, flags);
            if (exitPrice >= 0) {
                EXPECT_EQ(t.nExitIndex, exit);
                EXPECT_EQ(t.tExit, kDay0 + exit * 86400);
            }
        }
    }
}

// Histories longer than a few bars: signals on either side of every eight-bar boundary, a long
// flat stretch before the first entry, and a low below the price unit anywhere in the history.
TEST(TradeSystemSignals, LongHistoriesKeepEveryBar)
{
    CTradeSystem system;
    system.m_nPriceRule[0] = system.m_nPriceRule[1] = 4;
    constexpr int kBars = 41;
    std::vector<float> line(kBars, 0.0f);
    const std::vector<int> hits{7, 8, 15, 16, 17, 31, 40};
    for (const int bar : hits)
        line[static_cast<size_t>(bar)] = 1.0f;
    line[9] = 0.999f;
    line[10] = 2147483648.0f;
    line[11] = kNaN;
    CDataArray enter;
    enter.SetSize(kBars, 0);
    std::copy(line.begin(), line.end(), enter.GetData());
    system.m_strName = "SYS";
    system.m_strSource = "ENTERLONG:C>0;";
    ASSERT_EQ(CompileFormula(system, nullptr), 0);
    std::vector<float> values;
    system.CollectSignals(values, {&enter}, 0, kBars - 1);
    std::vector<int> expected(kBars, 0);
    for (const int bar : hits)
        expected[static_cast<size_t>(bar)] = 2;
    EXPECT_EQ(Ints(values), expected);

    // Flat until bar 20, then long at 100; the close falls to 70 on bar 30 and stops it.
    std::vector<float> closes(kBars, 100.0f);
    for (int i = 30; i < kBars; ++i)
        closes[static_cast<size_t>(i)] = 70.0f;
    std::vector<float> stopped(kBars, 0.0f);
    stopped[20] = 2;
    system.m_StopSet.m_bStopLoss = 1;
    system.m_StopSet.m_fStopLoss = 0.25f;
    system.ApplyStopRules(stopped, BarsOf(closes), 0, kBars - 1);
    std::vector<int> withStop(kBars, 0);
    withStop[20] = 2;
    withStop[30] = 0x40;
    EXPECT_EQ(Ints(stopped), withStop);

    // The trade list starts after the last bar whose low is below the unit.
    std::vector<float> enterExit(kBars, 0.0f);
    enterExit[0] = 2;
    enterExit[kBars - 1] = 4;
    for (const int lowBar : {-1, 0, 1, 7, 8, 9, 16, 32, 38}) {
        SCOPED_TRACE(lowBar);
        CStkHisData bars = BarsOf(std::vector<float>(kBars, 10.0f));
        if (lowBar >= 0) {
            bars[lowBar].fLow = 0.005f;
            enterExit[static_cast<size_t>(lowBar) + 1] = 2;
        }
        const std::vector<tagTRADE_ITEM> trades = system.BuildTradeList(enterExit, bars, 0, kBars - 1, 2, 0);
        ASSERT_EQ(trades.size(), 1u);
        EXPECT_EQ(trades[0].nEntryIndex, lowBar + 1);
        EXPECT_EQ(trades[0].nExitIndex, kBars - 1);
        if (lowBar >= 0)
            enterExit[static_cast<size_t>(lowBar) + 1] = 0;
    }
}
