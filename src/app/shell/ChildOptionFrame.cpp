#include "app/shell/ChildOptionFrame.h"

#include "BaseObject/dialogs/OptionsBoardBase.h"
#include "app/LayoutItem.h"
#include "app/ShellMessages.h"
#include "platform/ui/View.h"

IMPLEMENT_DYNCREATE(CChildOptionFrame, CMyMDIChildWnd)

BEGIN_MESSAGE_MAP(CChildOptionFrame, CMyMDIChildWnd)
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_OPTION_RATES_LOADED, OnOptionRatesLoaded)
    ON_MESSAGE(WM_STK_ADDED, OnStkAdded)
END_MESSAGE_MAP()

BOOL CChildOptionFrame::OnEraseBkgnd(CDC*)
{
    return 0;
}

LRESULT CChildOptionFrame::OnOptionRatesLoaded(WPARAM wParam, LPARAM lParam)
{
    if (m_pBoardView && ::IsWindow(m_pBoardView->GetSafeHwnd()))
        m_pBoardView->PostMessage(WM_OPTION_RATES_LOADED, wParam, lParam);
    return 0;
}

LRESULT CChildOptionFrame::OnStkAdded(WPARAM, LPARAM)
{
    if (m_pPricePane && ::IsWindow(m_pPricePane->GetSafeHwnd())) m_pPricePane->Invalidate(FALSE);
    return 0;
}

void CChildOptionFrame::SaveLayoutItem(CLayoutItem& item)
{
    CMyMDIChildWnd::SaveLayoutItem(item);
    if (auto* board = dynamic_cast<COptionsBoardBase*>(GetActiveView())) {
        board->SaveLayoutFields(item);
        item.m_nKind = kLayoutOptionsBoard;
    }
}
