// CPatternTree: the program's K-line patterns (CPattern), in the order they were added, each held
// by a shared handle. The program's one is CProgramObject<CPatternTree>. User-interface thread only.
#pragma once

#include "analysis/stats/Pattern.h"
#include "foundation/HandleList.h"

class CPatternTree : public CHandleList<CPattern> {};
