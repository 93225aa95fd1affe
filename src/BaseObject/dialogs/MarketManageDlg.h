// CMarketManageDlg: the modal market manager: the rows of the market definition table, each
// edited in CMarketEditDlg, and how many of the last markets the quote list groups under the
// other markets. "存檔" writes the table through the save step (the program's: the registry
// store and the XML mirror) and offers to close the program, as changes take effect at the next
// start. Adding, removing and moving markets stay hidden: markets come from configuration
// files. User-interface thread only.
#pragma once

#include <functional>

#include "app/MarketInfos.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"

class CMarketManageDlg : public CDialog {
public:
    using SaveStep = std::function<void()>;

    // save: writes the table (empty: the program's market settings store).
    explicit CMarketManageDlg(CMarketInfos& markets, SaveStep save = {}, CWnd* pParentWnd = nullptr);

    CListCtrl& GetList() { return m_list; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnModify();
    void OnListDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnOthersChange();
    void OnSave();

private:
    DECLARE_MESSAGE_MAP()

    void FillList();

    CMarketInfos& m_markets;
    SaveStep m_save;
    CListCtrl m_list;
    bool m_bReady = false;
};
