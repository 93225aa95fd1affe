// CDC: a device context in the manner of the Windows one, drawing with QPainter into a memory
// bitmap (CreateCompatibleDC), a caller's image (the window layer's backing store, with its invalid
// region as the system clip) or a PDF printer. Coordinates are logical (MM_TEXT, or MM_ANISOTROPIC
// for printing); right and bottom edges of rectangles and the end pixel of a line are left out;
// one-pixel pens draw exactly on pixels; SetROP2 and the BitBlt operations are exact on raster
// targets. Text is UTF-8. The context owns its handle (m_hDC) unless it was detached; a context is
// used by one thread at a time and needs a QGuiApplication for text.
#pragma once

#include <string_view>

#include "platform/base/Object.h"
#include "platform/base/Rect.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/Rgn.h"

class CFontFace;
class QImage;
class QPainter;
class QPoint;
class QRect;
class QRegion;
class QString;

class CDC : public CObject {
    DECLARE_DYNAMIC(CDC)
public:
    CDC() = default;
    ~CDC() override;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // A memory context with an empty bitmap selected (pDC: the context it is compatible with).
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();
    // Takes ownership of a handle; Detach gives it back without deleting it.
    BOOL Attach(HDC hDC);
    HDC Detach();
    HDC GetSafeHdc() const { return m_hDC; }
    BOOL IsPrinting() const { return m_bPrinting; }

    // Platform side. A context drawing into image (not owned; RGB32 or ARGB32 formats; it must
    // outlive the context), limited to systemClip (device pixels) when given, as the window layer
    // hands over its backing image and invalid region. FALSE for an image it cannot draw into.
    BOOL CreateImageDC(QImage* image, const QRegion* systemClip = nullptr);
    // A printing context writing a PDF file: A4 portrait at 600 dots per inch, no margins.
    BOOL CreatePdfPrinterDC(std::string_view pdfPath);
    // The QPainter of the target for drawing the layer has no call for (null when there is nothing
    // to draw on); it carries the clip and the logical mapping.
    QPainter* GetPainter();

    // Objects. Each returns the object selected before (the caller's object, or a stock one), null
    // when it refuses the object (never created; a bitmap outside a memory context). The context
    // draws with copies, so an object deleted while selected leaves no dangling data behind.
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CFont* SelectObject(CFont* pFont);
    // Memory contexts only; null when the bitmap is selected into another context.
    CBitmap* SelectObject(CBitmap* pBitmap);
    CGdiObject* SelectObject(CGdiObject* pObject);
    // Selects a copy of the region as the clip region; the region kind.
    int SelectObject(CRgn* pRgn);
    CGdiObject* SelectStockObject(int nIndex);
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CFont* GetCurrentFont() const;
    CBitmap* GetCurrentBitmap() const;

    // Pushes the whole state; RestoreDC(n) goes back to the level SaveDC returned, or -n levels.
    int SaveDC();
    BOOL RestoreDC(int nSavedDC);

    COLORREF SetTextColor(COLORREF crColor);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF crColor);
    COLORREF GetBkColor() const;
    int SetBkMode(int nBkMode);
    int GetBkMode() const;
    int SetROP2(int nDrawMode);
    int GetROP2() const;
    UINT SetTextAlign(UINT nFlags);
    UINT GetTextAlign() const;
    int SetPolyFillMode(int nPolyFillMode);
    int GetPolyFillMode() const;

    // Mapping: device = (logical - window origin) * viewport extent / window extent + viewport origin.
    int SetMapMode(int nMapMode);
    int GetMapMode() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
    CPoint OffsetWindowOrg(int nWidth, int nHeight);
    CPoint GetWindowOrg() const;
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
    CPoint GetViewportOrg() const;
    // Extents count in MM_ANISOTROPIC only.
    CSize SetWindowExt(int cx, int cy);
    CSize GetWindowExt() const;
    CSize SetViewportExt(int cx, int cy);
    CSize GetViewportExt() const;
    void LPtoDP(LPPOINT lpPoints, int nCount = 1) const;
    void LPtoDP(LPRECT lpRect) const;
    void DPtoLP(LPPOINT lpPoints, int nCount = 1) const;
    void DPtoLP(LPRECT lpRect) const;
    // Hundredths of a millimetre to device pixels.
    void HIMETRICtoDP(LPSIZE lpSize) const;

    // Clipping. SelectClipRgn takes device coordinates (null removes the clip region); the
    // rectangle calls take logical ones. Each returns the kind of the new clip.
    int SelectClipRgn(CRgn* pRgn);
    int SelectClipRgn(CRgn* pRgn, int nMode);
    int IntersectClipRect(int x1, int y1, int x2, int y2);
    int IntersectClipRect(LPCRECT lpRect);
    int ExcludeClipRect(int x1, int y1, int x2, int y2);
    int ExcludeClipRect(LPCRECT lpRect);
    // The smallest logical rectangle holding what can be drawn on, and its kind.
    int GetClipBox(LPRECT lpRect) const;
    BOOL PtVisible(int x, int y) const;
    BOOL RectVisible(LPCRECT lpRect) const;

    // Lines and figures, with the selected pen (outline) and brush (inside) and the ROP2 mode.
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    CPoint GetCurrentPosition() const;
    BOOL Polyline(const POINT* lpPoints, int nCount);
    BOOL Polygon(const POINT* lpPoints, int nCount);
    BOOL PolyPolygon(const POINT* lpPoints, const INT* lpPolyCounts, int nCount);
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(LPCRECT lpRect);
    BOOL RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    BOOL RoundRect(LPCRECT lpRect, POINT point);
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(LPCRECT lpRect);
    // Counter-clockwise from the radial through (x3, y3) to the one through (x4, y4); the same
    // radial twice draws the whole ellipse.
    BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Arc(LPCRECT lpRect, POINT ptStart, POINT ptEnd);
    BOOL Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Chord(LPCRECT lpRect, POINT ptStart, POINT ptEnd);
    BOOL Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Pie(LPCRECT lpRect, POINT ptStart, POINT ptEnd);

    // Fills, unaffected by the ROP2 mode. FillSolidRect leaves the background colour set to
    // crColor, as on Windows; so does Draw3dRect (to its bottom-right colour).
    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    void FillSolidRect(LPCRECT lpRect, COLORREF crColor);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF crColor);
    void FrameRect(LPCRECT lpRect, CBrush* pBrush);
    void Draw3dRect(LPCRECT lpRect, COLORREF crTopLeft, COLORREF crBottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF crTopLeft, COLORREF crBottomRight);
    void InvertRect(LPCRECT lpRect);
    // A dotted frame that inverts what is under it: drawn twice, it is gone.
    void DrawFocusRect(LPCRECT lpRect);
    BOOL FillRgn(CRgn* pRgn, CBrush* pBrush);
    // The pixels of the region within nWidth x nHeight of its edge.
    BOOL FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight);

    // Pixels: the colour set or read, CLR_INVALID outside the clip or the device.
    COLORREF SetPixel(int x, int y, COLORREF crColor);
    COLORREF SetPixel(POINT point, COLORREF crColor) { return SetPixel(point.x, point.y, crColor); }
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(POINT point) const { return GetPixel(point.x, point.y); }

    // Block transfers with a ternary raster operation; the source is another context's bitmap or
    // image. A negative extent runs backwards from the start pixel (StretchBlt mirrors when the
    // signs differ) and StretchBlt scales to the nearest pixel. On a printer, operations that read
    // the page draw as SRCCOPY.
    BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop);
    // A drag frame: inverts (PATINVERT with pBrush, white when none) the edges of lpRect, size
    // thick, after inverting those of lpRectLast (sizeLast thick, with pBrushLast or pBrush) to
    // take the previous frame away. Drawing a frame twice restores the pixels.
    void DrawDragRect(LPCRECT lpRect, SIZE size, LPCRECT lpRectLast, SIZE sizeLast, CBrush* pBrush = nullptr,
                      CBrush* pBrushLast = nullptr);
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                    int nSrcHeight, DWORD dwRop);
    // Copies all source pixels except those of colour clrTransparent.
    BOOL TransparentBlt(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC, int xSrc, int ySrc,
                        int nSrcWidth, int nSrcHeight, UINT clrTransparent);

    // Text in the selected font and text colour; the background of the text is filled with the
    // background colour in OPAQUE mode. nCount counts bytes (-1: up to the terminator).
    BOOL TextOut(int x, int y, std::string_view text);
    BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount);
    BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, std::string_view text);
    // The height of the text (with DT_VCENTER or DT_BOTTOM: from the top of the rectangle to the
    // text's bottom); DT_CALCRECT only sets the rectangle's right and bottom edges.
    int DrawText(std::string_view text, LPRECT lpRect, UINT nFormat);
    int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    // DrawText through the shared text-layout cache (CTextLayoutCache): for texts drawn again
    // and again, such as the cells of lists and grids. The same pixels as DrawText.
    int DrawCachedText(std::string_view text, LPRECT lpRect, UINT nFormat);
    // Empties that cache: the fonts or the colour scheme changed.
    static void ClearTextLayoutCache();
    CSize GetTextExtent(std::string_view text) const;
    CSize GetTextExtent(LPCTSTR lpszString, int nCount) const;
    BOOL GetTextMetrics(LPTEXTMETRIC lpMetrics) const;

    int GetDeviceCaps(int nIndex) const;

    // Printing contexts: a job of pages. StartDoc returns a positive job number or SP_ERROR; the
    // others a positive value on success.
    int StartDoc(LPCTSTR lpszDocName);
    int StartDoc(DOCINFO* lpDocInfo);
    int StartPage();
    int EndPage();
    int EndDoc();
    int AbortDoc();

    HDC m_hDC = nullptr;
    BOOL m_bPrinting = FALSE;

private:
    void InvertFrame(const RECT& r, SIZE size, CBrush* pBrush);
    CDeviceContext* Ctx() const { return m_hDC; }
    QPoint ToDevice(int x, int y) const;
    QRect ToDevice(const RECT& rect) const;
    const CFontFace& Face() const;
    void DrawTextLine(QPainter& p, const QString& text, int x, int y, int prefix);
    BOOL ArcFigure(int kind, const RECT& box, POINT start, POINT end);
    QRect DeviceSpan(int x, int y, int w, int h) const;
    BOOL Transfer(const QRect& dst, CDC* pSrcDC, const QRect& src, DWORD dwRop, const UINT* transparent);
    int ClipResult() const;
    void SetClip(const QRegion& region);
};
