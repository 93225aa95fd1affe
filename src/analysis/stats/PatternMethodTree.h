// CPatternMethodTree: the program's pattern methods (CPatternMethod), the program's one being
// CProgramObject<CPatternMethodTree>. No pattern-method file is laid out yet, so nothing loads
// into it and it stays empty. User-interface thread only.
#pragma once

#include "analysis/stats/PatternMethod.h"
#include "foundation/HandleList.h"

class CPatternMethodTree : public CHandleList<CPatternMethod> {};
