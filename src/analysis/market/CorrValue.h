// The value of one cell of the correlation analysis and of one correlation table entry: a 32-bit
// float, kCorrNoValue where there is none. Such a cell shows empty and sorts after every value.
#pragma once

#include <cfloat>

constexpr float kCorrNoValue = FLT_MIN;  // bits 0x00800000, as the stored tables write it

// False for the marker and for a value that is not a number (neither orders against a value).
bool HasCorrValue(float value);
// Whether a sorts before b: higher values first, cells without a value last.
bool CorrValueBefore(float a, float b);
