// The alert manager in the shell: its start-up steps (made hidden, monitoring switched on by
// the option without showing it), the frame's two commands, the option sheet's interval, the
// status window's alert sources and the quote batches raising the frame's repaint.
#include "alerts/ui/AlertManagerWindow.h"

#include "AlertWindowTest.h"
#include "alerts/AlertRecord.h"
#include "alerts/ui/AlertEditors.h"
#include "app/AppMessages.h"
#include "app/AppPaths.h"
#include "app/FrameEntries.h"
#include "app/ShellMessages.h"
#include "app/WindowRegistry.h"
#include "app/tests/FakeWindowOpeners.h"
#include "foundation/StartupSteps.h"
#include "platform/sys/ThreadQueue.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "res/AlertRes.h"
#include "res/FrameRes.h"
#include "settings/OptionChanges.h"
#include "settings/OptionSlots.h"
#include "settings/PageOption.h"
#include "widgets/status/StatusSources.h"

namespace {

// The names must match the program's registered steps exactly, because the fixture drops each step
// not named here. Their order is the order in which the start-up test expects them to have run.
const char* const kSteps[] = {"alerts: manager window", "alerts: monitoring at start"};

// The main window: records what the alert manager tells the frame.
class CRecordingFrame : public CFrameWnd {
public:
    // Message and wParam in order of arrival. Just the indicator and list-dirty messages are kept,
    // so an empty vector means that neither of the two reached the frame.
    std::vector<std::pair<UINT, WPARAM>> m_messages;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_ALERT_INDICATOR_SET || message == WM_ALERT_LIST_DIRTY) m_messages.emplace_back(message, wParam);
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
};

// The quote list: counts its reloads.
class CReloadedView : public CView {
public:
    int m_nReloads = 0;

protected:
    void OnDraw(CDC*) override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_LIST_RELOAD) ++m_nReloads;
        return CView::WindowProc(message, wParam, lParam);
    }
};

class CTestApp : public CWinApp {
public:
    CTestApp() : CWinApp("alerts") {}
};

// The option page's stored changes reach the hook.
class CTestPageOption : public CPageOption {
public:
    using CPageOption::CPageOption;
    using CPageOption::OnStored;
};

class AlertManagerWindowTest : public AlertWindowTest {
protected:
    // The option is read in the initialiser, before a test can change it, so that the destructor
    // can put the stored value back.
    AlertManagerWindowTest() : m_savedAtStart(GetRawOptionValue(EOption::AlertsAtStartup))
    {
        // From here the program's alert set is the fixture's own m_alerts; the destructor takes it
        // out again as its last step.
        CProgramObject<CAlert>::Install(&m_alerts);
        m_paths->UserDir = Folder();
        // A frame window deletes itself when it is destroyed.
        m_pFrame = new CRecordingFrame;
        m_pFrame->Create(nullptr, "Lanwisp", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600));
        m_app.m_pMainWnd = m_pFrame;
        // The program's whole step list is taken and then cut down to the two alert steps, so that
        // the tests run the real registrations without the rest of the shell's start-up.
        m_steps.AddAll(CStartupSteps::Program());
        for (const std::string& name : m_steps.Names())
            if (name != kSteps[0] && name != kSteps[1]) m_steps.Remove(name);
    }
    ~AlertManagerWindowTest() override
    {
        // The order undoes the set-up backwards: the command windows go first, then the steps exit
        // while the frame and the alert set still exist. The app's main window pointer is cleared
        // before the frame is destroyed, since the frame deletes itself and the pointer would
        // dangle.
        CWindowRegistry::ReleaseCommandWindows();
        m_steps.Exit();
        SetOptionValue(EOption::AlertsAtStartup, m_savedAtStart);
        m_app.m_pMainWnd = nullptr;
        m_pFrame->DestroyWindow();
        CProgramObject<CAlert>::Remove(&m_alerts);
    }
    // The option is written before the steps run, because the second step decides by it whether to
    // switch monitoring on. A failed ASSERT leaves just this helper, so the calling test goes on
    // after it.
    void Start(bool monitorAtStart)
    {
        SetOptionValue(EOption::AlertsAtStartup, monitorAtStart ? 1 : 0);
        ASSERT_TRUE(m_steps.Start());
        ASSERT_NE(GetAlertManager(), nullptr);
    }
    // The timer belongs to the core window inside the manager, so the query uses that handle. The
    // result is in milliseconds, and the tests expect 0 while monitoring is off. A manager must
    // exist.
    UINT TimerPeriod() const
    {
        return CThreadQueue::Current()->GetTimerElapse(GetAlertManager()->GetCore().GetSafeHwnd(), CAlertManageCore::kTimerId);
    }
    // Fired puts the record into the set and among the new records; adding it to the list control
    // as well gives it a row, which is what puts its security on screen. The manager must have
    // been started.
    CAlertRecord& ShownRecord(const StkHandle& stk)
    {
        CAlertCondition& condition = AddCondition(m_alerts, ALERT_PRICE, "突破", {stk});
        CAlertRecord& record = Fired(condition, stk, 10);
        GetAlertManager()->GetRecordList().AddRecord(&record);
        return record;
    }

    float m_savedAtStart;
    CTestApp m_app;
    CRecordingFrame* m_pFrame = nullptr;
    CInstalledObject<CAppPaths> m_paths;
    CInstalledObject<tagFRAME_ENTRIES> m_entries;
    CStartupSteps m_steps;
};

TEST_F(AlertManagerWindowTest, StartUpMakesTheManagerHiddenAndTheOptionSwitchesMonitoringOn)
{
    // Both rounds share one fixture, so the end of the loop body has to restore by hand what the
    // next round relies on.
    for (const bool atStart : {false, true}) {
        Start(atStart);
        EXPECT_EQ(m_steps.GetStarted(), (std::vector<std::string>{kSteps[0], kSteps[1]}));
        CAlertManageDlg* manager = GetAlertManager();
        EXPECT_TRUE(::IsWindow(manager->GetSafeHwnd()));
        EXPECT_FALSE(manager->IsWindowVisible());
        for (const int id : {IDC_ALERT_ADD, IDC_ALERT_MODIFY, IDC_ALERT_ANALYSIS})
            EXPECT_TRUE(manager->GetDlgItem(id)->IsWindowEnabled()) << "the program's editors: " << id;
        EXPECT_EQ(m_alerts.IsEnabled(), atStart ? TRUE : FALSE);
        // 1000 ms follows from the interval option as it stands, which this test does not set;
        // without monitoring no timer runs.
        EXPECT_EQ(TimerPeriod(), atStart ? 1000u : 0u);
        // Making the hidden manager sends the frame nothing. Switching monitoring on sends one
        // indicator message with wParam 1.
        const std::vector<std::pair<UINT, WPARAM>> indicator =
            atStart ? std::vector<std::pair<UINT, WPARAM>>{{WM_ALERT_INDICATOR_SET, 1}} : std::vector<std::pair<UINT, WPARAM>>{};
        EXPECT_EQ(m_pFrame->m_messages, indicator);
        CWindowRegistry::ReleaseCommandWindows();
        m_steps.Exit();
        EXPECT_EQ(GetAlertManager(), nullptr);
        EXPECT_FALSE(GetAlertEditors().editCondition);
        // The second round gets a newly built step list, filtered as in the constructor, instead
        // of starting the exited one again.
        m_steps = CStartupSteps();
        m_steps.AddAll(CStartupSteps::Program());
        for (const std::string& name : m_steps.Names())
            if (name != kSteps[0] && name != kSteps[1]) m_steps.Remove(name);
        // The alert set outlives the steps, so its monitoring state and the frame's recorded
        // messages would otherwise carry over into a later round.
        m_alerts.SetMonitor(FALSE);
        m_pFrame->m_messages.clear();
    }
}

TEST_F(AlertManagerWindowTest, TheMenuItemAndTheAlertPaneOpenTheManagerCheckedWhileMonitoring)
{
    // No step has run yet, so neither command can be run.
    for (const UINT id : {ID_ALERT_SYSTEM, ID_INDICATOR_ALERT})
        EXPECT_EQ(CWindowRegistry::FindRunnableCommand(id), nullptr) << "grey without the manager";
    Start(false);
    for (const UINT id : {ID_ALERT_SYSTEM, ID_INDICATOR_ALERT}) {
        const tagREGISTERED_COMMAND* command = CWindowRegistry::FindRunnableCommand(id);
        ASSERT_NE(command, nullptr) << id;
        EXPECT_FALSE(command->checked()) << id;
        // Hidden first, because the first command leaves the window visible and the second would
        // then pass without doing anything.
        GetAlertManager()->ShowWindow(SW_HIDE);
        command->run(*m_pFrame);
        EXPECT_TRUE(GetAlertManager()->IsWindowVisible()) << id;
    }
    // Monitoring is off after Start(false), so this one call switches it on, and both commands
    // must report the same state.
    GetAlertManager()->OnStartStop();
    EXPECT_TRUE(CWindowRegistry::FindCommand(ID_ALERT_SYSTEM)->checked());
    EXPECT_TRUE(CWindowRegistry::FindCommand(ID_INDICATOR_ALERT)->checked());
}

TEST_F(AlertManagerWindowTest, ANewIntervalFromTheOptionSheetRearmsTheTimerWhileMonitoring)
{
    // Monitoring has to be on: the test is about a running timer taking a new period.
    Start(true);
    // The fixture restores just the start-up option, so this test saves and restores the interval
    // itself. The loop uses EXPECT, not ASSERT, so that a failure still reaches the restoring
    // line.
    const float saved = GetRawOptionValue(EOption::AlertSeconds);
    tagOPTION_CHANGES changes;
    CTestPageOption page(changes);
    tagOPTION_CHANGES written;
    // The hook is told which options were stored, not their values, so the new value must be in
    // the option before OnStored is called.
    written.Add(EOption::AlertSeconds);
    // Seconds become milliseconds, 7 giving 7000, but 0 gives a period of 100 ms instead of
    // stopping the timer.
    for (const auto& [seconds, period] : {std::pair{0, 100u}, std::pair{7, 7000u}}) {
        SetOptionValue(EOption::AlertSeconds, static_cast<float>(seconds));
        page.OnStored(written);
        EXPECT_EQ(TimerPeriod(), period) << seconds;
    }
    SetOptionValue(EOption::AlertSeconds, saved);
}

TEST_F(AlertManagerWindowTest, TheStatusWindowReadsTheFiredAndTheNewAlerts)
{
    Start(false);
    const StkHandle stk = AddStk("2330");
    CAlertRecord& record = ShownRecord(stk);
    record.m_nSignals = 0x4;
    // Fired has already added the record to the new ones; clearing first leaves exactly one entry,
    // so index 0 is valid and index 1 is past the end.
    m_alerts.m_newRecords.clear();
    m_alerts.m_newRecords.push_back(&record);
    const tagSTATUS_SOURCES& sources = StatusSources();
    EXPECT_EQ(sources.firedAlertCount(), 1);
    EXPECT_EQ(sources.newAlertCount(), 1);
    tagSTATUS_ALERT alert;
    ASSERT_TRUE(sources.newAlert(0, alert));
    EXPECT_EQ(alert.strName, "突破");
    EXPECT_EQ(alert.stk, stk);
    EXPECT_EQ(alert.strOrderText, record.GetOrderTypeText());
    EXPECT_FALSE(sources.newAlert(1, alert));
    // The destructor calls Exit a second time on these steps, so a repeated exit has to be
    // harmless.
    m_steps.Exit();
    // After the exit the source is an empty function, so a reader has to test it before calling.
    EXPECT_FALSE(StatusSources().firedAlertCount) << "the exit takes the sources back";
}

TEST_F(AlertManagerWindowTest, AnOutputBlockChangeReloadsTheQuoteListAndAChartOpensForARecord)
{
    CFakeWindowOpeners openers;
    auto* view = new CReloadedView;  // a view deletes itself when destroyed
    view->CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 20, 20), nullptr, 0, nullptr);
    openers.quoteListView = view;
    // Start is not called here: both entries work without a manager window.
    const tagALERT_WINDOW_ENTRIES entries = ProgramAlertWindowEntries();
    entries.outputBlockChanged();
    EXPECT_EQ(view->m_nReloads, 1);
    const StkHandle stk = AddStk("2330");
    entries.openChart(stk);
    EXPECT_EQ(openers.charts, std::vector<std::string>{stk->GetStkLabel()});
    // The opener's pointer is cleared first, since destroying the window also deletes the view.
    openers.quoteListView = nullptr;
    view->DestroyWindow();
}

TEST_F(AlertManagerWindowTest, ABatchRaisesTheRepaintOnlyForASecurityOnScreenAndOnceUntilItRan)
{
    Start(false);
    const StkHandle shown = AddStk("2330");
    const StkHandle other = AddStk("2317");
    // Only the first security gets a row, so a batch with the other one alone must leave the frame
    // alone.
    ShownRecord(shown);
    NoteAlertQuoteBatch({other});
    EXPECT_TRUE(m_pFrame->m_messages.empty());
    // This batch holds the security on screen and raises the message; the next one finds the
    // repaint still pending and adds none, which leaves a single message.
    NoteAlertQuoteBatch({other, shown});
    NoteAlertQuoteBatch({shown});
    EXPECT_EQ(m_pFrame->m_messages, (std::vector<std::pair<UINT, WPARAM>>{{WM_ALERT_LIST_DIRTY, 0}}));
    // Running the repaint entry ends the pending state, so the following batch raises the second
    // message.
    EXPECT_TRUE(m_entries->repaintAlertList.EachTrue());
    NoteAlertQuoteBatch({shown});
    EXPECT_EQ(m_pFrame->m_messages.size(), 2u) << "pending again after the repaint";

    m_pFrame->m_messages.clear();
    GetAlertManager()->OnShowHideConditions();
    // The repaint raised by the last batch is refused while the conditions are hidden and stays
    // pending, which is why the next batch sends nothing.
    EXPECT_FALSE(m_entries->repaintAlertList.EachTrue()) << "kept for when the conditions show again";
    NoteAlertQuoteBatch({shown});
    EXPECT_TRUE(m_pFrame->m_messages.empty());
}

}  // namespace
