// The orders-and-fills pane with the order pane docked in a frame, offscreen, slot 0 logged in
// at the project's order server on the loopback; message boxes answered through the modal hook.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "app/MsgBar.h"
#include "app/WindowRegistry.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/RegistryStore.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "res/TrustPaneRes.h"
#include "res/WtcjPaneRes.h"
#include "platform/ui/PropSheetDefs.h"
#include "trading/broker/autotrade/TrustOrderSettings.h"
#include "trading/broker/dialogs/TrustOptionSheet.h"
#include "trading/broker/pane/TrustDlg.h"
#include "trading/broker/pane/WtcjDlg.h"
#include "trading/broker/pane/tests/TrustPaneTestSupport.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/OrderSocket.h"
#include "trading/orderlink/TCManager.h"
#include "trading/orderlink/TradeCommandTable.h"
#include "trading/orderlink/TrustTexts.h"
#include "trading/orderlink/tests/OrderLinkFixture.h"
#include "widgets/MyMsgBox.h"

using uitest::Settle;

namespace {

// The server's script for one login. The constructor waits for both of its results, the connection
// key and the logged-in account. The client id and password are the ones given to the account
// there, and the ones RequestFields cuts off.
constexpr const char* kLogin =
    "connect *\nkey\non 6011\nlogin C1 pw <ver>6.0.1</ver><dzdGeted>1</dzdGeted><dzdMode>0</dzdMode>\n";

// Starts each test with a visible frame, both panes and slot 0 logged in. The constructor's order
// matters: the contract is in place before any order names it, the server runs before its port is
// read, and the login is complete before a test sends its first request.
class CWtcjDlgTest : public COrderLinkFixture {
protected:
    CWtcjDlgTest()
    {
        CRegistryStore::CurrentUser().CreateKey(CTrustOrderSettings::kOrderSettingsKey);
        GetRecordingUiSink().Clear();
        // The clock is set to a known day because the query test expects it in the request, as
        // 20240315.
        m_clock.SetLocal(2024, 3, 15, 10, 0, 0);
        std::filesystem::create_directory(m_folder / "DATA");
        (*m_manager)->OpenDatabase();
        AddFuturesContract(**m_data, m_store, m_stk);
        m_server = StartServer(kLogin);
        m_frame = new CPaneFrame;
        EXPECT_TRUE(m_frame->Create(nullptr, "frame"));
        m_frame->MoveWindow(0, 0, 1280, 700);
        m_frame->ShowWindow(SW_SHOWNORMAL);
        Settle();
        m_frame->reports->ShowPane(TRUE, FALSE, FALSE);
        Settle();
        CTrustAccount& account = Account(0);
        account.addr = "127.0.0.1";
        account.port = m_server->Port();
        account.clientID = "C1";
        account.companyID = "Co";
        account.password = "pw";
        EXPECT_TRUE(OpenOrderLink(0));
        // The login runs over a socket, so messages are pumped until it is done; a cancel sent
        // earlier would find no logged-in account.
        EXPECT_TRUE(PumpUntil([&] { return account.loggedIn && GetOrderLink(0)->HasConnectionKey(); }));
        // Confirmations are answered Yes.
        CDialog::SetModalHook([](CDialog& dialog) { dialog.EndDialog(IDOK); });
    }
    ~CWtcjDlgTest() override
    {
        CDialog::SetModalHook({});
        // DestroyWindow also deletes the frame and with it the panes it owns. Neither m_frame,
        // Reports() nor Pane() may be used after this, and the registry's bare pointers are reset
        // below so that the next test does not find the old panes.
        m_frame->DestroyWindow();
        Settle();
        CloseOrderLink(0);
        CWindowRegistry::SetMadeFramePane(EFramePane::orders, nullptr);
        CWindowRegistry::SetMadeFramePane(EFramePane::ordersAndFills, nullptr);
    }

    // The cast is unchecked: it relies on the registry making a CWtcjDlg for
    // EFramePane::ordersAndFills, as Pane() relies on a CTrustDlg for EFramePane::orders.
    CWtcjDlg& Reports() { return static_cast<CWtcjDlg&>(*m_frame->reports); }
    CTrustDlg& Pane() { return static_cast<CTrustDlg&>(*m_frame->orders); }
    // An order of TXF1, 3 lots at 17000; the newest is added last.
    void AddOrder(const std::string& htxh, const std::string& filled, char state, char side = '1')
    {
        CWtInfo order;
        order.Jysdm = "TF";
        order.Label = "TXF1";
        order.BS = side;
        order.OpenClose = '0';
        order.Stat = state;
        order.Wtsl = "3";
        // The cancel tests expect the remaining lots, Wtsl less Cjsl: filled "1" leaves 2 of the
        // 3.
        order.Cjsl = filled;
        order.Wtjg = "17000";
        order.Htxh = htxh;
        Account(0).AddOrder(order);
        // The order is put straight into the account without a server message, so the list is
        // refreshed by hand.
        Reports().RefreshOrderList();
    }
    void Select(int nRow)
    {
        CAdvListCtrl& list = Reports().GetOrderList();
        // Item -1 addresses all rows, which clears the old selection first. A negative nRow then
        // leaves nothing selected, the state the out-of-range cancel case needs.
        list.SetItemState(-1, 0, LVIS_SELECTED);
        if (nRow >= 0)
            list.SetItemState(nRow, LVIS_SELECTED, LVIS_SELECTED);
    }
    void Click(int nID) { Reports().SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0); }
    void ChooseView(int nRadio)
    {
        // Sending BN_CLICKED does not move the radio mark as a real click would, so the mark is
        // set before the pane is told.
        Reports().GetBody().CheckRadioButton(IDC_WTCJ_ORDERS_ALL, IDC_WTCJ_ORDERS_DONE, nRadio);
        Click(nRadio);
    }
    void Notify(int nList, UINT code)
    {
        NMITEMACTIVATE item{};
        item.hdr.idFrom = static_cast<UINT_PTR>(nList);
        item.hdr.code = code;
        // The notification names no row, so a test that double-clicks an order selects it
        // beforehand with Select.
        item.iItem = -1;
        Reports().SendMessage(WM_NOTIFY, static_cast<WPARAM>(nList), reinterpret_cast<LPARAM>(&item));
    }
    // Goes through all the requests the server has logged since it started and keeps those with
    // this function number. Earlier ones stay in the result, so a test that expects a further
    // request compares sizes.
    std::vector<std::string> Requests(int nFunction) const
    {
        std::vector<std::string> found;
        for (const std::string& line : m_server->Lines("request"))
            if (ParseRequest(line).nFunction == nFunction)
                found.push_back(RequestFields(ParseRequest(line)));
        return found;
    }
    CRect Place(CWnd& control)
    {
        CRect rect;
        control.GetWindowRect(&rect);
        // GetWindowRect answers in screen coordinates; the expected positions are relative to the
        // pane's body.
        Reports().GetBody().ScreenToClient(&rect);
        return rect;
    }

    CInstalledObject<CMsgBar> m_bar;
    CInstalledObject<CTradeCommandTable> m_table;
    // Built from *m_table, so it has to be declared after the table; members are destroyed in
    // reverse order, which takes the manager down first.
    std::unique_ptr<CInstalledObject<CTCManager>> m_manager = std::make_unique<CInstalledObject<CTCManager>>(*m_table);
    CStkData m_store;
    std::shared_ptr<CStk> m_stk = std::make_shared<CStk>();
    std::unique_ptr<CTestOrderServer> m_server;
    CPaneFrame* m_frame = nullptr;  // deletes itself with its window
};

TEST_F(CWtcjDlgTest, RowZeroShowsTheNewestOrderOfTheChosenView)
{
    // The states decide the view: 'a' and 'p' appear among the working orders, 'c' among the done
    // ones. The working view therefore skips 102 and shows 103 above 101.
    AddOrder("101", "0", 'a');
    AddOrder("102", "3", 'c');
    AddOrder("103", "1", 'p');
    CAdvListCtrl& list = Reports().GetOrderList();
    ASSERT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.GetItemText(0, 0), "103");
    EXPECT_EQ(list.GetItemText(2, 0), "101");
    ChooseView(IDC_WTCJ_ORDERS_WORKING);
    ASSERT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(list.GetItemText(0, 0), "103");
    ChooseView(IDC_WTCJ_ORDERS_DONE);
    ASSERT_EQ(list.GetItemCount(), 1);
    EXPECT_EQ(list.GetItemText(0, 0), "102");
}

TEST_F(CWtcjDlgTest, CancelRefusesWhatCannotBeCancelledAndSendsTheRemainingLots)
{
    AddOrder("101", "3", 'c');  // row 2: all filled
    AddOrder("102", "0", 'd');  // row 1: a state that cannot be cancelled
    AddOrder("103", "1", 'a');  // row 0: working
    struct tagCASE {
        int view;
        int row;
        std::string box;  // the refusal; empty: the cancel goes out
    };
    // The four refusals come before the one cancel that goes out. All cases share the same orders
    // and server, so a single 6022 request at the end shows that no refusal sent anything.
    const tagCASE cases[] = {
        {IDC_WTCJ_ORDERS_ALL, 2, "委託已經全部成交"},
        {IDC_WTCJ_ORDERS_ALL, 1, "本委託不可撤,委託當前狀態為:" + GetOrderStateText('d')},
        {IDC_WTCJ_ORDERS_DONE, 0, "請選擇未成交的委託進行撤單"},
        {IDC_WTCJ_ORDERS_WORKING, -1, "系統錯誤,下標越界"},
        {IDC_WTCJ_ORDERS_ALL, 0, ""},
    };
    for (const tagCASE& c : cases) {
        // Without clearing, the last case would still see the box of the refusal before it.
        GetRecordingUiSink().Clear();
        ChooseView(c.view);
        Select(c.row);
        Click(IDC_WTCJ_CANCEL);
        EXPECT_EQ(LastMessageBox(), c.box) << c.view << " row " << c.row;
    }
    ASSERT_TRUE(PumpUntil([&] { return !Requests(6022).empty(); }));
    // A surplus request could arrive a little later, so time is allowed for it before counting.
    PumpFor(200);
    ASSERT_EQ(Requests(6022).size(), 1u);
    // Near the end stand the 3 ordered lots, the price 17000, the order's Htxh 103 and the 2 lots
    // left to cancel, 3 less the 1 filled.
    EXPECT_EQ(Requests(6022)[0], "TF|TXF1|1|0|0|3|17000|103|2||");
}

TEST_F(CWtcjDlgTest, ADoubleClickCancelsAnUnfilledOrderAndLoadsAFilledOneIntoTheForm)
{
    // This order has fills, so it must go to the form although its state 'p' belongs to the
    // working view. The other has none and is cancelled with all its 3 lots.
    AddOrder("101", "2", 'p', '0');  // a buy with 2 lots filled
    AddOrder("102", "0", 'a');
    Select(0);
    Notify(IDC_WTCJ_ORDERS, NM_DBLCLK);
    ASSERT_TRUE(PumpUntil([&] { return !Requests(6022).empty(); }));
    EXPECT_EQ(Requests(6022)[0], "TF|TXF1|1|0|0|3|17000|102|3||");
    Select(1);
    Notify(IDC_WTCJ_ORDERS, NM_DBLCLK);
    PumpFor(200);
    EXPECT_EQ(Requests(6022).size(), 1u) << "a filled order is not cancelled";
    // The order names TXF1 while the stk's code is TXF1Q. The pane has to get from one to the
    // other through the contract and reach the very object the fixture stored, as the pointers are
    // compared.
    EXPECT_EQ(Pane().GetFormSecurity(), m_stk);
    EXPECT_EQ(Pane().GetLots(), 2u) << "its filled lots";
    EXPECT_EQ(Pane().GetBody().IsDlgButtonChecked(IDC_TRUST_SELL), BST_CHECKED) << "a buy is closed by selling";
    EXPECT_EQ(Pane().GetBody().IsDlgButtonChecked(IDC_TRUST_CLOSE_TODAY), BST_CHECKED);
}

TEST_F(CWtcjDlgTest, CancelAllSendsOneCancelPerWorkingOrder)
{
    Click(IDC_WTCJ_CANCEL_ALL);
    // That nothing is sent can only be seen by waiting a while, as there is no event to wait for.
    PumpFor(300);
    EXPECT_TRUE(Requests(6022).empty()) << "no working order";
    AddOrder("101", "1", 'a');
    // Filled and in state 'c', this one must be left out. The other two are cancelled oldest
    // first, 101 with 3 - 1 = 2 lots and 103 with all 3.
    AddOrder("102", "3", 'c');
    AddOrder("103", "0", 'n');
    Click(IDC_WTCJ_CANCEL_ALL);
    ASSERT_TRUE(PumpUntil([&] { return Requests(6022).size() == 2; }));
    EXPECT_EQ(Requests(6022)[0], "TF|TXF1|1|0|0|3|17000|101|2||");
    EXPECT_EQ(Requests(6022)[1], "TF|TXF1|1|0|0|3|17000|103|3||");
    EXPECT_EQ(LastMessageBox(), "") << "without confirmation";
}

TEST_F(CWtcjDlgTest, ARightDoubleClickShowsOneListAloneAndASecondTheSplitViewAgain)
{
    // The height before the switch is kept, because the single list makes the pane taller and the
    // second double click has to undo that.
    CRect before;
    Reports().GetWindowRect(&before);
    Notify(IDC_WTCJ_FILLS, NM_RDBLCLK);
    Settle();
    EXPECT_EQ(Reports().GetLayout(), CWtcjDlg::kLayoutFills);
    CRect client;
    Reports().GetClientRect(&client);
    EXPECT_FALSE(Reports().GetOrderList().IsWindowVisible());
    EXPECT_TRUE(Reports().GetItem(IDC_WTCJ_FILLS_BY_ORDER)->IsWindowVisible());
    EXPECT_FALSE(Reports().GetItem(IDC_WTCJ_CANCEL)->IsWindowVisible()) << "the orders' row stays hidden";
    EXPECT_EQ(Place(*Reports().GetItem(IDC_WTCJ_FILLS_BY_ORDER)), CRect(77, 2, 207, 25));
    // The button is 16 pixels wide and ends 2 short of the right edge: in a client area 1000 wide
    // it spans 982 to 998.
    EXPECT_EQ(Place(*Reports().GetItem(IDC_WTCJ_CLOSE)), CRect(client.Width() - 18, 3, client.Width() - 2, 19));
    const CRect fills = Place(Reports().GetFillList());
    EXPECT_EQ(fills.top, CWtcjDlg::kToolRowHeight);
    EXPECT_EQ(fills.Width(), client.Width());
    // The client area may be up to 30 pixels lower than kSingleListHeight and still pass.
    EXPECT_GE(client.Height(), CWtcjDlg::kSingleListHeight - 30) << "docked taller";
    Notify(IDC_WTCJ_FILLS, NM_RDBLCLK);
    Settle();
    EXPECT_EQ(Reports().GetLayout(), CWtcjDlg::kLayoutBoth);
    EXPECT_TRUE(Reports().GetOrderList().IsWindowVisible());
    EXPECT_FALSE(Reports().GetItem(IDC_WTCJ_FILLS_BY_ORDER)->IsWindowVisible());
    CRect after;
    Reports().GetWindowRect(&after);
    EXPECT_EQ(after.Height(), before.Height()) << "the remembered rectangle";
}

TEST_F(CWtcjDlgTest, FiveAndUpdateAskTodaysOrders)
{
    MSG key{};
    key.hwnd = Reports().GetOrderList().GetSafeHwnd();
    key.message = WM_KEYDOWN;
    key.wParam = VK_F5;
    // Keys are translated in the message loop before they are dispatched, so the test calls that
    // step itself, with the order list as the key's target.
    Reports().GetBody().PreTranslateMessage(&key);
    ASSERT_TRUE(PumpUntil([&] { return !Requests(6019).empty(); }));
    EXPECT_EQ(Requests(6019)[0], "20240315|20240315");
    // The order pane's own refreshes may ask too: one more is enough.
    const size_t before = Requests(6019).size();
    Click(IDC_WTCJ_REFRESH);
    ASSERT_TRUE(PumpUntil([&] { return Requests(6019).size() > before; }));
    EXPECT_EQ(Requests(6019).back(), "20240315|20240315");
}

TEST_F(CWtcjDlgTest, TheCloseButtonAndAReleaseInTheSplitterBandHideThePane)
{
    // Showing the orders alone must keep their button row, unlike the fills alone, where it is
    // hidden.
    Notify(IDC_WTCJ_ORDERS, NM_RDBLCLK);
    Settle();
    EXPECT_TRUE(Reports().GetItem(IDC_WTCJ_CANCEL_ALL)->IsWindowVisible());
    Click(IDC_WTCJ_CLOSE);
    Settle();
    EXPECT_FALSE(Reports().IsWindowVisible());
    // Switches back to the split view while the pane is hidden, since the splitter band lies
    // between two visible lists.
    Notify(IDC_WTCJ_ORDERS, NM_RDBLCLK);
    Reports().ShowPane(TRUE, FALSE, FALSE);
    Settle();
    CRect client;
    Reports().GetBody().GetClientRect(&client);
    MSG release{};
    release.hwnd = Reports().GetBody().GetSafeHwnd();
    release.message = WM_LBUTTONUP;
    // Only x differs between the two releases: a quarter of the width misses the band and leaves
    // the pane open, half of it hits the band and hides the pane.
    release.lParam = MAKELPARAM(client.Width() / 4, 20);
    Reports().GetBody().PreTranslateMessage(&release);
    Settle();
    EXPECT_TRUE(Reports().IsWindowVisible()) << "beside the band";
    release.lParam = MAKELPARAM(client.Width() / 2, 20);
    Reports().GetBody().PreTranslateMessage(&release);
    Settle();
    EXPECT_FALSE(Reports().IsWindowVisible());
}

TEST_F(CWtcjDlgTest, TheOrderPanesSettingsButtonOpensTheSheetOnTheContractPage)
{
    CInstalledObject<CTrustOrderSettings> settings;
    std::string caption;
    std::string page;
    int pages = 0;
    // Replaces the fixture's hook that answers Yes. It holds references to this test's locals and
    // stays installed until the fixture's destructor, so no dialog may open once the test body has
    // ended.
    CDialog::SetModalHook([&](CDialog& dialog) {
        auto* sheet = dynamic_cast<CTrustOptionSheet*>(&dialog);
        if (sheet == nullptr)
            return;
        caption = sheet->GetWindowText();
        pages = sheet->GetPageCount();
        page = sheet->GetActivePage()->GetWindowText();
        sheet->PressButton(PSBTN_CANCEL);
    });
    // The click returns only after the modal sheet has been cancelled by the hook, so the captured
    // values can be checked at once.
    Pane().GetItem(IDC_TRUST_SETTINGS)->SendMessage(BM_CLICK);
    EXPECT_EQ(caption, "委託選項");
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(page, "合約個性設定");
}

}  // namespace
