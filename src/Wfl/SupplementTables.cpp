/*
 * Translates table kinds, stored period lengths and chart periods into request codes and cycle
 * codes, with a default for unknown input. Only the two functions that look at the chart's period
 * depend on anything outside their arguments: for a multi-day chart they read the custom period
 * settings afresh on each call.
 */
#include "Wfl/SupplementTables.h"

#include <cctype>

#include "foundation/CycleHelpers.h"

namespace {

// Day to year share their numbers with CYCLE_DAY to CYCLE_YEAR, so ChartCycle can return such a
// period unchanged.
constexpr int kPeriodDay = 8;
constexpr int kPeriodYear = 11;
constexpr int kPeriodMultiDay = 12;

// Ranks cycles by length, since the codes are not in that order: a year is 11 but a quarter is 15.
int Coarseness(int cycle)
{
    switch (cycle) {
    case CYCLE_MIN1: return 0;
    case CYCLE_MIN5: return 1;
    case CYCLE_WEEK: return 3;
    case CYCLE_MONTH: return 4;
    case CYCLE_QUARTER: return 5;
    case CYCLE_HALF_YEAR: return 6;
    case CYCLE_YEAR: return 7;
    default: return 2;  // day
    }
}

}  // namespace

int TableRequestCode(int kind)
{
    switch (kind) {
    case TABLE_MIN1:
    case TABLE_MIN5:
    case TABLE_DAY: return kind;
    // Kinds 8 to 11 become 52 to 55.
    case 8: case 9: case 10: case 11: return kind + 44;
    case TABLE_SDFR: return 1007;
    case TABLE_DEJYR: return 1008;
    case TABLE_DEPSTK:
    case 27: return 1009;
    case TABLE_DAYTRADING: return 1010;
    case TABLE_MONREV: return 1011;
    case TABLE_OPREFF: return 1012;
    case TABLE_GRTSCH: return 1013;
    case TABLE_STKBASC: return 1014;
    case TABLE_DIVDISX: return 1015;
    case 26: return 1016;
    case TABLE_DRTHDM: return 1017;
    case TABLE_TW_ECON: return 1100;
    case TABLE_US_ECON: return 1101;
    case 80: return 1104;
    case 81: return 1105;
    default: return 0;
    }
}

float DateNumberOfYmd(long long ymd)
{
    // 20240315 becomes 1240315, small enough for a float to hold exactly.
    return ymd == 0 ? 0.0f : static_cast<float>(ymd - 19000000);
}

int CycleOfPeriodDays(int days)
{
    switch (days) {
    case 7: return CYCLE_WEEK;
    case 30: return CYCLE_MONTH;
    case 90: return CYCLE_QUARTER;
    case 182: return CYCLE_HALF_YEAR;
    case 365: return CYCLE_YEAR;
    default: return CYCLE_DAY;
    }
}

int CycleOfTable(int kind)
{
    switch (kind) {
    case TABLE_FINANCE:
    case TABLE_OPREFF: return CYCLE_QUARTER;
    case TABLE_DEPSTK: return CYCLE_WEEK;
    case TABLE_MONREV:
    case TABLE_DRTHDM: return CYCLE_MONTH;
    default: return CYCLE_DAY;
    }
}

bool ChartTakesTableCycle(int period)
{
    if (period >= kPeriodDay && period <= kPeriodYear)
        return true;
    if (period != kPeriodMultiDay)
        return false;
    const tagCUSTOM_PERIODS p = GetCustomPeriods();
    return p.nLunarMode == 0 && (p.nMultiDayKind == 0 || p.nMultiDayKind == 1 || p.nMultiDayUnit == 0);
}

int ChartCycle(int period)
{
    if (period == CYCLE_MIN1 || period == CYCLE_MIN5 || (period >= kPeriodDay && period <= kPeriodYear))
        return period;
    if (period != kPeriodMultiDay)
        return CYCLE_DAY;
    const tagCUSTOM_PERIODS p = GetCustomPeriods();
    if (p.nLunarMode != 0)
        return CYCLE_DAY;
    // A multi-day chart that passes ChartTakesTableCycle through nMultiDayUnit alone still counts
    // as day here.
    return p.nMultiDayKind == 0 ? CYCLE_QUARTER : p.nMultiDayKind == 1 ? CYCLE_HALF_YEAR : CYCLE_DAY;
}

int CoarserCycle(int a, int b)
{
    return Coarseness(a) >= Coarseness(b) ? a : b;
}

std::string UpperAscii(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
