// CStkInfoPanel: the quote column at the right of a chart window: a quote area (title, quote
// rows, order book) over the list of the current page, a tab row at the bottom with one tab per
// page the security offers, and an optional side area at the right. A chart object, no window:
// the chart view lays it out, paints it and hands it the mouse and keys that fall on it; it
// follows the view's security, period and chart cursor. Pages: 0 detail (ticks, an index's
// breadth table and other indices, a composite index's members), 1 price/volume (or holdings),
// 2 price levels, 4..6 mini charts, 7 finance, 8 news, 9 cost distribution, 10 special,
// 11 commentary, 12 holdings and order-flow statistics, 13 broker table, 100..107 web pages.
// The painters keep the texts of the last paint in m_arrTexts. User-interface thread only.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "BaseObject/StkReport.h"
#include "Wfl/DataArray.h"
#include "chart/ChartAxis.h"
#include "chart/ChartText.h"
#include "chartview/infopanel/InfoPanelHost.h"
#include "chartview/infopanel/MmpRect.h"
#include "chartview/infopanel/StkInfoPanelBase.h"
#include "platform/base/Clock.h"
#include "widgets/MyScrollBar.h"

class CHoldStks;
class CInOutPage;
class CMovingCost;
class COptCalc;
class CPriceVolData;
struct tagFINANCE_DATA;
class CInfoMine;
class CStkChart;
class CSeriesGroup;
class CStkBrowseChart;
class CStkHisData;
class CStkTickData;
struct tagORDER_STAT;

class CStkInfoPanel : public CStkInfoPanelBase {
    DECLARE_DYNAMIC(CStkInfoPanel)

public:
    enum : int {
        PAGE_DETAIL = 0, PAGE_PRICE_VOLUME, PAGE_LEVELS, PAGE_POSITIONS, PAGE_TREND, PAGE_PERIOD, PAGE_INDEX,
        PAGE_FINANCE, PAGE_NEWS, PAGE_COST, PAGE_SPECIAL, PAGE_COMMENTARY, PAGE_FLOW, PAGE_BROKER,
        PAGE_WEB_FIRST = 100, PAGE_WEB_LAST = 107
    };
    enum : int { SIDE_BOOK = 0, SIDE_QUEUE = 1 };
    static constexpr int kButton = 13;         // the expand and hold buttons, the bars' width
    static constexpr int kMinSideWidth = 30;
    static constexpr int kMaxSideWidth = 400;
    static constexpr int kDefaultSideWidth = 200;
    static constexpr int kCostSnapshotFloats = 3075;
    static constexpr int kFinanceRows = 45;  // the estimated P/E, then 44 finance figures
    static constexpr int kCommentaryRange = 100;
    static constexpr int kMaxMark = 10;
    static constexpr UINT kRelatedListCommand = 33287;
    static constexpr int kMiniChartDataKind = 4;
    static constexpr int kIntradayPeriod = 1;  // the view's period kinds the pages depend on
    static constexpr int kTickPeriod = 2;
    static constexpr int kQueueBrokerDataKind = 22;

    explicit CStkInfoPanel(CInfoPanelHost& host);
    ~CStkInfoPanel() override;

    // ---- following the view (StkInfoPanel.cpp)
    void SetStock(const StkHandle& stk);
    using CChartCtrl::RecalcLayout;
    void RecalcLayout(int left, int top, int right, int bottom, BOOL bRepaint);
    void SetPage(int kind, BOOL bRepaint);
    void CyclePage(BOOL bForward);
    void SelectSideTab(int tab, BOOL bRepaint);
    void SetHisData(CStkHisData* pBars);
    // The day's ticks as bars of kind 2 with their extensions (the view's); the distributions
    // built from the ticks before are built again at the next page change.
    void SetTickHistory(const CStkHisData* pTicks);
    // The day's tick records, which the view fills.
    CStkTickData& GetTickArray() { return *m_pTicks; }
    void SetCursorBar(int index);
    // 1 when page 9 or page 1's holdings were computed again, or the commentary follows the
    // cursor (the caller repaints).
    BOOL UpdateForCursor();
    void PaintCursorQuote(CDC* pDC, int index);
    void RecalcPageData(BOOL bOther);
    // On: page 9 shows, and the current distribution is copied with the cursor bar's time; off:
    // the copy is dropped.
    void SetCostSnapshot(BOOL bOn);
    // The view's synchronised recall; switched off, the panel leaves the recall's pages for the
    // day chart page unless it shows the broker page.
    void SetSyncRecall(BOOL bOn, BOOL bRepaint);
    void ApplyColors();
    void BuildPageList();
    int CalcQuoteAreaHeight();
    void ComputeCostDistribution();
    void LoadHoldings();
    int CalcListPage() const;
    int CalcSideListPage() const;
    BOOL HasListBar() const;
    BOOL HasSideBar() const;
    // The page kind of the tab under a point of the tab row; -1 off the row.
    int TabFromPoint(int x, int y) const;
    std::string PageLabel(int kind) const;
    // Every security of the market is shown like an index.
    bool IsIndexLikeMarket() const;
    // The security is the index its market names.
    bool IsMarketIndex() const;

    // ---- painting (StkInfoPanelPaint.cpp, StkInfoPanelPages.cpp, StkInfoPanelFlow.cpp)
    // pDC null: nothing is painted. The panel empties the book table first.
    void Paint(CDC* pDC, BOOL bQuoteOnly);
    // The page area through an off-screen context clipped to it (straight into a printer's).
    void PaintBody(CDC* pDC);
    void PaintPage(CDC* pDC);
    // Where the current page paints: the list, or the whole body for the cost page.
    const CRect& PageArea() const;
    void PaintSideArea(CDC* pDC);
    void DrawTabRow(CDC* pDC);
    void PaintQuoteArea(CDC* pDC, int time, int tickIndex);
    void DrawTitleText(CDC* pDC, int x, int y);
    void DrawDetailPage(CDC* pDC);
    void DrawCustomIndexMembers(CDC* pDC);
    void DrawHoldings(CDC* pDC);
    void DrawPriceVolumePage(CDC* pDC);
    void DrawLevelList(CDC* pDC);
    void DrawFlowStatistics(CDC* pDC);

    // ---- broker in/out page (StkInfoPanelInOut.cpp)
    void DrawInOutPage(CDC* pDC);
    // Shrinks the page's controls; hidden 1 also keeps them from being laid out until 0 comes.
    void HideInOutControls(int hidden);
    // The page's buttons (186..191) and 0, the refresh; FALSE for any other id.
    BOOL OnInOutCommand(UINT id);
    // The broker table again, for the day of the recall start time.
    void ReloadBrokerAtRecall();
    CInOutPage& InOut() { return *m_pInOut; }
    // ---- the side area's pages (StkInfoPanelLower.cpp): the book beyond the market's depth over
    // the day's ticks, or the broker queue
    void DrawLowerArea(CDC* pDC);
    void DrawExtendedBook(CDC* pDC);
    void DrawTickList(CDC* pDC);
    void DrawBrokerQueue(CDC* pDC);

    // ---- the broker cells of the last queue paint, and the intraday bars (StkInfoPanelQueue.cpp)
    // Broker number to the cell it was first drawn in.
    using BrokerCells = std::map<int, CRect>;
    // Any thread: both copy the whole map under the panel's lock.
    void SetBrokerQueue(BrokerCells cells);
    BrokerCells& GetBrokerQueue(BrokerCells& out) const;
    // The view's intraday minute bars (null: none); an index's repeats after the close go.
    void SetIntradayBars(CStkHisData* pBars);
    void TrimAfterCloseBars();

    // ---- the cost distribution page (StkInfoPanelCost.cpp)
    void DrawCostDistribution(CDC* pDC);
    // ---- the information-mine titles (StkInfoPanelNews.cpp)
    void DrawInfoMinePage(CDC* pDC);
    CInfoMine* CurrentMine();
    // ---- the finance page (StkInfoPanelFinance.cpp)
    void DrawFinancePage(CDC* pDC);
    std::string FinanceRowValue(int row, const tagFINANCE_DATA& finance) const;
    // ---- the computer commentary (StkInfoPanelCommentary.cpp)
    // What the view's formulas say at the cursor bar, chart by chart; builds the copy text.
    void DrawCommentaryPage(CDC* pDC);
    // The copy text of the last commentary paint onto the clipboard, its lines ending "\r\n".
    void CopyCommentary();
    const std::string& GetCommentaryText() const { return m_strCommentary; }
    // The copy icon at the page's top right.
    CRect CommentaryIconRect() const;
    // ---- page 9 of a trend chart and of a derivative's tick chart (StkInfoPanelDepth.cpp)
    void DrawCostPage(CDC* pDC);
    void DrawDepthByPrice(CDC* pDC);
    void DrawOpenCloseByPrice(CDC* pDC);
    void FillCostCurve(CDC* pDC, const float* densities, COLORREF colour);
    void DrawCostSpans(CDC* pDC);
    // The span-mode icons of page 9 (the current mode framed), the setup icon of page 10.
    void DrawPageIcons(CDC* pDC);
    // The bottom of the cost curve, where the page's figures start.
    int CostCurveLimit() const;
    // A line across the panel at the crosshair's height while the view shows its crosshair.
    void DrawCursorLine(CDC* pDC);
    // ---- the small chart pages 4 to 6 (StkInfoPanelMiniChart.cpp)
    // The chart of the page shown: its security, period, recall span and the main chart's
    // indicator; asks the driver for the bars it lacks.
    void RefreshMiniChart();
    // Page 6, the related securities' page: the security its chart shows (null while another
    // page is shown), and the page computed again when that security's data changed.
    StkHandle GetRelatedPageStk() const;
    void RefreshRelatedPage();
    void DrawMiniChartPage(CDC* pDC);
    // The date line and the title over the chart, in the list font.
    void DrawMiniChartLines(CDC* pDC);
    // The line over pages 4 and 6: the recall span, the recalled day, or the trading day(s).
    std::string MiniChartDateText() const;
    CStkBrowseChart& MiniChart() { return *m_pMiniChart; }

    // ---- page 10: the counter-clockwise price/volume chart, or the profit and loss of an
    // attached option position (StkInfoPanelAnalysis.cpp)
    // The options window that shows the position attaches it (null detaches); the window detaches
    // it before the position goes. Another security detaches it too.
    void AttachOptionStrategy(const COptCalc* pPosition, const void* pOptionsWnd);
    // The averages of the bars' closes and volumes over the period kind's bar count.
    void CalcCounterClockwise();
    void DrawAnalysisPage(CDC* pDC);
    void DrawCounterClockwise(CDC* pDC);
    void DrawOptionStrategy(CDC* pDC);

    // ---- input (StkInfoPanelInput.cpp)
    void OnLButtonDown(UINT nFlags, int x, int y);
    void OnLButtonUp(UINT nFlags, int x, int y);
    void OnLButtonDblClk(UINT nFlags, int x, int y);
    void OnMouseMove(UINT nFlags, int x, int y);
    void OnRButtonDown(UINT, int, int) {}
    void OnRButtonUp(UINT, int, int) {}
    void OnListWheel(BOOL bDown);
    void OnSideWheel(BOOL bDown);
    void ScrollList(int rows);
    void ScrollSideList(int rows);

    // ---- geometry
    CRect m_rcBody;
    CRect m_rcTabRow;
    CRect m_rcQuote;
    CRect m_rcList;
    CRect m_rcSideList;
    CRect m_rcExpand;
    CRect m_rcHold;
    CRect m_rcSide;
    CRect m_rcRelatedIcon;
    CRect m_rcBook;
    CMmpRect m_mmpRect;
    CRect m_rcExtBlock;  // the side area's book block of the last layout
    CRect m_rcTickList;

    // ---- page and mode state
    int m_bSideWanted = 0;
    int m_bSideShown = 0;
    int m_nSideWidth = kDefaultSideWidth;
    int m_bStockSet = 0;
    int m_nQuoteHeight = 0;
    int m_nPage = 0;
    int m_nSideTab = SIDE_BOOK;
    int m_nWebSlot = -1;
    std::vector<int> m_arrPages;
    std::vector<int> m_arrWebPages;
    CPoint m_ptLastMouse;
    int m_bExpanded = 1;
    int m_bQuotePainted = 0;
    int m_bHold = 0;
    int m_nMiniPeriod = 9;
    int m_nCursorBar = 0;
    float m_fCursorClose = 0.0f;
    time32_t m_tHeader = 0;
    int m_bHoldings = 0;
    int m_nPageCursor = -1;      // the chart cursor's index on pages without a quote readout
    int m_nIndexListTop = 0;
    int m_nIndexListCount = 0;   // the other indices listed by the last detail paint
    std::string m_strHeader;
    time32_t m_tRecallDate = 0;
    BOOL m_bSyncRecall = FALSE;   // the view recalls the day under its cursor
    BOOL m_bRecallDay = FALSE;    // the recalled span is a whole day bar
    time32_t m_tRecallStart = 0;  // the span the view recalls, read by the day chart and broker pages
    time32_t m_tRecallEnd = 0;
    const void* m_pOptionsWnd = nullptr;  // the options view that put the panel on page 10
    const COptCalc* m_pOptCalc = nullptr;  // that view's position

    // ---- data
    CStkHisData* m_pHisData = nullptr;            // the view's
    const CStkHisData* m_pTickHistory = nullptr;  // the view's
    std::unique_ptr<CStkTickData> m_pTicks;
    std::unique_ptr<CPriceVolData> m_pPriceVol;
    std::unique_ptr<CPriceVolData> m_pLevels;
    std::unique_ptr<CPriceVolData> m_pPositions;
    std::unique_ptr<CHoldStks> m_pHoldings;
    std::unique_ptr<CMovingCost> m_pCost;
    std::unique_ptr<CInOutPage> m_pInOut;
    struct tagMINE_RELEASE {
        void operator()(CInfoMine* pMine) const;
    };
    std::unique_ptr<CInfoMine, tagMINE_RELEASE> m_pMine;  // opened with the news page
    float m_fCostScale = 0.0f;
    CMyScrollBar m_listBar;
    CMyScrollBar m_sideBar;
    int m_nCostFirst = 0;                 // the first bar of the last distribution computed
    std::array<float, kCostSnapshotFloats> m_costSnapshot{};
    int m_nSnapshotRows = 0;              // rows of the distribution held in the copy
    BOOL m_bCostSnapshot = FALSE;
    time32_t m_tSnapshot = 0;
    std::array<CPen, 6> m_costPens;
    std::vector<tagCHART_TEXT> m_arrTexts;  // of the last paint, in order
    int m_nCurvePoints = 0;   // corners of the last cost curve filled
    int m_bExtendedBook = 0;  // the feed sends the levels beyond the market's depth
    CStkHisData* m_pIntradayBars = nullptr;  // the view's
    int m_nQuoteIndex = -1;  // the security's index in the view's list, shown in the title
    std::unique_ptr<CStkBrowseChart> m_pMiniChart;  // pages 4 to 6
    CDataArray m_averagePrice;   // page 10's averages, per bar of m_pHisData
    CDataArray m_averageVolume;
    CChartAxis m_valueAxis;      // page 10's average volumes across the page
    // The commentary's copy text, and per text line its last text and wrapped height (heights
    // hold for the page width they were measured at).
    struct tagCOMMENTARY_LINE {
        std::string text;
        int height = -1;
    };
    std::string m_strCommentary;
    std::vector<tagCOMMENTARY_LINE> m_arrCommentaryLines;
    int m_nCommentaryWidth = -1;

private:
    // The cost page's density axis across the page: pixels xs..xe for 0..top.
    struct tagCOST_AXIS {
        int xs = 0;
        int xe = 0;
        float top = 0.0f;
        int Pixel(float density) const;
    };
    tagCOST_AXIS m_costAxis;
    BrokerCells m_brokerCells;
    mutable std::mutex m_csBrokerCells;

    void LayoutListBar(int h);
    void LayoutSideArea();
    void PreparePage(int old);
    void FollowStockOnInOutPage();
    void OnTabClick(int kind);
    BOOL OnButtons(CPoint pt);
    BOOL OnBarPress(CPoint pt);
    BOOL OnTitleDblClk(CPoint pt);
    BOOL OnBookDblClk(CPoint pt);
    BOOL OnListDblClk(CPoint pt);
    void OnSpecialSetup();
    const tagSTK_REPORT& QuoteInUse() const;
    bool HidesNames() const;
    bool InRecall() const;
    // The main chart's first formula when it is a compiled indicator, for the small chart.
    const CSeriesGroup* MainIndicator() const;
    int ClampPos(int count, int page);
    void Text(CDC* pDC, const std::string& text, const CRect& box, UINT format, COLORREF colour);
    void DrawLine(CDC* pDC, int x1, int y1, int x2, int y2);
    void DrawBreadthTable(CDC* pDC);
    void DrawOtherIndices(CDC* pDC, int rows);
    std::vector<StkHandle> OtherIndices() const;
    // bMayRepeat: a paint scrolled past the end may paint once more, pulled back.
    void DrawCommentary(CDC* pDC, BOOL bMayRepeat);
    // The next y under what the chart's formulas say; line counts the text lines drawn.
    int DrawChartCommentary(CDC* pDC, const CStkChart& chart, int bar, const CRect& box, int y, size_t& line);
    int DrawCommentaryText(CDC* pDC, const std::string& said, COLORREF colour, const CRect& box, int y, size_t line);
    int DrawCommentaryImage(CDC* pDC, int image, int align, const CRect& box, int y);
    int DrawCommentaryPicture(CDC* pDC, const std::string& name, int align, const CRect& box, int y);
    void DrawFlowBlocks(CDC* pDC, const tagORDER_STAT& e, const tagORDER_STAT& s, const float* m, bool minuteOk);
};
