/*
 * Tests views inside real frame windows: printing to PDF, print preview, scrolling and split
 * panes. MakeFrame builds a frame around a given view class, and the small view classes here draw
 * boxes or dots at known places, so that results can be checked by pixel or by the page numbers
 * they record. Printing runs from OnPreparePrinting, which sets the page range, to one OnPrint for
 * each page. Settle is called after a frame is resized or destroyed, because part of that work
 * waits in Qt's queue. Frames are closed by DestroyWindow, never by delete.
 */
#include "platform/ui/View.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QImage>
#include <QMainWindow>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/PrinterDefaults.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/PreviewWidget.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SplitterWnd.h"

using namespace uitest;

namespace {

// Prints three pages, each with a box whose size grows with the page number.
class CPagesView : public CView {
    DECLARE_DYNCREATE(CPagesView)

public:
    void OnDraw(CDC* pDC) override { pDC->FillSolidRect(0, 0, 10, 10, RGB(0, 128, 0)); }
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        // The last page is set before DoPreparePrinting gets the info, so the range is known when
        // printing is prepared.
        pInfo->SetMaxPage(3);
        return DoPreparePrinting(pInfo);
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        printed.push_back(pInfo->m_nCurPage);
        // The box has a side of 50, 100 or 150 units for pages 1, 2 and 3, so a pixel inside or
        // outside it tells which page an image shows.
        const int side = 50 * static_cast<int>(pInfo->m_nCurPage);
        pDC->FillSolidRect(0, 0, side, side, RGB(0, 0, 0));
        rectDraw = pInfo->m_rectDraw;
    }
    // Grows with each printed page and is not cleared between jobs, so a second job on the same
    // view would add its pages at the end. rectDraw keeps the value of the last page alone.
    std::vector<UINT> printed;
    CRect rectDraw;
};
IMPLEMENT_DYNCREATE(CPagesView, CView)

// A 1000 x 800 document: a black dot at (500, 400).
class CBigView : public CScrollView {
    DECLARE_DYNCREATE(CBigView)

public:
    void OnInitialUpdate() override
    {
        // The sizes are the whole document, one page step and one line step. The scroll test
        // counts on 100 and 10 for its positions.
        SetScrollSizes(MM_TEXT, CSize(1000, 800), CSize(100, 100), CSize(10, 10));
        CScrollView::OnInitialUpdate();
    }
    void OnDraw(CDC* pDC) override { pDC->FillSolidRect(500, 400, 2, 2, RGB(0, 0, 0)); }
};
IMPLEMENT_DYNCREATE(CBigView, CScrollView)

CFrameWnd* MakeFrame(const CRuntimeClass* pViewClass, int cx, int cy)
{
    CCreateContext context;
    context.m_pNewViewClass = pViewClass;
    auto* pFrame = new CFrameWnd;
    // Callers check for nullptr, since without a frame there is no view to test.
    if (!pFrame->LoadFrame(IDR_DEMO_DOC, WS_OVERLAPPEDWINDOW, nullptr, &context))
        return nullptr;
    pFrame->InitialUpdateFrame(nullptr, TRUE);
    pFrame->MoveWindow(0, 0, cx, cy);
    Settle();
    return pFrame;
}

}  // namespace

TEST(View, PrintsEveryPageIntoAPdfFile)
{
    CFrameWnd* pFrame = MakeFrame(RUNTIME_CLASS(CPagesView), 300, 200);
    ASSERT_NE(pFrame, nullptr);
    auto* pView = dynamic_cast<CPagesView*>(pFrame->GetActiveView());
    ASSERT_NE(pView, nullptr);
    CGrabDir dir;
    const std::string pdf = dir.Path() + "/pages.pdf";
    // PrintToFile takes the path directly, so no dialog has to be answered here.
    ASSERT_TRUE(pView->PrintToFile(pdf.c_str()));
    EXPECT_EQ(pView->printed, (std::vector<UINT>{1, 2, 3}));
    EXPECT_GT(pView->rectDraw.Width(), 4000);  // A4 at the printer's resolution
    QFile file(QString::fromStdString(pdf));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
    // An empty path must be reported as a failure.
    EXPECT_FALSE(pView->PrintToFile(""));
    pFrame->DestroyWindow();
    Settle();
}

TEST(View, ThePrintCommandAsksForThePdfFileInAFileDialog)
{
    CFrameWnd* pFrame = MakeFrame(RUNTIME_CLASS(CPagesView), 300, 200);
    ASSERT_NE(pFrame, nullptr);
    auto* pView = dynamic_cast<CPagesView*>(pFrame->GetActiveView());
    CGrabDir dir;
    const std::string pdf = dir.Path() + "/asked.pdf";
    // The refused round comes first, while no file exists yet; the other way round, the file of
    // the accepted round would hide a mistake.
    for (bool choose : {false, true}) {
        // OnFilePrint runs a modal dialog, so the test cannot answer it from the outside. The hook
        // is called with the dialog and plays the user, either cancelling or naming a file.
        CDialog::SetModalHook([&](CDialog& d) {
            auto* files = dynamic_cast<QFileDialog*>(static_cast<CCommonDialog&>(d).GetChooser());
            ASSERT_NE(files, nullptr);
            if (!choose) {
                files->reject();
                return;
            }
            files->setDirectory(QString::fromStdString(dir.Path()));
            files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("asked"));
            // accept is protected in QFileDialog but public in QDialog, so the call goes through
            // the base class; being virtual, it still runs the file dialog's version.
            static_cast<QDialog*>(files)->accept();
        });
        pView->OnFilePrint();
        // The hook refers to locals of this loop and must not outlive them, so it is taken away
        // after each round.
        CDialog::SetModalHook({});
        EXPECT_EQ(QFile::exists(QString::fromStdString(pdf)), choose);  // the default extension added
    }
    // One set of pages for two rounds: the cancelled dialog printed nothing.
    EXPECT_EQ(pView->printed, (std::vector<UINT>{1, 2, 3}));
    pFrame->DestroyWindow();
    Settle();
}

TEST(View, PreviewDrawsThePagesIntoImages)
{
    CFrameWnd* pFrame = MakeFrame(RUNTIME_CLASS(CPagesView), 300, 200);
    ASSERT_NE(pFrame, nullptr);
    auto* pView = dynamic_cast<CPagesView*>(pFrame->GetActiveView());
    CPrintInfo info;
    // The flag is set before OnPreparePrinting, which passes the same info on to
    // DoPreparePrinting.
    info.m_bPreview = TRUE;
    ASSERT_TRUE(pView->OnPreparePrinting(&info));
    std::vector<QImage> pages;
    ASSERT_EQ(pView->RenderPreviewPages(info, pages), 3);
    // Page 1 has a box of 50, so (49, 49) is its last black pixel and (60, 60) is paper. On page 3
    // the box is 150, so (140, 140) is still black.
    EXPECT_EQ(pages[0].pixel(49, 49) & 0xFFFFFFu, 0u);
    EXPECT_EQ(pages[0].pixel(60, 60) & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_EQ(pages[2].pixel(140, 140) & 0xFFFFFFu, 0u);
    // A4 at 96 pixels an inch: 210 mm gives 794 and 297 mm gives 1123, rounded.
    EXPECT_EQ(pView->rectDraw, CRect(0, 0, 794, 1123));
    // The page is the printer's paper, landscape Letter here.
    CPrinterDefaults::Get().dmPaperSize = DMPAPER_LETTER;
    CPrinterDefaults::Get().dmOrientation = DMORIENT_LANDSCAPE;
    // The vector still holds the three portrait images. Getting 3 and a new size for pages[0]
    // shows that they are replaced.
    ASSERT_EQ(pView->RenderPreviewPages(info, pages), 3);
    // The printer defaults are shared by the whole program, so they are put back before later
    // tests use them.
    CPrinterDefaults::Reset();
    // Letter is 8.5 by 11 inches; on its side at 96 pixels an inch that is 11 * 96 = 1056 by 8.5 *
    // 96 = 816.
    EXPECT_EQ(pView->rectDraw, CRect(0, 0, 1056, 816));
    EXPECT_EQ(pages[0].size(), QSize(1056, 816));
    pFrame->DestroyWindow();
    Settle();
}

TEST(View, ClosePrintPreviewClosesOnlyItsOwnPreview)
{
    CFrameWnd* pFrame = MakeFrame(RUNTIME_CLASS(CPagesView), 300, 200);
    ASSERT_NE(pFrame, nullptr);
    auto* pView = dynamic_cast<CPagesView*>(pFrame->GetActiveView());
    CFrameWnd* pOther = MakeFrame(RUNTIME_CLASS(CPagesView), 300, 200);
    ASSERT_NE(pOther, nullptr);
    auto* pOtherView = dynamic_cast<CPagesView*>(pOther->GetActiveView());
    EXPECT_FALSE(pView->ClosePrintPreview());
    pView->OnFilePrintPreview();
    pOtherView->OnFilePrintPreview();
    EXPECT_TRUE(pView->ClosePrintPreview());
    // A second close finds nothing of its own and must leave the other view's preview open, which
    // the next line confirms by closing it.
    EXPECT_FALSE(pView->ClosePrintPreview());
    EXPECT_TRUE(pOtherView->ClosePrintPreview());
    pFrame->DestroyWindow();
    pOther->DestroyWindow();
    Settle();
}

TEST(View, APreviewInAFrameStandsInItsClientAreaUntilItCloses)
{
    CFrameWnd* pFrame = MakeFrame(RUNTIME_CLASS(CPagesView), 300, 200);
    ASSERT_NE(pFrame, nullptr);
    auto* pView = dynamic_cast<CPagesView*>(pFrame->GetActiveView());
    // The frame's normal central widget is remembered, because the preview takes its place and the
    // same widget, not a new one, has to come back.
    QWidget* client = pFrame->GetMainWindowWidget()->centralWidget();
    ASSERT_TRUE(pView->DoPrintPreview(pFrame));
    Settle();
    QWidget* shown = pFrame->GetMainWindowWidget()->centralWidget();
    EXPECT_NE(dynamic_cast<CPreviewWidget*>(shown), nullptr);
    EXPECT_FALSE(pView->IsWindowVisible());
    EXPECT_TRUE(pView->ClosePrintPreview());
    Settle();
    EXPECT_EQ(pFrame->GetMainWindowWidget()->centralWidget(), client);
    EXPECT_TRUE(pView->IsWindowVisible());
    pFrame->DestroyWindow();
    Settle();
}

TEST(ScrollView, ScrollsTheDocumentUnderTheWindow)
{
    CFrameWnd* pFrame = MakeFrame(RUNTIME_CLASS(CBigView), 300, 250);
    ASSERT_NE(pFrame, nullptr);
    auto* pView = dynamic_cast<CBigView*>(pFrame->GetActiveView());
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->GetScrollPosition(), CPoint(0, 0));
    EXPECT_GT(pView->GetScrollLimit(SB_VERT), 0);
    pView->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    EXPECT_EQ(pView->GetScrollPosition(), CPoint(0, 10));
    pView->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
    // One line down gave 10 and one page down adds 100, which makes 110.
    EXPECT_EQ(pView->GetScrollPosition(), CPoint(0, 110));
    pView->ScrollToPosition(CPoint(450, 380));
    pView->UpdateWindow();
    const QImage* image = pView->GetBackingImage();
    ASSERT_NE(image, nullptr);
    // The dot at (500, 400) less the scroll position (450, 380) falls on (50, 20) in the window.
    EXPECT_EQ(image->pixel(50, 20) & 0xFFFFFFu, 0u);  // the dot, moved by the scroll position
    pView->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0), 0);
    EXPECT_EQ(pView->GetScrollPosition().y, pView->GetScrollLimit(SB_VERT));
    pFrame->DestroyWindow();
    Settle();
}

namespace {

// Draws nothing; it just fills the panes of the splitter below.
class CPlainView : public CView {
    DECLARE_DYNCREATE(CPlainView)

public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(CPlainView, CView)

// A frame split into a 25-pixel strip above a view.
class CSplitFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CSplitFrame)

public:
    CSplitterWnd splitter;

protected:
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) override
    {
        // The order matters: the grid of 2 rows and 1 column must exist before panes can go into
        // it. A step that fails stops the rest, and the frame's creation learns of it through the
        // return value.
        return splitter.CreateStatic(this, 2, 1) &&
               splitter.CreateView(0, 0, RUNTIME_CLASS(CPlainView), CSize(100, 25), pContext) &&
               splitter.CreateView(1, 0, RUNTIME_CLASS(CPlainView), CSize(100, 100), pContext);
    }
};
IMPLEMENT_DYNCREATE(CSplitFrame, CFrameWnd)

}  // namespace

TEST(SplitterWnd, RowsTakeTheirIdealSizesAndTheLastTheRest)
{
    auto* pFrame = new CSplitFrame;
    ASSERT_TRUE(pFrame->LoadFrame(IDR_DEMO_DOC));
    pFrame->InitialUpdateFrame(nullptr, TRUE);
    pFrame->MoveWindow(0, 0, 300, 300);
    Settle();
    CSplitterWnd& splitter = pFrame->splitter;
    EXPECT_EQ(pFrame->GetActiveView(), splitter.GetPane(0, 0));  // the first pane is the active view
    CRect client;
    splitter.GetClientRect(&client);
    int top = 0, topMin = 0, bottom = 0, bottomMin = 0;
    splitter.GetRowInfo(0, top, topMin);
    splitter.GetRowInfo(1, bottom, bottomMin);
    EXPECT_EQ(top, 25);
    // The two rows and the 4 pixels between them fill the height, so the lower row gets what is
    // left and not its ideal 100.
    EXPECT_EQ(top + bottom + 4, client.Height());
    splitter.SetRowInfo(0, 60, 10);
    // SetRowInfo gives the row a new ideal height; the layout has to be worked out again before
    // the pane's window takes it.
    splitter.RecalcLayout();
    CRect pane;
    splitter.GetPane(0, 0)->GetWindowRect(&pane);
    EXPECT_EQ(pane.Height(), 60);
    pFrame->DestroyWindow();
    Settle();
}
