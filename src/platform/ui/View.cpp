/*
 * Ties a view's life to its window and its document, and turns its drawing code into screen, PDF
 * and preview output. Creation joins the document named in the create context, and destruction
 * leaves the frame and then the document. Painting, printing and preview all go through
 * OnPrepareDC and, by default, OnDraw. Printing follows a fixed order: OnPreparePrinting,
 * OnBeginPrinting, then OnPrepareDC and OnPrint for each page, then OnEndPrinting. Handlers may
 * destroy the window meanwhile, so the page code keeps a copy of the handle to test.
 */
#include "platform/ui/View.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>

#include <cmath>

#include "platform/gdi/DC.h"
#include "platform/gdi/PrinterDefaults.h"
#include "platform/res/LoadString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/AfxIds.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/Document.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/PreviewWidget.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_MOUSEACTIVATE()
    ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
END_MESSAGE_MAP()

namespace {

// Bounds memory as well as time: an A4 page takes about 3.5 MB at 32 bits per pixel.
constexpr int kMaxPreviewPages = 200;
constexpr double kPreviewDpi = 96;
constexpr double kMmPerInch = 25.4;

// The preview's page: the printer's paper at 96 pixels per inch.
CRect PreviewPage()
{
    float width = 0;
    float height = 0;
    CPrinterDefaults::PaperSizeMm(CPrinterDefaults::Get(), width, height);
    // A4, 210 by 297 mm, gives 793.7 and 1122.5, rounded to 794 by 1123 pixels.
    return CRect(0, 0, static_cast<int>(std::lround(width * kPreviewDpi / kMmPerInch)),
                 static_cast<int>(std::lround(height * kPreviewDpi / kMmPerInch)));
}

}  // namespace

CView::CView() = default;

CView::~CView()
{
    // Destroys the window only while the handle still maps to this object, then leaves the
    // document so that it keeps no dangling pointer.
    if (m_hWnd != nullptr && FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
    if (m_pDocument != nullptr)
        m_pDocument->RemoveView(this);
}

void CView::PostNcDestroy()
{
    // Views must therefore be made with new, and nothing may use one after its window is gone.
    delete this;
}

int CView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (Default() == -1)
        return -1;
    const auto* pContext = static_cast<const CCreateContext*>(lpcs->lpCreateParams);
    // A view made without a context, or with one that names no document, is valid, so m_pDocument
    // has to be tested before use.
    if (pContext != nullptr && pContext->m_pCurrentDoc != nullptr)
        pContext->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy()
{
    // The frame must drop its pointer while the view still exists; FALSE goes with clearing it.
    if (CFrameWnd* pFrame = GetParentFrame(); pFrame != nullptr && pFrame->GetActiveView() == this)
        pFrame->SetActiveView(nullptr, FALSE);
    Default();
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

int CView::OnMouseActivate(CWnd*, UINT, UINT)
{
    const int result = static_cast<int>(Default());
    // Default() may refuse activation; the active view of the frame then stays as it was.
    if (result == MA_NOACTIVATE || result == MA_NOACTIVATEANDEAT)
        return result;
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->SetActiveView(this);
    return result;
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM)
{
    OnInitialUpdate();
    return 0;
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate(TRUE);
}

void CView::OnActivateView(BOOL bActivate, CView* pActivateView, CView*)
{
    if (bActivate && pActivateView == this)
        SetFocus();
}

void CView::OnActivateFrame(UINT, CFrameWnd*) {}

// With an unknown count, page 1 sets m_bContinuePrinting and page 2 clears it, which ends the page
// loops. A call for the screen has a null pInfo and changes nothing.
void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo)
{
    // Without a known page count, one page is printed.
    if (pInfo != nullptr && pInfo->GetMaxPage() == CPrintInfo::kUnknownPages)
        pInfo->m_bContinuePrinting = pInfo->m_nCurPage == 1;
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The view's own handlers come first, so a view can take a command before its document sees
    // it.
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocument != nullptr && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// ---- printing

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    // A path already chosen skips the dialog, so preparing the same job twice asks once.
    if (pInfo->m_bPreview || !pInfo->m_strOutputPath.empty())
        return TRUE;
    const std::string name = (m_pDocument != nullptr ? m_pDocument->GetTitle() : GetWindowText()) + ".pdf";
    const std::string title = LoadString(AFX_IDS_PRINTTOFILE);
    CFileDialog chooser(FALSE, "pdf", name.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "PDF (*.pdf)|*.pdf||", this);
    // The dialog gets a bare pointer, so title must live until DoModal returns.
    chooser.m_ofn.lpstrTitle = title.c_str();
    if (chooser.DoModal() != IDOK || chooser.GetPathName().empty())
        return FALSE;
    pInfo->m_strOutputPath = chooser.GetPathName();
    return TRUE;
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CView::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT, CWnd*)
{
    OnEndPrinting(pDC, pInfo);
}

BOOL CView::ClosePrintPreview()
{
    BOOL closed = FALSE;
    // allWidgets includes child widgets, so a preview placed inside a frame is found too.
    for (QWidget* window : QApplication::allWidgets()) {
        auto* preview = dynamic_cast<CPreviewWidget*>(window);
        if (preview != nullptr && preview->ViewHandle() == m_hWnd && preview->isVisible()) {
            preview->close();
            closed = TRUE;
        }
    }
    return closed;
}

BOOL CView::IsPrintPreviewOpen()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (dynamic_cast<CPreviewWidget*>(window) != nullptr && window->isVisible())
            return TRUE;
    return FALSE;
}

BOOL CView::PrintPages(CDC& dc, CPrintInfo& info, const CRect& page)
{
    const HWND hWnd = m_hWnd;
    OnBeginPrinting(&dc, &info);
    // The last page is read again on each pass, so OnBeginPrinting or a page handler may still set
    // it.
    for (info.m_nCurPage = info.GetMinPage(); info.m_nCurPage <= info.GetMaxPage(); ++info.m_nCurPage) {
        OnPrepareDC(&dc, &info);
        // Ending early this way counts as success; only a failed StartPage or EndPage returns
        // FALSE.
        if (!info.m_bContinuePrinting || !::IsWindow(hWnd))
            break;
        if (dc.StartPage() <= 0)
            return FALSE;
        info.m_rectDraw = page;
        OnPrint(&dc, &info);
        if (dc.EndPage() <= 0)
            return FALSE;
    }
    return TRUE;
}

BOOL CView::PrintToFile(LPCTSTR lpszPdfPath)
{
    if (lpszPdfPath == nullptr || *lpszPdfPath == '\0')
        return FALSE;
    CPrintInfo info;
    info.m_strOutputPath = lpszPdfPath;
    if (!OnPreparePrinting(&info))
        return FALSE;
    CDC dc;
    if (!dc.CreatePdfPrinterDC(info.m_strOutputPath))
        return FALSE;
    const std::string title = m_pDocument != nullptr ? m_pDocument->GetTitle() : GetWindowText();
    if (dc.StartDoc(title.c_str()) <= 0)
        return FALSE;
    const CRect page(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    const HWND hWnd = m_hWnd;
    const BOOL printed = PrintPages(dc, info, page);
    // Runs after a failed job too, so what OnBeginPrinting set up can be released, but not once
    // the window is gone.
    if (::IsWindow(hWnd))
        OnEndPrinting(&dc, &info);
    if (!printed) {
        dc.AbortDoc();
        return FALSE;
    }
    return dc.EndDoc() > 0;
}

int CView::RenderPreviewPages(CPrintInfo& info, std::vector<QImage>& pages)
{
    pages.clear();
    info.m_bPreview = TRUE;
    const HWND hWnd = m_hWnd;
    const CRect page = PreviewPage();
    const bool monochrome = CPrinterDefaults::Get().dmColor == DMCOLOR_MONOCHROME;
    UINT next = info.GetMinPage();
    bool beganPrinting = false;
    while (static_cast<int>(pages.size()) < kMaxPreviewPages && next <= info.GetMaxPage() && ::IsWindow(hWnd)) {
        QImage image(page.Width(), page.Height(), QImage::Format_RGB32);
        image.fill(Qt::white);
        CDC dc;
        if (!dc.CreateImageDC(&image))
            break;
        dc.m_bPrinting = TRUE;
        // Each page has its own DC, so OnBeginPrinting runs once, with that of the first page.
        if (!beganPrinting) {
            OnBeginPrinting(&dc, &info);
            beganPrinting = true;
        }
        info.m_nCurPage = next;
        OnPrepareDC(&dc, &info);
        if (!info.m_bContinuePrinting)
            break;
        info.m_rectDraw = page;
        OnPrint(&dc, &info);
        // The DC lets go of the image before it is converted or stored.
        dc.DeleteDC();
        // The round trip through gray drops the colours but keeps the pixel format the same for
        // all pages.
        pages.push_back(monochrome ? image.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32)
                                   : image);
        ++next;
    }
    return static_cast<int>(pages.size());
}

void CView::OnFilePrint()
{
    CPrintInfo info;
    if (!OnPreparePrinting(&info))
        return;
    // PrintToFile prepares again with a fresh CPrintInfo; the path it carries keeps the dialog
    // from coming back.
    if (!PrintToFile(info.m_strOutputPath.c_str()))
        AfxMessageBox(LoadString(AFX_IDP_COMMAND_FAILURE), MB_OK | MB_ICONEXCLAMATION);
}

void CView::OnFilePrintPreview()
{
    DoPrintPreview(nullptr);
}

BOOL CView::DoPrintPreview(CFrameWnd* pHost)
{
    CPrintInfo info;
    info.m_bPreview = TRUE;
    if (!OnPreparePrinting(&info))
        return FALSE;
    std::vector<QImage> pages;
    if (RenderPreviewPages(info, pages) == 0) {
        AfxMessageBox(LoadString(AFX_IDP_COMMAND_FAILURE), MB_OK | MB_ICONEXCLAMATION);
        // No preview window will close to end this job, so it is ended here, without a DC.
        OnEndPrinting(nullptr, &info);
        return FALSE;
    }
    CWnd* pTop = GetTopLevelParent();
    QMainWindow* host = pHost != nullptr ? pHost->GetMainWindowWidget() : nullptr;
    // The preview gets the view's handle, not its pointer, and takes over the page images.
    auto* preview = new CPreviewWidget(m_hWnd, info, std::move(pages), pTop != nullptr ? pTop->GetWidget() : nullptr, host);
    preview->show();
    return TRUE;
}
