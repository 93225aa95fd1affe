#include "app/shell/ChildStkTxtFrame.h"

#include "app/WindowRegistry.h"

IMPLEMENT_DYNCREATE(CChildStkTxtFrame, CMyMDIChildWnd)

BEGIN_MESSAGE_MAP(CChildStkTxtFrame, CMyMDIChildWnd)
    ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CChildStkTxtFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    const CRuntimeClass* tabs = CWindowRegistry::FindView(EViewSlot::stkTxtTab);
    const CRuntimeClass* text = CWindowRegistry::FindView(EViewSlot::stkTxt);
    if (!tabs || !text || !m_wndSplitter.CreateStatic(this, 2, 1)) return FALSE;
    if (!m_wndSplitter.CreateView(0, 0, tabs, CSize(lpcs->cx, kTabHeight), pContext) ||
        !m_wndSplitter.CreateView(1, 0, text, CSize(lpcs->cx, lpcs->cy), pContext)) {
        m_wndSplitter.DestroyWindow();
        return FALSE;
    }
    m_bSplitterMade = true;
    return TRUE;
}

void CChildStkTxtFrame::OnSize(UINT nType, int cx, int cy)
{
    // The frame's layout gives the splitter the new client size first; the rows then fit in it.
    CMyMDIChildWnd::OnSize(nType, cx, cy);
    if (m_bSplitterMade) {
        m_wndSplitter.SetRowInfo(0, kTabHeight, 10);
        m_wndSplitter.RecalcLayout();
    }
}
