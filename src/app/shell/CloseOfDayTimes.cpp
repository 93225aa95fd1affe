#include "app/shell/CloseOfDayTimes.h"

#include <ctime>

#include "BaseObject/SessionTime.h"
#include "BaseObject/StkMarket.h"
#include "foundation/TimeHelpers.h"

bool IsWeekday(time32_t t)
{
    std::tm local{};
    return LocalTime32(t, &local) && local.tm_wday >= 1 && local.tm_wday <= 5;
}

time32_t LastCloseToday(CStkMarket& market, time32_t now)
{
    const tagTRADE_TIME& hours = *market.GetTradeTime();
    const int segments = TradeSegmentCount(hours);
    if (segments == 0) return -1;
    return MakeTime(TimeToDateInt(now, 1), hours.wHhmm[segments - 1][1] * 100);
}

bool IsListedMarket(const std::string& list, const std::string& code)
{
    return list.size() <= 1 || list.find(code) != std::string::npos;
}
