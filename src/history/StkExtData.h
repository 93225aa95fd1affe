// What lies beside a security's day bars: the extended day data laid against the bars for
// charts and formulas, and the ex-rights records given to a security. User-interface thread;
// the rules are set by the extended-data manager and read under a lock.
#pragma once

#include <array>

#include "BaseObject/SplitData.h"
#include "BaseObject/Stk.h"

class CStkHisData;

// One extended-data definition as the alignment needs it.
struct tagEXT_DATA_RULE {
    bool bInUse = false;     // the definition has a name
    int nNoDataRule = 0;     // 0 take the previous value, 1 the default
    float fDefault = 1.0f;
};
using ExtDataRules = std::array<tagEXT_DATA_RULE, kStkAuxSeries>;

ExtDataRules GetExtDataRules();
void SetExtDataRules(const ExtDataRules& rules);

// Fills the security's extension series for its day bars from the stored extended day data.
// Returns the bar count; 0 for bars that are not day bars or when every record is later than
// the last bar.
int LoadExtDataForBars(CStk& stk, const CStkHisData& bars);
// mode 1: adds the records later than after (a day already listed keeps its record); other
// modes: the records replace the list. Returns the records added or set.
int SetStkSplitRecords(CStk& stk, const tagSPLITDATA* records, int count, int mode, time32_t after);
// The ex-rights entry point under the driver link's name.
inline int SplitStore(CStk& stk, const tagSPLITDATA* records, int count, int mode, time32_t after)
{
    return SetStkSplitRecords(stk, records, count, mode, after);
}
// Newest first: -1 when a is later, 1 when earlier, 0 when equal (by their leading int32 time).
int CompareTimeDesc(const void* a, const void* b);
