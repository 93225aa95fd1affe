// CConditionTree: the program's stored combined conditions (CCombineCondition), in the order
// they were added, each held by a shared handle so that a window showing one never reaches freed
// memory after it is removed. The program's one is CProgramObject<CConditionTree>.
// User-interface thread only.
#pragma once

#include "foundation/HandleList.h"
#include "screening/CombineCondition.h"

class CConditionTree : public CHandleList<CCombineCondition> {};
