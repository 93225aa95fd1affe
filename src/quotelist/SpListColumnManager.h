// CSpListColumnManager: the columns of one quote list control: a record for every column the
// list can show, the visible order as column ids, the count of leading columns that stay when
// the list scrolls sideways, and the sort column. It builds the list's header from that state,
// reads the header back, and converts it to and from the column layouts of window layouts. The
// list control owns it and reads and writes the order and sort state directly.
// User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "app/LayoutItem.h"

class CListCtrl;

using ColumnLayout = std::vector<tagLISTHEADERLAYOUT>;

class CSpListColumnManager {
public:
    // One column record. Its texts are cut to 79 bytes of their code page 950 form.
    class CStkColumn {
    public:
        virtual ~CStkColumn() = default;
        int id = 0;
        int format = 0;  // 0 left, 1 right, 2 centre
        int width = 0;
        int extra = -1;
        int flags = 0;
        std::string text2;
        std::string text3;
        std::string caption;
    };

    CSpListColumnManager() = default;
    virtual ~CSpListColumnManager() = default;
    CSpListColumnManager(const CSpListColumnManager&) = delete;
    CSpListColumnManager& operator=(const CSpListColumnManager&) = delete;

    // The index of the new record. Null texts stay empty.
    int AddColumn(int id, const char* caption, const char* text2, int format, int width, int flags, int extra,
                  const char* text3);
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    const CStkColumn& GetColumn(int index) const { return m_columns[static_cast<size_t>(index)]; }
    // Record index of the first record with the id, -1 when none.
    int FindColumn(int id) const;
    // Null when the id has no record; valid until the next AddColumn.
    CStkColumn* FindRecord(int id);
    int FindInOrder(int id) const;
    bool IsColumnShown(int id) const { return FindInOrder(id) >= 0; }
    // A count below 1 empties the order and gives false.
    bool SetColumnOrder(int count, const int* ids);

    // Rebuilds the list's columns from the order (ids without a record are skipped); false
    // without a header.
    bool ApplyToList(CListCtrl& list);
    // Order and widths from the list's columns; false without a header.
    bool ReadFromHeader(CListCtrl& list);
    // An empty layout empties the order; an id without record keeps its place, its width dropped.
    void LoadLayout(const ColumnLayout& layout);
    // An empty order leaves the layout as it is.
    void SaveLayout(ColumnLayout& layout) const;
    // A layout item's seven column sets (CLayoutItem::m_arrColumns) into the view's seven (an
    // empty one keeps the view's), ending with set 0 loaded; StoreLayoutSet the other way round.
    void LoadLayoutSet(const ColumnLayout* itemLayouts, ColumnLayout* viewLayouts);
    void StoreLayoutSet(ColumnLayout* itemLayouts, const ColumnLayout* viewLayouts);

    std::vector<int>& Order() { return m_order; }
    const std::vector<int>& Order() const { return m_order; }
    int GetOrderCount() const { return static_cast<int>(m_order.size()); }
    int GetFixedCount() const { return m_nFixedCount; }
    void SetFixedCount(int count) { m_nFixedCount = count; }
    int GetSortColumnId() const { return m_nSortColumnId; }
    int GetSortDirection() const { return m_nSortDirection; }
    void SetSortColumn(int id, int direction)
    {
        m_nSortColumnId = id;
        m_nSortDirection = direction;
    }

private:
    void ApplySortMark(CListCtrl& list) const;

    std::vector<CStkColumn> m_columns;
    std::vector<int> m_order;
    int m_nFixedCount = 3;
    int m_nSortColumnId = -1;
    int m_nSortDirection = 0;
    // Widths of record-less ids as the last layout gave them, so a layout read and saved is kept.
    std::vector<tagLISTHEADERLAYOUT> m_strayWidths;
};
