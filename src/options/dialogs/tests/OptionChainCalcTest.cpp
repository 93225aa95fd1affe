/*
 * Checks the computed cells of an option chain against independent formulas, and checks when they
 * are recomputed. A test writes a rates file, adds underlyings and contracts to the bed, refreshes
 * and reads cells, where NaN stands for an empty one. Today is fixed at 2 November 2026, so a
 * settlement 30 days ahead falls on 2 December and the contracts carry month 202612. The refresh
 * period is measured on the shared tick, which tests move forward and do not set back. RefreshNow
 * computes regardless of that period, while OnQuotesChanged and Refresh are used to test it.
 */
#include "options/dialogs/OptionChainCalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <tuple>
#include <vector>

#include "BaseObject/Stk.h"
#include "Wfl/OptionModel.h"
#include "app/GlobalSettings.h"
#include "foundation/ProgramObject.h"
#include "foundation/tests/FixedClock.h"
#include "foundation/tests/TestFolder.h"
#include "options/dialogs/OptionPriceCalc.h"
#include "options/dialogs/OptionPricingModel.h"
#include "options/dialogs/tests/OptionChainBed.h"
#include "options/dialogs/tests/OptionModelReference.h"
#include "settings/OptionSlots.h"

namespace {

using namespace chainbed;

// Every contract the model is asked to price, by strike and option type.
class CCountingModel : public COptionPricingModel {
public:
    // Notes the contract and passes the call on, so the prices are those of the real model. The
    // calculation asks through a const reference, which is why the records are mutable. A counting
    // model must be declared before its bed, so that it outlives the calculation that uses it.
    double CalcOptionValue(int kind, int type, int days, double s, double x, double rate, double v,
                           double dividend) const override
    {
        asked.insert({x, type});
        ++calls;
        return COptionPricingModel::CalcOptionValue(kind, type, days, s, x, rate, v, dividend);
    }
    void Clear() const
    {
        asked.clear();
        calls = 0;
    }
    // Strike and type, 0 for a call and 1 for a put. Repeated calls for one contract collapse into
    // one entry, and the product is not part of it, so products in one test need different
    // strikes.
    mutable std::set<std::pair<double, int>> asked;
    mutable int calls = 0;
};

// Black-Scholes with the exact normal distribution.
double ExactValue(bool call, bool futures, int days, double s, double x, double rate, double vol, double dividend)
{
    // The settlement day itself counts as one day, so t is 1/365 at 0 days and never zero, which
    // would make w zero and d1 a division by zero.
    const double t = (days + 1) / 365.0, r = rate / 100, sigma = vol / 100;
    double q = dividend / 100;
    if (futures) {
        // A future is carried forward at the interest rate: 17050 at 1.5 % over 20 days becomes
        // 17050 * e^(0.015 * 21 / 365), about 17064.72. With q = r the drift in d1 is then the
        // variance term alone.
        s *= std::exp(r * t);
        q = r;
    }
    // The discount on s depends on a dividend being given, for futures as well: with none the
    // factor is 1 even though q equals r, and with one it is e^(-rt), whatever the dividend's
    // size.
    const double f = dividend > 0 ? std::exp(-q * t) : 1;
    // The normal distribution written with erfc, which keeps its precision far out in the lower
    // tail, where 1 + erf would cancel to nothing.
    const auto n = [](double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); };
    const double w = sigma * std::sqrt(t);
    const double d1 = (std::log(s / x) + (r - q + sigma * sigma / 2) * t) / w, d2 = d1 - w;
    const double disc = x * std::exp(-r * t);
    return call ? s * n(d1) * f - disc * n(d2) : disc * n(-d2) - s * n(-d1) * f;
}

// One contract to price. The dividend is in percent a year, days is the distance to the settlement
// day with 0 for today, and s is a float because a quote holds the price as one.
struct tagPRICE_CASE {
    const char* name;
    bool call;
    bool futures;
    double dividend;
    int days;
    float s;
    int x;
};

// Calls and puts at, in and out of the money, priced on spot and on futures, with and without a
// dividend. The rows with 0 days reach the shortest time there is, and the deep ones the tails of
// the distribution.
const tagPRICE_CASE kPriceCases[] = {
    {"spot call at the money", true, false, 0, 30, 17000, 17000},
    {"spot put at the money", false, false, 0, 30, 17000, 17000},
    {"spot call with dividend", true, false, 3.5, 45, 17000, 16800},
    {"spot put with dividend", false, false, 3.5, 45, 17000, 17200},
    {"futures call", true, true, 0, 20, 17050, 17100},
    {"futures put", false, true, 0, 20, 17050, 17100},
    {"futures call with a dividend given", true, true, 2, 20, 17050, 16900},
    {"call on the settlement day", true, false, 0, 0, 17000, 16950},
    {"put on the settlement day", false, false, 0, 0, 17000, 17050},
    {"deep in-the-money call", true, false, 0, 40, 17000, 14000},
    {"deep in-the-money put", false, false, 0, 40, 17000, 20000},
    {"deep out-of-the-money call", true, false, 0, 40, 17000, 19000},
    {"deep out-of-the-money put", false, false, 0, 40, 17000, 15000},
};

TEST(OptionChainCalc, EveryComputedKindMatchesTheModelsFormulasAndTheValueExactBlackScholes)
{
    constexpr double kVol = 22;
    for (const tagPRICE_CASE& c : kPriceCases) {
        SCOPED_TRACE(c.name);
        CChainBed bed;
        tagPRODUCT product;
        product.futures = c.futures;
        product.dividend = c.dividend;
        product.volatility = kVol;
        const int month = bed.WriteRates({product}, c.days);
        bed.Underlying("TFTXF1", c.s, c.s - 50);
        // The contract has no last price, so the volatility can come only from the rates file.
        const StkHandle stk = bed.Contract("TXO", c.x, c.call, month, 0);
        bed.calc.RefreshNow();

        const tagREFERENCE ref = Reference(c.call, c.futures, c.days, c.s, c.x, 1.5, kVol, c.dividend);
        ExpectNear(bed.Cell(stk, OPTION_CELL_VALUE), ref.value, "value");
        ExpectNear(bed.Cell(stk, OPTION_CELL_DELTA), ref.delta, "delta");
        ExpectNear(bed.Cell(stk, OPTION_CELL_GAMMA), ref.gamma, "gamma");
        ExpectNear(bed.Cell(stk, OPTION_CELL_THETA), ref.theta, "theta");
        ExpectNear(bed.Cell(stk, OPTION_CELL_VEGA), ref.vega, "vega");
        ExpectNear(bed.Cell(stk, OPTION_CELL_RHO), ref.rho, "rho");
        // The intrinsic cell is empty rather than 0 when the option has no intrinsic value.
        if (ref.intrinsic > 0)
            ExpectNear(bed.Cell(stk, OPTION_CELL_INTRINSIC), ref.intrinsic, "intrinsic");
        else
            EXPECT_TRUE(std::isnan(bed.Cell(stk, OPTION_CELL_INTRINSIC))) << "an option out of the money has none";
        const double exact = ExactValue(c.call, c.futures, c.days, c.s, c.x, 1.5, kVol, c.dividend);
        // The price weighs s and x each with a normal probability, so an error of up to 7.5e-8 in
        // each can move it by that share of s + x: 0.00255 with both at 17000.
        EXPECT_NEAR(bed.Cell(stk, OPTION_CELL_VALUE), exact, 7.5e-8 * (c.s + c.x));
        // No trade: no implied volatility and no time value; no previous close: none of yesterday.
        EXPECT_TRUE(std::isnan(bed.Cell(stk, OPTION_CELL_IMPLIED_VOL)));
        EXPECT_TRUE(std::isnan(bed.Cell(stk, OPTION_CELL_TIME_VALUE)));
        EXPECT_TRUE(std::isnan(bed.Cell(stk, OPTION_CELL_PREV_IMPLIED_VOL)));
    }
}

TEST(OptionChainCalc, TheImpliedVolatilityOfThePriceAtTwentyPercentIsTwentyOverAGridOfStrikesAndDays)
{
    for (const int days : {0, 5, 30, 90}) {
        for (const int strike : {16000, 16600, 17000, 17400, 18000}) {
            for (const bool call : {true, false}) {
                SCOPED_TRACE(std::to_string(days) + " days, strike " + std::to_string(strike) + (call ? " call" : " put"));
                CChainBed bed;
                const int month = bed.WriteRates({tagPRODUCT{}}, days);  // no volatility: the contract's own
                bed.Underlying("TFTXF1", 17000, 16900);
                // The price is made at 20 % by the model function and handed in as the quote, so
                // the calculation has to find its way back to 20.
                const double price = CalcOptionValue(OPT_VALUE, call ? 0 : 1, days, 17000, strike, 1.5, 20, 0);
                const double inside = std::max(call ? 17000.0 - strike : strike - 17000.0, 0.0);
                // Below a point of time value the quoted price no longer tells the volatility.
                if (price - inside < 1) continue;
                const StkHandle stk = bed.Contract("TXO", strike, call, month, static_cast<float>(price));
                bed.calc.RefreshNow();
                EXPECT_NEAR(bed.Cell(stk, OPTION_CELL_IMPLIED_VOL), 20, 0.01);
                // The greeks are priced at it, so the value gives the price back within what
                // the volatility's tolerance is worth (vega is per 90 points).
                const double perPoint = bed.Cell(stk, OPTION_CELL_VEGA) * 90 / 100;
                // Compared with the float, because that is what the quote holds. A price near 400
                // is rounded by up to about 0.000015, more than the 1e-6 allowed here.
                EXPECT_NEAR(bed.Cell(stk, OPTION_CELL_VALUE), static_cast<float>(price), 0.01 * perPoint + 1e-6);
                EXPECT_NEAR(bed.Cell(stk, OPTION_CELL_TIME_VALUE), static_cast<float>(price) - inside, 1e-9);
            }
        }
    }
}

TEST(OptionChainCalc, APriceNoVolatilityReachesLeavesTheImpliedVolatilityAndWhatIsPricedAtItEmpty)
{
    CChainBed bed;
    const int month = bed.WriteRates({tagPRODUCT{}}, 30);
    bed.Underlying("TFTXF1", 17000, 16900);
    // Worth more than the underlying itself, and less than its intrinsic value.
    const StkHandle dear = bed.Contract("TXO", 17000, true, month, 20000);
    // The strike is 2000 below the underlying, so a price of 100 lies under the least a call can
    // be worth.
    const StkHandle cheap = bed.Contract("TXO", 15000, true, month, 100);
    bed.calc.RefreshNow();
    for (const StkHandle& stk : {dear, cheap}) {
        SCOPED_TRACE(stk->GetCode());
        // Runs over consecutive kinds and so relies on their numbering. The intrinsic value is
        // among them: it stays empty although the cheap call is 2000 in the money.
        for (int kind = OPTION_CELL_IMPLIED_VOL; kind <= OPTION_CELL_INTRINSIC; ++kind)
            EXPECT_TRUE(std::isnan(bed.Cell(stk, kind))) << kind;
        EXPECT_EQ(bed.calc.GetCellText(*stk, OPTION_CELL_IMPLIED_VOL), "");
    }
}

TEST(OptionChainCalc, CallMinusPutIsTheForwardAndThePutsDeltaTheCallsLessOne)
{
    for (const int days : {0, 7, 60, 200}) {
        for (const int strike : {15000, 17000, 19000}) {
            SCOPED_TRACE(std::to_string(days) + " days, strike " + std::to_string(strike));
            CChainBed bed;
            tagPRODUCT product;
            product.volatility = 25;
            const int month = bed.WriteRates({product}, days);
            bed.Underlying("TFTXF1", 17000, 16900);
            const StkHandle call = bed.Contract("TXO", strike, true, month, 0);
            const StkHandle put = bed.Contract("TXO", strike, false, month, 0);
            bed.calc.RefreshNow();
            const double t = (days + 1) / 365.0;
            // Parity holds whatever the volatility: at 60 days and strike 17000 the difference is
            // 17000 * (1 - e^(-0.015 * 61 / 365)), about 42.56. The tolerance of 0.000017 is far
            // below the error allowed for a single price, so the model's probabilities of z and -z
            // must add up to one, or the errors would not cancel.
            EXPECT_NEAR(bed.Cell(call, OPTION_CELL_VALUE) - bed.Cell(put, OPTION_CELL_VALUE),
                        17000 - strike * std::exp(-0.015 * t), 1e-9 * 17000);
            // Without a dividend the two deltas are N(d1) and N(d1) - 1, so they differ by exactly
            // one.
            EXPECT_NEAR(bed.Cell(put, OPTION_CELL_DELTA), bed.Cell(call, OPTION_CELL_DELTA) - 1, 1e-15);
        }
    }
}

TEST(OptionChainCalc, YesterdaysImpliedVolatilityComesFromThePreviousClosesWithOneMoreDay)
{
    CChainBed bed;
    const int month = bed.WriteRates({tagPRODUCT{}}, 30);
    const StkHandle underlying = bed.Underlying("TFTXF1", 17000, 16800);
    // Yesterday had 31 days left and the underlying at 16800. The volatilities 25 and 18 are kept
    // apart so that a mix-up of the two days' inputs would show.
    const double yesterday = CalcOptionValue(OPT_VALUE, 0, 31, 16800, 17000, 1.5, 25, 0);
    const double today = CalcOptionValue(OPT_VALUE, 0, 30, 17000, 17000, 1.5, 18, 0);
    const StkHandle stk = bed.Contract("TXO", 17000, true, month, static_cast<float>(today), static_cast<float>(yesterday));
    // It has a last price but no previous close, so only yesterday's volatility is missing.
    const StkHandle fresh = bed.Contract("TXO", 17100, true, month, 300, 0);
    bed.calc.RefreshNow();
    EXPECT_NEAR(bed.Cell(stk, OPTION_CELL_PREV_IMPLIED_VOL), 25, 0.01);
    EXPECT_NEAR(bed.Cell(stk, OPTION_CELL_IMPLIED_VOL), 18, 0.01);
    EXPECT_TRUE(std::isnan(bed.Cell(fresh, OPTION_CELL_PREV_IMPLIED_VOL))) << "no previous close of its own";

    underlying->GetReport().fPrevClose = 0;
    // Writing into the quote tells the calculation nothing. The underlying has to be marked, or
    // the refresh would have no reason to compute its series again.
    bed.calc.Mark(*underlying);
    bed.calc.RefreshNow();
    EXPECT_TRUE(std::isnan(bed.Cell(stk, OPTION_CELL_PREV_IMPLIED_VOL))) << "no previous close of the underlying";
    EXPECT_NEAR(bed.Cell(stk, OPTION_CELL_IMPLIED_VOL), 18, 0.01) << "the last price is still there";
}

TEST(OptionChainCalc, ATickOfOneUnderlyingRecomputesItsSeriesOnly)
{
    const CCountingModel model;
    CChainBed bed(model);
    tagPRODUCT txo;
    // A second product on an underlying of its own, whose strike of 600 cannot be confused with
    // the other's in the recorded set.
    tagPRODUCT teo{"TEO", "TFEXF1", false, 1.5, 0, 20};
    txo.volatility = 20;
    const int month = bed.WriteRates({txo, teo}, 30);
    const StkHandle txf = bed.Underlying("TFTXF1", 17000, 16900);
    bed.Underlying("TFEXF1", 600, 590);
    for (const int strike : {16900, 17000}) {
        bed.Contract("TXO", strike, true, month, 0);
        bed.Contract("TXO", strike, false, month, 0);
    }
    bed.Contract("TEO", 600, true, month, 0);
    bed.Contract("TEO", 600, false, month, 0);
    // The refresh returns the number of contracts it computed: four of TXO and two of TEO.
    EXPECT_EQ(bed.calc.RefreshNow(), 6);
    EXPECT_EQ(model.asked.size(), 6u);

    model.Clear();
    // A whole period passes, so the quote below is computed at once instead of waiting.
    s_tick += kRefreshMs;
    txf->GetReport().fLast = 17020;
    bed.calc.OnQuotesChanged({txf});
    // Both types at both strikes, since all four depend on the underlying that moved; the strike
    // 600 must be absent.
    EXPECT_EQ(model.asked, (std::set<std::pair<double, int>>{{16900, 0}, {16900, 1}, {17000, 0}, {17000, 1}}));
}

// A board row shows the contract's price beside its intrinsic and time value, so the two must
// come from that price and the underlying's price of the moment, even when the quotes moved
// inside a refresh period. For an option priced on a future the intrinsic value is that of the
// underlying carried forward, S e^(rt), as the model prices it.
TEST(OptionChainCalc, IntrinsicPlusTimeValueIsTheShownPriceTheIntrinsicOfTheCarriedFutureForFuturesPricing)
{
    constexpr int kDays = 30;
    struct tagCASE {
        const char* name;
        bool call;
        bool futures;
        int strike;
        float before, after;  // the contract's last price, then inside the period
    };
    const tagCASE cases[] = {
        {"call in the money", true, false, 22000, 790, 785},
        {"call at the money", true, false, 22700, 401, 400},
        {"call out of the money", true, false, 23400, 182, 180},
        {"put in the money", false, false, 23400, 785, 780},
        {"put at the money", false, false, 22700, 401, 400},
        {"put out of the money", false, false, 22000, 182, 180},
        {"futures call in the money", true, true, 22000, 790, 785},
        {"futures call near the money", true, true, 22700, 401, 400},
        {"futures put near the money", false, true, 22700, 401, 400},
        {"futures put in the money", false, true, 23400, 785, 780},
        {"futures put out of the money", false, true, 22000, 182, 180},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.name);
        CChainBed bed;
        tagPRODUCT product;
        product.futures = c.futures;
        product.volatility = 20;
        const int month = bed.WriteRates({product}, kDays);
        const StkHandle underlying = bed.Underlying("TFTXF1", 22700, 22650);
        const StkHandle stk = bed.Contract("TXO", c.strike, c.call, month, c.before);
        bed.calc.RefreshNow();
        // A quarter of the period, 100 of 400 ms, so the quotes that follow do not start a
        // computation and the cells must read them as they are now.
        s_tick += kRefreshMs / 4;
        underlying->GetReport().fLast = 22690;
        stk->GetReport().fLast = c.after;
        bed.calc.OnQuotesChanged({underlying, stk});

        // For futures 22690 * e^(0.015 * 31 / 365) is about 22718.92. At strike 22700 that puts
        // the call 18.92 in the money and the put out of it, the reverse of what the bare 22690
        // would give.
        const double carried = c.futures ? 22690 * std::exp(0.015 * (kDays + 1) / 365.0) : 22690;
        const double inside = std::max(c.call ? carried - c.strike : c.strike - carried, 0.0);
        const double intrinsic = bed.Cell(stk, OPTION_CELL_INTRINSIC);
        // An empty intrinsic cell counts as 0, so that the sum also holds out of the money, where
        // the whole price is time value.
        EXPECT_NEAR(std::isnan(intrinsic) ? 0 : intrinsic, inside, 1e-6);
        EXPECT_NEAR((std::isnan(intrinsic) ? 0 : intrinsic) + bed.Cell(stk, OPTION_CELL_TIME_VALUE), c.after, 1e-6);
    }
}

TEST(OptionChainCalc, TenQuotesInsideOneRefreshPeriodGiveOneComputation)
{
    const CCountingModel model;
    CChainBed bed(model);
    tagPRODUCT product;
    product.volatility = 20;
    const int month = bed.WriteRates({product}, 30);
    bed.Underlying("TFTXF1", 17000, 16900);
    const StkHandle call = bed.Contract("TXO", 17000, true, month, 300);
    bed.Contract("TXO", 17000, false, month, 280);
    bed.calc.OnQuotesChanged({});  // the first refresh computes at once
    model.Clear();

    for (int i = 0; i < 10; ++i) {
        // Steps of 39 ms: ten of them make 390, still short of the 400 that would allow a
        // computation.
        s_tick += kRefreshMs / 10 - 1;
        call->GetReport().fLast = 300 + i;
        bed.calc.OnQuotesChanged({call});
    }
    EXPECT_EQ(model.calls, 0) << "all inside the period";
    s_tick += kRefreshMs;
    // No new quote comes with this call. The mark left by the ten is still waiting and is worked
    // off now that the period is over.
    bed.calc.OnQuotesChanged({});
    // The put had no quote, so it is not computed again.
    EXPECT_EQ(model.asked, (std::set<std::pair<double, int>>{{17000, 0}}));
    const double once = model.calls;
    // Strike and underlying are both 17000, so nothing is intrinsic and the time value is the full
    // last price, 300 + 9.
    EXPECT_NEAR(bed.Cell(call, OPTION_CELL_TIME_VALUE), 309, 1e-9) << "the last of the ten";
    model.Clear();
    s_tick += kRefreshMs;
    // The period has passed here too, so the zero comes from the missing marks and not from
    // waiting.
    EXPECT_EQ(bed.calc.Refresh(), 0) << "nothing marked";
    EXPECT_EQ(model.calls, 0);
    EXPECT_GT(once, 0);
}

TEST(OptionChainCalc, NewRatesAndANewDayRecomputeTheWholeChain)
{
    const CCountingModel model;
    CChainBed bed(model);
    tagPRODUCT product;
    product.volatility = 20;
    const int month = bed.WriteRates({product}, 30);
    bed.Underlying("TFTXF1", 17000, 16900);
    const StkHandle call = bed.Contract("TXO", 17000, true, month, 0);
    bed.Contract("TXO", 17000, false, month, 0);
    bed.calc.RefreshNow();
    const double before = bed.Cell(call, OPTION_CELL_VALUE);

    product.volatility = 30;
    bed.WriteRates({product}, 30);
    // Nothing was marked: loading the file again is enough to make both contracts due.
    EXPECT_EQ(bed.calc.RefreshNow(), 2);
    EXPECT_NEAR(bed.Cell(call, OPTION_CELL_VALUE), CalcOptionValue(OPT_VALUE, 0, 30, 17000, 17000, 1.5, 30, 0), 1e-9);

    bed.clock.Set(LocalTime(2026, 11, 3, 9));
    // The new date alone makes them due as well, and the settlement on 2 December is now 29 days
    // away instead of 30.
    EXPECT_EQ(bed.calc.RefreshNow(), 2);
    EXPECT_NEAR(bed.Cell(call, OPTION_CELL_VALUE), CalcOptionValue(OPT_VALUE, 0, 29, 17000, 17000, 1.5, 30, 0), 1e-9);
    EXPECT_GT(before, 0);
}

TEST(OptionChainCalc, AChainWithoutWhatItIsPricedOnHasEmptyCells)
{
    struct tagCASE {
        const char* name;
        bool rates;
        bool underlying;
        float underlyingLast, underlyingPrevClose;
        int settleDays;  // the file's settlement day, from today
    };
    const tagCASE cases[] = {
        {"no rates for the product", false, true, 17000, 16900, 30},
        {"no underlying in the store", true, false, 17000, 16900, 30},
        {"an underlying without a price", true, true, 0, 0, 30},
        {"a settlement day in another month", true, true, 17000, 16900, 90},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.name);
        CChainBed bed;
        tagPRODUCT product;
        // With rates for TEO alone, the TXO contract below finds no product to be priced by.
        product.code = c.rates ? "TXO" : "TEO";
        product.volatility = 20;
        bed.WriteRates({product}, c.settleDays);
        if (c.underlying) bed.Underlying("TFTXF1", c.underlyingLast, c.underlyingPrevClose);
        // The month is fixed at 202612 and not taken from WriteRates: 90 days ahead is 31 January
        // 2027, so that case's settlement day does not belong to the contract. Its own prices are
        // present, so the empty cells are due to what the case leaves out.
        const StkHandle stk = bed.Contract("TXO", 17000, true, 202612, 300, 280);
        bed.calc.RefreshNow();
        for (int kind = OPTION_CELL_IMPLIED_VOL; kind <= OPTION_CELL_INTERVAL_RETURN; ++kind) {
            EXPECT_TRUE(std::isnan(bed.Cell(stk, kind))) << kind;
            EXPECT_EQ(bed.calc.GetCellText(*stk, kind), "") << kind;
        }
    }
}

TEST(OptionChainCalc, AnUnderlyingPricesWithItsPreviousCloseBeforeItTrades)
{
    CChainBed bed;
    tagPRODUCT product;
    product.volatility = 20;
    const int month = bed.WriteRates({product}, 30);
    bed.Underlying("TFTXF1", 0, 16900);
    const StkHandle stk = bed.Contract("TXO", 17000, true, month, 0);
    bed.calc.RefreshNow();
    // The last price is 0, so 16900 stands in as the underlying's price, still with today's 30
    // days.
    EXPECT_NEAR(bed.Cell(stk, OPTION_CELL_VALUE), CalcOptionValue(OPT_VALUE, 0, 30, 16900, 17000, 1.5, 20, 0), 1e-9);
}

TEST(OptionChainCalc, EveryKindReadsItsQuoteWordOrItsComputationAndShowsTheContractsDecimals)
{
    CChainBed bed;
    tagPRODUCT product;
    product.volatility = 20;
    const int month = bed.WriteRates({product}, 30);
    bed.Underlying("TFTXF1", 17000, 16900);
    const StkHandle stk = bed.Contract("TXO", 16000, true, month, 1100, 1050);
    tagSTK_REPORT& r = stk->GetReport();
    r.fBuyPrice[0] = 1095;
    r.fSellPrice[0] = 1105;
    r.fChangeRate = 4.76f;
    r.fChange = 50;
    r.fAmount = 321;
    r.fVolume = 12;
    r.fOpen = 1060;
    r.fHigh = 1120;
    r.fLow = 1040;
    bed.calc.RefreshNow();
    // The kinds 1 to 10 are read straight from the quote and compared exactly. The rate is
    // therefore written 4.76f, since the double 4.76 differs from the float in the quote.
    const std::vector<std::pair<int, double>> quoteKinds = {{1, 1095}, {2, 1105}, {3, 1100}, {4, 4.76f}, {5, 50},
                                                            {6, 321},  {7, 12},   {8, 1060}, {9, 1120},  {10, 1040}};
    for (const auto& [kind, value] : quoteKinds) EXPECT_EQ(bed.Cell(stk, kind), value) << kind;
    for (int kind = OPTION_CELL_IMPLIED_VOL; kind <= OPTION_CELL_PREV_IMPLIED_VOL; ++kind) {
        const double value = bed.Cell(stk, kind);
        // Ends the test at an empty cell, which would otherwise be formatted as a number below.
        ASSERT_FALSE(std::isnan(value)) << kind;
        char text[64];
        // One decimal, because the bed gives its contracts that many; the text follows the
        // contract and not the kind.
        std::snprintf(text, sizeof text, "%.1f", value);
        EXPECT_EQ(bed.calc.GetCellText(*stk, kind), text) << kind;
    }
    EXPECT_NEAR(bed.Cell(stk, OPTION_CELL_INTRINSIC), 1000, 1e-9);
    // Kinds before, between and after those that have a value give an empty cell, not a zero.
    for (const int kind : {0, 11, 299, int(OPTION_CELL_CRD), int(OPTION_CELL_INTERVAL_RETURN), 312})
        EXPECT_TRUE(std::isnan(bed.Cell(stk, kind))) << kind;
    // A quote without a time counts as not received: the last price of 1100 is still in it, yet
    // its cell empties without a refresh.
    r.time = 0;
    EXPECT_TRUE(std::isnan(bed.Cell(stk, 3))) << "no quote yet";
}

TEST(OptionChainCalc, AContractThatLeavesTheChainLeavesItsCells)
{
    CChainBed bed;
    tagPRODUCT product;
    product.volatility = 20;
    const int month = bed.WriteRates({product}, 30);
    bed.Underlying("TFTXF1", 17000, 16900);
    const StkHandle stk = bed.Contract("TXO", 17000, true, month, 0);
    bed.calc.RefreshNow();
    // The cell must be filled first, or its being empty after the removal would prove nothing.
    ASSERT_FALSE(std::isnan(bed.Cell(stk, OPTION_CELL_VALUE)));
    bed.options->RemoveStk(stk);
    bed.calc.RefreshNow();
    // The test still holds the contract, so the object lives on; its computed values must go with
    // its place in the chain.
    EXPECT_TRUE(std::isnan(bed.Cell(stk, OPTION_CELL_VALUE)));
}

// The calculator takes a contract's inputs as its cells are priced; a contract of no priced series
// leaves the inputs as they were.
TEST(OptionChainCalc, AContractsCalculatorInputsAreThoseItsCellsArePricedWith)
{
    CChainBed bed;
    // Every input differs from the product's defaults, so one that was not carried over would
    // show.
    const int month = bed.WriteRates({tagPRODUCT{"TXO", "TFTXF1", true, 1.75, 2.5, 21}}, 30);
    bed.Underlying("TFTXF1", 17050, 16900);
    const StkHandle put = bed.Contract("TXO", 17200, false, month, 250);
    bed.calc.RefreshNow();
    tagOPTION_INPUTS in;
    ASSERT_TRUE(bed.calc.GetContractInputs(*put, in));
    EXPECT_TRUE(in.bPut);
    EXPECT_TRUE(in.bFutures);
    // The price as quoted, not carried forward, although the product is priced on futures; the
    // pricing does the carrying itself.
    EXPECT_EQ(in.fUnderlying, 17050);
    EXPECT_EQ(in.fStrike, 17200);
    EXPECT_EQ(in.nDays, 30);
    EXPECT_DOUBLE_EQ(in.fRate, 1.75);
    EXPECT_DOUBLE_EQ(in.fDividend, 2.5);
    // The contract trades at 250 and could have an implied volatility, but the month's volatility
    // from the file takes precedence.
    EXPECT_DOUBLE_EQ(in.fVolatility, 21);
    // Priced with these inputs, the value is the board's.
    const COptionPriceCalc priceCalc(CChainBed::s_model);
    EXPECT_DOUBLE_EQ(priceCalc.Price(in).fValue, bed.Cell(put, OPTION_CELL_VALUE));

    // Without the month's volatility the contract's own implied one.
    CChainBed noVolatility;
    const int month2 = noVolatility.WriteRates({tagPRODUCT{}}, 30);
    noVolatility.Underlying("TFTXF1", 17050, 16900);
    const StkHandle call = noVolatility.Contract("TXO", 17000, true, month2, 300);
    noVolatility.calc.RefreshNow();
    tagOPTION_INPUTS own;
    ASSERT_TRUE(noVolatility.calc.GetContractInputs(*call, own));
    EXPECT_DOUBLE_EQ(own.fVolatility, noVolatility.Cell(call, OPTION_CELL_IMPLIED_VOL));

    auto stranger = std::make_shared<CStk>();
    // A December 2026 put of a product that has rates, but one that was not added to the chain.
    stranger->SetCode("TXO17000X6");
    tagOPTION_INPUTS kept;
    // A value the call would have to overwrite, to show that a refusal leaves the inputs
    // untouched.
    kept.fVolatility = 33;
    EXPECT_FALSE(noVolatility.calc.GetContractInputs(*stranger, kept));
    EXPECT_EQ(kept.fVolatility, 33);
}

}  // namespace
