// CSpListCtrl: painting around the rows, sizing, scrolling, hit tests, the selection and the
// double click.
#include <algorithm>

#include "BaseObject/InfoBrowserEntry.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkMarketBase.h"
#include "chart/MineIcon.h"
#include "platform/sys/MessageApi.h"
#include "platform/ui/CtrlNotify.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ScrollDefs.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WndStyles.h"
#include "quotelist/SpListCtrl.h"
#include "quotelist/SpListRowSource.h"

namespace {

constexpr int kMarkStates = 11;  // no mark and the marks 1 to 10

}  // namespace

// An explicitly set owner wins over the parent window. PreTranslateMessage sends its notification
// here.
CWnd* CSpListCtrl::GetNotifyOwner() const
{
    return m_pNotifyOwner != nullptr ? m_pNotifyOwner : GetParent();
}

// The value -1 means no override, so 0 remains usable as an overriding id.
int CSpListCtrl::NotifyId() const
{
    return m_nCtrlIdOverride != -1 ? m_nCtrlIdOverride : GetDlgCtrlID();
}

// Falls back to left alignment when the column can't be read. PrintLine uses it to align cells as
// on screen.
int CSpListCtrl::GetColumnFormat(int position) const
{
    LVCOLUMN column{LVCF_FMT, 0, 0, nullptr, 0, 0, 0, 0};
    return GetColumn(position, &column) ? column.fmt : LVCFMT_LEFT;
}

// Removal comes before addition, so a bit given in both ends up set: 0110 with remove 0010 and add
// 1000 gives 1100. Before the window exists only the flags are stored. Non-zero frameFlags go to
// SetWindowPos, which neither moves nor resizes; zero just repaints.
void CSpListCtrl::ModifyListFlags(DWORD remove, DWORD add, UINT frameFlags)
{
    m_dwFlags = (m_dwFlags & ~remove) | add;
    if (GetSafeHwnd() == nullptr) return;
    if (frameFlags != 0)
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | frameFlags);
    else
        Invalidate();
}

// Works like ModifyListFlags but on the control's own style, with no check for a missing window,
// so it belongs after creation.
void CSpListCtrl::ModifyExtendedStyle(DWORD remove, DWORD add, UINT frameFlags)
{
    SetExtendedStyle((GetExtendedStyle() & ~remove) | add);
    if (frameFlags != 0)
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | frameFlags);
    else
        Invalidate();
}

LRESULT CSpListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // The colour messages are only overheard: a copy is kept and the base class still handles
    // them.
    case LVM_SETTEXTCOLOR: m_crText = static_cast<COLORREF>(lParam); break;
    case LVM_SETTEXTBKCOLOR: m_crTextBk = static_cast<COLORREF>(lParam); break;
    // Skips the background erase and so avoids flicker; whatever is exposed has to be covered by
    // the painting itself.
    case WM_ERASEBKGND: return 0;
    case WM_PAINT: {
        // The page leaves out the rows under the sheet-tab strip.
        SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
        GetScrollInfo(SB_VERT, &info);
        CRect client;
        CRect strip(0, 0, 0, 0);
        GetClientRect(&client);
        if (CSheetAlpha* sheets = GetSheetsWnd(); sheets->GetSafeHwnd() != nullptr) sheets->GetClientRect(&strip);
        // Narrowing the mask to SIF_PAGE leaves the scroll range and position as they were read.
        info.fMask = SIF_PAGE;
        // Whole rows that fit, less one, and not below zero. A client height of 400, a strip of
        // 20, rows of 18 and a gap of 1 give 380 / 19 - 1 = 19. OnVScroll reads this page back.
        info.nPage = static_cast<UINT>(std::max((client.Height() - strip.Height()) / (m_nRowHeight + m_nRowGap) - 1, 0));
        SetScrollInfo(SB_VERT, &info, TRUE);
        // The column data lives only for the base class's paint and is cleared after it.
        // PaintOverRows comes last because it draws on top of the finished rows.
        m_paintColumns = PaintColumns();  // for the rows this paint draws
        const LRESULT result = CSheetListCtrl::WindowProc(message, wParam, lParam);
        m_paintColumns.clear();
        PaintOverRows();
        return result;
    }
    default: break;
    }
    return CSheetListCtrl::WindowProc(message, wParam, lParam);
}

void CSpListCtrl::OnSize(UINT nType, int cx, int cy)
{
    CSheetListCtrl::OnSize(nType, cx, cy);
    m_nClientWidth = cx;
    if ((m_dwFlags & SPLIST_BOTH_BARS) != 0) UpdateVertScrollBar();
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    CRect cell;
    int column = -1;
    const int row = HitTestCell(cursor, &column);
    // Repaints the cell under the pointer and its neighbours above and below. Row 0 and a miss
    // (-1) are skipped, so row - 1 stays a valid index.
    if (row > 0) {
        for (int r = row - 1; r <= row + 1 && r < GetItemCount(); ++r)
            if (GetCellRect(r, column, cell)) InvalidateRect(&cell, TRUE);
    }
    CRect client;
    CRect last;
    GetClientRect(&client);
    // Repaints the empty area under the last row, ending 15 pixels above the client's bottom. With
    // a client bottom of 400, a last row ending at 300 invalidates 300 to 385, and one ending at
    // 390 invalidates nothing.
    if (GetItemCount() > 0 && GetItemRect(GetItemCount() - 1, &last, LVIR_BOUNDS) && last.bottom < client.bottom - 15) {
        const CRect below(client.left, last.bottom, client.right, client.bottom - 15);
        InvalidateRect(&below, FALSE);
    }
}

void CSpListCtrl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (nSBCode == SB_ENDSCROLL) return;
    // Page steps use the page size set in WM_PAINT and are turned into an absolute thumb position
    // for the base class.
    if (nSBCode == SB_PAGEDOWN || nSBCode == SB_PAGEUP) {
        SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
        GetScrollInfo(SB_VERT, &info);
        const int page = static_cast<int>(info.nPage);
        // The upper limit keeps the last page full: for a range of 0 to 99 and a page of 19 it is
        // 81, so paging down from 70 stops at 81, not 89. The inner max keeps the limits in order
        // when the page exceeds the range, as std::clamp requires.
        const int pos = std::clamp(info.nPos + (nSBCode == SB_PAGEDOWN ? page : -page), info.nMin,
                                   std::max(info.nMin, info.nMax - page + 1));
        CSheetListCtrl::OnVScroll(SB_THUMBPOSITION, static_cast<UINT>(pos), pScrollBar);
        return;
    }
    CSheetListCtrl::OnVScroll(nSBCode, nPos, pScrollBar);
}

void CSpListCtrl::UpdateVertScrollBar()
{
    // The bar is disabled, not hidden, and only when there are fewer rows than fit; an equal count
    // leaves it enabled.
    EnableScrollBar(SB_VERT, GetItemCount() < GetCountPerPage() ? ESB_DISABLE_BOTH : ESB_ENABLE_BOTH);
}

BOOL CSpListCtrl::PreTranslateMessage(MSG* pMsg)
{
    // Turns Enter into a double-click notification. The key is swallowed even when there is no
    // owner to tell.
    if ((m_dwFlags & SPLIST_ENTER_DBLCLK) != 0 && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        // A local is enough because SendMessage returns only after the owner has handled it. It is
        // a bare NMHDR, with no row or click position for the handler to read.
        NMHDR hdr{m_hWnd, static_cast<UINT_PTR>(NotifyId()), NM_DBLCLK};
        if (CWnd* owner = GetNotifyOwner()) owner->SendMessage(WM_NOTIFY, hdr.idFrom, reinterpret_cast<LPARAM>(&hdr));
        return TRUE;
    }
    return CSheetListCtrl::PreTranslateMessage(pMsg);
}

int CSpListCtrl::HitTestCell(CPoint point, int* column)
{
    CRect cell;
    const int row = HitTestCellRect(point, &cell, column);
    return row;
}

// Returns the row, or -1 on a miss, in which case cell and column are left untouched; callers must
// set their own defaults. Either pointer may be null.
int CSpListCtrl::HitTestCellRect(CPoint point, CRect* cell, int* column)
{
    CRect client;
    GetClientRect(&client);
    if (point.x > client.right) return -1;
    // One row beyond the full page is included to catch a partly visible one: top 10 and 20 per
    // page test rows 10 to 30, if the list has that many.
    const int end = std::min(GetTopIndex() + GetCountPerPage() + 1, GetItemCount());
    for (int row = GetTopIndex(); row < end; ++row) {
        CRect bounds;
        if (!GetItemRect(row, &bounds, LVIR_BOUNDS) || !bounds.PtInRect(point)) continue;
        // Starting at the row's own left edge takes horizontal scrolling into account.
        int left = bounds.left;
        for (int p = 0; p < GetColumnCount(); ++p) {
            const int width = GetColumnWidth(p);
            // Both edges count, so a point on a shared border goes to the left-hand column.
            if (point.x >= left && point.x <= left + width) {
                if (column != nullptr) *column = p;
                // The rectangle is cut at the client's right edge and leaves out the row gap,
                // though a point in the gap still hits the row.
                if (cell != nullptr) *cell = CRect(left, bounds.top, std::min<LONG>(left + width, client.right), bounds.bottom - m_nRowGap);
                return row;
            }
            left += width;
        }
        return -1;
    }
    return -1;
}

// Fails for columns of 4 pixels or less and leaves rect unchanged. Unlike HitTestCellRect, it
// doesn't clip to the client area and takes one pixel off the bottom, not the row gap.
BOOL CSpListCtrl::GetCellRect(int row, int position, CRect& rect)
{
    if (position < 0 || position >= GetColumnCount() || GetColumnWidth(position) <= 4) return FALSE;
    CRect bounds;
    if (!GetItemRect(row, &bounds, LVIR_BOUNDS)) return FALSE;
    int left = bounds.left;
    for (int p = 0; p < position; ++p) left += GetColumnWidth(p);
    rect = CRect(left, bounds.top, left + GetColumnWidth(position), bounds.bottom - 1);
    return TRUE;
}

// Gives the first selected row's stock, or an empty handle when there is no row array, no
// selection, or a row beyond the array.
StkHandle CSpListCtrl::GetSelectedStock() const
{
    const StkArray* stks = RowStks();
    const int row = GetNextItem(-1, LVNI_SELECTED);
    return stks != nullptr && row >= 0 && row < static_cast<int>(stks->size()) ? (*stks)[static_cast<size_t>(row)] : StkHandle();
}

void CSpListCtrl::GetSelectedStocks(StkArray* stks)
{
    // A null argument directs the result to m_selection. The target is emptied first, so an empty
    // selection doesn't leave old stocks behind.
    StkArray& out = stks != nullptr ? *stks : m_selection;
    out.clear();
    const StkArray* rows = RowStks();
    for (int row = GetNextItem(-1, LVNI_SELECTED); rows != nullptr && row >= 0; row = GetNextItem(row, LVNI_SELECTED))
        if (row < static_cast<int>(rows->size())) out.push_back((*rows)[static_cast<size_t>(row)]);
}

// Column 0: the mark steps 0, 1, ..., 10, 0 and the market writes its security files at
// shut-down. The information marker at the name's right edge opens the information browser.
BOOL CSpListCtrl::HandleDoubleClick()
{
    const StkHandle stk = GetSelectedStock();
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    // Only a pointer resting on a row clicked it: Enter reaches here too, wherever the pointer is.
    if (!stk || GetColumnCount() == 0 || HitTestCell(cursor, nullptr) < 0) return FALSE;
    if (cursor.x > 0 && cursor.x <= GetColumnWidth(0)) {
        stk->SetMark((stk->GetMark() + 1) % kMarkStates);
        if (CStkMarketBase* market = stk->GetMarket()) market->SetModified();
        return TRUE;
    }
    // The marker test needs the stock's marker bit and the first three columns, whose widths add
    // up to the name's right edge.
    if ((stk->GetMarkWord() & kStkDayMarker) == 0 || GetColumnCount() < 3) return FALSE;
    const int nameRight = GetColumnWidth(0) + GetColumnWidth(1) + GetColumnWidth(2);
    // Only the last kMineIconSize pixels count: with the edge at 170, x must lie between 171 -
    // kMineIconSize and 170.
    if (cursor.x <= nameRight - kMineIconSize || cursor.x > nameRight) return FALSE;
    return ShowInfoBrowser(stk);
}

void CSpListCtrl::InsertCallbackItem(int row, LPARAM data)
{
    // With LPSTR_TEXTCALLBACK the control stores no text and asks for it when it needs to draw;
    // data is kept as the item's lParam.
    LVITEM item{LVIF_TEXT | LVIF_PARAM, row, 0, 0, 0, LPSTR_TEXTCALLBACK, 0, 0, data, 0};
    InsertItem(&item);
}

void CSpListCtrl::DeleteAllColumns()
{
    // Runs from last to first, because deleting a column shifts down the indices of those after
    // it.
    for (int p = GetColumnCount() - 1; p >= 0; --p) DeleteColumn(p);
}
