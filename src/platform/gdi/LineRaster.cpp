#include "platform/gdi/LineRaster.h"

#include <cstdlib>

#include "platform/gdi/RasterOp.h"

std::span<const int> CLineRaster::Dashes(int penStyle)
{
    static constexpr int kDash[] = {18, 6};
    static constexpr int kDot[] = {3, 3};
    static constexpr int kDashDot[] = {9, 6, 3, 6};
    static constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};
    switch (penStyle) {
    case PS_DASH: return kDash;
    case PS_DOT: return kDot;
    case PS_DASHDOT: return kDashDot;
    case PS_DASHDOTDOT: return kDashDotDot;
    default: return {};
    }
}

CLineRaster::CLineRaster(QImage& dst, const QRegion& clip, int rop2, int penStyle, QRgb pen, std::optional<QRgb> gap)
    : m_bits(dst.bits()),
      m_stride(dst.bytesPerLine()),
      m_clip(clip & dst.rect()),
      m_clipBox(m_clip.boundingRect()),
      m_bSimpleClip(m_clip.rectCount() <= 1),
      m_op(CRasterOp::BinaryFunction(rop2)),
      m_pen(pen),
      m_gap(gap),
      m_dashes(Dashes(penStyle))
{
    if (!m_dashes.empty()) m_left = m_dashes[0];
}

void CLineRaster::Draw(QPoint a, QPoint b)
{
    const int dx = std::abs(b.x() - a.x());
    const int dy = std::abs(b.y() - a.y());
    const int sx = a.x() < b.x() ? 1 : -1;
    const int sy = a.y() < b.y() ? 1 : -1;
    int err = dx - dy;
    int x = a.x();
    int y = a.y();
    while (x != b.x() || y != b.y()) {
        Plot(x, y);
        const int e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            x += sx;
        }
        if (e2 < dx) {
            err += dx;
            y += sy;
        }
    }
}

bool CLineRaster::Visible(int x, int y) const
{
    if (!m_clipBox.contains(x, y)) return false;
    return m_bSimpleClip || m_clip.contains(QPoint(x, y));
}

void CLineRaster::Plot(int x, int y)
{
    bool on = true;
    if (!m_dashes.empty()) {
        on = m_dash % 2 == 0;
        if (--m_left == 0) {
            m_dash = (m_dash + 1) % m_dashes.size();
            m_left = m_dashes[m_dash];
        }
    }
    if (!on && !m_gap) return;
    if (!Visible(x, y)) return;
    QRgb& pixel = reinterpret_cast<QRgb*>(m_bits + y * m_stride)[x];
    pixel = m_op(on ? m_pen : *m_gap, pixel);
}
