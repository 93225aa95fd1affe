/*
 * Keeps a picture as a master copy, m_info with m_bits, beside two things that go with it:
 * m_palette, and m_pShown, a 32-bit rendering made by the first draw. A fill calls Reset, sets
 * header and pixels, then makes the palette. Since m_pShown is a cache, a change of pixels or
 * colours has to drop it, as Reset and SetColorTable do. m_nColors is 0 for depths without a
 * colour table, and the palette methods branch on that.
 */
#include "widgets/DIBLite.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "platform/gdi/DC.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/ScreenGrab.h"

namespace {

constexpr int kInfoHeaderSize = sizeof(BITMAPINFOHEADER);

constexpr PALETTEENTRY kFixedColors[16] = {
    {0, 0, 0, 0},       {255, 255, 255, 0}, {0, 0, 255, 0},   {0, 255, 0, 0},
    {0, 255, 255, 0},   {255, 0, 0, 0},     {255, 0, 255, 0}, {255, 255, 0, 0},
    {0, 0, 128, 0},     {0, 128, 0, 0},     {0, 128, 128, 0}, {128, 0, 0, 0},
    {128, 0, 128, 0},   {128, 128, 0, 0},   {128, 128, 128, 0}, {192, 192, 192, 0},
};

bool IsDibDepth(int bitCount)
{
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
}

// The bytes of the pixel rows; 0 when the size is not one a picture may have.
ULONGLONG ImageBytes(const BITMAPINFOHEADER& h)
{
    if (h.biWidth <= 0 || h.biHeight <= 0 || !IsDibDepth(h.biBitCount)) return 0;
    // Computed in 64 bits, so even the largest width and height cannot wrap before the comparison
    // with kMaxBytes. Three pixels of 24 bits are 72 bits, rounded up to 3 words or 12 bytes.
    const ULONGLONG rowBytes = (ULONGLONG(h.biWidth) * h.biBitCount + 31) / 32 * 4;
    const ULONGLONG bytes = rowBytes * ULONGLONG(h.biHeight);
    return bytes <= CDIBLite::kMaxBytes ? bytes : 0;
}

BYTE NibbleOrBit(const BYTE* row, int x, int bitCount)
{
    // The leftmost pixel sits in the highest bits: x = 5 is the low half of byte 2 at 4 bits, and
    // bit 2 of byte 0 at 1 bit.
    if (bitCount == 4) return (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F;
    return (row[x >> 3] >> (7 - (x & 7))) & 1;
}

// Blue, green, red and an unused byte of the pixel.
DWORD PixelColor(const BYTE* row, int x, int bitCount, const RGBQUAD* colors)
{
    auto quad = [](const RGBQUAD& q) { return DWORD(q.rgbBlue) | DWORD(q.rgbGreen) << 8 | DWORD(q.rgbRed) << 16; };
    switch (bitCount) {
    case 32: return DWORD(row[x * 4]) | DWORD(row[x * 4 + 1]) << 8 | DWORD(row[x * 4 + 2]) << 16;
    case 24: return DWORD(row[x * 3]) | DWORD(row[x * 3 + 1]) << 8 | DWORD(row[x * 3 + 2]) << 16;
    case 16: {
        const WORD v = WORD(row[x * 2] | row[x * 2 + 1] << 8);
        // Repeats the top bits of the five below them, so 0 stays 0 and 31 becomes 248 + 7 = 255;
        // a shift alone would stop at 248. The word's highest bit is ignored.
        auto level = [](int five) { return DWORD(five << 3 | five >> 2); };
        return level(v & 31) | level(v >> 5 & 31) << 8 | level(v >> 10 & 31) << 16;
    }
    case 8: return quad(colors[row[x]]);
    default: return quad(colors[NibbleOrBit(row, x, bitCount)]);
    }
}

// The index of the table's nearest colour to each pixel, remembered per colour.
class CNearestColor {
public:
    CNearestColor(int nColors, const RGBQUAD* pColors) : m_colors(pColors, pColors + nColors) {}

    // A search visits the whole table, so each answer is kept in m_known and a repeated colour
    // costs one lookup. The table must hold 1 to 256 colours for the result to be a valid BYTE
    // index.
    BYTE IndexOf(DWORD bgr)
    {
        const auto found = m_known.find(bgr);
        if (found != m_known.end()) return found->second;
        const int b = bgr & 0xFF, g = bgr >> 8 & 0xFF, r = bgr >> 16 & 0xFF;
        int best = 0;
        // Larger than any real distance (at most 3 * 255 * 255 = 195,075), so the first entry is
        // always accepted. The strict comparison below then keeps the lowest index among equally
        // near colours.
        int bestDistance = 1 << 30;
        for (size_t i = 0; i < m_colors.size(); ++i) {
            const RGBQUAD& c = m_colors[i];
            const int distance = (c.rgbRed - r) * (c.rgbRed - r) + (c.rgbGreen - g) * (c.rgbGreen - g) +
                                 (c.rgbBlue - b) * (c.rgbBlue - b);
            if (distance < bestDistance) {
                best = static_cast<int>(i);
                bestDistance = distance;
            }
        }
        return m_known[bgr] = static_cast<BYTE>(best);
    }

private:
    std::vector<RGBQUAD> m_colors;
    std::unordered_map<DWORD, BYTE> m_known;
};

// The bitmap's pixels as rows of blue, green, red and an unused byte, top-down.
bool ReadBitmap(const CBitmap* pBitmap, BITMAP& bm, std::vector<BYTE>& pixels)
{
    if (!pBitmap || !pBitmap->GetBitmap(&bm) || bm.bmWidth <= 0 || bm.bmHeight == 0) return false;
    // The sign is dropped so that callers can use the height as a row count.
    bm.bmHeight = std::abs(bm.bmHeight);
    if (ULONGLONG(bm.bmWidth) * bm.bmHeight * 4 > CDIBLite::kMaxBytes) return false;
    pixels.resize(size_t(bm.bmWidth) * bm.bmHeight * 4);
    // Callers walk width * height * 4 bytes, so a copy of any other length counts as a failure.
    return pBitmap->GetBitmapBits(static_cast<DWORD>(pixels.size()), pixels.data()) == pixels.size();
}

}  // namespace

int GetColorTableSize(int nBitCount)
{
    switch (nBitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

int GetDibRowBytes(int nWidth, int nBitCount)
{
    return (nWidth * nBitCount + 31) / 32 * 4;
}

BOOL CreateHalftonePalette(CPalette& palette, int nCount)
{
    if (nCount <= 0 || nCount > LOGPALETTE::kMaxEntries) nCount = LOGPALETTE::kMaxEntries;
    LOGPALETTE log{0x300, 0, {}};
    auto add = [&](int r, int g, int b) {
        // Drops whatever comes after nCount entries, so the loops below need no limit of their
        // own. Uncut, they give 16 + 216 + 24 = 256 entries.
        if (log.palNumEntries < nCount) log.palPalEntry[log.palNumEntries++] = PALETTEENTRY{BYTE(r), BYTE(g), BYTE(b), 0};
    };
    for (const PALETTEENTRY& e : kFixedColors) add(e.peRed, e.peGreen, e.peBlue);
    // Red runs fastest: cube colour (r, g, b) is entry 16 + r + 6g + 36b, so full red (5, 0, 0) is
    // entry 21.
    for (int b = 0; b < 6; ++b)
        for (int g = 0; g < 6; ++g)
            for (int r = 0; r < 6; ++r) add(r * 255 / 5, g * 255 / 5, b * 255 / 5);
    for (int k = 0; k < 24; ++k) add(k * 255 / 23, k * 255 / 23, k * 255 / 23);
    palette.DeleteObject();
    return palette.CreatePalette(&log);
}

CDIBLite::CDIBLite() = default;

CDIBLite::~CDIBLite() = default;

void CDIBLite::Reset()
{
    m_bits.clear();
    // Clearing alone keeps the capacity, which can be as much as kMaxBytes.
    m_bits.shrink_to_fit();
    m_info = tagDIB_INFO{};
    m_nColors = 0;
    m_palette.DeleteObject();
    m_pShown.reset();
}

// Expects a picture just reset, with m_nColors at 0. Rows of 32-bit pixels need no padding, so
// source and target rows are equally long and only their order is reversed.
BOOL CDIBLite::SetBits32(const CBitmap& bitmap)
{
    BITMAP bm{};
    std::vector<BYTE> pixels;
    if (!ReadBitmap(&bitmap, bm, pixels)) return FALSE;
    BITMAPINFOHEADER& h = m_info.bmiHeader;
    h = BITMAPINFOHEADER{kInfoHeaderSize, bm.bmWidth, bm.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    h.biSizeImage = static_cast<DWORD>(ImageBytes(h));
    m_bits.resize(h.biSizeImage);
    const size_t rowBytes = size_t(bm.bmWidth) * 4;
    for (int y = 0; y < bm.bmHeight; ++y)
        std::memcpy(m_bits.data() + size_t(bm.bmHeight - 1 - y) * rowBytes, pixels.data() + size_t(y) * rowBytes, rowBytes);
    return TRUE;
}

BOOL CDIBLite::SetBitmap(const CBitmap* pBitmap)
{
    Reset();
    if (!pBitmap || !SetBits32(*pBitmap)) {
        Reset();
        return FALSE;
    }
    // m_nColors is 0 here, which asks for the full default palette of 256 entries.
    return CreateHalftonePalette(m_palette, m_nColors);
}

BOOL CDIBLite::SetIndexedBitmap(const CBitmap* pBitmap, int nColors, const RGBQUAD* pColors)
{
    Reset();
    // The colour count picks the depth; any other count gives 0 and ends in the refusal below,
    // with the picture already emptied.
    const int bitCount = nColors == 2 ? 1 : nColors == 16 ? 4 : nColors == 256 ? 8 : 0;
    BITMAP bm{};
    std::vector<BYTE> pixels;
    if (bitCount == 0 || !pColors || !ReadBitmap(pBitmap, bm, pixels)) return FALSE;
    BITMAPINFOHEADER& h = m_info.bmiHeader;
    h = BITMAPINFOHEADER{kInfoHeaderSize, bm.bmWidth, bm.bmHeight, 1, WORD(bitCount), BI_RGB, 0, 0, 0, 0, 0};
    h.biSizeImage = static_cast<DWORD>(ImageBytes(h));
    m_nColors = nColors;
    std::copy_n(pColors, nColors, m_info.bmiColors);
    // Must start as zeros, because pixels of 1 and 4 bits are ORed into shared bytes.
    m_bits.assign(h.biSizeImage, 0);
    CNearestColor nearest(nColors, pColors);
    const int rowBytes = RowBytes();
    for (int y = 0; y < bm.bmHeight; ++y) {
        const auto* in = reinterpret_cast<const DWORD*>(pixels.data() + size_t(y) * bm.bmWidth * 4);
        BYTE* out = m_bits.data() + size_t(bm.bmHeight - 1 - y) * rowBytes;
        for (int x = 0; x < bm.bmWidth; ++x) {
            // The unused byte is masked off so that equal colours share one remembered entry.
            const BYTE index = nearest.IndexOf(in[x] & 0xFFFFFF);
            // Packs in the order NibbleOrBit reads: at 4 bits, index 9 at x = 2 turns byte 1 into
            // 0x90.
            if (bitCount == 8) out[x] = index;
            else if (bitCount == 4) out[x >> 1] |= BYTE(index << ((x & 1) ? 0 : 4));
            else out[x >> 3] |= BYTE(index << (7 - (x & 7)));
        }
    }
    return CreatePaletteFromColorTable();
}

BOOL CDIBLite::LoadBitmapResource(UINT nIDResource)
{
    Reset();
    CBitmap bitmap;
    return AfxLoadBitmap(&bitmap, nIDResource) ? SetBitmap(&bitmap) : FALSE;
}

// Both pointers must refer to memory outside this picture, since Reset clears its header and frees
// its pixels before they are read. The caller guarantees that pInfo carries the full colour table
// of its depth (256 entries at 8 bits) and that pBits holds every padded row.
BOOL CDIBLite::CreateFromHeader(const BITMAPINFO* pInfo, const void* pBits)
{
    Reset();
    if (!pInfo || !pBits || pInfo->bmiHeader.biCompression != BI_RGB) return FALSE;
    const ULONGLONG bytes = ImageBytes(pInfo->bmiHeader);
    if (bytes == 0) return FALSE;
    m_nColors = GetColorTableSize(pInfo->bmiHeader.biBitCount);
    m_info.bmiHeader = pInfo->bmiHeader;
    m_info.bmiHeader.biSize = kInfoHeaderSize;
    m_info.bmiHeader.biSizeImage = static_cast<DWORD>(bytes);
    std::copy_n(pInfo->bmiColors, m_nColors, m_info.bmiColors);
    const auto* bits = static_cast<const BYTE*>(pBits);
    m_bits.assign(bits, bits + bytes);
    return CreatePaletteFromColorTable();
}

BOOL CDIBLite::CopyScreenRect(const RECT& rect)
{
    // Tested before Reset, which is what lets an empty rectangle leave the old picture in place.
    if (CRect(rect).IsRectEmpty()) return FALSE;
    const RECT cut{std::max<LONG>(rect.left, 0), std::max<LONG>(rect.top, 0), rect.right, rect.bottom};
    Reset();
    CBitmap screen;
    return GrabScreenRect(cut, &screen) ? SetBitmap(&screen) : FALSE;
}

// Renders once and returns the same bitmap until m_pShown is dropped; null means an empty picture
// or a bitmap that could not be made. The result stays owned by the picture, so callers must not
// keep it across a fill or a colour change.
const CBitmap* CDIBLite::Shown() const
{
    if (m_pShown || m_bits.empty()) return m_pShown.get();
    const int width = GetWidth();
    std::vector<DWORD> pixels(size_t(width) * GetHeight());
    for (int y = 0; y < GetHeight(); ++y) {
        // Row counts from the top of the image, which turns the bottom-up storage into the
        // top-down order used here.
        const BYTE* row = Row(y);
        for (int x = 0; x < width; ++x) pixels[size_t(y) * width + x] = PixelColor(row, x, GetBitsPerPixel(), m_info.bmiColors);
    }
    auto bitmap = std::make_unique<CBitmap>();
    if (!bitmap->CreateCompatibleBitmap(nullptr, width, GetHeight())) return nullptr;
    bitmap->SetBitmapBits(static_cast<DWORD>(pixels.size() * 4), pixels.data());
    m_pShown = std::move(bitmap);
    return m_pShown.get();
}

BOOL CDIBLite::DrawAt(CDC* pDC, int x, int y, BOOL bBackground) const
{
    return Draw(pDC, x, y, GetWidth(), GetHeight(), bBackground);
}

BOOL CDIBLite::Draw(CDC* pDC, int x, int y, int cx, int cy, BOOL) const
{
    const CBitmap* pShown = Shown();
    if (!pDC || !pShown) return FALSE;
    CDC source;
    source.CreateCompatibleDC(pDC);
    CBitmap* pOld = source.SelectObject(const_cast<CBitmap*>(pShown));
    // At its own size the picture is copied pixel for pixel; scaling is used only when the target
    // size differs.
    const BOOL drawn = cx == GetWidth() && cy == GetHeight()
                           ? pDC->BitBlt(x, y, cx, cy, &source, 0, 0, SRCCOPY)
                           : pDC->StretchBlt(x, y, cx, cy, &source, 0, 0, GetWidth(), GetHeight(), SRCCOPY);
    // The cached bitmap outlives this context, so it is taken out before the context is destroyed.
    source.SelectObject(pOld);
    return drawn;
}

BOOL CDIBLite::CreatePaletteFromColorTable()
{
    m_palette.DeleteObject();
    if (m_bits.empty()) return FALSE;
    // Depths above 8 bits have no table to copy, so they get the default palette.
    if (m_nColors == 0) return CreateHalftonePalette(m_palette, 256);
    LOGPALETTE log{0x300, WORD(m_nColors), {}};
    for (int i = 0; i < m_nColors; ++i) {
        const RGBQUAD& c = m_info.bmiColors[i];
        // The table stores blue first and the palette red first, so the fields are matched by
        // name.
        log.palPalEntry[i] = PALETTEENTRY{c.rgbRed, c.rgbGreen, c.rgbBlue, 0};
    }
    return m_palette.CreatePalette(&log);
}

BOOL CDIBLite::SetPalette(const CPalette* pPalette)
{
    LOGPALETTE log{0x300, 0, {}};
    const int count = pPalette ? pPalette->GetEntryCount() : 0;
    // A count outside 1 to 256 leaves the log palette with no entries, and SetPaletteEntries
    // decides what follows.
    if (count > 0 && count <= LOGPALETTE::kMaxEntries)
        log.palNumEntries = WORD(pPalette->GetPaletteEntries(0, count, log.palPalEntry));
    return SetPaletteEntries(&log);
}

// Recolours an indexed picture without touching its pixels: each index stays and takes the new
// colour of its entry. Without a colour table only m_palette changes, and the drawn picture stays
// the same.
BOOL CDIBLite::SetPaletteEntries(const LOGPALETTE* pLogPalette)
{
    m_palette.DeleteObject();
    if (pLogPalette && m_palette.CreatePalette(pLogPalette)) {
        if (m_nColors == 0) return TRUE;
        RGBQUAD colors[LOGPALETTE::kMaxEntries];
        for (int i = 0; i < pLogPalette->palNumEntries; ++i) {
            const PALETTEENTRY& e = pLogPalette->palPalEntry[i];
            colors[i] = RGBQUAD{e.peBlue, e.peGreen, e.peRed, 0};
        }
        if (SetColorTable(pLogPalette->palNumEntries, colors)) return TRUE;
    }
    // The old palette is already gone at this point, so a refusal rebuilds it from the unchanged
    // colour table.
    CreatePaletteFromColorTable();
    return FALSE;
}

BOOL CDIBLite::SetColorTable(int nColors, const RGBQUAD* pColors)
{
    if (m_bits.empty() || m_nColors == 0 || !pColors || nColors < 1 || nColors > 256) return FALSE;
    // Surplus colours are ignored and missing ones keep their old values: a 16-colour picture
    // given 256 entries takes the first 16, and given 2 it keeps entries 2 to 15.
    std::copy_n(pColors, std::min(nColors, m_nColors), m_info.bmiColors);
    // The cached rendering holds final colours, not indexes, so it would go on showing the old
    // table.
    m_pShown.reset();
    return TRUE;
}
