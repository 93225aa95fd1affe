// CFigurePainter: draws lines and filled figures with a context's pen, brush and binary raster
// operation. R2_COPYPEN figures go straight to the context's painter; the other operations draw the
// figure onto a transparent layer first and combine it pixel by pixel (CRasterOp), so each pixel
// of a figure is combined once and drawing an XOR figure twice restores the image exactly.
// One-pixel lines on raster targets are rasterised here with the Windows end-pixel rule.
#pragma once

#include <QPainter>
#include <QPen>

#include <functional>

class CDeviceContext;

class CFigurePainter {
public:
    explicit CFigurePainter(CDeviceContext& dc) : m_dc(dc) {}

    // draw issues the Qt call that draws the figure with the painter's pen and brush; bounds is
    // the figure's logical bounding box; filled tells whether it uses the brush.
    void Figure(const QRect& bounds, bool filled, const std::function<void(QPainter&)>& draw);
    // Lines through n points; joined draws them as one polyline (joins for wide pens), otherwise
    // as separate segments.
    void Lines(const QPoint* points, int n, bool joined);

private:
    bool Cosmetic() const;
    QPen MakePen(bool gaps) const;
    bool HasGaps() const;
    void DrawPasses(QPainter& p, const QBrush& brush, const std::function<void(QPainter&)>& draw) const;
    void DrawOnLayer(const QRect& bounds, const QBrush& brush, const std::function<void(QPainter&)>& draw);

    CDeviceContext& m_dc;
};
