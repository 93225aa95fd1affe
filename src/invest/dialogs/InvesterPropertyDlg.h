// CInvesterPropertyDlg: "帳戶內容", an account's summary at the latest prices with a pie of its
// total assets, of the money invested or of the market value, and its settings (kind,
// currency, margin, creation date, remark, hiding closed holdings), which reach the account
// only on OK. The account must outlive the dialog. User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/ui/ComboBox.h"
#include "widgets/OkCancelDlg.h"
#include "widgets/PieChartCtrl.h"

class CInvester;
class CInvStkItem;

class CInvesterPropertyDlg : public COkCancelDlg {
public:
    enum EPieMode { kTotalAssets = 0, kInvested = 1, kMarketValue = 2 };

    explicit CInvesterPropertyDlg(CWnd* pParent = nullptr);
    ~CInvesterPropertyDlg() override = default;

    // Before DoModal.
    void SetAccount(CInvester* pAccount);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // The settings into the account; false (nothing stored) when a value is refused.
    BOOL Apply();
    void ShowSummary();
    void FillPie();
    const CPieChartCtrl& GetPie() const { return m_pie; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    DECLARE_MESSAGE_MAP()

    void OnPieMode();
    void FillAssetsPie(COLORREF crText);
    void FillHoldingsPie(COLORREF crText);
    double PieValue(const CInvStkItem& holding) const;

    CPieChartCtrl m_pie;
    std::vector<CInvStkItem*> m_holdings;  // the pie's, by value
    CComboBox m_kind;
    CComboBox m_currency;
    std::string m_strRemark;
    time32_t m_timeCreated = 0;
    int m_nPieMode = kTotalAssets;
    UINT m_nMarginPercent = 100;
    int m_bHideClosed = 0;
    CInvester* m_pAccount = nullptr;
};
