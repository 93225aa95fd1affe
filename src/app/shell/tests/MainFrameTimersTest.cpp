/*
 * Drives the frame core through timer and alert messages sent to its test window, then checks the
 * closed markets, posted messages, timer intervals, status panes and order client texts that
 * result. The fixture puts its own function in place of the close of day and joins the
 * recalculation entry, so both leave a trace in its two lists. Tick moves the fake wall clock and
 * then sends one WM_TIMER, so date rules are tested against the given moment. State kept on the
 * markets outlives a tick, so tests that run several cases on the same day call ClearMarks between
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseObject/SessionTime.h"
#include "BaseObject/StkMarket.h"
#include "FrameTestSupport.h"
#include "history/CloseOfDay.h"
#include "settings/OptionSlots.h"
#include "settings/SystemOptions.h"

namespace {

// Year, month and day in one number. The automatic close test relies on the real day of the week,
// so a replacement date must fall on the same weekday.
constexpr int kWednesday = 20240306;
constexpr int kSaturday = 20240309;

class MainFrameTimersTest : public FrameCoreTest {
protected:
    MainFrameTimersTest()
    {
        // The options are global to the process; the tests overwrite strMarkets, and the
        // destructor puts this copy back.
        m_saved = g_Options.DataArchive;
        // The code is recorded before the result is returned, so a close that is made to fail
        // still counts as an attempt.
        SetCloseOfDayEntry([this](CStkMarket& market, time32_t, const tagCLOSE_SAVE&) {
            m_closed.push_back(market.GetMarketCode());
            return m_closeSucceeds;
        });
        m_core.Entries().recalcExtData.Join("tests", 0, [this](time32_t day) { m_recalcDays.push_back(day); });
    }
    ~MainFrameTimersTest() override
    {
        // The installed function captures this fixture, so it must be gone before the fixture is.
        SetCloseOfDayEntry({});
        g_Options.DataArchive = m_saved;
    }
    void Tick(UINT_PTR timer, int date, int hhmmss)
    {
        // The clock is set before the message, as the handler judges the time while it runs.
        // 135000 means 13:50:00.
        CTestWallClock::Now() = MakeTime(date, hhmmss);
        Send(WM_TIMER, timer);
    }
    void ClearMarks()
    {
        // A market remembers that its close was tried for the day. Without this, the second case
        // on the same Wednesday would close nothing.
        for (int i = 0; i < m_store->GetMarketArraySize(); ++i) m_store->GetMarket(i)->ClearCloseMarks();
        m_closed.clear();
        m_recalcDays.clear();
        m_wnd.received.clear();
    }

    CTestWallClock m_clock;
    tagDATA_ARCHIVE_OPTIONS m_saved;
    std::vector<std::string> m_closed;
    std::vector<time32_t> m_recalcDays;
    // Read at every close, so a test can switch to failing closes halfway.
    bool m_closeSucceeds = true;
};

TEST_F(MainFrameTimersTest, TheViewTimerFirstWaitsTheIndicatorIntervalThenTheRefreshSpeed)
{
    // Two different values, so the elapse read back tells which of the two options armed the
    // timer.
    SetOptionValue(EOption::IndicatorInterval, 700);
    SetOptionValue(EOption::ListRefreshMs, 400);
    m_core.StartTimers();
    const HWND wnd = m_wnd.GetSafeHwnd();
    EXPECT_EQ(GetTimerElapse(wnd, CMainFrameCore::kViewTimer), 700u);
    // For these four it matters just that they run; an elapse of 0 stands for a timer that is not
    // set.
    for (UINT_PTR timer : {CMainFrameCore::kClockTimer, CMainFrameCore::kMinuteTimer, CMainFrameCore::kPositionsTimer,
                           CMainFrameCore::kOrderClientTimer})
        EXPECT_NE(GetTimerElapse(wnd, timer), 0u) << timer;
    Send(WM_TIMER, CMainFrameCore::kViewTimer);
    EXPECT_EQ(GetTimerElapse(wnd, CMainFrameCore::kViewTimer), 400u);
    // A restart by hand takes the refresh speed at once, 300 here, and does not go back to the
    // first wait of 700.
    SetOptionValue(EOption::ListRefreshMs, 300);
    m_core.RestartViewTimer();
    EXPECT_EQ(GetTimerElapse(wnd, CMainFrameCore::kViewTimer), 300u);
}

TEST_F(MainFrameTimersTest, TheAutomaticCloseRunsOnWeekdaysWithinTwentyMinutesOfItsTime)
{
    SetOptionValue(EOption::AutoCloseOfDay, 1);
    SetOptionValue(EOption::CloseDelayMinutes, 20);
    SetOptionValue(EOption::ActAfterClose, 1);
    SetOptionValue(EOption::AfterCloseAction, CMainFrameCore::kCloseProgram);
    // Every market closes at 13:30, so its automatic close is due from 13:50 to 14:10.
    const struct {
        // The due time is the market's close plus the 20 minutes of CloseDelayMinutes: 13:30 gives
        // 13:50:00, which is included. The end is excluded, so 14:09:59 still closes and 14:10:00
        // does not.
        int date, time;
        // Market codes separated by semicolons. The last case names TW and TO, and TW alone is
        // expected to close.
        const char* markets;
        std::vector<std::string> closed;
        // Also gives the expected recalculations: one for the whole run, even when three markets
        // closed.
        bool programCloses;
    } cases[] = {
        {kWednesday, 135000, "", {"TW", "TF", "UI"}, true},
        {kWednesday, 140959, "", {"TW", "TF", "UI"}, true},
        {kWednesday, 134959, "", {}, false},
        {kWednesday, 141000, "", {}, false},
        {kSaturday, 135500, "", {}, false},
        {kWednesday, 135500, "TF", {"TF"}, false},  // futures only: no after-close action
        {kWednesday, 135500, "TW;TO", {"TW"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.date) + " " + std::to_string(c.time) + " " + c.markets);
        ClearMarks();
        g_Options.DataArchive.strMarkets = c.markets;
        Tick(CMainFrameCore::kMinuteTimer, c.date, c.time);
        EXPECT_EQ(m_closed, c.closed);
        EXPECT_EQ(TakePosted(WM_CLOSE), c.programCloses ? 1 : 0);
        EXPECT_EQ(m_recalcDays.size(), c.programCloses ? 1u : 0u);
    }
    // A market is tried once a trading day, even when its close failed.
    ClearMarks();
    // The last case left "TW;TO" here, which would keep TF and UI out of this run.
    g_Options.DataArchive.strMarkets.clear();
    m_closeSucceeds = false;
    // Both ticks lie inside the window. Each market is expected once, so the tick at 13:56 does
    // not repeat the closes that failed at 13:55, and no program close follows them.
    Tick(CMainFrameCore::kMinuteTimer, kWednesday, 135500);
    Tick(CMainFrameCore::kMinuteTimer, kWednesday, 135600);
    EXPECT_EQ(m_closed, (std::vector<std::string>{"TW", "TF", "UI"}));
    EXPECT_EQ(TakePosted(WM_CLOSE), 0);
    SetOptionValue(EOption::AutoCloseOfDay, 0);
    // With the marks gone, the switched-off option is the one thing left that can hold the close
    // back.
    ClearMarks();
    Tick(CMainFrameCore::kMinuteTimer, kWednesday, 135500);
    EXPECT_TRUE(m_closed.empty());
}

TEST_F(MainFrameTimersTest, TheAfterCloseActionsFollowTheirSetting)
{
    SetOptionValue(EOption::AutoCloseOfDay, 1);
    const struct {
        // act says whether anything follows the close at all, action which step it is. The third
        // row has an action set but act 0, so nothing happens.
        int act, action;
        bool receiving;
        int disconnects, closes;
        bool powerOff;
    } cases[] = {
        {1, CMainFrameCore::kStopReceiving, true, 1, 0, false},
        {1, CMainFrameCore::kStopReceiving, false, 0, 0, false},
        {0, CMainFrameCore::kCloseProgram, true, 0, 0, false},
        {1, CMainFrameCore::kPowerOff, false, 0, 1, true},
    };
    int queries = 0;  // a stop begins with the download query
    m_packets->SetCommandTap([&](const DriverBytes&, BOOL) { ++queries; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        ClearMarks();
        queries = 0;
        SetOptionValue(EOption::ActAfterClose, static_cast<float>(c.act));
        SetOptionValue(EOption::AfterCloseAction, static_cast<float>(c.action));
        // A stop is asked for when the link receives; the second row does not receive and expects
        // no query.
        m_link->m_bReceiving = c.receiving;
        Tick(CMainFrameCore::kMinuteTimer, kWednesday, 135500);
        EXPECT_EQ(queries, c.disconnects);
        EXPECT_EQ(TakePosted(WM_CLOSE), c.closes);
        // Power-off is a program close plus this flag: its row expects one WM_CLOSE as well.
        EXPECT_EQ(m_core.IsPowerOffWanted(), c.powerOff);
    }
}

TEST_F(MainFrameTimersTest, TheClockSecondShowsTheTimeAndTheReceiveState)
{
    CFakePanes panes;
    m_core.SetStatusPanes(&panes);
    Tick(CMainFrameCore::kClockTimer, kWednesday, 93005);
    EXPECT_EQ(panes.clock, "09:30:05");
    // -1 is shown while the link is not receiving, 0 once it receives and is logged in.
    EXPECT_EQ(panes.receive, -1);
    m_link->m_bReceiving = m_link->m_bQuoteLogin = 1;
    Tick(CMainFrameCore::kClockTimer, kWednesday, 93006);
    EXPECT_EQ(panes.receive, 0);

    // Nothing runs while a close waits for the driver, nor before the document exists.
    m_link->m_bExitAfterStop = 1;
    Tick(CMainFrameCore::kClockTimer, kWednesday, 93007);
    // Still the second before: the tick at 09:30:07 left the pane untouched.
    EXPECT_EQ(panes.clock, "09:30:06");
    // Cleared again, so that the missing document alone stops the next tick.
    m_link->m_bExitAfterStop = 0;
    m_core.SetDocument(nullptr);
    Tick(CMainFrameCore::kClockTimer, kWednesday, 93008);
    EXPECT_EQ(panes.clock, "09:30:06");
}

TEST_F(MainFrameTimersTest, TheAlertListRepaintsAtTheViewTimerOnceRaisedAndAgainWhileItWasBusy)
{
    bool ready = false;
    int repaints = 0;
    m_core.Entries().repaintAlertList.Join("tests", 0, [&] {
        ++repaints;
        // False means the list could not repaint, which keeps the request for the next view tick.
        // True settles it: the third call returns true and the fourth Flush makes none.
        return ready;
    });
    Flush();
    EXPECT_EQ(repaints, 0) << "nothing raised";
    Send(WM_ALERT_LIST_DIRTY);
    Flush();
    Flush();
    EXPECT_EQ(repaints, 2) << "asked again while the list was busy";
    ready = true;
    Flush();
    Flush();
    EXPECT_EQ(repaints, 3);
}

TEST_F(MainFrameTimersTest, TheAlertIndicatorFollowsMonitoringAndBlinksThroughAPass)
{
    CFakePanes panes;
    m_core.SetStatusPanes(&panes);
    struct tagSTEP {
        UINT message;
        WPARAM wParam;
        int image;
    };
    // On: the first image; each pass toggles, its end resets; off: the idle image.
    const tagSTEP steps[] = {{WM_ALERT_INDICATOR_SET, 1, 0}, {WM_ALERT_INDICATOR_TOGGLE, 0, 1},
                             {WM_ALERT_INDICATOR_RESET, 0, 0}, {WM_ALERT_INDICATOR_SET, 0, -1}};
    for (const tagSTEP& step : steps) {
        Send(step.message, step.wParam);
        EXPECT_EQ(panes.alert, step.image) << step.message;
    }
}

TEST_F(MainFrameTimersTest, TheContractMonthGoesOutWheneverTheMonthChanged)
{
    int announced = 0;
    std::vector<std::string> sent;
    // The month last announced, 0 for none. The core compares it with the current one and writes
    // the new month back through setContractMonth.
    m_core.Entries().getContractMonth.Join("tests", 0, [&] { return announced; });
    m_core.Entries().setContractMonth.Join("tests", 0, [&](int month) { announced = month; });
    m_core.Entries().sendToOrderClient.Join("tests", 0, [&](int code, const std::string& text) {
        EXPECT_EQ(code, CMainFrameCore::kContractMonthCode);
        sent.push_back(text);
    });
    Tick(CMainFrameCore::kClockTimer, 20240105, 90000);
    EXPECT_TRUE(sent.empty());  // nothing announced yet
    // December against a January date: the first tick sends month 1 and stores it, so the second
    // finds no difference and sends nothing.
    announced = 12;
    Tick(CMainFrameCore::kClockTimer, 20240105, 90001);
    Tick(CMainFrameCore::kClockTimer, 20240105, 90002);
    EXPECT_EQ(sent, std::vector<std::string>{"<WISPTRADER><Order action = \"CurMonth\" value = \"1\"/></WISPTRADER>"});
    EXPECT_EQ(announced, 1);
}

TEST_F(MainFrameTimersTest, TheListTickRunsOnceAfterEachQuoteChange)
{
    CFakeQuoteList& list = MakeView<CFakeQuoteList>();
    Tick(CMainFrameCore::kListTimer, kWednesday, 100000);
    // Stands for a quote change. The tick that serves it sets the flag to 1 again, so the tick
    // after it posts nothing.
    m_link->m_bListUpToDate = 0;
    Tick(CMainFrameCore::kListTimer, kWednesday, 100010);
    Tick(CMainFrameCore::kListTimer, kWednesday, 100020);
    PumpPosted();
    EXPECT_EQ(list.Take(WM_LIST_TICK).size(), 1u);
    EXPECT_EQ(m_link->m_bListUpToDate, 1);
}

TEST_F(MainFrameTimersTest, IdleAppliesTheWritersTotalsBelowTheTicksInMemory)
{
    const StkHandle index = AddStk("TW", "1000");
    m_core.SetBoardStk(0, index);
    // The tick count becomes the total's 20 plus the ticks in memory: 3 gives 23, 8 gives 28, 0
    // gives 20. The total's direction 0xFF is taken with 3 and 0 pending, while 8 pending leaves
    // 0xE0.
    const struct {
        int pending;
        float direction;  // field 40 after the idle step, from 0xE0
        float tickCount;
    } cases[] = {{3, 0xFF, 23}, {8, 0xE0, 28}, {0, 0xFF, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pending);
        tagSTK_REPORT& report = index->GetReport();
        // Set back in each case, since the case before may have left 0xFF.
        report.fDirection = 0xE0;
        report.fVolume = 1000;
        index->GetTickSummary().assign(static_cast<size_t>(c.pending), stg::struTICK{});
        m_writer->AddTotal({index, 600, 20, 30, 0xFF});
        EXPECT_TRUE(m_core.OnIdle());
        EXPECT_EQ(report.fDirection, c.direction);
        EXPECT_EQ(report.fTickCount, c.tickCount);
        EXPECT_EQ(TakePosted(WM_FRAME_STATUS), 1);
        m_wnd.received.clear();
    }
    index->GetTickSummary().clear();
    EXPECT_FALSE(m_core.OnIdle());  // no totals and no back-fill waiting
}

}  // namespace
