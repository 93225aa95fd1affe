// The chart colour table: the forty colours every chart, list and panel paints with, read by
// entry number at paint time (entry N of the colour scheme, ColorEntries.h). It shows the user's
// screen scheme (scheme 0 of g_ColorFontSchemes, read as it stands, so a changed scheme shows at
// the next paint) or, while a print job paints, the fixed print scheme. User-interface thread.
#pragma once

#include "platform/base/WinTypes.h"

// A live entry, 0..39; black outside.
COLORREF ChartColor(int entry);
// The series colour k (0..15), entry 24 + k.
COLORREF SeriesColor(int k);
// Non-zero: the print scheme from now on; zero: the screen scheme again.
void ResetChartColors(BOOL bPrint);
// Non-zero: the chart background (entry 0) is white, as on a printed page; zero: as the scheme has it.
void SetWhiteChartBackground(BOOL bWhite);
// The forty entries of the print scheme.
const COLORREF* PrintSchemeColors();
