// CDIBLite: the program's in-memory picture, a device-independent bitmap: its header with room
// for 256 colours, its pixels (rows bottom-up, 1, 4, 8, 16, 24 or 32 bits a pixel, uncompressed)
// and a palette made from its colour table. It is filled from a bitmap, a bitmap resource, a .bmp
// file, pixels with their header or the program's windows on the screen; drawn into any context;
// and written as .bmp, run-length .bmp or .gif (formats in docs/formats/pictures.md). Every fill
// empties the picture first, so a failed one leaves it empty. User-interface thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Object.h"
#include "platform/base/Rect.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DibTypes.h"
#include "platform/gdi/Palette.h"

class CDC;

// Colour-table entries of a depth: 2, 16 or 256 for 1, 4 or 8 bits, else 0.
int GetColorTableSize(int nBitCount);
// Bytes of one row: rows are padded to whole 32-bit words.
int GetDibRowBytes(int nWidth, int nBitCount);
// The default palette of nCount entries (0 or less, or above 256: 256): the 16 fixed colours, a
// 6 x 6 x 6 colour cube and 24 greys, in that order, cut at nCount.
BOOL CreateHalftonePalette(CPalette& palette, int nCount);

class CDIBLite : public CObject {
public:
    // The header and a full colour table (1,064 bytes).
    struct tagDIB_INFO {
        BITMAPINFOHEADER bmiHeader;
        RGBQUAD bmiColors[256];
    };

    // The largest pixel block a picture may hold (8192 x 8192 pixels of 32 bits).
    static constexpr ULONGLONG kMaxBytes = 256ull << 20;

    CDIBLite();
    ~CDIBLite() override;
    CDIBLite(const CDIBLite&) = delete;
    CDIBLite& operator=(const CDIBLite&) = delete;

    void Reset();

    // ---- filling; each returns FALSE and leaves the picture empty on failure
    // A 32-bit copy of the bitmap.
    BOOL SetBitmap(const CBitmap* pBitmap);
    // A copy at the depth of the colour table (2, 16 or 256 colours), each pixel the table's
    // nearest colour, as drawing into an indexed DIB section gives.
    BOOL SetIndexedBitmap(const CBitmap* pBitmap, int nColors, const RGBQUAD* pColors);
    BOOL LoadBitmapResource(UINT nIDResource);
    // Uncompressed bottom-up pixels of the header's depth; the header's image size is set to the
    // rows' size.
    BOOL CreateFromHeader(const BITMAPINFO* pInfo, const void* pBits);
    // Uncompressed bottom-up .bmp files whose header, colour table and pixels fit the file.
    BOOL LoadBmpFile(LPCTSTR lpszPath);
    // The program's windows under a screen rectangle (black elsewhere; left and top cut at 0).
    // FALSE, the picture unchanged, for an empty rectangle.
    BOOL CopyScreenRect(const RECT& rect);

    // ---- drawing; FALSE for an empty picture. No device here has a palette, so the background
    // flag changes nothing.
    BOOL DrawAt(CDC* pDC, int x, int y, BOOL bBackground = FALSE) const;
    BOOL Draw(CDC* pDC, int x, int y, int cx, int cy, BOOL bBackground = FALSE) const;

    // ---- files, each written whole through a temporary file; FALSE (0) on any failure
    BOOL SaveBmp(LPCTSTR lpszPath) const;
    // 4 and 8 bits a pixel only (else FALSE, no file).
    BOOL SaveRleBmp(LPCTSTR lpszPath) const;
    // 1, 4 and 8 bits a pixel only (else FALSE, no file).
    BOOL SaveGif(LPCTSTR lpszPath, BOOL bInterlaced) const;
    // The GIF file's bytes; false for a depth or size a GIF cannot hold here.
    bool WriteGif(std::string& out, BOOL bInterlaced) const;

    // ---- palette and colour table
    // Takes the palette's colours as the colour table; FALSE for 0 or more than 256 entries, the
    // palette then rebuilt from the colour table.
    BOOL SetPalette(const CPalette* pPalette);
    BOOL SetPaletteEntries(const LOGPALETTE* pLogPalette);
    // Sets entries from 0 on; FALSE without a colour table or for 0 or more than 256 entries.
    BOOL SetColorTable(int nColors, const RGBQUAD* pColors);
    BOOL CreatePaletteFromColorTable();
    const CPalette& GetPalette() const { return m_palette; }

    int GetWidth() const { return m_info.bmiHeader.biWidth; }
    int GetHeight() const { return m_info.bmiHeader.biHeight; }
    CSize GetSize() const { return CSize(GetWidth(), GetHeight()); }
    int GetBitsPerPixel() const { return m_info.bmiHeader.biBitCount; }
    // Null for an empty picture.
    const BYTE* GetBits() const { return m_bits.empty() ? nullptr : m_bits.data(); }
    const BITMAPINFO* GetBitmapInfo() const { return reinterpret_cast<const BITMAPINFO*>(&m_info); }

private:
    int RowBytes() const { return GetDibRowBytes(GetWidth(), GetBitsPerPixel()); }
    const BYTE* Row(int nImageRow) const { return m_bits.data() + size_t(GetHeight() - 1 - nImageRow) * RowBytes(); }
    // The picture as a bitmap of the layer, made when first drawn.
    const CBitmap* Shown() const;
    BOOL SetBits32(const CBitmap& bitmap);
    std::string BmpFile(const BITMAPINFOHEADER& header, const std::string& pixels) const;
    void EncodeLzw(std::string& out, BOOL bInterlaced) const;

    tagDIB_INFO m_info{};
    std::vector<BYTE> m_bits;
    int m_nColors = 0;
    CPalette m_palette;
    mutable std::unique_ptr<CBitmap> m_pShown;
};
