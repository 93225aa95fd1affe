// EMAIL_LOG: a formula mail already queued today, as the repeat test compares it and the
// history table keeps it. The formula is known by its type and name, which survive a restart.
#pragma once

#include <string>

#include "platform/base/Clock.h"

struct EMAIL_LOG {
    std::string strLabel;       // the security's label
    int nFmlType = 0;           // 0 indicator, 1 exploration, 2 trading system, 3 candle pattern
    std::string strFmlName;
    int nDataPeriod = 0;
    time32_t kLineTime = 0;     // the signal bar's time
    std::string strChecksum;    // MD5 hex of subject and body
};
