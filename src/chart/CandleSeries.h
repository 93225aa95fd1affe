// CCandleSeries: a security's bars (K-lines) over a time axis in one of six styles, with the
// visible price extremes (scaling, the base prices of the percentage and geometric axes), hit
// tests, the title text of a bar, the copy-data text of a range of bars and the labels of the
// visible high and low. The bars are not owned and must outlive the series while it paints; the
// base fields m_fMin and m_fMax hold the lowest low and highest high of all bars.
// User-interface thread.
#pragma once

#include <memory>
#include <string>

#include "chart/ChartSeries.h"

class CBrush;
class CPen;
class CStk;
struct tagHISDATA;

// Drawing styles of the candles.
enum : int {
    CANDLE_STICKS = 0,   // "蠟燭線"
    CANDLE_OHLC,         // "美國線"
    CANDLE_CLOSE_LINE,   // "價位線"
    CANDLE_TOWER,        // "寶塔線"
    CANDLE_VOLUME_WIDTH, // "壓縮線": candles as wide as their volume
    CANDLE_SIMPLE_TOWER, // "鬼變臉"
};

class CCandleSeries : public CChartSeries {
    DECLARE_DYNAMIC(CCandleSeries)
public:
    void Draw(CDC* pDC) override;
    void DrawMarkers(CDC* pDC) override;
    int HitTest(int x, int y) override;
    // Overlays skip bars without data at the start of the window.
    void CalcVisibleRange() override;
    // The name and the close of a visible bar with data.
    std::string TitleText(int nIndex) override;
    void SetHisData(CStkHisData* pHisData) override;

    void SetStock(std::shared_ptr<CStk> spStk) { m_spStk = std::move(spStk); }
    // Two fifths of a bar's width.
    void CalcBarWidth();
    // The lowest low and highest high (closes with bClose) of the visible bars with data; also
    // the base prices m_fFirstOpen and m_fLastClose. FALSE with nothing visible.
    BOOL GetVisibleExtremes(float* pLow, float* pHigh, BOOL bClose);
    // The copy-data text of bars nFrom..nTo.
    std::string FormatBarsText(int nFrom, int nTo) const;
    void DrawExtremeLabels(CDC* pDC);

    CStkHisData* m_pHisData = nullptr;
    std::shared_ptr<CStk> m_spStk;
    int m_nStyle = CANDLE_STICKS;
    int m_nHalfWidth = 0;
    float m_fHalfWidth = 0.0f;
    int m_nLowBar = 0;
    int m_nHighBar = 0;
    float m_fVisHigh = 5.0f;
    float m_fVisLow = 5.0f;
    BOOL m_bBarColors = FALSE;   // each bar in the colour its value holds (a COLORREF)
    BOOL m_bOverlay = FALSE;     // an overlaid security: bars without data are skipped
    BOOL m_bTrendLine = FALSE;   // real-time trend data as a trend line
    float m_fScale = 0.0f;       // above FLT_MIN: prices are multiplied by it
    float m_fFirstOpen = 5.0f;   // base of the percentage axis
    float m_fLastClose = 5.0f;   // base of the geometric axis

protected:
    const tagHISDATA& Bar(int i) const;
    int BarCount() const;
    bool HasData(int i) const;
    // Rising by the security's price step; a flat bar by the close before it (bar 0 rises).
    bool IsRising(int i) const;
    // Exact: close above open, a flat bar by the close before it.
    bool IsRisingExactly(int i) const;
    int PriceY(float price) const;
    // The visible window lies inside the bars.
    bool CanPaint() const;
    int Period() const;

private:
    struct tagTOWER;
    struct tagTOWER_COLORS {
        COLORREF up, down, upBrush, downBrush;
    };

    tagTOWER_COLORS TowerColors() const;
    void DrawSticks(CDC* pDC);
    void DrawColoredSticks(CDC* pDC);
    void DrawOhlc(CDC* pDC);
    void DrawCloseLine(CDC* pDC);
    void DrawTicks(CDC* pDC);
    void DrawTrendLine(CDC* pDC);
    void DrawVolumeWidth(CDC* pDC);
    void DrawTower(CDC* pDC);
    void DrawSimpleTower(CDC* pDC);
    void DrawBlock(CDC* pDC, int x, float top, float bottom) const;
    // The colour the bar's value holds (the OHLC colour before the first).
    COLORREF BarColor(int i) const;
    // Whether the bar is a natural-day filler bar the candles leave out.
    bool IsFiller(int i, int yH, int yL) const;
    void ReportOpenAboveDevice(int yO) const;
};
