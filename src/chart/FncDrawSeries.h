// CFncDrawSeries: one drawing record of a formula run shown on a chart: lines, sticks, texts,
// icons, pictures, fills, candles, backgrounds and order marks, painted by the record's kind over
// the chart's axes. It keeps its own copy of the record, so it paints after the runner moved on.
// Owned by its chart's drawing-series list (m_bDrawSeries), never by a group; the bars it reads
// are the chart's and must outlive it. User-interface thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Wfl/FncDrawItem.h"
#include "chart/ChartSeries.h"

class CFncDrawSeries : public CChartSeries {
    DECLARE_DYNAMIC(CFncDrawSeries)
public:
    // Colours above the largest RGB colour, as a formula may give: a stick in it is not drawn.
    static constexpr COLORREF kNoColor = 0x1000000;

    CFncDrawSeries();

    void Draw(CDC* pDC) override;
    void DrawMarkers(CDC*) override {}
    // A drawing is never hit.
    int HitTest(int, int) override { return -1; }
    // The range the drawing adds to the chart's scale; FALSE (outputs untouched) when none.
    BOOL GetMinMax(float& fMin, float& fMax) override;
    std::string ValueText(int) override { return {}; }
    // The chart's new bars (PassHisData), so the order marks never read the old ones.
    void SetHisData(CStkHisData* pHisData) override { m_pHisData = pHisData; }

    // A copy of the record and the valid range its kind needs; the pen and shift start anew.
    void SetDrawItem(const CFncDrawItem* pItem);
    const CFncDrawItem* GetDrawItem() const { return m_item ? &*m_item : nullptr; }
    // The commentary of the EXPLAIN kinds at a bar (empty when none) with its colour, the icon
    // style (-1 but for EXPLAINICON) and the icon.
    std::string GetExplainText(int nBar, COLORREF* pColor, int* pStyle, int* pIcon) const;
    // The lines of text split at each "\n" (backslash, n), one under the other from y, aligned on x
    // by m_nStyle: 0 centred, 2 ending there, else starting there.
    void DrawMultilineText(CDC* pDC, int x, int y, const std::string& text) const;

    // Where an expanded DRAWLINE from a through b ends: on to x = 4096 when flatter than 45
    // degrees (or a and b coincide), else to y = 1024 downward or y = 0 upward.
    static POINT ExpandedEnd(POINT a, POINT b);
    // Coordinates beyond the int range are cut to it.
    static int ClampToInt(double v);

    int m_nStyle = 0;             // alignment 0..5 of icons and texts; 6 crosses, 7 circles
    float m_fDrawMin = 0.0f;      // of the last GetMinMax
    float m_fDrawMax = 10.0f;
    const CStkHisData* m_pHisData = nullptr;  // the chart's bars, for the order marks

private:
    // What one paint works with.
    struct tagPASS {
        CDC* pDC;
        float fHalfBar;    // half the time axis's pixels per bar
        int nFrom;         // bars painted
        int nTo;
        int nTextHeight;   // of "□"
        bool bPrice;       // array 1 holds values to the end of the range
    };

    int Kind() const { return m_item ? m_item->m_nKind : 0; }
    const CDataArray& Arr(int k) const { return m_item->Series(k); }
    // The array has values and reaches bar i.
    bool IsValidTo(int k, int i) const;
    bool Holds(int k, int i) const { return static_cast<int>(Arr(k)[i]) != 0; }
    // Bars from w's start (no earlier than arrays 0 and 1 start) to its end where array 0 holds:
    // the range of array k; FALSE when no bar qualifies.
    BOOL ScanWhere(int cond, int k, int from, int to, float& lo, float& hi) const;
    BOOL GetCandleRange(float& fMin, float& fMax);
    BOOL GetValueRange(float& fMin, float& fMax);
    bool IsHidden() const;
    void RangeOf(int& from, int& to) const;
    // Shared pixels of the y axis and the time axis.
    int Top() const;
    int Bottom() const;
    int XOfBar(double bar) const;
    int AlignedX(CDC* pDC, int x, const std::string& text) const;
    // A half width from the width array at bar i.
    int StickHalfWidth(float width, float halfBar) const;

    void DrawBars(CDC* pDC, float fHalfBar);
    // Kind's painting at bar i (x, y); DRAWLINE moves i on past the starts it has searched from.
    void DrawAt(const tagPASS& pass, int& i, int x, int y);
    void DrawIcon(const tagPASS& pass, int x, int y);
    void DrawLineFrom(const tagPASS& pass, int& i, int x, int y);
    void DrawExpandedLine(CDC* pDC, POINT a, POINT b) const;
    void DrawEndSquare(CDC* pDC, POINT p) const;
    void DrawPolyPoint(CDC* pDC, int x, int y);
    void DrawStick(const tagPASS& pass, int x, int y1, int y2, float width);
    void DrawStickUpDown(const tagPASS& pass, int i, int x, int y);
    void DrawPlaneLine(CDC* pDC) const;
    void DrawSlopedLine(const tagPASS& pass, int i, int x, int y) const;
    void DrawPartLine(const tagPASS& pass, int i, int x, int y) const;
    void DrawText(const tagPASS& pass, int x, int y) const;
    void DrawTextEx(CDC* pDC) const;
    void DrawYiText(const tagPASS& pass, int i, int x, int y) const;
    void DrawNumber(const tagPASS& pass, int i, int x, int y) const;
    void DrawExplainMark(CDC* pDC, int x) const;
    void DrawOrderMark(CDC* pDC, int i, int x) const;
    void DrawCandles(CDC* pDC, float fHalfBar);
    void DrawGradient(CDC* pDC) const;
    void DrawBackPicture(CDC* pDC) const;
    void DrawFills(const tagPASS& pass);

    std::optional<CFncDrawItem> m_item;
    std::string m_strNumberFormat;   // of DRAWNUMBER
    int m_nIcon = 0;                 // DRAWICON's icon, or -1: its picture
    bool m_bLineStarted = false;     // POLYLINE has its first point
};
