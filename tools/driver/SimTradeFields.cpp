/*
 * Copies a simulated quote's trade into the wire record, narrowing volumes to 32 bits and turning
 * session seconds into a clock time.
 */
#include "SimTradeFields.h"

#include <algorithm>
#include <climits>

#include "SimCalendar.h"

std::int32_t SimLots(std::int64_t volume)
{
    // Too large a volume stops at the limit instead of wrapping: 3,000,000,000 becomes
    // 2,147,483,647.
    return static_cast<std::int32_t>(std::min<std::int64_t>(volume, INT32_MAX));
}

void WriteSimTrade(const tagSIM_QUOTE& quote, int date, int openSecond, tagV6_REPORT& report)
{
    if (!quote.bTraded)
        return;
    report.nOpen = quote.nOpen;
    report.nHigh = quote.nHigh;
    report.nLow = quote.nLow;
    report.nTradeDate = date;
    // The quote counts its seconds from the session's open.
    report.nTradeTime = CSimCalendar::HhmmssOf(openSecond + quote.nTradeSecond);
    report.nStatus = quote.bBuy ? kSimBuyStatus : 0;
    report.nLast = quote.nLast;
    report.nVolume = SimLots(quote.nVolume);
    report.nInner = SimLots(quote.nInner);
    report.nOuter = SimLots(quote.nOuter);
    report.nAmount = quote.nAmount;
}
