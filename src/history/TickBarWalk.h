// What the builders of bars from ticks share: the security's facts they need, the running values
// of the walk over the ticks, and the fields a tick gives a bar. Internal to the history store.
#pragma once

#include <algorithm>

#include "BaseObject/HisData.h"
#include "BaseObject/StkReport.h"
#include "BaseObject/ViewDay.h"
#include "history/StkTickData.h"

class CStk;
class CStkHisData;

struct tagTICK_BAR_CONTEXT {
    CStk& stk;
    tagSTK_REPORT quote;  // the current or the previous-day record
    bool index;           // two 16-bit counts instead of a trade count
    bool futures;         // the amount is the open interest; no trade count
    bool noVolume;
    bool withExt;
    tagVIEW_DAY view;
};

// The last cumulative volume and amount seen and the last accepted time. Inline: it runs for
// every tick.
struct tagTICK_WALK {
    float fVolume = 0;
    float fAmount = 0;
    time32_t tAccepted = kLastUndatedBarTime + 1;

    // Carries the totals from tick: the walk goes on after it. Futures keep no amount.
    void Take(const tagTICKDATA& tick, const tagTICK_BAR_CONTEXT& c)
    {
        fVolume = tick.fVolume;
        if (!c.futures) fAmount = tick.fAmount;
    }
    // A rejected tick's totals are taken all the same (a falling total resets the base).
    bool Accept(const tagTICKDATA& tick, const tagTICK_BAR_CONTEXT& c)
    {
        if (tick.fVolume >= fVolume && tick.time >= tAccepted) {
            tAccepted = tick.time;
            return true;
        }
        Take(tick, c);
        return false;
    }
    // The tick's volume and amount against the totals before it, not below 0; futures keep
    // the tick's open interest as it is.
    float VolumeOf(const tagTICKDATA& tick, const tagTICK_BAR_CONTEXT& c) const
    {
        return c.noVolume ? 0 : std::max(tick.fVolume - fVolume, 0.0f);
    }
    float AmountOf(const tagTICKDATA& tick, const tagTICK_BAR_CONTEXT& c) const
    {
        return c.futures ? tick.fAmount : std::max(tick.fAmount - fAmount, 0.0f);
    }
};

// History recall ends the walk at the first tick after the recall time once something was taken.
inline bool IsPastRecall(const tagTICK_BAR_CONTEXT& c, const tagTICKDATA& tick, bool taken)
{
    return c.view.bRecall && taken && tick.time > c.view.tRecall;
}

tagTICK_BAR_CONTEXT MakeTickBarContext(CStk& stk, bool withExt, int kind, bool prevDay);
// The advance and decline counts an index tick carries.
void TickCounts(const tagTICKDATA& tick, tagHISDATA& bar);
bool HasTickCounts(const tagTICKDATA& tick);

int BuildTimeBars(const tagTICK_BAR_CONTEXT& c, CStkHisData& bars, const CStkTickData& ticks, int kind, bool prevDay,
                  bool incremental, int seconds);
