// The cut-off of a tick back-fill: ticks of a trading session that start before its previous
// close job belong to an earlier trading day and are not taken. Stateless and thread-safe.
#pragma once

#include "platform/base/WinTypes.h"

class CTradeSession;

// The time stamp (history/Timestamp.h) of the session's close job on the day its trading begins:
// the date of its first minute slot, one day earlier when the session's trading starts before
// the previous day's close (two day lists: the first slot lies before the first list's open;
// otherwise the clear job comes before the close job), one hour earlier in daylight-saving
// time. 0 for a session without minute slots.
LONGLONG GetBackfillCutoff(const CTradeSession& session);
