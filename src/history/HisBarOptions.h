// The settings that bar loading and saving read: how many records an entry keeps, the
// settlement-price switches, and the hook told after every save that stored records (the
// predicted-volume and option caches above the store drop what they derived). The settings
// subsystem writes them; until then the defaults hold. Thread-safe (copies are handed out).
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
};

tagHIS_BAR_OPTIONS GetHisBarOptions();
void SetHisBarOptions(const tagHIS_BAR_OPTIONS& options);

using HisSavedHook = std::function<void(const CStk& stk, int kind)>;
// Empty removes it.
void SetHisSavedHook(HisSavedHook hook);
void NotifyHisSaved(const CStk& stk, int kind);
