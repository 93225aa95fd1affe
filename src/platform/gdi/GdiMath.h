// Integer scaling shared by the mapping, font and printing code.
#pragma once

#include <cstdint>
#include <limits>

// a * b / c rounded half away from zero, in 64 bits; -1 when c is 0 or the result does not fit
// an int (the rule of Windows' MulDiv).
inline int ScaleRounded(int a, int b, int c)
{
    if (c == 0) return -1;
    std::int64_t num = static_cast<std::int64_t>(a) * b;
    std::int64_t den = c;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const std::int64_t q = (num >= 0 ? num + den / 2 : num - den / 2) / den;
    if (q > std::numeric_limits<int>::max() || q < std::numeric_limits<int>::min()) return -1;
    return static_cast<int>(q);
}
