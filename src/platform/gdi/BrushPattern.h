// CBrushPattern: what a brush paints at each device pixel, given the context's background colour and
// mode: solid colour, an 8 x 8 hatch anchored at the device origin (gaps in the background colour
// when OPAQUE, untouched when TRANSPARENT), or nothing for a null brush.
#pragma once

#include <QBrush>
#include <QRgb>

#include "platform/gdi/GdiTypes.h"

class CBrushPattern {
public:
    CBrushPattern(const LOGBRUSH& brush, COLORREF bkColor, int bkMode);

    bool IsNull() const { return m_brush.lbStyle == BS_NULL; }
    // The colour at device pixel (x, y); false where the brush leaves the pixel as it is.
    bool ColorAt(int x, int y, QRgb* color) const;
    // A Qt brush painting the same pixels when its origin sits at the device origin.
    QBrush ToQBrush() const;

    // 0xFFRRGGBB of a COLORREF.
    static QRgb ToRgb(COLORREF color) { return qRgb(GetRValue(color), GetGValue(color), GetBValue(color)); }

private:
    static bool HatchBit(ULONG hatch, int x, int y);

    LOGBRUSH m_brush;
    QRgb m_color;
    QRgb m_bkColor;
    bool m_bOpaque;
};
