// The two quote statistics the driver does not send: the rise speed (quote word 24), the percent
// change of the price over the last few trading minutes, and the volume ratio (word 17), the
// day's volume against what the five-day average gives for the minutes traded so far. The
// driver link takes the rise speed at every trade; the main frame's minute timer refreshes both
// for the securities that trade no more, so that they move with the clock. User-interface
// thread only.
#pragma once

#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"

// The rise speed at t (a clock time; 0: the latest minute the security has a price of), 0 when
// it cannot be had; the reference price and its minute's time are kept in the security.
float CalcRiseSpeed(const StkHandle& stk, time32_t t);

// For the markets of the store that trade or closed less than five minutes ago (never the
// custom index market), every security with volume that had no trade for a minute gets its
// minutes traded, volume ratio and rise speed of now. Pumps the waiting messages every 200
// securities.
void RefreshQuoteStatistics();
