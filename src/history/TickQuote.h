// A security's quote record rebuilt from its ticks up to a time of the day: the information
// panel shows the quote as it was at a chosen time, and the previous-day view refreshes the
// previous-day record from that day's ticks. The previous close, the open and the five-day
// volume come from the security's own record (the previous-day one in the previous-day view).
// Runs on the caller's thread; the record is read and written under the security's tick lock.
#pragma once

#include "platform/base/Clock.h"

class CStk;
class CStkTickData;
struct tagSTK_REPORT;

// Takes the ticks up to time (all of them with keep) and, with last above 0, none after index
// last. Without keep the record is cleared first and every price field is rebuilt; with keep
// only the copied fields, the book and the side volumes are written. The index of the last
// tick taken; 0 when none was.
int UpdateQuoteFromTicks(CStk& stk, const CStkTickData* ticks, time32_t time, tagSTK_REPORT& out, bool keep,
                         int last);
