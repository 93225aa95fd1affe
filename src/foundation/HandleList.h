// CHandleList<T>: a list of objects held by shared handles, in the order they were added, for
// the program's stores whose objects windows show: a window keeps weak handles, so an object
// removed from the store is never reached after it is freed. Not thread-safe.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

template <class T>
class CHandleList {
public:
    using Handle = std::shared_ptr<T>;

    int GetSize() const { return static_cast<int>(m_items.size()); }
    // Null outside the list.
    Handle GetAt(int i) const { return i >= 0 && i < GetSize() ? m_items[static_cast<size_t>(i)] : nullptr; }
    // Returns the index.
    int Add(Handle item)
    {
        m_items.push_back(std::move(item));
        return GetSize() - 1;
    }
    // Takes the object out; false when it is not in the list.
    bool Remove(const T* item)
    {
        const auto at = std::find_if(m_items.begin(), m_items.end(), [&](const Handle& h) { return h.get() == item; });
        if (at == m_items.end())
            return false;
        m_items.erase(at);
        return true;
    }

private:
    std::vector<Handle> m_items;
};
