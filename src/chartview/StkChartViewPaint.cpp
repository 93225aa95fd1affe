// Painting of the view: the chart area through one off-screen context, the common-indicator bar
// and a single chart.
#include "chart/ChartColors.h"
#include "chart/KMemDC.h"
#include "chart/StkDynaChart.h"
#include "chart/StkMainChart.h"
#include "chartview/StkChartBrowse.h"
#include "chartview/StkChartView.h"
#include "formulas/Formula.h"
#include "formulas/FormulaTree.h"
#include "foundation/ProgramObject.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/Rgn.h"
#include "platform/ui/ClientDC.h"
#include "settings/DisplayFonts.h"

namespace {

// Draws the window's content and chooses the route by mode: browse mode hands everything to the
// browse grid, otherwise the charts come first and the panels after them. The charts, the
// indicator bar and the crosshair share one off-screen context, in that order, each with its own
// clipping. Painting one chart or the bar alone opens a client context when the caller brings
// none.
constexpr int kEntryBackground = 0;
constexpr int kEntryText = 1;
constexpr int kEntryAxisLine = 2;

}  // namespace

void CStkChartView::OnDraw(CDC* pDC)
{
    if (m_stock)
        Redraw(pDC, TRUE);
}

void CStkChartView::Redraw(CDC* pDC, BOOL)
{
    if (m_bBrowse) {
        if (pDC)
            m_pBrowse->RedrawAll(pDC, TRUE);
        else
            PaintCharts(nullptr);
        return;
    }
    PaintCharts(pDC);
    PaintPanels();
}

// The argument is not used: the charts go to a client context opened here, whatever the caller
// passes.
void CStkChartView::PaintCharts(CDC*)
{
    if (m_bBrowse) {
        CClientDC dc(this);
        m_pBrowse->RedrawAll(&dc, TRUE);
        return;
    }
    if (m_charts.empty())
        return;
    // Outside intraday mode the area reaches down to the indicator bar's bottom, so the bar is
    // painted in the same pass.
    const CRect area = m_bDyna ? m_pDynaChart->GetRect()
                               : CRect(m_rcCharts.left, m_rcCharts.top, m_rcCharts.right, m_rcIndiBar.bottom);
    CClientDC dc(this);
    dc.IntersectClipRect(&area);
    CKMemDC mem(&dc);
    CRect box;
    const int kind = mem.GetClipBox(&box);
    // With an empty or failed clip the box can't be relied on; emptied, it makes the offsets below
    // 0.
    if (kind != SIMPLEREGION && kind != COMPLEXREGION)
        box.SetRectEmpty();
    if (m_bDyna) {
        m_pDynaChart->Draw(&mem);
    } else {
        for (CStkChart* pChart : m_charts) {
            CRect rc = pChart->GetRect();
            // Clip regions are in device coordinates, here counted from the clip box's corner.
            // With box.left 100, a chart at 130 gets its region at 30.
            rc.OffsetRect(-box.left, -box.top);
            CRgn clip;
            clip.CreateRectRgnIndirect(&rc);
            // GDI copies the selected region, so clip may be destroyed at the end of each turn.
            mem.SelectClipRgn(&clip);
            PaintChart(pChart, &mem);
        }
    }
    // Without this the bar and the crosshair would be cut to the last chart's rectangle.
    mem.SelectClipRgn(nullptr);
    if (!m_bDyna)
        PaintIndiBar(&mem);
    // The charts' new picture is the crosshair's new background.
    RedrawCross(&mem);
    m_bPainted = TRUE;
}

void CStkChartView::PaintIndiBar(CDC* pDC)
{
    if (!pDC) {
        CClientDC dc(this);
        PaintIndiBar(&dc);
        return;
    }
    if (m_rcIndiBar.IsRectEmpty())
        return;
    CFont* pOldFont = pDC->SelectObject(&ChartTextFont());
    const COLORREF oldText = pDC->SetTextColor(ChartColor(kEntryText));
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    // Measured after the font is selected, since the slot width depends on it.
    m_nIndiTabWidth = pDC->GetTextExtent("XXXXXXXXXX").cx;
    const CRect& bar = m_rcIndiBar;
    pDC->FillSolidRect(&bar, ChartColor(kEntryBackground));
    CPen pen(PS_SOLID, 1, ChartColor(kEntryAxisLine));
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->MoveTo(bar.left, bar.top);
    pDC->LineTo(bar.left, bar.bottom);
    pDC->LineTo(bar.right, bar.bottom);
    // LineTo leaves out its end point, so the line aims one pixel above the top to include the top
    // itself.
    pDC->LineTo(bar.right, bar.top - 1);
    const CFormulaTree* library = CProgramObject<CFormulaTree>::Get();
    int x = bar.left;
    for (const CFormula* pFormula : library ? library->m_aHot : std::vector<CFormula*>()) {
        if (!pFormula)
            continue;
        // With a width of 80 from x = 0, the name gets 1 to 79 and the divider stands at 80. The
        // last slot is cut at the bar's right edge.
        CRect tab(x + 1, bar.top, std::min(x + m_nIndiTabWidth - 1, bar.right), bar.bottom);
        // A name too wide for its slot starts at the left, so its beginning stays readable.
        const bool fits = pDC->GetTextExtent(pFormula->m_strName).cx <= m_nIndiTabWidth;
        pDC->DrawText(pFormula->m_strName, &tab, DT_SINGLELINE | DT_VCENTER | (fits ? DT_CENTER : DT_LEFT));
        x += m_nIndiTabWidth;
        if (x >= bar.right)
            break;
        pDC->MoveTo(x, bar.top);
        pDC->LineTo(x, bar.bottom);
    }
    // The pen must be out of the context before its destructor deletes it.
    pDC->SelectObject(pOldPen);
    pDC->SetBkMode(oldMode);
    pDC->SetTextColor(oldText);
    pDC->SelectObject(pOldFont);
}

void CStkChartView::PaintChart(CStkChart* pChart, CDC* pDC)
{
    if (pDC) {
        pChart->Draw(pDC);
        return;
    }
    CClientDC dc(this);
    const CRect rc = pChart->GetRect();
    dc.IntersectClipRect(&rc);
    CKMemDC mem(&dc);
    pChart->Draw(&mem);
}
