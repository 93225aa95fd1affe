#include "quotelist/SheetListCtrl.h"

#include "platform/gdi/SysColor.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/ScrollDefs.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WndStyles.h"

IMPLEMENT_DYNAMIC(CSheetListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CSheetListCtrl, CListCtrl)
    ON_NOTIFY_REFLECT_EX(LVN_KEYDOWN, OnKeyDownNotify)
END_MESSAGE_MAP()

LRESULT CSheetListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCALCSIZE) return OnNcCalcSize(wParam, lParam);
    const HWND hWnd = m_hWnd;
    const LRESULT result = CListCtrl::WindowProc(message, wParam, lParam);
    if (message == WM_CREATE && result != -1 && FromHandle(hWnd) == this) MakeStrip();
    return result;
}

// Removing the style computes the frame again: only the outer calculation acts.
LRESULT CSheetListCtrl::OnNcCalcSize(WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (++m_nNcCalcDepth == 0) {
        ModifyStyle(WS_HSCROLL, 0, 0);
        result = CListCtrl::WindowProc(WM_NCCALCSIZE, wParam, lParam);
    }
    --m_nNcCalcDepth;
    return result;
}

void CSheetListCtrl::MakeStrip()
{
    if (m_sheet.GetSafeHwnd() != nullptr) return;
    ModifyStyle(0, WS_CLIPCHILDREN);
    if (m_sheet.Create(this, GetSysColor(COLOR_BTNFACE)))
        m_sheet.SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

BOOL CSheetListCtrl::AttachWindow(HWND hWnd)
{
    if (hWnd == m_hWnd) return TRUE;
    if (!SubclassWindow(hWnd)) return FALSE;
    MakeStrip();
    return TRUE;
}

BOOL CSheetListCtrl::HasHiddenColumns() const
{
    CRect client;
    GetClientRect(&client);
    const CHeaderCtrl* header = GetHeaderCtrl();
    int total = 0;
    for (int i = 0; header != nullptr && i < header->GetItemCount(); ++i) total += GetColumnWidth(i);
    return client.Width() < total - 1;
}

BOOL CSheetListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (m_sheet.GetSafeHwnd() != nullptr) ShowColumnBar();
    return CListCtrl::OnNotify(wParam, lParam, pResult);
}

void CSheetListCtrl::ShowColumnBar()
{
    CScrollBar& bar = m_sheet.GetScrollBar();
    if ((bar.GetStyle() & WS_VISIBLE) == 0) m_sheet.ShowScrollBar(TRUE);
    bar.SetScrollRange(0, m_nColumnScrollMax, TRUE);
    bar.SetScrollPos(m_nColumnScrollPos, TRUE);
    m_sheet.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

BOOL CSheetListCtrl::OnKeyDownNotify(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* key = reinterpret_cast<const NMLVKEYDOWN*>(pNMHDR);
    if (key->wVKey != VK_LEFT && key->wVKey != VK_RIGHT) return FALSE;
    SendMessage(WM_HSCROLL, key->wVKey == VK_LEFT ? SB_LINELEFT : SB_LINERIGHT,
                reinterpret_cast<LPARAM>(m_sheet.GetScrollBar().GetSafeHwnd()));
    *pResult = 0;
    return TRUE;
}
