/*
 * Keeps combined conditions in memory alongside their files in one folder. Load remembers the
 * folder, turns each file that reads well into a shared handle and notes the names that failed;
 * SaveConditionFile and DeleteConditionFile then work in that folder and do nothing before it is
 * known. Conditions refer to each other by name on loading but by pointer afterwards, which is why
 * the load order matters and why Remove has to clear pointers in the remaining sets.
 */
#include "screening/ConditionTree.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "foundation/FileHelpers.h"
#include "platform/base/File.h"

namespace {

// Windows lists a folder by its names with the letters upper-cased.
std::string ListingKey(const std::string& name)
{
    std::string key = name;
    for (char& c : key)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return key;
}

// Names that differ only in case get equal keys, so the raw name breaks the tie and the order
// stays definite: "ABC" comes before "abc".
bool ListedBefore(const std::string& a, const std::string& b)
{
    return std::pair(ListingKey(a), a) < std::pair(ListingKey(b), b);
}

// The kind-4 conditions of the set that point at a combined condition that is gone.
void ForgetReferences(CCombineCondition& set, const CCombineCondition* gone)
{
    for (int i = 0; i < set.GetSize(); ++i) {
        const CConditionGroup* group = set.GetGroup(i);
        for (int j = 0; group != nullptr && j < group->GetSize(); ++j)
            if (CCondition* condition = group->GetCondition(j); condition && condition->m_pCombined == gone)
                condition->m_pCombined = nullptr;
    }
}

}  // namespace

CCombineCondition* CConditionTree::Find(const std::string& name) const
{
    for (int i = 0; i < GetSize(); ++i)
        if (const Handle condition = GetAt(i); condition && condition->m_strName == name)
            return condition.get();
    return nullptr;
}

int CConditionTree::Load(const std::string& folder, const tagCONDITION_LOOKUPS& lookups)
{
    m_strFolder = folder;
    m_failedNames.clear();
    tagCONDITION_LOOKUPS bind = lookups;
    // Searches the list while it is still being filled, so a file that refers to a title sorted
    // after its own finds null.
    bind.findCombined = [this](const std::string& name) { return Find(name); };
    std::vector<std::string> titles = ListFileTitles(folder, CCombineCondition::kFileExt);
    std::sort(titles.begin(), titles.end(), ListedBefore);
    for (const std::string& title : titles) {
        auto condition = std::make_shared<CCombineCondition>();
        condition->m_strName = title;
        if (condition->LoadFile(folder, bind))
            Add(std::move(condition));
        else if (condition->m_bFileFailed)
            m_failedNames.push_back(title);
    }
    return 1;
}

int CConditionTree::SaveConditionFile(CCombineCondition& condition)
{
    if (m_strFolder.empty())
        return 0;
    const auto failed = std::find(m_failedNames.begin(), m_failedNames.end(), condition.m_strName);
    if (failed != m_failedNames.end())
        condition.m_bFileFailed = true;
    if (!condition.SaveFile(m_strFolder))
        return 0;
    // The name is forgotten only after a successful write; until then each new attempt flags the
    // condition again.
    if (failed != m_failedNames.end())
        m_failedNames.erase(failed);
    return 1;
}

int CConditionTree::DeleteConditionFile(const std::string& name) const
{
    if (m_strFolder.empty() || !CCombineCondition::IsValidName(name))
        return 0;
    return CFile::Remove(CCombineCondition::FilePath(m_strFolder, name)) ? 1 : 0;
}

bool CConditionTree::Remove(const CCombineCondition* condition)
{
    if (condition == nullptr || !CHandleList::Remove(condition))
        return false;
    // The list's handle may have been the last one, so from here the pointer is only compared,
    // never followed.
    for (int i = 0; i < GetSize(); ++i)
        if (const Handle other = GetAt(i))
            ForgetReferences(*other, condition);
    return true;
}
