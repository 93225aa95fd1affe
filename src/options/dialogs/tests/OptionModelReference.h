// The pricing model's formulas in long double, for checking what the option tools compute.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "options/dialogs/OptionPriceCalc.h"

// The model's formulas in long double, with the same polynomial for the normal distribution.
struct tagREFERENCE {
    long double value, delta, gamma, theta, vega, rho, intrinsic;
};

inline long double RefDensity(long double x) { return std::exp(-x * x / 2) / std::sqrt(6.28318530718L); }
inline long double RefCumulative(long double x)
{
    const long double a = std::fabs(x);
    const long double k = 1 / (1 + 0.2316419L * a);
    const long double poly =
        k * (0.31938153L + k * (-0.356563782L + k * (1.781477937L + k * (-1.821255978L + k * 1.330274429L))));
    const long double big = 1 - RefDensity(a) * poly;
    return x < 0 ? 1 - big : big;
}

inline tagREFERENCE Reference(bool call, bool futures, int days, long double s, long double x, long double rate,
                       long double vol, long double dividend)
{
    const long double t = (days + 1) / 365.0L, r = rate / 100, sigma = vol / 100;
    long double q = dividend / 100;
    if (futures) {
        s *= std::exp(r * t);
        q = r;
    }
    const bool hasDividend = dividend > 0;
    const long double f = hasDividend ? std::exp(-q * t) : 1;
    const long double w = sigma * std::sqrt(t);
    const long double d1 = (std::log(s / x) + (r - q + sigma * sigma / 2) * t) / w, d2 = d1 - w;
    const long double disc = x * std::exp(-r * t);
    tagREFERENCE ref{};
    ref.value = call ? s * RefCumulative(d1) * f - disc * RefCumulative(d2)
                     : disc * RefCumulative(-d2) - s * RefCumulative(-d1) * f;
    ref.value = std::max(ref.value, 0.0L);
    ref.delta = (RefCumulative(d1) - (call ? 0 : 1)) * f;
    ref.gamma = RefDensity(d1) * f / (s * w);
    const long double a = -s * RefDensity(d1) * sigma * f / (2 * std::sqrt(t));
    const long double carry = hasDividend ? q * s * std::exp(-q * t) : 0;
    ref.theta = (call ? a - r * disc * RefCumulative(d2) + carry * RefCumulative(d1)
                      : a + r * disc * RefCumulative(-d2) - carry * RefCumulative(-d1)) /
                365;
    ref.vega = s * std::sqrt(t) * RefDensity(d1) * f / 90;
    ref.rho = (call ? x * t * std::exp(-r * t) * RefCumulative(d2) : -x * t * std::exp(-r * t) * RefCumulative(-d2)) / 365;
    ref.intrinsic = call ? s - x : x - s;
    return ref;
}

// Within 1e-12 of the reference, relatively; an empty (non-finite) figure fails.
inline void ExpectNear(double got, long double want, const std::string& what)
{
    if (!std::isfinite(got)) {
        ADD_FAILURE() << what << ": empty, expected " << static_cast<double>(want);
        return;
    }
    EXPECT_LE(std::fabs(got - want), 1e-12L * std::fabs(want)) << what << ": " << got << " against " << static_cast<double>(want);
}

// The value, the greeks and the intrinsic value against the reference (time values are each
// caller's: the dialog shows rounded inputs).
inline void ExpectFiguresNear(const tagOPTION_FIGURES& f, const tagREFERENCE& ref)
{
    ExpectNear(f.fValue, ref.value, "value");
    ExpectNear(f.fDelta, ref.delta, "delta");
    ExpectNear(f.fGamma, ref.gamma, "gamma");
    ExpectNear(f.fTheta, ref.theta, "theta");
    ExpectNear(f.fVega, ref.vega, "vega");
    ExpectNear(f.fRho, ref.rho, "rho");
    const long double intrinsic = std::max(ref.intrinsic, 0.0L);
    if (intrinsic > 0) ExpectNear(f.fIntrinsic, intrinsic, "intrinsic");
    else EXPECT_EQ(f.fIntrinsic, 0.0);
    // The time value is a difference: its error is that of the value and of the intrinsic value.
    const long double timeValue = ref.value - intrinsic;
    EXPECT_LE(std::fabs(f.fTimeValue - timeValue), 1e-12L * (std::fabs(ref.value) + intrinsic)) << "time value";
}
