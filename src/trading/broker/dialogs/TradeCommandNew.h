// CTradeCommandNew: asks for a stop-loss and take-profit pair closing a position ("新建止損止盈
// 指令", template 470): the lots, the closing action, the trigger element and the two prices
// (0 makes no command of that kind). OK waits until an action is chosen; Enter moves through
// the fields and confirms only on OK. Modal, on the stack of the pane's command; user-interface
// thread only.
#pragma once

#include <string>

#include "platform/ui/Dialog.h"

class CTradeCommandNew : public CDialog {
public:
    explicit CTradeCommandNew(CWnd* pParent = nullptr);

    UINT m_lots = 0;
    int m_action = -1;   // 0 buy to close today, 1 sell to close today, 2 buy to close, 3 sell to close
    int m_element = 0;   // trigger element: last price, best bid, best ask
    UINT m_stopPrice = 0;
    UINT m_profitPrice = 0;
    std::string m_positionText;
    std::string m_contractText;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
