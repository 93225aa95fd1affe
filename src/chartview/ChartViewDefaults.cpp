/*
 * Holds the run's chart view defaults and hands out references into the settings block, so writing
 * through them changes the settings themselves.
 */
#include "chartview/ChartViewDefaults.h"

#include "app/GlobalSettings.h"
#include "foundation/ProgramObject.h"

CChartViewDefaults& CChartViewDefaults::Get()
{
    static CChartViewDefaults defaults;
    return defaults;
}

tagSPLITTER_POS& CChartViewDefaults::SplitterPos()
{
    if (CGlobalSettings* settings = CProgramObject<CGlobalSettings>::Get())
        return settings->SplitterPos;
    // Static because callers get references into it, which must outlive the call.
    static CGlobalSettings fallback;
    return fallback.SplitterPos;
}

int& CChartViewDefaults::InfoWidth() { return SplitterPos().nHead[0]; }
int& CChartViewDefaults::QueueHeight() { return SplitterPos().nTail[0]; }
int& CChartViewDefaults::SideWidth() { return SplitterPos().nTail[2]; }

float* CChartViewDefaults::HeightRow(int nCharts)
{
    // Row 0 belongs to two charts, so 9 charts use row 7; nCharts must be 2 to 9.
    return SplitterPos().fPaneHeights[nCharts - 2];
}
