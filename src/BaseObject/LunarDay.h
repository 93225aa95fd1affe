// The lunar date of a day, as the lunar calendar table of the market analysis tools gives it;
// the multi-day bars of the lunar modes fold by it. The table installs its lookup once at
// start-up; without one the lunar modes fold by the Gregorian calendar. Thread-safe.
#pragma once

#include "platform/base/Clock.h"

struct tagLUNAR_DATE {
    int nYear = 0;
    int nMonth = 0;  // 1..12
    int nDay = 0;
    int nTerm = 0;   // the solar term that starts on the day; 0 none
};

// False for a day outside the table.
using LunarDayLookup = bool (*)(time32_t t, tagLUNAR_DATE& day);

// Installs the lookup (null removes it) and returns the one installed before.
LunarDayLookup SetLunarDayLookup(LunarDayLookup lookup);
bool HasLunarDayLookup();
// The day of t with the solar term in force on it (the term of the nearest day at or before it
// that starts one, looked for up to a month back); false without a lookup or outside the table.
bool GetLunarDay(time32_t t, tagLUNAR_DATE& day);
