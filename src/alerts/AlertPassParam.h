// tagALERT_PASS_PARAM: what the alert manager hands the check pass on the alert worker: its
// pass-running flag (clearing it stops the pass at the next condition or security), whether it
// has parked a change (which stops the pass too), the windows the pass reports to (none: 0), the
// status window's alert page refresh, and the options the pass reads, as values (the alert set
// lies below the settings). Owned by the manager; it outlives the pass.
#pragma once

#include <atomic>
#include <functional>

#include "platform/sys/WndHandle.h"

struct tagALERT_PASS_OPTIONS {
    int nMinuteGroups = 0;     // one- and five-minute data groups for minute-period alerts
    int nExRights = 0;         // ex-rights adjustment of screening and trading systems
    int bClearOutputFirst = 0; // an output block is emptied before a pass's first output to it
};

struct tagALERT_PASS_PARAM {
    std::atomic<int>* pRunning = nullptr;  // null: the pass is never stopped from outside
    std::function<bool()> hasParkedChange;
    HWND hManager = nullptr;
    HWND hMainFrame = nullptr;
    HWND hQuoteList = nullptr;
    std::function<void()> updateAlertPage;
    tagALERT_PASS_OPTIONS options;
};
