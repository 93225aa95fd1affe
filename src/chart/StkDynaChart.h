// CStkDynaChart: the intraday ("即時") chart of one security: the day's minutes on an axis laid
// out from its trading sessions, with up to 19 earlier days to the left, a price area, a volume
// area and an optional sub area. The layers the chart view switches on are rebuilt at every
// recalculation: a second security's line rescaled to the reference price, the index
// oscillator, the volume-ratio or open-interest line over the volumes, the sub area's series and
// the chart's own formula; the book and the price-volume distribution are painted sideways into
// the price area. Owns its axes, layers and past days. User-interface thread, as the shared
// fixed-percent flag.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "chart/StkPVChart.h"

class CFormula;
class CPriceVolData;
struct tagENTRUST;

class CStkDynaChart : public CStkPVChart {
    DECLARE_DYNAMIC(CStkDynaChart)
public:
    static constexpr int kMaxPastDays = 19;

    explicit CStkDynaChart(CChartOwner* pOwner);
    ~CStkDynaChart() override;

    void Draw(CDC* pDC) override;
    void RecalcLayout() override;
    void SetStock(std::shared_ptr<CStk> spStk) override;
    void SetHisData(std::unique_ptr<CStkHisData> pHisData) override;
    void Recalc() override;

    // One more (bBack) or one fewer earlier day, then the ranges again.
    void StepDay(BOOL bBack);
    void RecalcRange(BOOL bRedraw);
    void LoadPastDays();
    void Refresh();
    void SetFixedPercentRange();
    // The time of the minute under pixel column x; its index into *pIndex.
    time32_t TimeAtX(int x, int* pIndex);
    void DrawTitle(CDC* pDC);

    // Layers of a recalculation.
    void CalcIndexOscillator();
    void CalcOverlayLine();
    void CalcRatioLine();
    BOOL FillRatioValues(float* pOut, BOOL bOpenInterest) const;
    void BuildSubArea();
    void RunFormula();

    // The program-wide fixed-percent mode of the intraday charts.
    static BOOL IsFixedPercent();
    static void SetFixedPercent(BOOL bOn);

    // T + each shown day's bar count (T for an empty day): the units the time strip is split in.
    int PastWidthUnits() const;
    const CStkHisData* GetPastDay(int d) const { return m_dayHis[static_cast<size_t>(d)].get(); }
    const std::vector<float>& GetIndexOscillator() const { return m_indexOsc; }
    // The texts the last Draw wrote outside the title (time, price, volume and sub labels,
    // captions).
    const std::vector<tagCHART_TEXT>& GetDrawnTexts() const { return m_labels; }

    int m_nSubKind = 0;           // 0 none, 1 volume ratio, 3 volume per trade (an index: breadth)
    CRect m_rcSubAxis;
    CRect m_rcPricePlot;
    CRect m_rcVolPlot;
    CRect m_rcRatioAxis;
    CChartAxis* m_pRatioAxis;
    CChartAxis* m_pSubAxis;
    std::unique_ptr<CChartSeries> m_pRatioSeries;
    CChartSeries* m_pOverlaySeries = nullptr;  // in the series list
    BOOL m_bRatioShown = FALSE;
    int m_nSubFirstSeries = -1;
    BOOL m_bOverlay = FALSE;
    BOOL m_bOverlayShown = FALSE;
    std::shared_ptr<CStk> m_spOverlayStk;
    float m_fOverlayMin = 0.0f;
    float m_fOverlayMax = 0.0f;
    float m_fLimitUp = 0.0f;
    float m_fLimitDown = 0.0f;
    int m_nPastDays = 0;
    BOOL m_bHighlight = FALSE;
    int m_nHiFrom = 0;
    int m_nHiTo = 0;
    BOOL m_bBookOverlay = FALSE;
    BOOL m_bPriceVolOverlay = FALSE;
    const CPriceVolData* m_pPriceVol = nullptr;  // the info panel's
    CFormula* m_pFormula = nullptr;
    BOOL m_bExtStats = FALSE;     // the sub area shows the statistics feed

protected:
    // The statistics feed of the security: its market's for an index, its own for a contract;
    // empty without one.
    struct tagFEED {
        const tagENTRUST* pRecords = nullptr;
        int nCount = 0;
    };
    virtual tagFEED GetFeed() const;
    bool IsMarketIndex() const;

private:
    void RefreshTimeAxis();
    void ApplyPastRange();
    int PastDayUnits(int d) const;
    void BuildFeedSubArea(const tagFEED& feed);
    void BuildQuoteSubArea();
    CChartSeries* AddSubSeries(std::vector<float> values, int first, COLORREF colour, CChartSeries* pSeries = nullptr);
    // Painting.
    void DrawTimeLabels(CDC* pDC);
    void DrawPriceGrid(CDC* pDC, int k);
    void DrawVolumeGrid(CDC* pDC, int k);
    void DrawSubGrid(CDC* pDC, int k);
    void DrawData(CDC* pDC);
    void DrawPriceVolume(CDC* pDC);
    void DrawBook(CDC* pDC);
    void DrawPastDays(CDC* pDC);
    void DrawPastVolumes(CDC* pDC);
    void DrawHighlight(CDC* pDC);
    void DrawSeriesScaled(CDC* pDC, CChartSeries* pSeries);
    void Label(CDC* pDC, const std::string& text, const CRect& box, UINT format, COLORREF colour);
    std::string PriceLabel(float v) const;
    std::string SubTitleValue();

    std::vector<float> m_indexOsc;
    std::unique_ptr<CStkHisData> m_pPastHis;
    std::array<std::unique_ptr<CStkHisData>, kMaxPastDays> m_dayHis;
    std::array<std::vector<float>, kMaxPastDays> m_dayAvg;
};
