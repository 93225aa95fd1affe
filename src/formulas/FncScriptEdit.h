// CFncScriptEdit: the edit control in which formula source is written (the layer's rich edit):
// it colours the text by token class while the user types (CScriptScanner), rescanning only the
// lines an edit touched and the rest only when the block-comment depth after them changed, as
// the comment markers tell; colouring never enters the undo history. It shows the help of the
// built-in function under the resting pointer in a tip, offers the edit menu (menu 160) on a
// right click and inserts tab characters. Pasted text comes in plain (the layer's paste) and the
// clipboard is left alone. Owners subclass their control and call Init once.
// User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "formulas/ScriptScanner.h"
#include "platform/ui/RichEditCtrl.h"
#include "widgets/MyTipWnd.h"

// What the protection notice before an edit says is coming.
enum EditChangeKind : int {
    EDIT_CHANGE_NONE = 0,
    EDIT_CHANGE_OTHER = 1,
    EDIT_CHANGE_TYPING = 2,
    EDIT_CHANGE_DELETE = 3,
    EDIT_CHANGE_BACKSPACE = 4,
    EDIT_CHANGE_CUT = 5,
    EDIT_CHANGE_PASTE = 6,
    EDIT_CHANGE_MOVE = 7,  // a paste right after a cut of the same edit (text dragged)
};

struct tagSCRIPT_STYLE {
    int nClass;
    COLORREF crColor;
    int bBold;
};

class CFncScriptEdit : public CRichEditCtrl {
    DECLARE_DYNAMIC(CFncScriptEdit)

public:
    static constexpr int kTextLimit = 262144;
    static constexpr UINT kEditMenu = 160;

    CFncScriptEdit();
    ~CFncScriptEdit() override;

    void Init();
    // Selects the bytes [start, end) of source, the edit's text as UTF-8 (a compiler's error
    // place), clamped to the text.
    void SelectSourceBytes(const std::string& source, int start, int end);
    void FormatAll();
    void FormatTextLines(LONG start, LONG end);
    // Colours [start, end) from the comment depth at its start; depth becomes the one at its end.
    void FormatTextRange(int& depth, LONG start, LONG end);

    bool IsFunctionWord(std::u16string_view word) const { return m_scanner.IsFunctionWord(word); }
    bool IsKeywordWord(std::u16string_view word) const { return m_scanner.IsKeywordWord(word); }
    // The style of a token class; plain text for any other.
    static const tagSCRIPT_STYLE& StyleOf(int tokenClass);
    const std::vector<tagCOMMENT_MARKER>& GetMarkers() const { return m_markers; }
    // The text of the tip last offered for the pointer.
    const std::string& GetTipText() const { return m_strTipText; }
    // The byte offset, in the UTF-8 window text, of the last byte of character index (which
    // counts a line break once); -1 beyond the text.
    static int TipByteOffset(const std::string& windowText, int index);

    int m_bChanged = 0;  // set by every edit outside a recolouring

protected:
    void OnProtected(NMHDR* pNMHDR, LRESULT* pResult);
    void OnChange();
    void OnSelChange(NMHDR* pNMHDR, LRESULT* pResult);
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDlgCode(WPARAM wParam, LPARAM lParam);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();
    void OnEditClear();
    void OnEditSelectAll();

private:
    DECLARE_MESSAGE_MAP()

    std::u16string RangeText(LONG start, LONG end);
    void ColourTokens(LONG start, std::u16string_view text, const std::vector<tagSCRIPT_TOKEN>& tokens);
    void MergeMarkers(LONG start, LONG end, const std::vector<tagCOMMENT_MARKER>& found);
    static int MarkerStep(const tagCOMMENT_MARKER& marker, char16_t open);

    CScriptScanner m_scanner;
    int m_bFormatting = 0;
    int m_nChangeKind = EDIT_CHANGE_NONE;
    LONG m_nChangeStart = 0;
    LONG m_nChangeEnd = 0;
    LONG m_nLastLength = 0;
    std::vector<tagCOMMENT_MARKER> m_markers;  // absolute positions, ascending
    CMyTipWnd m_tip;
    std::string m_strTipText;
};
