// The fields that the finance and ex-rights supplement files share: which form a path names,
// the 18-byte key of a security and the yyyymmdd dates of the texts.
#pragma once

#include <string>

#include "BaseObject/SupplementRecords.h"
#include "platform/base/Clock.h"

class CStk;

// True when the path ends in ".TXT" (any case): a text; any other path names a binary form.
bool IsTextSupplementPath(const std::string& path);
// The security's label as a key field; false (logged) when it needs the whole field, so that a
// reader could not find its end.
bool WriteSupplementKey(char (&field)[kSupplementKeyBytes], const CStk& stk);
// Midnight (standard time) of a yyyymmdd column; 86400 or less when it is no valid date.
time32_t ParseSupplementDate(const std::string& column);
std::string FormatSupplementDate(time32_t t);
