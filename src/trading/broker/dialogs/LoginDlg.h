// CLoginDlg: the trading login ("登入"). The user picks the broker's order server from the list
// of TradeAddr2.xml in the installation folder, enters the client id and the password and logs
// the order pane's current account slot in; the dialog also keeps the order links' proxy, shows
// whether the slot's link stands, remembers the client id per server and slot, and takes a newer
// server list from the address of the setting [Trading] ServerListURL of Lanwisp.ini (HTTPS only;
// no address, no download). The proxy password lives in the per-user registry store, never in the
// file; the trading password only in the edit and the account, in memory. Modeless, one for the
// program; user-interface thread only.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Static.h"
#include "settings/ProxySettings.h"
#include "trading/broker/dialogs/TradeHttp.h"
#include "trading/orderlink/TrustLoginObserver.h"
#include "widgets/TipWnd.h"

class CTrustAccount;

class CLoginDlg : public CDialog, public CTrustLoginObserver {
public:
    // One server row of the list.
    struct SrvInfo {
        std::string id;  // the broker's company id
        std::string name;
        std::string addr;
        int port = 0;
        std::string addr1;
        int port1 = 0;
        int IsSimu = 0;
    };

    static constexpr const char* kListFileName = "TradeAddr2.xml";
    // Where an earlier release left the downloaded copy; removed when seen.
    static constexpr const char* kDownloadFileName = "ta.xml";
    static constexpr const char* kListUrlSection = "Trading";
    static constexpr const char* kListUrlKey = "ServerListURL";
    // The proxy password's value under the order link's key of the per-user registry store.
    static constexpr const char* kProxyPasswordValue = "ProxyPassword";
    static constexpr UINT kTipMs = 3000;

    explicit CLoginDlg(CWnd* pParent = nullptr);
    ~CLoginDlg() override;

    // Makes the hidden window: reads the list, starts the download, opens the slot's link.
    BOOL CreateModeless();

    void ShowLinkState(bool bConnected, int nSlot);
    // A downloaded list replaces the one in use when it is well-formed, every server it lists
    // is complete, its version is newer and the user accepts changed server addresses.
    void OnServerListDownloaded(const std::string& text);
    void ShowLoginDialog() override;
    bool IsLoginDialogVisible() const override;
    void OnLoginAnswered(bool bSuccess, const std::string& strError) override;
    // The order pane's end of a login wait: OK again and the caption "登入".
    void EndLoginWait();
    // The text WM_TRUST_SYSMSG shows (a failed login's reason).
    void SetErrorText(const std::string& text) { m_strErrorText = text; }

    const std::vector<SrvInfo>& GetServers() const { return m_servers; }
    const tagPROXY_SETTINGS& GetProxy() const { return m_proxy; }
    CTipWnd& GetTip() { return m_tip; }
    const std::string& GetTipText() const { return m_strTipText; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The downloader; tests give it their own trust.
    CTradeHttp m_http;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnDestroy();
    void OnServerChange();
    void OnProxySettings();
    LRESULT OnTrustSysMsg(WPARAM wParam, LPARAM lParam);
    LRESULT OnListDownloaded(WPARAM wParam, LPARAM lParam);
    LRESULT OnFocusClientId(WPARAM wParam, LPARAM lParam);

private:
    DECLARE_MESSAGE_MAP()

    static std::string ListPath();
    static CTrustAccount* CurrentAccount();
    static int CurrentSlot();

    // The list file.
    void LoadListFile();
    bool SaveListFile();
    void LoadServerList();
    pugi::xml_node RootNode();
    void ReadTextSetting(const char* name, std::string& value);
    void ReadIntSetting(const char* name, int& value);
    void SetRootText(const char* name, const std::string& value);
    pugi::xml_node FirstRow() const;
    void ReadRow(pugi::xml_node row, int nIndex, int& rSelected);
    void TakeProxyPassword();
    static bool StoreProxyPassword(const std::string& password);
    void SaveDefaultClientId(int nSlot);
    void ForgetDefaultClientId(int nSlot);
    void ApplyProxy() const;
    // The newer list.
    void StartDownload();
    bool AcceptsNewList(const pugi::xml_document& list) const;
    bool ConfirmChangedServers(const pugi::xml_document& list) const;
    void KeepUserSettings(pugi::xml_document& list);

    void TakeServer(const SrvInfo& server) const;
    bool RefusedAsLoggedIn() const;
    void SendLogin();

    pugi::xml_document m_doc;
    std::string m_strCurSel;
    std::vector<SrvInfo> m_servers;
    tagPROXY_SETTINGS m_proxy;
    CTipWnd m_tip;
    std::string m_strTipText;
    CButton m_btnSignUp;
    CStatic m_linkIcon;
    CButton m_btnOK;
    CComboBox m_cbServer;
    std::string m_strClientId;
    std::array<std::string, 3> m_rememberedIds;
    std::string m_strPassword;
    std::string m_strCompanyId;
    int m_nRemember = 0;
    int m_nChosenSimu = 0;
    std::string m_strErrorText;
    int m_nLinkListener = 0;
};
