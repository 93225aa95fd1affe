// COptionPricingModel: the pricing model the option chain's cells are computed with: the
// formula engine's one implementation (Wfl/OptionModel.h), through an object so that a caller
// can watch what is computed. Stateless; any thread.
#pragma once

class COptionPricingModel {
public:
    virtual ~COptionPricingModel() = default;

    // As ::CalcOptionValue: kind, option type, calendar days, underlying, strike, rate,
    // volatility (the option's price for kinds 6 and 8) and dividend yield, in percent.
    virtual double CalcOptionValue(int kind, int type, int days, double underlying, double strike, double rate,
                                   double volatility, double dividend) const;
};
