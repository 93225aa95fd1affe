// CPatternTree: the program's K-line patterns (CPattern), in the order they were added, each held
// by a shared handle. The program's one is CProgramObject<CPatternTree>. User-interface thread only.
#pragma once

#include <string>

#include "analysis/stats/Pattern.h"
#include "foundation/HandleList.h"

class CPatternTree : public CHandleList<CPattern> {
public:
    // The first pattern of that name; null when none.
    Handle FindByName(const std::string& name) const
    {
        for (int i = 0; i < GetSize(); ++i)
            if (Handle p = GetAt(i); p && p->m_strName == name)
                return p;
        return nullptr;
    }
};
