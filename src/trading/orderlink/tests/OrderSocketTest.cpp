#include "trading/orderlink/OrderSocket.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>

#include "OrderLinkFixture.h"
#include "RecordingOrderSocket.h"
#include "platform/base/CodePage.h"
#include "platform/sys/tests/support/LoopbackConnection.h"
#include "trading/orderlink/OrderPacketHead.h"

namespace {

using COrderSocketTest = COrderLinkFixture;

std::string HexLe(std::uint32_t value, int nBytes)
{
    std::string hex;
    for (int i = 0; i < nBytes; ++i) {
        char byte[3];
        std::snprintf(byte, sizeof byte, "%02x", (value >> (8 * i)) & 0xFF);
        hex += byte;
    }
    return hex;
}

std::uint32_t ReadHexLe(const std::string& hex)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < hex.size() / 2; ++i)
        value |= static_cast<std::uint32_t>(std::stoul(hex.substr(2 * i, 2), nullptr, 16)) << (8 * i);
    return value;
}

const tagSEEN_ANSWER kKeyPush{100, 0, kTestSessionKey};

}  // namespace

TEST_F(COrderSocketTest, ARequestGoesOutBehindTheTwentyHeadBytesOfTheLayout)
{
    const auto server = StartServer("connect 1\nkey\n");
    CRecordingOrderSocket link(server->Port());
    ASSERT_TRUE(link.ConnectAndWait() && link.WaitForAnswers(1));

    std::uint16_t serial = 99;
    const std::string text = "R|127.0.0.1| |0|委託|abc";
    ASSERT_EQ(link.SendRequest(6012, text, &serial, 1), 1);
    EXPECT_EQ(serial, 1);
    ASSERT_TRUE(PumpUntil([&] { return !server->Lines("request").empty(); }));

    const tagSERVER_REQUEST request = ParseRequest(server->Lines("request").at(0));
    const std::uint32_t now = static_cast<std::uint32_t>(LocalTime(2024, 3, 15, 10, 0, 0));
    // Magic, serial 1, reserved 0, time, function 6012 (0x177C), reserved 0.
    EXPECT_EQ(request.strHead.substr(0, 32), "fdfdfdfd" "0100" "0000" + HexLe(now, 4) + "7c17" "0000");
    // The server read exactly the total length and deciphered the text from it.
    EXPECT_GT(ReadHexLe(request.strHead.substr(32, 8)), 20u);
    EXPECT_EQ(request.strText, text);
}

TEST_F(COrderSocketTest, TheSerialStartsAtOneAndWrapsFrom65535ToZero)
{
    const auto server = StartServer("connect 1\nkey\non 6012\nreply <last/>\n");
    CRecordingOrderSocket link(server->Port());
    ASSERT_TRUE(link.ConnectAndWait() && link.WaitForAnswers(1));

    std::uint16_t serial = 0;
    ASSERT_EQ(link.SendRequest(20, "R", &serial), 1);
    EXPECT_EQ(serial, 1);
    for (int i = 2; i <= 65535; ++i)
        ASSERT_EQ(link.SendRequest(20, "R", &serial), 1);
    EXPECT_EQ(serial, 65535);
    ASSERT_EQ(link.SendRequest(6012, "R", &serial, 1), 1);
    EXPECT_EQ(serial, 0);
    // The server answers with the serial it read from the last head.
    ASSERT_TRUE(link.WaitForAnswers(2));
    EXPECT_EQ(link.answers[1], (tagSEEN_ANSWER{6012, 0, "<last/>"}));
}

TEST_F(COrderSocketTest, TheStreamIsCutIntoItsPacketsWhateverTheChunks)
{
    std::string big;
    for (int i = 0; i < 20000; ++i)
        big += "<item>Htxh</item>";
    const struct tagCASE {
        const char* name;
        const char* script;
        std::vector<tagSEEN_ANSWER> expected;
    } cases[] = {
        {"two packets in one chunk", "key\npacket 6012 5 <a/>\npacket 6013 6 <b/>\n",
         {kKeyPush, {6012, 5, "<a/>"}, {6013, 6, "<b/>"}}},
        {"one packet over three chunks", "key\nflush\npacket 6019 9 <委託 Htxh=\"1\"/>\nflush 3\n",
         {kKeyPush, {6019, 9, "<委託 Htxh=\"1\"/>"}}},
        {"a chunk of fewer than 20 bytes first", "key\nflush\npacket 6030 2 <d/>\nflush 9\n",
         {kKeyPush, {6030, 2, "<d/>"}}},
        {"an empty body", "key\nempty 6012 3\n", {kKeyPush, {6012, 3, ""}}},
        // Four bytes that are no zlib stream: dropped, and the stream goes on.
        {"a body that does not inflate", "key\nraw fdfdfdfd01000000000000007c17000018000000deadbeef\npacket 6012 2 <after/>\n",
         {kKeyPush, {6012, 2, "<after/>"}}},
        {"an answer compressed far beyond ten to one", "key\nrepeat 6013 4 20000 <item>Htxh</item>\n",
         {kKeyPush, {6013, 4, big}}},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.name);
        const auto server = StartServer(std::string("connect 1\n") + c.script);
        CRecordingOrderSocket link(server->Port());
        ASSERT_TRUE(link.ConnectAndWait());
        ASSERT_TRUE(link.WaitForAnswers(c.expected.size()));
        PumpFor(150);
        EXPECT_EQ(link.answers, c.expected);
        EXPECT_TRUE(link.IsConnected());
    }
}

TEST_F(COrderSocketTest, AHeadOutOfFrameDisconnectsWithoutDispatchAndTheNextConnectionWorks)
{
    const std::string rest = "0100" "0000" "00000000" "7c17" "0000";
    const struct tagCASE {
        const char* name;
        std::string head;
    } cases[] = {
        {"bad magic", "fdfdfdfe" + rest + "18000000" "00000000"},
        {"total length 0", "fdfdfdfd" + rest + "00000000"},
        {"total length 19", "fdfdfdfd" + rest + "13000000"},
        {"total length 2^31", "fdfdfdfd" + rest + "00000080"},
        {"total length 16 MiB and one byte", "fdfdfdfd" + rest + "01000001"},
        {"total length 1 GiB", "fdfdfdfd" + rest + "00000040"},
        {"total length 0xFFFFFFFF", "fdfdfdfd" + rest + "ffffffff"},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.name);
        const auto server = StartServer("connect 1\nkey\nflush\nwait 100\nraw " + c.head +
                                        "\npacket 6012 1 <lost/>\nconnect 2\nkey\npacket 6012 2 <next/>\n");
        CRecordingOrderSocket link(server->Port());
        ASSERT_TRUE(link.ConnectAndWait());
        ASSERT_TRUE(PumpUntil([&] { return link.GetState() == CConnector::kStateStopped; }));
        PumpFor(100);
        Tick(link);
        EXPECT_FALSE(link.IsConnected());
        EXPECT_EQ(link.answers, std::vector<tagSEEN_ANSWER>{kKeyPush});

        ASSERT_TRUE(link.ConnectAndWait());
        ASSERT_TRUE(link.WaitForAnswers(3));
        EXPECT_EQ(link.answers.back(), (tagSEEN_ANSWER{6012, 2, "<next/>"}));
    }
}

// The test server holds to the same bound: a head claiming more than a packet closes that
// connection at once, while its peer still sends (a server waiting for the body would take
// what trickles in), and the next connection is served.
TEST_F(COrderSocketTest, TheOrderServerClosesAConnectionWhoseHeadClaimsTooMuchAndServesTheNext)
{
    const struct tagCASE {
        const char* name;
        std::uint32_t total;
    } cases[] = {
        {"16 MiB and one byte", kMaxOrderPacket + 1},
        {"1 GiB", 1u << 30},
        {"0xFFFFFFFF", 0xFFFFFFFFu},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.name);
        const auto server = StartServer("connect *\nkey\non 6012\nreply <served/>\n");
        const auto first = CLoopbackConnection::ConnectTo(server->Port());
        ASSERT_NE(first, nullptr);
        tagORDER_PACKET_HEAD head{{0xFD, 0xFD, 0xFD, 0xFD}, 1, 0, 0, 6012, 0, c.total};
        ASSERT_TRUE(first->Write(std::string(reinterpret_cast<const char*>(&head), sizeof head)));
        EXPECT_TRUE(first->EndsWhileSending());
        ASSERT_TRUE(PumpUntil([&] { return !server->Lines("bad").empty(); }));

        CRecordingOrderSocket second(server->Port());
        ASSERT_TRUE(second.ConnectAndWait() && second.WaitForAnswers(1));
        ASSERT_EQ(second.SendRequest(6012, "R", nullptr, 1), 1);
        ASSERT_TRUE(second.WaitForAnswers(2));
        EXPECT_EQ(second.answers.back().strText, "<served/>");
    }
}

TEST_F(COrderSocketTest, NothingIsSentBeforeTheKeyPushOfThisConnection)
{
    // First a key push that deciphers to nothing, which gives no key.
    const auto server =
        StartServer("connect 1\nempty 100 0\nflush\nwait 300\nkey\non 6012\nreply <ok/>\nclose\nconnect 2\n");
    CRecordingOrderSocket link(server->Port());
    ASSERT_TRUE(link.ConnectAndWait());
    EXPECT_EQ(link.SendRequest(6012, "R|before the key"), 0);
    ASSERT_TRUE(link.WaitForAnswers(1));
    EXPECT_FALSE(link.HasConnectionKey());
    EXPECT_EQ(link.SendRequest(6012, "R|under the empty key"), 0);
    ASSERT_TRUE(link.WaitForAnswers(2));
    EXPECT_TRUE(link.HasConnectionKey());
    ASSERT_EQ(link.SendRequest(6012, "R|with the key"), 1);
    ASSERT_TRUE(link.WaitForAnswers(3));

    // The server ends the connection; the link connects again by itself, without a key push.
    ASSERT_TRUE(PumpUntil([&] {
        Tick(link);
        return !link.IsConnected();
    }));
    EXPECT_FALSE(link.HasConnectionKey());
    for (int i = 0; i < 3; ++i)
        Tick(link);
    ASSERT_TRUE(PumpUntil([&] { return link.IsConnected(); }));
    EXPECT_EQ(link.SendRequest(6012, "R|with the old key"), 0);
    PumpFor(200);

    const auto requests = server->Lines("request");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(ParseRequest(requests[0]).strText, "R|with the key");
}

TEST_F(COrderSocketTest, OrderCancelAndFillPushesAddOneLogLineEachAndNothingElseIsLogged)
{
    const auto server = StartServer(
        "connect 1\nkey\npacket 20 1 \npacket 8002 7 <a/>\npacket 6012 8 <funds/>\npacket 8003 8 <b/>\n"
        "packet 8009 9 <state/>\npacket 8008 65535 <c/>\non 6019\nreply <orders/>\n");
    CRecordingOrderSocket link(server->Port());
    ASSERT_TRUE(link.ConnectAndWait());
    ASSERT_TRUE(link.WaitForAnswers(7));
    ASSERT_EQ(link.SendRequest(6019, "R|password"), 1);
    ASSERT_TRUE(link.WaitForAnswers(8));

    EXPECT_EQ(LogBytes(), Utf8ToCp950("Ans:推送委託回報; Serino=7------2024-03-15 10:00:00\r\n"
                                      "Ans:推送撤單回報; Serino=8------2024-03-15 10:00:00\r\n"
                                      "Ans:推送成交回報; Serino=65535------2024-03-15 10:00:00\r\n"));
}
