// CStkNameEditDlg: "編輯股票代碼及名稱", where the data manager edits a security's code, name and
// letter shortcut. Typing the name renews the shortcut from its initials; OK refuses a code or
// name that is empty or longer (in code page 950 bytes, as stored) than its largest length.
// User-interface thread only.
#pragma once

#include <string>

#include "widgets/OkCancelDlg.h"

class CStkNameEditDlg : public COkCancelDlg {
public:
    explicit CStkNameEditDlg(CWnd* pParentWnd = nullptr);

    // Read after OK; the caller may set them and the largest lengths before DoModal.
    std::string m_strCode;
    std::string m_strName;
    std::string m_strShortCode;
    int m_nMaxCodeLength = 6;
    int m_nMaxNameLength = 8;

    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnNameChange();
    DECLARE_MESSAGE_MAP()
};
