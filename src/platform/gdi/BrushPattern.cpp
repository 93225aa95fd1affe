/*
 * Works out brush colours per device pixel; ToQBrush samples ColorAt over one 8 x 8 tile, so a Qt
 * brush repeats the same hatch that a pixel-by-pixel caller sees.
 */
#include "platform/gdi/BrushPattern.h"

#include <QImage>

namespace {

constexpr int kHatchSize = 8;

}  // namespace

CBrushPattern::CBrushPattern(const LOGBRUSH& brush, COLORREF bkColor, int bkMode)
    : m_brush(brush), m_color(ToRgb(brush.lbColor)), m_bkColor(ToRgb(bkColor)), m_bOpaque(bkMode == OPAQUE)
{
}

bool CBrushPattern::HatchBit(ULONG hatch, int x, int y)
{
    // Masking with 7 also wraps negative coordinates onto the tile: x = -1 gives 7, where % would
    // give -1.
    const int cx = x & (kHatchSize - 1);
    const int cy = y & (kHatchSize - 1);
    const bool horizontal = cy == kHatchSize - 1;
    const bool vertical = cx == kHatchSize - 1;
    const bool forward = cx == cy;                      // '\'
    const bool backward = cx + cy == kHatchSize - 1;    // '/'
    switch (hatch) {
    case HS_HORIZONTAL: return horizontal;
    case HS_VERTICAL: return vertical;
    case HS_FDIAGONAL: return forward;
    case HS_BDIAGONAL: return backward;
    case HS_CROSS: return horizontal || vertical;
    case HS_DIAGCROSS: return forward || backward;
    default: return false;
    }
}

bool CBrushPattern::ColorAt(int x, int y, QRgb* color) const
{
    switch (m_brush.lbStyle) {
    case BS_SOLID: *color = m_color; return true;
    case BS_HATCHED:
        if (HatchBit(m_brush.lbHatch, x, y)) {
            *color = m_color;
            return true;
        }
        *color = m_bkColor;
        // In a gap the colour is written even when the result is false, so callers must test the
        // result first.
        return m_bOpaque;
    default: return false;
    }
}

QBrush CBrushPattern::ToQBrush() const
{
    if (m_brush.lbStyle == BS_SOLID) return QBrush(QColor::fromRgb(m_color));
    if (m_brush.lbStyle != BS_HATCHED) return Qt::NoBrush;
    QImage tile(kHatchSize, kHatchSize, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < kHatchSize; ++y) {
        for (int x = 0; x < kHatchSize; ++x) {
            QRgb c = 0;
            // Pixels the brush skips become 0, fully transparent, so the surface shows through a
            // TRANSPARENT hatch.
            tile.setPixel(x, y, ColorAt(x, y, &c) ? c : 0);
        }
    }
    return QBrush(tile);
}
