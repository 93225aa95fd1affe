// The bound must decide exactly as a single-precision division and comparison: on the rounding
// edges, on ties, with values that are not numbers, and over many values around the bound.
#include "formulas/QuotientBound.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>

namespace {

using ESide = CQuotientBound::ESide;
constexpr float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

bool Divided(float x, float p, float bound, ESide side)
{
    const float q = x / p;
    return side == ESide::kAbove ? q > bound : q < bound;
}

// Every x from n steps below to n steps above x0, both sides.
void ExpectSameAround(float x0, float p, float bound, int n)
{
    for (const ESide side : {ESide::kAbove, ESide::kBelow}) {
        const CQuotientBound b(p, bound, side);
        float x = x0;
        for (int i = 0; i < n; ++i)
            x = std::nextafter(x, -kInf);
        for (int i = 0; i <= 2 * n; ++i, x = std::nextafter(x, kInf))
            ASSERT_EQ(b.Test(x), Divided(x, p, bound, side))
                << "x " << x << " p " << p << " bound " << bound << (side == ESide::kAbove ? " above" : " below");
    }
}

}  // namespace

TEST(QuotientBound, EdgeCasesDecideAsTheDivision)
{
    struct tagCASE {
        float x, p, bound;
    };
    const tagCASE cases[] = {
        {-8.0f, 100.0f, -0.08f},          // a stop loss on its edge
        {5.0f, 100.0f, 0.05f},            // a retreat on its edge
        {1.0f, 3.0f, 1.0f / 3.0f},        // a quotient that rounds onto the bound
        {0.0f, 100.0f, 0.0f},             // zero bound, zero move
        {-0.0f, 100.0f, 0.0f},
        {1e-40f, 1e3f, 0.0f},             // quotients in the subnormal range
        {-1e-40f, 1e3f, -FLT_TRUE_MIN},
        {FLT_MAX, 0.5f, 1.0f},            // overflows to infinity
        {kInf, 100.0f, 0.1f},
        {-kInf, 100.0f, 0.1f},
        {kNaN, 100.0f, 0.1f},
        {1.0f, kNaN, 0.1f},               // what cannot be bounded exactly is divided
        {1.0f, -100.0f, 0.1f},
        {1.0f, 0.0f, 0.1f},
        {1.0f, kInf, 0.1f},
        {1.0f, 100.0f, kNaN},
        {1.0f, 100.0f, kInf},
        {1.0f, 1.0f, FLT_MAX},
        {-1.0f, 1.0f, -FLT_MAX},
        {3.0f, FLT_TRUE_MIN, 1.0f},       // a subnormal divisor
        {FLT_TRUE_MIN, 2.0f, 0.0f},       // quotients on a midpoint: they round to the even side
        {3 * FLT_TRUE_MIN, 2.0f, FLT_TRUE_MIN},
        {5 * FLT_TRUE_MIN, 2.0f, 2 * FLT_TRUE_MIN},
    };
    for (const tagCASE& c : cases)
        for (const ESide side : {ESide::kAbove, ESide::kBelow})
            EXPECT_EQ(CQuotientBound(c.p, c.bound, side).Test(c.x), Divided(c.x, c.p, c.bound, side))
                << "x " << c.x << " p " << c.p << " bound " << c.bound;
    ExpectSameAround(-8.0f, 100.0f, -0.08f, 64);
    ExpectSameAround(1.0f, 3.0f, 1.0f / 3.0f, 64);
    ExpectSameAround(0.0f, 7.0f, 0.0f, 64);
    for (const float bound : {0.0f, FLT_TRUE_MIN, 2 * FLT_TRUE_MIN, -3 * FLT_TRUE_MIN})
        ExpectSameAround(2 * bound, 2.0f, bound, 16);
}

TEST(QuotientBound, PricesAndFractionsAroundTheirEdges)
{
    std::mt19937 random(146);
    std::uniform_real_distribution<float> prices(0.01f, 5000.0f);
    std::uniform_real_distribution<float> fractions(-1.0f, 1.0f);
    for (int i = 0; i < 4000; ++i) {
        const float p = prices(random);
        const float bound = fractions(random);
        ExpectSameAround(bound * p, p, bound, 24);
    }
}
