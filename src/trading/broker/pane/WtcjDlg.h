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
class COrderSocket;
class CWtInfo;

class CWtcjDlg : public CPaneDialog, public CWtcjObserver {
    DECLARE_DYNAMIC(CWtcjDlg)

public:
    // 0 and 1 show the orders or the fills alone with their tool row; 2 both without rows.
    static constexpr int kLayoutOrders = 0;
    static constexpr int kLayoutFills = 1;
    static constexpr int kLayoutBoth = 2;
    // Views of the radio rows.
    static constexpr int kOrdersAll = 0;
    static constexpr int kOrdersWorking = 1;
    static constexpr int kOrdersDone = 2;
    static constexpr int kToolRowHeight = 27;
    // A single list wants at least this much height when it is docked again.
    static constexpr int kSingleListHeight = 300;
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
    int GetLayout() const { return m_nLayout; }
    int GetOrderView() const { return m_nOrderView; }
    int GetFillView() const { return m_nFillView; }
    // The selected order when it may be cancelled or changed; otherwise null, after saying why
    // (nothing for no selection in the full view).
    const CWtInfo* LoadSelectedOrder();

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
    void OnCancelAll();
    void OnUpdateOrders();
    void OnClosePane();
    void OnOrderView(UINT nID);
    void OnFillView(UINT nID);
    void OnDblClkFills(NMHDR* pNMHDR, LRESULT* pResult);
    void OnRDblClkList(NMHDR* pNMHDR, LRESULT* pResult);
    BOOL PreTranslateBodyMessage(MSG* pMsg) override;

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
    void ShowToolRow(int nLayout);
    void PlaceToolRow(int nLayout, int cx);
    void DockAgain();
    bool InSplitter(CPoint point) const;
    // The slot's link when it is up or comes up again.
    COrderSocket* LiveLink() const;
    static void Refresh(CAdvListCtrl& list, int nCount);

    int m_nAccount = 0;
    int m_nLayout = kLayoutBoth;
    CRect m_savedRect;  // the window's rectangle when it left the split layout
    int m_nSplitterHover = 0;
    int m_nOrderView = kOrdersAll;
    int m_nFillView = 0;
    bool m_bInitialised = false;
    CAdvListCtrl m_lstOrders;
    CAdvListCtrl m_lstFills;
};
