// CSplitEditDlg: the modal editor of one ex-rights record of a security (its date and terms),
// with a guess of the terms from the day bars. OK writes the record to the security, replacing
// one of the same day, or, when a modified record was emptied and the user agrees, removes it;
// then the market is marked modified and the views are told. The caller keeps the security;
// user-interface thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/base/Clock.h"
#include "platform/ui/Dialog.h"
#include "widgets/MyButton.h"

class CStk;

class CSplitEditDlg : public CDialog {
public:
    explicit CSplitEditDlg(CWnd* pParentWnd = nullptr);

    // Before DoModal: the security and the day; the texts show the record of that day, if any.
    void SetRecord(const std::shared_ptr<CStk>& stk, time32_t date);
    // Adding refuses an empty record; modifying offers to remove it. Modifying until set.
    void SetNewRecord(bool isNew) { m_bNewRecord = isNew; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    // The terms that make the day's open meet the previous close, shown but not stored.
    void OnGuess();

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    DECLARE_MESSAGE_MAP()

    CMyButton m_btnOK;
    CMyButton m_btnCancel;
    std::shared_ptr<CStk> m_pStk;
    time32_t m_tDate;
    std::string m_strBonus;     // dollars of stock dividend a share: bonus shares x 10
    std::string m_strCash;      // cash dividend a share
    std::string m_strEmployee;  // employee-bonus shares in percent
    std::string m_strPrice;     // subscription price
    bool m_bNewRecord = false;
};
