/*
 * Sorts the rows inside the list control itself with a recursive quicksort: each comparison reads
 * cell texts from the control and each exchange writes two rows back. SortItems stores column,
 * order and type first, because Partition and CompareItems take them from the members. Rows with
 * equal texts may change places.
 */
#include "quotelist/SortListCtrl.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/base/CodePage.h"

namespace {

constexpr UINT kRowStates = 0xFF0F;  // everything but the overlay image

std::string ByteKey(const std::string& text, bool upper)
{
    // The cast matters where char is signed: a byte from 0x80 up would be negative and pass for
    // ASCII.
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    std::string key = ascii ? text : Utf8ToCp950(text);
    if (upper)
        for (char& c : key)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return key;
}

// Needs only operator<. With a NaN both tests are false, so the equality mode answers true.
template <class T>
bool Compare(const T& a, const T& b, int mode)
{
    switch (mode) {
    case CSortListCtrl::COMPARE_LESS: return a < b;
    case CSortListCtrl::COMPARE_GREATER: return b < a;
    case CSortListCtrl::COMPARE_LESS_EQUAL: return !(b < a);
    case CSortListCtrl::COMPARE_GREATER_EQUAL: return !(a < b);
    default: return !(a < b) && !(b < a);
    }
}

}  // namespace

IMPLEMENT_DYNAMIC(CSortListCtrl, CListCtrl)

int CSortListCtrl::SortItems(int column, int order, int type)
{
    m_nSortColumn = column;
    m_nSortOrder = order;
    m_nSortType = type;
    // An empty list gives the range 0 to -1, which QuickSort leaves at once.
    QuickSort(0, GetItemCount() - 1);
    return 1;
}

int CSortListCtrl::Resort()
{
    return SortItems(m_nSortColumn, m_nSortOrder, m_nSortType);
}

bool CSortListCtrl::CompareItems(const std::string& a, const std::string& b, int mode) const
{
    switch (m_nSortType) {
    // Only the leading number counts: "12a" reads as 12, and a text without one as 0.
    case SORT_INTEGER: return Compare(std::atoi(a.c_str()), std::atoi(b.c_str()), mode);
    case SORT_DECIMAL: return Compare(std::atof(a.c_str()), std::atof(b.c_str()), mode);
    default: return Compare(ByteKey(a, m_nSortType == SORT_TEXT_NOCASE), ByteKey(b, m_nSortType == SORT_TEXT_NOCASE), mode);
    }
}

void CSortListCtrl::QuickSort(int first, int last)
{
    if (first >= last) return;
    const int p = Partition(first, last);
    QuickSort(first, p);
    QuickSort(p + 1, last);
}

// Hoare's partition around the first row's text; the bounds also hold when texts compare
// inconsistently (a decimal read as NaN).
int CSortListCtrl::Partition(int first, int last)
{
    // A copy, since the first row may be swapped away during the pass. Ascending texts 3, 1, 2
    // become 2, 1, 3 and the split falls after the second row.
    const std::string pivot = GetItemText(first, m_nSortColumn);
    const bool ascending = m_nSortOrder != 0;
    int i = first - 1;
    int j = last + 1;
    while (i < j) {
        do --j;
        while (j > first && CompareItems(GetItemText(j, m_nSortColumn), pivot, ascending ? COMPARE_GREATER : COMPARE_LESS));
        do ++i;
        while (i < last && CompareItems(GetItemText(i, m_nSortColumn), pivot, ascending ? COMPARE_LESS : COMPARE_GREATER));
        if (i < j) SwapRows(i, j);
    }
    // Keeps the right part from being empty; a split at last would make QuickSort call itself on
    // the same range for ever.
    return std::min(j, last - 1);
}

void CSortListCtrl::SwapRows(int a, int b)
{
    const int count = GetItemCount();
    if (a < 0 || b < 0 || a >= count || b >= count || a == b) return;
    const int columns = GetHeaderCtrl() != nullptr ? GetHeaderCtrl()->GetItemCount() : 1;
    for (int sub = 0; sub < columns; ++sub) {
        const std::string textA = GetItemText(a, sub);
        SetItemText(a, sub, GetItemText(b, sub).c_str());
        SetItemText(b, sub, textA.c_str());
    }
    LVITEM itemA{LVIF_IMAGE | LVIF_PARAM | LVIF_STATE, a, 0, 0, kRowStates, nullptr, 0, 0, 0, 0};
    LVITEM itemB = itemA;
    itemB.iItem = b;
    GetItem(&itemA);
    GetItem(&itemB);
    // With the indices exchanged, each record is written to the other row.
    std::swap(itemA.iItem, itemB.iItem);
    // SetItem changes only the states in the mask, so the full mask lets selection and focus
    // travel with their row.
    itemA.stateMask = itemB.stateMask = kRowStates;
    SetItem(&itemA);
    SetItem(&itemB);
}
