// CTrustLoginObserver: the trading login dialog as the accounts reach it; set on the trading
// data at start-up. User-interface thread only.
#pragma once

class CTrustLoginObserver {
public:
    virtual ~CTrustLoginObserver() = default;

    virtual void ShowLoginDialog() = 0;
    // The order pane keeps its balloon and its watchdog away while the user logs in.
    virtual bool IsLoginDialogVisible() const = 0;
};
