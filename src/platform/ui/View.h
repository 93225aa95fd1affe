// CView: a window that shows a document in a frame. It paints through OnDraw (WM_PAINT with
// OnPrepareDC first), hears of the document's changes through OnUpdate, gets its first update
// (OnInitialUpdate) when its frame is shown, and passes the commands it does not handle to its
// document. Printing runs OnPrint once per page into a PDF file; the preview draws the same pages
// into images shown in a window. A view deletes itself after its window is destroyed.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/PrintInfo.h"
#include "platform/ui/Wnd.h"

class CDocument;
class CFrameWnd;
class QImage;

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)

public:
    CView();
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    virtual void OnDraw(CDC* pDC) = 0;
    virtual void OnInitialUpdate();
    // The default repaints the view.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    // The default gives an activated view the input focus.
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd);
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);

    // ---- printing
    // The default calls DoPreparePrinting.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    // Asks for the PDF file to print to (not for a preview, nor when one is given); FALSE when
    // the user cancels.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    // The default draws the page with OnDraw.
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // Called when the preview window closes.
    virtual void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CWnd* pPreview);
    // Closes the preview windows of this view's pages; FALSE when none was open.
    BOOL ClosePrintPreview();
    // The handlers of ID_FILE_PRINT, ID_FILE_PRINT_DIRECT and ID_FILE_PRINT_PREVIEW, for derived
    // views' message maps.
    void OnFilePrint();
    void OnFilePrintPreview();
    // The preview in a window of its own (pHost null) or over the client area of pHost until it
    // closes; FALSE, nothing shown, when preparing was refused or no page came out (the
    // command-failure message is shown then).
    BOOL DoPrintPreview(CFrameWnd* pHost);
    // Prints every page into the PDF file; FALSE when it could not be written.
    BOOL PrintToFile(LPCTSTR lpszPdfPath);
    // Draws the pages of a preview into images (A4 at 96 pixels per inch); the number of pages.
    int RenderPreviewPages(CPrintInfo& info, std::vector<QImage>& pages);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    void PostNcDestroy() override;
    BOOL PrintPages(CDC& dc, CPrintInfo& info, const CRect& page);

    int OnCreate(LPCREATESTRUCT lpcs);
    void OnDestroy();
    void OnPaint();
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    CDocument* m_pDocument = nullptr;

private:
    friend class CDocument;
};
