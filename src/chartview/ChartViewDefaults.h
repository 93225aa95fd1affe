// CChartViewDefaults: what a newly made chart view takes over: the period kind, the panels it
// shows, the axes' settings and, for a window opened from a stored layout, its bar count and the
// one-shot flag that the height row holds fractions. The views of the run change them and the
// next view starts from them. The widths and the height table live in the program's settings
// block "SplitterPos" (CGlobalSettings). User-interface thread only.
#pragma once

#include "platform/base/WinTypes.h"

struct tagSPLITTER_POS;

class CChartViewDefaults {
public:
    static constexpr int kDefaultInfoWidth = 200;
    static constexpr int kDefaultQueueHeight = 100;
    static constexpr int kDefaultSideWidth = 200;

    // The program's defaults (one for the run).
    static CChartViewDefaults& Get();

    // The program's "SplitterPos" block; a block of defaults while no settings are installed.
    static tagSPLITTER_POS& SplitterPos();
    // The widths and height kept in the block's integers: the first head integer, the first
    // and the third tail integer.
    static int& InfoWidth();
    static int& QueueHeight();
    static int& SideWidth();
    // The relative heights of charts 0..8 for a count of 2..9 charts.
    static float* HeightRow(int nCharts);

    int nPeriod = 8;            // period kind 1..14
    BOOL bTodayMinutes = FALSE; // the 1-minute period shows today's bars only (command 32910)
    BOOL bInfoPanel = TRUE;
    BOOL bQueue = FALSE;
    BOOL bRelated = FALSE;
    BOOL bSideArea = FALSE;
    int nCandleStyle = 0;
    int nCalendar = 0;          // 0 solar, 1 lunar dates
    int nDayAxis = 0;           // 0 trading days, 1 natural days
    int nCoordType = 0;
    int nScale = 0;             // 0 linear, 1 logarithmic
    int nLayoutBarCount = 0;    // the bar count of the layout being opened; 0 none
    BOOL bFromLayout = FALSE;   // the next height row holds fractions (cleared when used)
};
