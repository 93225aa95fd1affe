/*
 * Drives the frame's close through window messages and checks which steps run, in what order and
 * how often. The fixture hangs recorders on the shut-down hooks, so m_steps reads as a log that
 * ends in "window" once a close is complete, while m_commands keeps the numbers of the commands
 * meant for the driver. A modal hook answers dialogs and the recording sink answers message boxes,
 * so a test sets its answers before it sends the message. A close while receiving takes two
 * messages: WM_CLOSE asks the driver, and the disconnect command that follows finishes it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BaseObject/SessionTime.h"
#include "BaseObject/StkMarket.h"
#include "FrameTestSupport.h"
#include "app/MarketInfos.h"
#include "drawing/StkDrawObjects.h"
#include "history/CloseOfDay.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBoxDlg.h"
#include "quotedriver/DriverMarket.h"
#include "quotedriver/DriverProtocol.h"
#include "quotedriver/StkDataDriverStore.h"
#include "settings/OptionSlots.h"
#include "settings/SystemOptions.h"
#include "widgets/TimeOutDlg.h"

namespace {

constexpr int kWednesday = 20240306;
constexpr int kSunday = 20240310;

// A view that is busy until told otherwise.
class CBusyList : public CFakeQuoteList {
public:
    bool CanCloseNow() override { return !busy; }
    bool busy = true;
};

class MainFrameCloseTest : public FrameCoreTest {
protected:
    MainFrameCloseTest()
    {
        CTestWallClock::Now() = MakeTime(kWednesday, 100000);
        m_definitions.Infos = m_store.Rows();
        m_link->SetStore(&m_driverStore);
        // Only the leading four bytes are kept; memcpy reads them whatever the alignment of the
        // buffer.
        m_packets->SetCommandTap([this](const DriverBytes& command, BOOL) {
            std::int32_t number = 0;
            std::memcpy(&number, command.data(), sizeof number);
            m_commands.push_back(number);
        });
        m_core.CloseSteps().saves.Join("tests: layout", 0, [this] { m_steps.push_back("layout"); });
        // The recorder stands in for the real closing of the window, so the frame survives and one
        // test can close it several times.
        m_core.CloseSteps().closeWindow = [this] { m_steps.push_back("window"); };
        m_core.Entries().shutdownAutoTrade.Join("tests", 0, [this] { m_steps.push_back("auto-trade"); });
        m_core.Entries().unloadPlugins.Join("tests", 0, [this] { m_steps.push_back("plug-ins"); });
        SetOptionValue(EOption::AskBeforeExit, 1);
        // Every modal dialog ends at once with m_exitAnswer, but only a CTimeOutDlg counts as the
        // exit question.
        m_previousHook = CDialog::SetModalHook([this](CDialog& dialog) {
            if (dynamic_cast<CTimeOutDlg*>(&dialog)) ++m_exitQuestions;
            dialog.EndDialog(m_exitAnswer);
        });
        m_savedArchive = g_Options.DataArchive;
    }
    ~MainFrameCloseTest() override
    {
        // The hook and the close-of-day entry are global and capture objects of the test, so they
        // are replaced before those objects die. The link likewise must let go of m_driverStore, a
        // member of this class.
        CDialog::SetModalHook(m_previousHook);
        g_Options.DataArchive = m_savedArchive;
        SetCloseOfDayEntry({});
        m_link->SetStore(nullptr);
        GetRecordingUiSink().SetMessageBoxAnswer(0);
    }
    void Close() { Send(WM_CLOSE); }
    // Looks at the last step alone, so a step that ran after the window closed would make this
    // false.
    bool Closed() const { return !m_steps.empty() && m_steps.back() == "window"; }

    CTestWallClock m_clock;
    CMarketInfos m_definitions;
    CStkDataDriverStore m_driverStore{*m_store, m_definitions};
    std::vector<std::int32_t> m_commands;
    std::vector<std::string> m_steps;
    int m_exitQuestions = 0;
    int m_exitAnswer = IDOK;
    CDialog::ModalHook m_previousHook;
    tagDATA_ARCHIVE_OPTIONS m_savedArchive;
};

TEST_F(MainFrameCloseTest, ClosingWhileNotReceivingRunsInOneGo)
{
    // The clock timer has to run first, or its elapse of 0 after the close would prove nothing.
    m_core.StartTimers();
    Close();
    EXPECT_EQ(m_exitQuestions, 1);
    EXPECT_EQ(m_steps, (std::vector<std::string>{"auto-trade", "plug-ins", "layout", "window"}));
    EXPECT_EQ(GetTimerElapse(m_wnd.GetSafeHwnd(), CMainFrameCore::kClockTimer), 0u);
    EXPECT_TRUE(m_commands.empty());
}

TEST_F(MainFrameCloseTest, NoToTheExitQuestionKeepsEverythingRunning)
{
    // A refused exit question leaves no trace: the next close asks again, which makes two
    // questions in all.
    m_exitAnswer = IDCANCEL;
    Close();
    EXPECT_TRUE(m_steps.empty());
    m_exitAnswer = IDOK;
    Close();
    EXPECT_EQ(m_exitQuestions, 2);
    EXPECT_TRUE(Closed());
}

TEST_F(MainFrameCloseTest, ClosingWhileReceivingStopsTheLinkFirstAndEndsAfterTheDriversAnswer)
{
    // Marks the link as receiving without a driver. The close then only sends the download query
    // and sets m_bExitAfterStop; no shut-down step may run before the answer.
    m_link->m_bReceiving = 1;
    Close();
    EXPECT_EQ(m_commands, std::vector<std::int32_t>{DRV_CMD_DOWNLOAD_QUERY});
    EXPECT_EQ(m_link->m_bExitAfterStop, 1);
    EXPECT_TRUE(m_steps.empty());

    // The timers stand still meanwhile; the driver's answer comes as the stop command again.
    m_link->m_bDownloading = 0;
    Send(WM_COMMAND, CMainFrameCore::kDisconnectCommand);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(m_exitQuestions, 1);
    EXPECT_EQ(m_commands, (std::vector<std::int32_t>{DRV_CMD_DOWNLOAD_QUERY, DRV_CMD_STOP}));
    EXPECT_EQ(m_link->m_bExitAfterStop, 0);
    // Shut down once, by the close; the stop of the close does not.
    EXPECT_EQ(std::count(m_steps.begin(), m_steps.end(), "auto-trade"), 1);
}

TEST_F(MainFrameCloseTest, NoToTheDownloadQuestionAbandonsTheCloseAndTheNextCloseAsksNoMore)
{
    m_link->m_bReceiving = 1;
    Close();
    // With a download under way the stop asks first. No clears m_bExitAfterStop and leaves the
    // link receiving.
    m_link->m_bDownloading = 1;
    GetRecordingUiSink().SetMessageBoxAnswer(IDNO);
    Send(WM_COMMAND, CMainFrameCore::kDisconnectCommand);
    EXPECT_TRUE(m_steps.empty());
    EXPECT_EQ(m_link->m_bExitAfterStop, 0);
    EXPECT_EQ(m_link->m_bReceiving, 1);

    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    Close();
    // The exit question was answered by the first close and is not put again, so the count stays
    // at 1.
    EXPECT_EQ(m_exitQuestions, 1);
    Send(WM_COMMAND, CMainFrameCore::kDisconnectCommand);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(std::count(m_steps.begin(), m_steps.end(), "auto-trade"), 1);
}

TEST_F(MainFrameCloseTest, ABusyViewPutsTheCloseOffAndAnExitRequestAsksNothing)
{
    // A busy view is found before the exit question is asked, hence no questions at the end.
    // WM_CLOSE and WM_EXIT_REQUEST each start a retry timer of their own.
    CBusyList& list = MakeView<CBusyList>();
    Close();
    EXPECT_EQ(GetTimerElapse(m_wnd.GetSafeHwnd(), CMainFrameCore::kCloseRetryTimer), CMainFrameCore::kCloseRetry);
    Send(WM_EXIT_REQUEST);
    EXPECT_EQ(GetTimerElapse(m_wnd.GetSafeHwnd(), CMainFrameCore::kExitRetryTimer), CMainFrameCore::kCloseRetry);
    EXPECT_TRUE(m_steps.empty());
    list.busy = false;
    Send(WM_TIMER, CMainFrameCore::kExitRetryTimer);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(m_exitQuestions, 0);
    EXPECT_EQ(GetTimerElapse(m_wnd.GetSafeHwnd(), CMainFrameCore::kExitRetryTimer), 0u);
}

TEST_F(MainFrameCloseTest, AnExitRequestInsideADialogEndsItFirstAndTheCloseRunsOutsideIt)
{
    CMessageBoxDlg box("資料已更新", "", MB_OKCANCEL);
    bool closedInside = true;
    bool boxEnded = false;
    // Replaces the fixture's hook and never ends the box itself, so the IDCANCEL that DoModal
    // returns can only come from the exit request.
    CDialog::SetModalHook([&](CDialog& dialog) {
        ASSERT_EQ(&dialog, &box);
        Send(WM_EXIT_REQUEST);  // as the terminal's Ctrl+C arrives while the box waits
        closedInside = !m_steps.empty();
        boxEnded = CDialog::GetInnermostModal() == nullptr;
    });
    EXPECT_EQ(box.DoModal(), IDCANCEL);
    EXPECT_FALSE(closedInside);
    EXPECT_TRUE(boxEnded);
    EXPECT_EQ(GetTimerElapse(m_wnd.GetSafeHwnd(), CMainFrameCore::kExitRetryTimer), CMainFrameCore::kCloseRetry);
    // A close asked for meanwhile waits for the loop outside too.
    Send(WM_TIMER, CMainFrameCore::kExitRetryTimer);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(m_steps, (std::vector<std::string>{"auto-trade", "plug-ins", "layout", "window"}));
    EXPECT_EQ(m_exitQuestions, 0);
}

TEST_F(MainFrameCloseTest, RequestsThatArriveWhileTheCloseRunsLeaveItAsItIs)
{
    // The step is replaced under its own name by one that asks for the close again from inside. If
    // the nested requests ran the steps, this one would call itself without end; the log shows
    // each step once.
    m_core.CloseSteps().saves.Leave("tests: layout");
    m_core.CloseSteps().saves.Join("tests: layout", 0, [this] {
        m_steps.push_back("layout");
        Send(WM_EXIT_REQUEST);
        Close();
    });
    Send(WM_EXIT_REQUEST);
    EXPECT_EQ(m_steps, (std::vector<std::string>{"auto-trade", "plug-ins", "layout", "window"}));
}

TEST_F(MainFrameCloseTest, TheCloseOfDayAtExitRunsOnWeekdaysForListedMarketsPastTheirClose)
{
    SetOptionValue(EOption::OfferCloseOnExit, 1);
    CStkMarket& tw = m_store.Market("TW");
    const StkHandle index = AddStk("TW", "1000");
    tw.SetIndexStk(index);
    // Puts the index at the last minute of its session, so that TW counts as traded to the end.
    index->GetReport().fMinutes = static_cast<float>(tw.GetTradeTime()->nTotalMinutes);
    tagDRV_FEED_STATE& feed = m_driverStore.FindDriverMarket("TW")->FeedState();
    std::vector<std::string> closed;
    SetCloseOfDayEntry([&](CStkMarket& market, time32_t, const tagCLOSE_SAVE&) {
        closed.push_back(market.GetMarketCode());
        return true;
    });
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    // Every market's last session ends at 13:30.
    const struct {
        // Dates are yyyymmdd and times hhmmss. 133459 is 299 s after the 13:30 close, one second
        // short of the 300 s needed.
        int date, time;
        bool quotesReceived;
        const char* markets;
        std::vector<std::string> closed;
    } cases[] = {
        {kWednesday, 140000, true, "", {"TW", "TF", "UI"}},
        {kSunday, 140000, true, "", {}},
        {kWednesday, 140000, false, "", {}},  // no new real-time data
        {kWednesday, 140000, true, "TW;TO", {"TW"}},
        {kWednesday, 133459, true, "", {}},  // less than 300 s after the close
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.date) + " " + std::to_string(c.time) + " " + c.markets);
        CTestWallClock::Now() = MakeTime(c.date, c.time);
        // The cases share one store, so close marks left by one case would carry into the next.
        for (int i = 0; i < m_store->GetMarketArraySize(); ++i) m_store->GetMarket(i)->ClearCloseMarks();
        // Only TW's flag is set, yet the first case closes TF and UI as well.
        feed.bChangeFlag2 = c.quotesReceived;
        g_Options.DataArchive.strMarkets = c.markets;
        closed.clear();
        m_steps.clear();
        Close();
        EXPECT_TRUE(Closed());
        EXPECT_EQ(closed, c.closed);
    }
}

}  // namespace

TEST_F(MainFrameCloseTest, TheCloseSavesChangedDrawingsAndTheirDefaults)
{
    CInstalledObject<CStkDrawObjects> drawings;
    drawings->SetFolder(m_install.Path() + "/");
    drawings->SetStkData(&*m_store);
    const StkHandle stk = AddStk("TW", "2330");
    drawings->AddDrawing(stk, 8, "K", drawings->CreateDrawObject(DRAW_SEGMENT));
    drawings->SetDefaultParams(CDrawObject(DRAW_SEGMENT));
    Close();
    ASSERT_TRUE(Closed());
    EXPECT_EQ(drawings->m_bModified, 0);
    EXPECT_EQ(drawings->m_bParamsModified, 0);
    // A second object reads the same folder, so what it finds must have come from the files the
    // close wrote.
    CStkDrawObjects reread;
    reread.SetFolder(m_install.Path() + "/");
    reread.SetStkData(&*m_store);
    ASSERT_TRUE(reread.LoadParams());
    ASSERT_TRUE(reread.Load(TRUE));
    ASSERT_EQ(reread.GetListCount(), 1);
    EXPECT_EQ(reread.GetList(0)->m_stk, stk);
    EXPECT_NE(reread.FindParam(DRAW_SEGMENT), nullptr);
}
