/*
 * Works out a buy-and-sell round trip from one set of inputs, with fees calculated for the current
 * security. Calc fills in the amounts and leaves the percentage to ReturnAt, which LeastSellPrice
 * calls repeatedly to search for the break-even and target prices on whole ticks. No result is
 * cached, so a changed security takes effect with the next call.
 */
#include "options/dialogs/TradeCalc.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "BaseObject/Stk.h"
#include "invest/InvestTypes.h"
#include "invest/TradeFee.h"

namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
constexpr int kDefaultDecimals = 2;
constexpr int kMaxDecimals = 6;

}  // namespace

double CTradeCalc::TicksPerUnit() const
{
    // Three decimals give 1000 ticks per unit, a tick of 0.001. The clamp keeps an odd decimal
    // count from producing a useless scale.
    const int decimals = m_stk ? std::clamp(m_stk->GetPriceDecimals(), 0, kMaxDecimals) : kDefaultDecimals;
    return std::pow(10.0, decimals);
}

double CTradeCalc::GetTick() const { return 1.0 / TicksPerUnit(); }

int CTradeCalc::DefaultQuantity() const { return m_stk && m_stk->IsFuturesLike() ? 1 : 1000; }

double CTradeCalc::Fee(double price, int quantity, int type) const
{
    return CalcTradeFee(m_stk, static_cast<float>(price), quantity, type);
}

tagTRADE_FIGURES CTradeCalc::Calc(const tagTRADE_INPUTS& in) const
{
    tagTRADE_FIGURES f;
    f.fBuyCost = in.fBuyPrice * in.nQuantity;
    f.fSellProceeds = in.fSellPrice * in.nQuantity;
    f.fBuyFee = Fee(in.fBuyPrice, in.nQuantity, kInvestBuy);
    f.fSellFee = Fee(in.fSellPrice, in.nQuantity, kInvestSell);
    f.fNetProfit = f.fSellProceeds - f.fSellFee - f.fBuyCost - f.fBuyFee;
    f.fReturn = ReturnAt(in, in.fSellPrice);
    f.fBreakEven = LeastSellPrice(in, 0.0);
    f.fTargetPrice = LeastSellPrice(in, in.fTargetReturn);
    return f;
}

double CTradeCalc::ReturnAt(const tagTRADE_INPUTS& in, double sellPrice) const
{
    const double outlay = in.fBuyPrice * in.nQuantity + Fee(in.fBuyPrice, in.nQuantity, kInvestBuy);
    // Written as a negation so that a NaN outlay is refused together with zero and negative ones.
    if (!(outlay > 0.0)) return kNoValue;
    const double net = sellPrice * in.nQuantity - Fee(sellPrice, in.nQuantity, kInvestSell) - outlay;
    return net / outlay * 100.0;
}

// The return grows with the sell price while the fees' rates stay below 100 %: doubling finds
// a tick count that reaches the target, halving the least one.
double CTradeCalc::LeastSellPrice(const tagTRADE_INPUTS& in, double targetReturn) const
{
    const double perUnit = TicksPerUnit();
    // A NaN return compares false, so inputs without an outlay run through the doubling and end as
    // NaN.
    auto reaches = [&](double ticks) { return ReturnAt(in, ticks / perUnit) >= targetReturn; };
    double high = 1;
    while (!reaches(high)) {
        // Tested only after a miss, so the last count tried is 2^40, the first power of two above
        // kMaxTicks.
        if (high >= kMaxTicks) return kNoValue;
        high *= 2;
    }
    double low = 0;  // a price of 0 is never offered
    // Throughout, high reaches the target and low does not. If 5 ticks are needed, doubling stops
    // at 8, and the middles 4, 6 and 5 narrow the pair to 4 and 5, giving 5.
    while (high - low > 1) {
        const double middle = std::floor((low + high) / 2);
        (reaches(middle) ? high : low) = middle;
    }
    return high / perUnit;
}
