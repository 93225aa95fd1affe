// What the builders of bars from ticks share: the security's facts they need, the running values
// of the walk over the ticks, and the fields a tick gives a bar. Internal to the history store.
#pragma once

#include "BaseObject/HisData.h"
#include "BaseObject/StkReport.h"
#include "BaseObject/ViewDay.h"

class CStk;
class CStkHisData;
class CStkTickData;
struct tagTICKDATA;

struct tagTICK_BAR_CONTEXT {
    CStk& stk;
    tagSTK_REPORT quote;  // the current or the previous-day record
    bool index;           // two 16-bit counts instead of a trade count
    bool futures;         // the amount is the open interest; no trade count
    bool noVolume;
    bool withExt;
    tagVIEW_DAY view;
};

// The last cumulative volume and amount seen and the last accepted time.
struct tagTICK_WALK {
    float fVolume = 0;
    float fAmount = 0;
    time32_t tAccepted = kLastUndatedBarTime + 1;

    // Takes the tick's totals whether it is accepted or not (a falling total resets the base).
    bool Accept(const tagTICKDATA& tick, const tagTICK_BAR_CONTEXT& c);
    // The tick's volume and amount against the totals before it, not below 0; futures keep
    // the tick's open interest as it is.
    float VolumeOf(const tagTICKDATA& tick, const tagTICK_BAR_CONTEXT& c) const;
    float AmountOf(const tagTICKDATA& tick, const tagTICK_BAR_CONTEXT& c) const;
    // Carries the totals from tick: the walk goes on after it.
    void Take(const tagTICKDATA& tick, const tagTICK_BAR_CONTEXT& c);
};

tagTICK_BAR_CONTEXT MakeTickBarContext(CStk& stk, bool withExt, int kind, bool prevDay);
// History recall ends the walk at the first tick after the recall time once something was taken.
bool IsPastRecall(const tagTICK_BAR_CONTEXT& c, const tagTICKDATA& tick, bool taken);
// The advance and decline counts an index tick carries.
void TickCounts(const tagTICKDATA& tick, tagHISDATA& bar);
bool HasTickCounts(const tagTICKDATA& tick);

int BuildTimeBars(const tagTICK_BAR_CONTEXT& c, CStkHisData& bars, const CStkTickData& ticks, int kind, bool prevDay,
                  bool incremental, int seconds);
