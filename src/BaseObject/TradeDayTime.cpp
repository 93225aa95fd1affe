/*
 * Finds the start or end of the trading day around a time by setting the local clock, shifting by
 * the zone difference and pulling the result back near that time. The security functions instead
 * read stored values from the trading-hours record that HoursOf picks.
 */
#include "BaseObject/TradeDayTime.h"

#include <ctime>

#include "BaseObject/Stk.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/TradeTime.h"

namespace {

constexpr time32_t kDay = 86400;
constexpr int kMaxZone = 12;

time32_t AtClock(time32_t t, int hour, int minute, int second)
{
    std::tm tm{};
    if (!LocalTime32(t, &tm)) return t;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}

time32_t ShiftAndKeepNear(time32_t p, time32_t t, int zone, int computerZone)
{
    if (zone >= -kMaxZone && zone <= kMaxZone) p += (computerZone - zone) * 3600;
    // With computer zone 8, zone 12 and t at 21:00, midnight moves back 4 hours to 20:00 the day
    // before, 25 hours from t, so one day is added.
    if (p - t >= kDay)
        p -= kDay;
    else if (p - t <= -kDay)
        p += kDay;
    return p;
}

// The market's hours for a security without a class binding, else its own.
const tagTRADE_TIME* HoursOf(const CStk& stk, std::shared_ptr<tagTRADE_TIME>& own)
{
    if (!stk.HasClassBinding()) {
        CStkMarketBase* market = stk.GetMarket();
        return market ? market->GetTradeTime() : nullptr;
    }
    // The caller's pointer keeps the record alive while the raw pointer returned here is in use.
    own = stk.GetTradeTime();
    return own.get();
}

}  // namespace

time32_t MakeTradeDayTime(time32_t t, const tagTRADE_TIME* hours, int zone, int computerZone)
{
    time32_t p = ShiftAndKeepNear(AtClock(t, 0, 0, 0), t, zone, computerZone);
    if (hours && hours->nSegments > 0) {
        const int last = TradeSegmentCount(*hours) - 1;
        const int firstOpen = hours->wHhmm[0][0];
        std::tm tm{};
        // Hours 1500 to 500 cross midnight: at 02:00 the clock value 200 lies before 1500, so the
        // trading day began on the previous date.
        if (last >= 0 && firstOpen >= hours->wHhmm[last][1] && LocalTime32(t, &tm)
            && tm.tm_hour * 100 + tm.tm_min < firstOpen)
            p -= kDay;
    }
    return p;
}

time32_t MakeTradeDayEndTime(time32_t t, int zone, int computerZone)
{
    return ShiftAndKeepNear(AtClock(t, 23, 59, 59), t, zone, computerZone);
}

time32_t GetStkTradeDate(const CStk& stk)
{
    std::shared_ptr<tagTRADE_TIME> own;
    const tagTRADE_TIME* hours = HoursOf(stk, own);
    return hours ? hours->tDayStart : 0;
}

time32_t GetStkFirstOpenTime(const CStk& stk)
{
    std::shared_ptr<tagTRADE_TIME> own;
    const tagTRADE_TIME* hours = HoursOf(stk, own);
    return hours ? hours->tTimes[0][0] : 0;
}
