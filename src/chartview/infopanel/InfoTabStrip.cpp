/*
 * Keeps a row of equally wide tabs, finds the one clicked and paints the row. Tabs are added first
 * and SetRect then places them; Click and Draw rely on those rectangles, so a tab added later
 * stays empty until the next SetRect. Click changes only the current id and paints nothing.
 */
#include "chartview/infopanel/InfoTabStrip.h"

#include <algorithm>

#include "chart/ChartColors.h"
#include "chartview/infopanel/TabShapes.h"
#include "platform/gdi/DC.h"
#include "settings/ColorEntries.h"
#include "settings/DisplayFonts.h"

void CInfoTabStrip::AddTab(int id, const std::string& text)
{
    m_tabs.push_back(TAB_INFO{id, text, CRect()});
}

void CInfoTabStrip::SetRect(const CRect& rc, CDC* pDC)
{
    m_rcStrip = rc;
    if (m_tabs.empty())
        return;
    // Widths come from the font selected in pDC at the call. Draw selects ChartTextFont, so the
    // two agree only if the caller has selected it here too.
    int widest = 0;
    for (const TAB_INFO& tab : m_tabs)
        widest = std::max(widest, pDC->GetTextExtent(tab.strText).cx);
    int width = widest + pDC->GetTextExtent("細").cx;
    const int count = static_cast<int>(m_tabs.size());
    // The division rounds down: three tabs in 100 pixels get 33 each and end at 99.
    if (width * count > rc.Width())
        width = rc.Width() / count;
    int x = rc.left;
    for (TAB_INFO& tab : m_tabs) {
        tab.rcTab.SetRect(x, rc.top, x + width, rc.bottom);
        x += width;
    }
}

BOOL CInfoTabStrip::Click(POINT pt)
{
    const int old = m_nCurrent;
    for (const TAB_INFO& tab : m_tabs)
        if (tab.rcTab.PtInRect(pt))
            m_nCurrent = tab.nId;
    return m_nCurrent != old;
}

void CInfoTabStrip::Draw(CDC* pDC, std::vector<tagCHART_TEXT>* pTexts) const
{
    if (m_rcStrip.Height() <= 1)
        return;
    pDC->FillSolidRect(&m_rcStrip, ChartColor(CLR_CHART_BACK));
    CFont* pOldFont = pDC->SelectObject(&ChartTextFont());
    std::vector<tagTAB_SHAPE> tabs;
    // Stays -1 when no tab has the current id.
    int current = -1;
    for (const TAB_INFO& tab : m_tabs) {
        if (tab.nId == m_nCurrent)
            current = static_cast<int>(tabs.size());
        tabs.push_back({tab.rcTab, tab.strText});
    }
    // The strip's top edge runs on from the last tab: the body above ends there.
    const int lastRight = m_tabs.empty() ? m_rcStrip.left : m_tabs.back().rcTab.right;
    pDC->MoveTo(lastRight, m_rcStrip.top);
    pDC->LineTo(m_rcStrip.right, m_rcStrip.top);
    DrawTabShapes(pDC, tabs, current, true, pTexts);
    pDC->MoveTo(m_rcStrip.right - 1, m_rcStrip.top);
    pDC->LineTo(m_rcStrip.right - 1, m_rcStrip.bottom);
    pDC->SelectObject(pOldFont);
}
