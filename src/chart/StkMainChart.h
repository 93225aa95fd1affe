// CStkMainChart: the top chart of a chart window: the security's K-lines with the formulas
// applied to it, other securities overlaid on their own scales, the swing highs and lows, the
// volume accumulated by price, a highlighted range, a marked bar, the replay separator and the
// latest-price line. It owns the time axis every chart of the window shares (and the bar copy
// that axis labels), its candles and its overlays. User-interface thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chart/StkChart.h"

class CAddedCandlesItem;
class CCandleSeries;
class CDateTimeAxis;

// One swing point: the bar, its high or low, and which of the two.
struct tagBDHLP {
    int nBar;
    float fPrice;
    BOOL bHigh;
};

// Volume accumulation modes.
enum : int {
    ACCUM_OFF = 0,
    ACCUM_PER_BAR,   // "成交堆積": each bar's volume at its average price
    ACCUM_LINEAR,    // "線性成交堆積": volume spread over each bar's range
    ACCUM_WEIGHTED,  // "加權成交堆積": older bars weigh less
};

class CStkMainChart : public CStkChart {
    DECLARE_DYNAMIC(CStkMainChart)
public:
    static constexpr int kMaxBins = 500000;

    explicit CStkMainChart(CChartOwner* pOwner);
    ~CStkMainChart() override;

    void Draw(CDC* pDC) override;
    void RecalcLayout() override;
    // The groups' range (unless the axis follows the candles only) with the candles', flat
    // ranges widened by half a price step, the overlays on their own axes, the fixed ends kept.
    BOOL AutoScale(BOOL bApply) override;
    // Another security drops the overlays unless "切換股票時保留主圖疊加" is on.
    void SetStock(std::shared_ptr<CStk> spStk) override;
    // Also the time axis's copy of the bars, the overlays' bars and the swing points.
    void SetHisData(std::unique_ptr<CStkHisData> pHisData) override;

    CDateTimeAxis* GetTimeAxis() const;
    // Adds the security as an overlay, or removes it when it is one.
    void ToggleOverlay(const std::shared_ptr<CStk>& spStk);
    void RemoveOverlay(const CChartSeries* pCandles);
    void RecolorOverlays();
    void ReloadOverlays();
    void RemoveAddedCandles();
    // The style of the candles and of every overlay; the number of overlays.
    int SetCandleStyle(int nStyle);
    // Scrolls the y axis and the overlays' (those on the percentage and geometric types stay when
    // bMoveMin is set).
    void ScrollAxes(int nPixels, BOOL bMoveMin, BOOL bMoveBase);
    // The swing highs and lows from the crossings of the 5- and 10-bar averages of the close.
    void BuildTurns();
    void DrawTurns(CDC* pDC);
    void CalcAccumulation();
    void DrawAccumulation(CDC* pDC);
    BOOL IsRefused() const;

    BOOL m_bOneLineTitle = FALSE;    // no bar-values line in the title
    std::unique_ptr<CCandleSeries> m_pCandles;
    int m_nPeriod = 8;
    int m_nTrainSplit = 0;           // bars from the end where the replay separator stands
    int m_nAccumMode = ACCUM_OFF;
    BOOL m_bShowStockId = TRUE;      // the security's marker icon in the plot
    BOOL m_bHighlight = FALSE;       // bars m_nHiFrom..m_nHiTo
    int m_nHiFrom = 0;               // also the marked bar
    int m_nHiTo = 0;
    BOOL m_bMarkBar = FALSE;
    std::string m_strMark;           // under the marked bar
    CRect m_rcMark;                  // the marked bar's circle in the last paint
    BOOL m_bHiPriceBox = FALSE;      // a box over the highlighted range's prices
    // A forecast's price range, which the scaling keeps in view (the forecast tool sets it).
    BOOL m_bPredict = FALSE;
    float m_fPredictHigh = 0.0f;
    float m_fPredictLow = 0.0f;
    std::vector<std::unique_ptr<CAddedCandlesItem>> m_added;  // in overlay order
    std::vector<tagBDHLP> m_turns;   // in the order found
    int m_nBins = 0;                 // accumulation bins (visible bars in mode 1)
    std::vector<float> m_pBins;
    float m_fBinMax = 0.0f;
    float m_fBinBase = 0.0f;         // price of bin 0
    double m_dBinStep = 0.0;         // price height of a bin

private:
    // The title's height above the plot: one or two lines.
    int TitleLines() const;
    BOOL WeekendBars() const;
    void SetOverlayAxis(CAddedCandlesItem& item);
    void ScaleOverlays(float& lo, float& hi);
    BOOL CandlesShown() const;
    void DrawRangeMarks(CDC* pDC);
    void DrawMarkedBar(CDC* pDC);
    void DrawOverlays(CDC* pDC);
    void RequestOverlayData(const std::shared_ptr<CStk>& spStk);
    void DrawLatestPriceLine(CDC* pDC);
    void DrawPriceLabels(CDC* pDC);
    void DrawReplaySeparator(CDC* pDC);
    void DrawPeriodBox(CDC* pDC);
};
