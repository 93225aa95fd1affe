// Prices of the stored bar records: an integer with a format byte (0-15: decimal places; from
// 16 on a fractional notation, denominator 2^(format >> 4), numerator digits in the low
// nibble). Stateless.
#pragma once

#include "platform/base/WinTypes.h"

float StoredPriceToFloat(LONG raw, BYTE format);
