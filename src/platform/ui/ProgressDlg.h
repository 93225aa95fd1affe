// CProgressDlg: the progress window of the user-interface service: a text, a progress bar and a
// Cancel button that marks the work cancelled (the worker asks IsCancelled, from any thread).
// Modeless; it keeps the rest of the program from input while it shows, and owns the modal
// dialogs opened meanwhile (CDialog::ModalOwner). The other calls are for the user-interface
// thread only.
#pragma once

#include <atomic>
#include <string>

#include "platform/gdi/Font.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/Static.h"

class CProgressDlg : public CDialog {
    DECLARE_DYNAMIC(CProgressDlg)

public:
    CProgressDlg() = default;

    // Shows the window with the text and the range; FALSE when it could not be made.
    BOOL Begin(const std::string& text, int nLower, int nUpper, CWnd* pOwner = nullptr);
    void SetRange(int nLower, int nUpper);
    void SetPos(int nPos);
    void Step(int nDelta);
    int GetPos() const;
    void SetText(const std::string& text);
    bool IsCancelled() const { return m_bCancelled; }
    void End();

    void OnCancel() override;

protected:
    BOOL BuildWindow(CWnd* pOwner) override;

private:
    std::string m_strText;
    int m_nLower = 0;
    int m_nUpper = 100;
    std::atomic<bool> m_bCancelled{false};
    CFont m_font;
    CStatic m_label;
    CProgressCtrl m_bar;
    CButton m_cancel;
};
