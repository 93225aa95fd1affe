/*
 * Treats a raster operation code as a truth table: each of its bits is the result for one
 * combination of input bits. Binary and Ternary evaluate such a table for a whole pixel at once,
 * and arrays of template instances turn a code into a function pointer that is fetched once before
 * a pixel loop. ApplyLayer and Blit cut the work to the clip and the destination, then run that
 * pointer along the scan lines. They read pixels as QRgb, so the images must have 32 bits per
 * pixel.
 */
#include "platform/gdi/RasterOp.h"

#include <array>
#include <cstring>
#include <utility>

#include "platform/gdi/BrushPattern.h"

namespace {

constexpr QRgb kColorBits = 0x00FFFFFF;

// SRCCOPY is 0x00CC0020, so its index is 0xCC.
BYTE IndexOf(DWORD rop3)
{
    return static_cast<BYTE>((rop3 >> 16) & 0xFF);
}

// A transparent colour needs a test for each pixel, which a row copy cannot make.
bool CopiesSource(DWORD rop3, std::optional<QRgb> transparent)
{
    return IndexOf(rop3) == IndexOf(SRCCOPY) && !transparent;
}

void CopyRows(QImage& dst, const QRect& r, const QImage& src, QPoint srcAt)
{
    // memcpy also carries the top byte over, so it is kept for two formats without alpha;
    // otherwise only the colour bits move and the destination's alpha stays.
    const bool opaque = dst.format() == QImage::Format_RGB32 && src.format() == QImage::Format_RGB32;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(srcAt.y() + y - r.top())) + srcAt.x();
        auto* out = reinterpret_cast<QRgb*>(dst.scanLine(y)) + r.left();
        if (opaque) {
            std::memcpy(out, in, static_cast<size_t>(r.width()) * sizeof(QRgb));
        } else {
            for (int x = 0; x < r.width(); ++x) out[x] = (in[x] & kColorBits) | (out[x] & ~kColorBits);
        }
    }
}

template <int Rop2>
QRgb BinaryOf(QRgb pen, QRgb dst)
{
    return CRasterOp::Binary(Rop2, pen, dst);
}

// The sequence counts from 0 and the R2 codes from 1, hence the + 1 here and the - 1 in
// BinaryFunction.
template <int... Rop2>
constexpr std::array<CRasterOp::BinaryFn, sizeof...(Rop2)> BinaryTable(std::integer_sequence<int, Rop2...>)
{
    return {BinaryOf<Rop2 + 1>...};
}

using TernaryFn = QRgb (*)(QRgb pattern, QRgb src, QRgb dst);

template <int Index>
QRgb TernaryOf(QRgb pattern, QRgb src, QRgb dst)
{
    return CRasterOp::Ternary(static_cast<BYTE>(Index), pattern, src, dst);
}

template <int... Index>
constexpr std::array<TernaryFn, sizeof...(Index)> TernaryTable(std::integer_sequence<int, Index...>)
{
    return {TernaryOf<Index>...};
}

TernaryFn TernaryFunction(BYTE index)
{
    static constexpr auto kTable = TernaryTable(std::make_integer_sequence<int, 256>());
    return kTable[index];
}

}  // namespace

QRgb CRasterOp::Binary(int rop2, QRgb pen, QRgb dst)
{
    // R2_COPYPEN is 13, so table is 12, binary 1100: bits 2 and 3 are set, the two cases with P =
    // 1, and together they give the pen whatever dst holds.
    const int table = rop2 - 1;  // bit (P << 1 | D) of the table is the result for those inputs
    QRgb r = 0;
    for (int i = 0; i < 4; ++i) {
        if ((table >> i) & 1) r |= ((i & 2) ? pen : ~pen) & ((i & 1) ? dst : ~dst);
    }
    return (r & kColorBits) | (dst & ~kColorBits);
}

QRgb CRasterOp::Ternary(BYTE index, QRgb pattern, QRgb src, QRgb dst)
{
    QRgb r = 0;
    // In i, bit 2 stands for the pattern, bit 1 for the source and bit 0 for the destination.
    // Index 0xCC has bits 2, 3, 6 and 7 set, exactly those with the source bit on, so the result
    // is src.
    for (int i = 0; i < 8; ++i) {
        if ((index >> i) & 1) {
            r |= ((i & 4) ? pattern : ~pattern) & ((i & 2) ? src : ~src) & ((i & 1) ? dst : ~dst);
        }
    }
    return (r & kColorBits) | (dst & ~kColorBits);
}

CRasterOp::BinaryFn CRasterOp::BinaryFunction(int rop2)
{
    static constexpr auto kTable = BinaryTable(std::make_integer_sequence<int, R2_WHITE>());
    return rop2 >= R2_BLACK && rop2 <= R2_WHITE ? kTable[static_cast<size_t>(rop2 - 1)] : kTable[R2_NOP - 1];
}

bool CRasterOp::UsesPattern(DWORD rop3)
{
    const BYTE t = IndexOf(rop3);
    // The high four bits are the results for pattern 1, the low four for pattern 0; when they are
    // equal the pattern has no influence. 0xF0 differs, 0xCC does not.
    return ((t >> 4) & 0x0F) != (t & 0x0F);
}

bool CRasterOp::UsesSource(DWORD rop3)
{
    const BYTE t = IndexOf(rop3);
    // 0x33 picks the results for source 0, and the shift brings those for source 1 to the same
    // places. For 0xCC this compares 0x33 with 0, so the source counts; for 0xF0 both sides are
    // 0x30.
    return ((t >> 2) & 0x33) != (t & 0x33);
}

void CRasterOp::ApplyLayer(QImage& dst, const QImage& layer, QPoint at, const QRegion& clip, int rop2)
{
    const BinaryFn op = BinaryFunction(rop2);
    // Cutting to the layer's own rectangle as well keeps the reads below inside the layer.
    const QRegion area = clip & QRect(at, layer.size()) & dst.rect();
    for (const QRect& r : area) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(layer.constScanLine(y - at.y())) + (r.left() - at.x());
            auto* out = reinterpret_cast<QRgb*>(dst.scanLine(y)) + r.left();
            for (int x = 0; x < r.width(); ++x) {
                // Alpha is a switch here, not a weight: from 0x80 up the pixel is combined in
                // full, below that the destination stays.
                if (qAlpha(in[x]) >= 0x80) out[x] = op(in[x], out[x]);
            }
        }
    }
}

void CRasterOp::Blit(QImage& dst, const QRect& dstRect, const QImage* src, QPoint srcOrigin,
                     const CBrushPattern* pattern, const QRegion& clip, DWORD rop3, std::optional<QRgb> transparent)
{
    const bool needPattern = UsesPattern(rop3);
    const bool needSource = UsesSource(rop3);
    // An operation that lacks an input it reads draws nothing.
    if ((needPattern && (!pattern || pattern->IsNull())) || (needSource && !src)) return;
    const QRegion area = clip & dstRect & dst.rect();
    const TernaryFn op = TernaryFunction(IndexOf(rop3));
    for (const QRect& r : area) {
        // With dstRect starting at x = 20, a clip piece at 30 and a source origin of 5, reading
        // starts at source column 15.
        const QPoint srcAt(r.left() - dstRect.left() + srcOrigin.x(), r.top() - dstRect.top() + srcOrigin.y());
        if (needSource && CopiesSource(rop3, transparent)) {
            CopyRows(dst, r, *src, srcAt);
            continue;
        }
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const QRgb* in = needSource
                ? reinterpret_cast<const QRgb*>(src->constScanLine(srcAt.y() + y - r.top())) + srcAt.x() : nullptr;
            auto* out = reinterpret_cast<QRgb*>(dst.scanLine(y)) + r.left();
            for (int x = 0; x < r.width(); ++x) {
                QRgb p = 0;
                // Where the pattern yields no colour, the destination pixel is left alone.
                if (needPattern && !pattern->ColorAt(r.left() + x, y, &p)) continue;
                const QRgb s = in ? in[x] : 0;
                if (in && transparent && (s & kColorBits) == (*transparent & kColorBits)) continue;
                out[x] = op(p, s, out[x]);
            }
        }
    }
}

QImage CRasterOp::KeyedOut(const QImage& picture, QRgb key)
{
    // In premultiplied form a transparent pixel has zero colours too, so a match clears the whole
    // pixel and not just its alpha.
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if ((row[x] & kColorBits) == (key & kColorBits)) row[x] = 0;
        }
    }
    return keyed;
}
