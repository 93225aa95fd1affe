// CChartLook: what drawing outside the chart engine takes of the charts' look (the foundation's
// watermark): the live chart colour table and the chart text font. One is installed for the
// whole run, before main, by the colour table's source file.
#pragma once

#include "foundation/ChartLookProvider.h"

class CChartLook : public CChartLookProvider {
public:
    COLORREF GetChartColor(int entry) const override;
    CFont* GetChartFont() const override;
};
