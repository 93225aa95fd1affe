#include "alerts/ui/StkStarRadarCtrl.h"

#include <algorithm>

#include "BaseObject/FinanceData.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"

namespace {

constexpr float kLeast = 0.0001f;
constexpr float kLimitMove = 10.2f;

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
    if (measure <= 1) {
        // Untraded, and beyond a day's limit move (a bad quote), is no value.
        if (quote.fLast < kLeast) return kNoValue;
        if (measure == 0 && (v > kLimitMove || v < -kLimitMove)) return kNoValue;
        return v;
    }
    if (measure >= kMeasures || v < kLeast) return kNoValue;
    return measure == 6 && !stk.IsFuturesLike() ? v / 1000 : v;
}

void CStkStarRadarCtrl::ComputeAxis(int axis)
{
    const int measure = State().measure[static_cast<size_t>(axis)];
    if (measure >= kMeasures) return;
    const CStkData* store = GetStkData();
    const bool recall = store && store->GetRecallState().Get().ShowsRecalledDay();
    float lo = 0, hi = 0;
    bool any = false;
    for (tagSTAR_VALUE& p : GetPoints()) {
        float v = kNoValue;
        if (p.stk) v = MeasureValue(measure, *p.stk, recall ? p.stk->GetReport2() : p.stk->GetReport());
        (axis == 0 ? p.x : p.y) = v;
        if (!HasValue(v)) continue;
        lo = any ? std::min(lo, v) : v;
        hi = any ? std::max(hi, v) : v;
        any = true;
    }
    if (!any) {
        lo = 1;
        hi = 9;
    }
    ApplyRange(axis, lo, hi);
}
