// The signal values, stop rules and trade list of a trading system's run.
#include "formulas/TradeSystem.h"

#include <algorithm>
#include <cfloat>
#include <string_view>

#include "BaseObject/StkHisData.h"
#include "Wfl/DataArray.h"
#include "Wfl/FncRunner.h"

namespace {

enum : int { kEnterLongRule, kExitLongRule, kEnterShortRule, kExitShortRule };

constexpr float kPriceUnits[] = {1.0f, 0.1f, 0.01f, 0.001f, 0.0001f, 0.00001f, 0.000001f};

// A bar's value read back as an integer, truncated toward zero; what is not a number is 0.
int SignalOf(float value)
{
    return value >= 1.0f && value < 2147483648.0f ? static_cast<int>(value) : 0;
}

int LineBit(std::string_view name)
{
    if (name == "ENTERLONG") return SIGNAL_ENTER_LONG;
    if (name == "EXITLONG") return SIGNAL_EXIT_LONG;
    if (name == "ENTERSHORT") return SIGNAL_ENTER_SHORT;
    if (name == "EXITSHORT") return SIGNAL_EXIT_SHORT;
    return 0;
}

// One side's position while the stop rules scan: its own entry price, the bars held and the
// lowest (long) or highest (short) close since the entry.
struct tagSTOP_SIDE {
    bool bOpen = false;
    float fEntry = 0;
    int nBars = 0;
    float fExtreme = 0;

    void Open(float entry, float close)
    {
        bOpen = true;
        fEntry = entry;
        nBars = 0;
        fExtreme = close;
    }
};

// The trade of one side while the list is built: its index in the list, -1 when flat.
struct tagLIST_SIDE {
    int nTrade = -1;
    bool IsOpen() const { return nTrade >= 0; }
};

void CloseTrade(tagTRADE_ITEM& trade, int index, time32_t t, float price, int flags)
{
    trade.nExitIndex = index;
    trade.tExit = t;
    trade.fExitPrice = price;
    trade.nExitFlags = flags;
}

}  // namespace

void CTradeSystem::CollectSignals(std::vector<float>& values, const CFncRunner& runner, int first, int last) const
{
    std::vector<const CDataArray*> lines;
    for (int p = 0; p < runner.GetResultCount(); ++p)
        lines.push_back(runner.GetResult(p).m_pData);
    CollectSignals(values, lines, first, last);
}

void CTradeSystem::CollectSignals(std::vector<float>& values, const std::vector<const CDataArray*>& lines, int first,
                                  int last) const
{
    (void)first;  // every bar up to last is cleared and may carry a signal
    if (last < 0)
        return;
    if (values.size() < static_cast<size_t>(last) + 1)
        values.resize(static_cast<size_t>(last) + 1);
    std::fill(values.begin(), values.begin() + last + 1, 0.0f);
    const int count = std::min(static_cast<int>(lines.size()), static_cast<int>(m_aResults.size()));
    for (int p = 0; p < count; ++p) {
        const CDataArray* series = lines[static_cast<size_t>(p)];
        const int bit = LineBit(m_aResults[static_cast<size_t>(p)]->m_strName);
        if (series == nullptr || series->GetFirstValid() < 0 || bit == 0)
            continue;
        const int end = std::min(last, series->GetSize() - 1);
        for (int j = series->GetFirstValid(); j <= end; ++j)
            if (SignalOf((*series)[j]) > 0)
                values[static_cast<size_t>(j)] = static_cast<float>(SignalOf(values[static_cast<size_t>(j)]) | bit);
    }
}

void CTradeSystem::ApplyStopRules(std::vector<float>& values, const CStkHisData& bars, int first, int last) const
{
    const CStopSet& s = m_StopSet;
    if (!s.m_bStopLoss && !s.m_bTakeProfit && !s.m_bRetreat && !s.m_bSideways)
        return;
    last = std::min({last, bars.GetCount() - 1, static_cast<int>(values.size()) - 1});
    tagSTOP_SIDE longSide, shortSide;
    for (int i = std::max(first, 0); i <= last; ++i) {
        float& value = values[static_cast<size_t>(i)];
        const int v = SignalOf(value);
        const float c = bars[i].fClose;
        if (v != 0) {
            if ((v & SIGNAL_ENTER_LONG) != 0 && !longSide.bOpen)
                longSide.Open(bars.GetValue(i, m_nPriceRule[kEnterLongRule]), c);
            if ((v & SIGNAL_ENTER_SHORT) != 0 && !shortSide.bOpen)
                shortSide.Open(bars.GetValue(i, m_nPriceRule[kEnterShortRule]), c);
            if ((v & SIGNAL_EXIT_LONG) != 0)
                longSide.bOpen = false;
            if ((v & SIGNAL_EXIT_SHORT) != 0)
                shortSide.bOpen = false;
            continue;
        }
        int bits = 0;
        if (longSide.bOpen)
            bits |= TestLongStops(longSide.fEntry, c, longSide.nBars, longSide.fExtreme);
        if (shortSide.bOpen)
            bits |= TestShortStops(shortSide.fEntry, c, shortSide.nBars, shortSide.fExtreme);
        if ((bits & SIGNAL_LONG_STOPS) != 0)
            longSide.bOpen = false;
        if ((bits & SIGNAL_SHORT_STOPS) != 0)
            shortSide.bOpen = false;
        if (bits != 0)
            value = static_cast<float>(bits);
    }
}

// Comparisons are strict and in single precision; one with a value that is not a number is false.
int CTradeSystem::TestLongStops(float p, float c, int& held, float& lowest) const
{
    const CStopSet& s = m_StopSet;
    int bits = 0;
    if (s.m_bStopLoss && (p - c) / p > s.m_fStopLoss)
        bits |= SIGNAL_LONG_STOP_LOSS;
    if (s.m_bTakeProfit && (c - p) / p > s.m_fTakeProfit)
        bits |= SIGNAL_LONG_TAKE_PROFIT;
    if (s.m_bRetreat && held > s.m_nRetreatBars && (p - lowest) / p > s.m_fRetreat)
        bits |= SIGNAL_LONG_RETREAT;
    if (s.m_bSideways && held > s.m_nSidewaysBars && (c - p) / p < s.m_fSideways) {
        bits |= SIGNAL_LONG_SIDEWAYS;
    } else {
        ++held;
        lowest = std::min(lowest, c);
    }
    return bits;
}

int CTradeSystem::TestShortStops(float p, float c, int& held, float& highest) const
{
    const CStopSet& s = m_StopSet;
    int bits = 0;
    if (s.m_bStopLoss && (c - p) / p > s.m_fStopLoss)
        bits |= SIGNAL_SHORT_STOP_LOSS;
    if (s.m_bTakeProfit && (p - c) / p > s.m_fTakeProfit)
        bits |= SIGNAL_SHORT_TAKE_PROFIT;
    if (s.m_bRetreat && held > s.m_nRetreatBars && (highest - p) / p > s.m_fRetreat)
        bits |= SIGNAL_SHORT_RETREAT;
    if (s.m_bSideways && held > s.m_nSidewaysBars && (p - c) / p < s.m_fSideways) {
        bits |= SIGNAL_SHORT_SIDEWAYS;
    } else {
        ++held;
        highest = std::max(highest, c);
    }
    return bits;
}

std::vector<tagTRADE_ITEM> CTradeSystem::BuildTradeList(const std::vector<float>& values, const CStkHisData& bars,
                                                        int first, int last, int decimals, int openTradeMode) const
{
    std::vector<tagTRADE_ITEM> trades;
    last = std::min({last, bars.GetCount() - 1, static_cast<int>(values.size()) - 1});
    const float unit = kPriceUnits[std::clamp(decimals, 0, 6)];
    int start = last + 1;
    while (start - 1 >= std::max(first, 0) && bars[start - 1].fLow >= unit)
        --start;
    tagLIST_SIDE longSide, shortSide;
    for (int i = start; i <= last; ++i) {
        const int v = SignalOf(values[static_cast<size_t>(i)]);
        if (v == 0)
            continue;
        const float close = bars[i].fClose;
        if ((v & SIGNAL_LONG_STOPS) != 0 && longSide.IsOpen()) {
            CloseTrade(trades[static_cast<size_t>(longSide.nTrade)], i, bars[i].time, close, v & SIGNAL_LONG_STOPS);
            longSide.nTrade = -1;
        }
        if ((v & SIGNAL_SHORT_STOPS) != 0 && shortSide.IsOpen()) {
            CloseTrade(trades[static_cast<size_t>(shortSide.nTrade)], i, bars[i].time, close, v & SIGNAL_SHORT_STOPS);
            shortSide.nTrade = -1;
        }
        TradeSide(trades, longSide.nTrade, bars, i, v, TRADE_LONG);
        TradeSide(trades, shortSide.nTrade, bars, i, v, TRADE_SHORT);
    }
    if (openTradeMode != 0 && last >= 0)
        for (const int open : {longSide.nTrade, shortSide.nTrade})
            if (open >= 0)
                CloseTrade(trades[static_cast<size_t>(open)], last, bars[last].time, bars[last].fClose, SIGNAL_TEST_END);
    return trades;
}

// The enter and exit bits of one side on bar i: an enter bit while the side is open, or an
// exit bit while it is flat, leaves the side as it is for this bar.
void CTradeSystem::TradeSide(std::vector<tagTRADE_ITEM>& trades, int& open, const CStkHisData& bars, int i, int v,
                             int kind) const
{
    const bool isLong = kind == TRADE_LONG;
    const int enterBit = isLong ? SIGNAL_ENTER_LONG : SIGNAL_ENTER_SHORT;
    const int exitBit = isLong ? SIGNAL_EXIT_LONG : SIGNAL_EXIT_SHORT;
    if ((v & enterBit) != 0) {
        if (open >= 0)
            return;
        const int rule = m_nPriceRule[isLong ? kEnterLongRule : kEnterShortRule];
        const float price = bars.GetValue(i, rule);
        if (price > FLT_MIN) {
            const int at = rule >= 5 ? i + 1 : i;
            trades.push_back(tagTRADE_ITEM{kind, at, bars[at].time, price, 0, 0, -1.0f, 0, 0});
            open = static_cast<int>(trades.size()) - 1;
        }
    }
    if ((v & exitBit) == 0 || open < 0)
        return;
    tagTRADE_ITEM& trade = trades[static_cast<size_t>(open)];
    open = -1;
    const int rule = m_nPriceRule[isLong ? kExitLongRule : kExitShortRule];
    const float price = bars.GetValue(i, rule);
    if (price > FLT_MIN) {
        const int at = rule >= 5 ? i + 1 : i;
        CloseTrade(trade, at, bars[at].time, price, exitBit);
    }
}
