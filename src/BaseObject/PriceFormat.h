// Prices kept as integers by a price code, and fractional price texts ("101 16/32") by a
// class's format. Stateless and thread-safe.
#pragma once

#include <string>

#include "BaseObject/MktClassCfg.h"
#include "platform/base/WinTypes.h"

// A price code: the low four bits are the decimals d, the high four bits k give the fraction
// denominator 2^k (0..7).
constexpr BYTE MakePriceCode(int decimals, int denominatorPower)
{
    return static_cast<BYTE>((denominatorPower & 0x0F) << 4 | (decimals & 0x0F));
}

// The price as an integer: price * 10^d with denominator 1; otherwise the whole part followed
// by the fraction in units of the denominator (32nds: in eighths of a 32nd when d is 3).
// Saturates at the 32-bit limits.
LONG EncodePrice(double price, BYTE priceCode);

// The price in the class's fractional format, with gapWidth blanks (at most 8) between the
// whole and the fractional part: "101 16/32", "101 24.5/32", "-3/4".
std::string FormatFracPrice(const CMktClassCfg& cls, double price, int gapWidth);

// The whole part (the price rounded to three decimals, then cut), with the price's sign.
float GetPriceIntPart(double price);
// The rest, counted in units of 1/denominator for a fractional class, with the price's sign.
float GetPriceFracPart(const CMktClassCfg& cls, double price);
