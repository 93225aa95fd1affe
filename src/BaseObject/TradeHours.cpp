/*
 * Turns the clock times of a trading-hours record into absolute segment times and maps between
 * those times and running minute numbers. CalcTradeTimes has to fill a day's table before the
 * conversions, FillBarTimes or IsBeforeDayClose read it. The total minutes come from the current
 * day's table but also bound the conversions on the other day. CountTradeMinutes needs no table,
 * as it works on the clock times alone.
 */
#include "BaseObject/TradeHours.h"

#include <algorithm>
#include <cstring>
#include <ctime>

namespace {

using Table = time32_t[kMaxTradeSegments][2];

const Table& DayTable(const tagTRADE_TIME& hours, BOOL otherDay)
{
    return otherDay ? hours.tOtherTimes : hours.tTimes;
}

int ClockSeconds(int hhmm)
{
    return hhmm / 100 * 3600 + hhmm % 100 * 60;
}

int ClockMinutes(int hhmm)
{
    return hhmm / 100 * 60 + hhmm % 100;
}

int AtLeastOne(int minutes)
{
    return minutes > 0 ? minutes : 1;
}

}  // namespace

void CalcTradeTimes(tagTRADE_TIME& hours, time32_t dayStart, BOOL otherDay, int startOffset)
{
    time32_t values[kMaxTradeSegments][2] = {};
    bool wrapped = false;
    int previous = -1;
    const int count = TradeSegmentCount(hours);
    // Carries the previous clock time and the crossing flag from call to call, so it must run
    // open, close, open, close in segment order. For 1500 to 500, the open stays on dayStart's
    // day; 500 is not later than 1500, so it and all later times gain a day.
    auto place = [&](int clock) {
        time32_t t = dayStart + ClockSeconds(clock);
        if (previous >= clock || wrapped) {
            wrapped = true;
            t += 86400;
        }
        previous = clock;
        return t;
    };
    for (int i = 0; i < count; ++i) {
        if (hours.wHhmm[i][0] >= 2360)
            hours.wHhmm[i][0] = 0;
        if (hours.wHhmm[i][1] > 2359)
            hours.wHhmm[i][1] = 0;
        values[i][0] = place(hours.wHhmm[i][0]);
        values[i][1] = place(hours.wHhmm[i][1]);
    }
    // Added after the crossing test, so the offset cannot change which day a segment falls on. A
    // value of -1500 gives -15 minutes; the seconds digits are dropped.
    if (startOffset != 0)
        values[0][0] += startOffset / 10000 * 3600 + startOffset / 100 % 100 * 60;
    // The other day returns before the total is touched, because nTotalMinutes belongs to the
    // current day.
    if (otherDay) {
        std::memcpy(hours.tOtherTimes, values, sizeof values);
        return;
    }
    std::memcpy(hours.tTimes, values, sizeof values);
    hours.nTotalMinutes = 0;
    for (int i = 0; i < count; ++i)
        hours.nTotalMinutes += (values[i][1] - values[i][0]) / 60;
}

int TimeToTradeMinute(const tagTRADE_TIME& hours, time32_t t, BOOL otherDay)
{
    const Table& table = DayTable(hours, otherDay);
    if (t <= table[0][0] || hours.nSegments > kMaxTradeSegments || hours.nSegments <= 0)
        return 1;
    const int count = hours.nSegments;
    if (t >= table[count - 1][1])
        return hours.nTotalMinutes;
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const time32_t open = table[i][0];
        const time32_t close = table[i][1];
        // In a pause the count stays at the last minute of the segment before it.
        if (t < open)
            break;
        // The exact open belongs to the segment's first minute; the formula below would add 0 for
        // it.
        if (t == open) {
            n += 1;
            break;
        }
        if (t < close) {
            // A minute includes its end but not its start: 60 seconds after the open gives 59 / 60
            // + 1 = 1, and 61 seconds gives 2.
            n += (t - open - 1) / 60 + 1;
            break;
        }
        n += (close - open) / 60;
    }
    return std::max(1, std::min(n, static_cast<int>(hours.nTotalMinutes)));
}

time32_t TradeMinuteToTime(const tagTRADE_TIME& hours, int minute, BOOL otherDay)
{
    const Table& table = DayTable(hours, otherDay);
    const int count = TradeSegmentCount(hours);
    int begin = 0;
    for (int i = 0; i < count; ++i) {
        const int end = begin + (table[i][1] - table[i][0]) / 60;
        // With 09:00-12:00 and 13:00-15:00, minute 180 matches the first segment and gives 12:00,
        // while 181 gives 13:01. A minute outside every segment, negative ones included, falls
        // through to the last close.
        if (minute >= begin && minute <= end)
            return table[i][0] + (minute - begin) * 60;
        begin = end;
    }
    return count > 0 ? table[count - 1][1] : table[0][0];
}

void TradeMinuteToHourMinute(const tagTRADE_TIME& hours, int minute, int& hour, int& minuteOfHour, BOOL otherDay)
{
    std::tm tm{};
    if (!LocalTime32(TradeMinuteToTime(hours, minute, otherDay), &tm)) {
        hour = minuteOfHour = 0;
        return;
    }
    hour = tm.tm_hour;
    minuteOfHour = tm.tm_min;
}

int GetCurrentTradeMinute(const tagTRADE_TIME& hours, time32_t now, int computerTzHours)
{
    if (hours.nTimeZone != computerTzHours)
        now -= (computerTzHours - hours.nTimeZone) * 3600;
    return TimeToTradeMinute(hours, now, FALSE);
}

int GetCurrentTradeMinute(const tagTRADE_TIME& hours)
{
    return GetCurrentTradeMinute(hours, Time32Now(), GetTimeZoneHours());
}

int CountTradeMinutes(const tagTRADE_TIME& hours, int hhmmss, int segments)
{
    const int n = segments == 0 ? TradeSegmentCount(hours) : std::min(segments, kMaxTradeSegments);
    if (n <= 0)
        return 1;
    // Rounds seconds up: 90001 becomes 901. 95930 becomes 960, which is no clock time, but
    // ClockMinutes still turns it into 600 minutes, the same as 10:00.
    int d = (hhmmss + 99) / 100;
    const int firstOpen = hours.wHhmm[0][0];
    const int lastClose = hours.wHhmm[n - 1][1];
    if (firstOpen >= d && lastClose >= firstOpen)
        return 1;
    // For hours that cross midnight, this is the gap between the last close and the first open. A
    // time after midnight but not past the last close goes on to the loop.
    if (firstOpen >= d && lastClose < d && firstOpen >= lastClose)
        return 1;
    if (d >= lastClose && lastClose >= firstOpen)
        d = lastClose;
    int sum = 0;
    for (int i = 0; i < n; ++i) {
        const int open = hours.wHhmm[i][0];
        const int close = hours.wHhmm[i][1];
        if (i > 0) {
            const int pauseStart = hours.wHhmm[i - 1][1];
            // The second half covers a pause that itself runs over midnight; in either case the
            // minutes of the segments already passed are the answer.
            if ((d >= pauseStart && open >= d && open >= pauseStart)
                || ((d >= pauseStart || open >= d) && pauseStart >= open))
                return AtLeastOne(sum);
        }
        if ((d >= open && close >= d && close >= open) || ((d >= open || close >= d) && open >= close)) {
            sum += ClockMinutes(d) - ClockMinutes(open);
            // For 1500 to 500 at 02:00, the difference is 120 - 900 = -780, and the added day
            // makes it 660 minutes, or 11 hours.
            if (close < open && close >= d)
                sum += 1440;
            return AtLeastOne(sum);
        }
        sum += ClockMinutes(close) + (open >= close ? 1440 : 0) - ClockMinutes(open);
    }
    return AtLeastOne(sum);
}

int FillBarTimes(const tagTRADE_TIME& hours, void* records, int stride, int maxRecords, int step, time32_t end,
                 BOOL otherDay)
{
    const Table& table = DayTable(hours, otherDay);
    const int count = TradeSegmentCount(hours);
    if (end <= 0)
        end = count > 0 ? table[count - 1][1] : 0;
    if (!records || step <= 0 || stride < static_cast<int>(sizeof(time32_t)))
        return 0;
    auto* out = static_cast<BYTE*>(records);
    int written = 0;
    for (int i = 0; i < count; ++i) {
        // Once a bar is written, a segment opening more than ten minutes after end is not started.
        if (written > 0 && table[i][0] > end + 600)
            break;
        for (time32_t d = table[i][0] + step; d <= table[i][1]; d += step) {
            if (written >= maxRecords)
                return written;
            // Copied bytewise, since the caller's stride need not keep the records aligned for a
            // time32_t.
            std::memcpy(out + static_cast<size_t>(written) * stride, &d, sizeof d);
            ++written;
            // Tested after writing, so the bar that contains end is included: with a 09:00 open,
            // 300-second bars and end at 09:07, the last one is 09:10.
            if (d >= end)
                return written;
        }
    }
    return written;
}

bool IsBeforeDayClose(const tagTRADE_TIME& hours, time32_t now)
{
    const int count = TradeSegmentCount(hours);
    for (int i = 0; i < count; ++i)
        if (now <= hours.tTimes[i][1] + 300)
            return true;
    return false;
}
