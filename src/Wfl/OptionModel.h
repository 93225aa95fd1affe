// The option-pricing model of the program (Black-Scholes with a continuous dividend yield, the
// futures form for O above 1): the formula functions OPTION .. IMV and the options tools price
// with it. Pure functions; results are doubles, kNoValue (as a double) meaning no value.
#pragma once

// What CalcOptionValue computes.
enum : int {
    OPT_VALUE = 0, OPT_DELTA, OPT_GAMMA, OPT_THETA, OPT_VEGA, OPT_RHO, OPT_IMPLIED_VOL,
    OPT_INTRINSIC, OPT_TIME_VALUE,
};

// The normal density at x, or the cumulative distribution (Abramowitz and Stegun 26.2.17).
double NormalDist(double x, bool cumulative, double mean, double deviation);
// type: O mod 2 = 0 a call, else a put; O above 1 an option on a futures price. days to
// expiry (the model counts days + 1), underlying, strike, rate, volatility (for kinds 6 and 8
// the option's price) and dividend yield, all yearly and in percent.
double CalcOptionValue(int kind, int type, int days, double underlying, double strike, double rate,
                       double volatility, double dividend);
// The volatility in percent at which the option is worth price; kNoValue without price or
// underlying, 0 when no volatility between 0 and 500 % reaches it.
double CalcImpliedVolatility(int type, int days, double underlying, double strike, double rate, double price,
                             double dividend, double tolerance);
