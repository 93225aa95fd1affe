/*
 * Derives order prices, stop prices and default lots from a variety's configuration, its price
 * step and the security's current report. The step table is filled once through SetPriceSteps, and
 * GetPriceStep looks up a contract's step in it. CalcStopPrices uses that step both to turn
 * configured distances into prices and to round them, while GetAutoPrice takes the step from its
 * caller and needs no object.
 */
#include "trading/broker/autotrade/TrustPrices.h"

#include <cctype>
#include <cstdlib>

#include "BaseObject/Stk.h"
#include "BaseObject/StkReport.h"
#include "foundation/ProgramObject.h"
#include "trading/orderlink/TCManager.h"

namespace {

constexpr int kLastField = 7;
constexpr int kAskField = 34;
constexpr int kBidField = 28;
constexpr int kBuyLimitField = 53;
constexpr int kSellLimitField = 54;

float Field(const StkHandle& security, int field)
{
    return GetReportFloat(security->CopyReport(), field);
}

const CVarietyConfig* FindConfig(const std::string& exchange, const std::string& contract)
{
    const CTCManager* manager = CProgramObject<CTCManager>::Get();
    return manager ? manager->FindVarietyConfig(exchange, contract) : nullptr;
}

// {low, high} of a distance in percent when it is above 0, else in price steps.
std::pair<int, int> Band(const std::string& percent, const std::string& steps, float price, int step)
{
    // Empty or non-numeric text reads as 0 and so selects the steps. At price 10,000, "25" percent
    // gives {7500, 12500}; without a percentage, "10" steps of 5 give {9950, 10050}.
    const double p = std::atof(percent.c_str());
    if (p > 0)
        return {static_cast<int>((1 - p / 100) * price), static_cast<int>((1 + p / 100) * price)};
    const double diff = std::atof(steps.c_str()) * step;
    return {static_cast<int>(price - diff), static_cast<int>(price + diff)};
}

}  // namespace

void CTrustPrices::SetPriceSteps(std::vector<tagPRICE_STEP> steps)
{
    // The first non-empty table stays in force; later calls change nothing.
    if (priceSteps.empty())
        priceSteps = std::move(steps);
}

int CTrustPrices::GetPriceStep(const std::string& contract) const
{
    // The prefix ends at the first digit, so "AB2406" is looked up as "AB", and a name without
    // digits is used whole. The match is exact.
    std::size_t end = 0;
    while (end < contract.size() && !std::isdigit(static_cast<unsigned char>(contract[end])))
        ++end;
    const std::string prefix = contract.substr(0, end);
    for (const tagPRICE_STEP& entry : priceSteps) {
        if (entry.pre == prefix)
            return entry.unit;
    }
    // With a step of 0, RoundToStep returns its value unchanged and distances given in steps
    // shrink to nothing.
    return 0;
}

int CTrustPrices::RoundToStep(int value, int step)
{
    if (step <= 0)
        return value;
    const int r = value % step;
    if (r == 0)
        return value;
    // With a step of 10, 104 goes down to 100 and 105 goes up to 110.
    return r < step / 2 ? value - r : value - r + step;
}

std::pair<int, int> CTrustPrices::CalcStopPrices(const std::string& exchange, const std::string& contract, int side,
                                                 float price)
{
    const CVarietyConfig* config = FindConfig(exchange, contract);
    if (!config)
        return m_stops;
    const int step = GetPriceStep(contract);
    const auto loss = Band(config->defaultPercentLoss, config->defaultLossDiff, price, step);
    const auto profit = Band(config->defaultPercentSplus, config->defaultSplusDiff, price, step);
    const bool buy = side == 0;
    // The pair is {loss, profit}. A buy loses below its price and gains above it, so it takes the
    // low end of the loss band and the high end of the profit band; a sell takes the opposite
    // ends.
    m_stops = {RoundToStep(buy ? loss.first : loss.second, step), RoundToStep(buy ? profit.second : profit.first, step)};
    return m_stops;
}

void CTrustPrices::SetDefaultLots(const std::string& exchange, const std::string& contract, int side, int openClose,
                                  const StkHandle& security, int& lots) const
{
    // Only an opening order gets a default; for the others the caller's lots stay untouched.
    if (openClose != 0)
        return;
    const CVarietyConfig* config = FindConfig(exchange, contract);
    if (!config || !security) {
        lots = 0;
        return;
    }
    // The text "-1" asks for the volume in the report, the ask side for a buy and the bid side for
    // a sell. Other text is read as a number, and gives 0 if it is none.
    if (config->defaultWtsl == "-1")
        lots = static_cast<int>(Field(security, side == 0 ? kAskVolumeField[0] : kBidVolumeField[0]));
    else
        lots = std::atoi(config->defaultWtsl.c_str());
}

float CTrustPrices::GetAutoPrice(const CVarietyConfig* config, int side, const StkHandle& security, int step)
{
    if (!config || !security)
        return -1.0f;
    const bool buy = side == 0;
    const std::string& mode = config->closeMode;
    // Only a one-character mode can match; empty or longer text falls to the default and yields
    // -1, as a missing configuration or security does.
    switch (mode.size() == 1 ? mode[0] : '\0') {
    case '0': {
        // The distance moves the price towards a quicker fill: with "2" steps of 5 and a last
        // price of 10,000, a buy asks 10,010 and a sell 9,990.
        const float diff = static_cast<float>(std::atof(config->priceDiff.c_str()) * step);
        return Field(security, kLastField) + (buy ? diff : -diff);
    }
    case '1':
        // Takes the opposite side's quote: a buy uses the ask and a sell the bid.
        return Field(security, buy ? kAskField : kBidField);
    case '2':
        return Field(security, buy ? kBuyLimitField : kSellLimitField);
    default:
        return -1.0f;
    }
}
