// The chip distribution behind COST, WINNER and PPART: a kernel over the runner's block (the
// function id, the argument's items or number, the bars and the security) that writes the
// work series and returns its first valid index. The engine's own distribution is installed
// at start-up; without one these functions give no value. Install before formulas run.
#pragma once

#include <functional>

#include "Wfl/FncCalc.h"

using ChipDistributionKernel = std::function<int(tagFNC_CALC& calc)>;
void SetChipDistributionKernel(ChipDistributionKernel kernel);
// -1 (no value) without an installed kernel.
int CalcChipDistribution(tagFNC_CALC& calc);
bool HasChipDistribution();
