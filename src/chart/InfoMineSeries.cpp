/*
 * Marks a security's information items on its day or trend chart and finds the item under the
 * mouse. SetStock opens the shared store, then SetHisData maps each item to a bar and to a row
 * under that bar; Draw and HitTest work from that mapping. Both first call CanShow, which refuses
 * a mapping whose sizes no longer fit the store or the candles. A change of stock, bars or type
 * filter therefore needs a new SetHisData before the marks are right.
 */
#include "chart/InfoMineSeries.h"

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "chart/CandleSeries.h"
#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "chart/ChartOwner.h"
#include "chart/MineIcon.h"
#include "net/InfoMine.h"
#include "net/InfoMineManage.h"
#include "platform/base/Clock.h"
#include "settings/ColorEntries.h"
#include "settings/SystemOptions.h"

IMPLEMENT_DYNAMIC(CInfoMineSeries, CChartObjectSeries)

namespace {

constexpr int kTrendKind = 1;
constexpr int kDayKind = 8;

int ShowFlags()
{
    return g_Options.InfoMine.nShowOption;
}

bool DayOrTrend(int kind)
{
    return kind == kDayKind || kind == kTrendKind;
}

// Midnight of t's local day.
time32_t DayOf(time32_t t)
{
    std::tm tm{};
    LocalTime32(t, &tm);
    tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
    // -1 lets the library work out whether summer time applies at midnight, which may differ from
    // the time of day given.
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}

}  // namespace

CInfoMineSeries::~CInfoMineSeries()
{
    ReleaseMine();
}

void CInfoMineSeries::ReleaseMine()
{
    CInfoMineManage::ReleaseShared(m_pMine);
    m_pMine = nullptr;
    // m_pItems points at the entries of the store, so it must not outlive the reference just
    // released.
    m_pItems = nullptr;
    m_nItems = 0;
}

void CInfoMineSeries::SetStock(std::shared_ptr<CStk> spStk)
{
    m_spStk = std::move(spStk);
    ReleaseMine();
    FreeItemArrays();
    // Without a stock, or with the marks switched off, no store is held, and the later calls do
    // nothing.
    if (!m_spStk || !(ShowFlags() & MINE_SHOW))
        return;
    m_pMine = CInfoMineManage::OpenShared(m_spStk->GetStkLabel());
    if (m_pMine) {
        m_pItems = m_pMine->GetEntries();
        m_nItems = m_pMine->GetCount();
    }
}

void CInfoMineSeries::SetHisData(CStkHisData* pHisData)
{
    // The period is kept even when no mapping follows, since CanShow and the choice of small icons
    // read it.
    if (pHisData)
        m_nPeriod = pHisData->GetKind();
    FreeItemArrays();
    if (m_pMine) {
        m_pItems = m_pMine->GetEntries();
        m_nItems = m_pMine->GetCount();
    }
    if (!m_pMine || !(ShowFlags() & MINE_SHOW) || m_nItems <= 0 || !pHisData || pHisData->IsEmpty() ||
        !DayOrTrend(m_nPeriod))
        return;
    MapItemsToBars(*pHisData);
}

// The bar an item of time t sits on, or -1.
int CInfoMineSeries::PlaceItem(const CStkHisData& hisData, time32_t t) const
{
    const bool trend = m_nPeriod == kTrendKind;
    // Days are compared first, so an item earlier on the first bar's day than that bar is not
    // dropped here. The history must not be empty.
    const time32_t day = DayOf(t);
    if (day < DayOf(hisData[0].time))
        return -1;
    const int last = hisData.GetCount() - 1;
    if (day > DayOf(hisData.Last().time)) {
        const bool tunnel = m_pOwner && m_pOwner->IsTimeTunnelOn();
        // On day bars, an item dated after the last bar goes on that bar, for example Saturday's
        // news on Friday's. With the time tunnel on, or on trend data, it is left out.
        return trend || tunnel ? -1 : last;
    }
    // On the last day of trend data, items later than the last point gather on that point.
    if (trend && t > hisData.Last().time)
        return last;
    return hisData.FindTime(t, TRUE, FALSE);
}

void CInfoMineSeries::MapItemsToBars(const CStkHisData& hisData)
{
    m_pItemTimes.resize(static_cast<size_t>(m_nItems));
    for (int i = 0; i < m_nItems; ++i)
        m_pItemTimes[static_cast<size_t>(i)] = m_pItems[i].rec.tInfo;
    m_pBarItemCount.assign(static_cast<size_t>(hisData.GetCount()), 0);
    m_pItemBar.assign(static_cast<size_t>(m_nItems), -1);
    m_pItemOrder.assign(static_cast<size_t>(m_nItems), -1);
    const int mask = g_Options.InfoMine.nShowType;
    for (int i = 0; i < m_nItems && !hisData.IsEmpty(); ++i) {
        const int bar = PlaceItem(hisData, m_pItemTimes[static_cast<size_t>(i)]);
        // Items filtered out by type keep -1 and take no row, so the visible ones close up.
        if (bar < 0 || !(m_pItems[i].nKind & mask))
            continue;
        m_pItemBar[static_cast<size_t>(i)] = bar;
        // The count before the increment is the item's row: three items on one bar get rows 0, 1
        // and 2, and the bar's count ends at 3.
        m_pItemOrder[static_cast<size_t>(i)] = m_pBarItemCount[static_cast<size_t>(bar)]++;
    }
}

// Also takes the store's items afresh: items added since the last mapping may have moved them.
bool CInfoMineSeries::CanShow()
{
    // A store with fewer entries than were mapped would make the saved indexes run past its end.
    // More entries are fine: those added since are not shown until the next mapping.
    if (!m_pMine || m_nItems <= 0 || m_nItems > m_pMine->GetCount())
        return false;
    m_pItems = m_pMine->GetEntries();
    // The bar counts must match the candles now shown, because Draw and HitTest index by bar
    // without further checks.
    return static_cast<int>(m_pItemOrder.size()) == m_nItems && m_pCandles && DayOrTrend(m_nPeriod) &&
           m_pCandles->m_pHisData && static_cast<int>(m_pBarItemCount.size()) == m_pCandles->m_pHisData->GetCount();
}

void CInfoMineSeries::Draw(CDC* pDC)
{
    if (!CanShow())
        return;
    const int flags = ShowFlags();
    const int bottom = m_pYAxis->GetRect().bottom;
    const BOOL small = (flags & (m_nPeriod == kDayKind ? MINE_SMALL_DAY : MINE_SMALL_TREND)) != 0;
    for (int i = 0; i < m_nItems; ++i) {
        const int bar = m_pItemBar[static_cast<size_t>(i)];
        const int order = m_pItemOrder[static_cast<size_t>(i)];
        if (order < 0 || bar < m_pCandles->m_nFirstVisible || bar > m_pCandles->m_nLastVisible)
            continue;
        if ((flags & MINE_ONE_PER_DAY) && order > 0)
            continue;
        const int x = m_pXAxis->LinearValueToPixel(bar);
        const COLORREF colour = ChartColor((m_pItems[i].nKind & MINE_INFO) ? CLR_INDICATOR_LINE1 + 1
                                                                               : CLR_INDICATOR_LINE1 + 2);
        // Only the first item of a bar gets the mark at the bottom, and it is small whatever the
        // size options say.
        if ((flags & MINE_ALSO_BOTTOM) && order == 0)
            DrawMineIcon(pDC, TRUE, {x - 5, bottom - kRowHeight}, colour);
        if (flags & MINE_SHOW) {
            // Rows go down from the bar's low, 12 pixels apart, so row 2 starts 24 pixels beneath
            // it.
            const int y = m_pYAxis->ValueToPixel((*m_pCandles->m_pHisData)[bar].fLow) + kRowHeight * order;
            DrawMineIcon(pDC, small, {x - 5, y}, colour);
        }
    }
}

int CInfoMineSeries::HitTest(int x, int y)
{
    if (!CanShow())
        return -1;
    const int flags = ShowFlags();
    const int bottom = m_pYAxis->GetRect().bottom;
    for (int bar = m_pCandles->m_nFirstVisible; bar <= m_pCandles->m_nLastVisible && bar >= 0; ++bar) {
        const int count = m_pBarItemCount[static_cast<size_t>(bar)];
        const int x0 = m_pXAxis->LinearValueToPixel(bar);
        // The hit zone is 13 pixels wide and may overlap the next bar's when bars are narrow. A
        // miss therefore moves on to the next bar instead of ending the search.
        if (count <= 0 || x < x0 - 6 || x > x0 + 6)
            continue;
        int order = -1;
        // The bottom strip is tested before the rows and stands for the bar's first item, as it is
        // drawn.
        if ((flags & MINE_ALSO_BOTTOM) && y > bottom - kRowHeight && y < bottom) {
            order = 0;
        } else {
            const int yL = m_pYAxis->ValueToPixel((*m_pCandles->m_pHisData)[bar].fLow);
            if (y <= yL)
                continue;
            // With the low at y = 100, a click at 113 gives 13 / 12 = row 1. The limits match
            // Draw: no row past the bar's count, and only row 0 when one item per day is shown.
            order = (y - yL) / kRowHeight;
            if (order >= count || ((flags & MINE_ONE_PER_DAY) && order > 0))
                continue;
        }
        // The mapping runs from item to bar, so the bar and row are turned back into an index by a
        // search.
        for (int i = 0; i < m_nItems; ++i)
            if (m_pItemBar[static_cast<size_t>(i)] == bar && m_pItemOrder[static_cast<size_t>(i)] == order)
                return i;
    }
    return -1;
}
