// CIndicator: an indicator formula (kind 0): where it is drawn, its reference lines and its
// optional buy-signal condition (owned).
#pragma once

#include <memory>
#include <vector>

#include "formulas/Formula.h"
#include "screening/ConditionParam.h"

class CIndicator : public CFormula {
    DECLARE_SERIAL(CIndicator)
public:
    static constexpr UINT kKindVersion = 257;

    CIndicator();
    ~CIndicator() override;

    void Serialize(CArchive& ar) override;
    // The base copy; from another indicator also the chart flags, axis lines and condition.
    void CopyFrom(const CFormula& src) override;

    int m_bOverlay = 0;      // drawn over the main chart ("主圖疊加")
    int m_bMainChart = 0;    // drawn in the main chart ("主圖")
    std::vector<float> m_aAxisLines;  // horizontal reference lines; empty = automatic
    int m_bHasCondParam = 0;          // the buy-signal condition is on
    std::unique_ptr<CConditionParam> m_pCondParam;
};

// Whether the formula is an indicator that goes onto the main chart: one drawn over it
// ("主圖疊加"; "主圖" only adds that it replaces the candles there); false for null.
bool IsMainChartIndicator(const CFormula* formula);
