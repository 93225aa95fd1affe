// The ways a kernel reads the items of an argument: a series of its own (stride 1), a field of
// the bars read in place (a stride of one bar), or one number standing for every item. Kernels
// take them as template arguments, so that each form compiles to its own plain loop.
#pragma once

#include <cstddef>

#include "BaseObject/HisData.h"

// Floats from one bar's field to the next bar's.
constexpr int kBarFieldStride = static_cast<int>(sizeof(tagHISDATA) / sizeof(float));
static_assert(sizeof(tagHISDATA) % sizeof(float) == 0);

template <int Stride>
struct TStridedItems {
    const float* p;
    float operator[](int k) const { return p[static_cast<std::ptrdiff_t>(k) * Stride]; }
};

struct CNumberItems {
    float v;
    float operator[](int) const { return v; }
};

// Calls use with the items of values as stride gives them (1 or kBarFieldStride).
template <typename Use>
decltype(auto) WithStridedItems(const float* values, int stride, Use&& use)
{
    if (stride == kBarFieldStride)
        return use(TStridedItems<kBarFieldStride>{values});
    return use(TStridedItems<1>{values});
}
