/*
 * Sets up a stock chart view, routes its window messages and commands, and takes its charts down
 * again. The constructor reads settings and defaults, and OnInitialUpdate then measures the text
 * and builds the charts from a layout string. That string holds one entry per chart, split by
 * semicolons; CreateCharts reads it and SaveChartLayout writes it back in the same form. The view
 * owns its charts through the raw pointers in m_charts, with the main chart at index 0, and the
 * indicator charts borrow that chart's time axis. That sharing fixes the order in which charts are
 * built and deleted.
 */
#include "chartview/StkChartView.h"
#include "res/FrameRes.h"
#include "drawing/DrawObject.h"
#include "chartview/infopanel/InOutPage.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "chartview/infopanel/StkInfoPanelB.h"
#include "history/StkTickData.h"

#include <algorithm>
#include <cstdio>

#include "Wfl/PublishedValues.h"
#include "app/GlobalSettings.h"
#include "chart/ChartAxis.h"
#include "chart/DateTimeAxis.h"
#include "chart/SeriesGroup.h"
#include "chart/StkDynaChart.h"
#include "chart/StkMainChart.h"
#include "chartview/StkChartBrowse.h"
#include "chartview/ChartFormulaCommands.h"
#include "chartview/ChartViewDefaults.h"
#include "chartview/ChartViewMessages.h"
#include "formulas/FormulaKind.h"
#include "formulas/FormulaTree.h"
#include "foundation/ProgramObject.h"
#include "foundation/TextHelpers.h"
#include "screening/ExplSeries.h"
#include "platform/base/Clock.h"
#include "platform/ui/AfxIds.h"
#include "platform/ui/ClientDC.h"
#include "quotedriver/STKDRV.h"
#include "settings/DisplayFonts.h"
#include "settings/OptionSlots.h"

// Lets the framework create the view from its runtime class, which passes no arguments: the
// starting state has to come from the shared settings and defaults.
IMPLEMENT_DYNCREATE(CStkChartView, CMyView)

BEGIN_MESSAGE_MAP(CStkChartView, CMyView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_TIMER()
    ON_WM_SETFOCUS()
    ON_WM_DESTROY()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_STK_CHANGED, OnStkChanged)
    ON_MESSAGE(WM_QUOTE_UPDATE, OnQuoteUpdate)
    ON_MESSAGE(WM_STK_DATA_CHANGED, OnStkDataChanged)
    ON_MESSAGE(WM_SYNC_STOCK, OnSyncStock)
    ON_MESSAGE(WM_SIMULATED_KLINES, OnSimulatedKLines)
    ON_MESSAGE(WM_APPLY_OPTIONS, OnApplyOptions)
    ON_MESSAGE(WM_SET_GROUP_PARAMS, OnSetGroupParams)
    ON_MESSAGE(WM_REQUEST_STK_DATA, OnRequestStkData)
    ON_MESSAGE(WM_STK_RELOAD, OnStkReload)
    ON_MESSAGE(WM_FORMULAS_CHANGED, OnFormulasChanged)
    ON_MESSAGE(WM_RECALL_TIME, OnRecallTime)
    ON_MESSAGE(WM_DRAWINGS_CHANGED, OnDrawingsChanged)
    ON_MESSAGE(WM_APPLY_FORMULA, OnApplyFormula)
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEWHEEL()
    ON_WM_MOUSELEAVE()
    ON_WM_SETCURSOR()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_COMMAND(ID_CANCEL_ZOOM, OnCancelZoom)
    ON_COMMAND(ID_CROSS_MODE, OnCrossMode)
    ON_COMMAND(ID_PAN_MODE, OnPanMode)
    ON_COMMAND(ID_SYNC_RECALL, OnSyncRecall)
    ON_COMMAND(ID_NEXT_PERIOD, OnNextPeriod)
    ON_COMMAND_RANGE(ID_PERIOD_FIRST, ID_PERIOD_LAST, OnPeriodCommand)
    ON_COMMAND_RANGE(CInOutPage::ID_BACK, CInOutPage::ID_WEEK, OnInOutCommand)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, OnFilePrintDirect)
    ON_COMMAND(ID_CHART_PRINT_SETUP, OnChartPrintSetup)
    ON_COMMAND_RANGE(ID_FORMULA_FIRST, ID_FORMULA_LAST, OnFormulaCommand)
    ON_COMMAND_RANGE(ID_COMMON_FORMULA_FIRST, ID_COMMON_FORMULA_LAST, OnCommonFormula)
    ON_COMMAND_RANGE(ID_SPECIAL_INDI_FIRST, ID_SPECIAL_INDI_LAST, OnSpecialIndicator)
    ON_COMMAND_RANGE(ID_TEMPLATE_FIRST, ID_TEMPLATE_LAST, OnTemplateCommand)
    ON_COMMAND(ID_CHOOSE_INDICATOR, OnChooseIndicator)
    ON_COMMAND(ID_SHOW_TRADE_SIGNALS, OnShowTradeSignals)
    ON_COMMAND(ID_SET_BROWSE_FORMULA, OnSetBrowseFormula)
    ON_COMMAND(ID_REMOVE_SIGNALS, OnRemoveSignals)
    ON_COMMAND(ID_GROUP_PARAMS, OnAdjustParams)
    ON_COMMAND(ID_EDIT_FORMULA, OnEditFormula)
    ON_COMMAND(ID_EXPORT_FORMULA, OnExportFormula)
    ON_COMMAND(ID_FORMULA_USAGE, OnFormulaUsage)
    ON_COMMAND(ID_MAKE_COMMON_FORMULA, OnMakeCommonFormula)
    ON_COMMAND(ID_SIGNAL_PRICE, OnSignalPrice)
    ON_COMMAND(ID_SCREEN_WITH_FORMULA, OnScreenWithFormula)
    ON_COMMAND(ID_SAVE_TEMPLATE, OnSaveTemplate)
    ON_COMMAND(ID_AUTO_BIND_TEMPLATE, OnAutoBindTemplate)
    ON_UPDATE_COMMAND_UI(ID_AUTO_BIND_TEMPLATE, OnUpdateAutoBindTemplate)
    ON_UPDATE_COMMAND_UI(ID_CHOOSE_INDICATOR, OnUpdateFormulaCommand)
    ON_UPDATE_COMMAND_UI(ID_SHOW_TRADE_SIGNALS, OnUpdateFormulaCommand)
    ON_UPDATE_COMMAND_UI(ID_SET_BROWSE_FORMULA, OnUpdateFormulaCommand)
    ON_UPDATE_COMMAND_UI(ID_REMOVE_SIGNALS, OnUpdateFormulaCommand)
    ON_UPDATE_COMMAND_UI(ID_EDIT_FORMULA, OnUpdateFormulaCommand)
    ON_UPDATE_COMMAND_UI(ID_EXPORT_FORMULA, OnUpdateFormulaCommand)
    ON_UPDATE_COMMAND_UI(ID_FORMULA_USAGE, OnUpdateFormulaCommand)
    ON_UPDATE_COMMAND_UI(ID_SCREEN_WITH_FORMULA, OnUpdateFormulaCommand)
    ON_UPDATE_COMMAND_UI(ID_SIGNAL_PRICE, OnUpdateFormulaCommand)
    ON_COMMAND(ID_REMOVE_FORMULA, OnRemoveFormula)
    ON_COMMAND(ID_ADD_SIMULATED_KLINES, OnAddSimulatedKLines)
    ON_UPDATE_COMMAND_UI(ID_ADD_SIMULATED_KLINES, OnUpdateAddSimulatedKLines)
    ON_COMMAND(ID_EDIT_KLINE, OnEditKLine)
    ON_UPDATE_COMMAND_UI(ID_EDIT_KLINE, OnUpdateEditKLine)
    ON_COMMAND(ID_YAXIS_PROPERTIES, OnYAxisProperties)
    ON_COMMAND(ID_TEMPLATE_MANAGER, OnTemplateManager)
    ON_COMMAND(ID_INDICATOR_DISTRIBUTION, OnIndicatorDistribution)
    ON_COMMAND_RANGE(ID_DRAW_TOOL_FIRST, ID_DRAW_REMOVE_ALL, OnDrawCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_DRAW_TOOL_FIRST, ID_DRAW_REMOVE_ALL, OnUpdateDrawCommand)
    ON_COMMAND(ID_REMOVE_DRAWING, OnRemoveDrawing)
    ON_COMMAND(ID_DRAWING_COLOUR, OnDrawingColour)
    ON_COMMAND(ID_DRAWING_SETTINGS, OnDrawingSettings)
    ON_COMMAND(ID_DRAWING_FONT, OnDrawingFont)
    ON_COMMAND(ID_TREND_LINE_ALERT, OnTrendLineAlert)
    ON_COMMAND(ID_MEASURE_MODE, OnMeasureMode)
    ON_UPDATE_COMMAND_UI_RANGE(ID_PERIOD_FIRST, ID_PERIOD_LAST, OnUpdatePeriodCommand)
    ON_COMMAND_RANGE(ID_SUB_PERIOD_FIRST, ID_SUB_PERIOD_LAST, OnSubPeriod)
    ON_UPDATE_COMMAND_UI_RANGE(ID_SUB_PERIOD_FIRST, ID_SUB_PERIOD_LAST, OnUpdateSubPeriod)
    ON_COMMAND(ID_DAY_INTRADAY, OnDayIntradaySwitch)
    ON_COMMAND_RANGE(ID_ONE_CHART, ID_NINE_CHARTS, OnChartLayout)
    ON_UPDATE_COMMAND_UI_RANGE(ID_ONE_CHART, ID_NINE_CHARTS, OnUpdateChartLayout)
    ON_COMMAND(ID_ADD_SUB_CHART, OnAddSubChart)
    ON_UPDATE_COMMAND_UI(ID_ADD_SUB_CHART, OnUpdateAddSubChart)
    ON_COMMAND_RANGE(ID_MAIN_SCALE_FIRST, ID_MAIN_SCALE_FIRST + 1, OnMainScale)
    ON_UPDATE_COMMAND_UI_RANGE(ID_MAIN_SCALE_FIRST, ID_MAIN_SCALE_FIRST + 1, OnUpdateMainScale)
    ON_COMMAND_RANGE(ID_MAIN_AXIS_FIRST, ID_MAIN_AXIS_FIRST + 4, OnMainAxisType)
    ON_UPDATE_COMMAND_UI_RANGE(ID_MAIN_AXIS_FIRST, ID_MAIN_AXIS_FIRST + 4, OnUpdateMainAxisType)
    ON_COMMAND_RANGE(ID_DAY_AXIS_FIRST, ID_DAY_AXIS_FIRST + 1, OnDayAxisKind)
    ON_UPDATE_COMMAND_UI_RANGE(ID_DAY_AXIS_FIRST, ID_DAY_AXIS_FIRST + 1, OnUpdateDayAxisKind)
    ON_COMMAND_RANGE(ID_SOLAR_DATES, ID_SOLAR_DATES + 1, OnCalendarKind)
    ON_UPDATE_COMMAND_UI_RANGE(ID_SOLAR_DATES, ID_SOLAR_DATES + 1, OnUpdateCalendarKind)
    ON_COMMAND(ID_TERM_LINES, OnTermLines)
    ON_UPDATE_COMMAND_UI(ID_TERM_LINES, OnUpdateTermLines)
    ON_COMMAND(ID_CANDLES_ONLY, OnCandlesOnly)
    ON_COMMAND(ID_REVERSE_AXIS, OnReverseAxis)
    ON_COMMAND_RANGE(ID_CANDLE_STYLE_FIRST, ID_CANDLE_STYLE_LAST, OnCandleStyle)
    ON_COMMAND_RANGE(ID_ACCUM_BASE + 1, ID_ACCUM_BASE + 3, OnAccumMode)
    ON_UPDATE_COMMAND_UI_RANGE(ID_ACCUM_BASE + 1, ID_ACCUM_BASE + 3, OnUpdateAccumMode)
    ON_COMMAND_RANGE(ID_MARK_NONE, ID_MARK_LAST, OnMarkCommand)
    ON_COMMAND(ID_ZOOM_RANGE, OnZoomRange)
    ON_COMMAND(ID_INTRADAY_SUB_MODE, OnIntradaySubMode)
    ON_UPDATE_COMMAND_UI(ID_INTRADAY_SUB_MODE, OnUpdateIntradayOnly)
    ON_COMMAND(ID_EX_RIGHTS, OnAdjust)
    ON_UPDATE_COMMAND_UI(ID_EX_RIGHTS, OnUpdateAdjust)
    ON_COMMAND_RANGE(ID_BACKWARD_ADJUST, ID_BACKWARD_ADJUST, OnAdjustOption)
    ON_COMMAND_RANGE(ID_ADV_ADJUST, ID_ADV_ADJUST, OnAdjustOption)
    ON_COMMAND_RANGE(ID_PROPORTIONAL_ADJUST, ID_PROPORTIONAL_ADJUST, OnAdjustOption)
    ON_UPDATE_COMMAND_UI(ID_BACKWARD_ADJUST, OnUpdateAdjustOption)
    ON_UPDATE_COMMAND_UI(ID_ADV_ADJUST, OnUpdateAdjustOption)
    ON_UPDATE_COMMAND_UI(ID_PROPORTIONAL_ADJUST, OnUpdateAdjustOption)
    ON_COMMAND(ID_SWING_PRICES, OnSwingPrices)
    ON_COMMAND(ID_PRICE_VOL_OVERLAY, OnPriceVolOverlay)
    ON_COMMAND(ID_BOOK_OVERLAY, OnBookOverlay)
    ON_COMMAND(ID_LATEST_PRICE_LINE, OnLatestPriceLine)
    ON_COMMAND(ID_PERCENT_INTRADAY, OnPercentIntraday)
    ON_UPDATE_COMMAND_UI(ID_PERCENT_INTRADAY, OnUpdatePercentIntraday)
    ON_COMMAND(ID_INDI_BAR, OnIndicatorBar)
    ON_UPDATE_COMMAND_UI(ID_INDI_BAR, OnUpdateIndicatorBar)
    ON_COMMAND(ID_INFO_PANEL, OnInfoPanel)
    ON_UPDATE_COMMAND_UI(ID_INFO_PANEL, OnUpdateInfoPanel)
    ON_COMMAND(ID_SIDE_AREA, OnSideArea)
    ON_COMMAND(ID_RELATED, OnRelated)
    ON_COMMAND(ID_BOOK_QUEUE, OnBookQueue)
    ON_COMMAND(ID_LOCK_RANGE, OnLockRange)
    ON_COMMAND(ID_RANGE_STATE, OnRangeState)
    ON_UPDATE_COMMAND_UI(ID_RANGE_STATE, OnUpdateRangeState)
    ON_COMMAND(ID_AUTO_PAGE, OnAutoPage)
    ON_UPDATE_COMMAND_UI(ID_AUTO_PAGE, OnUpdateAutoPage)
    ON_COMMAND(ID_TODAY_MINUTES, OnTodayMinutes)
    ON_COMMAND(ID_TODAY_ONLY, OnTodayOnly)
    ON_UPDATE_COMMAND_UI(ID_TODAY_ONLY, OnUpdateTodayOnly)
    ON_COMMAND_RANGE(ID_ONE_DAY_MORE, ID_ONE_DAY_LESS, OnStepDay)
    ON_COMMAND(ID_MULTI_PERIOD_WINDOWS, OnMultiPeriodWindows)
    ON_COMMAND(ID_COST_ANALYSIS, OnCostAnalysis)
    ON_UPDATE_COMMAND_UI(ID_COST_ANALYSIS, OnUpdateCostAnalysis)
    ON_COMMAND(ID_LOCK_COST, OnLockCost)
    ON_COMMAND(ID_MULTI_STOCK_WINDOWS, OnMultiStockWindows)
    ON_UPDATE_COMMAND_UI_RANGE(ID_ONE_DAY_MORE, ID_ONE_DAY_LESS, OnUpdateIntradayOnly)
    ON_UPDATE_COMMAND_UI(ID_SYNC_RECALL, OnUpdateSyncRecall)
    ON_COMMAND(ID_HISTORY_RECALL, OnHistoryRecall)
    ON_UPDATE_COMMAND_UI(ID_HISTORY_RECALL, OnUpdateHistoryRecall)
    ON_COMMAND(ID_KLINE_LOCATE, OnKLineLocate)
    ON_UPDATE_COMMAND_UI(ID_KLINE_LOCATE, OnUpdateKLineLocate)
    ON_COMMAND(ID_EXT_STATS, OnExtStats)
    ON_UPDATE_COMMAND_UI(ID_EXT_STATS, OnUpdateExtStats)
    ON_COMMAND(ID_INDEX_OVERLAY, OnIndexOverlay)
    ON_UPDATE_COMMAND_UI(ID_INDEX_OVERLAY, OnUpdateIntradayOnly)
    ON_COMMAND(ID_SECURITY_REQUEST, OnSecurityRequest)
    ON_COMMAND(ID_OVERLAY_DIALOG, OnOverlayDialog)
    ON_UPDATE_COMMAND_UI(ID_OVERLAY_DIALOG, OnUpdateOverlayDialog)
    ON_COMMAND(ID_REMOVE_OVERLAYS, OnRemoveOverlays)
    ON_COMMAND(ID_INTRADAY_MAIN_MODE, OnIndexOverlay)
    ON_UPDATE_COMMAND_UI(ID_INTRADAY_MAIN_MODE, OnUpdateIntradayOnly)
    ON_COMMAND(ID_OVERLAY_CANDLES, OnOverlayCandles)
    ON_COMMAND(ID_PREDICT, OnPredict)
    ON_UPDATE_COMMAND_UI(ID_PREDICT, OnUpdatePredict)
    ON_COMMAND(ID_INFO_MINE, OnInfoMineSettings)
    ON_UPDATE_COMMAND_UI(ID_INFO_MINE, OnUpdateInfoMineSettings)
    ON_COMMAND(ID_ADD_USER_NOTE, OnAddUserNote)
    ON_COMMAND(ID_LOCK_STOCK, OnLockStock)
    ON_COMMAND(ID_RANGE_STATISTICS, OnRangeStatistics)
    ON_COMMAND(ID_PATTERN_DESIGN, OnPatternDesign)
    ON_COMMAND(ID_PATTERN_SCREENING, OnPatternScreening)
    ON_UPDATE_COMMAND_UI(ID_PATTERN_SCREENING, OnUpdatePatternScreening)
    ON_COMMAND_RANGE(ID_RANGE_GAIN_RANKING, ID_RANGE_GAIN_RANKING, OnRangeRanking)
    ON_COMMAND_RANGE(ID_RANGE_SWING_RANKING, ID_RANGE_SWING_RANKING, OnRangeRanking)
    ON_COMMAND(ID_BROWSE_MODE, OnBrowseMode)
    ON_UPDATE_COMMAND_UI(ID_BROWSE_MODE, OnUpdateBrowseMode)
    ON_COMMAND_RANGE(ID_BROWSE_LAYOUT_FIRST, ID_BROWSE_LAYOUT_LAST, OnBrowseLayout)
    ON_UPDATE_COMMAND_UI_RANGE(ID_BROWSE_LAYOUT_FIRST, ID_BROWSE_LAYOUT_LAST, OnUpdateBrowseLayout)
    ON_COMMAND_RANGE(ID_BROWSE_FEWER_BARS, ID_BROWSE_MORE_BARS, OnBrowseBars)
    ON_COMMAND_RANGE(ID_BROWSE_NEXT_PAGE, ID_BROWSE_PREV_PAGE, OnBrowsePage)
    ON_COMMAND(ID_REMOVE_BROWSE_FORMULA, OnRemoveBrowseFormula)
    ON_UPDATE_COMMAND_UI(ID_REMOVE_BROWSE_FORMULA, OnUpdateRemoveBrowseFormula)
    ON_COMMAND(ID_COMPANY_TEXT, OnCompanyText)
    ON_UPDATE_COMMAND_UI(ID_COMPANY_TEXT, OnUpdateCompanyText)
    ON_COMMAND(ID_BLOCK_LINKS, OnBlockLinks)
    ON_UPDATE_COMMAND_UI(ID_BLOCK_LINKS, OnUpdateBlockLinks)
    ON_COMMAND(ID_ADD_TO_BLOCK, OnAddToBlock)
    ON_COMMAND(ID_ADD_TO_FAVOURITES, OnAddToFavourites)
    ON_UPDATE_COMMAND_UI(ID_ADD_TO_FAVOURITES, OnUpdateOutsideBrowse)
    ON_COMMAND(ID_REMOVE_FROM_FAVOURITES, OnRemoveFromFavourites)
    ON_UPDATE_COMMAND_UI(ID_REMOVE_FROM_FAVOURITES, OnUpdateOutsideBrowse)
    ON_COMMAND(ID_REMOVE_FROM_BLOCK, OnRemoveFromBlock)
    ON_UPDATE_COMMAND_UI(ID_REMOVE_FROM_BLOCK, OnUpdateRemoveFromBlock)
    ON_COMMAND(ID_NOTE_FILE, OnNoteFile)
    ON_COMMAND_RANGE(ID_WEB_SEARCH_FIRST, ID_WEB_SEARCH_LAST, OnWebSearch)
    ON_COMMAND(ID_REMOVE_SIMULATED_KLINES, OnRemoveSimulatedKLines)
    ON_UPDATE_COMMAND_UI(ID_REMOVE_SIMULATED_KLINES, OnUpdateRemoveSimulatedKLines)
    ON_COMMAND_RANGE(ID_TICK_LIST_FIRST, ID_TICK_LIST_LAST, OnTickList)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TICK_LIST_FIRST, ID_TICK_LIST_LAST, OnUpdateOutsideBrowse)
    ON_COMMAND(ID_FORMULA_PLAYER, OnFormulaPlayer)
    ON_COMMAND(ID_CALCULATOR, OnCalculator)
    ON_UPDATE_COMMAND_UI(ID_CALCULATOR, OnUpdateCalculator)
    ON_COMMAND(ID_INTRADAY_HUNTER, OnIgnoredCommand)
    ON_COMMAND(ID_RISK_CONTROL, OnIgnoredCommand)
    ON_COMMAND(ID_COPY_DATA, OnCopyData)
    ON_COMMAND(ID_REFRESH_DATA, OnRefreshData)
    ON_COMMAND(ID_SAVE_PICTURE, OnSavePicture)
    ON_UPDATE_COMMAND_UI(ID_SAVE_PICTURE, OnUpdateSavePicture)
    ON_COMMAND(ID_PLUGIN_COMMAND, OnPluginCommand)
    ON_UPDATE_COMMAND_UI(ID_PLUGIN_COMMAND, OnUpdatePluginCommand)
    ON_COMMAND_RANGE(ID_POINT_FIGURE, ID_MARKET_PROFILE, OnSpecialChart)
    ON_COMMAND(ID_TRADE_PROFIT, OnTradeProfit)
    ON_UPDATE_COMMAND_UI(ID_TRADE_PROFIT, OnUpdateTradeProfit)
    ON_COMMAND_RANGE(ID_BEST_PARAMS, ID_BEST_PARAMS, OnBestParams)
    ON_COMMAND_RANGE(ID_BEST_TRADE_SYSTEMS, ID_BEST_TRADE_SYSTEMS, OnBestParams)
    ON_UPDATE_COMMAND_UI(ID_BEST_PARAMS, OnUpdateBestParams)
    ON_UPDATE_COMMAND_UI(ID_BEST_TRADE_SYSTEMS, OnUpdateBestParams)
    ON_COMMAND(ID_BEST_TRADE_SYSTEM, OnBestTradeSystem)
    ON_UPDATE_COMMAND_UI(ID_BEST_TRADE_SYSTEM, OnUpdateBestTradeSystem)
    ON_COMMAND(ID_CORRELATION, OnCorrelation)
    ON_UPDATE_COMMAND_UI(ID_CORRELATION, OnUpdateCorrelation)
END_MESSAGE_MAP()

CStkChartView* CStkChartView::s_pCurrent = nullptr;
// Does not own the view. The destructor clears it when it points to the view going away, so it is
// not left dangling.
CStkChartView* CStkChartView::s_pLastFocused = nullptr;
BOOL CStkChartView::s_bPrinting = FALSE;

namespace {

// A stored queue height outside 30 to 400 is replaced by the default height, not moved to the
// nearer limit.
constexpr int kQueueHeightMin = 30;
constexpr int kQueueHeightMax = 400;
// Stands in the layout string for a chart without a named indicator, so that the chart still has
// an entry and the entries can be counted.
constexpr const char* kNoFormula = "K";
// Used for an indicator chart whose own formula cannot be found.
constexpr const char* kFallbackIndicator = "VOL";

// Can be null, so callers test it and either use built-in defaults or skip the store.
CGlobalSettings* Settings() { return CProgramObject<CGlobalSettings>::Get(); }

// Null means there is no formula library, the name is empty or the lookup found nothing. Callers
// treat these cases alike.
CFormula* FindFormula(const std::string& name, int kind)
{
    const CFormulaTree* library = CProgramObject<CFormulaTree>::Get();
    return library && !name.empty() ? library->FindFormula(name, kind) : nullptr;
}

}  // namespace

// Makes no charts, because their margins depend on text sizes that are measured later, in
// OnInitialUpdate. The dynamic chart and the browse grid are made here, as later steps use both
// without a null check.
CStkChartView::CStkChartView()
{
    InstallDrawingDialogs();
    // The callback captures this, so it must not be called after the view is destroyed.
    m_renderPicture = [this](CDC* pDC, const CRect& rc) { RenderTo(pDC, rc); };
    const CChartViewDefaults& defaults = CChartViewDefaults::Get();
    m_pageList.reserve(100);
    m_history.reserve(100);
    if (const CGlobalSettings* settings = Settings()) {
        m_strCharts = settings->Charts;
        m_nChartCount = settings->NumCharts;
    } else {
        m_strCharts = CGlobalSettings::kDefaultCharts;
        m_nChartCount = 3;
    }
    m_nPeriod = defaults.nPeriod;
    // InfoWidth() gives access to the shared value itself, so a width that is too small is
    // corrected for later views too. The queue height below is corrected in this view alone.
    if (CChartViewDefaults::InfoWidth() < kMinInfoWidth) CChartViewDefaults::InfoWidth() = CChartViewDefaults::kDefaultInfoWidth;
    m_nInfoWidth = CChartViewDefaults::InfoWidth();
    m_nSideWidth = CChartViewDefaults::SideWidth();
    m_nRightSpace = std::clamp(static_cast<int>(GetOptionValue(EOption::RightMargin)), 1, 300);
    // Stays above the right margin, so at least one bar fits beside it: a margin of 5 gives 10, a
    // margin of 40 gives 41.
    m_nMinBars = std::max(10, m_nRightSpace + 1);
    // A saved bar count is taken as it stands, provided it exceeds the right margin. Otherwise the
    // option is limited to 20 to 500 and the margin is added: 120 bars with a margin of 10 give
    // 130.
    if (defaults.nLayoutBarCount > 0 && defaults.nLayoutBarCount > m_nRightSpace)
        m_nPrefBarCount = defaults.nLayoutBarCount;
    else
        m_nPrefBarCount = std::clamp(static_cast<int>(GetOptionValue(EOption::InitialBars)), 20, 500) + m_nRightSpace;
    m_pDynaChart = std::make_unique<CStkDynaChart>(&m_owner);
    CreatePanels();
    // The option is worded the other way round: adjustment is on while ChartSplitOff is off. It
    // has to be set before the grid copies it below.
    m_bAdjust = !IsOptionOn(EOption::ChartSplitOff);
    m_pBrowse = std::make_unique<CStkChartBrowse>(*this, &m_pageList);
    m_pBrowse->m_bAdjust = m_bAdjust;
    m_pBrowse->m_nPeriodKind = m_nPeriod;
    m_nQueueHeight = CChartViewDefaults::QueueHeight();
    if (m_nQueueHeight < kQueueHeightMin || m_nQueueHeight > kQueueHeightMax)
        m_nQueueHeight = CChartViewDefaults::kDefaultQueueHeight;
    m_dwLastRefresh = m_pClock();
}

// The dynamic chart is linked to the main chart, so it goes before DeleteCharts. The driver is
// asked to drop uncharted stocks last, when the charts are deleted and the view has let go of its
// own stock handle.
CStkChartView::~CStkChartView()
{
    if (s_pCurrent == this)
        s_pCurrent = nullptr;
    if (s_pLastFocused == this)
        s_pLastFocused = nullptr;
    RemovePublishedValues(GetChartOwner());
    m_pDynaChart.reset();
    m_pBrowse.reset();
    DeleteCharts();
    m_stock.reset();
    if (CSTKDRV* pDriver = CProgramObject<CSTKDRV>::Get())
        pDriver->DropUnchartedStocks();
}

// Leaves the charts alone: CreateCharts needs the sizes from CalcTextMetrics, which
// OnInitialUpdate calls first.
int CStkChartView::OnCreate(LPCREATESTRUCT lpcs)
{
    return CView::OnCreate(lpcs);
}

// CalcTextMetrics must come before CreateCharts, which hands the title height, axis width and
// label inset to each chart as margins. m_bInited is set once the charts exist, and the layout is
// worked out last.
void CStkChartView::OnInitialUpdate()
{
    CMyView::OnInitialUpdate();
    CalcTextMetrics();
    CreateCharts();
    if (m_tip.Create(this)) {
        m_tip.SetOffset(20, 20);
        // Set on the class and not on m_tip, so the delay is shared by the tip windows of other
        // views.
        CMyTipWnd::SetShowDelay(500);
    }
    m_bInited = TRUE;
    RecalcLayout();
}

// Left empty on purpose of effect: the CView default would invalidate the whole client area at
// each document update.
void CStkChartView::OnUpdate(CView*, LPARAM, CObject*) {}


// Derives the layout sizes from the digit 8 in the chart font. A digit 8 wide and 16 high gives an
// axis width of 59, a title height of 18, a time axis height of 19 and a label inset of 12, as 64
// / 5 is cut to a whole number.
void CStkChartView::CalcTextMetrics()
{
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(&ChartTextFont());
    const CSize digit = dc.GetTextExtent("8");
    m_nAxisWidthBase = m_nAxisWidth = 7 * digit.cx + 3;
    m_nTitleHeight = digit.cy + 2;
    m_nTimeAxisHeight = digit.cy + 3;
    m_nLabelInset = 4 * digit.cy / 5;
    m_pBrowse->SetMetrics(m_nTitleHeight, m_nAxisWidth, m_nTimeAxisHeight, m_nLabelInset);
    // A sample date with a weekday sets the width. It has to be measured while the chart font is
    // still selected.
    m_nTimeLabelWidth = dc.GetTextExtent("99/08/24,四").cx + 5;
    m_nRowHeight = digit.cy + 2;
    // The old font goes back before SetPanelMetrics gets the same context, so that call does not
    // start with the chart font selected.
    dc.SelectObject(pOld);
    SetPanelMetrics(&dc);
    // Comes last because the bitmaps take their sizes from the values worked out above.
    MakeLabelBitmaps();
}

// The bitmaps are made from the window's context, so they match its colour format. Assigning a new
// one deletes the one before, so this can run again when the text sizes change.
void CStkChartView::MakeLabelBitmaps()
{
    CClientDC dc(this);
    m_pbmTimeLabel = std::make_unique<CBitmap>();
    m_pbmTimeLabel->CreateCompatibleBitmap(&dc, m_nTimeLabelWidth, m_nTimeAxisHeight);
    m_pbmValueLabel = std::make_unique<CBitmap>();
    m_pbmValueLabel->CreateCompatibleBitmap(&dc, m_nAxisWidth, 2 * m_nTimeAxisHeight);
}

// Turns m_strCharts and m_nChartCount into charts. Both are corrected on the way, so afterwards
// the count matches the charts that were really made.
void CStkChartView::CreateCharts()
{
    // Not const, because a period out of range is also corrected in the shared defaults.
    CChartViewDefaults& defaults = CChartViewDefaults::Get();
    m_bInfoPanelWanted = m_bInfoPanel = defaults.bInfoPanel;
    m_bQueueWanted = m_bQueue = defaults.bQueue;
    m_bRelatedWanted = m_bRelated = defaults.bRelated;
    m_bSideWanted = defaults.bSideArea;
    m_bTodayMinutes = defaults.bTodayMinutes;
    // Too low and too high are handled differently: 0 becomes 1, but 20 becomes 8 and not 14.
    if (defaults.nPeriod < 1)
        defaults.nPeriod = 1;
    else if (defaults.nPeriod > 14)
        defaults.nPeriod = 8;
    m_nPeriod = defaults.nPeriod;
    // Period 1 turns on the dynamic mode; SetupMainChart does not pass that period on to the main
    // chart.
    m_bDyna = m_nPeriod == 1;

    std::vector<std::string> entries;
    SplitString(m_strCharts, entries, ";");
    // The height table has rows for up to nine charts.
    m_nChartCount = std::clamp(m_nChartCount, 1, kMaxCharts);
    // A layout with too few entries is dropped as a whole: a count of 3 with "K;VOL" leaves one
    // plain chart. Since the count is at least 1, this also makes sure that entries[0] exists.
    // Entries beyond the count are ignored.
    if (static_cast<int>(entries.size()) < m_nChartCount) {
        m_nChartCount = 1;
        m_strCharts = kNoFormula;
        entries.assign(1, kNoFormula);
    }
    // Must run before the steps below, which use the main chart and its time axis.
    SetupMainChart();
    ApplyMainEntry(entries[0]);
    SetChartMargins(*m_pMainChart);
    m_pDynaChart->SetLinkedChart(m_pMainChart);
    for (int j = 1; j < m_nChartCount; ++j)
        if (CStkChart* pChart = MakeSubChart(j < static_cast<int>(entries.size()) ? entries[j] : std::string()))
            m_charts.push_back(pChart);
    // Counted again because MakeSubChart can return null, and such a chart is left out.
    m_nChartCount = static_cast<int>(m_charts.size());
    // The last chart starts as the active one: with three charts the index is 2. A lone main chart
    // has index 0 and is not marked as selected.
    m_nActiveChart = m_nChartCount >= 2 ? m_nChartCount - 1 : 0;
    if (m_nChartCount >= 2)
        m_charts.back()->m_bSelected = TRUE;
    ApplyChartRatios();
    // A timer belongs to a window, so without one the charts are built but no refresh timer
    // starts.
    if (GetSafeHwnd())
        SetTimer(kRefreshTimer, kRefreshTimerMs, nullptr);
}

// Creates the main chart and puts it first in m_charts, which owns it from then on. m_pMainChart,
// m_pDrawChart, m_pXAxis and m_pYAxis are plain pointers into it, and DeleteCharts has to clear
// them.
void CStkChartView::SetupMainChart()
{
    const CChartViewDefaults& defaults = CChartViewDefaults::Get();
    m_pMainChart = new CStkMainChart(&m_owner);
    m_pDrawChart = m_pMainChart;
    m_pMainChart->m_bOneLineTitle = IsOptionOn(EOption::CrosshairQuoteWindow);
    m_pMainChart->SetCandleStyle(defaults.nCandleStyle);
    // The K-line charts circle the candle patterns the program's pattern finder recognises.
    m_pMainChart->m_bShowPatterns = TRUE;
    // For period 1 the main chart keeps the period it was constructed with.
    if (m_nPeriod != 1)
        m_pMainChart->m_nPeriod = m_nPeriod;
    m_pXAxis = m_pMainChart->GetTimeAxis();
    m_pXAxis->m_nCoordType = defaults.nCalendar;
    m_pXAxis->m_nScale = defaults.nDayAxis;
    m_pMainChart->m_pYAxis->SetCoordType(defaults.nCoordType, defaults.nScale);
    m_pYAxis = m_pMainChart->m_pYAxis;
    // Has to be the first chart added: SaveChartLayout writes the layers into entry 0, and
    // DeleteCharts relies on the main chart being deleted last.
    m_charts.push_back(m_pMainChart);
    // The dynamic chart gets a label inset of 0, while SetChartMargins gives the others
    // m_nLabelInset.
    m_pDynaChart->SetMargins(m_nTitleHeight, m_nAxisWidth, m_nTimeAxisHeight, 0);
    // The main chart is linked to itself, so the charts in m_charts all have the same linked
    // chart.
    m_pMainChart->SetLinkedChart(m_pMainChart);
}

// "name,layer|type,...": the main chart's own indicator ("K" for none), then its layers.
void CStkChartView::ApplyMainEntry(const std::string& entry)
{
    std::vector<std::string> fields;
    SplitString(entry, fields, ",");
    if (fields.empty())
        return;
    // "K" skips the lookup. A name that is not found adds nothing either, because
    // ApplyFormulaLayer ignores null.
    if (fields[0] != kNoFormula)
        ApplyFormulaLayer(FindFormula(fields[0], FML_INDICATOR));
    for (size_t i = 1; i < fields.size(); ++i) {
        // For the field "X|2" the bar is at 1, so the name is "X" and the kind is 2. Without a
        // bar, substr takes the whole field and the kind is an indicator.
        const size_t bar = fields[i].find('|');
        const std::string name = fields[i].substr(0, bar);
        const int kind = bar == std::string::npos ? FML_INDICATOR : std::atoi(fields[i].c_str() + bar + 1);
        // atoi gives 0 for text that is no number, so the kind is checked before it is used for a
        // lookup.
        if (IsFormulaKind(kind))
            ApplyFormulaLayer(FindFormula(name, kind));
    }
}

// Accepts null, so a lookup result can be passed in directly. Indicators are added as a series
// group, and other kinds go to the main chart's own layer handling.
void CStkChartView::ApplyFormulaLayer(CFormula* pFormula)
{
    if (!pFormula)
        return;
    if (pFormula->m_nType == FML_INDICATOR)
        m_pMainChart->AddSeriesGroup(pFormula, nullptr);
    else
        m_pMainChart->ApplyFormulaLayer(pFormula, nullptr);
}

// Gives a borrowed pointer, or null when the layer is empty. LayerEntries relies on null to leave
// a layer out of the saved text.
CFormula* CStkChartView::GetLayerFormula(int nLayer) const
{
    if (!m_pMainChart)
        return nullptr;
    const CStkMainChart& chart = *m_pMainChart;
    switch (nLayer) {
    case LAYER_EXPLORATION: {
        const CCondition* pCondition = chart.m_pExpl ? chart.m_pExpl->m_condition.GetFirstCondition() : nullptr;
        // A combined condition set is no formula of the layout.
        return pCondition && chart.m_pExpl->m_nMode != CExplSeries::kModeCombined ? pCondition->m_pFormula : nullptr;
    }
    case LAYER_TRADE: return chart.m_pTradeGroup ? chart.m_pTradeGroup->m_pFormula : nullptr;
    case LAYER_COLORK: return chart.m_pColorKGroup ? chart.m_pColorKGroup->m_pFormula : nullptr;
    default: return nullptr;
    }
}

// Falls back to the "VOL" indicator when the name is unknown, and returns null if that is missing
// too. "K" has no special meaning here and is looked up like other names. The caller takes over
// the new chart and must add it to m_charts to have it deleted.
CStkChart* CStkChartView::MakeSubChart(const std::string& name)
{
    CFormula* pFormula = FindFormula(name, FML_INDICATOR);
    if (!pFormula)
        pFormula = FindFormula(kFallbackIndicator, FML_INDICATOR);
    if (!pFormula)
        return nullptr;
    auto* pChart = new CStkChart(&m_owner);
    pChart->SetLinkedChart(m_pMainChart);
    // Shared with the main chart, not copied, so this chart must be deleted before the main chart
    // is.
    pChart->m_pXAxis = m_pXAxis;
    pChart->AddSeriesGroup(pFormula, nullptr);
    SetChartMargins(*pChart);
    return pChart;
}

void CStkChartView::SetChartMargins(CStkChart& chart) const
{
    chart.SetMargins(m_nTitleHeight, m_nAxisWidth, m_nTimeAxisHeight, m_nLabelInset);
}

// Writes what ApplyMainEntry reads. Each field starts with a comma, so the result can follow the
// main indicator's name directly: a formula "X" of type 2 gives ",X|2".
std::string CStkChartView::LayerEntries() const
{
    std::string text;
    for (int layer = 0; layer < LAYER_COUNT; ++layer) {
        const CFormula* pFormula = GetLayerFormula(layer);
        if (!pFormula)
            continue;
        char field[160];
        // snprintf stays within the 160 bytes, ending zero included.
        std::snprintf(field, sizeof field, ",%s|%d", pFormula->m_strName.c_str(), pFormula->m_nType);
        text += field;
    }
    return text;
}

// Rebuilds the layout string from the live charts. A main chart without an indicator but with a
// layer "X" of type 2, above one "VOL" chart, gives "K,X|2;VOL" and a count of 2. Only the first
// group of each chart is saved.
void CStkChartView::SaveChartLayout()
{
    m_nChartCount = static_cast<int>(m_charts.size());
    std::string layout;
    for (size_t i = 0; i < m_charts.size(); ++i) {
        const std::string name = m_charts[i]->GetFirstGroupName();
        if (i > 0)
            layout += ";";
        // An empty name would leave an empty entry, so "K" is written to keep one readable entry
        // per chart.
        layout += name.empty() ? kNoFormula : name;
        if (i == 0)
            layout += LayerEntries();
    }
    m_strCharts = layout;
    StoreLayoutSettings();
}

// Text and count are stored together, because CreateCharts falls back to a single chart when the
// text has fewer entries than the count. Without a settings object nothing is stored.
void CStkChartView::StoreLayoutSettings() const
{
    if (CGlobalSettings* settings = Settings()) {
        settings->Charts = m_strCharts;
        settings->NumCharts = m_nChartCount;
    }
}

void CStkChartView::DeleteCharts()
{
    // The main chart owns the bars the view reads: they go with it.
    if (m_pMainChart && m_pHisData == m_pMainChart->GetHisData())
        m_pHisData = nullptr;
    // The indicator charts share the main chart's time axis: they go first.
    for (auto it = m_charts.rbegin(); it != m_charts.rend(); ++it)
        delete *it;
    // The pointers into the deleted charts are cleared along with the list. Calling DeleteCharts
    // again then finds nothing to delete, and GetLayerFormula sees a null main chart.
    m_charts.clear();
    m_pMainChart = nullptr;
    m_pDrawChart = nullptr;
    m_pCurChart = nullptr;
    m_pXAxis = nullptr;
    m_pYAxis = nullptr;
}

// Passes the security, or null, to each chart. The dynamic chart is not in m_charts and has to be
// told separately.
void CStkChartView::SetViewStock(StkHandle stk)
{
    m_stock = std::move(stk);
    // Tested on m_stock, since stk has been moved from. Once a security has been set the flag
    // stays TRUE, even if null is set later.
    m_bStockSet = m_bStockSet || m_stock != nullptr;
    for (CStkChart* pChart : m_charts)
        pChart->SetStock(m_stock);
    m_pDynaChart->SetStock(m_stock);
}

void CStkChartView::RepaintCharts()
{
    // Does nothing until the window exists and a security is set.
    if (GetSafeHwnd() && m_stock)
        PaintCharts(nullptr);
}
