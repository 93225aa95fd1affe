// The series kernels of three and four arguments, the price kernels over the bound bars, the
// parabolic stop-and-reverse and the correlation coefficient. Each kernel reads the argument
// block (which pointers hold series and which numbers is fixed per kernel), writes pOut and
// returns the first valid index, -1 for no value. Plain functions, safe on separate blocks.
#pragma once

#include "Wfl/FncCalc.h"

// X, Y series, Z a number: RELATE, COVAR, BETA2, BETA, BETAUP, BETADOWN, GANZHI.
int CalcPairKernel(tagFNC_CALC* calc);
// X a series, Y and Z numbers: SMA, VOLO, CORRTPL and the PEAK family.
int CalcSeriesNumNumKernel(tagFNC_CALC* calc);
// X, Y, Z series: IF, TMA, LONGCROSS, BETWEEN, RANGE, LAST.
int CalcThreeSeriesKernel(tagFNC_CALC* calc);
// X, Y, Z, W series: SETVAL, DZXH.
int CalcFourSeriesKernel(tagFNC_CALC* calc);
// X, Y numbers over the bars: ZIG, FLATZIG, KGUA.
int CalcPriceNumKernel(tagFNC_CALC* calc);
// X, Y, Z numbers over the bars: PEAK, PEAKBARS, TROUGH, TROUGHBARS by price, SAR, SARTURN.
int CalcThreeNumKernel(tagFNC_CALC* calc);

// Parabolic stop-and-reverse of period, step and limit (both percent) into out; turns (or null)
// gets 1 where the trend turns up, -1 down, else 0. Returns period; writes nothing when the
// period is not within 1 .. n-1.
int CalcSar(float* out, const tagHISDATA* bars, int n, int period, float step, float limit,
            float* turns);
// Correlation coefficient of the first n items of a and b; an a without variance gives 1.
float CalcCorrelation(const float* a, const float* b, int n);
