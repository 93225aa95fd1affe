// CNewsTree: the news root's folders as the news window's tree shows them, two levels: the day
// folders and the source folders in each. Building it from the disk deletes the day folders
// that have expired and finds the newest day, the day folder of the greatest date. Folders
// added later (news arrivals) join in their sorted places. Paths of items are the root followed
// by the day, '\' and the source. User-interface thread only.
#pragma once

#include <string>

#include "news/NewsFolder.h"
#include "platform/base/WinTypes.h"

class CNewsExpiry;

class CNewsTree {
public:
    // The root as the program writes it; a separator is added when it has none at its end.
    explicit CNewsTree(std::string root);
    CNewsTree(const CNewsTree&) = delete;
    CNewsTree& operator=(const CNewsTree&) = delete;

    const std::string& GetRootPath() const { return m_strRoot; }
    const CNewsFolder& GetRoot() const { return m_root; }
    CNewsFolder& GetRoot() { return m_root; }
    // Null while no day folder is known.
    CNewsFolder* GetNewestDay() const { return m_pNewestDay; }
    void SetNewestDay(CNewsFolder* day) { m_pNewestDay = day; }

    // Empties the tree and fills it again from the disk; FALSE without a root. A missing root
    // gives an empty tree.
    BOOL BuildTree(const CNewsExpiry& expiry);

    // The folder after the item in the tree's order (its first child, else its next sibling,
    // else its parent's next sibling); null after the last.
    static CNewsFolder* NextTreeItem(const CNewsFolder* item);
    // "day" for a day folder, "day\source" for a source folder.
    static std::string GetItemPath(const CNewsFolder& item);
    std::string GetItemFullPath(const CNewsFolder& item) const { return m_strRoot + GetItemPath(item); }
    // The item whose full path is the path (separators either way); null when none.
    CNewsFolder* FindItem(const std::string& fullPath) const;

private:
    // Adds the subfolders of the folder under the parent and descends into them, one level
    // deep; expires day folders at depth 0.
    BOOL BuildTree(const std::string& folder, CNewsFolder& parent, int depth, const CNewsExpiry& expiry);

    std::string m_strRoot;
    CNewsFolder m_root;
    CNewsFolder* m_pNewestDay = nullptr;
    int m_nNewestDay = 0;
};
