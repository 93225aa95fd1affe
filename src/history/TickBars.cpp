// Bars from ticks: the shared walk, one bar per tick, the extensions and the merge of
// one-minute bars. The time bars are in TickTimeBars.cpp.
#include "history/TickBars.h"

#include <algorithm>
#include <cstring>

#include "BaseObject/MergeHisData.h"
#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "foundation/MyCriticalSection.h"
#include "history/StkTickData.h"
#include "history/TickBarWalk.h"

namespace {

constexpr int kTickBarSpare = 100;

// Must run before walk.Take of the same tick, because volume and amount are differences against
// the totals the walk still holds: a cumulative volume of 500 after 420 gives a bar of 80.
tagHISDATA TickBar(const tagTICK_BAR_CONTEXT& c, const tagTICK_WALK& walk, const tagTICKDATA& tick)
{
    tagHISDATA bar{};
    bar.time = tick.time;
    bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = tick.fPrice;
    bar.fVolume = walk.VolumeOf(tick, c);
    bar.fAmount = walk.AmountOf(tick, c);
    if (c.index) TickCounts(tick, bar);
    else bar.counts.nTrades = c.futures ? 0 : 1;
    return bar;
}

// Kind 2: an incremental build goes on with the tick after the bars it has.
int BuildTickByTick(const tagTICK_BAR_CONTEXT& c, CStkHisData& bars, const CStkTickData& ticks, bool incremental)
{
    const int n = ticks.GetCount();
    tagTICK_WALK walk;
    int count = 0;
    if (incremental && bars.GetCount() > 0) {
        count = bars.GetCount();
        if (bars.GetCapacity() < n && !bars.SetSize(n + kTickBarSpare, bars.HasExtData())) return 0;
        if (count <= n) {
            // Restores the totals of the last tick counted; from a fresh walk the first new bar
            // would carry the whole cumulative volume instead of its own share.
            walk.Take(ticks[count - 1], c);
            walk.tAccepted = ticks[count - 1].time;
        }
    } else if (!bars.SetSize(n + kTickBarSpare, c.withExt)) {
        return 0;
    }
    for (int i = count; i < n; ++i) {
        const tagTICKDATA& tick = ticks[i];
        if (IsPastRecall(c, tick, count > 0)) break;
        // A rejected tick gives no bar but still resets the base: after a total of 500 and then
        // 100 (rejected), a tick at 130 gives a volume of 30.
        if (!walk.Accept(tick, c)) continue;
        bars[count] = TickBar(c, walk, tick);
        if (bars.HasExtData()) MakeBarExtFromTick(tick, bars.GetExtData()[count], c.index);
        walk.Take(tick, c);
        ++count;
    }
    bars.SetCount(count);
    return count;
}

bool IsFlatBar(const tagHISDATA& bar, bool index)
{
    return bar.fVolume == 0 && (!index || bar.fAmount == 0) && bar.fOpen == bar.fHigh && bar.fOpen == bar.fLow
           && bar.fOpen == bar.fClose;
}

// Merges bars whose end times fall in the same n-minute clock slot. Only the previous output bar
// is compared, so the bars must be in time order; out never passes i, so no unread bar is
// overwritten.
int MergeClockSlots(CStkHisData& bars, int n, bool futures, bool replaceCounts)
{
    const long long span = n * 60LL;
    // Times are interval ends, so one second is taken off to keep a bar ending on the boundary in
    // the slot it closes: with n = 5, ends 60 to 300 fall in slot 0 and 360 in slot 1.
    auto slotOf = [span](const tagHISDATA& bar) { return (static_cast<long long>(bar.time) - 1) / span; };
    int out = 0;
    for (int i = 0; i < bars.GetCount(); ++i) {
        if (out > 0 && slotOf(bars[out - 1]) == slotOf(bars[i]))
            MergeHisData(bars[out - 1], bars[i], futures, replaceCounts);
        else
            bars[out++] = bars[i];
    }
    return out;
}

// Groups of n bars; a group that is still flat takes its first active bar whole.
int MergeGroups(CStkHisData& bars, int n, bool futures, bool replaceCounts, bool index)
{
    int out = 0;
    for (int start = 0; start < bars.GetCount(); start += n) {
        tagHISDATA merged = bars[start];
        // The last group may be short: 7 bars with n = 5 give groups of 5 and 2.
        const int end = std::min(start + n, bars.GetCount());
        for (int i = start + 1; i < end; ++i) {
            // Replacing instead of merging keeps the price of the flat minutes out of the group's
            // open, high and low.
            if (IsFlatBar(merged, index) && !IsFlatBar(bars[i], index)) merged = bars[i];
            else MergeHisData(merged, bars[i], futures, replaceCounts);
        }
        bars[out++] = merged;
    }
    return out;
}

}  // namespace

// The quote is copied under the tick lock so that the whole build works from one consistent
// record.
tagTICK_BAR_CONTEXT MakeTickBarContext(CStk& stk, bool withExt, int kind, bool prevDay)
{
    tagSTK_REPORT quote;
    {
        CMyCriticalSection guard(stk.GetTickLock());
        quote = prevDay ? stk.GetReport2() : stk.GetReport();
    }
    const bool noVolume = stk.HasFlag(STK_FLAG_NO_VOLUME);
    return {stk,     quote, stk.IsIndex(), stk.IsFuturesLike(), noVolume, withExt && kind <= PERIOD_MIN1 && !noVolume,
            GetViewDay()};
}

void TickCounts(const tagTICKDATA& tick, tagHISDATA& bar)
{
    std::memcpy(&bar.counts, reinterpret_cast<const BYTE*>(&tick) + kIndexAdvanceOffset, sizeof bar.counts);
}

// Both 16-bit counts are read as one 32-bit value, so either being nonzero is enough: 0 and 3 give
// true.
bool HasTickCounts(const tagTICKDATA& tick)
{
    DWORD both = 0;
    std::memcpy(&both, reinterpret_cast<const BYTE*>(&tick) + kIndexAdvanceOffset, sizeof both);
    return both != 0;
}

std::unique_ptr<CStkHisData> TicksToHisData(CStk& stk, const CStkTickData* ticks, int kind, bool prevDay,
                                            std::unique_ptr<CStkHisData> bars, bool incremental, int seconds)
{
    const tagVIEW_DAY view = GetViewDay();
    if (!ticks || ticks->GetCount() <= 0 || (view.bRecall && view.tRecall < (*ticks)[0].time)) {
        if (bars) bars->SetCount(0);
        return bars;
    }
    if (!bars) bars = std::make_unique<CStkHisData>();
    BuildBarsFromTicks(stk, true, *bars, *ticks, kind, prevDay, incremental, seconds);
    return bars;
}

int BuildBarsFromTicks(CStk& stk, bool withExt, CStkHisData& bars, const CStkTickData& ticks, int kind,
                       bool prevDay, bool incremental, int seconds)
{
    // Set before the early return, so that a result without bars still has the kind asked for.
    bars.SetKind(kind);
    if (ticks.GetCount() <= 0) {
        bars.SetCount(0);
        return 0;
    }
    const tagTICK_BAR_CONTEXT c = MakeTickBarContext(stk, withExt, kind, prevDay);
    if (kind == PERIOD_TICK) return BuildTickByTick(c, bars, ticks, incremental);
    return BuildTimeBars(c, bars, ticks, kind, prevDay, incremental, seconds);
}

int MergeMinuteBars(CStk& stk, CStkHisData& bars, int n)
{
    if (n <= 1 || bars.IsEmpty()) return bars.GetCount();
    CStkMarketBase* market = stk.GetMarket();
    const bool futures = stk.IsFuturesLike();
    // Compared by identity: the counts are replaced only for the market's own index security.
    const bool marketIndex = market && market->GetIndexStk().get() == &stk;
    const int count = market && market->HasClockAlignedBars()
                          ? MergeClockSlots(bars, n, futures, marketIndex)
                          : MergeGroups(bars, n, futures, marketIndex, stk.IsIndex());
    bars.SetCount(count);
    constexpr time32_t kFiveMinutes = 300;
    tagHISDATA& last = bars[count - 1];
    // A last bar that ends inside its five minutes is stamped with their end: a remainder of 120
    // seconds moves it on by 180.
    if (n == 5 && last.time % kFiveMinutes != 0) last.time += kFiveMinutes - last.time % kFiveMinutes;
    return count;
}

void MakeBarExtFromTick(const tagTICKDATA& tick, tagHISDATA_EXT& ext, bool index)
{
    // Cleared first, since an index fills only two volumes and the side, and the rest must read as
    // zero.
    ext = tagHISDATA_EXT{};
    if (index) {
        ext.fBuyVolume[0] = tick.fBidVolume[0];
        ext.fSellVolume[0] = tick.fBidVolume[1];
    } else {
        std::memcpy(ext.fBuyPrice, tick.fBidPrice, sizeof ext.fBuyPrice);
        std::memcpy(ext.fBuyVolume, tick.fBidVolume, sizeof ext.fBuyVolume);
        std::memcpy(ext.fSellPrice, tick.fAskPrice, sizeof ext.fSellPrice);
        std::memcpy(ext.fSellVolume, tick.fAskVolume, sizeof ext.fSellVolume);
    }
    // Only the low two bits count: raw 0 to 3 become -1 to 2.
    ext.nSide = (tick.nSide & 3) - 1;
}
