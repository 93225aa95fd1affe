// CLineRaster: one-pixel lines on a 32-bit image with the Windows rules: a segment covers its start
// pixel and stops one pixel short of its end, styled pens step their pattern pixel by pixel
// (gaps take the background colour when OPAQUE), and every pixel goes through the raster operation.
#pragma once

#include <QImage>
#include <QRegion>

#include <optional>
#include <span>

#include "platform/gdi/GdiTypes.h"

class CLineRaster {
public:
    // gap: the colour of pattern gaps (OPAQUE background), or none to leave them.
    CLineRaster(QImage& dst, const QRegion& clip, int rop2, int penStyle, QRgb pen, std::optional<QRgb> gap);

    // From a up to, not including, b; the pattern continues from the previous segment.
    void Draw(QPoint a, QPoint b);

    // The on/off run lengths of a pen style in pixels; empty for a solid pen.
    static std::span<const int> Dashes(int penStyle);

private:
    void Plot(int x, int y);
    bool Visible(int x, int y) const;
    // A solid copy pen inside one clip rectangle: a vertical run written straight down the column.
    void DrawColumn(int x, int y0, int y1);

    uchar* m_bits;
    qsizetype m_stride;
    QRegion m_clip;
    QRect m_clipBox;
    bool m_bSimpleClip;
    bool m_bSolidCopy;  // a solid pen copying: pixels need neither pattern nor operation
    QRgb (*m_op)(QRgb pen, QRgb dst);
    QRgb m_pen;
    std::optional<QRgb> m_gap;
    std::span<const int> m_dashes;
    size_t m_dash = 0;  // index of the current run
    int m_left = 0;     // pixels left in it
};
