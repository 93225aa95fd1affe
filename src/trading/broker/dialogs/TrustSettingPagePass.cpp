/*
 * Changes an account password through the order link of one slot. OnConfirm reads the edits,
 * compares the two new entries, checks the link and hands over the request, then wipes the members
 * and the edits. A refusal on the way returns early and keeps the texts for another try.
 */
#include "trading/broker/dialogs/TrustSettingPagePass.h"

#include <algorithm>

#include "platform/sys/MessageMap.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "res/TrustSettingRes.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/OrderSocket.h"

IMPLEMENT_DYNAMIC(CTrustSettingPagePass, CPropertyPage)

BEGIN_MESSAGE_MAP(CTrustSettingPagePass, CPropertyPage)
    ON_BN_CLICKED(IDC_TSP_CONFIRM, OnConfirm)
END_MESSAGE_MAP()

CTrustSettingPagePass::CTrustSettingPagePass(int nSlot) : CPropertyPage(IDD_TRUST_SETTING_PASS), m_nSlot(nSlot) {}

CTrustSettingPagePass::~CTrustSettingPagePass()
{
    ClearTexts();
}

void CTrustSettingPagePass::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_TSP_KIND, m_nKind);
    DDX_Text(pDX, IDC_TSP_OLD, m_oldPassword);
    DDX_Text(pDX, IDC_TSP_NEW, m_newPassword);
    DDX_Text(pDX, IDC_TSP_REPEAT, m_repeatPassword);
}

BOOL CTrustSettingPagePass::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_TSP_KIND))) {
        // The order is the value sent: index 0 must stay kTradingPassword and index 1
        // kFundsPassword.
        combo->AddString("交易密碼");
        combo->AddString("資金密碼");
    }
    UpdateData(FALSE);
    return TRUE;
}

void CTrustSettingPagePass::OnConfirm()
{
    if (!UpdateData(TRUE))
        return;
    if (m_newPassword != m_repeatPassword) {
        AfxMessageBox("兩次輸入密碼不一致，請重新輸入", MB_OK | MB_ICONWARNING);
        return;
    }
    // The link is fetched only after the slot's check succeeds; a null link ends the request with
    // the texts kept.
    COrderSocket* link = CheckOrderLink(m_nSlot, true) != 0 ? GetOrderLink(m_nSlot) : nullptr;
    if (link == nullptr)
        return;
    link->ChangePassword(m_nKind, m_oldPassword, m_newPassword);
    ClearTexts();
    // Writes the emptied strings into the edits, which would otherwise still hold the passwords.
    UpdateData(FALSE);
}

void CTrustSettingPagePass::ClearTexts()
{
    for (std::string* text : {&m_oldPassword, &m_newPassword, &m_repeatPassword}) {
        // Overwritten before clear(), which resets the length without having to erase the
        // characters in the buffer.
        std::fill(text->begin(), text->end(), '\0');
        text->clear();
    }
}
