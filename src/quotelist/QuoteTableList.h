// CQuoteTableList: what the quote table asks of its list control: the rows on screen, redrawing,
// the selection, sorting, the columns and the sheet tabs. The quote list control implements it;
// tests fake it. User-interface thread only.
#pragma once

#include "platform/base/WinTypes.h"

class CSheetAlpha;
class CSpListColumnManager;

class CQuoteTableList {
public:
    virtual ~CQuoteTableList() = default;

    virtual int GetTopIndex() const = 0;
    virtual int GetCountPerPage() const = 0;
    // Without invalidating the rows.
    virtual void SetRowCount(int count) = 0;
    virtual void RedrawRow(int row) = 0;
    // Invalidates with erasing.
    virtual void RedrawAllRows() = 0;
    virtual void MakeRowVisible(int row) = 0;
    // Posts the list a vertical scroll (SB_PAGEDOWN, SB_TOP ...).
    virtual void ScrollRows(UINT code) = 0;

    // -1 when none is selected.
    virtual int GetFirstSelectedRow() const = 0;
    virtual void DeselectAll() = 0;
    // Selects and focuses the row and scrolls it towards the middle of the page.
    virtual void SelectAndCenter(int row) = 0;

    virtual BOOL Resort(BOOL scrollToTop) = 0;
    // The sort column's id, -1 for none.
    virtual int GetSortState(int* direction) const = 0;
    virtual void SortByColumn(int id, int direction, BOOL scrollToTop) = 0;
    // No sort column; the header repaints.
    virtual void ClearSortColumn() = 0;

    virtual CSpListColumnManager* GetColumnManager() const = 0;
    // Every scrolled-out column back, the pinned ones dropped.
    virtual void ResetColumnScroll() = 0;
    // The manager's columns into the list, the column scroll at its start and limit.
    virtual void ApplyColumns() = 0;
    // The manager takes the header's order and widths.
    virtual void SaveColumnLayout() = 0;
    virtual void TrimFixedColumns() = 0;
    virtual void SetHistoryMode(int mode) = 0;
    // Null when the list has no sheet tabs.
    virtual CSheetAlpha* GetSheets() = 0;
};
