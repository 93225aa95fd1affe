// CCustomIndex: the real-time value of a user or investment index from its members' quotes,
// the divisor and the summed finance record, and the net-value index's value of its holdings.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "BaseObject/FinanceData.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkReport.h"
#include "BaseObject/TradeTime.h"
#include "datamanager/CustomIndex.h"
#include "datamanager/CustomIndexStkItem.h"
#include "datamanager/CustomIndexTick.h"
#include "datamanager/HoldStkItem.h"
#include "datamanager/HoldStks.h"
#include "history/RecallTicks.h"
#include "history/StkTickData.h"
#include "history/TrendTimes.h"

namespace {

// UpdateRealtime lets the clock run at most this many seconds past the end of the last trading
// segment.
constexpr time32_t kAfterCloseGrace = 300;
// Keeps float rounding noise from counting a member as rising or falling.
constexpr float kChangeEpsilon = 0.00001f;

// Narrower than the range test used for the day bars: the volume and amount means are handled by
// IsWeighedByTrade, as their divisor is rebuilt from the quotes each cycle.
bool IsMeanKind(int kind) { return kind == kWeightMeanPrice || kind == kWeightMeanChange; }
bool IsWeighedByTrade(int kind) { return kind == kWeightVolumeMean || kind == kWeightInterestMean; }

// A price of 0 means that there is no trade yet, so the previous close stands in.
float OrPrevClose(float price, float prevClose) { return price > 0 ? price : prevClose; }

void CountMove(float change, CustomIndexSums& sums)
{
    if (change > kChangeEpsilon) ++sums.rising;
    if (change < -kChangeEpsilon) ++sums.falling;
}

}  // namespace

// Sets the number that turns the members' summed value into index points, and keeps each member's
// value at its previous close for Contribution. It needs m_pStk, which UpdateRealtime checks
// first.
void CCustomIndex::CalcDivisor()
{
    double sum = 0;
    int n = 0;
    for (int i = 0; i < GetSize(); ++i) {
        CCustomIndexStkItem& member = *GetMember(i);
        if (!member.m_pStk) continue;
        float base = member.m_pStk->GetReport().fPrevClose * member.m_fValue[CCustomIndexStkItem::kWeight];
        if (m_nWeightKind == kWeightFloatValue) base /= 10000;
        member.m_fBaseAmount = base;
        sum += base;
        ++n;
    }
    tagSTK_REPORT& quote = m_pStk->GetReport();
    // The sum becomes the index's own previous close, so the division below gives about 1 for this
    // kind.
    if (m_nWeightKind == kWeightFloatValue) quote.fPrevClose = static_cast<float>(sum);
    if (IsMeanKind(m_nWeightKind) && n > 0) sum /= n;
    // A divisor of 0 tells SumMembers that no value can be made yet. Otherwise a sum of 50000 on a
    // previous close of 1000 gives 50, and a live sum of 51000 then reads 1020. For
    // kWeightMeanChange the mean itself is kept.
    if (quote.fPrevClose <= FLT_MIN) m_fDivisor = 0;
    else m_fDivisor = static_cast<float>(m_nWeightKind == kWeightMeanChange ? sum : sum / quote.fPrevClose);
}

void CCustomIndex::AggregateFinance()
{
    tagFINANCE_DATA total{};
    int counted = 0;
    for (int i = 0; i < GetSize(); ++i) {
        const StkHandle& stk = GetMember(i)->m_pStk;
        if (!stk) continue;
        const tagFINANCE_DATA finance = stk->CopyFinance();
        // A security without a dated finance record must not count, or it would pull the mean
        // words down.
        if (finance.time <= 0) continue;
        // Word numbers start at 1 while fValue starts at 0, hence w - 1 here and in the list of
        // mean words.
        for (int w = 1; w < kFinanceWords; ++w) total.fValue[w - 1] += finance.fValue[w - 1];
        ++counted;
    }
    // These words are ratios and per-share values: their mean stands for the index.
    if (counted > 0)
        for (int w : {18, 32, 33, 34, 35, 36, 37}) total.fValue[w - 1] /= static_cast<float>(counted);
    total.time = Time32Now();
    if (!m_pStk) return;
    m_pStk->SetFinance(total);
    if (CStkMarketBase* market = m_pStk->GetMarket()) market->SetModified();
}

// One cycle: sum the members or holdings, write the quote, then the tick, then mark the market and
// report the change. If no sum can be made, the cycle ends before ApplyQuote.
void CCustomIndex::UpdateRealtime()
{
    if (!m_pStk || (m_nWeightKind == kWeightMeanChange && m_fScale == 0)) return;
    const std::shared_ptr<tagTRADE_TIME> hours = m_pStk->GetTradeTime();
    const int segments = hours ? TradeSegmentCount(*hours) : 0;
    time32_t now = Time32Now();
    if (segments == 0 || now < hours->tTimes[0][0]) return;
    // Evaluations long after the close are all stamped with the end of the session plus the grace
    // time.
    now = std::min(now, hours->tTimes[segments - 1][1] + kAfterCloseGrace);
    if (GetSize() == 0 && m_bFollowBlock) SyncMembersWithBlock();
    if (GetSize() == 0) return;
    // A copy, not a reference: ApplyQuote overwrites the live quote, while direction, current
    // volume and the tick test need the values from before this cycle.
    const tagSTK_REPORT before = m_pStk->GetReport();
    CustomIndexSums sums;
    if (!(m_nHoldMode ? SumHoldings(sums) : SumMembers(sums))) return;
    ApplyQuote(sums, now, before);
    WriteRealtimeTick(sums, CustomIndexTickTime(*hours, now), before);
    if (CStkMarket* market = dynamic_cast<CStkMarket*>(m_pStk->GetMarket())) MarkMarketTraded(*market);
    m_bUpdated = true;
    if (CStkData* store = GetStkData()) store->AddCustomIndexChange(m_pStk);
}

bool CCustomIndex::SumMembers(CustomIndexSums& sums)
{
    if (!m_bFinanceSummed) {
        AggregateFinance();
        m_bFinanceSummed = true;
    }
    double volume = 0;
    for (int i = 0; i < GetSize(); ++i)
        if (const StkHandle& stk = GetMember(i)->m_pStk) volume += stk->GetReport().fVolume;
    // Nothing traded since the last cycle.
    if (m_pStk->GetReport().fVolume >= volume) return false;
    sums.volume = volume;
    // Trade-weighted kinds skip this test because SumMemberPrices builds their divisor itself.
    if (!IsWeighedByTrade(m_nWeightKind) && m_fDivisor <= FLT_MIN) {
        CalcDivisor();
        if (m_fDivisor <= FLT_MIN) return false;
    }
    // A last price of 0 marks the first value of the day. The opening comes before the prices
    // because it may fill in a missing previous close.
    if (m_pStk->GetReport().fLast == 0) CalcOpening();
    return SumMemberPrices(sums);
}

bool CCustomIndex::SumMemberPrices(CustomIndexSums& sums)
{
    const int kind = m_nWeightKind;
    const bool excludeSuspended = (m_nFlags & kIndexFlagExcludeSuspended) != 0;
    // Starts again from 0, dropping what CalcOpening stored, because the weights are added up anew
    // from the current volumes or amounts.
    if (IsWeighedByTrade(kind)) m_fDivisor = 0;
    double value = 0;
    int counted = 0;
    for (int i = 0; i < GetSize(); ++i) {
        CCustomIndexStkItem& member = *GetMember(i);
        if (!member.m_pStk) continue;
        const tagSTK_REPORT& q = member.m_pStk->GetReport();
        // Amount and the rising and falling counts are taken before the suspension test, so they
        // include members that the value leaves out.
        if (!member.m_bAmountless) sums.amount += q.fAmount;
        CountMove(q.fChange, sums);
        if (!(q.fLast > 0 || !excludeSuspended)) continue;
        ++counted;
        const float price = OrPrevClose(q.fLast, q.fPrevClose);
        // A reference on purpose: for the trade-weighted kinds the member's stored weight is
        // replaced by today's volume or amount.
        float& weight = member.m_fValue[CCustomIndexStkItem::kWeight];
        if (kind == kWeightVolumeMean) weight = q.fVolume;
        if (kind == kWeightInterestMean) weight = q.fAmount;
        if (IsWeighedByTrade(kind)) m_fDivisor += weight;
        const double part = static_cast<double>(price) * weight;
        value += part;
        member.m_fValue[CCustomIndexStkItem::kContribution] = Contribution(member, part);
    }
    return FinishValue(value, counted, sums);
}

// What one member moves the index by, against its value at the previous close. With a base of
// 10000, a part of 10200 and a divisor of 50 that is 4 points. kWeightMeanChange gives a ratio
// instead, such as 1.02, and the trade-weighted kinds give 0.
float CCustomIndex::Contribution(const CCustomIndexStkItem& member, double part) const
{
    const double base = member.m_fBaseAmount;
    switch (m_nWeightKind) {
    case kWeightFloatValue: return static_cast<float>(part / 10000 - base);
    case kWeightMeanPrice: return GetSize() > 0 ? static_cast<float>((part - base) / GetSize()) : 0;
    case kWeightMeanChange: return base > FLT_MIN ? static_cast<float>(part / base) : 0;
    case kWeightVolumeMean:
    case kWeightInterestMean: return 0;
    default: return m_fDivisor > FLT_MIN ? static_cast<float>((part - base) / m_fDivisor) : 0;
    }
}

// False means that there is no value this cycle, and the quote then keeps its last price.
bool CCustomIndex::FinishValue(double value, int counted, CustomIndexSums& sums) const
{
    const float prevClose = m_pStk->GetReport().fPrevClose;
    switch (m_nWeightKind) {
    case kWeightFloatValue:
        // The previous close is the sum of the members' closes over 10000 (CalcDivisor).
        sums.value = value / 10000;
        return true;
    case kWeightMeanPrice:
        if (counted == 0) return false;
        sums.value = value / counted;
        return true;
    case kWeightMeanChange: {
        if (counted == 0 || m_fDivisor <= FLT_MIN) return false;
        const double relative = value / counted / m_fDivisor;
        // The logarithm below needs a positive argument.
        if (relative <= 0) return false;
        // Logarithmic change times scale, added to the previous close: a relative value of 1.01
        // with scale 200 on 1000 gives about 1001.99.
        sums.value = prevClose + std::log(relative) * m_fScale;
        return true;
    }
    default:
        if (m_fDivisor <= FLT_MIN) return false;
        sums.value = value / m_fDivisor;
        return true;
    }
}

// Derives open, high and low from the members' own day prices, so an index first evaluated during
// the session still covers the time before. ApplyQuote widens high and low afterwards.
void CCustomIndex::CalcOpening()
{
    const int kind = m_nWeightKind;
    const bool excludeSuspended = (m_nFlags & kIndexFlagExcludeSuspended) != 0;
    double open = 0, high = 0, low = 0, tradeWeights = 0;
    int counted = 0;
    for (int i = 0; i < GetSize(); ++i) {
        const CCustomIndexStkItem& member = *GetMember(i);
        if (!member.m_pStk) continue;
        const tagSTK_REPORT& q = member.m_pStk->GetReport();
        if (!(q.fOpen > 0 || !excludeSuspended)) continue;
        // Volume and amount come straight from the quotes, because SumMemberPrices stores them as
        // weights only after this call.
        const float weight = kind == kWeightVolumeMean     ? q.fVolume
                             : kind == kWeightInterestMean ? q.fAmount
                                                           : member.m_fValue[CCustomIndexStkItem::kWeight];
        open += static_cast<double>(OrPrevClose(q.fOpen, q.fPrevClose)) * weight;
        high += static_cast<double>(OrPrevClose(q.fHigh, q.fPrevClose)) * weight;
        low += static_cast<double>(OrPrevClose(q.fLow, q.fPrevClose)) * weight;
        tradeWeights += weight;
        ++counted;
    }
    if (IsWeighedByTrade(kind)) m_fDivisor = static_cast<float>(tradeWeights);
    double divide = kind == kWeightFloatValue ? 10000 : IsMeanKind(kind) ? counted : m_fDivisor;
    // No member counted or no trade yet: the quote stays untouched and m_bOpeningDone is not set.
    if (divide <= FLT_MIN) return;
    tagSTK_REPORT& quote = m_pStk->GetReport();
    double prices[3] = {open / divide, high / divide, low / divide};
    // An index without a previous close takes its opening value, so that its change is measured
    // from there.
    if (quote.fPrevClose == 0) quote.fPrevClose = static_cast<float>(prices[0]);
    if (kind == kWeightMeanChange) {
        if (m_fDivisor <= FLT_MIN || prices[0] <= 0 || prices[1] <= 0 || prices[2] <= 0) return;
        for (double& p : prices) p = quote.fPrevClose + std::log(p / m_fDivisor) * m_fScale;
    }
    quote.fOpen = static_cast<float>(prices[0]);
    quote.fHigh = static_cast<float>(prices[1]);
    quote.fLow = static_cast<float>(prices[2]);
    m_bOpeningDone = true;
}

bool CCustomIndex::SumHoldings(CustomIndexSums& sums)
{
    // Built once from all account records and then kept. This must happen before MirrorHoldings,
    // which overwrites the members those records are read from.
    if (!m_pHoldings) {
        m_pHoldings = std::make_unique<CHoldStks>();
        BuildHoldings(*m_pHoldings, 0);
    }
    // Runs from the end so that a deletion does not shift the entries still to be checked.
    for (int i = m_pHoldings->GetSize() - 1; i >= 0; --i)
        if (const CHoldStkItem& holding = m_pHoldings->GetItem(i); !holding.m_pStk || holding.m_fQuantity < 1)
            m_pHoldings->DeleteAt(i);
    const double cash = m_pHoldings->m_fCash;
    tagSTK_REPORT& quote = m_pStk->GetReport();
    if (quote.fLast == 0) {
        double open = cash, high = cash, low = cash;
        for (int i = 0; i < m_pHoldings->GetSize(); ++i) {
            const CHoldStkItem& holding = m_pHoldings->GetItem(i);
            const tagSTK_REPORT& q = holding.m_pStk->GetReport();
            open += static_cast<double>(OrPrevClose(q.fOpen, q.fPrevClose)) * holding.m_fQuantity;
            high += static_cast<double>(OrPrevClose(q.fHigh, q.fPrevClose)) * holding.m_fQuantity;
            low += static_cast<double>(OrPrevClose(q.fLow, q.fPrevClose)) * holding.m_fQuantity;
        }
        quote.fOpen = static_cast<float>(open);
        quote.fHigh = static_cast<float>(high);
        quote.fLow = static_cast<float>(low);
    }
    // After the deletions above and before the loop below, which writes the contribution of
    // holding i to member i.
    MirrorHoldings();
    sums.value = cash;
    for (int i = 0; i < m_pHoldings->GetSize(); ++i) {
        const CHoldStkItem& holding = m_pHoldings->GetItem(i);
        const tagSTK_REPORT& q = holding.m_pStk->GetReport();
        sums.value += static_cast<double>(OrPrevClose(q.fLast, q.fPrevClose)) * holding.m_fQuantity;
        // For a net-value index the volume is the number of shares held, not shares traded.
        sums.volume += holding.m_fQuantity;
        // Without a last price the change is 0; the plain difference would show the whole holding
        // as lost.
        const float change = q.fLast > 0 ? (q.fLast - q.fPrevClose) * holding.m_fQuantity : 0;
        GetMember(i)->m_fValue[CCustomIndexStkItem::kContribution] = change;
        CountMove(change, sums);
    }
    return true;
}

// The members of a net-value index show its holdings: one per holding, in the same order.
void CCustomIndex::MirrorHoldings()
{
    const int held = m_pHoldings->GetSize();
    // Too many members means starting over with new ones; otherwise the existing ones stay and
    // only their securities are replaced.
    if (GetSize() > held) DeleteAll();
    while (GetSize() < held) Add(new CCustomIndexStkItem);
    for (int i = 0; i < held; ++i) GetMember(i)->m_pStk = m_pHoldings->GetItem(i).m_pStk;
}

void CCustomIndex::ApplyQuote(const CustomIndexSums& sums, time32_t now, const tagSTK_REPORT& before)
{
    tagSTK_REPORT& q = m_pStk->GetReport();
    const float value = static_cast<float>(sums.value);
    const float p = before.fLast > 0 ? before.fLast : before.fPrevClose;
    // fDirection holds the last eight moves as bits, the newest at 128. Each cycle shifts them
    // down and drops the oldest. From 128, a rise gives 192 and a following fall 96. An equal
    // value repeats the newest bit.
    int bits = static_cast<int>(before.fDirection) >> 1;
    if (value > p) bits |= 128;
    if (value == p) bits |= static_cast<int>(before.fDirection) & 128;
    q.fDirection = static_cast<float>(bits);
    q.fLast = value;
    q.fHigh = std::max(q.fHigh, value);
    // A low of 0 means not set yet; without that test no positive value could replace it.
    if (q.fLow == 0 || q.fLow > value) q.fLow = value;
    q.fChange = value - q.fPrevClose;
    const bool hasClose = q.fPrevClose > 0.0001f;
    q.fChangeRate = hasClose ? q.fChange / q.fPrevClose * 100 : 0;
    q.fAmplitude = hasClose ? (q.fHigh - q.fLow) / q.fPrevClose * 100 : 0;
    q.fCurVolume = static_cast<float>(sums.volume) - before.fVolume;
    q.fVolume = static_cast<float>(sums.volume);
    q.fAmount = static_cast<float>(sums.amount);
    // An index has no order book, so the first buy and sell volumes carry the numbers of rising
    // and falling members.
    q.fBuyVolume[0] = static_cast<float>(sums.rising);
    q.fSellVolume[0] = static_cast<float>(sums.falling);
    const int minute = StockTimeToMinuteIndex(*m_pStk, now, FALSE);
    q.fMinutes = static_cast<float>(minute);
    q.time = now;
    const int dayMinutes = m_pStk->GetTradeMinutes();
    // Compares today's volume with what the average would have reached by this minute. An average
    // of 2400 over 240 minutes means 600 at minute 60, so a volume of 900 gives 1.5.
    if (q.fAvgVolume5 >= 1 && dayMinutes > 0 && minute > 0)
        q.fVolumeRatio = q.fVolume / (q.fAvgVolume5 / static_cast<float>(dayMinutes) * static_cast<float>(minute));
    if (const float floatShares = m_pStk->GetFinanceValue(kFinanceFloatShares); floatShares >= 1)
        q.fTurnover = q.fVolume / floatShares * 100;
}

void CCustomIndex::WriteRealtimeTick(const CustomIndexSums& sums, time32_t t, const tagSTK_REPORT& before)
{
    const stg::struTICK tick = MakeCustomIndexTick(*m_pStk, t, sums);
    const float volume = static_cast<float>(sums.volume);
    // Normally a tick needs new volume. Where there is no volume at all, a changed price is
    // enough. The quote already holds the new price, as ApplyQuote ran first.
    const bool traded = volume > before.fVolume || (volume == 0 && before.fVolume == 0 && m_pStk->GetReport().fLast != before.fLast);
    if (!traded) return;
    // Stored ticks are loaded only while the earlier quote was still empty, which spares later
    // cycles the reading.
    if ((before.fVolume == 0 || before.fLast == 0) && StoredTicksAreAhead(t, volume)) return;
    m_pStk->ApplyTickQuote(tick);
}

// After a restart the stored ticks may already reach further than the members' quotes do.
bool CCustomIndex::StoredTicksAreAhead(time32_t t, float volume) const
{
    CStkTickData ticks(0);
    if (LoadStkTicks(m_pStk, ticks, false) <= 0 || ticks.GetCount() <= 0) return false;
    const tagTICKDATA& last = ticks[ticks.GetCount() - 1];
    // More volume at an earlier time means that the members' quotes have not caught up; a tick
    // written now would take the volume backwards.
    return last.fVolume > volume && last.time < t;
}

void CCustomIndex::MarkMarketTraded(CStkMarket& market) const
{
    // A market without a trade date borrows that of the first member's market, if it has one.
    // Net-value indices do not do this.
    if (market.GetTradeDate() == 0 && !m_nHoldMode) {
        // The conditional yields a temporary handle, which the const reference keeps alive to the
        // end of the block.
        const StkHandle& first = GetSize() > 0 ? GetMember(0)->m_pStk : StkHandle();
        CStkMarketBase* source = first ? first->GetMarket() : nullptr;
        if (source && source->GetTradeDate() != 0) market.SetTradeDate(source->GetTradeDate());
    }
    market.SetModified();
}
