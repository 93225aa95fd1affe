// CIndiEnterDlg: "指標買入信號" (dialog 362), the buy-signal condition of an indicator: one of its
// output lines compared with numbers or with its other lines. The caller gives the indicator
// (borrowed) before DoModal; on IDOK it holds the new settings. User-interface thread only.
#pragma once

#include <string>

#include "platform/ui/ComboBox.h"
#include "widgets/OkCancelDlg.h"

class CIndicator;

class CIndiEnterDlg : public COkCancelDlg {
public:
    explicit CIndiEnterDlg(CWnd* pParent = nullptr);

    void SetIndicator(CIndicator* indicator);
    BOOL OnInitDialog() override;
    void OnOK() override;

    std::string m_strFirst;   // the typed first operand
    std::string m_strSecond;
    int m_bEnabled = 0;       // "設定指標買入信號"

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCompareChanged();

private:
    DECLARE_MESSAGE_MAP()

    CIndicator* m_pIndicator = nullptr;
    CComboBox m_line;
    CComboBox m_compare;
    CComboBox m_first;
    CComboBox m_second;
};
