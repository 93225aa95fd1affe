// The account's orders and fills as the answers and pushes change them, handed to the handlers
// directly where no request follows.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "OrderLinkFixture.h"
#include "RecordingTrustWindows.h"
#include "app/MsgBar.h"
#include "foundation/AdvMarkupMSXML.h"
#include "trading/orderlink/TCManager.h"
#include "trading/orderlink/TradeCommandTable.h"

namespace {

std::unique_ptr<CAdvMarkupMSXML> Xml(const std::string& text)
{
    auto xml = std::make_unique<CAdvMarkupMSXML>();
    EXPECT_TRUE(xml->SetDoc(text)) << text;
    return xml;
}

CWtInfo Order(const std::string& htxh, int stat, const std::string& lots, const std::string& price)
{
    CWtInfo order;
    order.Htxh = htxh;
    order.Stat = stat;
    order.Wtsl = "5";
    order.Cjsl = lots;
    order.Cjjg = price;
    return order;
}

bool Holds(const std::vector<CWtInfo*>& list, const std::string& htxh)
{
    for (const CWtInfo* order : list) {
        if (order->Htxh == htxh)
            return true;
    }
    return false;
}

class TrustAccountOrders : public COrderLinkFixture {
protected:
    TrustAccountOrders() { std::filesystem::create_directory(std::filesystem::path(m_folder.Path()) / "DATA"); }

    CTrustAccount& account = Account(0);
    CInstalledObject<CMsgBar> bar;
    CRecordingTrustWindows windows;
};

}  // namespace

TEST_F(TrustAccountOrders, TheOrdersAnswerFilesEachOrderByItsStateAndLots)
{
    struct tagCASE {
        const char* pszItem;
        bool bWorking;
        char openClose;
    } const cases[] = {
        {"<Htxh>1</Htxh><Stat>c</Stat><Wtsl>2</Wtsl><Cjsl>2</Cjsl><OpenClose>0</OpenClose>", false, '0'},
        {"<Htxh>1</Htxh><Stat>a</Stat><Wtsl>2</Wtsl><Cjsl>1</Cjsl><OpenClose>1</OpenClose>", true, '1'},
        {"<Htxh>1</Htxh><Stat>n</Stat><Wtsl>2</Wtsl><Cjsl>0</Cjsl><OpenClose>3</OpenClose>", true, '2'},
        {"<Htxh>1</Htxh><Stat>d</Stat><Wtsl>2</Wtsl><Cjsl>0</Cjsl>", false, 0},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.pszItem);
        auto answer = Xml(std::string("<root><bSuccess>Y</bSuccess><item>") + c.pszItem + "</item></root>");
        account.OnOrders(*answer);
        ASSERT_EQ(account.orders.size(), 1u);
        EXPECT_EQ(Holds(account.workingOrders, "1"), c.bWorking);
        EXPECT_EQ(Holds(account.doneOrders, "1"), !c.bWorking);
        EXPECT_EQ(account.orders[0]->OpenClose, c.openClose);
    }
    auto failed = Xml("<root><bSuccess>N</bSuccess></root>");
    account.OnOrders(*failed);
    EXPECT_EQ(account.orders.size(), 1u);
}

TEST_F(TrustAccountOrders, APlaceOrderAnswerMatchesTheOldestPendingOrderBySixteenBitSerial)
{
    struct tagCASE {
        std::uint16_t nPending;
        const char* pszAnswered;
        bool bMatched;
    } const cases[] = {{1, "65537", true}, {40000, "40000", true}, {2, "1", false}, {0, "65536", true}};
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.pszAnswered);
        account.ClearOrders();
        CWtInfo pending;
        pending.serial = c.nPending;
        account.AddPendingOrder(pending);
        account.AddPendingOrder(pending);
        account.OnOrderPlaced(true, c.pszAnswered, "77", "XW1");
        EXPECT_EQ(account.pendingOrders.size(), c.bMatched ? 1u : 0u);
        ASSERT_EQ(account.orders.size(), c.bMatched ? 1u : 0u);
        if (c.bMatched)
            EXPECT_EQ(account.orders[0]->Htxh + account.orders[0]->XW, "77XW1");
        account.pendingOrders.clear();
    }
    account.ClearOrders();
    account.OnOrderPlaced(true, "1", "78", "");  // nothing pending: ignored
    EXPECT_TRUE(account.orders.empty());
}

TEST_F(TrustAccountOrders, ARefusedOrderGoesToTheMessageBarAndLeavesThePendingList)
{
    CWtInfo pending;
    pending.serial = 5;
    pending.Label = "IF1109";
    pending.BSName = "買入";
    pending.OpenCloseName = "開倉";
    pending.Wtsl = "1";
    pending.Wtjg = "8000";
    account.AddPendingOrder(pending);
    account.OnOrderPlaced(false, "5", "", "");
    EXPECT_TRUE(account.pendingOrders.empty());
    EXPECT_TRUE(account.orders.empty());
    ASSERT_EQ(bar->GetLines().size(), 1u);
    EXPECT_EQ(bar->GetLines().front(), "label=IF1109,bs=買入,kp=開倉,wtsl=1,wtjg=8000");
}

TEST_F(TrustAccountOrders, AFillPushAveragesThePriceAndMovesTheOrderByItsState)
{
    struct tagCASE {
        int nStat;
        const char* pszHeld;    // lots filled so far, at 8000
        const char* pszPushed;  // lots, price, state
        const char* pszLots;
        const char* pszPrice;
        bool bWorking;
    } const cases[] = {
        {'a', "1", "<Cjsl>2</Cjsl><Cjjg>8010</Cjjg><Stat>c</Stat>", "3", "8006.67", false},
        {'c', "1", "<Cjsl>2</Cjsl><Cjjg>8010</Cjjg><Stat>p</Stat>", "3", "8006.67", true},
        {'a', "0", "<Cjsl>0</Cjsl><Cjjg>8010</Cjjg><Stat>a</Stat>", "0", "8000", true},  // 0 lots keep the price
    };
    int nFill = 0;
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.pszPushed);
        account.ClearOrders();
        account.AddOrder(Order("9", c.nStat, c.pszHeld, "8000"));
        auto push =
            Xml("<root><Htxh>9</Htxh><CjNo>F" + std::to_string(++nFill) + "</CjNo>" + c.pszPushed + "</root>");
        account.OnFillPush(*push);
        EXPECT_EQ(account.orders[0]->Cjsl, c.pszLots);
        EXPECT_EQ(account.orders[0]->Cjjg, c.pszPrice);
        EXPECT_EQ(Holds(account.workingOrders, "9"), c.bWorking);
        EXPECT_EQ(Holds(account.doneOrders, "9"), !c.bWorking);
    }
    EXPECT_EQ(account.fills.size(), 3u);
}

TEST_F(TrustAccountOrders, StateAnswersPushesAndCancelsChangeOnlyOrdersOfTheirNumber)
{
    account.AddOrder(Order("1", 'a', "0", ""));
    account.AddOrder(Order("1", 'a', "0", ""));
    account.AddOrder(Order("2", 'a', "0", ""));
    auto empty = Xml("<root><Htxh>1</Htxh><Stat></Stat></root>");
    account.OnOrderState(*empty);
    EXPECT_EQ(account.orders[0]->Stat, 'a');
    EXPECT_EQ(account.orders[1]->StatName, "已經報入");
    auto filled = Xml("<root><Htxh>1</Htxh><Stat>c</Stat></root>");
    account.OnOrderState(*filled);
    EXPECT_EQ(account.orders[1]->StatName, "全部成交");
    EXPECT_TRUE(Holds(account.workingOrders, "1"));  // a state answer moves nothing
    auto cancelled = Xml("<root><bSuccess>Y</bSuccess><Htxh>2</Htxh></root>");
    account.OnCancelAnswer(*cancelled);
    EXPECT_EQ(account.orders[2]->StatName, "等待撤除");
    EXPECT_TRUE(Holds(account.doneOrders, "2"));
    auto pushed = Xml("<root><Htxh>2</Htxh><Stat>p</Stat><Cjsl>1</Cjsl><OpenClose>0</OpenClose></root>");
    account.OnOrderPush(*pushed);
    EXPECT_TRUE(Holds(account.workingOrders, "2"));
    EXPECT_EQ(account.orders[2]->Cjsl, "1");
    auto unknown = Xml("<root><Htxh>3</Htxh><Stat>c</Stat><OpenClose>0</OpenClose></root>");
    account.OnOrderPush(*unknown);
    EXPECT_EQ(account.orders.size(), 3u);
}

TEST_F(TrustAccountOrders, TheDaysFillsSkipBlankExchangesAndAreBookedInTcDb)
{
    CInstalledObject<CTradeCommandTable> table;
    CInstalledObject<CTCManager> manager(*table);
    manager->OpenDatabase();
    account.companyID = "Co";
    account.clientID = "C1";
    account.hisFrom = account.hisTo = "20240315";
    auto answer = Xml(
        "<root><bSuccess>Y</bSuccess><type>today</type>"
        "<item><Jysdm> TF</Jysdm><Label>TXF1</Label><CjNo>A1</CjNo><Htxh>1</Htxh><Cjsl>2</Cjsl><Day>20240315</Day></item>"
        "<item><Jysdm>  </Jysdm><Label>TXF1</Label><CjNo>A2</CjNo><Htxh>1</Htxh><Cjsl>1</Cjsl><Day>20240315</Day></item>"
        "</root>");
    account.OnFills(*answer);
    ASSERT_EQ(account.fills.size(), 1u);
    EXPECT_EQ(account.fills[0]->Jysdm, "TF");
    std::vector<CCjInfo> booked;
    ASSERT_TRUE(manager->LoadTodayFills("Co", "C1", booked));
    ASSERT_EQ(booked.size(), 1u);
    EXPECT_EQ(booked[0].CjNo, "A1");
    EXPECT_TRUE(account.hisFrom.empty() && account.hisTo.empty());  // the catch-up may start
}
