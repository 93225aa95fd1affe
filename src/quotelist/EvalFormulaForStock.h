// The value of a formula line for one security, as the quote lists compute their formula
// columns: the indicator report's columns, the indicator sort and the block analysis. The
// runner is the caller's, with the formula and its parameters bound. User-interface thread.
#pragma once

#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"

class CFncRunner;
class CStkIndiReport;

// Runs the runner's formula for the security (with its bars of the period kind when history is
// set: all of them for day and longer periods, else the minute bars that the option sets) and
// takes output line `line` at the bar of the as-of time (0: the last bar). 1 when that line
// has a valid value there, which goes to target; 0 otherwise, and without running when the
// option to leave out securities without a price is on and the security has none (in the
// period's quote for a dated run; a negative as-of time skips that test). Any thread with its
// own runner: the indicator-sort worker runs it too.
int EvalFormulaForStock(CFncRunner& runner, const StkHandle& stk, float& target, bool history, int period, int line,
                        time32_t asOf);

// The report's column computed over the list (all securities when none) with EvalFormulaForStock.
int CalcReportColumn(CStkIndiReport& report, int column, const StkArray* list, time32_t asOf);
