// Months as year * 100 + month, and the months that lie wholly inside a range of days.
#pragma once

#include <ctime>
#include <set>
#include <string>

using MonthSet = std::set<int>;

// Adds the months wholly inside first..last ("%Y%m%d" texts): a month starting after the first
// day is left out, the last month only when the last day ends it.
void BuildMonthSet(const std::string& first, const std::string& last, MonthSet& months);
int NextMonth(int month);
// "%Y%m%d" on the local calendar.
std::string DayText(std::time_t when);
// The months of the 365 days before now that lie wholly inside them, and now's month.
MonthSet LastYearMonths(std::time_t now);
