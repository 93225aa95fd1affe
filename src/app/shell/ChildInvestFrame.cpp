#include "app/shell/ChildInvestFrame.h"

#include <algorithm>

#include "app/WindowRegistry.h"
#include "invest/InvestVar.h"
#include "platform/ui/AfxIds.h"
#include "platform/ui/WndClass.h"
#include "platform/ui/WndStyles.h"

IMPLEMENT_DYNCREATE(CChildInvestFrame, CMyMDIChildWnd)

BEGIN_MESSAGE_MAP(CChildInvestFrame, CMyMDIChildWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_COMMAND(kPanelCommand, OnTogglePanel)
END_MESSAGE_MAP()

CChildInvestFrame::CChildInvestFrame() { CInvestVar::Get().m_pFrame = this; }

CChildInvestFrame::~CChildInvestFrame()
{
    if (CInvestVar::Get().m_pFrame == this) CInvestVar::Get().m_pFrame = nullptr;
}

int CChildInvestFrame::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CMyMDIChildWnd::OnCreate(lpcs) == -1) return -1;
    SetWindowText("投資管理");
    // The book's own toolbar comes with the book's resources.
    if (m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS,
                              CRect(), kToolbarId) &&
        m_wndToolBar.LoadToolBar(kToolbarResource)) {
        m_wndToolBar.SetSizes(CSize(25, 23), CSize(20, 20));
        m_wndToolBar.SetWindowText("投資管理工具列");
    } else if (::IsWindow(m_wndToolBar.GetSafeHwnd())) {
        m_wndToolBar.DestroyWindow();
    }
    CreateCaptionBar();
    return 0;
}

void CChildInvestFrame::CreateCaptionBar()
{
    const CRuntimeClass* barClass = CWindowRegistry::FindView(EViewSlot::investCaption);
    std::unique_ptr<CObject> object(barClass ? barClass->CreateObject() : nullptr);
    auto* bar = dynamic_cast<CWnd*>(object.get());
    if (!bar) return;
    object.release();
    m_pCaptionBar.reset(bar);
    static const LPCTSTR className = AfxRegisterWndClass(0);
    if (!m_pCaptionBar->CreateEx(0, className, "", WS_CHILD | WS_VISIBLE, CRect(), this, kCaptionBarId))
        m_pCaptionBar.reset();
    RecalcLayout();
}

// The caption bar across the top, the panes below it.
void CChildInvestFrame::RecalcLayout(BOOL)
{
    CWnd* panes = GetDlgItem(AFX_IDW_PANE_FIRST);
    CRect client;
    GetClientRect(&client);
    if (m_pCaptionBar && m_pCaptionBar->GetSafeHwnd()) {
        m_pCaptionBar->MoveWindow(client.left, client.top, client.Width(), kCaptionBarHeight);
        client.top += kCaptionBarHeight;
    }
    if (panes) panes->MoveWindow(&client);
}

BOOL CChildInvestFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    const CRuntimeClass* accounts = CWindowRegistry::FindView(EViewSlot::investView);
    const CRuntimeClass* tree = CWindowRegistry::FindView(EViewSlot::investTree);
    const CRuntimeClass* memo = CWindowRegistry::FindView(EViewSlot::memo);
    // A window of the default size comes with CW_USEDEFAULT; SizePanels lays the panes out after.
    const int cx = std::max(lpcs->cx, 0), cy = std::max(lpcs->cy, 0);
    if (!accounts || !tree || !memo || !m_wndOuter.CreateStatic(this, 2, 1) ||
        !m_wndOuter.CreateView(0, 0, accounts, CSize(cx, cy * 2 / 3), pContext) ||
        !m_wndInner.CreateStatic(&m_wndOuter, 1, 2, WS_CHILD | WS_VISIBLE, m_wndOuter.IdFromRowCol(1, 0)) ||
        !m_wndInner.CreateView(0, 0, tree, CSize(cx / 2, cy / 3), pContext) ||
        !m_wndInner.CreateView(0, 1, memo, CSize(cx / 2, cy / 3), pContext))
        return FALSE;
    m_bSplittersMade = true;
    SizePanels();
    return TRUE;
}

void CChildInvestFrame::SizePanels()
{
    CRect window;
    GetWindowRect(&window);
    m_wndOuter.SetRowInfo(0, window.Height() * 2 / 3, 0);
    m_wndInner.SetColumnInfo(0, window.Width() / 4, 0);
    m_wndOuter.RecalcLayout();
    m_wndInner.RecalcLayout();
}

void CChildInvestFrame::OnSize(UINT, int, int)
{
    Default();
    RecalcLayout();
    if (m_bSplittersMade) SizePanels();
}

void CChildInvestFrame::OnTogglePanel()
{
    m_bLowerShown = !m_bLowerShown;
    CRect window;
    GetWindowRect(&window);
    if (m_bLowerShown) m_wndOuter.SetRowInfo(0, window.Height() * 2 / 3, 0);
    else m_wndOuter.SetRowInfo(1, 0, 0);
    m_wndOuter.RecalcLayout();
}
