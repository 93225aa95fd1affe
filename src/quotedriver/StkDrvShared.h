// What the security-list and daily-quote handlers share: the creation of a listed security, its
// short name and the dates they accept. Stateless; on the user-interface thread only.
#pragma once

#include <string>

#include "BaseObject/StkArray.h"

class CStkData;
class CStkMarket;

// Creates a listed security of the market with its class, blocks and short name from the
// market's rules; an empty class text lets the rules choose the class. Null when refused.
StkHandle AddListedStk(CStkData& store, CStkMarket& market, const std::string& code, const std::string& name,
                       const std::string& classText);

// Whether a driver date (yyyymmdd) is a calendar date the driver can send: 1970-01-01 to
// 2030-12-31.
bool IsDriverDate(int yyyymmdd);
// Whether a driver time (hhmmss) lies within 0 to 235959.
constexpr bool IsDriverTime(int hhmmss) { return hhmmss >= 0 && hhmmss <= 235959; }

// The pinyin initials of a name, the short name of a security.
std::string ShortNameOf(const std::string& name);
