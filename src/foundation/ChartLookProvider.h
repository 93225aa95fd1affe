// CChartLookProvider: what drawing outside the chart engine takes of the charts' look: entries of
// the chart colour table and the chart font. The chart engine installs one for the run; tests
// install their own. Without one the watermark is not drawn. User-interface thread.
#pragma once

#include "platform/base/WinTypes.h"

class CFont;

class CChartLookProvider {
public:
    virtual ~CChartLookProvider() = default;
    // An entry of the chart colour table, the area colours first (0: background, 1: text).
    virtual COLORREF GetChartColor(int entry) const = 0;
    // The font that chart objects select for their texts.
    virtual CFont* GetChartFont() const = 0;
};

// Null until one is set; the caller keeps it alive while it is set.
CChartLookProvider* GetChartLookProvider();
void SetChartLookProvider(CChartLookProvider* provider);
