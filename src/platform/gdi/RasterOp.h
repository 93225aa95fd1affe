// CRasterOp: the Windows raster operations done pixel by pixel on 32-bit images, where QPainter has
// no equal: binary operations (R2_*) of a pen or brush layer over the destination and ternary
// operations (SRCCOPY ...) of pattern, source and destination. Colours are 0xAARRGGBB; the
// destination keeps its alpha. Only pixels inside clip (device coordinates) change.
#pragma once

#include <QImage>
#include <QRegion>

#include <optional>

#include "platform/gdi/GdiTypes.h"

class CBrushPattern;

class CRasterOp {
public:
    using BinaryFn = QRgb (*)(QRgb pen, QRgb dst);

    static QRgb Binary(int rop2, QRgb pen, QRgb dst);
    // Binary with the operation fixed, for pixel loops (an unknown operation changes nothing).
    static BinaryFn BinaryFunction(int rop2);
    // index: bits 16..23 of a ternary operation code.
    static QRgb Ternary(BYTE index, QRgb pattern, QRgb src, QRgb dst);
    static bool UsesPattern(DWORD rop3);
    static bool UsesSource(DWORD rop3);

    // Combines layer (opaque where a figure was drawn, transparent elsewhere) placed at device
    // point at into dst with rop2.
    static void ApplyLayer(QImage& dst, const QImage& layer, QPoint at, const QRegion& clip, int rop2);

    // One ternary operation over dstRect: the source pixel of (x, y) is src at
    // (x - dstRect.x() + srcOrigin.x(), ...); src may be null when rop3 reads no source, and pattern
    // when it reads no pattern. Source pixels equal to transparent are skipped.
    static void Blit(QImage& dst, const QRect& dstRect, const QImage* src, QPoint srcOrigin,
                     const CBrushPattern* pattern, const QRegion& clip, DWORD rop3,
                     std::optional<QRgb> transparent = std::nullopt);

    // A premultiplied copy of picture in which the pixels of colour key are transparent.
    static QImage KeyedOut(const QImage& picture, QRgb key);
};
