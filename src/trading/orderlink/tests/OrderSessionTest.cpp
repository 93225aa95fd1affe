// The login handshake against the project's order server on the loopback: the key push logs
// the held account in, the login answer asks for the account's data, a reconnection logs in
// again by itself, and a refused login ends the repetition.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OrderLinkFixture.h"
#include "RecordingTrustWindows.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/OrderSocket.h"

namespace {

const std::string kData = LWORDERLINK_TEST_DATA;

// Accepts C1 / pw and answers every follow-up query from the fixture files.
std::string SessionScript(const std::string& strConnect = "connect *\nkey\n")
{
    return strConnect +
           "on 6011\nlogin C1 pw <ver>6.0.1</ver><dzdGeted>1</dzdGeted><dzdMode>0</dzdMode>\n"
           "on 6012\nfile " + kData + "/funds.xml\n"
           "on 6040\nfile " + kData + "/tradecodes.xml\n"
           "on 6030\nfile " + kData + "/sysdate.xml\n"
           "on 6018\nfile " + kData + "/varieties.xml\n"
           "on 6014\nfile " + kData + "/positions.xml\n"
           "on 6019\nfile " + kData + "/orders.xml\n"
           "on 6068\nfile " + kData + "/maxclose.xml\n"
           "on 6016\nclose\n";
}

const std::vector<int> kLoginAndQueries = {6011, 6012, 6040, 6030, 6018, 6014, 6019, 6013};

class OrderSession : public COrderLinkFixture {
protected:
    void Hold(const CTestOrderServer& server, const char* pPassword)
    {
        CTrustAccount& account = Account(0);
        account.addr = "127.0.0.1";
        account.port = server.Port();
        account.companyID = "Co";
        account.clientID = "C1";
        account.password = pPassword;
    }
    // The function codes connection N sent, in order.
    static std::vector<int> Requests(const CTestOrderServer& server, int nConnection)
    {
        std::vector<int> codes;
        for (const std::string& line : server.Lines("request " + std::to_string(nConnection)))
            codes.push_back(ParseRequest(line).nFunction);
        return codes;
    }
    static bool WaitRequests(const CTestOrderServer& server, int nConnection, std::size_t nCount)
    {
        const bool reached = PumpUntil([&] { return Requests(server, nConnection).size() >= nCount; });
        PumpFor(150);
        return reached;
    }
    static void RunToNextConnection(COrderSocket& link)
    {
        EXPECT_TRUE(PumpUntil([&] {
            Tick(link);
            return !link.IsConnected();
        }));
        EXPECT_TRUE(PumpUntil([&] {
            Tick(link);
            return link.IsConnected() && link.HasConnectionKey();
        }));
    }

    CRecordingTrustWindows windows;
};

}  // namespace

TEST_F(OrderSession, TheKeyPushLogsTheHeldAccountInAndTheLoginAsksForItsDataInOrder)
{
    const auto server = StartServer(SessionScript());
    Hold(*server, "pw");
    ASSERT_TRUE(OpenOrderLink(0));
    ASSERT_TRUE(WaitRequests(*server, 1, kLoginAndQueries.size()));
    EXPECT_EQ(Requests(*server, 1), kLoginAndQueries);
    EXPECT_EQ(ParseRequest(server->Lines("request 1").front()).strText.rfind("R|127.0.0.1| |6011| | |C1|pw|", 0), 0u);

    const CTrustAccount& account = Account(0);
    const COrderSocket& link = *GetOrderLink(0);
    EXPECT_TRUE(account.loggedIn);
    EXPECT_EQ(link.GetServerVersion(), "6.0.1");
    EXPECT_EQ(link.GetServerDate(), "20240315");
    EXPECT_EQ(link.GetCompanyID(), "Co");
    EXPECT_DOUBLE_EQ(account.funds.Kys, 12345.67);
    EXPECT_EQ(account.tradeCodes, std::vector<std::string>{"TF:9801234"});
    ASSERT_EQ((*m_data)->GetContracts().size(), 1u);
    EXPECT_EQ((*m_data)->GetContracts()[0].Label, "TXF1");
    ASSERT_EQ(account.positions.size(), 2u);
    EXPECT_EQ(account.positions[0]->Label, "TXF1");
    EXPECT_EQ(account.positions[0]->BuyPos, 3);
    EXPECT_EQ(windows.Seen("relogin"), std::vector<std::string>{"relogin 0"});
    EXPECT_EQ(windows.Seen("available"), std::vector<std::string>{"available 可用:12345"});
    EXPECT_EQ(windows.Seen("lots").size(), 1u);
    EXPECT_EQ(windows.Seen("tradecodes").size(), 1u);
    EXPECT_TRUE(windows.Seen("statement").empty());

    GetOrderLink(0)->QueryMaxClose({"TXF1", "TF", "0"});
    ASSERT_TRUE(PumpUntil([&] { return !windows.Seen("maxclose").empty(); }));
    EXPECT_EQ(account.positions[0]->SellPos, 5);
    EXPECT_EQ(account.positions[1]->SellPos, 5);
}

// A simulated server's contract list is asked for once a run, while it is filled; a real
// server's at every login.
TEST_F(OrderSession, ASecondLoginAsksForTheContractListOnlyFromARealServer)
{
    for (int simulated : {1, 0}) {
        SCOPED_TRACE(simulated);
        m_data.reset();
        m_data = std::make_unique<CInstalledObject<CTrustData>>();
        (*m_data)->SetObservers(&windows, &windows, &windows);
        const auto server = StartServer(SessionScript());
        Hold(*server, "pw");
        ASSERT_TRUE(OpenOrderLink(0));
        COrderSocket& link = *GetOrderLink(0);
        link.SetSimulated(simulated);
        ASSERT_TRUE(WaitRequests(*server, 1, kLoginAndQueries.size()));
        ASSERT_FALSE((*m_data)->GetContracts().empty());
        ReloginOrderLink(0);
        const std::size_t second = simulated != 0 ? kLoginAndQueries.size() * 2 - 1 : kLoginAndQueries.size() * 2;
        ASSERT_TRUE(WaitRequests(*server, 1, second));
        const std::vector<int> codes = Requests(*server, 1);
        EXPECT_EQ(std::count(codes.begin(), codes.end(), 6018), simulated != 0 ? 1 : 2);
        EXPECT_EQ(codes.size(), second);
        (*m_data)->SetObservers(nullptr, nullptr, nullptr);
    }
}

TEST_F(OrderSession, AfterTheServerClosesTheLinkReconnectsAndLogsInOnceByItself)
{
    const auto server = StartServer(SessionScript());
    Hold(*server, "pw");
    ASSERT_TRUE(OpenOrderLink(0));
    ASSERT_TRUE(WaitRequests(*server, 1, kLoginAndQueries.size()));
    COrderSocket& link = *GetOrderLink(0);
    link.QueryFundFlow("20240301", "20240315");  // the server ends the connection on it
    RunToNextConnection(link);
    ASSERT_TRUE(WaitRequests(*server, 2, kLoginAndQueries.size()));
    EXPECT_EQ(Requests(*server, 2), kLoginAndQueries);
    EXPECT_EQ(windows.Seen("relogin"), (std::vector<std::string>{"relogin 0", "relogin 0"}));
    EXPECT_TRUE(Account(0).loggedIn);
}

TEST_F(OrderSession, ARefusedLoginForgetsThePasswordAndTheNextKeyPushShowsTheLoginDialogOnly)
{
    const auto server = StartServer(SessionScript());
    Hold(*server, "wrong");
    ASSERT_TRUE(OpenOrderLink(0));
    ASSERT_TRUE(PumpUntil([&] { return !windows.Seen("login 0").empty(); }));
    EXPECT_FALSE(Account(0).loggedIn);
    EXPECT_TRUE(Account(0).password.empty());
    EXPECT_EQ(windows.Seen("login 0"), std::vector<std::string>{"login 0 N"});
    COrderSocket& link = *GetOrderLink(0);
    link.QueryFundFlow("20240301", "20240315");
    RunToNextConnection(link);
    PumpFor(300);
    EXPECT_EQ(windows.Seen("logindialog").size(), 2u);
    EXPECT_EQ(windows.Seen("relogin"), std::vector<std::string>{"relogin 0"});
    EXPECT_EQ(Requests(*server, 1), (std::vector<int>{6011, 6016}));
    EXPECT_TRUE(Requests(*server, 2).empty());
}

TEST_F(OrderSession, AnEmptyKeyPushLogsNothingIn)
{
    const auto server = StartServer(SessionScript("connect *\nempty 100 0\n"));
    Hold(*server, "pw");
    ASSERT_TRUE(OpenOrderLink(0));
    ASSERT_TRUE(PumpUntil([&] { return GetOrderLink(0)->GetCurrentHead().function == 100; }));
    PumpFor(300);
    EXPECT_FALSE(GetOrderLink(0)->HasConnectionKey());
    EXPECT_TRUE(windows.calls.empty());
    EXPECT_TRUE(Requests(*server, 1).empty());
    EXPECT_EQ(Account(0).password, "pw");
}
