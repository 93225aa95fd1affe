// The fields that the finance and ex-rights supplement files share: which form a path names and
// the yyyymmdd dates of the texts.
#pragma once

#include <string>

#include "platform/base/Clock.h"

// True when the path ends in ".TXT" (any case): a text; any other path names a binary form.
bool IsTextSupplementPath(const std::string& path);
// Midnight (standard time) of a yyyymmdd column; 86400 or less when it is no valid date.
time32_t ParseSupplementDate(const std::string& column);
std::string FormatSupplementDate(time32_t t);
