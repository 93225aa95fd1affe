/*
 * Connects the list window with its column manager: the manager's order is edited here by
 * position, and ResetColumns rebuilds the window's columns from it. SetColumnIdAt rebuilds at
 * once, while inserting, trimming or removing fixed columns changes just the order and the fixed
 * count, so the list shows it after a later ResetColumns or ApplyColumns. The order edits need a
 * manager, so CreateColumnManager comes first. Questions about a column's id or width go to the
 * window, not to the order.
 */
#include "quotelist/SpListCtrl.h"

#include <algorithm>

#include "formulas/StkIndiReport.h"
#include "foundation/ProgramObject.h"
#include "platform/ui/HeaderDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WndStyles.h"
#include "quotelist/QuoteColumnIds.h"
#include "quotelist/SpListRowSource.h"

IMPLEMENT_DYNAMIC(CSpListCtrl, CSheetListCtrl)

BEGIN_MESSAGE_MAP(CSpListCtrl, CSheetListCtrl)
    ON_WM_HSCROLL()
END_MESSAGE_MAP()

CSpListCtrl::CSpListCtrl() = default;

CSpListCtrl::~CSpListCtrl() = default;

void CSpListCtrl::SubclassHeader()
{
    // A header that already has a window was taken over earlier, so a second call does nothing.
    if ((GetStyle() & LVS_TYPEMASK) != LVS_REPORT || m_header.GetSafeHwnd() != nullptr) return;
    CHeaderCtrl* header = GetHeaderCtrl();
    if (header == nullptr || !m_header.SubclassWindow(header->GetSafeHwnd())) return;
    ModifyStyle(0, WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
    m_header.ModifyStyle(HDS_BUTTONS, 0);
}

CSpListColumnManager* CSpListCtrl::CreateColumnManager()
{
    // The old manager is destroyed here, and pointers to it or its records end with it.
    m_pManager = std::make_unique<CSpListColumnManager>();
    return m_pManager.get();
}

void CSpListCtrl::ResetColumns()
{
    if (!m_pManager) return;
    m_scrolledOut.reserve(static_cast<size_t>(m_pManager->GetColumnCount()));
    m_pManager->ApplyToList(*this);
}

void CSpListCtrl::SaveColumnLayout()
{
    if (m_pManager) m_pManager->ReadFromHeader(*this);
}

int CSpListCtrl::GetColumnCount() const
{
    const CHeaderCtrl* header = GetHeaderCtrl();
    return header != nullptr ? header->GetItemCount() : 0;
}

int CSpListCtrl::GetColumnId(int position) const
{
    LVCOLUMN column{LVCF_SUBITEM, 0, 0, nullptr, 0, -1, 0, 0};
    return GetColumn(position, &column) ? column.iSubItem : -1;
}

void CSpListCtrl::SetColumnIdAt(int position, int id)
{
    std::vector<int>& order = m_pManager->Order();
    if (position < 0 || position >= static_cast<int>(order.size())) return;
    order[static_cast<size_t>(position)] = id;
    m_pManager->ApplyToList(*this);
}

void CSpListCtrl::InsertFixedColumn(int n, int id)
{
    std::vector<int>& order = m_pManager->Order();
    // n counts from behind the standard fixed columns. With three of them, n = 0 inserts at
    // position 3, n = -5 is clamped to 0, and a place past the end appends.
    const size_t at = std::min(order.size(), static_cast<size_t>(std::max(n + kFixedColumns, 0)));
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), id);
    m_pManager->SetFixedCount(m_pManager->GetFixedCount() + 1);
}

void CSpListCtrl::TrimFixedColumns()
{
    const int fixed = m_pManager->GetFixedCount();
    if (fixed <= kFixedColumns) return;
    std::vector<int>& order = m_pManager->Order();
    const auto end = std::min(order.begin() + fixed, order.end());
    // With three standard columns and a fixed count of 5, the ids at positions 3 and 4 leave the
    // order.
    if (order.begin() + kFixedColumns < end) order.erase(order.begin() + kFixedColumns, end);
    m_pManager->SetFixedCount(kFixedColumns);
}

void CSpListCtrl::RemoveFixedColumn(int position)
{
    std::vector<int>& order = m_pManager->Order();
    if (position < 0 || position >= static_cast<int>(order.size())) return;
    order.erase(order.begin() + position);
    // The count drops whichever position was removed, so callers pass one inside the fixed part.
    m_pManager->SetFixedCount(m_pManager->GetFixedCount() - 1);
}

BOOL CSpListCtrl::EnsureColumnVisible(int position)
{
    if (position < 0 || position >= GetColumnCount() || GetColumnWidth(position) <= 4) return FALSE;
    int left = 0;
    for (int i = 0; i < position; ++i) left += GetColumnWidth(i);
    CRect row(0, 0, 0, 0);
    if (GetItemCount() > 0) GetItemRect(0, &row, LVIR_BOUNDS);
    // Row 0 starts left of the client area once the list is scrolled. Widths 100, 80, 90 with
    // row.left = -50 put column 2 at 130 to 220; a client width of 200 then scrolls by 20.
    left += row.left;
    const int right = left + GetColumnWidth(position);
    CRect client;
    GetClientRect(&client);
    if (left < client.left)
        Scroll(CSize(left - client.left, 0));
    else if (right > client.right)
        Scroll(CSize(right - client.right, 0));
    return TRUE;
}

BOOL CSpListCtrl::HasFormulaColumns(BOOL onlyAutomatic) const
{
    if (!m_pManager) return FALSE;
    const CStkIndiReport* report = CProgramObject<CStkIndiReport>::Get();
    for (int id : m_pManager->Order()) {
        if (!IsInRange(id, kColFirstCustom, kColLastCustom)) continue;
        if (!onlyAutomatic) return TRUE;
        // Without a report no column can be looked up, so the question about automatic columns
        // ends in FALSE.
        const CStkIndiDefine* column = report != nullptr ? report->GetColumn(id - kColFirstCustom) : nullptr;
        if (column != nullptr && column->m_bAutoUpdate != 0) return TRUE;
    }
    return FALSE;
}

void CSpListCtrl::ApplyColumns()
{
    ResetColumns();
    // Positions count from 0, so 10 scrollable columns give a maximum of 9.
    SetColumnScrollMax(GetScrollableColumnCount() - 1);
    SetColumnScrollPos(0);
    Invalidate(TRUE);
}

void CSpListCtrl::DeselectAll()
{
    // The search goes on behind the row just cleared, so changing its state does not disturb the
    // walk.
    for (int row = GetNextItem(-1, LVNI_SELECTED); row >= 0; row = GetNextItem(row, LVNI_SELECTED))
        SetItemState(row, 0, LVIS_SELECTED | LVIS_FOCUSED);
}

// A row near the page's edge is brought half a page in.
void CSpListCtrl::SelectAndCenter(int row)
{
    if (row < 0 || row >= GetItemCount()) return;
    SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    const int top = GetTopIndex();
    const int page = GetCountPerPage();
    // With top 100 and page 20, rows 100 to 117 stay put. Row 118 asks for row 108 and then row
    // 128, and the second call does the scrolling; for a row above the page it is mainly the
    // first.
    if (row >= top && row < top + page - 2) return;
    const int half = page / 2;
    EnsureVisible(std::max(row - half, 0), FALSE);
    EnsureVisible(std::min(row + half, GetItemCount() - 1), FALSE);
}

StkArray* CSpListCtrl::RowStks() const
{
    return m_pRows != nullptr ? &m_pRows->GetRowStks() : nullptr;
}
