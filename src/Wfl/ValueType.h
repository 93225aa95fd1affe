// Value types of formula expressions, as bits: the compiler's type checks and the runner's
// stack slots use the same numbers. Masks are sums of bits.
#pragma once

enum : int {
    VT_NONE = 1,      // no value (drawing and order functions, a failed check)
    VT_NUMBER = 2,    // a single value
    VT_SERIES = 4,    // one value per bar
    VT_TEXT = 8,
    VT_PERCENT = 16,  // a number literal written with "%"
    VT_ARRAY = 32,    // an array variable named without a subscript
};

constexpr bool IsTypeIn(int type, int mask) { return (type & mask) != 0; }

// The engine's "no value": the smallest normal float (bits 0x00800000).
constexpr float kNoValue = 1.17549435e-38f;
