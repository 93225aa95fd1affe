// The dates of a Gann chart's cells: the start date moved on by a cell's distance from the first
// value in days, weeks or calendar months. Months keep the day where the month has it, cut it to
// 28 in February and to 30 in the short months, and stop at the year 2037, so a date chart drawn
// far ahead stays on the calendar the program's 32-bit times know. Days and weeks are counted on
// 64 bits: a large step runs far past 2038 and stays right.
#pragma once

#include <string>

#include "platform/base/Clock.h"

struct tagGANN_DATE {
    int nYear;
    int nMonth;  // 1 to 12
    int nDay;
};

// units may be negative; unit is an EGannDateUnit.
tagGANN_DATE GannDateAfter(time32_t start, long long units, int unit);
// "%y/%m/%d", or "%y/%m" for the month unit: the cell label.
std::string GannDateLabel(const tagGANN_DATE& date, int unit);
// "%Y-%m-%d": the tip's date.
std::string GannDateText(const tagGANN_DATE& date);
