// CMessageBoxDlg: the layer's message box, a dialog built in code: the icon of the MB_ICON*
// style, the text, and the buttons of the MB_* type with the default of MB_DEFBUTTON*. DoModal
// answers with the ID* of the button chosen. A button answers to the key its text names, with
// or without Alt ("是(&Y)" to Y); Escape and closing answer Cancel where the box has it, else No
// (OK for a box with only OK), and are refused otherwise. The user-interface service's message
// boxes are these. User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/gdi/Font.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Static.h"

class CMessageBoxDlg : public CDialog {
    DECLARE_DYNAMIC(CMessageBoxDlg)

public:
    // An empty caption takes the program's name.
    CMessageBoxDlg(const std::string& text, const std::string& caption, UINT nType, CWnd* pParentWnd = nullptr);
    ~CMessageBoxDlg() override;

    // The buttons of a box type: their ids and texts, in order.
    struct Choice {
        int id;
        std::string text;
    };
    static std::vector<Choice> ChoicesOf(UINT nType);
    // The id Escape answers with, 0 when the box has none.
    static int EscapeAnswerOf(UINT nType);
    // The key a button's text names after "&", upper case; 0 when it names none.
    static UINT MnemonicOf(const std::string& text);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // A box the program ends answers as Escape does, a question without that answer No: the
    // answer that does the least.
    int EndedAnswer() const override;

    // Platform side, for tests: presses the button with this id.
    void Choose(int nID);
    const std::string& GetText() const { return m_strText; }

protected:
    BOOL BuildWindow(CWnd* pOwner) override;
    // The buttons' ids and texts; CQuestionDlg gives its own.
    virtual std::vector<Choice> Choices() const;
    virtual int DefaultIndex() const;
    virtual int EscapeAnswer() const;

    std::string m_strText;
    std::string m_strCaption;
    UINT m_nType;

private:
    CFont m_font;
    HICON m_hIcon = nullptr;  // owned
    CStatic m_icon;
    CStatic m_label;
    std::vector<std::unique_ptr<CButton>> m_buttons;
};
