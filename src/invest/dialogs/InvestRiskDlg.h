// CInvestRiskDlg: "風險控制", the held securities of an account with their market value and share,
// floating profit, last price and the high (the lowest low for a short position) since the last
// trade or since the first buy, with the drawdown from it; above them the account's summary.
// The account must outlive the dialog. User-interface thread only.
#pragma once

#include <string>

#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"
#include "widgets/MyButton.h"

class CInvester;
class CInvStkItem;

class CInvestRiskDlg : public CDialog {
public:
    enum EMode : int { kFromLastTrade = 0, kFromFirstBuy = 1 };
    static constexpr int kColumns = 6;
    // Client width the columns leave free; the rest is shared in six units.
    static constexpr int kListMargin = 25;

    explicit CInvestRiskDlg(CWnd* pParent = nullptr);
    ~CInvestRiskDlg() override;

    // Before DoModal.
    void SetAccount(CInvester* account) { m_pAccount = account; }

    BOOL OnInitDialog() override;
    std::string GetCellText(const CInvStkItem& holding, int column) const;
    // The summary of the account at the latest prices, as the dialog shows it.
    static std::string SummaryText(const CInvester& account);
    // Each column's width for a client width.
    static int ColumnWidth(int clientWidth, int column);
    CListCtrl& GetList() { return m_list; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnModeChanged();
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void InsertColumns();

    CMyButton m_btnClose;
    CListCtrl m_list;
    int m_nMode = kFromLastTrade;
    CInvester* m_pAccount = nullptr;
};
