// Today's 00:00 local time, from which the radar's hits age.
#pragma once

#include "platform/base/Clock.h"

time32_t TodayStart();
