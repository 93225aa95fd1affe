// CCustomIndex: the daily history of a user or investment index from its members' day bars.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/TradeDayTime.h"
#include "datamanager/CustomIndex.h"
#include "datamanager/CustomIndexStkItem.h"
#include "foundation/DebugOutput.h"

namespace {

// CalcDayBars reserves this many bars up front and, after each member, cuts the oldest bars beyond
// it. A single merge may pass the limit for a moment.
constexpr int kMaxIndexBars = 500000;
// The log kind starts from this level instead of 0; DivideByWeights adds it to each price it
// derives, flat bars included.
constexpr float kLogBase = 5;

// FLT_MIN is the smallest normal positive float, so only zero and denormal values pass. A price of
// 0.0001 is not zero here.
bool IsZero(float v) { return std::fabs(v) <= FLT_MIN; }
// Both kind tests compare positions in the enumeration, so the place given to a new kind decides
// whether FinishSums divides it by weights or rescales it for entries.
bool IsMeanKind(int kind) { return kind >= kWeightMeanPrice && kind <= kWeightMeanChange; }
bool IsSumKind(int kind) { return kind <= kWeightCustom; }

// The index bars of one run and, in step with them, what the members that counted on each
// bar weigh together.
struct IndexSeries {
    std::vector<tagHISDATA> bars;
    std::vector<float> weights;
    bool carry = false;  // a member without a bar counts at its last close
    int kind = 0;
    bool warnedZero = false;

    // Puts `count` bars in front of position `at`, all with the same price and weight and with the
    // days of `from`. Bars and weights must grow together, because every later step reads both by
    // one index. Volume, amount and the advance and decline counts start at 0.
    void Insert(int at, const tagHISDATA* from, int count, float price, float weight)
    {
        tagHISDATA bar{};
        bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = price;
        bars.insert(bars.begin() + at, count, bar);
        weights.insert(weights.begin() + at, count, weight);
        for (int k = 0; k < count; ++k) bars[static_cast<size_t>(at + k)].time = from[k].time;
    }
    void WarnZero(const char* what)
    {
        if (warnedZero) return;
        warnedZero = true;
        OutputDebugLine(std::string("custom index: ") + what + " is 0; left out of the computation");
    }
};

void AddPrices(tagHISDATA& bar, float open, float high, float low, float close)
{
    bar.fOpen += open;
    bar.fHigh += high;
    bar.fLow += low;
    bar.fClose += close;
}

void SetPrices(tagHISDATA& bar, float price) { bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = price; }

void CopyPrices(tagHISDATA& bar, const tagHISDATA& from)
{
    bar.fOpen = from.fOpen;
    bar.fHigh = from.fHigh;
    bar.fLow = from.fLow;
    bar.fClose = from.fClose;
}

void ScalePrices(tagHISDATA& bar, double factor)
{
    bar.fOpen = static_cast<float>(bar.fOpen * factor);
    bar.fHigh = static_cast<float>(bar.fHigh * factor);
    bar.fLow = static_cast<float>(bar.fLow * factor);
    bar.fClose = static_cast<float>(bar.fClose * factor);
}

// An unchanged close raises neither counter, so the two need not add up to the number of members.
void CountMove(tagHISDATA& bar, float close, float previous)
{
    if (close > previous) ++bar.counts.index.wAdvance;
    if (close < previous) ++bar.counts.index.wDecline;
}

// One member bar on its index bar; prev is the member's bar before it.
void AccumulateMemberBar(IndexSeries& s, size_t i, const tagHISDATA& m, const tagHISDATA& prev, float weight,
                         bool first)
{
    tagHISDATA& bar = s.bars[i];
    // Each member adds its prices relative to its previous close and a weight of 1: a previous
    // close of 10 and a close of 11 add 1.1. DivideByWeights later takes the mean.
    if (s.kind == kWeightMeanChange) {
        // Returning here also skips volume, amount and the advance and decline counts, so the
        // member leaves no trace on this bar.
        if (IsZero(prev.fClose)) return s.WarnZero("a member's previous close");
        AddPrices(bar, m.fOpen / prev.fClose, m.fHigh / prev.fClose, m.fLow / prev.fClose, m.fClose / prev.fClose);
        s.weights[i] += 1;
    } else {
        // Volume and amount serve as weights for their two kinds. Closes of 10 on volume 100 and
        // 20 on volume 300 sum to 7000 over 400, a mean of 17.5.
        const float a = s.kind == kWeightVolumeMean ? m.fVolume : s.kind == kWeightInterestMean ? m.fAmount : weight;
        AddPrices(bar, m.fOpen * a, m.fHigh * a, m.fLow * a, m.fClose * a);
        // What a weight means depends on the kind: a number of members, a total of volume or
        // amount, or, for sums, the value at the previous close of members entering on this bar.
        // DivideByWeights reads the first two and RescaleForEntries the last.
        if (s.kind == kWeightMeanPrice) s.weights[i] += 1;
        else if (s.kind == kWeightVolumeMean || s.kind == kWeightInterestMean) s.weights[i] += a;
        else if (IsSumKind(s.kind) && first) s.weights[i] += a * prev.fClose;
    }
    bar.fVolume += m.fVolume;
    bar.fAmount += m.fAmount;
    CountMove(bar, m.fClose, prev.fClose);
}

// The member's bars from `first` into the index bars, adding the days that only it has.
void MergeMember(IndexSeries& s, const CStkHisData& m, int first, float weight)
{
    // Walks two series in time order at once: i over the index bars, c over the member's bars. The
    // loop runs until both are used up, so days known to one side alone are also visited.
    size_t i = 0;
    int c = first;
    while (i < s.bars.size() || c < m.GetCount()) {
        const bool haveIndex = i < s.bars.size(), haveMember = c < m.GetCount();
        // Negative means the member's day comes first, 0 the same day, positive an index day
        // without a member bar. A side that has run out yields the sign that lets the other go on.
        // The difference is taken in 64 bits so it cannot overflow.
        const long long j = haveIndex && haveMember ? static_cast<long long>(m[c].time) - s.bars[i].time
                                                    : (haveMember ? -1 : 1);
        if (j <= 0) {
            if (j < 0) {
                int k = 0;
                while (c + k < m.GetCount() && (!haveIndex || m[c + k].time < s.bars[i].time)) ++k;
                // New days start from the sums of the bar before, less this member's own share
                // there. With a sum of 42 over 3 members, 12 of it from this one, they start at 30
                // over 2. The member is then added once for each new day.
                const bool carried = s.carry && i > 0;
                const bool counted = c != first;
                const float price =
                    carried ? s.bars[i - 1].fClose - (counted ? m[c - 1].fClose * weight : 0) : 0;
                // The member counted on the bar before already: its weight moves over, not twice.
                const float w = carried ? s.weights[i - 1] - (counted ? 1 : 0) : 0;
                s.Insert(static_cast<int>(i), &m[c], k, price, w);
            }
            // After an insert, bar i is the first new day; the rest of the run is met as equal
            // days in the next rounds. Reading m[c - 1] needs `first` to be at least 1, which
            // CalcDayBars ensures.
            AccumulateMemberBar(s, i, m[c], m[c - 1], weight, c == first);
            ++c;
        } else if (s.carry && c != first) {
            // Reached only after the member's entry, and also after its last bar, so a member
            // whose history ends early keeps counting to the end of the index.
            const float close = m[c - 1].fClose * weight;
            AddPrices(s.bars[i], close, close, close, close);
            s.weights[i] += 1;
        }
        ++i;
    }
}

// Room in front for the member's counted bars earlier than the index's first bar.
void ExtendFront(IndexSeries& s, const CStkHisData& m, int first)
{
    // An empty index takes all counted bars of the member. Otherwise p covers those up to the
    // found position: with first 1 and f 4, the four bars 1 to 4. A position before `first` gives
    // 0.
    int p = m.GetCount() - first;
    if (!s.bars.empty()) {
        const int f = m.FindTime(s.bars.front().time - 86400, 1, 0);
        p = std::max(0, f + 1 - first);
    }
    // The new bars have price 0 and weight 0. MergeMember then meets them as equal days and adds
    // the member to them exactly once.
    if (p > 0) s.Insert(0, &m[first], p, 0, 0);
}

// Means and the log kind: prices from the sums; a bar nothing counted on keeps the one before.
void DivideByWeights(IndexSeries& s)
{
    // Leading bars without weight have no earlier bar to copy from, so they are dropped. This also
    // ensures that weights[0] is a valid divisor and that b - 1 exists below.
    size_t lead = 0;
    while (lead < s.bars.size() && s.weights[lead] <= 0) ++lead;
    s.bars.erase(s.bars.begin(), s.bars.begin() + static_cast<long>(lead));
    s.weights.erase(s.weights.begin(), s.weights.begin() + static_cast<long>(lead));
    if (s.bars.empty()) return;
    double u = s.bars[0].fOpen / s.weights[0], v = 0;
    for (size_t b = 0; b < s.bars.size(); ++b) {
        tagHISDATA& bar = s.bars[b];
        const float w = s.weights[b];
        if (w <= 0) {
            // The bar before is already finished, so its final prices are copied. Volume, amount
            // and counts stay those of this bar.
            CopyPrices(bar, s.bars[b - 1]);
            continue;
        }
        ScalePrices(bar, 1.0 / w);
        if (s.kind != kWeightMeanChange) continue;
        // Kept because fClose is overwritten with its logarithm below, while the mean close is
        // still needed for v and as the next bar's u.
        const double rc = bar.fClose;
        const double least = std::min({bar.fOpen, bar.fHigh, bar.fLow, bar.fClose});
        if (u >= FLT_MIN && least >= FLT_MIN) {
            bar.fOpen = static_cast<float>(std::log(bar.fOpen / u) + v + kLogBase);
            bar.fHigh = static_cast<float>(std::log(bar.fHigh / u) + v + kLogBase);
            bar.fLow = static_cast<float>(std::log(bar.fLow / u) + v + kLogBase);
            bar.fClose = static_cast<float>(std::log(rc / u) + v + kLogBase);
            v += std::log(rc / u);
        } else {
            // A price too small for a logarithm gives a flat bar at the level reached so far, and
            // v does not move.
            SetPrices(bar, static_cast<float>(v + kLogBase));
        }
        u = rc;
    }
}

// Sums of members entering later: every bar before the entry grows by what the entry added,
// so the index does not jump on that day.
void RescaleForEntries(IndexSeries& s)
{
    // All factors are found before any bar is scaled, since each needs the unscaled close of the
    // bar before. An entry worth 50 on a close of 100 gives 1.5.
    std::vector<double> factor(s.bars.size(), 1.0);
    for (size_t b = 1; b < s.bars.size(); ++b) {
        if (s.weights[b] <= 0) continue;
        const float w = s.bars[b - 1].fClose;
        if (IsZero(w)) {
            s.WarnZero("the index close before a member's entry");
            continue;
        }
        factor[b] = (s.weights[b] + w) / w;
    }
    // Going backwards, each bar gets the product of all later factors: before two entries of 1.5
    // and 1.2 the bars grow by 1.8. The last bar keeps its prices, and an empty series ends the
    // loop at once.
    double scale = 1.0;
    for (size_t b = s.bars.size(); b-- > 1;) {
        scale *= factor[b];
        ScalePrices(s.bars[b - 1], scale);
    }
}

// Only the parts outside the body shrink: open 10, close 12, high 14 and low 8 become high 13 and
// low 9.
void HalveShadows(tagHISDATA& bar)
{
    const float top = std::max(bar.fOpen, bar.fClose), bottom = std::min(bar.fOpen, bar.fClose);
    bar.fHigh = top + (bar.fHigh - top) / 2;
    bar.fLow = bottom - (bottom - bar.fLow) / 2;
}

// From the members' sums to prices, before the rebasing.
void FinishSums(IndexSeries& s)
{
    if (IsMeanKind(s.kind)) DivideByWeights(s);
    if (s.kind == kWeightFloatValue)
        for (tagHISDATA& bar : s.bars) ScalePrices(bar, 1.0 / 10000);
    if (IsSumKind(s.kind)) RescaleForEntries(s);
}

}  // namespace

// A null result leaves the member out of the history: its weight is under 1, it has no bars, or it
// has fewer than m_nNewListDay of them. Share-based weights are recalculated before they are
// tested.
std::unique_ptr<CStkHisData> CCustomIndex::LoadMemberBars(CCustomIndexStkItem& member) const
{
    const StkHandle& stk = member.m_pStk;
    if (m_nWeightKind == kWeightTotalShares || m_nWeightKind == kWeightFloatShares || m_nWeightKind == kWeightFloatValue)
        member.CalcWeight(m_nWeightKind);
    if (member.m_fValue[CCustomIndexStkItem::kWeight] < 1) return nullptr;
    std::unique_ptr<CStkHisData> bars = stk->GetPeriodData(PERIOD_DAY, 0, m_nFlags & kIndexFlagExRights ? 1 : 0);
    // A side effect on the member's security: a missing previous close is filled from its last day
    // bar. CalcDivisor and the real-time sums read that field. It happens before the length test,
    // so members too short for the history get it as well.
    if (bars && !bars->IsEmpty() && IsZero(stk->GetReport().fPrevClose)) {
        stk->GetReport().fPrevClose = bars->Last().fClose;
        if (CStkMarketBase* market = stk->GetMarket()) market->SetModified();
    }
    if (bars && bars->GetCount() < m_nNewListDay) return nullptr;
    return bars;
}

// Returns 0 only when the progress callback stops the run; m_pDayData is then untouched, though
// recalculated weights and filled previous closes stay.
int CCustomIndex::CalcDayBars()
{
    if (m_fBaseValue < 1) m_fBaseValue = 1000;
    // At least 2, so that a member's first counted bar has index 1 or higher and there is a bar
    // before it for the previous close.
    if (m_nNewListDay < 2) m_nNewListDay = 2;
    IndexSeries s;
    s.kind = m_nWeightKind;
    s.carry = m_nWeightKind == kWeightMeanPrice && !(m_nFlags & kIndexFlagExcludeSuspended);
    s.bars.reserve(kMaxIndexBars);
    s.weights.reserve(kMaxIndexBars);
    for (int n = 0; n < GetSize(); ++n) {
        if (m_fnProgress && !m_fnProgress()) return 0;
        CCustomIndexStkItem& member = *GetMember(n);
        if (!member.m_pStk) continue;
        const std::unique_ptr<CStkHisData> bars = LoadMemberBars(member);
        if (!bars) continue;
        const int first = m_nNewListDay - 1;
        if (s.bars.empty() || (*bars)[first].time < s.bars.front().time) ExtendFront(s, *bars, first);
        MergeMember(s, *bars, first, member.m_fValue[CCustomIndexStkItem::kWeight]);
        if (s.bars.size() > kMaxIndexBars) {
            const auto cut = static_cast<long>(s.bars.size() - kMaxIndexBars);
            s.bars.erase(s.bars.begin(), s.bars.begin() + cut);
            s.weights.erase(s.weights.begin(), s.weights.begin() + cut);
        }
    }
    FinishSums(s);
    m_pDayData = std::make_unique<CStkHisData>();
    m_pDayData->SetKind(PERIOD_DAY);
    if (!s.bars.empty()) m_pDayData->Append(s.bars.data(), static_cast<int>(s.bars.size()));
    // The mean price stays in real prices; the other kinds are scaled to the base value.
    if (s.kind != kWeightMeanPrice && !m_pDayData->IsEmpty()) Rebase();
    if (m_nFlags & kIndexFlagHalveShadows)
        for (int b = 0; b < m_pDayData->GetCount(); ++b) HalveShadows((*m_pDayData)[b]);
    if (m_pStk) m_pStk->UpdateHisData(*m_pDayData);
    return 1;
}

void CCustomIndex::Rebase()
{
    CStkHisData& bars = *m_pDayData;
    const time32_t baseTime = MakeTradeDayTime(static_cast<time32_t>(m_tBaseDate), nullptr, kNoZoneShift);
    const int ref = bars.FindTime(baseTime, 0, 0);
    const bool before = (m_nFlags & kIndexFlagBeforeBaseDate) != 0;
    // Without a bar found for the base date, and with earlier bars unwanted, there is nothing to
    // show, and the history is emptied.
    if (ref < 0 && !before) {
        bars.SetCount(0);
        return;
    }
    m_fScale = 1;
    // The close of the base date becomes the base value: a base of 1000 on a close of 25 gives a
    // scale of 40. With a zero close the scale stays 1.
    if (ref >= 0 && !IsZero(bars[ref].fClose)) m_fScale = m_fBaseValue / bars[ref].fClose;
    else if (ref >= 0) OutputDebugLine("custom index " + m_strName + ": the close of the base date is 0");
    // The real-time value of this kind multiplies by m_fScale in FinishValue, so the new scale
    // goes into the index file at once.
    if (m_nWeightKind == kWeightMeanChange) Save();
    for (int b = before ? 0 : ref; b < bars.GetCount(); ++b) ScalePrices(bars[b], m_fScale);
    if (!before && ref > 0) {
        const int keep = bars.GetCount() - ref;
        // The kept bars move to the front. Copying from front to back suits the overlap, because
        // the target lies before the source.
        std::copy(&bars[ref], &bars[ref] + keep, &bars[0]);
        bars.SetCount(keep);
    }
}
