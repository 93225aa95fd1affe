/*
 * Creates the tree inside the view's own WM_CREATE, then passes sizes and focus on to it; the view
 * itself draws nothing.
 */
#include "platform/ui/TreeView.h"

#include "platform/sys/MessageMap.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WndStyles.h"

IMPLEMENT_DYNAMIC(CTreeView, CView)

BEGIN_MESSAGE_MAP(CTreeView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

namespace {
// The low word of a style belongs to the control class, the WS_ bits lie above it: a view style of
// 0x50000007 passes on 0x0007.
constexpr DWORD kTreeStyleBits = 0xFFFF;
}

CTreeView::CTreeView() = default;

CTreeView::~CTreeView() = default;

void CTreeView::OnDraw(CDC*) {}

int CTreeView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CView::OnCreate(lpcs) == -1) return -1;
    // Keeps the view's background from being painted over the tree.
    ModifyStyle(0, WS_CLIPCHILDREN);
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (lpcs->style & kTreeStyleBits);
    return m_tree.Create(style, CRect(0, 0, lpcs->cx, lpcs->cy), this, kTreeId) ? 0 : -1;
}

void CTreeView::OnSize(UINT, int cx, int cy)
{
    if (m_tree.GetSafeHwnd() != nullptr) m_tree.MoveWindow(0, 0, cx, cy);
}

void CTreeView::OnSetFocus(CWnd*)
{
    if (m_tree.GetSafeHwnd() != nullptr) m_tree.SetFocus();
}
