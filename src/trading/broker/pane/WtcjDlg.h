// CWtcjDlg: the docking orders-and-fills pane ("委託成交", template 437) under the main window:
// the day's orders and fills of the account the order pane chose, side by side, newest first.
// The order pane's "回報" shows and hides it; the accounts' answers refresh its lists
// (CWtcjObserver). One for the program, made by the frame; user-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/PaneDialog.h"
#include "trading/broker/pane/PaneMessages.h"
#include "trading/orderlink/WtcjObserver.h"
#include "widgets/AdvListCtrl.h"

class CCjInfo;
class CTrustAccount;
class CTrustDlg;
class CWtInfo;

class CWtcjDlg : public CPaneDialog, public CWtcjObserver {
    DECLARE_DYNAMIC(CWtcjDlg)

public:
    // Both lists side by side without tool rows; 0 and 1 show one list with its row.
    static constexpr int kLayoutBoth = 2;
    static constexpr int kDefaultHeight = 150;
    static constexpr int kMinWidth = 400;

    CWtcjDlg() = default;
    ~CWtcjDlg() override;

    // Makes the pane, hidden, for the frame to dock at its bottom.
    BOOL CreatePane(CWnd* pFrame);

    // The slot 0..2 whose lists are shown; the order pane sets it when its account changes.
    void SetAccountSlot(int nSlot) { m_nAccount = nSlot; }
    int GetAccountSlot() const { return m_nAccount; }
    CAdvListCtrl& GetOrderList() { return m_lstOrders; }
    CAdvListCtrl& GetFillList() { return m_lstFills; }

    // ---- CWtcjObserver
    void RefreshOrderList() override;
    void RefreshFillList() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    int OnCreate(LPCREATESTRUCT lpcs);
    LRESULT OnInitPane(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowPaneWindow(WPARAM wParam, LPARAM lParam);
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    // "撤單" and "改單" of the selected order go to the order pane.
    void OnCancelOrder();
    void OnDblClkOrders(NMHDR* pNMHDR, LRESULT* pResult);
    void OnChangeOrder();

private:
    DECLARE_MESSAGE_MAP()

    CTrustAccount* Account() const;
    const CWtInfo* SelectedOrder() const;
    static CTrustDlg* OrderPane();
    // The account's orders and fills, counted from the newest.
    const CWtInfo* OrderAt(int nRow) const;
    const CCjInfo* FillAt(int nRow) const;
    int OrderCount() const;
    int FillCount() const;
    static std::string OrderText(const CWtInfo& order, int nColumn);
    static std::string FillText(const CCjInfo& fill, int nColumn);
    void HideToolRows();
    static void Refresh(CAdvListCtrl& list, int nCount);

    int m_nAccount = 0;
    int m_nLayout = kLayoutBoth;
    bool m_bInitialised = false;
    CAdvListCtrl m_lstOrders;
    CAdvListCtrl m_lstFills;
};
