// CWarningDlg: the consent to the terms of use of the quote information (dialog IDD_WARNING):
// IDOK for "同意", IDCANCEL for "不同意", the default. User-interface thread only.
#pragma once

#include "platform/ui/Dialog.h"

class CWarningDlg : public CDialog {
public:
    explicit CWarningDlg(CWnd* pParent = nullptr);
};
