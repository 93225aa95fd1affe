// COptionPriceCalc: the option calculator's first page without its window: the inputs of one
// option, checked against their ranges, priced with the program's model into its value, greeks,
// intrinsic and time value, or a market price turned into its implied volatility. The model must
// outlive the object. Any thread.
#pragma once

#include <string>

class COptionPricingModel;

struct tagOPTION_INPUTS {
    bool bPut = false;
    bool bFutures = false;      // the underlying is a futures price
    double fUnderlying = 0.0;
    double fStrike = 0.0;
    int nDays = 0;              // calendar days to expiry
    double fRate = 0.0;         // yearly, percent
    double fVolatility = 0.0;   // yearly, percent
    double fDividend = 0.0;     // yearly continuous yield, percent
};

struct tagOPTION_FIGURES {
    double fValue = 0.0;
    double fDelta = 0.0;
    double fGamma = 0.0;
    double fTheta = 0.0;
    double fVega = 0.0;
    double fRho = 0.0;
    double fIntrinsic = 0.0;  // 0 out of the money
    double fTimeValue = 0.0;  // of the value
};

class COptionPriceCalc {
public:
    static constexpr int kMaxDays = 3650;
    static constexpr double kMaxPercent = 500.0;
    // The implied volatility's tolerance, in volatility units of 1 (0.01 %).
    static constexpr double kImpliedTolerance = 0.0001;

    explicit COptionPriceCalc(const COptionPricingModel& model) : m_model(model) {}

    // Empty when every input is in range, else a message naming the first field that is not.
    static std::string Validate(const tagOPTION_INPUTS& in);
    // The model's type argument of the inputs.
    static int OptionType(const tagOPTION_INPUTS& in) { return (in.bPut ? 1 : 0) + (in.bFutures ? 2 : 0); }

    // Checked inputs only.
    tagOPTION_FIGURES Price(const tagOPTION_INPUTS& in) const;
    // The volatility in percent at which the option is worth price (its volatility input unused);
    // 0 when no volatility reaches it.
    double ImpliedVolatility(const tagOPTION_INPUTS& in, double price) const;

private:
    double Figure(int kind, const tagOPTION_INPUTS& in, double volatility) const;

    const COptionPricingModel& m_model;
};
