// Numbers of the exchange texts, written and read the same whatever the user's locale: a '.'
// for the decimal point and no grouping. Stateless and thread-safe.
#pragma once

#include <string>
#include <string_view>

// "%.<decimals>f" of the C locale (decimals 0 to 17).
std::string FormatFixedPlain(double value, int decimals);
// atof of the C locale: white space and a '+' before the number are passed over, what follows
// it is ignored; 0 for a text that does not begin with a number.
double ParsePlainNumber(std::string_view text);
