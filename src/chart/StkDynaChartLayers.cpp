// The layers an intraday chart rebuilds at every recalculation: overlay line, index oscillator,
// ratio line, sub area and the chart's own formula.
#include <algorithm>
#include <cfloat>
#include <cstring>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/TradeTime.h"
#include "BaseObject/ViewDay.h"
#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "chart/ColorBarSeries.h"
#include "chart/StkDynaChart.h"
#include "history/Entrust.h"
#include "settings/ColorEntries.h"
#include "settings/OptionSlots.h"

namespace {

constexpr int kFeedFields = 6;
constexpr int kDampedBars = 11;

// FLT_MIN is the smallest positive normal float, so zero, negative and denormal values all fail;
// BuildFeedSubArea uses this to choose its divisors.
bool Above(float v)
{
    return v > FLT_MIN;
}

// Two missing timetables count as equal, one missing does not. The whole tTimes member is
// compared, not just its first nSegments entries.
bool SameHours(const std::shared_ptr<tagTRADE_TIME>& a, const std::shared_ptr<tagTRADE_TIME>& b)
{
    if (!a || !b)
        return a == b;
    return a->nSegments == b->nSegments && std::memcmp(a->tTimes, b->tTimes, sizeof a->tTimes) == 0;
}

// The record time is left out on purpose of the comparison: a later record with the same totals
// still counts as a repeat.
bool SameFields(const tagENTRUST& a, const tagENTRUST& b)
{
    for (int f = 1; f <= kFeedFields; ++f)
        if (a.fValue[f - 1] != b.fValue[f - 1])
            return false;
    return true;
}

// The values a series shows over first..last.
void SeriesRange(const std::vector<float>& v, int first, int last, float& lo, float& hi)
{
    // lo and hi are only ever widened, so the caller's seeds matter: 0 keeps zero in the range,
    // FLT_MAX and -FLT_MAX give the pure range. Bounds are clamped to the vector, and an empty
    // span leaves both seeds as they were.
    for (int i = std::max(first, 0); i <= last && i < static_cast<int>(v.size()); ++i) {
        lo = std::min(lo, v[static_cast<size_t>(i)]);
        hi = std::max(hi, v[static_cast<size_t>(i)]);
    }
}

}  // namespace

// Returns a borrowed view into the book's records, which the caller must not free. An index takes
// the book of its market, a futures-like security its own; anything else yields an empty feed,
// which BuildSubArea detects by the null pRecords.
CStkDynaChart::tagFEED CStkDynaChart::GetFeed() const
{
    const CEntrust* pBook = nullptr;
    if (m_spStk && m_spStk->IsIndex()) {
        if (const auto* pMarket = dynamic_cast<const CStkMarket*>(m_pMarket))
            pBook = pMarket->GetMarketEntrust().get();
    } else if (m_spStk && m_spStk->IsFuturesLike()) {
        pBook = m_spStk->GetEntrustObject().get();
    }
    if (!pBook || !pBook->GetRecords())
        return {};
    return {reinterpret_cast<const tagENTRUST*>(pBook->GetRecords()), pBook->GetCount()};
}

// Two running averages of the close, a fast one (weight 1/2) and a slow one (weight 1/6), both
// start at the first close. Their relative distance is then mapped to a price around m_fRefPrice.
// Closes 100 and 106 give a = 103, b = 101 and o = 0.0198; with a reference of 100 the second
// value is 103.96. Bar 0 lands exactly on the reference. m_pHisData must be set.
void CStkDynaChart::CalcIndexOscillator()
{
    const CStkHisData& bars = *m_pHisData;
    const int n = bars.GetCount();
    m_indexOsc.assign(static_cast<size_t>(n), 0.0f);
    if (n == 0)
        return;
    float a = bars[0].fClose;
    float b = a;
    for (int i = 1; i < n; ++i) {
        a = (bars[i].fClose + a) / 2;
        b = (bars[i].fClose + 5 * b) / 6;
        m_indexOsc[static_cast<size_t>(i)] = (a - b) / b;
    }
    for (float& o : m_indexOsc)
        o = (2 * o + 1) * m_fRefPrice;
}

// The overlay security's day as a line through the chart's reference price.
void CStkDynaChart::CalcOverlayLine()
{
    // Cleared first, so that every early return leaves the overlay marked as not shown.
    m_bOverlayShown = FALSE;
    if (!m_bOverlay || !m_spOverlayStk || m_spOverlayStk == m_spStk)
        return;
    CStkMarketBase* pMarket = m_spOverlayStk->GetMarket();
    std::unique_ptr<CStkHisData> bars = pMarket ? pMarket->BuildTickBars(m_spOverlayStk, PERIOD_TREND, 0) : nullptr;
    const bool recall = GetViewDay().bRecall;
    const float prevClose = (recall ? m_spOverlayStk->GetReport2() : m_spOverlayStk->GetReport()).fPrevClose;
    // Without a previous close the line has no scale: it is left out.
    if (!bars || bars->GetCount() == 0 || prevClose <= 0)
        return;
    m_bOverlayShown = TRUE;
    // Bars from another market or other trading hours do not match the chart's bars index by
    // index, so they are first merged onto the chart's own bars.
    if (pMarket != m_pMarket || !SameHours(m_spOverlayStk->GetTradeTime(), m_spStk->GetTradeTime())) {
        CStkHisData* pAligned = nullptr;
        const int k = MergeHisDataArrays(m_pHisData.get(), bars.get(), &pAligned);
        // Takes ownership at once, so the merged array is also freed when it is not kept.
        std::unique_ptr<CStkHisData> aligned(pAligned);
        if (k > 0 && aligned) {
            // Bars before k are filled with a flat line at the opening price of bar k. With k = 3,
            // bars 0 to 2 get the open of bar 3 as their close, the one field read below.
            tagHISDATA flat = (*aligned)[k];
            flat.fClose = flat.fOpen;
            for (int j = 0; j < k; ++j)
                (*aligned)[j] = flat;
            bars = std::move(aligned);
        }
    }
    const int n = bars->GetCount();
    // Puts the overlay's previous close on the chart's reference price, so equal percentage moves
    // have equal height. With reference 20 and previous close 50, r is 0.4 and a price of 51 (+2%)
    // is drawn at 20.4.
    const float r = m_fRefPrice / prevClose;
    std::vector<float> values(static_cast<size_t>(n));
    // Starting from the current axis range means the overlay can widen it but not cut off what is
    // already there; the axis must therefore have its range before this runs.
    float lo = m_pYAxis->GetMin();
    float hi = m_pYAxis->GetMax();
    for (int j = 0; j < n; ++j) {
        values[static_cast<size_t>(j)] = (*bars)[j].fClose * r;
        lo = std::min(lo, values[static_cast<size_t>(j)]);
        hi = std::max(hi, values[static_cast<size_t>(j)]);
    }
    auto* pSeries = new CChartSeries;
    m_arrSeries.push_back(pSeries);
    AssignAutoColor(pSeries, TRUE, FALSE);
    pSeries->m_crColor = SeriesColor(2);
    pSeries->SetXAxis(m_pXAxis);
    pSeries->SetYAxis(m_pYAxis);
    pSeries->SetValues(std::move(values), 0, n - 1);
    pSeries->SetVisibleRange(0, n - 1);
    m_pOverlaySeries = pSeries;
    // The larger distance is used on both sides to keep the reference price in the middle:
    // reference 20, lo 19.5 and hi 20.8 give d = 0.8 and an axis from 19.2 to 20.8.
    const float d = std::max(hi - m_fRefPrice, m_fRefPrice - lo);
    m_fOverlayMin = m_fRefPrice - d;
    m_fOverlayMax = m_fRefPrice + d;
    m_pYAxis->SetMinMax(m_fOverlayMin, m_fOverlayMax, TRUE);
}

// pOut must have room for one float per bar. With bOpenInterest the bars' fAmount is copied as it
// is; otherwise the result is volume so far against the average pace. On FALSE nothing has been
// written.
BOOL CStkDynaChart::FillRatioValues(float* pOut, BOOL bOpenInterest) const
{
    const CStkHisData& bars = *m_pHisData;
    const int n = bars.GetCount();
    if (bOpenInterest) {
        for (int i = 0; i < n; ++i)
            pOut[i] = bars[i].fAmount;
        return TRUE;
    }
    const float v = Quote().fAvgVolume5;
    if (v < 1)
        return FALSE;
    const float perMinute = v / static_cast<float>(TradeMinutes());
    float sum = 0.0f;
    // Bar i counts as minute i + 1 of the day. With an average of 24000 over 240 minutes,
    // perMinute is 100; 450 traded in the first three bars gives 450 / 300 = 1.5. A bar without
    // volume repeats the value before it.
    for (int i = 0; i < n; ++i) {
        sum += bars[i].fVolume;
        if (bars[i].fVolume > 0)
            pOut[i] = sum / (static_cast<float>(i + 1) * perMinute);
        else
            pOut[i] = i > 0 ? pOut[i - 1] : 0.0f;
    }
    // The divisor falls from 3 at bar 0 through 2 at bar 5 to 1 at bar 10, so kDampedBars and this
    // formula must change together. It is a separate pass because the loop above carries earlier,
    // undamped values forward. Charts of 11 bars or fewer keep the raw values.
    if (n > kDampedBars)
        for (int i = 0; i < kDampedBars; ++i)
            pOut[i] /= 3.0f - static_cast<float>(i) / 5.0f;
    return TRUE;
}

void CStkDynaChart::CalcRatioLine()
{
    m_bRatioShown = FALSE;
    if (!IsOptionOn(EOption::IntradayVolumeOverlay))
        return;
    if (!m_pHisData || !m_spStk) {
        m_pRatioSeries->FreeData();
        return;
    }
    const int n = m_pHisData->GetCount();
    std::vector<float> values(static_cast<size_t>(n));
    // An empty chart stops at n > 0, before the fill and before n - 1 could become a negative last
    // index.
    m_bRatioShown = n > 0 && FillRatioValues(values.data(), m_spStk->IsFuturesLike());
    if (!m_bRatioShown)
        return;
    m_pRatioSeries->SetValues(std::move(values), 0, n - 1);
    m_pRatioSeries->SetVisibleRange(0, n - 1);
    float lo = 0.0f;
    float hi = 0.0f;
    m_pRatioSeries->GetMinMax(lo, hi);
    // A flat line would give the axis no height, so it gets room on both sides: a constant 5 is
    // shown on -5 to 15.
    if (hi - lo < FLT_MIN) {
        lo -= 10;
        hi += 10;
    }
    m_pRatioAxis->SetMinMax(lo, hi, TRUE);
}

// Positions in values are bar indexes; first only sets where the line starts. A caller can pass
// its own series object, such as colour bars, or null for a plain one. Series are appended in call
// order, which m_nSubFirstSeries relies on.
CChartSeries* CStkDynaChart::AddSubSeries(std::vector<float> values, int first, COLORREF colour, CChartSeries* pSeries)
{
    // The size must be read before values is moved into the series.
    const int n = static_cast<int>(values.size());
    if (!pSeries)
        pSeries = new CChartSeries;
    pSeries->SetXAxis(m_pXAxis);
    pSeries->SetYAxis(m_pSubAxis);
    pSeries->m_crColor = colour;
    pSeries->SetValues(std::move(values), first, n - 1);
    pSeries->SetVisibleRange(first, n - 1);
    m_arrSeries.push_back(pSeries);
    return pSeries;
}

// Per-bar increments of the feed's running totals. An index's feed that repeats its totals
// leaves a gap; the increment that ends it is shared by the bars of the gap.
void CStkDynaChart::BuildFeedSubArea(const tagFEED& feed)
{
    const CStkHisData& bars = *m_pHisData;
    const int n = bars.GetCount();
    const int r = feed.nCount;
    // Increments are differences between records, so at least two are needed.
    if (r <= 1 || n == 0)
        return;
    // Mode 0 shows the increments of fields 0 to 2, mode 1 those of fields 3 to 5, mode 2 the
    // quotient of the two sets. m_nSubKind must be 1 to 3, as 3 * mode + k indexes the nine arrays
    // below.
    const int mode = m_nSubKind - 1;
    const int arrays = mode == 0 ? 3 : 6;
    const bool index = m_spStk->IsIndex();
    std::vector<std::vector<float>> a(9, std::vector<float>(static_cast<size_t>(n), 0.0f));
    int g = -1;
    int h = -1;
    for (int j = 0; j < arrays; ++j) {
        int cursor = 0;
        int previous = 0;
        int gap = -1;
        for (int i = 0; i < n && cursor < r; ++i) {
            // A gap opens at the first bar still waiting for a record that repeats the totals
            // before it.
            if (index && gap < 0 && bars[i].time < feed.pRecords[cursor].time && cursor > 0 &&
                SameFields(feed.pRecords[cursor], feed.pRecords[previous]))
                gap = i;
            bool received = false;
            while (cursor < r && bars[i].time >= feed.pRecords[cursor].time) {
                // The first record is subtracted from itself and gives 0, as it has no earlier
                // total; g therefore waits for the second record.
                a[static_cast<size_t>(j)][static_cast<size_t>(i)] =
                    feed.pRecords[cursor].fValue[j] - feed.pRecords[previous].fValue[j];
                if (cursor > 0 && g < 0)
                    g = i;
                h = std::max(h, i);
                previous = cursor++;
                received = true;
            }
            float& value = a[static_cast<size_t>(j)][static_cast<size_t>(i)];
            if (gap >= 0 && received && value > 0) {
                // A gap from bar 4 ended by an increment of 90 at bar 6 puts 30 on each of bars 4,
                // 5 and 6. While the increment is not positive the gap stays open.
                const float share = value / static_cast<float>(i - gap + 1);
                for (int k = gap; k <= i; ++k)
                    a[static_cast<size_t>(j)][static_cast<size_t>(k)] = share;
                gap = -1;
            }
        }
    }
    if (g < 0 || h <= 0) {
        g = 0;
        h = n - 1;
    }
    if (mode == 2)
        for (int k = 0; k < 3; ++k)
            for (int i = g; i <= h; ++i)
                if (Above(a[static_cast<size_t>(3 + k)][static_cast<size_t>(i)]))
                    a[static_cast<size_t>(6 + k)][static_cast<size_t>(i)] =
                        a[static_cast<size_t>(k)][static_cast<size_t>(i)] / a[static_cast<size_t>(3 + k)][static_cast<size_t>(i)];
    static constexpr int kColors[] = {CLR_LIST_RISE, CLR_LIST_FALL, CLR_LIST_FLAT};
    // The first increment is kept out of the scale when later bars exist, so that a large opening
    // value cannot flatten the rest.
    const int from = g >= h ? g : g + 1;
    float lo = 0.0f;
    float hi = 0.0f;
    for (int k = 0; k < 3; ++k) {
        const std::vector<float>& values = a[static_cast<size_t>(3 * mode + k)];
        float shownLo = FLT_MAX;
        float shownHi = -FLT_MAX;
        SeriesRange(values, from, h, shownLo, shownHi);
        CChartSeries* pSeries = AddSubSeries(values, g, ChartColor(kColors[k]));
        pSeries->SetVisibleRange(from, h);
        // The first bar is shown after all if it fits under the later maximum. With later bars up
        // to 80, a first value of 500 stays hidden and one of 60 is drawn.
        if (g < h && values[static_cast<size_t>(g)] <= shownHi)
            pSeries->SetVisibleRange(g, h);
        lo = std::min(lo, shownLo);
        hi = std::max(hi, shownHi);
    }
    // Since lo and hi started at 0, they are equal only when everything shown is zero.
    if (lo == hi)
        hi += 1;
    m_pSubAxis->SetMinMax(lo, hi, TRUE);
    m_nSubFirstSeries = static_cast<int>(m_arrSeries.size()) - 3;
}

void CStkDynaChart::BuildQuoteSubArea()
{
    const tagSTK_REPORT& q = Quote();
    // Same limit as in FillRatioValues, so the call below cannot return FALSE. Without an average
    // there is just an empty 0 to 10 axis.
    if (m_nSubKind == 1 && q.fAvgVolume5 < 1) {
        m_pSubAxis->SetMinMax(0, 10, TRUE);
        return;
    }
    const CStkHisData& bars = *m_pHisData;
    const int n = bars.GetCount();
    m_nTitleBar = n - 1;
    // Must be taken before the first AddSubSeries, while the list's size is still the index of the
    // next series.
    m_nSubFirstSeries = static_cast<int>(m_arrSeries.size());
    std::vector<float> values(static_cast<size_t>(n));
    float lo = 0.0f;
    float hi = 0.0f;
    if (m_nSubKind == 1) {
        FillRatioValues(values.data(), FALSE);
        AddSubSeries(values, 0, SeriesColor(0))->GetMinMax(lo, hi);
    } else if (!m_spStk->IsIndex()) {
        float volume = 0.0f;
        float trades = 0.0f;
        for (int i = 0; i < n; ++i) {
            volume += bars[i].fVolume;
            trades += static_cast<float>(bars[i].counts.nTrades);
            // Running average volume per trade: 600 in 3 trades gives 200, then 400 in 7 more
            // gives 1000 / 10 = 100. A bar without trades repeats the previous value, which also
            // avoids dividing by zero.
            values[static_cast<size_t>(i)] = bars[i].counts.nTrades > 0 ? volume / trades : i > 0 ? values[static_cast<size_t>(i - 1)] : 0.0f;
        }
        // The last bar takes the report's own figure in place of the computed average.
        if (trades > 0 && n > 0 && values.back() > 0)
            values.back() = m_spStk->GetReport().fVolumePerTick;
        AddSubSeries(values, 0, SeriesColor(0))->GetMinMax(lo, hi);
    } else {
        std::vector<float> advancing(static_cast<size_t>(n));
        std::vector<float> declining(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            advancing[static_cast<size_t>(i)] = bars[i].counts.index.wAdvance;
            declining[static_cast<size_t>(i)] = bars[i].counts.index.wDecline;
            values[static_cast<size_t>(i)] = advancing[static_cast<size_t>(i)] - declining[static_cast<size_t>(i)];
        }
        lo = FLT_MAX;
        hi = -FLT_MAX;
        // The ranges have to be read before the vectors are moved into their series below.
        SeriesRange(values, 0, n - 1, lo, hi);
        if (lo > 0)
            lo = 0;
        SeriesRange(advancing, 0, n - 1, lo, hi);
        SeriesRange(declining, 0, n - 1, lo, hi);
        AddSubSeries(std::move(values), 0, SeriesColor(0), new CColorBarSeries(CColorBarSeries::kBySign));
        AddSubSeries(std::move(advancing), 0, ChartColor(CLR_UP_BAR));
        AddSubSeries(std::move(declining), 0, ChartColor(CLR_DOWN_BAR));
        if (lo == hi) {
            lo -= 1;
            hi += 1;
        }
    }
    m_pSubAxis->SetMinMax(lo, hi, TRUE);
}

// Feed statistics come first when they are switched on and the security has a feed; an empty feed
// falls through to the quote version. On a recalled day with those statistics on, the area stays
// empty. m_pHisData and m_spStk must be set.
void CStkDynaChart::BuildSubArea()
{
    if (m_bExtStats && (m_spStk->IsIndex() || m_spStk->IsFuturesLike())) {
        if (GetViewDay().bRecall)
            return;
        const tagFEED feed = GetFeed();
        if (feed.pRecords) {
            BuildFeedSubArea(feed);
            m_nTitleBar = m_pHisData->GetCount() - 1;
            return;
        }
    }
    BuildQuoteSubArea();
}

// The chart's own formula, as one series group; while the view holds recalculation back the
// lines of the last run come back unchanged.
void CStkDynaChart::RunFormula()
{
    if (!m_pFormula || !m_pHisData) {
        RemoveGroups();
        return;
    }
    // Reuse also requires that the existing group was built from this same formula; after a change
    // of formula the lines are recalculated even while recalculation is held back.
    if (!m_bRecalcFormula && !m_groups.empty() && m_groups.front()->m_pFormula == m_pFormula) {
        for (CChartSeries* pSeries : m_groups.front()->m_arrSeries)
            m_arrSeries.push_back(pSeries);
        return;
    }
    // The old groups must go first: the new group then sits at index 0, where RecalcGroup(0) and
    // front() expect it.
    RemoveGroups();
    m_nNextColor = 0;
    AddSeriesGroup(m_pFormula, nullptr);
    RecalcGroup(0);
    ListGroupSeries(*m_groups.front());
}
