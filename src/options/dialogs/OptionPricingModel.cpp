/*
 * Forwards the arguments unchanged to the global function, where the leading :: stops the method
 * from calling itself.
 */
#include "options/dialogs/OptionPricingModel.h"

#include "Wfl/OptionModel.h"

double COptionPricingModel::CalcOptionValue(int kind, int type, int days, double underlying, double strike, double rate,
                                            double volatility, double dividend) const
{
    return ::CalcOptionValue(kind, type, days, underlying, strike, rate, volatility, dividend);
}
