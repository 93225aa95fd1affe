// The close of day of one market (the day's ticks and bars written into the history tables),
// as the main frame's automatic close and its close at exit run it. The entry is the close-of-
// day processing's own, installed by the program when that processing exists; without one a
// market is not closed. User-interface thread only.
#pragma once

#include <functional>

#include "platform/base/Clock.h"

class CStkMarket;

// What the close of day writes (the close-of-day options page).
struct tagCLOSE_SAVE {
    bool bTicks = true;
    bool bMin1 = true;
    bool bMin5 = true;
    bool bDay = true;
};

// True when the market was closed; the processing sets the market's close-done mark itself.
using CloseOfDayEntry = std::function<bool(CStkMarket& market, time32_t tradeDate, const tagCLOSE_SAVE& save)>;

void SetCloseOfDayEntry(CloseOfDayEntry entry);
// False without an entry. While it runs, IsCloseOfDayRunning holds.
bool RunCloseOfDay(CStkMarket& market, time32_t tradeDate, const tagCLOSE_SAVE& save);
bool IsCloseOfDayRunning();
