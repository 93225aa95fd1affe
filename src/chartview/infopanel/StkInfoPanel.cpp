// The panel following the view: pages offered per security, layout, page changes, the security,
// the bars and the chart cursor.
#include "chartview/infopanel/StkInfoPanel.h"
#include "net/InfoMine.h"

#include <algorithm>

#include "BaseObject/CustomIndexBase.h"
#include "BaseObject/MktCfgV6.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "app/BigTraderMenuManage.h"
#include "chartview/infopanel/InOutPage.h"
#include "Wfl/MovingCost.h"
#include "chart/ChartColors.h"
#include "chart/ChartOwner.h"
#include "chart/IntradayMinutes.h"
#include "chart/StkBrowseChart.h"
#include "datamanager/HoldStks.h"
#include "foundation/CycleHelpers.h"
#include "history/PriceVolData.h"
#include "history/StkTickData.h"
#include "settings/ColorEntries.h"
#include "settings/SystemOptions.h"

IMPLEMENT_DYNAMIC(CStkInfoPanel, CStkInfoPanelBase)

namespace {

constexpr int kClassKindFx = 6;
constexpr int kCostBarLimit = 1000;  // beyond it the distribution starts at bar 500
constexpr int kCostLateStart = 500;
constexpr int kMinCostBars = 4;
constexpr int kListBarTop = 28;
constexpr int kBrokerBarTop = 50;

const char* const kBaseLabels[] = {"細", "價", "盤", "倉", "勢", "月", "指", "財", "訊", "成", "特", "解", "江", "券"};

tagDISPLAY_OPTIONS& Display() { return g_Options.Display; }

int ValidSideWidth(int width)
{
    return width < CStkInfoPanel::kMinSideWidth || width > CStkInfoPanel::kMaxSideWidth
               ? CStkInfoPanel::kDefaultSideWidth
               : width;
}

}  // namespace

CStkInfoPanel::CStkInfoPanel(CInfoPanelHost& host)
    : CStkInfoPanelBase(host),
      m_pTicks(std::make_unique<CStkTickData>(0)),
      m_pPriceVol(std::make_unique<CPriceVolData>()),
      m_pLevels(std::make_unique<CPriceVolData>()),
      m_pPositions(std::make_unique<CPriceVolData>()),
      m_pCost(std::make_unique<CMovingCost>()),
      m_pInOut(std::make_unique<CInOutPage>(host, GetBigTraderMenuManage())),
      m_pMiniChart(std::make_unique<CStkBrowseChart>(host.GetPanelChartOwner(), FALSE))
{
    m_nPage = Display().nInfoPageKind;
    if (m_nPage > 99)
        m_nWebSlot = 0;
    m_nSideWidth = ValidSideWidth(Display().nSideWidth);
    Display().nSideWidth = m_nSideWidth;
    for (int kind = PAGE_WEB_FIRST; kind <= PAGE_WEB_LAST; ++kind)
        m_arrWebPages.push_back(kind);
    m_listBar.Create(CMyScrollBar::kVertical, CRect(), nullptr);
    m_sideBar.Create(CMyScrollBar::kVertical, CRect(), nullptr);
    // PreparePage sets this range only on a change to the commentary page, so starting on that
    // page has to set it here.
    if (m_nPage == PAGE_COMMENTARY)
        m_listBar.SetRange(kCommentaryRange);
    BuildPageList();
    ApplyColors();
}

CStkInfoPanel::~CStkInfoPanel() = default;

bool CStkInfoPanel::IsIndexLikeMarket() const
{
    const std::shared_ptr<MKTCFG_V6> config = m_pMarket ? m_pMarket->GetConfig() : nullptr;
    return config && config->m_custom != 0;
}

bool CStkInfoPanel::IsMarketIndex() const
{
    return m_spStk && m_pMarket && m_pMarket->GetIndexStk() == m_spStk;
}

// The first matching case decides, so an index on an index-like market gets the short list of four
// pages. The list's order is the order of the tabs and of CyclePage, and its first entry is what
// SetPage falls back to. Without a security the stock's list applies.
void CStkInfoPanel::BuildPageList()
{
    if (m_spStk && (IsIndexLikeMarket() || m_spStk->GetKind() == kClassKindFx))
        m_arrPages = {PAGE_DETAIL, PAGE_TREND, PAGE_PERIOD, PAGE_COMMENTARY};
    else if (m_spStk && m_spStk->IsIndex())
        m_arrPages = {PAGE_DETAIL, PAGE_FLOW,  PAGE_LEVELS,  PAGE_TREND,  PAGE_PERIOD,
                      PAGE_NEWS,   PAGE_COST,  PAGE_SPECIAL, PAGE_COMMENTARY};
    else if (m_spStk && m_spStk->IsFuturesLike()) {
        m_arrPages = {PAGE_DETAIL, PAGE_PRICE_VOLUME};
        if (m_pMarket && m_pMarket->GetMarketCode() == "SF")
            m_arrPages.push_back(PAGE_FLOW);
        m_arrPages.insert(m_arrPages.end(), {PAGE_LEVELS, PAGE_TREND, PAGE_PERIOD, PAGE_NEWS, PAGE_COST, PAGE_SPECIAL,
                                             PAGE_COMMENTARY});
    } else
        m_arrPages = {PAGE_DETAIL, PAGE_PRICE_VOLUME, PAGE_LEVELS,  PAGE_TREND, PAGE_PERIOD,    PAGE_INDEX,
                      PAGE_FINANCE, PAGE_NEWS,        PAGE_COST,    PAGE_SPECIAL, PAGE_COMMENTARY};
}

std::string CStkInfoPanel::PageLabel(int kind) const
{
    if (kind < 0 || kind > PAGE_BROKER)
        return std::string();
    const BOOL intraday = m_host.IsIntradayShown();
    switch (kind) {
    case PAGE_PRICE_VOLUME:
        return m_bHoldings ? "股" : kBaseLabels[kind];
    case PAGE_TREND:
        return intraday ? "日" : kBaseLabels[kind];
    case PAGE_PERIOD: {
        const std::string name = GetCycleName(m_nMiniPeriod, 0, 1, 0);
        return name.empty() ? kBaseLabels[kind] : name;
    }
    case PAGE_COST:
        if (intraday)
            return "圖";
        // The condition matches the one in PreparePage that fills this page with open and close
        // positions from ticks instead of the cost distribution.
        return m_host.GetPeriodKind() == kTickPeriod && m_spStk && m_spStk->IsFuturesLike() ? "倉" : kBaseLabels[kind];
    case PAGE_SPECIAL:
        return m_pOptionsWnd || m_pOptCalc ? "權" : kBaseLabels[kind];
    default:
        return kBaseLabels[kind];
    }
}

// Also stores the result in m_nQuoteHeight, which RecalcLayout reads. A stock with five levels
// takes 11 + 2 * 5 = 21 rows; at a row height of 16 that is 338 pixels, and 374 while trial
// matching runs.
int CStkInfoPanel::CalcQuoteAreaHeight()
{
    int rows = 0;
    if (m_spStk && (m_spStk->IsIndex() || IsIndexLikeMarket())) {
        rows = 10;
        if (!m_spStk->IsCustomIndex() && !m_spStk->HasFlag(STK_FLAG_SPOT) && !IsIndexLikeMarket())
            rows = IsMarketIndex() ? 16 : 10;
    } else {
        const bool noVolume = m_spStk && m_spStk->HasFlag(STK_FLAG_NO_VOLUME);
        rows = noVolume ? 6 : m_spStk && m_spStk->IsFuturesLike() ? 10 : 11;
        rows += 2 * (m_pMarket ? m_pMarket->GetEntrustDepth() : 0);
    }
    m_nQuoteHeight = rows * m_nRowHeight + 2;
    // The trial book has the trial row and the last trade on top of the levels.
    if (m_spStk && !m_spStk->IsIndex() && !IsIndexLikeMarket() && IsTrialMatching(QuoteInUse()))
        m_nQuoteHeight += 2 * m_nRowHeight + 4;
    return m_nQuoteHeight;
}

BOOL CStkInfoPanel::HasListBar() const
{
    switch (m_nPage) {
    case PAGE_DETAIL: case PAGE_PRICE_VOLUME: case PAGE_LEVELS: case PAGE_FINANCE: case PAGE_NEWS:
    case PAGE_COMMENTARY: case PAGE_BROKER:
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CStkInfoPanel::HasSideBar() const
{
    return m_nSideTab == SIDE_BOOK || m_nSideTab == SIDE_QUEUE;
}

int CStkInfoPanel::CalcListPage() const
{
    const int rows = m_rcList.Height() / std::max(1, m_nRowHeight);
    // Before the first layout, or when the list has no room, the height gives no row; the page
    // size is then 20, so that it stays positive.
    return rows < 1 ? 20 : rows;
}

int CStkInfoPanel::CalcSideListPage() const
{
    const int rows = m_rcSideList.Height() / std::max(1, m_nRowHeight);
    return rows <= 0 ? 20 : rows;
}

void CStkInfoPanel::RecalcLayout(int left, int top, int right, int bottom, BOOL bRepaint)
{
    SetPanelRect(left, top, right, bottom);
    int w = right;
    m_rcSide.SetRectEmpty();
    if (m_bSideShown) {
        // w is the right edge of everything but the side area. The side rectangle begins one pixel
        // further left, so it shares the body's last column.
        w = right - m_nSideWidth;
        m_rcSide.SetRect(w - 1, top, right, bottom);
    }
    m_rcTabRow.SetRect(left, bottom - m_nRowHeight, w, bottom);
    m_rcBody.SetRect(left, top, w, m_rcTabRow.top);
    CalcQuoteAreaHeight();
    int h = m_bExpanded ? m_nQuoteHeight : 0;
    if (m_nPage == PAGE_COMMENTARY || m_nPage == PAGE_BROKER)
        h = 0;
    // A quote area as tall as the body or taller takes it whole and leaves an empty list
    // rectangle; the list's buttons and bar then stay empty too.
    if (h < m_rcBody.Height()) {
        m_rcQuote.SetRect(m_rcBody.left, m_rcBody.top, w, m_rcBody.top + h);
        m_rcList.SetRect(m_rcBody.left, m_rcQuote.bottom, w, m_rcBody.bottom);
    } else {
        m_rcQuote = m_rcBody;
        m_rcList.SetRect(m_rcBody.left, m_rcBody.bottom, w, m_rcBody.bottom);
    }
    // Cleared first, since only pages with a bar and a visible list set them again; otherwise the
    // previous page's buttons would keep their places.
    m_rcExpand.SetRectEmpty();
    m_rcHold.SetRectEmpty();
    m_listBar.SetRect(CRect());
    if (h < m_rcBody.Height() && HasListBar())
        LayoutListBar(h);
    if (m_bSideShown && HasSideBar())
        LayoutSideArea();
    if (bRepaint && m_spStk)
        m_host.RepaintInfoPanel(CInfoPanelHost::PART_ALL);
}

void CStkInfoPanel::LayoutListBar(int)
{
    const CRect& list = m_rcList;
    m_rcExpand.SetRect(list.right - kButton, list.top + 1, list.right, list.top + 14);
    m_rcHold.SetRect(list.right - kButton, list.top + 14, list.right, list.top + 27);
    m_listBar.SetRect(CRect(list.right - kButton, list.top + (m_nPage == PAGE_BROKER ? kBrokerBarTop : kListBarTop),
                            list.right, list.bottom));
    int rows = CalcListPage();
    m_listBar.SetPage(rows);
    if (m_nPage != PAGE_DETAIL)
        return;
    const bool marketIndex = IsMarketIndex();
    if (marketIndex && m_nIndexListTop > 0) {
        const int r = (list.bottom - m_nIndexListTop) / std::max(1, m_nRowHeight);
        rows = r < 1 ? 20 : r;
        m_listBar.SetPage(rows);
    }
    const int count = m_pTickHistory ? m_pTickHistory->GetCount() : 0;
    m_listBar.SetRange(count);
    // A market index showing other indices starts at the top. Elsewhere, unless the position is
    // held, the newest ticks stay in view at the bottom: 120 ticks and 30 rows give position 90,
    // and fewer ticks than rows give 0.
    if (marketIndex && Display().fOtherIndices == 1.0f)
        m_listBar.SetPos(0);
    else if (!m_bHold)
        m_listBar.SetPos(std::max(0, count - rows));
}

void CStkInfoPanel::LayoutSideArea()
{
    const CRect& side = m_rcSide;
    // The queue's range comes from SelectSideTab, which sets it before asking for the layout; this
    // branch only places the bar and returns to the top.
    if (m_nSideTab == SIDE_QUEUE) {
        m_rcSideList.SetRect(side.left, side.top + m_nRowHeight + 2, side.right, side.bottom);
        m_sideBar.SetRect(CRect(side.right - kButton, m_rcSideList.top, side.right, side.bottom));
        m_sideBar.SetPage(CalcSideListPage());
        m_sideBar.SetPos(0);
        return;
    }
    if (!m_spStk)
        return;
    const int depth = m_pMarket ? m_pMarket->GetEntrustDepth() : 0;
    const int t = side.top + 2 * m_nRowHeight + 2;
    // The list starts below an offset of two rows and a block that shrinks as the market's depth
    // grows. With a row height of 16, depth 5 puts it at top + 210 and depth 10 at top + 50.
    const int u = t + (10 - depth) * 2 * m_nRowHeight + m_nRowHeight;
    m_rcSideList.SetRect(side.left, u, side.right, side.bottom);
    m_sideBar.SetRect(CRect(side.right - kButton, u, side.right, side.bottom));
    const int count = m_pTickHistory ? m_pTickHistory->GetCount() : 0;
    const int rows = CalcSideListPage();
    m_sideBar.SetPage(rows);
    m_sideBar.SetRange(count);
    m_sideBar.SetPos(std::max(0, count - rows));
}

int CStkInfoPanel::TabFromPoint(int x, int y) const
{
    if (!m_rcTabRow.PtInRect(CPoint(x, y)) || m_arrPages.empty())
        return -1;
    const int count = static_cast<int>(m_arrPages.size());
    const int width = std::max(1, m_rcTabRow.Width() / count);
    // Division leaves a remainder at the right, which goes to the last tab: 205 pixels and 10 tabs
    // give 20 each, and an offset of 203 yields 10, cut to 9.
    const int i = std::min(count - 1, (x - m_rcTabRow.left) / width);
    return m_arrPages[static_cast<size_t>(i)];
}

void CStkInfoPanel::SetPage(int kind, BOOL bRepaint)
{
    if (!m_spStk || IsWebPageKind(kind))
        return;
    // A page not offered for the security is refused, except the current one: after a change of
    // security, calling with m_nPage moves on to the first page of the new list.
    if (std::find(m_arrPages.begin(), m_arrPages.end(), kind) == m_arrPages.end()) {
        if (kind != m_nPage || m_arrPages.empty())
            return;
        kind = m_arrPages.front();
    }
    const int old = m_nPage;
    m_nPage = kind;
    m_nWebSlot = -1;
    if (kind != PAGE_BROKER)
        HideInOutControls(0);
    if (kind == PAGE_DETAIL)
        RecalcLayout(m_rcPanel.left, m_rcPanel.top, m_rcPanel.right, m_rcPanel.bottom, FALSE);
    const bool quoteOnly = m_spStk->IsIndex() || m_spStk->HasFlag(STK_FLAG_NO_VOLUME);
    const bool wantsLevels = (m_host.IsIntradayShown() && kind == PAGE_COST) || kind == PAGE_LEVELS || m_bSideShown;
    // The ladder is built on demand and kept until SetTickHistory empties it. This has to come
    // before PreparePage, which takes the list range of the levels page from its count.
    if (!quoteOnly && m_bStockSet && m_pLevels->GetCount() == 0 && wantsLevels)
        CalcOrderBookLadder(m_spStk, m_pTickHistory, *m_pLevels);
    Display().nInfoPageKind = kind;
    m_tRecallDate = m_pMarket ? m_pMarket->GetTradeDate() : 0;
    PreparePage(old);
    RecalcLayout(m_rcPanel.left, m_rcPanel.top, m_rcPanel.right, m_rcPanel.bottom, bRepaint);
}

// What a page needs before it shows: its data and its list range.
void CStkInfoPanel::PreparePage(int old)
{
    switch (m_nPage) {
    case PAGE_DETAIL:
        if (!m_spStk->IsIndex())
            m_listBar.SetRange(m_pTickHistory ? m_pTickHistory->GetCount() : 0);
        else if (m_spStk->IsCustomIndex()) {
            const CStkData* store = GetStkData();
            const CCustomIndexBase* index = store ? store->FindCustomIndex(m_spStk) : nullptr;
            m_listBar.SetRange(index ? static_cast<int>(index->GetWeightedMembers().size()) : 0);
        }
        break;
    case PAGE_PRICE_VOLUME:
        // Holdings are loaded anew on each entry since they depend on the cursor bar, whereas the
        // price/volume table is kept until SetTickHistory empties it.
        if ((m_spStk->IsIndex() || m_spStk->HasFlag(STK_FLAG_NO_VOLUME)) && m_bHoldings) {
            LoadHoldings();
            m_listBar.SetRange(m_pHoldings ? m_pHoldings->GetCount() : 0);
        } else {
            if (m_pPriceVol->GetCount() == 0)
                m_pPriceVol->BuildFromTicks(*m_pTicks, m_spStk->IsFuturesLike());
            m_listBar.SetRange(m_pPriceVol->GetCount());
        }
        if (!m_bHold)
            m_listBar.SetPos(0);
        break;
    case PAGE_LEVELS:
        m_listBar.SetRange(m_pLevels->GetCount());
        if (!m_bHold)
            m_listBar.SetPos(0);
        break;
    case PAGE_FINANCE:
        m_listBar.SetRange(kFinanceRows);
        if (!m_bHold)
            m_listBar.SetPos(0);
        break;
    case PAGE_NEWS:
        m_listBar.SetRange(CurrentMine() ? CurrentMine()->GetCount() : 0);
        m_listBar.SetPos(0);
        break;
    case PAGE_COST:
        // Three cases: contracts in the tick period show open and close positions, the intraday
        // period computes nothing here, and the rest get the cost distribution.
        if (m_host.GetPeriodKind() == kTickPeriod && m_spStk->IsFuturesLike())
            m_pPositions->BuildOpenCloseFromTicks(*m_pTicks);
        else if (m_host.GetPeriodKind() != kIntradayPeriod)
            ComputeCostDistribution();
        break;
    case PAGE_COMMENTARY:
        if (old != m_nPage)
            m_listBar.SetRange(kCommentaryRange);
        if (!m_bHold)
            m_listBar.SetPos(0);
        break;
    case PAGE_FLOW:
        m_host.RequestOrderFlowStats();
        break;
    case PAGE_TREND:
    case PAGE_PERIOD:
    case PAGE_INDEX:
        RefreshMiniChart();
        break;
    case PAGE_SPECIAL:
        CalcCounterClockwise();
        break;
    default:
        break;
    }
}

void CStkInfoPanel::CyclePage(BOOL bForward)
{
    if (m_arrPages.empty())
        return;
    const auto found = std::find(m_arrPages.begin(), m_arrPages.end(), m_nPage);
    const int count = static_cast<int>(m_arrPages.size());
    // A current page outside the list leads to the first entry. Otherwise adding count before the
    // modulo keeps a step back from 0 in range: with 9 pages, -1 becomes 8.
    int i = 0;
    if (found != m_arrPages.end()) {
        i = static_cast<int>(found - m_arrPages.begin()) + (bForward ? 1 : -1);
        i = (i + count) % count;
    }
    SetPage(m_arrPages[static_cast<size_t>(i)], TRUE);
}

void CStkInfoPanel::SelectSideTab(int tab, BOOL bRepaint)
{
    if (!m_spStk)
        return;
    if (tab == SIDE_BOOK) {
        m_sideBar.SetRange(m_pTickHistory ? m_pTickHistory->GetCount() : 0);
        m_sideBar.SetPos(0);
    } else if (tab == SIDE_QUEUE) {
        CStk::ExtMap queues;
        m_spStk->CopyExtMap(queues);
        int sums[2] = {}, largest[2] = {};
        for (const auto& [key, entry] : queues) {
            // One key that starts with neither A nor B calls the whole change off: the return
            // comes before the range and m_nSideTab are touched, so the old tab stays.
            if (key.empty() || (key[0] != 'A' && key[0] != 'B'))
                return;
            const int side = key[0] == 'A' ? 0 : 1;
            const int n = static_cast<int>(entry.brokers.size());
            sums[side] += n;
            largest[side] = std::max(largest[side], n);
        }
        // Each side needs its brokers plus the size of its largest queue, and the longer side
        // decides. Queues of 4, 2 and 6 on A give 12 + 6 = 18; 10 brokers with a largest queue of
        // 5 on B give 15, so the range is 18.
        m_sideBar.SetRange(std::max(sums[0] + largest[0], sums[1] + largest[1]));
        m_sideBar.SetPos(0);
    } else
        return;
    m_nSideTab = tab;
    RecalcLayout(m_rcPanel.left, m_rcPanel.top, m_rcPanel.right, m_rcPanel.bottom, bRepaint);
}

void CStkInfoPanel::SetStock(const StkHandle& stk)
{
    // An empty handle only clears the header; the security, pages and data from before stay in
    // place.
    if (!stk) {
        m_strHeader.clear();
        return;
    }
    // Has to be read before the base class takes the new security, as the two are compared further
    // down to decide on a new layout.
    const bool wasIndex = m_spStk && m_spStk->IsIndex();
    CStkInfoPanelBase::SetStock(stk);
    // The previous security's tick history is dropped, which also empties the tables built from
    // ticks; a later SetTickHistory has to supply the new one.
    SetTickHistory(nullptr);
    BuildPageList();
    m_pOptionsWnd = nullptr;
    m_pOptCalc = nullptr;
    m_bStockSet = 1;
    m_bHoldings = stk->HasFlag(STK_FLAG_FORMULA_INDEX) ? 1 : 0;
    if (stk->IsIndex() != wasIndex)
        RecalcLayout(m_rcPanel.left, m_rcPanel.top, m_rcPanel.right, m_rcPanel.bottom, FALSE);
    m_pCost->SetStock(stk);
    m_pCost->SetCapital(stk->GetCapital(false));
    if (m_nPage == PAGE_PERIOD && m_host.GetPeriodKind() == kIntradayPeriod)
        m_host.RequestStkData(stk, kMiniChartDataKind, 0);
    FollowStockOnInOutPage();
}

void CStkInfoPanel::SetTickHistory(const CStkHisData* pTicks)
{
    m_pTickHistory = pTicks;
    // The zero counts of the fresh tables are what makes SetPage and PreparePage build the levels
    // and the price/volume table again.
    m_pPriceVol = std::make_unique<CPriceVolData>();
    m_pLevels = std::make_unique<CPriceVolData>();
    m_pPositions = std::make_unique<CPriceVolData>();
}

void CStkInfoPanel::SetHisData(CStkHisData* pBars)
{
    m_pHisData = pBars;
    const int count = pBars ? pBars->GetCount() : 0;
    // Taking the address of bar 0 needs at least one bar, hence null and 0 for an empty or absent
    // history. With bars present, the cursor then moves to the newest one.
    m_pCost->SetBars(count > 0 ? &(*pBars)[0] : nullptr, count);
    SetCursorBar(count - 1);
}

void CStkInfoPanel::SetCursorBar(int index)
{
    if (!m_pHisData)
        return;
    m_nCursorBar = index;
    // The view's cursor may stand in the room right of the last bar.
    m_pCost->SetLast(std::min(index, m_pHisData->GetCount() - 1));
    if (index >= 0 && index < m_pHisData->GetCount())
        m_fCursorClose = (*m_pHisData)[index].fClose;
}

// Tells whether the current page depends on the cursor's bar, after bringing its data up to date;
// repainting is left to the caller. The commentary page needs no refresh here, yet counts as
// dependent.
BOOL CStkInfoPanel::UpdateForCursor()
{
    if (m_nPage == PAGE_COST) {
        ComputeCostDistribution();
        return TRUE;
    }
    if (m_nPage == PAGE_PRICE_VOLUME && m_bHoldings) {
        LoadHoldings();
        return TRUE;
    }
    return m_nPage == PAGE_COMMENTARY;
}

void CStkInfoPanel::ComputeCostDistribution()
{
    // Under four bars nothing is computed and m_pCost is left untouched.
    if (!m_pHisData || m_pHisData->GetCount() < kMinCostBars)
        return;
    const int count = m_pHisData->GetCount();
    if (m_nCursorBar >= 0 && m_nCursorBar < count)
        m_fCursorClose = (*m_pHisData)[m_nCursorBar].fClose;
    // The start depends on the cursor, not on the number of bars: cursor 1000 still begins at bar
    // 0, cursor 1001 at bar 500. A start date in the options overrides both, and a negative search
    // result becomes 0.
    int first = m_nCursorBar <= kCostBarLimit ? 0 : kCostLateStart;
    if (Display().bCostFromDate)
        first = std::max(0, m_pHisData->FindTime(Display().tCostStartDate, 0, 0));
    m_nCostFirst = first;
    m_pCost->SetRange(first, count - 1);
    m_pCost->SetLast(std::min(m_nCursorBar, count - 1));
    m_pCost->Compute();
}

void CStkInfoPanel::LoadHoldings()
{
    if (!m_pHoldings)
        m_pHoldings = std::make_unique<CHoldStks>();
    // Cleared before the checks, so a security that is no custom index or has no bars ends with an
    // empty list instead of the earlier holdings.
    m_pHoldings->Clear();
    const CStkData* store = GetStkData();
    const CCustomIndexBase* index = store && m_spStk ? store->FindCustomIndex(m_spStk) : nullptr;
    if (!m_pHisData || m_pHisData->GetCount() == 0 || !index)
        return;
    // The check above guarantees at least one bar, which clamp needs for a valid range. A cursor
    // of -1 reads bar 0, one past the end reads the last bar.
    const int bar = std::clamp(m_nCursorBar, 0, m_pHisData->GetCount() - 1);
    index->FillHoldings(*m_pHoldings, (*m_pHisData)[bar].time);
}

void CStkInfoPanel::RecalcPageData(BOOL bOther)
{
    if (!bOther) {
        if (m_spStk)
            m_pCost->SetCapital(m_spStk->GetCapital(false));
        m_pCost->LoadSettings();
        ComputeCostDistribution();
    } else
        CalcCounterClockwise();
    m_host.RepaintInfoPanel(CInfoPanelHost::PART_ALL);
}

void CStkInfoPanel::SetCostSnapshot(BOOL bOn)
{
    m_bCostSnapshot = bOn;
    m_nSnapshotRows = 0;
    if (!bOn)
        return;
    if (m_nPage != PAGE_COST)
        SetPage(PAGE_COST, TRUE);
    // The options may ask for more rows than the copy holds.
    m_nSnapshotRows = std::min(m_pCost->GetRows(), kCostSnapshotFloats);
    for (int row = 0; row < m_nSnapshotRows; ++row)
        m_costSnapshot[static_cast<size_t>(row)] = m_pCost->GetDensity(row);
    const bool onBar = m_pHisData && m_nCursorBar >= 0 && m_nCursorBar < m_pHisData->GetCount();
    m_tSnapshot = onBar ? (*m_pHisData)[m_nCursorBar].time : 0;
}

void CStkInfoPanel::SetSyncRecall(BOOL bOn, BOOL bRepaint)
{
    m_bSyncRecall = bOn;
    if (!bOn && m_nPage != PAGE_BROKER)
        SetPage(PAGE_TREND, bRepaint);
}

void CStkInfoPanel::PaintCursorQuote(CDC* pDC, int index)
{
    const int p = m_host.GetPeriodKind();
    // On these pages or periods, or before the quote was painted, only the cursor is noted; the
    // commentary page then repaints its body and the special page the whole panel, the rest
    // nothing.
    if ((m_nPage > PAGE_POSITIONS && m_nPage != PAGE_FLOW) || !m_bQuotePainted ||
        (p != kIntradayPeriod && p != kTickPeriod)) {
        m_nPageCursor = index;
        if (m_nPage == PAGE_COMMENTARY)
            m_host.RepaintInfoPanel(CInfoPanelHost::PART_BODY);
        else if (m_nPage == PAGE_SPECIAL)
            m_host.RepaintInfoPanel(CInfoPanelHost::PART_ALL);
        return;
    }
    if (!m_spStk)
        return;
    // The time stays 0 when the cursor is on or past the last intraday bar, or when the tick chart
    // has no bars.
    time32_t t = 0;
    const bool secondSet = m_pOwner && m_pOwner->IsReplayOrRecall();
    if (p == kIntradayPeriod) {
        const CStkHisData* bars = m_host.GetIntradayBars();
        // A negative index takes the time at the full count of trading minutes plus 59 seconds.
        // Otherwise a bar takes the time of the next minute index, so bar 4 uses index 5.
        if (index < 0)
            t = MinuteIndexToTime(*m_spStk, m_spStk->GetTradeMinutes(), secondSet) + 59;
        else if (bars && bars->GetCount() > 0)
            t = index >= bars->GetCount() - 1 ? 0 : MinuteIndexToTime(*m_spStk, index + 1, secondSet);
        else
            t = MinuteIndexToTime(*m_spStk, index + 1, secondSet);
    } else if (const CStkHisData* bars = m_host.GetTickChartBars(); bars && bars->GetCount() > 0) {
        const int last = bars->GetCount() - 1;
        // The newest tick, and any position right of it, uses its time plus one second; earlier
        // ticks use their exact time, and a negative index reads the first. With 100 ticks, index
        // 99 and index 120 give the same result.
        t = index > last ? (*bars)[last].time + 1 : (*bars)[std::max(0, index)].time + (index == last ? 1 : 0);
    }
    m_tHeader = t;
    PaintQuoteArea(pDC, t, p == kTickPeriod ? index : -1);
    m_host.RepaintInfoPanel(CInfoPanelHost::PART_BODY);
}

void CStkInfoPanel::ApplyColors()
{
    CStkInfoPanelBase::ApplyColors();
    m_pMiniChart->ApplySeriesColors();
    const int entries[] = {CLR_COST_PROFIT, CLR_COST_TRAPPED, CLR_COST_AVERAGE};
    for (size_t i = 0; i < m_costPens.size(); ++i) {
        // The pen objects are reused when this method runs again, so the old pen is released
        // first. Pens 0 to 2 are one pixel wide; from 3 on the same colours repeat at two pixels.
        m_costPens[i].DeleteObject();
        m_costPens[i].CreatePen(PS_SOLID, i < 3 ? 1 : 2, ChartColor(entries[i % 3]));
    }
    CalcQuoteAreaHeight();
}
