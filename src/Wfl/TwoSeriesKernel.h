// CalcTwoSeriesKernel: the two-argument built-ins of two series X and Y, among them the window
// functions whose period Y changes from bar to bar (windows at the start of the data are cut,
// not left invalid), the element-wise pairs and DATEDIFF, TIMEADD and OPENMINUTES. Reads
// nBarCount, nFirst, nFirstY, pX, pY, nFuncId, nPeriod and spStk of the block, writes pOut and
// returns the first valid index, -1 for no value. pZ must be null.
#pragma once

#include <functional>

#include "Wfl/FncCalc.h"

int CalcTwoSeriesKernel(tagFNC_CALC* calc);

// The market data model's opening-minutes service of a security (date, HHMMSS time, period
// kind): the minutes its market has been open then. OPENMINUTES gives no value until the
// program installs one. Install before formulas run.
using OpenMinutesService = std::function<int(CStk& stk, int date, int time, int period)>;
void SetOpenMinutesService(OpenMinutesService service);
// The installed service's answer for a security; false when there is no service or security.
bool QueryOpenMinutes(CStk* stk, int date, int time, int period, int* minutes);

// DATEDIFF: whole days from the local midnight of one date number ((year - 1900) x 10000 +
// month x 100 + day) to that of another; 0 when either does not convert.
int CalcDaysBetween(int from, int to);
