// CHexunIEBar: the web chat pane. It names the current chat channel (the general one, or the
// security's label after WM_SYNC_STOCK) and its button opens the channel page in the desktop's
// browser, over https, the channel one escaped query value. The user logs in on that page: no
// user name or password ever goes into the address. Without the chat host setting the pane says
// so and opens nothing. User-interface thread only.
#pragma once

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/DockablePane.h"
#include "platform/ui/Static.h"

class CHexunIEBar : public CDockablePane {
    DECLARE_DYNAMIC(CHexunIEBar)

public:
    static constexpr const char* kGeneralChannel = "1A0001";
    static constexpr const char* kNoHost = "未設定聊天室位址";

    CHexunIEBar() = default;
    ~CHexunIEBar() override = default;

    // The current channel's page; empty while no chat host is set.
    std::string GetChannelAddress() const;

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnSize(UINT nType, int cx, int cy);
    LRESULT OnSyncStock(WPARAM wParam, LPARAM lParam);
    void OnOpenChannel();
    DECLARE_MESSAGE_MAP()

private:
    void ShowChannel();

    std::string m_strChannel = kGeneralChannel;
    bool m_bStockChannel = false;  // a security's channel, on the portal's other login page
    CStatic m_wndLine;
    CButton m_btnOpen;
};
