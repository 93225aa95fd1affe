// CPatternTree: the program's K-line patterns (CPattern), in the order they were added, each held
// by a shared handle. The program's one is CProgramObject<CPatternTree>. User-interface thread only.
#pragma once

#include <string>

#include "analysis/stats/Pattern.h"
#include "foundation/HandleList.h"

class CPatternTree : public CHandleList<CPattern> {
public:
    // The first pattern of that name; null when none.
    Handle FindByName(const std::string& name) const;
    // Adds the patterns of the folder's ".ptn" files in name order, each named after its file;
    // a damaged file is passed over (and left as it is). Returns how many came in.
    int LoadFolder(const std::string& folder);
};
