// tagDRV_FEED_STATE: what the driver link's decoders record on a market for the rest of the
// program (the frame, the end-of-day processing, the file writers) and the market's tick
// back-fill: whether it runs, the watch on the driver's position reports, the position reached
// (which the tick store keeps over a restart in tick.resend) and the driver's last report.
// User-interface thread, and the tick store's side files while the writer is stopped.
#pragma once

#include "platform/base/Clock.h"
#include "platform/base/WinTypes.h"

struct tagDRV_FEED_STATE {
    bool bChangeFlag1 = false;      // cleared by every new trade or price
    bool bChangeFlag2 = false;      // set by every new trade or price
    bool bIndexUpdated = false;
    BYTE bBackfilling = 0;
    time32_t tBackfillWatch = 0;    // the last position report; 0: not watching
    int nBackfillDate = 0;          // the position reached, yyyymmdd and hhmmss
    int nBackfillTime = 0;
    int nDriverDate = 0;            // the position the driver last reported
    int nDriverTime = 0;
};
