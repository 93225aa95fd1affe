// The monthly settlement days of futures and options: the third Wednesday of each month for
// the contracts of the markets "TF" and "OP", the second-to-last weekday for those of "SF".
// Days are not moved for exchange holidays. Pure functions of the security's market.
#pragma once

#include <vector>

#include "platform/base/Clock.h"

class CStk;

// The settlement times (local midnight of each settlement day, ascending) from January 1998
// to December 2037; empty for a security of another market.
std::vector<time32_t> BuildSettlementDays(const CStk& stk);
