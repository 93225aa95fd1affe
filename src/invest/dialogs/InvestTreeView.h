// CInvestTreeView: the account book's lower-left pane: the root "股票投資帳戶", an item per
// account (bold; a padlock shut or open for a protected one) and under it an item per holding.
// Selecting switches the list above (root: the accounts; an account: its holdings; a holding:
// its trades) and the memo beside it; a protected account asks its password first, and its
// holdings are listed only once it is open. A refused password or memo save puts the selection
// back. Closing the pane locks every protected account again. Built from the program's accounts
// when created; kept up to date through CInvestTreeCalls. While it exists it is CInvestVar's
// tree. User-interface thread only.
#pragma once

#include <string>

#include "invest/dialogs/InvestTreeCalls.h"
#include "platform/gdi/ImageList.h"
#include "platform/ui/TreeView.h"

class CInvesterArray;
class CInvestView;
class CMenu;

class CInvestTreeView : public CTreeView, public CInvestTreeCalls {
    DECLARE_DYNCREATE(CInvestTreeView)
public:
    enum ELevel : int { kRootLevel = 0, kAccountLevel = 1, kHoldingLevel = 2 };
    enum EStateImage : int { kNoState = 0, kLocked = 1, kOpen = 2 };
    static constexpr int kAccountImage = 39;
    static constexpr int kHoldingImage = 0;

    CInvestTreeView();
    ~CInvestTreeView() override;

    // CInvestTreeCalls
    void SelectRoot() override;
    void SelectAccount(CInvester* account) override;
    bool SelectHolding(CInvester* account, const StkHandle& stk) override;
    void SyncHolding(CInvester* account, const StkHandle& stk) override;
    void OnAccountAdded(CInvester* account) override;
    void RemoveAccountItem(CInvester* account) override;
    void RenameAccountItem(CInvester* account) override;
    void UpdateAccountState(CInvester* account) override;

    // Every holding item of the account brought up to date at once (after its trades were
    // cleared or many changed).
    void SyncAccount(CInvester* account);

    HTREEITEM GetRootItem() const { return m_hRoot; }
    HTREEITEM FindAccountItem(const CInvester* account) const;
    HTREEITEM FindHoldingItem(HTREEITEM accountItem, const StkHandle& stk) const;
    int GetItemLevel(HTREEITEM item) const;
    CInvester* GetCurAccount() const { return m_pAccount; }
    // The popup a right click on the item shows, kept by holder; null for none.
    CMenu* LoadContextMenu(HTREEITEM item, CMenu& holder) const;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnInitialUpdate() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnDestroy();
    void OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnRightClick(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    HTREEITEM AddAccountItem(CInvester* account);
    HTREEITEM AddHoldingItem(HTREEITEM accountItem, const StkHandle& stk);
    // The held securities of an open account that have no item yet.
    void AddHeldItems(HTREEITEM accountItem, const CInvester& account);
    void SetAccountState(HTREEITEM item, const CInvester& account);
    CInvester* AccountOf(HTREEITEM item) const;
    StkHandle StkOf(HTREEITEM item) const;
    // False when the account stays locked or its memo could not be left.
    bool ShowAccount(CInvester* account, int mode, const StkHandle& stk);
    bool ShowMemo(CInvester* account);
    void RestorePrevious();
    void UpdateTitle();
    static CInvesterArray* Accounts();

    CImageList m_stateImages;
    CInvestView* m_pView = nullptr;
    CInvester* m_pAccount = nullptr;
    int m_nLevel = kRootLevel;
    HTREEITEM m_hRoot = nullptr;
    HTREEITEM m_hPrevSel = nullptr;
    bool m_bRestoring = false;
};
