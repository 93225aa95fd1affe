// An order's road against the project's order server on the loopback: the answer and the fill
// come in twice and count once; a link lost under a pending order reports it and never sends it
// again; the background catch-up asks for the missing months only.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

#include "OrderLinkFixture.h"
#include "RecordingTrustWindows.h"
#include "app/MsgBar.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/OrderSocket.h"

namespace {

// Shared start of the flow scripts, to which each test appends its own "on CODE" blocks. The
// reported version 6.0.1 matters to the history test, since with it the link asks for past months
// by 6053 and not by 6013.
const std::string kLogin = "connect *\nkey\non 6011\nlogin C1 pw <ver>6.0.1</ver><dzdGeted>1</dzdGeted><dzdMode>0</dzdMode>\n";

// Adds to the fixture a logged-in slot 0 and three places where effects show up: the fill notices,
// the message bar's lines and the recorded window notices. Requests are checked from the server's
// record, not from the link.
class OrderFlow : public COrderLinkFixture {
protected:
    OrderFlow()
    {
        (*m_data)->SetFillListener([this](int nSlot, const std::string& htxh) {
            // Kept as "slot htxh", so a fill that is announced twice would show as a second equal
            // entry.
            notices.push_back(std::to_string(nSlot) + " " + htxh);
        });
    }
    // Logs slot 0 in on the server and waits for the day's orders to be asked.
    COrderSocket& LogIn(const CTestOrderServer& server)
    {
        CTrustAccount& account = Account(0);
        account.addr = "127.0.0.1";
        account.port = server.Port();
        account.companyID = "Co";
        account.clientID = "C1";
        account.password = "pw";
        EXPECT_TRUE(OpenOrderLink(0));
        // A 6019 request on the record is the sign that the login was answered, because the day's
        // orders are asked for after it. The further 150 ms leave time for the replies to be
        // handled before a test takes its own counts.
        EXPECT_TRUE(PumpUntil([&] { return Count(server, 6019) > 0; }));
        PumpFor(150);
        return *GetOrderLink(0);
    }
    static std::size_t Count(const CTestOrderServer& server, int nFunction)
    {
        // The record is read from disk again on each call, so this can serve as a polling
        // condition inside PumpUntil.
        const auto lines = server.Lines("request");
        return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return ParseRequest(line).nFunction == nFunction;
        }));
    }
    static std::vector<std::string> Texts(const CTestOrderServer& server, int nFunction)
    {
        std::vector<std::string> texts;
        for (const std::string& line : server.Lines("request")) {
            if (ParseRequest(line).nFunction == nFunction)
                texts.push_back(ParseRequest(line).strText);
        }
        return texts;
    }
    static int SendBuy(COrderSocket& link)
    {
        // Buys ("0") to open ("0") 2 lots of TXF1 at 8010. The false skips the confirmation box,
        // which would otherwise wait for an answer.
        return link.SendOrder("TF", "TXF1", "0", "0", "0", "2", "8010", "", "", "", false, "", 0);
    }

    std::vector<std::string> notices;
    CInstalledObject<CMsgBar> bar;
    CRecordingTrustWindows windows;
};

}  // namespace

TEST_F(OrderFlow, AnOrderAnsweredTwiceAndItsFillPushedTwiceCountOnce)
{
    // Both "again" lines repeat the step before them, so the link receives the order's answer
    // twice and then the fill push twice.
    const auto server = StartServer(kLogin +
                                    "on 6021\norder\nagain\n"
                                    "fill F1 2 8010 <BS>0</BS><OpenClose>0</OpenClose><Label>TXF1</Label><Stat>c</Stat>\n"
                                    "again\n");
    COrderSocket& link = LogIn(*server);
    ASSERT_EQ(SendBuy(link), 1);
    ASSERT_TRUE(PumpUntil([&] { return Count(*server, 6068) >= 2; }));
    // Leaves time for late duplicates to arrive; without it the counts below could pass too early.
    PumpFor(200);
    CTrustAccount& account = Account(0);
    ASSERT_EQ(account.orders.size(), 1u);
    EXPECT_EQ(account.orders[0]->Htxh, "1001");
    // One fill of 2 gives "2"; counting the repeated push as well would give "4". The pushed price
    // 8010 is kept with two decimals.
    EXPECT_EQ(account.orders[0]->Cjsl, "2");
    EXPECT_EQ(account.orders[0]->Cjjg, "8010.00");
    EXPECT_EQ(account.doneOrders.size(), 1u);
    EXPECT_EQ(account.fills.size(), 1u);
    EXPECT_EQ(notices, std::vector<std::string>{"0 1001"});
    EXPECT_EQ(windows.Seen("fillnotify"), std::vector<std::string>{"fillnotify 0 2 1001"});
    EXPECT_TRUE(account.pendingOrders.empty());
    // An opening buy asks for what would close it: the sell side.
    for (const std::string& text : Texts(*server, 6068))
        EXPECT_NE(text.find("TXF1||1|0| "), std::string::npos) << text;
}

TEST_F(OrderFlow, PlaceOrderAnswersOutOfOrderEmptyThePendingListAndAskForTheDaysOrders)
{
    // The 300 ms wait holds back the answers, so both orders are sent and the pending list is
    // turned round before either answer is handled.
    const auto server = StartServer(kLogin + "on 6021\nwait 300\norder\n");
    COrderSocket& link = LogIn(*server);
    // The login has already asked for the day's orders, so what counts is the increase over this
    // number.
    const std::size_t asked = Count(*server, 6019);
    CTrustAccount& account = Account(0);
    ASSERT_EQ(SendBuy(link), 1);
    ASSERT_EQ(SendBuy(link), 1);
    // With the records swapped, the first answer no longer belongs to the record at the front of
    // the list.
    std::reverse(account.pendingOrders.begin(), account.pendingOrders.end());
    ASSERT_TRUE(PumpUntil([&] { return Count(*server, 6019) > asked; }));
    // Long enough for the second order's delayed answer as well, so the check for exactly one more
    // 6019 covers both answers.
    PumpFor(700);
    EXPECT_TRUE(account.pendingOrders.empty());
    EXPECT_TRUE(account.orders.empty());
    EXPECT_EQ(Count(*server, 6019), asked + 1);
}

TEST_F(OrderFlow, ALinkLostUnderAPendingOrderReportsItAndTheReloginShowsTheServersOrders)
{
    // The server answers 6019 from this file. Rewriting the file between the two logins changes
    // the answer while the script stays the same: first no orders, then order 1001.
    const std::string orders = m_folder.Path() + "/orders.xml";
    std::ofstream(orders) << "<root><bSuccess>Y</bSuccess></root>";
    const auto server = StartServer(kLogin + "on 6019\nfile " + orders + "\non 6021\nclose\n");
    COrderSocket& link = LogIn(*server);
    CTrustAccount& account = Account(0);
    ASSERT_TRUE(account.orders.empty());
    ASSERT_EQ(SendBuy(link), 1);
    // The links' own timers are dropped, so the condition itself sends a tick on each round;
    // otherwise the link's timed work would stand still.
    ASSERT_TRUE(PumpUntil([&] {
        Tick(link);
        return !link.IsConnected();
    }));
    EXPECT_TRUE(account.pendingOrders.empty());
    ASSERT_EQ(bar->GetLines().size(), 1u);
    EXPECT_NE(bar->GetLines().front().find("label=TXF1"), std::string::npos);
    // The temporary stream is closed at the end of the statement, so the new content is complete
    // before the ticks below can bring about the second login.
    std::ofstream(orders, std::ios::trunc)
        << "<root><bSuccess>Y</bSuccess><item><Htxh>1001</Htxh><Label>TXF1</Label><Stat>a</Stat><Wtsl>2</Wtsl>"
           "<Cjsl>0</Cjsl></item></root>";
    ASSERT_TRUE(PumpUntil([&] {
        Tick(link);
        return link.IsConnected() && link.HasConnectionKey();
    }));
    ASSERT_TRUE(PumpUntil([&] { return account.orders.size() == 1; }));
    PumpFor(300);
    EXPECT_EQ(account.orders[0]->Htxh, "1001");
    // Still the single order request from before the loss: the reconnection sent nothing again,
    // and the bar got no second report.
    EXPECT_EQ(Count(*server, 6021), 1u);
    EXPECT_EQ(bar->GetLines().size(), 1u);
}

TEST_F(OrderFlow, TheBackgroundStepAsksForTheOldestMissingMonthOnlyAndStopsWhenNoneIsMissing)
{
    const auto server = StartServer(kLogin);
    LogIn(*server);
    CTrustAccount& account = Account(0);
    // Clears the range left by any earlier history query, so the steps below start without one.
    account.hisFrom.clear();
    account.hisTo.clear();
    const MonthSet& all = (*m_data)->GetMonthSet();
    ASSERT_EQ(all.size(), 12u);
    // With all 12 months marked as fetched there is nothing to ask for, and both flags must stay
    // false.
    account.fetchedMonths = all;
    account.FetchHistoryMonth();
    EXPECT_FALSE(account.hisCatchUp);
    EXPECT_FALSE(account.hisBackground);
    // Two gaps, so that the choice shows: 202304 must be asked for before 202306.
    account.fetchedMonths.erase(202304);
    account.fetchedMonths.erase(202306);
    account.FetchHistoryMonth();
    ASSERT_TRUE(PumpUntil([&] { return Count(*server, 6053) == 1; }));
    PumpFor(150);
    EXPECT_TRUE(account.hisCatchUp);
    EXPECT_TRUE(account.hisBackground);
    // The month goes out as its first day and the first day of the next month, 20230401 and
    // 20230501.
    EXPECT_NE(Texts(*server, 6053)[0].find("20230401|20230501"), std::string::npos) << Texts(*server, 6053)[0];
    account.FetchHistoryMonth();  // a query is outstanding
    PumpFor(150);
    // 202306 is still missing too, yet the second call added no request while the first was
    // unanswered.
    EXPECT_EQ(Count(*server, 6053), 1u);
    EXPECT_EQ(Count(*server, 6013), 0u);
}

TEST_F(OrderFlow, ARefusedOrderReachesTheBarAndNothingIsFiled)
{
    const auto server = StartServer(kLogin + "on 6021\nrefuse 保證金不足\n");
    COrderSocket& link = LogIn(*server);
    ASSERT_EQ(SendBuy(link), 1);
    ASSERT_TRUE(PumpUntil([&] { return !bar->GetLines().empty(); }));
    // The bar's line carries the side and the open/close code as words, while quantity and price
    // stay as they were given to SendOrder.
    EXPECT_EQ(bar->GetLines(), std::deque<std::string>{"label=TXF1,bs=買入,kp=開倉,wtsl=2,wtjg=8010"});
    EXPECT_TRUE(Account(0).pendingOrders.empty());
    EXPECT_TRUE(Account(0).orders.empty());
    EXPECT_EQ(windows.Seen("order "), std::vector<std::string>{"order 0 N"});
}

TEST_F(OrderFlow, ACancelledOrderWaitsForItsCancelAndEndsDone)
{
    const auto server = StartServer(kLogin + "on 6021\norder\non 6022\ncancel\n");
    COrderSocket& link = LogIn(*server);
    ASSERT_EQ(SendBuy(link), 1);
    CTrustAccount& account = Account(0);
    // The cancel below names order 1001, a number the server gives out, so the order must be on
    // the working list first.
    ASSERT_TRUE(PumpUntil([&] { return account.workingOrders.size() == 1; }));
    link.CancelOrder({"TF", "TXF1", "0", "0", "0", "2", "8010", "", "2", "1001", ""}, false);
    ASSERT_TRUE(PumpUntil([&] { return !windows.Seen("cancelpush").empty(); }));
    // Cancelling moves the order from the working list to the done list; its entry in orders stays
    // and changes its state.
    ASSERT_EQ(account.orders.size(), 1u);
    EXPECT_EQ(account.orders[0]->Stat, 'd');
    EXPECT_EQ(account.orders[0]->StatName, "已經撤銷");
    EXPECT_TRUE(account.workingOrders.empty());
    EXPECT_EQ(account.doneOrders.size(), 1u);
    EXPECT_EQ(Count(*server, 6022), 1u);
}
