/*
 * Turns minute indexes into times and back by fetching the trading-hours record and passing the
 * arithmetic to it, with a fixed result where there is no record.
 */
#include "chart/IntradayMinutes.h"

#include "BaseObject/Stk.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/TradeHours.h"

time32_t MinuteIndexToTime(const CStk& stk, int index, bool secondSet)
{
    // The shared pointer keeps the record alive until the conversion has finished.
    const std::shared_ptr<tagTRADE_TIME> hours = stk.GetTradeTime();
    return hours ? TradeMinuteToTime(*hours, index, secondSet) : 0;
}

void MinuteIndexToHourMinute(const CStk& stk, int index, int* pHour, int* pMinute, bool secondSet)
{
    *pHour = *pMinute = 0;
    if (const std::shared_ptr<tagTRADE_TIME> hours = stk.GetTradeTime())
        TradeMinuteToHourMinute(*hours, index, *pHour, *pMinute, secondSet);
}

int TimeToMinuteIndex(CStkMarketBase* pMarket, time32_t t, bool secondSet)
{
    const tagTRADE_TIME* hours = pMarket ? pMarket->GetTradeTime() : nullptr;
    return hours ? TimeToTradeMinute(*hours, t, secondSet) : 1;
}
