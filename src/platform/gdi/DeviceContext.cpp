/*
 * Keeps the state behind a device context handle and opens a QPainter on its target only when
 * drawing is asked for. Painter() finds the raster image, claims it from another context if
 * needed, begins the painter and then syncs clip and mapping, comparing serial numbers so that
 * unchanged state is not set again. Printer contexts differ: their painter starts with the first
 * page and lasts until the job ends, so the order is StartDoc, then StartPage and EndPage per
 * page, then EndDoc or AbortDoc.
 */
#include "platform/gdi/DeviceContext.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <unordered_map>

#include "platform/gdi/BitmapSurface.h"
#include "platform/gdi/PrinterDefaults.h"

namespace {

constexpr int kPrinterDpi = 600;

// Which context holds the painter of an image: Qt allows one painter per image at a time.
class PainterOwners {
public:
    // Makes ctx the owner of image's painter, ending the previous owner's painter first.
    void Claim(const QImage* image, CDeviceContext* ctx)
    {
        CDeviceContext* previous = nullptr;
        {
            std::lock_guard guard(m_lock);
            auto& owner = m_owners[image];
            previous = owner == ctx ? nullptr : owner;
            owner = ctx;
        }
        // Runs after the lock is released, because EndPainting calls Release, which takes the same
        // non-recursive mutex and would deadlock. By then the entry already names ctx, so the
        // previous owner's Release leaves it alone.
        if (previous) previous->EndPainting();
    }
    void Release(const QImage* image, const CDeviceContext* ctx)
    {
        std::lock_guard guard(m_lock);
        const auto it = m_owners.find(image);
        // Erases only the caller's own entry; a context that has lost the image must not drop the
        // new owner's claim.
        if (it != m_owners.end() && it->second == ctx) m_owners.erase(it);
    }

private:
    std::mutex m_lock;
    // Plain pointers that own nothing; EndPainting removes a context's entry before the context
    // goes away.
    std::unordered_map<const QImage*, CDeviceContext*> m_owners;
};

PainterOwners& Owners()
{
    static PainterOwners owners;
    return owners;
}

bool IsDrawableFormat(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

CDeviceContext::CDeviceContext(Kind kind) : m_kind(kind) {}

std::unique_ptr<CDeviceContext> CDeviceContext::CreateMemory()
{
    auto ctx = std::unique_ptr<CDeviceContext>(new CDeviceContext(Kind::Memory));
    // The null image makes Raster() return null, so there is no painter and Bounds() is empty
    // until a real bitmap is selected.
    ctx->attr.surface = std::make_shared<CBitmapSurface>(QImage());
    ctx->attr.surface->SetSelectedIn(ctx.get());
    return ctx;
}

std::unique_ptr<CDeviceContext> CDeviceContext::CreateForImage(QImage* image, const QRegion* systemClip)
{
    if (!image || !IsDrawableFormat(image->format())) return nullptr;
    auto ctx = std::unique_ptr<CDeviceContext>(new CDeviceContext(Kind::Image));
    ctx->m_pImage = image;
    if (systemClip) ctx->m_systemClip = *systemClip;
    return ctx;
}

std::unique_ptr<CDeviceContext> CDeviceContext::CreatePrinter(const QString& pdfPath)
{
    auto ctx = std::unique_ptr<CDeviceContext>(new CDeviceContext(Kind::Printer));
    ctx->m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrinter& printer = *ctx->m_printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(kPrinterDpi);
    // Device point (0, 0) is the corner of the paper, and Bounds() covers the whole sheet.
    printer.setFullPage(true);
    // The paper of the printer setup; a page wider than high is a turned portrait page.
    const DEVMODE& devMode = CPrinterDefaults::Get();
    float width = 0;
    float height = 0;
    CPrinterDefaults::PaperSizeMm(devMode, width, height);
    // The size is given upright and the orientation turns it: 297 x 210 mm becomes 210 x 297 paper
    // with Landscape.
    const QPageSize paper(QSizeF(std::min(width, height), std::max(width, height)), QPageSize::Millimeter, QString(),
                          QPageSize::ExactMatch);
    printer.setPageLayout(
        QPageLayout(paper, width > height ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
    printer.setColorMode(devMode.dmColor == DMCOLOR_MONOCHROME ? QPrinter::GrayScale : QPrinter::Color);
    ctx->m_outputPath = pdfPath;
    return ctx;
}

CDeviceContext::~CDeviceContext()
{
    // EndPainting skips printers, so an unfinished job has to be ended here, which also removes
    // its partial file.
    if (m_bInDoc) AbortDoc();
    EndPainting();
    if (attr.surface && attr.surface->SelectedIn() == this) attr.surface->SetSelectedIn(nullptr);
}

QImage* CDeviceContext::Raster() const
{
    QImage* image = nullptr;
    if (m_kind == Kind::Image) image = m_pImage;
    if (m_kind == Kind::Memory && attr.surface) image = &attr.surface->Image();
    return image && !image->isNull() ? image : nullptr;
}

QRect CDeviceContext::Bounds() const
{
    if (m_printer) return QRect(0, 0, m_printer->width(), m_printer->height());
    const QImage* image = Raster();
    return image ? image->rect() : QRect();
}

bool CDeviceContext::SelectSurface(const std::shared_ptr<CBitmapSurface>& surface)
{
    if (m_kind != Kind::Memory || !surface) return false;
    if (surface->SelectedIn() && surface->SelectedIn() != this) return false;
    // Must come before the surface changes: EndPainting releases the image that Raster() returns,
    // and after the swap that would be the new one, leaving the old claim behind.
    EndPainting();
    if (attr.surface && attr.surface->SelectedIn() == this) attr.surface->SetSelectedIn(nullptr);
    attr.surface = surface;
    surface->SetSelectedIn(this);
    // The new bitmap may differ in size, so the cached visible region no longer holds.
    ClipChanged();
    return true;
}

// Device pixels: the bounds cut by the system clip and the selected clip. The result is cached
// until m_clipSerial moves, so whatever alters one of the three has to move it.
QRegion CDeviceContext::VisibleRegion() const
{
    if (m_visibleSerial != m_clipSerial) {
        m_visible = QRegion(Bounds());
        if (m_systemClip) m_visible &= *m_systemClip;
        if (attr.clip) m_visible &= *attr.clip;
        m_visibleSerial = m_clipSerial;
    }
    return m_visible;
}

QTransform CDeviceContext::Mapping() const
{
    // QTransform applies the last added step to a point first, so the calls stand in reverse
    // order. With window origin 100, extents 500 / 1000 and viewport origin 10, x = 300 gives (300
    // - 100) * 0.5 + 10 = 110.
    QTransform t;
    t.translate(attr.viewportOrg.x, attr.viewportOrg.y);
    if (attr.mapMode == MM_ANISOTROPIC) {
        t.scale(static_cast<double>(attr.viewportExt.cx) / attr.windowExt.cx,
                static_cast<double>(attr.viewportExt.cy) / attr.windowExt.cy);
    }
    t.translate(-attr.windowOrg.x, -attr.windowOrg.y);
    return t;
}

QPainter* CDeviceContext::Painter()
{
    if (m_kind == Kind::Printer && !m_bPageOpen) return nullptr;
    if (!m_painter) {
        QImage* image = Raster();
        if (image) {
            Owners().Claim(image, this);
            if (!BeginPainter(image)) return nullptr;
        } else {
            return nullptr;  // a printer's painter lives from its first page to EndDoc
        }
    }
    // Done on each call, since the painter is handed out and its user may have changed modes or
    // hints.
    SyncPainter();
    return m_painter.get();
}

bool CDeviceContext::BeginPainter(QPaintDevice* device)
{
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(device)) {
        m_painter.reset();
        return false;
    }
    // Zero marks clip and mapping as not yet loaded, so the next sync sets both.
    m_painterClipSerial = m_painterMappingSerial = 0;
    return true;
}

void CDeviceContext::SyncPainter()
{
    QPainter& p = *m_painter;
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setBackgroundMode(Qt::TransparentMode);
    if (m_painterClipSerial != m_clipSerial) {
        // setClipRegion reads its region through the current transform, while VisibleRegion() is
        // in device pixels. The mapping is dropped first, and zeroing its serial below brings it
        // back.
        p.resetTransform();
        const bool clipped = m_systemClip || attr.clip;
        if (clipped) p.setClipRegion(VisibleRegion());
        p.setClipping(clipped);
        m_painterClipSerial = m_clipSerial;
        m_painterMappingSerial = 0;
    }
    if (m_painterMappingSerial != m_mappingSerial) {
        p.setTransform(Mapping());
        m_painterMappingSerial = m_mappingSerial;
    }
}

void CDeviceContext::EndPainting()
{
    // A printer's painter must survive from page to page; EndDoc and AbortDoc end it.
    if (!m_painter || m_kind == Kind::Printer) return;
    m_painter->end();
    m_painter.reset();
    if (const QImage* image = Raster()) Owners().Release(image, this);
}

QString CDeviceContext::PartialPath() const
{
    return m_outputPath + ".part";
}

bool CDeviceContext::StartDoc(const QString& outputPath)
{
    if (!m_printer || m_bInDoc) return false;
    // An empty path keeps the one set earlier, at creation or by a previous job.
    if (!outputPath.isEmpty()) m_outputPath = outputPath;
    if (m_outputPath.isEmpty()) return false;
    // The job writes beside the file and replaces it at EndDoc, so a failed job leaves an older file whole.
    m_printer->setOutputFileName(PartialPath());
    m_bInDoc = true;
    m_nPages = 0;
    return true;
}

bool CDeviceContext::StartPage()
{
    if (!m_bInDoc || m_bPageOpen) return false;
    // The first page begins the painter; later ones only ask the printer for a new sheet. On
    // failure the page count and the open flag stay as they were.
    if (m_nPages == 0 ? !BeginPainter(m_printer.get()) : !m_printer->newPage()) return false;
    ++m_nPages;
    m_bPageOpen = true;
    ClipChanged();
    return true;
}

bool CDeviceContext::EndPage()
{
    if (!m_bPageOpen) return false;
    // Only shuts the gate: Painter() returns null until the next StartPage, while the painter
    // itself stays open.
    m_bPageOpen = false;
    return true;
}

bool CDeviceContext::EndDoc()
{
    if (!m_bInDoc) return false;
    m_bInDoc = m_bPageOpen = false;
    if (!m_painter) return true;  // a job without pages writes nothing
    // Ending the painter completes the file, so it has to precede the rename.
    const bool written = m_painter->end();
    m_painter.reset();
    std::error_code ec;
    if (written) std::filesystem::rename(PartialPath().toStdString(), m_outputPath.toStdString(), ec);
    // Either failure discards the partial file and reports false.
    if (!written || ec) QFile::remove(PartialPath());
    return written && !ec;
}

bool CDeviceContext::AbortDoc()
{
    if (!m_bInDoc) return false;
    m_bInDoc = m_bPageOpen = false;
    // Without a painter no page was started, so there is no partial file to remove.
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
        QFile::remove(PartialPath());
    }
    return true;
}
