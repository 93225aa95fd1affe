// The user's custom periods (what the multi-day, multi-minute and multi-second cycles mean),
// set by the option pages and the period commands, and the display names of cycles.
// Thread-safe: the settings are read and replaced whole under a lock.
#pragma once

#include <string>

struct tagCUSTOM_PERIODS {
    int nLunarMode = 0;      // 1: the multi-day cycle is a lunar or solar-term line
    int nMultiDayKind = 2;   // 0 quarter line, 1 half-year line, 2 a number of units
    int nMultiDayUnit = 0;   // 0 day, 1 week, 2 month, 3 year
    int nMultiDayCount = 5;
    int nLunarLineKind = 0;  // 0 lunar month .. 5 solar-term month
    int nMultiMinCount = 45;
    int nMultiMinUnit = 0;   // 1: the count is named in hours
    int nMultiSecCount = 0;
};

tagCUSTOM_PERIODS GetCustomPeriods();
void SetCustomPeriods(const tagCUSTOM_PERIODS& periods);

// The display name of a cycle ("日線", "3月線", "45分鐘"); useSettings names the custom cycles
// by the settings, with `multiple` (when 2 or more) in place of their count. shortName keeps
// the first two bytes of the code page 950 form, cut at a character boundary.
std::string GetCycleName(int cycle, int useSettings, int shortName, int multiple);
