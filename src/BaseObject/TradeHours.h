// The minute axis of a trading-hours record: absolute segment times of a day, and conversions
// between times and minute numbers 1..total minutes that count only trading minutes. "Other
// day" picks the record's second table. Free functions on the caller's record; thread-safe as
// far as the record is.
#pragma once

#include "BaseObject/TradeTime.h"

// Fills the day's table from the clock times (a clock time past 23:59 is reset to 0 in the
// record); every segment after a midnight crossing lies on the next day. startOffset (hhmmss,
// 0 for none) moves the first open. The current day also gets its total minutes.
void CalcTradeTimes(tagTRADE_TIME& hours, time32_t dayStart, BOOL otherDay, int startOffset);

int TimeToTradeMinute(const tagTRADE_TIME& hours, time32_t t, BOOL otherDay);
// A minute number that ends one segment and begins the next maps to the earlier close.
time32_t TradeMinuteToTime(const tagTRADE_TIME& hours, int minute, BOOL otherDay);
// The local clock hour and minute of TradeMinuteToTime; 0 and 0 when it does not convert.
void TradeMinuteToHourMinute(const tagTRADE_TIME& hours, int minute, int& hour, int& minuteOfHour, BOOL otherDay);

// The minute number of `now` on the current day; a record kept in another time zone than the
// computer's (whole hours east of UTC) is read in its own.
int GetCurrentTradeMinute(const tagTRADE_TIME& hours, time32_t now, int computerTzHours);
int GetCurrentTradeMinute(const tagTRADE_TIME& hours);

// Trading minutes from the first open up to the clock time (rounded up to a minute) over the
// first `segments` clock-time pairs (0 for all); at least 1.
int CountTradeMinutes(const tagTRADE_TIME& hours, int hhmmss, int segments);

// Writes the end times of bars of `step` seconds, segment by segment, as an int32 at the start
// of each record (records `stride` bytes apart, at most maxRecords), up to `end` (0 or less:
// the last close). A last part of a segment shorter than a bar gets none. Returns the count.
int FillBarTimes(const tagTRADE_TIME& hours, void* records, int stride, int maxRecords, int step, time32_t end,
                 BOOL otherDay);

// True while `now` is at most five minutes after the close of some segment of the current day.
bool IsBeforeDayClose(const tagTRADE_TIME& hours, time32_t now);
