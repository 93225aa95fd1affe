// CStkStarRadarCtrl: the scatter radar's measures: a quote field of each plotted security (its
// recalled day's quote while history recall is shown), filtered as the chart wants them, or the
// axis condition's formula line run on a runner of the chart's own, with a progress window the
// user may cancel; and the data range of the axis. User-interface thread only.
#pragma once

#include "alerts/ui/StarRadarCtrl.h"

class CStk;
struct tagSTK_REPORT;

class CStkStarRadarCtrl : public CStarRadarCtrl {
public:
    void ComputeAxis(int axis) override;

    // The measure's value of the security, kNoValue where it has none.
    static float MeasureValue(int measure, CStk& stk, const tagSTK_REPORT& quote);

private:
    void ComputeQuoteAxis(int axis, int measure);
    // False, nothing changed, when the axis has no condition with a formula.
    bool ComputeFormulaAxis(int axis);
    void ApplyDataRange(int axis);
};
