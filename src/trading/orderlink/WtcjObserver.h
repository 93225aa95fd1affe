// CWtcjObserver: the orders-and-fills pane as the accounts reach it; set on the trading data while
// the pane's window lives. User-interface thread only.
#pragma once

class CWtcjObserver {
public:
    virtual ~CWtcjObserver() = default;

    virtual void RefreshOrderList() = 0;
    virtual void RefreshFillList() = 0;
};
