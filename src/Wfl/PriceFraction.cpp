/*
 * Splits a price into an integer and a remainder, either as a plain decimal or as a numerator over
 * the class's denominator. GetFractionClass makes that choice for both functions, so the two parts
 * of one price follow the same convention.
 */
#include "Wfl/PriceFraction.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "BaseObject/MktCfgV6.h"
#include "BaseObject/MktClassCfg.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkMarketBase.h"
#include "foundation/NumberText.h"

namespace {

constexpr const char* kFractionalFeedFormat = "TAVI-GF";
constexpr int kMaxDecimals = 6;
constexpr int kDefaultDecimals = 2;

float SignOf(float x) { return x < 0 ? -1.0f : 1.0f; }

// trunc(price + 0.1 x 10^-d) of the security's price decimals d.
float DecimalInteger(const CStk* stk, float price)
{
    const int d = std::min(stk != nullptr ? stk->GetPriceDecimals() : kDefaultDecimals, kMaxDecimals);
    // The small addition lifts a price lying just under a whole number: with two decimals 12.9995
    // becomes 13.0005 and gives 13.
    return std::trunc(price + 0.1f * static_cast<float>(std::pow(10.0, -d)));
}

}  // namespace

const CMktClassCfg* GetFractionClass(const CStk& stk)
{
    const CStkMarketBase* market = stk.GetMarket();
    const std::shared_ptr<MKTCFG_V6> config = market != nullptr ? market->GetConfig() : nullptr;
    if (config == nullptr || config->m_classify != kFractionalFeedFormat)
        return nullptr;
    return stk.GetClassInfo();
}

float FractionInteger(const CStk* stk, float price)
{
    if (stk == nullptr || GetFractionClass(*stk) == nullptr)
        return DecimalInteger(stk, price);
    // Rounding first lets 99.9996 count as 100 instead of being cut to 99.
    const double rounded = std::round(std::fabs(static_cast<double>(price)) * 1000) / 1000;
    return SignOf(price) * static_cast<float>(std::trunc(rounded));
}

float FractionNumerator(const CStk* stk, float price)
{
    const CMktClassCfg* cls = stk != nullptr ? GetFractionClass(*stk) : nullptr;
    if (cls == nullptr)
        return price - DecimalInteger(stk, price);
    if (cls->m_fractional == 0)
        return 0.0f;
    const int d = std::clamp(cls->m_subStep, 0, 3);
    const float magnitude = std::fabs(price);
    const float fraction = std::max(magnitude - std::trunc(magnitude), 0.0f);
    const float scale = static_cast<float>(std::pow(10.0, d));
    // Steps of 5^d on a scale of 10^d are steps of 1/2^d of the numerator. For 110.265625 with
    // denominator 32 and d = 2, u is 850, which is 34 steps of 25, and the result is 8.5.
    const int step = static_cast<int>(std::pow(5.0, d));
    int u = RoundFloatToInt(static_cast<float>(cls->m_denominator) * fraction * scale);
    u = RoundFloatToInt(static_cast<float>(u) / static_cast<float>(step)) * step;
    return SignOf(price) * static_cast<float>(u) / scale;
}
