#include "history/StkExtData.h"

#include "BaseObject/StkHisData.h"

ExtDataRules GetExtDataRules() { return {}; }
void SetExtDataRules(const ExtDataRules&) {}
int LoadExtDataForBars(CStk&, const CStkHisData&) { return 0; }
int SetStkSplitRecords(CStk&, const tagSPLITDATA*, int, int, time32_t) { return 0; }
int CompareTimeDesc(const void*, const void*) { return 0; }
