// A bar time as the charts write it: strftime of its local time ("" for a time that does not
// break down).
#pragma once

#include <string>

#include "platform/base/Clock.h"

std::string FormatBarTime(time32_t t, const char* format);
