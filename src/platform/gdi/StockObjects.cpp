/*
 * Builds the stock objects once, on first use, and hands out pointers into that one set. Objects
 * holds the set in a static local, and Stock's constructor fills it. Get and DefaultBitmap both
 * run MarkAll before they return a pointer, so a caller receives an object already flagged as
 * stock. GetStockObject is a plain forward to Get.
 */
#include "platform/gdi/StockObjects.h"

#include <cstring>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"

namespace {

// Face names in code page 950.
const char kMingFace[] = "\xB2\xD3\xA9\xFA\xC5\xE9";         // 細明體
const char kNewMingFace[] = "\xB7\x73\xB2\xD3\xA9\xFA\xC5\xE9";  // 新細明體

LOGFONT StockFont(LONG height, const char* face)
{
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = CHINESEBIG5_CHARSET;
    // At most LF_FACESIZE - 1 bytes are copied, so the last byte keeps the zero from lf{} and the
    // name stays terminated.
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

struct Stock {
    CBrush brushes[NULL_BRUSH + 1];
    CPen pens[3];  // WHITE_PEN, BLACK_PEN, NULL_PEN
    CFont systemFont;
    CFont guiFont;
    CBitmap bitmap;

    Stock()
    {
        const COLORREF greys[] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128), RGB(64, 64, 64),
                                  RGB(0, 0, 0)};
        // The index serves both arrays, so greys must follow the order of the brush constants:
        // WHITE_BRUSH is 0 and BLACK_BRUSH is 4.
        for (int i = WHITE_BRUSH; i <= BLACK_BRUSH; ++i) brushes[i].CreateSolidBrush(greys[i]);
        const LOGBRUSH hollow{BS_NULL, 0, 0};
        brushes[NULL_BRUSH].CreateBrushIndirect(&hollow);
        pens[0].CreatePen(PS_SOLID, 0, RGB(255, 255, 255));
        pens[1].CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
        pens[2].CreatePen(PS_NULL, 0, 0);
        const LOGFONT system = StockFont(-16, kMingFace);
        const LOGFONT gui = StockFont(-12, kNewMingFace);
        systemFont.CreateFontIndirect(&system);
        guiFont.CreateFontIndirect(&gui);
        bitmap.CreateCompatibleBitmap(nullptr, 0, 0);
    }
};

Stock& Objects()
{
    static Stock stock;
    return stock;
}

}  // namespace

bool CStockObjects::MarkAll()
{
    Stock& s = Objects();
    for (CBrush& brush : s.brushes) brush.m_bStock = true;
    for (CPen& pen : s.pens) pen.m_bStock = true;
    s.systemFont.m_bStock = s.guiFont.m_bStock = s.bitmap.m_bStock = true;
    return true;
}

CGdiObject* CStockObjects::Get(int nIndex)
{
    // The static runs MarkAll once here and once in DefaultBitmap; a second run sets the same
    // flags again.
    static const bool marked = MarkAll();
    Stock& s = Objects();
    if (!marked) return nullptr;
    if (nIndex >= WHITE_BRUSH && nIndex <= NULL_BRUSH) return &s.brushes[nIndex];
    // WHITE_PEN is 6, so BLACK_PEN (7) gives pens[1].
    if (nIndex >= WHITE_PEN && nIndex <= NULL_PEN) return &s.pens[nIndex - WHITE_PEN];
    if (nIndex == SYSTEM_FONT) return &s.systemFont;
    if (nIndex == DEFAULT_GUI_FONT) return &s.guiFont;
    return nullptr;
}

CBitmap* CStockObjects::DefaultBitmap()
{
    static const bool marked = MarkAll();
    return marked ? &Objects().bitmap : nullptr;
}

HGDIOBJ GetStockObject(int nIndex)
{
    return CStockObjects::Get(nIndex);
}
