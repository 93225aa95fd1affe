/*
 * Tells real values from the marker and NaN, and orders them for sorting.
 */
#include "analysis/market/CorrValue.h"

#include <cmath>

bool HasCorrValue(float value)
{
    return value != kCorrNoValue && !std::isnan(value);
}

bool CorrValueBefore(float a, float b)
{
    // The marker is a tiny positive number, so a plain a > b would put it ahead of every negative
    // value. Two cells without a value come out equal.
    if (!HasCorrValue(a))
        return false;
    return !HasCorrValue(b) || a > b;
}
