#include "options/dialogs/OptionPriceCalc.h"

#include <cmath>

#include "Wfl/OptionModel.h"
#include "options/dialogs/OptionPricingModel.h"

namespace {

constexpr double kNoValue = 1.1754944e-38;

// The model's no-value number is a figure of 0 here (an intrinsic value out of the money).
double OrZero(double v) { return v <= kNoValue && v >= 0.0 ? 0.0 : v; }

bool InRange(double v, double low, double high) { return std::isfinite(v) && v >= low && v <= high; }

}  // namespace

std::string COptionPriceCalc::Validate(const tagOPTION_INPUTS& in)
{
    if (!std::isfinite(in.fUnderlying) || in.fUnderlying <= 0.0) return "標的價格必須大於 0";
    if (!std::isfinite(in.fStrike) || in.fStrike <= 0.0) return "履約價必須大於 0";
    if (in.nDays < 0 || in.nDays > kMaxDays) return "剩餘天數必須在 0 到 3650 之間";
    if (!InRange(in.fRate, 0.0, kMaxPercent)) return "利率必須在 0 到 500 % 之間";
    if (!InRange(in.fVolatility, 0.0, kMaxPercent) || in.fVolatility <= 0.0) return "波動率必須大於 0 且不超過 500 %";
    if (!InRange(in.fDividend, 0.0, kMaxPercent)) return "股利率必須在 0 到 500 % 之間";
    return std::string();
}

double COptionPriceCalc::Figure(int kind, const tagOPTION_INPUTS& in, double volatility) const
{
    return m_model.CalcOptionValue(kind, OptionType(in), in.nDays, in.fUnderlying, in.fStrike, in.fRate, volatility,
                                   in.fDividend);
}

tagOPTION_FIGURES COptionPriceCalc::Price(const tagOPTION_INPUTS& in) const
{
    tagOPTION_FIGURES out;
    out.fValue = Figure(OPT_VALUE, in, in.fVolatility);
    out.fDelta = Figure(OPT_DELTA, in, in.fVolatility);
    out.fGamma = Figure(OPT_GAMMA, in, in.fVolatility);
    out.fTheta = Figure(OPT_THETA, in, in.fVolatility);
    out.fVega = Figure(OPT_VEGA, in, in.fVolatility);
    out.fRho = Figure(OPT_RHO, in, in.fVolatility);
    out.fIntrinsic = OrZero(Figure(OPT_INTRINSIC, in, in.fVolatility));
    // A worthless option has no time value either; the model's kind 8 wants a price.
    out.fTimeValue = out.fValue > 0.0 ? OrZero(Figure(OPT_TIME_VALUE, in, out.fValue)) : 0.0;
    return out;
}

double COptionPriceCalc::ImpliedVolatility(const tagOPTION_INPUTS& in, double price) const
{
    // A price the model cannot start from (no vega there) reaches no volatility either.
    return OrZero(CalcImpliedVolatility(OptionType(in), in.nDays, in.fUnderlying, in.fStrike, in.fRate, price,
                                        in.fDividend, kImpliedTolerance));
}
