// CBlockAnaChartDlg: the modal "板塊分佈" of one column over one block: the block's securities,
// largest value first, each with its value (the ones the column's top count takes ticked),
// beside the distribution chart, whose value line follows the security chosen in the list; a
// double click opens the security's chart. The caller has prepared the distribution in the
// program's CBlockAnaManage. User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "analysis/market/dialogs/BlockAnaChartCtrl.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"

class CBlockAnaChartDlg : public CDialog {
public:
    static constexpr const char* kTopMark = "√";

    explicit CBlockAnaChartDlg(CWnd* pParent = nullptr);

    // "name (value)" per entry of the block's list, in its order, the top count's with "√".
    static std::vector<std::string> ItemTexts();
    // "block-column分佈圖".
    static std::string Caption();

    BOOL OnInitDialog() override;

    CBlockAnaChartCtrl& GetChart() { return m_chart; }
    CListCtrl& GetList() { return m_list; }

protected:
    void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnItemDblClk(NMHDR* pNMHDR, LRESULT* pResult);

private:
    DECLARE_MESSAGE_MAP()

    CListCtrl m_list;
    CBlockAnaChartCtrl m_chart;
};
