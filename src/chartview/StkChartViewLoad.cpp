// Taking a security and a period, loading their bars and handing them to the charts.
#include <algorithm>
#include <cmath>

#include "BaseObject/QuoteIntoBar.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkReport.h"
#include "BaseObject/StkTickets.h"
#include "BaseObject/TradeDayTime.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "Wfl/PublishedValues.h"
#include "chart/CandleSeries.h"
#include "app/GlobalSettings.h"
#include "chart/ChartAxis.h"
#include "chart/DateTimeAxis.h"
#include "chart/StkDynaChart.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartViewDefaults.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/StkChartBrowse.h"
#include "chartview/StkChartView.h"
#include "drawing/DrawObject.h"
#include "formulas/IndiTmplArray.h"
#include "foundation/ProgramObject.h"
#include "foundation/TimeHelpers.h"
#include "platform/sys/UiService.h"
#include "platform/ui/FrameWnd.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "platform/ui/WinApp.h"
#include "settings/OptionSlots.h"
#include "trading/orderlink/PlugAutoTrade.h"

namespace {

constexpr const char* kDrawingUnfinished = "畫線操作未完成";
constexpr const char* kHiddenCaption = "品種名稱 品種代碼";

// The order carries meaning: SetPeriod checks the range from first to last, and tests such as "at
// least PERIOD_DAY" compare the numbers.
enum : int { PERIOD_DYNA = 1, PERIOD_TICKS = 2, PERIOD_MIN1 = 3, PERIOD_DAY = 8, PERIOD_MULTIDAY = 12,
             PERIOD_MULTIMIN = 13, PERIOD_MULTISEC = 14 };

tagMULTIDAY_OPTION MultiPeriodSettings()
{
    if (const CGlobalSettings* settings = CProgramObject<CGlobalSettings>::Get())
        return settings->MultiDayOption;
    // Without a settings object in the program, the defaults of a freshly made one apply.
    return CGlobalSettings().MultiDayOption;
}

}  // namespace

// Larger values keep fewer decimals. 12.34567 falls in the four-decimal band: 123456.7 + 0.5 is
// cut to 123457, giving 12.3457. The sign is put back at the end, so negative values round the
// same way: -12.3457.
float CStkChartView::RoundForDisplay(float fValue)
{
    const double magnitude = std::fabs(fValue);
    const int decimals = magnitude < 10 ? 5 : magnitude < 100 ? 4 : magnitude < 1000 ? 3 : 2;
    const double scale = std::pow(10.0, decimals);
    const double scaled = std::trunc(std::fabs(static_cast<double>(fValue)) * scale + 0.5) / scale;
    return static_cast<float>(fValue < 0 ? -scaled : scaled);
}

int CStkChartView::FindInPageList(const StkHandle& stk) const
{
    const auto it = std::find(m_pageList.begin(), m_pageList.end(), stk);
    return it == m_pageList.end() ? -1 : static_cast<int>(it - m_pageList.begin());
}

// A locked view keeps the list it has. Empty handles are left out, and so are securities that have
// a class binding but no report time yet.
void CStkChartView::SetPageList(const void* pSource, const StkArray& list)
{
    if (m_bLocked)
        return;
    m_pPageSource = pSource;
    m_nPageSourceKind = -1;
    m_pageList.clear();
    for (const StkHandle& stk : list)
        if (stk && (stk->GetReport().time != 0 || !stk->HasClassBinding()))
            m_pageList.push_back(stk);
}

void CStkChartView::SetBlock(CStkBlock* pBlock, const StkArray* pList)
{
    if (!pBlock || m_bLocked)
        return;
    SetPageList(pBlock, pList ? *pList : pBlock->GetStks());
    // Must follow SetPageList, which resets the kind to -1.
    m_nPageSourceKind = pBlock->GetKind();
}

// The securities of the security's market in its category.
void CStkChartView::SetCategoryPageList(const StkHandle& stk)
{
    SetPageList(dynamic_cast<const CStkMarket*>(stk->GetMarket()), GetCategoryStks(stk));
}

// Asks and also tells: a TRUE answer has already shown the message, so call it just when a change
// is about to happen. bForce lets the change through without a message.
BOOL CStkChartView::IsDrawingUnfinished(BOOL bForce) const
{
    // A three-point drawing waiting for its third point is still being placed.
    if (m_nDrawTool == 0 || (!m_bDrawArmed && !m_pDrawing) || bForce)
        return FALSE;
    AfxMessageBox(kDrawingUnfinished);
    return TRUE;
}

// Gives the new security to everything that refers to it before any bars are loaded: view,
// correlation table, document, axes, caption and page list. Loading comes next and the requests to
// the server last. A locked view, an empty handle or an unfinished drawing stops the change.
void CStkChartView::ChangeStock(StkHandle stk, BOOL bFindInList, BOOL bForce)
{
    // Zero keeps ReloadData from taking its "nothing traded" shortcut on the new security.
    m_dwLastRefresh = 0;
    if (m_bLocked || !stk)
        return;
    m_bCanReturn = FALSE;
    if (IsDrawingUnfinished(bForce))
        return;
    m_bChanging = TRUE;
    SetViewStock(stk);
    m_CorrTbl.m_spStk = stk;
    m_CorrTbl.Load();
    m_pMarket = dynamic_cast<CStkMarket*>(stk->GetMarket());
    if (auto* pDoc = dynamic_cast<CStkDoc*>(GetDocument()))
        pDoc->SetCurStk(stk);
    const int decimals = stk->GetPriceDecimals();
    // The view's own axis can be null or the same as one of the other two; setting it twice does
    // no harm.
    for (CChartAxis* pAxis : {m_pYAxis, m_pMainChart->m_pYAxis, m_pDynaChart->m_pYAxis})
        if (pAxis)
            pAxis->m_nDecimals = decimals;
    // The time axes place future bars in the security's trading hours.
    tagTRADE_TIME* pHours = m_pMarket ? m_pMarket->GetTradeTime() : nullptr;
    for (CDateTimeAxis* pAxis : {m_pXAxis, m_pMainChart->GetTimeAxis(), static_cast<CDateTimeAxis*>(m_pDynaChart->m_pXAxis)}) {
        if (pAxis) {
            pAxis->m_spStk = stk;
            pAxis->m_pMarket = pHours;
        }
    }
    UpdateCaption();
    if (bFindInList) {
        // A security outside the current list gives -1 and drops that list's source, so the
        // category list is built just below and the index looked up again in it.
        m_nPageIndex = FindInPageList(stk);
        if (m_nPageIndex < 0)
            m_pPageSource = nullptr;
    }
    if (!m_pPageSource) {
        SetCategoryPageList(stk);
        m_nPageIndex = FindInPageList(stk);
    }
    if (m_bBrowse && m_pBrowse->GetLayout() != CStkChartBrowse::LAYOUT_STOCKS) {
        m_pBrowse->PlaceStock(stk, m_nPageIndex);
    } else {
        if (m_bBrowse) {
            // A security of its own leaves the side-by-side grid for its charts, loaded at once.
            m_bBrowse = FALSE;
            // The flag must be cleared first, because LayoutCharts hands the whole area to the
            // grid while it is set.
            RecalcLayout();
        }
        PanelStockChanged();
        LoadInfoMine(stk, FALSE, FALSE);
        ReloadCharts(FALSE, TRUE);
        RepostSpecialCharts();
    }
    m_bStockSet = TRUE;
    m_bChanging = FALSE;
    // A composite index is computed here from its members: the driver has nothing of it.
    if (!stk->IsCustomIndex()) {
        if (!m_bDyna)
            PostStkRequest(1);
        // Recalled history is not topped up with current data.
        if (!m_bBrowse && !m_owner.IsHistoryRecalled())
            RequestMissingData();
        RequestStkData(stk, 23);
        if (!stk->IsIndex())
            PostStkRequest(0);
    }
    if (CWnd* main = AfxGetMainWnd(); main && main->GetSafeHwnd())
        PostStkMessage(main->GetSafeHwnd(), WM_STK_SHOWN, 0, stk);
    // Under synchronised recall the other windows follow the new security to the cursor's day.
    if (m_bSyncRecall && m_bInfoPanel && !m_bDyna)
        SendCommand(ID_HISTORY_RECALL);
}

// The window's caption names the security, but for the replay's training form.
void CStkChartView::UpdateCaption()
{
    CFrameWnd* pFrame = GetParentFrame();
    if (!pFrame || !m_stock)
        return;
    const std::string caption = m_owner.HidesIdentity() ? std::string(kHiddenCaption)
                                                         : m_stock->GetName() + " " + m_stock->GetStkLabel();
    std::string shown;
    pFrame->GetWindowText(shown);
    // This runs on reloads too, so the caption is written only when it differs.
    if (shown != caption)
        pFrame->SetWindowText(caption.c_str());
}

// Sets the period on the view, the main chart, the defaults and the grid, then loads. An unknown
// period or an unfinished drawing leaves the old one in place.
void CStkChartView::SetPeriod(int nPeriod, BOOL bReload)
{
    m_dwLastRefresh = 0;
    if (nPeriod < PERIOD_DYNA || nPeriod > PERIOD_MULTISEC || IsDrawingUnfinished(FALSE))
        return;
    // Compared before m_bDyna is overwritten. Only a move between intraday and K-line changes the
    // layout; day to week doesn't.
    const bool modeChanged = (m_bDyna != FALSE) != (nPeriod == PERIOD_DYNA);
    // Stays -1 unless the multi-period settings match one of the combinations below: 2 minutes in
    // unit 1 gives 3, and 4 minutes gives 4.
    m_nSubPeriod = -1;
    const tagMULTIDAY_OPTION multi = MultiPeriodSettings();
    if (nPeriod == PERIOD_MULTIDAY) {
        m_pMainChart->m_nPeriodMul = multi.nSolarCount;
        if (multi.nCalendar == 0 && multi.nSolarKind <= 1)
            m_nSubPeriod = multi.nSolarKind;
        else if (multi.nCalendar == 1 && multi.nLunarKind == 4)
            m_nSubPeriod = 2;
    } else if (nPeriod == PERIOD_MULTIMIN) {
        m_pMainChart->m_nPeriodMul = multi.nMultiMinutes;
        if (multi.nMinuteUnit == 1 && (multi.nMultiMinutes == 2 || multi.nMultiMinutes == 4))
            m_nSubPeriod = multi.nMultiMinutes == 2 ? 3 : 4;
    } else if (nPeriod == PERIOD_MULTISEC) {
        m_pMainChart->m_nPeriodMul = multi.nMultiSeconds;
    }
    m_nPeriod = nPeriod;
    m_bDyna = nPeriod == PERIOD_DYNA;
    // Intraday leaves the main chart's period alone, so OnEnterKey can return to it.
    if (!m_bDyna)
        m_pMainChart->m_nPeriod = nPeriod;
    if (modeChanged)
        RecalcLayout();
    CChartViewDefaults::Get().nPeriod = m_nPeriod;
    m_pBrowse->m_nPeriodKind = nPeriod;
    if (m_bBrowse) {
        m_pBrowse->SetPeriod();
        return;
    }
    UpdateAxes();
    if (nPeriod == PERIOD_DYNA || nPeriod == PERIOD_TICKS)
        m_pMainChart->RemoveAddedCandles();
    if (!m_bDyna) {
        ReloadCharts(TRUE, bReload);
    } else if (bReload && m_stock) {
        LoadIntradayBars();
        Redraw(nullptr, TRUE);
    }
    if (bReload)
        RepostSpecialCharts();
    RequestMissingData();
}

void CStkChartView::UpdateAxes()
{
    // Every K-line chart keeps the main chart's time axis, in intraday mode too.
    m_pXAxis = m_pMainChart->GetTimeAxis();
    // The value axis follows the chart on show, so LoadHistory puts its price mark on the main
    // chart's axis in K-line mode.
    m_pYAxis = m_bDyna ? m_pDynaChart->m_pYAxis : m_pMainChart->m_pYAxis;
}

// Indicator templates bound to periods and securities join with the template library.
void CStkChartView::ReloadCharts(BOOL bPeriodChanged, BOOL bReload)
{
    // A bound template takes over the charts; the one applied last only reloads.
    const CIndiTmplArray* templates = CProgramObject<CIndiTmplArray>::Get();
    if (!m_bDyna && m_stock && templates)
        if (CIndiTmpl* pTmpl = templates->ChooseTemplate(*m_stock, m_nPeriod)) {
            TakeBoundTemplate(pTmpl);
            return;
        }
    if (bPeriodChanged) {
        // The charts still carry a template bound to the period just left; with none bound to the
        // new one they go back to the default before the saved parameters are applied.
        if (m_bPeriodTemplate)
            RestoreDefaultTemplate();
        ApplySavedParams();
        if (bReload)
            LoadHistory(nullptr, TRUE, TRUE, FALSE);
        return;
    }
    if (m_bDyna || !m_bPeriodTemplate)
        ReloadData(TRUE, FALSE);
    else
        RestoreDefaultTemplate();
}

void CStkChartView::ReloadData(BOOL bReset, BOOL bIncremental)
{
    const int rightSpace = std::clamp(static_cast<int>(GetOptionValue(EOption::RightMargin)), 1, 300);
    if (rightSpace != m_nRightSpace) {
        m_nRightSpace = rightSpace;
        // One more than the margin, so even the closest zoom has room for a real bar beside the
        // empty slots: a margin of 30 gives 31, a margin of 5 gives 10.
        m_nMinBars = std::max(10, m_nRightSpace + 1);
    }
    UpdateAxes();
    if (!m_stock)
        return;
    // Nothing traded since the last look: only the quote is shown again.
    const tagSTK_REPORT& quote = m_stock->GetReport();
    // The comparison has to come before the two lines that store the new values.
    const bool quoteChanged = quote.fLast != m_fSeenLast || quote.fVolume != m_fSeenVolume;
    m_fSeenLast = quote.fLast;
    m_fSeenVolume = quote.fVolume;
    // All three conditions are needed. ChangeStock and SetPeriod zero m_dwLastRefresh, which
    // forces a full load even if price and volume happen to be the same.
    if (bIncremental && !quoteChanged && m_dwLastRefresh != 0) {
        OnStkChanged(0, 0);
        return;
    }
    UpdateCaption();
    if (m_bDyna) {
        LoadIntradayBars();
        Redraw(nullptr, TRUE);
        return;
    }
    LoadHistory(nullptr, TRUE, bReset, bIncremental);
}

// Today's minute bars from the security's ticks.
void CStkChartView::LoadIntradayBars()
{
    // Callers make sure there is a security. One without a market gets no bars, and the chart is
    // handed an empty pointer.
    m_pDynaChart->SetStock(m_stock);
    std::unique_ptr<CStkHisData> bars;
    if (CStkMarketBase* pMarket = m_stock->GetMarket())
        bars = pMarket->BuildTickBars(m_stock, PERIOD_DYNA, 0);
    // Decided before SetHisData, because the chart computes as it takes the bars.
    m_pDynaChart->m_bRecalcFormula = CanRecalcNow(TRUE);
    // The panel trims an index's repeats after the close before the chart computes on them.
    if (m_pInfoPanel)
        m_pInfoPanel->SetIntradayBars(bars.get());
    // The chart owns the bars from here and the local pointer is empty, so the view and the panel
    // take theirs from the chart again.
    m_pDynaChart->SetHisData(std::move(bars));
    m_pHisData = m_pDynaChart->GetHisData();
    ReloadDrawings(TRUE);
    if (m_pInfoPanel)
        m_pInfoPanel->SetIntradayBars(m_pHisData);
}

// Bars adjusted backwards over ex-rights, and simulated bars, are always loaded whole. So is a
// history whose last bar is not of the trading date (loaded before the day's first quote): the
// whole load gives the quote a bar of its own instead of moving the day before.
BOOL CStkChartView::CanUpdateInPlace() const
{
    if (!m_stock || !m_pHisData || m_pHisData->GetCount() == 0 || m_nPeriod != PERIOD_DAY)
        return FALSE;
    const time32_t day = GetStkTradeDate(*m_stock);
    // A trade date of 0 is unknown, and the comparison is skipped.
    if (day != 0 && CompareTimeInCycle(m_pHisData->Last().time, day, PERIOD_DAY, 0) != 0)
        return FALSE;
    const CStk::SplitList splits = m_stock->GetSplits();
    const bool hasSplits = splits && !splits->empty();
    if ((m_bAdvAdjust || IsOptionOn(EOption::SplitBackward)) && hasSplits)
        return FALSE;
    return m_stock->GetSimulatedBars().empty();
}

// The day's quote in the last day bar.
void CStkChartView::MergeQuoteIntoLastBar()
{
    // Needs at least one bar, which CanUpdateInPlace has checked.
    MergeQuoteIntoBar((*m_pHisData)[m_pHisData->GetCount() - 1], m_stock->GetReport());
}

// Takes bars given by the caller, loads them from the security, or merges the quote into the last
// bar when an incremental refresh allows it. With no data and bLoad FALSE the chart is emptied.
// All routes end in ApplyHistory and a redraw.
void CStkChartView::LoadHistory(std::unique_ptr<CStkHisData> pData, BOOL bLoad, BOOL bReset, BOOL bIncremental)
{
    m_bZoomed = FALSE;
    if (bIncremental && !pData && CanUpdateInPlace()) {
        MergeQuoteIntoLastBar();
    } else {
        m_dwLastRefresh = 0;
        if (!pData && bLoad && m_stock) {
            const int adjust = m_bAdjust ? (m_bAdvAdjust ? 2 : 1) : 0;
            const bool naturalDays = m_pXAxis && m_pXAxis->m_nScale != 0 && m_nPeriod >= PERIOD_DAY;
            pData = m_stock->GetPeriodData(m_nPeriod, m_nPeriod == PERIOD_MIN1 && m_bTodayMinutes ? -1 : 0, adjust, 0,
                                           0, true, naturalDays, true, m_pMainChart->m_nPeriodMul, 0);
        }
        m_bHasHistory = pData != nullptr && pData->GetCount() > 0;
        // Read before SetHisData replaces the old bars. A different count makes the old window
        // meaningless, so it is reset even if the caller didn't ask; with the same count the
        // caller's wish stands.
        const int oldCount = m_pHisData ? m_pHisData->GetCount() : -1;
        m_pMainChart->m_nTrainSplit = m_nPeriod > PERIOD_TICKS && m_bHasHistory && m_stock
                                          ? static_cast<int>(m_stock->GetSimulatedBars().size())
                                          : 0;
        m_pMainChart->SetHisData(std::move(pData));
        // Fetched again, since the pointer held until now belonged to the replaced bars.
        m_pHisData = m_pMainChart->GetHisData();
        if (!m_pHisData || m_pHisData->GetCount() != oldCount)
            bReset = TRUE;
        ++m_nFullLoads;
    }
    if (m_bHasHistory) {
        const float close = m_pHisData->Last().fClose;
        if (m_pYAxis)
            m_pYAxis->m_fMarkPrice = close;
        // A wider price label changes the axis width and lays the charts out again, so this
        // precedes placing the bars.
        FitAxisWidth(close);
    } else if (m_pYAxis) {
        m_pYAxis->m_fMarkPrice = 0.0f;
    }
    ApplyHistory(bReset);
    Redraw(nullptr, TRUE);
}

// What SYSPARAM reads of the view: the cursor and the visible bars (counted from 1), and the
// visible candles' range and the cursor bar's close.
void CStkChartView::PublishViewValues()
{
    PublishedValueMap values{{0, static_cast<float>(m_nCursorBar + 1)},
                             {1, static_cast<float>(m_nFirstBar + 1)},
                             {2, static_cast<float>(m_nLastBar + 1)}};
    CCandleSeries& candles = *m_pMainChart->m_pCandles;
    // Brings the candles' visible range up to date before it is tested and searched for extremes.
    candles.CalcVisibleRange();
    float lo = 0.0f;
    float hi = 0.0f;
    if (candles.m_nFirstVisible >= 0 && candles.GetVisibleExtremes(&lo, &hi, FALSE)) {
        // The cursor can stand off the bars; value 5 is then 0. With no visible candles, values 3
        // to 5 are not published at all.
        const bool inBars = m_pHisData && m_nCursorBar >= 0 && m_nCursorBar < m_pHisData->GetCount();
        values[3] = RoundForDisplay(lo);
        values[4] = RoundForDisplay(hi);
        values[5] = inBars ? RoundForDisplay((*m_pHisData)[m_nCursorBar].fClose) : 0.0f;
    }
    PublishValues(GetChartOwner(), values);
}

void CStkChartView::ApplyHistory(BOOL bReset)
{
    // The window comes first because the published values are read from it, and those come before
    // the recalculation because formulas can read them. Scaling waits until the charts have their
    // new results.
    PlaceBarWindow(bReset);
    PublishViewValues();
    const BOOL recalc = CanRecalcNow(TRUE);
    for (CStkChart* pChart : m_charts) {
        // Without a recalculation the lower charts still have to let go of the old bars. The main
        // chart is skipped, as LoadHistory has already given it the new ones.
        if (recalc)
            pChart->RecalcAll();
        else if (m_pHisData && pChart != m_pMainChart)
            pChart->PassHisData(m_pHisData);
    }
    if (recalc)
        ++m_nRecalcs;
    PLUG_AUTOTRADE::SendChartPositions(this);
    AutoScale(TRUE);
    ReloadDrawings(TRUE);
    // The marks sit on the new bars.
    LoadInfoMine(nullptr, TRUE, FALSE);
    PanelHistoryLoaded();
}
