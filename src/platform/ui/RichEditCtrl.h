// CRichEditCtrl: the rich edit control over QTextEdit: text with character formats (face, size
// in twips, bold, italic, underline, strike-out, colour, background, protected), paragraph
// tab stops, selection by character ranges, a background colour, and plain text streams in and
// out. Character positions count characters (UTF-16 units) with one for each line break; the
// window text ends its lines with "\r\n". With the event mask it sends EN_CHANGE (text
// changes, not format changes), EN_SELCHANGE (SELCHANGE) and, before the user or the program
// changes protected text, EN_PROTECTED (ENPROTECTED; a nonzero answer refuses the change).
// A new format of characters or a new paragraph alignment sets the modified flag as a text
// change does. Rich text (SF_RTF) streams carry a subset of the format: fonts, colours, bold,
// italic, underline, strike-out, size and paragraphs with their alignment; a rich stream that
// holds no RTF is read as code page 950 text. User-interface thread only.
#pragma once

#include <string>

#include "platform/base/Point.h"
#include "platform/ui/NativeCtrl.h"
#include "platform/ui/RichEditDefs.h"

class CDC;
class QString;
class QTextCharFormat;
class QTextDocument;

class CRichEditCtrl : public CNativeCtrl {
    DECLARE_DYNAMIC(CRichEditCtrl)

public:
    CRichEditCtrl() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void GetSel(CHARRANGE& cr) const;
    void GetSel(LONG& nStartChar, LONG& nEndChar) const;
    void SetSel(CHARRANGE& cr);
    // nEndChar -1 selects to the end.
    void SetSel(LONG nStartChar, LONG nEndChar);
    std::string GetSelText() const;
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
    void HideSelection(BOOL bHide, BOOL bPerm);
    WORD GetSelectionType() const;

    DWORD GetDefaultCharFormat(CHARFORMAT& cf) const;
    DWORD GetSelectionCharFormat(CHARFORMAT& cf) const;
    BOOL SetDefaultCharFormat(CHARFORMAT& cf);
    BOOL SetSelectionCharFormat(CHARFORMAT& cf);
    BOOL SetWordCharFormat(CHARFORMAT& cf);
    // A format shown over [nStart, nEnd) for display, such as the colouring of source text: it
    // replaces the display format there, leaves the text's own formats and the selection alone
    // and is no change of the text, so it never enters the undo history. The selection's format
    // (EM_GETCHARFORMAT) reports it; a paragraph's display formats stay until set again.
    // While redrawing is held (SetRedraw(FALSE)) the text is laid out anew once, at the release.
    BOOL SetRangeFormat(LONG nStart, LONG nEnd, const CHARFORMAT& cf);
    DWORD GetParaFormat(PARAFORMAT& pf) const;
    BOOL SetParaFormat(PARAFORMAT& pf);
    COLORREF SetBackgroundColor(BOOL bSysColor, COLORREF cr);
    DWORD GetEventMask() const;
    DWORD SetEventMask(DWORD dwEventMask);
    // In characters; 0 lifts the limit.
    void LimitText(LONG nChars = 0);
    LONG GetTextLength() const;

    int GetLineCount() const;
    int LineIndex(int nLine = -1) const;
    int LineLength(int nLine = -1) const;
    LONG LineFromChar(LONG nIndex) const;
    int GetFirstVisibleLine() const;
    void LineScroll(int nLines, int nChars = 0);
    int CharFromPos(CPoint pt) const;
    CPoint PosFromChar(UINT nChar) const;

    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);
    BOOL CanUndo() const;
    BOOL Undo();
    BOOL CanRedo() const;
    BOOL Redo();
    void EmptyUndoBuffer();
    UINT SetUndoLimit(UINT nLimit);
    BOOL CanPaste(UINT nFormat = 0) const;
    void Copy();
    void Cut();
    void Paste();
    void Clear();
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);

    // SF_TEXT or SF_RTF, with SFF_SELECTION for the selection only; the characters moved.
    LONG StreamIn(int nFormat, EDITSTREAM& es);
    LONG StreamOut(int nFormat, EDITSTREAM& es);

    // Printing: lays a copy of the text from nFirstChar on out at the width of rcPage (logical
    // units of pDC) and, with bDraw, draws as much as fits into it; the first character that did
    // not fit (the text length when all did; at least one line goes on each page). crText, when
    // not CLR_INVALID, is the colour of all the copy's text. The control stays as it was.
    LONG FormatRange(CDC* pDC, const RECT& rcPage, LONG nFirstChar, BOOL bDraw, COLORREF crText = CLR_INVALID) const;

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Platform side.
    void TextChanged();
    void SelectionChanged();
    void TakeContents(const CRichEditCtrl& from);

protected:
    QWidget* MakeWidget(const CREATESTRUCT& cs) override;
    void ShowText(const std::string& text) override;
    UINT CtlColorMessage() const override;

private:
    bool MayChange(UINT message, WPARAM wParam, LPARAM lParam, LONG nStart, LONG nEnd);
    bool IsProtected(LONG nStart, LONG nEnd) const;
    void ApplyFormat(const CHARFORMAT& cf, LONG nStart, LONG nEnd);
    void FillFormat(CHARFORMAT& cf, const QTextCharFormat& format) const;
    std::string PlainText() const;
    void LayOutDisplayFormats();

    DWORD m_dwEventMask = 0;
    LONG m_nLimit = 0;
    bool m_bModified = false;
    bool m_bQuiet = false;
    bool m_bDefaultProtected = false;
    std::string m_lastText;
    bool m_bHoldLayout = false;  // redrawing held: display formats are laid out on its release
    LONG m_nDirtyStart = -1;     // the range of display formats set and not laid out yet
    LONG m_nDirtyEnd = -1;
};
