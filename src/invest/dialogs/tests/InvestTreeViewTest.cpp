// The account book's tree beside its list and memo: the items it is built with, what selecting
// them shows, the passwords that open accounts, the holdings kept in step with the trades, the
// right-button menus, the caption bar and the replay's training book.
#include "invest/dialogs/InvestTreeView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InvestDialogsTestSupport.h"
#include "chartview/replay/TimeTunnelDlg.h"
#include "foundation/ProgramObject.h"
#include "invest/InvestVar.h"
#include "invest/InvesterArray.h"
#include "invest/dialogs/InvestCaptionBar.h"
#include "invest/dialogs/InvestTrainingBook.h"
#include "invest/dialogs/InvestView.h"
#include "news/MemoView.h"
#include "platform/sys/WinMessages.h"
#include "platform/ui/CreateContext.h"
#include "platform/sys/CmdUI.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/Menu.h"
#include "platform/ui/SplitterWnd.h"
#include "platform/ui/WndClass.h"
#include "platform/ui/WndStyles.h"
#include "res/FrameRes.h"
#include "res/InvestDialogRes.h"
#include "res/SettingsDialogRes.h"

using namespace invtest;

namespace {

// Opens the account book's window in a test frame and checks that tree, list, memo, caption bar
// and frame title agree. A test first adds accounts to m_accounts, then calls Open, which creates
// the panes and fills the tree, and then selects items or changes trades. Selecting an item drives
// the other panes, and a locked account asks for its password through the modal hook. Changes made
// to an account afterwards reach the tree through calls such as SyncHolding, so a test
// recalculates first and then tells the tree.
constexpr LONGLONG kDay0 = 1700000000;
// Seconds in a day, the step between the trades' times.
constexpr LONGLONG kDay = 86400;

// The book's panes as the program's frame holds them: the caption bar, then list, tree and memo.
class CBookFrame : public CFrameWnd {
public:
    // Runs inside Create. The chain stops at the first pane that fails, and the FALSE then makes
    // Create fail, which Open asserts on. The splitter itself has to exist before a view can be
    // put into its columns.
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) override
    {
        return m_bar.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 22), this,
                              CInvestCaptionBar::kBarId) &&
               m_split.CreateStatic(this, 1, 3) &&
               m_split.CreateView(0, 0, RUNTIME_CLASS(CInvestView), CSize(400, 300), pContext) &&
               m_split.CreateView(0, 1, RUNTIME_CLASS(CInvestTreeView), CSize(200, 300), pContext) &&
               m_split.CreateView(0, 2, RUNTIME_CLASS(CMemoView), CSize(200, 300), pContext);
    }
    // The frame owns the bar and the splitter directly; the splitter makes the three views from
    // their runtime classes, so tests reach those through CInvestVar and CInvestView.
    CInvestCaptionBar m_bar;
    CSplitterWnd m_split;
};

// Each test opens the window itself, because the tree takes in the accounts that exist at that
// moment.
class InvestTreeViewTest : public InvestFixture {
protected:
    void SetUp() override
    {
        InvestFixture::SetUp();
        CProgramObject<CInvesterArray>::Install(&m_accounts);
    }
    // The order matters. Without the hook no lambda with references to a finished test's locals
    // can run, and the window closes while the book is still installed, since closing it locks
    // accounts again.
    void TearDown() override
    {
        CDialog::SetModalHook({});
        Close();
        CProgramObject<CInvesterArray>::Remove(&m_accounts);
        InvestFixture::TearDown();
    }
    // Create builds the panes and InitialUpdateFrame gives the views their first update, which
    // fills them. The last check is there because the helpers below use the tree pointer without
    // testing it.
    void Open()
    {
        m_frame = new CBookFrame;
        CCreateContext context;
        ASSERT_TRUE(m_frame->Create(nullptr, "投資管理", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 400), nullptr, nullptr, 0,
                                    &context));
        m_frame->InitialUpdateFrame(nullptr, TRUE);
        ASSERT_NE(CInvestVar::Get().m_pTreeView, nullptr);
    }
    // Clearing the pointer makes a second call harmless, as when a test has closed the window
    // itself and TearDown closes again.
    void Close()
    {
        if (m_frame) m_frame->DestroyWindow();
        m_frame = nullptr;
    }

    // Valid between Open and Close; the same goes for the helpers built on it and for List and
    // Memo.
    CInvestTreeView& TreeView() { return *CInvestVar::Get().m_pTreeView; }
    CTreeCtrl& Tree() { return TreeView().GetTreeCtrl(); }
    CInvestView& List() { return *CInvestView::Get(); }
    CMemoView& Memo() { return *CInvestVar::Get().m_pMemoView; }
    // Finds a tree item, unlike the fixture's function of the same name that makes a transaction.
    // Declaring it here would hide that one, so the using-declaration further down brings it back
    // into the overload set.
    HTREEITEM Item(CInvester* account) { return TreeView().FindAccountItem(account); }
    // Null when the account has no item for the security, which the tests use to check that one is
    // gone.
    HTREEITEM Item(CInvester* account, const StkHandle& stk) { return TreeView().FindHoldingItem(Item(account), stk); }
    // A tree item keeps its state image index in bits 12 to 15 of its state, so a masked 0x2000
    // becomes 2.
    int StateImage(HTREEITEM item) { return static_cast<int>(Tree().GetItemState(item, TVIS_STATEIMAGEMASK) >> 12); }
    // Texts of the direct children in the tree's order, empty for an item without any.
    std::vector<std::string> Children(HTREEITEM parent)
    {
        std::vector<std::string> texts;
        for (HTREEITEM item = Tree().GetChildItem(parent); item; item = Tree().GetNextSiblingItem(item))
            texts.push_back(Tree().GetItemText(item));
        return texts;
    }
    // The password prompt answered with the text, or cancelled for null.
    void AnswerPassword(const char* typed)
    {
        // Unlike RunModal, this leaves the hook in place for each later dialog until it is
        // replaced or cleared. The pointer is captured, not the text, so callers pass string
        // literals.
        CDialog::SetModalHook([typed](CDialog& d) {
            if (!typed) return d.EndDialog(IDCANCEL);
            d.SetDlgItemText(IDC_INPUT_TEXT, typed);
            Click(d, IDOK);
        });
    }
    // A deposit and a buy of 2330; with sold, a buy of 1101 sold to 0 as well.
    CInvester* Account(const std::string& name, const std::string& password, bool sold)
    {
        CInvester* account = m_accounts.AddAccount(name, password);
        account->InsertItem(Item(kInvestDeposit, kDay0, nullptr, 0, 0, 1000000));
        account->InsertItem(Item(kInvestBuy, kDay0 + kDay, m_2330, 50, 1000, 50000));
        if (sold) {
            account->InsertItem(Item(kInvestBuy, kDay0 + kDay, m_1101, 30, 1000, 30000));
            account->InsertItem(Item(kInvestSell, kDay0 + 2 * kDay, m_1101, 32, 1000, 32000));
        }
        account->Recalculate();
        // Decided by the password alone. A test that wants an account with a password already open
        // clears the flag before Open.
        account->m_bLocked = account->HasPassword() ? TRUE : FALSE;
        return account;
    }
    using InvestFixture::Item;

    // Null while no window is open.
    CBookFrame* m_frame = nullptr;
};

// The three accounts cover the three state images: no password, locked, and a password but already
// open. The locked one has the same trades as the first, yet lists nothing beneath it.
TEST_F(InvestTreeViewTest, TheTreeListsEveryAccountAndOnlyTheOpenAccountsHeldSecurities)
{
    CInvester* plain = Account("Plain", "", true);
    CInvester* locked = Account("Safe", "pw1", true);
    CInvester* opened = Account("Known", "pw2", false);
    opened->m_bLocked = FALSE;
    Open();
    EXPECT_EQ(Tree().GetItemText(TreeView().GetRootItem()), "股票投資帳戶");
    EXPECT_EQ(Children(TreeView().GetRootItem()), (std::vector<std::string>{"Plain", "Safe", "Known"}));
    const struct {
        CInvester* account;
        int state;
        std::vector<std::string> holdings;  // the one sold to 0 is not listed
    } cases[] = {
        {plain, CInvestTreeView::kNoState, {"台積電"}},
        {locked, CInvestTreeView::kLocked, {}},
        {opened, CInvestTreeView::kOpen, {"台積電"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account->m_strName);
        EXPECT_EQ(StateImage(Item(c.account)), c.state);
        // Account items are bold whatever their lock state.
        EXPECT_NE(Tree().GetItemState(Item(c.account), TVIS_BOLD) & TVIS_BOLD, 0u);
        EXPECT_EQ(Children(Item(c.account)), c.holdings);
    }
    EXPECT_EQ(TreeView().GetItemLevel(TreeView().GetRootItem()), CInvestTreeView::kRootLevel);
    EXPECT_EQ(TreeView().GetItemLevel(Item(plain)), CInvestTreeView::kAccountLevel);
    EXPECT_EQ(TreeView().GetItemLevel(Item(plain, m_2330)), CInvestTreeView::kHoldingLevel);
    // The caption bar shows the list's line.
    EXPECT_EQ(CInvestCaptionBar::Get()->GetText(), List().GetCaption());
    EXPECT_FALSE(List().GetCaption().empty());
}

// Selecting a locked account runs the prompt before SelectItem returns, so the hook has to be set
// first and the outcome can be checked right after.
TEST_F(InvestTreeViewTest, ALockedAccountOpensOnlyWithItsPasswordAndLocksAgainWhenTheWindowCloses)
{
    Account("Plain", "", false);
    CInvester* locked = Account("Safe", "pw1", false);
    Open();
    // The cast gives both entries one type; a bare nullptr beside a literal would not form an
    // initializer list.
    for (const char* refused : {static_cast<const char*>(nullptr), "bad"}) {
        SCOPED_TRACE(refused ? refused : "cancel");
        AnswerPassword(refused);
        Tree().SelectItem(Item(locked));
        // A refusal sends the selection back to the root, and the list, memo and title go with it,
        // so nothing of the account is shown.
        EXPECT_EQ(Tree().GetSelectedItem(), TreeView().GetRootItem());
        EXPECT_EQ(List().GetMode(), CInvestView::kAccounts);
        EXPECT_EQ(Memo().GetAccount(), nullptr);
        EXPECT_EQ(StateImage(Item(locked)), CInvestTreeView::kLocked);
        EXPECT_TRUE(Children(Item(locked)).empty());
        EXPECT_EQ(m_frame->GetWindowText(), "投資管理");
    }
    AnswerPassword("pw1");
    Tree().SelectItem(Item(locked));
    EXPECT_EQ(Tree().GetSelectedItem(), Item(locked));
    EXPECT_EQ(StateImage(Item(locked)), CInvestTreeView::kOpen);
    EXPECT_EQ(Children(Item(locked)), std::vector<std::string>{"台積電"});
    EXPECT_EQ(List().GetMode(), CInvestView::kHoldings);
    EXPECT_EQ(List().GetAccount(), locked);
    EXPECT_EQ(Memo().GetAccount(), locked);
    EXPECT_EQ(m_frame->GetWindowText(), "投資管理-Safe");

    // Locking happens on closing, seen here on the account itself, and the window opened next has
    // to ask again.
    Close();
    EXPECT_TRUE(locked->m_bLocked);
    Open();
    bool asked = false;
    // Records that the prompt came up and cancels it, so the selection ends on the root as after
    // any refusal.
    CDialog::SetModalHook([&asked](CDialog& d) {
        asked = true;
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(StateImage(Item(locked)), CInvestTreeView::kLocked);
    Tree().SelectItem(Item(locked));
    EXPECT_TRUE(asked);
    EXPECT_EQ(Tree().GetSelectedItem(), TreeView().GetRootItem());
}

// A holding narrows the list to one security's trades, while the memo and the title stay with the
// account that owns it.
TEST_F(InvestTreeViewTest, AHoldingShowsItsTradesWithTheAccountsMemoAndTheRootTheAccounts)
{
    CInvester* account = Account("Plain", "", false);
    Open();
    Tree().SelectItem(Item(account, m_2330));
    EXPECT_EQ(List().GetMode(), CInvestView::kStkTrades);
    EXPECT_EQ(List().GetCurStk(), m_2330);
    EXPECT_EQ(List().GetAccount(), account);
    EXPECT_EQ(Memo().GetAccount(), account);
    EXPECT_EQ(TreeView().GetCurAccount(), account);
    EXPECT_EQ(m_frame->GetWindowText(), "投資管理-Plain");
    EXPECT_EQ(CInvestCaptionBar::Get()->GetText(), List().GetCaption());

    // Going back to the root lets go of the account everywhere: no memo, no current account and a
    // title without a name.
    Tree().SelectItem(TreeView().GetRootItem());
    EXPECT_EQ(List().GetMode(), CInvestView::kAccounts);
    EXPECT_EQ(Memo().GetAccount(), nullptr);
    EXPECT_EQ(TreeView().GetCurAccount(), nullptr);
    EXPECT_EQ(m_frame->GetWindowText(), "投資管理");
}

TEST_F(InvestTreeViewTest, HoldingItemsFollowTheTrades)
{
    CInvester* account = Account("Plain", "", false);
    Open();
    // A buy of a security the account never had adds its item.
    CInvestItem* buy = Item(kInvestBuy, kDay0 + 3 * kDay, m_1101, 30, 1000, 30000);
    // Three steps in a fixed order: the trade goes into the account, Recalculate derives the
    // holding from it, and SyncHolding then adds, keeps or removes the one tree item to match.
    account->InsertItem(buy);
    account->Recalculate();
    TreeView().SyncHolding(account, m_1101);
    EXPECT_EQ(Children(Item(account)), (std::vector<std::string>{"台積電", "台泥"}));
    // Sold to 0: the holding stays, and so does its item, unless closed holdings are hidden.
    account->InsertItem(Item(kInvestSell, kDay0 + 4 * kDay, m_1101, 31, 1000, 31000));
    account->Recalculate();
    TreeView().SyncHolding(account, m_1101);
    EXPECT_NE(Item(account, m_1101), nullptr);
    // The flag takes effect through Recalculate, so setting it and syncing alone would not be
    // enough.
    account->m_bHideClosed = TRUE;
    account->Recalculate();
    TreeView().SyncHolding(account, m_1101);
    EXPECT_EQ(Item(account, m_1101), nullptr);
    account->m_bHideClosed = FALSE;
    account->Recalculate();
    TreeView().SyncHolding(account, m_1101);
    ASSERT_NE(Item(account, m_1101), nullptr);
    // Its last transactions removed: the item goes, and the selection on it falls back.
    Tree().SelectItem(Item(account, m_1101));
    // Runs backwards because each DeleteAt moves the later items down by one; counting up would
    // skip the item after a deleted one.
    for (int i = account->GetSize() - 1; i >= 0; --i)
        if (account->GetItem(i)->m_stk == m_1101) account->DeleteAt(i);
    account->Recalculate();
    TreeView().SyncHolding(account, m_1101);
    // The selected item itself was removed here, so the tree has to cope with losing its
    // selection.
    EXPECT_EQ(Item(account, m_1101), nullptr);
    EXPECT_EQ(Children(Item(account)), std::vector<std::string>{"台積電"});
}

// Stands in for the list view, which changes the book first and then calls the tree for each kind
// of change.
TEST_F(InvestTreeViewTest, TheListsAccountCallsReachTheirItems)
{
    CInvester* account = Account("Plain", "", false);
    Open();
    CInvester* added = m_accounts.AddAccount("Added", "");
    // The book does not add the item by itself; the tree learns of the new account from this call.
    TreeView().OnAccountAdded(added);
    EXPECT_EQ(Children(TreeView().GetRootItem()), (std::vector<std::string>{"Plain", "Added"}));
    // Selected first, so that the rename also has to reach the frame's title.
    TreeView().SelectAccount(account);
    ASSERT_TRUE(m_accounts.RenameAccount(account, "Renamed"));
    TreeView().RenameAccountItem(account);
    EXPECT_EQ(Tree().GetItemText(Item(account)), "Renamed");
    EXPECT_EQ(m_frame->GetWindowText(), "投資管理-Renamed");
    // The result tells whether the account has an item for the security: it holds m_2330 and never
    // traded m_1101.
    EXPECT_TRUE(TreeView().SelectHolding(account, m_2330));
    EXPECT_FALSE(TreeView().SelectHolding(account, m_1101));
    TreeView().RemoveAccountItem(added);
    EXPECT_EQ(Children(TreeView().GetRootItem()), std::vector<std::string>{"Renamed"});
}

TEST_F(InvestTreeViewTest, TheRightButtonMenuDependsOnTheItem)
{
    CInvester* account = Account("Plain", "", false);
    Open();
    // Takes a null popup as well and returns an empty list for it.
    const auto ids = [](CMenu* popup) {
        std::vector<UINT> list;
        for (int i = 0; popup && i < popup->GetMenuItemCount(); ++i)
            if (const UINT id = popup->GetMenuItemID(i); id != 0) list.push_back(id);  // not the separators
        return list;
    };
    CMenu root;
    EXPECT_EQ(ids(TreeView().LoadContextMenu(TreeView().GetRootItem(), root)), std::vector<UINT>{ID_INV_NEW_ACCOUNT});
    CMenu notSelected;
    // An account's menu is offered once the account is selected; before that there is none, so its
    // commands cannot act on another account than the current one.
    EXPECT_EQ(TreeView().LoadContextMenu(Item(account), notSelected), nullptr);
    Tree().SelectItem(Item(account));
    CMenu selected;
    EXPECT_EQ(ids(TreeView().LoadContextMenu(Item(account), selected)),
              (std::vector<UINT>{ID_INV_NEW_ACCOUNT, ID_INV_ACCOUNT_PROPERTY, ID_INV_REMOVE_ACCOUNT, ID_INV_SET_PASSWORD,
                                 ID_INV_MODE_HOLDINGS, ID_INV_MODE_LEDGER, ID_INV_INVEST_INDEX, ID_INV_NET_VALUE_INDEX,
                                 ID_INV_NEW_ITEM}));
    CMenu holding;
    EXPECT_EQ(TreeView().LoadContextMenu(Item(account, m_2330), holding), nullptr);
}

// Every command of the book's own menus (of template 1776, before the common ones) has its
// handler and, with an account and a trade chosen, is enabled: from the tree too.
TEST_F(InvestTreeViewTest, EveryCommandOfTheBooksMenusIsHandled)
{
    CInvester* account = Account("Plain", "", false);
    Open();
    Tree().SelectItem(Item(account));
    // Sets up what the commands need to be enabled: the ledger shown, a trade selected in it and a
    // memo with unsaved changes.
    List().FillList(CInvestView::kLedger);
    List().GetListCtrl().SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    Memo().GetRichEditCtrl().SetModify(TRUE);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_INVEST_TEMPLATE));
    const std::vector<std::string> own = {"檔案(&F)", "檢視(&V)", "帳戶(&A)", "記錄(&R)", "備忘錄(&M)"};
    for (int i = 0; i < static_cast<int>(own.size()); ++i) {
        std::string title;
        menu.GetMenuString(static_cast<UINT>(i), title, MF_BYPOSITION);
        // The loop below picks its target by position, so the order of the menus is asserted
        // before it is relied on.
        ASSERT_EQ(title, own[static_cast<size_t>(i)]);
        CMenu* popup = menu.GetSubMenu(i);
        // The memo's commands (saving it, editing it) are the memo's; the list's reach it from the tree.
        const bool memo = i == 0 || i == 4;
        // The first and last menus are routed to the memo, the three between them to the tree.
        CView* target = memo ? static_cast<CView*>(&Memo()) : static_cast<CView*>(&TreeView());
        for (int j = 0; j < popup->GetMenuItemCount(); ++j) {
            const UINT id = popup->GetMenuItemID(j);
            if (id == 0) continue;
            // A new object for each command, so the enabled state of one cannot carry over to the
            // next.
            CCmdUI ui;
            ui.m_nID = id;
            ui.DoUpdate(target, TRUE);  // a command nobody handles is greyed
            EXPECT_TRUE(ui.m_bEnabled) << title << " " << id;
        }
    }
}

// The list's commands work with the focus in the tree.
TEST_F(InvestTreeViewTest, TheTreeHandsTheListsCommandsOn)
{
    CInvester* account = Account("Plain", "", false);
    Open();
    Tree().SelectItem(Item(account));
    // Sent to the tree and not to the list, as happens when the tree has the focus; the list's
    // mode shows that it was passed on.
    TreeView().SendMessage(WM_COMMAND, ID_INV_MODE_LEDGER);
    EXPECT_EQ(List().GetMode(), CInvestView::kLedger);
    bool shown = false;
    CDialog::SetModalHook([&shown](CDialog& d) {
        // The risk report is recognised by its list control, which tells it apart from any other
        // dialog the command might open.
        shown = d.GetDlgItem(IDC_RISK_LIST) != nullptr;
        d.EndDialog(IDCANCEL);
    });
    TreeView().SendMessage(WM_COMMAND, ID_INV_RISK_REPORT);
    EXPECT_TRUE(shown);
}

TEST_F(InvestTreeViewTest, TheTrainingBookTradesOnTheTrainingAccountAndKeepsTheBookInStep)
{
    // A set of callable entries through which the replay reaches the book without knowing its
    // windows. All of them have to be filled before the first is called.
    const tagTRAINING_BOOK_ENTRIES& book = CTimeTunnelDlg::GetTrainingBook();
    ASSERT_TRUE(book.IsFilled());  // the registration gave every entry
    Open();
    ASSERT_TRUE(book.open());
    // Fetched after open(), which creates the account, so the tree has to take in an account that
    // was not there when it was built.
    CInvester* training = m_accounts.GetSimulationAccount();  // made after the window
    EXPECT_DOUBLE_EQ(book.cash(), 1000000);
    book.show();
    EXPECT_EQ(List().GetAccount(), training);
    tagTRAINING_TRADE trade;
    trade.nType = TRAINING_TRADE_BUY;
    trade.fPrice = 50;
    trade.nVolume = 1000;
    trade.fAmount = 50000;
    trade.stk = m_2330;
    // The entry takes a 32-bit time; 1700000000 is below the limit of 2147483647, so the cast
    // loses nothing.
    trade.time = static_cast<time32_t>(kDay0);
    // 1000 shares at 50 make the 50000 given as the amount. The view is refreshed by a separate
    // call, after which the tree and the list show the new holding.
    book.addTrade(trade);
    book.refreshView();
    EXPECT_EQ(book.holding(m_2330)->nQuantity, 1000);
    // The trade marks the book as changed, and the mark lasts until save() below clears it.
    EXPECT_TRUE(book.changed());
    EXPECT_EQ(Children(Item(training)), std::vector<std::string>{"台積電"});
    EXPECT_EQ(List().GetListCtrl().GetItemCount(), 1);  // its holding
    // Here the tree item goes without a refreshView call, so removing the trades updates the
    // window by itself.
    book.removeTrades();
    EXPECT_FALSE(book.holding(m_2330).has_value());
    EXPECT_TRUE(Children(Item(training)).empty());
    book.save();
    EXPECT_FALSE(book.changed());
}

}  // namespace
