// CTrustLoginObserver: the trading login dialog as the accounts reach it; set on the trading
// data at start-up. User-interface thread only.
#pragma once

#include <string>

class CTrustLoginObserver {
public:
    virtual ~CTrustLoginObserver() = default;

    virtual void ShowLoginDialog() = 0;
    // The order pane keeps its balloon and its watchdog away while the user logs in.
    virtual bool IsLoginDialogVisible() const = 0;
    // The order pane's end of a login wait on the login answer of its account: a success hides
    // the dialog, a failure shows the server's reason.
    virtual void OnLoginAnswered(bool bSuccess, const std::string& strError) = 0;
};
