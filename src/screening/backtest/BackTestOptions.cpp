#include "screening/backtest/BackTestOptions.h"

#include "foundation/ProgramObject.h"
#include "settings/OptionSlots.h"
#include "settings/SystemOptions.h"

int BackTestBarCount()
{
    const CSystemOptions* options = CProgramObject<CSystemOptions>::Get();
    return options != nullptr ? options->Other.nTestBars : 0;
}

int BackTestTargetPeriod() { return GetOptionInt(EOption::TargetPeriods); }

float BackTestTargetProfit() { return GetOptionValue(EOption::TargetProfit); }
