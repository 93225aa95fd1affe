#include "net/dialogs/HexunIEBar.h"

#include <algorithm>

#include "BaseObject/Stk.h"
#include "app/AppMessages.h"
#include "foundation/TextHelpers.h"
#include "net/dialogs/WebPageSettings.h"
#include "platform/sys/Shell.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/StaticDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WndStyles.h"

namespace {

constexpr UINT IDC_CHAT_OPEN = 100;
constexpr UINT IDC_CHAT_LINE = 101;
constexpr int kButtonWidth = 90;
constexpr int kLineHeight = 22;
constexpr const char* kGeneralPath = "/cgi-bin/webirc/cgi/login.cgi";
constexpr const char* kStockPath = "/cgi-bin/webirc/caijing-cgi/login.cgi";

}  // namespace

IMPLEMENT_DYNAMIC(CHexunIEBar, CDockablePane)

BEGIN_MESSAGE_MAP(CHexunIEBar, CDockablePane)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_MESSAGE(WM_SYNC_STOCK, OnSyncStock)
    ON_BN_CLICKED(IDC_CHAT_OPEN, OnOpenChannel)
END_MESSAGE_MAP()

std::string CHexunIEBar::GetChannelAddress() const
{
    const std::string host = CWebPageSettings::ChatHost();
    if (host.empty()) return {};
    return "https://" + host + (m_bStockChannel ? kStockPath : kGeneralPath) +
           "?channel=" + UrlEscapeQueryValue(m_strChannel);
}

int CHexunIEBar::OnCreate(LPCREATESTRUCT)
{
    if (Default() == -1) return -1;
    if (!m_wndLine.Create("", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_CENTERIMAGE, CRect(0, 0, 0, 0), this, IDC_CHAT_LINE) ||
        !m_btnOpen.Create("開啟聊天室", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, CRect(0, 0, 0, 0), this,
                          IDC_CHAT_OPEN))
        return -1;
    ShowChannel();
    return 0;
}

void CHexunIEBar::OnSize(UINT, int cx, int)
{
    Default();
    if (!::IsWindow(m_btnOpen.GetSafeHwnd())) return;
    const int line = std::max(cx - kButtonWidth, 0);
    m_wndLine.MoveWindow(4, 0, std::max(line - 8, 0), kLineHeight);
    m_btnOpen.MoveWindow(line, 0, std::min(kButtonWidth, cx), kLineHeight);
}

LRESULT CHexunIEBar::OnSyncStock(WPARAM, LPARAM lParam)
{
    const CStk* pStk = reinterpret_cast<const CStk*>(lParam);
    if (!pStk) return 0;
    m_strChannel = pStk->GetStkLabelString();
    m_bStockChannel = true;
    ShowChannel();
    return 0;
}

void CHexunIEBar::OnOpenChannel()
{
    const std::string address = GetChannelAddress();
    if (!address.empty()) CShell::Open("open", address.c_str(), nullptr, nullptr);
}

void CHexunIEBar::ShowChannel()
{
    const bool hasHost = !CWebPageSettings::ChatHost().empty();
    m_wndLine.SetWindowText(hasHost ? ("聊天室: " + m_strChannel).c_str() : kNoHost);
    m_btnOpen.EnableWindow(hasHost);
}
