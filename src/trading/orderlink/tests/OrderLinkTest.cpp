/*
 * Tests the life of the links held per slot: opening, checking, reconnecting and closing them. A
 * slot's account supplies the addresses, OpenOrderLink or CheckOrderLink starts the link, and the
 * tests pump messages until it is connected. Reconnection runs on the fake clock, so pauses of
 * seconds pass in a few ticks. The outcome is read from the connections on the servers' records
 * and from the state notices, which a listener collects in order.
 */
#include "trading/orderlink/OrderLink.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "OrderLinkFixture.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "trading/orderlink/OrderSocket.h"

namespace {

constexpr const char* kLocalHost = "127.0.0.1";

class COrderLinkTest : public COrderLinkFixture {
protected:
    COrderLinkTest()
    {
        m_nListener = AddLinkStateListener([this](bool bConnected, int nSlot) { states.emplace_back(bConnected, nSlot); });
    }
    // The listener holds this object's address, so it must be gone before the object is.
    ~COrderLinkTest() override { RemoveLinkStateListener(m_nListener); }

    // Without a second server the account's second address is left as it was, not cleared.
    void ServeSlot(int nSlot, const CTestOrderServer& server, const CTestOrderServer* pSecond = nullptr)
    {
        Account(nSlot).addr = kLocalHost;
        Account(nSlot).port = server.Port();
        if (pSecond != nullptr) {
            Account(nSlot).addr1 = kLocalHost;
            Account(nSlot).port1 = pSecond->Port();
        }
    }
    static bool WaitConnected(int nSlot)
    {
        return PumpUntil([nSlot] { return CheckOrderLink(nSlot, false) == 1; });
    }
    // Ticks until the link is down, then until it has connected again.
    static bool RunToNextConnection(COrderSocket& link)
    {
        // Waits for the loss first; otherwise the old connection would satisfy the second
        // condition at once. Each poll is one second of the tick clock, and either half fails
        // after PumpUntil's limit.
        return PumpUntil([&] {
                   Tick(link);
                   return !link.IsConnected();
               }) &&
               PumpUntil([&] {
                   Tick(link);
                   return link.IsConnected();
               });
    }

    std::vector<std::pair<bool, int>> states;

private:
    int m_nListener = 0;
};

std::vector<std::string> Messages()
{
    std::vector<std::string> texts;
    for (const auto& call : GetRecordingUiSink().Calls())
        texts.push_back(call.text);
    return texts;
}

}  // namespace

TEST_F(COrderLinkTest, CheckOpensAMissingLinkRestartsAnUnconnectedOneAndRefusesOtherSlots)
{
    const auto server = StartServer("connect *\nkey\n");
    ServeSlot(0, *server);
    // The nearest numbers outside the slots 0 to 2.
    for (int slot : {-1, 3}) {
        EXPECT_EQ(CheckOrderLink(slot, true), 0) << slot;
        EXPECT_EQ(GetOrderLink(slot), nullptr);
    }
    for (int slot = 0; slot < kOrderLinkSlots; ++slot)
        EXPECT_EQ(GetOrderLink(slot), nullptr);

    // The call creates the link and starts connecting, but the result stays 0 until the connection
    // stands.
    EXPECT_EQ(CheckOrderLink(0, true), 0);
    ASSERT_NE(GetOrderLink(0), nullptr);
    EXPECT_TRUE(GetOrderLink(0)->IsConnecting());
    EXPECT_EQ(CheckOrderLink(0, true), 0);
    ASSERT_TRUE(WaitConnected(0));
    EXPECT_EQ(CheckOrderLink(0, true), 1);
    EXPECT_FALSE(GetOrderLink(0)->IsConnecting());
    // The second check, made while the link was still connecting, started the connection afresh,
    // so the server sees two. The listener still hears of one connected state.
    ASSERT_TRUE(PumpUntil([&] { return server->Lines("connect").size() == 2; }));
    EXPECT_EQ(states, (std::vector<std::pair<bool, int>>{{true, 0}}));
    EXPECT_EQ(GetOrderLink(0)->GetRequestPrefix(), "R|127.0.0.1| |");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(COrderLinkTest, OpenRefusesWithoutCipherModulePushKeyOrAddress)
{
    const struct {
        const char* name;
        const char* pushKey;
        bool bModule;
        const char* message;  // null: none
    } cases[] = {
        {"no push key", nullptr, true, "沒有設定委託連線的推送金鑰，無法連線委託伺服器"},
        {"a push key of 7 digits", "1234567", true, "沒有設定委託連線的推送金鑰，無法連線委託伺服器"},
        {"a push key of letters", "abcdefgh", true, "沒有設定委託連線的推送金鑰，無法連線委託伺服器"},
        {"no address", kTestPushKey, true, nullptr},
        // Last: the module does not come back.
        {"no cipher module", kTestPushKey, false, "系統檔案不全，請重新安裝"},
    };
    // All cases use slot 2, so the link left waiting by the case without an address is still there
    // for the next one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GetRecordingUiSink().Clear();
        SetPushKey(c.pushKey);
        if (!c.bModule)
            RemoveCipherModule();
        EXPECT_FALSE(OpenOrderLink(2));
        EXPECT_EQ(Messages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        if (c.message == nullptr) {
            // The link waits, connecting, for the next open.
            ASSERT_NE(GetOrderLink(2), nullptr);
            EXPECT_TRUE(GetOrderLink(2)->IsConnecting());
        }
    }
}

TEST_F(COrderLinkTest, ASlotWithoutAddressTakesSlotZerosServers)
{
    const auto first = StartServer("connect *\nkey\n");
    const auto second = StartServer("connect *\nkey\n");
    ServeSlot(0, *first, second.get());
    ASSERT_TRUE(OpenOrderLink(1));
    // The open fills the account's own fields from slot 0, both hosts included, so the slot has
    // addresses of its own afterwards.
    EXPECT_EQ(Account(1).addr, kLocalHost);
    EXPECT_EQ(Account(1).port, first->Port());
    EXPECT_EQ(Account(1).addr1, kLocalHost);
    EXPECT_EQ(Account(1).port1, second->Port());
    ASSERT_TRUE(WaitConnected(1));
    EXPECT_TRUE(PumpUntil([&] { return first->Lines("connect").size() == 1; }));
    // The second host is a reserve and is not contacted while the first one answers.
    EXPECT_TRUE(second->Lines("connect").empty());
    EXPECT_EQ(GetOrderLink(1)->GetAccount(), &Account(1));
    EXPECT_EQ(states, (std::vector<std::pair<bool, int>>{{true, 1}}));
}

TEST_F(COrderLinkTest, ReconnectionsAlternateBetweenTwoHostsAndStayOnASingleOne)
{
    for (bool bTwoHosts : {true, false}) {
        SCOPED_TRACE(bTwoHosts ? "two hosts" : "one host");
        // Each server ends every connection at once.
        const auto first = StartServer("connect *\nkey\nwait 50\nclose\n");
        // Started in the one-host round too, to show that it gets no connection there.
        const auto second = StartServer("connect *\nkey\nwait 50\nclose\n");
        ServeSlot(0, *first, bTwoHosts ? second.get() : nullptr);
        ASSERT_TRUE(OpenOrderLink(0));
        ASSERT_TRUE(WaitConnected(0));
        COrderSocket& link = *GetOrderLink(0);
        ASSERT_TRUE(RunToNextConnection(link));
        ASSERT_TRUE(RunToNextConnection(link));
        // Three connections in all: with two hosts they go first, second, first, which makes 2 and
        // 1; with one host all 3 go to it.
        const std::size_t nFirst = bTwoHosts ? 2 : 3, nSecond = bTwoHosts ? 1 : 0;
        EXPECT_TRUE(PumpUntil([&] {
            return first->Lines("connect").size() == nFirst && second->Lines("connect").size() == nSecond;
        }));
        // CloseOrderLink keeps a link that is still connecting, so the connection is ended and one
        // tick run before the close.
        link.Disconnect();
        Tick(link);
        CloseOrderLink(0);
        EXPECT_EQ(GetOrderLink(0), nullptr);
        // ServeSlot leaves the second address alone when given no second server, so it must be
        // cleared here for the one-host round.
        Account(0).addr1.clear();
        Account(0).port1 = 0;
    }
}

TEST_F(COrderLinkTest, FifteenSecondsOfSilenceCloseTheLinkAndTwoSecondsLaterItConnectsAgain)
{
    const auto server = StartServer("connect 1\nkey\nsilence\nconnect 2\nkey\n");
    ServeSlot(0, *server);
    ASSERT_TRUE(OpenOrderLink(0));
    ASSERT_TRUE(WaitConnected(0));
    COrderSocket& link = *GetOrderLink(0);
    // From here the server says nothing more. Real time spent waiting does not count as silence,
    // since the tick clock has not moved.
    ASSERT_TRUE(PumpUntil([&] { return link.HasConnectionKey(); }));
    // 15 ticks make exactly 15,000 ms and the link still holds; it closes on the 16th, so the
    // silence has to exceed the limit.
    for (int second = 1; second <= 15; ++second)
        Tick(link);
    EXPECT_TRUE(link.IsConnected());
    Tick(link);
    EXPECT_FALSE(link.IsConnected());
    EXPECT_FALSE(link.HasConnectionKey());
    // Two ticks after the loss are not yet enough; the third one below starts the new connection.
    // The 100 ms of pumping would let a connection made too early reach the record.
    Tick(link);
    Tick(link);
    PumpFor(100);
    EXPECT_EQ(server->Lines("connect").size(), 1u);
    Tick(link);
    ASSERT_TRUE(WaitConnected(0));
    EXPECT_TRUE(PumpUntil([&] { return server->Lines("connect").size() == 2; }));
    EXPECT_EQ(states, (std::vector<std::pair<bool, int>>{{true, 0}, {false, 0}, {true, 0}}));
}

TEST_F(COrderLinkTest, CloseWaitsWhileConnectingAndTheEndOfTheTradingDataDeletesEveryLink)
{
    const auto server = StartServer("connect *\nkey\n");
    ServeSlot(0, *server);
    ASSERT_TRUE(OpenOrderLink(0));
    // The link is still connecting, so the close leaves it in place; the same call works once it
    // is connected.
    CloseOrderLink(0);
    EXPECT_NE(GetOrderLink(0), nullptr);
    ASSERT_TRUE(WaitConnected(0));
    CloseOrderLink(0);
    EXPECT_EQ(GetOrderLink(0), nullptr);

    ASSERT_TRUE(OpenOrderLink(0));
    // Ends the trading data ahead of the fixture, whose own reset then finds nothing left to do.
    m_data.reset();
    EXPECT_EQ(GetOrderLink(0), nullptr);
}
