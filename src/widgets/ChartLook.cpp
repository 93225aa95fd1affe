/*
 * Looks up the provider at each call, so nothing is cached here.
 */
#include "widgets/ChartLook.h"

#include "foundation/ChartLookProvider.h"

COLORREF ChartLookColor(int entry)
{
    if (const CChartLookProvider* pLook = GetChartLookProvider())
        return pLook->GetChartColor(entry);
    switch (entry) {
    case LOOK_BACK: return RGB(0, 0, 0);
    case LOOK_TEXT: return RGB(216, 216, 243);
    case LOOK_DRAWING: return RGB(255, 0, 255);
    // LOOK_FRAME ends here, as does an entry without a case.
    default: return RGB(181, 0, 0);
    }
}
