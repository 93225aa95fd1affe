// CBarSeries: a vertical stick from the y axis's 0 to each visible value.
#pragma once

#include "chart/ChartSeries.h"

class CPen;

class CBarSeries : public CChartSeries {
    DECLARE_DYNAMIC(CBarSeries)
public:
    void Draw(CDC* pDC) override;
    // On the value's point or within 2 pixels of its stick.
    int HitTest(int x, int y) override;

protected:
    // The pen of stick i (the series' own here).
    virtual CPen& StickPen(int i, CPen& up, CPen& down) const;
    // Called after stick i was drawn, with its top.
    virtual void AfterStick(CDC*, int, POINT) {}
    // Whether the sticks go up in the colour-table's rising colour (else the series colour).
    virtual bool UpInRisingColour() const { return false; }
};
