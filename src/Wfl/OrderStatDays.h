// The trading days of the order-statistics records (tagORDER_STAT, times in UTC): the times of
// day at which a session opens and closes, and the cut to the last days.
#pragma once

#include <vector>

#include "Wfl/OrderStat.h"

class CTradeSession;

// The UTC time of day (seconds) at which the session's first part opens and its last part closes.
int SessionStartUtc(const CTradeSession& session);
int SessionEndUtc(const CTradeSession& session);
// Walking back from the newest record, the records before the n-th one stamped at the session's
// end (endOfDay) go, and that record too unless keepIt; nothing goes when there are fewer.
void DropBeforeDayEnd(std::vector<tagORDER_STAT>& records, int n, int endOfDay, bool keepIt);
