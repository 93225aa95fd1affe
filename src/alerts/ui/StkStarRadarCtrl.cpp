/*
 * Fills in the x or y of each plotted point and fits the axis to the values found. ComputeAxis
 * takes the axis's measure from the shared state: 0 to 7 read a value of each security through
 * MeasureValue, 8 runs the axis condition's formula on each security. Both write into the points
 * the base class holds, with kNoValue for none, and ApplyDataRange then passes the least and
 * greatest value to ApplyRange. When the axis has no condition with a formula, points and range
 * stay as they were.
 */
#include "alerts/ui/StkStarRadarCtrl.h"

#include <algorithm>

#include "BaseObject/FinanceData.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/TradeDayTime.h"
#include "Wfl/FncRunner.h"
#include "formulas/Formula.h"
#include "formulas/FormulaCompile.h"
#include "quotelist/EvalFormulaForStock.h"
#include "screening/Condition.h"
#include "widgets/ThrdProgress.h"

namespace {

constexpr float kLeast = 0.0001f;
constexpr float kLimitMove = 10.2f;
constexpr int kBarFunctions = 3;  // the runner's class of functions that need the bars
constexpr const char* kProgressTitle = "指標計算";

// While a day is recalled formulas see its bars up to its trading day's end; else all of them.
time32_t RunEndTime()
{
    const CStkData* store = GetStkData();
    const tagRECALL_STATE recall = store ? store->GetRecallState().Get() : tagRECALL_STATE{};
    if (!recall.bRecall || recall.nRecallDay <= 0) return 0;
    return MakeTradeDayEndTime(MakeTime(recall.nRecallDay, 120000), kNoZoneShift);
}

float RawValue(int measure, CStk& stk, const tagSTK_REPORT& q)
{
    switch (measure) {
    case 0: return q.fChangeRate;
    case 1: return q.fRiseSpeed;
    case 2: return q.fVolumeRatio;
    case 3: return q.fTurnover;
    case 4: return q.fLast;
    case 5: return q.fVolume;
    case 6: return q.fAmount;
    case 7: return stk.GetFinanceValue(kFinanceFloatShares);
    default: return CStarRadarCtrl::kNoValue;
    }
}

}  // namespace

float CStkStarRadarCtrl::MeasureValue(int measure, CStk& stk, const tagSTK_REPORT& quote)
{
    const float v = RawValue(measure, stk, quote);
    // Change rate and rise speed may rightly be zero or negative, so the last price decides
    // whether they count. The other measures are judged by their own value below.
    if (measure <= 1) {
        // Untraded, and beyond a day's limit move (a bad quote), is no value.
        if (quote.fLast < kLeast) return kNoValue;
        // Only the change rate is bounded: -9.9 stays, 10.3 is dropped.
        if (measure == 0 && (v > kLimitMove || v < -kLimitMove)) return kNoValue;
        return v;
    }
    if (measure >= kMeasures || v < kLeast) return kNoValue;
    // The amount is shown in thousands, 2500000 as 2500, except for futures-like securities, which
    // keep the raw figure.
    return measure == 6 && !stk.IsFuturesLike() ? v / 1000 : v;
}

void CStkStarRadarCtrl::ComputeAxis(int axis)
{
    const int measure = State().measure[static_cast<size_t>(axis)];
    if (measure < kMeasures) ComputeQuoteAxis(axis, measure);
    else if (measure != kFormulaMeasure || !ComputeFormulaAxis(axis)) return;
    ApplyDataRange(axis);
}

void CStkStarRadarCtrl::ComputeQuoteAxis(int axis, int measure)
{
    const CStkData* store = GetStkData();
    const bool recall = store && store->GetRecallState().Get().ShowsRecalledDay();
    for (tagSTAR_VALUE& p : GetPoints()) {
        float v = kNoValue;
        if (p.stk) v = MeasureValue(measure, *p.stk, recall ? p.stk->GetReport2() : p.stk->GetReport());
        (axis == 0 ? p.x : p.y) = v;
    }
}

bool CStkStarRadarCtrl::ComputeFormulaAxis(int axis)
{
    const CCondition* condition = GetCondition(axis);
    if (!condition || !condition->m_pFormula) return false;
    // One runner serves the whole loop, so the formula and its parameters are set up once, not for
    // each security.
    CFncRunner runner(0);
    runner.SetFormula(MakeRunUnit(*condition->m_pFormula));
    runner.SetParamValues(condition->m_nParamCount, condition->m_fParams);
    const bool history = runner.HasFuncOfKind(kBarFunctions);
    const time32_t end = RunEndTime();
    std::vector<tagSTAR_VALUE>& points = GetPoints();
    CThrdProgress progress;
    progress.SetTitle(kProgressTitle);
    progress.SetRange(0, static_cast<int>(points.size()));
    progress.Start();
    for (size_t i = 0; i < points.size(); ++i) {
        progress.SetPos(static_cast<int>(i) + 1);
        if (progress.IsCancelled()) break;  // the rest keep their values
        float v = kNoValue;
        if (!EvalFormulaForStock(runner, points[i].stk, v, history, condition->m_nPeriod,
                                 condition->m_CondParam.m_nLine, end))
            v = kNoValue;
        (axis == 0 ? points[i].x : points[i].y) = v;
    }
    progress.End();
    // True after a cancelled run as well, so the range is then fitted to the new and the kept
    // values together.
    return true;
}

void CStkStarRadarCtrl::ApplyDataRange(int axis)
{
    float lo = 0, hi = 0;
    bool any = false;
    for (const tagSTAR_VALUE& p : GetPoints()) {
        const float v = axis == 0 ? p.x : p.y;
        if (!HasValue(v)) continue;
        // The first value sets both ends, so the starting zeros never enter the range: 3, -2 and 5
        // give -2 to 5.
        lo = any ? std::min(lo, v) : v;
        hi = any ? std::max(hi, v) : v;
        any = true;
    }
    // With no value at all the axis gets the range 1 to 9, the same one a new chart starts with.
    if (!any) {
        lo = 1;
        hi = 9;
    }
    ApplyRange(axis, lo, hi);
}
