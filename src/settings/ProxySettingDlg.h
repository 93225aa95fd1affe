// CProxySettingDlg: the modal proxy dialog of the order link ("設定代理"): the type, the host,
// the port (0 to 99999), the user and the masked password. It starts from the caller's
// settings and holds the edited ones after IDOK; nothing is kept by the dialog itself.
// User-interface thread only.
#pragma once

#include "widgets/OkCancelDlg.h"
#include "settings/ProxySettings.h"

class CProxySettingDlg : public COkCancelDlg {
public:
    // A type outside the known ones starts as "不使用代理".
    explicit CProxySettingDlg(const tagPROXY_SETTINGS& settings, CWnd* pParentWnd = nullptr);

    // After IDOK.
    const tagPROXY_SETTINGS& GetSettings() const { return m_settings; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    tagPROXY_SETTINGS m_settings;
};
