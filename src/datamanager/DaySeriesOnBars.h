// Lays a daily user-data series (tagESTDATA records sorted by time) on bars by day: each bar
// takes the first value of its day, a bar without one the no-value marker. Stateless.
#pragma once

#include "BaseObject/HisData.h"

class CHisDataBuf;

// The first bar with a value, -1 when none.
int LaySeriesOnBarsByDay(const CHisDataBuf& series, float* values, const tagHISDATA* bars, int barCount);
