/*
 * Keeps the key entries of a table in memory in step with their place in the file. Load fills the
 * entries and sorts them into names and free slots. Create, Remove and MarkDirty note changed
 * indexes, and nothing reaches the file until WriteDirty. A removed entry returns to the free list
 * there, once its zeroed form is written.
 */
#include "storage/KeyDirectory.h"

#include <cstring>
#include <iterator>

namespace stg {

void CKeyDirectory::Clear()
{
    m_entries.clear();
    m_names.clear();
    m_freeEntries.clear();
    m_dirty.clear();
}

bool CKeyDirectory::Load(CDiskIO& file, UINT pageSize, size_t entries)
{
    Clear();
    m_entries.resize(entries);
    const size_t bytes = entries * kEntrySize;
    // A short read returns with the name map and free list still empty, so Find and Create both
    // give -1 afterwards.
    if (bytes > 0 &&
        file.Read(m_entries.data(), static_cast<ULONGLONG>(kFirstDirectoryPage) * pageSize, static_cast<UINT>(bytes)) != bytes)
        return false;
    for (size_t i = 0; i < entries; ++i) {
        const std::string_view name = NameOf(m_entries[i]);
        const int index = static_cast<int>(i);
        // A second entry of the same name stays out of reach, and is not reused either.
        if (name.empty()) {
            m_freeEntries.push_back(index);
        } else {
            m_names.emplace(std::string(name), index);
        }
    }
    return true;
}

int CKeyDirectory::Find(std::string_view name) const
{
    const auto it = m_names.find(name);
    return it == m_names.end() ? -1 : it->second;
}

int CKeyDirectory::Create(std::string_view name, DWORD unitRecords)
{
    if (m_freeEntries.empty() || !IsValidName(name)) return -1;
    const int index = m_freeEntries.front();
    m_freeEntries.pop_front();
    struKeyEntry& entry = Entry(index);
    entry = struKeyEntry{};
    std::memcpy(entry.szName, name.data(), name.size());
    entry.dwUnitRecords = unitRecords;
    m_names.emplace(std::string(name), index);
    MarkDirty(index);
    return index;
}

void CKeyDirectory::Remove(int index)
{
    // The name has to be read out of the entry before the next line zeroes it.
    m_names.erase(std::string(NameOf(Entry(index))));
    Entry(index) = struKeyEntry{};
    MarkDirty(index);
}

void CKeyDirectory::Grow(size_t entries)
{
    const size_t first = m_entries.size();
    m_entries.resize(first + entries);
    // Grown entries are zeroed and usable at once, but are not marked dirty here.
    for (size_t i = first; i < m_entries.size(); ++i) m_freeEntries.push_back(static_cast<int>(i));
}

// Entries of consecutive indexes lie back to back in memory and in the file: one write a run.
bool CKeyDirectory::WriteDirty(CDiskIO& file, UINT pageSize, bool* wrote)
{
    *wrote = false;
    while (!m_dirty.empty()) {
        const int first = *m_dirty.begin();
        auto end = std::next(m_dirty.begin());
        int last = first;
        while (end != m_dirty.end() && *end == last + 1) last = *end++;
        const ULONGLONG offset = static_cast<ULONGLONG>(kFirstDirectoryPage) * pageSize +
                                 static_cast<ULONGLONG>(first) * kEntrySize;
        const auto length = static_cast<UINT>((last - first + 1) * kEntrySize);
        if (!file.Write(&Entry(first), offset, length)) return false;
        *wrote = true;
        // Marks go after the write has succeeded, so a later call tries a failed run again.
        m_dirty.erase(m_dirty.begin(), end);
        for (int index = first; index <= last; ++index) {
            // With entries 3, 4 and 5 dirty and 4 removed, one write covers all three and then 4
            // becomes free.
            if (NameOf(Entry(index)).empty()) m_freeEntries.push_back(index);
        }
    }
    return true;
}

bool CKeyDirectory::IsValidName(std::string_view name)
{
    // A name one byte shorter than the field still leaves room for its closing zero.
    return !name.empty() && name.size() < kKeyNameSize && name.find('\0') == std::string_view::npos;
}

std::string_view CKeyDirectory::NameOf(const struKeyEntry& entry)
{
    return std::string_view(entry.szName, strnlen(entry.szName, kKeyNameSize));
}

}  // namespace stg
