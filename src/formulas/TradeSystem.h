// CTradeSystem: a trading-system formula (kind 2): the price rule and colour of each of its four
// signals (enter long, exit long, enter short, exit short) and its stop rules, and the three steps
// that turn a run of it over a security's bars into per-bar signal values and a list of trades
// (called in this order, on the caller's thread; they change neither the formula nor the bars).
#pragma once

#include <string_view>
#include <vector>

#include "formulas/Formula.h"
#include "formulas/StopSet.h"
#include "formulas/TradeItem.h"

class CDataArray;
class CFncRunner;
class CStkHisData;

// The names of the price rules of a signal in rule order, each ended by a line feed.
constexpr const char* kPriceRuleNames = "本週期中價\n本週期開盤價\n本週期最高價\n本週期最低價\n本週期收盤價\n"
                                        "次週期中價\n次週期開盤價\n次週期最高價\n次週期最低價\n次週期收盤價\n";

class CTradeSystem : public CFormula {
    DECLARE_SERIAL(CTradeSystem)
public:
    static constexpr UINT kKindVersion = 256;
    static constexpr int kSignalCount = 4;

    CTradeSystem();
    // The signal bit of an output line named exactly ENTERLONG, EXITLONG, ENTERSHORT or EXITSHORT;
    // 0 for another name.
    static int SignalBitOf(std::string_view lineName);
    void Serialize(CArchive& ar) override;
    // The base copy; from another trading system also price rules, colours and stop rules.
    void CopyFrom(const CFormula& src) override;

    // Bars 0..last of values become the signal bits of the runner's lines named exactly
    // ENTERLONG, EXITLONG, ENTERSHORT and EXITSHORT (values grows to last + 1 when shorter).
    void CollectSignals(std::vector<float>& values, const CFncRunner& runner, int first, int last) const;
    // The same over the run's output series in line order (null for a drawing line).
    void CollectSignals(std::vector<float>& values, const std::vector<const CDataArray*>& lines, int first,
                        int last) const;
    // Adds the bits of the stop rules that close a position on bars first..last without a signal.
    void ApplyStopRules(std::vector<float>& values, const CStkHisData& bars, int first, int last) const;
    // The trades of the final stretch of bars with a low of at least one price unit (10^-decimals,
    // decimals 0..6). openTradeMode is the option "未完成的收益": not 0 closes the trades still open
    // at the last bar.
    std::vector<tagTRADE_ITEM> BuildTradeList(const std::vector<float>& values, const CStkHisData& bars, int first,
                                              int last, int decimals, int openTradeMode) const;

    int m_nPriceRule[kSignalCount] = {5, 5, 5, 5};
    COLORREF m_crSignal[kSignalCount] = {255, 65280, 16711935, 16711680};  // red, green, magenta, blue
    CStopSet m_StopSet;
};
