/*
 * Puts one list control over a view's whole client area: it is made with the view, follows its
 * size changes and takes the focus from it.
 */
#include "platform/ui/ListView.h"

#include "platform/sys/MessageMap.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WndStyles.h"

IMPLEMENT_DYNAMIC(CListView, CView)

BEGIN_MESSAGE_MAP(CListView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

namespace {
// LVS_ bits fill the low word; the view's WS_ bits above it are not copied.
constexpr DWORD kListStyleBits = 0xFFFF;
}

CListView::CListView() = default;

CListView::~CListView() = default;

void CListView::OnDraw(CDC*) {}

int CListView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CView::OnCreate(lpcs) == -1) return -1;
    ModifyStyle(0, WS_CLIPCHILDREN);
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (lpcs->style & kListStyleBits);
    return m_list.Create(style, CRect(0, 0, lpcs->cx, lpcs->cy), this, kListId) ? 0 : -1;
}

void CListView::OnSize(UINT, int cx, int cy)
{
    // A size message can come before the list exists.
    if (m_list.GetSafeHwnd() != nullptr) m_list.MoveWindow(0, 0, cx, cy);
}

void CListView::OnSetFocus(CWnd*)
{
    if (m_list.GetSafeHwnd() != nullptr) m_list.SetFocus();
}
