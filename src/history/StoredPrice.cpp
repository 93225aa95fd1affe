#include "history/StoredPrice.h"

#include <cstdint>

namespace {

constexpr int kFractionDigits = 6;
constexpr std::int64_t kDivisor[kFractionDigits + 1] = {1, 10, 100, 1000, 10000, 100000, 1000000};

constexpr double kScale[16] = {1,    1e-1, 1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,
                               1e-8, 1e-9, 1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15};

// The whole part in the digits above the low ones, the numerator in them; combinations of
// denominator and digits the notations do not use give the whole part alone.
double Fraction(LONG raw, int format)
{
    const int power = (format >> 4) & 0x0F;
    const int digits = format & 0x0F;
    if (digits > kFractionDigits)
        return 0;
    const std::int64_t whole = raw / kDivisor[digits];
    const std::int64_t rest = raw % kDivisor[digits];
    if (power >= 8)
        return static_cast<double>(whole);
    const int denominator = 1 << power;
    if (digits == 1 || (digits == 2 && (denominator == 16 || denominator == 32)))
        return whole + static_cast<double>(rest) / denominator;
    if (digits == 3 && denominator == 32)  // 32nds in the upper digits, eighths of one in the units
        return whole + static_cast<double>(rest % 10 + (rest / 10) * 8) / 256.0;
    return static_cast<double>(whole);
}

}  // namespace

float StoredPriceToFloat(LONG raw, BYTE format)
{
    if (format < 16)
        return static_cast<float>(raw * kScale[format]);
    return static_cast<float>(Fraction(raw, format));
}
