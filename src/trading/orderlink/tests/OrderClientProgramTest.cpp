// The manager with the tests' order client, started as the program starts its client: from the
// installation's Plugins/OrderPlugin folder, over the real channel.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "AutoTradeTestSupport.h"
#include "foundation/FileHelpers.h"
#include "foundation/tests/TestFolder.h"
#include "platform/sys/Process.h"

namespace {

namespace fs = std::filesystem;

const std::string kLoadDll = R"(<WISPTRADER><Order action="LoadDll" value="Y"/></WISPTRADER>)";
const std::string kUpdateWnd = R"(<WISPTRADER><Order action="UpdateWnd"/></WISPTRADER>)";

struct tagLINE {
    int nCode;
    int nLength;
    std::string strText;
    bool operator==(const tagLINE&) const = default;
};

std::ostream& operator<<(std::ostream& out, const tagLINE& line)
{
    return out << line.nCode << ' ' << line.nLength << ' ' << line.strText;
}

tagLINE Sent(const std::string& text, int code = kToClientCode)
{
    return {code, static_cast<int>(text.size()) + 312, text};
}

// A 1001 payload whose head declares `declared` bytes, followed by the text.
std::string Raw(int declared, const std::string& text)
{
    return "raw 1001 " + std::to_string(declared) + " " + text;
}

// An UpdateWnd message padded to exactly `bytes` bytes.
std::string PaddedUpdateWnd(std::size_t bytes)
{
    const std::string head = R"(<WISPTRADER><Order action="UpdateWnd" pad=")";
    const std::string tail = R"("/></WISPTRADER>)";
    return head + std::string(bytes - head.size() - tail.size(), 'p') + tail;
}

class COrderClientProgramTest : public ::testing::Test {
protected:
    COrderClientProgramTest()
    {
        fs::create_directories(ClientFolder());
        fs::copy_file(LWORDERLINK_CLIENT, ClientFolder() / "client");
        SetAppDir(m_install.Path());
        m_manager.SetHost(&m_host);
        m_manager.SetNearMonth(7);
        GetRecordingUiSink().Clear();
    }
    ~COrderClientProgramTest() override
    {
        m_manager.Shutdown();
        SetAppDir("");
    }

    fs::path ClientFolder() const { return fs::path(m_install.Path()) / "Plugins" / "OrderPlugin"; }
    void Script(const std::vector<std::string>& lines, const fs::path& folder)
    {
        std::ofstream script(folder / "script.txt");
        for (const std::string& line : lines)
            script << line << '\n';
    }
    std::vector<tagLINE> Received()
    {
        std::vector<tagLINE> lines;
        std::ifstream file(ClientFolder() / "received.txt", std::ios::binary);
        std::string line;
        while (std::getline(file, line)) {
            std::istringstream fields(line);
            tagLINE parsed{};
            fields >> parsed.nCode >> parsed.nLength;
            std::getline(fields >> std::ws, parsed.strText);
            lines.push_back(parsed);
        }
        return lines;
    }
    bool ReceivedCount(std::size_t count)
    {
        return PumpUntil([&] { return Received().size() >= count; });
    }
    bool Ends(DWORD pid)
    {
        return PumpUntil([&] { return !CProcess::IsAlive(pid); });
    }

    CTestFolder m_install;
    CFakeAutoTradeHost m_host;
    PLUG_AUTOTRADE m_manager;
};

// A client speaks once it was greeted: what it sends before the program knows its process id
// is not taken.

// Started, the client gets its right level and two show requests; its LoadDll brings the
// start sequence in order; the shutdown ends it with the quit notice.
TEST_F(COrderClientProgramTest, TheStartedClientIsGreetedThenGetsTheStartSequenceAndTheQuit)
{
    Script({"wait 3", "send " + kLoadDll, "wait 8"}, ClientFolder());
    EXPECT_EQ(m_manager.StartOrderClient(1, std::string()), -1) << "a start answers -1";
    ASSERT_TRUE(m_manager.IsRunning());
    const DWORD pid = m_manager.GetClientPid();
    ASSERT_TRUE(ReceivedCount(8));
    m_manager.Shutdown();
    ASSERT_TRUE(Ends(pid));
    EXPECT_EQ(Received(), (std::vector<tagLINE>{Sent(FormatRightLevel(2)), Sent(FormatSpiritShow()), Sent(FormatSpiritShow()),
                                                Sent(FormatUserInfo("trader", "pa\"ss<1>")),
                                                Sent(FormatTimeZone(GetTimeZoneHours())), Sent(FormatRightLevel(2)),
                                                Sent(DefaultCurMonth()), Sent(FormatSpiritShow()),
                                                Sent(kQuitText, kQuitCode)}));
    EXPECT_TRUE(GetRecordingUiSink().Calls().empty());
}

TEST_F(COrderClientProgramTest, AKilledClientLosesItsLinksAtTheNextWatch)
{
    m_host.AddView("TFFITX1", {Group(0, 5, "Trend", "BUY:C>O;", {{"BUY", 1.0f}})});
    Script({"wait 3", "send " + kLoadDll, "send <WISPTRADER><Order action=\"Login\" value=\"T\"/></WISPTRADER>",
            R"(send <WISPTRADER><Order action="LookStrategyConn" ID="4" posname="BUY" stkLabel="TFFITX1"/></WISPTRADER>)",
            "wait 12", "die"},
           ClientFolder());
    ASSERT_EQ(m_manager.StartOrderClient(1, std::string()), -1);
    const DWORD pid = m_manager.GetClientPid();
    ASSERT_TRUE(PumpUntil([&] { return m_manager.GetLinks().size() == 1; }));
    m_manager.WatchClient();
    ASSERT_EQ(m_manager.GetLinks().size(), 1u) << "a running client keeps its links";
    ASSERT_EQ(m_manager.StartOrderClient(0, "<WISPTRADER/>"), 0);  // its twelfth message: now it dies
    ASSERT_TRUE(Ends(pid));
    // Its threads may still be going for a moment after the process counts as ended.
    EXPECT_TRUE(PumpUntil([&] {
        m_manager.WatchClient();
        return m_manager.GetLinks().empty();
    }));
    EXPECT_FALSE(m_manager.IsRunning());
    EXPECT_EQ(Received().back(), Sent("<WISPTRADER/>"));
}

// A 299-byte text is handled, 300 bytes, a payload shorter than it says and one from another
// process of the user are dropped.
TEST_F(COrderClientProgramTest, OnlyWhatTheStartedClientSendsWithinTheLimitsIsHandled)
{
    Script({"wait 3", Raw(299, PaddedUpdateWnd(299)), Raw(300, PaddedUpdateWnd(300)), Raw(40, kUpdateWnd.substr(0, 30)),
            "send " + kUpdateWnd},
           ClientFolder());
    ASSERT_EQ(m_manager.StartOrderClient(1, std::string()), -1);
    ASSERT_TRUE(PumpUntil([&] { return m_host.m_nRedraws == 2; }));
    const fs::path strangerFolder = fs::path(m_install.Path()) / "stranger";
    fs::create_directories(strangerFolder);
    Script({"send " + kUpdateWnd, "exit"}, strangerFolder);
    CProcess stranger;
    ASSERT_TRUE(stranger.Start({LWORDERLINK_CLIENT, std::to_string(GetCurrentProcessId()), "4"}, strangerFolder.string()));
    ASSERT_TRUE(stranger.Wait(20000));
    EXPECT_EQ(stranger.GetExitCode(), 0u);
    PumpUntil([] { return false; }, 500);
    EXPECT_EQ(m_host.m_nRedraws, 2);
}

}  // namespace
