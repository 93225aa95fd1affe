// What the functions over the supplementary tables share: the driver's request code of a table
// kind, the date numbers formulas see, the period cycles of a table and of the chart, and
// upper-casing of table and field names. Stateless.
#pragma once

#include <string>

// Table kinds of the history store read by the formula functions.
enum : int {
    TABLE_MIN1 = 2,
    TABLE_MIN5 = 3,
    TABLE_DAY = 4,
    TABLE_FINANCE = 5,
    TABLE_ORDER_STAT = 7,
    TABLE_MARGIN = 8,       // LON .. TOP: 8 .. 11
    TABLE_TOP = 11,
    TABLE_SDFR = 12,
    TABLE_DEJYR = 13,
    TABLE_DEPSTK = 14,
    TABLE_DAYTRADING = 15,
    TABLE_MONREV = 20,
    TABLE_OPREFF = 21,
    TABLE_GRTSCH = 22,
    TABLE_STKBASC = 23,
    TABLE_DIVDISX = 24,
    TABLE_DRTHDM = 25,
    TABLE_TW_ECON = 51,
    TABLE_US_ECON = 52,
};

// Cycles of CompareTimeInCycle and AlignBufToBars.
enum : int {
    CYCLE_MIN1 = 3,
    CYCLE_MIN5 = 4,
    CYCLE_DAY = 8,
    CYCLE_WEEK = 9,
    CYCLE_MONTH = 10,
    CYCLE_YEAR = 11,
    CYCLE_QUARTER = 15,
    CYCLE_HALF_YEAR = 16,
};

// The extension-history request of a table kind; 0 for a kind without one. Kinds 2 to 4 are
// bar requests (RequestStkData of kind 2, 3 or 4).
int TableRequestCode(int kind);
// yyyymmdd as formulas see dates (yyyymmdd - 19000000); 0 stays 0.
float DateNumberOfYmd(long long ymd);
// The cycle of an economic series' stored period in days (7, 30, 90, 182, 365); day otherwise.
int CycleOfPeriodDays(int days);
// The cycle a table of the kind is kept in on charts of days and longer; day for the others.
int CycleOfTable(int kind);
// Whether the chart's period takes a table's own cycle: day, week, month and year charts, and
// multi-day charts of a number of days, of quarters or of half-years.
bool ChartTakesTableCycle(int period);
// The cycle of the chart's bars for finding a bar's table record: minutes, day .. year, and for
// multi-day charts quarters or half-years when they are so set (day otherwise).
int ChartCycle(int period);
// The coarser of two cycles.
int CoarserCycle(int a, int b);
std::string UpperAscii(std::string text);
