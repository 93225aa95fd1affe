/*
 * Keeps a table of bar times, history first and then generated future bars, with the calendar
 * parts of each, and converts between bar index and time. LoadBarTimes rebuilds the table from the
 * bars held in m_pHisData, and ExtendBarTimes lengthens it on demand, deriving each new time from
 * the one before. m_nTimes and m_nParts tell how far the two vectors are valid, as the vectors
 * themselves may be longer. GetBarTime may grow the table, while FindBarIndex only counts on past
 * its end.
 */
#include "chart/DateTimeAxis.h"

#include <algorithm>
#include <ctime>

#include "BaseObject/BarPeriods.h"
#include "BaseObject/Stk.h"
#include "BaseObject/TradeSession.h"
#include "Wfl/LunarConvert.h"
#include "Wfl/LunarDayTable.h"
#include "foundation/TimeHelpers.h"

IMPLEMENT_DYNAMIC(CDateTimeAxis, CChartAxis)

namespace {

constexpr int kInitialTimes = 5000;

}  // namespace

CDateTimeAxis::CDateTimeAxis()
{
    m_bIndexAxis = TRUE;
    m_bAutoTicks = FALSE;
    m_nGridCount = 0;
    m_times.reserve(kInitialTimes);
    m_parts.reserve(kInitialTimes);
}

CDateTimeAxis::~CDateTimeAxis() = default;

void CDateTimeAxis::SetRangeF(float fFirst, float fLast)
{
    SetMinMax(fFirst, fLast, TRUE);
    // The width per bar is cut to whole pixels first: 800 pixels over a range of 98 give 8, and 8
    // * 4 / 3 = 10.
    m_nLabelGap = static_cast<int>(m_nPixSpan / (m_dRange + 2.0)) * 4 / 3;
}

CStkHisData& CDateTimeAxis::MakeHisData()
{
    if (!m_pHisData)
        m_pHisData = std::make_unique<CStkHisData>();
    return *m_pHisData;
}

time32_t CDateTimeAxis::NextBarTime(time32_t t, const CTradeSession* pSession) const
{
    return AddBarPeriods(t, m_pHisData->GetKind(), 1, m_pMarket, m_nScale == 1, pSession);
}

void CDateTimeAxis::LoadBarTimes()
{
    if (!m_pHisData || m_pHisData->IsEmpty()) {
        m_nTimes = 0;
        return;
    }
    m_nTimes = m_pHisData->GetCount();
    m_times.resize(static_cast<size_t>(m_nTimes));
    for (int i = 0; i < m_nTimes; ++i)
        m_times[static_cast<size_t>(i)] = (*m_pHisData)[i].time;
    FillDateParts(m_nTimes, 0);
    ExtendBarTimes(m_nTimes + kFutureBars);
}

void CDateTimeAxis::ExtendBarTimes(int nCount)
{
    if (!m_pHisData || nCount <= m_nTimes)
        return;
    time32_t prev = m_nTimes > 0 ? m_times[static_cast<size_t>(m_nTimes - 1)] : Time32Now();
    const std::shared_ptr<CTradeSession> session = m_spStk ? m_spStk->GetTradeSession() : nullptr;
    m_times.resize(static_cast<size_t>(nCount));
    for (int i = m_nTimes; i < nCount; ++i) {
        prev = NextBarTime(prev, session.get());
        m_times[static_cast<size_t>(i)] = prev;
    }
    // Has to be raised before the parts are filled, as FillDateParts stops at m_nTimes.
    m_nTimes = nCount;
    FillDateParts(m_nTimes, m_nParts);
}

tagDATE_PARTS CDateTimeAxis::CalcParts(time32_t t) const
{
    std::tm tm{};
    LocalTime32(t, &tm);
    tagDATE_PARTS parts{static_cast<WORD>(tm.tm_year + 1900), static_cast<WORD>(tm.tm_mon + 1),
                        static_cast<WORD>(tm.tm_mday), static_cast<WORD>(tm.tm_wday + 1), 0};
    if (!IsLunar())
        return parts;
    // Until the day table is loaded each bar's date is converted on its own.
    const std::shared_ptr<const CLunarDayTable> table = GetLunarDayTable();
    if (const tagLUNAR_DAY* day = table ? table->GetDayRecord(t) : nullptr)
        return {static_cast<WORD>(day->nYear), day->nMonth, day->nDay, parts.wWeekday, day->nSolarTerm};
    int ly = 0, lm = 0, ld = 0;
    const int term = SolarToLunar(parts.wYear, parts.wMonth, parts.wDay, ly, lm, ld);
    // A lunar year still 0 after the conversion falls back to the Gregorian parts.
    if (ly == 0)
        return parts;
    return {static_cast<WORD>(ly), static_cast<WORD>(lm), static_cast<WORD>(ld), parts.wWeekday, static_cast<WORD>(term)};
}

void CDateTimeAxis::FillDateParts(int nTo, int nFrom)
{
    if (static_cast<int>(m_parts.size()) < nTo)
        m_parts.resize(static_cast<size_t>(nTo));
    if (nTo < nFrom)
        return;
    for (int i = std::max(nFrom, 0); i < nTo && i < m_nTimes; ++i)
        m_parts[static_cast<size_t>(i)] = CalcParts(m_times[static_cast<size_t>(i)]);
    m_nParts = nTo;
}

time32_t CDateTimeAxis::GetBarTime(int i)
{
    if (!m_pHisData)
        return Time32Now();
    i = std::max(i, 0);
    if (i < m_pHisData->GetCount())
        return (*m_pHisData)[i].time;
    // Growth per call is capped: with 120 times, asking for bar 5000 extends the table to 1120 and
    // returns the time of bar 1119.
    if (i >= m_nTimes)
        ExtendBarTimes(std::min(i + 1, m_nTimes + kMaxGeneratedBars));
    return m_nTimes > 0 ? m_times[static_cast<size_t>(std::min(i, m_nTimes - 1))] : Time32Now();
}

int CDateTimeAxis::FindBarIndex(time32_t t, BOOL bExtend)
{
    if (!m_pHisData || m_nLabelGap < 0)
        return 0;
    const int kind = m_pHisData->GetKind();
    // For this kind only an exact time counts: the first bar that has it, or -1, whatever bExtend
    // says.
    if (kind == 1) {
        const auto at = std::find(m_times.begin(), m_times.begin() + m_nTimes, t);
        return at == m_times.begin() + m_nTimes ? -1 : static_cast<int>(at - m_times.begin());
    }
    const int count = m_pHisData->GetCount();
    if (count == 0)
        return 0;
    if (CompareTimeInCycle(t, m_pHisData->Last().time, kind, 0) <= 0)
        return std::max(m_pHisData->FindTime(t, 1, 0), 0);
    if (!bExtend || m_nTimes == 0)
        return count - 1;
    const time32_t end = m_times[static_cast<size_t>(m_nTimes - 1)];
    if (end < t) {
        const std::shared_ptr<CTradeSession> session = m_spStk ? m_spStk->GetTradeSession() : nullptr;
        time32_t next = end;
        // Counts on from the table's end without storing the times: with 120 in the table, a match
        // on the third step is bar 119 + 3 = 122. A time that is not reached gets the cap, 1119.
        for (int j = 1; j < kMaxGeneratedBars; ++j) {
            next = NextBarTime(next, session.get());
            if (CompareTimeInCycle(next, t, kind, 0) >= 0)
                return m_nTimes - 1 + j;
        }
        return m_nTimes - 1 + kMaxGeneratedBars;
    }
    // The time lies after the last history bar but not after the table's end, so the search can
    // start at count and finds a bar.
    const auto at = std::find_if(m_times.begin() + count, m_times.begin() + m_nTimes, [t](time32_t bar) { return bar >= t; });
    return static_cast<int>(at - m_times.begin());
}
