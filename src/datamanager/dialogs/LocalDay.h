// The first and last second of a time's local day, as the dialogs' date pickers give days.
#pragma once

#include "platform/base/Clock.h"

time32_t LocalDayStart(time32_t t);
time32_t LocalDayEnd(time32_t t);
