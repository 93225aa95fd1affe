// CDIBLite: the .bmp files, plain and run-length compressed.
#include <cstring>

#include "foundation/WholeFile.h"
#include "platform/base/File.h"
#include "widgets/DIBLite.h"
#include "widgets/DibRle.h"

namespace {

constexpr WORD kBmpType = 0x4D42;  // "BM"
constexpr DWORD kInfoHeaderSize = sizeof(BITMAPINFOHEADER);

template <class T>
bool ReadRecord(CFile& file, T& record)
{
    // A short read, as at the end of a truncated file, counts as failure.
    return file.Read(&record, sizeof record) == sizeof record;
}

// The header when it describes a picture this reader takes: uncompressed, bottom-up, of a
// depth a DIB has.
bool IsReadableHeader(const BITMAPINFOHEADER& h)
{
    const bool depth = h.biBitCount == 1 || h.biBitCount == 4 || h.biBitCount == 8 || h.biBitCount == 16 ||
                       h.biBitCount == 24 || h.biBitCount == 32;
    // The exact header size matters because the colour table is read straight after it. A negative
    // height marks top-down rows and is refused here.
    return h.biSize == kInfoHeaderSize && h.biCompression == BI_RGB && h.biWidth > 0 && h.biHeight > 0 && depth;
}

}  // namespace

// Checks everything against the file's real length before allocating the pixels, then hands
// header, table and pixels to CreateFromHeader, which fills the picture.
BOOL CDIBLite::LoadBmpFile(LPCTSTR lpszPath)
{
    Reset();
    CFile file;
    if (!lpszPath || !file.Open(lpszPath, CFile::modeRead | CFile::shareDenyWrite)) return FALSE;
    try {
        const ULONGLONG start = file.GetPosition();
        const ULONGLONG length = file.GetLength();
        BITMAPFILEHEADER fileHeader{};
        // Sized for a full colour table whatever the depth, so the buffer can be passed on as a
        // BITMAPINFO.
        std::vector<BYTE> info(sizeof(tagDIB_INFO), 0);
        auto& header = *reinterpret_cast<BITMAPINFOHEADER*>(info.data());
        if (!ReadRecord(file, fileHeader) || fileHeader.bfType != kBmpType) return FALSE;
        if (!ReadRecord(file, header) || !IsReadableHeader(header)) return FALSE;
        const UINT colorBytes = 4 * GetColorTableSize(header.biBitCount);
        if (file.Read(info.data() + kInfoHeaderSize, colorBytes) != colorBytes) return FALSE;
        const ULONGLONG rowBytes = (ULONGLONG(header.biWidth) * header.biBitCount + 31) / 32 * 4;
        const ULONGLONG pixelBytes = rowBytes * ULONGLONG(header.biHeight);
        const ULONGLONG offset = start + fileHeader.bfOffBits;
        // The order matters: offset is compared with length first, because the unsigned
        // subtraction would wrap if the pixels started past the end.
        if (pixelBytes > kMaxBytes || offset > length || length - offset < pixelBytes) return FALSE;
        std::vector<BYTE> pixels(static_cast<size_t>(pixelBytes));
        // The pixels need not follow the colour table directly, so their place comes from the file
        // header.
        file.Seek(static_cast<LONGLONG>(offset), CFile::begin);
        if (file.Read(pixels.data(), static_cast<UINT>(pixels.size())) != pixels.size()) return FALSE;
        return CreateFromHeader(reinterpret_cast<const BITMAPINFO*>(info.data()), pixels.data());
    } catch (const CFileException&) {
        Reset();
        return FALSE;
    }
}

// The info header is a parameter so that SaveRleBmp can describe its compressed pixels while the
// picture keeps its own header. A 16-colour file has 14 + 40 + 64 = 118 bytes before its pixels,
// and that is also the pixel offset stored in the file header.
std::string CDIBLite::BmpFile(const BITMAPINFOHEADER& header, const std::string& pixels) const
{
    const DWORD headBytes = kInfoHeaderSize + 4 * m_nColors;
    const BITMAPFILEHEADER fileHeader{kBmpType, DWORD(sizeof(BITMAPFILEHEADER) + headBytes + pixels.size()), 0, 0,
                                      DWORD(sizeof(BITMAPFILEHEADER) + headBytes)};
    std::string file(reinterpret_cast<const char*>(&fileHeader), sizeof fileHeader);
    file.append(reinterpret_cast<const char*>(&header), sizeof header);
    file.append(reinterpret_cast<const char*>(m_info.bmiColors), 4 * m_nColors);
    return file + pixels;
}

BOOL CDIBLite::SaveBmp(LPCTSTR lpszPath) const
{
    if (!lpszPath || !*lpszPath || m_bits.empty()) return FALSE;
    const std::string pixels(m_bits.begin(), m_bits.end());
    return WriteWholeFile(lpszPath, BmpFile(m_info.bmiHeader, pixels)) ? TRUE : FALSE;
}

BOOL CDIBLite::SaveRleBmp(LPCTSTR lpszPath) const
{
    const int bitCount = GetBitsPerPixel();
    if (!lpszPath || !*lpszPath || m_bits.empty() || (bitCount != 4 && bitCount != 8)) return FALSE;
    const std::string pixels = EncodeDibRle(m_bits.data(), GetWidth(), GetHeight(), bitCount);
    // A copy is altered, since m_bits stays uncompressed. Compressed rows vary in length, so the
    // image size has to be the encoded size and not one computed from width and height.
    BITMAPINFOHEADER header = m_info.bmiHeader;
    header.biCompression = bitCount == 4 ? BI_RLE4 : BI_RLE8;
    header.biSizeImage = static_cast<DWORD>(pixels.size());
    return WriteWholeFile(lpszPath, BmpFile(header, pixels)) ? TRUE : FALSE;
}
