/*
 * Rounds price steps to readable sizes and gives the price unit that can serve as their floor.
 */
#include "analysis/stats/PriceStep.h"

#include <algorithm>
#include <cmath>

float NicePriceStep(float range, int divisions, float minStep)
{
    const float floor = minStep > 0.0f ? minStep : 0.0f;
    // Written as a negation so that a NaN range lands here too.
    if (!(range > 0.0f) || divisions <= 0)
        return floor > 0.0f ? floor : 1.0f;
    const double raw = static_cast<double>(range) / divisions;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double mantissa = raw / power;
    // Range 37 in 10 divisions: raw 3.7, power 1, mantissa 3.7, step 5.
    const double nice = mantissa < 1.5 ? 1.0 : mantissa < 3.5 ? 2.0 : mantissa < 7.5 ? 5.0 : 10.0;
    return std::max(static_cast<float>(nice * power), floor);
}

float PriceUnit(int decimals)
{
    return static_cast<float>(std::pow(10.0, -std::clamp(decimals, 0, 6)));
}
