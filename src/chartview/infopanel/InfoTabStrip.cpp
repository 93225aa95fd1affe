#include "chartview/infopanel/InfoTabStrip.h"

#include <algorithm>

#include "chart/ChartColors.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "settings/ColorEntries.h"

void CInfoTabStrip::AddTab(int id, const std::string& text)
{
    m_tabs.push_back(TAB_INFO{id, text, CRect()});
}

void CInfoTabStrip::SetRect(const CRect& rc, CDC* pDC)
{
    m_rcStrip = rc;
    if (m_tabs.empty())
        return;
    int widest = 0;
    for (const TAB_INFO& tab : m_tabs)
        widest = std::max(widest, pDC->GetTextExtent(tab.strText).cx);
    int width = widest + pDC->GetTextExtent("細").cx;
    const int count = static_cast<int>(m_tabs.size());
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
    for (const TAB_INFO& tab : m_tabs) {
        if (!tab.rcTab.PtInRect(pt))
            continue;
        const BOOL changed = tab.nId != m_nCurrent;
        m_nCurrent = tab.nId;
        return changed;
    }
    return FALSE;
}

void CInfoTabStrip::Draw(CDC* pDC) const
{
    CPen pen(PS_SOLID, 1, ChartColor(CLR_AXIS_LINE));
    CPen* pOldPen = pDC->SelectObject(&pen);
    const COLORREF oldText = pDC->SetTextColor(ChartColor(CLR_CHART_TEXT));
    for (const TAB_INFO& tab : m_tabs) {
        if (tab.nId == m_nCurrent)
            pDC->FillSolidRect(&tab.rcTab, ChartColor(CLR_HIGHLIGHT_BACK));
        CRect text = tab.rcTab;
        pDC->DrawText(tab.strText, &text, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        pDC->MoveTo(tab.rcTab.right - 1, tab.rcTab.top);
        pDC->LineTo(tab.rcTab.right - 1, tab.rcTab.bottom);
    }
    pDC->SetTextColor(oldText);
    pDC->SelectObject(pOldPen);
}
