// CInputDlg: the modal one-line input of group, template and block names, counts and
// passwords: a caption, a prompt and one edit, masked in password mode. With name checking OK
// refuses what cannot name a file and keeps the dialog open. The dialog keeps the text only
// for its caller. User-interface thread only.
#pragma once

#include <string>

#include "widgets/OkCancelDlg.h"
#include "settings/TextInput.h"

class CInputDlg : public COkCancelDlg {
public:
    explicit CInputDlg(BOOL bPassword = FALSE, CWnd* pParentWnd = nullptr);

    // Before DoModal.
    void SetTitle(const std::string& title) { m_input.m_strTitle = title; }
    void SetPrompt(const std::string& prompt) { m_input.m_strPrompt = prompt; }
    void SetText(const std::string& text) { m_input.m_strText = text; }
    void SetNameCheck(bool check) { m_input.m_bNameCheck = check; }

    // After IDOK. GetPassword is empty outside password mode.
    const std::string& GetText() const { return m_input.m_strText; }
    std::string GetPassword() const { return m_input.m_bPassword ? m_input.m_strText : std::string(); }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CTextInput m_input;
};
