#include "history/TradingDays.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "BaseObject/DstRule.h"
#include "BaseObject/PeriodKind.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/TradeSession.h"

namespace {

constexpr long long kDay = 86400;
constexpr int kNight = 75600;          // 21:00
constexpr int kNoon = 43200;
constexpr int kLatePause = 72000;      // 20:00
constexpr int kMorning = 25200;        // 07:00
constexpr int kDayTurn = 23400;        // 06:30
constexpr int kSummerDayTurn = 19800;  // 05:30
constexpr int kEveningEnd = 79200;     // 22:00
constexpr int kEarly = 28800;          // 08:00
constexpr int kLateEvening = 71940;    // 19:59
constexpr int kNoLastDay = -1;

long long FloorDiv(long long a, long long b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The bars seen on the markets' clock.
struct tagDAY_BARS {
    const CStkHisData& bars;
    int step;
    long long zone;  // seconds east of UTC

    int Count() const { return bars.GetCount(); }
    long long Time(int i) const { return bars[i].time; }
    long long DayOf(long long t) const { return FloorDiv(t + zone, kDay); }
    int TodOf(long long t) const { return static_cast<int>(t + zone - DayOf(t) * kDay); }
    int Tod(int i) const { return TodOf(Time(i)); }
    bool GapAfter(int i) const { return Time(i) + step < Time(i + 1); }
    int YmdOf(long long t) const
    {
        return YmdFromDate(TradeDate(std::chrono::sys_days(std::chrono::days(DayOf(t)))));
    }
    long long DayStart(int yyyymmdd) const
    {
        return std::chrono::sys_days(DateFromYmd(yyyymmdd)).time_since_epoch().count() * kDay - zone;
    }
    // The first bar after the nearest gap before the last bar (0 when none).
    int AfterLastGap() const
    {
        for (int i = Count() - 2; i >= 0; --i)
            if (GapAfter(i)) return i + 1;
        return 0;
    }
};

bool IsUsSummer(int yyyymmdd)
{
    return GetDstRule(CDstRule::dstUsa).IsInDst(yyyymmdd);
}

// Without a configuration: a night session (bars from 21:00), and whether no pause was seen
// (a gap after a bar between 12:00 and 20:00).
std::pair<bool, bool> ScanSessions(const tagDAY_BARS& d)
{
    bool night = false;
    bool noPause = true;
    for (int i = d.Count() - 2; i >= 0 && !(night && !noPause); --i) {
        night = night || d.Tod(i) >= kNight;
        if (noPause && d.GapAfter(i) && d.Tod(i) >= kNoon && d.Tod(i) <= kLatePause) noPause = false;
    }
    return {night, noPause};
}

// The last day begins where the day number changes, the day turning at midnight after a pause,
// else at 06:30 (05:30 in US summer time).
int LastDayByTurn(const tagDAY_BARS& d, bool pauseFound)
{
    for (int i = d.Count() - 2; i >= 0; --i) {
        const long long turn = pauseFound ? 0 : IsUsSummer(d.YmdOf(d.Time(i))) ? kSummerDayTurn : kDayTurn;
        if (d.DayOf(d.Time(i) - turn) != d.DayOf(d.Time(i + 1) - turn)) return i + 1;
    }
    return 0;
}

// The latest time of day a pause begins at, from the last two pauses that raised it.
int LatestPause(const tagDAY_BARS& d)
{
    int latest = 0;
    int raised = 0;
    for (int i = d.Count() - 2; i >= 0 && raised < 2; --i) {
        if (!d.GapAfter(i) || d.Tod(i) < latest) continue;
        latest = d.Tod(i);
        ++raised;
    }
    return latest;
}

int LastDayAfterPause(const tagDAY_BARS& d, int latest)
{
    const int b = d.Tod(d.Count() - 1);
    if (latest < b || b < kMorning) return d.AfterLastGap();
    if (b == latest) return kNoLastDay;
    for (int i = d.Count() - 2; i >= 0; --i)
        if (d.GapAfter(i) && d.Tod(i + 1) > latest) return i + 1;
    return 0;
}

std::pair<int, int> PlainDays(const tagDAY_BARS& d, int& lastStart)
{
    const auto [night, noPause] = ScanSessions(d);
    if (!night || noPause) {
        lastStart = LastDayByTurn(d, !noPause);
        return {night ? 1 : 0, night ? 0 : noPause ? 1 : 0};
    }
    const int latest = LatestPause(d);
    lastStart = LastDayAfterPause(d, latest);
    return {1, latest};
}

int SecondsOf(TimeOfDay t)
{
    return static_cast<int>(CTradeSession::WrapTimeOfDay(t).count() % kDay);
}

bool CrossesMidnight(const CTradeSession& session)
{
    for (const CTradeSession::SessionList& list : session.m_lists)
        for (const CTradeSession::Span& span : list.definitions)
            if (span.second < span.first) return true;
    return false;
}

const CTradeSession::Span* FirstPeriod(const CTradeSession& session)
{
    if (session.m_lists.empty() || session.m_lists[0].definitions.empty()) return nullptr;
    return &session.m_lists[0].definitions[0];
}

// Two sessions without a period across midnight: walking back from the last bar, the day
// starts after the first gap once a bar of the morning or of the first session was seen.
int LastDayOfSplitSessions(const tagDAY_BARS& d, const CTradeSession& session)
{
    const int b = d.Tod(d.Count() - 1);
    if (b <= kMorning) return d.AfterLastGap();
    const CTradeSession::Span* first = FirstPeriod(session);
    const int lo = first ? SecondsOf(first->first) : 0;
    bool found = b >= lo;
    for (int i = d.Count() - 2; i >= 0; --i) {
        if (found && d.GapAfter(i)) return i + 1;
        if (d.Tod(i) < kMorning + 1 || d.Tod(i) >= lo) found = true;
        if (b > kNoon && d.Tod(i + 1) < d.Tod(i)) return i + 1;
    }
    return 0;
}

// The last day holds the bars from the day's first open on (an hour earlier in US summer time).
int LastDayFromOpen(const tagDAY_BARS& d, const CTradeSession& session, int date, bool summer)
{
    const CTradeSession::Span* first = FirstPeriod(session);
    const long long last = d.Time(d.Count() - 1);
    long long open = d.DayStart(date) + (first ? SecondsOf(first->first) : 0) - (summer ? 3600 : 0);
    if (open > last) open -= kDay;
    int start = d.Count() - 1;
    while (start > 0 && d.Time(start - 1) >= open) --start;
    return start;
}

std::pair<int, int> SessionDays(const tagDAY_BARS& d, CStk& stk, std::shared_ptr<CTradeSession> session,
                                int& lastStart)
{
    const long long last = d.Time(d.Count() - 1);
    int date = d.YmdOf(last);
    bool summer = false;
    if (session->IsTwoSegment()) {
        // A bar after the night session's open belongs to the next date's trading day.
        const CTradeSession::Span* night = FirstPeriod(*session);
        if (night && d.TodOf(last) >= SecondsOf(night->first)) date = d.YmdOf(last + kDay);
        if (std::shared_ptr<CTradeSession> dated = stk.GetTradeSession(date)) session = std::move(dated);
        summer = IsUsSummer(date);
    }
    const bool multi = session->IsTwoSegment();
    const bool acrossMidnight = CrossesMidnight(*session);
    int latest = 0;
    if (!session->m_lists.empty() && !session->m_lists.back().definitions.empty())
        latest = SecondsOf(session->m_lists.back().definitions.back().first);
    lastStart = acrossMidnight || !multi ? LastDayFromOpen(d, *session, date, summer)
                                         : LastDayOfSplitSessions(d, *session);
    return {multi ? 1 : 0, multi ? latest : acrossMidnight ? 1 : 0};
}

// The group that ends at bar e, guessed from the later day's length: accepted when it starts
// within the day before e's end and the bar before it lies earlier; -1 when rejected.
int GuessDayStart(const tagDAY_BARS& d, int e, int length, long long lim)
{
    const int g0 = std::max(e + 1 - length, 0);
    const long long start = d.Time(g0);
    const long long p = g0 > 0 ? d.Time(g0 - 1) : 0;
    if (p + d.step == start) return -1;
    long long shift = 0;
    if (p < lim) {
        shift = (d.DayOf(start) - d.DayOf(p)) * kDay;
        if (p + shift >= start) shift -= kDay;
    }
    if (start >= lim && p + shift < lim) return g0;
    const int end = d.Tod(e);
    if (end < kNoon + 1 || end > kEveningEnd - 1) return -1;
    const long long lim2 = lim - (d.DayOf(lim) - d.DayOf(start)) * kDay;
    return start >= lim2 && p < lim2 ? g0 : -1;
}

// The first gap back from e that crosses the day before e's end; a night session before it
// joins a group that ends in the afternoon.
int SearchDayStart(const tagDAY_BARS& d, int e, long long lim)
{
    for (int i = e - 1; i >= 0; --i) {
        if (!d.GapAfter(i) || d.Time(i + 1) < lim || d.Time(i) >= lim) continue;
        const int end = d.Tod(e);
        const int before = d.Tod(i);
        if (end > kNoon && end < kEveningEnd && (before < kEarly || before > kLateEvening || before > end)) {
            int run = i;
            while (run > 0 && !d.GapAfter(run - 1)) --run;
            return run;
        }
        return i + 1;
    }
    return 0;
}

void FillDays(const tagDAY_BARS& d, int lastStart, TradingDayList& days)
{
    const int n = d.Count();
    int day = 0;
    int e = n - 1;
    if (lastStart != kNoLastDay) {
        for (int i = lastStart; i < n; ++i) days[i] = {0, static_cast<int>(d.Time(n - 1))};
        day = 1;
        e = lastStart - 1;
    }
    int length = 0;
    while (e >= 0) {
        const long long lim = d.Time(e) + d.step - kDay;
        int start = length > 0 ? GuessDayStart(d, e, length, lim) : -1;
        if (start < 0) start = SearchDayStart(d, e, lim);
        length = e - start + 1;
        const int reference = static_cast<int>(d.Tod(e) < kMorning ? d.Time(start) : d.Time(e));
        for (int i = start; i <= e; ++i) days[i] = {day, reference};
        ++day;
        e = start - 1;
    }
}

}  // namespace

std::pair<int, int> AssignTradingDays(CStk& stk, const CStkHisData* bars, TradingDayList& days, int zoneHours)
{
    if (!bars || (bars->GetKind() != PERIOD_MIN1 && bars->GetKind() != PERIOD_MIN5)) return {0, 0};
    const tagDAY_BARS d{*bars, bars->GetKind() == PERIOD_MIN1 ? 60 : 300, zoneHours * 3600LL};
    if (d.Count() == 0) return {0, 0};
    const CStkMarketBase* market = stk.GetMarket();
    std::shared_ptr<CTradeSession> session = market && market->GetConfig() ? stk.GetTradeSession() : nullptr;
    int lastStart = 0;
    const std::pair<int, int> result = session ? SessionDays(d, stk, session, lastStart) : PlainDays(d, lastStart);
    if (!days.empty() && days.size() == static_cast<size_t>(d.Count())) FillDays(d, lastStart, days);
    return result;
}
