/*
 * Checks the option calculator's figures against the long double reference, its implied volatility
 * by a round trip through its own price, and the range check on its inputs. One table of contracts
 * drives the first two checks and a helper turns its rows into calculator inputs. The range check
 * starts from one good set and spoils a single field at a time.
 */
#include "options/dialogs/OptionPriceCalc.h"

#include <gtest/gtest.h>

#include <string>

#include "options/dialogs/OptionPricingModel.h"
#include "options/dialogs/tests/OptionModelReference.h"

namespace {

const COptionPricingModel kModel;

struct tagCALC_CASE {
    const char* name;
    bool put, futures;
    int days;
    double s, x, rate, vol, dividend;
};

// For futures the reference replaces the yield by the rate, so the 4 in the last two rows only
// switches the yield factor on; its size does not matter there.
const tagCALC_CASE kCases[] = {
    {"spot call, 1 day", false, false, 1, 17050, 17000, 1.5, 25, 0},
    {"spot put, 1 day", true, false, 1, 17050, 17100, 1.5, 25, 0},
    {"spot call, 365 days, dividend", false, false, 365, 17050, 16000, 1.5, 25, 3},
    {"spot put, 365 days, dividend", true, false, 365, 17050, 18000, 1.5, 25, 3},
    {"futures call, 1 day", false, true, 1, 17050, 17000, 2, 18, 0},
    {"futures put, 365 days", true, true, 365, 17050, 17500, 2, 18, 0},
    {"futures call, 365 days, dividend", false, true, 365, 17050, 17200, 2, 18, 4},
    {"futures put, 1 day, dividend", true, true, 1, 17050, 16900, 2, 18, 4},
};

tagOPTION_INPUTS Inputs(const tagCALC_CASE& c)
{
    // Filled by position: the inputs take the days after both prices, while the table lists them
    // before.
    return {c.put, c.futures, c.s, c.x, c.days, c.rate, c.vol, c.dividend};
}

TEST(OptionPriceCalcTest, EveryFigureMatchesTheModelsFormulas)
{
    const COptionPriceCalc calc(kModel);
    for (const tagCALC_CASE& c : kCases) {
        SCOPED_TRACE(c.name);
        const tagOPTION_INPUTS in = Inputs(c);
        ASSERT_EQ(COptionPriceCalc::Validate(in), "");
        const tagOPTION_FIGURES f = calc.Price(in);
        // The table flags puts and the reference asks for calls, hence the negation.
        const tagREFERENCE ref = Reference(!c.put, c.futures, c.days, c.s, c.x, c.rate, c.vol, c.dividend);
        ExpectFiguresNear(f, ref);
    }
}

TEST(OptionPriceCalcTest, ThePriceAtAVolatilityGivesThatVolatilityBack)
{
    const COptionPriceCalc calc(kModel);
    for (const tagCALC_CASE& c : kCases) {
        SCOPED_TRACE(c.name);
        tagOPTION_INPUTS in = Inputs(c);
        // Replaces the row's own volatility, so one expected root serves every row.
        in.fVolatility = 25;
        const double price = calc.Price(in).fValue;
        in.fVolatility = 0;  // not an input of the implied volatility
        // The model's damped steps stop within about three tolerances (0.03 %) of the root.
        EXPECT_NEAR(calc.ImpliedVolatility(in, price), 25.0, 0.05);
    }
}

TEST(OptionPriceCalcTest, APriceBelowIntrinsicValueGivesNoVolatility)
{
    // Both contracts are 500 in the money. Discounting over 31/365 of a year lowers the put's
    // floor to about 478, still well above the 300 offered, so no volatility can reach either
    // price.
    const COptionPriceCalc calc(kModel);
    const tagOPTION_INPUTS call{false, false, 17500, 17000, 30, 1.5, 0, 0};
    EXPECT_EQ(calc.ImpliedVolatility(call, 400), 0.0);
    const tagOPTION_INPUTS put{true, false, 16500, 17000, 30, 1.5, 0, 0};
    EXPECT_EQ(calc.ImpliedVolatility(put, 300), 0.0);
}

TEST(OptionPriceCalcTest, AValueOutOfRangeIsNamed)
{
    const tagOPTION_INPUTS good{false, false, 17050, 17000, 30, 1.5, 25, 0};
    struct tagBAD {
        void (*spoil)(tagOPTION_INPUTS&);
        const char* field;
    };
    const tagBAD kBad[] = {
        {[](tagOPTION_INPUTS& in) { in.fUnderlying = 0; }, "標的價格"},
        {[](tagOPTION_INPUTS& in) { in.fStrike = -1; }, "履約價"},
        {[](tagOPTION_INPUTS& in) { in.nDays = -1; }, "剩餘天數"},
        {[](tagOPTION_INPUTS& in) { in.nDays = 3651; }, "剩餘天數"},
        {[](tagOPTION_INPUTS& in) { in.fRate = 500.5; }, "利率"},
        {[](tagOPTION_INPUTS& in) { in.fVolatility = 0; }, "波動率"},
        {[](tagOPTION_INPUTS& in) { in.fVolatility = 501; }, "波動率"},
        {[](tagOPTION_INPUTS& in) { in.fDividend = -0.1; }, "股利率"},
    };
    EXPECT_EQ(COptionPriceCalc::Validate(good), "");
    for (const tagBAD& bad : kBad) {
        // A fresh copy for each row keeps the earlier faults out, so the message can only concern
        // this field.
        tagOPTION_INPUTS in = good;
        bad.spoil(in);
        const std::string message = COptionPriceCalc::Validate(in);
        // Searching backwards from position 0 can only match at the start: the message has to
        // begin with the field's name, and the rest of it is free.
        EXPECT_EQ(message.rfind(bad.field, 0), 0u) << message;
    }
    // The limits themselves are allowed: 0 days passes where -1 fails, and a rate of 500 passes
    // where 500.5 fails.
    tagOPTION_INPUTS edge = good;
    edge.nDays = 0;
    edge.fRate = 500;
    edge.fDividend = 500;
    EXPECT_EQ(COptionPriceCalc::Validate(edge), "");
}

}  // namespace
