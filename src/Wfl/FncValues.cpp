#include "Wfl/FncValues.h"

#include <bit>
#include <cstdint>

namespace {

constexpr std::uint32_t kExponentMask = 0x7F800000u;

// One unit in the last place of a finite float of exponent field e: 2^(e - 150), a normal float
// for e of 24 and more, the denormal with bit e - 1 set below, the smallest denormal for e = 0.
float UnitInLastPlace(std::uint32_t e)
{
    if (e >= 24)
        return std::bit_cast<float>((e - 23) << 23);
    return std::bit_cast<float>(e == 0 ? 1u : 1u << (e - 1));
}

}  // namespace

bool FloatEquals(float a, float b)
{
    const std::uint32_t bitsA = std::bit_cast<std::uint32_t>(a);
    const std::uint32_t bitsB = std::bit_cast<std::uint32_t>(b);
    if ((bitsA & kExponentMask) == kExponentMask || (bitsB & kExponentMask) == kExponentMask)
        return false;
    return std::fabs(a - b) < 2.0f * UnitInLastPlace((bitsA & kExponentMask) >> 23);
}
