// CPageInetOption: the receive option page "接收": the receive source (the settings' driver
// type), the internet quote client's server list with add, edit and remove, reconnecting and
// the proxy. OK stores the values in the server list's object and saves its file; a refused
// value or a file that cannot be saved keeps the page open. Outside the receiver window only the
// choice "系統網路接收" shows. The list and the driver type outlive the page. User-interface
// thread only.
#pragma once

#include <string>

#include "platform/ui/ComboBox.h"
#include "platform/ui/PropertyPage.h"

class CInetDataServer;
struct tagServerItem;

class CPageInetOption : public CPropertyPage {
public:
    CPageInetOption(CInetDataServer& server, int& nStockDrvType);

    BOOL OnInitDialog() override;
    BOOL OnApply() override;

    // Set by the receiver window's sheet before the page is shown: every control shows, and
    // the receive source cannot be changed there.
    BOOL m_bFromReceiver = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnUseProxy();
    void OnSource();
    void OnAdd();
    void OnModify();
    void OnRemove();

private:
    DECLARE_MESSAGE_MAP()

    void FillServers();
    void EnableProxy(BOOL bEnable);
    void EnableServers(BOOL bEnable);
    void HideInternetControls();
    // The server as the dialog left it, or false when it was cancelled.
    bool EditServer(tagServerItem& item);
    void SelectCurrent();

    CInetDataServer& m_server;
    int& m_nStockDrvType;
    CComboBox m_servers;
    int m_nSource = 0;
    int m_bAutoConn = 0;
    int m_bCycleConn = 0;
    int m_bUseProxy = 0;
    int m_nProxyType = 0;
    std::string m_strProxyIP;
    int m_nProxyPort = 0;
    std::string m_strProxyUser;
    std::string m_strProxyPassword;
};
