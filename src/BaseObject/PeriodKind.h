// Period kinds: the bar periods charts, formulas, the history store and the driver link name.
// DATATYPE of the formula language is the kind minus 2; 63110 + kind names it.
#pragma once

#include <string>

enum PeriodKind : int {
    PERIOD_TREND = 1,    // the intraday trend, from ticks
    PERIOD_TICK,         // one bar per tick
    PERIOD_MIN1,         // stored 1-minute bars and today's ticks
    PERIOD_MIN5,         // stored 5-minute bars and today's ticks
    PERIOD_MIN15,        // 3 five-minute bars
    PERIOD_MIN30,        // 6 five-minute bars
    PERIOD_MIN60,        // 12 five-minute bars
    PERIOD_DAY,          // stored day bars and the real-time quote
    PERIOD_WEEK,
    PERIOD_MONTH,
    PERIOD_YEAR,
    PERIOD_MULTI_DAY,    // day bars, by the multi-day option
    PERIOD_MULTI_MIN,    // 1- or 5-minute bars, N minutes a bar
    PERIOD_MULTI_SEC,    // ticks, N seconds a bar
};

constexpr int kFirstPeriodKind = PERIOD_TREND;
constexpr int kLastPeriodKind = PERIOD_MULTI_SEC;
constexpr unsigned kPeriodNameBase = 63110;

constexpr bool IsValidPeriodKind(int kind) { return kind >= kFirstPeriodKind && kind <= kLastPeriodKind; }
constexpr int PeriodKindToDataType(int kind) { return kind - 2; }
// Only these three kinds have stored history.
constexpr bool IsStoredPeriodKind(int kind) { return kind == PERIOD_MIN1 || kind == PERIOD_MIN5 || kind == PERIOD_DAY; }

// The display name ("日線"); empty for a kind outside 1..14.
std::string GetPeriodKindName(int kind);
