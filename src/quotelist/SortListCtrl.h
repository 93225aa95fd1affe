// CSortListCtrl: a report list that holds its rows and sorts them by the text of one column, read
// as an integer, a decimal number, text, or text without regard to ASCII letter case. Texts
// compare in the byte order of their code page 950 forms, as the stored texts do. A sort moves
// whole rows: texts, image, item data and state. User-interface thread only.
#pragma once

#include <string>

#include "platform/ui/ListCtrl.h"

class CSortListCtrl : public CListCtrl {
    DECLARE_DYNAMIC(CSortListCtrl)

public:
    enum : int { SORT_INTEGER = 0, SORT_DECIMAL = 1, SORT_TEXT = 2, SORT_TEXT_NOCASE = 3 };
    // Modes of CompareItems; any other mode asks for equality.
    enum : int { COMPARE_LESS = 0, COMPARE_GREATER = 1, COMPARE_LESS_EQUAL = 2, COMPARE_GREATER_EQUAL = 3 };

    CSortListCtrl() = default;

    using CListCtrl::SortItems;
    // order 1 ascending, 0 descending. Keeps the three for Resort.
    virtual int SortItems(int column, int order, int type);
    virtual int Resort();
    virtual bool CompareItems(const std::string& a, const std::string& b, int mode) const;
    // Exchanges two rows whole; nothing for a row outside the list or a = b.
    void SwapRows(int a, int b);

    int GetSortColumn() const { return m_nSortColumn; }
    int GetSortOrder() const { return m_nSortOrder; }
    int GetSortType() const { return m_nSortType; }

private:
    void QuickSort(int first, int last);
    int Partition(int first, int last);

    int m_nSortColumn = -1;
    int m_nSortOrder = 1;
    int m_nSortType = SORT_TEXT;
};
