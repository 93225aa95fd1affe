/*
 * Decodes a packed decimal by scaling its magnitude with a power of ten in double, narrowing to
 * float and applying the sign last.
 */
#include "foundation/PackedNumber.h"

#include <cfloat>
#include <cmath>

namespace {

constexpr int kPowerOfTen[10] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
constexpr int kMaxExponent = 9;

}  // namespace

float CPackedNumber::ToFloat() const
{
    const int field = static_cast<int>((m_dwValue >> 24) & 0x7F);
    // 0x3E003039 has field 62, so exponent -2, and magnitude 12345: the result is 123.45.
    const int exponent = field == 0 ? 0 : field - kExponentBias;
    const double magnitude = static_cast<double>(m_dwValue & kMagnitudeMask);
    double value;
    if (exponent > kMaxExponent)
        value = FLT_MAX;
    else if (exponent > 0)
        value = magnitude * kPowerOfTen[exponent];
    else if (exponent >= -kMaxExponent)
        value = magnitude / kPowerOfTen[-exponent];
    else
        value = magnitude / std::pow(10.0, -exponent);
    const float result = static_cast<float>(value);
    return (m_dwValue & kSignBit) ? -result : result;
}
