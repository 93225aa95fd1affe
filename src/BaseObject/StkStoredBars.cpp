// The stored bars of a security: loading with repairs and statistics, the quote as today's day
// bar, releasing the caches and handing bars back to the history store.
#include "BaseObject/Stk.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <ctime>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/StkOptions.h"
#include "BaseObject/TradeDayTime.h"
#include "BaseObject/TradeSession.h"
#include "foundation/TimeHelpers.h"
#include "platform/sys/UiService.h"

namespace {

constexpr int kDaySeconds = 86400;
constexpr int kIssuePriceWord = 51;
constexpr int kIssueSharesWord = 52;
constexpr float kIssuePriceFloor = 0.1f;
constexpr int kGrowBars = 5;
constexpr int kSettlementDelay = 300;

// With fewer bars than asked the sums cover what exists: 12 bars give the same total for 20 and
// 200. Null or empty bars clear the figures.
void KeepDayStats(CStk::BarStats& stats, const CStkHisData* bars)
{
    const int n = bars ? bars->GetCount() : 0;
    auto volumeOfLast = [&](int k) {
        float volume = 0;
        for (int i = std::max(n - k, 0); i < n; ++i) volume += (*bars)[i].fVolume;
        return volume;
    };
    stats.nDayCount = n;
    stats.fDayVolume20 = n ? volumeOfLast(20) : 0;
    stats.fDayVolume200 = n ? volumeOfLast(200) : 0;
    stats.nLastDayTime = n ? bars->Last().time : 0;
}

void KeepMin5Stats(CStk::BarStats& stats, const CStkHisData* bars)
{
    const int n = bars ? bars->GetCount() : 0;
    auto activeOfLast = [&](int k) {
        int active = 0;
        for (int i = std::max(n - k, 0); i < n; ++i) active += (*bars)[i].fVolume >= 0.001f ? 1 : 0;
        return active;
    };
    stats.nMin5Count = n;
    stats.nMin5Active50 = n ? activeOfLast(50) : 0;
    stats.nMin5Active500 = n ? activeOfLast(500) : 0;
    stats.nMin5Start50 = n ? (*bars)[std::max(n - 50, 0)].time : 0;
    stats.nMin5Start500 = n ? (*bars)[std::max(n - 500, 0)].time : 0;
    stats.nLastMin5Time = n ? bars->Last().time : 0;
}

// A bar without a date takes the time of the bar after it (the last one: now). True when one did.
bool RepairBars(CStkHisData& bars)
{
    bool repaired = false;
    time32_t running = Time32Now();
    // Runs backwards so that the later time is known first; a run of undated bars shares the time
    // of the dated bar after it.
    for (int i = bars.GetCount() - 1; i >= 0; --i) {
        tagHISDATA& bar = bars[i];
        if (IsUndatedBarTime(bar.time)) {
            bar.time = running;
            repaired = true;
        } else {
            running = bar.time;
        }
        // Not counted as a repair, so on its own it raises no message.
        if (bar.fVolume < 0) bar.fVolume = 0;
    }
    return repaired;
}

// 0 is Sunday and 6 Saturday; a failed conversion gives -1, which is no weekday.
int LocalWeekday(time32_t t)
{
    std::tm tm{};
    return LocalTime32(t, &tm) ? tm.tm_wday : -1;
}

// The bar at the issue price before the first day bar, moved onto a trading day.
void InsertIssuePriceBar(CStk& stk, CStkHisData& bars)
{
    const float price = stk.GetFinanceValue(kIssuePriceWord);
    if (!GetStkOptions().bIssuePriceBar || price <= kIssuePriceFloor || bars.IsEmpty()) return;
    const float shares = stk.GetFinanceValue(kIssueSharesWord);
    tagSTK_CATEGORY terms;
    stk.GetCategoryTerms(terms);
    tagHISDATA bar{};
    bar.time = bars[0].time - kDaySeconds;
    bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = price;
    // With nUnit 1000, shares 500 and price 20 the volume is 5000 and the amount 100,000,000. A
    // unit below 1 counts as 1, which avoids dividing by zero.
    bar.fVolume = 10000.0f / static_cast<float>(std::max(terms.nUnit, 1)) * shares;
    bar.fAmount = price * shares * 10000.0f;

    CStkMarketBase* market = stk.GetMarket();
    const std::shared_ptr<CStk> index = market ? market->GetIndexStk() : nullptr;
    // Without an index to consult, or for the index itself, a weekend date moves back to Friday;
    // other securities take the date of a matching index bar if one is found.
    if (!index || index.get() == &stk) {
        const int weekday = LocalWeekday(bar.time);
        if (weekday == 0) bar.time -= 2 * kDaySeconds;
        if (weekday == 6) bar.time -= kDaySeconds;
    } else if (std::unique_ptr<CStkHisData> indexBars = index->GetPeriodData(PERIOD_DAY, 0, 1)) {
        const int found = indexBars->FindTime(bar.time, 1, 0);
        if (found >= 0) bar.time = (*indexBars)[found].time;
    }
    CStkHisData merged(bars.GetCount() + 1, PERIOD_DAY);
    // If the new array did not get its full size, the caller's bars stay as they were, since only
    // the last step replaces them.
    if (merged.GetCount() != bars.GetCount() + 1) return;
    merged[0] = bar;
    std::copy(bars.GetData(), bars.GetData() + bars.GetCount(), merged.GetData() + 1);
    bars.CopyFrom(&merged);
}

// The quote came more than five minutes after the last trading minute of its day.
bool IsAfterSettlement(CStk& stk, time32_t quoteTime)
{
    const std::shared_ptr<CTradeSession> session = stk.GetTradeSession(TimeToDateInt(quoteTime, 1));
    if (!session || session->m_minuteSlots.empty()) return false;
    return quoteTime > DateTimeToTime(session->m_minuteSlots.back().second) + kSettlementDelay;
}

}  // namespace

std::unique_ptr<CStkHisData> CStk::LoadHisData(int kind, int count)
{
    CStkMarketBase* market = GetMarket();
    if (market && market->IsHistoryOff() && !IsCustomIndex() && kind > PERIOD_MIN1) {
        m_nLastLoadedKind = -1;
        return nullptr;
    }
    const std::shared_ptr<CStk> self = Handle();
    std::unique_ptr<CStkHisData> bars = market && self ? market->LoadStoredHisData(self, kind, count) : nullptr;
    if (!bars || bars->IsEmpty()) {
        // Clears figures from an earlier load, which would no longer match.
        if (kind == PERIOD_DAY) KeepDayStats(m_barStats, nullptr);
        if (kind == PERIOD_MIN5) KeepMin5Stats(m_barStats, nullptr);
        m_nLastLoadedKind = -1;
        return nullptr;
    }
    bars->SetKind(kind);
    bars->SetSplitFlags(0);
    // Repair comes before the statistics, which keep the last bar's time and use the volumes.
    const bool repaired = RepairBars(*bars);
    if (kind == PERIOD_DAY) KeepDayStats(m_barStats, bars.get());
    if (kind == PERIOD_MIN5) KeepMin5Stats(m_barStats, bars.get());
    if (repaired) AfxMessageBox(m_strName + " " + GetPeriodKindName(kind) + "數據存在無效時間，請進行[數據清理]");
    // Added after the statistics, so the issue-price bar is not counted in them; the result can
    // hold one bar more than was loaded.
    if (kind == PERIOD_DAY) InsertIssuePriceBar(*this, *bars);
    m_nLastLoadedKind = kind;
    return bars;
}

// Writes the live quote into dayBars, not into the store. Bars of another kind, or a quote without
// all four prices, leave them unchanged.
void CStk::MergeHisData(CStkHisData& dayBars)
{
    const tagSTK_REPORT r = CopyReport();
    if (dayBars.GetKind() != PERIOD_DAY || r.fOpen <= FLT_MIN || r.fHigh <= FLT_MIN || r.fLow <= FLT_MIN
        || r.fLast <= FLT_MIN)
        return;
    const time32_t day = GetStkTradeDate(*this);
    int at = dayBars.GetCount();
    // With 10 bars, a last bar of the trade date gives at = 9 and is overwritten; an older one
    // leaves at = 10 and a bar is appended; a later one ends the merge.
    if (at > 0) {
        const int order = CompareTimeInCycle(dayBars.Last().time, day, PERIOD_DAY, 0);
        if (order > 0) return;
        if (order == 0) --at;
    }
    if (at == dayBars.GetCount()) {
        if (dayBars.GetCapacity() <= at && !dayBars.SetSize(at + kGrowBars, dayBars.HasExtData())) return;
        // The new slot must start zeroed because the trade count below is filled only when it is
        // 0.
        dayBars[at] = tagHISDATA{};
        dayBars.SetCount(at + 1);
    }
    tagHISDATA& bar = dayBars[at];
    bar.time = day;
    bar.fOpen = r.fOpen;
    bar.fHigh = r.fHigh;
    bar.fLow = r.fLow;
    bar.fClose = r.fLast;
    bar.fAmount = r.fAmount;
    bar.fVolume = HasFlag(STK_FLAG_NO_VOLUME) ? 0 : r.fVolume;

    const int kind = GetKind();
    CStkMarketBase* market = GetMarket();
    if (IsIndex()) {
        const bool marketIndex = market && market->GetIndexStk().get() == this;
        // In an index quote these words count rising and falling members; only the market's own
        // index carries them over, and other indexes get 0.
        bar.counts.index.wAdvance = marketIndex ? static_cast<WORD>(r.fBuyVolume[0]) : 0;
        bar.counts.index.wDecline = marketIndex ? static_cast<WORD>(r.fSellVolume[0]) : 0;
    } else if ((kind == STK_KIND_FUTURE || kind == STK_KIND_OPTION) && bar.counts.nTrades == 0) {
        bar.counts.nTrades = static_cast<LONG>(r.fInnerVolume + r.fOuterVolume);
    }
    // Once settlement is due, the average price replaces the last price as the close. An average
    // of 111 against a high of 110 raises the high to 111, so the close stays within the bar's
    // range.
    if ((kind == STK_KIND_FUTURE || kind == STK_KIND_OPTION) && HasClassBinding() && r.fAvgPrice > 0
        && GetStkOptions().bSettlementClose && IsAfterSettlement(*this, r.time)) {
        bar.fClose = r.fAvgPrice;
        bar.fLow = std::min(bar.fLow, bar.fClose);
        bar.fHigh = std::max(bar.fHigh, bar.fClose);
    }
}

// Dropping day bars also clears their statistics and the history cache; dropping five-minute bars
// keeps their statistics. Other kinds are ignored.
void CStk::FreePeriodData(int kind)
{
    if (kind == PERIOD_DAY) {
        SetDayHisData(nullptr);
        KeepDayStats(m_barStats, nullptr);
        ClearHisCache();
    } else if (kind == PERIOD_MIN5) {
        SetMin5HisData(nullptr);
    }
}

// The tests run left to right, so the store is reached only with a kind of at least PERIOD_MIN1, a
// market and a handle; otherwise the result is false.
bool CStk::UpdateHisData(const CStkHisData& bars)
{
    CStkMarketBase* market = GetMarket();
    const std::shared_ptr<CStk> self = Handle();
    return bars.GetKind() >= PERIOD_MIN1 && market && self && market->SaveStoredHisData(self, bars);
}
