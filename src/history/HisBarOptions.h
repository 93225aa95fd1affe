// The settings that bar loading and saving and the values derived from ticks read: how many day
// records an entry keeps, the settlement-price switches, the price of bars before the first
// trade, the rise-speed period, the order-book estimate depth and the tick retention (the close
// of day removes quote files older than it), and the hook told after every
// save that stored records (the predicted-volume and option caches above the store drop what
// they derived). The settings subsystem writes them; until then the defaults hold. Thread-safe
// (copies are handed out).
#pragma once

#include <functional>

class CStk;

struct tagHIS_BAR_OPTIONS {
    float fDayBarsKept = 0;   // day bars per entry; 0: as many as the entry holds
    float fMin5BarsKept = 0;  // five-minute bars and one-minute bars (160 when not above 0): the
    float fMin1BarsKept = 0;  // settings' numbers; saving cuts only day bars and extended data
    float fExtDayKept = 0;    // extended day data; the day-bar number when not above 0
    bool bDaySettlement = false;    // futures day bars close at the settlement price
    bool bOtherSettlement = false;  // and so do their other periods
    int nTickBasePrice = 0;  // 0: bars from ticks before the first trade stand at the previous close
    int nRiseMinutes = 5;    // rise speed: minutes compared (the settings keep it within 1..30)
    int nBookDepth = 0;      // order-book estimate levels a side; below 1: 10
    int nTickDaysKept = 30;  // trading days of ticks kept; the close of day removes older quote files
};

tagHIS_BAR_OPTIONS GetHisBarOptions();
void SetHisBarOptions(const tagHIS_BAR_OPTIONS& options);

using HisSavedHook = std::function<void(const CStk& stk, int kind)>;
// Empty removes it.
void SetHisSavedHook(HisSavedHook hook);
void NotifyHisSaved(const CStk& stk, int kind);
