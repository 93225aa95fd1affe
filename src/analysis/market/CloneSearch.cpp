/*
 * Fills the set from the template folder and answers lookups by name, for callers that want an
 * item and for the formula engine that wants one column of numbers. Both ways go through FindItem,
 * so they agree on which template a name means. File names come from CCloneItem, which keeps the
 * folder and name rules in one place.
 */
#include "analysis/market/CloneSearch.h"

#include <memory>

#include "Wfl/PatternColumns.h"
#include "analysis/market/CloneItem.h"
#include "foundation/FileHelpers.h"
#include "platform/base/File.h"

int CCloneSearch::LoadAll()
{
    DeleteAll();
    const std::string folder = CCloneItem::GetFolder();
    if (folder.empty())
        return 1;
    for (const std::string& title : ListFileTitles(folder, CCloneItem::kExtension)) {
        auto item = std::make_unique<CCloneItem>();
        item->m_strName = title;
        // A template that fails to load is freed here with its unique_ptr; release hands over only
        // those the set will own.
        if (item->Load())
            Add(item.release());
    }
    return 1;
}

CCloneItem* CCloneSearch::FindItem(const std::string& name) const
{
    for (int i = 0; i < GetSize(); ++i)
        if (CCloneItem* item = GetItem(i); item && item->m_strName == name)
            return item;
    return nullptr;
}

void CCloneSearch::DeleteItemFile(const std::string& name) const
{
    // A throwaway item builds the path, so an invalid name gives an empty path and nothing is
    // removed. An item of that name in the set stays there.
    CCloneItem named;
    named.m_strName = name;
    const std::string path = named.GetFilePath();
    if (!path.empty() && CFile::Exists(path))
        CFile::Remove(path);
}

CCloneItem* CCloneSearch::GetItem(int index) const
{
    return dynamic_cast<CCloneItem*>(GetAt(index));
}

bool CCloneSearch::GetColumn(const std::string& name, int nField, std::vector<float>& values) const
{
    const CCloneItem* item = FindItem(name);
    if (!item || item->GetBarCount() <= 0 || nField < 0 || nField >= CCloneItem::kFieldCount)
        return false;
    values.resize(static_cast<size_t>(item->GetBarCount()));
    item->GetValues(values.data(), nField, item->GetBarCount());
    return true;
}

void CCloneSearch::ServeFormulas()
{
    // The callback holds a bare pointer to this set.
    SetPatternColumnSource([this](const std::string& name, int column, std::vector<float>& values) {
        return GetColumn(name, column, values);
    });
}

void CCloneSearch::StopServingFormulas()
{
    SetPatternColumnSource(nullptr);
}
