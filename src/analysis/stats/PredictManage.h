// CPredictManage: the program's price forecasts (CPredictItem), the program's one being
// CProgramObject<CPredictManage>. Charts keep their own forecast; nothing stores a set of them
// yet, so it stays empty. User-interface thread only.
#pragma once

#include "analysis/stats/PredictItem.h"
#include "foundation/HandleList.h"

class CPredictManage : public CHandleList<CPredictItem> {};
