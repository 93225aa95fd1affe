// Mapping a series computed on another history (another period or security) onto the bars of
// the run.
#include <algorithm>
#include <functional>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/TradeSession.h"
#include "Wfl/FncRunner.h"
#include "foundation/CycleHelpers.h"
#include "foundation/TimeHelpers.h"
#include "platform/base/Clock.h"

namespace {

constexpr int kCycleSeason = 15;

bool IsDayOrLonger(int period)
{
    return (period >= 8 && period <= 12) || period == kCycleSeason;
}

// Length of a period: trading days for the day and longer periods, minutes below them.
double PeriodLength(int period, const tagCUSTOM_PERIODS& custom)
{
    switch (period) {
    case 8: return 1;
    case 9: return 5;
    case 10: return 22;
    case 11: return 260;
    case 12: return std::max(custom.nMultiDayCount, 1);
    case kCycleSeason: return 65;
    case 3: return 1;
    case 4: return 5;
    case 5: return 15;
    case 6: return 30;
    case 7: return 60;
    case 13: return std::max(custom.nMultiMinCount, 1);
    case 14: return custom.nMultiSecCount / 60.0;
    default: return 0;
    }
}

// Whether the source period is shorter than the current one. The session-aware form and the
// multi-minute and multi-second periods compare lengths; the others the fixed period order.
bool IsShorterPeriod(int source, int current, bool byLength)
{
    const bool sourceDays = IsDayOrLonger(source);
    if (sourceDays != IsDayOrLonger(current))
        return !sourceDays;
    if (byLength || source == 13 || source == 14 || current == 13 || current == 14) {
        const tagCUSTOM_PERIODS custom = GetCustomPeriods();
        return PeriodLength(source, custom) < PeriodLength(current, custom);
    }
    return CompareCycleType(source, current) < 0;
}

// Seconds that take a bar time to the market's wall clock, as this machine's local time shows it.
class CLocalClock {
public:
    CLocalClock() = default;
    explicit CLocalClock(std::shared_ptr<CTradeSession> session) : m_session(std::move(session)) {}

    time32_t operator()(time32_t t) const
    {
        if (m_session == nullptr)
            return t;
        time32_t shifted = t + (m_session->m_timeZone - GetTimeZoneHours()) * 3600;
        if (m_session->m_dst != 0 && m_session->IsInDst(TimeToDateInt(shifted, 1)))
            shifted += 3600;
        return shifted;
    }

private:
    std::shared_ptr<CTradeSession> m_session;
};

std::shared_ptr<CTradeSession> SessionOf(const std::shared_ptr<CStk>& stk)
{
    return stk != nullptr ? stk->GetTradeSession() : nullptr;
}

}  // namespace

void CFncRunner::AlignToBars(CDataArray* target, CDataArray* source, const CStkHisData* sourceHis, bool shift,
                             const std::shared_ptr<CStk>& sourceStk, bool season)
{
    if (target == nullptr)
        return;
    target->SetSize(m_nBarCount, -1);
    if (source == nullptr || sourceHis == nullptr || m_pBars == nullptr || target->GetData() == nullptr)
        return;
    if (shift) {
        const int first = source->GetFirstValid();
        if (first >= 0 && first + 1 < source->GetSize()) {
            for (int i = source->GetSize() - 1; i > first; --i)
                (*source)[i] = (*source)[i - 1];
            source->SetFirstValid(first + 1);
        } else {
            source->SetFirstValid(-1);
        }
    }
    const int srcCount = std::min(source->GetSize(), sourceHis->GetCount());
    const int first = source->GetFirstValid();
    if (first < 0 || first >= srcCount)
        return;

    const bool sessionAware = m_spStk != nullptr && m_spStk->HasClassBinding();
    const CLocalClock curClock = sessionAware ? CLocalClock(SessionOf(m_spStk)) : CLocalClock();
    const CLocalClock srcClock = sessionAware ? CLocalClock(SessionOf(sourceStk)) : CLocalClock();
    const tagHISDATA* cur = m_pBars;
    const tagHISDATA* src = sourceHis->GetData();
    const int n = m_nBarCount;
    const int curPeriod = m_nPeriod;
    const int srcPeriod = season ? kCycleSeason : sourceHis->GetKind();
    auto order = [&](int j, int i, int cycle) {
        return CompareTimeInCycle(srcClock(src[j].time), curClock(cur[i].time), cycle, 0);
    };

    // The current bar that holds the source's first valid bar (else the one before it).
    int start = 0;
    while (start < n && order(first, start, curPeriod) > 0)
        ++start;
    if (start == n || order(first, start, curPeriod) < 0)
        --start;
    if (start < 0) {
        start = 0;
    } else if ((srcPeriod == 2 || (srcPeriod == 8 && curPeriod == 8)) && src[first].time > cur[start].time) {
        ++start;
    }
    if (start >= n)
        return;

    const float* values = source->GetData();
    float* out = target->GetData();
    int j = first;
    if (IsShorterPeriod(srcPeriod, curPeriod, sessionAware) || srcPeriod == curPeriod) {
        // Each bar takes the last source bar within it.
        auto after = [&](int k, int i) {
            const int c = order(k, i, curPeriod);
            return c > 0 || (c == 0 && curPeriod == 3 && src[k].time > cur[i].time);
        };
        for (int i = start; i < n; ++i) {
            while (j + 1 < srcCount && !after(j + 1, i))
                ++j;
            out[i] = values[j];
        }
        const CStkMarketBase* market = sourceStk != nullptr ? sourceStk->GetMarket() : nullptr;
        if (market != nullptr && market->GetMarketCode() == "TF" && curPeriod <= 7)
            out[n - 1] = values[srcCount - 1];
    } else {
        // Each bar takes the source bar that contains it.
        const bool byDate = IsDayOrLonger(srcPeriod);
        for (int i = start; i < n; ++i) {
            while (j + 1 < srcCount
                   && (byDate ? order(j, i, srcPeriod) < 0 : srcClock(src[j].time) < curClock(cur[i].time)))
                ++j;
            out[i] = values[j];
        }
    }
    target->SetFirstValid(start);
}
