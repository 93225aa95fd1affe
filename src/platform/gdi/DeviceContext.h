// CDeviceContext: what a device-context handle (HDC) stands for: the target (a memory bitmap, a
// caller's QImage, or a PDF printer), the QPainter on it and the drawing attributes with their
// SaveDC stack. CDC objects attach to one; the attribute logic lives in CDC. A context is used by one
// thread at a time; two contexts on the same image take turns with the painter.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QString>
#include <QTransform>

#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Rect.h"
#include "platform/gdi/GdiTypes.h"

class CBitmap;
class CBitmapSurface;
class CBrush;
class CFont;
class CFontFace;
class CPen;
class QPrinter;

// The state SaveDC keeps: selected objects (the callers' objects and the copies drawn with),
// colours, modes, mapping, current position and the clip region (device coordinates).
struct tagDCATTR {
    CPen* pPen = nullptr;
    LOGPEN pen{};
    CBrush* pBrush = nullptr;
    LOGBRUSH brush{};
    CFont* pFont = nullptr;
    LOGFONT logFont{};
    std::shared_ptr<const CFontFace> font;  // realised on first use
    CBitmap* pBitmap = nullptr;
    std::shared_ptr<CBitmapSurface> surface;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    int polyFillMode = ALTERNATE;
    UINT textAlign = TA_LEFT | TA_TOP;
    int mapMode = MM_TEXT;
    CPoint windowOrg;
    CPoint viewportOrg;
    CSize windowExt{1, 1};
    CSize viewportExt{1, 1};
    CPoint position;
    std::optional<QRegion> clip;
};

class CDeviceContext {
public:
    enum class Kind { Memory, Image, Printer };

    // A memory context with an empty bitmap selected.
    static std::unique_ptr<CDeviceContext> CreateMemory();
    // A context on image (not owned, Format_RGB32 or ARGB32, outliving the context), limited to
    // systemClip (device coordinates) when given; null for another format.
    static std::unique_ptr<CDeviceContext> CreateForImage(QImage* image, const QRegion* systemClip);
    // A printer context writing pdfPath: A4 portrait at 600 dots per inch.
    static std::unique_ptr<CDeviceContext> CreatePrinter(const QString& pdfPath);
    ~CDeviceContext();
    CDeviceContext(const CDeviceContext&) = delete;
    CDeviceContext& operator=(const CDeviceContext&) = delete;

    Kind GetKind() const { return m_kind; }
    // The pixels drawn into; null for a printer and for an empty bitmap.
    QImage* Raster() const;
    // The device's area in device pixels.
    QRect Bounds() const;
    QPrinter* Printer() const { return m_printer.get(); }

    // Memory contexts: draws into surface from now on; false when another context has it selected.
    bool SelectSurface(const std::shared_ptr<CBitmapSurface>& surface);

    // The clip in device pixels: the system clip and the selected clip region, within Bounds().
    QRegion VisibleRegion() const;
    // Call after changing attr.clip or the mapping, so the painter takes them up.
    void ClipChanged() { ++m_clipSerial; }
    void MappingChanged() { ++m_mappingSerial; }
    // Logical to device mapping of attr.
    QTransform Mapping() const;

    // The painter on the target with the current clip and mapping, in SourceOver mode with
    // antialiasing off; null when there is nothing to draw on (empty bitmap, printer between pages).
    QPainter* Painter();
    // Lets go of the painter (it is taken again on the next drawing call).
    void EndPainting();

    // Printing.
    bool StartDoc(const QString& outputPath);
    bool StartPage();
    bool EndPage();
    bool EndDoc();
    bool AbortDoc();
    bool InDoc() const { return m_bInDoc; }

    tagDCATTR attr;
    std::vector<tagDCATTR> saved;

private:
    explicit CDeviceContext(Kind kind);
    bool BeginPainter(QPaintDevice* device);
    QString PartialPath() const;
    void SyncPainter();

    Kind m_kind;
    QImage* m_pImage = nullptr;  // Kind::Image
    std::optional<QRegion> m_systemClip;
    std::unique_ptr<QPrinter> m_printer;
    QString m_outputPath;
    bool m_bInDoc = false;
    bool m_bPageOpen = false;
    int m_nPages = 0;
    std::unique_ptr<QPainter> m_painter;
    unsigned m_clipSerial = 1;
    unsigned m_mappingSerial = 1;
    unsigned m_painterClipSerial = 0;
    unsigned m_painterMappingSerial = 0;
    mutable QRegion m_visible;
    mutable unsigned m_visibleSerial = 0;
};
