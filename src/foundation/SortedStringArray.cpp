#include "foundation/SortedStringArray.h"

int CSortedStringArray::OrderOf(const std::string& text, int index) const
{
    const int c = text.compare(m_items[static_cast<size_t>(index)]);
    const int sign = c < 0 ? -1 : (c > 0 ? 1 : 0);
    return m_bDescending ? -sign : sign;
}

int CSortedStringArray::InsertSorted(const std::string& text)
{
    if (m_items.empty()) {
        m_items.push_back(text);
        return 0;
    }
    int lo = 0, hi = GetSize() - 1;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        const int order = OrderOf(text, mid);
        if (order == 0) {
            m_items.insert(m_items.begin() + mid, text);
            return mid;
        }
        if (order < 0) hi = mid - 1;
        else lo = mid + 1;
    }
    const int at = OrderOf(text, lo) > 0 ? lo + 1 : lo;
    m_items.insert(m_items.begin() + at, text);
    return at;
}

int CSortedStringArray::FindSorted(const std::string& text) const
{
    int lo = 0, hi = GetSize() - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int order = OrderOf(text, mid);
        if (order == 0) return mid;
        if (order < 0) hi = mid - 1;
        else lo = mid + 1;
    }
    return -1;
}
