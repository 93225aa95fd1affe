// tagTRADE_TIME: the flat trading-hours record that a market and each trading session publish
// and that charts, quote lists, the tick store and formulas read: up to six segments as clock
// times and as absolute times of the current and of the other day. A plain value; not stored.
#pragma once

#include "platform/base/Clock.h"
#include "platform/base/WinTypes.h"

constexpr int kMaxTradeSegments = 6;

struct tagTRADE_TIME {
    LONG nTimeZone;                                   // hours east of UTC
    LONG nSegments;                                   // segments published, at most 6
    WORD wHhmm[kMaxTradeSegments][2];                 // open and close, hh * 100 + mm
    time32_t tTimes[kMaxTradeSegments][2];            // open and close on the current day
    time32_t tOtherTimes[kMaxTradeSegments][2];       // open and close on the other day
    LONG nTotalMinutes;                               // trading minutes of the current day
    time32_t tDayStart;                               // the day the current-day times belong to
    time32_t tOtherDayStart;                          // the day the other-day times were computed from
};

// The segments to use of a record: its count, kept inside 0..6.
constexpr int TradeSegmentCount(const tagTRADE_TIME& hours)
{
    return hours.nSegments < 0 ? 0 : hours.nSegments > kMaxTradeSegments ? kMaxTradeSegments : hours.nSegments;
}
