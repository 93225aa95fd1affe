// A quote table's list for the tests: a page of rows at a top row, a real column manager, and a
// record of what the table asked (rows redrawn, sorts, column applications).
#pragma once

#include <utility>
#include <vector>

#include "quotelist/QuoteColumnTable.h"
#include "quotelist/QuoteTableList.h"
#include "quotelist/SpListColumnManager.h"

// Keeps its state in public members, which a test sets beforehand or reads afterwards; nothing is
// drawn. Overrides with an empty body leave no trace of the call.
class CFakeTableList : public CQuoteTableList {
public:
    // Fills the manager with the quote columns, so that lookups by column id work as soon as the
    // list exists.
    CFakeTableList() { AddQuoteColumns(manager); }

    int GetTopIndex() const override { return top; }
    int GetCountPerPage() const override { return perPage; }
    void SetRowCount(int count) override { rowCount = count; }
    void RedrawRow(int row) override { redrawn.push_back(row); }
    void RedrawAllRows() override { ++fullRedraws; }
    // Puts the row at the top even if it was already on the page, so top shows the last row asked
    // for.
    void MakeRowVisible(int row) override { top = row; }
    void ScrollRows(UINT code) override { scrolls.push_back(code); }
    // Gives the row selected first, not the lowest one: after selecting 5 and then 2 it answers 5.
    // With nothing selected it answers -1.
    int GetFirstSelectedRow() const override { return selected.empty() ? -1 : selected.front(); }
    void DeselectAll() override { selected.clear(); }
    void SelectAndCenter(int row) override { selected.push_back(row); }
    // Without a sort column nothing is counted, so resorts tells how many requests were really
    // carried out.
    BOOL Resort(BOOL) override
    {
        if (sortId == -1) return FALSE;
        ++resorts;
        return TRUE;
    }
    // The direction is optional and is filled in even when the answer is -1; it then means
    // nothing.
    int GetSortState(int* direction) const override
    {
        if (direction != nullptr) *direction = sortDirection;
        return sortId;
    }
    void SortByColumn(int id, int direction, BOOL) override
    {
        sortId = id;
        sortDirection = direction;
        sorts.emplace_back(id, direction);
    }
    // The last direction and the record of sorts are kept.
    void ClearSortColumn() override { sortId = -1; }
    CSpListColumnManager* GetColumnManager() const override { return &manager; }
    void ResetColumnScroll() override {}
    void ApplyColumns() override { ++columnApplications; }
    void SaveColumnLayout() override {}
    void TrimFixedColumns() override {}
    void SetHistoryMode(int mode) override { historyMode = mode; }
    CSheetAlpha* GetSheets() override { return nullptr; }

    int top = 0;
    int perPage = 10;
    int rowCount = 0;
    std::vector<int> redrawn;
    int fullRedraws = 0;
    std::vector<UINT> scrolls;
    std::vector<int> selected;
    int sortId = -1;
    int sortDirection = 0;
    int resorts = 0;
    std::vector<std::pair<int, int>> sorts;
    int columnApplications = 0;
    int historyMode = 0;
    // Mutable because GetColumnManager is const but hands out a pointer through which columns are
    // changed.
    mutable CSpListColumnManager manager;
};
