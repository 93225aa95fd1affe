// CRichView: the document view of the windows that show a text file (news, company texts, account
// memos): a rich edit control over the whole view with the program's default font, page margins,
// context menu, paragraph alignment, printing and preview, loading and saving as plain text (code page 950, the
// default) or as rich text (the memo view). Printing prints a copy of the text, so the text's
// formats, colours and modified flag stay as they were. Derived views set m_bPlainText before the
// window is made. User-interface thread only.
#pragma once

#include <vector>

#include "platform/ui/RichEditCtrl.h"
#include "platform/ui/View.h"

class CArchive;
class CCmdUI;

class CRichView : public CView {
    DECLARE_DYNCREATE(CRichView)

public:
    static constexpr UINT kContextMenu = 152;
    static constexpr LONG kFormatHeight = 240;  // twips: 12 points
    static constexpr UINT kIdEdit = 1;

    CRichView();

    CRichEditCtrl& GetRichEditCtrl() { return m_edit; }
    // The plain or the rich default format for all the text and what is typed; caret at the
    // start, no undo, not modified.
    void SetDefaultFormat(BOOL bPlain);
    // The selection's colour; -1 for the system's window text colour.
    void SetTextColor(COLORREF color);
    // The text (or the selection) from or to the archive: code page 950 text in plain mode, rich
    // text otherwise. A load that cannot read the whole file keeps what was read and throws the
    // file exception.
    virtual void Stream(CArchive& ar, BOOL bSelection);
    // The context menu at a screen point; FALSE lets the default processing run.
    virtual BOOL ShowContextMenu(int x, int y);

    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;

    BOOL m_bPlainText = TRUE;
    CRect m_rectMargin{1000, 500, 1000, 100};  // twips: left, top, right, bottom

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();
    void OnFormatFont();
    void OnParaLeft();
    void OnParaCenter();
    void OnParaRight();
    void OnUpdateParaLeft(CCmdUI* pCmdUI);
    void OnUpdateParaCenter(CCmdUI* pCmdUI);
    void OnUpdateParaRight(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    void BuildFormats();
    // The paragraphs of the selection take the alignment (PFA_*).
    void SetParaAlignment(WORD wAlignment);
    // Marks the command of the caret's paragraph's alignment; greyed on a read-only text.
    void UpdateParaAlignment(CCmdUI* pCmdUI, WORD wAlignment);
    // The margins in device units of the context.
    CRect DeviceMargins(CDC* pDC) const;
    void DrawMarginLines(CDC* pDC, const CRect& page, const CRect& margins) const;

    CRichEditCtrl m_edit;
    PARAFORMAT m_paraFormat{};
    CHARFORMAT m_cfRich{};
    CHARFORMAT m_cfPlain{};
    std::vector<LONG> m_pageStarts;  // the first character of each page printed so far
};
