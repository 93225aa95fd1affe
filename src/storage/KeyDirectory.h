// CKeyDirectory: the key directory of an open table in memory: every entry, the names in use,
// the free entries (reused from the front) and the entries changed since they were last written.
// Used under the table's lock; no copies.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/DiskIO.h"
#include "storage/QdbLayout.h"

namespace stg {

class CKeyDirectory {
public:
    CKeyDirectory() = default;
    CKeyDirectory(const CKeyDirectory&) = delete;
    CKeyDirectory& operator=(const CKeyDirectory&) = delete;

    void Clear();
    // Reads entries entries at the directory's place; false on a short read.
    bool Load(CDiskIO& file, UINT pageSize, size_t entries);

    // Entry index of a name, -1 when absent.
    int Find(std::string_view name) const;
    // Takes the first free entry for the name; -1 when none is free.
    int Create(std::string_view name, DWORD unitRecords);
    // Drops the name and zeroes the entry; it becomes free once written.
    void Remove(int index);
    // Adds entries free entries at the end.
    void Grow(size_t entries);

    bool HasFreeEntry() const { return !m_freeEntries.empty(); }
    bool HasDirty() const { return !m_dirty.empty(); }
    void MarkDirty(int index) { m_dirty.insert(index); }
    bool IsValidIndex(LONG index) const { return index >= 0 && static_cast<size_t>(index) < m_entries.size(); }
    struKeyEntry& Entry(int index) { return m_entries[static_cast<size_t>(index)]; }
    const struKeyEntry& Entry(int index) const { return m_entries[static_cast<size_t>(index)]; }
    const std::vector<struKeyEntry>& Entries() const { return m_entries; }

    // Writes the changed entries in ascending order, one write a run of consecutive entries; *wrote
    // tells whether any was. Stops at a failed write, keeping that run and the rest marked.
    bool WriteDirty(CDiskIO& file, UINT pageSize, bool* wrote);

    static bool IsValidName(std::string_view name);
    static std::string_view NameOf(const struKeyEntry& entry);

private:
    std::vector<struKeyEntry> m_entries;
    std::map<std::string, int, std::less<>> m_names;
    std::deque<int> m_freeEntries;
    std::set<int> m_dirty;
};

}  // namespace stg
