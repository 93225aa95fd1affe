// The account's answers: positions merged side by side with their changes recorded in
// keepingHis, closable lots, the totals row, funds and trading codes.
#include "trading/orderlink/TrustAccount.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordingTrustWindows.h"
#include "TcFixture.h"
#include "foundation/AdvMarkupMSXML.h"
#include "foundation/ProgramObject.h"

namespace {

struct tagPOSITION_ITEM {
    const char* label;  // "" for the totals item
    int bs;
    int buyPos;
    int sellPos;
};

std::string PositionsAnswer(const std::vector<tagPOSITION_ITEM>& items)
{
    std::string xml = "<root><bSuccess>Y</bSuccess>";
    for (const tagPOSITION_ITEM& item : items) {
        const std::string jysdm = *item.label != '\0' ? "TF" : "";
        xml += "<item><Jysdm>" + jysdm + "</Jysdm><Label>" + item.label + "</Label><BS>" + std::to_string(item.bs) +
               "</BS><BuyPos>" + std::to_string(item.buyPos) + "</BuyPos><SellPos>" + std::to_string(item.sellPos) +
               "</SellPos><TodayBuyPos>1</TodayBuyPos><TodaySellPos>0</TodaySellPos><Jysmc>TAIFEX</Jysmc></item>";
    }
    return xml + "</root>";
}

class TrustAccountAnswers : public CTcFixture {
protected:
    TrustAccountAnswers()
    {
        m_data = std::make_unique<CInstalledObject<CTrustData>>();
        m_pManager = &OpenManager();
        CProgramObject<CTCManager>::Install(m_pManager);
        m_windows = std::make_unique<CRecordingTrustWindows>();
        Account().companyID = "Co";
        Account().clientID = "C1";
    }
    ~TrustAccountAnswers() override
    {
        m_windows.reset();
        m_data.reset();
        CProgramObject<CTCManager>::Remove(m_pManager);
    }

    // The closable-lots answer finds a contract's exchange in the contract list.
    void ListContracts()
    {
        CAdvMarkupMSXML varieties;
        ASSERT_TRUE(varieties.SetDoc("<root><bSuccess>Y</bSuccess><item><Jysdm>TF</Jysdm><Jysmc>TAIFEX</Jysmc>"
                                     "<Label>TXF1</Label></item><item><Jysdm>TF</Jysdm><Jysmc>TAIFEX</Jysmc>"
                                     "<Label>MXF1</Label></item></root>"));
        (*m_data)->OnVarieties(varieties);
    }
    CTrustAccount& Account() { return *(*m_data)->GetAccount(0); }
    void Positions(const std::vector<tagPOSITION_ITEM>& items) { Hand(PositionsAnswer(items), &CTrustAccount::OnPositions); }
    void Hand(const std::string& xml, void (CTrustAccount::*handler)(CAdvMarkupMSXML&))
    {
        CAdvMarkupMSXML answer;
        ASSERT_TRUE(answer.SetDoc(xml));
        (Account().*handler)(answer);
    }
    // label:buy/sell of each position, the totals row as "=".
    std::vector<std::string> Held()
    {
        std::vector<std::string> held;
        for (const auto& p : Account().positions)
            held.push_back((p->Label.empty() ? "=" : p->Label) + ":" + std::to_string(p->BuyPos) + "/" +
                           std::to_string(p->SellPos));
        return held;
    }
    std::vector<std::string> Recorded() { return Rows("select label, buyPos, sellPos from keepingHis order by rowid"); }

    std::unique_ptr<CInstalledObject<CTrustData>> m_data;
    CTCManager* m_pManager = nullptr;
    std::unique_ptr<CRecordingTrustWindows> m_windows;
};

}  // namespace

TEST_F(TrustAccountAnswers, ALongItemThenAShortItemOfOneContractFillBothSides)
{
    Positions({{"TXF1", 1, 2, 9}, {"TXF1", 2, 8, 4}, {"TXF1", 1, 7, 7}, {"", 0, 2, 4}});
    EXPECT_EQ(Held(), (std::vector<std::string>{"TXF1:2/4", "=:2/4"}));
    // Each item that changes a side it fills is recorded.
    EXPECT_EQ(Recorded(), (std::vector<std::string>{"TXF1|2|0", "TXF1|2|4"}));
    EXPECT_EQ(m_windows->calls, (std::vector<std::string>{"positioncount 2", "redrawpositions 0 4"}));
}

TEST_F(TrustAccountAnswers, AGoneContractIsRemovedAndRecordedAndAGoneSideKeepsTheRecordAtZero)
{
    Positions({{"MXF1", 0, 1, 2}, {"TXF1", 0, 3, 0}, {"", 0, 4, 2}});
    Positions({{"MXF1", 1, 1, 0}, {"", 0, 1, 0}});
    EXPECT_EQ(Held(), (std::vector<std::string>{"MXF1:1/0", "=:1/0"}));
    // MXF1 new, TXF1 new, TXF1 gone, MXF1's short side gone.
    EXPECT_EQ(Recorded(), (std::vector<std::string>{"MXF1|1|2", "TXF1|3|0", "TXF1|0|0"}));
    EXPECT_TRUE(Account().positionsReceived);
}

TEST_F(TrustAccountAnswers, ANewContractIsRecordedOnceWhileItsLotsStayTheSame)
{
    Positions({{"TXF1", 0, 3, 0}, {"", 0, 3, 0}});
    Positions({{"TXF1", 0, 3, 0}, {"", 0, 3, 0}});
    EXPECT_EQ(Recorded(), std::vector<std::string>{"TXF1|3|0"});
    Positions({{"TXF1", 0, 4, 0}, {"", 0, 4, 0}});
    EXPECT_EQ(Recorded(), (std::vector<std::string>{"TXF1|3|0", "TXF1|4|0"}));
}

TEST_F(TrustAccountAnswers, ClosableLotsRaiseTheSideAndTheTotalsAndOutliveTheNextPositions)
{
    ListContracts();
    Positions({{"TXF1", 0, 1, 3}, {"", 0, 1, 3}});
    const std::string closable = "<root><bSuccess>Y</bSuccess><item><Label>TXF1</Label><BS>0</BS>"
                                 "<KePing>5</KePing><KePingJin>2</KePingJin></item></root>";
    Hand(closable, &CTrustAccount::OnMaxClose);
    const CKeepingInfo& held = *Account().positions.front();
    EXPECT_EQ(held.SellPos, 5);
    EXPECT_EQ(held.sellClosable, 5);
    EXPECT_EQ(held.TodaySellPos, 2);
    EXPECT_EQ(Held(), (std::vector<std::string>{"TXF1:1/5", "=:1/5"}));
    EXPECT_EQ(Account().positions.back()->TodaySellPos, 2);
    EXPECT_EQ(Recorded(), (std::vector<std::string>{"TXF1|1|3", "TXF1|1|5"}));
    Positions({{"TXF1", 0, 1, 3}, {"", 0, 1, 3}});
    EXPECT_EQ(Account().positions.front()->sellClosable, 5);
    EXPECT_EQ(Account().positions.front()->buyClosable, 1);

    // A side text other than 0 and 1 changes nothing but the redraw.
    Hand("<root><bSuccess>Y</bSuccess><item><Label>TXF1</Label><BS>2</BS><KePing>9</KePing></item></root>",
         &CTrustAccount::OnMaxClose);
    EXPECT_EQ(Held(), (std::vector<std::string>{"TXF1:1/3", "=:1/3"}));
}

TEST_F(TrustAccountAnswers, AnAnswerWithoutTotalsItemGetsATotalsRowOfItsOwn)
{
    Positions({{"TXF1", 0, 2, 1}, {"MXF1", 0, 3, 0}});
    EXPECT_EQ(Held(), (std::vector<std::string>{"MXF1:3/0", "TXF1:2/1", "=:5/1"}));
    EXPECT_EQ(Account().positions.back()->TodayBuyPos, 2);
    Positions({{"TXF1", 0, 2, 1}});
    EXPECT_EQ(Held(), (std::vector<std::string>{"TXF1:2/1", "=:2/1"}));
    Positions({});
    EXPECT_EQ(Held(), std::vector<std::string>{"=:0/0"});
}

// Positions read back from tc.db end without a totals row: the last contract keeps its lots.
TEST_F(TrustAccountAnswers, ClosableLotsOverStoredPositionsLeaveTheLastContractAlone)
{
    CKeepingInfo first, last;
    first.Jysdm = last.Jysdm = "TF";
    first.Label = "MXF1";
    first.SellPos = 2;
    last.Label = "TXF1";
    last.BuyPos = 4;
    Account().AddPosition(first);
    Account().AddPosition(last);
    ListContracts();
    Hand("<root><bSuccess>Y</bSuccess><item><Label>MXF1</Label><BS>0</BS><KePing>3</KePing></item></root>",
         &CTrustAccount::OnMaxClose);
    EXPECT_EQ(Held(), (std::vector<std::string>{"MXF1:0/3", "TXF1:4/0"}));
}

TEST_F(TrustAccountAnswers, FundsShowTheWholeAvailableUnitsAndAFailureKeepsTheOldFigures)
{
    const struct {
        const char* kys;
        const char* shown;
    } cases[] = {{"12345.67", "可用:12345"}, {"0", "可用:0"}, {"-250.5", "可用:-250"}};
    for (const auto& c : cases) {
        m_windows->calls.clear();
        Hand(std::string("<root><bSuccess>Y</bSuccess><Ye>900</Ye><Kys>") + c.kys + "</Kys></root>",
             &CTrustAccount::OnFunds);
        EXPECT_EQ(m_windows->calls, (std::vector<std::string>{std::string("available ") + c.shown, "redrawfunds"}));
    }
    Hand("<root><bSuccess>Y</bSuccess><Ye>900</Ye><Kys>12345.67</Kys></root>", &CTrustAccount::OnFunds);
    m_windows->calls.clear();
    Hand("<root><bSuccess>N</bSuccess><errorMsg>查詢失敗</errorMsg><Kys>1</Kys></root>", &CTrustAccount::OnFunds);
    EXPECT_DOUBLE_EQ(Account().funds.Kys, 12345.67);
    EXPECT_DOUBLE_EQ(Account().funds.Ye, 900);
    EXPECT_EQ(m_windows->calls, std::vector<std::string>{"caption 查詢失敗"});
}

TEST_F(TrustAccountAnswers, TradeCodesAreReplacedAndAFailureKeepsThem)
{
    Hand("<root><bSuccess>Y</bSuccess><item><Jysdm>TF</Jysdm><TradeAccount>98</TradeAccount></item>"
         "<item><Jysdm>OF</Jysdm><TradeAccount>77</TradeAccount></item></root>",
         &CTrustAccount::OnTradeCodes);
    Hand("<root><bSuccess>N</bSuccess><errorMsg>無交易編碼</errorMsg></root>", &CTrustAccount::OnTradeCodes);
    EXPECT_EQ(Account().tradeCodes, (std::vector<std::string>{"TF:98", "OF:77"}));
    EXPECT_EQ(m_windows->calls, std::vector<std::string>{"caption 無交易編碼"});
}

TEST_F(TrustAccountAnswers, FundFlowsAreReplacedAndAFailureGoesToTheHistoryDialog)
{
    Account().fundFlows.push_back({"old", "", "", "", ""});
    Hand("<root><bSuccess>Y</bSuccess><item><Date>20240301</Date><No>1</No><In>500</In><Out>0</Out>"
         "<Comment>入金</Comment></item></root>",
         &CTrustAccount::OnFundFlow);
    ASSERT_EQ(Account().fundFlows.size(), 1u);
    EXPECT_EQ(Account().fundFlows[0].Comment, "入金");
    Hand("<root><bSuccess>N</bSuccess><errorMsg>逾時</errorMsg></root>", &CTrustAccount::OnFundFlow);
    EXPECT_EQ(Account().fundFlows.size(), 1u);
    EXPECT_EQ(m_windows->calls, (std::vector<std::string>{"fundflow", "sysmsg 逾時"}));
}
