/*
 * Splits a price into a whole part and a fraction, then packs both into one integer or prints them
 * as text. The work is done on the absolute value and the sign is put back last, so negative
 * prices mirror positive ones. WholePart and FractionOf belong together: the second subtracts what
 * the first returned.
 */
#include "BaseObject/PriceFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace {

constexpr long long kSubStepPower[] = {1, 10, 100, 1000};
// Indexed by sub-step together with the powers above: sub-step 2 counts hundredths in steps of 25,
// which is a quarter.
constexpr long long kSubStepQuantum[] = {1, 5, 25, 125};

LONG Saturate(long long value)
{
    if (value > std::numeric_limits<LONG>::max())
        return std::numeric_limits<LONG>::max();
    if (value < std::numeric_limits<LONG>::min())
        return std::numeric_limits<LONG>::min();
    return static_cast<LONG>(value);
}

// Rounded half away from zero; NaN is 0 and huge values stop where later sums stay in 64 bits.
long long RoundToInt(double value)
{
    constexpr double kLimit = 4.0e15;
    return std::isnan(value) ? 0 : std::llround(std::clamp(value, -kLimit, kLimit));
}

long long WholePart(double absolute)
{
    // Rounding to thousandths before the cut lets 2.9999 count as 3 instead of 2.
    return RoundToInt(absolute * 1000) / 1000;
}

double FractionOf(double absolute)
{
    const double f = absolute - static_cast<double>(WholePart(absolute));
    // The difference is negative when WholePart rounded up, as with 2.9999 - 3; the fraction is
    // then 0.
    return f < 0 ? 0 : f;
}

int SubStepOf(const CMktClassCfg& cls)
{
    // Keeps the index inside the four-entry tables.
    return cls.m_subStep >= 0 && cls.m_subStep < 4 ? cls.m_subStep : 0;
}

// The fraction in 10^-s parts of 1/den, rounded to the sub-step's quantum.
long long FractionUnits(const CMktClassCfg& cls, double fraction)
{
    const int s = SubStepOf(cls);
    const long long q = kSubStepQuantum[s];
    const long long n = RoundToInt(cls.m_denominator * fraction * static_cast<double>(kSubStepPower[s]));
    // Adding half a quantum before the division rounds to the nearest step. With denominator 32,
    // sub-step 1 and fraction 0.77, n is 246 and the result 245, meaning 24.5.
    return (q / 2 + n) / q * q;
}

}  // namespace

LONG EncodePrice(double price, BYTE priceCode)
{
    const int decimals = priceCode & 0x0F;
    const int denominator = 1 << ((priceCode >> 4) & 0x07);
    if (denominator == 1)
        return Saturate(RoundToInt(price * std::pow(10.0, decimals)));
    const bool negative = price < 0;
    const double absolute = std::fabs(price);
    const long long whole = WholePart(absolute);
    const double fraction = FractionOf(absolute);
    long long result = 0;
    if (denominator < 16) {
        // One digit holds the numerator: 5.75 in quarters becomes 53. Sixteenths need two, so 5.5
        // becomes 508.
        result = whole * 10 + RoundToInt(denominator * fraction);
    } else if (denominator == 16) {
        result = whole * 100 + RoundToInt(denominator * fraction);
    } else {
        // m is in thousandths of a 32nd, rounded to an eighth (125). For 101.765625 it is 24500,
        // which gives 101244 with three decimals (24 32nds and 4 eighths) and 10124 otherwise.
        const long long m = (RoundToInt(fraction * 32000) + 62) / 125 * 125;
        result = decimals == 3 ? whole * 1000 + m / 1000 * 10 + m % 1000 / 125 : whole * 100 + m / 1000;
    }
    return Saturate(negative ? -result : result);
}

std::string FormatFracPrice(const CMktClassCfg& cls, double price, int gapWidth)
{
    const bool negative = price < 0;
    const double absolute = std::fabs(price);
    const long long whole = WholePart(absolute);
    const long long n = FractionUnits(cls, FractionOf(absolute));
    // A price that rounds to zero is printed without a minus sign.
    const char* sign = negative && (whole != 0 || n != 0) ? "-" : "";
    char text[96];
    if (n == 0) {
        std::snprintf(text, sizeof text, "%s%lld", sign, whole);
        return text;
    }
    const std::string gap(static_cast<size_t>(gapWidth < 0 ? 0 : gapWidth > 8 ? 8 : gapWidth), ' ');
    const int s = SubStepOf(cls);
    const long long power = kSubStepPower[s];
    // Pads the numerator's whole units to two columns for denominators from 11 up; only texts with
    // a sub-step use it.
    const int width = cls.m_denominator < 11 ? 1 : 2;
    if (whole != 0 && s == 0)
        std::snprintf(text, sizeof text, "%s%lld%s%lld/%d", sign, whole, gap.c_str(), n, cls.m_denominator);
    else if (whole != 0)
        std::snprintf(text, sizeof text, "%s%lld%s%*lld.%0*lld/%d", sign, whole, gap.c_str(), width, n / power, s,
                      n % power, cls.m_denominator);
    else if (s == 0)
        std::snprintf(text, sizeof text, "%s%lld/%d", sign, n, cls.m_denominator);
    else
        std::snprintf(text, sizeof text, "%s%*lld.%0*lld/%d", sign, width, n / power, s, n % power, cls.m_denominator);
    return text;
}

float GetPriceIntPart(double price)
{
    const auto whole = static_cast<double>(WholePart(std::fabs(price)));
    return static_cast<float>(price < 0 ? -whole : whole);
}

float GetPriceFracPart(const CMktClassCfg& cls, double price)
{
    double f = FractionOf(std::fabs(price));
    // Dividing by the power turns sub-step units back into numerator units: 245 becomes 24.5.
    if (cls.m_fractional)
        f = static_cast<double>(FractionUnits(cls, f)) / static_cast<double>(kSubStepPower[SubStepOf(cls)]);
    return static_cast<float>(price < 0 ? -f : f);
}
