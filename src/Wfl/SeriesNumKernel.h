// CalcSeriesNumKernel: the two-argument built-ins of a series X and one number v (COUNT, SUM,
// MA, HHV ... FFT). Reads nBarCount, nFirst, pX (the items), pY (the number) and nFuncId of the
// block, writes pOut and returns the result's first valid index, -1 for no value. pZ must be
// null. A plain function: any caller may fill a block of its own.
#pragma once

#include "Wfl/FncCalc.h"

int CalcSeriesNumKernel(tagFNC_CALC* calc);
// Whether the kernel of the id reads pX with nStrideX other than 1 (a bar field in place); the
// others answer -1 for such a block.
bool SeriesNumKernelReadsStrided(int id);

// One step of DMA: factor x + (1 - factor) previous with a factor already within 0..1, each
// part dropped when it would fall below the smoothers' guard.
float CalcDynamicStep(float factor, float x, float previous);
// NUMBERSUM: the sum of the decimal digits of trunc(scale x), the product in double; 0 when
// that is not positive.
float CalcNumberSum(float x, double scale);
