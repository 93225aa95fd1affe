// The trading-minute forms of a security's clock times: the minute number of a time within its
// trading hours, the slot times of its trend series, and a cleared tick record. Free functions
// over the security's trading-hours record (a custom index takes its first member's); thread-safe
// as far as the security is.
#pragma once

#include "BaseObject/Stk.h"

namespace stg {
struct struTICK;
}

// The minute number (1 up to the day's trading minutes) of t, in seconds of the trading day;
// otherDay picks the second set of periods. 1 for a security without trading hours.
int StockTimeToMinuteIndex(const CStk& stk, time32_t t, BOOL otherDay);
// Writes the slot times of step seconds (the ends of the slots) as the int32 at the head of each
// record, records recordSize bytes apart, at most maxRecords, up to last (0 or less: the last
// close). Returns the slots written; 0 without a record or trading hours.
int BuildTrendTimes(const CStk& stk, void* records, int recordSize, int maxRecords, int step, time32_t last,
                    BOOL otherDay);
// All 110 bytes zero; returns the record.
stg::struTICK& ResetStorageTick(stg::struTICK& tick);
