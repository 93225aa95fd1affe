/*
 * Turns one or two typed strategies into a flat list of signed legs and sums over that list to
 * value the position at any price. Set stores the legs, market, days and step first and searches
 * for break-evens last, because the search values the position through those same members. The
 * expiry and days-left values share one form, count times (worth less premium), and differ only in
 * where the worth comes from.
 */
#include "options/dialogs/OptionPosition.h"

#include <algorithm>
#include <cmath>

#include "Wfl/OptionModel.h"
#include "options/dialogs/OptionPricingModel.h"

namespace {

// Legs by kind, as the strategies' names list them: put, count per strategy, which strike and
// which premium of the typed ones (a straddle's legs share the first strike).
struct tagLEG_SHAPE {
    bool bPut;
    int nCount;
    int nStrike;
    int nPremium;
};

// The row index is the strategy kind, so the rows must stay in the order of that numbering. A kind
// outside the table gets an empty list, which makes Legs and LegFields return nothing instead of
// reading past the end.
const std::vector<tagLEG_SHAPE>& Shape(int kind)
{
    static const std::vector<tagLEG_SHAPE> kShapes[COptCalc::kStrategyKinds] = {
        {{false, 1, 0, 0}},                                  // +C
        {{false, -1, 0, 0}},                                 // -C
        {{true, 1, 0, 0}},                                   // +P
        {{true, -1, 0, 0}},                                  // -P
        {{false, 1, 0, 0}, {false, -1, 1, 1}},                  // +C1 -C2
        {{false, -1, 0, 0}, {false, 1, 1, 1}},                  // -C1 +C2
        {{true, 1, 0, 0}, {true, -1, 1, 1}},                    // +P1 -P2
        {{true, -1, 0, 0}, {true, 1, 1, 1}},                    // -P1 +P2
        {{false, 1, 0, 0}, {true, 1, 0, 1}},                    // +C +P
        {{false, -1, 0, 0}, {true, -1, 0, 1}},                  // -C -P
        {{true, 1, 0, 0}, {false, 1, 1, 1}},                    // +P1 +C2
        {{true, -1, 0, 0}, {false, -1, 1, 1}},                  // -P1 -C2
        {{false, 1, 0, 0}, {false, -2, 1, 1}, {false, 1, 2, 2}},   // +C1 -2C2 +C3
        {{false, -1, 0, 0}, {false, 2, 1, 1}, {false, -1, 2, 2}},  // -C1 +2C2 -C3
        {{false, 1, 0, 0}, {true, -1, 0, 1}},                   // +C -P
        {{false, -1, 0, 0}, {true, 1, 0, 1}},                   // -C +P
    };
    static const std::vector<tagLEG_SHAPE> kNone;
    return kind >= 0 && kind < COptCalc::kStrategyKinds ? kShapes[kind] : kNone;
}

constexpr float kWidestScan = 2.0f;  // break-evens are looked for up to twice the highest strike
// The search stops at this fraction of the price step: with a step of 1, about 20 halvings bring
// the bracket below 0.000001.
constexpr float kBisectionShare = 1e-6f;

}  // namespace

std::vector<std::pair<size_t, size_t>> COptionPosition::LegFields(int kind)
{
    std::vector<std::pair<size_t, size_t>> fields;
    for (const tagLEG_SHAPE& shape : Shape(kind)) fields.emplace_back(size_t(shape.nStrike), size_t(shape.nPremium));
    return fields;
}

std::vector<tagOPTION_LEG> COptionPosition::Legs(const tagOPTION_STRATEGY& strategy)
{
    std::vector<tagOPTION_LEG> legs;
    for (const tagLEG_SHAPE& shape : Shape(strategy.nKind)) {
        // The shape's sign and ratio scale with the quantity: three of +C1 -2C2 +C3 become counts
        // of 3, -6 and 3.
        legs.push_back({shape.bPut, shape.nCount * strategy.nQuantity, strategy.fStrike[size_t(shape.nStrike)],
                        strategy.fPremium[size_t(shape.nPremium)]});
    }
    return legs;
}

void COptionPosition::Set(const tagOPTION_STRATEGY& first, const tagOPTION_STRATEGY* second,
                          const tagOPTION_MARKET& market, int daysLeft, float priceStep)
{
    m_legs = Legs(first);
    m_nStrategy = first.nKind;
    m_nSecondStrategy = second ? second->nKind : kNoStrategy;
    if (second) {
        const std::vector<tagOPTION_LEG> more = Legs(*second);
        m_legs.insert(m_legs.end(), more.begin(), more.end());
    }
    m_market = market;
    m_nDaysLeft = std::max(daysLeft, 0);
    // The step divides and advances the scans, so zero, a negative or a NaN falls back to 1.
    m_fPriceStep = priceStep > 0.0f ? priceStep : 1.0f;
    FindBreakEvens();
}

float COptionPosition::ValueAtExpiry(float price) const { return static_cast<float>(ExpiryValue(price)); }

float COptionPosition::ValueWithDaysLeft(float price, int days) const
{
    return static_cast<float>(DaysLeftValue(price, days));
}

double COptionPosition::ExpiryValue(double price) const
{
    double sum = 0.0;
    for (const tagOPTION_LEG& leg : m_legs) {
        // A call sold at strike 100 for 5 has a payoff of 10 at price 110 and adds -1 * (10 - 5) =
        // -5.
        const double payoff = std::max(0.0, leg.bPut ? double(leg.fStrike) - price : price - double(leg.fStrike));
        sum += leg.nCount * (payoff - leg.fPremium);
    }
    return sum;
}

double COptionPosition::DaysLeftValue(double price, int days) const
{
    if (days <= 0) return ExpiryValue(price);
    double sum = 0.0;
    for (const tagOPTION_LEG& leg : m_legs) {
        // Put adds 1 and futures adds 2, so a put on a futures price is type 3.
        const int type = (leg.bPut ? 1 : 0) + (m_market.bFutures ? 2 : 0);
        double value = m_model.CalcOptionValue(OPT_VALUE, type, days, price, leg.fStrike, m_market.fRate,
                                               m_market.fVolatility, m_market.fDividend);
        // The no-value number (no price): the option is worth nothing.
        if (!std::isfinite(value) || value < 1e-30) value = 0.0;
        sum += leg.nCount * (value - leg.fPremium);
    }
    return sum;
}

float COptionPosition::LargestValue(float low, float high) const
{
    // Written as a negation so that a NaN bound also ends here.
    if (!(high >= low)) return 0.0f;
    float largest = 0.0f;
    const double step = m_fPriceStep;
    const auto points = static_cast<long long>(std::floor((double(high) - low) / step));
    for (long long i = 0; i <= points; ++i)
        largest = std::max(largest, std::fabs(ValueAtExpiry(static_cast<float>(low + i * step))));
    // The steps need not land on high: from 100 to 105.5 by 2 the loop values 100, 102 and 104,
    // and 105.5 is valued here.
    return std::max(largest, std::fabs(ValueAtExpiry(high)));
}

// Scans upward and reports each pair of neighbouring points whose values differ in sign, so the
// results ascend. A value of exactly zero counts as not positive. No legs means no strikes to take
// the range from, hence the early return.
template <class Value>
std::vector<float> COptionPosition::BreakEvens(Value value) const
{
    std::vector<float> found;
    if (m_legs.empty()) return found;
    float lowest = m_legs.front().fStrike, highest = lowest;
    for (const tagOPTION_LEG& leg : m_legs) {
        lowest = std::min(lowest, leg.fStrike);
        highest = std::max(highest, leg.fStrike);
    }
    // With a single strike of 100 and a step of 1 the scan runs from 50 to 200 in 150 steps. The
    // lower bound is never less than one step, which keeps the prices above zero.
    const double step = m_fPriceStep, low = std::max(double(m_fPriceStep), lowest / 2.0);
    const auto points = static_cast<long long>(std::ceil((highest * double(kWidestScan) - low) / step));
    double a = low, va = value(a);
    for (long long i = 1; i <= points; ++i) {
        const double b = low + i * step, vb = value(b);
        if ((va > 0.0) != (vb > 0.0)) {
            double l = a, h = b;
            // Records which end of the bracket is positive. The midpoint replaces the end on its
            // own side of zero, so the crossing stays between l and h.
            const bool rising = vb > 0.0;
            while (h - l > step * kBisectionShare) {
                const double m = (l + h) / 2.0;
                ((value(m) > 0.0) == rising ? h : l) = m;
            }
            found.push_back(static_cast<float>((l + h) / 2.0));
        }
        a = b;
        va = vb;
    }
    return found;
}

void COptionPosition::FindBreakEvens()
{
    const std::vector<float> settle = BreakEvens([this](double p) { return ExpiryValue(p); });
    // 0 stands for no break-even, as the scan never reaches that price. A bought call and put at
    // strike 100 for 5 and 3 give 92 and 108, in that order; crossings after the second are
    // dropped.
    m_fSettleBreakEven = settle.size() > 0 ? settle[0] : 0.0f;
    m_fSettleBreakEven2 = settle.size() > 1 ? settle[1] : 0.0f;
    const int days = m_nDaysLeft;
    const std::vector<float> today =
        BreakEvens([this, days](double p) { return DaysLeftValue(p, days); });
    m_fTodayBreakEven = today.empty() ? 0.0f : today.front();
}
