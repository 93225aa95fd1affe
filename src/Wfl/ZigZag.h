// The zigzag pivot finder behind ZIG, ZIGA, FLATZIG, FLATZIGA and the PEAK/TROUGH family, the
// pivot reader, and the population covariance of COVAR and the beta functions. Pure functions.
#pragma once

#include <cstdint>
#include <vector>

// One pivot: its bar and value.
struct tagPEAKPOINT {
    std::int32_t nIndex;
    float fValue;
};

using CPeakPointArray = std::vector<tagPEAKPOINT>;

// Zigzag over x (or the lows, with h the highs; h null for one series) of n items from the
// first valid index start. A turn needs a change of threshold percent, or of threshold itself
// when absolute. Without pivot arrays it writes output (the line; 0/1 ramps when direction);
// with them it appends the peaks and troughs in time order and writes nothing. Returns start,
// or -1 when start lies outside 0 .. n-1.
int CalcZigZag(float* output, const float* x, const float* h, int n, int start, float threshold,
               bool absolute, bool direction, CPeakPointArray* peaks, CPeakPointArray* troughs);

// The value of (PEAK, TROUGH and their A forms), or the bars since (PEAKBARS, TROUGHBARS and
// their A forms), the m-th latest pivot of the kind at or before each item. Returns the first
// valid index, -1 with fewer than m pivots of the kind, 0 (nothing written) for another id.
int CalcPeakTrough(int funcId, float* output, int n, int m, const CPeakPointArray& peaks,
                   const CPeakPointArray& troughs);

// sum((x - mean x)(y - mean y)) / n in single precision; 0 for n below 1.
float CalcCovariance(const float* x, const float* y, int n);
