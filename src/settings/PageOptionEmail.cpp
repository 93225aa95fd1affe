#include "settings/PageOptionEmail.h"

#include "platform/ui/CtrlMessageMap.h"
#include "res/OptionSheetRes.h"
#include "settings/SystemOptions.h"

namespace {

// As the option store keeps them.
constexpr int kTextBytes = 259;
constexpr int kAddressBytes = 4095;

}  // namespace

BEGIN_MESSAGE_MAP(CPageOptionEmail, CPropertyPage)
    ON_BN_CLICKED(IDC_MAIL_TEST, OnTest)
END_MESSAGE_MAP()

CPageOptionEmail::CPageOptionEmail() : CPropertyPage(IDD_PAGE_OPTION_EMAIL), m_mail(g_Options.EMail) {}

BOOL CPageOptionEmail::OnInitDialog()
{
    m_mail.m_settings = g_Options.EMail;
    const BOOL result = CPropertyPage::OnInitDialog();
    if (CWnd* pTest = GetDlgItem(IDC_MAIL_TEST))
        pTest->EnableWindow(GetMailSender() ? TRUE : FALSE);
    return result;
}

void CPageOptionEmail::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    tagEMAIL_OPTIONS& s = m_mail.m_settings;
    const struct {
        int nID;
        std::string& text;
        int nMaxBytes;
    } texts[] = {{IDC_MAIL_SMTP, s.strSmtp, kTextBytes},         {IDC_MAIL_POP3, s.strPop3, kTextBytes},
                 {IDC_MAIL_ACCOUNT, s.strAccount, kTextBytes},   {IDC_MAIL_PASSWORD, s.strPassword, kTextBytes},
                 {IDC_MAIL_FROM, s.strFrom, kTextBytes},         {IDC_MAIL_TO, s.strTo, kAddressBytes},
                 {IDC_MAIL_CC, s.strCc, kAddressBytes},          {IDC_MAIL_BCC, s.strBcc, kAddressBytes}};
    for (const auto& t : texts) {
        DDX_Text(pDX, t.nID, t.text);
        DDV_MaxChars(pDX, t.text, t.nMaxBytes);
    }
    DDX_Check(pDX, IDC_MAIL_NEED_AUTH, s.bSmtpNeedAuth);
    DDX_Check(pDX, IDC_MAIL_FORMULA_SEND, s.bFmlSendMail);
    DDX_Text(pDX, IDC_MAIL_SUBJECT, m_mail.m_strSubject);
    DDX_Text(pDX, IDC_MAIL_BODY, m_mail.m_strBody);
}

void CPageOptionEmail::OnTest()
{
    if (UpdateData(TRUE))
        m_mail.SendTest();
}

BOOL CPageOptionEmail::OnApply()
{
    g_Options.EMail = m_mail.m_settings;
    return TRUE;
}
