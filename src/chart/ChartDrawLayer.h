// CChartDrawLayer: what a chart paints of the user's drawings after its series. The drawing
// store's side (its lists, their keys and painting rules) lives above the chart engine, so the
// chart knows it only through this. User-interface thread.
#pragma once

class CDC;
class CStkChart;

class CChartDrawLayer {
public:
    virtual ~CChartDrawLayer() = default;
    // The chart's drawings into the plot of the chart.
    virtual void Paint(CDC* pDC, CStkChart& chart) = 0;
};
