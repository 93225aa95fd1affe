/*
 * Turns the hits found by the base engine into success statistics or chart marks. RunEntry clears
 * the current entry, lets RunStock fill m_hits, and MeasureSignals then picks the bars and their
 * usable range and passes each hit to MeasureSignal, which counts into the entry and the time
 * buckets. The bucket bounds must be set by InitBuckets before that; CopySettings does so for a
 * further engine, and AddBuckets merges the counts afterwards. MarkChart is a separate path that
 * reads m_hits over the engine's own bars and touches neither entry nor buckets.
 */
#include "screening/ExplSeries.h"

#include <algorithm>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "screening/ExplRunner.h"

namespace {

// The smallest price step of a security of d decimals.
float PriceStep(int decimals)
{
    // Two decimals give 0.01; counts outside 0..6 take the nearest end of the table.
    static constexpr float kSteps[] = {1.0f, 0.1f, 0.01f, 0.001f, 0.0001f, 0.00001f, 0.000001f};
    return kSteps[std::clamp(decimals, 0, 6)];
}

}  // namespace

CExplSeries::CExplSeries()
{
    m_nQuickMode = 0;
}

CExplSeries::CExplSeries(const CCombineCondition& condition) : CExplSeries()
{
    m_condition.Copy(condition);
    m_strName = condition.m_strName;
    m_nMode = condition.m_nKind;
}

void CExplSeries::CopySettings(const CExplSeries& other)
{
    CExplFml::CopySettings(other);
    m_nHoldBars = other.m_nHoldBars;
    m_fTargetGain = other.m_fTargetGain;
    m_nDirection = other.m_nDirection;
    m_nPriceKind = other.m_nPriceKind;
    m_nDelayBars = other.m_nDelayBars;
    m_nUseDayBars = other.m_nUseDayBars;
    // Comes last, because the bounds are computed from the time range the base class has just
    // copied.
    InitBuckets();
}

// Adds index by index, so both engines need the same bucket bounds, as CopySettings leaves them.
void CExplSeries::AddBuckets(const CExplSeries& other)
{
    for (int i = 0; i < kBuckets; ++i) {
        m_successByBucket[i] += other.m_successByBucket[i];
        m_failureByBucket[i] += other.m_failureByBucket[i];
    }
}

void CExplSeries::InitBuckets()
{
    std::fill(std::begin(m_successByBucket), std::end(m_successByBucket), 0);
    std::fill(std::begin(m_failureByBucket), std::end(m_failureByBucket), 0);
    m_nFirstBucketTime = static_cast<int>(m_tStart);
    // At least one second, so that an empty span still has buckets to count in.
    const long long span = std::max<long long>(static_cast<long long>(m_tEnd) - m_tStart, 0);
    // Rounded up so that the buckets cover the whole span: 100 seconds over 80 buckets give 179 /
    // 80 = 2 seconds each.
    m_nBucketWidth = std::max(static_cast<int>((span + kBuckets - 1) / kBuckets), 1);
    for (int i = 0; i < kBuckets; ++i)
        m_bucketStart[i] = m_nFirstBucketTime + i * m_nBucketWidth;
}

int CExplSeries::Bucket(int t) const
{
    // Times outside the span are counted in the first or the last bucket rather than dropped.
    const long long b = (static_cast<long long>(t) - m_nFirstBucketTime) / m_nBucketWidth;
    return static_cast<int>(std::clamp<long long>(b, 0, kBuckets - 1));
}

void CExplSeries::RunEntry(std::vector<tagEXPL_ENTER_DETAIL>* pDetails)
{
    if (!m_pCurrent)
        return;
    // The security is saved across the reset, which would otherwise clear it with the counts.
    std::shared_ptr<CStk> stk = m_pCurrent->spStk;
    *m_pCurrent = tagEXPL_RESULT{};
    m_pCurrent->spStk = std::move(stk);
    if (!RunStock())
        return;
    // One detail per hit, in the same order; MeasureSignals pairs them by index.
    if (pDetails)
        pDetails->assign(m_hits.size(), tagEXPL_ENTER_DETAIL{});
    if (!m_hits.empty())
        MeasureSignals(pDetails);
}

void CExplSeries::MeasureSignals(std::vector<tagEXPL_ENTER_DETAIL>* pDetails)
{
    if (!m_pCurrent)
        return;
    const CStkHisData* bars = m_pHisData;
    std::unique_ptr<CStkHisData> dayBars;
    // The engine's own bars serve unless day bars are wanted and the loaded ones are not adjusted
    // day bars already.
    const bool ownBars = !m_nUseDayBars || (bars && bars->GetKind() == PERIOD_DAY && m_nSplitMode);
    if (!ownBars && m_pRunner) {
        dayBars = m_pRunner->LoadBars(m_spStk, PERIOD_DAY, m_nSplitMode, 0);
        bars = dayBars.get();
    }
    if (!bars || bars->IsEmpty())
        return;
    int lastIdx = FindEnd(*bars, m_tEnd);
    if (lastIdx < 0)
        lastIdx = bars->GetCount() - 1;
    const float step = PriceStep(m_spStk ? m_spStk->GetPriceDecimals() : 2);
    // Walks back to the latest bar whose low is under one price step; signals at or before it are
    // skipped. With lastIdx 9 and a zero low on bar 4, only signals on bars 5 to 9 count. It ends
    // at -1 when every bar has a price.
    int validFrom = lastIdx;
    while (validFrom >= 0 && (*bars)[validFrom].fLow >= step)
        --validFrom;
    tagSIGNAL_SUMS sums;
    for (size_t i = 0; i < m_hits.size(); ++i) {
        tagEXPL_ENTER_DETAIL* pDetail = pDetails && i < pDetails->size() ? &(*pDetails)[i] : nullptr;
        if (pDetail) {
            pDetail->tSignal = m_hits[i].time;
            pDetail->nSuccessFlag = 0;  // a success says so below; a hit alone is none
        }
        MeasureSignal(*bars, validFrom, lastIdx, m_hits[i], sums, pDetail);
    }
    tagEXPL_RESULT& r = *m_pCurrent;
    r.nSignals = r.nSuccesses + r.nFailures + r.nIncomplete;
    // Incomplete signals stay out of the rate: 3 successes and 1 failure give 75, however many are
    // incomplete.
    if (r.nSuccesses + r.nFailures > 0)
        r.fSuccessRate = static_cast<float>(r.nSuccesses) / static_cast<float>(r.nSuccesses + r.nFailures) * 100.0f;
    if (r.nSignals > 0) {
        r.fAvgProfit1 = sums.fProfit1 / static_cast<float>(r.nSignals);
        r.fAvgProfit2 = sums.fProfit2 / static_cast<float>(r.nSignals);
    }
}

void CExplSeries::MeasureSignal(const CStkHisData& bars, int validFrom, int lastIdx, const tagEXPL_ENTER_ITEM& hit,
                                tagSIGNAL_SUMS& sums, tagEXPL_ENTER_DETAIL* pDetail)
{
    tagEXPL_RESULT& r = *m_pCurrent;
    // A hit whose time matches no bar here is left out of every count, the incomplete ones
    // included.
    const int s = FindExactTime(bars, hit.time);
    if (s < 0 || s <= validFrom)
        return;
    const int b = Bucket(hit.time);
    // A delay of 1 adds nothing. For a signal on bar 10 with price kind 0, delay 3 and 5 holding
    // bars, the period runs from bar 13 to bar 17.
    int entry = s + (m_nPriceKind > 4 ? 2 : 1);
    if (m_nDelayBars > 0)
        entry += m_nDelayBars - 1;
    if (entry > lastIdx) {
        ++r.nIncomplete;
        return;
    }
    const int last = entry - 1 + m_nHoldBars;
    const int end = std::min(last, lastIdx);
    // For price kinds above 4 the entry lies on bar s + 1; the check on the entry index above has
    // made sure that bar exists.
    const float p = bars.GetValue(s, m_nPriceKind);
    if (!(p > 0))
        return;  // no price to measure from
    float high = bars[entry].fHigh;
    float low = bars[entry].fLow;
    for (int k = entry; k <= end; ++k) {
        high = std::max(high, bars[k].fHigh);
        low = std::min(low, bars[k].fLow);
    }
    const float close = bars[end].fClose;
    const bool up = m_nDirection != 1;
    // Long from 20 with a high of 23 and a last close of 19 gives profit 1 of 15 and profit 2 of
    // -5; short measures the fall to the low instead.
    const float profit1 = (up ? high - p : p - low) / p * 100.0f;
    const float profit2 = (up ? close - p : p - close) / p * 100.0f;
    bool complete = true;
    // Reaching the target decides the signal at once, even if the holding period is cut off by the
    // last bar. A failure needs the whole period; anything else is incomplete and adds nothing to
    // the sums.
    if (profit1 >= m_fTargetGain) {
        ++r.nSuccesses;
        ++m_successByBucket[b];
        r.nTwiceTarget += profit1 >= 2 * m_fTargetGain ? 1 : 0;
        r.nThriceTarget += profit1 >= 3 * m_fTargetGain ? 1 : 0;
    } else if (last <= end) {
        ++r.nFailures;
        ++m_failureByBucket[b];
    } else {
        ++r.nIncomplete;
        complete = false;
    }
    // The first measured signal replaces the initial 0, so a maximum below zero is kept.
    r.fMaxProfit1 = sums.bMeasured ? std::max(r.fMaxProfit1, profit1) : profit1;
    sums.bMeasured = true;
    if (complete) {
        sums.fProfit1 += profit1;
        sums.fProfit2 += profit2;
        r.nEndedBelowEntry += profit2 < 0 ? 1 : 0;
    }
    if (pDetail) {
        pDetail->nSuccessFlag = profit1 >= m_fTargetGain ? 1 : 0;
        pDetail->tEntry = bars[m_nPriceKind > 4 ? s + 1 : s].time;
        pDetail->fEntryPrice = p;
        pDetail->fHighestHigh = high;
        pDetail->fLowestLow = low;
        pDetail->fLastClose = close;
        pDetail->fProfit1 = profit1;
        pDetail->fProfit2 = profit2;
        pDetail->nComplete = complete ? 1 : 0;
    }
}

void CExplSeries::MarkChart()
{
    if (!m_pChartMarks || !m_pHisData || m_pHisData->IsEmpty())
        return;
    // Bounded by the caller's array as well as by the bars, since the two lengths may differ.
    const int count = std::min(m_nChartMarks, m_pHisData->GetCount());
    for (int i = std::max(m_nStartIndex, 0); i <= std::min(m_nEndIndex, count - 1); ++i)
        m_pChartMarks[i] = 0;
    const CStkHisData& bars = *m_pHisData;
    for (const tagEXPL_ENTER_ITEM& hit : m_hits) {
        const int d = FindExactTime(bars, hit.time);
        if (d < 0 || d >= count)
            continue;
        const float close = bars[d].fClose;
        // Here the move is a fraction of the signal bar's own close, without delay or price kind,
        // so the target of 10 is compared as 0.1. A hit with no later bar keeps -1.
        float best = -1.0f;
        for (int k = d + 1; close > 0 && k <= std::min(d + m_nHoldBars, bars.GetCount() - 1); ++k)
            best = std::max(best, m_nDirection == 1 ? (close - bars[k].fLow) / close : (bars[k].fHigh - close) / close);
        m_pChartMarks[d] = best < m_fTargetGain / 100.0f ? 2 : 1;
    }
}
