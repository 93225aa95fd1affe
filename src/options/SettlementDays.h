// The settlement days of futures and options: the dates "rates.xml" gives for the security's
// product (its own as an option contract, or the one it underlies) when it gives any; without
// them the monthly rule days: the third Wednesday of each month for the contracts of the
// markets "TF" and "OP", the second-to-last weekday for those of "SF", not moved for exchange
// holidays. Reads the program's option data; any thread.
#pragma once

#include <vector>

#include "platform/base/Clock.h"

class CStk;

// The settlement times (local midnight of each settlement day, ascending): the file's, or the
// rule's from January 1998 to December 2037; empty for a security of another market that the
// file does not cover.
std::vector<time32_t> BuildSettlementDays(const CStk& stk);
