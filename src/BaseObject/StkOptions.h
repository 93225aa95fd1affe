// The values of the system options and the colour scheme that the securities and their bars
// read. The settings subsystem writes them when it loads or changes the options; until then the
// defaults hold. Reading and writing are thread-safe (a copy is handed out).
#pragma once

#include "platform/base/Clock.h"
#include "platform/base/WinTypes.h"

struct tagSTK_OPTIONS {
    int nTypicalPriceMode = 0;  // 0 (H+L+C)/3, 1 (H+L+2C)/4, 2 (O+H+L+C)/4, 3 C
    int nRecentDays = 100;      // day bars summed for the floating shares of a security without any

    // Stored bars and period building.
    int bIssuePriceBar = 0;       // a bar at the issue price before the first day bar
    int bSettlementClose = 0;     // futures and options close their day bar at the settlement price
    int bMin1FromTicks = 0;       // 1-minute bars only from today's ticks
    int nMinuteBars = 0;          // stored minute bars to load (0: all)
    int bMinuteBarsWhileReceiving = 0;  // ... only while quotes are received, else all
    int nMin5Bars = 1;            // 0: all stored five-minute bars
    int bContinuousGroups = 0;    // multi-minute bars run across days and segments
    int bMultiDayRemainderFirst = 0;  // the short group of multi-day bars comes first
    int bLunarStartDayFixed = 0;  // lunar months: the next month's bars join below nLunarStartDay
    int nLunarStartDay = 3;       // ... otherwise below the group's first lunar day
    int bReceiving = 0;           // the main frame receives quotes (set by the frame)

    // Ex-rights adjustment.
    int bSplitBackward = 0;
    int bSplitVolume = 0;         // adjust volumes and amounts
    int bSplitProportional = 0;   // by the price ratio of the ex-rights day
    int bSplitKeepAmount = 0;     // proportional: keep the amount and derive the volume
    int nExtSplitType = 0;        // 0: forward before SplitTime1, backward after; 1: three ranges
    int nSplitType[3] = {1, 2, 0};  // kinds of the three ranges: 0 none, 1 forward, 2 backward
    time32_t tSplitTime[3] = {0, 0, 0};  // SplitTime1..3
    COLORREF crRise = RGB(255, 0, 0);
    COLORREF crFall = RGB(0, 160, 0);
    COLORREF crUnchanged = RGB(255, 255, 255);
    COLORREF crText = RGB(192, 192, 192);
};

tagSTK_OPTIONS GetStkOptions();
void SetStkOptions(const tagSTK_OPTIONS& options);
