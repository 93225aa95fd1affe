/*
 * Opens a print preview from a chart view inside an MDI frame and closes it again, checking that
 * the child window vanishes and then returns as the active one with the same view. The test builds
 * the application, main frame, child and view in that order, and pumps messages after each switch
 * before looking at the windows.
 */
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/WinApp.h"
#include "widgets/MyView.h"

namespace {

// A chart view of one page.
class CChartView : public CMyView {
    DECLARE_DYNCREATE(CChartView)

public:
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        // Set before DoPreparePrinting, which receives the page count in pInfo.
        pInfo->SetMaxPage(1);
        return DoPreparePrinting(pInfo);
    }
    void OnPrint(CDC* pDC, CPrintInfo*) override { pDC->FillSolidRect(10, 10, 50, 50, RGB(200, 0, 0)); }
};
IMPLEMENT_DYNCREATE(CChartView, CMyView)

class CTestApp : public CWinApp {
public:
    CTestApp() : CWinApp("preview") {}
};

}  // namespace

TEST(MyView, ThePreviewTakesTheMainFrameAndGivesTheChartBack)
{
    CTestApp app;
    auto* pMain = new CMDIFrameWnd;
    ASSERT_TRUE(pMain->Create(nullptr, "Lanwisp", WS_OVERLAPPEDWINDOW, CRect(0, 0, 700, 500)));
    app.m_pMainWnd = pMain;
    pMain->ShowWindow(SW_SHOW);
    CCreateContext context;
    // The child frame creates the view itself from this class, which is why CChartView needs
    // DYNCREATE.
    context.m_pNewViewClass = RUNTIME_CLASS(CChartView);
    auto* pChild = new CMDIChildWnd;
    ASSERT_TRUE(pChild->Create(nullptr, "2330", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), pMain,
                               &context));
    pChild->InitialUpdateFrame(nullptr, TRUE);
    PumpUiEvents();
    auto* pView = dynamic_cast<CChartView*>(pChild->GetActiveView());
    ASSERT_NE(pView, nullptr);

    EXPECT_FALSE(IsInPrintPreview());
    pView->OnFilePrintPreview();
    PumpUiEvents();
    EXPECT_TRUE(IsInPrintPreview());
    EXPECT_FALSE(pChild->IsWindowVisible());  // the preview fills the main frame
    EXPECT_TRUE(pView->ClosePrintPreview());
    PumpUiEvents();
    EXPECT_FALSE(IsInPrintPreview());
    EXPECT_TRUE(pChild->IsWindowVisible());
    EXPECT_EQ(pMain->MDIGetActive(), pChild);
    EXPECT_EQ(pChild->GetActiveView(), pView);

    // Cleared first, so the application does not keep a pointer to a destroyed window.
    app.m_pMainWnd = nullptr;
    pMain->DestroyWindow();
    PumpUiEvents();
}
