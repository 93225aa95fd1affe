// CTrustPrices: the order pane's price arithmetic: the price step of a contract by the letters
// its code starts with, the default stop-loss and take-profit prices rounded to that step, the
// default lots and the automatic order price of a contract's order defaults. The defaults come
// from the program's conditional-order manager. User-interface thread only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "BaseObject/StkArray.h"

class CVarietyConfig;

// A price step by contract-code prefix, as the order server's parameter push gives it.
struct tagPRICE_STEP {
    std::string pre;
    int unit = 0;
};

class CTrustPrices {
public:
    // Not above this, a price is no price.
    static constexpr float kNoPrice = 1.1754944e-38f;

    // Filled once a run: a later call changes nothing.
    void SetPriceSteps(std::vector<tagPRICE_STEP> steps);
    const std::vector<tagPRICE_STEP>& GetPriceSteps() const { return priceSteps; }

    // The unit of the first entry for the code's letters before its first digit; 0 without one.
    int GetPriceStep(const std::string& contract) const;
    // {stop-loss, take-profit} for side 0 buy or 1 sell; without order defaults the pair of the
    // last call (0, 0 at first).
    std::pair<int, int> CalcStopPrices(const std::string& exchange, const std::string& contract, int side,
                                       float price);
    // To the nearest multiple of the step, a remainder of half the step (integer half) rounding
    // up; a step of 0 or below keeps the value.
    static int RoundToStep(int value, int step);
    // The lots of an opening form (openClose 0) from the order defaults: "-1" takes the best
    // ask's volume for a buy and the best bid's for a sell. 0 without defaults or security; a closing
    // form keeps its lots.
    void SetDefaultLots(const std::string& exchange, const std::string& contract, int side, int openClose,
                        const StkHandle& security, int& lots) const;
    // -1 without defaults or security, or for an unknown close mode; a result not above
    // kNoPrice means none could be found.
    static float GetAutoPrice(const CVarietyConfig* config, int side, const StkHandle& security, int step);

private:
    std::vector<tagPRICE_STEP> priceSteps;
    std::pair<int, int> m_stops{0, 0};
};
