// The Chinese calendar behind the formula functions LYEAR .. LSOLARTERMDATE, GANZHI, WUXING,
// WXGX, WXLD, WXSS, DZGX, DZXH and KGUA: lunar-date accessors over the lunar-day table, the
// stem-branch, hexagram and solar-term names, their formatters and the five-element tables.
// Pure functions (texts are UTF-8); the one setting below is safe from any thread.
#pragma once

#include <string>

#include "Wfl/LunarDayTable.h"

// Whether stem-branch years and months start at the solar terms (the program's option).
void SetGanZhiAtSolarTerms(bool on);
bool IsGanZhiAtSolarTerms();

// Fields of the lunar-day record of a time; 0 when the table is empty.
int GetLunarYear(const CLunarDayTable& table, time32_t t);
int GetLunarMonth(const CLunarDayTable& table, time32_t t);
int GetLunarDay(const CLunarDayTable& table, time32_t t);
int GetSolarTermOfDay(const CLunarDayTable& table, time32_t t);

// Stem-branch name 0..59, hexagram 0..63 (upper trigram n / 8 over lower n mod 8), solar term
// 1..24; empty outside those ranges.
std::string GetGanZhiName(int index);
std::string GetHexagramName(int index);
std::string GetSolarTermName(int term);
// "甲辰 龍年" for 2024; "甲辰" in the short form.
std::string FormatGanZhiYear(int year, bool shortForm);
// A lunar month as the calendar shows it; empty above 12 and below 1.
std::string FormatLunarMonth(int month, bool firstMonth, bool shortForm);
// "初一" .. "三十"; empty outside 1..30.
std::string FormatLunarDay(int day);

// The date ((year - 1900) x 10000 + month x 100 + day) on which solar term 1..24 falls in the
// year counted from 1900; 1000101 when it cannot be converted.
int GetSolarTermDate(const CLunarDayTable& table, int year, int term);
// Stem-branch index 0..59 of the year (kind 0), month (1), day (2) or hour (3) pillar of a date
// number and an HHMMSS time; -1 for another kind or a date that does not convert.
int GetGanZhiIndex(const CLunarDayTable& table, bool atSolarTerms, int date, int time, int kind);

// Five elements: 0 metal, 1 water, 2 wood, 3 fire, 4 earth. Codes outside the tables give 0.
int GetWuXing(int code, int kind);       // kind 0 stem 0..9, 1 branch 0..11, 2 trigram 1..8
int GetWuXingRelation(int a, int b);     // 0 same, 1 a generates b, 2 a overcomes b, 3 b overcomes a, 4 b generates a
int GetBranchRelation(int a, int b);     // 3 clash, 4 harm, 5 punishment, 1 and 2 by elements, 0 none
int GetBranchCombination(int a, int b, int c, int d);  // the element of the combination, -1 none
int GetWuXingBySeason(int season, int strength);
int GetBranchOfStage(int element, int stage);
