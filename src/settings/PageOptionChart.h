// CPageOptionChart: the "圖形" page of the option sheet: the chart view's layout, bars, drawing
// and crosshair switches, the tick lists, the intraday chart and the futures detail.
// User-interface thread only.
#pragma once

#include "settings/OptionPage.h"

class CPageOptionChart : public COptionPage {
public:
    explicit CPageOptionChart(tagOPTION_CHANGES& changes);
};
