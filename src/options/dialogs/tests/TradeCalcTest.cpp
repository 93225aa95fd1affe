/*
 * Checks the round-trip arithmetic of CTradeCalc: costs and fees, net profit and return, then the
 * prices that reach a given return. The securities come from a bed made anew for each test, and
 * SetStock must come before Calc because it decides the rates, the tick and the default quantity.
 * Fees are compared with figures worked by hand, while the price searches are tested by their
 * property: the price found reaches the target and the next lower tick does not.
 */
#include "options/dialogs/TradeCalc.h"

#include <gtest/gtest.h>

#include <cmath>

#include "options/dialogs/tests/CalculatorBed.h"

namespace {

class TradeCalcTest : public ::testing::Test {
protected:
    CCalculatorBed m_bed;
};

// Worked by hand: fee = amount × (tax + commission) %, raised to the minimum.
TEST_F(TradeCalcTest, TheRoundTripCostsTheTablesFeesAndTax)
{
    // The first case in numbers: buying costs 10,000, whose 0.1425 % is 14.25 and rises to 20.
    // Selling brings 12,000, whose 0.4425 % is 53.10. The net is 2,000 - 73.10 = 1,926.90 on an
    // outlay of 10,020.
    const struct {
        const char* name;
        const StkHandle& stk;
        tagTRADE_INPUTS in;
        double buyFee, sellFee, net, ret;
    } kCases[] = {
        {"the minimum commission on buying, tax on selling", m_bed.m_2330, {100, 120, 100, 0}, 20, 53.10, 1926.90,
         1926.90 / 10020 * 100},
        {"above the minimum", m_bed.m_2330, {100, 98, 1000, 0}, 142.50, 433.65, -2576.15, -2576.15 / 100142.5 * 100},
        {"futures-like: no fee", m_bed.m_future, {17000, 17100, 1, 0}, 0, 0, 100, 100.0 / 17000 * 100},
        {"no matching item: the default rates", m_bed.m_1101, {40, 42, 1000, 0}, 57, 185.85, 1757.15,
         1757.15 / 40057 * 100},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        CTradeCalc calc;
        calc.SetStock(c.stk);
        const tagTRADE_FIGURES f = calc.Calc(c.in);
        EXPECT_NEAR(f.fBuyCost, c.in.fBuyPrice * c.in.nQuantity, 0.005);
        EXPECT_NEAR(f.fSellProceeds, c.in.fSellPrice * c.in.nQuantity, 0.005);
        EXPECT_NEAR(f.fBuyFee, c.buyFee, 0.005);
        EXPECT_NEAR(f.fSellFee, c.sellFee, 0.005);
        EXPECT_NEAR(f.fNetProfit, c.net, 0.005);
        EXPECT_NEAR(f.fReturn, c.ret, 1e-4);
    }
}

// The least tick price that reaches the return, and one tick lower does not.
void ExpectLeast(const CTradeCalc& calc, const tagTRADE_INPUTS& in, double target, double price)
{
    ASSERT_TRUE(std::isfinite(price));
    const double tick = calc.GetTick();
    // remainder measures to the nearest multiple, so a price a hair under a tick gives almost
    // zero, where fmod would give almost a whole tick.
    EXPECT_NEAR(std::remainder(price, tick), 0.0, tick * 1e-6) << price;
    EXPECT_GE(calc.ReturnAt(in, price), target) << price;
    EXPECT_LT(calc.ReturnAt(in, price - tick), target) << price - tick;
}

TEST_F(TradeCalcTest, TheBreakEvenAndTheTargetPriceAreTheLeastTicksThatReachThem)
{
    const struct {
        const char* name;
        const StkHandle& stk;
        tagTRADE_INPUTS in;
    } kCases[] = {
        {"a stock above the minimum", m_bed.m_2330, {100, 100, 1000, 10}},
        {"a stock under the minimum", m_bed.m_2330, {35.55, 35.55, 10, 10}},
        {"default rates", m_bed.m_1101, {40, 40, 2000, 25}},
        {"futures-like", m_bed.m_future, {17000, 17000, 1, 10}},
        {"a negative target", m_bed.m_2330, {100, 100, 1000, -99.9}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        CTradeCalc calc;
        calc.SetStock(c.stk);
        const tagTRADE_FIGURES f = calc.Calc(c.in);
        ExpectLeast(calc, c.in, 0.0, f.fBreakEven);
        ExpectLeast(calc, c.in, c.in.fTargetReturn, f.fTargetPrice);
    }
    // By hand: 100,142.50 outlay over 995.575 a share after the sell fee is 100.5876..., a 10 %
    // return 110.6464...
    CTradeCalc calc;
    calc.SetStock(m_bed.m_2330);
    const tagTRADE_FIGURES f = calc.Calc({100, 100, 1000, 10});
    EXPECT_NEAR(f.fBreakEven, 100.59, 1e-9);
    EXPECT_NEAR(f.fTargetPrice, 110.65, 1e-9);
    calc.SetStock(m_bed.m_future);
    EXPECT_EQ(calc.Calc({17000, 17000, 1, 0}).fBreakEven, 17000);
}

TEST_F(TradeCalcTest, TheTickAndTheQuantityFollowTheSecurity)
{
    CTradeCalc calc;
    EXPECT_DOUBLE_EQ(calc.GetTick(), 0.01);
    EXPECT_EQ(calc.DefaultQuantity(), 1000);
    calc.SetStock(m_bed.m_future);
    EXPECT_DOUBLE_EQ(calc.GetTick(), 1);
    EXPECT_EQ(calc.DefaultQuantity(), 1);
    // Set before SetStock, so the calculator sees three decimals when it takes the security.
    m_bed.m_1101->SetOwnDecimals(3);
    calc.SetStock(m_bed.m_1101);
    EXPECT_DOUBLE_EQ(calc.GetTick(), 0.001);
    EXPECT_EQ(calc.DefaultQuantity(), 1000);
}

TEST_F(TradeCalcTest, AnUnreachableReturnHasNoPrice)
{
    CTradeCalc calc;
    calc.SetStock(m_bed.m_1101);
    // Such a return would need a price of about 4e14 a share. The target becomes NaN, and the
    // break-even must not be lost with it.
    const tagTRADE_FIGURES f = calc.Calc({40, 40, 1000, 1e15});
    EXPECT_TRUE(std::isnan(f.fTargetPrice));
    EXPECT_TRUE(std::isfinite(f.fBreakEven));
}

}  // namespace
