// A bar time as a local date in a strftime format; empty when the time has no local date.
#pragma once

#include <string>

#include "platform/base/Clock.h"

std::string FormatTradeDate(time32_t t, const char* format);
