/*
 * Build applies a date's summer-time shifts to the configured spans, makes dated segments from
 * them, splits those into one-minute slots and publishes a trading-hours record. The order
 * matters, because the slots come from the segments and the record's total is the slot count. The
 * time queries do not use the segments: they work from the configured spans, with summer time
 * decided for the date they are asked about.
 */
#include "BaseObject/TradeSession.h"

#include <ctime>

#include "BaseObject/DstRule.h"

using namespace std::chrono;

bool CTradeSession::IsInDst(int yyyymmdd) const
{
    return GetDstRule(m_dst).IsInDst(yyyymmdd);
}

CTradeSession::Shifts CTradeSession::GetShifts(int yyyymmdd) const
{
    Shifts shifts;
    if (!IsInDst(yyyymmdd))
        return shifts;
    // Shifts are subtracted, so in summer time the session runs one hour earlier.
    shifts.all = shifts.lastClose = hours{1};
    // Covers the dates when the USA has summer time and Europe does not. Adjustment 1 moves the
    // last close alone; 3 holds the last close and moves the rest; 2 does the same as 3 in months
    // after June, and before that everything moves.
    if (m_dst == CDstRule::dstUsa && m_dstAdj != 0 && !GetDstRule(CDstRule::dstEur).IsInDst(yyyymmdd)) {
        if (m_dstAdj == 1)
            shifts.all = TimeOfDay::zero();
        else if ((m_dstAdj == 2 && yyyymmdd / 100 % 100 > 6) || m_dstAdj == 3)
            shifts.lastClose = TimeOfDay::zero();
    } else if (m_dst == CDstRule::dstEur && m_dstOpenShiftExtra != 0) {
        shifts.firstOpen = minutes{m_dstOpenShiftExtra};
    }
    return shifts;
}

bool CTradeSession::IsListSkipped(size_t list) const
{
    return list == 0 && IsTwoSegment() && m_firstDate == m_tradeDate;
}

bool CTradeSession::IsLastDefinition(size_t list, size_t definition) const
{
    return list + 1 == m_lists.size() && definition + 1 == m_lists[list].definitions.size();
}

TimeOfDay CTradeSession::ShiftedOpen(const Shifts& shifts, size_t list, size_t definition) const
{
    // The result can be negative, as 00:30 less one hour is; callers that compare times of day
    // pass it through WrapTimeOfDay, which turns it into 23:30.
    TimeOfDay open = m_lists[list].definitions[definition].first - shifts.all;
    if (list == 0 && definition == 0)
        open -= shifts.firstOpen;
    return open;
}

TimeOfDay CTradeSession::ShiftedClose(const Shifts& shifts, size_t list, size_t definition) const
{
    return m_lists[list].definitions[definition].second
           - (IsLastDefinition(list, definition) ? shifts.lastClose : shifts.all);
}

const CTradeSession::Span* CTradeSession::LastDefinition() const
{
    if (m_lists.empty() || m_lists.back().definitions.empty())
        return nullptr;
    return &m_lists.back().definitions.back();
}

void CTradeSession::Build(int firstDate, int stamp, int tradeDate)
{
    m_firstDate = firstDate;
    m_stamp = stamp;
    m_tradeDate = tradeDate;
    const Shifts shifts = GetShifts(tradeDate);
    for (size_t i = 0; i < m_lists.size(); ++i) {
        SessionList& list = m_lists[i];
        // Cleared before the skip test, so a skipped list keeps no segments from an earlier build.
        list.segments.clear();
        if (IsListSkipped(i))
            continue;
        const int listDate = i == 0 && IsTwoSegment() ? firstDate : tradeDate;
        TimeOfDay dayOffset{0};
        TimeOfDay previousClose{0};
        for (size_t j = 0; j < list.definitions.size(); ++j) {
            const auto& [open, close] = list.definitions[j];
            // Crossings are judged on the configured times, not the shifted ones. For 17:15-03:00
            // followed by 09:15-12:00, the 03:00 close sets the offset, and the second span keeps
            // it and lies on the next day too. The offset is set rather than added up, so it stays
            // at one day at most.
            if (previousClose >= open)
                dayOffset = kOneDay;
            const TradeDateTime segmentOpen = MakeDateTime(listDate, ShiftedOpen(shifts, i, j)) + dayOffset;
            if (open >= close)
                dayOffset = kOneDay;
            const TradeDateTime segmentClose = MakeDateTime(listDate, ShiftedClose(shifts, i, j)) + dayOffset;
            list.segments.emplace_back(segmentOpen, segmentClose);
            previousClose = close;
        }
    }
    // Must come before FillTradeTime, which takes the total minutes from the number of slots.
    BuildMinuteSlots();
    FillTradeTime();
    m_tickTime = 0;
}

void CTradeSession::BuildMinuteSlots()
{
    m_minuteSlots.clear();
    for (size_t i = 0; i < m_lists.size(); ++i) {
        if (IsListSkipped(i))
            continue;
        for (const auto& [open, close] : m_lists[i].segments)
            for (TradeDateTime t = open; t < close; t += minutes{1})
                m_minuteSlots.emplace_back(t, t + minutes{1});
    }
}

int CTradeSession::FillTradeTime()
{
    // The record is updated in place rather than reset, because its old segment count decides
    // below whether the clock times are written.
    tagTRADE_TIME& tt = m_tradeTime;
    const int previous = tt.nSegments;
    tt.nTotalMinutes = static_cast<LONG>(m_minuteSlots.size());
    tt.nTimeZone = m_timeZone;
    tt.tDayStart = MakeTime(m_tradeDate, 0);
    int written = 0;
    auto putTimes = [&](const Segment& segment) {
        tt.tTimes[written][0] = DateTimeToTime(segment.first);
        tt.tTimes[written][1] = DateTimeToTime(segment.second);
    };
    if (m_dst != 0) {
        // Summer-time schedules publish list 0 with its shifted clock times.
        for (size_t j = 0; !m_lists.empty() && j < m_lists[0].segments.size() && written < kMaxTradeSegments; ++j) {
            const Segment& segment = m_lists[0].segments[j];
            // Rewritten on every build, since the shifted clock times differ between summer and
            // winter dates.
            tt.wHhmm[written][0] = static_cast<WORD>(HhmmFromDuration(TimeOfDayOf(segment.first)));
            tt.wHhmm[written][1] = static_cast<WORD>(HhmmFromDuration(TimeOfDayOf(segment.second)));
            putTimes(segment);
            ++written;
        }
    } else {
        // The configured clock times are written on the first build only, the times on every one.
        const bool firstBuild = tt.nSegments == 0;
        for (const SessionList& list : m_lists) {
            for (size_t j = 0; j < list.segments.size() && written < kMaxTradeSegments; ++j) {
                if (firstBuild) {
                    // Build adds one segment per definition in the same order, so index j names
                    // the same span in both vectors.
                    tt.wHhmm[written][0] = static_cast<WORD>(HhmmFromDuration(list.definitions[j].first));
                    tt.wHhmm[written][1] = static_cast<WORD>(HhmmFromDuration(list.definitions[j].second));
                }
                putTimes(list.segments[j]);
                ++written;
            }
        }
    }
    // The count can grow but not shrink: a build that writes fewer segments leaves it, and the
    // entries beyond those written, as they were.
    if (tt.nSegments < written)
        tt.nSegments = written;
    return previous;
}

bool CTradeSession::IsTradingTime(TradeDateTime t) const
{
    // Shifts follow t's own calendar date, not the built trading date, so this also works before
    // Build.
    const Shifts shifts = GetShifts(YmdOfDateTime(t));
    const TimeOfDay s = TimeOfDayOf(t);
    for (size_t i = 0; i < m_lists.size(); ++i)
        for (size_t j = 0; j < m_lists[i].definitions.size(); ++j)
            if (TimeInSpan(s, WrapTimeOfDay(ShiftedOpen(shifts, i, j)), WrapTimeOfDay(ShiftedClose(shifts, i, j))))
                return true;
    return false;
}

TimeOfDay CTradeSession::GetPauseStart(TradeDateTime t) const
{
    const Shifts shifts = GetShifts(YmdOfDateTime(t));
    const TimeOfDay s = TimeOfDayOf(t);
    const Span* last = LastDefinition();
    if (!last)
        return TimeOfDay::zero();
    // Starting from the day's last close makes the first comparison cover the pause before the
    // first open. With 08:45-13:45 and 15:00-05:00 outside summer time, 14:00 fails 05:00-08:45,
    // then matches 13:45-15:00 and returns 13:45.
    TimeOfDay previous = WrapTimeOfDay(last->second - shifts.lastClose);
    for (size_t i = 0; i < m_lists.size(); ++i) {
        for (size_t j = 0; j < m_lists[i].definitions.size(); ++j) {
            if (TimeInSpan(s, previous, WrapTimeOfDay(ShiftedOpen(shifts, i, j))))
                return previous;
            previous = WrapTimeOfDay(ShiftedClose(shifts, i, j));
        }
    }
    return previous;
}

bool CTradeSession::IsBeforeCloseJob(TradeDateTime t) const
{
    const Shifts shifts = GetShifts(YmdOfDateTime(t));
    // The close job moves with the last close, so it keeps its distance from it in summer time.
    return TimeOfDayOf(t) < WrapTimeOfDay(m_closeJob - shifts.lastClose);
}

time32_t CTradeSession::GetCloseTime(time32_t day, int systemTzHours) const
{
    std::tm tm{};
    const Span* last = LastDefinition();
    // Adding the zone before the UTC conversion gives the local date: midnight in zone 8 is 16:00
    // UTC on the day before. Without a definition, or when the conversion fails, day comes back
    // unchanged.
    if (!last || !GmTime32(day + systemTzHours * 3600, &tm))
        return day;
    const int date = (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
    time32_t close = day;
    // In a one-list schedule, a clear job at or after the close job means the session ends on the
    // next calendar day.
    if (m_lists.size() == 1 && m_clearJob >= m_closeJob)
        close += 86400;
    close += static_cast<time32_t>(last->second.count());
    if (IsInDst(date))
        close -= 3600;
    return close;
}

bool CTradeSession::IsInFirstList(TradeDateTime t) const
{
    if (m_lists.size() < 2 || m_lists[0].definitions.empty())
        return false;
    const TimeOfDay h = IsInDst(YmdOfDateTime(t)) ? TimeOfDay(hours{1}) : TimeOfDay::zero();
    const auto& definitions = m_lists[0].definitions;
    // List 0 is tested as one span from its first open to its last close, so pauses inside it
    // count as part of it.
    return TimeInSpan(TimeOfDayOf(t), WrapTimeOfDay(definitions.front().first - h),
                      WrapTimeOfDay(definitions.back().second - h));
}

int CTradeSession::GetListMinutes(size_t list) const
{
    if (list >= m_lists.size())
        return 0;
    int total = 0;
    for (const auto& [open, close] : m_lists[list].definitions) {
        const auto openMinutes = static_cast<int>(duration_cast<minutes>(open).count());
        const auto closeMinutes = static_cast<int>(duration_cast<minutes>(close).count());
        // An open not before its close runs over midnight: 15:00-05:00 gives 1440 - 900 + 300 =
        // 840, and equal times give a full day.
        total += open < close ? closeMinutes - openMinutes : 1440 - openMinutes + closeMinutes;
    }
    return total;
}

int CTradeSession::GetTotalMinutes() const
{
    int total = 0;
    // Sums the configured lengths, including a list that Build skips, so the total can exceed the
    // number of slots.
    for (size_t i = 0; i < m_lists.size(); ++i)
        total += GetListMinutes(i);
    return total;
}
