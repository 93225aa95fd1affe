// CTrustHisObserver: the order history dialog as the accounts reach it; set on the trading
// data at start-up. User-interface thread only.
#pragma once

#include <string>

class CTrustHisObserver {
public:
    virtual ~CTrustHisObserver() = default;

    // The account's funds in and out changed.
    virtual void ShowFundFlow() = 0;
    // WM_TRUST_SYSMSG: the dialog shows the text in a message box.
    virtual void PostSysMsg(const std::string& text) = 0;
    // A history answer for that range has arrived; the dialog shows it when it asked for it.
    virtual void ShowHistoryFills(const std::string& from, const std::string& to) = 0;
};
