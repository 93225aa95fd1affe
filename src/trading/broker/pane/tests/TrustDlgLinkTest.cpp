// The order pane's lists, its link state and its timers: the pane docked in a frame, offscreen,
// the tick clock in the test's hands, accounts at the project's order server on the loopback.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "alerts/AutoTradeOrderPane.h"
#include "app/MsgBar.h"
#include "app/WindowRegistry.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/RegistryStore.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "res/TrustPaneRes.h"
#include "trading/broker/autotrade/TrustOrderSettings.h"
#include "trading/broker/pane/ShortExchangeName.h"
#include "trading/broker/pane/TrustDlg.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/OrderSocket.h"
#include "trading/orderlink/TradeCommandTable.h"
#include "trading/orderlink/TrustLoginObserver.h"
#include "trading/orderlink/tests/OrderLinkFixture.h"

using uitest::Settle;

namespace {

// The program's frame as far as the pane needs it: it makes the registered pane at its bottom.
class CLinkFrame : public CFrameWnd {
public:
    // Owned by the frame, so the pane is destroyed along with it; a reference to the pane must not
    // be used after that.
    std::unique_ptr<CDockablePane> orders;

protected:
    int OnCreate(LPCREATESTRUCT lpcs)
    {
        if (CFrameWnd::OnCreate(lpcs) == -1)
            return -1;
        EnableDocking(CBRS_ALIGN_ANY);
        // The lookup yields a factory that is called with this frame. A null pane makes OnCreate
        // return -1, which fails the frame's Create, so Pane() has something to dereference
        // whenever creation succeeded.
        orders = CWindowRegistry::FindFramePane(EFramePane::orders)(*this);
        return orders ? 0 : -1;
    }
    DECLARE_MESSAGE_MAP()
};

// Without this entry WM_CREATE would go to the base class alone and orders would stay null.
BEGIN_MESSAGE_MAP(CLinkFrame, CFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

class CShownLogin : public CTrustLoginObserver {
public:
    bool bVisible = false;
    std::vector<std::pair<bool, std::string>> answers;  // as the pane ended each wait
    // Asking for the dialog just raises the flag that IsLoginDialogVisible reports; tests also set
    // that flag directly to play an open or closed dialog.
    void ShowLoginDialog() override { bVisible = true; }
    bool IsLoginDialogVisible() const override { return bVisible; }
    void OnLoginAnswered(bool bSuccess, const std::string& strError) override { answers.emplace_back(bSuccess, strError); }
};

// Unlike the bare "connect *, key" scripts used below, this one also answers a login: client C1
// with password pw gets in, another password is refused.
constexpr const char* kLoginScript =
    "connect *\nkey\non 6011\nlogin C1 pw <ver>6.0.1</ver><dzdGeted>1</dzdGeted><dzdMode>0</dzdMode>\n";

class CTrustPaneLinks : public COrderLinkFixture {
protected:
    // The settings key exists before a test stores a value under it or opens the pane.
    CTrustPaneLinks() { CRegistryStore::CurrentUser().CreateKey(CTrustOrderSettings::kOrderSettingsKey); }
    // Closes the frame while the base fixture, with its accounts and links, is still alive; a base
    // destructor would run too late for that.
    ~CTrustPaneLinks() override { Close(); }

    CTrustDlg& Open()
    {
        m_frame = new CLinkFrame;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this method
        // returns a reference.
        EXPECT_TRUE(m_frame->Create(nullptr, "frame"));
        m_frame->MoveWindow(0, 0, 1280, 700);
        m_frame->ShowWindow(SW_SHOWNORMAL);
        Settle();
        return Pane();
    }
    void Close()
    {
        // Lets a test close the frame itself and the destructor call Close again without harm.
        if (m_frame == nullptr)
            return;
        // The frame deletes itself here, so the pointer is cleared at once and the reference that
        // Open returned is dead.
        m_frame->DestroyWindow();
        m_frame = nullptr;
        Settle();
    }
    // Unchecked downcast: valid only between Open and Close, and only because the registered
    // orders pane is a CTrustDlg.
    CTrustDlg& Pane() { return static_cast<CTrustDlg&>(*m_frame->orders); }
    // Sends the message instead of posting it, so the pane's handler has finished on return and no
    // real time has to pass.
    void Timer(UINT_PTR nId) { Pane().SendMessage(WM_TIMER, nId, 0); }
    // Slot 0 connected to the server; logged in when the script answers the login.
    void Connect(CTestOrderServer& server, bool bLogIn)
    {
        CTrustAccount& account = Account(0);
        account.addr = "127.0.0.1";
        account.port = server.Port();
        account.clientID = "C1";
        account.password = bLogIn ? "pw" : "";
        ASSERT_TRUE(OpenOrderLink(0));
        // Waits for the connection, the key and the expected login state together. With bLogIn
        // false, loggedIn must still be false, which leaves an open link without login for the
        // watchdog and timer tests.
        ASSERT_TRUE(PumpUntil([&] {
            return GetOrderLink(0)->IsConnected() && GetOrderLink(0)->HasConnectionKey() && account.loggedIn == bLogIn;
        }));
    }
    // Counts over everything the server has logged since it started, so a test that looks for a
    // new request must compare with a count taken earlier.
    static int Requests(const CTestOrderServer& server, int nFunction)
    {
        int count = 0;
        for (const std::string& line : server.Lines("request"))
            count += ParseRequest(line).nFunction == nFunction ? 1 : 0;
        return count;
    }

    CLinkFrame* m_frame = nullptr;  // deletes itself with its window
};

}  // namespace

TEST(ShortExchangeName, KnownExchangesGetTheirShortNames)
{
    // A city is recognised anywhere in the name, as in 中國上海. Of two cities the mixed cases expect
    // one winner: 大連與鄭州 gives 大商 and 上海大連 gives 上交. A name with none of the three cities, such as
    // 台灣期貨交易所, comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"上海期貨交易所", "上交"}, {"中國上海", "上交"},         {"大連商品交易所", "大商"},
        {"鄭州商品交易所", "鄭商"}, {"大連與鄭州", "大商"},       {"上海大連", "上交"},
        {"台灣期貨交易所", "台灣期貨交易所"}, {"", ""},
    };
    for (const auto& [name, shortName] : cases)
        EXPECT_EQ(ShortExchangeName(name), shortName) << name;
}

TEST_F(CTrustPaneLinks, ListsHaveTheirColumns)
{
    struct tagCASE {
        int id;
        // Total number of columns in the list, which is also the first index that must not exist.
        int count;
        int column;
        const char* header;
        int width;
    };
    const tagCASE cases[] = {
        {IDC_TRUST_CONTRACTS, 8, 7, "Lanwisp合約代碼", 120}, {IDC_TRUST_CONTRACTS, 8, 0, "合約號", 80},
        {IDC_TRUST_POSITIONS, 13, 8, "最新價", 80},          {IDC_TRUST_POSITIONS, 13, 12, "投保", 80},
        {IDC_TRUST_COMMANDS, 10, 5, "條件", 120},            {IDC_TRUST_COMMANDS, 10, 6, "關聯委託號", 100},
        {IDC_TRUST_COMMANDS, 10, 9, "交易所", 60},           {IDC_TRUST_FUNDS, 13, 7, "盈利", 40},
        {IDC_TRUST_FUNDS, 13, 10, "賣出保證金", 100},        {IDC_TRUST_ONE_KEY_BOX, 2, 1, "張數", 40},
        {IDC_TRUST_USER_BOX, 10, 7, "交易編碼", 80},         {IDC_TRUST_USER_BOX, 10, 9, "止贏價", 60},
    };
    CTrustDlg& pane = Open();
    for (const tagCASE& c : cases) {
        CAdvListCtrl& list = pane.GetList(c.id);
        char text[64] = {};
        LVCOLUMN column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.pszText = text;
        column.cchTextMax = sizeof text;
        ASSERT_TRUE(list.GetColumn(c.column, &column)) << c.id;
        EXPECT_STREQ(text, c.header) << c.id;
        EXPECT_EQ(list.GetColumnWidth(c.column), c.width) << c.id << " " << c.header;
        // Asking one past the end proves the total: the contracts list has a column 7, but the
        // request for column 8 has to fail.
        EXPECT_FALSE(list.GetColumn(c.count, &column)) << c.id;
    }
    // The funds list has its single row from the start, with no account logged in.
    EXPECT_EQ(pane.GetList(IDC_TRUST_FUNDS).GetItemCount(), 1);
}

TEST_F(CTrustPaneLinks, ASavedColumnLayoutComesBackAtTheNextStart)
{
    // The width is changed on one list of the first pane; Close then destroys that pane, so the
    // next Open has to get 150 from storage.
    Open().GetList(IDC_TRUST_POSITIONS).SetColumnWidth(1, 150);
    Close();
    EXPECT_EQ(Open().GetList(IDC_TRUST_POSITIONS).GetColumnWidth(1), 150);
    // The other list keeps its width of 80, so layouts are stored per list and don't spill over.
    EXPECT_EQ(Pane().GetList(IDC_TRUST_CONTRACTS).GetColumnWidth(1), 80);
}

TEST_F(CTrustPaneLinks, PositionsShowTheQuotedLastPriceOrTheirOwn)
{
    CStkData store;
    CStkMarket* market = store.AddMarket(std::make_unique<CStkMarket>(store));
    market->SetCode("TF");
    auto stk = std::make_shared<CStk>();
    stk->SetCode("TXF1");
    stk->SetMarketIndex(market->GetMarketIndex());
    store.InsertStk(stk, *market);
    // 17000.5 is exact in a float, so the text compared below has no rounding in it.
    stk->GetReport().fLast = 17000.5F;
    // The link between position and quote: label TXFD4 on exchange TF leads to TXF1, the code of
    // the security stored above. MXFD4 gets no such entry and has to fall back on its own price.
    CVarietyInfo contract;
    contract.Jysdm = "TF";
    contract.Label = "TXFD4";
    contract.wispLabel = "TXF1";
    (*m_data)->AddContract(contract);
    for (const char* label : {"TXFD4", "MXFD4"}) {
        auto position = std::make_unique<CKeepingInfo>();
        position->Label = label;
        position->Jysmc = "上海期貨交易所";
        // Both positions carry the same own price, so 17000.50 in the first row can only come from
        // the quote.
        position->ZXJ = 99.25;
        position->BuyPos = 3;
        Account(0).positions.push_back(std::move(position));
    }
    CTrustDlg& pane = Open();
    pane.SetPositionCount(2);
    CAdvListCtrl& list = pane.GetList(IDC_TRUST_POSITIONS);
    EXPECT_EQ(list.GetItemText(0, 8), "17000.50");
    EXPECT_EQ(list.GetItemText(1, 8), "99.25") << "no security for that contract";
    EXPECT_EQ(list.GetItemText(0, 0), "上交");
    EXPECT_EQ(list.GetItemText(1, 1), "MXFD4");
    EXPECT_EQ(list.GetItemText(1, 2), "3");
}

TEST_F(CTrustPaneLinks, TradingCodesOfTheExchangeFillTheCombo)
{
    // Each entry is an exchange and a code joined by a colon. TFX:C1 is there to show that the
    // exchange is compared whole: TF must give two codes, not three.
    Account(0).tradeCodes = {"TF:A1", "OF:B1", "TF:A2", "TFX:C1"};
    CTrustDlg& pane = Open();
    auto* combo = dynamic_cast<CComboBox*>(pane.GetItem(IDC_TRUST_TRADE_CODE));
    ASSERT_NE(combo, nullptr);
    struct tagCASE {
        const char* exchange;
        int count;
        bool enabled;
        const char* selected;
    };
    // The combo is enabled only when there is a choice. Two codes enable it with the first
    // selected; a single code is selected but the combo is disabled; with no code it is disabled
    // too.
    const tagCASE cases[] = {{"TF", 2, true, "A1"}, {"OF", 1, false, "B1"}, {"XX", 0, false, ""}};
    for (const tagCASE& c : cases) {
        pane.FillTradeCodes(c.exchange, false);
        EXPECT_EQ(combo->GetCount(), c.count) << c.exchange;
        EXPECT_EQ(combo->IsWindowEnabled() != FALSE, c.enabled) << c.exchange;
        EXPECT_EQ(pane.GetTradeCode(), c.selected) << c.exchange;
    }
    // A foreign entry serves as a marker: it survives if the combo is left alone and vanishes if
    // it is refilled. XX was the last exchange filled in the loop, so the next call repeats it.
    combo->AddString("mine");
    pane.FillTradeCodes("XX", false);
    EXPECT_EQ(combo->GetCount(), 1) << "the same exchange, unforced, leaves the combo";
    pane.FillTradeCodes("XX", true);
    EXPECT_EQ(combo->GetCount(), 0);
}

TEST_F(CTrustPaneLinks, CommandRowsAreFoundByIndex)
{
    // FindCommandRow is static and takes no table, so it works on the one installed here for the
    // length of the test.
    CInstalledObject<CTradeCommandTable> table;
    for (int idx : {5, 9, 12}) {
        CTradeCommand command;
        command.idx = idx;
        command.label = "TXFD4";
        table->Add(command);
    }
    CTrustDlg& pane = Open();
    EXPECT_EQ(CTrustDlg::FindCommandRow(9), 1);
    EXPECT_EQ(CTrustDlg::FindCommandRow(12), 2);
    EXPECT_EQ(CTrustDlg::FindCommandRow(5), 0);
    // A miss returns 0, the same value as a hit on the first row, so the result alone doesn't tell
    // a caller that the command exists.
    EXPECT_EQ(CTrustDlg::FindCommandRow(42), 0) << "no command has it";
    pane.GetList(IDC_TRUST_COMMANDS).SetItemCount(3);
    EXPECT_EQ(pane.GetList(IDC_TRUST_COMMANDS).GetItemText(2, 1), "12");
}

TEST_F(CTrustPaneLinks, TheWatchdogClosesALinkLeftWithoutLogin)
{
    const auto server = StartServer("connect *\nkey\n");
    CTrustDlg& pane = Open();
    Connect(*server, false);
    // The wait is measured from this first look, not from the moment of connecting, so the ticks
    // are advanced only after it.
    Timer(CTrustDlg::TIMER_TRUST_WATCHDOG);  // first look at the slots
    AdvanceTicks(15000);
    Timer(CTrustDlg::TIMER_TRUST_WATCHDOG);
    EXPECT_FALSE(pane.IsLinkDropped()) << "15000 ms are allowed";
    EXPECT_TRUE(GetOrderLink(0)->IsConnected());
    // The limit is exclusive: 15000 ms still pass, and one more makes 15001, which drops the link.
    AdvanceTicks(1);
    Timer(CTrustDlg::TIMER_TRUST_WATCHDOG);
    EXPECT_TRUE(pane.IsLinkDropped());
    Tick(*GetOrderLink(0));
    // The link may be gone altogether or still exist unconnected; both count as closed.
    EXPECT_FALSE(GetOrderLink(0) != nullptr && GetOrderLink(0)->IsConnected());
}

TEST_F(CTrustPaneLinks, TheWatchdogSparesLinksWhileTheUserLogsInAndLoggedInLinks)
{
    const auto bare = StartServer("connect *\nkey\n");
    CShownLogin login;
    CTrustDlg& pane = Open();
    (*m_data)->SetObservers(&pane, &login, nullptr);
    login.bVisible = true;
    Connect(*bare, false);
    // The looks fall at 0, 20000, 40000 and 60000 ms, each step longer than the 15000 allowed, so
    // without the visible dialog the link would be dropped.
    for (int i = 0; i < 4; ++i) {
        Timer(CTrustDlg::TIMER_TRUST_WATCHDOG);
        AdvanceTicks(20000);
    }
    EXPECT_FALSE(pane.IsLinkDropped());
    EXPECT_TRUE(GetOrderLink(0)->IsConnected());
    CloseOrderLink(0);
    // With the dialog hidden, the second half rests on the login alone to keep the link.
    login.bVisible = false;
    const auto server = StartServer(kLoginScript);
    Connect(*server, true);
    for (int i = 0; i < 4; ++i) {
        Timer(CTrustDlg::TIMER_TRUST_WATCHDOG);
        AdvanceTicks(20000);
    }
    EXPECT_FALSE(pane.IsLinkDropped());
    EXPECT_TRUE(GetOrderLink(0)->IsConnected());
}

// The pane ends the login dialog's wait on its account's login answer, with the server's
// reason for a refusal.
TEST_F(CTrustPaneLinks, TheLoginAnswerEndsTheLoginDialogsWait)
{
    const auto server = StartServer(kLoginScript);
    CShownLogin login;
    CTrustDlg& pane = Open();
    (*m_data)->SetObservers(&pane, &login, nullptr);
    const struct {
        const char* password;
        std::pair<bool, std::string> answer;
    } cases[] = {{"wrong", {false, "帳號或密碼錯誤"}}, {"pw", {true, ""}}};
    for (const auto& c : cases) {
        // Emptied for each case, so the comparison below also proves that the wait was ended
        // exactly once.
        login.answers.clear();
        CTrustAccount& account = Account(0);
        account.addr = "127.0.0.1";
        account.port = server->Port();
        account.clientID = "C1";
        account.password = c.password;
        ASSERT_TRUE(OpenOrderLink(0));
        ASSERT_TRUE(PumpUntil([&] { return !login.answers.empty(); })) << c.password;
        EXPECT_EQ(login.answers, (std::vector<std::pair<bool, std::string>>{c.answer})) << c.password;
        EXPECT_EQ(account.loggedIn, c.answer.first);
        // Frees slot 0 for the next case, which shows that a refused login doesn't stop a later
        // good one.
        CloseOrderLink(0);
    }
}

TEST_F(CTrustPaneLinks, TheRefreshPeriodIsTheSettingAndNeverBelowTenSeconds)
{
    // A stored 5000 is raised to 10000, the floor itself is kept, and 45000 passes through.
    const std::pair<int, UINT> cases[] = {{5000, 10000}, {10000, 10000}, {45000, 45000}};
    for (const auto& [stored, period] : cases) {
        CRegistryStore::CurrentUser().WriteDWORD(CTrustOrderSettings::kOrderSettingsKey, "RefreshInterval",
                                                  static_cast<DWORD>(stored));
        EXPECT_EQ(Open().GetRefreshPeriod(), period) << stored;
        Close();
    }
}

TEST_F(CTrustPaneLinks, RefreshAndHistoryTimersQueryOnlyALoggedInSlot)
{
    const auto bare = StartServer("connect *\nkey\n");
    Open();
    Connect(*bare, false);
    Timer(CTrustDlg::TIMER_TRUST_REFRESH);
    Timer(CTrustDlg::TIMER_TRUST_ACCOUNT);
    // Absence can't be waited for with a condition, so a fixed time is given in which an unwanted
    // request would arrive.
    PumpFor(300);
    for (int function : {6012, 6013, 6014, 6018, 6053})
        EXPECT_EQ(Requests(*bare, function), 0) << function;
    CloseOrderLink(0);
    const auto server = StartServer(kLoginScript);
    Connect(*server, true);
    // Lets the queries that follow the login arrive first; otherwise they could be mistaken for
    // the timers' work.
    PumpFor(300);
    const int funds = Requests(*server, 6012);
    const int positions = Requests(*server, 6014);
    const int contracts = Requests(*server, 6018);
    const int history = Requests(*server, 6053);  // a stored month's history
    Timer(CTrustDlg::TIMER_TRUST_REFRESH);
    ASSERT_TRUE(PumpUntil([&] {
        return Requests(*server, 6012) > funds && Requests(*server, 6014) > positions &&
               Requests(*server, 6018) > contracts;
    }));
    // Clears the history range the account holds, after which the account timer is expected to
    // send a fresh 6053.
    Account(0).hisFrom.clear();
    Account(0).hisTo.clear();
    Timer(CTrustDlg::TIMER_TRUST_ACCOUNT);
    EXPECT_TRUE(PumpUntil([&] { return Requests(*server, 6053) > history; }));
}

TEST_F(CTrustPaneLinks, TheLinkStateShowsInTheIconAndTheBalloon)
{
    CShownLogin login;
    CTrustDlg& pane = Open();
    (*m_data)->SetObservers(&pane, &login, nullptr);
    struct tagCASE {
        bool connected;
        int slot;
        bool loggedIn;
        bool loginShown;
        UINT icon;
        const char* tip;
        const char* balloon;  // null: none shows
    };
    // Icon and tip follow the connected flag alone. A balloon needs a real slot and a hidden login
    // dialog, and for a lost link also an account that was logged in. Slots are shown counted from
    // one: slot 1 reads 下單網絡2.
    const tagCASE cases[] = {
        {true, -1, false, false, IDI_TRUST_LINK_UP, "網絡連通", nullptr},
        {false, -1, true, false, IDI_TRUST_LINK_DOWN, "網絡斷開", nullptr},
        {true, 1, false, false, IDI_TRUST_LINK_UP, "網絡連通", "下單網絡2已連通"},
        {false, 0, false, false, IDI_TRUST_LINK_DOWN, "網絡斷開", nullptr},
        {false, 0, true, false, IDI_TRUST_LINK_DOWN, "網絡斷開", "下單網絡連接1已斷開"},
        {true, 2, false, true, IDI_TRUST_LINK_UP, "網絡連通", nullptr},
        {false, 2, true, true, IDI_TRUST_LINK_DOWN, "網絡斷開", nullptr},
    };
    for (const tagCASE& c : cases) {
        // Hidden before each case, so a balloon left by the previous one isn't taken for a new
        // one.
        pane.GetBalloon().ShowWindow(SW_HIDE);
        login.bVisible = c.loginShown;
        for (int slot = 0; slot < 3; ++slot)
            Account(slot).loggedIn = c.loggedIn;
        NotifyLinkState(c.connected, c.slot);
        EXPECT_EQ(pane.GetLinkIconId(), c.icon) << c.slot;
        EXPECT_EQ(pane.GetLinkTipText(), c.tip) << c.slot;
        EXPECT_EQ(pane.GetBalloon().IsWindowVisible() != FALSE, c.balloon != nullptr) << c.connected << c.slot;
        if (c.balloon != nullptr) {
            EXPECT_EQ(pane.GetBalloonText(), c.balloon);
        }
    }
    (*m_data)->SetObservers(&pane, nullptr, nullptr);
}

TEST_F(CTrustPaneLinks, AConnectedLinkClearsTheDroppedMark)
{
    const auto server = StartServer("connect *\nkey\n");
    CTrustDlg& pane = Open();
    Connect(*server, false);
    Timer(CTrustDlg::TIMER_TRUST_WATCHDOG);
    AdvanceTicks(15001);
    Timer(CTrustDlg::TIMER_TRUST_WATCHDOG);
    ASSERT_TRUE(pane.IsLinkDropped());
    // The notice alone clears the mark; no new link is opened here.
    NotifyLinkState(true, 0);
    EXPECT_FALSE(pane.IsLinkDropped());
}

TEST_F(CTrustPaneLinks, AlertOrdersReachThePanesExecutorWhileItLives)
{
    CInstalledObject<CMsgBar> bar;
    tagAUTOTRADE_ORDER order;
    order.stockLabel = "TFTXF1";
    order.openClose = 0;
    EXPECT_FALSE(SendAutoTradeOrder(order)) << "no pane yet";
    CTrustDlg& pane = Open();
    // Hidden first, so that its being visible afterwards is the order's doing.
    pane.ShowPane(FALSE, FALSE, FALSE);
    ASSERT_TRUE(SendAutoTradeOrder(order));
    EXPECT_TRUE(pane.IsWindowVisible()) << "an order shows the pane";
    // The order is queued and handled later, so the wait needs both signs: the queue is empty and
    // a message has been written. No account is logged in, hence the refusal expected below.
    ASSERT_TRUE(PumpUntil([&] { return pane.GetAutoTradeQueue().empty() && !bar->GetLines().empty(); }));
    EXPECT_NE(bar->GetLines().back().find("自動交易帳戶未登入"), std::string::npos) << bar->GetLines().back();
    Close();
    EXPECT_FALSE(SendAutoTradeOrder(order)) << "the pane is gone";
}
