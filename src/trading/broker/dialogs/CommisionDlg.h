// CCommisionDlg: the fee table dialog "設定選項、費率": the two exchange rates and one row per
// category (name, prefix and the five costs), each edited in CCommissionInputDlg. Adding,
// changing and removing a category write the file at once; OK takes the rates and writes it
// too, Cancel leaves the rates. The table outlives the dialog. User-interface thread only.
#pragma once

#include <vector>

#include "platform/ui/ListCtrl.h"
#include "trading/broker/dialogs/CommissionInputDlg.h"
#include "widgets/OkCancelDlg.h"

class CCommission;
class CCommissionItem;

class CCommisionDlg : public COkCancelDlg {
public:
    CCommisionDlg(CCommission& fees, std::vector<tagFEE_MARKET> markets, CWnd* pParentWnd = nullptr);

    CListCtrl& GetList() { return m_list; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnAdd();
    void OnModify();
    void OnRemove();
    void OnListDblClk(NMHDR* pNMHDR, LRESULT* pResult);

private:
    DECLARE_MESSAGE_MAP()

    void InsertColumns();
    void InsertRow(int row, CCommissionItem* item);
    void ShowRow(int row);
    int SelectedRow() const;
    CCommissionItem* RowItem(int row) const;

    CCommission& m_fees;
    std::vector<tagFEE_MARKET> m_markets;
    CListCtrl m_list;
    float m_fUsdRate = 0;
    float m_fHkdRate = 0;
};
