#include "history/TrendTimes.h"

#include <cstring>

#include "BaseObject/TradeHours.h"
#include "storage/compress/StgRecords.h"

int StockTimeToMinuteIndex(const CStk& stk, time32_t t, BOOL otherDay)
{
    const std::shared_ptr<tagTRADE_TIME> hours = stk.GetTradeTime();
    return hours ? TimeToTradeMinute(*hours, t, otherDay) : 1;
}

int BuildTrendTimes(const CStk& stk, void* records, int recordSize, int maxRecords, int step, time32_t last,
                    BOOL otherDay)
{
    const std::shared_ptr<tagTRADE_TIME> hours = stk.GetTradeTime();
    return hours ? FillBarTimes(*hours, records, recordSize, maxRecords, step, last, otherDay) : 0;
}

stg::struTICK& ResetStorageTick(stg::struTICK& tick)
{
    std::memset(&tick, 0, sizeof tick);
    return tick;
}
