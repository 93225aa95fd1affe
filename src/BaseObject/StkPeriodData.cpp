// Period building: the bars of every period kind from today's ticks, the stored bars and the
// quote, adjusted for ex-rights, clipped and folded into the requested period.
#include "BaseObject/Stk.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "BaseObject/LunarDay.h"
#include "BaseObject/MergeHisData.h"
#include "BaseObject/PeriodKind.h"
#include "BaseObject/PeriodRequest.h"
#include "BaseObject/RecallState.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/StkOptions.h"
#include "BaseObject/TradeSession.h"
#include "BaseObject/ViewDay.h"
#include "foundation/CycleHelpers.h"
#include "foundation/MyCriticalSection.h"
#include "foundation/TimeHelpers.h"

namespace {

constexpr int kDaySeconds = 86400;
constexpr int kWeekSpan = 518400;  // a week's bars lie at most six days after its first
constexpr int kFillRoom = 10;
constexpr int kHourSeconds = 3600;

bool IsIntradayKind(int kind)
{
    return (kind >= PERIOD_TREND && kind <= PERIOD_MIN60) || kind == PERIOD_MULTI_MIN || kind == PERIOD_MULTI_SEC;
}

std::tm LocalTm(time32_t t)
{
    std::tm tm{};
    LocalTime32(t, &tm);
    return tm;
}

TradeDateTime ToLocalDateTime(time32_t t)
{
    return TradeDateTime(std::chrono::seconds(static_cast<long long>(t) + GetTimeZoneHours() * kHourSeconds));
}

// How bars are folded: whether bar i opens a new output bar is decided before folding.
struct FoldRule {
    bool replaceAmount = false;
    bool replaceCounts = false;
};

FoldRule FoldRuleOf(CStk& stk)
{
    CStkMarketBase* market = stk.GetMarket();
    return {stk.IsFuturesLike(), market && market->GetIndexStk().get() == &stk};
}

// Folds the bars in place: a bar that opens a group is copied, the others merged into it.
// Returns the number of source bars in the last group.
int FoldBars(CStkHisData& bars, const std::vector<char>& opens, const FoldRule& rule)
{
    int out = -1;
    int inLast = 0;
    tagHISDATA_EXT* ext = bars.GetExtData();
    for (int i = 0; i < bars.GetCount(); ++i) {
        if (out < 0 || opens[i]) {
            bars[++out] = bars[i];
            if (ext) ext[out] = ext[i];
            inLast = 1;
        } else {
            MergeHisData(bars[out], bars[i], rule.replaceAmount, rule.replaceCounts);
            ++inLast;
        }
    }
    bars.SetCount(out + 1);
    return inLast;
}

// Week, month and year bars.
void FoldCalendar(CStk& stk, CStkHisData& bars, int kind)
{
    const int n = bars.GetCount();
    std::vector<char> opens(n, 0);
    time32_t weekStart = n ? bars[0].time : 0;
    for (int i = 1; i < n; ++i) {
        const std::tm prev = LocalTm(bars[i - 1].time);
        const std::tm cur = LocalTm(bars[i].time);
        if (kind == PERIOD_WEEK) {
            opens[i] = cur.tm_wday < prev.tm_wday || bars[i].time - weekStart > kWeekSpan;
            if (opens[i]) weekStart = bars[i].time;
        } else if (kind == PERIOD_MONTH) {
            opens[i] = cur.tm_mon != prev.tm_mon || cur.tm_year != prev.tm_year;
        } else {
            opens[i] = cur.tm_year != prev.tm_year;
        }
    }
    FoldBars(bars, opens, FoldRuleOf(stk));
}

// One bar per calendar day: a flat bar at the previous close for every day without one.
// Filling stops when the room is used up; the bars themselves always keep their place.
void FillGaps(CStkHisData& bars)
{
    const int n = bars.GetCount();
    if (n < 2) return;
    const long long days = (static_cast<long long>(bars.Last().time) - bars[0].time) / kDaySeconds + kFillRoom;
    const int room = static_cast<int>(std::clamp<long long>(days, n, 0x7FFFFFF));
    CStkHisData filled(room, bars.GetKind());
    if (filled.GetCount() != room) return;
    int out = 0;
    for (int i = 0; i < n; ++i) {
        const int flatRoom = room - (n - i);
        if (out > 0) {
            const tagHISDATA prev = filled[out - 1];
            for (time32_t t = prev.time + kDaySeconds;
                 CompareTimeInCycle(t, bars[i].time, PERIOD_DAY, 0) < 0 && out < flatRoom; t += kDaySeconds) {
                tagHISDATA flat{};
                flat.time = t;
                flat.fOpen = flat.fHigh = flat.fLow = flat.fClose = prev.fClose;
                filled[out++] = flat;
            }
        }
        filled[out++] = bars[i];
    }
    filled.SetCount(out);
    filled.SetSplitFlags(bars.GetSplitFlags());
    bars.CopyFrom(&filled);
}

// The session's minute slot whose end is t; -1 when t ends none.
int FindMinuteSlot(const CTradeSession& session, time32_t t)
{
    for (size_t j = 0; j < session.m_minuteSlots.size(); ++j)
        if (DateTimeToTime(session.m_minuteSlots[j].second) == t) return static_cast<int>(j);
    return -1;
}

// The last bar of a clock slot that ends later: its time becomes the slot's end, or the start
// of the pause that the end falls in.
void MoveToSlotEnd(CStk& stk, tagHISDATA& last, time32_t slotEnd)
{
    const std::shared_ptr<CTradeSession> session = stk.GetTradeSession();
    if (!session || last.time >= slotEnd) return;
    const TradeDateTime end = ToLocalDateTime(slotEnd);
    if (session->IsTradingTime(end)) {
        last.time = slotEnd;
        return;
    }
    const TimeOfDay pause = session->GetPauseStart(end);
    auto day = std::chrono::floor<std::chrono::days>(end);
    if (TimeOfDayOf(end) < pause) day -= std::chrono::days(1);
    last.time = DateTimeToTime(TradeDateTime(day) + pause);
}

// The last bar of an incomplete group ends where its group will end today, or keeps the
// missing minutes as the array's open-bar remainder.
void CarryLastBar(CStk& stk, CStkHisData& bars, int minutes)
{
    if (minutes <= 0 || bars.IsEmpty()) return;
    const std::shared_ptr<CTradeSession> session = stk.GetTradeSession();
    const int slot = session ? FindMinuteSlot(*session, bars.Last().time) : -1;
    if (slot < 0) {
        bars.SetOpenRemainder(minutes);
        return;
    }
    const size_t target = std::min(static_cast<size_t>(slot + minutes), session->m_minuteSlots.size() - 1);
    bars[bars.GetCount() - 1].time = DateTimeToTime(session->m_minuteSlots[target].second);
}

void FoldIntraday(CStk& stk, CStkHisData& bars, const tagPERIOD_REQUEST& request)
{
    const tagCUSTOM_PERIODS periods = GetCustomPeriods();
    const bool fiveMinute = bars.GetKind() == PERIOD_MIN5;
    const int barSeconds = fiveMinute ? 300 : 60;
    const bool hours = request.nKind == PERIOD_MULTI_MIN && periods.nMultiMinUnit == 1 && !request.bPrepared;
    const int n = request.nLength > 0 ? request.nLength : periods.nMultiMinCount;
    int t = request.nKind == PERIOD_MIN15 ? 3 : request.nKind == PERIOD_MIN30 ? 6 : 12;
    if (request.nKind == PERIOD_MULTI_MIN) t = hours ? n : fiveMinute && n % 5 == 0 ? n / 5 : n;
    t = std::max(t, 1);

    CStkMarketBase* market = stk.GetMarket();
    const std::shared_ptr<CStk> self = stk.weak_from_this().lock();
    std::vector<std::pair<int, int>> segments;
    const bool bySegments = !GetStkOptions().bContinuousGroups;
    if (bySegments && market && self) segments = market->FixMinuteBarTimes(self, bars);
    const int count = bars.GetCount();
    auto segmentChange = [&](int i) {
        if (!bySegments) return false;
        if (segments.size() == static_cast<size_t>(count)) return segments[i].first != segments[i - 1].first;
        return CompareTimeInCycle(bars[i].time, bars[i - 1].time, PERIOD_DAY, 0) != 0;
    };

    const bool aligned = market && market->HasClockAlignedBars() && !request.bPrepared;
    std::vector<char> opens(count, 0);
    if (aligned && hours) {
        // An hour is counted when a bar starts in another clock hour than the last counted one.
        auto hourOf = [&](int i) { return (static_cast<long long>(bars[i].time) - 1) / kHourSeconds; };
        long long counted = count ? hourOf(0) : 0;
        int passed = 0;
        for (int i = 1; i < count; ++i) {
            if (hourOf(i) != counted) {
                counted = hourOf(i);
                ++passed;
            }
            opens[i] = segmentChange(i) || passed >= t;
            if (opens[i]) passed = 0;
        }
        FoldBars(bars, opens, FoldRuleOf(stk));
        return;
    }
    if (aligned) {
        const long long span = static_cast<long long>(t) * barSeconds;
        auto slotOf = [&](int i) { return (static_cast<long long>(bars[i].time) - 1) / span + 1; };
        for (int i = 1; i < count; ++i) opens[i] = segmentChange(i) || slotOf(i) != slotOf(i - 1);
        const long long lastSlot = count ? slotOf(count - 1) : 0;
        FoldBars(bars, opens, FoldRuleOf(stk));
        if (stk.HasClassBinding() && !bars.IsEmpty())
            MoveToSlotEnd(stk, bars[bars.GetCount() - 1], static_cast<time32_t>(lastSlot * span));
        return;
    }
    const int group = hours ? n * 12 : t;
    int inGroup = 1;
    for (int i = 1; i < count; ++i) {
        opens[i] = segmentChange(i) || inGroup >= group;
        inGroup = opens[i] ? 1 : inGroup + 1;
    }
    const int inLast = FoldBars(bars, opens, FoldRuleOf(stk));
    if (stk.HasClassBinding()) CarryLastBar(stk, bars, (group - inLast) * (fiveMinute ? 5 : 1));
}

// Groups of n bars, the short one first or last.
std::vector<char> CountGroups(int count, int n, bool remainderFirst)
{
    std::vector<char> opens(count, 0);
    const int remainder = count % n;
    const int shift = remainderFirst && remainder ? n - remainder : 0;
    for (int i = 1; i < count; ++i) opens[i] = (i + shift) % n == 0;
    return opens;
}

// Multi-day groups of the lunar modes: 0 lunar month, 1 lunar year, 2 season, 3 lunar
// half-year, 4 solar term, 5 solar-term month. Empty when a bar's day is not in the table.
std::vector<char> LunarGroups(const CStkHisData& bars, int mode)
{
    const int count = bars.GetCount();
    std::vector<tagLUNAR_DATE> days(count);
    for (int i = 0; i < count; ++i)
        if (!GetLunarDay(bars[i].time, days[i])) return {};
    const tagSTK_OPTIONS options = GetStkOptions();
    std::vector<char> opens(count, 0);
    tagLUNAR_DATE first = count ? days[0] : tagLUNAR_DATE();
    // Lunar months begin at a fixed lunar day or at the lunar day of the first bar.
    const int threshold = options.bLunarStartDayFixed ? options.nLunarStartDay : first.nDay;
    for (int i = 1; i < count; ++i) {
        const tagLUNAR_DATE& prev = days[i - 1];
        const tagLUNAR_DATE& cur = days[i];
        const bool termChange = cur.nTerm != prev.nTerm;
        switch (mode) {
        case 1: opens[i] = cur.nYear != prev.nYear; break;
        case 2: opens[i] = termChange && (cur.nTerm + 3) % 6 == 0; break;
        // Lunar months 1-6 form the first half of a year, 7-12 the second.
        case 3: opens[i] = cur.nYear != prev.nYear || (cur.nMonth - 1) / 6 != (prev.nMonth - 1) / 6; break;
        case 4: opens[i] = termChange; break;
        case 5: opens[i] = termChange && cur.nTerm % 2 == 1; break;
        default: {
            const bool sameMonth = cur.nMonth == first.nMonth && cur.nDay >= first.nDay;
            const bool nextMonth = cur.nMonth == first.nMonth % 12 + 1 && cur.nDay < threshold;
            opens[i] = !sameMonth && !nextMonth;
            break;
        }
        }
        if (opens[i]) first = cur;
    }
    return opens;
}

// The earliest start of an option's bars: a year before its contract month ends.
time32_t OptionStartLimit(const std::string& code)
{
    if (code.size() < 10) return 0;
    const char letter = code[8];
    const char digit = code[9];
    if (letter < 'A' || letter > 'X' || digit < '0' || digit > '9') return 0;
    const int month = (letter - 'A') % 12 + 1;
    const int currentYear = LocalTm(Time32Now()).tm_year + 1900;
    int year = currentYear / 10 * 10 + (digit - '0');
    if (digit == '0' && currentYear % 10 == 9) year += 10;
    const int startYear = month == 12 ? year : year - 1;
    const int startMonth = month == 12 ? 1 : month + 1;
    return MakeTime(startYear * 10000 + startMonth * 100 + 1, 0);
}

// Midnight of the trading date that t belongs to under the security's session of today.
time32_t TradingDateStart(CStk& stk, time32_t t)
{
    const std::shared_ptr<CTradeSession> session = stk.GetTradeSession();
    if (!session || session->m_lists.empty()) return t;
    const TradeDateTime local = ToLocalDateTime(t);
    const TimeOfDay clock = TimeOfDayOf(local);
    auto day = std::chrono::floor<std::chrono::days>(local);
    if (session->m_lists.size() == 2) {
        const auto& first = session->m_lists[0].definitions;
        if (!first.empty() && clock >= first.front().first) day += std::chrono::days(1);
    } else if (session->m_clearJob >= session->m_closeJob) {
        if (session->IsBeforeCloseJob(local)) day -= std::chrono::days(1);
    } else if (clock < session->m_clearJob) {
        day -= std::chrono::days(1);
    }
    return DateTimeToTime(TradeDateTime(day));
}

// The start of the trading date of t: under the security's session when it has one, else
// local midnight.
time32_t DayStartOf(CStk& stk, time32_t t)
{
    if (stk.GetTradeSession()) return TradingDateStart(stk, t);
    const std::tm tm = LocalTm(t);
    return MakeTime((tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday, 0);
}

// Replay: the day bar of the day the ticks belong to shows only the trades up to the replay
// time; without any it is left out. Returns the new last index of the bars in range (past
// `last` when a recalled day's bar was added).
int RebuildReplayDay(CStk& stk, CStkHisData& bars, int last, time32_t replayTime)
{
    CStkMarketBase* market = stk.GetMarket();
    const std::shared_ptr<CStk> self = stk.weak_from_this().lock();
    const std::unique_ptr<CStkHisData> ticks = market && self ? market->BuildTickBars(self, PERIOD_TICK, 0) : nullptr;
    // A recalled day's ticks come cut at the recall time already; other days' bars stay whole
    // once the replay has passed the last trade.
    const bool cut = GetViewDay().bRecall;
    if (!ticks || ticks->IsEmpty() || (!cut && replayTime >= ticks->Last().time)) return last;
    const time32_t dayStart = DayStartOf(stk, ticks->Last().time);
    int day = 0;
    while (day <= last && bars[day].time < dayStart) ++day;
    // A recalled day whose day bar was never stored gets one from its ticks, after the kept bars.
    const bool added = day > last;
    const tagHISDATA blank{};
    if (added && (!cut || (day == bars.GetCount() && bars.Append(&blank, 1) != 1))) return last;
    tagHISDATA rebuilt = added ? tagHISDATA{} : bars[day];
    if (added) rebuilt.time = dayStart;
    int taken = 0;
    for (int i = 0; i < ticks->GetCount() && (*ticks)[i].time <= replayTime; ++i, ++taken) {
        const tagHISDATA& tick = (*ticks)[i];
        if (taken == 0) {
            rebuilt.fOpen = rebuilt.fHigh = rebuilt.fLow = tick.fClose;
            rebuilt.fVolume = rebuilt.fAmount = 0;
        }
        rebuilt.fHigh = std::max(rebuilt.fHigh, tick.fClose);
        rebuilt.fLow = std::min(rebuilt.fLow, tick.fClose);
        rebuilt.fClose = tick.fClose;
        rebuilt.fVolume += tick.fVolume;
        // A future's tick carries its open interest, not a share of the day's amount.
        rebuilt.fAmount = stk.IsFuturesLike() ? tick.fAmount : rebuilt.fAmount + tick.fAmount;
    }
    if (taken == 0) return day - 1;
    bars[day] = rebuilt;
    return added ? day : last;
}

// Training: open, high, low and close scaled by the factor.
void ScalePrices(CStkHisData& bars, float factor)
{
    for (int i = 0; i < bars.GetCount(); ++i) {
        tagHISDATA& bar = bars[i];
        bar.fOpen *= factor;
        bar.fHigh *= factor;
        bar.fLow *= factor;
        bar.fClose *= factor;
    }
}

// The replay as the store has it; nothing replays without a store.
tagRECALL_STATE ReplayState()
{
    const CStkData* store = GetStkData();
    return store ? store->GetRecallState().Get() : tagRECALL_STATE();
}

// Replay with a five-minute source: the stored bars end at the end time, and a bar cut by it
// is rebuilt from the stored one-minute bars up to that time, stamped with its slot's end.
void CutFiveMinuteBarsAt(CStk& stk, CStkHisData& bars, time32_t end)
{
    int keep = bars.GetCount();
    while (keep > 0 && bars[keep - 1].time > end) --keep;
    bars.SetCount(keep);
    const time32_t lastKept = keep ? bars.Last().time : 0;
    if (lastKept == end) return;
    const std::unique_ptr<CStkHisData> minutes = stk.LoadHisData(PERIOD_MIN1, 0);
    if (!minutes) return;
    const FoldRule rule = FoldRuleOf(stk);
    for (int i = 0; i < minutes->GetCount(); ++i) {
        const tagHISDATA& minute = (*minutes)[i];
        if (minute.time <= lastKept || minute.time > end) continue;
        const time32_t slotEnd = static_cast<time32_t>((minute.time / 60 - 1) / 5 + 1) * 300;
        if (!bars.IsEmpty() && bars.Last().time == slotEnd) {
            tagHISDATA& bar = bars[bars.GetCount() - 1];
            MergeHisData(bar, minute, rule.replaceAmount, rule.replaceCounts);
            bar.time = slotEnd;
        } else {
            tagHISDATA bar = minute;
            bar.time = slotEnd;
            bars.Append(&bar, 1);
        }
    }
}

// Replay: the source bars that begin at or after the end time are left out.
void DropBarsFrom(CStkHisData& bars, time32_t end)
{
    const int barSeconds = bars.GetKind() == PERIOD_MIN5 ? 300 : 60;
    int keep = bars.GetCount();
    while (keep > 0 && bars[keep - 1].time - barSeconds >= end) --keep;
    bars.SetCount(keep);
}

// Replay: the last bar of an unfinished group ends where its missing source bars would, as
// long as they follow without a pause; the remainder is then used up.
void CarryReplayBar(CStk& stk, CStkHisData& bars, bool fiveMinuteSource)
{
    const int minutesPerBar = fiveMinuteSource ? 5 : 1;
    const std::shared_ptr<CTradeSession> session = stk.GetTradeSession();
    const bool continuous = GetStkOptions().bContinuousGroups != 0;
    tagHISDATA& last = bars[bars.GetCount() - 1];
    for (int missing = bars.GetOpenRemainder() / minutesPerBar; missing > 0; --missing) {
        const time32_t next = last.time + minutesPerBar * 60;
        if (!continuous && session && !session->IsTradingTime(ToLocalDateTime(next))) break;
        last.time = next;
    }
    bars.SetOpenRemainder(0);
}

// The stored 1- or 5-minute bars to build on: the five-minute cache when filled.
std::unique_ptr<CStkHisData> LoadSourceBars(CStk& stk, int sourceKind, int requestKind, int count)
{
    if (sourceKind == PERIOD_MIN5)
        if (const std::shared_ptr<CStkHisData> cached = stk.GetMin5HisData(); cached && !cached->IsEmpty())
            return std::make_unique<CStkHisData>(*cached);
    int number = count;
    if (number <= 0) {
        const tagSTK_OPTIONS options = GetStkOptions();
        number = std::max(options.nMinuteBars, 0);
        if (options.bMinuteBarsWhileReceiving && !options.bReceiving) number = 0;
        if (requestKind == PERIOD_MIN5 && options.nMin5Bars == 0) number = 0;
        CStkMarketBase* market = stk.GetMarket();
        const std::shared_ptr<CStk> self = stk.weak_from_this().lock();
        const std::shared_ptr<CTradeSession> session = number > 0 && stk.HasClassBinding() ? stk.GetTradeSession() : nullptr;
        time32_t first = 0, last = 0;
        if (session && !session->m_minuteSlots.empty() && market && self
            && market->QueryStoredRange(self, sourceKind, first, last)
            && first > DateTimeToTime(session->m_minuteSlots.front().first)) {
            const int minutes = session->GetTotalMinutes();
            number += sourceKind == PERIOD_MIN1 ? minutes : minutes / 5;
        }
    }
    std::unique_ptr<CStkHisData> bars = stk.LoadHisData(sourceKind, number);
    if (bars && sourceKind == PERIOD_MIN5) stk.SetMin5HisData(std::make_unique<CStkHisData>(*bars));
    return bars;
}

// Today's bars from the ticks join the stored ones: after the last stored bar, or in a replay
// in place of every stored bar from the first tick bar on. True when any were appended.
bool JoinTickBars(CStkHisData& stored, const CStkHisData& tickBars, bool replay)
{
    const time32_t from = replay ? tickBars[0].time : stored.Last().time + 1;
    int keep = stored.GetCount();
    while (replay && keep > 0 && stored[keep - 1].time >= from) --keep;
    stored.SetCount(keep);
    int first = 0;
    while (first < tickBars.GetCount() && tickBars[first].time < from) ++first;
    return stored.Append(tickBars.GetData() + first, tickBars.GetCount() - first) > 0;
}

std::unique_ptr<CStkHisData> BuildIntradayPeriod(CStk& stk, tagPERIOD_REQUEST request)
{
    const bool replay = request.tReplay != 0;
    const tagCUSTOM_PERIODS periods = GetCustomPeriods();
    const bool hours = request.nKind == PERIOD_MULTI_MIN && periods.nMultiMinUnit == 1;
    // Hour bars without N take the configured number of hours.
    if (request.nKind == PERIOD_MULTI_MIN && request.nLength <= 0) request.nLength = periods.nMultiMinCount;
    const bool oneMinute = request.nKind == PERIOD_MIN1
                           || (request.nKind == PERIOD_MULTI_MIN && !hours && request.nLength % 5 != 0);
    const int sourceKind = oneMinute ? PERIOD_MIN1 : PERIOD_MIN5;
    const bool ticksOnly = request.nKind == PERIOD_MIN1 && GetStkOptions().bMin1FromTicks;

    CStkMarketBase* market = stk.GetMarket();
    const std::shared_ptr<CStk> self = stk.weak_from_this().lock();
    std::unique_ptr<CStkHisData> tickBars = market && self ? market->BuildTickBars(self, sourceKind, 0) : nullptr;
    if (tickBars && tickBars->IsEmpty()) tickBars.reset();
    std::unique_ptr<CStkHisData> source = ticksOnly ? nullptr : LoadSourceBars(stk, sourceKind, request.nKind, request.nCount);
    if (replay && source && sourceKind == PERIOD_MIN5) CutFiveMinuteBarsAt(stk, *source, request.tEnd);
    bool ticksAppended = false;
    if (source && !source->IsEmpty()) {
        if (tickBars) ticksAppended = JoinTickBars(*source, *tickBars, replay);
    } else {
        source = std::move(tickBars);
    }
    if (!source || source->IsEmpty()) return nullptr;
    source->SetKind(sourceKind);
    if (!replay) return stk.BuildPeriodData(source.get(), request);

    if (!ticksAppended) DropBarsFrom(*source, request.tEnd);
    if (source->IsEmpty()) return nullptr;
    request.tEnd = 0;
    std::unique_ptr<CStkHisData> result = stk.BuildPeriodData(source.get(), request);
    if (result && !result->IsEmpty() && result->GetOpenRemainder() > 0 && stk.HasClassBinding())
        CarryReplayBar(stk, *result, sourceKind == PERIOD_MIN5);
    return result;
}

std::unique_ptr<CStkHisData> BuildDayPeriod(CStk& stk, tagPERIOD_REQUEST request, int callerKind)
{
    auto source = std::make_unique<CStkHisData>();
    if (const std::shared_ptr<CStkHisData> cached = stk.GetDayHisData(); cached && !cached->IsEmpty()) {
        source->CopyFrom(cached.get());
    } else if (std::unique_ptr<CStkHisData> loaded = stk.LoadHisData(PERIOD_DAY, 0)) {
        stk.CalcSplitPrevCloses(*loaded);
        source = std::move(loaded);
    }
    source->SetKind(PERIOD_DAY);
    stk.MergeHisData(*source);
    if (source->IsEmpty()) return nullptr;
    stk.SetDayHisData(std::make_unique<CStkHisData>(*source));
    if (request.tEnd && (IsIntradayKind(callerKind) || request.tReplay) && stk.HasClassBinding())
        request.tEnd = TradingDateStart(stk, request.tEnd);
    return stk.BuildPeriodData(source.get(), request);
}

}  // namespace

std::unique_ptr<CStkHisData> CStk::GetPeriodData(int kind, int count, int splitMode, time32_t end, time32_t start,
                                                 bool scalePrices, bool fillGaps, bool appendSimulated, int n,
                                                 int callerKind)
{
    if (!IsValidPeriodKind(kind)) return nullptr;
    if (GetKind() == STK_KIND_OPTION) start = std::max(start, OptionStartLimit(m_strCode));
    CMyCriticalSection guard(GetHistoryLock());
    const tagRECALL_STATE replay = ReplayState();
    // A replay hides what lies after the time it has reached; a recalled day shows as a replay
    // that has reached the day's end: nothing after it, its own bars from its ticks.
    const time32_t cut = replay.bReplay            ? replay.tReplay
                         : replay.ShowsRecalledDay() ? MakeTime(replay.nRecallDay, 235959)
                                                     : 0;
    tagPERIOD_REQUEST request;
    request.nKind = kind;
    request.nCount = count;
    request.nSplitMode = splitMode;
    request.tEnd = cut && !end ? cut : end;
    request.tStart = start;
    request.bScalePrices = scalePrices;
    request.bFillGaps = fillGaps;
    request.bAppendSimulated = appendSimulated;
    request.nLength = n;
    request.tReplay = cut;

    std::unique_ptr<CStkHisData> result;
    if (kind == PERIOD_TREND || kind == PERIOD_TICK || kind == PERIOD_MULTI_SEC) {
        CStkMarketBase* market = GetMarket();
        const std::shared_ptr<CStk> self = Handle();
        result = market && self ? market->BuildTickBars(self, kind, kind == PERIOD_MULTI_SEC ? n : 0) : nullptr;
    } else if (kind < PERIOD_DAY || kind == PERIOD_MULTI_MIN) {
        result = BuildIntradayPeriod(*this, request);
    } else {
        result = BuildDayPeriod(*this, request, callerKind);
    }
    if (!result || result->IsEmpty()) return nullptr;
    result->SetKind(kind);
    if (replay.bReplay && replay.bTraining && scalePrices && replay.fTrainingFactor != 1) ScalePrices(*result, replay.fTrainingFactor);
    return result;
}

std::unique_ptr<CStkHisData> CStk::BuildPeriodData(const CStkHisData* source, const tagPERIOD_REQUEST& request)
{
    if (!source || source->IsEmpty()) return nullptr;
    auto bars = std::make_unique<CStkHisData>();
    bars->CopyFrom(source);
    const int kind = request.nKind;
    if (!request.bPrepared) {
        ApplyExRights(*bars, request.nSplitMode);
        if (bars->IsEmpty()) return nullptr;
        // A plain day request needs nothing more (gap filling and simulated bars still do).
        if (bars->GetKind() == PERIOD_DAY && kind == PERIOD_DAY && request.nCount == 0 && !request.tEnd
            && !request.tStart && !request.bScalePrices && !request.bFillGaps && !request.bAppendSimulated)
            return bars;
        if (request.tEnd && request.tEnd < (*bars)[0].time) return nullptr;
        if (request.tStart && request.tStart > bars->Last().time) return nullptr;
        const int n = bars->GetCount();
        int first = 0;
        int last = n - 1;
        if (request.tEnd) {
            last = std::max(bars->FindTime(request.tEnd, 1, 0), 0);
            if (kind == PERIOD_DAY && HasTwoSessions() && last < n - 1
                && CompareTimeInCycle((*bars)[last].time, request.tEnd, PERIOD_DAY, 0) < 0)
                ++last;
            if (kind == PERIOD_DAY && request.tReplay) last = RebuildReplayDay(*this, *bars, last, request.tReplay);
        }
        if (request.tStart) first = std::max(bars->FindTime(request.tStart, 1, 0), 0);
        if (kind == PERIOD_DAY && request.nCount > 0) first = std::max(first, last + 1 - request.nCount);
        if (first > last) return nullptr;
        bars->CopyFrom(bars.get(), first, last);
    }
    if (request.bAppendSimulated && kind > PERIOD_TICK) {
        for (const tagHISDATA& bar : m_simulatedBars)
            if (bars->IsEmpty() || bar.time > bars->Last().time) bars->Append(&bar, 1);
    }
    if (request.bFillGaps && kind >= PERIOD_DAY && kind != PERIOD_MULTI_MIN) FillGaps(*bars);
    switch (kind) {
    case PERIOD_MIN1:
    case PERIOD_MIN5:
    case PERIOD_DAY:
        break;
    case PERIOD_WEEK:
    case PERIOD_MONTH:
    case PERIOD_YEAR:
        FoldCalendar(*this, *bars, kind);
        break;
    case PERIOD_MULTI_DAY:
        BuildMultiDayData(*bars, request.nLength);
        break;
    default:
        if (kind < PERIOD_DAY || kind == PERIOD_MULTI_MIN) FoldIntraday(*this, *bars, request);
        break;
    }
    return bars;
}

CStkHisData& CStk::BuildMultiDayData(CStkHisData& bars, int n)
{
    const tagCUSTOM_PERIODS periods = GetCustomPeriods();
    const int mode = n == -1 ? 0 : n == -2 ? 1 : periods.nMultiDayKind;
    const int count = bars.GetCount();
    std::vector<char> opens(count, 0);
    const std::vector<char> lunar = periods.nLunarMode == 1 && n >= 0 ? LunarGroups(bars, periods.nLunarLineKind)
                                                                   : std::vector<char>();
    if (!lunar.empty()) {
        opens = lunar;
    } else if (mode == 2) {
        if (n <= 0) n = periods.nMultiDayCount;
        if (periods.nMultiDayUnit >= 1 && periods.nMultiDayUnit <= 3) {
            tagPERIOD_REQUEST plain;
            plain.nKind = PERIOD_DAY + periods.nMultiDayUnit;
            plain.bPrepared = true;
            if (std::unique_ptr<CStkHisData> folded = BuildPeriodData(&bars, plain)) bars.CopyFrom(folded.get());
        }
        opens = CountGroups(bars.GetCount(), std::max(n, 1), GetStkOptions().bMultiDayRemainderFirst != 0);
    } else {
        // Quarters (mode 0) or half-years (mode 1) of each year.
        const int months = mode == 0 ? 3 : 6;
        auto periodOf = [&](int i) {
            const std::tm tm = LocalTm(bars[i].time);
            return tm.tm_year * 12 + tm.tm_mon / months;
        };
        for (int i = 1; i < count; ++i) opens[i] = periodOf(i) != periodOf(i - 1);
    }
    FoldBars(bars, opens, FoldRuleOf(*this));
    bars.SetKind(PERIOD_MULTI_DAY);
    return bars;
}
