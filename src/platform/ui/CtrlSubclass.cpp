/*
 * Replaces a live window with a newly created one that belongs to another object.
 * AfxTakeOverWindow reads the old window's attributes, creates the new window from them, moves
 * contents and sibling position across, and only then destroys the old window and restores
 * visibility and focus. Both windows therefore exist side by side while state is moved.
 * AfxInstallTakeOver registers this routine with CWnd.
 */
#include "platform/ui/CtrlSubclass.h"

#include <QWidget>

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/Edit.h"
#include "platform/ui/HeaderCtrl.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/RichEditCtrl.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/SliderCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/Static.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndState.h"

namespace {

// Matches only when both objects are a T or derive from it, so a program class derived from CEdit
// can take from a plain CEdit; otherwise neither object is touched.
template <class T>
bool TakeIf(CWnd* pNew, CWnd* pOld)
{
    auto* pTo = dynamic_cast<T*>(pNew);
    auto* pFrom = dynamic_cast<T*>(pOld);
    if (pTo == nullptr || pFrom == nullptr)
        return false;
    pTo->TakeContents(*pFrom);
    return true;
}

// The || chain stops at the first class both objects share, so a derived control class has to be
// tried before its base. Objects that share none of these classes move nothing.
void TakeContents(CWnd* pNew, CWnd* pOld)
{
    TakeIf<CRichEditCtrl>(pNew, pOld) || TakeIf<CButton>(pNew, pOld) || TakeIf<CEdit>(pNew, pOld) ||
        TakeIf<CStatic>(pNew, pOld) || TakeIf<CListBox>(pNew, pOld) || TakeIf<CComboBox>(pNew, pOld) ||
        TakeIf<CListCtrl>(pNew, pOld) || TakeIf<CHeaderCtrl>(pNew, pOld) || TakeIf<CTabCtrl>(pNew, pOld) ||
        TakeIf<CSpinButtonCtrl>(pNew, pOld) || TakeIf<CProgressCtrl>(pNew, pOld) || TakeIf<CSliderCtrl>(pNew, pOld) ||
        TakeIf<CDateTimeCtrl>(pNew, pOld) || TakeIf<CScrollBar>(pNew, pOld);
}

// Puts hNew where hOld stands among its siblings (tab order and stacking).
void TakePlace(CWnd* pParent, HWND hNew, HWND hOld)
{
    std::vector<HWND>& children = pParent->State().children;
    const auto itNew = std::find(children.begin(), children.end(), hNew);
    if (itNew == children.end())
        return;
    children.erase(itNew);
    // Looked up after the erase, which invalidates iterators into the vector. With children A,
    // old, B, new the list becomes A, new, old, B, so new holds the slot once old goes; if hOld is
    // not found, new goes back to the end.
    const auto itOld = std::find(children.begin(), children.end(), hOld);
    children.insert(itOld, hNew);
    CWnd* pNew = CWnd::FromHandle(hNew);
    CWnd* pOld = CWnd::FromHandle(hOld);
    if (pNew != nullptr && pOld != nullptr && pNew->GetWidget() != nullptr && pOld->GetWidget() != nullptr)
        pNew->GetWidget()->stackUnder(pOld->GetWidget());
}

}  // namespace

BOOL AfxTakeOverWindow(CWnd* pNew, HWND hWnd)
{
    CWnd* pOld = CWnd::FromHandle(hWnd);
    if (pNew == nullptr || pOld == nullptr || pOld == pNew || ::IsWindow(pNew->GetSafeHwnd()))
        return FALSE;
    const DWORD dwStyle = pOld->GetStyle();
    const DWORD dwExStyle = pOld->GetExStyle();
    const std::string text = pOld->GetWindowText();
    const UINT nID = static_cast<UINT>(pOld->GetDlgCtrlID());
    CFont* pFont = pOld->GetFont();
    CWnd* pParent = (dwStyle & WS_CHILD) != 0 ? pOld->GetParent() : pOld->GetOwner();
    CRect rect;
    pOld->GetWindowRect(&rect);
    // GetWindowRect gives screen coordinates, but a child is placed in its parent's client
    // coordinates.
    if ((dwStyle & WS_CHILD) != 0 && pParent != nullptr)
        pParent->ScreenToClient(&rect);
    // A spin made again would take the last window as its automatic buddy (and, aligned, narrow
    // it); it takes the old one's buddy instead.
    const DWORD dwAutoBuddy = dynamic_cast<CSpinButtonCtrl*>(pNew) != nullptr ? dwStyle & UDS_AUTOBUDDY : 0;
    // WS_VISIBLE is held back so that the new window stays hidden until its contents and place are
    // set. On failure the old window has not been changed here.
    if (!pNew->CreateEx(dwExStyle, nullptr, text.c_str(), dwStyle & ~(WS_VISIBLE | dwAutoBuddy), rect, pParent, nID))
        return FALSE;
    // Put back after creation so that the new window's style still reports the bit.
    if (dwAutoBuddy != 0)
        pNew->ModifyStyle(0, dwAutoBuddy);
    if (pFont != nullptr)
        pNew->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont), FALSE);
    TakeContents(pNew, pOld);
    if ((dwStyle & WS_CHILD) != 0 && pParent != nullptr)
        TakePlace(pParent, pNew->GetSafeHwnd(), hWnd);
    // Asked before DestroyWindow, since afterwards pOld can no longer be the focus window.
    const bool bHadFocus = CWnd::GetFocus() == pOld;
    pOld->DestroyWindow();
    // SW_SHOWNA shows the window without activating it, leaving focus to the step below.
    if ((dwStyle & WS_VISIBLE) != 0)
        pNew->ShowWindow(SW_SHOWNA);
    if (bHadFocus)
        pNew->SetFocus();
    return TRUE;
}

void AfxInstallTakeOver()
{
    CWnd::SetTakeOverHandler(&AfxTakeOverWindow);
}
