// The history replay's arithmetic: the automatic advance's timer, the span of one step, where
// a day bar's trading ends, and the training's price factor. Stateless and thread-safe.
#pragma once

#include "platform/base/Clock.h"

class CTradeSession;

// Steps per minute (10..150) as the timer's interval in ms, by integer division.
int AdvanceTimerMs(int speed);
// count steps of unit 0 seconds, 1 minutes, 2 days, in seconds.
time32_t StepSpan(int count, int unit);
// The end of trading of the day bar at barTime: 23:59:59 of that day without a session of the
// security's own; else the bar's time plus the end of the session's last segment, a day more
// when a session of other than two lists rolls over into the next day.
time32_t DayBarClose(time32_t barTime, const CTradeSession* session);
// 1.0 + ((r mod 100) - 50) / 100: 0.5 to 1.49.
float RandomPriceFactor(unsigned r);
