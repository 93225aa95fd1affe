// The kernels of the built-in functions of one argument: the number forms of the mathematical
// and date functions, the same functions item by item over a series (with the bar counters and
// the solar terms), and the series that a number selects (the ex-rights functions and the date
// of a solar term). Plain functions over the kernel block; safe on separate blocks.
#pragma once

#include "Wfl/FncCalc.h"
#include "Wfl/OperatorItems.h"

class CStk;

// The number form of a mathematical, date or price function of x; false for an id it does
// not serve.
bool CalcNumberFunction(int id, float x, const CStk* stk, float& result);
// Series argument pX (items nStrideX floats apart) from nFirst, series result over nFirst .. nBarCount - 1; returns the first
// valid index, -1 for a missing or invalid input, a set pY or an id it does not serve.
int CalcSeriesKernel(tagFNC_CALC& calc);
// Number argument *pX, series result: LSOLARTERMDATE and the ex-rights functions SPLIT,
// SPLITBARS, DIVIDEND, DIVIDBARS, SPLITDATA; returns the first valid index, -1 for any other id.
int CalcNumKernel(tagFNC_CALC& calc);
// Whether the kernel of the id can take the operator into its own pass (BARSLAST, BARSSINCE and
// ABS of the operator, MAX and MIN of the operator and a number; every operator but OR).
bool FusesOperator(int id, int opCode);
// MAX and MIN: the number, the call's second argument, comes in *pY.
bool FusedKernelTakesNumber(int id);
// The kernel of nFuncId over the items a op b from nFirst on, in one pass; the same floats as the
// operator's series given to CalcSeriesKernel. -1 for an id or operator FusesOperator refuses.
int CalcFusedSeriesKernel(tagFNC_CALC& calc, int opCode, const tagOPERAND_ITEMS& a, const tagOPERAND_ITEMS& b);
