// The chart view in browse mode: the grid's commands, keys and host services, and the way back
// from a cell to the view's own charts.
#include <algorithm>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/StkTickets.h"
#include "chart/SeriesGroup.h"
#include "chart/StkBrowseChart.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/StkChartBrowse.h"
#include "chartview/StkChartView.h"
#include "formulas/Indicator.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/CmdUI.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/VirtualKeys.h"
#include "quotedriver/STKDRV.h"

// ---- host services

void CStkChartView::ShowGridStock(int nIndex)
{
    // Rejecting a bad index here keeps m_nPageIndex pointing at an entry of the page list.
    if (nIndex < 0 || nIndex >= static_cast<int>(m_pageList.size()))
        return;
    m_nPageIndex = nIndex;
    ChangeStock(m_pageList[static_cast<size_t>(nIndex)], FALSE, FALSE);
}

void CStkChartView::PostGridRequest(const StkHandle& stk, int nKind)
{
    // Posted rather than sent, so the grid gets control back before the request is handled.
    if (GetSafeHwnd() && stk)
        PostStkMessage(GetSafeHwnd(), WM_REQUEST_STK_DATA, static_cast<WPARAM>(nKind), stk);
}

void CStkChartView::RequestGridBatch(const tagDRV_BATCH_LIST& list)
{
    // An installed callback takes the place of the driver. With neither present the request is
    // dropped without notice, and the caller gets no result to test.
    if (m_requestBatch)
        m_requestBatch(list);
    else if (CSTKDRV* pDriver = CProgramObject<CSTKDRV>::Get())
        pDriver->RequestBatch(list);
}

void CStkChartView::RequestGridList(const tagDRV_MIXED_LIST& list)
{
    if (m_requestList)
        m_requestList(list);
    else if (CSTKDRV* pDriver = CProgramObject<CSTKDRV>::Get())
        pDriver->RequestBatchMixed(list);
}

// The caller owns the returned context and must give it back through ReleaseGridDC. It has to
// expect null, which it gets outside browse mode or without a window.
CDC* CStkChartView::GetGridDC()
{
    // Outside browse mode the charts own the window's picture.
    return m_bBrowse && GetSafeHwnd() ? new CClientDC(this) : nullptr;
}

void CStkChartView::ReleaseGridDC(CDC* pDC)
{
    // The cast restores the type that GetGridDC allocated. Null is allowed, since deleting it does
    // nothing.
    delete static_cast<CClientDC*>(pDC);
}

void CStkChartView::UpdateBrowseStk(const StkHandle& stk, bool deferred)
{
    // The third argument is true exactly when the handle is empty, that is, when the update names
    // no single security.
    m_pBrowse->UpdateStock(stk, deferred, !stk);
}

void CStkChartView::FlushBrowse()
{
    m_pBrowse->FlushUpdates();
}

// ---- entering and leaving

void CStkChartView::SetBrowseMode(BOOL bOn)
{
    // Compared as truth values, because a BOOL may hold any nonzero number. Asking for the current
    // mode does nothing, so the grid is not rebuilt.
    if ((m_bBrowse != FALSE) == (bOn != FALSE))
        return;
    m_bBrowse = bOn;
    if (!bOn) {
        RecalcLayout();
        // The period is the one already set; TRUE is passed so that the call is not taken as no
        // change when the view's own charts return.
        SetPeriod(m_nPeriod, TRUE);
        if (GetSafeHwnd())
            Redraw(nullptr, TRUE);
        return;
    }
    if (s_bCrossOn) {
        s_bCrossOn = FALSE;
        TakeDownCross();
    }
    m_nCursor = CURSOR_NONE;
    RecalcLayout();
    // Cleared first, so that a formula from an earlier visit does not linger when the main chart's
    // first group has no suitable indicator.
    m_pBrowse->SetFormula(nullptr, nullptr);
    CFormula* pMain = m_pMainChart && !m_pMainChart->m_groups.empty() ? m_pMainChart->m_groups.front()->m_pFormula : nullptr;
    if (pMain && pMain->m_nType == FML_INDICATOR && IsMainChartIndicator(pMain)) {
        // The grid starts from the formula's default parameters, not from the values in use on the
        // main chart.
        float defaults[kMaxFormulaParams] = {};
        for (int i = 0; i < kMaxFormulaParams; ++i)
            defaults[i] = pMain->m_aParam[i].fDefault;
        m_pBrowse->SetFormula(pMain, defaults);
    }
    m_pBrowse->m_nPeriodKind = m_nPeriod;
    // A list taken before the quotes came (a window of the layout at start-up) lacks the
    // securities that had none, the shown one too: its market's category is taken again.
    if (m_stock && FindInPageList(m_stock) < 0) {
        SetCategoryPageList(m_stock);
        m_nPageIndex = FindInPageList(m_stock);
    }
    // A security that is still not in the list leaves the index at -1, and the grid then starts at
    // the first entry.
    m_pBrowse->BuildPage(std::max(m_nPageIndex, 0));
    if (GetSafeHwnd())
        Redraw(nullptr, TRUE);
}

void CStkChartView::OpenBrowseCell(int nCell)
{
    if (nCell < 0 || nCell >= m_pBrowse->GetCellsInUse())
        return;
    // The index may lie outside the page list. Such a cell opens only in the stocks layout,
    // through the security it holds itself; otherwise the handle stays empty and the call ends
    // with the grid still showing.
    const int index = m_pBrowse->CellListIndex(nCell);
    const bool listed = index >= 0 && index < static_cast<int>(m_pageList.size());
    // A typed security outside the list is shown by itself.
    const StkHandle stk = listed ? m_pageList[static_cast<size_t>(index)]
                                 : m_pBrowse->GetLayout() == CStkChartBrowse::LAYOUT_STOCKS ? m_pBrowse->GetCell(nCell)->m_spStk
                                                                                           : StkHandle();
    if (!stk)
        return;
    const int period = m_pBrowse->CellPeriod(nCell, m_nPeriod);
    m_pBrowse->m_nPeriodKind = period;
    if (listed)
        m_nPageIndex = index;
    // The flag is cleared directly because SetBrowseMode(FALSE) would first set up and redraw the
    // charts for the security shown before.
    m_bBrowse = FALSE;
    RecalcLayout();
    // Forced: the grid's own security has never been loaded into the charts.
    ShowStock(stk, nullptr, FALSE, TRUE);
    // The cell may show another period than the view. It was read before leaving the grid and is
    // applied once the new security is in the charts.
    if (period != m_nPeriod)
        SetPeriod(period, TRUE);
    if (GetSafeHwnd())
        Redraw(nullptr, TRUE);
}

BOOL CStkChartView::ApplyBrowseFormula(CFormula* pFormula, const float* pParams, BOOL bRedraw)
{
    // A formula that is not a main-chart indicator leaves the grid's present one in place. The
    // result is FALSE in either case, so it does not tell whether the formula was taken.
    if (pFormula->m_nType != FML_INDICATOR || !IsMainChartIndicator(pFormula))
        return FALSE;
    float values[kMaxFormulaParams] = {};
    // The whole array is filled: a formula with two parameters and values 5 and 10 gets those two,
    // and the remaining places take their defaults. A null pParams means defaults throughout.
    for (int i = 0; i < kMaxFormulaParams; ++i)
        values[i] = pParams && i < pFormula->m_nParamCount ? pParams[i] : pFormula->m_aParam[i].fDefault;
    m_pBrowse->SetFormula(pFormula, values);
    m_pBrowse->RecalcAll();
    if (bRedraw && GetSafeHwnd())
        Redraw(nullptr, TRUE);
    return FALSE;
}

// ---- commands and keys

void CStkChartView::OnBrowseMode()
{
    SetBrowseMode(!m_bBrowse);
}

void CStkChartView::OnUpdateBrowseMode(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bBrowse);
}

void CStkChartView::OnBrowseLayout(UINT nID)
{
    const int layout = static_cast<int>(nID - ID_BROWSE_LAYOUT_FIRST);
    if (!m_bBrowse) {
        // The layout is chosen before browse mode starts, so the page that SetBrowseMode builds
        // already has the right cells.
        m_pBrowse->ChooseLayout(layout);
        SetBrowseMode(TRUE);
        return;
    }
    if (layout == m_pBrowse->GetLayout())
        return;
    m_pBrowse->SetLayout(layout);
    RecalcLayout();
    if (GetSafeHwnd())
        Redraw(nullptr, TRUE);
}

void CStkChartView::OnUpdateBrowseLayout(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bBrowse && static_cast<int>(pCmdUI->m_nID - ID_BROWSE_LAYOUT_FIRST) == m_pBrowse->GetLayout());
}

void CStkChartView::OnBrowseBars(UINT nID)
{
    if (m_bBrowse)
        m_pBrowse->ChangeBarCount(nID == ID_BROWSE_MORE_BARS);
}

void CStkChartView::OnBrowsePage(UINT nID)
{
    if (!m_bBrowse)
        return;
    if (nID == ID_BROWSE_NEXT_PAGE)
        m_pBrowse->NextPage();
    else
        m_pBrowse->PrevPage();
}

// The grid's formula handed over again takes it away.
void CStkChartView::OnRemoveBrowseFormula()
{
    if (m_bBrowse && m_pBrowse->GetFormula())
        ApplyFormula(m_pBrowse->GetFormula(), nullptr, FALSE, FALSE, nullptr, TRUE);
}

void CStkChartView::OnUpdateRemoveBrowseFormula(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bBrowse && m_pBrowse->GetFormula());
}

void CStkChartView::BrowseKey(UINT nChar)
{
    // Escape goes through the menu command, which toggles the mode and so leaves the grid. Return
    // relies on OpenBrowseCell to ignore a selection that is not a cell in use. Other keys go to
    // the grid with the state of Ctrl, which GetKeyState reports as a negative value while the key
    // is down.
    if (nChar == VK_ESCAPE)
        SendCommand(ID_BROWSE_MODE);
    else if (nChar == VK_RETURN)
        OpenBrowseCell(m_pBrowse->GetSelected());
    else
        m_pBrowse->OnKey(nChar, GetKeyState(VK_CONTROL) < 0);
}
