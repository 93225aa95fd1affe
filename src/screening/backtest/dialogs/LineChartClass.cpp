/*
 * Registers the charts' window class with a system cursor and a stock brush, neither needing
 * release.
 */
#include "screening/backtest/dialogs/LineChartClass.h"

#include "platform/gdi/GdiObject.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/CursorApi.h"
#include "platform/ui/WndClass.h"

void RegisterLineChartClass()
{
    AfxRegisterNamedClass(kLineChartClass, 0, LoadCursor(nullptr, IDC_CROSS), GetStockObject(LTGRAY_BRUSH));
}
