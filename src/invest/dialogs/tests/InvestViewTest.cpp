// The account book list: the cells, captions and copy text of each mode, the passwords that
// open an account, the account and transaction commands and the account's index securities.
#include "invest/dialogs/InvestView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "BaseObject/StkData.h"
#include "InvestDialogsTestSupport.h"
#include "app/GlobalSettings.h"
#include "datamanager/CustomIndex.h"
#include "foundation/ProgramObject.h"
#include "invest/InvesterArray.h"
#include "invest/dialogs/InvestInputDlg.h"
#include "invest/dialogs/InvestTreeCalls.h"
#include "platform/sys/WinMessages.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/CtrlDraw.h"
#include "platform/ui/ImageListSize.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/HeaderCtrl.h"
#include "platform/sys/CmdUI.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/WndStyles.h"
#include "res/InvestDialogRes.h"
#include "res/SettingsDialogRes.h"
#include "settings/SystemOptions.h"

using namespace invtest;

namespace {

// Base time in seconds for the transactions. The items are set at this time plus whole multiples
// of kDay, so each gets a later time than the one before and its ledger row can be predicted.
constexpr LONGLONG kDay0 = 1700000000;
constexpr LONGLONG kDay = 86400;

// What the list asked of the tree.
class CRecordingTree : public CInvestTreeCalls {
public:
    // Each override notes its call as one short string and otherwise does nothing, so a change of
    // mode, account or selection seen in a test was made by the list itself and not by a tree
    // answering back.
    void SelectRoot() override { calls.push_back("root"); }
    void SelectAccount(CInvester* account) override { calls.push_back("account " + account->m_strName); }
    bool SelectHolding(CInvester*, const StkHandle& stk) override
    {
        calls.push_back("holding " + stk->GetCode());
        // False stands for a tree without an item for this holding. The list then has to show the
        // trades by itself, which ModeCommandsGoThroughTheTree relies on.
        return false;
    }
    void SyncHolding(CInvester*, const StkHandle& stk) override { calls.push_back("sync " + stk->GetCode()); }
    void OnAccountAdded(CInvester* account) override { calls.push_back("added " + account->m_strName); }
    void RemoveAccountItem(CInvester*) override { calls.push_back("removed"); }
    void RenameAccountItem(CInvester* account) override { calls.push_back("renamed " + account->m_strName); }
    void UpdateAccountState(CInvester* account) override { calls.push_back("state " + account->m_strName); }
    // The calls in the order they came, building up over a whole test. A test that compares the
    // complete vector clears it just before the command it measures.
    std::vector<std::string> calls;
};

// Runs a real CInvestView inside a real frame window, with the fixture's account list installed
// program-wide, a recording tree and blank view options. Commands go in as window messages and
// results are read back from the list control, so the message handlers and the cell callbacks are
// covered as well as the methods called directly.
class InvestViewTest : public InvestFixture {
protected:
    void SetUp() override
    {
        InvestFixture::SetUp();
        // Installed before the frame creates the view, so the view finds these accounts from its
        // first filling on.
        CProgramObject<CInvesterArray>::Install(&m_accounts);
        // The options are global to the process. They are kept here and blanked so that column
        // widths left by another test cannot change what this one measures; TearDown puts them
        // back.
        m_saved = g_Options.InvestView;
        g_Options.InvestView = {};
        CCreateContext context;
        // The frame makes the view itself from this runtime class, which is why no test constructs
        // one and CInvestView::Get() is the way to reach it.
        context.m_pNewViewClass = RUNTIME_CLASS(CInvestView);
        // There is no matching delete: as usual for MFC frames, DestroyWindow ends the object. A
        // test that closes the frame early must therefore set m_frame to null.
        m_frame = new CFrameWnd;
        ASSERT_TRUE(m_frame->Create(nullptr, "投資管理", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 500), nullptr, nullptr,
                                    0, &context));
        m_frame->InitialUpdateFrame(nullptr, TRUE);
        ASSERT_NE(CInvestView::Get(), nullptr);
        // The view gets a plain pointer. m_tree is a member of the fixture and TearDown destroys
        // the window, so the tree outlives the view that calls it.
        View().SetTree(&m_tree);
    }
    void TearDown() override
    {
        // The hooks set by the tests capture local variables by reference, and those are gone by
        // now, so the hook is dropped before anything else can open a dialog.
        CDialog::SetModalHook({});
        // The window goes while the accounts are still installed, because closing it can save a
        // changed account. The options are restored after it, which also wipes the widths the view
        // stored during the test.
        if (m_frame) m_frame->DestroyWindow();
        g_Options.InvestView = m_saved;
        CProgramObject<CInvesterArray>::Remove(&m_accounts);
        InvestFixture::TearDown();
    }

    CInvestView& View() { return *CInvestView::Get(); }
    CListCtrl& List() { return View().GetListCtrl(); }
    // SendMessage returns only when the handler has finished, including any modal dialog it ran,
    // so a test can check the result on the next line. Hooks and message box answers have to be
    // set before the call.
    void Command(UINT id) { View().SendMessage(WM_COMMAND, id); }
    // The same two bits are given as state and as mask, so just selection and focus are changed on
    // this row.
    void Select(int row) { List().SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED); }
    // Gives kColumns cells whatever the mode, so an index below kColumns stays within the vector.
    std::vector<std::string> Row(int row)
    {
        std::vector<std::string> cells;
        // As the list shows them: every column asks the view.
        for (int column = 0; column < CInvestView::kColumns; ++column) cells.push_back(List().GetItemText(row, column));
        return cells;
    }
    int Image(int row)
    {
        // Only the image is asked for, through the mask. The zeroed iSubItem means the first
        // column, and the answer is an index into the image list.
        LVITEM item{};
        item.mask = LVIF_IMAGE;
        item.iItem = row;
        List().GetItem(&item);
        return item.iImage;
    }
    // A stock account: a deposit, a buy and a sell of 2330, a dividend; and a futures account.
    CInvester* StockAccount()
    {
        // The figures build on one another: 1000 bought less 400 sold leaves 600 held, which the
        // holdings, trades and caption tests expect. Changing an item here moves the numbers in
        // all of them.
        CInvester* account = m_accounts.AddAccount("A", "");
        account->InsertItem(Item(kInvestDeposit, kDay0, nullptr, 0, 0, 100000));
        account->InsertItem(Item(kInvestBuy, kDay0 + kDay, m_2330, 50, 1000, 50000, 71.25f));
        account->InsertItem(Item(kInvestSell, kDay0 + 2 * kDay, m_2330, 60, 400, 24000, 100));
        account->InsertItem(Item(kInvestDividend, kDay0 + 3 * kDay, m_2330, 2.5f));
        // Holdings, balances and profits are worked out from the items, so this follows the last
        // insertion and comes before a test reads any of them.
        account->Recalculate();
        return account;
    }
    // Opens the account in the list as the user does: selected in mode 0.
    void Open(CInvester* account, int mode)
    {
        // In the accounts mode a row number equals the account's index in m_accounts, so IndexOf
        // gives the row to select. Selecting it is what makes the account current in the view, and
        // the second FillList then shows it in the wanted mode.
        View().FillList(CInvestView::kAccounts);
        Select(m_accounts.IndexOf(account));
        // A failed assertion leaves just this helper, not the test that called it; the list then
        // stays in the accounts mode and the later checks fail as well.
        ASSERT_EQ(View().GetAccount(), account);
        View().FillList(mode);
    }

    CInstalledObject<CGlobalSettings> m_settings;  // the net-value index option
    CFrameWnd* m_frame = nullptr;
    CRecordingTree m_tree;
    tagINVEST_VIEW_OPTIONS m_saved;
};

TEST_F(InvestViewTest, EveryModeShowsItsCellsInTheirFormats)
{
    CInvester* account = StockAccount();
    CInvester* futures = m_accounts.AddAccount("F", "");
    // Set before Recalculate, so the account is worked out as a futures account and its trades are
    // worded as positions opened, not as buys.
    futures->m_nKind = kInvestFuturesAccount;
    futures->InsertItem(Item(kInvestDeposit, kDay0, nullptr, 0, 0, 500000));
    futures->InsertItem(Item(kInvestBuy, kDay0 + kDay, m_future, 17000, 2, 34000, 0, kInvestShort));
    futures->Recalculate();

    View().FillList(CInvestView::kAccounts);
    ASSERT_EQ(List().GetItemCount(), 2);
    EXPECT_EQ(List().GetItemText(0, 0), "A");
    EXPECT_EQ(List().GetItemText(0, 2), "台幣");
    EXPECT_EQ(Image(0), 39);

    Open(account, CInvestView::kHoldings);
    ASSERT_EQ(List().GetItemCount(), 1);
    const std::vector<std::string> holding = Row(0);
    EXPECT_EQ(holding[0], "台積電-2330");
    EXPECT_EQ(holding[1], "10.000");  // the price without a quote
    // 1000 bought less 400 sold. The value in the next cell is this quantity at the shown price:
    // 600 x 10.000 = 6000.00.
    EXPECT_EQ(holding[3], "600");
    EXPECT_EQ(holding[4], "6000.00");

    View().FillList(CInvestView::kLedger);
    // One row for each item of the account in time order: deposit, buy, sell, dividend.
    ASSERT_EQ(List().GetItemCount(), 4);
    EXPECT_EQ(Row(0)[1], "投入資金");
    EXPECT_EQ(Row(0)[4], "100000.00");
    EXPECT_EQ(Row(1)[1], "買入台積電");
    EXPECT_EQ(Row(1)[2], "50.000");
    EXPECT_EQ(Row(1)[3], "1000");
    // A fee is kept as a positive number and shown as a cost with the sign turned: 71.25 becomes
    // -71.25.
    EXPECT_EQ(Row(1)[5], "-71.25");
    // A buy realises no profit, so its cell is empty and not 0.00. The sell two rows down the
    // ledger must have a text there.
    EXPECT_EQ(Row(1)[6], "");
    EXPECT_EQ(Image(1), 44);
    EXPECT_EQ(Row(2)[1], "賣出台積電");
    EXPECT_NE(Row(2)[6], "");
    // The icon follows the sign of the profit. The expected number is picked from the account's
    // own figure, so the check does not repeat the profit calculation.
    EXPECT_EQ(Image(2), account->GetItem(2)->m_fProfit > 0 ? 8 : 9);
    EXPECT_EQ(Row(3)[4], "2.50");  // the dividend
    EXPECT_EQ(Image(3), 42);

    // The trades mode lists the current security of the account, so the security has to be set
    // before the list is filled.
    View().SetCurStk(m_2330);
    View().FillList(CInvestView::kStkTrades);
    // The deposit belongs to no security and drops out; the buy, the sell and the dividend of 2330
    // remain. With the security fixed, the texts leave out its name: 買入 here, 買入台積電 in the ledger.
    ASSERT_EQ(List().GetItemCount(), 3);
    EXPECT_EQ(Row(0)[1], "買入");
    // The last column checked is the quantity held after each trade: 1000 after the buy, 1000 -
    // 400 = 600 after the sell.
    EXPECT_EQ(Row(0)[7], "1000");
    EXPECT_EQ(Row(1)[7], "600");

    // A sell whose profit equals its amount shows no profit.
    account->GetItem(2)->m_fProfit = account->GetItem(2)->m_fAmount;
    // Filled again without a Recalculate in between, so the list reads the profit just set by
    // hand.
    View().FillList(CInvestView::kLedger);
    EXPECT_EQ(Row(2)[6], "");

    Open(futures, CInvestView::kLedger);
    EXPECT_EQ(Row(1)[1], "開空倉台指期");
    View().SetCurStk(m_future);
    View().FillList(CInvestView::kStkTrades);
    EXPECT_EQ(Row(0)[1], "開空倉");
}

// What the list control shows is what the view gives for each cell, in every column.
TEST_F(InvestViewTest, TheListShowsEveryCellOfEveryMode)
{
    CInvester* account = StockAccount();
    for (int mode : {CInvestView::kAccounts, CInvestView::kHoldings, CInvestView::kLedger, CInvestView::kStkTrades}) {
        SCOPED_TRACE(mode);
        // Every mode but the accounts is reached through the holdings, since it needs a current
        // account. The security is set after that and before the final filling, because the trades
        // mode depends on it.
        Open(account, mode == CInvestView::kAccounts ? CInvestView::kAccounts : CInvestView::kHoldings);
        View().SetCurStk(m_2330);
        View().FillList(mode);
        // Row 0 is read below, so an empty list has to stop the test here instead of passing with
        // nothing compared.
        ASSERT_GT(List().GetItemCount(), 0);
        // The header is asked again in each round because the number of columns can differ from
        // mode to mode.
        const int columns = List().GetHeaderCtrl()->GetItemCount();
        for (int column = 0; column < columns; ++column)
            EXPECT_EQ(List().GetItemText(0, column), View().GetCellText(0, column)) << column;
    }
    // A trade without a fee shows 0.00 for it, not -0.00.
    account->InsertItem(Item(kInvestBuy, kDay0 + 4 * kDay, m_1101, 10, 100, 1000));
    account->Recalculate();
    Open(account, CInvestView::kLedger);
    // This buy has the latest time of the account, so it stands in the last row.
    EXPECT_EQ(List().GetItemText(List().GetItemCount() - 1, 5), "0.00");
}

TEST_F(InvestViewTest, CopyTextHasAnEmptyFirstLineTheHeadersAndBlanksForEmptyCells)
{
    CInvester* account = StockAccount();
    Open(account, CInvestView::kLedger);
    const std::string text = View().BuildCopyText();
    // rfind with position 0 can match only at the very start, so this is a test for a prefix. Each
    // header, the last one too, is followed by a tab.
    EXPECT_EQ(text.rfind("\r\n時間\t歷史交易\t成交價\t成交量\t成交額\t費用\t本次盈虧(盈利率)\t現金餘額\t\r\n", 0), 0u) << text;
    // The search starts after the time cell, so the test does not depend on how the time is
    // written. A cell without text is copied as five blanks, which keeps the columns of the pasted
    // text in place.
    EXPECT_NE(text.find("投入資金\t     \t     \t100000.00\t     \t     \t100000.00\t\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    View().FillList(CInvestView::kHoldings);
    EXPECT_EQ(View().BuildCopyText().rfind("\r\n品種名稱\t最新價\t", 0), 0u);
}

TEST_F(InvestViewTest, CaptionsCountAccountsSumUpAndShowZerosForASecurityNeverTraded)
{
    CInvester* account = StockAccount();
    m_accounts.AddAccount("B", "");
    View().FillList(CInvestView::kAccounts);
    EXPECT_EQ(View().GetCaption(), "共有2個股票帳戶");

    Open(account, CInvestView::kHoldings);
    // Only the start is compared: the market value is 600 x 10.000, while the cash after it
    // depends on fees and the dividend and is left open.
    EXPECT_EQ(View().GetCaption().rfind("市值: 6000.00 現金: ", 0), 0u) << View().GetCaption();

    // Counted before the list is asked about 1101, which this account never traded. Looking up its
    // figures for the caption must not add an empty holding to the account, so the count is
    // compared again at the end.
    const int holdings = account->m_holdings.GetSize();
    View().SetCurStk(m_1101);
    View().FillList(CInvestView::kStkTrades);
    EXPECT_EQ(List().GetItemCount(), 0);
    EXPECT_EQ(View().GetCaption(),
              "台泥 最新: 0.000 平衡: 0.000 持倉: 0 市值: 0.00 浮盈: 0.00  歷史盈虧: 0.00  總盈虧: 0.00");
    EXPECT_EQ(account->m_holdings.GetSize(), holdings);
}

TEST_F(InvestViewTest, AProtectedAccountOpensOnlyWithItsPassword)
{
    CInvester* open = m_accounts.AddAccount("Open", "");
    CInvester* locked = m_accounts.AddAccount("Safe", "pw1");
    locked->m_bLocked = TRUE;
    struct Case {
        const char* typed;  // null: Cancel
        BOOL result;
        bool wrongShown;
    };
    // The order matters: the right password unlocks the account, so it comes last, while the two
    // failing cases need the account still locked.
    for (const Case& c : {Case{"bad", FALSE, true}, Case{nullptr, FALSE, false}, Case{"pw1", TRUE, false}}) {
        // Without this the message of the wrong password would still be the last one when the
        // cancelled case checks that none was shown.
        GetRecordingUiSink().Clear();
        CDialog::SetModalHook([&](CDialog& d) {
            if (!c.typed) return d.EndDialog(IDCANCEL);
            d.SetDlgItemText(IDC_INPUT_TEXT, c.typed);
            Click(d, IDOK);
        });
        EXPECT_EQ(View().CheckPassword(locked), c.result) << (c.typed ? c.typed : "cancel");
        EXPECT_EQ(LastMessage() == LoadResString(IDS_INV_WRONG_PASSWORD), c.wrongShown);
        // A refused or cancelled attempt leaves the account locked; a successful one clears the
        // flag.
        EXPECT_EQ(locked->m_bLocked, !c.result);
    }
    // For an account with an empty password the check has to succeed without any dialog. The hook
    // would cancel one, and the flag shows whether it ever ran.
    bool asked = false;
    CDialog::SetModalHook([&](CDialog& d) {
        asked = true;
        d.EndDialog(IDCANCEL);
    });
    EXPECT_TRUE(View().CheckPassword(open));
    EXPECT_FALSE(asked);
}

TEST_F(InvestViewTest, NewAccountsAndRenamesRefuseANameInUse)
{
    CInvester* a = m_accounts.AddAccount("a", "");
    // This types nothing yet: it sets the hook that fills in and confirms the next password
    // dialog, so it must come before the command. The hook runs after this call has returned and
    // therefore captures the pointers by value; they point to string literals, which stay valid.
    const auto type = [](const char* name, const char* old, const char* password) {
        CDialog::SetModalHook([=](CDialog& d) {
            d.SetDlgItemText(IDC_PWD_NAME, name);
            d.SetDlgItemText(IDC_PWD_OLD, old);
            d.SetDlgItemText(IDC_PWD_NEW, password);
            d.SetDlgItemText(IDC_PWD_CONFIRM, password);
            Click(d, IDOK);
        });
    };
    // The existing account is "a". "A" is refused too, so names are compared without regard to
    // case.
    type("A", "", "");
    Command(ID_INV_NEW_ACCOUNT);
    EXPECT_EQ(m_accounts.GetSize(), 1);
    EXPECT_EQ(LastMessage(), LoadResString(IDS_INV_NAME_IN_USE));

    type("B", "", "pw2");
    Command(ID_INV_NEW_ACCOUNT);
    ASSERT_EQ(m_accounts.GetSize(), 2);
    CInvester* b = m_accounts.FindByName("B");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->CheckPassword("pw2"));
    EXPECT_EQ(m_tree.calls.back(), "added B");

    // The right old password renames and sets the new one.
    Open(b, CInvestView::kAccounts);
    // Open fills the list once more after its own selection, so row 1, which is b, is selected
    // anew for the command to act on.
    Select(1);
    type("C", "pw2", "pw3");
    Command(ID_INV_SET_PASSWORD);
    EXPECT_EQ(b->m_strName, "C");
    EXPECT_TRUE(b->CheckPassword("pw3"));
    // The rename reaches the disk as well: the account's file is there under the new name.
    EXPECT_TRUE(std::filesystem::exists(AccountFile("C")));

    // Onto a name in use nothing changes, the password neither.
    Select(1);
    type("a", "pw3", "pw4");
    Command(ID_INV_SET_PASSWORD);
    EXPECT_EQ(b->m_strName, "C");
    EXPECT_TRUE(b->CheckPassword("pw3"));
    EXPECT_EQ(LastMessage(), LoadResString(IDS_INV_NAME_IN_USE));
    EXPECT_EQ(a->m_strName, "a");
}

TEST_F(InvestViewTest, EachAccountFindsItsOwnIndexByItsExactName)
{
    CInvester* a = StockAccount();
    CInvester* ba = m_accounts.AddAccount("BA", "");
    // "BA投資" ends with "A投資" and is stored first. A search by ending or by part of the name would
    // hand it to account A, so only a comparison of the whole name finds the right one for both
    // accounts.
    for (const char* name : {"BA投資", "A投資"}) {
        auto index = std::make_unique<CCustomIndex>();
        ASSERT_TRUE(index->Reset(1, 0));
        index->m_strDescription = name;
        // The store takes over ownership here, and the local pointer is empty afterwards.
        m_store->AddCustomIndex(std::move(index));
    }
    Open(a, CInvestView::kHoldings);
    ASSERT_NE(View().FindIndex(CInvestView::kInvestIndex), nullptr);
    EXPECT_EQ(View().FindIndex(CInvestView::kInvestIndex)->m_strDescription, "A投資");
    // The account has an investment index but none of its net value. The two kinds have names of
    // their own, and one must not be returned for the other.
    EXPECT_EQ(View().FindIndex(CInvestView::kNetValueIndex), nullptr);
    Open(ba, CInvestView::kHoldings);
    EXPECT_EQ(View().FindIndex(CInvestView::kInvestIndex)->m_strDescription, "BA投資");
}

TEST_F(InvestViewTest, AnIndexThatGetsNoMemberLeavesNoIndexAndNoFile)
{
    // Everything bought was sold: a holding at quantity 0, no position to weigh.
    CInvester* account = m_accounts.AddAccount("A", "");
    account->InsertItem(Item(kInvestDeposit, kDay0, nullptr, 0, 0, 100000));
    account->InsertItem(Item(kInvestBuy, kDay0 + kDay, m_2330, 50, 1000, 50000));
    account->InsertItem(Item(kInvestSell, kDay0 + 2 * kDay, m_2330, 60, 1000, 60000));
    account->Recalculate();
    Open(account, CInvestView::kHoldings);
    // Taken before the attempt, so that an index created on the way and not removed again would
    // show up as a difference.
    const int indices = m_store->GetCustomIndexCount();
    // Yes is the answer to any question BuildIndex puts, so the refusal comes from the missing
    // members and not from the user. The answer is set back to 0 right after the call.
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    EXPECT_FALSE(View().BuildIndex(CInvestView::kInvestIndex));
    GetRecordingUiSink().SetMessageBoxAnswer(0);
    EXPECT_EQ(LastMessage(), LoadResString(IDS_INV_NO_INDEX_MEMBERS));
    EXPECT_EQ(m_store->GetCustomIndexCount(), indices);
    EXPECT_EQ(View().FindIndex(CInvestView::kInvestIndex), nullptr);
}

TEST_F(InvestViewTest, StoredWidthsOutsideTheirRangeFallBackToTheDefaults)
{
    CInvester* account = StockAccount();
    // The stored widths have no entry for the accounts mode, so the first index is 0 for the
    // holdings, 1 for the ledger and 2 for the trades of a security.
    int (&widths)[CInvestView::kColumns] = g_Options.InvestView.nColWidth[0];
    // 3 is too narrow and 600 too wide to be accepted; 120 lies within the range and has to come
    // back unchanged.
    widths[0] = 3;
    widths[1] = 600;
    widths[2] = 120;
    Open(account, CInvestView::kHoldings);
    // The defaults, grown where the texts need it.
    EXPECT_GE(List().GetColumnWidth(0), 80);
    EXPECT_GE(List().GetColumnWidth(1), 60);
    EXPECT_EQ(List().GetColumnWidth(2), 120);
    const int first = List().GetColumnWidth(0);
    // Leaving the mode keeps its widths; the accounts' own are never kept.
    List().SetColumnWidth(3, 77);
    // Widths are stored when a mode is left, not when a column is dragged, so it takes this change
    // of mode for the 77 to arrive in the options.
    View().FillList(CInvestView::kAccounts);
    EXPECT_EQ(widths[3], 77);
    List().SetColumnWidth(0, 99);
    View().FillList(CInvestView::kLedger);
    // The 99 was set on the accounts' first column. It must not land in the holdings' entry, which
    // keeps the width it had when that mode was left.
    EXPECT_EQ(widths[0], first);
    // The ledger has been shown but not left yet, so its entry is still the zero it started with.
    EXPECT_EQ(g_Options.InvestView.nColWidth[1][0], 0);
}

// At a mode's first showing its cells fit their columns: the times ("26-01-03 09:00:00") and the
// prices are wider at the program's font than the default widths. A width the user left stays.
TEST_F(InvestViewTest, AModesCellsFitTheirColumnsAtFirstShowingAndAKeptWidthStays)
{
    CInvester* account = StockAccount();
    g_Options.InvestView.nColWidth[2][4] = 50;  // the transactions' 成交額, as the user left it
    for (const int mode : {CInvestView::kAccounts, CInvestView::kHoldings, CInvestView::kLedger, CInvestView::kStkTrades}) {
        SCOPED_TRACE(mode);
        // Each round goes back to the accounts and through the holdings, so the mode under test is
        // entered by a real change of mode.
        View().FillList(CInvestView::kAccounts);
        Open(account, CInvestView::kHoldings);
        if (mode == CInvestView::kStkTrades) View().SetCurStk(m_2330);
        View().FillList(mode);
        ASSERT_GT(List().GetItemCount(), 0);
        CClientDC dc(&List());
        // A fresh device context has the system font selected. Text widths mean something only
        // when measured in the font the control draws with.
        dc.SelectObject(AfxControlFont(&List()));
        CImageList* images = List().GetImageList(LVSIL_SMALL);
        // Room for the small icon at the left of the first column, with a gap of two pixels; no
        // room is needed when the list has no images.
        const int imageRoom = images ? AfxGetImageListIconSize(images).cx + 2 : 0;
        for (int column = 0; column < List().GetHeaderCtrl()->GetItemCount(); ++column) {
            const int width = List().GetColumnWidth(column);
            // The one width set beforehand. It stays at 50 even where a text needs more, so the
            // fitting check is skipped for it.
            if (mode == CInvestView::kStkTrades && column == 4) {
                EXPECT_EQ(width, 50);
                continue;
            }
            for (int row = 0; row < List().GetItemCount(); ++row) {
                const std::string text = List().GetItemText(row, column);
                // A cell needs its text plus 12 pixels of margin, and the first column the icon as
                // well. With a 16 pixel icon, a text of 60 pixels there needs 60 + 12 + 18 = 90.
                EXPECT_LE(dc.GetTextExtent(text).cx + 12 + (column == 0 ? imageRoom : 0), width)
                    << "column " << column << ": " << text;
            }
        }
    }
}

TEST_F(InvestViewTest, ANewTransactionOpensOnThePageTheAccountCallsFor)
{
    struct Case {
        bool withTrades;
        bool withStk;
        int page;
    };
    // An account without items opens on page 0, one with trades on page 2, and one with trades and
    // a current security on page 3.
    for (const Case& c : {Case{false, false, 0}, Case{true, false, 2}, Case{true, true, 3}}) {
        CInvester* account = c.withTrades ? StockAccount() : m_accounts.AddAccount("E", "");
        Open(account, CInvestView::kLedger);
        if (c.withStk) View().SetCurStk(m_2330);
        // Stays at -1 if the command opens no dialog, so a missing dialog cannot pass for page 0.
        int page = -1;
        CDialog::SetModalHook([&](CDialog& d) {
            page = dynamic_cast<CInvestInputDlg&>(d).GetPage();
            d.EndDialog(IDCANCEL);
        });
        const int items = account->GetSize();
        Command(ID_INV_NEW_ITEM);
        EXPECT_EQ(page, c.page);
        EXPECT_EQ(account->GetSize(), items);  // cancelled: nothing added
        // Two of the cases build an account named "A", so each round removes its own. The list is
        // filled again afterwards so that it no longer shows the removed account.
        m_accounts.RemoveAccount(account);
        View().FillList(CInvestView::kAccounts);
    }
}

TEST_F(InvestViewTest, RemovingTradesSyncsTheirHoldingsAndClosingSavesTheChangedAccount)
{
    CInvester* account = StockAccount();
    Open(account, CInvestView::kLedger);
    // Row 2 of the ledger is the sell. Rows and items run in the same order, which the next check
    // confirms before anything is removed.
    Select(2);
    ASSERT_EQ(View().GetSelectedItem(), account->GetItem(2));
    m_tree.calls.clear();
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    Command(ID_INV_REMOVE_ITEM);
    GetRecordingUiSink().SetMessageBoxAnswer(0);
    EXPECT_EQ(account->GetSize(), 3);
    EXPECT_EQ(View().GetSelectedItem(), nullptr);
    // One call for the one security touched and no other: the tree only has to bring the holding
    // of 2330 up to date.
    EXPECT_EQ(m_tree.calls, std::vector<std::string>{"sync 2330"});
    EXPECT_TRUE(View().IsChanged());
    const auto before = std::filesystem::last_write_time(AccountFile("A"));
    // Closing the window is the step that writes the changed account to its file; nothing here
    // saves it by hand.
    m_frame->DestroyWindow();
    // Keeps TearDown from destroying the same frame a second time.
    m_frame = nullptr;
    // A new object filled from the file alone, so the three items counted below really were
    // written and are not left over in memory.
    CInvester reread("A");
    reread.SetFolder(UserFolder());
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.GetSize(), 3);
    (void)before;
}

// Every command of both context menus reaches a handler of the list; with what it needs it is
// enabled, without an account those that need one are grey.
TEST_F(InvestViewTest, EveryContextMenuCommandHasAHandlerAndGreysWithoutWhatItNeeds)
{
    CInvester* account = StockAccount();
    const auto commands = [](UINT menuId) {
        CMenu menu;
        std::vector<UINT> ids;
        EXPECT_TRUE(menu.LoadMenu(menuId));
        CMenu* popup = menu.GetSubMenu(0);
        // GetMenuItemID gives 0 for a separator and -1 for an item that opens a submenu; neither
        // is a command, so both are left out.
        for (int i = 0; popup && i < popup->GetMenuItemCount(); ++i)
            if (const UINT id = popup->GetMenuItemID(i); id != 0 && id != static_cast<UINT>(-1)) ids.push_back(id);
        return ids;
    };
    const auto update = [this](UINT id) {
        CCmdUI ui;
        ui.m_nID = id;
        // The states come from the update handlers of the view, the same route the program's menus
        // use. TRUE asks for commands without a handler to be disabled, so a true result proves a
        // handler as well.
        ui.DoUpdate(&View(), TRUE);  // a command nobody handles is greyed
        return ui.m_bEnabled != FALSE;
    };
    const std::vector<UINT> accountMenu = commands(IDR_INVEST_ACCOUNT_MENU);
    const std::vector<UINT> viewMenu = commands(IDR_INVEST_VIEW_MENU);
    // The exact sizes make sure the loops below have something to check, and a command added to
    // either menu has to be considered here.
    ASSERT_EQ(accountMenu.size(), 9u);
    ASSERT_EQ(viewMenu.size(), 10u);

    View().FillList(CInvestView::kAccounts);
    // No row is selected yet, so there is no account to act on and creating one is the only
    // command left enabled.
    for (UINT id : accountMenu) EXPECT_EQ(update(id), id == ID_INV_NEW_ACCOUNT) << id;
    Open(account, CInvestView::kLedger);
    // The commands on a single transaction need a selected row; row 1 is the buy of 2330.
    Select(1);
    for (UINT id : viewMenu) EXPECT_TRUE(update(id)) << id;

    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_INVEST_VIEW_MENU));
    // The popup belongs to the menu, which must stay alive as long as the reference is used.
    CMenu& popup = *menu.GetSubMenu(0);
    View().PreparePopup(popup);
    EXPECT_NE(popup.GetMenuState(ID_INV_MODE_LEDGER, MF_BYCOMMAND) & MF_CHECKED, 0u);
    EXPECT_EQ(popup.GetMenuState(ID_INV_EDIT_ITEM, MF_BYCOMMAND) & MF_GRAYED, 0u);
    View().FillList(CInvestView::kHoldings);
    View().SetCurStk(nullptr);
    // The same popup is prepared a second time, so states left from the ledger have to be
    // replaced: editing was enabled above and must be grey now.
    View().PreparePopup(popup);
    EXPECT_NE(popup.GetMenuState(ID_INV_EDIT_ITEM, MF_BYCOMMAND) & MF_GRAYED, 0u);
    EXPECT_NE(popup.GetMenuState(ID_INV_VIEW_CHART, MF_BYCOMMAND) & MF_GRAYED, 0u);
}

TEST_F(InvestViewTest, ModeCommandsGoThroughTheTree)
{
    CInvester* account = StockAccount();
    Open(account, CInvestView::kLedger);
    m_tree.calls.clear();
    // The recording tree does not answer back, so the change to the holdings seen below is the
    // list's own work, done besides telling the tree.
    Command(ID_INV_MODE_HOLDINGS);
    EXPECT_EQ(View().GetMode(), CInvestView::kHoldings);
    View().SetCurStk(m_2330);
    Command(ID_INV_MODE_STK_TRADES);  // the tree has no item of it: the list shows the trades itself
    EXPECT_EQ(View().GetMode(), CInvestView::kStkTrades);
    Command(ID_INV_MODE_ACCOUNTS);
    // One call for each of the three commands, in order: the account for its holdings, the
    // security for its trades, the root for the account list.
    EXPECT_EQ(m_tree.calls, (std::vector<std::string>{"account A", "holding 2330", "root"}));
}

TEST_F(InvestViewTest, ANetValueIndexIsCreatedFromTheAccountAndFoundAgain)
{
    CInvester* account = StockAccount();
    Open(account, CInvestView::kHoldings);
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    EXPECT_TRUE(View().BuildIndex(CInvestView::kNetValueIndex));
    GetRecordingUiSink().SetMessageBoxAnswer(0);
    CCustomIndex* index = View().FindIndex(CInvestView::kNetValueIndex);
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->m_strDescription, "A淨值");
    EXPECT_GT(index->GetSize(), 0);
    // The index starts at the time of the account's first item, the deposit.
    EXPECT_EQ(index->m_tBaseDate, kDay0);
    EXPECT_TRUE(std::filesystem::exists(index->GetFilePath()));
}

}  // namespace
