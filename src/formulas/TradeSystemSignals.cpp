// The signal values, stop rules and trade list of a trading system's run.
#include "formulas/TradeSystem.h"

#include <algorithm>
#include <cfloat>
#include <memory>
#include <string_view>

#include "BaseObject/StkHisData.h"
#include "BaseObject/StkOptions.h"
#include "Wfl/DataArray.h"
#include "Wfl/FncRunner.h"
#include "formulas/QuotientBound.h"

namespace {

enum : int { kEnterLongRule, kExitLongRule, kEnterShortRule, kExitShortRule };

constexpr float kPriceUnits[] = {1.0f, 0.1f, 0.01f, 0.001f, 0.0001f, 0.00001f, 0.000001f};

// A bar's value read back as an integer, truncated toward zero; what is not a number is 0.
int SignalOf(float value)
{
    return value >= 1.0f && value < 2147483648.0f ? static_cast<int>(value) : 0;
}


// Whether a bar's value reads as a signal, without a branch: signal bars come at random, and a
// mispredicted branch at each costs more than the whole scan.
int IsSignal(float value)
{
    return static_cast<int>(value >= 1.0f) & static_cast<int>(value < 2147483648.0f);
}

// The bars of a stretch whose values read as signals, in order, followed by last + 1.
struct tagSIGNAL_BARS {
    std::unique_ptr<int[]> pBars;
    int nCount = 0;

    int operator[](int k) const { return pBars[static_cast<size_t>(k)]; }
};

tagSIGNAL_BARS FindSignalBars(const float* values, int from, int last)
{
    tagSIGNAL_BARS found;
    found.pBars = std::make_unique_for_overwrite<int[]>(static_cast<size_t>(std::max(last - from + 2, 1)));
    int* out = found.pBars.get();
    int n = 0;
    for (int i = from; i <= last; ++i) {
        out[n] = i;
        n += IsSignal(values[i]);
    }
    out[n] = last + 1;
    found.nCount = n;
    return found;
}

// Clears bars 0..last, growing values to last + 1 when shorter (the new bars are already 0).
void ClearSignals(std::vector<float>& values, int last)
{
    const size_t count = static_cast<size_t>(last) + 1;
    const size_t kept = std::min(values.size(), count);
    if (values.size() < count)
        values.resize(count);
    std::fill_n(values.begin(), kept, 0.0f);
}

// values holds only signal bits here, so its bars convert to int exactly.
float WithLineBit(float value, float line, int bit)
{
    return static_cast<float>(static_cast<int>(value) | (bit & -IsSignal(line)));
}

// Eight bars at a time, so that the compiler can turn the pass into vector instructions.
void AddLineSignals(std::vector<float>& values, const CDataArray* series, int bit, int last)
{
    if (series == nullptr || bit == 0 || series->GetFirstValid() < 0)
        return;
    const float* line = series->GetData();
    float* out = values.data();
    const int end = std::min(last, series->GetSize() - 1);
    int j = series->GetFirstValid();
    for (; j + 8 <= end + 1; j += 8) {
        float block[8];
        std::copy_n(line + j, 8, block);
        for (int k = 0; k < 8; ++k)
            out[j + k] = WithLineBit(out[j + k], block[k], bit);
    }
    for (; j <= end; ++j)
        out[j] = WithLineBit(out[j], line[j], bit);
}

// The first bar of the final stretch of from..last whose lows are at least unit. Eight bars at a
// time without a branch each: nearly every history is one such stretch.
int FinalStretchStart(const CStkHisData& bars, int from, int last, float unit)
{
    int start = last + 1;
    for (; start - 8 >= from; start -= 8) {
        int low = 0;
        for (int k = 1; k <= 8; ++k)
            low |= static_cast<int>(!(bars[start - k].fLow >= unit));
        if (low != 0)
            break;
    }
    while (start - 1 >= from && bars[start - 1].fLow >= unit)
        --start;
    return start;
}

// The typical-price option is read once per pass, and only when a price rule takes that price.
int TypicalModeOf(const int (&rules)[CTradeSystem::kSignalCount])
{
    for (const int rule : rules)
        if (rule == 0 || rule == 5)
            return GetStkOptions().nTypicalPriceMode;
    return 0;
}

// One side's position while the stop rules scan: its own entry price, the bars held, the lowest
// (long) or highest (short) close since the entry, and the rules' bounds on the gain (c - p) / p
// of a long or (p - c) / p of a short, and on the retreat from the entry to the extreme.
struct tagSTOP_SIDE {
    bool bLong;
    int nEnterBit;
    int nExitBit;
    int nEnterRule;
    bool bOpen = false;
    float fEntry = 0;
    int nBars = 0;
    float fExtreme = 0;
    CQuotientBound loss{}, profit{}, retreat{}, sideways{};

    // A signal bar: an enter bit opens the side when it is flat, an exit bit closes it.
    void TakeSignal(const CStopSet& s, int v, const CStkHisData& bars, int i, int typicalMode)
    {
        if ((v & nEnterBit) != 0 && !bOpen)
            Open(s, bars.GetValue(i, nEnterRule, typicalMode), bars[i].fClose);
        if ((v & nExitBit) != 0)
            bOpen = false;
    }

    // The loss -gain > f is gain < -f: the quotients with p - c and c - p differ only in sign.
    void Open(const CStopSet& s, float p, float close)
    {
        using enum CQuotientBound::ESide;
        bOpen = true;
        fEntry = p;
        nBars = 0;
        fExtreme = close;
        loss = CQuotientBound(p, -s.m_fStopLoss, kBelow);
        profit = CQuotientBound(p, s.m_fTakeProfit, kAbove);
        retreat = CQuotientBound(p, s.m_fRetreat, kAbove);
        sideways = CQuotientBound(p, s.m_fSideways, kBelow);
    }
};

// A short's stop bits are its long's moved by this many places.
constexpr int kShortStopShift = 5;
static_assert(SIGNAL_SHORT_STOP_LOSS == SIGNAL_LONG_STOP_LOSS << kShortStopShift &&
              SIGNAL_SHORT_TAKE_PROFIT == SIGNAL_LONG_TAKE_PROFIT << kShortStopShift &&
              SIGNAL_SHORT_RETREAT == SIGNAL_LONG_RETREAT << kShortStopShift &&
              SIGNAL_SHORT_SIDEWAYS == SIGNAL_LONG_SIDEWAYS << kShortStopShift);

// The stop rules of an open side at a bar without a signal (c its close); the bars held and the
// extreme close advance unless the sideways rule fired; a rule that fires closes the side.
// Comparisons are strict and in single precision; one with a value that is not a number is false.
int TestStops(const CStopSet& s, tagSTOP_SIDE& side, float c)
{
    const float p = side.fEntry;
    const float move = side.bLong ? c - p : p - c;  // the gain's numerator
    int bits = 0;
    if (s.m_bStopLoss && side.loss.Test(move))
        bits |= SIGNAL_LONG_STOP_LOSS;
    if (s.m_bTakeProfit && side.profit.Test(move))
        bits |= SIGNAL_LONG_TAKE_PROFIT;
    if (s.m_bRetreat && side.nBars > s.m_nRetreatBars &&
        side.retreat.Test(side.bLong ? p - side.fExtreme : side.fExtreme - p))
        bits |= SIGNAL_LONG_RETREAT;
    if (s.m_bSideways && side.nBars > s.m_nSidewaysBars && side.sideways.Test(move)) {
        bits |= SIGNAL_LONG_SIDEWAYS;
    } else {
        ++side.nBars;
        side.fExtreme = side.bLong ? std::min(side.fExtreme, c) : std::max(side.fExtreme, c);
    }
    side.bOpen = side.bOpen && bits == 0;
    return side.bLong ? bits : bits << kShortStopShift;
}

// The stops of both sides at a bar without a signal.
int StopBits(const CStopSet& s, tagSTOP_SIDE& longSide, tagSTOP_SIDE& shortSide, float c)
{
    int bits = 0;
    if (longSide.bOpen)
        bits |= TestStops(s, longSide, c);
    if (shortSide.bOpen)
        bits |= TestStops(s, shortSide, c);
    return bits;
}

// The trade of one side while the list is built: its kind, signal bits and price rules, and its
// index in the list, -1 when flat.
struct tagLIST_SIDE {
    int nKind;
    int nEnterBit;
    int nExitBit;
    int nEnterRule;
    int nExitRule;
    int nTrade = -1;
    bool IsOpen() const { return nTrade >= 0; }
};

// The list being built over one security's bars.
struct tagTRADE_LIST {
    std::vector<tagTRADE_ITEM> aTrades;
    const CStkHisData& bars;
    int nTypicalMode;

    float Price(int i, int rule) const { return bars.GetValue(i, rule, nTypicalMode); }
};

void CloseTrade(tagTRADE_ITEM& trade, int index, time32_t t, float price, int flags)
{
    trade.nExitIndex = index;
    trade.tExit = t;
    trade.fExitPrice = price;
    trade.nExitFlags = flags;
}

void CloseStopped(tagTRADE_LIST& list, tagLIST_SIDE& side, int i, int v, int stopBits)
{
    if ((v & stopBits) == 0 || !side.IsOpen())
        return;
    CloseTrade(list.aTrades[static_cast<size_t>(side.nTrade)], i, list.bars[i].time, list.bars[i].fClose, v & stopBits);
    side.nTrade = -1;
}

// The enter and exit bits of one side on bar i: an enter bit while the side is open, or an
// exit bit while it is flat, leaves the side as it is for this bar.
void TradeSide(tagTRADE_LIST& list, tagLIST_SIDE& side, int i, int v)
{
    if ((v & side.nEnterBit) != 0) {
        if (side.IsOpen())
            return;
        const float price = list.Price(i, side.nEnterRule);
        if (price > FLT_MIN) {
            const int at = side.nEnterRule >= 5 ? i + 1 : i;
            list.aTrades.push_back(tagTRADE_ITEM{side.nKind, at, list.bars[at].time, price, 0, 0, -1.0f, 0, 0});
            side.nTrade = static_cast<int>(list.aTrades.size()) - 1;
        }
    }
    if ((v & side.nExitBit) == 0 || !side.IsOpen())
        return;
    tagTRADE_ITEM& trade = list.aTrades[static_cast<size_t>(side.nTrade)];
    side.nTrade = -1;
    const float price = list.Price(i, side.nExitRule);
    if (price > FLT_MIN) {
        const int at = side.nExitRule >= 5 ? i + 1 : i;
        CloseTrade(trade, at, list.bars[at].time, price, side.nExitBit);
    }
}

}  // namespace

int CTradeSystem::SignalBitOf(std::string_view lineName)
{
    if (lineName == "ENTERLONG") return SIGNAL_ENTER_LONG;
    if (lineName == "EXITLONG") return SIGNAL_EXIT_LONG;
    if (lineName == "ENTERSHORT") return SIGNAL_ENTER_SHORT;
    if (lineName == "EXITSHORT") return SIGNAL_EXIT_SHORT;
    return 0;
}

void CTradeSystem::CollectSignals(std::vector<float>& values, const CFncRunner& runner, int first, int last) const
{
    (void)first;  // every bar up to last is cleared and may carry a signal
    if (last < 0)
        return;
    ClearSignals(values, last);
    const int count = std::min(runner.GetResultCount(), static_cast<int>(m_aResults.size()));
    for (int p = 0; p < count; ++p)
        AddLineSignals(values, runner.GetResult(p).m_pData, SignalBitOf(m_aResults[static_cast<size_t>(p)]->m_strName),
                       last);
}

void CTradeSystem::CollectSignals(std::vector<float>& values, const std::vector<const CDataArray*>& lines, int first,
                                  int last) const
{
    (void)first;
    if (last < 0)
        return;
    ClearSignals(values, last);
    const int count = std::min(static_cast<int>(lines.size()), static_cast<int>(m_aResults.size()));
    for (int p = 0; p < count; ++p)
        AddLineSignals(values, lines[static_cast<size_t>(p)], SignalBitOf(m_aResults[static_cast<size_t>(p)]->m_strName),
                       last);
}

// Only the stretches behind a signal while a side is open are scanned bar by bar.
void CTradeSystem::ApplyStopRules(std::vector<float>& values, const CStkHisData& bars, int first, int last) const
{
    const CStopSet& s = m_StopSet;
    if (!s.m_bStopLoss && !s.m_bTakeProfit && !s.m_bRetreat && !s.m_bSideways)
        return;
    last = std::min({last, bars.GetCount() - 1, static_cast<int>(values.size()) - 1});
    const int mode = TypicalModeOf(m_nPriceRule);
    float* signals = values.data();
    const tagSIGNAL_BARS found = FindSignalBars(signals, std::max(first, 0), last);
    tagSTOP_SIDE longSide{true, SIGNAL_ENTER_LONG, SIGNAL_EXIT_LONG, m_nPriceRule[kEnterLongRule]};
    tagSTOP_SIDE shortSide{false, SIGNAL_ENTER_SHORT, SIGNAL_EXIT_SHORT, m_nPriceRule[kEnterShortRule]};
    for (int k = 0; k < found.nCount; ++k) {
        const int i = found[k];
        const int v = SignalOf(signals[i]);
        longSide.TakeSignal(s, v, bars, i, mode);
        shortSide.TakeSignal(s, v, bars, i, mode);
        for (int j = i + 1; j < found[k + 1] && (longSide.bOpen || shortSide.bOpen); ++j)
            if (const int bits = StopBits(s, longSide, shortSide, bars[j].fClose); bits != 0)
                signals[j] = static_cast<float>(bits);
    }
}

std::vector<tagTRADE_ITEM> CTradeSystem::BuildTradeList(const std::vector<float>& values, const CStkHisData& bars,
                                                        int first, int last, int decimals, int openTradeMode) const
{
    last = std::min({last, bars.GetCount() - 1, static_cast<int>(values.size()) - 1});
    const float unit = kPriceUnits[std::clamp(decimals, 0, 6)];
    const int start = FinalStretchStart(bars, std::max(first, 0), last, unit);
    tagTRADE_LIST list{{}, bars, TypicalModeOf(m_nPriceRule)};
    tagLIST_SIDE longSide{TRADE_LONG, SIGNAL_ENTER_LONG, SIGNAL_EXIT_LONG, m_nPriceRule[kEnterLongRule],
                          m_nPriceRule[kExitLongRule]};
    tagLIST_SIDE shortSide{TRADE_SHORT, SIGNAL_ENTER_SHORT, SIGNAL_EXIT_SHORT, m_nPriceRule[kEnterShortRule],
                           m_nPriceRule[kExitShortRule]};
    const tagSIGNAL_BARS found = FindSignalBars(values.data(), start, last);
    for (int k = 0; k < found.nCount; ++k) {
        const int i = found[k];
        const int v = SignalOf(values[static_cast<size_t>(i)]);
        CloseStopped(list, longSide, i, v, SIGNAL_LONG_STOPS);
        CloseStopped(list, shortSide, i, v, SIGNAL_SHORT_STOPS);
        TradeSide(list, longSide, i, v);
        TradeSide(list, shortSide, i, v);
    }
    if (openTradeMode != 0 && last >= 0)
        for (const int open : {longSide.nTrade, shortSide.nTrade})
            if (open >= 0)
                CloseTrade(list.aTrades[static_cast<size_t>(open)], last, bars[last].time, bars[last].fClose,
                           SIGNAL_TEST_END);
    return std::move(list.aTrades);
}
