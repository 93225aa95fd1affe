// The chart view's context menus: which menu opens where, and what is ticked, greyed, renamed
// or added for the moment it opens.
#include <algorithm>
#include <initializer_list>
#include <memory>

#include "BaseObject/Stk.h"
#include "BaseObject/StkMarketBase.h"
#include "chart/CandleSeries.h"
#include "chart/ChartAxis.h"
#include "chart/DateTimeAxis.h"
#include "chart/SeriesGroup.h"
#include "chart/StkDynaChart.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartFormulaCommands.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/StkChartBrowse.h"
#include "chartview/StkChartView.h"
#include "drawing/DrawKinds.h"
#include "drawing/DrawObject.h"
#include "formulas/Formula.h"
#include "formulas/FormulaTree.h"
#include "foundation/ProgramObject.h"
#include "platform/res/ResString.h"
#include "platform/sys/CmdUI.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "res/ChartMenuRes.h"
#include "settings/OptionSlots.h"

namespace {

// Builds the chart view's context menus and adjusts them to the view's state just before they
// open. ShowContextMenu asks PrepareContextMenu for a pop-up, which passes the request to one
// builder; the builder loads a resource into the caller's CMenu, ticks, greys, renames, removes or
// inserts items, and returns a submenu of it, or null for no menu. The object menu has its own
// chain of choices, from a selected drawing through title, axes and series to the bare chart. Some
// builders also write the view's selection or range members, and those values stay set after the
// menu closes.
constexpr UINT ID_HUNT = 33174;
constexpr UINT ID_UPDATE_DATA = 33119;
constexpr int kPeriodDay = 8;
constexpr int kPeriodMin5 = 4;
constexpr int kPeriodMin1 = 3;
constexpr UINT kMakeCommonText = 63004;          // "設為常用"
constexpr UINT kUnmakeCommonText = 63005;        // "取消常用"
constexpr int kCommonColumnRows = 20;            // a new menu column after this many indicators
// End of the range that the intraday menu stores together with a start of 0.
constexpr int kWholeDayRange = 10240;
constexpr const char* kIndicatorPicker = "選擇技術指標";
constexpr const char* kTradePicker = "選擇交易系統指標";

// Works by command id, which Windows also looks up in nested submenus; an id the pop-up lacks
// changes nothing.
void Check(CMenu& menu, UINT nID, BOOL bOn) { menu.CheckMenuItem(nID, MF_BYCOMMAND | (bOn ? MF_CHECKED : MF_UNCHECKED)); }
void Grey(CMenu& menu, UINT nID, BOOL bGrey) { menu.EnableMenuItem(nID, MF_BYCOMMAND | (bGrey ? MF_GRAYED : MF_ENABLED)); }

// Tracked pop-ups do not ask the view's update handlers; these items take their state from them.
void GreyUnavailable(CMenu& menu, CCmdTarget& view, std::initializer_list<UINT> ids)
{
    for (const UINT id : ids) {
        // A fresh CCmdUI for each id keeps one handler's answer from carrying over to the next.
        // The FALSE below means that a missing handler does not by itself disable the item.
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(&view, FALSE);
        Grey(menu, id, !ui.m_bEnabled);
    }
}
void Remove(CMenu& menu, UINT nID) { menu.DeleteMenu(nID, MF_BYCOMMAND); }
// The id is passed twice, to find the item and to keep its command. ModifyMenu replaces the item's
// state too, so ticks and greying must come after a rename.
void Rename(CMenu& menu, UINT nID, const char* text) { menu.ModifyMenu(nID, MF_BYCOMMAND | MF_STRING, nID, text); }

// The selection kind of a title on the main chart: 0 its first formula group, 1..3 its
// screening, trade-signal and colour K-line layers; -1 for no title of the main chart.
int MainTitleKind(const CStkMainChart& main, const CSeriesGroup* pTitle)
{
    if (!pTitle)
        return -1;
    // The empty test must come first, as front() on an empty vector is undefined. A title of a
    // later formula group matches nothing here and ends as -1.
    if (!main.m_groups.empty() && pTitle == main.m_groups.front().get())
        return 0;
    // The order fixes the numbers: the trade group sits at index 1 and gives 2, which
    // LayerOrCandleMenu compares with LAYER_TRADE + 1. An absent layer is null and cannot match,
    // since pTitle is not null here.
    const CSeriesGroup* layers[] = {main.m_pExplGroup.get(), main.m_pTradeGroup.get(), main.m_pColorKGroup.get()};
    for (int i = 0; i < 3; ++i)
        if (pTitle == layers[i])
            return i + 1;
    return -1;
}

// A null group counts as not containing the series, so callers can pass a layer that was never
// built.
BOOL InGroup(const CSeriesGroup* pGroup, const CChartSeries* pSeries)
{
    return pGroup && std::find(pGroup->m_arrSeries.begin(), pGroup->m_arrSeries.end(), pSeries) != pGroup->m_arrSeries.end();
}

// Block kinds whose members a user may take out of the list being paged.
BOOL IsEditableBlockKind(int kind) { return (kind >= 0 && kind <= 3) || kind == '!' || kind == '"'; }

}  // namespace

// Returns a pop-up that lives inside the caller's menu, so that CMenu must outlive its use. Browse
// mode is settled first: there MENU_BROWSE alone gives a menu, and outside it MENU_BROWSE reaches
// the default case and gives none.
CMenu* CStkChartView::PrepareContextMenu(int nMenu, CPoint pt, CMenu& menu, UINT& nFlags)
{
    // Set before any return, so the caller has valid flags even when no menu results.
    nFlags = TPM_LEFTALIGN | TPM_RIGHTBUTTON;
    if (m_bBrowse)
        return nMenu == MENU_BROWSE ? BrowseMenu(menu) : nullptr;
    switch (nMenu) {
    case MENU_PERIOD:
        return PeriodMenu(menu);
    case MENU_INFO_COLUMN:
        return InfoColumnMenu(menu);
    case MENU_RANGE:
        return RangeMenu(menu);
    case MENU_OBJECT:
        // The object menu opens upwards from the click, its bottom edge at the point.
        nFlags |= TPM_BOTTOMALIGN;
        // A selected drawing outranks the intraday menu; ObjectMenu then goes straight to the
        // drawing's own menu.
        if (m_bDyna && !m_pSelDraw)
            return IntradayMenu(menu);
        return ObjectMenu(pt, menu);
    default:
        return nullptr;
    }
}

void CStkChartView::ShowContextMenu(int nMenu, CPoint pt)
{
    // Owns the loaded resource and has to stay in scope until TrackPopupMenu returns, because
    // pPopup is a part of it.
    CMenu menu;
    UINT nFlags = 0;
    CMenu* pPopup = PrepareContextMenu(nMenu, pt, menu, nFlags);
    // The window test follows the preparation, so the selection changes made by the builders
    // happen even without a window.
    if (!pPopup || !GetSafeHwnd())
        return;
    // The builders hit-test in client coordinates, while TrackPopupMenu wants screen ones; hence
    // the conversion of a copy after the menu is chosen.
    CPoint screen = pt;
    ClientToScreen(&screen);
    pPopup->TrackPopupMenu(nFlags, screen.x, screen.y, this);
}

// The resource is a menu bar whose entries are the pop-ups, and nPopup counts them from 0. Null
// means that the resource did not load or has no such submenu.
CMenu* CStkChartView::LoadPopup(CMenu& menu, int nResource, int nPopup)
{
    if (!menu.LoadMenu(static_cast<UINT>(nResource)))
        return nullptr;
    return menu.GetSubMenu(nPopup);
}

void CStkChartView::TickPeriods(CMenu& menu) const
{
    // Periods count from 1: period 8 ticks ID_PERIOD_FIRST + 7.
    for (UINT id = ID_PERIOD_FIRST; id <= ID_PERIOD_LAST; ++id)
        Check(menu, id, static_cast<int>(id - ID_PERIOD_FIRST) + 1 == m_nPeriod);
    // Sub-periods count from 0, and a negative m_nSubPeriod clears all five ticks.
    for (UINT id = ID_SUB_PERIOD_FIRST; id < ID_SUB_PERIOD_FIRST + 5; ++id)
        Check(menu, id, m_nSubPeriod >= 0 && static_cast<int>(id - ID_SUB_PERIOD_FIRST) == m_nSubPeriod);
}

CMenu* CStkChartView::PeriodMenu(CMenu& menu)
{
    CMenu* pPopup = LoadPopup(menu, IDR_CHART_PERIOD_MENU, 0);
    if (pPopup)
        TickPeriods(*pPopup);
    return pPopup;
}

CMenu* CStkChartView::InfoColumnMenu(CMenu& menu)
{
    CMenu* pPopup = LoadPopup(menu, IDR_CHART_INFO_COLUMN_MENU, 0);
    if (!pPopup)
        return nullptr;
    Remove(*pPopup, ID_BOOK_QUEUE);
    Remove(*pPopup, ID_RELATED);
    Check(*pPopup, ID_INFO_PANEL, m_bInfoPanel);
    Check(*pPopup, ID_SIDE_AREA, m_bSide);
    return pPopup;
}

CMenu* CStkChartView::RangeMenu(CMenu& menu)
{
    // One resource holds both variants: pop-up 1 for the intraday chart, pop-up 0 for the others.
    CMenu* pPopup = LoadPopup(menu, IDR_CHART_RANGE_MENU, m_bDyna ? 1 : 0);
    if (!pPopup)
        return nullptr;
    Remove(*pPopup, ID_HUNT);
    if (m_bDyna)
        return pPopup;
    // A difference of 9 spans ten bars with both ends counted. Bars 5 to 14 can be zoomed; 5 to 13
    // leave the item grey.
    Grey(*pPopup, ID_ZOOM_RANGE, m_nRangeLast - m_nRangeFirst < 9);
    GreyUnavailable(*pPopup, *this, {ID_PATTERN_SCREENING, ID_TRADE_PROFIT, ID_BEST_PARAMS, ID_BEST_TRADE_SYSTEMS});
    return pPopup;
}

CMenu* CStkChartView::DrawingMenu(CMenu& menu)
{
    CMenu* pPopup = LoadPopup(menu, IDR_CHART_DRAWING_MENU, 0);
    if (!pPopup)
        return nullptr;
    // Needs a selected drawing; ObjectMenu calls this after testing m_pSelDraw.
    const int kind = m_pSelDraw->m_nKind;
    if (kind == DRAW_TEXT)
        Rename(*pPopup, ID_DRAWING_SETTINGS, "修改文本");
    Grey(*pPopup, ID_DRAWING_FONT, kind != DRAW_TEXT && kind != DRAW_SYMBOL);
    // The alert is offered for a plain line while the main chart is the current one.
    Grey(*pPopup, ID_TREND_LINE_ALERT, kind != DRAW_LINE || m_pCurChart != m_pMainChart);
    return pPopup;
}

CMenu* CStkChartView::PriceAxisMenu(CMenu& menu)
{
    CMenu* pPopup = LoadPopup(menu, IDR_CHART_PRICE_AXIS_MENU, 0);
    if (!pPopup)
        return nullptr;
    const CChartAxis& axis = *m_pMainChart->m_pYAxis;
    // The first two ticks come from program options, the third from this view, and the rest from
    // the main chart's own axis.
    Check(*pPopup, ID_BACKWARD_ADJUST, IsOptionOn(EOption::SplitBackward));
    Check(*pPopup, ID_PROPORTIONAL_ADJUST, IsOptionOn(EOption::SplitProportional));
    Check(*pPopup, ID_ADV_ADJUST, m_bAdvAdjust);
    Check(*pPopup, ID_CANDLES_ONLY, axis.m_bCandlesOnly);
    for (UINT id = ID_MAIN_AXIS_FIRST; id < ID_MAIN_AXIS_FIRST + 5; ++id)
        Check(*pPopup, id, static_cast<int>(id - ID_MAIN_AXIS_FIRST) == axis.m_nCoordType);
    Check(*pPopup, ID_MAIN_SCALE_FIRST, axis.m_nScale == 0);
    Check(*pPopup, ID_MAIN_SCALE_FIRST + 1, axis.m_nScale == 1);
    // Greying is separate from the tick above, so a scale already in use still shows its tick.
    Grey(*pPopup, ID_MAIN_SCALE_FIRST + 1, !AllowsLogScale());
    return pPopup;
}

CMenu* CStkChartView::TimeAxisMenu(CMenu& menu)
{
    CMenu* pPopup = LoadPopup(menu, IDR_CHART_TIME_AXIS_MENU, 0);
    if (!pPopup)
        return nullptr;
    const int calendar = m_pXAxis->m_nCoordType;
    Check(*pPopup, ID_SOLAR_DATES, calendar == 0);
    Check(*pPopup, ID_SOLAR_DATES + 1, calendar == 1);
    Check(*pPopup, ID_DAY_AXIS_FIRST, m_pXAxis->m_nScale == 0);
    Check(*pPopup, ID_DAY_AXIS_FIRST + 1, m_pXAxis->m_nScale == 1);
    Check(*pPopup, ID_TERM_LINES, m_pXAxis->m_bTermLines);
    // Term lines go with calendar type 1; with type 0 the item is grey but keeps its tick.
    Grey(*pPopup, ID_TERM_LINES, calendar != 1);
    return pPopup;
}

BOOL CStkChartView::AllowsLogScale() const
{
    // Without a security the log scale is allowed; a security with the spread flag rules it out.
    return !(m_stock && m_stock->HasFlag(STK_FLAG_SPREAD));
}

void CStkChartView::AppendCommonIndicators(CMenu& popup) const
{
    const CFormulaTree* library = CProgramObject<CFormulaTree>::Get();
    if (!library || library->m_aHot.empty())
        return;
    auto list = std::make_unique<CMenu>();
    list->CreatePopupMenu();
    int n = 0;
    for (const CFormula* pFormula : library->m_aHot) {
        // Items 20, 40 and so on start a new column. The n > 0 test is needed because 0 % 20 is
        // also 0.
        const UINT flags = MF_STRING | (n > 0 && n % kCommonColumnRows == 0 ? MF_MENUBREAK : 0);
        // The command id is the base plus the formula's own menu number, not its place in this
        // list, so reordering the list leaves the commands unchanged.
        list->AppendMenu(flags, static_cast<UINT_PTR>(kFormulaMenuIdBase + pFormula->m_nMenuId),
                         pFormula->m_strName.c_str());
        ++n;
    }
    // Detach hands the menu handle to the parent pop-up, which destroys it with itself. Without it
    // the wrapper's destructor would destroy a submenu still in use.
    popup.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(list->Detach()), "常用指標");
}

void CStkChartView::InsertFormulaPicker(CMenu& popup, UINT nPos, int nKind, const char* pszLabel) const
{
    const CFormulaTree* library = CProgramObject<CFormulaTree>::Get();
    if (!library)
        return;
    auto picker = std::make_unique<CMenu>();
    picker->CreatePopupMenu();
    library->BuildFormulaMenu(*picker, nKind);
    // Inserting by position moves the items from nPos on down by one. As in
    // AppendCommonIndicators, the handle passes to the pop-up.
    popup.InsertMenu(nPos, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(picker->Detach()), pszLabel);
}

CMenu* CStkChartView::IndicatorMenu(CMenu& menu)
{
    CStkChart* pChart = m_pDrawChart;
    // Null here lets ObjectMenu try its later choices instead of ending with no menu.
    if (!pChart || !pChart->m_pYAxis || pChart->m_groups.empty())
        return nullptr;
    CMenu* pPopup = LoadPopup(menu, IDR_CHART_OBJECT_MENU, CHART_POPUP_INDICATOR);
    if (!pPopup)
        return nullptr;
    Check(*pPopup, ID_REVERSE_AXIS, pChart->m_pYAxis->m_bReversed);
    Check(*pPopup, ID_OVERLAY_CANDLES, pChart->m_bOverlayCandles);
    const CFormulaTree* library = CProgramObject<CFormulaTree>::Get();
    const CFormula* pFormula = pChart->m_groups.front()->m_pFormula;
    // The first group's formula decides the wording: found in the common list, the item offers
    // removal, otherwise adding. No library or no formula reads as not common.
    const BOOL bCommon = library && pFormula &&
        std::find(library->m_aHot.begin(), library->m_aHot.end(), pFormula) != library->m_aHot.end();
    Rename(*pPopup, ID_MAKE_COMMON_FORMULA, LoadResString(bCommon ? kUnmakeCommonText : kMakeCommonText).c_str());
    Grey(*pPopup, ID_ADD_SUB_CHART, static_cast<int>(m_charts.size()) >= kMaxCharts);
    AppendCommonIndicators(*pPopup);
    int separator = 0;
    // Looks for the first separator so that the picker closes the leading block of items. If none
    // is met, the position equals the item count and the picker goes last.
    while (separator < pPopup->GetMenuItemCount() &&
           !(pPopup->GetMenuState(static_cast<UINT>(separator), MF_BYPOSITION) & MF_SEPARATOR))
        ++separator;
    InsertFormulaPicker(*pPopup, static_cast<UINT>(separator), FML_INDICATOR, kIndicatorPicker);
    return pPopup;
}

// bFull is TRUE for a selected series and FALSE for the bare chart; it matters for the K-line
// editing item alone.
CMenu* CStkChartView::MainChartMenu(CMenu& menu, BOOL bFull)
{
    CMenu* pPopup = LoadPopup(menu, IDR_CHART_OBJECT_MENU, CHART_POPUP_MAIN);
    if (!pPopup)
        return nullptr;
    TickPeriods(*pPopup);
    Check(*pPopup, ID_INDI_BAR, IsOptionOn(EOption::CommonIndicatorBar));
    Grey(*pPopup, ID_REMOVE_FROM_BLOCK, !IsPageSourceEditable());
    GreyUnavailable(*pPopup, *this, {ID_BLOCK_LINKS});
    if (!bFull) {
        Remove(*pPopup, ID_EDIT_KLINE);
    } else if (m_nPeriod != kPeriodDay && m_nPeriod != kPeriodMin5 && m_nPeriod != kPeriodMin1) {
        Remove(*pPopup, ID_EDIT_KLINE);
    }
    Remove(*pPopup, ID_UPDATE_DATA);
    // A chart without candles is shown as style 0, so the first style is ticked.
    const int style = m_pMainChart->m_pCandles ? m_pMainChart->m_pCandles->m_nStyle : 0;
    for (UINT id = ID_CANDLE_STYLE_FIRST; id <= ID_CANDLE_STYLE_FIRST + 5; ++id)
        Check(*pPopup, id, static_cast<int>(id - ID_CANDLE_STYLE_FIRST) == style);
    // Accumulation modes count from 1; any other value, such as 0, leaves the three items
    // unticked.
    for (UINT mode = 1; mode <= 3; ++mode)
        Check(*pPopup, ID_ACCUM_BASE + mode, static_cast<int>(mode) == m_pMainChart->m_nAccumMode);
    Grey(*pPopup, ID_CANCEL_ZOOM, !m_bZoomed);
    Check(*pPopup, ID_SYNC_RECALL, m_bSyncRecall);
    // Needs three things at once: a period of 8 or above, synchronised recall and loaded history.
    // Period 4 is grey even when the other two hold.
    Grey(*pPopup, ID_HISTORY_RECALL, m_nPeriod < kPeriodDay || !m_bSyncRecall || !m_bHasHistory);
    Check(*pPopup, ID_REVERSE_AXIS, m_pMainChart->m_pYAxis->m_bReversed);
    Check(*pPopup, ID_LOCK_RANGE, m_bLockRange);
    Check(*pPopup, ID_RANGE_STATE, m_pMainChart->m_bShowRange);
    Check(*pPopup, ID_LOCK_STOCK, m_bLocked);
    Check(*pPopup, ID_DRAW_AUTO_HIDE, IsOptionOn(EOption::DrawingsAutoHide));
    Check(*pPopup, ID_SWING_PRICES, IsOptionOn(EOption::SwingPoints));
    // The order matters: the indicator picker takes place 0, then the trade picker place 1 right
    // below it. The items above were addressed by id, so this shift does not disturb them.
    InsertFormulaPicker(*pPopup, 0, FML_INDICATOR, kIndicatorPicker);
    InsertFormulaPicker(*pPopup, 1, FML_TRADESYSTEM, kTradePicker);
    return pPopup;
}

BOOL CStkChartView::IsPageSourceEditable() const
{
    // A negative kind means that the page list has no editable source.
    return m_nPageSourceKind >= 0 && IsEditableBlockKind(m_nPageSourceKind);
}

CMenu* CStkChartView::ObjectMenu(CPoint pt, CMenu& menu)
{
    // The tests run from the most specific target to the least, and the first match wins, so their
    // order is the menu's priority.
    if (m_pSelDraw)
        return DrawingMenu(menu);
    const BOOL bPriceAxis = m_pMainChart->m_rcYAxis.PtInRect(pt);
    const BOOL bTimeAxis = m_pXAxis && m_pXAxis->GetRect().PtInRect(pt);
    const int titleKind = MainTitleKind(*m_pMainChart, HitTestFormulaTitle(pt));
    const BOOL bGroupTitle = titleKind == 0;
    // A click on a title moves the selection to the main chart before a menu is chosen, since the
    // tests below and the menu commands work from these members.
    if (titleKind >= 0) {
        m_nSelKind = titleKind;
        m_pDrawChart = m_pMainChart;
        m_nCurChart = 0;
    }
    if (!bPriceAxis && !bTimeAxis && !m_pCurChart && titleKind < 0)
        return nullptr;
    // While panning, the chart area gives no menu, but the two axes still do.
    if (m_bPanMode && m_pCurChart && !bPriceAxis && !bTimeAxis)
        return nullptr;
    if (bPriceAxis)
        return PriceAxisMenu(menu);
    if (bTimeAxis)
        return TimeAxisMenu(menu);
    // Three ways lead to the indicator menu: a selected series of kind 0, a sub-chart with nothing
    // selected, or the title of the main chart's first group.
    if ((m_pSelSeries && m_nSelKind == 0) || (!m_pSelSeries && m_nCurChart > 0) || bGroupTitle) {
        // IndicatorMenu works on m_pDrawChart, so it must first point to the sub-chart clicked.
        // Index 0 is the main chart, and the upper bound guards the vector access.
        if (!m_pSelSeries && m_nCurChart > 0 && m_nCurChart < static_cast<int>(m_charts.size()))
            m_pDrawChart = m_charts[static_cast<size_t>(m_nCurChart)];
        if (CMenu* pPopup = IndicatorMenu(menu))
            return pPopup;
    }
    if ((m_pSelSeries || titleKind > 0) && m_nSelKind > 0)
        return LayerOrCandleMenu(menu);
    if (m_pSelSeries)
        return MainChartMenu(menu, TRUE);
    // The bare main chart gets the short menu; a sub-chart for which IndicatorMenu gave nothing
    // ends without one.
    if (m_nCurChart == 0)
        return MainChartMenu(menu, FALSE);
    return nullptr;
}

// A selected series of a layer or of the candles, or a layer's title.
CMenu* CStkChartView::LayerOrCandleMenu(CMenu& menu)
{
    if (m_nSelKind == LAYER_EXPLORATION + 1)
        return LoadPopup(menu, IDR_CHART_OBJECT_MENU, CHART_POPUP_SCREENING);
    if (m_nSelKind == LAYER_TRADE + 1) {
        // The range is set to the view's first and last bar before the menu opens, and before the
        // update handler for the profit item is asked.
        m_nRangeFirst = m_nFirstBar;
        m_nRangeLast = m_nLastBar;
        CMenu* pPopup = LoadPopup(menu, IDR_CHART_OBJECT_MENU, CHART_POPUP_TRADE);
        if (pPopup)
            GreyUnavailable(*pPopup, *this, {ID_TRADE_PROFIT});
        return pPopup;
    }
    // With no series selected, the call came from a title, and the two other layers are already
    // handled, so this is the colour K-line layer. Overlays are tested next, which leaves the
    // candles.
    if (!m_pSelSeries || InGroup(m_pMainChart->m_pColorKGroup.get(), m_pSelSeries))
        return LoadPopup(menu, IDR_CHART_OBJECT_MENU, CHART_POPUP_COLORK);
    if (IsOverlaySeries(m_pSelSeries))
        return LoadPopup(menu, IDR_CHART_OBJECT_MENU, CHART_POPUP_OVERLAY);
    // The candles themselves.
    return MainChartMenu(menu, TRUE);
}

CMenu* CStkChartView::IntradayMenu(CMenu& menu)
{
    CMenu* pPopup = LoadPopup(menu, IDR_CHART_OBJECT_MENU, CHART_POPUP_INTRADAY);
    // Without an intraday chart the pop-up is returned just as loaded.
    if (!pPopup || !m_pDynaChart)
        return pPopup;
    const CStkDynaChart& dyna = *m_pDynaChart;
    Check(*pPopup, ID_PERCENT_INTRADAY, IsPercentIntraday());
    Check(*pPopup, ID_TODAY_ONLY, dyna.m_nPastDays == 0);
    Check(*pPopup, ID_PRICE_VOL_OVERLAY, dyna.m_bPriceVolOverlay);
    Check(*pPopup, ID_BOOK_OVERLAY, dyna.m_bBookOverlay);
    Check(*pPopup, ID_LATEST_PRICE_LINE, IsOptionOn(EOption::LatestPriceLine));
    // Commands picked from this menu find the whole-day range here in place of an earlier
    // selection.
    m_nRangeFirst = 0;
    m_nRangeLast = kWholeDayRange;
    Remove(*pPopup, ID_HUNT);
    CStkMarketBase* pMarket = m_stock ? m_stock->GetMarket() : nullptr;
    const std::shared_ptr<CStk> index = pMarket ? pMarket->GetIndexStk() : nullptr;
    if (!HasExtStats())
        Remove(*pPopup, ID_EXT_STATS);
    else
        Check(*pPopup, ID_EXT_STATS, dyna.m_bExtStats);
    // The item is dropped when there is no index to lay over. Otherwise it is ticked just when the
    // overlaid security is that index; another overlay leaves it unticked.
    if (!m_stock || !index)
        Remove(*pPopup, ID_INDEX_OVERLAY);
    else
        Check(*pPopup, ID_INDEX_OVERLAY, dyna.m_bOverlay && dyna.m_spOverlayStk == index);
    Grey(*pPopup, ID_REMOVE_FROM_BLOCK, !IsPageSourceEditable());
    GreyUnavailable(*pPopup, *this, {ID_BLOCK_LINKS});
    return pPopup;
}

CMenu* CStkChartView::BrowseMenu(CMenu& menu)
{
    // Reached in browse mode alone, and relies on m_pBrowse being set then.
    CMenu* pPopup = LoadPopup(menu, IDR_CHART_BROWSE_MENU, 0);
    if (!pPopup)
        return nullptr;
    TickPeriods(*pPopup);
    Check(*pPopup, ID_BROWSE_MODE, TRUE);
    for (UINT id = ID_BROWSE_LAYOUT_FIRST; id <= ID_BROWSE_LAYOUT_LAST; ++id)
        Check(*pPopup, id, static_cast<int>(id - ID_BROWSE_LAYOUT_FIRST) == m_pBrowse->GetLayout());
    for (UINT id = ID_MAIN_AXIS_FIRST; id <= ID_MAIN_AXIS_FIRST + 4; ++id)
        Check(*pPopup, id, static_cast<int>(id - ID_MAIN_AXIS_FIRST) == m_pBrowse->GetCoordType());
    return pPopup;
}
