/*
 * Opens a print preview on a real frame and counts how often the view is told that it ended. The
 * frame creates the view itself from the run-time class in the create context, which is why the
 * view class carries the dynamic-creation macros.
 */
#include "foundation/ui/PreviewPane.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/gdi/DC.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/View.h"

namespace {

class CPreviewedView : public CView {
    DECLARE_DYNCREATE(CPreviewedView)

public:
    void OnDraw(CDC* pDC) override { pDC->FillSolidRect(0, 0, 10, 10, RGB(0, 0, 0)); }
    void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CWnd* pPreview) override
    {
        ++ended;
        // The base class does the real closing; the override adds just the count.
        CView::OnEndPrintPreview(pDC, pInfo, point, pPreview);
    }
    int ended = 0;
};
IMPLEMENT_DYNCREATE(CPreviewedView, CView)

TEST(ClosePreviewPane, ClosesThePreviewOfTheFramesView)
{
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CPreviewedView);
    auto* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(nullptr, "預覽", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, nullptr, 0,
                               &context));
    pFrame->InitialUpdateFrame(nullptr, TRUE);
    // The cast also proves that the frame made a view of this class, and gives access to its
    // counter.
    auto* pView = dynamic_cast<CPreviewedView*>(pFrame->GetActiveView());
    ASSERT_NE(pView, nullptr);

    EXPECT_EQ(ClosePreviewPane(pFrame), FALSE);  // none open: nothing happens
    EXPECT_EQ(pView->ended, 0);
    pView->OnFilePrintPreview();
    EXPECT_EQ(ClosePreviewPane(pFrame), FALSE);
    EXPECT_EQ(pView->ended, 1);
    EXPECT_EQ(ClosePreviewPane(pFrame), FALSE);  // closed once only
    EXPECT_EQ(pView->ended, 1);

    // A CFrameWnd frees itself once its window is destroyed, so the test does not delete it.
    pFrame->DestroyWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
