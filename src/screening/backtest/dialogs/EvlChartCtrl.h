// CEvlChartCtrl: the chart of the back-test evaluation window. For one evaluation and the trades
// shown with it, mode 0 draws the cumulative profit of the closing trades day by day, mode 1 each
// closing trade's return at its date, mode 2 the returns' distribution in 1 % buckets; modes 0
// and 1 draw an overlay security's closes behind. The data are computed once per evaluation
// (ComputeData), not per paint; mouse moves redraw only the information line. The model, the
// evaluation and the trade list stay the window's and must outlive their use here. It takes over
// the template's "LINE_CHART_CTRL" control. User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"
#include "platform/base/Rect.h"
#include "platform/ui/Wnd.h"
#include "screening/backtest/dialogs/LineChartClass.h"

class CDC;
class CTradeTestEvl;
class CTradeTestModel;
struct SYSTRADE_ITEM;

using TradeList = std::vector<const SYSTRADE_ITEM*>;

class CEvlChartCtrl : public CWnd {
public:
    static constexpr const char* kClassName = kLineChartClass;
    enum EMode { kCumulativeProfit = 0, kTradeReturns = 1, kDistribution = 2 };

    CEvlChartCtrl();

    void SetModel(const CTradeTestModel* model) { m_pModel = model; }
    // What the next ComputeData works on; the data count as stale.
    void SetEvaluation(const CTradeTestEvl* evl, time32_t start, time32_t end, const TradeList* trades,
                       float capital);
    void SetMode(int mode) { m_nMode = mode; }
    int GetMode() const { return m_nMode; }
    // The security whose day closes of the test period lie behind modes 0 and 1; none: no overlay.
    void SetOverlay(const StkHandle& stk);
    const StkHandle& GetOverlay() const { return m_pOverlay; }
    void ComputeData();
    void ResetHover() { m_nHoverIndex = -1; }

    // The computed data, as the painting uses them.
    int GetClosingTrades() const { return m_nClosingTrades; }
    int GetHalfBuckets() const { return m_nHalfBuckets; }
    int GetMaxBucketCount() const { return m_nMaxBucketCount; }
    const std::vector<int>& GetBuckets() const { return m_aBuckets; }
    const std::vector<float>& GetDailyProfit() const { return m_aDailyProfit; }
    float GetMaxReturn() const { return m_fMaxReturn; }
    float GetMaxProfit() const { return m_fMaxProfit; }
    float GetMaxCumPercent() const { return m_fMaxCumPercent; }
    float GetMaxCumProfit() const { return m_fMaxCumProfit; }
    const CRect& GetPlotRect() const { return m_rcPlot; }
    const CRect& GetLegendRect() const { return m_rcLegend; }
    // The date labels of the last painting, left to right.
    const std::vector<std::string>& GetDateLabels() const { return m_aDateLabels; }
    const std::vector<CRect>& GetDateLabelRects() const { return m_aDateLabelRects; }
    // The information line as it stands, and its colour.
    std::string GetInfoText(COLORREF* colour = nullptr) const;

protected:
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    // The security picker for the overlay; false when nothing was chosen.
    virtual bool PickOverlay(StkHandle& stk);

private:
    DECLARE_MESSAGE_MAP()

    // Computing (EvlChartCtrl.cpp).
    void Layout();
    void CollectClosingTrades();
    void MakeCumulative();
    void FillBuckets();
    void ComputeHover();
    int DayOfYearStart(int year) const;

    // Painting (EvlChartPaint.cpp).
    void Paint(CDC& dc);
    void PaintDateAxis(CDC& dc);
    void PaintYearLabels(CDC& dc);
    void PaintOverlay(CDC& dc);
    void PaintValueAxis(CDC& dc, float range, float money);
    void PaintTradeReturns(CDC& dc, float range);
    void PaintCumulativeProfit(CDC& dc, float money);
    void PaintDistribution(CDC& dc);
    void PaintInfoLine(CDC& dc);
    void DrawDateLabel(CDC& dc, int x, time32_t t, bool centred);

    CRect m_rcClient, m_rcPlot;
    int m_nMode = kCumulativeProfit;
    int m_bDataReady = 0;
    const CTradeTestModel* m_pModel = nullptr;
    const CTradeTestEvl* m_pEvl = nullptr;
    const TradeList* m_pTrades = nullptr;
    float m_fCapital = 100;
    time32_t m_tStart = 0, m_tEnd = 0;
    int m_nDays = 1;
    int m_nClosingTrades = 0;
    std::vector<float> m_aReturns;  // per closing trade, percent
    std::vector<int> m_aTradeDays;
    std::vector<float> m_aDailyProfit;  // cumulative once computed
    int m_nHalfBuckets = 10;
    int m_nMaxBucketCount = 10;
    std::vector<int> m_aBuckets;
    StkHandle m_pOverlay;
    float m_fMaxReturn = 0.001f, m_fMaxProfit = 0.001f, m_fMaxCumPercent = 0.001f, m_fMaxCumProfit = 0.001f;
    std::vector<float> m_aOverlayCloses;
    int m_nOverlayOffset = 0;
    float m_fOverlayLow = 0, m_fOverlayHigh = 0;
    CRect m_rcLegend;
    int m_nXOrigin = 0, m_nYOrigin = 0;
    float m_fXScale = 0, m_fYScale = 0;
    int m_nHoverIndex = -1;
    int m_nHoverYear = 0;  // mode 2: the band's lower percentage
    int m_nHover[3] = {};
    int m_nFirstYear = 1970, m_nLastYear = 1970, m_nYears = 1;
    std::vector<std::string> m_aDateLabels;
    std::vector<CRect> m_aDateLabelRects;
};
