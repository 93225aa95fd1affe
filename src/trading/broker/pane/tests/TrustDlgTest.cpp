// The order pane docked in a frame, offscreen, driven through its messages and controls, with
// the tick clock in the test's hands and the project's order server on the loopback.
#include "trading/broker/pane/TrustDlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkReport.h"
#include "app/WindowRegistry.h"
#include "foundation/BCGPRegImpl.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/RegistryStore.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WindowGrab.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "res/TrustPaneRes.h"
#include "trading/broker/autotrade/TrustOrderSettings.h"
#include "trading/broker/pane/ShortExchangeName.h"
#include "trading/broker/pane/WtcjDlg.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/OrderSocket.h"
#include "trading/orderlink/TradeCommandTable.h"
#include "trading/orderlink/TrustLoginObserver.h"
#include "trading/orderlink/TrustMessages.h"
#include "trading/orderlink/tests/OrderLinkFixture.h"
#include "trading/broker/pane/tests/TrustPaneTestSupport.h"

using uitest::Settle;

namespace {

// The login dialog as the pane asks of it.
class CShownLogin : public CTrustLoginObserver {
public:
    bool bVisible = false;
    void ShowLoginDialog() override { bVisible = true; }
    bool IsLoginDialogVisible() const override { return bVisible; }
    void OnLoginAnswered(bool, const std::string&) override {}
};

constexpr const char* kLoginScript =
    "connect *\nkey\non 6011\nlogin C1 pw <ver>6.0.1</ver><dzdGeted>1</dzdGeted><dzdMode>0</dzdMode>\n";

// Puts the order pane into a frame window for each test and reaches its controls by ID. Open must
// come before Pane, Frame, Place, Shown, Text or Click, because they all go through m_frame, which
// is null until then and again after Close.
class CTrustDlgTest : public COrderLinkFixture {
protected:
    CTrustDlgTest()
    {
        // The key is created here so that it exists before a pane is made. The sink is cleared so
        // that a test sees just the calls it caused itself.
        CRegistryStore::CurrentUser().CreateKey(CTrustOrderSettings::kOrderSettingsKey);
        GetRecordingUiSink().Clear();
    }
    ~CTrustDlgTest() override
    {
        // The frame goes first, while the registry still knows the panes. The registry is static
        // and outlives the test, so both entries are reset, or the next test would find pointers
        // to panes that no longer exist.
        Close();
        CWindowRegistry::SetMadeFramePane(EFramePane::orders, nullptr);
        CWindowRegistry::SetMadeFramePane(EFramePane::ordersAndFills, nullptr);
    }

    // nScreenWidth is the width the pane is told to lay out for, not the size of the frame, which
    // stays 1280 by 700. Settle lets the pending messages run, so that places and heights can be
    // read on return. A test that opens twice has to call Close in between, since m_frame is
    // simply overwritten.
    CTrustDlg& Open(int nScreenWidth = 1280)
    {
        m_frame = new CPaneFrame;
        EXPECT_TRUE(m_frame->Create(nullptr, "frame"));
        m_frame->MoveWindow(0, 0, 1280, 700);
        m_frame->ShowWindow(SW_SHOWNORMAL);
        Pane().SetScreenWidth(nScreenWidth);
        Settle();
        return Pane();
    }
    void Close()
    {
        // Lets the destructor call Close after a test that has already closed its frame.
        if (m_frame == nullptr)
            return;
        // The frame frees itself with its window, so the pointer is dropped and never deleted.
        // After this a reference from Pane or Open is dangling.
        m_frame->DestroyWindow();
        m_frame = nullptr;
        Settle();
    }
    CTrustDlg& Pane() { return static_cast<CTrustDlg&>(*m_frame->orders); }
    CPaneFrame& Frame() { return *m_frame; }

    // The control's place in the pane, left, right, top, bottom.
    std::vector<int> Place(int nID)
    {
        // A missing control gives an empty vector, so comparing it with an expected place fails
        // cleanly. Callers that index the result, as in Place(id)[3], need the control to exist.
        // The order is not that of a RECT: {163, 266, 17, 49} is a control 103 wide and 32 high.
        CWnd* item = Pane().GetItem(nID);
        if (item == nullptr)
            return {};
        CRect rect;
        item->GetWindowRect(&rect);
        Pane().GetBody().ScreenToClient(&rect);
        return {rect.left, rect.right, rect.top, rect.bottom};
    }
    // False both for a hidden control and for one that does not exist, so EXPECT_FALSE(Shown(id))
    // does not prove that the control was made.
    bool Shown(int nID) { return Pane().GetItem(nID) != nullptr && Pane().GetItem(nID)->IsWindowVisible(); }
    std::string Text(int nID)
    {
        std::string text;
        Pane().GetBody().GetDlgItemText(nID, text);
        return text;
    }
    // A user's click on the tab of the kind.
    void ChooseKind(int nKind)
    {
        // The tab is found by kind because index and kind part after the fourth tab: kind 5 sits
        // on tab 4. A failed ASSERT here leaves just this helper, and the calling test goes on.
        auto* tab = dynamic_cast<CTabCtrl*>(Pane().GetItem(IDC_TRUST_KIND_TAB));
        ASSERT_NE(tab, nullptr);
        tab->UserSelects(Pane().FindTabOfKind(nKind));
    }
    // SendMessage returns after the button has handled the click. Layout that follows through
    // posted messages still needs a Settle, so tests that measure the pane afterwards call it. The
    // control must exist.
    void Click(int nID) { Pane().GetItem(nID)->SendMessage(BM_CLICK); }
    // Height of the whole pane window, including whatever part of it is not client area, so it can
    // be larger than the height GetClientRect gives.
    int PaneHeight()
    {
        CRect rect;
        Pane().GetWindowRect(&rect);
        return rect.Height();
    }
    // An account at the server, logged in on its slot's link.
    void LogIn(CTestOrderServer& server, int nSlot)
    {
        CTrustAccount& account = Account(nSlot);
        account.addr = "127.0.0.1";
        account.port = server.Port();
        account.clientID = "C1";
        account.password = "pw";
        ASSERT_TRUE(OpenOrderLink(nSlot));
        ASSERT_TRUE(PumpUntil([&] { return account.loggedIn && GetOrderLink(nSlot)->HasConnectionKey(); }));
    }
    static std::vector<int> RequestCodes(const CTestOrderServer& server)
    {
        std::vector<int> codes;
        for (const std::string& line : server.Lines("request"))
            codes.push_back(ParseRequest(line).nFunction);
        return codes;
    }

    CPaneFrame* m_frame = nullptr;  // deletes itself with its window
};

}  // namespace

// Pins the mapping in both directions. There is no kind 4, so tabs 0 to 3 carry kinds 0 to 3 while
// tabs 4 and 5 carry kinds 5 and 6. An index just outside the strip (-1 or 6) and a kind without a
// tab (4 or 8) both give -1.
TEST_F(CTrustDlgTest, TabsCarryTheSixFormKinds)
{
    CTrustDlg& pane = Open();
    const int kinds[] = {0, 1, 2, 3, 5, 6};
    for (int tab = 0; tab < 6; ++tab) {
        EXPECT_EQ(pane.GetTabKind(tab), kinds[tab]) << tab;
        EXPECT_EQ(pane.FindTabOfKind(kinds[tab]), tab) << tab;
    }
    EXPECT_EQ(pane.GetTabKind(6), -1);
    EXPECT_EQ(pane.GetTabKind(-1), -1);
    EXPECT_EQ(pane.FindTabOfKind(4), -1);
    EXPECT_EQ(pane.FindTabOfKind(8), -1);
    EXPECT_EQ(pane.GetCurKind(), kKindStock);
}

TEST_F(CTrustDlgTest, TheFormFillsThePanesClientArea)
{
    Open();
    CRect client;
    Pane().GetClientRect(&client);
    // GetClientRect answers in the pane's own coordinates and GetWindowRect in those of the
    // screen, so the client area is converted before the two are compared.
    Pane().ClientToScreen(&client);
    CRect body;
    Pane().GetBody().GetWindowRect(&body);
    EXPECT_EQ(body, client);
    EXPECT_TRUE(Pane().GetBody().IsWindowVisible());
}

TEST_F(CTrustDlgTest, EachFormKindPlacesItsControls)
{
    // One control on one form. The same control moves with the form: the side group starts at 270
    // on the after-hours form and at 522 on the futures form. The lots label changes too, with one
    // word for the stock and after-hours forms, another for odd lots and a third for futures and
    // options.
    struct tagCASE {
        int kind;
        int id;
        std::vector<int> place;
        const char* lotsLabel;
    };
    const tagCASE cases[] = {
        {kKindStock, IDC_TRUST_STOCK_KIND_GROUP, {163, 266, 17, 49}, "張數"},
        {kKindStock, IDC_TRUST_PRICE, {372, 422, 25, 48}, "張數"},
        {kKindStock, IDC_TRUST_PRE_ORDER, {577, 677, 25, 48}, "張數"},
        {kKindAfterHours, IDC_TRUST_SIDE_GROUP, {270, 340, 20, 52}, "張數"},
        {kKindAfterHours, IDC_TRUST_SEND, {426, 476, 28, 51}, "張數"},
        {kKindOddLot, IDC_TRUST_SELL, {203, 233, 30, 50}, "股數"},
        {kKindOddLot, IDC_TRUST_PRE_ORDER, {376, 476, 27, 50}, "股數"},
        {kKindFutures, IDC_TRUST_OPEN_CLOSE_GROUP, {161, 273, 28, 58}, "口數"},
        {kKindFutures, IDC_TRUST_CLOSE_TODAY, {229, 271, 35, 55}, "口數"},
        {kKindFutures, IDC_TRUST_SIDE_GROUP, {522, 592, 50, 80}, "口數"},
        {kKindOptions, IDC_TRUST_TIF_GROUP, {346, 471, 19, 51}, "口數"},
        {kKindOptions, IDC_TRUST_PRE_ORDER, {707, 807, 27, 50}, "口數"},
    };
    Open();
    for (const tagCASE& c : cases) {
        // All the rows run in one pane, one after another, so they also show that a form is placed
        // correctly when another form was there before it.
        ChooseKind(c.kind);
        EXPECT_EQ(Place(c.id), c.place) << c.kind << " " << c.id;
        EXPECT_TRUE(Shown(c.id)) << c.kind << " " << c.id;
        EXPECT_EQ(Text(IDC_TRUST_LOTS_LABEL), c.lotsLabel) << c.kind;
    }
    // The loop ends on the options form. Going back to stock and then to futures shows that each
    // form hides the group belonging to the other and renames the code label.
    ChooseKind(kKindStock);
    EXPECT_FALSE(Shown(IDC_TRUST_OPEN_CLOSE_GROUP));
    EXPECT_EQ(Text(IDC_TRUST_CODE_LABEL), "股號");
    ChooseKind(kKindFutures);
    EXPECT_FALSE(Shown(IDC_TRUST_STOCK_KIND_GROUP));
    EXPECT_EQ(Text(IDC_TRUST_CODE_LABEL), "代碼");
}

TEST_F(CTrustDlgTest, TheFuturesFormShowsTheStopOrTheReverseGroupAndItsButtonsFollow)
{
    // The buttons follow whichever group is shown, starting 3 pixels after its right edge: 614
    // gives 617 for the stop group, 649 gives 652 for the reverse group. The screen width decides
    // the button width, 80 at 1280 and 60 at 800. The boxWidth column is compared with the right
    // edge of the box group.
    struct tagCASE {
        int screen;
        int openCloseRadio;
        int group;
        std::vector<int> groupPlace;
        int sendLeft;
        int width;
        int boxWidth;
    };
    const tagCASE cases[] = {
        {1280, IDC_TRUST_OPEN, IDC_TRUST_STOP_GROUP, {469, 614, 29, 80}, 617, 80, 800},
        {1280, IDC_TRUST_CLOSE, IDC_TRUST_REVERSE_GROUP, {469, 649, 29, 80}, 652, 80, 800},
        {1280, IDC_TRUST_CLOSE_TODAY, IDC_TRUST_REVERSE_GROUP, {469, 649, 29, 80}, 652, 80, 800},
        {800, IDC_TRUST_OPEN, IDC_TRUST_STOP_GROUP, {469, 614, 29, 80}, 617, 60, 640},
    };
    for (const tagCASE& c : cases) {
        Open(c.screen);
        ChooseKind(kKindFutures);
        // CheckRadioButton changes just the marks on the radios. UpdateData(TRUE) takes them into
        // the pane, and choosing the futures tab again gives it the occasion to swap the groups.
        // Without these steps the form would still stand as it was laid out for the earlier radio.
        Pane().GetBody().CheckRadioButton(IDC_TRUST_OPEN, IDC_TRUST_CLOSE_TODAY, c.openCloseRadio);
        Pane().UpdateData(TRUE);
        ChooseKind(kKindFutures);
        EXPECT_EQ(Place(c.group), c.groupPlace) << c.openCloseRadio;
        EXPECT_TRUE(Shown(c.group));
        EXPECT_FALSE(Shown(c.group == IDC_TRUST_STOP_GROUP ? IDC_TRUST_REVERSE_GROUP : IDC_TRUST_STOP_GROUP));
        EXPECT_EQ(Place(IDC_TRUST_SEND), (std::vector<int>{c.sendLeft, c.sendLeft + c.width, 29, 52}));
        // The pre-order button stands on the second row, 2 pixels to the right of where the send
        // button ends. For the first case that is 617 + 80 + 2 = 699 to 779, for the 800-pixel
        // screen 617 + 60 + 2 = 679 to 739.
        EXPECT_EQ(Place(IDC_TRUST_PRE_ORDER),
                  (std::vector<int>{c.sendLeft + c.width + 2, c.sendLeft + 2 * c.width + 2, 56, 79}));
        EXPECT_EQ(Place(IDC_TRUST_BOX_GROUP)[1], c.boxWidth) << c.screen;
        // The next case needs a new frame, since Open hands over the screen width and expects no
        // frame to be left.
        Close();
    }
}

TEST_F(CTrustDlgTest, HidingTheReverseGroupUnchecksIt)
{
    Open();
    ChooseKind(kKindFutures);
    // The reverse group is shown with a closing radio, so that has to be chosen before its box can
    // be ticked as a user would tick it.
    Pane().GetBody().CheckRadioButton(IDC_TRUST_OPEN, IDC_TRUST_CLOSE_TODAY, IDC_TRUST_CLOSE);
    Pane().UpdateData(TRUE);
    ChooseKind(kKindFutures);
    Pane().GetBody().CheckDlgButton(IDC_TRUST_REVERSE, BST_CHECKED);
    // Leaving the form hides the box and must clear its mark as well. Otherwise a choice the user
    // can no longer see would stay set.
    ChooseKind(kKindStock);
    EXPECT_FALSE(Shown(IDC_TRUST_REVERSE));
    EXPECT_EQ(Pane().GetBody().IsDlgButtonChecked(IDC_TRUST_REVERSE), static_cast<UINT>(BST_UNCHECKED));
}

TEST_F(CTrustDlgTest, TheStockFormsShareTheCodeAndOtherFormsClearIt)
{
    // Whether the typed code survives depends on both ends of the change. After-hours and odd-lot
    // keep a code coming from a stock form or the positions list, and lose one coming from futures
    // or options. Going from futures to stock keeps it, as does choosing futures again.
    struct tagCASE {
        int from;
        int to;
        bool kept;
    };
    const tagCASE cases[] = {
        {kKindStock, kKindAfterHours, true},   {kKindOddLot, kKindAfterHours, true},
        {kKindPositions, kKindAfterHours, true}, {kKindFutures, kKindAfterHours, false},
        {kKindOptions, kKindOddLot, false},    {kKindAfterHours, kKindOddLot, true},
        {kKindFutures, kKindStock, true},      {kKindFutures, kKindFutures, true},
    };
    Open();
    EXPECT_EQ(Text(IDC_TRUST_CODE), "") << "nothing typed yet";
    for (const tagCASE& c : cases) {
        ChooseKind(c.from);
        // The texts are typed after the starting form is chosen, because that step may itself
        // clear what the previous case left behind. Code and name are checked together, since a
        // name without its code would mislead.
        Pane().GetBody().SetDlgItemText(IDC_TRUST_CODE, "2330");
        Pane().GetBody().SetDlgItemText(IDC_TRUST_NAME, "台積電");
        ChooseKind(c.to);
        EXPECT_EQ(Text(IDC_TRUST_CODE), c.kept ? "2330" : "") << c.from << " -> " << c.to;
        EXPECT_EQ(Text(IDC_TRUST_NAME), c.kept ? "台積電" : "") << c.from << " -> " << c.to;
    }
}

TEST_F(CTrustDlgTest, ThePositionsListAloneFillsThePaneUnderATallerStrip)
{
    Open();
    // Measured before the change, because the positions list makes the strip 5 pixels taller and
    // the old bottom edge is needed for the comparison.
    const std::vector<int> strip = Place(IDC_TRUST_KIND_TAB);
    ChooseKind(kKindPositions);
    EXPECT_TRUE(Shown(IDC_TRUST_POSITIONS));
    for (int id : {IDC_TRUST_SEND, IDC_TRUST_PRE_ORDER, IDC_TRUST_CODE, IDC_TRUST_AVAILABLE, IDC_TRUST_CONTRACTS,
                   IDC_TRUST_COMMANDS, IDC_TRUST_FUNDS})
        EXPECT_FALSE(Shown(id)) << id;
    EXPECT_EQ(Place(IDC_TRUST_KIND_TAB)[3], strip[3] + 5);
    // The list begins at 24 and runs down to the bottom of the client area, so no room is left for
    // the controls of an order form.
    EXPECT_EQ(Place(IDC_TRUST_POSITIONS)[2], 24);
    CRect client;
    Pane().GetClientRect(&client);
    EXPECT_EQ(Place(IDC_TRUST_POSITIONS)[3], client.Height());
}

TEST_F(CTrustDlgTest, APaneTooLowForAFormGrowsBackToItsFormerHeight)
{
    Open();
    // 120 is too low for a form. No greater height has been seen yet, so choosing one brings the
    // pane up to the minimum form height.
    Pane().SetPaneHeight(120);
    Settle();
    ChooseKind(kKindAfterHours);
    Settle();
    EXPECT_EQ(PaneHeight(), CTrustDlg::kMinFormHeight);
    // The target is a client area of 300, but SetPaneHeight takes the height of the window, so the
    // difference between the two is added. If the window were 150 and its client area 130, the
    // pane would be set to 320.
    Pane().SetPaneHeight(300 + PaneHeight() - [&] {
        CRect client;
        Pane().GetClientRect(&client);
        return client.Height();
    }());
    Settle();
    ChooseKind(kKindStock);  // sees the 300-pixel client
    Pane().SetPaneHeight(120);
    Settle();
    // The pane is again too low, but this time a height of 300 was noted when the stock form was
    // chosen, so it returns to that and not to the minimum.
    ChooseKind(kKindOddLot);
    Settle();
    EXPECT_EQ(PaneHeight(), 300);
}

TEST_F(CTrustDlgTest, StartsCollapsedAndTheButtonExpandsIt)
{
    // Icon and tip name what a click will do, not the present state: a collapsed pane shows the
    // expand icon, an expanded one the fold icon.
    CTrustDlg& pane = Open();
    EXPECT_TRUE(pane.IsCollapsed());
    EXPECT_EQ(pane.GetCollapseIconId(), IDI_TRUST_EXPAND);
    EXPECT_EQ(pane.GetCollapseTipText(), "展開");
    // The frame gives the bottom panes one height (here the other pane's 150): the pane keeps it.
    EXPECT_EQ(PaneHeight(), 150);

    EXPECT_FALSE(Shown(IDC_TRUST_BOX_GROUP));
    EXPECT_FALSE(Shown(IDC_TRUST_COND_GROUP));
    // Chosen before expanding, so the visible and hidden controls checked below are those of the
    // expanded pane with the futures form.
    ChooseKind(kKindFutures);
    Click(IDC_TRUST_COLLAPSE);
    Settle();
    EXPECT_FALSE(pane.IsCollapsed());
    EXPECT_EQ(pane.GetCollapseIconId(), IDI_TRUST_FOLD);
    EXPECT_EQ(pane.GetCollapseTipText(), "折疊");
    EXPECT_EQ(PaneHeight(), CTrustDlg::kExpandedHeight);
    for (int id : {IDC_TRUST_BOX_GROUP, IDC_TRUST_BOX_TAB, IDC_TRUST_BOX_SEND_CHECKED, IDC_TRUST_COND_GROUP,
                   IDC_TRUST_COND_ADD})
        EXPECT_TRUE(Shown(id)) << id;
    // Expanding does not reveal everything: these two buttons stay hidden even while the rest of
    // the box group is shown.
    EXPECT_FALSE(Shown(IDC_TRUST_BOX_IMPORT));
    EXPECT_FALSE(Shown(IDC_TRUST_BOX_SEND_ALL));
    Click(IDC_TRUST_COLLAPSE);
    Settle();
    EXPECT_TRUE(pane.IsCollapsed());
    // Folding by the button does set the collapsed height, unlike the first opening, where the
    // pane keeps the height the frame gave it.
    EXPECT_EQ(PaneHeight(), CTrustDlg::kCollapsedHeight);
    EXPECT_FALSE(Shown(IDC_TRUST_BOX_GROUP));
}

TEST_F(CTrustDlgTest, DraggingStopsAt800By100)
{
    Open();
    // The edge being dragged gives way and the opposite edge stays. A width of 600 dragged at the
    // right becomes 100 to 900, dragged at the left -100 to 700. A height of 50 dragged at the top
    // moves it from 200 to 150. A corner corrects both directions at once, and a rectangle that is
    // large enough is left alone.
    struct tagCASE {
        WPARAM edge;
        RECT in;
        RECT out;
    };
    const tagCASE cases[] = {
        {WMSZ_RIGHT, {100, 100, 700, 300}, {100, 100, 900, 300}},
        {WMSZ_LEFT, {100, 100, 700, 300}, {-100, 100, 700, 300}},
        {WMSZ_TOP, {0, 200, 900, 250}, {0, 150, 900, 250}},
        {WMSZ_BOTTOMRIGHT, {0, 0, 600, 50}, {0, 0, 800, 100}},
        {WMSZ_BOTTOM, {0, 0, 1000, 400}, {0, 0, 1000, 400}},
    };
    for (const tagCASE& c : cases) {
        RECT rect = c.in;
        // The handler corrects the rectangle in place through the pointer. The message is sent and
        // not posted, so the local variable is still alive when that happens.
        Pane().SendMessage(WM_SIZING, c.edge, reinterpret_cast<LPARAM>(&rect));
        EXPECT_EQ(rect.left, c.out.left) << c.edge;
        EXPECT_EQ(rect.top, c.out.top) << c.edge;
        EXPECT_EQ(rect.right, c.out.right) << c.edge;
        EXPECT_EQ(rect.bottom, c.out.bottom) << c.edge;
    }
}

TEST_F(CTrustDlgTest, ReportsShowsTheOrdersPaneDockedAndHidesItAgain)
{
    Open();
    ASSERT_FALSE(Frame().reports->IsWindowVisible());
    // The same button shows and hides the pane, so the second click below has to undo this one.
    Click(IDC_TRUST_REPORTS);
    Settle();
    EXPECT_TRUE(Frame().reports->IsWindowVisible());
    CRect reports;
    CRect frame;
    Frame().reports->GetWindowRect(&reports);
    Frame().GetWindowRect(&frame);
    // Both rectangles are in screen coordinates. With the frame at 0 and 700 high, the top of the
    // pane has to lie below 350.
    EXPECT_GT(reports.top, frame.top + frame.Height() / 2) << "docked at the bottom";
    EXPECT_GE(reports.Width(), CWtcjDlg::kMinWidth) << "not squeezed beside the order pane";
    Click(IDC_TRUST_REPORTS);
    Settle();
    EXPECT_FALSE(Frame().reports->IsWindowVisible());
}

TEST_F(CTrustDlgTest, FuturesTabMessageSelectsItOnce)
{
    CTrustDlg& pane = Open();
    pane.SendMessage(WM_TRUST_FUTURES_TAB);
    EXPECT_EQ(pane.GetCurKind(), kKindFutures);
    Pane().GetBody().SetDlgItemText(IDC_TRUST_CODE, "TXF1");
    // Hidden by hand as a marker: laying out the form would show this control again. The code text
    // alone would prove little, because choosing futures from futures keeps it in any case.
    Pane().GetItem(IDC_TRUST_MARKET)->ShowWindow(SW_HIDE);
    pane.SendMessage(WM_TRUST_FUTURES_TAB);
    EXPECT_EQ(pane.GetCurKind(), kKindFutures);
    EXPECT_FALSE(Shown(IDC_TRUST_MARKET)) << "the form was not laid out again";
    EXPECT_EQ(Text(IDC_TRUST_CODE), "TXF1");
}

TEST_F(CTrustDlgTest, AccountButtonsChooseTheSlotAndNoneCheckedKeepsIt)
{
    CTrustDlg& pane = Open();
    EXPECT_EQ(pane.GetAccountButton(0)->GetCheck(), BST_CHECKED);
    pane.GetAccountButton(2)->SendMessage(BM_CLICK);
    EXPECT_EQ(pane.GetCurAccount(), 2);
    // The choice has to reach the shared data as well as the pane, since other windows read the
    // current account from there.
    EXPECT_EQ((*m_data)->m_nCurAccount, 2);
    // With no button checked, UpdateData(TRUE) has no slot to read and must keep 2.
    // UpdateData(FALSE) then puts the mark back on that button, so the screen agrees with the slot
    // again.
    for (int i = 0; i < 3; ++i)
        pane.GetAccountButton(i)->SetCheck(BST_UNCHECKED);
    pane.UpdateData(TRUE);
    EXPECT_EQ(pane.GetCurAccount(), 2);
    pane.UpdateData(FALSE);
    EXPECT_EQ(pane.GetAccountButton(2)->GetCheck(), BST_CHECKED);
}

TEST_F(CTrustDlgTest, AccountCombosListTheAccountsDocument)
{
    // The document has to be on disk before Open, because the combos are filled while the pane is
    // being made. Type 0 goes to the stock combo, types 1 and 2 both to the futures combo, which
    // gives one and two entries.
    std::filesystem::create_directories(m_folder / "System");
    const std::string accounts = m_folder / (std::string("System/") + CTrustDlg::kAccountsFile);
    std::ofstream(accounts)
        << "<accounts><item><type>0</type><account>9801234</account><name>證券一</name></item>"
           "<item><type>1</type><account>F0001</account><name>期貨一</name></item>"
           "<item><type>2</type><account>F0002</account><name>期貨二</name></item></accounts>";
    CTrustDlg& pane = Open();
    auto* stock = dynamic_cast<CComboBox*>(pane.GetItem(IDC_TRUST_STOCK_ACCOUNTS));
    auto* futures = dynamic_cast<CComboBox*>(pane.GetItem(IDC_TRUST_FUTURES_ACCOUNTS));
    ASSERT_NE(stock, nullptr);
    ASSERT_NE(futures, nullptr);
    EXPECT_EQ(stock->GetCount(), 1);
    EXPECT_EQ(futures->GetCount(), 2);
    // The account text follows the form: the first stock account on the stock form, the first
    // futures account after the change to futures.
    EXPECT_EQ(pane.GetAccountText(), "9801234");
    ChooseKind(kKindFutures);
    EXPECT_EQ(pane.GetAccountText(), "F0001");
    Close();
    // Replaces the document with one that breaks off inside an element. The stream is a temporary,
    // so the file is closed and flushed at the end of the statement, before the pane reads it.
    // Both combos must then be empty, with nothing kept from the earlier reading.
    std::ofstream(accounts) << "<accounts><item><type>0";
    Open();
    EXPECT_EQ(dynamic_cast<CComboBox*>(Pane().GetItem(IDC_TRUST_STOCK_ACCOUNTS))->GetCount(), 0);
    EXPECT_EQ(dynamic_cast<CComboBox*>(Pane().GetItem(IDC_TRUST_FUTURES_ACCOUNTS))->GetCount(), 0);
}

TEST_F(CTrustDlgTest, ThePriceButtonOpensTheToolsMenuUnderIt)
{
    Open();
    EXPECT_EQ(Text(IDC_TRUST_PRICE_MENU), "");
    CMenuWatcher watcher;
    ASSERT_TRUE(watcher.CreateEx(0, nullptr, nullptr, WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
    // Hooked just for the click, so the watcher records the menu this click opens and no other. It
    // is a local object, so it is unhooked before its window is destroyed.
    Pane().HookMessages(&watcher);
    Click(IDC_TRUST_PRICE_MENU);
    Pane().UnhookMessages(&watcher);
    ASSERT_EQ(watcher.firstItems.size(), 1u);
    EXPECT_EQ(watcher.firstItems[0], "預警系統(&Y)\tCtrl+A");
    watcher.DestroyWindow();
}

TEST_F(CTrustDlgTest, TheControlsCarryTheirToolTips)
{
    CTrustDlg& pane = Open();
    EXPECT_TRUE(pane.GetToolTip().IsActive());
    // No account is logged in and no link is open here, so the account buttons and the link icon
    // carry their disconnected texts, and the collapse button the one for a collapsed pane.
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(pane.TipText(*pane.GetAccountButton(slot)), "未登入") << slot;
    const std::pair<int, const char*> tips[] = {
        {IDC_TRUST_COND_REST, "不同於直接下至交易所的掛單，在本地掛單無需擔心掛單數量出現在買賣盤中"},
        {IDC_TRUST_REPORTS, "提示:滑鼠右鍵雙擊委託或成交可以令委託或成交最大化"},
        {IDC_TRUST_PRE_ORDER, "添加委託至下單匣"},
        {IDC_TRUST_COLLAPSE, "展開"},
        {IDC_TRUST_LINK_ICON, "網絡斷開"},
    };
    for (const auto& [id, tip] : tips)
        EXPECT_EQ(pane.TipText(*pane.GetItem(id)), tip) << id;
}

TEST_F(CTrustDlgTest, TheSideGroupsTakeTheColoursOfTheChosenSides)
{
    CTrustDlg& pane = Open();
    // A point of each group's face between its radios, in the pane's body.
    const auto face = [&](int x, int y) {
        // Pending paint has to run before the grab, or the point would still show the colour of
        // the previous choice.
        Settle();
        return CWindowGrab::Grab(pane.GetBody()).At(x, y);
    };
    EXPECT_EQ(face(303, 45), CTrustDlg::kBuyOpenColor) << "buy";
    EXPECT_EQ(face(612, 9), CTrustDlg::kCloseColor) << "the client number's back";
    pane.GetBody().CheckRadioButton(IDC_TRUST_BUY, IDC_TRUST_SELL, IDC_TRUST_SELL);
    // The colour follows the side held by the pane, which learns of the new radio through
    // UpdateData.
    pane.UpdateData(TRUE);
    EXPECT_EQ(face(303, 45), CTrustDlg::kSellColor) << "sell";

    ChooseKind(kKindFutures);
    const std::pair<int, COLORREF> sides[] = {
        {IDC_TRUST_OPEN, CTrustDlg::kBuyOpenColor},
        {IDC_TRUST_CLOSE, CTrustDlg::kCloseColor},
        {IDC_TRUST_CLOSE_TODAY, CTrustDlg::kSellColor},
    };
    for (const auto& [id, color] : sides) {
        pane.GetBody().CheckRadioButton(IDC_TRUST_OPEN, IDC_TRUST_CLOSE_TODAY, id);
        pane.UpdateData(TRUE);
        // The open and close group spans 161 to 273 and its last radio begins at 229, so x = 194
        // falls on the face between the radios.
        EXPECT_EQ(face(194, 45), color) << id;
    }
    CWindowGrab::SavePng(pane.GetBody(), ::testing::TempDir(), "trust-pane-close-today");
}

TEST_F(CTrustDlgTest, TheMessageBoxAndTheBatchDialogWaitHidden)
{
    CTrustDlg& pane = Open();
    ASSERT_NE(pane.GetMsgBox().GetSafeHwnd(), nullptr);
    EXPECT_FALSE(pane.GetMsgBox().IsWindowVisible());
    std::string caption;
    pane.GetMsgBox().GetWindowText(caption);
    EXPECT_EQ(caption, "消息框");
    ASSERT_NE(pane.GetBatchOrder().GetSafeHwnd(), nullptr);
    EXPECT_FALSE(pane.GetBatchOrder().IsWindowVisible());
    // The batch dialog has no parent, so it is a window of its own and not a child of the pane.
    EXPECT_EQ(pane.GetBatchOrder().GetParent(), nullptr);
}

TEST_F(CTrustDlgTest, TheOrdersPaneShowsTheChosenAccountsRecordsNewestFirst)
{
    // The records go to slot 1 before the pane opens, while slot 0 is the current one. The list
    // must therefore start empty and fill only once the account is changed.
    for (const char* htxh : {"101", "102", "103"}) {
        auto order = std::make_unique<CWtInfo>();
        order->Htxh = htxh;
        order->Jysmc = "大連商品交易所";
        Account(1).orders.push_back(std::move(order));
    }
    auto fill = std::make_unique<CCjInfo>();
    fill->CjNo = "9001";
    Account(1).fills.push_back(std::move(fill));
    CTrustDlg& pane = Open();
    auto& orders = dynamic_cast<CWtcjDlg&>(*Frame().reports);
    EXPECT_EQ(orders.GetOrderList().GetItemCount(), 0) << "slot 0 has none";
    pane.GetAccountButton(1)->SendMessage(BM_CLICK);
    EXPECT_EQ(orders.GetAccountSlot(), 1);
    orders.RefreshOrderList();
    orders.RefreshFillList();
    CAdvListCtrl& list = orders.GetOrderList();
    ASSERT_EQ(list.GetItemCount(), 3);
    // Appended as 101, 102, 103, the orders are listed from the back, so row 0 is 103 and row 2 is
    // 101. Column 10 shows the short name of the exchange, not the full one stored in the order.
    EXPECT_EQ(list.GetItemText(0, 0), "103");
    EXPECT_EQ(list.GetItemText(2, 0), "101");
    EXPECT_EQ(list.GetItemText(0, 10), "大商");
    EXPECT_EQ(orders.GetFillList().GetItemText(0, 10), "9001");
    const std::pair<int, int> widths[] = {{0, 60}, {2, 70}, {3, 40}, {12, 80}};
    for (const auto& [column, width] : widths)
        EXPECT_EQ(list.GetColumnWidth(column), width) << column;
    EXPECT_EQ(orders.GetFillList().GetColumnWidth(4), 80);
}

TEST_F(CTrustDlgTest, ThePanesComeBackAsTheyWereAtTheLastClose)
{
    Open();
    EXPECT_TRUE(Pane().IsWindowVisible());
    EXPECT_FALSE(Frame().reports->IsWindowVisible());
    // Both panes are turned from their first state, one shown and the other hidden. Closing and
    // opening must bring back this changed state and not the default.
    Click(IDC_TRUST_REPORTS);
    Pane().ShowPane(FALSE, FALSE, FALSE);
    Settle();
    Close();
    Open();
    EXPECT_FALSE(Pane().IsWindowVisible()) << "hidden by the user";
    EXPECT_TRUE(Frame().reports->IsWindowVisible()) << "shown by 回報";
    // Turned back and reopened a second time, so that storing is shown to work in both directions
    // for each pane.
    Pane().ShowPane(TRUE, FALSE, FALSE);
    Frame().reports->ShowPane(FALSE, FALSE, FALSE);
    Settle();
    Close();
    Open();
    EXPECT_TRUE(Pane().IsWindowVisible());
    EXPECT_FALSE(Frame().reports->IsWindowVisible());
}
