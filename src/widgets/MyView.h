// CMyView: the base of the program's own document views (the chart, quote-list and options board
// views). Its print preview takes the program's main frame, not the view's own child frame, and
// gives the frame back when it closes; while a preview is on the screen the process-wide flag
// IsInPrintPreview() is TRUE (the main frame's status bar skips its work then). Derived views map
// ID_FILE_PRINT_PREVIEW to OnFilePrintPreview. User-interface thread only.
#pragma once

#include "platform/ui/View.h"

BOOL IsInPrintPreview();

class CMyView : public CView {
    DECLARE_DYNAMIC(CMyView)

public:
    void OnDraw(CDC* pDC) override;
    void OnFilePrintPreview();
    void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CWnd* pPreview) override;
};
