// Ex-rights adjustment of a security's bars and the edits of its ex-rights records.
#include "BaseObject/Stk.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/SplitCache.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/StkOptions.h"
#include "foundation/NumberText.h"
#include "foundation/TimeHelpers.h"

namespace {

// Bits of the flag word stored with the bars. ApplyExRights compares the whole word with the
// stored one to see whether the bars were built under other settings.
enum : int {
    kSplitAdjusted = 0x1,
    kSplitBackward = 0x2,
    kSplitVolume = 0x4,
    kSplitProportional = 0x8,
    kSplitKeepAmount = 0x20,
};

// The values that the nSplitType options take, one for each date range in ApplyExRights.
enum : int { kRangeNone = 0, kRangeForward = 1, kRangeBackward = 2 };
constexpr int kMaxRoundDecimals = 6;

// s and c of one record: backward P' = P * s - c, forward P' = (P + c) / s.
struct SplitTerms {
    float s = 1;
    // Subscription money paid in minus cash paid out, per old share. It is negative for a pure
    // cash dividend.
    float c = 0;
    float plainS = 1;  // s before the proportional form replaced it
};

SplitTerms TermsOf(const tagSPLITDATA& split, float prevClose, bool proportional)
{
    SplitTerms terms;
    terms.s = 1 + split.fBonusShares + split.fEmployeeShares;
    terms.c = split.fSubscriptionPrice * split.fEmployeeShares - split.fCashDividend;
    terms.plainS = terms.s;
    // Without a previous close, or with a reference price of 0, there is no ratio to form and the
    // plain terms stay.
    if (proportional && prevClose > 0) {
        const float reference = (prevClose + terms.c) / terms.s;
        if (reference != 0) {
            terms.s = prevClose / reference;
            terms.c = 0;
        }
    }
    return terms;
}

// Two decimals give a step of 0.01. Beyond six decimals the step stays at 0.000001.
float PriceStep(int decimals)
{
    return static_cast<float>(std::pow(10.0, -std::min(decimals, kMaxRoundDecimals)));
}

// Both ends are included. AdjustBarsBy calls this once after all records are applied, so rounding
// errors do not build up from record to record.
void RoundPrices(tagHISDATA* bars, int from, int to, float step)
{
    auto round = [step](float& value) { value = static_cast<float>(RoundFloatToInt(value / step)) * step; };
    for (int i = from; i <= to; ++i) {
        round(bars[i].fOpen);
        round(bars[i].fHigh);
        round(bars[i].fLow);
        round(bars[i].fClose);
    }
}

// Only the adjusted bit depends on the mode. The other bits mirror the user's options even when no
// adjustment is made.
int SplitFlags(int mode)
{
    const tagSTK_OPTIONS options = GetStkOptions();
    int flags = mode > 0 ? kSplitAdjusted : 0;
    if (options.bSplitBackward) flags |= kSplitBackward;
    if (options.bSplitVolume) flags |= kSplitVolume;
    if (options.bSplitProportional) flags |= kSplitProportional;
    if (options.bSplitKeepAmount) flags |= kSplitKeepAmount;
    return flags;
}

bool SameDay(time32_t a, time32_t b)
{
    return CompareTimeInCycle(a, b, PERIOD_DAY, 0) == 0;
}

}  // namespace

// The result is never null, and the list behind it is never changed in place. A caller that keeps
// the handle can go on reading its list while SetSplits puts a new one in place.
CStk::SplitList CStk::GetSplits() const
{
    static const SplitList kNoSplits = std::make_shared<const std::vector<tagSPLITDATA>>();
    std::lock_guard guard(m_splitLock);
    return m_splits ? m_splits : kNoSplits;
}

// Does not sort. The list must come newest first, because ApplyExRights takes the front as the
// newest record and AdjustBarsBy relies on the order in both directions.
void CStk::SetSplits(std::vector<tagSPLITDATA> splits)
{
    SplitList list = std::make_shared<const std::vector<tagSPLITDATA>>(std::move(splits));
    std::lock_guard guard(m_splitLock);
    m_splits.swap(list);  // readers may still hold the old list: release it outside the lock
}

void CStk::AdjustBarsForSplits(tagHISDATA* bars, int count, int kind, int flags, bool backward)
{
    // The handle returned by GetSplits lives until the call ends, which keeps the list valid even
    // if it is replaced meanwhile.
    AdjustBarsBy(*GetSplits(), bars, count, kind, flags, backward);
}

// Backward keeps the oldest bars as traded and raises the bars from each ex date on. Forward keeps
// the newest bars and restates those before each ex date. The bars are changed in place, so
// running it twice on the same bars would adjust them twice.
void CStk::AdjustBarsBy(const std::vector<tagSPLITDATA>& splits, tagHISDATA* bars, int count, int kind, int flags,
                        bool backward)
{
    if (!bars || count <= 0 || splits.empty()) return;
    const float step = PriceStep(GetPriceDecimals());
    tagSTK_CATEGORY category;
    GetCategoryTerms(category);
    const float unit = static_cast<float>(std::max(category.nUnit, 1));
    const bool proportional = (flags & kSplitProportional) != 0;
    int lastFirst = -1;

    if (backward) {
        // In this order the close before the ex date is still the traded one when TermsOf reads
        // it, since newer records have changed later bars only. Older records then act on top of
        // the newer ones.
        for (const tagSPLITDATA& split : splits) {  // newest first
            const int r = FindTimeIndex(kind, bars, sizeof(tagHISDATA), count, split.time, 0, 0);
            // The terms need the close of the bar before, so a record that falls on the first bar
            // or is not found is skipped.
            if (r <= 0) continue;
            const SplitTerms terms = TermsOf(split, bars[r - 1].fClose, proportional);
            for (int i = r; i < count; ++i) {
                tagHISDATA& bar = bars[i];
                for (float* price : {&bar.fClose, &bar.fOpen, &bar.fHigh, &bar.fLow}) *price = *price * terms.s - terms.c;
                // The amount is estimated again from the middle of the new high and low. The
                // volume stays as it was, and the volume flags play no part in this direction.
                bar.fAmount = (bar.fHigh + bar.fLow) / 2 * bar.fVolume * unit;
            }
            lastFirst = r;
        }
        if (lastFirst >= 0) RoundPrices(bars, lastFirst, count - 1, step);
        return;
    }

    // The mirror of the backward walk: older records have touched earlier bars, so the close read
    // for a later ex date is normally still the traded one.
    for (auto it = splits.rbegin(); it != splits.rend(); ++it) {  // oldest first
        const tagSPLITDATA& split = *it;
        // An ex date after the last bar's day has not taken effect within these bars.
        if (CompareTimeInCycle(split.time, bars[count - 1].time, PERIOD_DAY, 0) > 0) continue;
        int r = FindTimeIndex(kind, bars, sizeof(tagHISDATA), count, split.time, 1, 0);
        if (r < 0 || r >= count) continue;
        // A bar on the ex date already trades at the new price, so the adjusted range ends one bar
        // earlier. For bars on the 3rd, 4th and 5th and an ex date on the 4th, r goes from 1 to 0.
        if (SameDay(bars[r].time, split.time)) --r;
        if (r < 0) continue;
        const SplitTerms terms = TermsOf(split, bars[r].fClose, proportional);
        for (int i = r; i >= 0; --i) {
            tagHISDATA& bar = bars[i];
            for (float* price : {&bar.fClose, &bar.fOpen, &bar.fHigh, &bar.fLow}) *price = (*price + terms.c) / terms.s;
            if (!(flags & kSplitVolume)) continue;
            // The average traded price, restated like the prices. With amount 560000, volume 10,
            // unit 1000, s = 1.1 and c = -1, the average 56 becomes 50. A bar without volume uses
            // the middle of its high and low, which are already adjusted at this point.
            const float mean = bar.fVolume > FLT_MIN ? (terms.c + bar.fAmount / bar.fVolume / unit) / terms.s
                                                     : (bar.fHigh + bar.fLow) / 2;
            if (proportional && (flags & kSplitKeepAmount)) {
                // The amount stays and the volume gives way: 560000 / (50 * 1000) = 11.2.
                if (mean != 0) bar.fVolume = bar.fAmount / (mean * unit);
            } else {
                // Uses plainS because the number of shares grows by the shares issued and not by
                // the cash paid. In the example the volume becomes 11 even when the proportional s
                // is 1.12.
                bar.fVolume *= terms.plainS;
                bar.fAmount = mean * bar.fVolume * unit;
            }
        }
        lastFirst = r;
    }
    // The records ran oldest first, so lastFirst is the end of the longest adjusted stretch, and
    // the stretch starts at bar 0.
    if (lastFirst >= 0) RoundPrices(bars, 0, lastFirst, step);
}

// Mode 1 adjusts all bars in the direction set by the options; other nonzero modes split the bars
// by the option dates. It expects bars that are not yet adjusted.
void CStk::ApplyExRights(CStkHisData& bars, int mode)
{
    if (bars.IsEmpty()) return;
    GetSplitCache(*this);
    const SplitList splits = GetSplits();  // one list for the whole adjustment
    const int flags = SplitFlags(mode);
    if (splits->empty()) {
        bars.SetSplitFlags(flags);
        return;
    }
    // The front record is the newest. If even that one lies before the first bar, no record can
    // change these bars.
    if (mode == 0 || splits->front().time < bars[0].time) return;

    tagHISDATA* data = bars.GetData();
    const int n = bars.GetCount();
    const int kind = bars.GetKind();
    const tagSTK_OPTIONS options = GetStkOptions();
    auto adjustRange = [&](int from, int to, int rangeKind) {  // bars from..to - 1
        if (rangeKind == kRangeNone || to <= from) return;
        // The range is handed over as an array of its own, so the previous close also comes from
        // inside it.
        AdjustBarsBy(*splits, data + from, to - from, kind, flags, rangeKind == kRangeBackward);
    };
    // A date that is not found maps to bar 0, which leaves the range before it empty.
    auto indexOf = [&](time32_t t) { return std::max(bars.FindTime(t, 1, 0), 0); };
    if (mode == 1) {
        AdjustBarsBy(*splits, data, n, kind, flags, options.bSplitBackward != 0);
    } else if (options.nExtSplitType == 1) {
        // The bar found for an end date opens the next range, so each bar is adjusted once.
        const int i1 = indexOf(options.tSplitTime[1]);
        // Keeps the ranges in order when the second date lies before the first; the middle range
        // is then empty.
        const int i2 = std::max(indexOf(options.tSplitTime[2]), i1);
        adjustRange(0, i1, options.nSplitType[0]);
        adjustRange(i1, i2, options.nSplitType[1]);
        adjustRange(i2, n, options.nSplitType[2]);
    } else {
        const int pivot = indexOf(options.tSplitTime[0]);
        adjustRange(0, pivot, kRangeForward);
        adjustRange(pivot, n, kRangeBackward);
    }

    const float step = PriceStep(GetPriceDecimals());
    // Forward adjustment with large cash payments can push old prices to zero or below. The search
    // runs from the newest bar back, and the first bad bar is dropped with everything older: of
    // 100 bars with bar 29 bad, bars 30 to 99 remain. A bad newest bar empties the array.
    for (int i = n - 1; i >= 0; --i) {
        if (data[i].fClose > 0 && data[i].fLow >= step) continue;
        if (i == n - 1)
            bars.SetCount(0);
        else
            bars.CopyFrom(&bars, i + 1, n - 1);
        break;
    }
    if (bars.GetSplitFlags() != flags) ClearHisCache();
    bars.SetSplitFlags(flags);
}

// Keeps one entry per record, in the order of the split list. It must be built again whenever that
// list changes.
void CStk::CalcSplitPrevCloses(const CStkHisData& dayBars)
{
    GetSplitCache(*this);
    const SplitList splits = GetSplits();
    if (splits->empty() || dayBars.IsEmpty()) return;
    std::vector<int> closes(splits->size(), 0);
    for (size_t i = 0; i < splits->size(); ++i) {
        const int index = dayBars.FindTime((*splits)[i].time, 0, 0);
        // The float's bits are stored in the int unchanged; they are not converted to a whole
        // number. An entry stays 0 when no day bar precedes the ex date.
        if (index >= 1) std::memcpy(&closes[i], &dayBars[index - 1].fClose, sizeof(float));
    }
    m_splitPrevCloses = std::move(closes);
}

// Works on a copy and publishes it through SetSplits. Returns 1 for a new record, and 0 when a
// record of the same day was replaced or kept.
int CStk::AddSplit(const tagSPLITDATA& record, bool keepExisting)
{
    GetSplitCache(*this);
    std::vector<tagSPLITDATA> splits = *GetSplits();
    int added = 1;
    auto at = splits.begin();
    // Walks past all records of the same day or later, so at ends on the first older one and an
    // insertion there keeps the list newest first. A record of 5 April goes between 10 May and 1
    // March.
    for (; at != splits.end() && CompareTimeInCycle(record.time, at->time, PERIOD_DAY, 0) <= 0; ++at) {
        if (!SameDay(record.time, at->time)) continue;
        // Leaves before anything is published, freed or saved.
        if (keepExisting) return 0;
        *at = record;
        added = 0;
        break;
    }
    if (added) splits.insert(at, record);
    SetSplits(std::move(splits));
    // The previous closes are kept one per record from the cached day bars: build them again.
    FreePeriodData(PERIOD_DAY);
    CStkMarketBase* market = GetMarket();
    if (CSplitCache* cache = market ? market->GetSplitCache() : nullptr) cache->SaveSplits(*this);
    return added;
}

// Matches by day, not by exact time. Without a match neither the list, the cached day bars nor the
// saved table is touched.
void CStk::RemoveSplit(time32_t date)
{
    GetSplitCache(*this);
    std::vector<tagSPLITDATA> splits = *GetSplits();
    const auto found = std::find_if(splits.begin(), splits.end(),
                                    [date](const tagSPLITDATA& split) { return SameDay(split.time, date); });
    if (found == splits.end()) return;
    splits.erase(found);
    SetSplits(std::move(splits));
    FreePeriodData(PERIOD_DAY);
    CStkMarketBase* market = GetMarket();
    if (CSplitCache* cache = market ? market->GetSplitCache() : nullptr) cache->SaveSplits(*this);
}

// Adding takes the records later than since and keeps the existing record where the day is already
// present. Replacing takes the whole given list and does not look at since. The result counts the
// records added or, when replacing, all those given.
int CStk::ApplySplitRecords(const tagSPLITDATA* records, int count, bool add, time32_t since)
{
    if (count <= 0 || !records) return 0;
    int applied = 0;
    if (add) {
        for (int i = 0; i < count; ++i)
            if (records[i].time > since) applied += AddSplit(records[i], true);
    } else {
        std::vector<tagSPLITDATA> list(records, records + count);
        // Callers may pass records in any order, while the rest of the code needs them newest
        // first. Records with equal times keep their given order.
        std::stable_sort(list.begin(), list.end(),
                         [](const tagSPLITDATA& a, const tagSPLITDATA& b) { return a.time > b.time; });
        SetSplits(std::move(list));
        applied = count;
        // The given list is the security's from now on, in memory and in the ex-rights table.
        SetSplitFetched(true);
        CStkMarketBase* market = GetMarket();
        if (CSplitCache* cache = market ? market->GetSplitCache() : nullptr) cache->SaveSplits(*this);
    }
    if (applied > 0) {
        FreePeriodData(PERIOD_DAY);
        if (CStkMarketBase* market = GetMarket()) market->SetModified();
    }
    return applied;
}
