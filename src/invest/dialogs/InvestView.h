// CInvestView: the account book's upper pane, a report list that shows by mode the accounts
// (0), one account's holdings (1), its cash ledger (2) or its trades in one security (3), and
// writes a summary line for the window's caption bar. It carries the book's commands: new,
// edit, protect and remove accounts; enter, edit and remove trades; copy the table; open a
// security's chart; build the account's investment and net-value indices. A protected account
// shows nothing until its password is given. While it exists, Get() is the view (the history
// replay shows its simulated trades through it). User-interface thread only.
#pragma once

#include <functional>
#include <string>

#include "BaseObject/StkArray.h"
#include "platform/ui/ListView.h"

class CCmdUI;
class CCustomIndex;
class CInvester;
class CInvesterArray;
class CInvestItem;
class CInvStkItem;
class CInvestTreeCalls;
class CMenu;

class CInvestView : public CListView {
    DECLARE_DYNCREATE(CInvestView)
public:
    enum EMode : int { kAccounts = 0, kHoldings = 1, kLedger = 2, kStkTrades = 3 };
    enum EIndexKind : int { kInvestIndex = 0, kNetValueIndex = 1 };
    static constexpr int kColumns = 8;

    CInvestView();
    ~CInvestView() override;

    static CInvestView* Get() { return s_pView; }

    void SetTree(CInvestTreeCalls* tree) { m_pTree = tree; }
    // Where the summary line goes (the window's caption bar); the view keeps the last line too.
    void SetCaptionSink(std::function<void(const std::string&)> sink) { m_captionSink = std::move(sink); }
    const std::string& GetCaption() const { return m_strCaption; }

    void SetAccount(CInvester* account) { m_pAccount = account; }
    CInvester* GetAccount() const { return m_pAccount; }
    void SetCurStk(const StkHandle& stk) { m_curStk = stk; }
    const StkHandle& GetCurStk() const { return m_curStk; }
    CInvestItem* GetSelectedItem() const { return m_pSelItem; }
    int GetMode() const { return m_nMode; }
    BOOL IsChanged() const { return m_bChanged; }

    void FillList(int mode);
    std::string GetCellText(int row, int column) const;
    void UpdateCaption();
    // After a change of the account's transactions.
    void AfterEdit(const StkHandle& stk);
    BOOL CheckPassword(CInvester* account);

    BOOL BuildIndex(int kind);
    CCustomIndex* CreateIndex(int kind);
    void UpdateIndex(CCustomIndex* index, int kind);
    void ShowIndexChart(int kind);
    // The account's index of that kind, found by its exact name; null when none.
    CCustomIndex* FindIndex(int kind) const;
    std::string IndexName(int kind) const;

    // The table as the copy command hands it to the clipboard.
    std::string BuildCopyText() const;

    void OnInitialUpdate() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    // The popup the context menu tracks in this mode, greyed and ticked as it is shown.
    void PreparePopup(CMenu& popup) const;

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnDestroy();
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnListKeyDown(NMHDR* pNMHDR, LRESULT* pResult);

    void OnModeCommand(UINT nID);
    void OnUpdateModeCommand(CCmdUI* pCmdUI);
    void OnNewAccount();
    void OnRemoveAccount();
    void OnAccountProperty();
    void OnRiskReport();
    void OnSetPassword();
    void OnInvestIndex();
    void OnNetValueIndex();
    void OnUpdateIndexCommand(CCmdUI* pCmdUI);
    void OnNewItem();
    void OnEditItem();
    void OnRemoveItem();
    void OnCopy();
    void OnViewChart();
    void OnViewInvestIndex();
    void OnViewNetValueIndex();
    void OnRemoveEmptyHoldings();
    void OnUpdateNeedAccount(CCmdUI* pCmdUI);
    void OnUpdateNeedItem(CCmdUI* pCmdUI);
    void OnUpdateNeedStk(CCmdUI* pCmdUI);
    void OnUpdateCopy(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    void InsertColumns(int mode);
    void StoreColumnWidths();
    void FitDefaultColumns();
    void AddAccountRow(CInvester* account);
    void AddItemRow(CInvestItem* item);
    void AddRow(LPARAM data, int image);
    int ItemImage(const CInvestItem& item) const;
    std::string AccountCell(const CInvester& account, int column) const;
    std::string HoldingCell(CInvStkItem& holding, int column) const;
    std::string ItemCell(const CInvestItem& item, int column, bool stkTrades) const;
    std::string OperationText(const CInvestItem& item, bool withName) const;
    std::string SummaryCaption() const;
    std::string StkTradesCaption() const;
    void RunItemDialog(CInvestItem* item, BOOL isNew);
    void ApplyPasswordChange(const std::string& name, const std::string& password);
    void ShowIndexBlock() const;
    CInvesterArray* Accounts() const;
    int SelectedRow() const;

    static CInvestView* s_pView;

    CInvestTreeCalls* m_pTree = nullptr;
    CInvester* m_pAccount = nullptr;
    CInvestItem* m_pSelItem = nullptr;
    StkHandle m_curStk;
    int m_nMode = -1;
    BOOL m_bChanged = FALSE;
    // The columns of the mode shown that took their default width, not one the user left.
    bool m_bDefaultWidth[kColumns] = {};
    std::string m_strCaption;
    std::function<void(const std::string&)> m_captionSink;
};
