#include "settings/ProxySettingDlg.h"

#include "res/SettingsDialogRes.h"

CProxySettingDlg::CProxySettingDlg(const tagPROXY_SETTINGS& settings, CWnd* pParentWnd)
    : COkCancelDlg(IDD_PROXY_SETTING, pParentWnd), m_settings(settings)
{
    if (m_settings.nType < 0 || m_settings.nType >= tagPROXY_SETTINGS::kTypeCount)
        m_settings.nType = tagPROXY_SETTINGS::kNone;
}

void CProxySettingDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_PROXY_NONE, m_settings.nType);
    DDX_Text(pDX, IDC_PROXY_HOST, m_settings.strHost);
    DDX_Text(pDX, IDC_PROXY_PORT, m_settings.nPort);
    DDV_MinMaxInt(pDX, m_settings.nPort, 0, tagPROXY_SETTINGS::kMaxPort);
    DDX_Text(pDX, IDC_PROXY_USER, m_settings.strUser);
    DDX_Text(pDX, IDC_PROXY_PASSWORD, m_settings.strPassword);
}
