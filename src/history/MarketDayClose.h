// The close of day of one market: the day bar of every security that traded, from its quote, and
// optionally its one- and five-minute bars from its ticks, appended to the stored history, and
// its ticks and quote written into the day's dated quote file (which history recall reads); the
// market statistics and custom indices brought up to date; the dated quote files older than the
// tick retention removed; the market marked closed and its security files saved. Runs on the
// user-interface thread with the progress (Cancel ends it at once, the market stays open).
// CHisStoreLink installs CloseMarketDay as the close-of-day entry.
#pragma once

#include <string>

#include "history/CloseOfDay.h"

class CStk;
struct tagHISDATA;

// The bars actually stored; 0 when cancelled or when nothing was stored.
int CloseMarketDay(CStkMarket& market, time32_t tradeDate, const tagCLOSE_SAVE& save);
// The day bar of the security's quote at the date (its start, true time; the bar gets wall-clock
// time); false when the security did not trade.
bool MakeCloseDayBar(const CStk& stk, time32_t tradeDate, tagHISDATA& bar);
// Removes the folder's dated quote files (an eight-digit "%Y%m%d" title, extension QRT in any
// case) dated before the trade date less keepDays x 7 / 5 days; none when keepDays is 0 or less.
// The number removed.
int DeleteOldQuoteFiles(const std::string& folder, time32_t tradeDate, int keepDays);
