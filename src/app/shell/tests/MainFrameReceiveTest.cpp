/*
 * Drives the frame core with window messages and hand-built driver packets, without a real driver,
 * and checks what comes out. The fixture taps the commands meant for the driver and keeps their
 * numbers, while fake panes and a recording sink hold the status texts and message boxes. A test
 * usually sets the link's state, sends a message or packet and compares these records; what the
 * core posts shows only after the queue is pumped. The application folder and tick source are
 * global, so the fixture resets them at the end. The tables of market and data kind names are
 * checked directly.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FrameTestSupport.h"
#include "app/shell/StatusNames.h"
#include "foundation/FileHelpers.h"
#include "platform/base/CodePage.h"
#include "platform/sys/RecordingUiSink.h"
#include "quotedriver/DriverPackets.h"
#include "quotedriver/DriverProtocol.h"

namespace {

namespace fs = std::filesystem;

// A static behind a function, so that a tick source without captures can read it. The value
// outlives a test, so a test that uses it sets it first.
ULONGLONG& Ticks()
{
    static ULONGLONG ticks = 0;
    return ticks;
}

// A data packet of the type with an empty header and no records, as the packet window hands it on.
tagDRV_PACKET EmptyPacket(int type, std::vector<BYTE>& bytes)
{
    // Four bytes of type, then a zeroed header. The bytes live in the caller's vector, so they
    // outlast this call for as long as the packet is used.
    bytes.assign(4 + sizeof(tagDRV_DATA), 0);
    std::memcpy(bytes.data(), &type, sizeof type);
    return CStkDrvData::MakePacket(bytes.data(), static_cast<int>(bytes.size()));
}

class MainFrameReceiveTest : public FrameCoreTest {
protected:
    MainFrameReceiveTest()
    {
        m_core.SetStatusPanes(&m_panes);
        // A command starts with its number as a 32-bit integer; the rest is ignored. It is copied
        // out because the bytes need not be aligned for an integer.
        m_packets->SetCommandTap([this](const DriverBytes& command, BOOL) {
            std::int32_t number = 0;
            std::memcpy(&number, command.data(), sizeof number);
            m_commands.push_back(number);
        });
        SetAppDir(m_install.Path());
    }
    ~MainFrameReceiveTest() override
    {
        SetAppDir("");
        SetTickSource(nullptr);
    }
    void Command(UINT id) { Send(WM_COMMAND, id); }
    // A running total since the sink was last cleared, so later checks in a test count the earlier
    // boxes too.
    int Boxes() const
    {
        int n = 0;
        for (const auto& call : GetRecordingUiSink().Calls()) n += call.kind == CRecordingUiSink::Kind::MessageBox ? 1 : 0;
        return n;
    }

    CFakePanes m_panes;
    std::vector<std::int32_t> m_commands;
};

TEST_F(MainFrameReceiveTest, AStopFirstAsksWhetherTheDriverDownloadsAndItsAnswerStopsTheLink)
{
    m_link->m_bReceiving = 1;
    // The first command only sends the question and starts the wait timer; receiving stays on
    // until the answer comes or the timer fires.
    Command(CMainFrameCore::kDisconnectCommand);
    EXPECT_EQ(m_commands, std::vector<std::int32_t>{DRV_CMD_DOWNLOAD_QUERY});
    EXPECT_EQ(m_link->m_bReceiving, 1);
    EXPECT_NE(GetTimerElapse(m_wnd.GetSafeHwnd(), CMainFrameCore::kStopWatchTimer), 0u);

    // The driver's answer: not downloading, and the command again.
    m_link->m_bDownloading = 0;
    // With the answer in, the same command now sends the stop, and it must also end the timer, or
    // the wait would fire after the link has stopped.
    Command(CMainFrameCore::kDisconnectCommand);
    EXPECT_EQ(m_link->m_bReceiving, 0);
    EXPECT_EQ(m_commands, (std::vector<std::int32_t>{DRV_CMD_DOWNLOAD_QUERY, DRV_CMD_STOP}));
    EXPECT_EQ(m_panes.receive, -1);
    EXPECT_EQ(GetTimerElapse(m_wnd.GetSafeHwnd(), CMainFrameCore::kStopWatchTimer), 0u);
    EXPECT_EQ(Boxes(), 0);
}

TEST_F(MainFrameReceiveTest, AStopTheDriverNeverAnswersGoesOnAfterItsWait)
{
    m_link->m_bReceiving = 1;
    // An old answer of "downloading" must not block the stop, since only a reply to this question
    // counts.
    m_link->m_bDownloading = 1;  // as it said last time
    Command(CMainFrameCore::kDisconnectCommand);
    // The timer's message is sent by hand, so the test does not wait for the real interval.
    Send(WM_TIMER, CMainFrameCore::kStopWatchTimer);
    EXPECT_EQ(m_link->m_bReceiving, 0);
    EXPECT_EQ(Boxes(), 0);  // silence is not "still downloading"
}

TEST_F(MainFrameReceiveTest, AQuoteServerFailureIsAskedAboutOnceInFiveSeconds)
{
    SetTickSource([] { return Ticks(); });
    Ticks() = 1'000'000;
    m_link->m_bReceiving = 1;
    GetRecordingUiSink().SetMessageBoxAnswer(IDRETRY);
    Send(WM_QUOTE_SERVER_FAILED);
    // Asked at 1,000,000; at 1,004,000 only 4 seconds have passed and nothing is asked; at
    // 1,005,500 it is 5.5 seconds and the second box comes.
    Ticks() += 4000;
    Send(WM_QUOTE_SERVER_FAILED);
    EXPECT_EQ(Boxes(), 1);
    Ticks() += 1500;
    Send(WM_QUOTE_SERVER_FAILED);
    EXPECT_EQ(Boxes(), 2);
    EXPECT_EQ(m_core.GetFailPromptChoice(), 1);

    // Cancel stops receiving; not receiving, nothing is asked.
    GetRecordingUiSink().SetMessageBoxAnswer(IDCANCEL);
    Ticks() += 6000;
    Send(WM_QUOTE_SERVER_FAILED);
    EXPECT_EQ(m_core.GetFailPromptChoice(), 0);
    // Cancel takes the same way as the stop command: the driver is first asked whether it
    // downloads. Receiving is therefore still on, and the next line switches it off by hand.
    EXPECT_EQ(m_commands, std::vector<std::int32_t>{DRV_CMD_DOWNLOAD_QUERY});
    m_link->m_bReceiving = 0;
    Ticks() += 6000;
    Send(WM_QUOTE_SERVER_FAILED);
    // Six seconds have passed again, so it is the receiving state and not the interval that keeps
    // the fourth box away.
    EXPECT_EQ(Boxes(), 3);
    // The sink is shared, so the answer is put back for the tests that follow.
    GetRecordingUiSink().SetMessageBoxAnswer(0);
}

TEST_F(MainFrameReceiveTest, QuoteNoticesNameTheLastChangeAndFileNoticesBlinkTheReceivePane)
{
    m_link->m_szLastChangeName = "台積電";
    // The rows build on each other. File notices leave the text of the last quote in pane 3, and
    // the receive pane goes 1, 0, 1 as each one flips it; quotes set it to -2.
    const struct {
        int type;
        int sign;
        const char* status;  // pane 3 afterwards
        int receive;         // pane 2 afterwards
    } cases[] = {
        {DRV_PKT_QUOTE_DATA, 1, "台積電↑", -2},
        {DRV_PKT_V6_QUOTE, -1, "台積電↓", -2},
        {DRV_PKT_QUOTE_DATA, 0, "台積電 =", -2},
        {DRV_PKT_FILE_DATA, 1, "台積電 =", 1},
        {DRV_PKT_V6_FILE, 1, "台積電 =", 0},
        {DRV_PKT_OWN_DATA, 1, "台積電 =", 1},
    };
    std::vector<bool> counted;
    m_core.Entries().updateQuoteCount.Join("tests", 0, [&](bool quote) { counted.push_back(quote); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        m_link->m_nLastChangeSign = c.sign;
        std::vector<BYTE> bytes;
        EXPECT_EQ(m_core.OnDriverNotify(EmptyPacket(c.type, bytes)), 1);
        EXPECT_EQ(m_panes.status, c.status);
        EXPECT_EQ(m_panes.receive, c.receive);
    }
    // Every notice is counted, with true for the three quotes and false for the three others.
    EXPECT_EQ(counted, (std::vector<bool>{true, true, true, false, false, false}));
    EXPECT_EQ(m_link->m_bQuoteLogin, 1);
}

TEST_F(MainFrameReceiveTest, TheLoginKeepsTheUserAndHoldsThePasswordUntilReceivingStops)
{
    // The packet has the type in bytes 0 to 3, the user from byte 4 and the password from byte 29.
    // The zero fill ends both texts.
    std::vector<BYTE> bytes(4 + 64, 0);
    const std::int32_t type = 301;
    std::memcpy(bytes.data(), &type, sizeof type);
    // The name travels in code page 950, two bytes a character here, and must come back from the
    // login as UTF-8.
    const std::string user = Utf8ToCp950("王小明");
    std::memcpy(bytes.data() + 4, user.data(), user.size());
    std::memcpy(bytes.data() + 4 + 25, "s3cret", 6);
    EXPECT_EQ(m_core.OnDriverNotify(CStkDrvData::MakePacket(bytes.data(), static_cast<int>(bytes.size()))), 1);
    EXPECT_EQ(m_login->GetLastLoginUser(), "王小明");
    EXPECT_EQ(m_login->GetPassword(), "s3cret");
    m_link->m_bReceiving = 1;
    // Two commands, because the first only asks about downloads and the second stops. The password
    // goes with the stop; the user's name stays.
    Command(CMainFrameCore::kDisconnectCommand);
    Command(CMainFrameCore::kDisconnectCommand);
    EXPECT_EQ(m_link->m_bReceiving, 0);
    EXPECT_EQ(m_login->GetPassword(), "");
    EXPECT_EQ(m_login->GetLastLoginUser(), "王小明");
}

TEST_F(MainFrameReceiveTest, InstallProgressShowsItsPercentAndTheDoneTextOnce)
{
    // Progress is held in tenths of a percent, so 375 shows as 37.5%.
    m_progress->Set({"TW", 4, 375});
    Send(WM_FRAME_STATUS, 3);
    EXPECT_EQ(m_core.GetInstallText(), "【匯入-> 上市-日K線: 37.5%】");
    Send(WM_FRAME_STATUS, 3);  // nothing changed since
    EXPECT_EQ(m_core.GetInstallText(), "【匯入-> 上市-日K線: 37.5%】");
    // The kind's name goes by the low byte: 0x106 reads as kind 6, just as 0x104 below has the
    // name of kind 4.
    m_progress->Set({"TO", 0x106, CInstallProgress::kDone});
    Send(WM_FRAME_STATUS, 3);
    EXPECT_EQ(m_core.GetInstallText(), "【匯入-> 上櫃-除權數據: 100%】");
    // The done text stays until the notice the frame posted to itself is handled, and that one
    // clears it.
    PumpPosted();  // the notice the frame posted itself
    EXPECT_EQ(m_core.GetInstallText(), "");
    EXPECT_EQ(m_panes.boardRepaints, 4);

    m_link->m_strDownloadStatus = "下載中";
    Send(WM_FRAME_STATUS, 2);
    EXPECT_EQ(m_core.GetDownloadText(), "下載中");
}

TEST(StatusNames, MarketsAndDataKinds)
{
    // Lower case is accepted, and a code without a name of its own, such as HK or the empty one,
    // comes back as it is.
    const std::pair<const char*, const char*> markets[] = {
        {"TW", "上市"}, {"to", "上櫃"}, {"TF", "期貨"}, {"OP", "選權"}, {"SF", "摩臺"},
        {"ID", "國際指數"}, {"WH", "外匯"}, {"00", "綜合"}, {"HK", "HK"}, {"", ""},
    };
    for (const auto& [code, name] : markets) EXPECT_EQ(MarketCodeToName(code), name) << code;
    const std::pair<int, const char*> kinds[] = {
        {1, "分筆數據"},   {2, "1分鐘K線"},   {3, "5分鐘K線"},     {4, "日K線"},        {5, "財務數據"},
        {6, "除權數據"},   {8, "融資融券"},   {9, "三大法人"},     {12, "三大法人"},    {10, "外資數據"},
        {11, "主力進出"},  {13, "大額交易人"}, {14, "集保庫存"},   {15, "當沖數據"},    {20, "月營收"},
        {21, "季績效"},    {22, "行事曆"},    {23, "基本資料"},    {24, "分紅派息"},    {25, "董監事公司派"},
        {26, "借券數據"},  {27, "增減資"},    {50, "分類板塊"},    {51, "臺灣經濟數據"}, {52, "美國經濟數據"},
        {80, "主力券商"},  {81, "官股券商"},  {0x104, "日K線"},    {16, "未知"},        {0, "未知"},
    };
    for (const auto& [kind, name] : kinds) EXPECT_EQ(DataKindToName(kind), name) << kind;
    EXPECT_FALSE(DataKindToName(7).empty());
}

TEST_F(MainFrameReceiveTest, ImportRequestsTakeOnlyFilesOfTheDownloadFolder)
{
    const std::string download = m_install.Path() + "/System/download";
    fs::create_directories(download);
    fs::create_directories(m_install.Path() + "/elsewhere");
    auto file = [](const std::string& path) {
        std::ofstream(path) << "bars";
        return path;
    };
    const std::string inside = file(download + "/TW-4.dat");
    const std::string outside = file(m_install.Path() + "/elsewhere/TW-4.dat");
    // The link's own path lies in the download folder but its target does not, so a check of the
    // path's text alone would let it through.
    fs::create_symlink(outside, download + "/link.dat");
    std::vector<std::pair<int, std::string>> imported;
    // Stands in for the importer. Its 7 must come back in the reply, which tells a real import
    // from a refusal's 0.
    m_core.Entries().importDataFile.Join("tests", 0, [&](int kind, const std::string& path, int) {
        imported.emplace_back(kind, path);
        return 7;
    });
    const std::string windowsForm = m_install.Path() + "\\System\\download\\TW-4.dat";
    // The accepted row has to be last: a successful import removes the file that the refused rows
    // expect to find still there.
    const struct {
        int kind;
        std::string path;
        LPARAM reply;
        bool imported;
        bool insideKept;  // the download folder's file afterwards
    } cases[] = {
        {6, inside, 0, false, true},  // a kind the program does not import
        {4, m_install.Path() + "\\System\\download\\..\\..\\elsewhere\\TW-4.dat", 0, false, true},
        {4, outside, 0, false, true},
        {4, download + "/link.dat", 0, false, true},
        {4, download + "/none.dat", 0, false, true},
        {4, windowsForm, 7, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        imported.clear();
        std::vector<BYTE> bytes(4 + 280, 0);
        // Six 32-bit fields fill bytes 0 to 23: type, request number, kind, a 1, then the window
        // and message for the reply. The path starts at byte 24, which leaves 260 of the 284 bytes
        // for it and its ending zero.
        const std::int32_t fields[] = {305, 77, c.kind, 1, static_cast<std::int32_t>(HWNDToId(m_wnd.GetSafeHwnd())),
                                       static_cast<std::int32_t>(WM_USER + 900)};
        std::memcpy(bytes.data(), fields, sizeof fields);
        std::memcpy(bytes.data() + 24, c.path.data(), c.path.size());
        m_wnd.received.clear();
        m_core.OnDriverNotify(CStkDrvData::MakePacket(bytes.data(), static_cast<int>(bytes.size())));
        // The reply is posted, not sent, so it arrives only when the queue is pumped.
        PumpPosted();
        ASSERT_EQ(m_wnd.Count(WM_USER + 900), 1);
        // The request number comes back in wParam, so the asker can match the reply to its
        // request, refused or not.
        EXPECT_EQ(m_wnd.received.back().wParam, 77u);
        EXPECT_EQ(m_wnd.received.back().lParam, c.reply);
        EXPECT_EQ(imported.size(), c.imported ? 1u : 0u);
        EXPECT_EQ(fs::exists(inside), c.insideKept);
    }
    // Neither the path with dots nor the link led to the removal of the file outside the folder.
    EXPECT_TRUE(fs::exists(outside));
}

}  // namespace
