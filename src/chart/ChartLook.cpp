/*
 * Forwards each request to the live colour table and chart font.
 */
#include "chart/ChartLook.h"

#include "chart/ChartColors.h"
#include "settings/DisplayFonts.h"

COLORREF CChartLook::GetChartColor(int entry) const
{
    return ChartColor(entry);
}

CFont* CChartLook::GetChartFont() const
{
    return &ChartTextFont();
}
