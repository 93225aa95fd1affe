// CSeleFmlDlg: the modal formula picker (dialog 361, "選擇指標") on the formula-and-condition page:
// the callers set the kind filter (64 indicators, 256 every formula kind, 1024 and 2048 for the
// analysis tools) and may preset a condition and ask for the display choices; after IDOK
// GetCondition gives the formula, output line, period and parameter values, and
// GetSelectedFormula the formula. User-interface thread only.
#pragma once

#include "settings/pickers/SeleFormulaDlg.h"

class CSeleFmlDlg : public CSeleFormulaDlg {
public:
    explicit CSeleFmlDlg(CWnd* pParent = nullptr);

    void OnOK() override;
    void OnCancel() override { EndDialog(IDCANCEL); }
    // A modal dialog: Enter and Escape press its buttons.
    BOOL PreTranslateMessage(MSG* pMsg) override { return CDialog::PreTranslateMessage(pMsg); }
};
