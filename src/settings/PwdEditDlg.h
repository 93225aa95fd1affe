// CPwdEditDlg: the modal name and password dialog: a new account ("新建帳戶": name and new
// password) or a change ("設定密碼": the old password first); outside the account form the
// name row gives way to the caller's prompt (the start-up password). The password edits are
// masked; the dialog keeps what was typed only for its caller. User-interface thread only.
#pragma once

#include <string>

#include "settings/AccountPassword.h"
#include "widgets/OkCancelDlg.h"

class CPwdEditDlg : public COkCancelDlg {
public:
    explicit CPwdEditDlg(BOOL bNew, CWnd* pParentWnd = nullptr);

    // Before DoModal.
    void SetAccountForm(bool account) { m_entry.m_bAccount = account; }
    void SetPrompt(const std::string& prompt) { m_strPrompt = prompt; }
    void SetName(const std::string& name) { m_entry.m_strName = name; }
    // The change form asks it about the old password; without one no old password is tested.
    void SetOldPasswordCheck(CAccountPassword::PasswordCheck check) { m_entry.m_checkOld = std::move(check); }

    // After IDOK.
    const std::string& GetName() const { return m_entry.m_strName; }
    const std::string& GetPassword() const { return m_entry.m_strNewPassword; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void HideRow(int nLabel, int nEdit);

    CAccountPassword m_entry;
    std::string m_strPrompt;
};
