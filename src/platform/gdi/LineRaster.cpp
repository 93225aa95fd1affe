/*
 * Writes line pixels straight into the image's memory. The constructor settles what stays the same
 * between segments (clip, operation, dash table); Draw walks a segment and hands its pixels to
 * Plot, or a vertical solid run to DrawColumn. The image's memory is looked up once, so the image
 * must stay alive and unchanged in size while the object draws. The dash position lives in the
 * object, so one object has to draw a whole polyline for the pattern to run on around corners.
 */
#include "platform/gdi/LineRaster.h"

#include <algorithm>
#include <cstdlib>

#include "platform/gdi/RasterOp.h"

// The tables are static because the span only points at them. Even positions are drawn runs, odd
// ones are gaps.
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
      m_bSimpleClip(clip.rectCount() <= 1),
      m_op(CRasterOp::BinaryFunction(rop2)),
      m_pen(pen),
      m_gap(gap),
      m_dashes(Dashes(penStyle))
{
    if (!m_dashes.empty()) m_left = m_dashes[0];
    // One clip rectangle (the usual case) needs no region of its own.
    if (m_bSimpleClip) {
        m_clipBox = clip.boundingRect() & dst.rect();
    } else {
        m_clip = clip & dst.rect();
        m_clipBox = m_clip.boundingRect();
        // Cutting to the image can leave one rectangle of several, so the flag is worked out again
        // and the quicker paths open up.
        m_bSimpleClip = m_clip.rectCount() <= 1;
    }
    m_bSolidCopy = m_dashes.empty() && rop2 == R2_COPYPEN && m_bSimpleClip;
}

void CLineRaster::Draw(QPoint a, QPoint b)
{
    if (m_bSolidCopy && a.x() == b.x() && a.y() != b.y()) {
        DrawColumn(a.x(), a.y(), b.y());
        return;
    }
    // Bresenham's method: from (0,0) to (3,1) err starts at 2 and the pixels are (0,0), (1,0) and
    // (2,1); the loop ends on reaching b before plotting it.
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

void CLineRaster::DrawColumn(int x, int y0, int y1)
{
    if (x < m_clipBox.left() || x > m_clipBox.right()) return;
    // From y0 up to, not including, y1, in either direction.
    int top = y0 < y1 ? y0 : y1 + 1;
    // Upwards from y0 = 9 to y1 = 5 this covers rows 6 to 9.
    int bottom = y0 < y1 ? y1 - 1 : y0;
    top = std::max(top, m_clipBox.top());
    bottom = std::min(bottom, m_clipBox.bottom());
    uchar* row = m_bits + top * m_stride;
    for (int y = top; y <= bottom; ++y, row += m_stride) reinterpret_cast<QRgb*>(row)[x] = m_pen;
}

bool CLineRaster::Visible(int x, int y) const
{
    if (x < m_clipBox.left() || x > m_clipBox.right() || y < m_clipBox.top() || y > m_clipBox.bottom()) return false;
    return m_bSimpleClip || m_clip.contains(QPoint(x, y));
}

void CLineRaster::Plot(int x, int y)
{
    bool on = true;
    // The pattern moves on before the clip test, so hidden pixels use up their share and the
    // dashes do not shift with the clip.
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
    pixel = m_bSolidCopy ? m_pen : m_op(on ? m_pen : *m_gap, pixel);
}
