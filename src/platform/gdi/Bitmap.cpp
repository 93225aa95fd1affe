/*
 * Keeps the pixels of a CBitmap as a QImage in RGB32 form inside a shared CBitmapSurface and moves
 * them in and out of files and memory. Loading goes through CreateFromImage, which converts the
 * format and installs a new surface only once there is a decoded picture, so a failed load leaves
 * the old one in place. A bitmap without a surface has not been created, while one whose surface
 * holds a null image is created but empty.
 */
#include "platform/gdi/Bitmap.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/base/PathMap.h"
#include "platform/gdi/BitmapSurface.h"

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kJpegQuality = 90;

QImage ToBitmapFormat(const QImage& image)
{
    if (image.format() == QImage::Format_RGB32) return image;
    // Through the premultiplied form, so that transparent parts come out black.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied).convertToFormat(QImage::Format_RGB32);
}

// Pixels at most half opaque become the mask colour, the others their own colour, opaque.
QImage MaskTransparent(const QImage& picture, COLORREF crMask, bool& transparent)
{
    // Not premultiplied, so that a pixel kept at partial opacity has its full colour when its
    // alpha is raised to 255; premultiplied values would come out darker.
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb mask = qRgb(GetRValue(crMask), GetGValue(crMask), GetBValue(crMask));
    transparent = false;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Alpha 127 becomes the mask colour, 128 is kept.
            const bool clear = qAlpha(row[x]) < 128;
            transparent = transparent || clear;
            row[x] = clear ? mask : (row[x] | 0xFF000000);
        }
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

QString DiskPath(LPCTSTR lpszPath)
{
    return QString::fromStdString(MapPath(lpszPath));
}

// Looks at the last suffix only, in any case: a.b.PNG gives png. An empty result means that the
// format cannot be written.
QByteArray WriterFormat(const QString& path)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == "bmp" || ext == "png") return ext.toLatin1();
    if (ext == "jpg" || ext == "jpeg") return "jpeg";
    return {};
}

}  // namespace

CBitmap::~CBitmap() = default;

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int nWidth, int nHeight)
{
    QImage image;
    // With a zero or negative size the image stays null, yet a surface is made for it, so the call
    // succeeds and the bitmap counts as created.
    if (nWidth > 0 && nHeight > 0) {
        image = QImage(nWidth, nHeight, QImage::Format_RGB32);
        if (image.isNull()) return FALSE;
        // A new QImage holds undefined pixels until it is filled.
        image.fill(0xFF000000);
    }
    // A new surface replaces the old one instead of changing it, so whoever still holds the old
    // one keeps its pixels.
    m_surface = std::make_shared<CBitmapSurface>(std::move(image));
    return TRUE;
}

BOOL CBitmap::CreateFromImage(const QImage& image)
{
    if (image.isNull()) return FALSE;
    m_surface = std::make_shared<CBitmapSurface>(ToBitmapFormat(image));
    return TRUE;
}

QImage* CBitmap::GetImage() const
{
    return m_surface ? &m_surface->Image() : nullptr;
}

BOOL CBitmap::GetBitmap(BITMAP* pBitMap) const
{
    if (!m_surface || !pBitMap) return FALSE;
    // Rows of four-byte pixels need no padding, so the row size is exactly 4 times the width. The
    // pixel pointer stays null; the pixels are read with GetBitmapBits.
    const QImage& image = m_surface->Image();
    *pBitMap = BITMAP{0, image.width(), image.height(), image.width() * kBytesPerPixel, 1, 32, nullptr};
    return TRUE;
}

DWORD CBitmap::GetBitmapBits(DWORD dwCount, LPVOID lpBits) const
{
    if (!m_surface || !lpBits) return 0;
    const QImage& image = m_surface->Image();
    const DWORD rowBytes = static_cast<DWORD>(image.width() * kBytesPerPixel);
    auto* out = static_cast<BYTE*>(lpBits);
    DWORD copied = 0;
    for (int y = 0; y < image.height() && copied < dwCount; ++y) {
        // The last row may be partial: a 2 x 2 bitmap has rows of 8 bytes, so a count of 10 copies
        // 8 and then 2.
        const DWORD n = std::min(rowBytes, dwCount - copied);
        std::memcpy(out + copied, image.constScanLine(y), n);
        // The image holds 0xFF in the fourth byte of each pixel, which callers get as 0. Each row
        // starts at a multiple of 4 in the output, so copied + 3 is the fourth byte of its first
        // pixel.
        for (DWORD unused = copied + 3; unused < copied + n; unused += kBytesPerPixel) out[unused] = 0;
        copied += n;
    }
    return copied;
}

DWORD CBitmap::SetBitmapBits(DWORD dwCount, const void* lpBits)
{
    if (!m_surface || !lpBits) return 0;
    QImage& image = m_surface->Image();
    const DWORD rowBytes = static_cast<DWORD>(image.width() * kBytesPerPixel);
    const auto* in = static_cast<const BYTE*>(lpBits);
    DWORD copied = 0;
    for (int y = 0; y < image.height() && copied < dwCount; ++y) {
        const DWORD n = std::min(rowBytes, dwCount - copied);
        BYTE* row = image.scanLine(y);
        std::memcpy(row, in + copied, n);
        // RGB32 expects 0xFF in this byte, whatever the caller passed. If the data stops inside a
        // pixel, the rest of that pixel keeps its old value.
        for (DWORD unused = 3; unused < n; unused += kBytesPerPixel) row[unused] = 0xFF;
        copied += n;
    }
    return copied;
}

BOOL CBitmap::LoadFromFile(LPCTSTR lpszPath)
{
    if (!lpszPath) return FALSE;
    QImageReader reader(DiskPath(lpszPath));
    // The bytes decide, so a PNG named .bmp still loads.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    // A failed read gives a null image, which CreateFromImage refuses before touching the surface.
    return CreateFromImage(image);
}

BOOL CBitmap::ReadPictureSize(LPCTSTR lpszPath, SIZE* pSize)
{
    if (!lpszPath || !pSize) return FALSE;
    QImageReader reader(DiskPath(lpszPath));
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!size.isValid()) return FALSE;
    pSize->cx = size.width();
    pSize->cy = size.height();
    return TRUE;
}

BOOL CBitmap::LoadFromData(const void* pData, size_t nSize, COLORREF crMask, BOOL* pbTransparent)
{
    if (!pData || nSize == 0 || nSize > static_cast<size_t>(std::numeric_limits<int>::max())) return FALSE;
    // Wraps the caller's memory without copying, so pData must stay valid until the read below is
    // done; the decoded picture has its own pixels.
    QByteArray bytes = QByteArray::fromRawData(static_cast<const char*>(pData), static_cast<qsizetype>(nSize));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QImage picture = reader.read();
    if (picture.isNull()) return FALSE;
    bool transparent = false;
    const QImage image = MaskTransparent(picture, crMask, transparent);
    // Set only after decoding succeeded; on failure the caller's value stays as it was.
    if (pbTransparent) *pbTransparent = transparent ? TRUE : FALSE;
    return CreateFromImage(image);
}

BOOL CBitmap::SaveToFile(LPCTSTR lpszPath) const
{
    if (!m_surface || !lpszPath || m_surface->Image().isNull()) return FALSE;
    const QString path = DiskPath(lpszPath);
    const QByteArray format = WriterFormat(path);
    if (format.isEmpty()) return FALSE;
    // Through a temporary file, so that a failed write leaves an older picture whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return FALSE;
    QImageWriter writer(&file, format);
    if (format == "jpeg") writer.setQuality(kJpegQuality);
    // If writing fails, commit is skipped and QSaveFile discards the temporary file; the target is
    // replaced only by a successful commit.
    return writer.write(m_surface->Image()) && file.commit() ? TRUE : FALSE;
}

bool CBitmap::CopyFrom(const CGdiObject& stock)
{
    const auto* bitmap = dynamic_cast<const CBitmap*>(&stock);
    if (!bitmap) return false;
    // Shares the surface instead of copying pixels, so changes made through either bitmap show in
    // both until one gets a new surface.
    m_surface = bitmap->m_surface;
    return true;
}
