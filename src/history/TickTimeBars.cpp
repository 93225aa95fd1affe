// Bars from ticks on the session clock (kinds 1, 3 to 7 and 14): bar times from the session
// table, each accepted tick in the first bar that ends at or after it, flat bars between.
#include <algorithm>
#include <memory>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/TradeHours.h"
#include "BaseObject/TradeSession.h"
#include "foundation/CycleHelpers.h"
#include "history/HisBarOptions.h"
#include "history/MarketStorage.h"
#include "history/StkTickData.h"
#include "history/TickBarWalk.h"
#include "history/TickBars.h"

namespace {

constexpr float kPriceEpsilon = 0.0001f;
constexpr time32_t kQuietSeconds = 60;

// The bars being laid: how many have times, the price of a flat bar (the last trade's, at first
// the previous close or the base price), the base price the day's first bar opens at, the last
// open interest, and the bar the last tick went to.
struct tagBAR_LAYING {
    const tagTICK_BAR_CONTEXT& c;
    CStkHisData& bars;
    int count;
    float flat;
    float base;
    float openInterest;
    int current = -1;
};

// The end of the bars: the last tick raised to the latest quote time the market (or, in a market
// of the fractional feed with two sessions, the security's session) has seen; while today's
// session runs without news for a minute, now. A feed that brought a quote within that minute
// is not quiet, however far its times lie behind the clock (a replayed day): the minutes after
// its time have not traded yet.
time32_t EndTime(const tagTICK_BAR_CONTEXT& c, const CStkTickData& ticks)
{
    if (c.view.bRecall) return c.view.tRecall;
    time32_t end = ticks[ticks.GetCount() - 1].time;
    CStkMarket* market = GetStkMarketOf(c.stk);
    if (c.stk.GetKind() == STK_KIND_FX || !market) return end;
    const time32_t latest = market->GetLatestQuoteTime();
    if (!market->GetConfig()) return std::max(end, latest);
    const std::shared_ptr<CTradeSession> session = c.stk.GetTradeSession();
    const bool sessionTime = session && session->IsTwoSegment() && market->IsTaviFormat();
    end = std::max(end, sessionTime ? static_cast<time32_t>(session->m_tickTime) : latest);
    if (!session || session->m_lists.empty()) return end;
    const auto& segments = session->m_lists[session->IsTwoSegment() ? 1 : 0].segments;
    if (segments.empty()) return end;
    const time32_t first = DateTimeToTime(segments.front().first);
    const time32_t last = DateTimeToTime(segments.back().second);
    const time32_t now = Time32Now();
    const bool quiet = market->GetQuoteArrival() < now - kQuietSeconds;
    if (quiet && end < now - kQuietSeconds && end >= first && end <= last) end = std::min(now, last);
    return end;
}

float FlatPrice(const tagTICK_BAR_CONTEXT& c, float base)
{
    if (c.stk.GetKind() == STK_KIND_FUTURE && c.stk.HasFlag(STK_FLAG_SPREAD)) return base;
    if (GetHisBarOptions().nTickBasePrice == 0 && c.quote.fPrevClose > kPriceEpsilon) return c.quote.fPrevClose;
    return base;
}

void FillFlat(tagBAR_LAYING& l, int i)
{
    tagHISDATA& bar = l.bars[i];
    bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = l.flat;
    bar.fVolume = 0;
    bar.fAmount = l.c.futures ? l.openInterest : 0;
    bar.counts.nTrades = 0;
    if (l.c.index && i > 0) bar.counts = l.bars[i - 1].counts;
    if (l.bars.HasExtData()) l.bars.GetExtData()[i] = i > 0 ? l.bars.GetExtData()[i - 1] : tagHISDATA_EXT{};
}

// Fills the bars after the current one up to end (excluded) as flat bars.
void FillFlatUpTo(tagBAR_LAYING& l, int end)
{
    while (l.current + 1 < end) FillFlat(l, ++l.current);
}

void OpenBar(tagBAR_LAYING& l, int i, const tagTICKDATA& tick, const tagTICK_WALK& walk, bool firstOfDay)
{
    tagHISDATA& bar = l.bars[i];
    const float price = tick.fPrice;
    bar.fOpen = firstOfDay ? l.base : price;
    bar.fHigh = firstOfDay ? std::max(price, l.base) : price;
    bar.fLow = firstOfDay ? std::min(price, l.base) : price;
    bar.fClose = price;
    bar.fVolume = walk.VolumeOf(tick, l.c);
    bar.fAmount = walk.AmountOf(tick, l.c);
    bar.counts.nTrades = l.c.futures ? 0 : 1;
    if (!l.c.index) return;
    if (HasTickCounts(tick)) TickCounts(tick, bar);
    else bar.counts = i > 0 ? l.bars[i - 1].counts : tagHISDATA{}.counts;
}

inline void AddToBar(const tagTICK_BAR_CONTEXT& c, tagHISDATA& bar, const tagTICKDATA& tick, const tagTICK_WALK& walk)
{
    bar.fVolume += walk.VolumeOf(tick, c);
    bar.fAmount = c.futures ? tick.fAmount : bar.fAmount + walk.AmountOf(tick, c);
    const float price = tick.fPrice;  // a copy: the packed field may lie unaligned
    if (price > bar.fHigh) bar.fHigh = price;
    if (price < bar.fLow) bar.fLow = price;
    bar.fClose = price;
    if (c.index) {
        if (HasTickCounts(tick)) TickCounts(tick, bar);
    } else if (!c.futures) {
        ++bar.counts.nTrades;
    }
}

// Flat bars after a traded one stand at its last price (and open interest).
void CarryLastTrade(tagBAR_LAYING& l)
{
    if (l.current < 0) return;
    l.flat = l.bars[l.current].fClose;
    if (l.c.futures) l.openInterest = l.bars[l.current].fAmount;
}

// The further ticks of a bar (those up to its end; the last bar takes all), summed in a copy of
// it; the index of the first tick after them. History recall may stop them.
int SumBarTicks(const tagTICK_BAR_CONTEXT& c, tagHISDATA& bar, bool lastBar, const CStkTickData& ticks, int k,
                tagTICK_WALK& walk, int& lastTaken, bool& stopped)
{
    tagHISDATA sum = bar;
    for (; k < ticks.GetCount() && (lastBar || ticks[k].time <= sum.time); ++k) {
        const tagTICKDATA& tick = ticks[k];
        if (IsPastRecall(c, tick, true)) {
            stopped = true;
            break;
        }
        if (!walk.Accept(tick, c)) continue;
        AddToBar(c, sum, tick, walk);
        walk.Take(tick, c);
        lastTaken = k;
    }
    bar = sum;
    return k;
}

// Lays the ticks into the bars, each into the first bar that ends at or after it (the last bar
// takes what comes later); the index of the last bar a tick went to (-1: none).
int LayTicks(tagBAR_LAYING& l, const CStkTickData& ticks)
{
    const tagTICK_BAR_CONTEXT& c = l.c;
    tagHISDATA* const bars = l.bars.GetData();
    tagHISDATA_EXT* const ext = l.bars.GetExtData();
    const int lastBar = l.count - 1;
    tagTICK_WALK walk;
    bool stopped = false;
    for (int k = 0; k < ticks.GetCount() && !stopped;) {
        const tagTICKDATA& tick = ticks[k];
        if (IsPastRecall(c, tick, l.current >= 0)) break;
        if (!walk.Accept(tick, c)) {
            ++k;
            continue;
        }
        const bool firstOfDay = l.current < 0;
        int i = std::max(l.current, 0);
        while (i < lastBar && bars[i].time < tick.time) ++i;
        CarryLastTrade(l);
        FillFlatUpTo(l, i);
        OpenBar(l, i, tick, walk, firstOfDay);
        l.current = i;
        walk.Take(tick, c);
        int lastTaken = k;
        k = SumBarTicks(c, bars[i], i == lastBar, ticks, k + 1, walk, lastTaken, stopped);
        if (ext) MakeBarExtFromTick(ticks[lastTaken], ext[i], c.index);
    }
    CarryLastTrade(l);
    const int lastTicked = l.current;
    FillFlatUpTo(l, l.count);
    return lastTicked;
}

// A flat last bar that opens a session the end has not reached yet is not shown.
bool OpensUnreachedSession(const tagTRADE_TIME& hours, BOOL otherDay, time32_t barTime, int step, time32_t end)
{
    const auto& table = otherDay ? hours.tOtherTimes : hours.tTimes;
    for (int i = 0; i < TradeSegmentCount(hours); ++i)
        if (barTime == table[i][0] + step && end < table[i][0]) return true;
    return false;
}

// Futures and options close the day's last bar at the settlement price when the option asks.
void ApplySettlement(const tagTICK_BAR_CONTEXT& c, const tagTRADE_TIME& hours, BOOL otherDay, tagHISDATA& last)
{
    const int kind = c.stk.GetKind();
    const int segments = TradeSegmentCount(hours);
    const float settlement = c.quote.fAvgPrice;
    if ((kind != STK_KIND_FUTURE && kind != STK_KIND_OPTION) || settlement <= 0 || segments == 0) return;
    const time32_t close = (otherDay ? hours.tOtherTimes : hours.tTimes)[segments - 1][1];
    if (last.time < close || !GetHisBarOptions().bOtherSettlement) return;
    last.fClose = settlement;
    if (settlement > last.fHigh) last.fHigh = settlement;
    if (settlement < last.fLow) last.fLow = settlement;
}

// The ticks the tick store added last go into the last bar.
int FoldAddedTicks(const tagTICK_BAR_CONTEXT& c, CStkHisData& bars, const CStkTickData& ticks)
{
    const int n = ticks.GetCount();
    const int from = n - std::clamp(ticks.GetAdded(), 0, n);
    tagTICK_WALK walk;
    if (from > 0) {
        walk.Take(ticks[from - 1], c);
        walk.tAccepted = ticks[from - 1].time;
    }
    const int last = bars.GetCount() - 1;
    for (int k = from; k < n; ++k) {
        const tagTICKDATA& tick = ticks[k];
        if (IsPastRecall(c, tick, true)) break;
        if (!walk.Accept(tick, c)) continue;
        AddToBar(c, bars[last], tick, walk);
        if (bars.HasExtData()) MakeBarExtFromTick(tick, bars.GetExtData()[last], c.index);
        walk.Take(tick, c);
    }
    return bars.GetCount();
}

int MinutesOfKind(int kind)
{
    switch (kind) {
    case PERIOD_MIN5: return 5;
    case PERIOD_MIN15: return 15;
    case PERIOD_MIN30: return 30;
    case PERIOD_MIN60: return 60;
    default: return 1;
    }
}

}  // namespace

int BuildTimeBars(const tagTICK_BAR_CONTEXT& c, CStkHisData& bars, const CStkTickData& ticks, int kind, bool prevDay,
                  bool incremental, int seconds)
{
    const int n = ticks.GetCount();
    if (incremental && !bars.IsEmpty() && bars.Last().time >= ticks[n - 1].time) return FoldAddedTicks(c, bars, ticks);
    int step = 60;
    if (kind == PERIOD_MULTI_SEC) step = seconds > 0 ? seconds : GetCustomPeriods().nMultiSecCount;
    // The end first: it chooses the session of the quote's day, whose hours the bars follow. The
    // previous day ends at its close, a recalled one at the recall time.
    const time32_t end = prevDay && !c.view.bRecall ? 0 : EndTime(c, ticks);
    const std::shared_ptr<tagTRADE_TIME> hours = c.stk.GetTradeTime();
    const int minutes = hours ? std::max(static_cast<int>(hours->nTotalMinutes), 0) : 0;
    const int capacity = kind == PERIOD_MULTI_SEC && step > 0 ? (60 / step + 1) * (minutes + 1) : minutes + 1;
    if (!hours || step <= 0 || !bars.SetSize(capacity, c.withExt)) {
        bars.SetCount(0);
        return 0;
    }
    const BOOL otherDay = prevDay ? TRUE : FALSE;
    int count = FillBarTimes(*hours, bars.GetData(), sizeof(tagHISDATA), capacity, step, end, otherDay);
    if (count == 0) {
        bars.SetCount(0);
        return 0;
    }
    const float base = c.quote.fOpen > kPriceEpsilon ? c.quote.fOpen : ticks[0].fPrice;
    tagBAR_LAYING laying{c, bars, count, FlatPrice(c, base), base, c.futures ? c.quote.fTotalValue : 0};
    const int lastTicked = LayTicks(laying, ticks);
    if (lastTicked < count - 1 && end > 0 && OpensUnreachedSession(*hours, otherDay, bars[count - 1].time, step, end))
        --count;
    bars.SetCount(count);
    if (count > 0) ApplySettlement(c, *hours, otherDay, bars[count - 1]);
    const int merged = MinutesOfKind(kind);
    return merged > 1 ? MergeMinuteBars(c.stk, bars, merged) : count;
}
