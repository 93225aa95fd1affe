#include "trading/orderlink/TrustAccount.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "trading/orderlink/TrustTexts.h"

namespace {

CWtInfo Order(const std::string& htxh, int stat, const std::string& wtsl, const std::string& cjsl)
{
    CWtInfo order;
    order.Htxh = htxh;
    order.Stat = stat;
    order.Wtsl = wtsl;
    order.Cjsl = cjsl;
    return order;
}

CCjInfo Fill(const std::string& cjNo, const std::string& htxh, const std::string& price, const std::string& lots,
             const std::string& bsName = "買入")
{
    CCjInfo fill;
    fill.CjNo = cjNo;
    fill.Htxh = htxh;
    fill.Jysdm = "TF";
    fill.Label = "TX1109";
    fill.BSName = bsName;
    fill.Cjjg = price;
    fill.Cjsl = lots;
    fill.CjTime = "10:00:0" + cjNo;
    fill.Day = "20240315";
    return fill;
}

template <typename T>
std::vector<std::string> Merged(const std::vector<T>& list)
{
    std::vector<std::string> rows;
    for (const auto& fill : list)
        rows.push_back(fill->Htxh + "/" + fill->BSName + "/" + fill->Cjjg + "/" + fill->Cjsl);
    return rows;
}

TEST(TrustAccount, AddOrderFilesDoneAndWorkingOrdersByLotsThenState)
{
    const struct {
        int stat;
        const char* wtsl;
        const char* cjsl;
        bool done;
    } cases[] = {
        {'n', "10", "10", true}, {'a', "10", "10.0", false}, {'p', "10", "3", false}, {'n', "", "", true},
        {'c', "10", "3", true},  {'d', "10", "0", true},     {'f', "10", "0", true},  {'m', "10", "0", true},
        {'q', "10", "0", true},  {0, "10", "0", true},
    };
    for (const auto& c : cases) {
        CTrustAccount account(0);
        account.AddOrder(Order("7", c.stat, c.wtsl, c.cjsl));
        ASSERT_EQ(account.orders.size(), 1u);
        EXPECT_EQ(account.doneOrders.size(), c.done ? 1u : 0u) << char(c.stat) << " " << c.wtsl << "/" << c.cjsl;
        EXPECT_EQ(account.workingOrders.size(), c.done ? 0u : 1u) << char(c.stat);
        CWtInfo found;
        EXPECT_TRUE(account.FindOrder("7", found));
        EXPECT_EQ(found.Wtsl, c.wtsl);
        EXPECT_FALSE(account.FindOrder("8", found));
    }
}

TEST(TrustAccount, ARepeatedFillNumberUpdatesTheFillKeepingItsTimeAndLeavesTheMergedLists)
{
    CTrustAccount account(0);
    account.AddFill(Fill("2", "H1", "8000", "1"));
    CCjInfo again = Fill("2", "H1", "8001", "5");
    again.CjTime.clear();
    account.AddFill(again);
    ASSERT_EQ(account.fills.size(), 1u);
    EXPECT_EQ(account.fills[0]->Cjjg, "8001");
    EXPECT_EQ(account.fills[0]->CjTime, "10:00:02");
    EXPECT_EQ(Merged(account.fillsByOrder), (std::vector<std::string>{"H1/買入/8000/1"}));
    EXPECT_EQ(Merged(account.fillsByContract), (std::vector<std::string>{"H1/買入/8000/1"}));
}

TEST(TrustAccount, FillsMergePerOrderAndPriceTextAndPerContractSideAndPrice)
{
    CTrustAccount account(0);
    account.AddFill(Fill("3", "H1", "8000", "1"));
    account.AddFill(Fill("1", "H1", "8000", "2"));
    account.AddFill(Fill("5", "H3", "8000", "3"));
    account.AddFill(Fill("2", "H1", "8000.0", "4"));
    account.AddFill(Fill("4", "H2", "7999", "1", "賣出"));
    EXPECT_EQ(account.fills.front()->CjNo, "1");
    EXPECT_EQ(account.fills.back()->CjNo, "5");
    EXPECT_EQ(Merged(account.fillsByOrder),
              (std::vector<std::string>{"H1/買入/8000.0/4", "H1/買入/8000/3", "H2/賣出/7999/1", "H3/買入/8000/3"}));
    EXPECT_EQ(Merged(account.fillsByContract),
              (std::vector<std::string>{"H1/買入/8000.0/4", "H1/買入/8000/6", "H2/賣出/7999/1"}));
    CCjInfo* first = nullptr;
    ASSERT_TRUE(account.FindOrderFill("H1", &first));
    EXPECT_EQ(first->Htxh, "H1");
    EXPECT_FALSE(account.FindOrderFill("H0", &first));
}

TEST(TrustAccount, HistoryFillsOfOneOrderAndDayMergeAtTheWholeNumberAveragePrice)
{
    CTrustAccount account(0);
    account.AddHistoryFill(Fill("1", "H1", "8000", "1"));
    account.AddHistoryFill(Fill("2", "H1", "8003", "2"));
    CCjInfo otherDay = Fill("3", "H1", "7000", "1");
    otherDay.Day = "20240314";
    account.AddHistoryFill(otherDay);
    EXPECT_EQ(account.hisFills.size(), 3u);
    EXPECT_EQ(Merged(account.hisFillsByDay), (std::vector<std::string>{"H1/買入/7000/1", "H1/買入/8002/3"}));
    EXPECT_EQ(account.hisLabels, (std::set<std::string>{"TX1109"}));
}

TEST(TrustAccount, HistoryFillsWithoutLotsKeepThePrice)
{
    CTrustAccount account(0);
    account.AddHistoryFill(Fill("1", "H1", "8000", "0"));
    account.AddHistoryFill(Fill("2", "H1", "9000", ""));
    EXPECT_EQ(Merged(account.hisFillsByDay), (std::vector<std::string>{"H1/買入/8000/0"}));
}

TEST(TrustAccount, ClearingHistoryFillsAlsoEmptiesTheShownOnes)
{
    CTrustAccount account(0);
    account.AddHistoryFill(Fill("1", "H1", "8000", "1"));
    account.hisFillsShown.push_back(account.hisFills[0].get());
    account.ClearHistoryFills();
    EXPECT_TRUE(account.hisFills.empty());
    EXPECT_TRUE(account.hisFillsByDay.empty());
    EXPECT_TRUE(account.hisFillsShown.empty());
}

TEST(TrustAccount, PositionsSortByExchangeAndContractWithTheTotalsRowLast)
{
    CTrustAccount account(0);
    const std::vector<std::pair<std::string, std::string>> codes = {
        {"TF", "TX1109"}, {"", ""}, {"CF", "IF1109"}, {"TF", "MX1109"}, {" ", "Z"}};
    for (const auto& [jysdm, label] : codes) {
        CKeepingInfo position;
        position.Jysdm = jysdm;
        position.Label = label;
        account.AddPosition(position);
    }
    std::vector<std::string> order;
    for (const auto& position : account.positions)
        order.push_back(position->Jysdm + ":" + position->Label);
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 3),
              (std::vector<std::string>{"CF:IF1109", "TF:MX1109", "TF:TX1109"}));
    EXPECT_NE(account.FindPosition("TF", "MX1109"), nullptr);
    EXPECT_EQ(account.FindPosition("TF", "MX"), nullptr);
}

TEST(TrustAccount, ResetForgetsTheLoginAndTheRecordsButKeepsPendingOrders)
{
    CTrustAccount account(1);
    account.loggedIn = true;
    account.clientID = "C1";
    account.password = "secret";
    account.funds.Kys = 5;
    account.AddOrder(Order("7", 'a', "1", ""));
    account.AddPendingOrder(Order("", 'n', "1", ""));
    account.AddFill(Fill("1", "H1", "8000", "1"));
    account.Reset();
    EXPECT_FALSE(account.loggedIn);
    EXPECT_TRUE(account.clientID.empty() && account.password.empty());
    EXPECT_EQ(account.funds.Kys, 0);
    EXPECT_TRUE(account.orders.empty() && account.workingOrders.empty() && account.fills.empty());
    EXPECT_EQ(account.pendingOrders.size(), 1u);
}

TEST(TrustTexts, CodedFieldsGiveTheirTexts)
{
    const struct {
        std::string text;
        const char* expected;
    } cases[] = {
        {GetOrderStateText('a'), "已經報入"}, {GetOrderStateText('c'), "全部成交"},
        {GetOrderStateText('d'), "已經撤銷"}, {GetOrderStateText('f'), "正在撤銷"},
        {GetOrderStateText('m'), "系統撤銷"}, {GetOrderStateText('q'), "系統撤銷"},
        {GetOrderStateText('n'), "正在申報"}, {GetOrderStateText('p'), "部分成交"},
        {GetOrderStateText('b'), ""},         {GetOrderStateTextOf("pa"), "部分成交"},
        {GetOrderStateTextOf(""), ""},        {GetBuySellTextOf(""), "買入"},
        {GetBuySellText(1), "賣出"},          {GetBuySellText(2), ""},
        {GetOpenCloseTextOf("2"), "平今"},    {GetOpenCloseText(-1), ""},
        {GetOpenCloseText(1), "平倉"},        {GetHedgeTextOf("x"), "投機"},
        {GetHedgeText(1), "保值"},            {GetHedgeTextOf("2"), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

}  // namespace
