#include "net/dialogs/PageInetOption.h"

#include "foundation/StdStringHelpers.h"
#include "net/dialogs/InetDataServer.h"
#include "net/dialogs/InetServerDlg.h"
#include "platform/res/ResString.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/WndStyles.h"
#include "res/InetDialogRes.h"

namespace {

constexpr int kInetSource = 2;
constexpr int kNewServerPort = 8001;
constexpr int kMaxProxyText = 30;
constexpr int kServerButtons[] = {IDC_INET_SERVERS, IDC_INET_ADD, IDC_INET_MODIFY, IDC_INET_REMOVE};
constexpr int kProxyEdits[] = {IDC_INET_PROXY_IP, IDC_INET_PROXY_PORT, IDC_INET_PROXY_UID, IDC_INET_PROXY_PWD};

std::string Entry(const tagServerItem& item)
{
    return item.strName + "(" + item.strAddress + ")";
}

}  // namespace

BEGIN_MESSAGE_MAP(CPageInetOption, CPropertyPage)
    ON_BN_CLICKED(IDC_INET_USE_PROXY, OnUseProxy)
    ON_BN_CLICKED(IDC_INET_SOURCE_SYSTEM, OnSource)
    ON_BN_CLICKED(IDC_INET_SOURCE_INET, OnSource)
    ON_BN_CLICKED(IDC_INET_ADD, OnAdd)
    ON_BN_CLICKED(IDC_INET_MODIFY, OnModify)
    ON_BN_CLICKED(IDC_INET_REMOVE, OnRemove)
END_MESSAGE_MAP()

CPageInetOption::CPageInetOption(CInetDataServer& server, int& nStockDrvType)
    : CPropertyPage(IDD_PAGE_INET_OPTION), m_server(server), m_nStockDrvType(nStockDrvType)
{
}

void CPageInetOption::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_INET_SERVERS, m_servers);
    DDX_Radio(pDX, IDC_INET_SOURCE_SYSTEM, m_nSource);
    DDX_Check(pDX, IDC_INET_AUTO_CONN, m_bAutoConn);
    DDX_Check(pDX, IDC_INET_CYCLE_CONN, m_bCycleConn);
    DDX_Check(pDX, IDC_INET_USE_PROXY, m_bUseProxy);
    DDX_Radio(pDX, IDC_INET_PROXY_SOCKS5, m_nProxyType);
    DDX_Text(pDX, IDC_INET_PROXY_IP, m_strProxyIP);
    DDV_MaxChars(pDX, m_strProxyIP, kMaxProxyText);
    DDX_Text(pDX, IDC_INET_PROXY_PORT, m_nProxyPort);
    DDV_MinMaxInt(pDX, m_nProxyPort, 0, 65535);
    DDX_Text(pDX, IDC_INET_PROXY_UID, m_strProxyUser);
    DDV_MaxChars(pDX, m_strProxyUser, kMaxProxyText);
    DDX_Text(pDX, IDC_INET_PROXY_PWD, m_strProxyPassword);
    DDV_MaxChars(pDX, m_strProxyPassword, kMaxProxyText);
}

BOOL CPageInetOption::OnInitDialog()
{
    m_nSource = m_nStockDrvType;
    m_bAutoConn = m_server.m_nAutoConn != 0;
    m_bCycleConn = m_server.m_nCycleConn != 0;
    m_bUseProxy = m_server.m_nUseProxy != 0;
    m_strProxyIP = m_server.m_strProxyIP;
    m_nProxyPort = m_server.m_nProxyPort;
    m_nProxyType = m_server.m_nProxyType;
    m_strProxyUser = m_server.m_strProxyUser;
    m_strProxyPassword = m_server.m_strProxyPassword;
    CPropertyPage::OnInitDialog();
    FillServers();
    EnableProxy(m_bUseProxy);
    EnableServers(m_nSource == kInetSource);
    GetDlgItem(IDC_INET_SOURCE_HIDDEN)->ShowWindow(SW_HIDE);
    for (int id = IDC_INET_SOURCE_SYSTEM; id <= IDC_INET_SOURCE_INET; ++id)
        GetDlgItem(id)->EnableWindow(!m_bFromReceiver);
    if (!m_bFromReceiver) HideInternetControls();
    return TRUE;
}

// The combo box mirrors the list, so its positions are the list's indices.
void CPageInetOption::FillServers()
{
    m_servers.ResetContent();
    for (const tagServerItem& item : m_server.m_arrServers) m_servers.AddString(Entry(item).c_str());
    SelectCurrent();
}

void CPageInetOption::SelectCurrent()
{
    m_servers.SetCurSel(m_server.m_nCurServer < m_servers.GetCount() ? m_server.m_nCurServer : -1);
}

void CPageInetOption::EnableProxy(BOOL bEnable)
{
    for (int id : kProxyEdits) GetDlgItem(id)->EnableWindow(bEnable);
    for (int id = IDC_INET_PROXY_SOCKS5; id <= IDC_INET_PROXY_HTTP; ++id) GetDlgItem(id)->EnableWindow(bEnable);
}

void CPageInetOption::EnableServers(BOOL bEnable)
{
    for (int id : kServerButtons) GetDlgItem(id)->EnableWindow(bEnable);
}

void CPageInetOption::HideInternetControls()
{
    for (int id : kServerButtons) GetDlgItem(id)->ShowWindow(SW_HIDE);
    for (int id : kProxyEdits) GetDlgItem(id)->ShowWindow(SW_HIDE);
    for (int id = IDC_INET_SOURCE_INET; id <= IDC_INET_PROXY_HTTP; ++id) GetDlgItem(id)->ShowWindow(SW_HIDE);
    for (int id : {IDC_INET_AUTO_CONN, IDC_INET_CYCLE_CONN, IDC_INET_USE_PROXY}) GetDlgItem(id)->ShowWindow(SW_HIDE);
    for (int id = IDC_INET_TEXT_FIRST; id <= IDC_INET_TEXT_LAST; ++id)
        if (CWnd* text = GetDlgItem(id)) text->ShowWindow(SW_HIDE);
}

void CPageInetOption::OnUseProxy()
{
    m_bUseProxy = IsDlgButtonChecked(IDC_INET_USE_PROXY) == BST_CHECKED;
    EnableProxy(m_bUseProxy);
}

void CPageInetOption::OnSource()
{
    m_nSource = GetCheckedRadioButton(IDC_INET_SOURCE_SYSTEM, IDC_INET_SOURCE_INET) - IDC_INET_SOURCE_SYSTEM;
    EnableServers(m_nSource == kInetSource);
}

bool CPageInetOption::EditServer(tagServerItem& item)
{
    CInetServerDlg dlg(this);
    dlg.m_item = item;
    if (dlg.DoModal() != IDOK) return false;
    item = dlg.m_item;
    return true;
}

void CPageInetOption::OnAdd()
{
    tagServerItem item{0, std::string(), std::string(), kNewServerPort, m_server.m_strUser, m_server.m_strPassword};
    if (!EditServer(item)) return;
    const int count = static_cast<int>(m_server.m_arrServers.size());
    const int sel = m_servers.GetCurSel();
    const int at = sel >= 0 && sel <= count ? sel : count;
    m_server.m_arrServers.insert(m_server.m_arrServers.begin() + at, item);
    m_server.m_nServerNum = count + 1;
    m_servers.InsertString(at, Entry(item).c_str());
    // The current server stays the one it was.
    if (at <= m_server.m_nCurServer && m_server.m_nCurServer < count) ++m_server.m_nCurServer;
    SelectCurrent();
}

void CPageInetOption::OnModify()
{
    const int sel = m_servers.GetCurSel();
    if (sel < 0 || sel >= static_cast<int>(m_server.m_arrServers.size())) return;
    tagServerItem item = m_server.m_arrServers[sel];
    if (!EditServer(item)) return;
    m_server.m_arrServers[sel] = item;
    m_servers.DeleteString(sel);
    m_servers.InsertString(sel, Entry(item).c_str());
    m_servers.SetCurSel(sel);
}

void CPageInetOption::OnRemove()
{
    if (m_servers.GetCount() <= 1) {
        AfxMessageBox(LoadResString(IDS_INET_REMOVE_LAST), MB_OK);
        return;
    }
    const int sel = m_servers.GetCurSel();
    if (sel < 0 || sel >= static_cast<int>(m_server.m_arrServers.size())) return;
    m_server.m_arrServers.erase(m_server.m_arrServers.begin() + sel);
    m_server.m_nServerNum = static_cast<int>(m_server.m_arrServers.size());
    m_servers.DeleteString(sel);
    // The current server stays the one it was; removing it makes the first current.
    if (sel < m_server.m_nCurServer) --m_server.m_nCurServer;
    else if (sel == m_server.m_nCurServer) m_server.m_nCurServer = 0;
    SelectCurrent();
}

BOOL CPageInetOption::OnApply()
{
    if (!UpdateData(TRUE)) return FALSE;
    const std::string proxyIP = TrimWhiteStd(m_strProxyIP);
    // Refused before anything is stored, so the settings in memory stay as they were.
    if (m_bUseProxy && proxyIP.empty()) {
        AfxMessageBox(LoadResString(IDS_INET_PROXY_EMPTY), MB_OK);
        GotoDlgCtrl(GetDlgItem(IDC_INET_PROXY_IP));
        return FALSE;
    }
    m_nStockDrvType = m_nSource;
    m_server.m_nAutoConn = m_bAutoConn;
    m_server.m_nCycleConn = m_bCycleConn;
    m_server.m_nUseProxy = m_bUseProxy;
    if (m_bUseProxy) {
        m_server.m_strProxyIP = proxyIP;
        m_server.m_nProxyPort = m_nProxyPort;
        m_server.m_nProxyType = m_nProxyType;
        m_server.m_strProxyUser = m_strProxyUser;
        m_server.m_strProxyPassword = m_strProxyPassword;
    }
    if (const int sel = m_servers.GetCurSel(); sel >= 0) m_server.m_nCurServer = sel;
    if (!m_server.Save()) {
        AfxMessageBox(m_server.GetError(), MB_OK | MB_ICONERROR);
        return FALSE;
    }
    return CPropertyPage::OnApply();
}
