/*
 * Keeps two parallel vectors, the texts and their code page 950 keys, in one order, so that a
 * search converts only the text looked for. Insertion and lookup both halve the range with
 * OrderOf, which also takes care of the direction.
 */
#include "foundation/SortedStringArray.h"

#include "platform/base/CodePage.h"

int CSortedStringArray::OrderOf(const std::string& key, int index) const
{
    const int c = key.compare(m_keys[static_cast<size_t>(index)]);
    const int sign = c < 0 ? -1 : (c > 0 ? 1 : 0);
    return m_bDescending ? -sign : sign;
}

int CSortedStringArray::InsertAt(int index, const std::string& text, std::string key)
{
    // Both vectors must change at the same index, or keys would no longer match their texts.
    m_items.insert(m_items.begin() + index, text);
    m_keys.insert(m_keys.begin() + index, std::move(key));
    return index;
}

int CSortedStringArray::InsertSorted(const std::string& text)
{
    std::string key = Utf8ToCp950(text);
    if (m_items.empty()) return InsertAt(0, text, std::move(key));
    int lo = 0, hi = GetSize() - 1;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        const int order = OrderOf(key, mid);
        if (order == 0) return InsertAt(mid, text, std::move(key));
        if (order < 0) hi = mid - 1;
        else lo = mid + 1;
    }
    // The loop leaves one element undecided. Inserting E into B, D, F ends at lo = 2; E sorts
    // before F, so it goes in at 2.
    const int at = OrderOf(key, lo) > 0 ? lo + 1 : lo;
    return InsertAt(at, text, std::move(key));
}

int CSortedStringArray::FindSorted(const std::string& text) const
{
    const std::string key = Utf8ToCp950(text);
    int lo = 0, hi = GetSize() - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int order = OrderOf(key, mid);
        if (order == 0) return mid;
        if (order < 0) hi = mid - 1;
        else lo = mid + 1;
    }
    return -1;
}
