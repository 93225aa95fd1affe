/*
 * Closes a frame's print preview through its first pane, doing nothing when that pane is missing
 * or no view.
 */
#include "foundation/ui/PreviewPane.h"

#include "platform/ui/AfxIds.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/View.h"

BOOL ClosePreviewPane(CFrameWnd* pFrame)
{
    if (auto* pView = dynamic_cast<CView*>(pFrame->GetDlgItem(AFX_IDW_PANE_FIRST)))
        pView->ClosePrintPreview();
    return FALSE;
}
