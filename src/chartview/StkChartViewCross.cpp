// The crosshair: two XOR lines over the chart area, a time label on the time axis and a value label
// on the value axis whose backgrounds are saved and put back, so that moving it needs no repaint.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "Wfl/PublishedValues.h"
#include "chart/CandleSeries.h"
#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "chart/DateTimeAxis.h"
#include "chart/StkDynaChart.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartHints.h"
#include "chartview/StkChartView.h"
#include "datamanager/DataViewPop.h"
#include "foundation/StdStringHelpers.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Pen.h"
#include "platform/ui/ClientDC.h"
#include "settings/DisplayFonts.h"

namespace {

// Draws, moves and removes the crosshair, and draws the drag rectangle and the splitter lines by
// inverting pixels too. CrossAtBar turns a bar into a pixel and passes it to CrossAt, which
// settles the cursor bar and its value, updates titles and formulas, and draws the labels and then
// the lines. EraseCross goes backwards. The flags m_bCrossLines and m_bCrossLabels say what is on
// screen and the remembered points say where, so the crosshair has to be erased or painted over
// before it is drawn elsewhere.
constexpr COLORREF kCrossColour = RGB(192, 192, 192);
constexpr COLORREF kDragColour = RGB(255, 255, 255);  // rubber band and splitter lines
constexpr int kEntryText = 1;
constexpr int kEntryAxisLine = 2;
constexpr int kEntryHighlight = 20;

BOOL s_bTimeLabelRight = TRUE;  // the last time label stood right of the crosshair

int BarCount(const CStkHisData* pBars) { return pBars ? pBars->GetCount() : 0; }

// Copies w x h pixels between the context and the bitmap (bSave: from the context).
void CopyLabel(CDC* pDC, CBitmap* pBitmap, int x, int y, int w, int h, BOOL bSave)
{
    if (!pBitmap || w <= 0 || h <= 0)
        return;
    CDC mem;
    if (!mem.CreateCompatibleDC(pDC))
        return;
    CBitmap* pOld = mem.SelectObject(pBitmap);
    if (bSave)
        mem.BitBlt(0, 0, w, h, pDC, x, y, SRCCOPY);
    else
        pDC->BitBlt(x, y, w, h, &mem, 0, 0, SRCCOPY);
    // The bitmap has to leave the memory context before that context goes, since GDI allows it in
    // one context at a time.
    mem.SelectObject(pOld);
}

void DrawLabelBox(CDC* pDC, const CRect& box)
{
    CPen pen(PS_SOLID, 1, ChartColor(kEntryAxisLine));
    CBrush brush(ChartColor(kEntryHighlight));
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    // Rectangle leaves out the right and bottom edges, so the box covers just the width and height
    // that CopyLabel saves.
    pDC->Rectangle(&box);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

// Centred in the box when it fits, else from its left; one measurement.
void WriteCentred(CDC* pDC, const std::string& text, const CRect& box)
{
    // In a box 80 wide starting at 600, a text 50 wide starts at 600 + 30 / 2 = 615; one 100 wide
    // starts at 600.
    const CSize size = pDC->GetTextExtent(text);
    const int x = size.cx <= box.Width() ? box.left + (box.Width() - size.cx) / 2 : box.left;
    pDC->TextOut(x, box.top + (box.Height() - size.cy) / 2, text);
}

}  // namespace

// Intraday, y alone decides: inside the volume plot, both edges included, it is the volume axis,
// elsewhere the price axis. Otherwise the chart number decides, and one out of range falls back to
// chart 0, so m_charts must not be empty.
CChartAxis* CStkChartView::CrossValueAxis(int nChart, int y, BOOL* pbPrice) const
{
    if (m_bDyna) {
        const bool volume = y >= m_pDynaChart->m_rcVolPlot.top && y <= m_pDynaChart->m_rcVolPlot.bottom;
        *pbPrice = !volume;
        return volume ? m_pDynaChart->m_pVolAxis : m_pDynaChart->m_pYAxis;
    }
    const int n = nChart >= 0 && nChart < static_cast<int>(m_charts.size()) ? nChart : 0;
    *pbPrice = n == 0;
    return m_charts[static_cast<size_t>(n)]->m_pYAxis;
}

// With nBar at 0 or above the value comes from that bar; with a negative nBar the bar is found
// from x and the value is read off the axis at y. Without a context it opens one, erases the old
// crosshair and calls itself; a caller that passes a context must have removed the old crosshair.
void CStkChartView::CrossAt(int nChart, int x, int y, int nBar, CDC* pDC)
{
    if (!pDC) {
        CClientDC dc(this);
        EraseCross(&dc);
        CrossAt(nChart, x, y, nBar, &dc);
        return;
    }
    if (m_charts.empty())
        return;
    BOOL bPrice = FALSE;
    CChartAxis* pAxis = CrossValueAxis(nChart, y, &bPrice);
    const CStkHisData* pBars = m_bDyna ? m_pDynaChart->GetHisData() : m_pHisData;
    if (m_bDyna) {
        int minute = 0;
        m_pDynaChart->TimeAtX(x, &minute);
        m_nCursorBar = nBar >= 0 ? nBar : minute;
    } else {
        m_nCursorBar = nBar >= 0 ? nBar : m_pXAxis->PixelToIndex(x);
    }
    m_nCursorBar = std::max(m_nCursorBar, 0);
    const int mark = m_nCursorBar;
    BOOL bFree = nBar < 0;
    // Past the last bar the cursor stays on the last one, but the value comes from the axis. With
    // 100 bars and index 105, m_nCursorBar becomes 99 while mark keeps 105 for the titles.
    if (m_nCursorBar >= BarCount(pBars)) {
        m_nCursorBar = std::max(BarCount(pBars) - 1, 0);
        bFree = TRUE;
    }
    // This may repaint whole charts, so it has to run before the labels save their background and
    // the lines are inverted.
    if (!m_bDyna)
        UpdateCursorValues(pDC);
    ShowCursorBar(m_bDyna ? m_nCursorBar : mark, pDC);
    const float yValue = pAxis->PixelToValue(y);
    float value = yValue;
    if (!bFree && BarCount(pBars) > 0) {
        const tagHISDATA& bar = (*pBars)[m_nCursorBar];
        const float fields[] = {bar.fOpen, bar.fHigh, bar.fLow, bar.fClose};
        value = m_bDyna ? bar.fClose : fields[std::clamp(m_nCursorField, 0, 3)];
    }
    m_fCursorValue = value;
    const BOOL inIntraday = m_bDyna && (m_pDynaChart->m_rcPricePlot.PtInRect(CPoint(x, y)) ||
                                        m_pDynaChart->m_rcVolPlot.PtInRect(CPoint(x, y)));
    if (!m_bDyna || inIntraday) {
        // The labels go first because they save the pixels beneath them; with the lines already
        // drawn, pieces of them would be saved and put back later.
        DrawCrossLabels(x, y, pDC, value, bFree ? -1 : m_nCursorBar);
        DrawCrossLines(x, y, TRUE, pDC);
        m_ptCross = m_ptCursor = CPoint(x, y);
    }
    UpdateDataWindow(m_nCursorBar, yValue, value);
}

// Clamps the index to the loaded bars and takes the pixel of that bar's value. Passing the bar
// along makes CrossAt show the bar's own value, not one rounded through the pixel.
void CStkChartView::CrossAtBar(int nBar, CDC* pDC)
{
    const CStkHisData* pBars = m_bDyna ? m_pDynaChart->GetHisData() : m_pHisData;
    if (BarCount(pBars) == 0 || m_charts.empty())
        return;
    m_nCursorBar = std::clamp(nBar, 0, BarCount(pBars) - 1);
    const tagHISDATA& bar = (*pBars)[m_nCursorBar];
    const float fields[] = {bar.fOpen, bar.fHigh, bar.fLow, bar.fClose};
    const float value = m_bDyna ? bar.fClose : fields[std::clamp(m_nCursorField, 0, 3)];
    CChartAxis* pXAxis = m_bDyna ? m_pDynaChart->m_pXAxis : m_pXAxis;
    CChartAxis* pYAxis = m_bDyna ? m_pDynaChart->m_pYAxis : m_pMainChart->m_pYAxis;
    m_ptCursor = CPoint(pXAxis->IndexToPixel(static_cast<float>(m_nCursorBar)), pYAxis->ValueToPixel(value));
    CrossAt(0, m_ptCursor.x, m_ptCursor.y, m_nCursorBar, pDC);
}

// The blits toggle, so a second call at the same point removes the lines. bShow does not change
// the drawing but records what the call meant; TRUE over visible lines would wipe them.
void CStkChartView::DrawCrossLines(int x, int y, BOOL bShow, CDC* pDC)
{
    if (!pDC) {
        CClientDC dc(this);
        DrawCrossLines(x, y, bShow, &dc);
        return;
    }
    // XOR of the line colour (a pen line from the edge inwards, its last pixel left out), as two
    // one-pixel pattern blits: the same pixels as R2_XORPEN lines at a fraction of the cost.
    CBrush brush(kCrossColour);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    // XOR with 192 turns a channel of 0 into 192 and one of 255 into 63; a second XOR brings both
    // back.
    pDC->PatBlt(x, m_rcCharts.top + 2, 1, m_rcCharts.Height() - 2, PATINVERT);
    pDC->PatBlt(m_rcCharts.left + 2, y, m_rcCharts.Width() - 2, 1, PATINVERT);
    pDC->SelectObject(pOldBrush);
    m_bCrossLines = bShow;
    if (bShow)
        m_ptCrossAnchor = CPoint(x, y);
}

std::string CStkChartView::CrossTimeText(int x, int nBar) const
{
    if (m_owner.HidesIdentity())
        return {};
    if (m_bDyna) {
        int minute = 0;
        const time32_t t = m_pDynaChart->TimeAtX(x, &minute);
        const CStkData* pData = GetStkData();
        const BOOL recall = pData && pData->GetRecallState().Get().ShowsRecalledDay();
        return CChartHints::MinuteTimeLabel(t, minute, recall);
    }
    const int bar = nBar >= 0 ? nBar : m_pXAxis->PixelToIndex(x);
    if (BarCount(m_pHisData) == 0)
        return CChartHints::kEmptyValue;
    return CChartHints::BarTimeLabel(m_pXAxis->GetBarTime(bar), m_nPeriod);
}

std::string CStkChartView::CrossValueText(float v, const CChartAxis& axis, BOOL bPrice) const
{
    // Without a class binding the axis sets the format: with m_nPower 4, 1234567 reads 123; below
    // 2, 12345.67 reads 12346 and 9999.5 reads 9999.50.
    if (!m_stock->HasClassBinding()) {
        if (axis.m_nPower >= 2)
            return FormatStdString("%.0f", v / std::pow(10.0, axis.m_nPower));
        return FormatStdString(v >= 10000 ? "%.0f" : "%.2f", v);
    }
    return bPrice ? m_stock->FormatPrice(v, 0) : FormatStdString("%.2f", v);
}

// On history charts this is the bar number counted from 1, so index 41 gives (42). Intraday it is
// the change against the reference price: 10.5 against 10 gives 5.00%. A zero reference gives no
// text, as it would divide by zero.
std::string CStkChartView::CrossUpperText(int x, int nBar, float v, BOOL bPrice) const
{
    if (!m_bDyna)
        return FormatStdString("(%d)", (nBar >= 0 ? nBar : m_pXAxis->PixelToIndex(x)) + 1);
    const float ref = m_pDynaChart->m_fRefPrice;
    if (!bPrice || ref == 0.0f || m_stock->HasFlag(0x40000))
        return {};
    return FormatStdString("%.2f%%", 100 * (v - ref) / ref);
}

// fValue of FLT_MIN means that the value is read from the axis at y, and a negative nBar that the
// bar is found from x. Calling it twice without EraseCrossLabels between would save the first
// labels as background.
void CStkChartView::DrawCrossLabels(int x, int y, CDC* pDC, float fValue, int nBar)
{
    if (!m_stock || m_charts.empty())
        return;
    BOOL bPrice = FALSE;
    int nChart = 0;
    if (!m_bDyna)
        for (size_t i = 0; i < m_charts.size(); ++i)
            if (m_charts[i]->m_rcPlot.PtInRect(CPoint(x, y))) {
                nChart = static_cast<int>(i);
                break;
            }
    const CChartAxis& axis = *CrossValueAxis(nChart, y, &bPrice);
    const float v = fValue == FLT_MIN ? axis.PixelToValue(y) : fValue;
    const std::string upper = CrossUpperText(x, nBar, v, bPrice);
    const std::string timeText = CrossTimeText(x, nBar);
    const std::string valueText = CrossValueText(v, axis, bPrice);

    CFont* pOldFont = pDC->SelectObject(&ChartTextFont());
    const COLORREF oldText = pDC->SetTextColor(ChartColor(kEntryText));
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    const CRect timeAxis = TimeAxisRect();
    // The label flips to the left when it would not fit. With the axis ending at 760 and a label
    // 80 wide, x = 700 gives 780, so it starts at 620.
    s_bTimeLabelRight = x + m_nTimeLabelWidth < timeAxis.right;
    const int tx = s_bTimeLabelRight ? x : x - m_nTimeLabelWidth;
    CopyLabel(pDC, m_pbmTimeLabel.get(), tx, timeAxis.top, m_nTimeLabelWidth, m_nTimeAxisHeight, TRUE);
    const CRect timeBox(tx, timeAxis.top, tx + m_nTimeLabelWidth, timeAxis.top + m_nTimeAxisHeight);
    DrawLabelBox(pDC, timeBox);
    pDC->TextOut(timeBox.left + 1, timeBox.top + 1, timeText);

    const int h = m_nTimeAxisHeight;
    const int left = axis.GetRect().left;
    // Near the top the saved area starts at 0: with y = 30 and h = 20 the box runs from -10 to 30,
    // and the saved rows from 0 to 40 cover its visible part.
    CopyLabel(pDC, m_pbmValueLabel.get(), left, std::max(0, y - 2 * h), m_nAxisWidth, 2 * h, TRUE);
    const CRect valueBox(left, y - 2 * h, left + m_nAxisWidth, y);
    DrawLabelBox(pDC, valueBox);
    if (upper.empty()) {
        WriteCentred(pDC, valueText, valueBox);
    } else {
        WriteCentred(pDC, valueText, CRect(left, y - h, valueBox.right, y));
        WriteCentred(pDC, upper, CRect(left, y - 2 * h, valueBox.right, y - h));
    }
    pDC->SetBkMode(oldMode);
    pDC->SetTextColor(oldText);
    pDC->SelectObject(pOldFont);
    m_ptCross = CPoint(x, y);
    m_bCrossLabels = TRUE;
    m_nCrossAxisLeft = left;
}

void CStkChartView::EraseCrossLabels(CDC* pDC)
{
    // Without this test a second erase would put an old background over pixels painted since.
    if (!m_bCrossLabels)
        return;
    if (!pDC) {
        CClientDC dc(this);
        EraseCrossLabels(&dc);
        return;
    }
    const CRect timeAxis = TimeAxisRect();
    const int tx = s_bTimeLabelRight ? m_ptCross.x : m_ptCross.x - m_nTimeLabelWidth;
    CopyLabel(pDC, m_pbmTimeLabel.get(), tx, timeAxis.top, m_nTimeLabelWidth, m_nTimeAxisHeight, FALSE);
    const int h = m_nTimeAxisHeight;
    CopyLabel(pDC, m_pbmValueLabel.get(), m_nCrossAxisLeft, std::max(0, m_ptCross.y - 2 * h), m_nAxisWidth, 2 * h,
              FALSE);
    m_bCrossLabels = FALSE;
}

void CStkChartView::EraseCross(CDC* pDC)
{
    if (!pDC) {
        CClientDC dc(this);
        EraseCross(&dc);
        return;
    }
    // The lines come off first: a label background put back earlier holds no line, and the XOR
    // would then draw one there.
    if (m_bCrossLines)
        DrawCrossLines(m_ptCrossAnchor.x, m_ptCrossAnchor.y, FALSE, pDC);
    EraseCrossLabels(pDC);
}

// Puts the crosshair back after the chart beneath it was painted again. It erases nothing first:
// over lines still visible, the XOR would remove them.
void CStkChartView::RedrawCross(CDC* pDC)
{
    if (m_bCrossLabels)
        DrawCrossLabels(m_ptCross.x, m_ptCross.y, pDC, FLT_MIN, -1);
    if (m_bCrossLines)
        DrawCrossLines(m_ptCross.x, m_ptCross.y, TRUE, pDC);
}

CRect CStkChartView::TimeAxisRect() const
{
    return m_bDyna ? m_pDynaChart->m_pXAxis->GetRect() : m_pXAxis->GetRect();
}

void CStkChartView::ShowCursorBar(int nBar, CDC* pDC)
{
    // A title that shows the bar already stays as it is: writing it again costs the most of a move.
    const BOOL bSameBar = !m_bDyna && !m_charts.empty() && m_charts[0]->m_nTitleBar == nBar && BarCount(m_pHisData) > 0;
    SetCursorBar(nBar);
    if (bSameBar)
        return;
    if (m_bDyna) {
        const int count = BarCount(m_pDynaChart->GetHisData());
        m_nDynaCursor = nBar >= 0 && m_nCursorBar < count ? m_nCursorBar : nBar;
        m_pDynaChart->DrawTitle(pDC);
        return;
    }
    for (CStkChart* pChart : m_charts)
        pChart->DrawTitle(pDC);
}

void CStkChartView::UpdateCursorValues(CDC* pDC)
{
    // m_nInfoBar remembers the bar last worked out, so moving within one bar recalculates and
    // repaints nothing.
    if (m_nInfoBar == m_nCursorBar || !m_pHisData)
        return;
    m_nInfoBar = m_nCursorBar;
    PublishViewValues();
    for (CStkChart* pChart : m_charts) {
        // Just the first group is asked; a chart where it does not read the cursor is not painted.
        if (pChart->m_groups.empty() || !pChart->m_groups[0]->ReadsCursor())
            continue;
        pChart->RecalcGroup(0);
        pChart->AssignSeriesColors();
        pChart->AutoScale(TRUE);
        PaintChart(pChart, pDC);
    }
}

void CStkChartView::UpdateDataWindow(int nBar, float fValue, float fCursorValue)
{
    const CStkHisData* pBars = m_bDyna ? m_pDynaChart->GetHisData() : m_pHisData;
    const int last = BarCount(pBars) - 1;
    if (!m_bDyna)
        nBar = std::min(nBar, m_nLastBar);
    tagDATA_VIEW_BAR bar;
    bar.pView = this;
    bar.spStk = m_stock;
    bar.fValue = fValue;
    bar.pBars = pBars;
    bar.nPeriod = m_nPeriod;
    if (m_pMainChart && !m_bDyna) {
        CPoint top(m_pXAxis->IndexToPixel(static_cast<float>(nBar)), m_pMainChart->GetRect().top);
        CPoint bottom(top.x, m_pMainChart->GetRect().bottom);
        if (GetSafeHwnd()) {
            ClientToScreen(&top);
            ClientToScreen(&bottom);
        }
        bar.x = top.x;
        bar.yTop = top.y;
        bar.yBottom = bottom.y;
    }
    if (!m_bDyna && last >= 0 && (nBar < 0 || nBar > last))
        nBar = last;
    bar.nBar = nBar;
    CDataViewPop::ShowBar(bar);
    if (!m_bDyna && last >= 0) {
        m_nPanelBar = nBar;
        m_fPanelValue = fCursorValue;
    }
    PanelFollowsCursor(nBar);
}

// A second call with the same two points removes the outline. Press (200, 50) and drag (120, 90)
// are sorted into the corners (120, 50) and (200, 90).
void CStkChartView::DrawRangeRect(CPoint pt)
{
    if (pt == m_ptPress)
        return;
    CClientDC dc(this);
    CPen pen(PS_SOLID, 1, kDragColour);
    CPen* pOldPen = dc.SelectObject(&pen);
    CBrush* pOldBrush = static_cast<CBrush*>(dc.SelectStockObject(NULL_BRUSH));
    const int oldRop = dc.SetROP2(R2_XORPEN);
    dc.Rectangle(std::min(m_ptPress.x, m_ptDragNow.x), std::min(m_ptPress.y, m_ptDragNow.y),
                 std::max(m_ptPress.x, m_ptDragNow.x), std::max(m_ptPress.y, m_ptDragNow.y));
    dc.SetROP2(oldRop);
    dc.SelectObject(pOldBrush);
    dc.SelectObject(pOldPen);
}

// White flips every colour bit, so the same call with the same nPos restores the screen and has to
// come before the line moves.
void CStkChartView::DrawSplitLine(int nPos, BOOL bHorizontal)
{
    CClientDC dc(this);
    CBrush brush(kDragColour);
    CBrush* pOldBrush = dc.SelectObject(&brush);
    if (bHorizontal)
        dc.PatBlt(0, nPos, m_nChartsWidth, 1, PATINVERT);
    else
        dc.PatBlt(nPos, 0, 1, m_nClientHeight, PATINVERT);
    dc.SelectObject(pOldBrush);
}
