// Which day the windows show: history recall (a recorded day shown as if it were today, up to
// its recall time) and the charts' previous-day view; bars and quotes rebuilt from ticks read it.
// Recall follows the live store's recall state while it shows the recalled day; SetViewDay sets
// the previous-day view (and recall where no store recalls). Thread-safe: a copy is handed out.
#pragma once

#include "platform/base/Clock.h"

struct tagVIEW_DAY {
    bool bRecall = false;  // history recall runs
    time32_t tRecall = 0;  // and shows the recorded day up to this time
    bool bPrevDay = false; // the charts show the previous trading day
};

tagVIEW_DAY GetViewDay();
void SetViewDay(const tagVIEW_DAY& day);
