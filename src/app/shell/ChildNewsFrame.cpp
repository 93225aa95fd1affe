#include "app/shell/ChildNewsFrame.h"

#include "app/WindowRegistry.h"

IMPLEMENT_DYNCREATE(CChildNewsFrame, CMyMDIChildWnd)

BEGIN_MESSAGE_MAP(CChildNewsFrame, CMyMDIChildWnd)
    ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CChildNewsFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    const CRuntimeClass* folders = CWindowRegistry::FindView(EViewSlot::newsDir);
    const CRuntimeClass* news = CWindowRegistry::FindView(EViewSlot::news);
    if (!folders || !news || !m_wndSplitter.CreateStatic(this, 2, 1)) return FALSE;
    if (!m_wndSplitter.CreateView(0, 0, folders, CSize(lpcs->cx, lpcs->cy / 4), pContext) ||
        !m_wndSplitter.CreateView(1, 0, news, CSize(lpcs->cx, lpcs->cy), pContext)) {
        m_wndSplitter.DestroyWindow();
        return FALSE;
    }
    m_bSplitterMade = true;
    CRect window;
    GetWindowRect(&window);
    SizeFolderRow(window.Height());
    return TRUE;
}

void CChildNewsFrame::SizeFolderRow(int frameHeight)
{
    m_wndSplitter.SetRowInfo(0, frameHeight / 4 + 20, 10);
    m_wndSplitter.RecalcLayout();
}

void CChildNewsFrame::OnSize(UINT nType, int cx, int cy)
{
    // The frame's layout gives the splitter the new client size first; the rows then fit in it.
    CMyMDIChildWnd::OnSize(nType, cx, cy);
    if (m_bSplitterMade) {
        CRect window;
        GetWindowRect(&window);
        SizeFolderRow(window.Height());
    }
}
