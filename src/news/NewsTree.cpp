/*
 * Fills a two-level tree from the disk, then walks it and maps items to paths and back. The
 * private BuildTree calls itself once per day folder, and expired days are deleted from the disk
 * on the way.
 */
#include "news/NewsTree.h"

#include <utility>

#include "foundation/FileHelpers.h"
#include "news/NewsExpiry.h"
#include "news/NewsPaths.h"

CNewsTree::CNewsTree(std::string root) : m_strRoot(std::move(root))
{
    if (!m_strRoot.empty() && m_strRoot.back() != '\\' && m_strRoot.back() != '/') m_strRoot += '\\';
}

BOOL CNewsTree::BuildTree(const CNewsExpiry& expiry)
{
    m_root.RemoveAllChildren();
    // The newest day points at an item just removed, so it is cleared with its date before
    // refilling.
    m_pNewestDay = nullptr;
    m_nNewestDay = 0;
    return BuildTree(m_strRoot, m_root, 0, expiry);
}

BOOL CNewsTree::BuildTree(const std::string& folder, CNewsFolder& parent, int depth, const CNewsExpiry& expiry)
{
    if (folder.empty() || depth > 1) return FALSE;
    std::string base = folder;
    if (base.back() == '\\' || base.back() == '/') base.pop_back();
    for (const std::string& name : ListNewsFolders(base)) {
        const std::string path = base + "\\" + name;
        // Tested before AddChild, so an expired day never enters the tree or becomes the newest.
        if (depth == 0 && expiry.IsExpiredDay(name)) {
            DeleteDirTree(path);
            continue;
        }
        CNewsFolder& item = parent.AddChild(name);
        // Source folders and names that are no date count as 0, which never exceeds m_nNewestDay.
        const int day = depth == 0 ? NewsDayValue(name) : 0;
        if (day > m_nNewestDay) {
            m_nNewestDay = day;
            m_pNewestDay = &item;
        }
        BuildTree(path, item, depth + 1, expiry);
    }
    return TRUE;
}

CNewsFolder* CNewsTree::NextTreeItem(const CNewsFolder* item)
{
    if (!item) return nullptr;
    if (CNewsFolder* child = item->GetFirstChild()) return child;
    // Climbs until an ancestor has a next sibling: after the last source of one day comes the next
    // day. The root, at a depth below 0, ends the climb.
    for (; item && item->GetDepth() >= 0; item = item->GetParent())
        if (CNewsFolder* next = item->GetNextSibling()) return next;
    return nullptr;
}

std::string CNewsTree::GetItemPath(const CNewsFolder& item)
{
    const CNewsFolder* parent = item.GetParent();
    return parent && parent->GetDepth() >= 0 ? parent->GetText() + "\\" + item.GetText() : item.GetText();
}

CNewsFolder* CNewsTree::FindItem(const std::string& fullPath) const
{
    // The items' paths end without a separator, so a path with a trailing one finds nothing.
    for (CNewsFolder* item = m_root.GetFirstChild(); item; item = NextTreeItem(item))
        if (SameNewsPath(GetItemFullPath(*item), fullPath)) return item;
    return nullptr;
}
