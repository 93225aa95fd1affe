// CPatternTree: the program's K-line patterns (CPattern), in the order they were added, each held
// by a shared handle, and the folder their files are in (the one it was loaded from). The
// program's one is CProgramObject<CPatternTree>. User-interface thread only.
#pragma once

#include <string>

#include "analysis/stats/Pattern.h"
#include "foundation/HandleList.h"

class CPatternTree : public CHandleList<CPattern> {
public:
    // The first pattern of that name; null when none.
    Handle FindByName(const std::string& name) const;
    // Adds the patterns of the folder's ".ptn" files in name order, each named after its file;
    // a damaged file is passed over (and left as it is). The folder becomes the tree's. Returns
    // how many came in.
    int LoadFolder(const std::string& folder);
    // The folder the patterns' files are in, ending in a separator; empty before LoadFolder.
    const std::string& GetFolder() const { return m_strFolder; }
    // Writes the pattern's file into the folder; false without a folder or on a failed write.
    bool SavePattern(const CPattern& pattern) const;
    // Removes the file of a pattern of that name; false when there was none to remove.
    bool DeletePatternFile(const std::string& name) const;

private:
    std::string m_strFolder;
};
