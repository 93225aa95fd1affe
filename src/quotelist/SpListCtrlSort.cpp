// CSpListCtrl: sorting the rows by a column and moving columns by dragging.
#include <algorithm>

#include "quotelist/QuoteColumnIds.h"
#include "quotelist/SortStockArray.h"
#include "quotelist/SpListCtrl.h"
#include "quotelist/SpListRowSource.h"

// Splits a column id into the sort kind and the index within that kind. Quote columns keep the id
// itself as index, the later ranges count from their first id, so kColFinanceDate + 3 gives index
// 3. On false, *kind is untouched and *index is 0.
bool CSpListCtrl::GetColumnSortKind(int id, int* kind, int* index)
{
    *index = 0;
    if (id == kColMark) *kind = SORT_BY_MARK;
    else if (id == kColCode) *kind = SORT_BY_CODE;
    else if (id == kColName) *kind = SORT_BY_NAME;
    else if (IsInRange(id, kColFirstQuote, kColTickTotal)) *kind = SORT_BY_QUOTE, *index = id;
    else if (IsInRange(id, kColFinanceDate, kColLastFinance)) *kind = SORT_BY_FINANCE, *index = id - kColFinanceDate;
    else if (IsInRange(id, kColFirstSortValue, kColLastSortValue)) *kind = SORT_BY_SORT_VALUE, *index = id - kColFirstSortValue;
    else if (IsInRange(id, kColFirstCustom, kColLastCustom)) *kind = SORT_BY_CUSTOM, *index = id - kColFirstCustom;
    else return false;
    return true;
}

// Reorders the row source's array in place, then records the column in the manager and the header.
// The recording also happens when nothing was sorted, for example with fewer than two rows, so a
// later Resort can use it.
void CSpListCtrl::SortByColumn(int id, int direction, BOOL scrollToTop)
{
    StkArray* stks = RowStks();
    int kind = 0;
    int index = 0;
    if (stks != nullptr && stks->size() > 1 && GetColumnSortKind(id, &kind, &index)) {
        if (!scrollToTop) RememberSelection();
        SortStockArray(*stks, kind, direction, index, m_pRows->IsHistoryPeriod() ? 1 : 0);
        if (scrollToTop)
            EnsureVisible(0, FALSE);
        else
            RestoreSelection();
    }
    if (m_pManager) m_pManager->SetSortColumn(id, direction);
    int position = -1;
    for (int p = 0; p < GetColumnCount() && position < 0; ++p)
        if (GetColumnId(p) == id) position = p;
    if (position >= 0)
        m_header.SetSortColumn(position, direction);
    else
        m_header.SetSortPosition(-1);
    // SetSortPosition does not store a direction, so this line is what keeps it when the column is
    // not in the list.
    m_header.SetSortDirection(direction);
    Invalidate(TRUE);
}

// Keeps handles instead of row numbers, which the sort makes stale. RowStks() must not be null
// here; SortByColumn has checked it.
void CSpListCtrl::RememberSelection()
{
    m_selection.clear();
    const StkArray& stks = *RowStks();
    POSITION pos = GetFirstSelectedItemPosition();
    while (pos != nullptr) {
        const int row = GetNextSelectedItem(pos);
        if (row >= 0 && row < static_cast<int>(stks.size())) m_selection.push_back(stks[static_cast<size_t>(row)]);
    }
}

void CSpListCtrl::RestoreSelection()
{
    if (m_selection.empty()) return;
    constexpr UINT kSelected = LVIS_SELECTED | LVIS_FOCUSED;
    // Index -1 addresses all rows, so the old selection is cleared before the remembered
    // securities are looked up at their new rows.
    SetItemState(-1, 0, kSelected);
    for (const StkHandle& stk : m_selection) {
        const int row = FindStkInArray(*RowStks(), stk);
        if (row >= 0) SetItemState(row, kSelected, kSelected);
    }
    m_selection.clear();
}

void CSpListCtrl::SortByColumnIndex(int position, int direction, BOOL scrollToTop)
{
    SortByColumn(GetColumnId(position), direction, scrollToTop);
}

BOOL CSpListCtrl::Resort(BOOL scrollToTop)
{
    if (!m_pManager || m_pManager->GetSortColumnId() == -1) return FALSE;
    SortByColumn(m_pManager->GetSortColumnId(), m_pManager->GetSortDirection(), scrollToTop);
    return TRUE;
}

// Returns -1 without a manager and then leaves *direction unwritten.
int CSpListCtrl::GetSortState(int* direction) const
{
    if (!m_pManager) return -1;
    if (direction != nullptr) *direction = m_pManager->GetSortDirection();
    return m_pManager->GetSortColumnId();
}

void CSpListCtrl::SetSortMark(int position, BOOL ascending)
{
    m_header.SetSortPosition(position);
    m_header.SetAscendingBit(position, ascending != FALSE);
}

// Drops the mark and the recorded column but leaves the rows as sorted; bringing back the unsorted
// order takes a reload, as CStkListCtrl::ClearSort does.
void CSpListCtrl::ClearSortColumn()
{
    m_header.SetSortPosition(-1);
    if (m_pManager) m_pManager->SetSortColumn(-1, m_pManager->GetSortDirection());
    if (m_header.GetSafeHwnd() != nullptr) m_header.Invalidate();
}

void CSpListCtrl::OnHeaderColumnMoved(int from, int to)
{
    const int fixed = m_pManager ? m_pManager->GetFixedCount() : kFixedColumns;
    const int count = GetColumnCount();
    // Fixed columns can be neither moved nor displaced. A target equal to the column count is
    // allowed and means behind the last column.
    if (from < fixed || to < fixed || from == to || from >= count || to > count || !m_pManager) return;
    SetRedraw(FALSE);
    char caption[160] = {};
    LVCOLUMN column{LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM, 0, 0, caption, sizeof caption, 0, 0, 0};
    GetColumn(from, &column);
    InsertColumn(to, &column);
    // The copy inserted further left has pushed the original one place right. Moving 5 to 2 puts
    // the copy at 2 and deletes 6; moving 2 to 5 deletes 2, and the copy ends at 4.
    if (to < from) ++from;
    DeleteColumn(from);
    m_pManager->ReadFromHeader(*this);
    // The sort column may have changed place even if another one was dragged, so its mark is set
    // again from the new order.
    const int position = m_pManager->FindInOrder(m_pManager->GetSortColumnId());
    m_header.SetSortPosition(position);
    if (position >= 0) m_header.SetAscendingBit(position, m_pManager->GetSortDirection() == 1);
    SetRedraw(TRUE);
    Invalidate(TRUE);
}
