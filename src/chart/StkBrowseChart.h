// CStkBrowseChart: one cell of the browse grid, the information panel's mini chart and the
// options views: a price/volume chart of a period (day bars unless told otherwise) with a formula
// of its own or its grid's drawn over the candles, or, at period -1, -2 or -3, a page of the
// information panel (-3: the newest ticks). Cells are reused through Reset. User-interface thread.
#pragma once

#include "chart/StkPVChart.h"
#include "formulas/Formula.h"

class CBrowseGridLink;

class CStkBrowseChart : public CStkPVChart {
    DECLARE_DYNAMIC(CStkBrowseChart)
public:
    CStkBrowseChart(CChartOwner* pOwner, BOOL bChangeAmount);

    void SetHisData(std::unique_ptr<CStkHisData> pHisData) override;
    void Recalc() override;

    // Detaches the cell from its security for reuse by the grid (null: a cell of its own).
    void Reset(CBrowseGridLink* pGrid);
    void ApplySeriesColors();
    // The formula and its parameter values; the cell's current formula again switches it off.
    void SetFormula(CFormula* pFormula, const float* pParams);
    CFormula* GetFormula() const;
    const float* GetParams() const;

    CBrowseGridLink* m_pBrowse = nullptr;
    CFormula* m_pFormula = nullptr;
    float m_fParams[kMaxFormulaParams] = {};
};
