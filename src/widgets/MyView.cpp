#include "widgets/MyView.h"

#include "platform/sys/MessageApi.h"
#include "platform/ui/AfxIds.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/UiMessages.h"
#include "platform/ui/WinApp.h"

IMPLEMENT_DYNAMIC(CMyView, CView)

namespace {

BOOL g_bInPrintPreview = FALSE;

}  // namespace

BOOL IsInPrintPreview()
{
    return g_bInPrintPreview;
}

void CMyView::OnDraw(CDC*) {}

void CMyView::OnFilePrintPreview()
{
    g_bInPrintPreview = TRUE;
    auto* pFrame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    if (pFrame == nullptr || !DoPrintPreview(pFrame)) {
        g_bInPrintPreview = FALSE;
        return;
    }
    OnActivateView(FALSE, this, this);
}

void CMyView::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CWnd* pPreview)
{
    CView::OnEndPrintPreview(pDC, pInfo, point, pPreview);
    g_bInPrintPreview = FALSE;
    CFrameWnd* pOwnFrame = GetParentFrame();
    if (pOwnFrame != nullptr) pOwnFrame->SetActiveView(this);
    CWnd* pMain = AfxGetMainWnd();
    if (pMain != pOwnFrame) OnActivateView(TRUE, this, this);
    if (pMain != nullptr) {
        pMain->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
        pMain->UpdateWindow();
    }
}
