// CInvestInputDlg: "投資項目", one transaction of an account entered or edited on a page per kind:
// cash in, cash out, buy (open), sell (close) and, for stock accounts, dividends with bonus and
// rights shares. A new trade proposes the current price, 100 shares and the fee; what does not
// add up is refused and the dialog stays open. The transaction gets the dialog's values only
// on OK; the account and the transaction must outlive the dialog, which owns neither.
// User-interface thread only.
#pragma once

#include <string>

#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/TabCtrl.h"
#include "widgets/MyButton.h"
#include "widgets/OkCancelDlg.h"

class CInvester;
class CInvestItem;
class CStkMarket;

class CInvestInputDlg : public COkCancelDlg {
public:
    enum EPage { kPageDeposit = 0, kPageWithdraw = 1, kPageBuy = 2, kPageSell = 3, kPageBonus = 4 };

    CInvestInputDlg(CInvester* pAccount, BOOL bNew, CWnd* pParent = nullptr);
    ~CInvestInputDlg() override = default;

    // Before DoModal: the transaction the dialog fills; a new one gets its defaults here.
    void SetItem(CInvestItem* pItem);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // The values into the transaction; false (the transaction untouched) after the message.
    BOOL Validate();
    void ShowPage();
    void UpdateHint();

    int GetPage() const { return m_nPage; }
    const StkHandle& GetStk() const { return m_stk; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    DECLARE_MESSAGE_MAP()

    void OnTabChange(NMHDR* pNMHDR, LRESULT* pResult);
    void OnCodeChange();
    void OnPriceOrQuantityChange();
    void OnTotalChange();
    void OnKeyboard();
    void OnPickStk();
    void OnMarketChange();

    void PrepareTexts();
    void FillTabs();
    void FillMarkets();
    void ShowStk(const StkHandle& stk);
    void ShowSecurityControls(bool bShow);
    void SetLabels();
    void FocusFirstField();
    bool IsFuturesAccount() const;
    bool IsTradePage() const { return m_nPage == kPageBuy || m_nPage == kPageSell; }
    CStkMarket* SelectedMarket() const;
    double EditValue(int nID) const;
    std::string PriceText(float price) const;
    // The page-4 kind from the three values; 0 after a message.
    int BonusKind(double dividend, double bonus, double rightsPrice, double rightsShares);
    bool CheckSecurity();
    bool CheckHolding(double quantity);
    BOOL Refuse(int nIDC, UINT nIDS);

    CMyButton m_btnPick;
    CComboBox m_direction;
    CMyButton m_btnKeyboard;
    CComboBox m_market;
    CTabCtrl m_tabs;
    time32_t m_time = 0;
    std::string m_strCode;
    std::string m_strTexts[5];     // the edits 1712 to 1716
    std::string m_strPrepared[5];  // as SetItem made them from the transaction
    int m_nPage = kPageDeposit;
    BOOL m_bNew;
    CInvester* m_pAccount;
    CInvestItem* m_pItem = nullptr;
    StkHandle m_stk;
    CStkMarket* m_pMarket = nullptr;
    float m_fHeld = 0;       // the holding the hint line shows
    bool m_bFilling = false;  // the dialog puts its own values in: no change handling
};
