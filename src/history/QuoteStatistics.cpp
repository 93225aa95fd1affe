/*
 * Brings the volume ratio and rise speed of quiet securities up to date, as both depend on the
 * clock and go stale when no quote arrives. A refresh pass takes one time for all its markets,
 * passes over those whose day has closed, and recomputes securities whose last tick is at least a
 * minute old. The rise speed compares the latest minute price with the one some minutes back.
 * Minute prices and the quote fields written here are handled under the security's tick lock.
 */
#include "history/QuoteStatistics.h"

#include <cmath>
#include <iterator>
#include <map>
#include <memory>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/TradeHours.h"
#include "BaseObject/TradeTime.h"
#include "foundation/MyCriticalSection.h"
#include "history/HisBarOptions.h"
#include "platform/sys/UiService.h"

namespace {

constexpr time32_t kQuietSeconds = 60;
constexpr size_t kPumpEvery = 200;

// The price of the reference minute: the open at the first minute, else the last price at or
// before it; false when every price the security keeps is later.
bool ReferencePrice(const CStk& stk, const std::map<int, float>& prices, int start, float& price)
{
    if (start == 0) {
        price = stk.CopyReport().fOpen;
        return true;
    }
    // Finds the last price at or before the minute: with prices at minutes 24 and 27 and start 25,
    // upper_bound gives 27 and the step back gives 24.
    const auto after = prices.upper_bound(start);
    if (after == prices.begin()) return false;
    price = std::prev(after)->second;
    return true;
}

void RefreshStk(const StkHandle& stk, const tagTRADE_TIME* marketHours, int marketMinutes, time32_t now)
{
    const std::shared_ptr<tagTRADE_TIME> hours = stk->GetTradeTime();
    // The minute count made once for the market serves every security that shares its hours
    // object; only one with other hours needs its own.
    const bool ownHours = hours && hours.get() != marketHours;
    const int minutes = ownHours ? GetCurrentTradeMinute(*hours, now, GetTimeZoneHours()) : marketMinutes;
    const int dayMinutes = stk->GetTradeMinutes();
    // Worked out before the guard below, since CalcRiseSpeed takes the tick lock itself.
    const float speed = CalcRiseSpeed(stk, now);
    CMyCriticalSection guard(stk->GetTickLock());
    tagSTK_REPORT& r = stk->GetReport();
    r.fMinutes = static_cast<float>(minutes);
    // A day without trading minutes has no volume ratio.
    if (r.fAvgVolume5 > 1 && minutes >= 1 && dayMinutes >= 1)
        r.fVolumeRatio = r.fVolume / (r.fAvgVolume5 / static_cast<float>(dayMinutes) * static_cast<float>(minutes));
    r.fRiseSpeed = speed;
}

void RefreshMarket(CStkMarket& market, time32_t now)
{
    const tagTRADE_TIME& hours = *market.GetTradeTime();
    if (!IsBeforeDayClose(hours, now)) return;
    const int minutes = GetCurrentTradeMinute(hours, now, GetTimeZoneHours());
    // A copy: the messages pumped on the way may change the market's list.
    const StkArray stks = market.GetStks();
    for (size_t i = 0; i < stks.size(); ++i) {
        const StkHandle& stk = stks[i];
        if (stk->HasFlag(STK_FLAG_NO_VOLUME) || now - stk->CopyReport().tickTime < kQuietSeconds) continue;
        RefreshStk(stk, &hours, minutes, now);
        // No tick lock is held here, as RefreshStk has released its guard, so handlers run by the
        // pump do not find it taken by this pass.
        if (i % kPumpEvery == 0) PumpWaitingMessages();
    }
}

}  // namespace

float CalcRiseSpeed(const StkHandle& stk, time32_t t)
{
    if (!stk || stk->HasFlag(STK_FLAG_NO_VOLUME)) return 0;
    const std::shared_ptr<tagTRADE_TIME> hours = stk->GetTradeTime();
    const std::shared_ptr<std::map<int, float>> map = stk->GetMinutePrices();
    if (!hours || !map) return 0;
    float reference = 0;
    float change = 0;
    int start = 0;
    {
        CMyCriticalSection guard(stk->GetTickLock());
        const std::map<int, float>& prices = *map;
        if (prices.size() < 2) return 0;
        // With a time given, the window moves with the clock even if no price comes in. For a
        // window of 5 minutes and a last price at minute 30, minute 40 gives start 35; the
        // reference is then the last price itself and the speed falls to 0.
        const int last = t != 0 ? TimeToTradeMinute(*hours, t, FALSE) : prices.rbegin()->first;
        start = last - GetHisBarOptions().nRiseMinutes;
        if (start < 0 || !ReferencePrice(*stk, prices, start, reference)) return 0;
        change = prices.rbegin()->second - reference;
    }
    stk->SetRiseRef(TradeMinuteToTime(*hours, start, FALSE), reference);
    // A percentage of the reference: from 10.00 to 10.20 gives 2. A zero reference, such as an
    // open not yet set, gives 0 instead of a division by zero.
    return !std::isnan(reference) && reference != 0 && change != 0 ? change / reference * 100 : 0;
}

void RefreshQuoteStatistics()
{
    CStkData* store = GetStkData();
    if (!store) return;
    const time32_t now = Time32Now();
    for (int i = 0; i + 1 < store->GetMarketArraySize(); ++i)
        if (CStkMarket* market = store->GetMarket(i)) RefreshMarket(*market, now);
}
