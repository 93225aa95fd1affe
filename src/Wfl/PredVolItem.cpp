/*
 * Turns stored one-minute bars into a running share of the day's amount. Build cuts the history to
 * whole past days and sums them minute by minute; GetShare then only reads the result.
 */
#include "Wfl/PredVolItem.h"

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/TradeDayTime.h"
#include "Wfl/KernelConst.h"
#include "foundation/TimeHelpers.h"

namespace {

constexpr int kDaysLoaded = 3;
constexpr int kDaysNeeded = 2;

// The bars before those of the trading date at the end.
int CountBeforeTradeDate(const CStkHisData& bars, time32_t tradeDate)
{
    int n = bars.GetCount();
    while (n > 0 && CompareTimeInCycle(bars[n - 1].time, tradeDate, PERIOD_DAY, 0) == 0)
        --n;
    return n;
}

}  // namespace

void CPredVolItem::Build()
{
    m_profile.clear();
    const int minutes = m_spStk != nullptr ? m_spStk->GetDayTradeMinutes() : 0;
    if (minutes < 1)
        return;
    const std::unique_ptr<CStkHisData> bars = m_spStk->LoadHisData(PERIOD_MIN1, kDaysLoaded * minutes);
    // This count still includes today's bars, so a single whole day may remain after they are
    // removed.
    if (bars == nullptr || bars->GetCount() < kDaysNeeded * minutes)
        return;
    const int kept = CountBeforeTradeDate(*bars, GetStkTradeDate(*m_spStk));
    const int days = kept / minutes;
    if (days == 0)
        return;
    // The surplus is cut from the oldest end: with 240 minutes and 620 kept bars, days is 2 and
    // start is 140.
    const int start = kept - days * minutes;
    float total = 0;
    for (int i = start; i < kept; ++i)
        total += (*bars)[i].fAmount;
    if (total <= kFloatMin)
        return;
    m_profile.resize(static_cast<size_t>(minutes));
    // The sum is not reset between minutes, which makes the entries cumulative and brings the last
    // one to about 1.
    float sum = 0;
    for (int k = 0; k < minutes; ++k) {
        for (int day = 0; day < days; ++day)
            sum += (*bars)[start + day * minutes + k].fAmount;
        m_profile[static_cast<size_t>(k)] = sum / total;
    }
}

float CPredVolItem::GetShare(int minute) const
{
    if (minute < 1 || minute > GetCount())
        return 0;
    return m_profile[static_cast<size_t>(minute - 1)];
}
