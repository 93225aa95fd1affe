// CSpListCtrl: the list control of every quote table: one row per security of its row source,
// one column per column id (the sub-item number). It owns the column manager, scrolls its
// columns sideways by taking non-fixed columns out of the visible order onto a stack, and sorts
// its rows by a column, keeping the selected securities selected. The row source must outlive
// the control. User-interface thread only.
#pragma once

#include <memory>
#include <vector>

#include "BaseObject/StkArray.h"
#include "quotelist/QuoteTableList.h"
#include "quotelist/SheetListCtrl.h"
#include "quotelist/SpListColumnManager.h"
#include "quotelist/SpListHeaderCtrl.h"

class CScrollBar;
class CSpListRowSource;

class CSpListCtrl : public CSheetListCtrl, public CQuoteTableList {
    DECLARE_DYNAMIC(CSpListCtrl)

public:
    CSpListCtrl();
    ~CSpListCtrl() override;

    void SetRowSource(CSpListRowSource* source) { m_pRows = source; }
    // In report view: the list's header becomes the control's own.
    void SubclassHeader();
    CSpListHeaderCtrl& GetSpHeader() { return m_header; }

    // ---- columns
    // A fresh, empty manager in place of the old one.
    CSpListColumnManager* CreateColumnManager();
    CSpListColumnManager* GetColumnManager() const override { return m_pManager.get(); }
    // Applies the manager's columns to the list.
    void ResetColumns();
    // The manager takes the current order and widths back from the header.
    void SaveColumnLayout() override;
    int GetColumnCount() const;
    int GetColumnId(int position) const;
    void SetColumnIdAt(int position, int id);
    void InsertFixedColumn(int n, int id);
    void TrimFixedColumns() override;
    void RemoveFixedColumn(int position);
    BOOL EnsureColumnVisible(int position);
    // True when a shown column is a custom indicator column (that updates automatically).
    BOOL HasFormulaColumns(BOOL onlyAutomatic) const;

    // ---- sideways scrolling
    // n columns onto the stack (back: from it); nothing for n below 1.
    void ShiftColumns(int n, BOOL back);
    // Trims the fixed part to three and brings every scrolled-out column back.
    void ResetColumnScroll() override;
    int GetScrollableColumnCount() const;
    int GetTotalScrollableColumnCount() const;
    const std::vector<int>& GetScrolledOutColumns() const { return m_scrolledOut; }

    // ---- sorting
    // direction 1 ascending, 0 descending.
    void SortByColumn(int id, int direction, BOOL scrollToTop) override;
    void SortByColumnIndex(int position, int direction, BOOL scrollToTop);
    // Sorts again by the manager's sort column; FALSE when there is none.
    BOOL Resort(BOOL scrollToTop) override;
    int GetSortState(int* direction) const override;
    int GetSortColumnIndex() const { return m_header.GetSortPosition(); }
    void SetSortMark(int position, BOOL ascending);
    void ClearSortColumn() override;
    // The rows in their unsorted order; the quote table's control knows it.
    virtual void ClearSort() {}
    // ---- what the quote table asks
    int GetTopIndex() const override { return CListCtrl::GetTopIndex(); }
    int GetCountPerPage() const override { return CListCtrl::GetCountPerPage(); }
    void SetRowCount(int count) override { SetItemCountEx(count, LVSICF_NOINVALIDATEALL); }
    void RedrawRow(int row) override { RedrawItems(row, row); }
    void RedrawAllRows() override { Invalidate(TRUE); }
    void MakeRowVisible(int row) override { EnsureVisible(row, FALSE); }
    void ScrollRows(UINT code) override { PostMessage(WM_VSCROLL, code, 0); }
    int GetFirstSelectedRow() const override { return GetNextItem(-1, LVNI_SELECTED); }
    void DeselectAll() override;
    void SelectAndCenter(int row) override;
    void ApplyColumns() override;
    void SetHistoryMode(int mode) override { m_nHistoryMode = mode; }
    int GetHistoryMode() const { return m_nHistoryMode; }
    CSheetAlpha* GetSheets() override { return GetSheetsWnd(); }

    // A header item dragged from one position to before another.
    void OnHeaderColumnMoved(int from, int to);

    // The sort kind and its parameter of a column id; false for a column that sorts nothing.
    static bool GetColumnSortKind(int id, int* kind, int* index);

protected:
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()

private:
    StkArray* RowStks() const;
    void RememberSelection();
    void RestoreSelection();
    void InvalidateScrollArea();
    void ThumbTrack(UINT nPos, CScrollBar* pScrollBar);
    void ScrollColumnsTo(int pos);

    CSpListRowSource* m_pRows = nullptr;
    CSpListHeaderCtrl m_header;
    std::unique_ptr<CSpListColumnManager> m_pManager;
    std::vector<int> m_scrolledOut;  // the last scrolled out on top
    StkArray m_selection;            // scratch while re-sorting
    int m_nHistoryMode = 0;
};
