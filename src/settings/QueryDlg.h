// CQueryDlg: the modal question of imports with four answers: "全都是", "是" and "否" close it
// with IDOK and a result, "取消" (and Escape) with IDCANCEL. User-interface thread only.
#pragma once

#include <string>

#include "platform/ui/Dialog.h"
#include "widgets/MyButton.h"

class CQueryDlg : public CDialog {
public:
    static constexpr int kYes = 1;
    static constexpr int kNo = 2;
    static constexpr int kYesToAll = 3;

    explicit CQueryDlg(CWnd* pParentWnd = nullptr);

    void SetText(const std::string& text) { m_strText = text; }
    // After IDOK: kYesToAll, kYes or kNo; 0 otherwise.
    int GetResult() const { return m_nResult; }

    BOOL OnInitDialog() override;
    void OnYesToAll() { Answer(kYesToAll); }
    void OnYes() { Answer(kYes); }
    void OnNo() { Answer(kNo); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    DECLARE_MESSAGE_MAP()

    void Answer(int result);

    CMyButton m_btnYesToAll;
    CMyButton m_btnYes;
    CMyButton m_btnNo;
    CMyButton m_btnCancel;
    std::string m_strText;
    int m_nResult = 0;
};
