/*
 * Implements GDI-style drawing calls on top of Qt. Calls work on the context behind m_hDC, whose
 * attr holds the selected objects, colours, mapping, clip and current position; with no context
 * they return a failure value or do nothing. Figures go through CFigurePainter, fills and text
 * through the context's QPainter in logical coordinates, and block transfers through CRasterOp on
 * device pixels where the context has a raster. Code that changes the clip or the mapping in attr
 * also has to call ClipChanged or MappingChanged. The CDC owns its context and deletes it unless
 * Detach is called first.
 */
#include "platform/gdi/DC.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QPrinter>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/PathMap.h"
#include "platform/gdi/BitmapSurface.h"
#include "platform/gdi/BrushPattern.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/FigurePainter.h"
#include "platform/gdi/FontMap.h"
#include "platform/gdi/GdiMath.h"
#include "platform/gdi/RasterOp.h"
#include "platform/gdi/StockObjects.h"
#include "platform/gdi/TextLayout.h"
#include "platform/gdi/TextLayoutCache.h"

IMPLEMENT_DYNAMIC(CDC, CObject)

namespace {

constexpr int kScreenDpi = 96;
constexpr int kHimetricPerInch = 2540;
constexpr double kMmPerInch = 25.4;

enum ArcKind { kArc, kChord, kPie };

QColor ToColor(COLORREF c)
{
    return QColor::fromRgb(CBrushPattern::ToRgb(c));
}

COLORREF ToColorRef(QRgb c)
{
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

QString ToQString(std::string_view text)
{
    // The text is read as UTF-8, so the counts passed along with strings are bytes, not
    // characters.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A negative count means the string runs to its terminating null. A null pointer gives an empty
// view whatever the count, so callers need no check of their own.
std::string_view CountedText(LPCTSTR lpszString, int nCount)
{
    if (!lpszString) return {};
    return nCount < 0 ? std::string_view(lpszString) : std::string_view(lpszString, static_cast<size_t>(nCount));
}

// The logical rectangle of two corners, right and bottom edges outside; empty when they meet.
QRect CornerRect(int x1, int y1, int x2, int y2)
{
    // QRect takes its second corner as the last pixel inside, hence the - 1: corners 10 and 20
    // give pixels 10 to 19, width 10. Sorting the corners first lets callers pass them in either
    // order.
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

// The pixels of a block transfer from (x, y) over w x h: a negative extent runs from the start
// pixel backwards, the start included, as when a picture is mirrored.
QRect SpanRect(int x, int y, int w, int h)
{
    // For x = 10 and w = -3 the span starts at 10 - 3 + 1 = 8 and covers pixels 8, 9 and 10.
    return QRect(w >= 0 ? x : x + w + 1, h >= 0 ? y : y + h + 1, std::abs(w), std::abs(h));
}

// The box a figure of corners (x1, y1, x2, y2) is drawn on: the pixels of its outline.
QRectF OutlineBox(const RECT& r)
{
    // Qt draws a one-pixel outline of a box of width w over w + 1 pixels, so the width is one less
    // than the pixel count: corners 0 and 10 give a box of width 9, drawn on pixels 0 to 9.
    const QRect box = CornerRect(r.left, r.top, r.right, r.bottom);
    return QRectF(box.left(), box.top(), box.width() - 1, box.height() - 1);
}

// Qt's angle (degrees, counter-clockwise) of the point on the ellipse of box that lies on the
// radial from its centre through p.
double EllipseAngle(const QRectF& box, POINT p)
{
    const double rx = box.width() / 2, ry = box.height() / 2;
    const double dx = p.x - box.center().x(), dy = p.y - box.center().y();
    // A point on the centre has no direction and a flat box has no ellipse; both count as angle 0.
    if ((dx == 0 && dy == 0) || rx == 0 || ry == 0) return 0;
    // Scaling dx by ry and dy by rx turns the ellipse into a circle, which gives the parametric
    // angle Qt expects. With rx = 100, ry = 50 and a point 100 right of and 50 above the centre,
    // both arguments are 5000 and the angle is 45. The minus sign is there because y grows
    // downwards.
    return std::atan2(-dy * rx, dx * ry) * 180 / std::numbers::pi;
}

// part (black where the source rectangle left the source) scaled to size and mirrored.
QImage FitPicture(QImage part, const QSize& size, bool mirrorX, bool mirrorY)
{
    // Fast transformation picks existing pixels instead of blending them, so a transparent key
    // colour still matches exactly after scaling.
    if (part.size() != size) part = part.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return mirrorX || mirrorY ? part.mirrored(mirrorX, mirrorY) : part;
}

// Runs a raster operation with the selected brush as pattern, limited to the visible region.
// Raster() is dereferenced here, so callers must have checked that the context has one.
void BlitRaster(CDeviceContext& ctx, const QRect& dst, const QImage& src, QPoint origin, DWORD rop,
                std::optional<QRgb> key)
{
    const CBrushPattern pattern(ctx.attr.brush, ctx.attr.bkColor, ctx.attr.bkMode);
    CRasterOp::Blit(*ctx.Raster(), dst, &src, origin, &pattern, ctx.VisibleRegion(), rop, key);
}

// Gives a new context its stock objects. For pen, brush and font attr holds both the pointer,
// which SelectObject later hands back as the previous object, and a copy of the logical
// description, which drawing such as PatBlt reads. The two must be set together.
void InitAttributes(tagDCATTR& a)
{
    a.pPen = CPen::FromHandle(CStockObjects::Get(BLACK_PEN));
    a.pPen->GetLogPen(&a.pen);
    a.pBrush = CBrush::FromHandle(CStockObjects::Get(WHITE_BRUSH));
    a.pBrush->GetLogBrush(&a.brush);
    a.pFont = CFont::FromHandle(CStockObjects::Get(SYSTEM_FONT));
    a.pFont->GetLogFont(&a.logFont);
    a.pBitmap = CStockObjects::DefaultBitmap();
}

}  // namespace

CDC::~CDC()
{
    // A context that was attached is deleted here as well, so a caller that wants to keep it must
    // call Detach before the CDC goes.
    DeleteDC();
}

// The argument is ignored: a memory context is made the same way whatever device it should match.
// As with the other create calls, a CDC that already holds a context refuses instead of replacing
// it.
BOOL CDC::CreateCompatibleDC(CDC*)
{
    if (m_hDC) return FALSE;
    m_hDC = CDeviceContext::CreateMemory().release();
    InitAttributes(m_hDC->attr);
    m_bPrinting = FALSE;
    return TRUE;
}

BOOL CDC::CreateImageDC(QImage* image, const QRegion* systemClip)
{
    if (m_hDC) return FALSE;
    m_hDC = CDeviceContext::CreateForImage(image, systemClip).release();
    // CreateForImage can come back empty, so this test has to precede the use of attr.
    if (!m_hDC) return FALSE;
    InitAttributes(m_hDC->attr);
    m_bPrinting = FALSE;
    return TRUE;
}

BOOL CDC::CreatePdfPrinterDC(std::string_view pdfPath)
{
    if (m_hDC) return FALSE;
    // The path goes through MapPath before the printer sees it, as does the output path in
    // StartDoc.
    m_hDC = CDeviceContext::CreatePrinter(QString::fromStdString(MapPath(pdfPath))).release();
    InitAttributes(m_hDC->attr);
    m_bPrinting = TRUE;
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    if (!m_hDC) return FALSE;
    // Detach clears m_hDC before the context is destroyed, so a second DeleteDC finds nothing and
    // returns FALSE.
    delete Detach();
    return TRUE;
}

// Takes over ownership of the context. The printing flag is derived from the kind of context,
// since the create call that normally sets it was not made on this object.
BOOL CDC::Attach(HDC hDC)
{
    if (m_hDC || !hDC) return FALSE;
    m_hDC = hDC;
    m_bPrinting = hDC->GetKind() == CDeviceContext::Kind::Printer;
    return TRUE;
}

HDC CDC::Detach()
{
    HDC hDC = m_hDC;
    m_hDC = nullptr;
    return hDC;
}

QPainter* CDC::GetPainter()
{
    return Ctx() ? Ctx()->Painter() : nullptr;
}

// ---- objects

CPen* CDC::SelectObject(CPen* pPen)
{
    // An object without a handle is refused and the current selection stays. Null therefore means
    // that nothing was selected, not that there was no previous pen.
    if (!Ctx() || !pPen || !pPen->GetSafeHandle()) return nullptr;
    tagDCATTR& a = Ctx()->attr;
    CPen* previous = a.pPen;
    a.pPen = pPen;
    // The description is copied at selection time, so the copy in attr shows the pen as it was at
    // this moment.
    pPen->GetLogPen(&a.pen);
    return previous;
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    if (!Ctx() || !pBrush || !pBrush->GetSafeHandle()) return nullptr;
    tagDCATTR& a = Ctx()->attr;
    CBrush* previous = a.pBrush;
    a.pBrush = pBrush;
    pBrush->GetLogBrush(&a.brush);
    return previous;
}

CFont* CDC::SelectObject(CFont* pFont)
{
    if (!Ctx() || !pFont || !pFont->GetSafeHandle()) return nullptr;
    tagDCATTR& a = Ctx()->attr;
    CFont* previous = a.pFont;
    a.pFont = pFont;
    pFont->GetLogFont(&a.logFont);
    // The resolved face belongs to the old font. Dropping it makes Face() resolve the new
    // description when text is next measured or drawn; without this, text would keep the old font.
    a.font.reset();
    return previous;
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    // Bitmaps can be selected into memory contexts only; screen images and printers keep the
    // surface they were made with.
    if (!Ctx() || !pBitmap || !pBitmap->GetSafeHandle() || Ctx()->GetKind() != CDeviceContext::Kind::Memory) {
        return nullptr;
    }
    // Every context starts on an empty bitmap of its own, so the default bitmap is never shared.
    const bool isDefault = pBitmap == CStockObjects::DefaultBitmap();
    auto surface = isDefault ? std::make_shared<CBitmapSurface>(QImage()) : pBitmap->GetSurface();
    CBitmap* previous = Ctx()->attr.pBitmap;
    // The surface is switched before pBitmap is updated, so when the switch is refused the context
    // still names the bitmap it really draws on.
    if (!Ctx()->SelectSurface(surface)) return nullptr;
    Ctx()->attr.pBitmap = pBitmap;
    return previous;
}

// Finds the overload by the object's dynamic type. A null pointer fails each cast and ends in the
// final null, as does a kind of object not listed here.
CGdiObject* CDC::SelectObject(CGdiObject* pObject)
{
    if (auto* pen = dynamic_cast<CPen*>(pObject)) return SelectObject(pen);
    if (auto* brush = dynamic_cast<CBrush*>(pObject)) return SelectObject(brush);
    if (auto* font = dynamic_cast<CFont*>(pObject)) return SelectObject(font);
    if (auto* bitmap = dynamic_cast<CBitmap*>(pObject)) return SelectObject(bitmap);
    return nullptr;
}

// Selecting a region sets the clip and returns a region kind instead of a previous object. A null
// region is an error here, although SelectClipRgn itself takes null as a request to remove the
// clip.
int CDC::SelectObject(CRgn* pRgn)
{
    return pRgn ? SelectClipRgn(pRgn) : RGN_ERROR;
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    return SelectObject(CStockObjects::Get(nIndex));
}

CPen* CDC::GetCurrentPen() const
{
    return Ctx() ? Ctx()->attr.pPen : nullptr;
}

CBrush* CDC::GetCurrentBrush() const
{
    return Ctx() ? Ctx()->attr.pBrush : nullptr;
}

CFont* CDC::GetCurrentFont() const
{
    return Ctx() ? Ctx()->attr.pFont : nullptr;
}

CBitmap* CDC::GetCurrentBitmap() const
{
    // Other kinds of context also carry the default bitmap in attr from InitAttributes, but it is
    // not reported for them.
    return Ctx() && Ctx()->GetKind() == CDeviceContext::Kind::Memory ? Ctx()->attr.pBitmap : nullptr;
}

// Returns the new depth of the stack, so the first save yields 1 and 0 is free to mean failure.
// The copy shares ownership of the surface, which keeps the pixels alive until the state is
// restored or dropped.
int CDC::SaveDC()
{
    if (!Ctx()) return 0;
    Ctx()->saved.push_back(Ctx()->attr);
    return static_cast<int>(Ctx()->saved.size());
}

BOOL CDC::RestoreDC(int nSavedDC)
{
    if (!Ctx()) return FALSE;
    auto& saved = Ctx()->saved;
    // Negative values count back from the latest save: with three states saved, -1 gives 3 + 1 - 1
    // = 3 and -3 gives 1. Zero falls below 1 and is rejected.
    const int level = nSavedDC < 0 ? static_cast<int>(saved.size()) + 1 + nSavedDC : nSavedDC;
    if (level < 1 || level > static_cast<int>(saved.size())) return FALSE;
    // The state has to be copied out before the resize, which removes this level and the ones
    // saved after it.
    tagDCATTR restored = saved[static_cast<size_t>(level - 1)];
    saved.resize(static_cast<size_t>(level - 1));
    std::shared_ptr<CBitmapSurface> surface = restored.surface;
    // The current surface stays in attr while the other attributes are replaced, so that
    // SelectSurface below starts from the surface really in use and makes the change itself.
    restored.surface = Ctx()->attr.surface;
    Ctx()->attr = restored;
    if (surface != Ctx()->attr.surface) Ctx()->SelectSurface(surface);
    // Clip and mapping came back with the attributes, so what the context derives from them has to
    // be renewed.
    Ctx()->ClipChanged();
    Ctx()->MappingChanged();
    return TRUE;
}

// ---- attributes

COLORREF CDC::SetTextColor(COLORREF crColor)
{
    if (!Ctx()) return CLR_INVALID;
    // The top byte is cut off, so a stored colour can never equal CLR_INVALID and the returned old
    // colour cannot be mistaken for the failure value.
    return std::exchange(Ctx()->attr.textColor, crColor & 0xFFFFFF);
}

COLORREF CDC::GetTextColor() const
{
    return Ctx() ? Ctx()->attr.textColor : CLR_INVALID;
}

COLORREF CDC::SetBkColor(COLORREF crColor)
{
    if (!Ctx()) return CLR_INVALID;
    return std::exchange(Ctx()->attr.bkColor, crColor & 0xFFFFFF);
}

COLORREF CDC::GetBkColor() const
{
    return Ctx() ? Ctx()->attr.bkColor : CLR_INVALID;
}

int CDC::SetBkMode(int nBkMode)
{
    // An unknown mode changes nothing. The result 0 is neither TRANSPARENT nor OPAQUE, so it
    // stands apart from a previous mode.
    if (!Ctx() || (nBkMode != TRANSPARENT && nBkMode != OPAQUE)) return 0;
    return std::exchange(Ctx()->attr.bkMode, nBkMode);
}

int CDC::GetBkMode() const
{
    return Ctx() ? Ctx()->attr.bkMode : 0;
}

int CDC::SetROP2(int nDrawMode)
{
    if (!Ctx() || nDrawMode < R2_BLACK || nDrawMode > R2_WHITE) return 0;
    return std::exchange(Ctx()->attr.rop2, nDrawMode);
}

int CDC::GetROP2() const
{
    return Ctx() ? Ctx()->attr.rop2 : 0;
}

UINT CDC::SetTextAlign(UINT nFlags)
{
    if (!Ctx()) return static_cast<UINT>(-1);
    // The flags are stored unchecked and interpreted in ExtTextOut.
    return std::exchange(Ctx()->attr.textAlign, nFlags);
}

UINT CDC::GetTextAlign() const
{
    return Ctx() ? Ctx()->attr.textAlign : 0;
}

int CDC::SetPolyFillMode(int nPolyFillMode)
{
    if (!Ctx() || (nPolyFillMode != ALTERNATE && nPolyFillMode != WINDING)) return 0;
    return std::exchange(Ctx()->attr.polyFillMode, nPolyFillMode);
}

int CDC::GetPolyFillMode() const
{
    return Ctx() ? Ctx()->attr.polyFillMode : 0;
}

// ---- mapping

int CDC::SetMapMode(int nMapMode)
{
    // Only these two modes exist here, and the conversion code relies on it: whatever is not
    // MM_ANISOTROPIC is treated as a plain shift of origins.
    if (!Ctx() || (nMapMode != MM_TEXT && nMapMode != MM_ANISOTROPIC)) return 0;
    tagDCATTR& a = Ctx()->attr;
    // Extents of 1 by 1 make the scale neutral, so a later switch to MM_ANISOTROPIC starts at 1:1
    // and not with old extents.
    if (nMapMode == MM_TEXT) a.windowExt = a.viewportExt = CSize(1, 1);
    Ctx()->MappingChanged();
    return std::exchange(a.mapMode, nMapMode);
}

int CDC::GetMapMode() const
{
    return Ctx() ? Ctx()->attr.mapMode : 0;
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    if (!Ctx()) return CPoint();
    Ctx()->MappingChanged();
    return std::exchange(Ctx()->attr.windowOrg, CPoint(x, y));
}

CPoint CDC::OffsetWindowOrg(int nWidth, int nHeight)
{
    const CPoint org = GetWindowOrg();
    // Returns what SetWindowOrg returns, the origin before the shift.
    return SetWindowOrg(org.x + nWidth, org.y + nHeight);
}

CPoint CDC::GetWindowOrg() const
{
    return Ctx() ? Ctx()->attr.windowOrg : CPoint();
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    if (!Ctx()) return CPoint();
    Ctx()->MappingChanged();
    return std::exchange(Ctx()->attr.viewportOrg, CPoint(x, y));
}

CPoint CDC::GetViewportOrg() const
{
    return Ctx() ? Ctx()->attr.viewportOrg : CPoint();
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    // Zero extents are refused because ToDevice and DPtoLP use the extents as divisors. Negative
    // ones are accepted and flip the axis. An empty size marks the refusal.
    if (!Ctx() || Ctx()->attr.mapMode != MM_ANISOTROPIC || cx == 0 || cy == 0) return CSize();
    Ctx()->MappingChanged();
    return std::exchange(Ctx()->attr.windowExt, CSize(cx, cy));
}

CSize CDC::GetWindowExt() const
{
    return Ctx() ? Ctx()->attr.windowExt : CSize();
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    if (!Ctx() || Ctx()->attr.mapMode != MM_ANISOTROPIC || cx == 0 || cy == 0) return CSize();
    Ctx()->MappingChanged();
    return std::exchange(Ctx()->attr.viewportExt, CSize(cx, cy));
}

CSize CDC::GetViewportExt() const
{
    return Ctx() ? Ctx()->attr.viewportExt : CSize();
}

// Converts in place through ToDevice. Without a context or an array the loop does not start and
// the points stay as they are.
void CDC::LPtoDP(LPPOINT lpPoints, int nCount) const
{
    for (int i = 0; Ctx() && lpPoints && i < nCount; ++i) {
        const QPoint d = ToDevice(lpPoints[i].x, lpPoints[i].y);
        lpPoints[i] = POINT{d.x(), d.y()};
    }
}

void CDC::LPtoDP(LPRECT lpRect) const
{
    // A RECT is laid out as two points, left/top and right/bottom. They are converted separately
    // and not sorted, so with a flipped axis left can end up greater than right.
    if (lpRect) LPtoDP(reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CDC::DPtoLP(LPPOINT lpPoints, int nCount) const
{
    if (!Ctx() || !lpPoints) return;
    const tagDCATTR& a = Ctx()->attr;
    for (int i = 0; i < nCount; ++i) {
        POINT& p = lpPoints[i];
        if (a.mapMode == MM_ANISOTROPIC) {
            // The reverse of ToDevice, with the two extents swapped: for window extent 1000,
            // viewport extent 500 and zero origins, device 250 becomes 250 * 1000 / 500 = 500.
            // Rounding can make a round trip differ by a little.
            p.x = ScaleRounded(p.x - a.viewportOrg.x, a.windowExt.cx, a.viewportExt.cx) + a.windowOrg.x;
            p.y = ScaleRounded(p.y - a.viewportOrg.y, a.windowExt.cy, a.viewportExt.cy) + a.windowOrg.y;
        } else {
            p.x = p.x - a.viewportOrg.x + a.windowOrg.x;
            p.y = p.y - a.viewportOrg.y + a.windowOrg.y;
        }
    }
}

void CDC::DPtoLP(LPRECT lpRect) const
{
    if (lpRect) DPtoLP(reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CDC::HIMETRICtoDP(LPSIZE lpSize) const
{
    if (!lpSize) return;
    // An inch has 2540 HIMETRIC units, so 2540 becomes 96 at 96 dpi. The mapping mode plays no
    // part.
    lpSize->cx = ScaleRounded(lpSize->cx, GetDeviceCaps(LOGPIXELSX), kHimetricPerInch);
    lpSize->cy = ScaleRounded(lpSize->cy, GetDeviceCaps(LOGPIXELSY), kHimetricPerInch);
}

// Shifts by the window origin, scales, then shifts by the viewport origin. It dereferences the
// context, so callers must have checked Ctx() first.
QPoint CDC::ToDevice(int x, int y) const
{
    const tagDCATTR& a = Ctx()->attr;
    if (a.mapMode == MM_ANISOTROPIC) {
        return QPoint(ScaleRounded(x - a.windowOrg.x, a.viewportExt.cx, a.windowExt.cx) + a.viewportOrg.x,
                      ScaleRounded(y - a.windowOrg.y, a.viewportExt.cy, a.windowExt.cy) + a.viewportOrg.y);
    }
    return QPoint(x - a.windowOrg.x + a.viewportOrg.x, y - a.windowOrg.y + a.viewportOrg.y);
}

QRect CDC::ToDevice(const RECT& rect) const
{
    const QPoint a = ToDevice(rect.left, rect.top);
    const QPoint b = ToDevice(rect.right, rect.bottom);
    // With a negative extent the mapped corners change sides; CornerRect sorts them, so the result
    // is a normal rectangle without its right and bottom edges.
    return CornerRect(a.x(), a.y(), b.x(), b.y());
}

// ---- clipping

int CDC::ClipResult() const
{
    return CRgn::KindOf(Ctx()->VisibleRegion());
}

// Stores a region in device coordinates. Clip changes that set a region pass through here so that
// ClipChanged is not forgotten.
void CDC::SetClip(const QRegion& region)
{
    Ctx()->attr.clip = region;
    Ctx()->ClipChanged();
}

int CDC::SelectClipRgn(CRgn* pRgn)
{
    return SelectClipRgn(pRgn, RGN_COPY);
}

int CDC::SelectClipRgn(CRgn* pRgn, int nMode)
{
    if (!Ctx()) return RGN_ERROR;
    if (!pRgn) {
        // Without a region, only RGN_COPY has a meaning: it removes the clip.
        if (nMode != RGN_COPY) return RGN_ERROR;
        Ctx()->attr.clip.reset();
        Ctx()->ClipChanged();
        return ClipResult();
    }
    // No clip counts as the whole device area, so RGN_DIFF on a fresh context leaves the bounds
    // minus the region. The region is taken in device coordinates and is not mapped, unlike the
    // rectangles of IntersectClipRect.
    const QRegion current = Ctx()->attr.clip.value_or(QRegion(Ctx()->Bounds()));
    const QRegion& rgn = pRgn->GetRegion();
    switch (nMode) {
    case RGN_COPY: SetClip(rgn); break;
    case RGN_AND: SetClip(current & rgn); break;
    case RGN_OR: SetClip(current | rgn); break;
    case RGN_XOR: SetClip(current ^ rgn); break;
    case RGN_DIFF: SetClip(current - rgn); break;
    default: return RGN_ERROR;
    }
    return ClipResult();
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2)
{
    if (!Ctx()) return RGN_ERROR;
    const QRegion current = Ctx()->attr.clip.value_or(QRegion(Ctx()->Bounds()));
    // The rectangle is logical and is mapped now, so a later change of the mapping does not move
    // the clip.
    SetClip(current & ToDevice(RECT{x1, y1, x2, y2}));
    return ClipResult();
}

int CDC::IntersectClipRect(LPCRECT lpRect)
{
    return lpRect ? IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom) : RGN_ERROR;
}

int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2)
{
    if (!Ctx()) return RGN_ERROR;
    const QRegion current = Ctx()->attr.clip.value_or(QRegion(Ctx()->Bounds()));
    SetClip(current - ToDevice(RECT{x1, y1, x2, y2}));
    return ClipResult();
}

int CDC::ExcludeClipRect(LPCRECT lpRect)
{
    return lpRect ? ExcludeClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom) : RGN_ERROR;
}

int CDC::GetClipBox(LPRECT lpRect) const
{
    if (!Ctx() || !lpRect) return RGN_ERROR;
    const QRect box = Ctx()->VisibleRegion().boundingRect();
    *lpRect = box.isEmpty() ? RECT{0, 0, 0, 0} : RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
    // An empty box is left at zero: converting it would shift it by the origins. The + 1 above
    // turns Qt's last pixels into outside edges before the conversion.
    if (!box.isEmpty()) DPtoLP(lpRect);
    return ClipResult();
}

BOOL CDC::PtVisible(int x, int y) const
{
    // The point is logical while the visible region is in device pixels, hence the conversion.
    return Ctx() && Ctx()->VisibleRegion().contains(ToDevice(x, y)) ? TRUE : FALSE;
}

BOOL CDC::RectVisible(LPCRECT lpRect) const
{
    return Ctx() && lpRect && Ctx()->VisibleRegion().intersects(ToDevice(*lpRect)) ? TRUE : FALSE;
}

// ---- lines and figures

CPoint CDC::MoveTo(int x, int y)
{
    if (!Ctx()) return CPoint();
    // The position is kept in logical coordinates, so it moves on the device when the mapping
    // changes.
    return std::exchange(Ctx()->attr.position, CPoint(x, y));
}

BOOL CDC::LineTo(int x, int y)
{
    if (!Ctx()) return FALSE;
    const QPoint points[] = {QPoint(Ctx()->attr.position.x, Ctx()->attr.position.y), QPoint(x, y)};
    CFigurePainter(*Ctx()).Lines(points, 2, false);
    // The line's end becomes the start of the next LineTo. Polyline, in contrast, neither reads
    // nor moves the current position.
    Ctx()->attr.position = CPoint(x, y);
    return TRUE;
}

CPoint CDC::GetCurrentPosition() const
{
    return Ctx() ? Ctx()->attr.position : CPoint();
}

BOOL CDC::Polyline(const POINT* lpPoints, int nCount)
{
    if (!Ctx() || !lpPoints || nCount < 2) return FALSE;
    QList<QPoint> points;
    for (int i = 0; i < nCount; ++i) points.append(QPoint(lpPoints[i].x, lpPoints[i].y));
    CFigurePainter(*Ctx()).Lines(points.data(), nCount, true);
    return TRUE;
}

BOOL CDC::Polygon(const POINT* lpPoints, int nCount)
{
    const INT counts[] = {nCount};
    return PolyPolygon(lpPoints, counts, 1);
}

BOOL CDC::PolyPolygon(const POINT* lpPoints, const INT* lpPolyCounts, int nCount)
{
    if (!Ctx() || !lpPoints || !lpPolyCounts || nCount < 1) return FALSE;
    QPainterPath path;
    // The polygons share one path, so the fill rule works across them: with ALTERNATE, a square
    // inside another leaves a hole.
    path.setFillRule(Ctx()->attr.polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    const POINT* p = lpPoints;
    for (int i = 0; i < nCount; ++i) {
        // Drawing happens after the loop, so one polygon of fewer than two points cancels the
        // whole call with nothing painted.
        if (lpPolyCounts[i] < 2) return FALSE;
        QPolygon polygon;
        // p runs on from one polygon to the next: with counts 3 and 4, the second polygon takes
        // points 3 to 6.
        for (int k = 0; k < lpPolyCounts[i]; ++k, ++p) polygon.append(QPoint(p->x, p->y));
        path.addPolygon(polygon);
        // Adds the edge back to the first point, so callers need not repeat it.
        path.closeSubpath();
    }
    CFigurePainter(*Ctx()).Figure(path.boundingRect().toAlignedRect(), true, [&](QPainter& qp) { qp.drawPath(path); });
    return TRUE;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    if (!Ctx()) return FALSE;
    const QRect box = OutlineBox(RECT{x1, y1, x2, y2}).toRect();
    CFigurePainter(*Ctx()).Figure(box, true, [&](QPainter& p) { p.drawRect(box); });
    return TRUE;
}

BOOL CDC::Rectangle(LPCRECT lpRect)
{
    return lpRect ? Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom) : FALSE;
}

BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3)
{
    if (!Ctx()) return FALSE;
    const QRectF box = OutlineBox(RECT{x1, y1, x2, y2});
    CFigurePainter(*Ctx()).Figure(box.toAlignedRect(), true, [&](QPainter& p) {
        // x3 and y3 are the full width and height of the corner ellipse, while Qt wants radii: 10
        // gives 5.
        p.drawRoundedRect(box, x3 / 2.0, y3 / 2.0, Qt::AbsoluteSize);
    });
    return TRUE;
}

BOOL CDC::RoundRect(LPCRECT lpRect, POINT point)
{
    return lpRect ? RoundRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, point.x, point.y) : FALSE;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2)
{
    if (!Ctx()) return FALSE;
    const QRectF box = OutlineBox(RECT{x1, y1, x2, y2});
    CFigurePainter(*Ctx()).Figure(box.toAlignedRect(), true, [&](QPainter& p) { p.drawEllipse(box); });
    return TRUE;
}

BOOL CDC::Ellipse(LPCRECT lpRect)
{
    return lpRect ? Ellipse(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom) : FALSE;
}

// Shared by Arc, Chord and Pie. The start and end points need not lie on the ellipse, since only
// their direction from the centre counts. The figure runs counter-clockwise from start to end.
BOOL CDC::ArcFigure(int kind, const RECT& rect, POINT start, POINT end)
{
    if (!Ctx()) return FALSE;
    const QRectF box = OutlineBox(rect);
    const double from = EllipseAngle(box, start);
    // From 90 to 0 degrees the difference is -90, which the loop turns into 270. Equal angles give
    // 360, so identical start and end points draw the whole ellipse.
    double span = EllipseAngle(box, end) - from;
    while (span <= 0) span += 360;
    // Qt takes arc angles in sixteenths of a degree, so a full turn is 5760.
    const int a16 = static_cast<int>(std::lround(from * 16));
    const int span16 = static_cast<int>(std::lround(span * 16));
    const bool whole = span16 >= 360 * 16;
    // The flag is false for an arc alone, the one kind that encloses no area.
    CFigurePainter(*Ctx()).Figure(box.toAlignedRect(), kind != kArc, [&](QPainter& p) {
        // A pie is left out because it has lines to the centre even over a full turn, which an
        // ellipse would lose.
        if (kind != kPie && whole) p.drawEllipse(box);  // Qt's closed arcs fall a pixel short
        else if (kind == kArc) p.drawArc(box, a16, span16);
        else if (kind == kChord) p.drawChord(box, a16, span16);
        else p.drawPie(box, a16, span16);
    });
    return TRUE;
}

BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return ArcFigure(kArc, RECT{x1, y1, x2, y2}, POINT{x3, y3}, POINT{x4, y4});
}

BOOL CDC::Arc(LPCRECT lpRect, POINT ptStart, POINT ptEnd)
{
    return lpRect ? ArcFigure(kArc, *lpRect, ptStart, ptEnd) : FALSE;
}

BOOL CDC::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return ArcFigure(kChord, RECT{x1, y1, x2, y2}, POINT{x3, y3}, POINT{x4, y4});
}

BOOL CDC::Chord(LPCRECT lpRect, POINT ptStart, POINT ptEnd)
{
    return lpRect ? ArcFigure(kChord, *lpRect, ptStart, ptEnd) : FALSE;
}

BOOL CDC::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return ArcFigure(kPie, RECT{x1, y1, x2, y2}, POINT{x3, y3}, POINT{x4, y4});
}

BOOL CDC::Pie(LPCRECT lpRect, POINT ptStart, POINT ptEnd)
{
    return lpRect ? ArcFigure(kPie, *lpRect, ptStart, ptEnd) : FALSE;
}

// ---- fills

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush)
{
    LOGBRUSH lb{};
    if (!Ctx() || !lpRect || !pBrush || !pBrush->GetLogBrush(&lb)) return;
    const QRect r(QPoint(lpRect->left, lpRect->top), QPoint(lpRect->right - 1, lpRect->bottom - 1));
    QPainter* p = Ctx()->Painter();
    if (!p || r.isEmpty()) return;
    const tagDCATTR& a = Ctx()->attr;
    // Finds the logical point that lies on device pixel (0, 0) and starts the hatch there, so
    // neighbouring fills join without a seam. With a viewport origin of (3, 0) in MM_TEXT that
    // point is (-3, 0).
    p->setBrushOrigin(Ctx()->Mapping().inverted().map(QPointF(0, 0)));
    p->fillRect(r, CBrushPattern(lb, a.bkColor, a.bkMode).ToQBrush());
}

// Fills by way of ExtTextOut with no text, which paints just the opaque box. The context keeps
// crColor as its background colour afterwards.
void CDC::FillSolidRect(LPCRECT lpRect, COLORREF crColor)
{
    if (!lpRect) return;
    SetBkColor(crColor);
    ExtTextOut(0, 0, ETO_OPAQUE, lpRect, {});
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF crColor)
{
    // A negative cx or cy is allowed, because ExtTextOut sorts the corners; Draw3dRect depends on
    // it.
    const RECT r{x, y, x + cx, y + cy};
    FillSolidRect(&r, crColor);
}

void CDC::FrameRect(LPCRECT lpRect, CBrush* pBrush)
{
    if (!lpRect || lpRect->left >= lpRect->right || lpRect->top >= lpRect->bottom) return;
    const RECT& r = *lpRect;
    // Four strips one logical unit thick, all inside the rectangle. They overlap in the corners,
    // which does no harm as the same brush paints both.
    const RECT edges[] = {{r.left, r.top, r.right, r.top + 1},
                          {r.left, r.bottom - 1, r.right, r.bottom},
                          {r.left, r.top, r.left + 1, r.bottom},
                          {r.right - 1, r.top, r.right, r.bottom}};
    for (const RECT& edge : edges) FillRect(&edge, pBrush);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF crTopLeft, COLORREF crBottomRight)
{
    if (lpRect) {
        Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, crTopLeft,
                   crBottomRight);
    }
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF crTopLeft, COLORREF crBottomRight)
{
    // The top and left strips stop one unit short, which leaves the top right and bottom left
    // corners to the second colour.
    FillSolidRect(x, y, cx - 1, 1, crTopLeft);
    FillSolidRect(x, y, 1, cy - 1, crTopLeft);
    // The width of -1 reaches back inside the rectangle: for x = 10 and cx = 20 it fills column
    // 29.
    FillSolidRect(x + cx, y, -1, cy, crBottomRight);
    FillSolidRect(x, y + cy, cx, -1, crBottomRight);
}

void CDC::InvertRect(LPCRECT lpRect)
{
    // Inverting the same rectangle twice brings the raster's pixels back.
    if (lpRect) PatBlt(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, DSTINVERT);
}

BOOL CDC::FillRgn(CRgn* pRgn, CBrush* pBrush)
{
    LOGBRUSH lb{};
    if (!Ctx() || !pRgn || !pBrush || !pBrush->GetLogBrush(&lb)) return FALSE;
    QPainter* p = Ctx()->Painter();
    if (!p) return FALSE;
    const tagDCATTR& a = Ctx()->attr;
    const QBrush brush = CBrushPattern(lb, a.bkColor, a.bkMode).ToQBrush();
    p->setBrushOrigin(Ctx()->Mapping().inverted().map(QPointF(0, 0)));
    // The painter applies the mapping, so the region is in logical coordinates here, whereas
    // SelectClipRgn takes device coordinates.
    for (const QRect& r : pRgn->GetRegion()) p->fillRect(r, brush);
    return TRUE;
}

void CDC::DrawFocusRect(LPCRECT lpRect)
{
    if (!Ctx() || !lpRect) return;
    // Only the dots invert, the gaps stay: drawn again, the frame is gone.
    CPen dotted(PS_DOT, 1, RGB(0, 0, 0));
    // The context holds a pointer to this local pen, so the old pen must be selected again before
    // the function returns.
    CPen* pOldPen = SelectObject(&dotted);
    // The null brush keeps the inside untouched, so only the frame inverts.
    CGdiObject* pOldBrush = SelectStockObject(NULL_BRUSH);
    const int oldRop = SetROP2(R2_NOT);
    const int oldMode = SetBkMode(TRANSPARENT);
    Rectangle(lpRect);
    SetBkMode(oldMode);
    SetROP2(oldRop);
    SelectObject(pOldBrush);
    SelectObject(pOldPen);
}

BOOL CDC::FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight)
{
    if (!pRgn || nWidth < 1 || nHeight < 1) return FALSE;
    const QRegion& region = pRgn->GetRegion();
    // Keeps the points whose neighbours nWidth to either side and nHeight above and below also lie
    // in the region. For a 10 x 10 square and a width and height of 2, columns and rows 2 to 7
    // remain, and the frame is the band of 2 around them.
    QRegion inside = region;
    for (const QPoint step : {QPoint(nWidth, 0), QPoint(-nWidth, 0), QPoint(0, nHeight), QPoint(0, -nHeight)})
        inside &= region.translated(step);
    CRgn frame;
    frame.SetRegion(region.subtracted(inside));
    return FillRgn(&frame, pBrush);
}

// ---- pixels

COLORREF CDC::SetPixel(int x, int y, COLORREF crColor)
{
    if (!Ctx()) return CLR_INVALID;
    const QPoint d = ToDevice(x, y);
    // This test must come before the raster access below, which indexes the scan line directly
    // without a check of the column.
    if (!Ctx()->VisibleRegion().contains(d)) return CLR_INVALID;
    crColor &= 0xFFFFFF;
    if (QImage* raster = Ctx()->Raster()) {
        QRgb& pixel = reinterpret_cast<QRgb*>(raster->scanLine(d.y()))[d.x()];
        // Replaces the three colour bytes and keeps the top byte the pixel already had.
        pixel = (CBrushPattern::ToRgb(crColor) & 0xFFFFFF) | (pixel & 0xFF000000);
    } else if (QPainter* p = Ctx()->Painter()) {
        // The painter maps by itself, so it gets the logical point and not d.
        p->fillRect(QRect(x, y, 1, 1), ToColor(crColor));
    }
    return crColor;
}

COLORREF CDC::GetPixel(int x, int y) const
{
    // Reading needs a raster, so a printer context gives CLR_INVALID.
    if (!Ctx() || !Ctx()->Raster()) return CLR_INVALID;
    const QPoint d = ToDevice(x, y);
    if (!Ctx()->VisibleRegion().contains(d)) return CLR_INVALID;
    return ToColorRef(Ctx()->Raster()->pixel(d));
}

// ---- block transfers

void CDC::InvertFrame(const RECT& r, SIZE size, CBrush* pBrush)
{
    // Without a brush the white stock brush is used; combined by PATINVERT it inverts the pixels
    // fully.
    CGdiObject* old = pBrush != nullptr ? static_cast<CGdiObject*>(SelectObject(pBrush)) : SelectStockObject(WHITE_BRUSH);
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    PatBlt(r.left, r.top, w, size.cy, PATINVERT);
    PatBlt(r.left, r.bottom - size.cy, w, size.cy, PATINVERT);
    // The side bars lie between the top and bottom ones. Overlapping corners would be inverted
    // twice and vanish: for a 100 x 50 frame of thickness 2 the bars are 100 x 2 twice and 2 x 46
    // twice.
    PatBlt(r.left, r.top + size.cy, size.cx, h - 2 * size.cy, PATINVERT);
    PatBlt(r.right - size.cx, r.top + size.cy, size.cx, h - 2 * size.cy, PATINVERT);
    if (old != nullptr) SelectObject(old);
}

// Inverting the last frame once more erases it, so lpRectLast, sizeLast and the brush must be the
// ones it was drawn with. The last frame goes first; a null lpRect only erases.
void CDC::DrawDragRect(LPCRECT lpRect, SIZE size, LPCRECT lpRectLast, SIZE sizeLast, CBrush* pBrush, CBrush* pBrushLast)
{
    if (lpRectLast != nullptr) InvertFrame(*lpRectLast, sizeLast, pBrushLast != nullptr ? pBrushLast : pBrush);
    if (lpRect != nullptr) InvertFrame(*lpRect, size, pBrush);
}

BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop)
{
    if (!Ctx()) return FALSE;
    const tagDCATTR& a = Ctx()->attr;
    const CBrushPattern pattern(a.brush, a.bkColor, a.bkMode);
    const QRect logical = SpanRect(x, y, nWidth, nHeight);
    if (QImage* raster = Ctx()->Raster()) {
        // The raster is addressed in device pixels, so the span is mapped here, while the painter
        // branch below uses the logical rectangle.
        CRasterOp::Blit(*raster, DeviceSpan(x, y, nWidth, nHeight), nullptr, QPoint(), &pattern, Ctx()->VisibleRegion(),
                        dwRop);
        return TRUE;
    }
    QPainter* p = Ctx()->Painter();
    if (!p) return FALSE;
    // A page cannot be read back: only the operations that ignore it are drawn.
    if (dwRop == BLACKNESS || dwRop == WHITENESS) p->fillRect(logical, dwRop == BLACKNESS ? Qt::black : Qt::white);
    if (dwRop == PATCOPY) p->fillRect(logical, pattern.ToQBrush());
    return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
    // An operation that ignores the source needs no source context, so pSrcDC may be null for it.
    if (!CRasterOp::UsesSource(dwRop)) return PatBlt(x, y, nWidth, nHeight, dwRop);
    return StretchBlt(x, y, nWidth, nHeight, pSrcDC, xSrc, ySrc, nWidth, nHeight, dwRop);
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                     int nSrcHeight, DWORD dwRop)
{
    // The rectangles only carry origin and extent; a negative extent is passed on and handled in
    // Transfer.
    return Transfer(QRect(x, y, nWidth, nHeight), pSrcDC, QRect(xSrc, ySrc, nSrcWidth, nSrcHeight), dwRop, nullptr);
}

BOOL CDC::TransparentBlt(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC, int xSrc, int ySrc,
                         int nSrcWidth, int nSrcHeight, UINT clrTransparent)
{
    // Mirroring is not offered here, so extents must be positive.
    if (nDestWidth <= 0 || nDestHeight <= 0 || nSrcWidth <= 0 || nSrcHeight <= 0) return FALSE;
    return Transfer(QRect(xDest, yDest, nDestWidth, nDestHeight), pSrcDC, QRect(xSrc, ySrc, nSrcWidth, nSrcHeight),
                    SRCCOPY, &clrTransparent);
}

QRect CDC::DeviceSpan(int x, int y, int w, int h) const
{
    // Maps both ends and subtracts instead of scaling the extent. Two transfers that meet in
    // logical coordinates then also meet on the device, with no gap from rounding.
    const QPoint d0 = ToDevice(x, y), d1 = ToDevice(x + w, y + h);
    return SpanRect(d0.x(), d0.y(), d1.x() - d0.x(), d1.y() - d0.y());
}

// dst and src: logical origins and extents (QRect's x, y, width, height, the extents possibly
// negative); extents of opposite signs mirror the picture.
BOOL CDC::Transfer(const QRect& dst, CDC* pSrcDC, const QRect& src, DWORD dwRop, const UINT* transparent)
{
    if (!Ctx() || !pSrcDC || !pSrcDC->Ctx() || !pSrcDC->Ctx()->Raster()) return FALSE;
    const QRect dstDevice = DeviceSpan(dst.x(), dst.y(), dst.width(), dst.height());
    const QRect srcDevice = pSrcDC->DeviceSpan(src.x(), src.y(), src.width(), src.height());
    // A logical extent above zero can still shrink to zero pixels under the mapping, and that also
    // counts as failure.
    if (dstDevice.isEmpty() || srcDevice.isEmpty()) return FALSE;
    const QImage& source = *pSrcDC->Ctx()->Raster();
    // Two negative extents cancel out, so only opposite signs mirror the picture.
    const bool mirrorX = (dst.width() < 0) != (src.width() < 0);
    const bool mirrorY = (dst.height() < 0) != (src.height() < 0);
    std::optional<QRgb> key;
    if (transparent) key = CBrushPattern::ToRgb(*transparent);
    // Null for a printer. The comparison with the source below sends a copy within one context
    // through a separate image, so overlapping areas do not read pixels already overwritten.
    QImage* raster = Ctx()->Raster();
    // The common copy of a whole off-screen buffer reads the source in place.
    if (raster && raster != &source && !mirrorX && !mirrorY && srcDevice.size() == dstDevice.size() &&
        source.rect().contains(srcDevice)) {
        BlitRaster(*Ctx(), dstDevice, source, srcDevice.topLeft(), dwRop, key);
        return TRUE;
    }
    // Copies the source rectangle first, which also covers one that reaches beyond the source,
    // then fits it to the destination size.
    const QImage part = FitPicture(source.copy(srcDevice), dstDevice.size(), mirrorX, mirrorY);
    if (raster) {
        // The part was cut out beforehand, so its own top left corner is the origin.
        BlitRaster(*Ctx(), dstDevice, part, QPoint(), dwRop, key);
        return TRUE;
    }
    QPainter* p = Ctx()->Painter();
    if (!p) return FALSE;
    QImage page = key ? CRasterOp::KeyedOut(part, *key) : part;
    // The page is not read back, so the picture is drawn as a copy, inverted for this one
    // operation.
    if (dwRop == NOTSRCCOPY) page.invertPixels();
    p->drawImage(SpanRect(dst.x(), dst.y(), dst.width(), dst.height()), page);
    return TRUE;
}

// ---- text

const CFontFace& CDC::Face() const
{
    tagDCATTR& a = Ctx()->attr;
    // Resolved on first use and kept in attr until another font is selected or a saved state
    // returns. Do not hold the reference across either, since a.font is replaced then.
    if (!a.font) a.font = CFontMap::Resolve(a.logFont);
    return *a.font;
}

CSize CDC::GetTextExtent(std::string_view text) const
{
    if (!Ctx()) return CSize();
    const CFontFace& face = Face();
    // The height is the font's line height whatever the text, so an empty string still has one.
    return CSize(face.TextWidth(ToQString(text)), face.Metrics().tmHeight);
}

CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const
{
    return GetTextExtent(CountedText(lpszString, nCount));
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const
{
    if (!Ctx() || !lpMetrics) return FALSE;
    *lpMetrics = Face().Metrics();
    return TRUE;
}

// Draws one line whose top left corner is (x, y) and underlines the character at index prefix; -1
// means no underline.
void CDC::DrawTextLine(QPainter& p, const QString& text, int x, int y, int prefix)
{
    const CFontFace& face = Face();
    const tagDCATTR& a = Ctx()->attr;
    const int ascent = face.Metrics().tmAscent;
    p.setFont(face.Font());
    p.setPen(ToColor(a.textColor));
    // Qt places text by its baseline, so the ascent is added to the top.
    p.drawText(QPoint(x, y + ascent), text);
    if (prefix >= 0 && prefix < text.size()) {
        // The underline starts where the text before the character ends and lies one row below the
        // baseline.
        const int left = x + face.TextWidth(text.left(prefix));
        p.fillRect(QRect(left, y + ascent + 1, face.TextWidth(text.mid(prefix, 1)), 1), ToColor(a.textColor));
    }
}

BOOL CDC::TextOut(int x, int y, std::string_view text)
{
    return ExtTextOut(x, y, 0, nullptr, text);
}

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount)
{
    return ExtTextOut(x, y, 0, nullptr, CountedText(lpszString, nCount));
}

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, std::string_view text)
{
    QPainter* p = Ctx() ? Ctx()->Painter() : nullptr;
    if (!p) return FALSE;
    const tagDCATTR& a = Ctx()->attr;
    const QRect box = lpRect ? CornerRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom) : QRect();
    // The box is filled ahead of the empty-text return, which is what lets FillSolidRect work with
    // no text.
    if ((nOptions & ETO_OPAQUE) && lpRect) p->fillRect(box, ToColor(a.bkColor));
    if (text.empty()) return TRUE;
    const QString qtext = ToQString(text);
    const CFontFace& face = Face();
    const int width = face.TextWidth(qtext);
    const TEXTMETRIC& tm = face.Metrics();
    // TA_CENTER contains the TA_RIGHT bit, so the full mask is compared first; the other order
    // would treat centred text as right-aligned. A width of 40 moves x by 20 when centred and by
    // 40 when right-aligned.
    if ((a.textAlign & TA_CENTER) == TA_CENTER) x -= width / 2;
    else if (a.textAlign & TA_RIGHT) x -= width;
    // The same holds here, as TA_BASELINE contains the TA_BOTTOM bit. After this step y is the top
    // of the line, as DrawTextLine needs.
    if ((a.textAlign & TA_BASELINE) == TA_BASELINE) y -= tm.tmAscent;
    else if (a.textAlign & TA_BOTTOM) y -= tm.tmHeight;
    const bool clipped = (nOptions & ETO_CLIPPED) && lpRect;
    if (clipped) {
        p->save();
        // Intersecting keeps the clip already on the painter in force; the restore at the end
        // takes this one off again.
        p->setClipRect(box, Qt::IntersectClip);
    }
    if (a.bkMode == OPAQUE) p->fillRect(QRect(x, y, width, tm.tmHeight), ToColor(a.bkColor));
    DrawTextLine(*p, qtext, x, y, -1);
    if (clipped) p->restore();
    return TRUE;
}

int CDC::DrawText(std::string_view text, LPRECT lpRect, UINT nFormat)
{
    if (!Ctx() || !lpRect) return 0;
    const CFontFace& face = Face();
    const int lineHeight = face.Metrics().tmHeight;
    const CTextLayout layout([&face](const QString& s) { return face.TextWidth(s); }, lineHeight,
                             Ctx()->attr.bkMode == OPAQUE);
    const std::vector<tagTEXTLINE> lines = layout.Layout(ToQString(text), CRect(*lpRect), nFormat);
    const int height = static_cast<int>(lines.size()) * lineHeight;
    // Measures without painting: right and bottom are moved to fit the text, left and top stay.
    if (nFormat & DT_CALCRECT) {
        int widest = 0;
        for (const tagTEXTLINE& line : lines) widest = std::max(widest, line.width);
        lpRect->right = lpRect->left + widest;
        lpRect->bottom = lpRect->top + height;
        return height;
    }
    if (QPainter* p = Ctx()->Painter()) {
        const bool clipped = !(nFormat & DT_NOCLIP);
        if (clipped) {
            p->save();
            p->setClipRect(CornerRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom), Qt::IntersectClip);
        }
        const tagDCATTR& a = Ctx()->attr;
        for (const tagTEXTLINE& line : lines) {
            if (a.bkMode == OPAQUE) p->fillRect(QRect(line.x, line.y, line.width, lineHeight), ToColor(a.bkColor));
            DrawTextLine(*p, line.text, line.x, line.y, line.prefix);
        }
        if (clipped) p->restore();
    }
    const bool fromTop = (nFormat & DT_SINGLELINE) && (nFormat & (DT_VCENTER | DT_BOTTOM));
    // A single line that is centred or at the bottom reports the distance from the rectangle's top
    // to the text's lower edge: top 10, line at 22 and line height 16 give 28. Otherwise the
    // result is the height of the lines.
    return fromTop && !lines.empty() ? lines.back().y + lineHeight - lpRect->top : height;
}

int CDC::DrawCachedText(std::string_view text, LPRECT lpRect, UINT nFormat)
{
    QPainter* p = Ctx() ? Ctx()->Painter() : nullptr;
    // Measuring changes the rectangle, and without a painter there is nothing to draw, so DrawText
    // handles those cases.
    if (!p || !lpRect || (nFormat & DT_CALCRECT)) return DrawText(text, lpRect, nFormat);
    const CFontFace& face = Face();
    const tagDCATTR& a = Ctx()->attr;
    const CRect rect(*lpRect);
    // The lookup uses the size of the rectangle but not its position, so one layout serves a text
    // drawn in different places. Line positions are relative to the rectangle's corner.
    const tagLAID_TEXT& laid =
        CTextLayoutCache::Shared().Find(face, text, rect.Width(), rect.Height(), nFormat, a.bkMode == OPAQUE);
    const int lineHeight = face.Metrics().tmHeight;
    // Like QPainter's own text drawing, clip only a text that reaches outside its rectangle.
    const bool clipped = !(nFormat & DT_NOCLIP) && !laid.bInside;
    if (clipped) {
        p->save();
        p->setClipRect(CornerRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom), Qt::IntersectClip);
    }
    p->setFont(face.Font());
    // The colour is not part of the lookup; it is set on the painter for each call.
    p->setPen(ToColor(a.textColor));
    // drawStaticText places text by its top edge, not its baseline. The difference between the two
    // ascents moves it so that the baseline falls where DrawTextLine would put it: ascents of 13
    // and 12 shift it down by 1.
    const qreal top = face.Metrics().tmAscent - face.StaticTextAscent();
    for (const tagLAID_LINE& line : laid.lines) {
        const int x = rect.left + line.x;
        const int y = rect.top + line.y;
        if (a.bkMode == OPAQUE) p->fillRect(QRect(x, y, line.width, lineHeight), ToColor(a.bkColor));
        p->drawStaticText(QPointF(x, y + top), line.glyphs);
        if (line.prefix >= 0) {
            const QString text = line.glyphs.text();
            const int left = x + face.TextWidth(text.left(line.prefix));
            p->fillRect(QRect(left, y + face.Metrics().tmAscent + 1, face.TextWidth(text.mid(line.prefix, 1)), 1),
                        ToColor(a.textColor));
        }
    }
    if (clipped) p->restore();
    const int height = static_cast<int>(laid.lines.size()) * lineHeight;
    const bool fromTop = (nFormat & DT_SINGLELINE) && (nFormat & (DT_VCENTER | DT_BOTTOM));
    // y is already relative to the rectangle, so its top is not subtracted as in DrawText.
    return fromTop && !laid.lines.empty() ? laid.lines.back().y + lineHeight : height;
}

void CDC::ClearTextLayoutCache()
{
    // The cache is shared, so this drops the layouts of every context, not only this one.
    CTextLayoutCache::Shared().Clear();
}

int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
{
    return DrawText(CountedText(lpszString, nCount), lpRect, nFormat);
}

// ---- device and printing

int CDC::GetDeviceCaps(int nIndex) const
{
    if (!Ctx()) return 0;
    const bool printer = Ctx()->GetKind() == CDeviceContext::Kind::Printer;
    const int dpi = printer ? Ctx()->Printer()->resolution() : kScreenDpi;
    QSize size = Ctx()->Bounds().size();
    // Contexts other than printers report the primary screen, even a memory context with a small
    // bitmap. The bounds serve only when there is no screen.
    if (!printer && QGuiApplication::primaryScreen()) size = QGuiApplication::primaryScreen()->size();
    switch (nIndex) {
    case TECHNOLOGY: return printer ? DT_RASPRINTER : DT_RASDISPLAY;
    case HORZRES:
    case PHYSICALWIDTH: return size.width();
    case VERTRES:
    case PHYSICALHEIGHT: return size.height();
    // Pixels to millimetres: 1920 pixels at 96 dpi give 1920 * 25.4 / 96 = 508.
    case HORZSIZE: return static_cast<int>(std::lround(size.width() * kMmPerInch / dpi));
    case VERTSIZE: return static_cast<int>(std::lround(size.height() * kMmPerInch / dpi));
    case LOGPIXELSX:
    case LOGPIXELSY: return dpi;
    case BITSPIXEL: return printer ? 24 : 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    default: return 0;  // the physical offsets among them: there are no unprintable margins
    }
}

int CDC::StartDoc(LPCTSTR lpszDocName)
{
    DOCINFO info{sizeof(DOCINFO), lpszDocName, nullptr, nullptr, 0};
    return StartDoc(&info);
}

int CDC::StartDoc(DOCINFO* lpDocInfo)
{
    // Only a context with a printer can start a document.
    if (!Ctx() || !lpDocInfo || !Ctx()->Printer()) return SP_ERROR;
    const QString output = lpDocInfo->lpszOutput ? QString::fromStdString(MapPath(lpDocInfo->lpszOutput)) : QString();
    // The name is set before the document starts. A null name leaves the printer's own.
    if (lpDocInfo->lpszDocName) Ctx()->Printer()->setDocName(QString::fromUtf8(lpDocInfo->lpszDocName));
    // An empty output string means that the caller named no file. The result is 1 or SP_ERROR, not
    // a job number.
    return Ctx()->StartDoc(output) ? 1 : SP_ERROR;
}

int CDC::StartPage()
{
    // Pages belong between StartDoc and EndDoc, with drawing between StartPage and EndPage; the
    // context decides whether a step succeeds, and a refusal comes back as SP_ERROR.
    return Ctx() && Ctx()->StartPage() ? 1 : SP_ERROR;
}

int CDC::EndPage()
{
    return Ctx() && Ctx()->EndPage() ? 1 : SP_ERROR;
}

int CDC::EndDoc()
{
    return Ctx() && Ctx()->EndDoc() ? 1 : SP_ERROR;
}

int CDC::AbortDoc()
{
    return Ctx() && Ctx()->AbortDoc() ? 1 : SP_ERROR;
}
