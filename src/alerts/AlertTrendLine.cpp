// The trend-line test of the check pass: did the closes cross the drawn line at the latest bar.
#include "BaseObject/PeriodKind.h"
#include "BaseObject/StkHisData.h"
#include "alerts/Alert.h"
#include "drawing/DrawObject.h"

namespace {

bool Crossed(float lineLast, float closeLast, float lineBefore, float closeBefore)
{
    return (lineLast <= closeLast && lineBefore > closeBefore) || (lineLast >= closeLast && lineBefore < closeBefore);
}

}  // namespace

int CAlert::CheckTrendLine()
{
    const CDrawObject* line = m_spCurCondition->m_pLine;
    if (line == nullptr) return 0;
    const std::unique_ptr<CStkHisData> bars = GetBars(m_spCurCondition->m_nPeriod, m_spCurCondition->m_nPeriod);
    if (!bars || bars->GetCount() <= 2) return 0;
    const int i1 = bars->FindTime(line->m_tTime[0], 0, 0);
    const int i2 = bars->FindTime(line->m_tTime[1], 1, 0);
    if (i1 < 0 || i2 < 0 || i1 == i2) return 0;
    const float price1 = line->m_fPrice[0];
    const float slope = (line->m_fPrice[1] - price1) / static_cast<float>(i2 - i1);
    const int n = bars->GetCount();
    const auto lineAt = [&](int bar) { return price1 + static_cast<float>(bar - i1) * slope; };
    const float closeLast = (*bars)[n - 1].fClose;
    if (Crossed(lineAt(n - 1), closeLast, lineAt(n - 2), (*bars)[n - 2].fClose)) return 1;
    // Five-minute bars move fast: a cross over the last two bars counts too.
    return m_spCurCondition->m_nPeriod == PERIOD_MIN5 && Crossed(lineAt(n - 1), closeLast, lineAt(n - 3), (*bars)[n - 3].fClose);
}

