/*
 * Paints a row of tabs as GDI polygon regions that are wider at the top than at the bottom. The
 * brushes are made once for the row; DrawOne then paints each tab, and the current one a second
 * time, because what is painted last covers the slanted sides of its neighbours. Corners supplies
 * the geometry for the regions and for the dotted line.
 */
#include "chartview/infopanel/TabShapes.h"

#include <array>

#include "chart/ChartColors.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/Rgn.h"
#include "settings/ColorEntries.h"

namespace {

// Points 0 and 3 must stay the ends of the top edge, which the dotted line joins. A tab from x 10
// to 50 spans 7 to 53 at the top and 13 to 47 at the bottom.
std::array<POINT, 4> Corners(const CRect& rc)
{
    return {POINT{rc.left - 3, rc.top}, POINT{rc.left + 3, rc.bottom}, POINT{rc.right - 3, rc.bottom},
            POINT{rc.right + 3, rc.top}};
}

void DrawOne(CDC* pDC, const tagTAB_SHAPE& tab, COLORREF textColour, bool text, CBrush& back, CBrush& frame,
             std::vector<tagCHART_TEXT>* pTexts)
{
    const std::array<POINT, 4> corners = Corners(tab.rc);
    CRgn shape;
    if (shape.CreatePolygonRgn(corners.data(), 4, ALTERNATE)) {
        pDC->FillRgn(&shape, &back);
        pDC->FrameRgn(&shape, &frame, 1, 1);
    }
    if (text)
        WriteChartText(pDC, tab.text, tab.rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE, textColour, pTexts);
}

}  // namespace

void DrawTabShapes(CDC* pDC, const std::vector<tagTAB_SHAPE>& tabs, int current, bool texts,
                   std::vector<tagCHART_TEXT>* pTexts)
{
    const COLORREF background = ChartColor(CLR_CHART_BACK);
    CBrush back(background);
    CBrush frame(ChartColor(CLR_AXIS_LINE));
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF oldText = pDC->GetTextColor();
    for (const tagTAB_SHAPE& tab : tabs)
        DrawOne(pDC, tab, ChartColor(CLR_CHART_TEXT), texts, back, frame, pTexts);
    // An index past the end is skipped like -1.
    if (current >= 0 && current < static_cast<int>(tabs.size())) {
        const tagTAB_SHAPE& tab = tabs[static_cast<size_t>(current)];
        DrawOne(pDC, tab, ChartColor(CLR_UP_BAR), texts, back, frame, pTexts);
        const std::array<POINT, 4> corners = Corners(tab.rc);
        CPen dotted(PS_DOT, 1, background);
        CPen* pOldPen = pDC->SelectObject(&dotted);
        pDC->MoveTo(corners[0].x, corners[0].y);
        pDC->LineTo(corners[3].x, corners[3].y);
        pDC->SelectObject(pOldPen);
    }
    pDC->SetTextColor(oldText);
    pDC->SetBkMode(oldMode);
}
