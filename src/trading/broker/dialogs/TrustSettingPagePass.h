// CTrustSettingPagePass: the order settings sheet's password page ("修改密碼", template 465):
// the trading or funds password of the order pane's account changed at its order server. The
// texts live only in the masked edits and this page, and are cleared once sent.
#pragma once

#include <string>

#include "platform/ui/PropertyPage.h"

class CTrustSettingPagePass : public CPropertyPage {
    DECLARE_DYNAMIC(CTrustSettingPagePass)

public:
    static constexpr int kTradingPassword = 0;
    static constexpr int kFundsPassword = 1;

    // nSlot: the account slot of the order pane.
    explicit CTrustSettingPagePass(int nSlot);
    ~CTrustSettingPagePass() override;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnConfirm();

private:
    DECLARE_MESSAGE_MAP()

    void ClearTexts();

    int m_nSlot;
    int m_nKind = kTradingPassword;
    std::string m_oldPassword;
    std::string m_newPassword;
    std::string m_repeatPassword;
};
