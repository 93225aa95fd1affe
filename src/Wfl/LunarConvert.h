// Gregorian dates to the Chinese lunar calendar and its 24 solar terms, for 1901-01-01 ..
// 2050-12-31, over the year tables of LunarYearTables.h; and the Gregorian helpers it rests on.
// Pure functions. Weekdays count 0 Sunday .. 6 Saturday; solar terms 1 小寒 .. 24 冬至, two per
// Gregorian month (2m - 1 and 2m); a leap month carries the number of the month it follows.
#pragma once

#include <string>

bool IsLeapYear(int y);
// 28..31; 0 for a month outside 1..12.
int GetMonthDays(int y, int m);
int GetWeekDay(int y, int m, int d);
// Days from (y0, m0, d0) to (y1, m1, d1).
int DaysBetween(int y1, int m1, int d1, int y0, int m0, int d0);

// The leap month of lunar year y, 0 when none (and outside 1901..2050).
int GetLeapMonth(int y);
// Days of lunar month m in the low 16 bits; when m is the year's leap month, the leap month's
// days in the high 16 bits. 30 for years up to 1900, 0 after 2050.
int GetLunarMonthDays(int y, int m);
int GetLunarYearDays(int y);
// The lunar date n days after 1901-01-01; all zero past 2050-12-31 or before 1901.
void DayNumberToLunar(int n, int& ly, int& lm, int& ld);
// The solar term that falls on the date, 0 on other days.
int GetSolarTerm(int y, int m, int d);
// The lunar date of a Gregorian date (all zero outside 1901..2050); returns GetSolarTerm.
int SolarToLunar(int y, int m, int d, int& ly, int& lm, int& ld);

// The names the formula engine gives: "甲辰 龍年", the month as the calendar shows it, "初一".
std::string GetLunarYearText(int ly);
std::string GetLunarMonthText(int lm, bool bLunar, bool bShort);
std::string GetLunarDayText(int ld);
