/*
 * Prices an option and derives its sensitivities in closed form. CalcOptionValue screens the
 * inputs, has Terms turn percents and days into fractions and years along with d1 and d2, and
 * hands that struct to the formula its kind selects. Implied volatility runs the other way:
 * CalcImpliedVolatility calls back into CalcOptionValue for price and vega until the volatility
 * settles. No state is kept between calls.
 */
#include "Wfl/OptionModel.h"

#include <cmath>

#include "Wfl/ValueType.h"

namespace {

constexpr double kNone = static_cast<double>(kNoValue);
constexpr double kDaysPerYear = 365.0;
constexpr double kVegaScale = 90.0;  // vega per 90, as the option tools have always shown it
constexpr double kMaxVolatility = 5.0;

double Cumulative(double x) { return NormalDist(x, true, 0, 1); }
double Density(double x) { return NormalDist(x, false, 0, 1); }

// The model's inputs after the years, the futures form and the dividend factor are settled.
struct tagOPTION_TERMS {
    bool call;
    double s, x, t, r, q, sigma, w, d1, d2;
    double f;          // the dividend factor, 1 when no dividend applies
    bool dividend;
};

tagOPTION_TERMS Terms(int type, int days, double s, double x, double rate, double volatility, double dividend)
{
    tagOPTION_TERMS m{};
    m.call = type % 2 == 0;
    // The extra day keeps t above zero on the day of expiry (days 0 gives 1/365), so w, which
    // divides d1, does not vanish for a positive sigma.
    m.t = (days + 1) / kDaysPerYear;
    m.r = rate / 100;
    m.q = dividend / 100;
    m.sigma = volatility / 100;
    m.dividend = dividend > kNone;
    // Types 2 and 3: the underlying is carried forward at the rate, and q = r cancels the drift r
    // - q in d1. This has to come before f and d1, which read q.
    if (type > 1) {
        s *= std::exp(m.r * m.t);
        m.q = m.r;
    }
    m.s = s;
    m.x = x;
    m.f = m.dividend ? std::exp(-m.q * m.t) : 1.0;
    m.w = m.sigma * std::sqrt(m.t);
    m.d1 = (std::log(s / x) + (m.r - m.q + m.sigma * m.sigma / 2) * m.t) / m.w;
    m.d2 = m.d1 - m.w;
    return m;
}

double Price(const tagOPTION_TERMS& m)
{
    const double discounted = m.x * std::exp(-m.r * m.t);
    const double value = m.call ? m.s * Cumulative(m.d1) * m.f - discounted * Cumulative(m.d2)
                                : discounted * Cumulative(-m.d2) - m.s * Cumulative(-m.d1) * m.f;
    return value < 0 ? 0 : value;
}

double Theta(const tagOPTION_TERMS& m)
{
    const double a = -m.s * Density(m.d1) * m.sigma * m.f / (2 * std::sqrt(m.t));
    const double discounted = m.r * m.x * std::exp(-m.r * m.t);
    const double carry = m.dividend ? m.q * m.s * std::exp(-m.q * m.t) : 0;
    const double theta = m.call ? a - discounted * Cumulative(m.d2) + carry * Cumulative(m.d1)
                                : a + discounted * Cumulative(-m.d2) - carry * Cumulative(-m.d1);
    return theta / kDaysPerYear;
}

double Rho(const tagOPTION_TERMS& m)
{
    const double discounted = m.x * m.t * std::exp(-m.r * m.t);
    return (m.call ? discounted * Cumulative(m.d2) : -discounted * Cumulative(-m.d2)) / kDaysPerYear;
}

double AtLeastNone(double v) { return v < kNone ? kNone : v; }

}  // namespace

double NormalDist(double x, bool cumulative, double mean, double deviation)
{
    const double a = std::fabs(x);
    const double n = std::exp(-(a - mean) * (a - mean) / (2 * deviation * deviation)) / std::sqrt(6.28318530718 * deviation);
    if (!cumulative)
        return n;
    // The polynomial times the density gives the upper tail for a non-negative argument, so it
    // runs on the absolute value and a negative x takes the mirror image 1 - big. At x = 0, k is
    // 1, n * poly about 0.5 and the result 0.5.
    const double k = 1 / (1 + 0.2316419 * a);
    const double poly = k * (0.31938153 + k * (-0.356563782 + k * (1.781477937 + k * (-1.821255978 + k * 1.330274429))));
    const double big = 1 - n * poly;
    return x < 0 ? 1 - big : big;
}

double CalcOptionValue(int kind, int type, int days, double underlying, double strike, double rate,
                       double volatility, double dividend)
{
    if (volatility <= kNone || underlying <= kNone || days < 0)
        return kNone;
    if (kind == OPT_IMPLIED_VOL)
        return CalcImpliedVolatility(type, days, underlying, strike, rate, volatility, dividend, 0.00001);
    const tagOPTION_TERMS m = Terms(type, days, underlying, strike, rate, volatility, dividend);
    // 1 for a put, 0 for a call: at d1 = 0 with f = 1, delta is 0.5 for the call and 0.5 - 1 =
    // -0.5 for the put.
    const double odd = type % 2;
    switch (kind) {
    case OPT_VALUE: return Price(m);
    case OPT_DELTA: return (Cumulative(m.d1) - odd) * m.f;
    case OPT_GAMMA: return Density(m.d1) * m.f / (m.s * m.w);
    case OPT_THETA: return Theta(m);
    case OPT_VEGA: return m.s * std::sqrt(m.t) * Density(m.d1) * m.f / kVegaScale;
    case OPT_RHO: return Rho(m);
    case OPT_INTRINSIC: return AtLeastNone(m.call ? m.s - m.x : m.x - m.s);
    // The volatility argument is the option's price here; the sigma made from it reaches only w,
    // d1 and d2, which this kind does not read. A call with s 105, x 100 and price 8 has 5 inside
    // and 3 of time value; with nothing inside, the whole price is time value.
    case OPT_TIME_VALUE: {
        const double inside = m.call ? m.s - m.x : m.x - m.s;
        return AtLeastNone(inside > 0 ? volatility - inside : volatility);
    }
    default: return 0;
    }
}

double CalcImpliedVolatility(int type, int days, double underlying, double strike, double rate, double price,
                             double dividend, double tolerance)
{
    if (price <= kNone || underlying <= kNone)
        return kNone;
    double v = 1.0;
    double u = 0.0;
    while (std::fabs(v - u) > tolerance && v >= 0 && v <= kMaxVolatility) {
        u = v;
        const double p = CalcOptionValue(OPT_VALUE, type, days, underlying, strike, rate, 100 * v, dividend);
        // u equals v at this point, so price and vega belong to the same volatility.
        const double vega = CalcOptionValue(OPT_VEGA, type, days, underlying, strike, rate, 100 * u, dividend);
        // The step below divides by vega, so the search gives up where the price hardly reacts to
        // volatility.
        if (std::fabs(vega) <= kNone)
            return kNone;
        // vega is already per 90: this is 90/365 of a full Newton step.
        v = u + (price - p) / (kDaysPerYear * vega);
    }
    if (v <= 0 || v >= kMaxVolatility)
        v = 0;
    return static_cast<float>(v * 100);
}
