// CEdit: the edit control, single-line over QLineEdit and multi-line (ES_MULTILINE) over
// QPlainTextEdit, with password, read-only, number-only and centred or right-aligned forms. It
// sends EN_CHANGE (single-line: also for SetWindowText; multi-line: only for the user's edits),
// EN_UPDATE, EN_SETFOCUS, EN_KILLFOCUS and EN_MAXTEXT. Positions count characters (UTF-16
// units); in a multi-line edit a line break counts two, as its "\r\n" does in the window text.
// The text limit counts bytes of the code page 950 form, as the stored texts do. Members go
// through the EM_* messages, so program classes can take them first. User-interface thread only.
#pragma once

#include "platform/base/Point.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/NativeCtrl.h"

class QString;

class CEdit : public CNativeCtrl {
    DECLARE_DYNAMIC(CEdit)

public:
    CEdit() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    DWORD GetSel() const;
    void GetSel(int& nStartChar, int& nEndChar) const;
    void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE);
    // nEndChar -1 selects to the end; nStartChar -1 removes the selection.
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
    void Clear();
    void Copy();
    void Cut();
    void Paste();
    BOOL Undo();
    BOOL CanUndo() const;
    void EmptyUndoBuffer();

    // nChars 0: no limit beyond the largest text.
    void LimitText(int nChars = 0);
    void SetLimitText(UINT nMax);
    UINT GetLimitText() const;
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    // 0 shows the text.
    void SetPasswordChar(TCHAR ch);
    TCHAR GetPasswordChar() const;
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);

    int GetLineCount() const;
    // nLine -1: the line of the caret.
    int LineIndex(int nLine = -1) const;
    int LineLength(int nLine = -1) const;
    int LineFromChar(int nIndex = -1) const;
    // Copies up to nMaxLength bytes of line nIndex (not zero-terminated); the bytes copied.
    int GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const;
    int GetFirstVisibleLine() const;
    void LineScroll(int nLines, int nChars = 0);
    // LOWORD the character nearest to the point (client coordinates), HIWORD its line.
    int CharFromPos(CPoint pt) const;

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Platform side.
    bool IsMultiLine() const;
    // Whether text may become newText within the limit; says EN_MAXTEXT when not.
    bool AcceptsLength(const QString& newText);
    void UserEdited();
    void TakeContents(const CEdit& from);

protected:
    QWidget* MakeWidget(const CREATESTRUCT& cs) override;
    void ShowText(const std::string& text) override;
    UINT CtlColorMessage() const override;

private:
    // Conversions between window positions (line breaks count two) and widget positions.
    int ToWidgetPos(int pos) const;
    int ToWindowPos(int pos) const;
    QString WidgetText() const;
    void SelectRange(int nStart, int nEnd);
    void Selection(int* pStart, int* pEnd) const;
    void ReplaceSelection(const QString& text);
    void ApplyReadOnlyLook();

    UINT m_nLimit = 32767;
    bool m_bModified = false;
    bool m_bShowing = false;
    TCHAR m_chPassword = '*';
};
