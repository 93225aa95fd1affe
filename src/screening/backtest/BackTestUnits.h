// Back-test quantities are floats that hold whole units: truncation without a library call,
// since the bar loop truncates the held quantities on every bar.
#pragma once

#include <cmath>

inline float Truncated(float value)
{
    constexpr float kLimit = 9.0e18f;  // within a long long
    return value > -kLimit && value < kLimit ? static_cast<float>(static_cast<long long>(value)) : std::trunc(value);
}

// A quantity's whole units; a tenth absorbs the rounding of its sums.
inline float WholeUnits(float quantity) { return Truncated(quantity + 0.1f); }
