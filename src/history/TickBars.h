// Bars built from a security's ticks of one trading day, as the intraday and tick charts, today's
// minute bars and the tick list show them: one bar per tick (kind 2), or bars of 60 seconds
// (kinds 1 and 3; merged into 5, 15, 30 or 60 minutes for kinds 4 to 7) or of a number of
// seconds (kind 14) laid over the security's sessions, so that minutes without a trade still
// have a flat bar. Bar times are the ends of their intervals. Runs on the caller's thread; the
// tick array must not change meanwhile (the caller holds the security's tick lock or owns it).
#pragma once

#include <memory>

class CStk;
class CStkHisData;
class CStkTickData;
struct tagHISDATA_EXT;
struct tagTICKDATA;

// Fills bars (made when null) with their order-book extensions for kinds up to 3. Without
// ticks, or in history recall when the recall time lies before the first tick, the bars are
// left with count 0 (a null stays null).
std::unique_ptr<CStkHisData> TicksToHisData(CStk& stk, const CStkTickData* ticks, int kind, bool prevDay,
                                            std::unique_ptr<CStkHisData> bars, bool incremental, int seconds);

// Builds bars of the kind from the ticks; the number of bars. withExt fills the extensions
// (kinds up to 3, securities with volume only); prevDay builds the previous trading day (its
// session table, the previous-day quote); incremental extends the bars built before from the
// ticks the tick store added last; seconds is the length of a kind-14 bar (0 or less: the
// multi-second option). Ticks whose cumulative volume falls, and the undated, are left out.
int BuildBarsFromTicks(CStk& stk, bool withExt, CStkHisData& bars, const CStkTickData& ticks, int kind,
                       bool prevDay, bool incremental, int seconds);

// Merges one-minute bars in place into n-minute bars; the new count.
int MergeMinuteBars(CStk& stk, CStkHisData& bars, int n);

// The extension of a bar from one tick: its five-level book, or for an index the bid and ask
// totals alone, and its side code (side & 3) - 1.
void MakeBarExtFromTick(const tagTICKDATA& tick, tagHISDATA_EXT& ext, bool index);
