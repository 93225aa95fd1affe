// CInvestPwdDlg: "選擇投資帳戶", the account chooser of other windows (the alert dialogs take the
// held securities of the account chosen): every account of the program's collection in its
// order, and the password of a protected one, checked on OK. It does not open the account for
// the book: the account stays locked. User-interface thread only.
#pragma once

#include <string>

#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"

class CInvester;

class CInvestPwdDlg : public CDialog {
public:
    explicit CInvestPwdDlg(CWnd* pParent = nullptr);
    ~CInvestPwdDlg() override;

    // After OK: the account chosen; null before.
    CInvester* GetAccount() const { return m_pAccount; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CComboBox m_accounts;
    std::string m_strPassword;
    CInvester* m_pAccount = nullptr;
};
