// CStkChartView: the view of a chart window: one security in one period as a column of K-line
// charts (the main chart on top, indicator charts below) or, in intraday mode, the intraday
// chart; beside them the rectangles of the information panel (right), the queue strip and the
// common-indicator bar (bottom). It owns its charts, gives them their rectangles and margins,
// paints them through one off-screen context and finds the chart, axis or splitter under a
// point. Its charts read the window through its CChartViewOwner; the main frame's dispatch through
// CStkChartViewBase. Made by the chart window's document template (DECLARE_DYNCREATE).
// User-interface thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/dialogs/StkChartViewBase.h"
#include "analysis/market/CorrTbl.h"
#include "chartview/BrowseGridHost.h"
#include "chartview/ChartPanelInput.h"
#include "chartview/ChartViewOwner.h"
#include "formulas/IndiTmpl.h"
#include "chartview/ChartViewPanelLink.h"
#include "platform/base/Clock.h"
#include "platform/base/Rect.h"
#include "platform/gdi/Bitmap.h"
#include "widgets/MyTipWnd.h"
#include "widgets/MyView.h"

class CCmdUI;
class CChartAxis;
class CMenu;
class CWindowOpeners;
class CCmdUI;
class CChartSeries;
class CInfoMineSeries;
class CSeriesGroup;
class CCombineCondition;
class CDateTimeAxis;
class CExplSeries;
class CChartDrawList;
class CDrawObject;
class CFormula;
class CCondition;
class CStk;
class CStkChart;
class CStkChartBrowse;
class CStkDynaChart;
class CStkHisData;
class CStkInfoPanel;
class CStkInfoPanelB;
class CStkTickData;
class CInfoMine;
class CLayoutItem;
class CPattern;
class CPredictItem;
class CStkMainChart;
class CStkMarket;
struct tagHISDATA;
struct tagDRV_BATCH_LIST;
struct tagDRV_MIXED_LIST;
struct tagKBD_WIZARD_CHOICE;

class CStkChartView : public CMyView, public CStkChartViewBase, public CBrowseGridHost {
    DECLARE_DYNCREATE(CStkChartView)

public:
    static constexpr UINT_PTR kAutoPageTimer = 2;
    static constexpr UINT_PTR kRefreshTimer = 4;
    static constexpr UINT kRefreshTimerMs = 100;
    static constexpr int kMaxCharts = 9;
    static constexpr int kMinChartsWidth = 80;    // kept for the charts beside the panel
    static constexpr int kMinChartsHeight = 30;   // kept for the charts above the queue strip
    static constexpr int kMinSideRoom = 50;
    // The narrowest information panel the splitter leaves; a stored width below it (a window
    // laid out too narrow once) is the default again.
    static constexpr int kMinInfoWidth = 50;
    static constexpr int kMainAxisEndGap = 20;    // the main axis's ends belong to its drags
    static constexpr float kMinHeightWeight = 0.2f;
    // The main chart's three formula layers in their order of the layout string.
    enum : int { LAYER_EXPLORATION = 0, LAYER_TRADE, LAYER_COLORK, LAYER_COUNT };

    CStkChartView();
    ~CStkChartView() override;

    // The runtime class by which other windows recognise chart views.
    static const CRuntimeClass* GetThisClass() { return RUNTIME_CLASS(CStkChartView); }
    // The application's current and last focused chart views (the frame sets them).
    static CStkChartView* s_pCurrent;
    static CStkChartView* s_pLastFocused;
    // A print job paints a chart view.
    static BOOL s_bPrinting;

    // ---- CView
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;

    // ---- setup
    void CalcTextMetrics();
    void CreateCharts();
    void SaveChartLayout();
    void DeleteCharts();
    // Applies a formula of the layout string to the main chart: an indicator becomes a group,
    // the other kinds fill their layer.
    void ApplyFormulaLayer(CFormula* pFormula);
    // The formula of one of the main chart's layers (LAYER_...); null when it shows none.
    CFormula* GetLayerFormula(int nLayer) const;
    // A formula for a chart (null: the main chart for the main chart's indicators and the
    // layers, else the active indicator chart); bToggle takes it away when it is there already,
    // bKeep adds a group instead of replacing group 0. FALSE when it went nowhere.
    BOOL ApplyFormula(CFormula* pFormula, CStkChart* pChart, BOOL bToggle, BOOL bKeep, const float* pParams,
                      BOOL bRedraw);
    // A condition set as the main chart's screening layer; FALSE for a set without conditions.
    BOOL AddExplSeries(const CCombineCondition& conditions);
    // A success-rate test's condition as that layer, its marks measured with the test's holding
    // bars, target and direction.
    BOOL AddExplSeries(const CExplSeries& test);
    // The next (bForward) or previous formula of the common-indicator list, on the main chart
    // or the active indicator chart; nothing with fewer than two entries.
    void CycleCommonFormula(BOOL bForward);
    // Rebuilds the charts from a template and reloads; bOnlyIfNew only reloads when the template
    // is the one applied last.
    void ApplyIndiTemplate(CIndiTmpl* pTmpl, BOOL bOnlyIfNew);
    // Adds indicator charts (the fallback indicator) or takes the last ones away.
    void SetChartCount(int nCount);
    // The view's display settings, charts, heights and formulas into the template (its items
    // replaced).
    void SaveIndiTemplate(CIndiTmpl& tmpl) const;
    // With "自動記憶指標參數" on, every group takes the values saved for its formula and the
    // period (the formula's own when none are).
    void ApplySavedParams();
    // The group of the selected series (m_nSelKind 0: of m_pDrawChart, its index into
    // m_nParamGroup; 2, 3: the trade-signal or colour K-line layer's); null when none.
    CSeriesGroup* GetSelectedGroup();
    // The formula of the selected series' group or layer; the selection is forgotten.
    CFormula* GetSelectedFormula();
    // The view's security (ChangeStock loads its bars).
    void SetViewStock(StkHandle stk);

    // ---- layout
    void ApplyChartRatios();
    void RecalcLayout();
    void LayoutCharts(CRect rc);
    void FitAxisWidth(float fPrice);

    // ---- printing (StkChartViewPrint.cpp): what the window shows, inside the record's margins,
    // at its width-to-height ratio, on white (and in the print scheme when it asks for it)
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    // ID_FILE_PRINT: prints without the common-indicator bar, which comes back afterwards.
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnChartPrintSetup();
    // The charts a printed page shows: the browse grid's cells in browse mode.
    std::vector<CStkChart*> PrintedCharts() const;

    // ---- painting
    void Redraw(CDC* pDC, BOOL bAll);
    void PaintCharts(CDC* pDC);
    void PaintIndiBar(CDC* pDC);
    void PaintChart(CStkChart* pChart, CDC* pDC);

    // ---- the bar window (every K-line chart shows the same stretch of bars)
    // Places the window after new bars: a new history shows its newest bars at the right.
    void PlaceBarWindow(BOOL bReset);
    void ScrollBars(int nBars, BOOL bAutoScale, BOOL bRepaint);
    // One step of a scroll or zoom drag, or of a value drag.
    void DragWindow(int x, int y, BOOL bScroll, BOOL bValueOnly);
    void ZoomToRange(BOOL bRepaint);
    void RangeFromPoints();
    void SetCursorBar(int nBar);
    void AutoScale(BOOL bAll);

    // ---- security and period
    // Makes stk the view's security (bFindInList: look it up in the paging list first; bForce:
    // even while a drawing is being placed).
    void ChangeStock(StkHandle stk, BOOL bFindInList, BOOL bForce);
    void UpdateCaption();
    // The securities paged through: those of the list that have a quote or no class binding.
    void SetPageList(const void* pSource, const StkArray& list);
    // The openers' block (and the list shown from it, when given): the securities paged through,
    // and the block kind "從板塊中移除" asks for.
    void SetBlock(CStkBlock* pBlock, const StkArray* pList) override;
    int FindInPageList(const StkHandle& stk) const;
    // The next (nStep 1) or previous security of the paging list.
    void PageStock(int nStep);
    void SetPeriod(int nPeriod, BOOL bReload);
    void ReloadCharts(BOOL bPeriodChanged, BOOL bReload);
    void ReloadData(BOOL bReset, BOOL bIncremental);
    // Loads the bars of the current period (or takes pData) and hands them to the charts.
    void LoadHistory(std::unique_ptr<CStkHisData> pData, BOOL bLoad, BOOL bReset, BOOL bIncremental);
    void ApplyHistory(BOOL bReset);
    void PublishViewValues();
    // Prices for display: 5 decimals below 10, 4 below 100, 3 below 1000, else 2.
    static float RoundForDisplay(float fValue);

    // ---- live updates
    // The recalculation throttle: FALSE while the interval since the last let-through
    // recalculation has not passed (bMark: the refused one is owed to timer 4).
    BOOL CanRecalcNow(BOOL bMark);
    // The data kinds (posted to the view as 0x47E) that the period needs from the driver.
    std::vector<int> MissingDataKinds() const;
    void RequestMissingData();
    // The driver link's questions: whether the view's security needs its order statistics
    // request (the panel's order-flow page, the intraday statistics feed), and whether a formula
    // of a chart read data of kind nKind (0..31) in its last run.
    BOOL NeedsExtraQuoteRequest() const;
    BOOL AnyChartUsesData(int nKind) const;
    // What a market reset asks for again: the security (its order statistics when it needs
    // them), the overlays beside it, and the stored kind its charts are built from.
    void CollectShownHistory(bool bAfterClose, tagSHOWN_HISTORY& needs) const override;
    void SetAutoPage(BOOL bOn);
    // The driver request of a data kind for a security (tests record them instead).
    void RequestStkData(const StkHandle& stk, int nKind);
    std::function<void(const StkHandle&, int)> m_requestData;
    // The milliseconds between two automatic page turns.
    static UINT AutoPageInterval();
    // The clock of the throttle and the key timings (milliseconds); tests set their own.
    DWORD (*m_pClock)() = &GetTickCount;

    // ---- the crosshair (StkChartViewCross.cpp); pDC null: through a client context
    // At (x, y) over chart nChart; nBar >= 0 names the bar, else the bar under x.
    void CrossAt(int nChart, int x, int y, int nBar, CDC* pDC);
    // On bar nBar's value of m_nCursorField (the close in intraday mode).
    void CrossAtBar(int nBar, CDC* pDC);
    void RedrawCross(CDC* pDC);
    void EraseCross(CDC* pDC);
    // XOR lines: drawing them twice puts the picture back.
    void DrawCrossLines(int x, int y, BOOL bShow, CDC* pDC);
    // fValue FLT_MIN: the value under y; nBar < 0: the bar under x.
    void DrawCrossLabels(int x, int y, CDC* pDC, float fValue, int nBar);
    void EraseCrossLabels(CDC* pDC);
    void ShowCursorBar(int nBar, CDC* pDC);
    void UpdateCursorValues(CDC* pDC);
    void UpdateDataWindow(int nBar, float fValue, float fCursorValue);
    // XOR drag feedback: the box from m_ptPress to m_ptDragNow (nothing when pt is the press
    // point), a splitter line across the charts (bHorizontal) or the client height.
    void DrawRangeRect(CPoint pt);
    void DrawSplitLine(int nPos, BOOL bHorizontal);
    std::string CrossTimeText(int x, int nBar) const;
    // Above the value: the bar number, or in intraday mode the change against the reference on
    // the price axis (nothing on the volume axis).
    std::string CrossUpperText(int x, int nBar, float v, BOOL bPrice) const;
    // The value axis under (nChart, y): the intraday volume axis in its area; bPrice: a price axis.
    CChartAxis* CrossValueAxis(int nChart, int y, BOOL* pbPrice) const;

    // ---- hover (StkChartViewMouse.cpp)
    // The cursor kinds 1..16 and the resource of each (kind 9: the system I-beam).
    enum : int { CURSOR_NONE = 0, CURSOR_ROW_SPLIT, CURSOR_COLUMN_SPLIT, CURSOR_TIME_AXIS, CURSOR_DRAW,
                 CURSOR_BROWSE_BUTTON, CURSOR_OVER_DRAWING, CURSOR_UP_ARROW, CURSOR_DOWN_ARROW, CURSOR_TEXT,
                 CURSOR_KIND_10, CURSOR_PAN, CURSOR_PRICE_AXIS, CURSOR_COPY_DRAWING, CURSOR_MEASURE,
                 CURSOR_KIND_15, CURSOR_KIND_16 };
    static UINT CursorResource(int nKind);
    void ApplyCursor();
    void TrackCrosshair(int x, int y, CDC* pDC);
    // 0 (browse button), 1, 2 (period box on day bars) or -1.
    int HitTestTitleButton(CPoint pt) const;
    CChartSeries* HitTestSeries(CPoint pt);
    CSeriesGroup* HitTestFormulaTitle(CPoint pt) const;
    // The information mark under pt shows its hint (bOpen: opens it); FALSE when none is there.
    BOOL HitInfoMine(CPoint pt, BOOL bOpen);
    void ShowInfoMine(const CInfoMineSeries& series, int nItem, BOOL bOpen, CPoint pt);
    // The cursor kind for the pointer at pt outside gestures; -1 leaves it as it is.
    int CursorKindAt(CPoint pt);

    // ---- keys (StkChartViewKeys.cpp)
    // One zoom step: fewer bars (ZoomIn) or more (ZoomOut); in intraday mode a day less or more.
    void ZoomIn();
    void ZoomOut();
    void ZoomBars(BOOL bMore);
    void AfterZoom();

    // ---- button gestures (StkChartViewGestures.cpp)
    // The menus a release or click opens; they are the context menus' to build.
    enum : int { MENU_OBJECT = 1, MENU_RANGE, MENU_PERIOD, MENU_INFO_COLUMN, MENU_BROWSE };
    void OpenContextMenu(int nMenu, CPoint pt);
    std::function<void(int, CPoint)> m_openMenu;
    // The context menus (StkChartViewMenus.cpp): the pop-up of nMenu as it opens at pt, loaded
    // into menu, with the TrackPopupMenu flags; null when nothing opens there.
    CMenu* PrepareContextMenu(int nMenu, CPoint pt, CMenu& menu, UINT& nFlags);
    void ShowContextMenu(int nMenu, CPoint pt);
    // The kind of the block the paging list came from (-1 none); items that take a security out
    // of its block are greyed for kinds the user does not edit.
    int m_nPageSourceKind = -1;
    void ClipCursorToChart();
    // Makes sub-chart i (wrapping to 1..last) the active one.
    void SelectChart(int i);
    // Sub-chart i takes the spare height, or gives it back when it has it.
    void ToggleMaxChart(int i);
    void ClearSelection();
    // The series under pt (bSeries) becomes the selection; FALSE when nothing was picked.
    BOOL SelectAtPoint(CPoint pt, BOOL bSeries, BOOL bAllowed);
    // The main value axis's coordinate type (0..4) and scale (0 linear, 1 logarithmic).
    void SetMainAxisType(int nType, int nScale);
    // The information panel as the keys and gestures see it; null while the view shows none.
    CChartPanelInput* m_pPanelInput = nullptr;

    // ---- hit tests (client coordinates)
    CStkChart* ChartFromPoint(CPoint pt) const;
    int ChartIndexFromPoint(CPoint pt, int nWhole) const;
    int YAxisFromPoint(CPoint pt) const;
    BOOL RowSplitterFromPoint(CPoint pt, BOOL bQueue);
    BOOL ColumnSplitterHit(CPoint pt, BOOL bInner) const;

    // A chart changed its ranges or layout.
    void RepaintCharts();
    // What the charts read of the view.
    CChartOwner* GetChartOwner() { return &m_owner; }

    // ---- the information panel and the queue strip (StkChartViewPanel.cpp)
    void CreatePanels();
    void SetPanelMetrics(CDC* pDC);
    void LayoutPanels();
    void PaintPanels();
    void RepaintInfoPanel(CInfoPanelHost::EPart part);
    // The panel pages drawn on the main price axis follow it: the cost page, and with bSpecial page 10.
    void RepaintAxisPages(BOOL bSpecial);
    // After a chart's formulas changed: the panel's commentary page says what they say now.
    void RepaintCommentaryPage();
    void RepaintQueueStrip();
    // A new security, and new bars or ticks of it.
    void PanelStockChanged();
    void PanelHistoryLoaded();
    // The chart cursor moved to bar nBar (-1: it left the chart): the intraday and tick views show
    // the quote as of that bar, the others recompute what depends on the cursor bar.
    void PanelFollowsCursor(int nBar);
    // Mouse input on the panel or the strip (WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK,
    // WM_MOUSEMOVE, WM_MOUSEWHEEL with the wheel's direction in nFlags' high word); FALSE when the
    // point lies on neither.
    BOOL PanelMouse(UINT message, UINT nFlags, CPoint pt);
    CStkInfoPanel* GetInfoPanel() const { return m_pInfoPanel.get(); }
    // Command 196: the security's request to the quote feed (its statistics and order flow).
    void OnSecurityRequest();
    CStkInfoPanelB* GetQueuePanel() const { return m_pQueuePanel.get(); }

    // ---- drawing on the charts (StkChartViewDrawing.cpp); fValue kNoDrawPrice: no price
    // Moves pt onto its bar's centre and, within 20 pixels of the bar, onto its nearest price.
    float SnapToBar(CPoint& pt);
    void BeginDrawing(int x, int y, float fValue, BOOL bKeyboard);
    void TrackDrawing(int x, int y, float fValue);
    void EndDrawing(int x, int y, float fValue);
    // The placing ends; the tool stays with "畫線後保持畫筆" unless bForce.
    void EndDrawingTool(BOOL bForce);
    // Frees the drawing being made, which no list took, and clears every pointer to it.
    void DiscardNewDrawing();
    void AddTextDrawing(CPoint pt, const std::string& text);
    // The anchors after the first two of the wave and pattern tools, one step apart.
    static void CompleteWavePoints(CDrawObject* pDraw);
    BOOL CalcBoxStatistics(CDrawObject* pDraw);
    // The label while a readout tool is placed or dragged from (a, b) to (c, d).
    std::string DrawingReadoutText(int a, int b, int c, int d, int nTool);
    void DrawDrawingReadout(CDC* pDC, int a, int b, int c, int d, int nTool);
    void MoveDrawing(int x, int y, float fValue);
    void EndMoveDrawing();
    void BeginMeasure(int x, int y, float fValue);
    void TrackMeasure(int x, int y, float fValue);
    void DrawMeasure(CPoint pt, float fValue);
    std::string MeasureText(int nBar, float fValue);
    void ReloadDrawings(BOOL bActivate);
    // The drawing list a chart shows (made on first use); the drawing under a point of the current chart.
    CChartDrawList& DrawList(CStkChart& chart);
    CDrawObject* HitTestDrawing(CPoint pt);
    // The keyboard's drawing point (Enter with a tool and the crosshair on); FALSE when not placing.
    BOOL PlaceDrawingByKey();
    // The measuring line from the start to the last point, in exclusive-or white.
    void DrawMeasureLine(CDC* pDC);
    // The picture "輸出圖形" saves: the view painted into a context laid out in a rectangle
    // (RenderTo; tests set their own). Null greys the command.
    std::function<void(CDC* pDC, const CRect& rc)> m_renderPicture;
    // The drawing dialogs (tests answer them).
    std::function<BOOL(const std::string& title, std::string& text)> m_askText;
    std::function<BOOL(std::string& text)> m_askSymbol;
    std::function<BOOL(COLORREF& colour)> m_askColour;
    std::function<BOOL(LOGFONT& font, COLORREF& colour)> m_askFont;

    // ---- what other windows drive (StkChartViewEntries.cpp)
    // Shows stk: its place in the paging list (rebuilt from pSource, a block, or without one from
    // its category, when it is not in the list), the visit history, a reload when it is another
    // security or bForce, and with bBroadcast the stock synchronisation. Nothing while locked.
    void ShowStock(const StkHandle& stk, CStkBlock* pSource, BOOL bBroadcast, BOOL bForce);
    // The bar of a date (yyyymmdd) or of a time marked with a label, scrolled into the middle
    // when it is out of view; nothing for a date without a bar.
    void MarkBarAt(int date, const std::string& text) override;
    void MarkBarAtTime(time32_t t, const std::string& label);
    // The bars from..to highlighted (bOn) or the highlight taken away; the window widens to them.
    int HighlightRange(BOOL bOn, time32_t tFrom, time32_t tTo);
    // Zooms to the bars of two times when they span more than 9 bars.
    void ZoomToTimes(time32_t tFrom, time32_t tTo);
    // A box over the prices of the nCount bars that end at tLast (a screening hit).
    void HighlightBars(time32_t tLast, int nCount);
    // The forecast after the last bar, with the slots it needs; the overlays go.
    void ShowPrediction(const CPredictItem* pItem);
    // The information-mine marks of stk (the view's own when stk is empty); bLoad reads its items
    // again and refreshes an open information browser.
    void LoadInfoMine(const StkHandle& stk, BOOL bLoad, BOOL bRedraw);
    CInfoMine* ReloadInfoMines();
    // Paints the whole view into a foreign context laid out in rc (a picture to save); the view's
    // own layout is put back afterwards.
    void RenderTo(CDC* pDC, const CRect& rc);
    // The window's fields for a saved layout.
    void SaveState(CLayoutItem& item) const;
    void SaveLayoutFields(CLayoutItem& item) const override { SaveState(item); }
    // A window opened from a layout takes back what its making did not: the minute variant, the
    // lock, the axis setting, the period and the intraday formula.
    void ApplyLayoutFields(const CLayoutItem& item) override;
    // The lock on the security, shown by the frame's icon.
    void SetLocked(BOOL bLocked);
    void SetAxisFollowCandles(int nFlag);
    void OnDrawingsReloaded(BOOL bKeepTool);
    void RefreshAfterTunnel(BOOL bSkip);
    // The open point-and-figure and market-profile windows follow a new security or period: the
    // view posts itself their commands.
    void RepostSpecialCharts();
    // The last rectangle the charts were laid out in.
    CRect m_rcLayout;

    // ---- CStkChartViewBase
    StkHandle GetViewStk() const override { return m_stock; }
    bool IsBrowseMode() const override { return m_bBrowse != FALSE; }
    bool IsChangingStk() const override { return m_bChanging != FALSE; }
    bool IsIntradayMode() const override { return m_bDyna != FALSE; }
    void UpdateBrowseStk(const StkHandle& stk, bool deferred) override;
    void FlushBrowse() override;
    bool IsInfoPanelOn() const override { return m_bInfoPanel != FALSE; }
    int GetInfoPanelPage() const override { return m_nInfoPage; }
    StkHandle GetInfoPanelStk() const override;
    int GetPeriod() const override { return m_nPeriod; }
    // The window openers' switches reload, and look the security up in the paging list.
    void SetPeriod(int nPeriod) override { SetPeriod(nPeriod, TRUE); }
    void ChangeStock(const StkHandle& stk) override { ChangeStock(stk, TRUE, FALSE); }
    // The charts are laid out again when the window's area changed since they last were.
    void RelayoutIfMarked() override;
    const CStkHisData* GetViewBars() const override { return m_pHisData; }
    void RefreshRelatedPage() override;
    // A formula from a window opener: where ApplyFormula puts it, with redraw. One that is not the
    // library's (a copy) is the view's from then on, freed once no chart shows it.
    bool ApplyFormula(CFormula* pFormula) override;
    bool HasChartAt(POINT pt) const override;
    void ShowDroppedStock(const StkHandle& stk) override;
    void ToggleOverlayStock(const StkHandle& stk) override;

    // ---- the browse grid (StkChartViewBrowse.cpp)
    CChartOwner* GetCellOwner() override { return &m_owner; }
    void ShowGridStock(int nIndex) override;
    void PostGridRequest(const StkHandle& stk, int nKind) override;
    void RequestGridBatch(const tagDRV_BATCH_LIST& list) override;
    void RequestGridList(const tagDRV_MIXED_LIST& list) override;
    CDC* GetGridDC() override;
    void ReleaseGridDC(CDC* pDC) override;
    // Browse mode on or off (command 32804).
    void SetBrowseMode(BOOL bOn);
    // Leaves browse mode on a cell: its security in its period.
    void OpenBrowseCell(int nCell);
    CStkChartBrowse* GetBrowseGrid() const { return m_pBrowse.get(); }
    // The driver requests of the grid's pages (tests record them instead).
    std::function<void(const tagDRV_BATCH_LIST&)> m_requestBatch;
    std::function<void(const tagDRV_MIXED_LIST&)> m_requestList;

    // ---- the data model
    BOOL m_bSyncRecall = FALSE;
    BOOL m_bCrossLines = FALSE;
    CPoint m_ptCross;
    StkHandle m_stock;
    CCorrTbl m_CorrTbl;  // of m_stock, loaded whenever the view changes its security
    CStkMarket* m_pMarket = nullptr;
    CStkHisData* m_pHisData = nullptr;  // the main (or dyna) chart's bars, owned by that chart; cleared as it goes
    std::vector<CStkChart*> m_charts;   // owned; element 0 is the main chart
    CStkMainChart* m_pMainChart = nullptr;
    std::unique_ptr<CStkDynaChart> m_pDynaChart;
    int m_nPeriod = 8;
    BOOL m_bDyna = FALSE;
    BOOL m_bBrowse = FALSE;
    BOOL m_bAdjust = TRUE;
    BOOL m_bAdvAdjust = FALSE;
    int m_nPageIndex = -1;
    int m_nChartCount = 1;
    std::string m_strCharts;
    BOOL m_bChanging = FALSE;
    BOOL m_bCanReturn = FALSE;
    StkHandle m_prevStock;
    BOOL m_bLocked = FALSE;
    BOOL m_bTodayMinutes = FALSE;
    BOOL m_bMouseIn = FALSE;
    int m_nInfoBar = -1;
    BOOL m_bInited = FALSE;
    BOOL m_bInfoPanelWanted = TRUE;
    BOOL m_bInfoPanel = TRUE;
    int m_nInfoPage = 0;
    int m_nInfoWidth = 200;
    BOOL m_bSideWanted = FALSE;
    BOOL m_bSide = FALSE;
    int m_nSideWidth = 200;
    BOOL m_bStockSet = FALSE;
    int m_nSubPeriod = -1;
    std::vector<StkHandle> m_pageList;
    std::vector<StkHandle> m_history;
    int m_nHistoryPos = 0;
    CDateTimeAxis* m_pXAxis = nullptr;
    CChartAxis* m_pYAxis = nullptr;
    int m_nBarCount = 0;
    int m_nPrefBarCount = 0;
    int m_nDragBarCount = 0;
    int m_nRightSpace = 3;
    int m_nMinBars = 10;
    int m_nFirstFloor = 0;
    int m_nLastIndex = 0;
    int m_nFirstBar = 0;
    int m_nLastBar = 0;
    int m_nAxisWidth = 0;
    int m_nAxisWidthBase = 0;
    int m_nTitleHeight = 0;
    int m_nTimeAxisHeight = 0;
    int m_nLabelInset = 0;
    int m_nTimeLabelWidth = 0;
    int m_nRowHeight = 0;               // rows of the panel and the queue strip
    CRect m_rcClient;
    CRect m_rcInfo;
    CRect m_rcSide;
    CRect m_rcCharts;
    CRect m_rcIndiBar;
    int m_nIndiTabWidth = 0;
    int m_nCursorBar = 0;
    int m_nCursorField = 3;
    float m_fCursorValue = 0.0f;
    std::unique_ptr<CBitmap> m_pbmTimeLabel;
    std::unique_ptr<CBitmap> m_pbmValueLabel;
    BOOL m_bCrossLabels = FALSE;
    BOOL m_bPainted = FALSE;
    int m_nChartsWidth = 0;
    int m_nClientHeight = 0;
    int m_nSplitRow = 0;
    int m_nActiveChart = 0;
    int m_nCommonFormula = 0;
    CIndiTmpl* m_pIndiTmpl = nullptr;  // the template applied last, not owned
    // A bound template replaces the user's charts, which wait in the default template.
    BOOL m_bPeriodTemplate = FALSE;
    std::unique_ptr<CIndiTmpl> m_pDefaultTmpl;
    // Copies of formulas handed to the view (owned), while a chart or template still names them.
    std::vector<std::unique_ptr<CFormula>> m_tempFormulas;
    int m_nCurChart = 0;
    CStkChart* m_pCurChart = nullptr;
    CStkChart* m_pDrawChart = nullptr;
    BOOL m_bHasHistory = FALSE;
    CMyTipWnd m_tip;
    CPoint m_ptCrossAnchor;
    CPoint m_ptMouse;
    BOOL m_bMaxChart = FALSE;
    int m_nMaxChart = 0;
    CRect m_rcQueue;
    BOOL m_bQueueWanted = FALSE;
    BOOL m_bQueue = FALSE;
    int m_nQueueHeight = 100;
    BOOL m_bRelated = FALSE;
    BOOL m_bRelatedWanted = FALSE;
    BOOL m_bRefreshPending = FALSE;
    DWORD m_dwLastRefresh = 0;
    int m_nDynaCursor = -1;
    int m_nLayoutPasses = 0;            // LayoutCharts runs, for the axis fitting's one pass
    // The bar window.
    BOOL m_bZoomed = FALSE;
    int m_nSavedFirst = 0;
    int m_nSavedLast = 0;
    int m_nRangeFirst = 0;
    int m_nRangeLast = 0;
    CPoint m_ptPress;
    CPoint m_ptDragNow;
    CPoint m_ptDragStart;
    CPoint m_ptScroll;
    BOOL m_bDragZoomed = FALSE;
    BOOL m_bPanMode = FALSE;
    BOOL m_bLockRange = FALSE;
    time32_t m_tLockFrom = 0;
    time32_t m_tLockTo = 0;
    BOOL m_bAutoPage = FALSE;
    BOOL m_bSyncSending = FALSE;
    BOOL m_bRecalling = FALSE;
    int m_nRecalcs = 0;                 // recalculations of the charts' formulas that ran
    int m_nQuoteRepaints = 0;           // quote refreshes (WM_STK_CHANGED) handled
    int m_nFullLoads = 0;               // histories loaded whole
    float m_fSeenLast = 0.0f;           // the quote's last price and volume at the last reload
    float m_fSeenVolume = 0.0f;
    const void* m_pPageSource = nullptr;  // the list m_pageList was taken from
    int m_nParamGroup = 0;
    // What the selected series belongs to: 0 a group of m_pDrawChart, 1 the screening layer, 2
    // the trade-signal layer, 3 the colour K-line layer.
    int m_nSelKind = 0;
    int m_nDrawTool = 0;                // drawing tool: command id minus 33830, 0 none
    BOOL m_bDrawArmed = FALSE;          // a drawing is being placed
    BOOL m_bMeasuring = FALSE;
    // Drawing input.
    CPoint m_ptDrawStart;
    CPoint m_ptDrawLast;
    float m_fDrawStartValue = 0.0f;
    CRect m_rcDrawPlot;
    // m_pNewDrawing owns the drawing being made (or the dragged copy) until a chart's drawing list
    // takes it; m_pDrawing, m_pLastDraw and m_pSelDraw may point at it meanwhile, so it goes only
    // through DiscardNewDrawing, which clears them. Otherwise they point into a chart's list and
    // are cleared when the lists are reloaded.
    CDrawObject* m_pDrawing = nullptr;      // being placed or dragged
    std::unique_ptr<CDrawObject> m_pNewDrawing;
    CDrawObject* m_pLastDraw = nullptr;     // a three-point drawing awaiting its third point
    CDrawObject* m_pSelDraw = nullptr;
    BOOL m_bDrawMoving = FALSE;
    BOOL m_bDrawCopy = FALSE;
    BOOL m_bMeasureMode = FALSE;
    float m_fMeasureValue = 0.0f;
    int m_nMeasureBar = 0;
    CChartAxis* m_pMeasureAxis = nullptr;
    BOOL m_bRangeSelect = FALSE;
    // The crosshair is on (application-wide).
    static BOOL s_bCrossOn;
    // Hover.
    int m_nCursor = CURSOR_NONE;
    CPoint m_ptCursor;
    CChartSeries* m_pSelSeries = nullptr;
    int m_nSelPoint = -1;
    int m_nCrossAxisLeft = 0;           // the value label's axis left at its last drawing
    int m_nPanelBar = -1;               // the bar the panel was last given, and the value
    float m_fPanelValue = 0.0f;
    BOOL m_bSplitterDrag = FALSE;       // a row or column splitter is being dragged
    std::string m_strHint;              // the tip's text since the last move; empty for none
    BOOL m_bInfoSplitDrag = FALSE;      // the info panel's or its side area's splitter
    // Keys and gestures.
    DWORD m_dwLastArrow = 0;            // m_pClock() at the last Ctrl+Left or Ctrl+Right
    BOOL m_bDragXLeft = FALSE;          // left button on the time axis: moves scroll
    BOOL m_bDragXZoom = FALSE;          // right button on the time axis: moves zoom
    BOOL m_bDragY = FALSE;              // a button on the inner part of the main price axis
    BOOL m_bDragRowSplit = FALSE;
    BOOL m_bDragQueueSplit = FALSE;
    BOOL m_bDragSideSplit = FALSE;
    int m_nSplitX = 0;                  // the XOR line of a column splitter drag
    int m_nSplitY = 0;                  // the XOR line of a row or queue splitter drag
    BOOL m_bNoMenu = FALSE;             // the next right release opens no menu
    CRect m_rcDragClip;                 // the cursor clip of the drag (client coordinates)

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnSize(UINT nType, int cx, int cy);
    void OnTimer(UINT_PTR nIDEvent);
    void OnSetFocus(CWnd* pOldWnd);
    void OnDestroy();
    BOOL OnEraseBkgnd(CDC* pDC);
    LRESULT OnStkChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnQuoteUpdate(WPARAM wParam, LPARAM lParam);
    LRESULT OnStkDataChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnSyncStock(WPARAM wParam, LPARAM lParam);
    LRESULT OnSimulatedKLines(WPARAM wParam, LPARAM lParam);
    LRESULT OnApplyOptions(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetGroupParams(WPARAM wParam, LPARAM lParam);
    LRESULT OnRequestStkData(WPARAM wParam, LPARAM lParam);
    LRESULT OnStkReload(WPARAM wParam, LPARAM lParam);
    LRESULT OnFormulasChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnRecallTime(WPARAM wParam, LPARAM lParam);
    LRESULT OnDrawingsChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnApplyFormula(WPARAM wParam, LPARAM lParam);
    void OnFormulaCommand(UINT nID);
    void OnRemoveFormula();
    void OnCommonFormula(UINT nID);
    void OnSpecialIndicator(UINT nID);
    void OnChooseIndicator();
    void OnShowTradeSignals();
    void OnSetBrowseFormula();
    void OnRemoveSignals();
    void OnAdjustParams();
    void OnEditFormula();
    void OnExportFormula();
    void OnFormulaUsage();
    void OnMakeCommonFormula();
    void OnSignalPrice();
    void OnScreenWithFormula();
    void OnUpdateFormulaCommand(CCmdUI* pCmdUI);
    void OnSaveTemplate();
    void OnTemplateCommand(UINT nID);
    void OnAutoBindTemplate();
    void OnUpdateAutoBindTemplate(CCmdUI* pCmdUI);
    // The bar and axis dialogs (StkChartViewDialogs.cpp).
    void OnAddSimulatedKLines();
    void OnUpdateAddSimulatedKLines(CCmdUI* pCmdUI);
    void OnEditKLine();
    void OnUpdateEditKLine(CCmdUI* pCmdUI);
    void OnYAxisProperties();
    // 33157 "模組管理"; 33206 the selected indicator's distribution over the quote list's block.
    void OnTemplateManager();
    void OnIndicatorDistribution();
    // The drawn chart's first indicator with its values and the selected series' line (0 without one).
    CCondition SelectedIndicator() const;
    void OnMouseMove(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnMouseLeave();
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnCancelZoom();
    void OnCrossMode();
    void OnPanMode();
    void OnSyncRecall();
    void OnNextPeriod();
    void OnPeriodCommand(UINT nID);
    // Drawing commands (StkChartViewDrawCommands.cpp).
    void OnDrawCommand(UINT nID);
    void OnUpdateDrawCommand(CCmdUI* pCmdUI);
    void OnRemoveAllDrawings();
    void OnRemoveDrawing();
    void OnDrawingColour();
    void OnDrawingSettings();
    void OnDrawingFont();
    void OnTrendLineAlert();
    void OnMeasureMode();
    // Display commands (StkChartViewDisplay.cpp).
    void OnSubPeriod(UINT nID);
    void OnUpdateSubPeriod(CCmdUI* pCmdUI);
    void OnUpdatePeriodCommand(CCmdUI* pCmdUI);
    void OnDayIntradaySwitch();
    void OnChartLayout(UINT nID);
    void OnUpdateChartLayout(CCmdUI* pCmdUI);
    void OnAddSubChart();
    void OnUpdateAddSubChart(CCmdUI* pCmdUI);
    void OnMainScale(UINT nID);
    void OnUpdateMainScale(CCmdUI* pCmdUI);
    void OnMainAxisType(UINT nID);
    void OnUpdateMainAxisType(CCmdUI* pCmdUI);
    void OnDayAxisKind(UINT nID);
    void OnUpdateDayAxisKind(CCmdUI* pCmdUI);
    void OnCalendarKind(UINT nID);
    void OnUpdateCalendarKind(CCmdUI* pCmdUI);
    void OnTermLines();
    void OnUpdateTermLines(CCmdUI* pCmdUI);
    void OnCandlesOnly();
    void OnReverseAxis();
    void OnCandleStyle(UINT nID);
    void OnAccumMode(UINT nID);
    void OnUpdateAccumMode(CCmdUI* pCmdUI);
    void OnMarkCommand(UINT nID);
    void OnZoomRange();
    void OnIntradaySubMode();
    void OnUpdateIntradayOnly(CCmdUI* pCmdUI);
    // Option commands (StkChartViewOptions.cpp).
    void OnAdjust();
    void OnUpdateAdjust(CCmdUI* pCmdUI);
    void OnAdjustOption(UINT nID);
    void OnUpdateAdjustOption(CCmdUI* pCmdUI);
    void OnSwingPrices();
    void OnPriceVolOverlay();
    void OnBookOverlay();
    void OnLatestPriceLine();
    void OnPercentIntraday();
    void OnUpdatePercentIntraday(CCmdUI* pCmdUI);
    void OnIndicatorBar();
    void OnUpdateIndicatorBar(CCmdUI* pCmdUI);
    void OnInfoPanel();
    void OnUpdateInfoPanel(CCmdUI* pCmdUI);
    void OnSideArea();
    void OnRelated();
    void OnBookQueue();
    void OnLockRange();
    // "區間狀態" (StkChartViewRange.cpp): off when shown, else the range dialog and, on OK, the
    // range state of its condition over the view's bars.
    void OnRangeState();
    void OnUpdateRangeState(CCmdUI* pCmdUI);
    void OnAutoPage();
    void OnUpdateAutoPage(CCmdUI* pCmdUI);
    void OnTodayMinutes();
    void OnTodayOnly();
    void OnUpdateTodayOnly(CCmdUI* pCmdUI);
    void OnStepDay(UINT nID);
    void RepaintAll();
    int PanelPageKind() const;
    void OnCostAnalysis();
    void OnUpdateCostAnalysis(CCmdUI* pCmdUI);
    void OnLockCost();
    // The browse grid's commands (StkChartViewBrowse.cpp).
    void OnBrowseMode();
    void OnUpdateBrowseMode(CCmdUI* pCmdUI);
    void OnBrowseLayout(UINT nID);
    void OnUpdateBrowseLayout(CCmdUI* pCmdUI);
    void OnBrowseBars(UINT nID);
    void OnBrowsePage(UINT nID);
    void OnRemoveBrowseFormula();
    void OnUpdateRemoveBrowseFormula(CCmdUI* pCmdUI);
    void BrowseKey(UINT nChar);
    // In browse mode a main-chart indicator becomes the grid's formula (again: none).
    BOOL ApplyBrowseFormula(CFormula* pFormula, const float* pParams, BOOL bRedraw);
    // The window commands (StkChartViewWindows.cpp).
    void OnMultiPeriodWindows();
    void OnMultiStockWindows();
    void TileWithoutQuoteList(CWindowOpeners& openers);
    static BOOL IsPercentIntraday();
    // The layout of nCount charts: new indicator charts take the layout string's entries.
    void SetLayoutCharts(int nCount);
    void InstallDrawingDialogs();
    // A move while placing, dragging a drawing or measuring; FALSE when none of them runs.
    BOOL MoveWhileDrawing(UINT nFlags, CPoint pt);
    // The tool's new drawing with its first two anchors, drawn as the rubber band.
    void StartNewDrawing(CPoint pt0, float fValue0, CPoint pt1, float fValue1);
    // The broker in/out page's buttons.
    void OnInOutCommand(UINT nID);
    // History recall at the cursor (StkChartViewRecall.cpp).
    void OnUpdateSyncRecall(CCmdUI* pCmdUI);
    void OnHistoryRecall();
    void OnUpdateHistoryRecall(CCmdUI* pCmdUI);
    // The panel's recall span for a bar: the recorded day recalled, or the bar's own span.
    void SetRecallSpan(int bar);
    // "K線定位": the bar of a moment asked for, marked and placed where the user chose.
    void OnKLineLocate();
    void OnUpdateKLineLocate(CCmdUI* pCmdUI);
    // The intraday statistics sub area, the index overlay and the feed request of the security.
    // The sub area's item (and its Alt+S) is there only on the intraday chart of a future, an
    // option or a market's index.
    void OnExtStats();
    void OnUpdateExtStats(CCmdUI* pCmdUI);
    BOOL HasExtStats() const;
    void OnIndexOverlay();
    // Overlays and the entry points' commands (StkChartViewOverlays.cpp, StkChartViewEntryCommands.cpp).
    void ToggleIntradayOverlay(const StkHandle& stk);
    void OnOverlayDialog();
    void OnUpdateOverlayDialog(CCmdUI* pCmdUI);
    void OnRemoveOverlays();
    void OnOverlayCandles();
    void OnPredict();
    void OnUpdatePredict(CCmdUI* pCmdUI);
    void OnInfoMineSettings();
    void OnUpdateInfoMineSettings(CCmdUI* pCmdUI);
    void OnAddUserNote();
    void OnLockStock();
    // The security, block and note commands (StkChartViewStockCommands.cpp).
    void OnCompanyText();
    void OnUpdateCompanyText(CCmdUI* pCmdUI);
    void OnBlockLinks();
    void OnUpdateBlockLinks(CCmdUI* pCmdUI);
    void OnAddToBlock();
    void OnAddToFavourites();
    void OnRemoveFromFavourites();
    void OnRemoveFromBlock();
    void OnUpdateRemoveFromBlock(CCmdUI* pCmdUI);
    void OnNoteFile();
    void OnWebSearch(UINT nID);
    void OnRemoveSimulatedKLines();
    void OnUpdateRemoveSimulatedKLines(CCmdUI* pCmdUI);
    void OnUpdateOutsideBrowse(CCmdUI* pCmdUI);
    // The data, picture and forwarded commands (StkChartViewDataCommands.cpp).
    void OnCopyData();
    void OnRefreshData();
    void OnSavePicture();
    void OnUpdateSavePicture(CCmdUI* pCmdUI);
    void OnPluginCommand();
    void OnUpdatePluginCommand(CCmdUI* pCmdUI);
    void OnTickList(UINT nID);
    void OnFormulaPlayer();
    void OnCalculator();
    void OnUpdateCalculator(CCmdUI* pCmdUI);
    void OnIgnoredCommand();
    // The analysis windows (StkChartViewAnalysis.cpp).
    void OnSpecialChart(UINT nID);
    void OnTradeProfit();
    void OnUpdateTradeProfit(CCmdUI* pCmdUI);
    void OnBestParams(UINT nID);
    void OnUpdateBestParams(CCmdUI* pCmdUI);
    void OnBestTradeSystem();
    void OnUpdateBestTradeSystem(CCmdUI* pCmdUI);
    void OnCorrelation();
    void OnUpdateCorrelation(CCmdUI* pCmdUI);
    // m_nRangeFirst raised to 0 and m_nRangeLast kept between it and the last bar.
    void ClampRange();
    // Range statistics, patterns from the selected range and range rankings (StkChartViewStats.cpp).
    void OnRangeStatistics();
    void OnPatternDesign();
    void OnPatternScreening();
    void OnUpdatePatternScreening(CCmdUI* pCmdUI);
    void OnRangeRanking(UINT nID);
    // A pattern of kind 0 over the selected range, which is first clamped to the bars; null
    // without bars.
    std::shared_ptr<CPattern> MakeRangePattern();
    DECLARE_MESSAGE_MAP()

private:
    void SetupMainChart();
    // The screening layer of AddExplSeries, its first condition on the view's period.
    BOOL SetExplSeries(std::unique_ptr<CExplSeries> pExpl);
    void ApplyMainEntry(const std::string& entry);
    CStkChart* MakeSubChart(const std::string& name);
    void SetChartMargins(CStkChart& chart) const;
    std::string LayerEntries() const;
    void ApplyHeightRow(float* row, int n);
    void StackCharts();
    std::vector<int> NormalHeights() const;
    int PrintAxisWidth();
    void MakeLabelBitmaps();
    // Settings changes of the chart count and layout string go here.
    void StoreLayoutSettings() const;
    void SetCategoryPageList(const StkHandle& stk);
    // Widens the bar window to bars nFrom..nTo when they are not all in view.
    void ZoomToInclude(int nFrom, int nTo);
    BOOL IsDrawingUnfinished(BOOL bForce) const;
    void UpdateAxes();
    void LoadIntradayBars();
    BOOL CanUpdateInPlace() const;
    void MergeQuoteIntoLastBar();
    void HandleQuoteUpdate(const StkHandle& stk);
    void ReloadStk();
    void PostStkRequest(int nKind);
    BOOL ApplyIntradayFormula(CFormula* pFormula, BOOL bRedraw);
    std::string CrossValueText(float v, const CChartAxis& axis, BOOL bPrice) const;
    CRect TimeAxisRect() const;
    void ShowHoverHints(CPoint pt);
    void ShowTip(CPoint pt, const std::string& text);
    void ApplyGroupFormula(CStkChart& chart, CFormula* pFormula, BOOL bToggle, BOOL bKeep, const float* pParams);
    void ApplyLayerFormula(CFormula* pFormula, BOOL bToggle, const float* pParams);
    CStkChart* ChosenFormulaChart(const CFormula& formula, BOOL bClickedChart) const;
    CFormula* DrawChartFormula() const;
    BOOL HasFormulaLayer() const;
    BOOL IsOverlaySeries(const CChartSeries* pSeries) const;
    BOOL IsFormulaShown(const CFormula* pFormula) const;
    void DropUnusedTempFormulas();
    void TakeDownCross();
    void OpenIndexChart();
    void ApplyTemplateSettings(const CIndiTmpl& tmpl);
    // Keeps the user's charts as the default template (once) and applies the bound one.
    void TakeBoundTemplate(CIndiTmpl* pTmpl);
    void RestoreDefaultTemplate();
    // The bar the add dialog follows: the last day bar shown or stored; FALSE when there is none.
    BOOL LastDayBar(tagHISDATA& bar) const;
    // A stored period's bar is under the cursor; the bar as the store or the simulated bars hold
    // it (not adjusted for ex-rights), the shown one when neither has it.
    BOOL CanEditCursorBar() const;
    tagHISDATA CursorBarToEdit() const;
    // Keys.
    void SendCommand(UINT nID);
    void MoveCursorKey(UINT nChar);
    void MoveIntradayCursor(UINT nChar);
    void ScrollKey(UINT nChar);
    void WalkHistory(BOOL bForward);
    void OnEscapeKey();
    void OnEnterKey();
    void OnUpDownKey(BOOL bUp, BOOL bCtrl, BOOL bShift);
    void TakeWizardChoice(tagKBD_WIZARD_CHOICE& choice, BOOL bCtrl);
    // Context menus.
    static CMenu* LoadPopup(CMenu& menu, int nResource, int nPopup);
    void TickPeriods(CMenu& menu) const;
    CMenu* PeriodMenu(CMenu& menu);
    CMenu* InfoColumnMenu(CMenu& menu);
    CMenu* RangeMenu(CMenu& menu);
    CMenu* DrawingMenu(CMenu& menu);
    CMenu* PriceAxisMenu(CMenu& menu);
    CMenu* TimeAxisMenu(CMenu& menu);
    CMenu* IndicatorMenu(CMenu& menu);
    CMenu* MainChartMenu(CMenu& menu, BOOL bFull);
    CMenu* ObjectMenu(CPoint pt, CMenu& menu);
    CMenu* LayerOrCandleMenu(CMenu& menu);
    CMenu* IntradayMenu(CMenu& menu);
    CMenu* BrowseMenu(CMenu& menu);
    void AppendCommonIndicators(CMenu& popup) const;
    // The library's formulas of one kind by group, as a pop-up inserted at nPos.
    void InsertFormulaPicker(CMenu& popup, UINT nPos, int nKind, const char* pszLabel) const;
    BOOL AllowsLogScale() const;
    BOOL IsPageSourceEditable() const;
    // The block the paging list came from; null when it came from elsewhere.
    CStkBlock* PageSourceBlock() const;
    // The first user block (the favourites); null without a store.
    static CStkBlock* FavouritesBlock();
    // The text "複製數據" copies: the rows of the visible bars.
    std::string CopyDataText() const;
    // "輸出圖形" without the common-indicator bar's part.
    void SaveViewPicture();
    // Gestures.
    int MenuBoxAt(CPoint pt) const;
    BOOL PressOnPanels(UINT nFlags, CPoint pt);
    BOOL PressOnAxes(CPoint pt);
    void PressInPlot(UINT nFlags, CPoint pt, int nChart);
    BOOL EndSplitterDrag(CPoint pt);
    void EndRowSplit();
    void EndLeftGesture(CPoint pt);
    void PanelFollowsLastBar();
    void ClipCursorTo(CRect rc);
    void DoubleClickPlot(CPoint pt);
    void DoubleClickElsewhere(CPoint pt);
    BOOL MoveDuringGesture(UINT nFlags, CPoint pt);
    void StartBoxSelection(CPoint pt);

    CChartViewOwner m_owner{*this};
    CChartViewPanelLink m_panelLink{*this};
    std::unique_ptr<CStkInfoPanel> m_pInfoPanel;
    std::unique_ptr<CStkChartBrowse> m_pBrowse;
    std::unique_ptr<CChartPanelInput> m_pPanelInputLink;  // m_pPanelInput while the panel exists
    std::unique_ptr<CStkInfoPanelB> m_pQueuePanel;
    std::unique_ptr<CStkTickData> m_pPanelTickData;   // the day's ticks the panel lists
    std::unique_ptr<CStkHisData> m_pPanelTicks;       // and as bars of kind 2
    std::weak_ptr<CStk> m_panelTicksStk;              // whose ticks those are
};
