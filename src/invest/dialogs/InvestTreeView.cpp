/*
 * Shows the accounts as a tree of three levels, root, accounts and held securities, and steers the
 * list view and the memo view from its selection. A selection change passes through OnSelChanged
 * to ShowAccount, where a locked account asks for its password and the memo view may refuse; only
 * then do the list and the title follow, otherwise the previous item is selected again. Items
 * carry raw addresses of accounts and securities as keys, so the tree must be told when an account
 * goes or a holding changes. In the other direction the list and the training book call the
 * Select, Sync and account methods.
 */
#include "invest/dialogs/InvestTreeView.h"

#include "BaseObject/Stk.h"
#include "foundation/ProgramObject.h"
#include "foundation/SharedImages.h"
#include "invest/InvestVar.h"
#include "invest/InvesterArray.h"
#include "invest/dialogs/InvestCaptionBar.h"
#include "invest/dialogs/InvestView.h"
#include "news/MemoView.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WndStyles.h"
#include "res/InvestDialogRes.h"
#include "res/InvestPictures.h"

IMPLEMENT_DYNCREATE(CInvestTreeView, CTreeView)

BEGIN_MESSAGE_MAP(CInvestTreeView, CTreeView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_NOTIFY(TVN_SELCHANGED, CTreeView::kTreeId, OnSelChanged)
    ON_NOTIFY(NM_RCLICK, CTreeView::kTreeId, OnRightClick)
END_MESSAGE_MAP()

namespace {

constexpr const char* kRootText = "股票投資帳戶";
constexpr const char* kTitle = "投資管理";
// Pixels of this colour in the state bitmap become transparent.
constexpr COLORREF kStateMask = RGB(255, 0, 255);

}  // namespace

// Registers the tree so that other parts of the account book can reach it through CInvestVar.
CInvestTreeView::CInvestTreeView() { CInvestVar::Get().m_pTreeView = this; }

CInvestTreeView::~CInvestTreeView()
{
    // Cleared only if it still points here, so that a tree created later keeps its registration.
    if (CInvestVar::Get().m_pTreeView == this) CInvestVar::Get().m_pTreeView = nullptr;
}

CInvesterArray* CInvestTreeView::Accounts() { return CProgramObject<CInvesterArray>::Get(); }

BOOL CInvestTreeView::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL | TVS_HASLINES | TVS_LINESATROOT |
                TVS_SHOWSELALWAYS | TVS_DISABLEDRAGDROP;
    return CTreeView::PreCreateWindow(cs);
}

int CInvestTreeView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CTreeView::OnCreate(lpcs) == -1) return -1;
    CTreeCtrl& tree = GetTreeCtrl();
    CBitmap states;
    if (m_stateImages.Create(16, 16, ILC_COLOR24 | ILC_MASK, 3, 1) && AfxLoadBitmap(&states, IDB_INVEST_STATES))
        m_stateImages.Add(&states, kStateMask);
    if (CImageList* images = GetSharedSmallImages()) tree.SetImageList(images, TVSIL_NORMAL);
    tree.SetImageList(&m_stateImages, TVSIL_STATE);
    // The root must exist before the loop below, since AddAccountItem inserts under m_hRoot.
    m_hRoot = tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, kRootText, kAccountImage,
                              kAccountImage, 0, 0, 0, TVI_ROOT, TVI_LAST);
    if (CInvesterArray* accounts = Accounts())
        for (int i = 0; i < accounts->GetSize(); ++i) AddAccountItem(accounts->GetAccount(i));
    tree.Expand(m_hRoot, TVE_EXPAND);
    // Gives RestorePrevious a valid target before any selection has been accepted.
    m_hPrevSel = m_hRoot;
    return 0;
}

void CInvestTreeView::OnInitialUpdate()
{
    CTreeView::OnInitialUpdate();
    m_pView = CInvestView::Get();
    // Without a list view m_pView stays null and the tree works alone, except that a locked
    // account cannot be opened, because the password check belongs to the list.
    if (!m_pView) return;
    m_pView->SetTree(this);
    m_pView->SetCaptionSink([](const std::string& text) {
        if (CInvestCaptionBar* bar = CInvestCaptionBar::Get()) bar->SetText(text);
    });
    m_pView->UpdateCaption();
    UpdateTitle();
}

void CInvestTreeView::OnDestroy()
{
    // The list view may have been destroyed before the tree. Comparing with the current one avoids
    // calling through a stale pointer.
    if (m_pView && CInvestView::Get() == m_pView) {
        m_pView->SetTree(nullptr);
        m_pView->SetCaptionSink({});
    }
    m_pView = nullptr;
    CTreeView::OnDestroy();
    // Every password is asked again the next time the book is opened.
    if (CInvesterArray* accounts = Accounts())
        for (int i = 0; i < accounts->GetSize(); ++i) {
            CInvester* account = accounts->GetAccount(i);
            if (account->HasPassword()) account->m_bLocked = TRUE;
        }
}

// The commands of the list work from the tree too.
BOOL CInvestTreeView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CTreeView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    // The list gets only the commands that the tree's own routing left unhandled.
    return m_pView && m_pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// ---- items

HTREEITEM CInvestTreeView::AddAccountItem(CInvester* account)
{
    // The account's address is the item data by which FindAccountItem and AccountOf recognise it.
    // The item therefore has to be removed before the account is freed.
    HTREEITEM item = GetTreeCtrl().InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM,
                                              account->m_strName.c_str(), kAccountImage, kAccountImage, 0, 0,
                                              reinterpret_cast<LPARAM>(account), m_hRoot, TVI_LAST);
    SetAccountState(item, *account);
    return item;
}

// The item keeps the bare address of the security, not a handle, so it does not keep the security
// alive. StkOf turns the address back into a handle.
HTREEITEM CInvestTreeView::AddHoldingItem(HTREEITEM accountItem, const StkHandle& stk)
{
    const std::string name = stk ? stk->GetName() : std::string();
    return GetTreeCtrl().InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, name.c_str(),
                                    kHoldingImage, kHoldingImage, 0, 0, reinterpret_cast<LPARAM>(stk.get()),
                                    accountItem, TVI_LAST);
}

// Adds only what is missing, so it can be repeated on a filled account, and two holdings of the
// same security share one item. Closed positions are left out.
void CInvestTreeView::AddHeldItems(HTREEITEM accountItem, const CInvester& account)
{
    for (int i = 0; i < account.m_holdings.GetSize(); ++i) {
        const CInvStkItem* holding = account.m_holdings.GetItem(i);
        if (holding->m_nQuantity > 0 && !FindHoldingItem(accountItem, holding->m_stk))
            AddHoldingItem(accountItem, holding->m_stk);
    }
}

// Sets the lock picture and, unless the account is locked, lists its securities. A locked account
// shows none, so its content is not revealed before the password is given; calling this again
// after unlocking fills them in.
void CInvestTreeView::SetAccountState(HTREEITEM item, const CInvester& account)
{
    const int image = !account.HasPassword() ? kNoState : account.m_bLocked ? kLocked : kOpen;
    // The state picture is a number in the upper state bits: picture 2 becomes 0x2000. Both masks
    // are given so that an earlier picture is replaced rather than combined with the new one.
    GetTreeCtrl().SetItemState(item, TVIS_BOLD | INDEXTOSTATEIMAGEMASK(static_cast<UINT>(image)),
                               TVIS_BOLD | TVIS_STATEIMAGEMASK);
    if (image != kLocked) AddHeldItems(item, account);
}

HTREEITEM CInvestTreeView::FindAccountItem(const CInvester* account) const
{
    const CTreeCtrl& tree = GetTreeCtrl();
    for (HTREEITEM item = tree.GetChildItem(m_hRoot); item; item = tree.GetNextSiblingItem(item))
        if (reinterpret_cast<const CInvester*>(tree.GetItemData(item)) == account) return item;
    return nullptr;
}

HTREEITEM CInvestTreeView::FindHoldingItem(HTREEITEM accountItem, const StkHandle& stk) const
{
    const CTreeCtrl& tree = GetTreeCtrl();
    // Lets callers pass the result of FindAccountItem without checking it.
    if (!accountItem) return nullptr;
    for (HTREEITEM item = tree.GetChildItem(accountItem); item; item = tree.GetNextSiblingItem(item))
        if (tree.GetItemData(item) == reinterpret_cast<DWORD_PTR>(stk.get())) return item;
    return nullptr;
}

// Counts parents: none means the root, one an account, two a holding.
int CInvestTreeView::GetItemLevel(HTREEITEM item) const
{
    const CTreeCtrl& tree = GetTreeCtrl();
    HTREEITEM parent = tree.GetParentItem(item);
    if (!parent) return kRootLevel;
    return tree.GetParentItem(parent) ? kHoldingLevel : kAccountLevel;
}

CInvester* CInvestTreeView::AccountOf(HTREEITEM item) const
{
    return reinterpret_cast<CInvester*>(GetTreeCtrl().GetItemData(item));
}

// Meant for holding items, whose parent is an account. The stored address is only compared with
// the account's holdings and never dereferenced, so an item whose security has left the account
// yields null, which SyncAccount uses to find outdated items.
StkHandle CInvestTreeView::StkOf(HTREEITEM item) const
{
    const CTreeCtrl& tree = GetTreeCtrl();
    const CInvester* account = AccountOf(tree.GetParentItem(item));
    const DWORD_PTR data = tree.GetItemData(item);
    for (int i = 0; account && data && i < account->m_holdings.GetSize(); ++i) {
        const StkHandle& stk = account->m_holdings.GetItem(i)->m_stk;
        if (reinterpret_cast<DWORD_PTR>(stk.get()) == data) return stk;
    }
    return nullptr;
}

// ---- what the list asks

void CInvestTreeView::SelectRoot() { GetTreeCtrl().SelectItem(m_hRoot); }

void CInvestTreeView::SelectAccount(CInvester* account)
{
    if (HTREEITEM item = FindAccountItem(account)) GetTreeCtrl().SelectItem(item);
}

bool CInvestTreeView::SelectHolding(CInvester* account, const StkHandle& stk)
{
    HTREEITEM item = FindHoldingItem(FindAccountItem(account), stk);
    return item && GetTreeCtrl().SelectItem(item);
}

void CInvestTreeView::SyncHolding(CInvester* account, const StkHandle& stk)
{
    HTREEITEM accountItem = FindAccountItem(account);
    // A locked account lists no securities, so there is nothing to bring in line until it is
    // opened.
    if (!accountItem || account->m_bLocked) return;
    const bool held = account->FindHolding(stk) != nullptr;
    HTREEITEM item = FindHoldingItem(accountItem, stk);
    if (!held && item) {
        // Has to precede the deletion: deleting the selected item makes the control select another
        // and send a selection change, and if that is refused RestorePrevious would use the
        // deleted handle.
        if (item == m_hPrevSel) m_hPrevSel = accountItem;
        GetTreeCtrl().DeleteItem(item);
    } else if (held && !item) {
        AddHoldingItem(accountItem, stk);
    }
}

void CInvestTreeView::SyncAccount(CInvester* account)
{
    HTREEITEM accountItem = FindAccountItem(account);
    if (!accountItem || account->m_bLocked) return;
    CTreeCtrl& tree = GetTreeCtrl();
    for (HTREEITEM item = tree.GetChildItem(accountItem); item;) {
        // Fetched first, because the item may be deleted below and could not lead to its sibling
        // any more.
        HTREEITEM next = tree.GetNextSiblingItem(item);
        if (!StkOf(item)) {
            if (item == m_hPrevSel) m_hPrevSel = accountItem;
            tree.DeleteItem(item);
        }
        item = next;
    }
    // Outdated items are gone by now; this adds the securities that have been bought since.
    AddHeldItems(accountItem, *account);
}

void CInvestTreeView::OnAccountAdded(CInvester* account)
{
    AddAccountItem(account);
    // Expanding an item without children has no effect, so the expansion in OnCreate does not help
    // when the first account is added later.
    GetTreeCtrl().Expand(m_hRoot, TVE_EXPAND);
}

void CInvestTreeView::RemoveAccountItem(CInvester* account)
{
    HTREEITEM item = FindAccountItem(account);
    if (!item) return;
    // Deleting the account's item deletes its children too, so a previous selection on either
    // level moves to the root.
    if (m_hPrevSel && (m_hPrevSel == item || GetTreeCtrl().GetParentItem(m_hPrevSel) == item)) m_hPrevSel = m_hRoot;
    // Keeps UpdateTitle from reading the name of an account that is being removed.
    if (m_pAccount == account) m_pAccount = nullptr;
    GetTreeCtrl().DeleteItem(item);
}

void CInvestTreeView::RenameAccountItem(CInvester* account)
{
    if (HTREEITEM item = FindAccountItem(account)) GetTreeCtrl().SetItemText(item, account->m_strName.c_str());
    // The title is rebuilt from m_pAccount, so it changes only if the renamed account is the one
    // shown.
    UpdateTitle();
}

void CInvestTreeView::UpdateAccountState(CInvester* account)
{
    if (HTREEITEM item = FindAccountItem(account)) SetAccountState(item, *account);
}

// ---- selection

void CInvestTreeView::OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    // Set while RestorePrevious selects the old item; without it that selection would be handled
    // as a new choice and ask for passwords again.
    if (m_bRestoring) return;
    HTREEITEM item = reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem;
    if (!item) return;
    const int level = GetItemLevel(item);
    bool shown = true;
    if (level == kRootLevel) {
        // The memo view goes first because it can refuse; the list is switched only after it has
        // agreed.
        shown = ShowMemo(nullptr);
        if (shown) {
            m_pAccount = nullptr;
            if (m_pView) m_pView->FillList(CInvestView::kAccounts);
        }
    } else if (level == kAccountLevel) {
        shown = ShowAccount(AccountOf(item), CInvestView::kHoldings, nullptr);
    } else {
        shown = ShowAccount(AccountOf(GetTreeCtrl().GetParentItem(item)), CInvestView::kStkTrades, StkOf(item));
    }
    // m_nLevel and m_hPrevSel are updated only for an accepted selection, so after a refusal they
    // still describe what the list shows.
    if (!shown) return RestorePrevious();
    m_nLevel = level;
    m_hPrevSel = item;
    UpdateTitle();
}

// Returns false before m_pAccount or the list is touched if the password or the memo view stands
// in the way. A locked account is also refused when there is no list view to ask for the password.
bool CInvestTreeView::ShowAccount(CInvester* account, int mode, const StkHandle& stk)
{
    if (!account) return false;
    if (account->m_bLocked && (!m_pView || !m_pView->CheckPassword(account))) return false;
    if (!ShowMemo(account)) return false;
    m_pAccount = account;
    if (m_pView) {
        // The account and the security are set before FillList, which is given only the mode.
        m_pView->SetAccount(account);
        if (mode == CInvestView::kStkTrades) m_pView->SetCurStk(stk);
        m_pView->FillList(mode);
    }
    return true;
}

// True when there is no memo view, when it already shows the account, or when it accepts the
// change. Null stands for the root.
bool CInvestTreeView::ShowMemo(CInvester* account)
{
    CMemoView* memo = CInvestVar::Get().m_pMemoView;
    return !memo || memo->GetAccount() == account || memo->SetAccount(account);
}

void CInvestTreeView::RestorePrevious()
{
    m_bRestoring = true;
    // Falls back to the root when no earlier item is left.
    GetTreeCtrl().SelectItem(m_hPrevSel ? m_hPrevSel : m_hRoot);
    m_bRestoring = false;
}

void CInvestTreeView::UpdateTitle()
{
    CFrameWnd* frame = GetParentFrame();
    if (!frame) return;
    std::string title = kTitle;
    // An account named A gives "投資管理-A"; with the root selected the plain title remains.
    if (m_pAccount) title += "-" + m_pAccount->m_strName;
    frame->SetWindowText(title.c_str());
}

// ---- right button

CMenu* CInvestTreeView::LoadContextMenu(HTREEITEM item, CMenu& holder) const
{
    // The returned menu is the holder itself or a submenu of it, so the holder must live until the
    // popup has closed.
    if (!item) return nullptr;
    const int level = GetItemLevel(item);
    if (level == kRootLevel) {
        if (!holder.CreatePopupMenu() || !holder.AppendMenu(MF_STRING, ID_INV_NEW_ACCOUNT, "新建帳戶")) return nullptr;
        return &holder;
    }
    // The account menu appears only if the selection of this item was accepted. After a refused
    // password the previous item is selected again and the clicked one gets no menu. Holding items
    // have none.
    if (level != kAccountLevel || item != GetTreeCtrl().GetSelectedItem() || m_nLevel != kAccountLevel) return nullptr;
    return holder.LoadMenu(IDR_INVEST_ACCOUNT_MENU) ? holder.GetSubMenu(0) : nullptr;
}

void CInvestTreeView::OnRightClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    CTreeCtrl& tree = GetTreeCtrl();
    CPoint point;
    ::GetCursorPos(&point);
    // Two points are needed: client coordinates for the hit test and screen coordinates for the
    // popup menu.
    CPoint client = point;
    tree.ScreenToClient(&client);
    HTREEITEM item = tree.HitTest(client);
    if (!item) return;
    // The selection change is handled before SelectItem returns, including password and restoring,
    // so LoadContextMenu already sees the outcome.
    tree.SelectItem(item);
    CMenu holder;
    // With the tree as owner, the chosen command passes through OnCmdMsg and so reaches the list
    // as well.
    if (CMenu* popup = LoadContextMenu(item, holder)) popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}
