// CTradeCommandEditDlg: changes the lots, trigger price and trigger element of a conditional
// order ("修改交易指令", template 467). It works on a copy the caller sets; after OK, IsChanged
// says whether any of the three values differs from what the dialog showed. Modal, on the stack
// of the pane's command; user-interface thread only.
#pragma once

#include "platform/ui/Dialog.h"
#include "trading/orderlink/TradeCommand.h"

class CTradeCommandEditDlg : public CDialog {
public:
    explicit CTradeCommandEditDlg(CWnd* pParent = nullptr);

    // The trigger element's radio index of a dynaIndex (-1 for none of the three) and back.
    static int ElementOfDynaIndex(int dynaIndex);
    static int DynaIndexOfElement(int element);

    CTradeCommand m_command;
    UINT m_quantity = 0;
    float m_trigerPrice = 0;
    int m_element = -1;

    bool IsChanged() const { return m_bChanged; }
    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    bool m_bChanged = false;
};
