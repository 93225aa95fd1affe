// CChartAxis: the value axis of a chart, or its bar-index axis (the time axis derives from it).
// It keeps a value range and the pixel span it is drawn over, maps between them (linear or
// logarithmic, normal or reversed), computes the ticks of five coordinate types and paints its
// ticks, labels, grid lines across the plot, the multiplier box and the latest-price marker. A
// plain object that paints into any device context; user-interface thread.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Object.h"
#include "platform/base/Rect.h"

class CDC;
class CStkMainChart;

// Coordinate types of a value axis.
enum : int {
    AXIS_ARITHMETIC = 0,  // "等差坐標": steps of 1, 2 or 5 times a power of ten
    AXIS_PERCENT,         // "百分比坐標": percentage steps from the base price
    AXIS_GOLDEN,          // "黃金分割坐標": the range cut at the golden ratios
    AXIS_GEOMETRIC,       // "等比坐標": the base price times and divided by a fixed percentage
    AXIS_EQUAL,           // "等分坐標": the range in equal parts
};

// Kinds of axis.
enum : int {
    AXIS_LEFT = 0,   // value axis left of the plot
    AXIS_RIGHT,      // value axis right of the plot
    AXIS_INDEX,      // bar-index axis below the plot
};

class CChartAxis : public CObject {
    DECLARE_DYNAMIC(CChartAxis)
public:
    static constexpr int kMaxGridX = 1024;
    static constexpr float kGolden[7] = {0.0f, 0.191f, 0.382f, 0.5f, 0.618f, 0.809f, 1.0f};

    CChartAxis();

    // bBackgroundOnly paints the strip's background and stops; bGrid lets grid lines cross the plot.
    virtual void Draw(CDC* pDC, BOOL bBackgroundOnly, BOOL bGrid);

    void SetKind(int nKind);
    // A type outside 0..4 or a scale outside 0..1 becomes 0. With a main chart the percentage
    // type takes its base from the candles' first visible open, the geometric one from their
    // latest close.
    void SetCoordType(int nType, int nScale);
    void SetRect(int l, int t, int r, int b);
    void SetInsets(int nStart, int nEnd);
    void SetPixelSpan(int nStart, int nEnd);
    void RecalcPixelSpan();
    // Equal ends are widened, a range below FLT_MIN becomes -1..1; bRecalc recomputes the ticks.
    void SetMinMax(double a, double b, BOOL bRecalc);
    // Fixed ticks: CalcTicks leaves them until they are cleared.
    void SetTicks(const std::vector<float>& ticks);
    void CalcTicks(BOOL bForce);
    // Moves the range by nPixels (the top end only without bMoveMin); with bMoveBase on the
    // percentage and geometric types the base price moves instead.
    void ScrollPixels(int nPixels, BOOL bMoveMin, BOOL bMoveBase);
    // Natural logarithms of the ends (FLT_MIN for an end below it); their difference.
    float CalcLogRange(float* pLogMax, float* pLogMin);

    float ValueToPos(double v) const;
    int ValueToPixel(double v) const;
    // Bar index to x, whatever the scale and direction.
    int LinearValueToPixel(int i) const;
    float IndexToPos(float v) const;
    int IndexToPixel(float v) const;
    int DataToPixel(float v) const;
    float PosToValue(float p) const;
    float PixelToValue(int px) const;
    int PixelToIndex(int px) const;

    CRect GetRect() const { return m_rcAxis; }
    float GetRangeSize() const { return static_cast<float>(m_dRange); }
    int GetPixelSpan() const { return m_nPixSpan; }
    float GetMin() const { return static_cast<float>(m_dMin); }
    float GetMax() const { return static_cast<float>(m_dMax); }

    // A label's text: divided by 10^nPower when that is 1 or more, else with m_nDecimals
    // decimals or as many as the magnitude leaves room for.
    std::string FormatAxisValue(float fValue, float fMagnitude, int nPower, BOOL bWide) const;
    // The label of each tick as Draw writes it.
    std::vector<std::string> GetTickLabels() const;

    int m_nScale = 0;              // 0 linear, 1 logarithmic; a time axis's day count
    int m_nCoordType = AXIS_ARITHMETIC;  // a time axis's calendar
    float m_fBasePrice = 5.0f;     // of the percentage and geometric types
    float m_fMarkPrice = 0.0f;     // latest-price marker; 0 none
    int m_nKind = AXIS_LEFT;
    CRect m_rcAxis;
    CRect m_rcPlot;                // grid lines run across it
    int m_nGridCount = 0;          // valid entries of m_arrGridX
    int m_arrGridX[kMaxGridX] = {};  // vertical grid lines of a time axis's last paint
    int m_nDecimals = -1;          // below 3 the labels take automatic decimals
    double m_dMax = 10.0;
    double m_dMin = 0.0;
    double m_dRange = 10.0;        // always m_dMax - m_dMin
    double m_dFixedMax = 0.0;
    double m_dFixedMin = 0.0;
    double m_dStep = 0.0;          // the fixed step, or the last arithmetic step
    double m_dMinorStep = 0.0;
    BOOL m_bFixedMax = FALSE;
    BOOL m_bFixedMin = FALSE;
    BOOL m_bFixedStep = FALSE;
    BOOL m_bFixedMinorStep = FALSE;
    int m_nPixStart = 0;           // y: top; index axis: left
    int m_nPixEnd = 100;
    int m_nPixSpan = 100;
    int m_nInsetStart = 0;
    int m_nInsetEnd = 0;
    BOOL m_bRangeEnabled = TRUE;   // 0 makes SetMinMax do nothing
    BOOL m_bMaxSettable = TRUE;
    BOOL m_bMinSettable = TRUE;
    BOOL m_bBarInsets = FALSE;     // index axis: half-bars fit at both ends
    BOOL m_bCandlesOnly = FALSE;   // the main chart scales to its candles only
    int m_nTickLen = 5;
    BOOL m_bGrid = TRUE;           // refreshed from the option at every Draw
    BOOL m_bNoGrid = FALSE;
    int m_nPower = 0;              // of the multiplier box: 1..15 shown
    std::vector<double> m_arrTicks;  // descending; percentages on the percentage type
    BOOL m_bAutoTicks = TRUE;
    BOOL m_bReversed = FALSE;
    BOOL m_bIndexAxis = FALSE;
    BOOL m_bOneBarInset = FALSE;   // index axis: one bar at the start, 1 pixel at the end
    CStkMainChart* m_pMainChart = nullptr;  // whose candles give the base prices; not owned
    float m_fPixPerUnit = 1.0f;
    BOOL m_bLiveUpdate = FALSE;    // the chart view's incremental reload; unused here
    float m_fLogMin = 0.0f;
    float m_fLogMax = 0.0f;

protected:
    // The tick line's x: the strip's right edge left of the plot, else its left edge.
    int TickX() const;

private:
    // The multiplier box's power of ten for the ticks.
    int CalcPower() const;
    void CalcEqualTicks();
    void CalcGoldenTicks();
    void CalcGeometricTicks();
    void CalcStepTicks();
    void DrawPercentTicks(CDC* pDC, BOOL bGrid, int h);
    void DrawValueTicks(CDC* pDC, BOOL bGrid, int h);
    void DrawTick(CDC* pDC, int y);
    void DrawGrid(CDC* pDC, int y, int step, BOOL bGrid);
    void DrawGoldenText(CDC* pDC, int i, int y, int h);
    void DrawMinorTicks(CDC* pDC, int yPrev, int y);
    void DrawLabel(CDC* pDC, const std::string& text, int y, int h, UINT align);
    void DrawPowerBox(CDC* pDC, int h);
    void DrawMarker(CDC* pDC);
};
