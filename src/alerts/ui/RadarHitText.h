// The texts a radar hit shows in the hit windows and the movement analysis: the value by its
// kind and the time as "day hh:mm" local time.
#pragma once

#include <string>

#include "platform/base/Clock.h"

std::string RadarValueText(int kind, float value);
std::string RadarTimeText(time32_t time);
