// CParamOptChartCtrl: the chart of an optimisation's results on the results page: curves of the
// ticked measures over one parameter, or a coloured grid of one measure over two, the other
// optimised parameters fixed by the page's slider rows. A click shows the cursor and the chosen
// combination's values; in zoom mode a dragged rectangle narrows the ranges and asks the page to
// optimise again. The cursor, the colour-bar marker and the rubber band are drawn in XOR on the
// backing image, so drawing them twice leaves it as it was. Its owner window hears
// WM_COMMAND of kReoptimiseId (a range was narrowed) and of the chart's id with
// BN_DOUBLECLICKED (take the chosen combination). The model, its results, the slider rows and
// the output buffer belong to the page and outlive the chart's use of them. User-interface
// thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Rect.h"
#include "platform/gdi/Pen.h"
#include "platform/ui/Wnd.h"
#include "screening/ParamValues.h"

class CDC;
class CTradeTestModel;
struct SYSTRADE_EVL_ABS;

// A slider row of the results page: it fixes the step of one optimised parameter.
struct tagOPT_SLIDER_ROW {
    int nPos = 0;
    int nParam = -1;
    int bInUse = 0;
};

class CParamOptChartCtrl : public CWnd {
public:
    static constexpr int kMeasures = 5;
    static constexpr int kSliderRows = 3;
    static constexpr int kBands = 10;
    static constexpr UINT kReoptimiseId = 1772;

    CParamOptChartCtrl();

    void SetModel(CTradeTestModel* model) { m_pModel = model; }
    void SetResults(const std::vector<SYSTRADE_EVL_ABS>* results) { m_pResults = results; }
    void SetOutput(float* params) { m_pOutput = params; }
    void SetSliderRows(const tagOPT_SLIDER_ROW* rows) { m_pSliders = rows; }
    void SetTwoDimensional(bool on) { m_b2D = on; }
    void SetAxes(int xParam, int yParam)
    {
        m_nXParam = xParam;
        m_nYParam = yParam;
    }
    void SetZoomMode(bool on) { m_bZoomMode = on; }
    bool IsZoomMode() const { return m_bZoomMode; }
    void HideCursor() { m_bCursorShown = false; }

    void BuildData();
    // The chosen combination's values into the output buffer; the condition's own without one.
    void GetSelectedParams();
    // Parameter i's range narrowed to its steps a..b with about as many steps.
    void NarrowRange(int param, int a, int b);
    // A measure of a record: 0 net profit rate, 1 annual return, 2 win rate, 3 success rate,
    // 4 trades.
    static float MeasureOf(const SYSTRADE_EVL_ABS& record, int measure);

    int GetColumns() const { return m_nColumns; }
    int GetRows() const { return m_nRows; }
    float GetCell(int column, int row) const;
    float GetMaximum() const { return m_fMax; }
    float GetMinimum() const { return m_fMin; }
    COLORREF GetColour(int band) const { return m_colours[band]; }
    int GetSelected() const { return m_nSelected; }
    const CRect& GetPlotRect() const { return m_rcPlot; }
    const CRect& GetLegendRect() const { return m_rcLegend; }
    // The five lines of the cursor text of the last drawing.
    const std::vector<std::string>& GetCursorLines() const { return m_aCursorLines; }

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);

private:
    DECLARE_MESSAGE_MAP()

    // Data (ParamOptChartCtrl.cpp).
    void CalcLayout(CDC& dc);
    void BuildGrid();
    void BuildCurves();
    void MakeColours();
    int ResultIndex() const;
    void SetCursorAt(CPoint point);
    void EndDrag(CPoint point);
    int ColumnAt(int x) const;
    int RowAt(int y) const;

    // Painting (ParamOptChartPaint.cpp).
    void Paint(CDC& dc);
    void PaintGrid(CDC& dc);
    void PaintCurves(CDC& dc);
    void PaintLegend(CDC& dc);
    void DrawCursor(CDC& dc);
    void DrawLegendText(CDC& dc);
    void DrawMarker(CDC& dc, int y);
    void DrawBand(CDC& dc);

    CTradeTestModel* m_pModel = nullptr;
    const std::vector<SYSTRADE_EVL_ABS>* m_pResults = nullptr;
    float* m_pOutput = nullptr;
    const tagOPT_SLIDER_ROW* m_pSliders = nullptr;
    bool m_b2D = false;
    bool m_bCursorShown = false;
    bool m_bZoomMode = false;
    int m_nXParam = 0, m_nYParam = 1;
    int m_nSteps[kParamValueSlots];
    CRect m_rcPlot, m_rcLegend;
    int m_nLineHeight = 13;
    COLORREF m_colours[kBands] = {};
    bool m_bDragging = false;
    CPoint m_ptDragStart, m_ptDragEnd;
    bool m_bDragDrawn = false;
    CPoint m_ptCursor;
    std::vector<float> m_aGrid;
    int m_nColumns = 0, m_nRows = 0;
    float m_fMax = 0, m_fMin = 0;
    int m_nMeasure = 0;
    float m_fCellWidth = 0, m_fCellHeight = 0;
    float m_fBarScale = 0;
    CRect m_rcColourBar;
    int m_nMarkerY = -1;
    int m_nCursorColumn = 0, m_nCursorRow = 0;
    int m_nSelected = -1;
    CPen m_pens[kMeasures];
    std::vector<std::string> m_aCursorLines;
};
