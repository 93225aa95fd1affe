// CGannLayout: one Gann chart laid out over a chart rectangle round a centre point: the filled
// and outlined rings, the spokes and figures, and every cell's label with its colour, so that a
// window only paints what it holds. It keeps the geometry of the last layout for the lookup of
// the cell under a point (the tip). Values on one ray, diagonal or corner share a colour.
// No window: callers hand it the rectangle and the centre.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "analysis/market/GannParams.h"
#include "platform/base/Rect.h"
#include "platform/base/WinTypes.h"

// Painted in order: filled or outlined shapes (kNone: no fill, or no pen).
struct tagGANN_SHAPE {
    enum EType { kRect, kCircle, kPolyline, kPolygon, kLine };
    EType eType;
    std::vector<CPoint> points;  // rect and circle: the two corners; line: the two ends
    COLORREF crFill;
    COLORREF crPen;
};

struct tagGANN_LABEL {
    std::string strText;
    COLORREF crText;
    CRect rcCell;  // centred in it; empty for a label centred on ptAt
    CPoint ptAt;
    int nNumber;  // 1-based place in the sequence
};

struct tagGANN_CELL {
    int nNumber = 0;  // 0: no cell
    int nRing = 0;
};

class CGannLayout {
public:
    static constexpr COLORREF kNone = 0xFFFFFFFF;
    static constexpr COLORREF kOddRing = RGB(255, 255, 224);
    static constexpr COLORREF kEvenRing = RGB(255, 255, 255);
    static constexpr COLORREF kGrid = RGB(204, 204, 204);
    static constexpr COLORREF kRed = RGB(255, 0, 0);
    static constexpr COLORREF kBlue = RGB(0, 0, 255);
    static constexpr COLORREF kMagenta = RGB(255, 0, 255);
    static constexpr COLORREF kBlack = RGB(0, 0, 0);
    static constexpr COLORREF kHexSpoke = RGB(255, 255, 153);

    // "四方形" .. "偶數表"; empty outside the kinds.
    static const char* KindName(int kind);

    void Build(const tagGANN_PARAMS& params, const CRect& chart, CPoint centre);
    const std::vector<tagGANN_SHAPE>& GetShapes() const { return m_shapes; }
    const std::vector<tagGANN_LABEL>& GetLabels() const { return m_labels; }
    // No cell before the first layout, outside the rings and inside the wheels' inner circle.
    tagGANN_CELL Lookup(CPoint point) const;
    // The value of a cell number, and its date as the tip shows it.
    int ValueOf(int number) const { return (number - 1) * m_params.nStep + m_params.nStart; }
    std::string DateOf(int number) const;
    float GetCellWidth() const { return m_fCellW; }
    float GetCellHeight() const { return m_fCellH; }
    int GetInnerRadius() const { return m_nInner; }

private:
    void BuildSquare();
    void BuildQuarter();
    void BuildTable(int across);
    void BuildWheel();
    void BuildHexagon();
    void SquareCells(int across);
    std::pair<float, float> TableCorner(int across) const;
    void WheelGeometry(int outer, int inner);
    tagGANN_CELL LookupSquare(CPoint point) const;
    tagGANN_CELL LookupQuarter(CPoint point) const;
    tagGANN_CELL LookupTable(CPoint point, int across) const;
    tagGANN_CELL LookupWheel(CPoint point) const;
    tagGANN_CELL LookupHexagon(CPoint point) const;
    // Screen point at an angle (radians, counter-clockwise unless the chart runs clockwise).
    CPoint Polar(double radians, double radius) const;
    // Angle of a point from the centre in the chart's direction, in [0, 2pi).
    double AngleOf(CPoint point) const;
    CRect CellRect(float left, float top) const;
    void AddLabel(int k, COLORREF colour, const CRect& cell, CPoint at, bool numberOnly);
    void AddRing(tagGANN_SHAPE::EType type, std::vector<CPoint> points, int parity);

    tagGANN_PARAMS m_params;
    CRect m_rcChart;
    CPoint m_ptCentre;
    bool m_bLaidOut = false;
    float m_fCellW = 0;
    float m_fCellH = 0;
    int m_nInner = 0;
    float m_fRingWidth = 0;
    std::vector<tagGANN_SHAPE> m_shapes;
    std::vector<tagGANN_LABEL> m_labels;
};
