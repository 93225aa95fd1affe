/*
 * Hands out the installed link, or else a single driver link created on first use.
 */
#include "chart/ChartDataLink.h"

#include "chart/DriverDataLink.h"
#include "foundation/ProgramObject.h"

CChartDataLink& CChartDataLink::Get()
{
    if (CChartDataLink* pInstalled = CProgramObject<CChartDataLink>::Get())
        return *pInstalled;
    static CDriverDataLink driver;
    return driver;
}
