// The built-in functions without arguments: bar fields, calendar fields of the bars, bar
// positions, candle tests, the true range, market breadth, market index fields, tick direction,
// the exchange's order statistics and the constants of the security and the run. The two free
// functions serve other evaluators too; both are thread-safe for distinct kernel blocks.
#pragma once

#include <memory>

#include "BaseObject/SessionTime.h"
#include "Wfl/FncCalc.h"

class CFncDataProvider;
class CStk;

// The data series of calc.nFuncId over calc.nBarCount bars into calc.pOut; returns its first
// valid index, or -1 for an id it does not serve or missing data. data may be null (the series
// that need the stores then have no value).
int CalcDataKernel(tagFNC_CALC& calc, const std::shared_ptr<CStk>& stk, CFncDataProvider* data);

// The security whose trading sessions govern stk: stk itself when it has sessions of its own or
// its name does not end in "(label)"; else the security that label names, when there is one.
std::shared_ptr<CStk> GetSessionStk(const std::shared_ptr<CStk>& stk, CFncDataProvider* data);

// A bar time as the wall clock of this machine's zone shows it (trading sessions are kept in it).
TradeDateTime BarDateTime(time32_t t);
