// The option-pricing model against a double-precision Black-Scholes reference, and OPTION ..
// IMV and the investment-account functions on the runner's stack.
#include "Wfl/OptionModel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "RunnerFixture.h"
#include "Wfl/FncIds.h"
#include "Wfl/InvestAccounts.h"
#include "Wfl/RunErrors.h"
#include "Wfl/ValueType.h"

using namespace wfltest;

namespace {

// Black-Scholes with the exact normal distribution: value and delta of a call, yearly rate
// and volatility as fractions, days + 1 to expiry.
struct tagREFERENCE {
    double value;
    double delta;
};

// The market rate and volatility enter as fractions here, while the model under test takes them in
// percent. For 100 days t is 101 / 365, about 0.277. Nothing is guarded: s, x and sigma must be
// positive and days above -1, or the logarithm or the division by sigma * sqrt(t) breaks down.
tagREFERENCE BlackScholesCall(int days, double s, double x, double r, double sigma)
{
    // The normal distribution follows from the error function as (1 + erf(v / sqrt 2)) / 2, which
    // gives 0.5 at v = 0.
    const auto cdf = [](double v) { return 0.5 * (1 + std::erf(v / std::sqrt(2.0))); };
    const double t = (days + 1) / 365.0;
    const double d1 = (std::log(s / x) + (r + sigma * sigma / 2) * t) / (sigma * std::sqrt(t));
    const double d2 = d1 - sigma * std::sqrt(t);
    return {s * cdf(d1) - x * std::exp(-r * t) * cdf(d2), cdf(d1)};
}

TEST(OptionModel, CallAgainstTheReferenceAndPutDelta)
{
    const tagREFERENCE ref = BlackScholesCall(100, 22, 20, 0.06, 0.15);
    EXPECT_NEAR(CalcOptionValue(OPT_VALUE, 0, 100, 22, 20, 6, 15, 0), ref.value, 1e-6);
    const double callDelta = CalcOptionValue(OPT_DELTA, 0, 100, 22, 20, 6, 15, 0);
    EXPECT_NEAR(callDelta, ref.delta, 1e-6);
    // Put-call parity makes the two deltas differ by exactly 1 without a dividend. Both sides come
    // from the model, so the tolerance can be far tighter than against the reference.
    EXPECT_NEAR(CalcOptionValue(OPT_DELTA, 1, 100, 22, 20, 6, 15, 0), callDelta - 1, 1e-12);
    // A dividend of 3 percent over 101 days gives exp(-0.0083), about 0.9917, in place of the 1
    // above.
    const double factor = std::exp(-0.03 * 101 / 365.0);
    EXPECT_NEAR(CalcOptionValue(OPT_DELTA, 1, 100, 22, 20, 6, 15, 3),
                CalcOptionValue(OPT_DELTA, 0, 100, 22, 20, 6, 15, 3) - factor, 1e-12)
        << "with a dividend the put's delta is the call's less the dividend factor";
}

TEST(OptionModel, InputsWithoutAValue)
{
    const double none = kNoValue;
    EXPECT_EQ(CalcOptionValue(OPT_VALUE, 0, 100, 22, 20, 6, 0, 0), none);
    EXPECT_EQ(CalcOptionValue(OPT_VALUE, 0, 100, 0, 20, 6, 15, 0), none);
    EXPECT_EQ(CalcOptionValue(OPT_VALUE, 0, -1, 22, 20, 6, 15, 0), none);
    // With no time left the call would be worth exactly 22 - 20 = 2. One day of discounting the
    // strike at 6 percent adds about 0.003, so the strict comparison tells the two apart.
    EXPECT_GT(CalcOptionValue(OPT_VALUE, 0, 0, 22, 20, 6, 15, 0), 2.0) << "T = 0 prices one day";
    EXPECT_EQ(CalcOptionValue(OPT_INTRINSIC, 0, 10, 18, 20, 6, 15, 0), none) << "out of the money";
    // An unknown function id gives 0, not kNoValue.
    EXPECT_EQ(CalcOptionValue(99, 0, 10, 22, 20, 6, 15, 0), 0.0);
}

TEST(OptionModel, ImpliedVolatilityFindsThePricesVolatility)
{
    // The price computed at 20 percent goes back in and must return 20. For OPT_IMPLIED_VOL the
    // argument that otherwise holds the volatility holds the price.
    const double price = CalcOptionValue(OPT_VALUE, 0, 60, 110, 100, 6, 20, 0);
    EXPECT_NEAR(CalcImpliedVolatility(0, 60, 110, 100, 6, price, 0, 0.00001), 20.0, 0.01);
    EXPECT_NEAR(CalcOptionValue(OPT_IMPLIED_VOL, 0, 60, 110, 100, 6, price, 0), 20.0, 0.01);
    // A call is never worth more than its underlying, so 500 against 110 cannot be met and gives
    // 0. A price of 0 gives kNoValue instead.
    EXPECT_EQ(CalcImpliedVolatility(0, 60, 110, 100, 6, 500, 0, 0.00001), 0.0) << "no volatility reaches it";
    EXPECT_EQ(CalcImpliedVolatility(0, 60, 110, 100, 6, 0, 0, 0.00001), static_cast<double>(kNoValue));
}

class FncOptionTest : public CRunnerTest {};

TEST_F(FncOptionTest, SeriesArgumentsStartAtTheirLatestFirstBar)
{
    ASSERT_EQ(Run("P:=REF(C,30)/4; X:OPTION(0,100,P,20,6,15,0); Y:VEGA(0,100,22,20,6,15,0);"), RUN_OK);
    EXPECT_EQ(Line(0).GetFirstValid(), 30);
    EXPECT_NEAR(Line(0)[30], CalcOptionValue(OPT_VALUE, 0, 100, bars[0].fClose / 4, 20, 6, 15, 0), 1e-4);
    EXPECT_NEAR(Line(1)[0], CalcOptionValue(OPT_VEGA, 0, 100, 22, 20, 6, 15, 0), 1e-7);
    runner.PushNumber(0);
    runner.CallInnerFunc(FNC_OPTION);
    EXPECT_EQ(runner.GetRunError(), RUN_ERR_BAD_CODE) << "seven arguments";
    runner.Pop(1);
}

// Both methods write their output before reporting whether the account exists. A caller that
// ignored the result would therefore show 123456 or 7 for 'ZZ'.
class CFakeAccounts : public CInvestAccounts {
public:
    bool GetFreeMargin(const std::string& account, float& funds) override
    {
        funds = 123456;
        return account == "A1";
    }
    bool FillTradeSeries(const std::string& account, int kind, int tradeType, const std::string& code,
                         const tagHISDATA*, int count, int, float* out) override
    {
        asked.push_back(code + "/" + std::to_string(kind) + "/" + std::to_string(tradeType));
        std::fill(out, out + count, 0.0f);
        out[count - 1] = 7;
        return account == "A1";
    }
    std::vector<std::string> asked;
};

TEST_F(FncOptionTest, InvestmentAccounts)
{
    CFakeAccounts accounts;
    SetInvestAccounts(&accounts);
    // Serves as a scope guard: its deleter frees nothing and only uninstalls the fake. It is
    // declared after accounts, so it runs first, also when an ASSERT leaves the test early.
    const std::unique_ptr<CFakeAccounts, void (*)(CFakeAccounts*)> installed(&accounts, [](CFakeAccounts*) {
        SetInvestAccounts(nullptr);
    });
    ASSERT_EQ(Run("A:FREEMARGIN('A1'); B:FREEMARGIN('ZZ'); P:IVSPRICE('A1','',2); Q:IVSBS('ZZ','',0); "
                  "R:IVSVOL('A1','TW1234567890123',0);"),
              RUN_OK);
    EXPECT_EQ(Line(0)[0], 123456.0f);
    EXPECT_EQ(Line(1)[0], 0.0f) << "no such account";
    EXPECT_EQ(Line(2).GetFirstValid(), 0);
    EXPECT_EQ(Line(2)[99], 7.0f);
    EXPECT_EQ(Line(3).GetFirstValid(), -1);
    EXPECT_EQ(Line(4).GetFirstValid(), -1) << "a code of 13 characters";
    // Three series functions ran but only two requests arrived: the overlong code is turned down
    // before the accounts are asked.
    EXPECT_EQ(accounts.asked, (std::vector<std::string>{"TW2330/1/2", "TW2330/0/0"})) << "an empty code is the security";
}

}  // namespace
