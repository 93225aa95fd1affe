// CChartRangeLayer: the range state a main chart shows: boxes over the stretches of bars where a
// condition holds, and a bar under them in the time-axis strip. The condition and how it is
// evaluated belong to the statistics tools (CRangeFml); the chart engine knows them only through
// this. The main chart owns it. User-interface thread.
#pragma once

#include <memory>

class CChartAxis;
class CChartRunner;
class CDC;
class CRect;
class CStk;
class CStkHisData;

class CChartRangeLayer {
public:
    // Where the boxes show: 1 on every chart of the window, 2 on none but the time-axis strip.
    enum : int { kModeEveryChart = 1, kModeNotMain = 2 };

    virtual ~CChartRangeLayer() = default;

    virtual int GetMode() const = 0;
    // Into the time axis's own strip the interval bar, over any other rectangle the boxes; only
    // the bars the axis shows.
    virtual void Draw(CDC* pDC, const CRect& rc, CChartAxis* pTimeAxis) const = 0;
    // Evaluates the condition again over new bars of the chart's security, on the runner the
    // caller holds; pOwner is the window whose values SYSPARAM reads.
    virtual void Recalc(CChartRunner& runner, const std::shared_ptr<CStk>& spChartStk, const CStkHisData* pBars,
                        const void* pOwner) = 0;
};
