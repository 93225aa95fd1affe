// CStkPVChart: the compact chart of one security with a price area (candles, or the intraday
// price line) over a volume area, each with its value axis on the right and one time axis under
// both. It loads the bars of a period kind (or of a past range in history mode), keeps the last
// m_nBarsShown bar slots in view, scales both areas around the reference price, adds the
// intraday average-price line or three moving averages, and paints itself in one call
// (DrawChart). The base of the browse cell and of the intraday chart; it owns its bars, axes and
// the two built-in series. User-interface thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chart/ChartText.h"
#include "chart/StkChart.h"
#include "platform/base/Clock.h"

class CCandleSeries;
class CChartAxis;
class CStkMarketBase;
class CVolumeSeries;
struct tagSTK_REPORT;

class CStkPVChart : public CStkChart {
    DECLARE_DYNAMIC(CStkPVChart)
public:
    static constexpr int kDefaultBarsShown = 41;

    explicit CStkPVChart(CChartOwner* pOwner);
    ~CStkPVChart() override;

    // Painting goes through DrawChart.
    void Draw(CDC*) override {}
    void RecalcLayout() override;
    void SetStock(std::shared_ptr<CStk> spStk) override;
    void SetHisData(std::unique_ptr<CStkHisData> pHisData) override;
    virtual void Recalc();

    void SetChartRect(const CRect& rc);
    void SetPeriodKind(int nKind);
    void ReloadData() { SetPeriodKind(m_nPeriodKind); }
    void CalcPriceRange(BOOL bRefFromQuote);
    void CalcVolumeRange();
    // FALSE on an intraday chart (count unchanged) and without bars (count kept).
    BOOL SetBarsShown(int n);
    void DrawChart(CDC* pDC, BOOL bSmallLabels);

    // The price labels and the title parts the last DrawChart wrote.
    const std::vector<tagCHART_TEXT>& GetPriceLabels() const { return m_labels; }
    const std::vector<tagCHART_TEXT>& GetTitleParts() const { return m_title; }
    // The quote record the chart reads: the recall copy during history recall.
    const tagSTK_REPORT& Quote() const;
    // Trading minutes of the security's day (1 without a security).
    int TradeMinutes() const;

    CChartAxis* m_pVolAxis;
    std::unique_ptr<CCandleSeries> m_pPriceSeries;
    std::unique_ptr<CVolumeSeries> m_pVolSeries;
    CStkMarketBase* m_pMarket = nullptr;
    int m_nPeriodKind = 0;        // 1..14, or -1..-3: a browse cell shows a panel page
    CRect m_rcVolAxis;
    BOOL m_bAdjust = FALSE;
    int m_nBarsShown = kDefaultBarsShown;
    BOOL m_bIntradayChart = FALSE;
    BOOL m_bIntraday = FALSE;
    int m_nAxisMode = 0;          // intraday: 0 automatic with a minimum, 1 fixed percent, 2 high-low
    float m_fRefPrice = 10.0f;
    BOOL m_bHistoryMode = FALSE;
    BOOL m_bHistoryIntraday = FALSE;
    time32_t m_tFrom = 0;
    time32_t m_tTo = 0;
    BOOL m_bRangeValid = FALSE;
    float m_fRangeLow = 0.0f;
    float m_fRangeHigh = 0.0f;
    float m_fLastAvgPrice = 0.0f;
    int m_nAvgTrend = 0;
    // Browse-cell title fields (the intraday chart paints its own title).
    int m_nGridValue = 0;
    int m_nIndex = -2;            // -2 no title, -1 no number, n: "(n + 1)"
    time32_t m_tDay = 0;
    BOOL m_bHighlightTitle = FALSE;
    BOOL m_bHighLowTitle = FALSE;
    BOOL m_bChangeAmount = FALSE;

protected:
    // Deletes the extra series; a formula group's series stay with their group, drawing series
    // in their pool.
    void ClearSeriesList();
    void RemoveGroups();
    // A group's series join the series list, visible from the window's start (or their first
    // value); nothing when the group's run failed.
    void ListGroupSeries(const CSeriesGroup& group);
    // A price-axis series over the values from first on, visible from the window's start.
    void AddLineSeries(std::vector<float> values, int first, const char* name);
    void SetWindow(int lo, int hi, BOOL bTicks);
    void CalcAvgPrice();
    void CalcMovingAverages();
    void DrawPanelPage(CDC* pDC);
    void DrawPriceGrid(CDC* pDC, BOOL bSmallLabels, BOOL& bStop);
    void DrawIntradayGrid(CDC* pDC);
    void DrawSeriesList(CDC* pDC);
    void DrawTitle(CDC* pDC);
    std::string LabelText(float v) const;
    void AddLabel(CDC* pDC, float v, int y, COLORREF colour);

    std::vector<tagCHART_TEXT> m_labels;
    std::vector<tagCHART_TEXT> m_title;

private:
    void PaintChart(CDC* pDC, BOOL bSmallLabels);
    void RefFromSpread(float& lo, float& hi, float& ref) const;
    float RefFromQuote(BOOL bRefFromQuote) const;
};
