// CFmlSearchDlg: "尋找公式" (dialog 1519), the search of a formula tree by name: each "尋找"
// (then "下一個") selects the next formula item whose text holds the upper-cased search text;
// the dialog stays open until "關閉". The caller sets the tree before DoModal. User-interface
// thread only.
#pragma once

#include <string>

#include "platform/ui/Dialog.h"
#include "widgets/MyButton.h"

class CFmlTreeWnd;

class CFmlSearchDlg : public CDialog {
public:
    explicit CFmlSearchDlg(CWnd* pParent = nullptr);

    CFmlTreeWnd* m_pTree = nullptr;
    std::string m_strText;

    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CMyButton m_btnFind;
    CMyButton m_btnClose;
};
