// CTrustHis: the modal order history dialog ("查歷史", template 495) of the order pane's current
// account: its history fills (from tc.db when every month of the range is on disk, else from the
// order server, at most 30 days), its funds in and out (always from the server) and the logs of
// its conditional and alert-triggered orders (from tc.db). The pane owns the one object for the
// whole run and shows it again each time, so the days keep their last values; the trading data
// reaches it as CTrustHisObserver. User-interface thread only.
#pragma once

#include <ctime>
#include <string>

#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/TabCtrl.h"
#include "trading/orderlink/TrustHisObserver.h"
#include "widgets/AdvListCtrl.h"

class CTrustAccount;

class CTrustHis : public CDialog, public CTrustHisObserver {
public:
    enum ETab { kTabFills = 0, kTabFunds = 1, kTabCommands = 2, kTabAlerts = 3 };
    static constexpr int kMaxServerDays = 30;
    static constexpr const char* kAllContracts = "所有";

    CTrustHis();

    // The account slot the dialog shows (the order pane's current one).
    void SetAccount(int nSlot) { m_nAccount = nSlot; }
    // Before showing: the server's date as the system date and both days, the first 30 days earlier.
    void SetServerDate(const std::string& date);

    std::string m_strFirstDay;
    std::string m_strLastDay;
    std::string m_strSystemDate = "系統日期：";
    int m_nFillView = 0;  // 0 detail, 1 merged, as the last query took it

    // ---- CTrustHisObserver
    void ShowFundFlow() override;
    void PostSysMsg(const std::string& text) override;
    void ShowHistoryFills(const std::string& from, const std::string& to) override;

    void ShowCommandLog();
    void ShowAlertLog();
    void FillContractCombo();
    CAdvListCtrl& GetList(int nTab);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    void OnSelchangeTab(NMHDR* pNMHDR, LRESULT* pResult);
    void OnQuery();
    void OnSelchangeContract();
    void OnCopyData();
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    LRESULT OnTrustSysMsg(WPARAM wParam, LPARAM lParam);

private:
    DECLARE_MESSAGE_MAP()

    CTrustAccount* Account() const;
    void InsertColumns();
    void ShowTab(int nTab);
    // The days of the range checked and completed; false, with a message, for a day that is
    // no date or a last day before the first.
    bool TakeRange(std::time_t& first, std::time_t& last);
    void QueryFills(int nSpanDays);
    void QueryFunds();
    // The contract chosen in the combo; empty for "所有" or none.
    std::string ChosenContract() const;
    int ShownFillKind() const;
    std::string CellText(int nList, int nRow, int nColumn) const;
    static void SetRowCount(CAdvListCtrl& list, int nCount);

    int m_nAccount = 0;
    std::string m_strSysMsg;
    CComboBox m_cbContract;
    CTabCtrl m_tab;
    CAdvListCtrl m_lstFills;
    CAdvListCtrl m_lstFunds;
    CAdvListCtrl m_lstCommands;
    CAdvListCtrl m_lstAlerts;
};
