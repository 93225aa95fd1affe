/*
 * Hands out the installed runner, or else one shared display runner created on first use.
 */
#include "chart/ChartRunner.h"

#include "chart/DisplayRunner.h"
#include "foundation/ProgramObject.h"

CChartRunner& CChartRunner::Get()
{
    if (CChartRunner* pInstalled = CProgramObject<CChartRunner>::Get())
        return *pInstalled;
    static CDisplayRunner display;
    return display;
}
