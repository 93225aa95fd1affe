// CModelessDialog: a tool window made from its template each time its owner opens it; the object
// outlives the window and is deleted by its owner. OK and Cancel end it as the owner chose:
// without a parent the window hides; with a parent, a notify message 0 destroys the window, any
// other is posted to the parent (wParam 1 for OK, 2 for Cancel or closing) and the parent destroys
// the window. OK whose data exchange refused a value keeps the dialog open and tells nobody.
// A pin button at the top right of the client area flips the pinned flag, which derived dialogs
// read to hold their present view; the window icon follows it. User-interface thread only.
#pragma once

#include "platform/ui/Dialog.h"
#include "widgets/MyButton.h"

// The pin button's control id; templates leave it free.
constexpr int IDC_MODELESS_PIN = 0x7FF0;

class CModelessDialog : public CDialog {
public:
    // pParent receives the notify message (0: none); the dialog's window is not made yet.
    CModelessDialog(UINT nIDTemplate, UINT nNotifyMsg, CWnd* pParent);

    // Makes the window when there is none (FALSE when it cannot be made); it stays hidden unless
    // its template shows it. bResetIcon unpins.
    BOOL CreateModeless(BOOL bResetIcon);
    // Destroys the window, keeping the object; TRUE when there was none.
    BOOL DestroyModeless();
    // The window and pin icons of the pinned flag.
    void UpdateIcon();
    BOOL IsPinned() const { return m_bPinned; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    // Keeps the pin button at the top right when the dialog is resized.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void OnClose();
    void OnPin();

    BOOL m_bPinned = FALSE;
    UINT m_nNotifyMsg;

private:
    DECLARE_MESSAGE_MAP()

    // Cancel and closing: hidden without a parent, else destroyed or told.
    void EndAsCancel();
    void NotifyParent(WPARAM wParam);
    void CreatePinButton();
    void PlacePinButton();

    HICON m_hPinnedIcon;
    HICON m_hUnpinnedIcon;
    HWND m_hWndNotify = nullptr;
    CMyButton m_btnPin;
};
