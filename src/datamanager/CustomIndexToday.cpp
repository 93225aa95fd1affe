// CCustomIndex: the recalculation of a whole index and today's minute series, stored as the
// index security's ticks.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkMessages.h"
#include "BaseObject/StkReport.h"
#include "BaseObject/StkTickets.h"
#include "BaseObject/TickWriterPause.h"
#include "BaseObject/TradeTime.h"
#include "datamanager/CustomIndex.h"
#include "datamanager/CustomIndexStkItem.h"
#include "datamanager/CustomIndexTick.h"
#include "datamanager/HoldStkItem.h"
#include "datamanager/HoldStks.h"
#include "history/TickStore.h"
#include "history/TrendTimes.h"

namespace {

constexpr WPARAM kChangeMinuteTicks = 2;

// Comparing whole minutes ignores the seconds: times 120 and 179 both give minute 2.
int Minute(time32_t t) { return t / 60; }
bool IsMeanSlot(int kind) { return kind == kWeightMeanPrice || kind == kWeightMeanChange; }

// The member's bar for the slot's minute, its cursor moved on; null while it has no price yet.
const tagHISDATA* FindMemberBar(CCustomIndexStkItem& member, time32_t slot)
{
    // The series must exist and hold at least one bar, or the clamp below would give index -1.
    // LoadMemberMinutes sees to it by dropping empty series.
    const CStkHisData& bars = *member.m_pMinutes;
    const int n = bars.GetCount();
    // CalcMinuteBars moves the cursor past a bar it has used, so it can stand one beyond the end
    // and is clamped first.
    int c = std::min(std::max(member.m_nCursor, 0), n - 1);
    while (c < n - 1 && Minute(bars[c].time) < Minute(slot)) ++c;
    // Steps back to the last bar at or before the slot. With bars at minutes 541 and 544, the
    // cursor is on 544 once 541 is used; slot 542 returns to 541, whose price still holds.
    if (Minute(bars[c].time) > Minute(slot) && c > 0) --c;
    member.m_nCursor = c;
    return Minute(bars[c].time) > Minute(slot) ? nullptr : &bars[c];
}

}  // namespace

// Rebuilds day bars first, then today's minutes, then the live quote. Nothing runs before the
// first opening time, or when the security has no trading hours.
void CCustomIndex::Recalculate()
{
    if (!m_pStk) return;
    const std::shared_ptr<tagTRADE_TIME> hours = m_pStk->GetTradeTime();
    if (!hours || TradeSegmentCount(*hours) == 0 || Time32Now() < hours->tTimes[0][0]) return;
    int produced = 0;
    if (m_nHoldMode) {
        produced = CalcHoldingsDayBars();
    } else {
        if (m_bFollowBlock && GetSize() == 0) SyncMembersWithBlock();
        produced = CalcDayBars();
        AggregateFinance();
    }
    // The day series held by the security is dropped before anything below asks for it again.
    m_pStk->FreePeriodData(PERIOD_DAY);
    if (produced > 0 && m_pDayData && !m_pDayData->IsEmpty()) {
        m_pDayData.reset();  // the security keeps its own
        m_pStk->GetFiveDayStats(false);
        BuildTodayTicks();
        m_pStk->GetReport().fLast = 0;
        m_pStk->GetReport().fVolume = 0;
        // Cleared only after BuildTodayTicks, because CalcMinuteBars divides by it.
        m_fDivisor = 0;
        UpdateRealtime();
    }
    // Also covers the path where no day bar was produced and the block above was skipped.
    m_pDayData.reset();
    if (CStkMarketBase* market = m_pStk->GetMarket()) market->SetModified();
}

// Loads the minute series, lays out one slot per trading minute up to the latest bar, values the
// slots and stores them as ticks. If loading fails or is cancelled, the ticks already stored stay
// as they are.
void CCustomIndex::BuildTodayTicks()
{
    if (!m_pStk) return;
    std::vector<std::unique_ptr<CStkHisData>> holdingMinutes;
    time32_t latest = 0;
    if (LoadMemberMinutes(holdingMinutes, latest)) {
        const int capacity = m_pStk->GetTradeMinutes();
        // The records start zeroed, which CalcMinuteBars needs because it adds volumes, amounts
        // and counts to them.
        std::vector<tagHISDATA> slots(static_cast<size_t>(std::max(capacity, 0)));
        const int count = BuildTrendTimes(*m_pStk, slots.data(), sizeof(tagHISDATA), capacity, 60, latest, FALSE);
        // Cuts the unused tail, so the calculations see only slots that were given a time.
        slots.resize(static_cast<size_t>(count));
        const int filled = m_nHoldMode ? CalcHoldingMinutes(slots, holdingMinutes) : CalcMinuteBars(slots, m_fDivisor);
        if (filled > 0) ReplaceTodayTicks(slots, filled);
    }
    // Runs even after a failed load, since a cancelled one may have filled some members already.
    for (int i = 0; i < GetSize(); ++i) {
        GetMember(i)->m_pMinutes.reset();
        GetMember(i)->m_nCursor = -1;
    }
}

// The members' (or holdings') minute series of today; true when one has more than one bar.
bool CCustomIndex::LoadMemberMinutes(std::vector<std::unique_ptr<CStkHisData>>& holdingMinutes, time32_t& latest)
{
    // One bar in every series is not enough to rebuild the day; at least one series needs two.
    bool several = false;
    const auto note = [&](const std::unique_ptr<CStkHisData>& bars) {
        if (!bars || bars->IsEmpty()) return;
        latest = std::max(latest, bars->Last().time);
        several = several || bars->GetCount() > 1;
    };
    if (m_nHoldMode) {
        // Holdings already built are reused; CalcHoldingMinutes reads the same list afterwards.
        if (!m_pHoldings) {
            m_pHoldings = std::make_unique<CHoldStks>();
            BuildHoldings(*m_pHoldings, 0);
        }
        for (int i = 0; i < m_pHoldings->GetSize(); ++i) {
            if (m_fnProgress && !m_fnProgress()) return false;
            const CHoldStkItem& holding = m_pHoldings->GetItem(i);
            // A null entry is pushed for a holding without security or quantity, so entry i stays
            // the series of holding i.
            holdingMinutes.push_back(holding.m_pStk && holding.m_fQuantity > 0 ? holding.m_pStk->GetPeriodData(PERIOD_TREND)
                                                                                : nullptr);
            note(holdingMinutes.back());
        }
        return several;
    }
    // This kind gets no minute series here, so its stored ticks are left alone.
    if (m_nWeightKind == kWeightInterestMean) return false;
    // The volume mean divides by the volumes themselves and needs no divisor. For the other kinds
    // a divisor still near zero after CalcDivisor ends the load.
    if (m_fDivisor < FLT_MIN && m_nWeightKind != kWeightVolumeMean) CalcDivisor();
    if (m_fDivisor < FLT_MIN && m_nWeightKind != kWeightVolumeMean) return false;
    for (int i = 0; i < GetSize(); ++i) {
        if (m_fnProgress && !m_fnProgress()) return false;
        CCustomIndexStkItem& member = *GetMember(i);
        member.m_pMinutes = member.m_pStk ? member.m_pStk->GetPeriodData(PERIOD_TREND) : nullptr;
        if (member.m_pMinutes && member.m_pMinutes->IsEmpty()) member.m_pMinutes.reset();
        member.m_nCursor = member.m_pMinutes ? 0 : -1;
        note(member.m_pMinutes);
    }
    return several;
}

// Values each slot from all members by the weight kind and adds up what traded in that minute.
// Slots must be in rising time order, because the member cursors mostly move forward. Returns the
// number of slots, valued or not, or 0 when there are none or a needed divisor is missing.
int CCustomIndex::CalcMinuteBars(std::vector<tagHISDATA>& slots, float divisor)
{
    const int kind = m_nWeightKind;
    const bool needsDivisor = kind <= kWeightCustom || kind == kWeightMeanChange;
    if (slots.empty() || (needsDivisor && divisor <= FLT_MIN)) return 0;
    const float prevClose = m_pStk->GetReport().fPrevClose;
    float carried = 0;
    for (tagHISDATA& slot : slots) {
        double sum = 0, weights = 0;
        int counted = 0;
        for (int i = 0; i < GetSize(); ++i) {
            CCustomIndexStkItem& member = *GetMember(i);
            if (!member.m_pStk) continue;
            const tagHISDATA* bar = member.m_pMinutes ? FindMemberBar(member, slot.time) : nullptr;
            // A member whose first bar is still to come is left out of the slot, while one with no
            // series at all counts at its previous close.
            if (member.m_pMinutes && !bar) continue;
            const float price = bar ? bar->fClose : member.m_pStk->GetReport().fPrevClose;
            ++counted;
            if (kind == kWeightVolumeMean || kind == kWeightInterestMean) {
                // A bar carried over from an earlier minute still lends its volume or amount as
                // weight; a member without a bar weighs nothing.
                const float w = !bar ? 0 : kind == kWeightVolumeMean ? bar->fVolume : bar->fAmount;
                sum += static_cast<double>(price) * w;
                weights += w;
            } else {
                // The two mean kinds add bare prices; the division by the member count follows
                // below.
                sum += IsMeanSlot(kind) ? price : static_cast<double>(price) * member.m_fValue[CCustomIndexStkItem::kWeight];
            }
            // Only a bar of this very minute adds volume, amount and counts, so a carried bar is
            // not counted again in each later slot.
            if (!bar || Minute(bar->time) != Minute(slot.time)) continue;
            slot.fVolume += bar->fVolume;
            slot.fAmount += bar->fAmount;
            if (bar->fClose > bar->fOpen) ++slot.counts.index.wAdvance;
            if (bar->fClose < bar->fOpen) ++slot.counts.index.wDecline;
            ++member.m_nCursor;
        }
        slot.fClose = carried;
        double close = 0;
        bool valued = counted > 0;
        if (valued) {
            switch (kind) {
            case kWeightFloatValue: close = sum / 10000; break;
            case kWeightMeanPrice: close = sum / counted; break;
            case kWeightMeanChange:
                valued = sum > 0;
                // The logarithm turns the ratio of mean price to divisor into points around the
                // previous close: a mean of 10.1 over a divisor of 10 gives log(1.01), about
                // 0.00995, times the scale.
                if (valued) close = prevClose + std::log(sum / counted / divisor) * m_fScale;
                break;
            case kWeightVolumeMean:
            case kWeightInterestMean:
                valued = weights > FLT_MIN;
                if (valued) close = sum / weights;
                break;
            // Members at 10 with weight 100 and 20 with weight 50 sum to 2000; a divisor of 20
            // gives 100.
            default: close = sum / divisor; break;
            }
        }
        // A slot without a value keeps the one before it.
        if (valued) slot.fClose = carried = static_cast<float>(close);
    }
    return static_cast<int>(slots.size());
}

// Values the holdings at each slot as cash plus price times quantity: cash 1000 and 5 units at 20
// give 1100. Needs one entry in holdingMinutes per holding, in the same order. A holding without a
// series counts at its previous close.
int CCustomIndex::CalcHoldingMinutes(std::vector<tagHISDATA>& slots,
                                     const std::vector<std::unique_ptr<CStkHisData>>& holdingMinutes) const
{
    for (tagHISDATA& slot : slots) {
        double value = m_pHoldings->m_fCash, volume = 0;
        for (int i = 0; i < m_pHoldings->GetSize(); ++i) {
            const CHoldStkItem& holding = m_pHoldings->GetItem(i);
            if (!holding.m_pStk) continue;
            const CStkHisData* bars = holdingMinutes[static_cast<size_t>(i)].get();
            const int k = static_cast<int>(&slot - slots.data());
            const float price = bars && k < bars->GetCount() ? (*bars)[k].fClose : holding.m_pStk->GetReport().fPrevClose;
            value += static_cast<double>(price) * holding.m_fQuantity;
            volume += holding.m_fQuantity;
        }
        slot.fClose = static_cast<float>(value);
        slot.fVolume = static_cast<float>(volume);
    }
    return static_cast<int>(slots.size());
}

// Turns the slots into ticks and puts them in place of the security's stored ones.
void CCustomIndex::ReplaceTodayTicks(const std::vector<tagHISDATA>& slots, int count)
{
    TickList ticks;
    CustomIndexSums sums;
    for (int k = 0; k < count; ++k) {
        const tagHISDATA& slot = slots[static_cast<size_t>(k)];
        // Ticks carry running totals while slots carry single minutes: volumes 5, 0 and 7 become
        // 5, 5 and 12. The sums are taken before the skip below, so volume of a skipped slot still
        // reaches the next tick.
        sums.volume += slot.fVolume;
        sums.amount += slot.fAmount;
        if (slot.fClose == 0) continue;  // before any member had a price
        sums.value = slot.fClose;
        // Unlike volume and amount, these counts belong to the slot alone.
        sums.rising = slot.counts.index.wAdvance;
        sums.falling = slot.counts.index.wDecline;
        ticks.push_back(MakeCustomIndexTick(*m_pStk, slot.time, sums));
    }
    CStkData* store = GetStkData();
    CStkMarket* market = store ? store->GetMarket(m_pStk->GetMarketIndex()) : nullptr;
    const std::shared_ptr<CTickStore> tickStore = market ? market->GetTickStore() : nullptr;
    if (!tickStore) return;
    {
        // The block keeps the pause to the deletion; it ends before the new ticks are loaded.
        CTickWriterPause pause;
        tickStore->DeleteStkTicks(m_pStk);
    }
    tickStore->LoadTicksEx(m_pStk, std::move(ticks));
    if (store->GetNotifyWindow()) PostStkMessage(store->GetNotifyWindow(), WM_STK_DATA_CHANGED, kChangeMinuteTicks, m_pStk);
}
