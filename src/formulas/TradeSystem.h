// CTradeSystem: a trading-system formula (kind 2): the price rule and colour of each of its four
// signals (enter long, exit long, enter short, exit short) and its stop rules.
#pragma once

#include "formulas/Formula.h"
#include "formulas/StopSet.h"

class CTradeSystem : public CFormula {
    DECLARE_SERIAL(CTradeSystem)
public:
    static constexpr UINT kKindVersion = 256;
    static constexpr int kSignalCount = 4;

    CTradeSystem();
    void Serialize(CArchive& ar) override;
    // The base copy; from another trading system also price rules, colours and stop rules.
    void CopyFrom(const CFormula& src) override;

    int m_nPriceRule[kSignalCount] = {5, 5, 5, 5};
    COLORREF m_crSignal[kSignalCount] = {255, 65280, 16711935, 16711680};  // red, green, magenta, blue
    CStopSet m_StopSet;
};
