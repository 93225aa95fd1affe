// CSeriesGroup: one formula applied to a chart: the formula (the library's, not owned), its
// parameter values, the series its last run produced (owned, but for formula drawing series,
// which stay with their chart), its level lines and the range it gives the chart's y axis. The
// chart deletes the series (ClearSeries) before it deletes the group. User-interface thread.
#pragma once

#include <string>
#include <vector>

#include "formulas/Formula.h"
#include "platform/base/Object.h"
#include "platform/base/Rect.h"

class CChartAxis;
class CChartSeries;
class CDC;

class CSeriesGroup : public CObject {
    DECLARE_DYNAMIC(CSeriesGroup)
public:
    // The formula's parameter count of values; the defaults for null.
    void SetParams(const float* p);
    void SetDefaultParams();
    std::string GetName() const;
    // Also the y axis's fixed ticks.
    void SetLevels(const std::vector<float>& levels);
    BOOL HasSeries(const CChartSeries* pSeries) const;
    // The range of the visible values of the series that take part; FALSE when none does.
    BOOL CalcMinMax();
    // The range (or the levels', when the formula scales to them) to the y axis, a flat one widened.
    void ApplyRange();
    // Own-scale series paint on their own extremes; the axis keeps its range.
    void DrawSeries(CDC* pDC);
    void ClearSeries();
    void SetAxis(CChartAxis* pAxis) { m_pYAxis = pAxis; }
    // The copy-data text of bars nFrom..nTo: a tab-separated table of the series' values.
    std::string ExportText(int nFrom, int nTo) const;

    float m_fMin = 0.0f;
    float m_fMax = 0.0f;
    std::vector<float> m_arrLevels;
    float m_fLevelMin = 0.0f;
    float m_fLevelMax = 0.0f;
    CFormula* m_pFormula = nullptr;
    int m_nError = 0;                   // of the last run
    int m_nCrossMask = 0;               // the SYSPARAM values the last run read (bit n - 1: n)
    // The last run read the cursor bar or the cursor value: it follows the crosshair.
    bool ReadsCursor() const { return (m_nCrossMask & kCursorParams) != 0; }
    static constexpr int kCursorParams = 1 | 1 << 5;
    int m_nParams = 0;
    float m_params[kMaxFormulaParams] = {};
    CChartAxis* m_pYAxis = nullptr;     // its chart's
    CRect m_rcName;                     // in the title
    CRect m_rcParams;
    BOOL m_bExplain = FALSE;            // a drawing series carries explanation texts
    std::vector<CChartSeries*> m_arrSeries;
};
