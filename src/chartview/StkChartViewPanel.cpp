// The view's side of its information panel and queue strip: making them, their rectangles and
// row heights, painting them through one off-screen context each, the security, bars and ticks
// they follow, and the mouse input that falls on them.
#include <memory>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/ViewDay.h"
#include "chart/KMemDC.h"
#include "chartview/InfoPanelInput.h"
#include "chartview/StkChartView.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "chartview/infopanel/StkInfoPanelB.h"
#include "history/RecallTicks.h"
#include "history/StkTickData.h"
#include "history/TickBars.h"
#include "history/TickStore.h"
#include "platform/ui/ClientDC.h"
#include "settings/DisplayFonts.h"
#include "settings/SystemOptions.h"

namespace {

// Keeps the information panel and the queue strip in step with the view. Both are created
// together, then given row heights, rectangles, the security and its ticks, and each paints
// through its own off-screen context. Mouse messages go to whichever of the two holds the point,
// and the panel's current page is copied back to the view after painting, loading or input. A
// panel without a security is left unpainted.
constexpr int kTickBarKind = 2;

// The right and bottom edges lie outside, so two rectangles sharing an edge never both claim a
// point, and an empty one holds none.
bool Holds(const CRect& rc, CPoint pt) { return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom; }

}  // namespace

void CStkChartView::CreatePanels()
{
    m_pInfoPanel = std::make_unique<CStkInfoPanel>(m_panelLink);
    // The input link takes a reference to the panel, so the panel has to exist first. The callback
    // brings bar numbers back to this view.
    m_pPanelInputLink = std::make_unique<CInfoPanelInput>(*m_pInfoPanel, [this](int nBar) { PanelFollowsCursor(nBar); });
    // A plain pointer to the object that m_pPanelInputLink owns.
    m_pPanelInput = m_pPanelInputLink.get();
    m_pQueuePanel = std::make_unique<CStkInfoPanelB>(m_panelLink);
    m_pPanelTickData = std::make_unique<CStkTickData>(0);
    m_bSideWanted = g_Options.Display.bSideShown != 0;
}

StkHandle CStkChartView::GetInfoPanelStk() const
{
    return m_pInfoPanel ? m_pInfoPanel->GetRelatedPageStk() : nullptr;
}

void CStkChartView::RefreshRelatedPage()
{
    if (m_pInfoPanel) m_pInfoPanel->RefreshRelatedPage();
}

void CStkChartView::SetPanelMetrics(CDC* pDC)
{
    // This test covers the queue strip as well, because CreatePanels makes both.
    if (!m_pInfoPanel)
        return;
    CFont* pOld = pDC->SelectObject(&QuoteFont());
    // The row is the height of a full-width character in the quote font plus 2 pixels: 16 gives
    // 18.
    const int quoteRow = pDC->GetTextExtent("□").cy + 2;
    pDC->SelectObject(pOld);
    for (CStkInfoPanelBase* panel : {static_cast<CStkInfoPanelBase*>(m_pInfoPanel.get()),
                                     static_cast<CStkInfoPanelBase*>(m_pQueuePanel.get())}) {
        panel->m_nRowHeight = quoteRow;
        // The view's own row height serves as the small one, so it must be measured before this
        // call.
        panel->m_nSmallRowHeight = m_nRowHeight;
    }
}

void CStkChartView::LayoutPanels()
{
    if (!m_pInfoPanel)
        return;
    // The side area's state is handed over before RecalcLayout, so that the panel divides its
    // rectangle by the current values.
    m_pInfoPanel->m_bSideWanted = m_bSideWanted;
    m_pInfoPanel->m_bSideShown = m_bSide;
    m_pInfoPanel->m_nSideWidth = m_nSideWidth;
    if (m_bInfoPanel)
        m_pInfoPanel->RecalcLayout(m_rcInfo.left, m_rcInfo.top, m_rcInfo.right, m_rcInfo.bottom, FALSE);
    if (m_bQueue)
        m_pQueuePanel->RecalcLayout(m_rcQueue.left, m_rcQueue.top, m_rcQueue.right, m_rcQueue.bottom, FALSE);
}

void CStkChartView::PaintPanels()
{
    // A panel without a security paints nothing, not even its background.
    if (m_bBrowse || !m_pInfoPanel || !m_pInfoPanel->GetStock())
        return;
    if (m_bInfoPanel && !m_rcInfo.IsRectEmpty()) {
        CClientDC dc(this);
        dc.IntersectClipRect(&m_rcInfo);
        CKMemDC mem(&dc);
        m_pInfoPanel->Paint(&mem, FALSE);
        m_nInfoPage = m_pInfoPanel->m_nPage;
    } else {
        // Skipping the paint would not take the in/out controls off the window, so they are hidden
        // by a call.
        m_pInfoPanel->HideInOutControls(0);
    }
    RepaintQueueStrip();
}

void CStkChartView::OnInOutCommand(UINT nID)
{
    if (m_pInfoPanel && m_pInfoPanel->GetStock())
        m_pInfoPanel->OnInOutCommand(nID);
}

void CStkChartView::RepaintInfoPanel(CInfoPanelHost::EPart part)
{
    if (!m_bInfoPanel || !m_pInfoPanel || !m_pInfoPanel->GetStock() || m_rcInfo.IsRectEmpty() || !GetSafeHwnd())
        return;
    CClientDC dc(this);
    // The side and body parts narrow the clip to their own rectangles; the quote part and a full
    // repaint keep the whole panel.
    CRect area = m_rcInfo;
    if (part == CInfoPanelHost::PART_SIDE)
        area = m_pInfoPanel->m_rcSide;
    else if (part == CInfoPanelHost::PART_BODY)
        area = m_pInfoPanel->m_rcBody;
    dc.IntersectClipRect(&area);
    CKMemDC mem(&dc);
    // PaintPanels calls Paint without choosing a font, but the parts painted directly here get the
    // quote font from this line.
    CFont* pOldFont = mem.SelectObject(&QuoteFont());
    if (part == CInfoPanelHost::PART_SIDE)
        m_pInfoPanel->PaintSideArea(&mem);
    else if (part == CInfoPanelHost::PART_BODY)
        m_pInfoPanel->PaintBody(&mem);
    else if (part == CInfoPanelHost::PART_QUOTE)
        m_pInfoPanel->Paint(&mem, TRUE);
    else
        m_pInfoPanel->Paint(&mem, FALSE);
    mem.SelectObject(pOldFont);
    m_nInfoPage = m_pInfoPanel->m_nPage;
}

void CStkChartView::RepaintCommentaryPage()
{
    if (m_pInfoPanel && m_pInfoPanel->m_nPage == CStkInfoPanel::PAGE_COMMENTARY)
        RepaintInfoPanel(CInfoPanelHost::PART_BODY);
}

void CStkChartView::RepaintQueueStrip()
{
    if (!m_bQueue || !m_pQueuePanel || !m_pQueuePanel->GetStock() || m_rcQueue.IsRectEmpty() || !GetSafeHwnd())
        return;
    CClientDC dc(this);
    dc.IntersectClipRect(&m_pQueuePanel->GetPanelRect());
    CKMemDC mem(&dc);
    m_pQueuePanel->Draw(&mem);
}

void CStkChartView::PanelFollowsCursor(int nBar)
{
    if (!m_pInfoPanel || !m_bInfoPanel || !m_pInfoPanel->GetStock() || !GetSafeHwnd())
        return;
    // On intraday and tick charts just the quote area is redrawn for the bar, and the panel's
    // cursor bar stays unchanged.
    if (m_bDyna || m_nPeriod == kTickBarKind) {
        CClientDC dc(this);
        dc.IntersectClipRect(&m_pInfoPanel->m_rcQuote);
        CKMemDC mem(&dc);
        m_pInfoPanel->PaintCursorQuote(&mem, nBar);
        return;
    }
    m_pInfoPanel->SetCursorBar(nBar);
    // The bar is set first; the panel then tells whether that calls for a full repaint.
    if (m_pInfoPanel->UpdateForCursor())
        RepaintInfoPanel(CInfoPanelHost::PART_ALL);
}

void CStkChartView::PanelStockChanged()
{
    if (!m_pInfoPanel || !m_stock)
        return;
    m_pInfoPanel->SetStock(m_stock);
    m_pQueuePanel->SetStock(m_stock);
    // Laid out after both panels have the new security, so the layout is made for that one.
    LayoutPanels();
}

// The day's ticks come from the market's tick store, a recalled day's from its recall file; the
// panel lists them as bars of kind 2.
void CStkChartView::PanelHistoryLoaded()
{
    if (!m_pInfoPanel || !m_stock)
        return;
    // The panel holds a plain pointer to bars owned by m_pPanelTicks. It is cleared before those
    // bars are moved and rebuilt below, and stays null if there is no source of ticks.
    m_pInfoPanel->SetTickHistory(nullptr);
    auto* market = dynamic_cast<CStkMarket*>(m_stock->GetMarket());
    const bool recall = GetViewDay().bRecall;
    // A recall needs no market object. Without a recall this test guarantees that market and its
    // store exist, which the else branch below relies on.
    if (recall || (market && market->GetTickStore())) {
        // Today's ticks of the same security are extended by the ones added since; others are
        // read whole.
        const bool same = !recall && m_panelTicksStk.lock() == m_stock && m_pPanelTicks;
        int incremental = same ? 1 : 0;
        if (recall)
            LoadStkTicks(m_stock, m_pInfoPanel->GetTickArray(), true);
        else
            market->GetTickStore()->LoadTicks(m_stock, m_pInfoPanel->GetTickArray(), incremental, 0);
        // The old bars are moved in and the result takes their place. They are extended just when
        // the security is the same and incremental is still nonzero after the load.
        m_pPanelTicks = TicksToHisData(*m_stock, &m_pInfoPanel->GetTickArray(), kTickBarKind, recall,
                                       std::move(m_pPanelTicks), same && incremental != 0, 0);
        m_panelTicksStk = m_stock;
        // Taken after the assignment, since the bars may now be a different object.
        m_pInfoPanel->SetTickHistory(m_pPanelTicks.get());
    }
    // Intraday the panel gets no bar history and works from the ticks alone.
    m_pInfoPanel->SetHisData(m_bDyna ? nullptr : m_pHisData);
    if (m_bInfoPanel) {
        // The current page and side tab are set again once ticks and bars are in place, so that
        // they work from the new data.
        m_pInfoPanel->SetPage(m_pInfoPanel->m_nPage, FALSE);
        if (m_bSide)
            m_pInfoPanel->SelectSideTab(m_pInfoPanel->m_nSideTab, FALSE);
    }
    m_nInfoPage = m_pInfoPanel->m_nPage;
}

BOOL CStkChartView::PanelMouse(UINT message, UINT nFlags, CPoint pt)
{
    if (!m_pInfoPanel || m_bBrowse)
        return FALSE;
    if (m_bInfoPanel && Holds(m_rcInfo, pt)) {
        CStkInfoPanel& panel = *m_pInfoPanel;
        switch (message) {
        case WM_LBUTTONDOWN: panel.OnLButtonDown(nFlags, pt.x, pt.y); break;
        case WM_LBUTTONUP: panel.OnLButtonUp(nFlags, pt.x, pt.y); break;
        case WM_LBUTTONDBLCLK: panel.OnLButtonDblClk(nFlags, pt.x, pt.y); break;
        case WM_MOUSEMOVE: panel.OnMouseMove(nFlags, pt.x, pt.y); break;
        case WM_MOUSEWHEEL: {
            // The wheel delta is the signed high word: -120 arrives as 65416 and needs the cast to
            // short to turn negative again. A delta of 0 counts as down.
            const BOOL down = static_cast<short>(HIWORD(nFlags)) <= 0;
            if (panel.m_bSideShown && Holds(panel.m_rcSide, pt))
                panel.OnSideWheel(down);
            else
                panel.OnListWheel(down);
            break;
        }
        // FALSE tells the caller that the message was not used, even though the point lies in the
        // panel.
        default: return FALSE;
        }
        // A click may have switched the page.
        m_nInfoPage = panel.m_nPage;
        return TRUE;
    }
    if (m_bQueue && Holds(m_rcQueue, pt)) {
        CStkInfoPanelB& strip = *m_pQueuePanel;
        switch (message) {
        case WM_LBUTTONDOWN: strip.OnLButtonDown(nFlags, pt.x, pt.y); break;
        case WM_LBUTTONUP: strip.OnLButtonUp(nFlags, pt.x, pt.y); break;
        case WM_LBUTTONDBLCLK: strip.OnLButtonDblClk(nFlags, pt.x, pt.y); break;
        case WM_MOUSEMOVE: strip.OnMouseMove(nFlags, pt.x, pt.y); break;
        // The wheel has no case here, so over the strip it is returned as unused.
        default: return FALSE;
        }
        return TRUE;
    }
    return FALSE;
}
