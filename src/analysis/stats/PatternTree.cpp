/*
 * Fills the pattern list from a folder and keeps that folder for later saves and deletions, which
 * fail until LoadFolder has run. File operations and list entries are separate: saving or deleting
 * a file does not change the list.
 */
#include "analysis/stats/PatternTree.h"

#include <filesystem>
#include <memory>

#include "foundation/FileHelpers.h"
#include "platform/base/PathMap.h"

CPatternTree::Handle CPatternTree::FindByName(const std::string& name) const
{
    for (int i = 0; i < GetSize(); ++i)
        if (Handle p = GetAt(i); p && p->m_strName == name)
            return p;
    return nullptr;
}

int CPatternTree::LoadFolder(const std::string& folder)
{
    // The list is not cleared, so a second call appends to what is there.
    m_strFolder = folder;
    int loaded = 0;
    for (const std::string& title : ListFileTitles(folder, CPattern::kFileExt)) {
        auto pattern = std::make_shared<CPattern>();
        if (!CPattern::IsValidName(title) || !pattern->Load(CPattern::FilePath(folder, title)))
            continue;
        // The file title replaces the name stored inside, so a file renamed by hand is still
        // found, saved and deleted under its present name.
        pattern->m_strName = title;
        Add(std::move(pattern));
        ++loaded;
    }
    return loaded;
}

bool CPatternTree::SavePattern(const CPattern& pattern) const
{
    return !m_strFolder.empty() && pattern.Save(m_strFolder);
}

bool CPatternTree::DeletePatternFile(const std::string& name) const
{
    if (m_strFolder.empty() || !CPattern::IsValidName(name)) return false;
    std::error_code ec;
    // The error code form reports a failure as false instead of throwing.
    return std::filesystem::remove(MapPath(CPattern::FilePath(m_strFolder, name)), ec);
}
