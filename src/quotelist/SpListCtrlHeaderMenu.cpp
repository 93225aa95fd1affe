// CSpListCtrl: the header's notifications, its context menu and the column click.
#include <algorithm>

#include "formulas/StkIndiReport.h"
#include "foundation/ProgramObject.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "quotelist/QuoteColumnIds.h"
#include "quotelist/SpListCtrl.h"
#include "quotelist/SpListRowSource.h"

namespace {

// A drag to exactly 16 passes and 15 is refused; header item 0 is exempt, see RefuseHeaderChange.
constexpr int kMinColumnWidth = 16;

// Some of these ids double as window message numbers when OnHeaderMenuCommand and RemoveColumnAt
// pass them to the parent. The values lie in the WM_APP range, 0x8000 to 0xBFFF (32983 is 0x80D7),
// so they stay clear of system messages; a new id passed that way has to do the same.
enum : UINT {
    ID_SORT_ASCENDING = 32983,
    ID_SORT_DESCENDING = 32984,
    ID_REMOVE_COLUMN = 32986,
    ID_OTHER_INDICATOR = 33051,
    ID_UPDATE_INDICATOR = 33089,
    ID_UPDATE_ALL_CUSTOM = 33177,
    ID_AUTO_UPDATE_SETTINGS = 33305,
    ID_AUTO_UPDATE = 33306,
};

constexpr UINT kHeaderMenu = 328;

// The commands the view answers, posted with the column's position.
bool IsPostedCommand(UINT id)
{
    return id == ID_OTHER_INDICATOR || id == ID_UPDATE_INDICATOR || id == ID_UPDATE_ALL_CUSTOM
           || id == ID_AUTO_UPDATE_SETTINGS || id == ID_AUTO_UPDATE;
}

}  // namespace

// Expects a freshly loaded menu, because it only greys and ticks and does not undo either. A plain
// column keeps just the two sort commands, a sort-value column also keeps the indicator commands
// and removal, and a custom column keeps everything.
void CSpListCtrl::PrepareHeaderMenu(CMenu& menu, int id) const
{
    const bool sortValue = IsInRange(id, kColFirstSortValue, kColLastSortValue);
    const bool custom = IsInRange(id, kColFirstCustom, kColLastCustom);
    const auto grey = [&menu](UINT item) { menu.EnableMenuItem(item, MF_BYCOMMAND | MF_GRAYED); };
    if (!sortValue && !custom)
        for (UINT item : {ID_OTHER_INDICATOR, ID_UPDATE_INDICATOR, ID_UPDATE_ALL_CUSTOM, ID_AUTO_UPDATE_SETTINGS,
                          ID_AUTO_UPDATE, ID_REMOVE_COLUMN})
            grey(item);
    if (!custom) {
        grey(ID_AUTO_UPDATE_SETTINGS);
        grey(ID_AUTO_UPDATE);
    }
    if (sortValue) grey(ID_UPDATE_ALL_CUSTOM);
    const CStkIndiReport* report = CProgramObject<CStkIndiReport>::Get();
    // Reports count custom columns from zero, so the id kColFirstCustom asks for column 0. Without
    // a report or a definition the tick is left off.
    const CStkIndiDefine* column = custom && report != nullptr ? report->GetColumn(id - kColFirstCustom) : nullptr;
    if (column != nullptr && column->m_bAutoUpdate != 0) menu.CheckMenuItem(ID_AUTO_UPDATE, MF_BYCOMMAND | MF_CHECKED);
}

// The header item under the cursor is the menu's column; the first column has no menu.
void CSpListCtrl::ShowHeaderMenu()
{
    CPoint cursor;
    ::GetCursorPos(&cursor);
    // The screen position is kept for TrackPopupMenu; the hit test needs a copy in the header's
    // own coordinates.
    CPoint inHeader = cursor;
    m_header.ScreenToClient(&inHeader);
    // Reset first, so that a click past the last header item leaves -1 and not the column of an
    // earlier menu. The member outlives this call because the chosen command comes back later
    // through OnCommand.
    m_nHeaderMenuColumn = -1;
    for (int p = 0; p < m_header.GetItemCount(); ++p) {
        CRect rect;
        if (m_header.GetItemRect(p, &rect) && rect.PtInRect(inHeader)) {
            m_nHeaderMenuColumn = p;
            break;
        }
    }
    if (m_nHeaderMenuColumn <= 0) return;
    CMenu menu;
    // The popup belongs to the local menu and goes away with it on return.
    CMenu* popup = menu.LoadMenu(kHeaderMenu) ? menu.GetSubMenu(0) : nullptr;
    if (popup == nullptr) return;
    PrepareHeaderMenu(*popup, GetColumnId(m_nHeaderMenuColumn));
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
}

// Returns TRUE to veto. A size change is judged only when the notification carries a width, so
// text or format changes pass; any other code is taken as the start of a drag and judged by the
// column's bit in the fixed-width set.
BOOL CSpListCtrl::RefuseHeaderChange(const NMHEADER& header) const
{
    if (header.hdr.code == HDN_ITEMCHANGING)
        return header.iItem != 0 && header.pitem != nullptr && (header.pitem->mask & HDI_WIDTH) != 0
               && header.pitem->cxy < kMinColumnWidth;
    return (m_header.GetFixedWidthSet() & ColumnBit(GetColumnId(header.iItem))) != 0;
}

BOOL CSpListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (hdr != nullptr && hdr->hwndFrom == m_header.GetSafeHwnd()) {
        if (hdr->code == HDN_ITEMCHANGING || hdr->code == HDN_BEGINTRACK) {
            // TRUE in *pResult is what makes the header cancel the change or the drag, and
            // returning here keeps the base class from seeing a refused one.
            if (RefuseHeaderChange(*reinterpret_cast<const NMHEADER*>(lParam))) {
                *pResult = TRUE;
                return TRUE;
            }
            if (hdr->code == HDN_BEGINTRACK && GetFocus() != this) SetFocus();
        } else if (hdr->code == NM_RCLICK) {
            ShowHeaderMenu();
            *pResult = 0;
            return TRUE;
        }
    }
    return CSheetListCtrl::OnNotify(wParam, lParam, pResult);
}

BOOL CSpListCtrl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    // A zero lParam marks a menu or accelerator command; a child control would pass its window
    // handle there.
    if (lParam == 0 && (id == ID_SORT_ASCENDING || id == ID_SORT_DESCENDING || id == ID_REMOVE_COLUMN || IsPostedCommand(id))) {
        OnHeaderMenuCommand(id);
        return TRUE;
    }
    return CSheetListCtrl::OnCommand(wParam, lParam);
}

void CSpListCtrl::OnHeaderMenuCommand(UINT id)
{
    const int p = m_nHeaderMenuColumn;
    if (IsPostedCommand(id)) {
        // Posted, so the parent acts after this handler has returned; wParam carries the column
        // position, not its id.
        if (CWnd* parent = GetParent()) parent->PostMessage(id, static_cast<WPARAM>(p), 0);
        return;
    }
    if (p < 0 || p >= GetColumnCount()) return;
    if (id == ID_REMOVE_COLUMN) {
        RemoveColumnAt(p);
        return;
    }
    // Sorting needs both the list's SPLIST_SORTABLE and the column's own kColFlagSortable. With no
    // manager the record is null and the command does nothing.
    const CSpListColumnManager::CStkColumn* record = m_pManager ? m_pManager->FindRecord(GetColumnId(p)) : nullptr;
    if ((m_dwFlags & SPLIST_SORTABLE) == 0 || record == nullptr || (record->flags & kColFlagSortable) == 0) return;
    SortByColumnIndex(p, id == ID_SORT_ASCENDING ? 1 : 0, TRUE);
}

// A non-custom column is taken out here after telling the parent, a custom one is either left to
// the parent or erased from the manager's order. In both local cases ApplyToList has to follow the
// change, as it carries the manager's state to the list.
void CSpListCtrl::RemoveColumnAt(int p)
{
    const int id = GetColumnId(p);
    CWnd* parent = GetParent();
    if (!IsInRange(id, kColFirstCustom, kColLastCustom)) {
        // Only positions from kFixedColumns up to the last fixed column may go; the leading ones
        // stay.
        if (p < kFixedColumns || p > m_pManager->GetFixedCount() - 1) return;
        // Sent, not posted: the parent handles it while position p still names the column being
        // removed.
        if (parent != nullptr) parent->SendMessage(ID_REMOVE_COLUMN, static_cast<WPARAM>(p), 0);
        RemoveFixedColumn(p);
        m_pManager->ApplyToList(*this);
        InvalidateScrollArea();
        return;
    }
    // When the row source shows a custom column set, the parent does the removal and nothing
    // changes here.
    if (m_pRows != nullptr && m_pRows->ShowsCustomColumnSet()) {
        if (parent != nullptr) parent->PostMessage(ID_REMOVE_COLUMN, static_cast<WPARAM>(p), 0);
        return;
    }
    // The order is refreshed from the header first, so that index p means the same column in both.
    // With columns A, B, C, D and p = 2, the erase drops C.
    m_pManager->ReadFromHeader(*this);
    std::vector<int>& order = m_pManager->Order();
    if (p < static_cast<int>(order.size())) order.erase(order.begin() + p);
    m_pManager->ApplyToList(*this);
    InvalidateScrollArea();
}

// Sorts only with SPLIST_SORTABLE, against the column's ascending bit.
BOOL CSpListCtrl::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if ((m_dwFlags & SPLIST_SORTABLE) == 0) return FALSE;
    const int column = reinterpret_cast<const NMLISTVIEW*>(pNMHDR)->iSubItem;
    // A click reverses the current direction, while the menu commands ask for a fixed one: 1 is
    // ascending, 0 descending.
    SortByColumnIndex(column, m_header.IsAscending(column) ? 0 : 1, TRUE);
    return FALSE;
}

BOOL CSpListCtrl::OnKeyDownNotify(NMHDR* pNMHDR, LRESULT* pResult)
{
    // The base class runs for its effects only; its result and return value are replaced below.
    CSheetListCtrl::OnKeyDownNotify(pNMHDR, pResult);
    *pResult = 0;
    return TRUE;
}
