// CStarRadarCtrl: the scatter radar's chart: every security of a block is a point placed by two
// measures over radar rings around the origin, so that the securities that stand out sit far
// from it. It scales, paints, zooms into a dragged rectangle, finds the point under the cursor,
// keeps up to 20 user lines and hands a rectangle's securities to a block or to the block-link
// window. The measures come from a subclass (ComputeAxis). Every 8 seconds the axes are
// recomputed when new quotes came in. User-interface thread only.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"
#include "platform/base/Rect.h"
#include "platform/ui/Wnd.h"
#include "widgets/MyTipWnd.h"

class CCondition;
class CDC;
class CStkBlock;

struct tagSTAR_VALUE {
    StkHandle stk;
    float x;  // kStarNoValue: none
    float y;
    int px = 0;  // pixel position at the last painting
    int py = 0;
    int selected = 0;  // the user clicked it: its name is always written
};

// The choices every scatter radar shares, kept while the program runs.
struct tagSTAR_RADAR_STATE {
    std::array<int, 2> measure{2, 0};  // horizontal "量比", vertical "漲幅"
    bool bLabelAll = false;            // "標注所有股票"
    bool bLabelMarked = false;         // "標注股名": the marked block's names
    CStkBlock* pBlock = nullptr;       // plotted
    CStkBlock* pMarkBlock = nullptr;   // its securities carry the marked flag
};

class CStarRadarCtrl : public CWnd {
public:
    static constexpr float kNoValue = 1.17549435e-38f;
    static constexpr UINT_PTR kTimerId = 1;
    static constexpr UINT kTimerMs = 8000;
    static constexpr int kMaxLines = 20;
    static constexpr int kMeasures = 8;  // the quote measures 0..7
    static constexpr int kFormulaMeasure = 8;  // "自設指標": the axis's formula line

    CStarRadarCtrl();
    ~CStarRadarCtrl() override;

    static tagSTAR_RADAR_STATE& State();
    // "漲幅" .. "自設指標".
    static const char* MeasureName(int measure);
    static bool HasValue(float v) { return v != kNoValue; }
    // "%.0f" from a magnitude of 10000, else "%.2f".
    static std::string FormatValue(float v);

    void SetBlock(CStkBlock* block);
    void SetMarkBlock(CStkBlock* block);
    virtual void ComputeAxis(int axis) = 0;
    // Both axes and a repaint ("更新").
    void Refresh();

    float ValueToX(float x) const { return static_cast<float>(m_rcPlot.left) + (x - m_fXMin) * m_fXScale; }
    float ValueToY(float y) const { return static_cast<float>(m_rcPlot.bottom) - (y - m_fYMin) * m_fYScale; }
    float PixelToValue(int px, int py, int axis) const;
    int HitTest(int px, int py) const;
    void ResetZoom();
    void ClearLines() { m_nLineCount = 0; }
    // The formula measure's condition of the axis: a copy, kept while the window lives.
    void SetCondition(int axis, const CCondition& condition);
    const CCondition* GetCondition(int axis) const { return m_conditions[static_cast<size_t>(axis)].get(); }
    void SetLineMode(bool on) { m_bLineMode = on; }
    bool IsLineMode() const { return m_bLineMode; }
    void SetReadouts(CWnd* owner, int xId, int yId);
    // The measure's name, for "自設指標" the axis condition's formula name (empty without one).
    std::string AxisName(int axis) const;

    const std::vector<tagSTAR_VALUE>& GetPoints() const { return m_points; }
    std::vector<tagSTAR_VALUE>& GetPoints() { return m_points; }
    const StkArray& GetCollected() const { return m_collected; }
    int GetLineCount() const { return m_nLineCount; }
    bool IsZoomed() const { return m_bZoomed; }
    // Shown ranges: xMin, xMax, yMin, yMax.
    std::array<float, 4> GetShownRange() const { return {m_fXMin, m_fXMax, m_fYMin, m_fYMax}; }
    const CRect& GetPlotRect() const { return m_rcPlot; }
    const CRect& GetFrameRect() const { return m_rcFrame; }
    // The layout and scales the next painting would use: painting sets them, tests lay out.
    void Layout(CDC& dc);

    // The timer's step: recomputes when quotes came in since the last computation.
    void OnTimer(UINT_PTR nIDEvent);

protected:
    // Pop-up 0 (the plot's) or 1 (the rectangle's) of the scatter menu at a screen point.
    virtual void ShowMenu(int popup, CPoint screenPoint);
    // The shown range and scale of one axis from its data range, unless a timer refresh keeps a zoom.
    void ApplyRange(int axis, float lo, float hi);
    bool IsAutoRefresh() const { return m_bAutoRefresh; }

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);

private:
    DECLARE_MESSAGE_MAP()

    void Paint(CDC& dc);
    void PaintGrid(CDC& dc);
    void PaintRings(CDC& dc);
    void PaintQuarter(CDC& dc, CPoint origin, int height);
    void PaintPoints(CDC& dc);
    void PaintLines(CDC& dc);
    void DrawRubber(std::optional<CPoint> end);
    CRect DraggedRect() const;
    void CollectInRect();
    void OnZoom();
    void OnAddToBlock();
    void OnBlockLinks();
    void OnLabelAll();
    void OnSettings() {}

    std::vector<tagSTAR_VALUE> m_points;
    CMyTipWnd m_tip;
    CRect m_rcClient, m_rcFrame, m_rcPlot;
    float m_fXDataMax = 9, m_fYDataMax = 9, m_fXDataMin = 1, m_fYDataMin = 1;
    float m_fXMax = 9, m_fYMax = 9, m_fXMin = 1, m_fYMin = 1;
    float m_fXScale = 1, m_fYScale = 1;
    CWnd* m_pOwner = nullptr;
    int m_nXReadout = 0, m_nYReadout = 0;
    bool m_bDragging = false;
    CPoint m_ptDragStart, m_ptDragEnd;
    bool m_bRubberShown = false;
    time32_t m_tLastComputed = 0;
    bool m_bAutoRefresh = false;
    bool m_bZoomed = false;
    bool m_bLineMode = false;
    CPoint m_ptLastLineEnd;
    int m_nLineCount = 0;
    std::array<std::array<float, 2>, kMaxLines> m_lineStart{};
    std::array<std::array<float, 2>, kMaxLines> m_lineEnd{};
    StkArray m_collected;
    std::array<std::unique_ptr<CCondition>, 2> m_conditions;
};
