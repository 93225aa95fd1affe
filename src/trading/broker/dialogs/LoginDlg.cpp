#include "trading/broker/dialogs/LoginDlg.h"

#include <algorithm>

#include "app/QuoteLogin.h"
#include "app/shell/ShowMyMsgBox.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/VirtualKeys.h"
#include "res/BrokerDialogRes.h"
#include "settings/ProxySettingDlg.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/OrderSocket.h"
#include "trading/orderlink/TrustData.h"
#include "trading/orderlink/TrustMessages.h"

namespace {

constexpr UINT WM_TRADE_LIST_DOWNLOADED = WM_USER + 300;
// The window shows after WM_SHOWWINDOW: the focus is given once it does.
constexpr UINT WM_LOGIN_FOCUS_CLIENT_ID = WM_USER + 301;

tagCONNECTOR_PROXY ConnectorProxy(const tagPROXY_SETTINGS& settings)
{
    return {settings.nType, settings.strHost, settings.nPort, settings.strUser, settings.strPassword};
}

void Wipe(std::string& text)
{
    std::fill(text.begin(), text.end(), '\0');
    text.clear();
}

}  // namespace

BEGIN_MESSAGE_MAP(CLoginDlg, CDialog)
    ON_WM_SHOWWINDOW()
    ON_WM_DESTROY()
    ON_CBN_SELCHANGE(IDC_LOGIN_SERVER, OnServerChange)
    ON_BN_CLICKED(IDC_LOGIN_PROXY, OnProxySettings)
    ON_MESSAGE(WM_TRUST_SYSMSG, OnTrustSysMsg)
    ON_MESSAGE(WM_TRADE_LIST_DOWNLOADED, OnListDownloaded)
    ON_MESSAGE(WM_LOGIN_FOCUS_CLIENT_ID, OnFocusClientId)
END_MESSAGE_MAP()

CLoginDlg::CLoginDlg(CWnd* pParent) : CDialog(IDD_LOGIN, pParent) {}

CLoginDlg::~CLoginDlg()
{
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
    Wipe(m_strPassword);
    Wipe(m_proxy.strPassword);
}

BOOL CLoginDlg::CreateModeless()
{
    return GetSafeHwnd() != nullptr || Create(IDD_LOGIN, m_pParentWnd);
}

CTrustAccount* CLoginDlg::CurrentAccount()
{
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    return data != nullptr ? data->GetAccount(data->m_nCurAccount) : nullptr;
}

int CLoginDlg::CurrentSlot()
{
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    const int nSlot = data != nullptr ? data->m_nCurAccount : 0;
    return nSlot >= 0 && nSlot < CTrustData::kAccountCount ? nSlot : 0;
}

void CLoginDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LOGIN_SIGN_UP, m_btnSignUp);
    DDX_Control(pDX, IDC_LOGIN_LINK_ICON, m_linkIcon);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDC_LOGIN_SERVER, m_cbServer);
    DDX_Text(pDX, IDC_LOGIN_CLIENT_ID, m_strClientId);
    DDX_Text(pDX, IDC_LOGIN_PASSWORD, m_strPassword);
    DDX_Check(pDX, IDC_LOGIN_REMEMBER, m_nRemember);
}

BOOL CLoginDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_tip.Create(this);
    if (CTrustData* data = CProgramObject<CTrustData>::Get())
        data->SetObservers(data->GetPane(), this, data->GetHistoryDialog());
    m_nLinkListener = AddLinkStateListener([this](bool bConnected, int nSlot) { ShowLinkState(bConnected, nSlot); });
    StartDownload();
    LoadListFile();
    LoadServerList();
    m_linkIcon.SetIcon(LoadIcon(nullptr, IDI_LINK_DOWN));
    return TRUE;
}

void CLoginDlg::OnDestroy()
{
    RemoveLinkStateListener(m_nLinkListener);
    m_nLinkListener = 0;
    if (CTrustData* data = CProgramObject<CTrustData>::Get(); data != nullptr && data->GetLoginDialog() == this)
        data->SetObservers(data->GetPane(), nullptr, data->GetHistoryDialog());
    if (m_tip.GetSafeHwnd() != nullptr)
        m_tip.DestroyWindow();
    CDialog::OnDestroy();
}

void CLoginDlg::ShowLoginDialog()
{
    if (CreateModeless())
        ShowWindow(SW_SHOW);
}

bool CLoginDlg::IsLoginDialogVisible() const
{
    return GetSafeHwnd() != nullptr && IsWindowVisible();
}

void CLoginDlg::EndLoginWait()
{
    if (GetSafeHwnd() == nullptr)
        return;
    m_btnOK.EnableWindow(TRUE);
    SetWindowText(kLoginCaption);
}

void CLoginDlg::OnLoginAnswered(bool bSuccess, const std::string& strError)
{
    EndLoginWait();
    if (GetSafeHwnd() == nullptr)
        return;
    if (bSuccess) {
        ShowWindow(SW_HIDE);
        return;
    }
    SetErrorText(strError);
    PostMessage(WM_TRUST_SYSMSG);
}

void CLoginDlg::OnServerChange()
{
    const int nSel = m_cbServer.GetCurSel();
    CTrustAccount* account = CurrentAccount();
    if (nSel < 0 || nSel >= static_cast<int>(m_servers.size()) || account == nullptr)
        return;
    TakeServer(m_servers[static_cast<std::size_t>(nSel)]);
    CloseOrderLink(CurrentSlot());
    OpenOrderLink(CurrentSlot());
    if (m_servers[static_cast<std::size_t>(nSel)].IsSimu == 0)
        m_btnSignUp.ShowWindow(SW_HIDE);
}

void CLoginDlg::TakeServer(const SrvInfo& server) const
{
    if (CTrustAccount* account = CurrentAccount()) {
        account->addr = server.addr;
        account->port = server.port;
        account->addr1 = server.addr1;
        account->port1 = server.port1;
    }
}

// The first slot holding the client id, logged in at the same company, keeps it.
bool CLoginDlg::RefusedAsLoggedIn() const
{
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    const int nSlot = data != nullptr ? data->FindAccountIndex(m_strClientId) : -1;
    const CTrustAccount* holder = nSlot >= 0 ? data->GetAccount(nSlot) : nullptr;
    return holder != nullptr && holder->companyID == m_strCompanyId && holder->loggedIn;
}

void CLoginDlg::OnOK()
{
    const CQuoteLogin* quote = CProgramObject<CQuoteLogin>::Get();
    if (quote == nullptr || quote->GetLastLoginUser().empty()) {
        AfxMessageBox(kLoginNeedsQuoteLogin, MB_OK | MB_ICONWARNING);
        return;
    }
    const std::string previousCompany = m_strCompanyId;
    UpdateData(TRUE);
    const int nSel = m_cbServer.GetCurSel();
    const SrvInfo* server = nSel >= 0 && nSel < static_cast<int>(m_servers.size())
                                ? &m_servers[static_cast<std::size_t>(nSel)] : nullptr;
    if (server != nullptr)
        m_strCompanyId = server->id;
    // Checked before anything is taken, so a refusal leaves everything as it was.
    if (RefusedAsLoggedIn()) {
        m_strCompanyId = previousCompany;
        AfxMessageBox(kLoginClientIdInUse, MB_OK | MB_ICONWARNING);
        return;
    }
    if (server != nullptr) {
        TakeServer(*server);
        m_nChosenSimu = server->IsSimu;
        SetRootText("curSel", server->name);
    }
    if (CTrustAccount* account = CurrentAccount()) {
        account->clientID = m_strClientId;
        account->password = m_strPassword;
        account->companyID = m_strCompanyId;
    }
    SendLogin();
    const int nSlot = CurrentSlot();
    if (m_nRemember != 0) {
        m_rememberedIds[static_cast<std::size_t>(nSlot)] = m_strClientId;
        SaveDefaultClientId(nSlot);
    } else {
        m_rememberedIds[static_cast<std::size_t>(nSlot)].clear();
        ForgetDefaultClientId(nSlot);
    }
    SetRootText("saveClientID", std::to_string(m_nRemember));
    SaveListFile();
}

// A login goes out only under this connection's key; before the key push the account's texts
// wait for it, and the push logs the account in.
void CLoginDlg::SendLogin()
{
    const int nSlot = CurrentSlot();
    const bool bConnected = CheckOrderLink(nSlot, true) == 1;
    COrderSocket* link = GetOrderLink(nSlot);
    if (link == nullptr)
        return;
    link->SetSimulated(m_nChosenSimu);
    if (!bConnected || !link->HasConnectionKey())
        return;
    link->Login(m_strCompanyId, m_strClientId, m_strPassword);
    m_btnOK.EnableWindow(FALSE);
    SetWindowText(kLoginWaitCaption);
}

void CLoginDlg::OnCancel()
{
    EndLoginWait();
    CDialog::OnCancel();
}

void CLoginDlg::OnProxySettings()
{
    CProxySettingDlg dlg(m_proxy, this);
    if (dlg.DoModal() != IDOK)
        return;
    const tagPROXY_SETTINGS& chosen = dlg.GetSettings();
    const bool bChanged = !(chosen == m_proxy);
    m_proxy.nType = chosen.nType;
    SetRootText("proxyType", std::to_string(chosen.nType));
    if (chosen.nType != tagPROXY_SETTINGS::kNone) {
        m_proxy = chosen;
        SetRootText("proxyHost", chosen.strHost);
        SetRootText("proxyPort", std::to_string(chosen.nPort));
        SetRootText("proxyUser", chosen.strUser);
        SetRootText("proxyPass", "");
        StoreProxyPassword(chosen.strPassword);
    }
    SaveListFile();
    ApplyProxy();
    if (bChanged)
        OpenOrderLink(CurrentSlot());
}

void CLoginDlg::ApplyProxy() const
{
    SetOrderLinkProxy(ConnectorProxy(m_proxy));
}

void CLoginDlg::ShowLinkState(bool bConnected, int nSlot)
{
    if (GetSafeHwnd() == nullptr)
        return;
    CRect rc;
    m_linkIcon.GetWindowRect(&rc);
    const POINT point{rc.left, rc.top};
    const HICON hIcon = LoadIcon(nullptr, bConnected ? IDI_LINK_UP : IDI_LINK_DOWN);
    m_linkIcon.SetIcon(hIcon);
    // No system icons here: the balloon shows the link's own.
    m_tip.SetIcon(hIcon);
    m_strTipText = "下單網絡" + std::to_string(nSlot + 1) + (bConnected ? "已連通" : "連接已斷開");
    if (IsWindowVisible())
        m_tip.ShowTip(m_strTipText, &point, kTipMs);
    m_btnOK.EnableWindow(TRUE);
}

void CLoginDlg::OnShowWindow(BOOL bShow, UINT nStatus)
{
    if (bShow) {
        CRect rc;
        GetWindowRect(&rc);
        MoveWindow((GetSystemMetrics(SM_CXFULLSCREEN) - rc.Width()) / 2,
                   (GetSystemMetrics(SM_CYFULLSCREEN) - rc.Height()) / 2, rc.Width(), rc.Height());
    }
    CDialog::OnShowWindow(bShow, nStatus);
    if (!bShow) {
        m_tip.ShowWindow(SW_HIDE);
        return;
    }
    PostMessage(WM_LOGIN_FOCUS_CLIENT_ID);
    // Without a server there is nothing to connect to (nor a reason to tell of a missing cipher).
    ShowLinkState(CheckOrderLink(CurrentSlot(), !m_servers.empty()) == 1, -1);
}

LRESULT CLoginDlg::OnFocusClientId(WPARAM, LPARAM)
{
    if (IsWindowVisible())
        GotoDlgCtrl(GetDlgItem(IDC_LOGIN_CLIENT_ID));
    return 0;
}

BOOL CLoginDlg::PreTranslateMessage(MSG* pMsg)
{
    const CWnd* clientId = GetDlgItem(IDC_LOGIN_CLIENT_ID);
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && clientId != nullptr &&
        pMsg->hwnd == clientId->GetSafeHwnd()) {
        GotoDlgCtrl(GetDlgItem(IDC_LOGIN_PASSWORD));
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

LRESULT CLoginDlg::OnTrustSysMsg(WPARAM, LPARAM)
{
    ShowMyMsgBox(kLoginErrorTitle, m_strErrorText, this);
    return 0;
}
