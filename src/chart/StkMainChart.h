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
class CChartRangeLayer;
class CChartRunner;
class CDateTimeAxis;
class CExplSeries;
class CInfoMineSeries;
class CKPatternSeries;
class CPredictItem;
class CSplitSeries;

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
    // Also the time axis's copy of the bars, the overlays' bars, the ex-rights and pattern marks
    // and the swing points.
    void SetHisData(std::unique_ptr<CStkHisData> pHisData) override;
    // The groups, then (unless in drawing-only mode) the colour K-lines, trade signals and
    // screening marks.
    void RecalcAll() override;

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

    // Formula layers (StkMainChartLayers.cpp). By the formula's type: an indicator group, or the
    // screening, trade-signal or colour K-line layer.
    void ApplyFormulaLayer(CFormula* pFormula, const float* pParams);
    // FALSE (the engine dropped, the old layer kept) for an engine without a first condition.
    BOOL SetExplLayer(std::unique_ptr<CExplSeries> pExpl);
    // A trading system replaces the layer's formula; without values it takes the formula's.
    void SetTradeLayer(CFormula* pFormula, const float* pParams);
    void SetColorKLayer(CFormula* pFormula, const float* pParams);
    // 1 screening, 2 trade signals, 3 colour K-lines; another kind does nothing.
    void RemoveLayer(int nKind);
    void BuildColorKLayer();
    void BuildTradeLayer();
    void BuildExplLayer();
    // The ex-rights marks of the security and bars when they are shown.
    void RecalcSplits();
    // The security of the information-mine marks, and with bWithHistory the bars they sit on.
    void SetInfoMineStock(const std::shared_ptr<CStk>& spStk, BOOL bWithHistory);
    // The range state while it is shown, else null.
    const CChartRangeLayer* GetShownRange() const;

    BOOL m_bOneLineTitle = FALSE;    // no bar-values line in the title
    std::unique_ptr<CCandleSeries> m_pCandles;
    int m_nPeriod = 8;
    int m_nTrainSplit = 0;           // bars from the end where the replay separator stands
    int m_nAccumMode = ACCUM_OFF;
    BOOL m_bShowStockId = TRUE;      // the security's marker icon in the plot, its code in the title
    BOOL m_bShowSplits = TRUE;       // the ex-rights marks follow each history
    std::unique_ptr<CSplitSeries> m_pSplits;
    BOOL m_bShowPatterns = FALSE;
    std::unique_ptr<CKPatternSeries> m_pPatterns;
    BOOL m_bHighlight = FALSE;       // bars m_nHiFrom..m_nHiTo
    int m_nHiFrom = 0;               // also the marked bar
    int m_nHiTo = 0;
    BOOL m_bMarkBar = FALSE;
    std::string m_strMark;           // under the marked bar
    CRect m_rcMark;                  // the marked bar's circle in the last paint
    BOOL m_bHiPriceBox = FALSE;      // a box over the highlighted range's prices
    // The forecast after the last bar and its price range, which the scaling keeps in view; a
    // new history drops it.
    BOOL m_bPredictShown = FALSE;
    std::unique_ptr<CPredictItem> m_pPredict;
    float m_fPredictHigh = 0.0f;
    float m_fPredictLow = 0.0f;
    std::unique_ptr<CInfoMineSeries> m_pInfoMine;
    BOOL m_bShowRange = FALSE;       // "區間狀態"
    std::unique_ptr<CChartRangeLayer> m_pRangeFml;  // made by the view on first use
    std::vector<std::unique_ptr<CAddedCandlesItem>> m_added;  // in overlay order
    // The formula layers: each group outside m_groups, with its series.
    std::unique_ptr<CExplSeries> m_pExpl;
    std::unique_ptr<CSeriesGroup> m_pExplGroup;
    std::unique_ptr<CSeriesGroup> m_pTradeGroup;
    std::unique_ptr<CSeriesGroup> m_pColorKGroup;
    std::vector<tagBDHLP> m_turns;   // in the order found
    int m_nBins = 0;                 // accumulation bins (visible bars in mode 1)
    std::vector<float> m_pBins;
    float m_fBinMax = 0.0f;
    float m_fBinBase = 0.0f;         // price of bin 0
    double m_dBinStep = 0.0;         // price height of a bin

protected:
    // The security, the bar line, the overlays and the three layers.
    void DrawTitleHead(CDC* pDC, CRect& cursor) override;

private:
    // The title's second line: bar b's date, prices, volume, amount, change and the index's.
    void DrawBarLine(CDC* pDC, int b);
    // The market index's change at bar b's time, when its bars have that time.
    void DrawIndexChange(CDC* pDC, int b, CRect& cursor);
    // The title's height above the plot: one or two lines.
    int TitleLines() const;
    BOOL WeekendBars() const;
    void SetOverlayAxis(CAddedCandlesItem& item);
    void ScaleOverlays(float& lo, float& hi);
    BOOL CandlesShown() const;
    void DrawRangeMarks(CDC* pDC);
    void DrawRangeBoxes(CDC* pDC);
    void DrawMarkedBar(CDC* pDC);
    void DrawForecast(CDC* pDC);
    void DrawOverlays(CDC* pDC);
    void RequestOverlayData(const std::shared_ptr<CStk>& spStk);
    void DrawLatestPriceLine(CDC* pDC);
    void DrawPriceLabels(CDC* pDC);
    void DrawReplaySeparator(CDC* pDC);
    void DrawPeriodBox(CDC* pDC);
    // After the groups: the trade and screening layers' series, the ex-rights, information-mine
    // and pattern marks.
    void DrawMarks(CDC* pDC);
    // Runs a layer's formula over the chart's bars; 0 or the run's error.
    int RunLayer(CChartRunner& runner, const CSeriesGroup& group);
    void BuildLayers(CChartRunner& runner);
    void WithRunner(void (CStkMainChart::*make)(CChartRunner&));
    void MakeColorKLayer(CChartRunner& runner);
    void MakeTradeLayer(CChartRunner& runner);
    void MakeExplLayer(CChartRunner& runner);
    void NewLayerGroup(std::unique_ptr<CSeriesGroup>& group, CFormula* pFormula, const float* pParams);
};
