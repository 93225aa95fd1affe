// The optimisation chart's painting: the grid or the curves, the legend, and the XOR figures of
// the cursor, the colour-bar marker and the rubber band.
#include <algorithm>
#include <cfloat>
#include <vector>

#include "chart/KMemDC.h"
#include "formulas/Formula.h"
#include "foundation/NumberText.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/SystemHelpers.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/PaintDC.h"
#include "res/BackTestDialogRes.h"
#include "screening/backtest/TradeTestModel.h"
#include "screening/backtest/dialogs/ParamOptChartCtrl.h"

namespace {

// The two colours serve both plain drawing and XOR drawing. In XOR a white pen flips every bit of
// a pixel's colour, so a figure shows on any band colour and the same figure drawn again restores
// the pixels.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
// The order matches the measure numbers of MeasureOf and the rows that GetCell returns in curve
// mode, so one index picks the name, the pen, the tick flag and the data row. A reordering here
// has to be made in all of them.
constexpr const char* kMeasureNames[CParamOptChartCtrl::kMeasures] = {"利潤率", "年回報", "勝率", "成功率", "交易數"};

// A rectangle's outline in XOR: every pixel once, so a second drawing takes it away.
void XorOutline(CDC& dc, const CRect& r)
{
    // The pen is local, so it must be out of the DC again before the function ends. The drawing
    // mode is put back as well, or the caller's next lines would be drawn in XOR too.
    CPen white(PS_SOLID, 1, kWhite);
    CPen* old = dc.SelectObject(&white);
    const int mode = dc.SetROP2(R2_XORPEN);
    // LineTo leaves out its end pixel, and the next side starts on exactly that pixel. That is how
    // each corner gets flipped once; a corner flipped twice would vanish from the outline.
    dc.MoveTo(r.left, r.top);
    dc.LineTo(r.right, r.top);
    dc.LineTo(r.right, r.bottom);
    dc.LineTo(r.left, r.bottom);
    dc.LineTo(r.left, r.top);
    dc.SetROP2(mode);
    dc.SelectObject(old);
}

int Trunc(float v)
{
    return static_cast<int>(v);
}

}  // namespace

void CParamOptChartCtrl::OnPaint()
{
    // The paint DC is made before the model is checked, because making it validates the update
    // region. Returning without it would make Windows send WM_PAINT again and again.
    CPaintDC paint(this);
    if (!m_pModel) return;
    CKMemDC::Paint(&paint, [this](CDC* dc) { Paint(*dc); });
}

// TRUE tells Windows that the background needs no erasing. Paint fills the whole client area with
// its white rectangle, so an erase before it would only add flicker.
BOOL CParamOptChartCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

// Splits the client area into the legend at the bottom and the plot above it. The legend holds
// five text lines, enough for the five measures or the five cursor lines: with a line height of 13
// it is 5 * 13 + 2 = 67 pixels high.
void CParamOptChartCtrl::CalcLayout(CDC& dc)
{
    // The height is measured in the control's own font, the one the legend is later written in.
    // Without a font set, the DC's current one is measured.
    CFont* old = GetFont() ? dc.SelectObject(GetFont()) : nullptr;
    m_nLineHeight = dc.GetTextExtent("□").cy + 1;
    if (old) dc.SelectObject(old);
    CRect client;
    GetClientRect(&client);
    m_rcLegend = CRect(client.left, client.bottom - (5 * m_nLineHeight + 2), client.right, client.bottom);
    m_rcPlot = CRect(client.left, client.top, client.right, m_rcLegend.top);
}

void CParamOptChartCtrl::Paint(CDC& dc)
{
    // An empty plot rectangle means that the layout has not been worked out yet; otherwise the
    // stored one is used again. Whoever changes the size or the font has to empty it.
    if (m_rcPlot.IsRectEmpty()) CalcLayout(dc);
    CRect client;
    GetClientRect(&client);
    CPen black(PS_SOLID, 1, kBlack);
    CBrush white(kWhite);
    CPen* oldPen = dc.SelectObject(&black);
    CBrush* oldBrush = dc.SelectObject(&white);
    CFont* oldFont = GetFont() ? dc.SelectObject(GetFont()) : nullptr;
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    dc.Rectangle(&client);
    dc.MoveTo(m_rcLegend.left, m_rcLegend.top);
    dc.LineTo(m_rcLegend.right, m_rcLegend.top);
    if (m_nColumns > 0) {
        if (m_b2D) PaintGrid(dc);
        else PaintCurves(dc);
    }
    // The order matters from here on. PaintLegend sets the colour bar's rectangle and scale that
    // DrawLegendText needs for the marker, and the XOR figures must come last, on top of the
    // finished picture, so that a second drawing can take them away.
    PaintLegend(dc);
    // The picture has just been painted afresh and carries no marker. With an old position left
    // here, DrawLegendText would "erase" a marker that is not there and so draw a stray one.
    m_nMarkerY = -1;
    if (m_bCursorShown) {
        DrawCursor(dc);
        DrawLegendText(dc);
    }
    dc.SetBkMode(oldMode);
    if (oldFont) dc.SelectObject(oldFont);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void CParamOptChartCtrl::PaintGrid(CDC& dc)
{
    // DrawCursor uses this height too, so in grid mode the cells have to be painted before the
    // cursor is placed.
    m_fCellHeight = static_cast<float>(m_rcPlot.Height() - 1) / static_cast<float>(m_nRows);
    const float band = (m_fMax - m_fMin) / kBands;
    for (int r = 0; r < m_nRows; ++r)
        for (int c = 0; c < m_nColumns; ++c) {
            const float value = GetCell(c, r);
            if (value == 0) continue;  // no result, or exactly 0: white
            // Ten equal bands from the minimum to the maximum. With 0 to 10 a band is 1 wide: 3.7
            // falls in band 3, while the maximum itself gives 10 and is held to 9, the last
            // colour.
            const int colour = std::min(kBands - 1, Trunc((value - m_fMin) / band));
            // The offsets of 1.5 and 0.5 leave one white pixel between neighbours. With the plot
            // at 0 and cells 10 wide, the first cell fills pixels 1 to 9 and the second begins at
            // 11.
            const CRect cell(Trunc(static_cast<float>(m_rcPlot.left) + static_cast<float>(c) * m_fCellWidth + 1.5f),
                             Trunc(static_cast<float>(m_rcPlot.top) + static_cast<float>(r) * m_fCellHeight + 1.5f),
                             Trunc(static_cast<float>(m_rcPlot.left) + static_cast<float>(c + 1) * m_fCellWidth + 0.5f),
                             Trunc(static_cast<float>(m_rcPlot.top) + static_cast<float>(r + 1) * m_fCellHeight + 0.5f));
            dc.FillSolidRect(&cell, m_colours[std::max(0, colour)]);
        }
}

// Each curve on its own scale, over the whole height.
void CParamOptChartCtrl::PaintCurves(CDC& dc)
{
    CPen* old = dc.GetCurrentPen();
    std::vector<POINT> points(static_cast<size_t>(m_nColumns));
    for (int m = 0; m < kMeasures; ++m) {
        if (!m_pModel->m_nChartMeasures[m]) continue;
        // In curve mode the grid's rows are the measures, so row m is the whole curve of measure
        // m.
        float low = GetCell(0, m), high = low;
        for (int c = 1; c < m_nColumns; ++c) {
            low = std::min(low, GetCell(c, m));
            high = std::max(high, GetCell(c, m));
        }
        // A flat curve has no span to divide by. Widening it by 1 on both sides puts the line at
        // half height: in a plot 200 pixels high it runs 100 above the bottom.
        if (high - low < FLT_MIN) {
            high += 1;
            low -= 1;
        }
        for (int c = 0; c < m_nColumns; ++c) {
            // Each point stands in the middle of its column. DrawCursor works out x with the same
            // truncations, and the two must stay alike for the cursor line to pass through the
            // points.
            points[static_cast<size_t>(c)].x = m_rcPlot.left + Trunc(m_fCellWidth / 2) + Trunc(static_cast<float>(c) * m_fCellWidth);
            points[static_cast<size_t>(c)].y =
                m_rcPlot.bottom - Trunc((GetCell(c, m) - low) * static_cast<float>(m_rcPlot.Height()) / (high - low));
        }
        dc.SelectObject(&m_pens[m]);
        dc.Polyline(points.data(), m_nColumns);
    }
    dc.SelectObject(old);
}

void CParamOptChartCtrl::PaintLegend(CDC& dc)
{
    const int x0 = m_rcLegend.left + 3;
    const int quarter = m_rcLegend.Width() / 4;
    if (!m_b2D) {
        CPen* old = dc.GetCurrentPen();
        for (int m = 0; m < kMeasures; ++m) {
            if (!m_pModel->m_nChartMeasures[m]) continue;
            // A measure keeps its own line even when those above it are not ticked, so the legend
            // does not shift as ticks change.
            const int y = m_rcLegend.top + 2 + m * m_nLineHeight;
            dc.TextOut(x0, y, kMeasureNames[m]);
            dc.SelectObject(&m_pens[m]);
            dc.MoveTo(m_rcLegend.left + quarter, y + m_nLineHeight / 2);
            dc.LineTo(m_rcLegend.left + 2 * quarter - 30, y + m_nLineHeight / 2);
        }
        dc.SelectObject(old);
        return;
    }
    const int top = m_rcLegend.top + 2 + m_nLineHeight / 2;
    const int bottom = m_rcLegend.top + 2 + 5 * m_nLineHeight - m_nLineHeight / 2;
    // Kept for DrawMarker and DrawLegendText, which place the marker inside the bar.
    m_rcColourBar = CRect(x0, top, x0 + quarter - 10, bottom);
    for (int b = 0; b < kBands; ++b) {
        // Multiplying before dividing makes each band end where the next begins, so rounding
        // leaves no gaps. The highest colour is at the top: b = 0 takes colour 9.
        const CRect band(x0, top + (bottom - top) * b / kBands, m_rcColourBar.right, top + (bottom - top) * (b + 1) / kBands);
        dc.FillSolidRect(&band, m_colours[kBands - 1 - b]);
    }
    // Pixels per unit of the measure. A bar 50 pixels high for values from 0 to 20 gives 2.5.
    m_fBarScale = static_cast<float>(bottom - top) / (m_fMax - m_fMin);
    for (int k = 0; k <= 4; ++k) {
        // Five labels from the maximum down to the minimum in quarters: 20, 15, 10, 5 and 0 for a
        // range of 0 to 20. The last measure is a count of trades and is written without decimals
        // or a percent sign.
        const float value = m_fMax - (m_fMax - m_fMin) / 4 * static_cast<float>(k);
        const std::string label = m_nMeasure == kMeasures - 1 ? FormatStdString("%.0f", static_cast<double>(value))
                                                             : FormatStdString("%+.2f%%", static_cast<double>(value));
        const CSize size = dc.GetTextExtent(label);
        // The labels are right-aligned to end 20 pixels left of the middle. DrawLegendText clears
        // from 10 pixels left of the middle, so it does not touch them.
        dc.TextOut(m_rcLegend.left + m_rcLegend.Width() / 2 - 20 - size.cx, m_rcLegend.top + 2 + k * m_nLineHeight, label);
        dc.SetPixel(x0 + quarter - 8, top + k * (bottom - top) / 4, kBlack);
    }
}

void CParamOptChartCtrl::DrawCursor(CDC& dc)
{
    if (m_b2D) {
        // The right and bottom edges lie one pixel further in than in PaintGrid, because a filled
        // rectangle leaves out its far edge while this outline draws on it. The cursor thus runs
        // along the cell's own outermost pixels.
        XorOutline(dc, CRect(Trunc(static_cast<float>(m_rcPlot.left) + static_cast<float>(m_nCursorColumn) * m_fCellWidth + 1.5f),
                             Trunc(static_cast<float>(m_rcPlot.top) + static_cast<float>(m_nCursorRow) * m_fCellHeight + 1.5f),
                             Trunc(static_cast<float>(m_rcPlot.left) + static_cast<float>(m_nCursorColumn + 1) * m_fCellWidth - 0.5f),
                             Trunc(static_cast<float>(m_rcPlot.top) + static_cast<float>(m_nCursorRow + 1) * m_fCellHeight - 0.5f)));
        return;
    }
    CPen white(PS_SOLID, 1, kWhite);
    CPen* old = dc.SelectObject(&white);
    const int mode = dc.SetROP2(R2_XORPEN);
    const int x = m_rcPlot.left + Trunc(m_fCellWidth / 2) + Trunc(static_cast<float>(m_nCursorColumn) * m_fCellWidth);
    dc.MoveTo(x, m_rcPlot.top);
    dc.LineTo(x, m_rcPlot.bottom);
    dc.SetROP2(mode);
    dc.SelectObject(old);
}

// Outlines the right half of the colour bar from y down to its end. Erasing needs the same y
// again, which is why the caller keeps it in m_nMarkerY.
void CParamOptChartCtrl::DrawMarker(CDC& dc, int y)
{
    XorOutline(dc, CRect(m_rcColourBar.CenterPoint().x, y, m_rcColourBar.right, m_rcColourBar.bottom));
}

void CParamOptChartCtrl::DrawBand(CDC& dc)
{
    // A drag may go in any direction, so the corners are sorted first. To take the band away, this
    // must be called before either drag point changes.
    XorOutline(dc, CRect(std::min(m_ptDragStart.x, m_ptDragEnd.x), std::min(m_ptDragStart.y, m_ptDragEnd.y),
                         std::max(m_ptDragStart.x, m_ptDragEnd.x), std::max(m_ptDragStart.y, m_ptDragEnd.y)));
}

void CParamOptChartCtrl::DrawLegendText(CDC& dc)
{
    // From where the text starts, so that no old line shows beside a new one.
    const CRect half(m_rcLegend.left + m_rcLegend.Width() / 2 - 10, m_rcLegend.top + 1, m_rcLegend.right - 1, m_rcLegend.bottom - 1);
    dc.FillSolidRect(&half, kWhite);
    m_aCursorLines.clear();
    // The selection is worked out while drawing. With a negative index the text half stays blank
    // and the cursor lines stay empty.
    m_nSelected = ResultIndex();
    if (m_nSelected < 0) return;
    const SYSTRADE_EVL_ABS& record = (*m_pResults)[static_cast<size_t>(m_nSelected)];
    float values[kParamValueSlots] = {};
    // When the page has set an output buffer, the chosen combination's values are written straight
    // into it, so drawing the text also hands the choice to the page. The local array only serves
    // when there is none.
    m_pModel->GetCombinationValues(m_pOutput ? m_pOutput : values, m_nSelected);
    const float* shown = m_pOutput ? m_pOutput : values;
    const CFormula* formula = m_pModel->m_Condition.m_pFormula;
    std::vector<std::string> names;
    SplitStdString(LoadStringEx(IDS_OPT_CURSOR_NAMES), ",", names);
    // A resource text with fewer names gives empty captions instead of reads past the end of the
    // vector.
    names.resize(5);
    m_aCursorLines = {
        names[0] + ":" + FormatFloatList(formula ? formula->m_nParamCount : 0, shown),
        FormatStdString("%s:%.2f%%", names[1].c_str(), static_cast<double>(record.fNetProfitRate)),
        FormatStdString("%s:%.2f%%", names[2].c_str(), static_cast<double>(record.fAnnualReturn)),
        FormatStdString("%s:%.2f%%/%d", names[3].c_str(), static_cast<double>(record.fWinRate), record.nTrades),
        FormatStdString("%s:%.2f%%", names[4].c_str(), static_cast<double>(record.fSuccessRate)),
    };
    CFont* oldFont = GetFont() ? dc.SelectObject(GetFont()) : nullptr;
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF oldColour = dc.SetTextColor(kBlack);
    for (size_t k = 0; k < m_aCursorLines.size(); ++k)
        dc.TextOut(m_rcLegend.left + m_rcLegend.Width() / 2 - 10, m_rcLegend.top + 2 + static_cast<int>(k) * m_nLineHeight,
                   m_aCursorLines[k]);
    dc.SetTextColor(oldColour);
    dc.SetBkMode(oldMode);
    if (oldFont) dc.SelectObject(oldFont);
    if (!m_b2D || record.nTrades < 1) return;
    // The old marker is drawn once more to remove it before the new one appears. With a maximum of
    // 20 and a scale of 2.5, a value of 12 puts the new marker 20 pixels below the bar's top.
    if (m_nMarkerY >= 0) DrawMarker(dc, m_nMarkerY);
    m_nMarkerY = m_rcColourBar.top + Trunc((m_fMax - MeasureOf(record, m_nMeasure)) * m_fBarScale);
    DrawMarker(dc, m_nMarkerY);
}
