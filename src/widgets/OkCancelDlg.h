// COkCancelDlg: the base of the program's small modal dialogs: its OK and Cancel are the
// semi-flat buttons with the tick and cross pictures, and a refused field is told to the user
// and given the focus. Derived dialogs call the base's DoDataExchange and OnInitDialog.
// User-interface thread only.
#pragma once

#include <string>

#include "platform/ui/Dialog.h"
#include "widgets/MyButton.h"

class COkCancelDlg : public CDialog {
public:
    COkCancelDlg(UINT nIDTemplate, CWnd* pParentWnd);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Shows the message and moves the focus to control nIDC; the dialog stays open.
    void RefuseField(int nIDC, const std::string& text);

private:
    CMyButton m_btnOK;
    CMyButton m_btnCancel;
};
