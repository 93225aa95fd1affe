// The order pane's commands: order boxes and one-key tabs, the lists' menus, the stops made from
// a position, the conditional orders' state changes and edit, the automatic price, the loading
// of an order into the form and the daily statement.
#include "trading/broker/pane/tests/OrderFormFixture.h"

#include "BaseObject/StkMessages.h"
#include "analysis/market/dialogs/FuturesPositionDlg.h"
#include "trading/orderlink/VarietyInfo.h"
#include "trading/broker/dialogs/TradeCommandEditDlg.h"
#include "trading/broker/dialogs/TradeCommandNew.h"
#include "trading/orderlink/KeepingInfo.h"
#include "res/BrokerDialogRes.h"

namespace {

// Drives the order pane's commands as a user would and checks what reaches the server, the store
// and the screen. PreOrder fills the box of the current tab, ChooseBox changes the tab, and
// RightClick followed by Command stands for picking a menu item. RightClick has to come first,
// since the command acts on the row, and for stops also the column, that was clicked. A menu
// watcher records the items offered, and modal hooks read or fill the dialogs. Tests that log in
// several times call Close in between, yet the store and its one-key entries live through the
// whole test.
class CPaneCommandsTest : public COrderFormTest {
protected:
    // On for all tests of this class and the one derived from it; the other settings are changed
    // by the tests that need them.
    CPaneCommandsTest() { m_settings->AutoDelPreWt = 1; }

    void PreOrder(const char* lots, const char* price)
    {
        SetText(IDC_TRUST_LOTS, lots);
        SetText(IDC_TRUST_PRICE, price);
        Pane().GetItem(IDC_TRUST_PRE_ORDER)->SendMessage(BM_CLICK);
    }
    void ChooseBox(int tab)
    {
        auto* strip = dynamic_cast<CTabCtrl*>(Pane().GetItem(IDC_TRUST_BOX_TAB));
        strip->UserSelects(tab);
    }
    CWtBoxTabs::CEntryList& Box() { return *Pane().GetBoxTabs().GetCurList(); }
    void Click(UINT button, int answer)
    {
        GetRecordingUiSink().SetMessageBoxAnswer(answer);
        Pane().GetItem(static_cast<int>(button))->SendMessage(BM_CLICK);
    }
    // A right click on a row and column of a list; the watcher sees and closes its menu.
    void RightClick(int listId, int row, int column)
    {
        CAdvListCtrl& list = Pane().GetList(listId);
        // Index -1 clears the selection of the whole list, leaving the clicked row as the single
        // selected one. The selection stays after the menu closes, for the command that follows.
        list.SetItemState(-1, 0, LVIS_SELECTED);
        list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        NMITEMACTIVATE click{};
        click.hdr = {list.GetSafeHwnd(), static_cast<UINT_PTR>(listId), static_cast<UINT>(NM_RCLICK)};
        click.iItem = row;
        click.iSubItem = column;
        // The watcher listens just while the notification is handled, so menus from elsewhere are
        // not recorded.
        Pane().HookMessages(&m_watcher);
        Pane().SendMessage(WM_NOTIFY, static_cast<WPARAM>(listId), reinterpret_cast<LPARAM>(&click));
        Pane().UnhookMessages(&m_watcher);
    }
    void Command(UINT id) { Pane().SendMessage(WM_COMMAND, id, 0); }
    // The next case logs in afresh.
    void Close()
    {
        m_frame->DestroyWindow();
        m_frame = nullptr;
        Settle();
        CloseOrderLink(0);
        Account(0).loggedIn = false;
    }
    // Made here and not in the constructor because gtest's fatal assertions cannot be used there.
    // TearDown destroys the window before the fixture's destructor takes the frame down.
    void SetUp() override { ASSERT_TRUE(m_watcher.CreateEx(0, nullptr, nullptr, WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0)); }
    void TearDown() override { m_watcher.DestroyWindow(); }
    size_t SentOrders() const { return Requests(6021).size(); }
    // Reads the store itself, not the tab, under the same company and client that OpenLoggedIn
    // logs in with. A test can thus tell a stored entry from one merely shown.
    size_t StoredOneKeys(int bs, int openClose)
    {
        CWtBoxTabs::CEntryList list;
        (*m_manager)->LoadOneKeyOrders("Co", "C1", bs, openClose, list);
        return list.size();
    }
    void AddPosition()
    {
        auto position = std::make_unique<CKeepingInfo>();
        position->Jysdm = "TF";
        position->Label = "TXF1";
        // The four lots differ from one another, so a test can tell from the number alone which
        // column was used. The position is put into the account without the server, so the list's
        // count has to be set by hand.
        position->BuyPos = 3;
        position->TodayBuyPos = 1;
        position->SellPos = 2;
        position->TodaySellPos = 4;
        Account(0).positions.push_back(std::move(position));
        Pane().GetList(IDC_TRUST_POSITIONS).SetItemCount(1);
    }

    CInstalledObject<CTrustOrderSettings> m_settings;
    CMenuWatcher m_watcher;
};

bool HasItem(const std::vector<std::string>& items, const std::string& text)
{
    return std::find(items.begin(), items.end(), text) != items.end();
}

}  // namespace

TEST_F(CPaneCommandsTest, PreOrdersAreNumberedFromZeroAndTheSettingResetsTheForm)
{
    CTrustDlg& pane = OpenLoggedIn("");
    PreOrder("1", "17000.4");
    PreOrder("2", "17001");
    ASSERT_EQ(Box().size(), 2u);
    EXPECT_EQ(Box()[0].Htxh, "0");
    EXPECT_EQ(Box()[1].Htxh, "1");
    EXPECT_EQ(Box()[0].Wtjg, "17000") << "a whole price";
    EXPECT_EQ(Box()[1].Wtsl, "2");
    EXPECT_EQ(Box()[1].Jysdm, "TF");
    EXPECT_EQ(pane.GetLots(), 2u) << "the form keeps its values";
    // Changed halfway: the two entries before show the form keeping its values, the third shows it
    // emptied to price 0 and lots 0 after the entry was taken.
    m_settings->AutoResetWtBar = 1;
    PreOrder("3", "17002");
    EXPECT_EQ(Box().size(), 3u);
    EXPECT_FLOAT_EQ(pane.GetPrice(), 0);
    EXPECT_EQ(pane.GetLots(), 0u);
    EXPECT_EQ(Text(IDC_TRUST_LOTS), "0");
}

TEST_F(CPaneCommandsTest, AnEntryAddedAfterLoadedOneKeyEntriesIsNumberedOne)
{
    CWtInfo stored;
    stored.Jysdm = "TF";
    stored.Label = "MXF1";
    stored.Wtsl = "4";
    // Stored before the login, so that the tab gets it by loading and not by the pre-order button.
    ASSERT_TRUE((*m_manager)->SaveOneKeyOrder("Co", "C1", stored));
    CTrustDlg& pane = OpenLoggedIn("");
    ChooseBox(pane.GetBoxTabs().GetKindTab(WTBOX_BUY_OPEN));
    ASSERT_EQ(Box().size(), 1u) << "the one-key account's stored entry";
    // A loaded entry carries no number, yet it counts: the entry added next becomes "1", the
    // number of entries before it, just as the first in an empty box is "0".
    EXPECT_EQ(Box()[0].Htxh, "");
    PreOrder("0", "17000");
    ASSERT_EQ(Box().size(), 2u);
    EXPECT_EQ(Box()[1].Htxh, "1");
    EXPECT_EQ(Box()[1].Wtsl, "1") << "the one-key lots of a form without lots";
    EXPECT_EQ(Box()[1].BS, 0);
    EXPECT_EQ(Box()[1].OpenClose, 0);
    EXPECT_EQ(StoredOneKeys(0, 0), 2u);
}

TEST_F(CPaneCommandsTest, SendingCheckedEntriesKeepsTheUncheckedAndTheFailed)
{
    struct tagCASE {
        const char* name;
        int answer;
        bool oneKeyTab;
        size_t sent;
        size_t left;
    };
    const tagCASE cases[] = {
        {"yes", IDYES, false, 1, 2},
        {"no", IDNO, false, 0, 3},
        {"one-key tab", IDYES, true, 0, 3},
    };
    for (const tagCASE& c : cases) {
        CTrustDlg& pane = OpenLoggedIn("");
        if (c.oneKeyTab)
            ChooseBox(pane.GetBoxTabs().GetKindTab(WTBOX_SELL_OPEN));
        for (int i = 0; i < 3; ++i)
            PreOrder("1", "17000");
        ASSERT_EQ(Box().size(), 3u) << c.name;
        // Stat serves as the check mark here. Entries 0 and 2 are checked; 2 is given a label
        // containing the bar that separates the request's fields, so it fails. After "yes" entry 0
        // is gone, the unchecked 1 moves to index 0 and the failed 2 to index 1.
        Box()[0].Stat = 1;
        Box()[2].Stat = 1;
        Box()[2].Label = "TX|F1";  // a field the request cannot carry
        Click(IDC_TRUST_BOX_SEND_CHECKED, c.answer);
        // Gives a wrongly sent order the time to arrive; without it the cases expecting 0 could
        // pass too early.
        PumpFor(200);
        EXPECT_EQ(SentOrders(), c.sent) << c.name;
        ASSERT_EQ(Box().size(), c.left) << c.name;
        if (c.sent == 1) {
            EXPECT_EQ(Box()[0].Stat, 0) << "the unchecked entry stays";
            EXPECT_EQ(Box()[1].Label, "TX|F1") << "the failed entry stays";
            EXPECT_TRUE(BarHas("下單匣委託未送出: TX|F1"));
        }
        Close();
    }
}

TEST_F(CPaneCommandsTest, SendingTheBoxAnsweredNoChangesNothing)
{
    OpenLoggedIn("");
    PreOrder("1", "17000");
    PreOrder("2", "17000");
    // The same button is pressed twice over the same two entries, so the answer alone makes the
    // difference between 0 and 2 requests.
    Click(IDC_TRUST_BOX_SEND_BOX, IDNO);
    PumpFor(200);
    EXPECT_EQ(SentOrders(), 0u);
    EXPECT_EQ(Box().size(), 2u);
    Click(IDC_TRUST_BOX_SEND_BOX, IDYES);
    ASSERT_TRUE(PumpUntil([&] { return SentOrders() == 2; }));
    EXPECT_TRUE(Box().empty()) << "sent entries leave the box";
    EXPECT_EQ(Fields(Requests(6021)[1]), "TF|TXF1|0|0|0|2|17000|");
}

TEST_F(CPaneCommandsTest, RemovingAOneKeyEntryDeletesItsStoredRow)
{
    CWtInfo stored;
    stored.Jysdm = "TF";
    stored.Label = "MXF1";
    stored.Wtsl = "4";
    stored.BS = 1;
    stored.OpenClose = 1;
    ASSERT_TRUE((*m_manager)->SaveOneKeyOrder("Co", "C1", stored));
    CTrustDlg& pane = OpenLoggedIn("");
    ChooseBox(pane.GetBoxTabs().GetKindTab(WTBOX_SELL_CLOSE));
    PreOrder("1", "17000");
    ASSERT_EQ(StoredOneKeys(1, 1), 2u);
    // Row 0 is the loaded MXF1, row 1 the TXF1 just added. That TXF1 is left in the box and one
    // row in the store shows that the removal reached both.
    RightClick(IDC_TRUST_ONE_KEY_BOX, 0, 0);
    ASSERT_EQ(m_watcher.items.size(), 1u);
    EXPECT_EQ(m_watcher.items[0].front(), "移除");
    Command(ID_TRUST_ONE_KEY_REMOVE);
    ASSERT_EQ(Box().size(), 1u);
    EXPECT_EQ(Box()[0].Label, "TXF1");
    EXPECT_EQ(StoredOneKeys(1, 1), 1u);
}

TEST_F(CPaneCommandsTest, EveryOneKeyCommandSendsItsTabOncePerPress)
{
    struct tagKEY {
        UINT command;
        int kind;
        const char* sideAndOpenClose;
    };
    // The eight commands cover the four tabs twice: 159 and 163 both send the buy-open tab.
    // Entries are kept in the store between cases, so with 159 one order goes out and with 163
    // two.
    const tagKEY keys[] = {
        {159, WTBOX_BUY_OPEN, "0|0"},  {160, WTBOX_SELL_OPEN, "1|0"}, {161, WTBOX_BUY_CLOSE, "0|1"},
        {162, WTBOX_SELL_CLOSE, "1|1"}, {163, WTBOX_BUY_OPEN, "0|0"},  {164, WTBOX_SELL_CLOSE, "1|1"},
        {165, WTBOX_SELL_OPEN, "1|0"}, {166, WTBOX_BUY_CLOSE, "0|1"},
    };
    for (const tagKEY& key : keys) {
        CTrustDlg& pane = OpenLoggedIn("");  // the server answers no order: they wait
        ChooseBox(pane.GetBoxTabs().GetKindTab(key.kind));
        PreOrder("2", "17000");
        const tagREGISTERED_COMMAND* command = CWindowRegistry::FindRunnableCommand(key.command);
        ASSERT_NE(command, nullptr) << key.command;
        command->run(*m_frame);
        // Counted after the run, which shows as well that sent one-key entries stay in their box.
        const size_t entries = Box().size();  // with those stored by the cases before
        ASSERT_TRUE(PumpUntil([&] { return SentOrders() == entries; })) << key.command;
        EXPECT_EQ(Fields(Requests(6021).back()), std::string("TF|TXF1|") + key.sideAndOpenClose + "|0|2|17000|")
            << key.command;
        EXPECT_TRUE(pane.IsOneKeyWaiting(key.kind));
        GetRecordingUiSink().Clear();
        // No answer has come for the first press, so the tab still counts as waiting and this
        // press must end in the box alone.
        command->run(*m_frame);
        PumpFor(100);
        EXPECT_EQ(SentOrders(), entries) << "a press while the last orders wait sends nothing";
        EXPECT_EQ(LastBox(), "上一次一鍵下單的委託尚未回報，請稍候再送出");
        Close();
    }
}

TEST_F(CPaneCommandsTest, ThePositionsMenuOffersStopsOnlyOnTheLotsColumns)
{
    OpenLoggedIn("");
    AddPosition();
    for (int column = 0; column <= 6; ++column)
        RightClick(IDC_TRUST_POSITIONS, 0, column);
    ASSERT_EQ(m_watcher.items.size(), 7u);
    for (int column = 0; column <= 6; ++column) {
        const auto& items = m_watcher.items[static_cast<size_t>(column)];
        // Columns 2 to 5 hold the lots of the position, and each gives its own lots to the stops;
        // the other columns name no lots to protect.
        EXPECT_EQ(HasItem(items, "添加止損止盈指令"), column >= 2 && column <= 5) << column;
        EXPECT_EQ(items.front(), "持倉分佈圖") << column;
        EXPECT_EQ(items.back(), "註銷");
    }
}

// Two contracts of the order server's positions, each with its security: MXF1 (50 a point) at
// 16000 and TEF1 (4000 a point) at 800, margin figure 0.1.
class CPositionPieTest : public CPaneCommandsTest {
protected:
    // Adds the contracts beside the fixture's TXF1, before a login asks for positions in them.
    CPositionPieTest()
    {
        Contract("MXF1", "小台近", 50, 16000);
        Contract("TEF1", "電子近", 4000, 800);
    }
    void Contract(const char* label, const char* name, int unit, float last)
    {
        CVarietyInfo contract;
        contract.Jysdm = "TF";
        contract.Label = label;
        // The security gets the same code, such as "MXF1Q" for the label MXF1, and the market of
        // the fixture's contract. This is how a position can be matched with its name and last
        // price.
        contract.wispLabel = std::string(label) + "Q";
        contract.Unit = unit;
        contract.Touji = 0.1;
        (*m_data)->AddContract(contract);
        auto stk = std::make_shared<CStk>();
        stk->SetCode(contract.wispLabel);
        stk->SetName(name);
        stk->SetMarketIndex(m_stk->GetMarketIndex());
        stk->GetReport().fLast = last;
        m_store.InsertStk(stk, *m_store.GetMarket(m_stk->GetMarketIndex()));
        m_securities.push_back(stk);
    }
    // Logged in at a server whose funds answer gives the dynamic equity and whose positions
    // answer holds the items; true once the pane has them.
    bool LogIn(const std::string& items)
    {
        // The account outlives the cases. Without the reset, the values of the case before would
        // satisfy the wait below before the new answers had come.
        Account(0).positionsReceived = false;
        Account(0).funds.Dnl = 0;
        OpenLoggedIn("on 6012\nreply <root><bSuccess>Y</bSuccess><Dnl>1000000</Dnl></root>\n"
                     "on 6014\nreply <root><bSuccess>Y</bSuccess>" + items + "</root>\n");
        // Waits for both answers, since they are separate requests and the chart needs the
        // positions.
        return PumpUntil([&] { return Account(0).positionsReceived && Account(0).funds.Dnl > 0; });
    }
    std::vector<tagPOSITION_PIECE> RunPie()
    {
        std::vector<tagPOSITION_PIECE> shown;
        bool ran = false;
        CDialog::SetModalHook([&](CDialog& dialog) {
            // The flag tells a chart that never opened from one that opened without pieces.
            if (auto* pie = dynamic_cast<CFuturesPositionDlg*>(&dialog)) {
                shown = pie->GetPieces();
                ran = true;
            }
            dialog.EndDialog(IDOK);
        });
        Command(ID_TRUST_POSITION_CHART);
        EXPECT_TRUE(ran) << "the pie did not open";
        return shown;
    }

    std::vector<StkHandle> m_securities;
};

TEST_F(CPositionPieTest, ThePositionsMenuOpensThePieOnTheServersPositionsAndIsGreyWithoutAny)
{
    struct tagCASE {
        const char* name;
        const char* items;  // of the positions answer
        bool greyed;
        std::vector<std::pair<std::string, double>> pieces;
    };
    const tagCASE cases[] = {
        {"two positions",
         "<item><Jysdm>TF</Jysdm><Label>MXF1</Label><BS>1</BS><BuyPos>2</BuyPos></item>"
         "<item><Jysdm>TF</Jysdm><Label>TEF1</Label><BS>2</BS><SellPos>1</SellPos></item>",
         false,
         {{"小台近買持", 16000.0 * 50 * 0.1 * 2}, {"電子近賣持", 800.0 * 4000 * 0.1}}},
        {"none", "", true, {}},
    };
    for (const tagCASE& c : cases) {
        ASSERT_TRUE(LogIn(c.items)) << c.name;
        m_watcher.items.clear();
        m_watcher.greyed.clear();
        RightClick(IDC_TRUST_POSITIONS, 0, 0);
        ASSERT_EQ(m_watcher.items.size(), 1u) << c.name;
        // The items are the same with and without positions: the chart's item is greyed, not left
        // out. Column 0 is clicked, so no stops are offered.
        EXPECT_EQ(m_watcher.items[0], (std::vector<std::string>{"持倉分佈圖", "註銷"})) << c.name;
        EXPECT_EQ(m_watcher.greyed[0][0], c.greyed) << c.name;
        if (!c.greyed) {
            std::vector<std::pair<std::string, double>> shown;
            for (const tagPOSITION_PIECE& piece : RunPie())
                shown.emplace_back(piece.strLabel, piece.dValue);
            EXPECT_EQ(shown, c.pieces) << c.name;
        }
        Close();
    }
}

TEST_F(CPaneCommandsTest, ThePaneMenuLeavesTheListsWithMenusOfTheirOwn)
{
    CTrustDlg& pane = OpenLoggedIn("");
    pane.SetCollapsed(false);
    Settle();
    CRect commands;
    pane.GetList(IDC_TRUST_COMMANDS).GetWindowRect(&commands);
    CRect caption;
    pane.GetWindowRect(&caption);
    pane.HookMessages(&m_watcher);
    // The position is in screen coordinates, as WM_CONTEXTMENU carries it. Over the visible list
    // the pane opens no menu of its own; if the list is hidden the same point belongs to the pane,
    // which then does.
    pane.SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(commands.CenterPoint().x, commands.CenterPoint().y));
    EXPECT_EQ(m_watcher.items.size(), pane.GetList(IDC_TRUST_COMMANDS).IsWindowVisible() ? 0u : 1u);
    const size_t before = m_watcher.items.size();
    pane.SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(caption.left + 2, caption.top + 2));
    pane.UnhookMessages(&m_watcher);
    ASSERT_EQ(m_watcher.items.size(), before + 1);
    EXPECT_EQ(m_watcher.items.back(), std::vector<std::string>{"註銷"});
}

TEST_F(CPaneCommandsTest, StopsFromAPositionFollowTheColumnAndThePrices)
{
    OpenLoggedIn("");
    AddPosition();
    struct tagCOLUMN {
        int column;
        UINT lots;
        int action;
    };
    // Column, lots and action for the position of AddPosition: total bought 3, bought today 1,
    // total sold 2, sold today 4. Lots and action start at 99 and -9, so a dialog that never
    // opened fails the comparison.
    const tagCOLUMN columns[] = {{2, 3, 3}, {3, 1, 1}, {4, 2, 2}, {5, 4, 0}};
    for (const tagCOLUMN& c : columns) {
        UINT lots = 99;
        int action = -9;
        CDialog::SetModalHook([&](CDialog& dialog) {
            auto& created = dynamic_cast<CTradeCommandNew&>(dialog);
            lots = created.m_lots;
            action = created.m_action;
            dialog.EndDialog(IDCANCEL);
        });
        RightClick(IDC_TRUST_POSITIONS, 0, c.column);
        Command(ID_TRUST_ADD_STOPS);
        EXPECT_EQ(lots, c.lots) << c.column;
        EXPECT_EQ(action, c.action) << c.column;
    }
    EXPECT_EQ(m_table->GetSize(), 0) << "cancelled";
    struct tagPRICES {
        UINT stop;
        UINT profit;
        size_t made;
    };
    std::string contract;
    std::string position;
    // The counts are running totals over one table: no price makes nothing, a profit price alone
    // makes one command, and both prices add two more, giving 3.
    for (const tagPRICES& p : {tagPRICES{0, 0, 0}, tagPRICES{0, 17600, 1}, tagPRICES{16500, 17600, 3}}) {
        CDialog::SetModalHook([&](CDialog& dialog) {
            auto& created = dynamic_cast<CTradeCommandNew&>(dialog);
            contract = created.m_contractText;
            position = created.m_positionText;
            created.m_stopPrice = p.stop;
            created.m_profitPrice = p.profit;
            created.m_element = 2;
            // Copies the values just set into the controls, so that members and controls agree
            // when OnOK runs.
            created.UpdateData(FALSE);
            created.OnOK();
        });
        RightClick(IDC_TRUST_POSITIONS, 0, 2);
        Command(ID_TRUST_ADD_STOPS);
        EXPECT_EQ(static_cast<size_t>(m_table->GetSize()), p.made) << p.stop << "/" << p.profit;
    }
    EXPECT_EQ(contract, "合約:TXF1");
    EXPECT_EQ(position, "持倉訊息　今買:1/總買:3/今賣:4/總賣:2");
    const std::vector<CTradeCommand> commands = Commands();
    // Row 0 is the lone take-profit of the second round; rows 1 and 2 are the stop-loss and
    // take-profit of the third. The shared sourceHtxh ties those two together, and the lone one
    // must not have it.
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].command, TC_TAKE_PROFIT);
    EXPECT_EQ(commands[0].cmpDirect, TC_CMP_AT_OR_ABOVE) << "selling a long position";
    EXPECT_EQ(commands[1].command, TC_STOP_LOSS);
    EXPECT_EQ(commands[1].cmpDirect, TC_CMP_AT_OR_BELOW);
    EXPECT_FLOAT_EQ(commands[1].trigerPrice, 16500);
    EXPECT_EQ(commands[1].sourceHtxh, commands[2].sourceHtxh) << "a pair";
    EXPECT_NE(commands[0].sourceHtxh, commands[1].sourceHtxh);
    for (const CTradeCommand& command : commands) {
        EXPECT_EQ(command.stat, TC_STAT_ARMED);
        // Element 2 of the dialog is stored as 34, the same number that choosing button 2 gives
        // when a command is edited.
        EXPECT_EQ(command.dynaIndex, 34);
        EXPECT_EQ(command.action, 3);
        EXPECT_EQ(command.wtsl, 3);
        EXPECT_EQ(command.jysdm, "TF");
        EXPECT_EQ(command.clientID, "C1");
    }
}

TEST_F(CPaneCommandsTest, TheDefaultStopsOfAPositionComeFromItsVariety)
{
    OpenLoggedIn("");
    AddPosition();
    UINT stop = 0;
    UINT profit = 0;
    CDialog::SetModalHook([&](CDialog& dialog) {
        auto& created = dynamic_cast<CTradeCommandNew&>(dialog);
        stop = created.m_stopPrice;
        profit = created.m_profitPrice;
        dialog.EndDialog(IDCANCEL);
    });
    RightClick(IDC_TRUST_POSITIONS, 0, 2);
    Command(ID_TRUST_ADD_STOPS);
    // From the variety's percentages and the last price 17000: 17000 * 0.98 = 16660 for the loss
    // and 17000 * 1.03 = 17510 for the profit. A long position has its loss below and its profit
    // above.
    EXPECT_EQ(stop, 16660u) << "2% under the last price of a long position";
    EXPECT_EQ(profit, 17510u);
}

TEST_F(CPaneCommandsTest, TheCommandMenuChangesOnlyTheStatesItAppliesTo)
{
    struct tagCASE {
        int stat;
        UINT command;
        int after;
    };
    // Pausing switches between armed and paused and leaves a waiting command alone; activating
    // arms a waiting command but not a paused one; removing works from all three.
    const tagCASE cases[] = {
        {TC_STAT_ARMED, ID_TRUST_COMMAND_PAUSE, TC_STAT_PAUSED},  {TC_STAT_PAUSED, ID_TRUST_COMMAND_PAUSE, TC_STAT_ARMED},
        {TC_STAT_WAITING, ID_TRUST_COMMAND_PAUSE, TC_STAT_WAITING}, {TC_STAT_WAITING, ID_TRUST_COMMAND_ACTIVATE, TC_STAT_ARMED},
        {TC_STAT_PAUSED, ID_TRUST_COMMAND_ACTIVATE, TC_STAT_PAUSED}, {TC_STAT_WAITING, ID_TRUST_COMMAND_REMOVE, TC_STAT_REMOVED},
        {TC_STAT_PAUSED, ID_TRUST_COMMAND_REMOVE, TC_STAT_REMOVED}, {TC_STAT_ARMED, ID_TRUST_COMMAND_REMOVE, TC_STAT_REMOVED},
    };
    OpenLoggedIn("");
    std::vector<int> idxs;
    for (const tagCASE& c : cases) {
        CTradeCommand command;
        command.clientID = "C1";
        command.label = "TXF1";
        command.stat = c.stat;
        idxs.push_back(Stored(command));
    }
    Pane().GetList(IDC_TRUST_COMMANDS).SetItemCount(m_table->GetSize());
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The row is looked up by idx just before the click, so the test does not rely on the rows
        // keeping the order in which they were stored.
        RightClick(IDC_TRUST_COMMANDS, CTrustDlg::FindCommandRow(idxs[i]), 0);
        Command(cases[i].command);
        // A removed command is still found, with the state TC_STAT_REMOVED: removing changes its
        // state and does not delete it, or StatOf would give -99.
        EXPECT_EQ(StatOf(idxs[i]), cases[i].after) << i;
    }
    // Twice paused is armed again (the first case paused it once).
    RightClick(IDC_TRUST_COMMANDS, CTrustDlg::FindCommandRow(idxs[0]), 0);
    Command(ID_TRUST_COMMAND_PAUSE);
    EXPECT_EQ(StatOf(idxs[0]), TC_STAT_ARMED);
}

TEST_F(CPaneCommandsTest, EditingACommandStoresTheChangedTriggerElement)
{
    struct tagCASE {
        int stat;
        int dynaIndex;
        bool opened;
        int shownElement;
        int chosenElement;  // -1: left as shown
        int storedDynaIndex;
    };
    // Stored 7 shows button 0 and 28 shows button 1, while 8 matches no button and shows -1.
    // Leaving the choice alone must keep the stored number, even that 8. A waiting command opens
    // no dialog, so its chosen element is never used.
    const tagCASE cases[] = {
        {TC_STAT_ARMED, 7, true, 0, 2, 34},
        {TC_STAT_PAUSED, 28, true, 1, -1, 28},
        {TC_STAT_ARMED, 8, true, -1, -1, 8},
        {TC_STAT_WAITING, 7, false, 0, 2, 7},
    };
    OpenLoggedIn("");
    std::vector<int> idxs;
    for (const tagCASE& c : cases) {
        CTradeCommand command;
        command.clientID = "C1";
        command.label = "TXF1";
        command.stat = c.stat;
        command.dynaIndex = c.dynaIndex;
        command.wtsl = 1;
        idxs.push_back(Stored(command));
    }
    Pane().GetList(IDC_TRUST_COMMANDS).SetItemCount(m_table->GetSize());
    for (size_t row = 0; row < std::size(cases); ++row) {
        const tagCASE& c = cases[row];
        const int idx = idxs[row];
        bool opened = false;
        int shown = -9;
        CDialog::SetModalHook([&](CDialog& dialog) {
            auto& edit = dynamic_cast<CTradeCommandEditDlg&>(dialog);
            opened = true;
            shown = edit.m_element;
            if (c.chosenElement >= 0)
                edit.CheckRadioButton(IDC_TC_EDIT_LAST, IDC_TC_EDIT_ASK, IDC_TC_EDIT_LAST + c.chosenElement);
            edit.OnOK();
        });
        RightClick(IDC_TRUST_COMMANDS, CTrustDlg::FindCommandRow(idx), 0);
        Command(ID_TRUST_COMMAND_MODIFY);
        EXPECT_EQ(opened, c.opened) << row;
        if (c.opened)
            EXPECT_EQ(shown, c.shownElement) << row;
        EXPECT_EQ((*m_manager)->FindCommand(idx)->dynaIndex, c.storedDynaIndex) << row;
        EXPECT_EQ((*m_manager)->FindCommand(idx)->stat, c.stat) << row;
    }
}

TEST_F(CPaneCommandsTest, TheFormPriceFollowsTheQuoteWhenSetOrForced)
{
    CTrustDlg& pane = OpenLoggedIn("");
    m_stk->GetReport().fSellPrice[0] = 17005;
    m_stk->GetReport().fBuyPrice[0] = 16995;
    const auto changed = [&](WPARAM force) {
        pane.SendMessage(WM_STK_DATA_CHANGED, force, reinterpret_cast<LPARAM>(m_stk.get()));
        return pane.GetPrice();
    };
    // The steps build on each other: the form begins at the last price 17000, a forced change
    // moves a buy to 17005, and with AutoPrice on an unforced change is enough to move a sell to
    // 16995.
    EXPECT_FLOAT_EQ(changed(0), 17000) << "not set, not forced";
    EXPECT_FLOAT_EQ(changed(1), 17005) << "a buy takes the best ask";
    m_settings->AutoPrice = 1;
    pane.SetSide(1);
    EXPECT_FLOAT_EQ(changed(0), 16995) << "a sell the best bid";
    // 16995 * 1.02 is 17334.9, and the stop keeps the whole part, 17334. For a sell the loss lies
    // above the price.
    EXPECT_FLOAT_EQ(pane.GetStopPrice(), 17334) << "the stops follow the price: 2% over a sell";
}

TEST_F(CPaneCommandsTest, ALoadedBuyOrderPreparesASellClosingItsFilledLotsToday)
{
    CTrustDlg& pane = OpenLoggedIn("");
    auto* tab = dynamic_cast<CTabCtrl*>(pane.GetItem(IDC_TRUST_KIND_TAB));
    // Starts on another tab, so the check for the futures kind proves that loading the order
    // changes it.
    tab->UserSelects(pane.FindTabOfKind(kKindPositions));
    CWtInfo order;
    order.Label = "TXF1";
    order.BS = '0';
    order.OpenClose = '0';
    order.Wtsl = "5";
    order.Cjsl = "3";
    // The form is set up to undo the fill: bought becomes sell, and the lots are the 3 filled, not
    // the 5 ordered. The code shown is the security's, TXF1Q, not the order's label TXF1.
    pane.LoadOrderIntoForm(order);
    EXPECT_EQ(pane.GetCurKind(), kKindFutures);
    EXPECT_EQ(pane.GetSellFlag(), 1);
    EXPECT_EQ(pane.GetOpenClose(), 2);
    EXPECT_EQ(pane.GetLots(), 3u);
    EXPECT_EQ(Text(IDC_TRUST_CODE), "TXF1Q");
}

TEST_F(CPaneCommandsTest, TheStatementIsFetchedOnYesAndShownPrefixed)
{
    CTrustDlg& pane = OpenLoggedIn("");
    // Both answers go through the same message. One request in the end proves that "no" sent
    // nothing; the pumping after the first one leaves time for a second to show up.
    GetRecordingUiSink().SetMessageBoxAnswer(IDNO);
    pane.SendMessage(WM_TRUST_STATEMENT, 0, 0);
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    pane.SendMessage(WM_TRUST_STATEMENT, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return !Requests(6071).empty(); }));
    PumpFor(100);
    EXPECT_EQ(Requests(6071).size(), 1u);
    CAdvMarkupMSXML answer;
    ASSERT_TRUE(answer.SetDoc("<root><item>帳號 C1</item><item>權益 100</item></root>"));
    pane.SetStatement(answer);
    Settle();
    // A single bar stands before the whole text, not before each item, and each item ends with its
    // own line break.
    EXPECT_EQ(pane.GetStatementText(), "|帳號 C1\r\n權益 100\r\n");
}

TEST_F(CPaneCommandsTest, EnterInTheLotsOfTheNewCommandDialogMovesOn)
{
    bool open = false;
    bool movedOn = false;
    CDialog::SetModalHook([&](CDialog& dialog) {
        CWnd* lots = dialog.GetDlgItem(IDC_TC_NEW_LOTS);
        lots->SetFocus();
        // The key is given to PreTranslateMessage directly, as the message loop would. TRUE means
        // it was consumed there, so Enter cannot press the default button and close the dialog.
        MSG msg{lots->GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0};
        EXPECT_TRUE(dialog.PreTranslateMessage(&msg));
        movedOn = CWnd::GetFocus() != lots;
        open = dialog.GetSafeHwnd() != nullptr && dialog.IsWindowVisible();
        dialog.OnOK();  // no action chosen: refused
        // A refused OnOK must leave the window standing; both checks are joined, so the result is
        // true only if the dialog survived Enter as well as OK.
        open = open && dialog.GetSafeHwnd() != nullptr;
        dialog.EndDialog(IDCANCEL);
    });
    CTradeCommandNew dialog;
    // Needs neither frame nor login, since the dialog is run by itself.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(movedOn);
    EXPECT_TRUE(open);
    EXPECT_EQ(LastBox(), "請選擇動作");
}

TEST_F(CPaneCommandsTest, SplittingFillsTheBatchWindowAndSendsNothing)
{
    CTrustDlg& pane = OpenLoggedIn("");
    pane.GetBody().CheckDlgButton(IDC_TRUST_REVERSE, BST_CHECKED);
    SetText(IDC_TRUST_REVERSE_LOTS, "6");
    SetText(IDC_TRUST_PRICE, "17000.6");
    pane.GetItem(IDC_TRUST_SPLIT)->SendMessage(BM_CLICK);
    PumpFor(200);
    EXPECT_EQ(SentOrders(), 0u) << "the batch window sends after its confirmation";
    CBatchOrder& batch = pane.GetBatchOrder();
    EXPECT_TRUE(batch.IsWindowVisible());
    EXPECT_EQ(batch.m_strContract, "TXF1");
    EXPECT_EQ(batch.m_strTotalLots, "6");
    // The price is rounded to the nearest whole number: 17000.6 becomes 17001, as 17000.4 becomes
    // 17000 for a pre-order.
    EXPECT_EQ(batch.m_strPrice, "17001");
    EXPECT_EQ(batch.m_strBuySell, "買入");
}
