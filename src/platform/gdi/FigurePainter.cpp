/*
 * Draws with a context's pen, brush and raster operation by one of three routes. Lines sends thin
 * lines on a raster with an unscaled mapping to CLineRaster and hands other lines to Figure.
 * Figure draws with the context's painter or, on a raster with an operation other than R2_COPYPEN,
 * through DrawOnLayer. Both of Figure's routes end in DrawPasses, so gaps, fill and outline go
 * down in the same order on either.
 */
#include "platform/gdi/FigurePainter.h"

#include <cmath>
#include <numeric>

#include "platform/gdi/BrushPattern.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/LineRaster.h"
#include "platform/gdi/RasterOp.h"

namespace {

QColor ToColor(COLORREF c)
{
    return QColor::fromRgb(CBrushPattern::ToRgb(c));
}

QVector<qreal> ToQtDashes(std::span<const int> dashes)
{
    return QVector<qreal>(dashes.begin(), dashes.end());
}

// The same runs started one run later: on where the pen's pattern is off.
QVector<qreal> GapDashes(std::span<const int> dashes)
{
    // dashes must not be empty. Runs of 18 on and 6 off become 6 on and 18 off.
    QVector<qreal> gaps(dashes.begin() + 1, dashes.end());
    gaps.append(dashes.front());
    return gaps;
}

}  // namespace

bool CFigurePainter::Cosmetic() const
{
    const int width = m_dc.attr.pen.lopnWidth.x;
    // The square root of the determinant is the geometric mean of the two axis scales, so a pen of
    // width 3 under a mapping that halves both axes gives 1.5 and still counts as thin.
    const double scale = std::sqrt(std::abs(m_dc.Mapping().determinant()));
    return width == 0 || width * scale <= 1.5;
}

bool CFigurePainter::HasGaps() const
{
    const int style = static_cast<int>(m_dc.attr.pen.lopnStyle);
    return m_dc.attr.bkMode == OPAQUE && Cosmetic() && !CLineRaster::Dashes(style).empty();
}

QPen CFigurePainter::MakePen(bool gaps) const
{
    const LOGPEN& lp = m_dc.attr.pen;
    if (lp.lopnStyle == static_cast<UINT>(PS_NULL)) return Qt::NoPen;
    QPen pen(ToColor(gaps ? m_dc.attr.bkColor : lp.lopnColor));
    if (!Cosmetic()) {
        pen.setWidth(lp.lopnWidth.x);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        return pen;
    }
    pen.setCosmetic(true);
    pen.setWidth(1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    const auto dashes = CLineRaster::Dashes(static_cast<int>(lp.lopnStyle));
    if (!dashes.empty()) {
        pen.setDashPattern(gaps ? GapDashes(dashes) : ToQtDashes(dashes));
        // Starts the pattern in its last run, which is off: for 18 on and 6 off the offset is 24 -
        // 18 = 6, so the gap pen skips 18 pixels and then paints the 6 that the main pen leaves
        // out.
        if (gaps) pen.setDashOffset(std::accumulate(dashes.begin(), dashes.end(), 0) - dashes.front());
    }
    return pen;
}

void CFigurePainter::DrawPasses(QPainter& p, const QBrush& brush, const std::function<void(QPainter&)>& draw) const
{
    // Anchors patterns at device point (0, 0), so hatches of neighbouring figures line up, whether
    // drawn directly or on a layer.
    p.setBrushOrigin(m_dc.Mapping().inverted().map(QPointF(0, 0)));
    if (HasGaps()) {
        p.setPen(MakePen(true));
        p.setBrush(brush);
        draw(p);
        // The fill went down with the gaps; filling again would cover the inner part of the gap
        // colour.
        p.setBrush(Qt::NoBrush);
    } else {
        p.setBrush(brush);
    }
    p.setPen(MakePen(false));
    draw(p);
}

void CFigurePainter::Figure(const QRect& bounds, bool filled, const std::function<void(QPainter&)>& draw)
{
    const tagDCATTR& a = m_dc.attr;
    if (a.rop2 == R2_NOP) return;
    const QBrush brush = filled ? CBrushPattern(a.brush, a.bkColor, a.bkMode).ToQBrush() : QBrush(Qt::NoBrush);
    if (brush.style() == Qt::NoBrush && a.pen.lopnStyle == static_cast<UINT>(PS_NULL)) return;
    // A printer has no pixels to combine with, so there the other operations draw like R2_COPYPEN.
    if (m_dc.Raster() && a.rop2 != R2_COPYPEN) {
        DrawOnLayer(bounds, brush, draw);
    } else if (QPainter* p = m_dc.Painter()) {
        DrawPasses(*p, brush, draw);
    }
}

void CFigurePainter::DrawOnLayer(const QRect& bounds, const QBrush& brush, const std::function<void(QPainter&)>& draw)
{
    const int margin = std::max(2, static_cast<int>(m_dc.attr.pen.lopnWidth.x) + 2);
    const QRegion visible = m_dc.VisibleRegion();
    const QRect area = m_dc.Mapping().mapRect(bounds).adjusted(-margin, -margin, margin, margin) & visible.boundingRect();
    if (area.isEmpty()) return;
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; what the figure leaves untouched must be transparent.
    layer.fill(0);
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing, false);
        lp.setTransform(m_dc.Mapping() * QTransform::fromTranslate(-area.x(), -area.y()));
        DrawPasses(lp, brush, draw);
    }
    CRasterOp::ApplyLayer(*m_dc.Raster(), layer, area.topLeft(), visible, m_dc.attr.rop2);
}

void CFigurePainter::Lines(const QPoint* points, int n, bool joined)
{
    const tagDCATTR& a = m_dc.attr;
    if (n < 2 || a.rop2 == R2_NOP || a.pen.lopnStyle == static_cast<UINT>(PS_NULL)) return;
    QImage* raster = m_dc.Raster();
    const QTransform mapping = m_dc.Mapping();
    if (!raster || !Cosmetic() || mapping.type() > QTransform::TxTranslate) {
        const QPolygon polyline(QList<QPoint>(points, points + n));
        Figure(polyline.boundingRect(), false, [&](QPainter& p) {
            if (joined) {
                p.drawPolyline(polyline);
            } else {
                for (int i = 0; i + 1 < n; ++i) p.drawLine(points[i], points[i + 1]);
            }
        });
        return;
    }
    std::optional<QRgb> gap;
    if (a.bkMode == OPAQUE) gap = CBrushPattern::ToRgb(a.bkColor);
    CLineRaster line(*raster, m_dc.VisibleRegion(), a.rop2, static_cast<int>(a.pen.lopnStyle),
                     CBrushPattern::ToRgb(a.pen.lopnColor), gap);
    for (int i = 0; i + 1 < n; ++i) line.Draw(mapping.map(points[i]), mapping.map(points[i + 1]));
}
