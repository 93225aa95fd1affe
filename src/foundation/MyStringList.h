// CMyStringList: a list of texts that loads and saves a text file line by line (code page 950
// on disk, CR LF line ends written, LF or CR LF read). Not thread-safe.
#pragma once

#include <string>
#include <vector>

class CMyStringList {
public:
    CMyStringList() = default;
    virtual ~CMyStringList() = default;

    // Empties the list, then appends each line; 1 when the file opened, else 0 (list empty).
    int LoadFromFile(const std::string& path);
    // Creates or truncates the file; gives up silently when it cannot be written.
    void SaveToFile(const std::string& path) const;

    int GetCount() const { return static_cast<int>(m_items.size()); }
    void AddTail(const std::string& text) { m_items.push_back(text); }
    void RemoveAll() { m_items.clear(); }
    // An empty text for an index outside the list.
    std::string GetAt(int index) const;
    // False (nothing changed) for an index outside the list.
    bool SetAt(int index, const std::string& text);
    // The element trimmed, each "'" doubled and each written-out "\r\n" made a real line end.
    // For callers that still build SQL text; new code binds parameters instead.
    std::string GetSqlText(int index) const;

private:
    bool IsValidIndex(int index) const { return index >= 0 && index < GetCount(); }

    std::vector<std::string> m_items;
};
