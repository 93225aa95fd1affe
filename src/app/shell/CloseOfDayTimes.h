// When the frame closes a market's day, automatically (timer 3) or at exit: weekdays only, from
// the end of the market's last trading session, for the markets the close-of-day page lists.
#pragma once

#include <string>

#include "platform/base/Clock.h"

class CStkMarket;

bool IsWeekday(time32_t t);
// The end of the market's last trading session on the local day of now; -1 without sessions.
time32_t LastCloseToday(CStkMarket& market, time32_t now);
// A list of one character or none names every market.
bool IsListedMarket(const std::string& list, const std::string& code);
