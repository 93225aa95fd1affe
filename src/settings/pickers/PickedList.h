// CPickedList: the working copy of a list a picker edits (securities, blocks): items are added
// once each, at the end, and removed by row; the caller takes the items back only on OK.
// A plain value.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

template <class T>
class CPickedList {
public:
    explicit CPickedList(std::vector<T> items = {}) : m_items(std::move(items)) {}

    // False, and nothing added, for an empty item or one the list holds.
    bool Add(const T& item)
    {
        if (!item || std::find(m_items.begin(), m_items.end(), item) != m_items.end()) return false;
        m_items.push_back(item);
        return true;
    }
    // Rows outside the list are ignored.
    void RemoveRows(std::vector<int> rows)
    {
        std::sort(rows.begin(), rows.end(), std::greater<int>());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        for (const int row : rows)
            if (row >= 0 && row < static_cast<int>(m_items.size())) m_items.erase(m_items.begin() + row);
    }
    const std::vector<T>& Items() const { return m_items; }

private:
    std::vector<T> m_items;
};
