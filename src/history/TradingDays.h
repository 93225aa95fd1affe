// The trading day of every bar where several days of one- or five-minute bars lie back to back,
// for charts that draw a panel a day and formulas that need one day's bars: night sessions run
// past midnight and markets pause at midday, so days are found from the gaps between bars and
// the sessions. Times of day are those of the markets served (UTC+8). Thread-safe as far as the
// security's sessions are.
#pragma once

#include <utility>
#include <vector>

class CStk;
class CStkHisData;

constexpr int kTradingDayZoneHours = 8;

// Per bar: the trading day counted back from the last (0) and the day's reference time (its last
// bar's, or its first bar's when the last lies before 07:00).
using TradingDayList = std::vector<std::pair<int, int>>;

// Fills days (one element per bar already; left alone when empty) for bars of kind 3 or 4, and
// returns (multi, value). multi: the security trades a night session besides the day's, and value
// is then the latest time of day a pause begins at (0: none). Otherwise value is a flag: without a
// configuration, no pause was seen; with one, a session runs across midnight. Bars null or of
// another kind give (0, 0).
std::pair<int, int> AssignTradingDays(CStk& stk, const CStkHisData* bars, TradingDayList& days,
                                      int zoneHours = kTradingDayZoneHours);
