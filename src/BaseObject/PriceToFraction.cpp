#include "BaseObject/PriceToFraction.h"

#include <cstdint>

namespace {

constexpr double kFactor[kPriceFormatMaxDigits + 1] = {1, 0.1, 0.01, 0.001, 0.0001, 0.00001, 0.000001};
constexpr std::int64_t kDivisor[kPriceFormatMaxDigits + 1] = {1, 10, 100, 1000, 10000, 100000, 1000000};

// Codes that name no table entry (more than six digits, a negative count) give no price rather
// than a read outside the tables.
bool HasDigits(int digits) { return digits >= 0 && digits <= kPriceFormatMaxDigits; }

double Scaled(int raw, int digits)
{
    return HasDigits(digits) ? raw * kFactor[digits] : 0.0;
}

double Fraction(int raw, int format)
{
    const int power = (format >> 4) & 0x0F;
    const unsigned denominator = static_cast<std::uint8_t>(1u << power);  // 2^8 and up wrap to 0
    const int digits = format & 0x0F;
    if (denominator == 1)
        return Scaled(raw, digits);
    if (!HasDigits(digits))
        return 0.0;
    const std::int64_t whole = raw / kDivisor[digits];
    const std::int64_t rest = raw % kDivisor[digits];
    if (denominator == 0)  // a power of 8 or more: no fraction to add, never a division by zero
        return static_cast<double>(whole);
    if (digits == 1 || (digits == 2 && (denominator == 16 || denominator == 32)))
        return whole + static_cast<double>(rest) / denominator;
    if (digits == 3 && denominator == 32)  // 32nds in the tens and hundreds, eighths of one in the units
        return whole + static_cast<double>(rest % 10 + (rest / 10) * 8) / 256.0;
    return static_cast<double>(whole);
}

}  // namespace

float PriceToFraction(int raw, int format, int decimals)
{
    if (format == kPriceFormatCallerDecimals)
        return static_cast<float>(Scaled(raw, decimals));
    if (format >= 0 && format < kPriceFormatFirstFraction)
        return static_cast<float>(Scaled(raw, format));
    if (format >= kPriceFormatFirstFraction)
        return static_cast<float>(Fraction(raw, format));
    return 0.0f;
}
