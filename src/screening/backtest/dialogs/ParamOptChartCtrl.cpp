// The optimisation chart's data: the grid or the curves from the results, the colour bands, the
// cursor, the zoom drag and the narrowed ranges.
#include "screening/backtest/dialogs/ParamOptChartCtrl.h"

#include <algorithm>
#include <cfloat>

#include "platform/sys/MessageMap.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/VirtualKeys.h"
#include "screening/backtest/TradeTestModel.h"
#include "screening/backtest/dialogs/LineChartClass.h"

BEGIN_MESSAGE_MAP(CParamOptChartCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

namespace {

// Indexed by measure in the order of MeasureOf's cases, so a change to one needs the same change
// in the other.
constexpr COLORREF kPenColours[CParamOptChartCtrl::kMeasures] = {
    RGB(255, 0, 0), RGB(255, 0, 255), RGB(0, 0, 255), RGB(127, 127, 127), RGB(0, 255, 255)};

}  // namespace

CParamOptChartCtrl::CParamOptChartCtrl()
{
    RegisterLineChartClass();
    // -1 marks a parameter without a chosen step; BuildData resets to it before reading the
    // sliders.
    std::fill(std::begin(m_nSteps), std::end(m_nSteps), -1);
    for (int m = 0; m < kMeasures; ++m) m_pens[m].CreatePen(PS_SOLID, 1, kPenColours[m]);
}

float CParamOptChartCtrl::MeasureOf(const SYSTRADE_EVL_ABS& record, int measure)
{
    switch (measure) {
    case 0: return record.fNetProfitRate;
    case 1: return record.fAnnualReturn;
    case 2: return record.fWinRate;
    case 3: return record.fSuccessRate;
    // Takes every remaining measure number; the trade count becomes a float so that it fits the
    // same grid.
    default: return static_cast<float>(record.nTrades);
    }
}

float CParamOptChartCtrl::GetCell(int column, int row) const
{
    // The grid is stored row by row: with 5 columns, column 2 of row 1 is entry 7. A negative
    // position or an index past the end reads as 0.
    const size_t i = static_cast<size_t>(column + row * m_nColumns);
    return column >= 0 && row >= 0 && i < m_aGrid.size() ? m_aGrid[i] : 0.0f;
}

int CParamOptChartCtrl::ResultIndex() const
{
    if (!m_pModel || !m_pResults) return -1;
    const int index = m_pModel->GetCombinationIndex(m_nSteps);
    // An index beyond the results also becomes -1. Callers skip such combinations, and their cells
    // keep the 0 from BuildData.
    return index >= 0 && index < static_cast<int>(m_pResults->size()) ? index : -1;
}

void CParamOptChartCtrl::BuildData()
{
    std::fill(std::begin(m_nSteps), std::end(m_nSteps), -1);
    if (m_pSliders)
        for (int r = 0; r < kSliderRows; ++r)
            if (m_pSliders[r].bInUse && m_pSliders[r].nParam >= 0 && m_pSliders[r].nParam < kParamValueSlots)
                m_nSteps[m_pSliders[r].nParam] = m_pSliders[r].nPos;
    m_bDragging = m_bDragDrawn = m_bZoomMode = false;
    if (!m_pModel) return;
    // The step count excludes the starting value, hence the + 1: 4 steps make 5 columns. Without a
    // second parameter the rows hold the measures.
    m_nColumns = m_pModel->GetStepCount(m_nXParam) + 1;
    m_nRows = m_b2D ? m_pModel->GetStepCount(m_nYParam) + 1 : kMeasures;
    m_aGrid.assign(static_cast<size_t>(m_nColumns) * static_cast<size_t>(m_nRows), 0.0f);
    // Starting both at 0 keeps zero inside the range, which MakeColours relies on for its share
    // above zero.
    m_fMax = m_fMin = 0;
    if (m_b2D) BuildGrid();
    else BuildCurves();
    // The cell sizes below divide the plot rectangle, so it must be laid out first; without a
    // window there is no device context to measure with.
    if (m_rcPlot.IsRectEmpty() && GetSafeHwnd()) {
        CClientDC dc(this);
        CalcLayout(dc);
    }
    m_fCellWidth = static_cast<float>(m_rcPlot.Width() - 1) / static_cast<float>(m_nColumns);
    m_fCellHeight = static_cast<float>(m_rcPlot.Height() - 1) / static_cast<float>(m_nRows);
}

void CParamOptChartCtrl::BuildGrid()
{
    m_nMeasure = 0;
    // The first measure switched on in the model is charted, or measure 0 when none is.
    for (int m = 0; m < kMeasures; ++m)
        if (m_pModel->m_nChartMeasures[m]) {
            m_nMeasure = m;
            break;
        }
    for (int r = 0; r < m_nRows; ++r)
        for (int c = 0; c < m_nColumns; ++c) {
            // m_nSteps serves as the lookup key: the two axis entries run through the grid while
            // the others keep their slider positions. Afterwards the axis entries stand at the
            // last row and column until SetCursorAt sets them.
            m_nSteps[m_nYParam] = r;
            m_nSteps[m_nXParam] = c;
            const int index = ResultIndex();
            if (index < 0) continue;
            const float value = MeasureOf((*m_pResults)[static_cast<size_t>(index)], m_nMeasure);
            m_aGrid[static_cast<size_t>(c + r * m_nColumns)] = value;
            m_fMax = std::max(m_fMax, value);
            m_fMin = std::min(m_fMin, value);
        }
    // As the range includes 0, this happens when the values are practically all 0. Widening it to
    // -1 to 1 avoids a division by zero in MakeColours.
    if (m_fMax - m_fMin < FLT_MIN) {
        m_fMax += 1;
        m_fMin -= 1;
    }
    MakeColours();
}

// The share of the range above zero in tenths: red to orange above, green to yellow below.
void CParamOptChartCtrl::MakeColours()
{
    // A maximum of 30 and a minimum of -10 give 300 / 40 + 0.5 = 8 red bands, with green rising by
    // 192 / 8 = 24 from band to band. The tests for 0 and kBands below avoid dividing by zero when
    // one side has no bands.
    const int n = std::clamp(static_cast<int>(m_fMax * 10 / (m_fMax - m_fMin) + 0.5f), 0, kBands);
    const int g = n > 0 ? (192 / n) & 0xFF : 0;
    const int r = n < kBands ? (255 / (kBands - n)) & 0xFF : 0;
    for (int j = 0; j < n; ++j) m_colours[kBands - 1 - j] = RGB(255, g * j, 0);
    for (int j = 0; j < kBands - n; ++j) m_colours[j] = RGB(r * j, 192, 0);
}

void CParamOptChartCtrl::BuildCurves()
{
    for (int c = 0; c < m_nColumns; ++c) {
        m_nSteps[m_nXParam] = c;
        // One lookup serves all the measures of a column. m_fMax and m_fMin are not touched and
        // stay 0 for curves.
        const int index = ResultIndex();
        if (index < 0) continue;
        for (int m = 0; m < kMeasures; ++m)
            m_aGrid[static_cast<size_t>(c + m * m_nColumns)] = MeasureOf((*m_pResults)[static_cast<size_t>(index)], m);
    }
}

void CParamOptChartCtrl::GetSelectedParams()
{
    if (!m_pOutput || !m_pModel) return;
    // Without a valid selection the condition's own parameters are copied, all of them, so
    // m_pOutput must have room for the full array.
    if (m_pResults && m_nSelected >= 0 && m_nSelected < static_cast<int>(m_pResults->size()))
        m_pModel->GetCombinationValues(m_pOutput, m_nSelected);
    else
        std::copy(std::begin(m_pModel->m_Condition.m_fParams), std::end(m_pModel->m_Condition.m_fParams), m_pOutput);
}

// The span shrinks while the number of steps stays about the same; whole steps from 1 up, and
// a step of 1 once the span is wider than 5.
void CParamOptChartCtrl::NarrowRange(int param, int a, int b)
{
    if (!m_pModel || param < 0 || param >= kParamValueSlots) return;
    // The bounds and the step count are read before the range is overwritten. With 10 steps,
    // narrowing to 20 to 45 gives 2.5, cut to 2; a span of 6 gives 0.6, raised to 1; a span of 2
    // keeps 0.2.
    const float low = m_pModel->GetStepValue(param, a), high = m_pModel->GetStepValue(param, b);
    const int steps = m_pModel->GetStepCount(param);
    float step = steps > 0 ? (high - low) / static_cast<float>(steps) : 0.0f;
    if (step >= 1) step = static_cast<float>(static_cast<int>(step));
    else if (high - low > 5) step = 1;
    tagPARAM_RANGE& range = m_pModel->m_Ranges[param];
    range.fMin = low;
    range.fMax = high;
    range.fStep = step;
}

void CParamOptChartCtrl::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    CClientDC dc(this);
    CalcLayout(dc);
}

int CParamOptChartCtrl::ColumnAt(int x) const
{
    if (m_fCellWidth <= 0) return 0;
    // Points outside the plot count as the nearest column. With the left edge at 50 and cells 20
    // wide, x 95 is column 2. The inner max keeps the upper bound from falling below 0 when there
    // are no columns.
    return std::clamp(static_cast<int>(static_cast<float>(x - m_rcPlot.left) / m_fCellWidth), 0, std::max(0, m_nColumns - 1));
}

int CParamOptChartCtrl::RowAt(int y) const
{
    if (m_fCellHeight <= 0) return 0;
    return std::clamp(static_cast<int>(static_cast<float>(y - m_rcPlot.top) / m_fCellHeight), 0, std::max(0, m_nRows - 1));
}

void CParamOptChartCtrl::SetCursorAt(CPoint point)
{
    CClientDC dc(this);
    // The repeated draw takes the old cursor away, so it must come before the position, column and
    // row change.
    if (m_bCursorShown) DrawCursor(dc);
    m_ptCursor = point;
    m_nCursorColumn = ColumnAt(point.x);
    m_nSteps[m_nXParam] = m_nCursorColumn;
    if (m_b2D) {
        m_nCursorRow = RowAt(point.y);
        m_nSteps[m_nYParam] = m_nCursorRow;
    }
    m_bCursorShown = true;
    DrawCursor(dc);
    DrawLegendText(dc);
}

void CParamOptChartCtrl::OnLButtonDown(UINT, CPoint point)
{
    if (!m_rcPlot.PtInRect(point) || m_nColumns <= 0) return;
    if (!m_bZoomMode) {
        SetCursorAt(point);
        return;
    }
    m_bDragging = true;
    m_bDragDrawn = false;
    m_ptDragStart = m_ptDragEnd = point;
    // With the capture, moves and the release of the button still arrive when the mouse leaves the
    // window; EndDrag gives it back.
    SetCapture();
}

void CParamOptChartCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bDragging) {
        CClientDC dc(this);
        // Removes the previous band by drawing it again, which works only while m_ptDragEnd still
        // has its old value.
        if (m_bDragDrawn) DrawBand(dc);
        m_ptDragEnd = CPoint(std::clamp(point.x, m_rcPlot.left, m_rcPlot.right - 1),
                             std::clamp(point.y, m_rcPlot.top, m_rcPlot.bottom - 1));
        DrawBand(dc);
        m_bDragDrawn = true;
        return;
    }
    if ((nFlags & MK_LBUTTON) != 0 && !m_bZoomMode && m_rcPlot.PtInRect(point) && m_nColumns > 0) SetCursorAt(point);
}

void CParamOptChartCtrl::OnLButtonUp(UINT, CPoint point)
{
    if (m_bDragging) EndDrag(point);
}

void CParamOptChartCtrl::EndDrag(CPoint point)
{
    m_bDragging = false;
    ReleaseCapture();
    const CPoint end(std::clamp(point.x, m_rcPlot.left, m_rcPlot.right - 1), std::clamp(point.y, m_rcPlot.top, m_rcPlot.bottom - 1));
    // The last band is removed before the early return below, so that a drag ending where it began
    // leaves nothing on the screen.
    if (m_bDragDrawn) {
        CClientDC dc(this);
        DrawBand(dc);
        m_bDragDrawn = false;
    }
    if (end == m_ptDragStart) return;
    bool changed = false;
    const int c0 = ColumnAt(m_ptDragStart.x), c1 = ColumnAt(end.x);
    // A drag within one column leaves the x range alone, and min and max let it run in either
    // direction. Rows count only in 2D, since otherwise they are measures and not parameter steps.
    if (c0 != c1) {
        NarrowRange(m_nXParam, std::min(c0, c1), std::max(c0, c1));
        changed = true;
    }
    const int r0 = RowAt(m_ptDragStart.y), r1 = RowAt(end.y);
    if (m_b2D && r0 != r1) {
        NarrowRange(m_nYParam, std::min(r0, r1), std::max(r0, r1));
        changed = true;
    }
    // Sent once, after both ranges are written, because SendMessage runs the parent's handler
    // before it returns.
    if (changed && GetParent()) GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(kReoptimiseId, BN_CLICKED), 0);
}

void CParamOptChartCtrl::OnLButtonDblClk(UINT, CPoint)
{
    // Reports the double click as a button would, with the control's id, the notification code and
    // its window handle.
    if (CWnd* owner = GetParent())
        owner->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_DOUBLECLICKED), reinterpret_cast<LPARAM>(GetSafeHwnd()));
}
