/*
 * Moves a time forward by whole bars, counting in 64-bit seconds. AddBarPeriods picks one of three
 * ways: trading days that jump weekends, fixed calendar lengths for longer bars, or an intraday
 * walk. The walk goes bar by bar, because each step may cross a break, a close or a weekend, and
 * it carries its own copy of the trading segments along from day to day.
 */
#include "BaseObject/BarPeriods.h"

#include <cstdlib>
#include <ctime>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "foundation/CycleHelpers.h"

namespace {

using Bounds = std::vector<std::pair<LONGLONG, LONGLONG>>;

constexpr LONGLONG kDay = 86400;
constexpr LONGLONG kWeek = 604800;
// One week below the 32-bit limit: the at most four single days left over in AddTradingDays cross
// one weekend at most, six days in all, and so still fit.
constexpr time32_t kLatestDayStep = 2147483647 - 604800;
constexpr time32_t kLatestResult = 2147483647 - 86400;

// Gives -1 for a time that cannot be converted, for which WeekendSkip adds nothing.
int LocalWeekday(LONGLONG t)
{
    std::tm tm{};
    return t >= 0 && t <= 0x7FFFFFFF && LocalTime32(static_cast<time32_t>(t), &tm) ? tm.tm_wday : -1;
}

// Seconds to add to leave a Saturday or a Sunday.
LONGLONG WeekendSkip(LONGLONG t)
{
    const int weekday = LocalWeekday(t);
    return weekday == 0 ? kDay : weekday == 6 ? 2 * kDay : 0;
}

LONGLONG DaysPerBar(int cycle)
{
    if (cycle != PERIOD_MULTI_DAY)
        return cycle == PERIOD_WEEK ? 7 : cycle == PERIOD_MONTH ? 30 : cycle == PERIOD_YEAR ? 365 : 1;
    const tagCUSTOM_PERIODS periods = GetCustomPeriods();
    static constexpr LONGLONG kUnitDays[] = {1, 7, 30, 365};
    const LONGLONG unit = periods.nMultiDayUnit >= 0 && periods.nMultiDayUnit < 4 ? kUnitDays[periods.nMultiDayUnit] : 1;
    return unit * periods.nMultiDayCount;
}

LONGLONG StepSeconds(int cycle)
{
    switch (cycle) {
    case PERIOD_TICK:
    case PERIOD_MIN1:
        return 60;
    case PERIOD_MIN5:
        return 300;
    case PERIOD_MIN15:
        return 900;
    case PERIOD_MIN30:
        return 1800;
    case PERIOD_MIN60:
        return 3600;
    case PERIOD_MULTI_MIN:
        return GetCustomPeriods().nMultiMinCount * 60LL;
    case PERIOD_MULTI_SEC:
        return GetCustomPeriods().nMultiSecCount;
    default:
        return 0;
    }
}

Bounds SessionBounds(const tagTRADE_TIME* market, const CTradeSession* security)
{
    Bounds bounds;
    if (security) {
        for (const auto& list : security->m_lists)
            for (const auto& [open, close] : list.segments)
                if (bounds.size() < kMaxTradeSegments)
                    bounds.emplace_back(DateTimeToTime(open), DateTimeToTime(close));
    }
    // The market's hours count only when the security brought no segment of its own; the two are
    // never mixed.
    if (bounds.empty() && market)
        for (int i = 0; i < TradeSegmentCount(*market); ++i)
            bounds.emplace_back(market->tTimes[i][0], market->tTimes[i][1]);
    return bounds;
}

// Moves the segments to the day of t when t lies outside them, then t into them.
LONGLONG KeepInSegments(LONGLONG t, LONGLONG step, Bounds& bounds, bool keepWeekends)
{
    // The opening second counts as outside, the closing one as inside. With 09:00-13:30 and
    // five-minute bars, 13:30 arrives here as 13:35: s is 299, the shift one day and the result
    // 09:05 of the next day, or of Monday when it was a Friday and weekends are skipped.
    if (t <= bounds.front().first || t > bounds.back().second) {
        const LONGLONG s = t - (bounds.back().second + 1);
        LONGLONG shift = (s < 1 ? s / kDay : s / kDay + 1) * kDay;
        if (!keepWeekends)
            shift += WeekendSkip(bounds.front().first + shift);
        // All segments move by the same amount and stay moved for the caller's next bar.
        for (auto& [begin, end] : bounds) {
            begin += shift;
            end += shift;
        }
    }
    if (!(bounds.front().first < t && t <= bounds.back().second))
        return bounds.front().first + step;
    for (size_t i = 0; i < bounds.size(); ++i) {
        // The time fell into a break: between a segment ending 12:00 and one opening 13:00, 12:05
        // becomes 13:05 with five-minute bars.
        if (i > 0 && t <= bounds[i].first)
            return bounds[i].first + step;
        if (bounds[i].first < t && t <= bounds[i].second)
            break;
    }
    return t;
}

LONGLONG AddIntradayBars(LONGLONG t, int cycle, int count, const tagTRADE_TIME* market, bool keepWeekends,
                         const CTradeSession* security)
{
    Bounds bounds = SessionBounds(market, security);
    const LONGLONG step = StepSeconds(cycle);
    for (int i = 0; i < count; ++i) {
        t += step;
        if (!keepWeekends)
            t += WeekendSkip(t);
        if (market && !bounds.empty())
            t = KeepInSegments(t, step, bounds, keepWeekends);
    }
    return t;
}

LONGLONG AddTradingDays(LONGLONG t, int count)
{
    // Five trading days are one calendar week: 7 from a Thursday is the next Thursday, then
    // Friday, then a Saturday pushed on to Monday.
    t += static_cast<LONGLONG>(count / 5) * kWeek;
    if (t < 0 || t > 0x7FFFFFFF)  // where a 32-bit sum turns negative
        t = kLatestDayStep;
    for (int i = std::abs(count % 5); i > 0; --i) {
        t += kDay;
        t += WeekendSkip(t);
    }
    return t;
}

}  // namespace

time32_t AddBarPeriods(time32_t t, int cycle, int count, const tagTRADE_TIME* market, int keepWeekends,
                       const CTradeSession* security)
{
    LONGLONG result = t < 86400 ? Time32Now() : t;
    if (cycle == PERIOD_DAY)
        result = keepWeekends ? result + count * kDay : AddTradingDays(result, count);
    else if (cycle <= PERIOD_TREND || (cycle >= PERIOD_WEEK && cycle <= PERIOD_MULTI_DAY))
        result += DaysPerBar(cycle) * kDay * count;
    else
        result = AddIntradayBars(result, cycle, count, market, keepWeekends != 0, security);
    // A result outside the 32-bit range on either side becomes one day before its upper limit.
    return result < 0 || result > 0x7FFFFFFF ? kLatestResult : static_cast<time32_t>(result);
}
