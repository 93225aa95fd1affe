// Version texts ("3.0.44.0") and build stamps ("230612") compared as numbers, component by
// component ("3.0.100.0" is newer than "3.0.44.0"; "71218" is older than "230612").
// Stateless and thread-safe.
#pragma once

#include <string_view>

// Negative, 0 or positive as a is older than, equal to or newer than b. Components are the
// leading digits of each '.'-separated part (none reads as 0); missing components count 0,
// so "5.2" equals "5.2.0" and an empty text equals "0".
int CompareVersionText(std::string_view a, std::string_view b);
