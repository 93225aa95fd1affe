/*
 * Lays out and paints a strip with a tab row along its bottom, and supplies the texts of grid
 * cells by row and column. RecalcLayout sets the rectangles that painting and clicks work from, so
 * it has to come first. A click that the tabs accept asks the host for a repaint and paints
 * nothing itself. Cell texts are looked up in the data store on each call and not kept.
 */
#include "chartview/infopanel/StkInfoPanelB.h"

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "chart/ChartColors.h"
#include "chartview/infopanel/InfoPanelHost.h"
#include "platform/gdi/DC.h"
#include "settings/ColorEntries.h"
#include "settings/DisplayFonts.h"

IMPLEMENT_DYNAMIC(CStkInfoPanelB, CStkInfoPanelBase)

namespace {

constexpr int kLastPriceField = 7;

}  // namespace

CStkInfoPanelB::CStkInfoPanelB(CInfoPanelHost& host) : CStkInfoPanelBase(host)
{
    InitTabs();
    m_codes = {"000001", "399001"};
}

void CStkInfoPanelB::InitTabs()
{
    m_tabs.AddTab(kQueueTab, "買賣隊列");
}

void CStkInfoPanelB::RecalcLayout(int left, int top, int right, int bottom, BOOL bRepaint)
{
    SetPanelRect(left, top - 1, right, bottom);
    m_rcTab.SetRect(left, bottom - m_nRowHeight, right, bottom);
    m_rcGrid.SetRect(left, m_rcPanel.top, right, m_rcTab.top);
    // No paint context exists during layout, so a memory context holding the font used by Draw
    // serves to measure the tabs.
    CDC measure;
    measure.CreateCompatibleDC(nullptr);
    CFont* pOld = measure.SelectObject(&QuoteFont());
    m_tabs.SetRect(m_rcTab, &measure);
    measure.SelectObject(pOld);
    if (bRepaint)
        Repaint();
}

void CStkInfoPanelB::Repaint()
{
    m_host.RepaintStrip();
}

void CStkInfoPanelB::Draw(CDC* pDC)
{
    if (!m_spStk || !pDC)
        return;
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = pDC->SelectObject(&QuoteFont());
    // The background goes first because it covers the whole panel, including the tab row.
    pDC->FillSolidRect(&m_rcPanel, ChartColor(CLR_CHART_BACK));
    CPen* pOldPen = pDC->SelectObject(&m_penGrid);
    pDC->MoveTo(m_rcPanel.left, m_rcPanel.top);
    pDC->LineTo(m_rcPanel.right - 1, m_rcPanel.top);
    pDC->LineTo(m_rcPanel.right - 1, m_rcPanel.bottom);
    m_tabs.Draw(pDC);
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldFont);
    pDC->SetBkMode(oldMode);
}

void CStkInfoPanelB::GetCellText(int row, int column, std::string& text) const
{
    // Clearing first means that a row out of range, a missing store, an unknown code or another
    // column leaves an empty cell.
    text.clear();
    const CStkData* store = GetStkData();
    if (row < 0 || row >= static_cast<int>(m_codes.size()) || !store)
        return;
    const StkHandle stk = store->FindStk(m_codes[static_cast<size_t>(row)], false);
    if (!stk)
        return;
    if (column == 0)
        text = stk->GetCode();
    else if (column == 1)
        text = stk->GetName();
    else if (column == 2)
        text = stk->FormatField(kLastPriceField);
}

void CStkInfoPanelB::OnLButtonDown(UINT, int x, int y)
{
    if (m_rcTab.PtInRect(CPoint(x, y)) && m_tabs.Click(CPoint(x, y)))
        Repaint();
}

// The grid takes the other input only on its own tab, which the strip does not offer yet.
void CStkInfoPanelB::OnLButtonUp(UINT, int, int) {}
void CStkInfoPanelB::OnLButtonDblClk(UINT, int, int) {}
void CStkInfoPanelB::OnMouseMove(UINT, int, int) {}

int CStkInfoPanelB::HitGrid(int, int) const
{
    return 0;
}
