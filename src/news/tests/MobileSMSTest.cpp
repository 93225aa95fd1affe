/*
 * Drives CMobileSMS against a loopback HTTPS server and checks both the query the gateway receives
 * and what the user is told. Requests run on workers, so the tests wait for these before they read
 * the server's targets, the recorded boxes or the sending state. That state is static in
 * CMobileSMS, together with the CA file and the time of the last request, so the fixture sets it
 * up and the loops over failures allow sending again for each case. A failed request turns sending
 * off, and alerts resume only after a wait measured on the fixed clock.
 */
#include "news/MobileSMS.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/tests/FixedClock.h"
#include "platform/base/CodePage.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/sys/tests/support/LoopbackHttpServer.h"
#include "platform/sys/tests/support/TestCertificateAuthority.h"
#include "settings/OptionRecords.h"

namespace {

constexpr DWORD kWaitMs = 20000;

// The keys of a query in order, with their values decoded from the code page 950 bytes.
std::vector<std::pair<std::string, std::string>> DecodeQuery(const std::string& target)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    const std::size_t start = target.find('?');
    if (start == std::string::npos) return pairs;
    std::string query = target.substr(start + 1);
    // Splits before decoding, so an encoded & inside a value does not start a new pair. For
    // "a=1&b=2" the pieces start at 0 and 4; the end is then 7, at becomes 8 and the loop stops.
    for (std::size_t at = 0; at <= query.size();) {
        std::size_t end = query.find('&', at);
        if (end == std::string::npos) end = query.size();
        const std::string piece = query.substr(at, end - at);
        const std::size_t eq = piece.find('=');
        std::string value;
        // Without '=' eq is npos and eq + 1 wraps to 0, so such a piece becomes both key and
        // value.
        for (std::size_t i = eq + 1; i < piece.size(); ++i) {
            if (piece[i] == '%' && i + 2 < piece.size()) {
                value += static_cast<char>(std::stoi(piece.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                value += piece[i];
            }
        }
        // Converted only when the value is whole, because a code page 950 character can span two
        // separately encoded bytes.
        pairs.emplace_back(piece.substr(0, eq), Cp950ToUtf8(value));
        at = end + 1;
    }
    return pairs;
}

std::vector<std::string> Boxes()
{
    std::vector<std::string> texts;
    for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
        if (call.kind == CRecordingUiSink::Kind::MessageBox) texts.push_back(call.text);
    return texts;
}

class MobileSMSTest : public testing::Test {
protected:
    // The members are declared in the order they depend on each other: the authority issues the
    // certificate, and the server starts with it.
    MobileSMSTest() : m_issued(m_ca.Issue({"127.0.0.1"})), m_server(m_issued.strCertFile, m_issued.strKeyFile)
    {
        CMobileSMS::SetCaFile(m_ca.CaFile());
        CMobileSMS::AllowSending();
        GetRecordingUiSink().Clear();
        m_settings.strPhoneNumber = "0912000111";
        // Holds & and =, which would break the query apart if they were sent unencoded.
        m_settings.strPassword = "pa&ss=1";
        m_settings.strAlertSendTo = "0933444555";
        m_settings.bSendAlert = 1;
        m_settings.strGateway = "127.0.0.1:" + std::to_string(m_server.Port());
        Answer(200, "OK");
    }
    ~MobileSMSTest() override
    {
        // Workers may still be talking to m_server, so they must end before the members are
        // destroyed; the CA file path is taken back because it belongs to m_ca.
        EXPECT_TRUE(CMobileSMS::WaitForWorkers(kWaitMs));
        CMobileSMS::SetCaFile({});
    }

    void Answer(int status, const std::string& body) { m_server.Answer("/send.php", {status, "", body}); }
    // Waits until the requests so far have ended.
    void Settle() { ASSERT_TRUE(CMobileSMS::WaitForWorkers(kWaitMs)); }

    CFixedClock m_clock{LocalTime(2024, 3, 15, 10)};
    CTestCertificateAuthority m_ca;
    CTestCertificateAuthority::tagISSUED m_issued;
    CLoopbackHttpServer m_server;
    tagSMS_OPTIONS m_settings;
};

TEST_F(MobileSMSTest, TheGatewayGetsEveryValueInItsPlaceAndAScheduledOneItsDeliveryTime)
{
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    struct tagCASE {
        BOOL scheduled;
        Pairs tail;  // after the message
    } const kCases[] = {
        {FALSE, {{"vldtme", "14400"}}},
        {TRUE, {{"vldtme", "14400"}, {"dlvtime", "202403161405"}}},
    };
    const std::string message = "價格突破 2330 台積電 600.00元 &mobile=1";
    for (const tagCASE& c : kCases) {
        SCOPED_TRACE(c.scheduled);
        const std::size_t before = m_server.Targets().size();
        // The delivery time is passed in both cases, but only the scheduled one sends it: 16 March
        // 2024 14:05 becomes 202403161405.
        CMobileSMS(m_settings).Send("0988777666", message, FALSE, c.scheduled, LocalTime(2024, 3, 16, 14, 5));
        ASSERT_TRUE(m_server.WaitForRequests(before + 1));
        Settle();
        const std::string target = m_server.Targets().back();
        EXPECT_EQ(target.rfind("/send.php?", 0), 0u) << target;
        Pairs expected = {{"username", "0912000111"}, {"password", "pa&ss=1"}, {"type", c.scheduled ? "dlv" : "now"},
                          {"encoding", "big5"}, {"mobile", "0988777666"}, {"message", message}};
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(DecodeQuery(target), expected);
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(MobileSMSTest, TheOutcomeShowsOnlyWhenAskedAndAFailureStopsTheSending)
{
    struct tagCASE {
        int status;
        BOOL show;
        std::vector<std::string> boxes;
        BOOL allowed;
    } const kCases[] = {
        {200, TRUE, {"簡訊已送出"}, TRUE},
        {200, FALSE, {}, TRUE},
        {404, TRUE, {"發送失敗，請檢查: 未找到"}, FALSE},
        {404, FALSE, {}, FALSE},
        {500, TRUE, {"發送失敗，請檢查: 連接失敗"}, FALSE},
    };
    for (const tagCASE& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.status << " show " << c.show);
        GetRecordingUiSink().Clear();
        // A failure in the case before has turned sending off.
        CMobileSMS::AllowSending();
        Answer(c.status, Utf8ToCp950("簡訊已送出"));
        CMobileSMS(m_settings).Send("0988777666", "text", c.show, FALSE, 0);
        Settle();
        // Hiding the outcome hides only the box: a 404 with show FALSE still stops the sending.
        EXPECT_EQ(Boxes(), c.boxes);
        EXPECT_EQ(CMobileSMS::IsSendingAllowed(), c.allowed);
        EXPECT_EQ(CMobileSMS::GetLastRequestTime(), LocalTime(2024, 3, 15, 10));
    }
}

TEST_F(MobileSMSTest, WithoutAUsableGatewayNothingIsSentAndTheFailureSaysWhy)
{
    struct tagCASE {
        const char* gateway;
        const char* box;
    } const kCases[] = {
        {"", "發送失敗，請檢查: 未設定簡訊閘道"},
        {"127.0.0.1/evil.php?x=", "發送失敗，請檢查: 簡訊閘道須為主機名稱，可加「:埠號」"},
        {"user@127.0.0.1", "發送失敗，請檢查: 簡訊閘道須為主機名稱，可加「:埠號」"},
    };
    // A path or a user name in the gateway is refused before a request is made; a host name with
    // an optional port is the accepted form.
    for (const tagCASE& c : kCases) {
        SCOPED_TRACE(c.gateway);
        GetRecordingUiSink().Clear();
        CMobileSMS::AllowSending();
        m_settings.strGateway = c.gateway;
        CMobileSMS(m_settings).Send("0988777666", "text", TRUE, FALSE, 0);
        Settle();
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.box});
        EXPECT_FALSE(CMobileSMS::IsSendingAllowed());
    }
    EXPECT_TRUE(m_server.Targets().empty());
}

TEST_F(MobileSMSTest, AfterAFailedAlertTheAlertsWaitAMinuteBeforeSendingAgain)
{
    Answer(404, "");
    CMobileSMS sender(m_settings);
    ASSERT_TRUE(sender.SendAlert("2330 台積電:漲停 600.000"));
    Settle();
    ASSERT_FALSE(CMobileSMS::IsSendingAllowed());
    m_clock.Set(LocalTime(2024, 3, 15, 10, 1, 0));  // 60 s after the failure
    EXPECT_FALSE(sender.SendAlert("second"));
    Settle();
    EXPECT_EQ(m_server.Targets().size(), 1u);
    Answer(200, "OK");
    // The wait has to exceed 60 s: at 10:01:00 exactly 60 have passed since the failure at
    // 10:00:00 and the alert is dropped, at 10:01:01 it is 61 and the alert goes out.
    m_clock.Set(LocalTime(2024, 3, 15, 10, 1, 1));
    EXPECT_TRUE(sender.SendAlert("third"));
    Settle();
    ASSERT_EQ(m_server.Targets().size(), 2u);
    // Index 4 is the fifth pair, after username, password, type and encoding.
    EXPECT_EQ(DecodeQuery(m_server.Targets().back())[4], (std::pair<std::string, std::string>("mobile", "0933444555")));
    EXPECT_TRUE(CMobileSMS::IsSendingAllowed());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(MobileSMSTest, AlertsSendNothingWhileTheirSwitchIsOffOrTheyHaveNoNumber)
{
    for (const auto& [sendAlert, number] : {std::pair<int, std::string>{0, "0933444555"}, {1, ""}}) {
        m_settings.bSendAlert = sendAlert;
        m_settings.strAlertSendTo = number;
        EXPECT_FALSE(CMobileSMS(m_settings).SendAlert("text"));
    }
    Settle();
    EXPECT_TRUE(m_server.Targets().empty());
}

}  // namespace
