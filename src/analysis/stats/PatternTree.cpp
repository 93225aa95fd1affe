#include "analysis/stats/PatternTree.h"

#include <memory>

#include "foundation/FileHelpers.h"

CPatternTree::Handle CPatternTree::FindByName(const std::string& name) const
{
    for (int i = 0; i < GetSize(); ++i)
        if (Handle p = GetAt(i); p && p->m_strName == name)
            return p;
    return nullptr;
}

int CPatternTree::LoadFolder(const std::string& folder)
{
    int loaded = 0;
    for (const std::string& title : ListFileTitles(folder, CPattern::kFileExt)) {
        auto pattern = std::make_shared<CPattern>();
        if (!CPattern::IsValidName(title) || !pattern->Load(CPattern::FilePath(folder, title)))
            continue;
        pattern->m_strName = title;
        Add(std::move(pattern));
        ++loaded;
    }
    return loaded;
}
