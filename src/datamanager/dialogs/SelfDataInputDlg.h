// CSelfDataInputDlg: "添加自定義數據" (dialog 1508): one new value of a self-defined set, for a
// security (its label typed or picked) or, in date mode, for a day. OK needs a value and, outside
// date mode, a known security. User-interface thread only.
#pragma once

#include <string>

#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"
#include "platform/ui/DateTimeCtrl.h"
#include "widgets/OkCancelDlg.h"

class CSelfDataInputDlg : public COkCancelDlg {
public:
    static constexpr int kLabelChars = 12;
    static constexpr int kValueChars = 243;

    explicit CSelfDataInputDlg(bool dateMode, CWnd* pParentWnd = nullptr);

    // After IDOK.
    const StkHandle& GetStock() const { return m_stk; }
    time32_t GetDate() const { return m_tDate; }
    const std::string& GetValueText() const { return m_strValue; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnPick();

private:
    DECLARE_MESSAGE_MAP()

    bool m_bDateMode;
    std::string m_strLabel;
    std::string m_strValue;
    StkHandle m_stk;
    time32_t m_tDate = 0;
    CDateTimeCtrl m_date;
};
