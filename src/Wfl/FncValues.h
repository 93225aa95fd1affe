// How the runner reads numbers: float equality within two units in the last place, integer
// arguments (trunc(v + 0.1)), 1-based subscripts and truth values. Pure functions.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

// Equal when neither is an infinity or NaN and they differ by less than two units in the last
// place of a (the unit of a denormal a is the smallest denormal). Inline: the operators call it
// for every item of a series.
inline bool FloatEquals(float a, float b)
{
    constexpr std::uint32_t kExponentMask = 0x7F800000u;
    const std::uint32_t bitsA = std::bit_cast<std::uint32_t>(a);
    const std::uint32_t bitsB = std::bit_cast<std::uint32_t>(b);
    // Tested without branches, so that loops over series can do many items at once.
    const bool finite = ((bitsA & kExponentMask) != kExponentMask) & ((bitsB & kExponentMask) != kExponentMask);
    // One unit in the last place of exponent field e: 2^(e - 150), a normal float for e of 24
    // and more, the denormal with bit e - 1 set below, the smallest denormal for e = 0.
    const std::uint32_t e = (bitsA & kExponentMask) >> 23;
    const std::uint32_t below = e == 0 ? 1u : 1u << ((e - 1) & 31u);
    const float unit = std::bit_cast<float>(e >= 24 ? (e - 23) << 23 : below);
    return finite & (std::fabs(a - b) < 2.0f * unit);
}

// trunc(v), clamped to the int range; NaN gives 0.
inline int TruncToInt(float v)
{
    if (!(v == v))
        return 0;
    const float t = std::trunc(v);
    if (t >= 2147483520.0f)
        return std::numeric_limits<int>::max();
    if (t <= -2147483648.0f)
        return std::numeric_limits<int>::min();
    return static_cast<int>(t);
}

// An argument used as an integer: trunc(v + 0.1).
inline int IntArg(float v) { return TruncToInt(v + 0.1f); }
// A 1-based subscript as an index: trunc(v + 0.1) - 1 (INT_MIN stays INT_MIN).
inline int SubscriptArg(float v)
{
    const int n = IntArg(v);
    return n == std::numeric_limits<int>::min() ? n : n - 1;
}
// A truth value: its truncation toward zero is not 0 (NaN counts as true).
inline bool IsTrueValue(float v) { return std::trunc(v) != 0.0f; }
