#include "screening/TradeTest.h"

#include <algorithm>

#include "BaseObject/StkHisData.h"

CTradeTest::~CTradeTest() = default;

void CTradeTest::SetRange()
{
    if (!m_pHisData)
        return;
    m_nStartIndex = FindStart(*m_pHisData, m_tStart);
    m_nEndIndex = FindEnd(*m_pHisData, m_tEnd);
}

int CTradeTest::FindStart(const CStkHisData& bars, time32_t t)
{
    if (!bars.IsEmpty() && t <= bars[0].time)
        return 0;
    return bars.FindTime(t, FALSE, FALSE);
}

int CTradeTest::FindEnd(const CStkHisData& bars, time32_t t)
{
    if (!bars.IsEmpty() && t >= bars.Last().time)
        return bars.GetCount() - 1;
    return bars.FindTime(t, TRUE, FALSE);
}

void CTradeTest::BorrowHisData(const CStkHisData* pHisData)
{
    m_pOwnedHisData.reset();
    m_pHisData = pHisData;
}

void CTradeTest::OwnHisData(std::unique_ptr<CStkHisData> pHisData)
{
    m_pOwnedHisData = std::move(pHisData);
    m_pHisData = m_pOwnedHisData.get();
}

int CTradeTest::FindExactTime(const CStkHisData& bars, time32_t t)
{
    const tagHISDATA* first = bars.GetData();
    const tagHISDATA* last = first + bars.GetCount();
    const tagHISDATA* at = std::lower_bound(first, last, t, [](const tagHISDATA& bar, time32_t v) { return bar.time < v; });
    return at != last && at->time == t ? static_cast<int>(at - first) : -1;
}
