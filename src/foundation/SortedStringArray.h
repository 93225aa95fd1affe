// CSortedStringArray: texts kept in the byte-wise order of their code page 950 form (ascending,
// or descending when asked), so Chinese texts sort as the stored files expect; sorted insertion
// and binary search. Not thread-safe.
#pragma once

#include <string>
#include <vector>

class CSortedStringArray {
public:
    explicit CSortedStringArray(bool descending = false) : m_bDescending(descending) {}

    // Inserts at the text's place in the order; returns the index used.
    int InsertSorted(const std::string& text);
    // The index of an element equal to the text, or -1.
    int FindSorted(const std::string& text) const;

    int GetSize() const { return static_cast<int>(m_items.size()); }
    const std::string& GetAt(int index) const { return m_items.at(static_cast<size_t>(index)); }
    bool IsDescending() const { return m_bDescending; }

private:
    // Negative when the text belongs before the element in the array's order.
    int OrderOf(const std::string& key, int index) const;
    int InsertAt(int index, const std::string& text, std::string key);

    std::vector<std::string> m_items;
    std::vector<std::string> m_keys;  // the CP950 form of each item, compared byte-wise
    bool m_bDescending;
};
