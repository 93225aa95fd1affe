// The alert manager's cycle: timer 1, one pass at a time on its worker, and the changes parked
// while a pass runs. Passes here are the real pass behind a gate the test opens, so a test can
// act while one is in progress.
#include <atomic>
#include <chrono>
#include <thread>

#include "alerts/AlertManageCore.h"
#include "alerts/AlertWorker.h"
#include "alerts/tests/AlertTestSupport.h"
#include "drawing/DrawObject.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/ThreadQueue.h"
#include "settings/OptionSlots.h"

namespace {

class AlertManageCoreTest : public AlertTest {
protected:
    // The option values are saved before the body changes them. m_core is the last member, so the
    // gate and the lists its callbacks use exist before it and outlive it.
    AlertManageCoreTest()
        : m_savedSeconds(GetRawOptionValue(EOption::AlertSeconds)),
          m_savedClear(GetRawOptionValue(EOption::ClearAlertBlocksAtStart)),
          m_core(m_alerts, Entries(), [this](CAlert& alerts, tagALERT_PASS_PARAM& param) { GatedPass(alerts, param); })
    {
        SetOptionValue(EOption::AlertSeconds, 3);
        SetOptionValue(EOption::ClearAlertBlocksAtStart, 0);
        EXPECT_TRUE(m_core.Create());
    }
    ~AlertManageCoreTest() override
    {
        // The gate is opened first so that a pass still waiting there can go on, since
        // DestroyWindow waits for its end. The options are put back once the manager can no longer
        // read them.
        m_gateOpen = true;
        m_core.DestroyWindow();
        SetOptionValue(EOption::AlertSeconds, m_savedSeconds);
        SetOptionValue(EOption::ClearAlertBlocksAtStart, m_savedClear);
    }

    // The callbacks write down what the manager reports. m_rows follows additions and removals
    // like a list on screen, so a test can compare it with the set, which may lag behind while a
    // pass runs.
    tagALERT_MANAGE_ENTRIES Entries()
    {
        tagALERT_MANAGE_ENTRIES entries;
        entries.monitorChanged = [this](bool on) { m_monitorSeen.push_back(on); };
        entries.conditionsChanged = [this] { ++m_conditionsChanged; };
        entries.recordsChanged = [this] { ++m_recordsChanged; };
        entries.fired = [this](CAlertRecord& record) { m_fired.push_back(&record); };
        entries.checking = [this](CAlertCondition* condition) { m_checking.push_back(condition); };
        entries.conditionAdded = [this](CAlertCondition& condition) { m_rows.push_back(&condition); };
        entries.conditionRemoved = [this](const CAlertCondition* condition) { std::erase(m_rows, condition); };
        return entries;
    }
    // Waits for the gate (or for the pass to be asked to stop), then the real pass.
    void GatedPass(CAlert& alerts, tagALERT_PASS_PARAM& param)
    {
        // Runs on the worker while the test thread goes on, which is why the gate, the counter and
        // the stop flag are atomic.
        ++m_passes;
        while (!m_gateOpen && param.pRunning->load() != 0 && !param.hasParkedChange())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Noted before the real pass runs, and overwritten by each pass. It is also true if the
        // gate was opened after a stop was already asked for.
        m_stoppedFromOutside = param.pRunning->load() == 0 || param.hasParkedChange();
        RunAlertPass(alerts, param);
    }
    // Gives 0 when the timer is not armed. It looks in the calling thread's queue, so it belongs
    // on the thread that created the manager's window.
    UINT TimerPeriod() { return CThreadQueue::Current()->GetTimerElapse(m_core.GetSafeHwnd(), CAlertManageCore::kTimerId); }
    // Sends the timer message directly, so the manager has handled it on return and no test has to
    // wait for the real period.
    void Tick() { ::SendMessage(m_core.GetSafeHwnd(), WM_TIMER, CAlertManageCore::kTimerId, 0); }
    // Monitoring must be on, or the tick starts nothing. The gate is closed before the tick;
    // otherwise the pass could run through before the test acts.
    void StartGatedPass()
    {
        m_gateOpen = false;
        Tick();
        ASSERT_TRUE(m_core.IsPassRunning());
    }
    // Handles the manager's messages until its pass has ended.
    void FinishPass()
    {
        m_gateOpen = true;
        // The end of a pass reaches the manager as a message, so this thread has to dispatch while
        // it waits. The limit of ten seconds turns a pass that never ends into a failure instead
        // of a hang.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        MSG msg;
        while (m_core.IsPassRunning() && std::chrono::steady_clock::now() < until) {
            if (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessage(&msg);
        }
        ASSERT_FALSE(m_core.IsPassRunning());
        // Delivers what is still queued, so that the checks after this call see every report of
        // the pass.
        while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessage(&msg);
    }
    std::shared_ptr<CAlertCondition> NewCondition(const std::string& name)
    {
        return std::make_shared<CAlertCondition>(ALERT_PRICE, name);
    }

    float m_savedSeconds;
    float m_savedClear;
    std::atomic<bool> m_gateOpen{true};
    std::atomic<int> m_passes{0};
    std::atomic<bool> m_stoppedFromOutside{false};
    std::vector<bool> m_monitorSeen;
    int m_conditionsChanged = 0;
    int m_recordsChanged = 0;
    std::vector<const CAlertCondition*> m_rows;
    std::vector<CAlertRecord*> m_fired;
    std::vector<CAlertCondition*> m_checking;
    CAlertManageCore m_core;
};

TEST_F(AlertManageCoreTest, SwitchingOnArmsTheFirstPassInOneSecondAndOffKillsTheTimer)
{
    m_core.ToggleMonitor();
    EXPECT_TRUE(m_alerts.IsEnabled());
    EXPECT_EQ(TimerPeriod(), 1000u);
    EXPECT_EQ(m_alerts.m_bForceCheck, 0);  // only the button forces the first pass
    m_core.ToggleMonitor();
    EXPECT_FALSE(m_alerts.IsEnabled());
    EXPECT_EQ(TimerPeriod(), 0u);
    EXPECT_EQ(m_monitorSeen, (std::vector<bool>{true, false}));
}

TEST_F(AlertManageCoreTest, TheButtonForcesTheFirstPassOnlyWhenSwitchingOn)
{
    m_core.OnStartStop();
    EXPECT_EQ(m_alerts.m_bForceCheck, 1);
    // Cleared by hand, as no pass has run here; if switching off set the flag again, the next
    // check would show it.
    m_alerts.m_bForceCheck = 0;
    m_core.OnStartStop();
    EXPECT_EQ(m_alerts.m_bForceCheck, 0);
    EXPECT_FALSE(m_alerts.IsEnabled());
}

TEST_F(AlertManageCoreTest, AfterAPassTheTimerFollowsTheIntervalOptionAndZeroGivesAHundredMilliseconds)
{
    struct Case {
        float seconds;
        UINT period;
    };
    // 3 seconds give 3000 ms. Zero gives 100 ms, and so does half a second, not 500. Monitoring is
    // switched on in the first round and stays on for the others.
    for (const Case c : {Case{3, 3000}, Case{0, 100}, Case{0.5f, 100}}) {
        SetOptionValue(EOption::AlertSeconds, c.seconds);
        if (!m_alerts.IsEnabled()) m_core.ToggleMonitor();
        StartGatedPass();
        EXPECT_EQ(TimerPeriod(), 0u) << "the timer stays dead while the pass runs";
        FinishPass();
        EXPECT_EQ(TimerPeriod(), c.period) << c.seconds;
    }
}

TEST_F(AlertManageCoreTest, ANewIntervalRearmsTheTimerOnlyWhileMonitoringAndNoPassRuns)
{
    // SetInterval takes milliseconds. With monitoring off it must not arm the timer, and during a
    // pass it must not either, or a tick could come before the pass has ended.
    m_core.SetInterval(100);
    EXPECT_EQ(TimerPeriod(), 0u);
    m_core.ToggleMonitor();
    m_core.SetInterval(5000);
    EXPECT_EQ(TimerPeriod(), 5000u);
    StartGatedPass();
    m_core.SetInterval(100);
    EXPECT_EQ(TimerPeriod(), 0u);
    FinishPass();
}

TEST_F(AlertManageCoreTest, ATickWhileAPassRunsStartsNoSecondPass)
{
    m_core.ToggleMonitor();
    StartGatedPass();
    Tick();
    // A new interval between the two ticks must not open a way to a second pass.
    m_core.SetInterval(100);
    Tick();
    FinishPass();
    EXPECT_EQ(m_passes.load(), 1);
}

TEST_F(AlertManageCoreTest, SwitchingOffStopsTheRunningPassAndArmsNothingAtItsEnd)
{
    m_core.ToggleMonitor();
    StartGatedPass();
    m_core.ToggleMonitor();
    m_gateOpen = false;
    FinishPass();
    EXPECT_TRUE(m_stoppedFromOutside.load());
    // The end of a pass normally arms the timer again; after switching off it must stay dead.
    EXPECT_EQ(TimerPeriod(), 0u);
}

TEST_F(AlertManageCoreTest, AFiringPassReportsEachConditionThenTheRecordWhileItWaits)
{
    // The price of 12 is above the limit of 10, so the condition fires.
    const StkHandle stk = AddStk("2330", 12);
    CAlertCondition& condition = AddCondition(m_alerts, ALERT_PRICE, "突破", {stk}, {10, 0});
    m_core.OnStartStop();
    StartGatedPass();
    FinishPass();
    ASSERT_EQ(m_alerts.GetRecords().GetSize(), 1);
    EXPECT_EQ(m_fired, std::vector<CAlertRecord*>{m_alerts.GetRecords().GetRecord(0)});
    // The closing null tells the listener that no condition is being checked any more.
    EXPECT_EQ(m_checking, (std::vector<CAlertCondition*>{&condition, nullptr}));
}

TEST_F(AlertManageCoreTest, ATickWithMonitoringOffStartsNothing)
{
    Tick();
    EXPECT_FALSE(m_core.IsPassRunning());
    EXPECT_EQ(m_passes.load(), 0);
}

TEST_F(AlertManageCoreTest, ChangesDuringAPassAllArriveInOrderAfterItsEnd)
{
    auto kept = NewCondition("甲");
    m_core.AddCondition(kept);
    auto gone = NewCondition("乙");
    m_core.AddCondition(gone);
    m_core.ToggleMonitor();
    StartGatedPass();

    m_core.AddCondition(NewCondition("丙"));
    m_core.AddCondition(NewCondition("丁"));
    auto copy = std::make_unique<CAlertCondition>(ALERT_PRICE, "甲");
    copy->m_strSoundFile = "ring.wav";
    // The copy's content goes into the existing object: kept stays the same pointer and has the
    // new sound file afterwards.
    m_core.ModifyCondition(kept.get(), std::move(copy));
    m_core.RemoveCondition(gone.get());
    UINT flagsSeen = kept->GetFlags();
    // The function runs only after the pass, so what it captures by reference must live until
    // FinishPass has returned.
    m_core.Change([&] { kept->SetFlags(kept->GetFlags() | ALERT_FLAG_DISABLED); });
    EXPECT_EQ(m_alerts.GetSize(), 2) << "the set waits for the end of the pass";
    EXPECT_EQ(kept->GetFlags(), flagsSeen);

    FinishPass();
    EXPECT_TRUE(m_stoppedFromOutside.load()) << "a parked change ends the pass early";
    // Two conditions, two added and one removed make three.
    ASSERT_EQ(m_alerts.GetSize(), 3);
    EXPECT_NE(m_alerts.FindCondition("丙"), nullptr);
    EXPECT_NE(m_alerts.FindCondition("丁"), nullptr);
    EXPECT_EQ(m_alerts.FindCondition("乙"), nullptr);
    EXPECT_EQ(kept->m_strSoundFile, "ring.wav");
    EXPECT_TRUE(kept->GetFlags() & ALERT_FLAG_DISABLED);
    // The changes parked during the pass are reported together with one call, not one for each.
    EXPECT_EQ(m_conditionsChanged, 1);
    EXPECT_EQ(m_recordsChanged, 1);
    EXPECT_EQ(TimerPeriod(), 3000u) << "monitoring goes on";
}

TEST_F(AlertManageCoreTest, WithoutAPassChangesAreMadeAtOnce)
{
    auto condition = NewCondition("甲");
    m_core.AddCondition(condition);
    EXPECT_EQ(m_alerts.GetSize(), 1);
    m_core.RemoveCondition(condition.get());
    EXPECT_EQ(m_alerts.GetSize(), 0);
    // Adding and removing together report the records once.
    EXPECT_EQ(m_recordsChanged, 1);
}

TEST_F(AlertManageCoreTest, TheClearOptionEmptiesEveryOutputBlockWhenMonitoringStarts)
{
    const StkHandle stk = AddStk("2330");
    CStkBlock* block = SystemBlock(0);
    ASSERT_NE(block, nullptr);
    block->AddStk(stk, true);
    auto condition = NewCondition("甲");
    condition->m_pOutputBlock = block;
    m_core.AddCondition(condition);
    // The option is off in the first round, so the block must keep its one security; the order
    // matters, as the second round empties it.
    for (float option : {0.f, 1.f}) {
        SetOptionValue(EOption::ClearAlertBlocksAtStart, option);
        m_core.ToggleMonitor();
        EXPECT_EQ(block->GetStkCount(), option != 0 ? 0 : 1) << option;
        m_core.ToggleMonitor();
    }
}

TEST_F(AlertManageCoreTest, DestroyingDuringAPassStopsItAndWaitsForItsEnd)
{
    m_core.ToggleMonitor();
    StartGatedPass();
    m_gateOpen = false;
    // The gate stays closed, so the pass can end only because it is told to stop; waiting alone
    // would hang here. The fixture's destructor calls DestroyWindow once more, so a second call
    // has to be harmless.
    m_core.DestroyWindow();
    EXPECT_FALSE(m_core.IsPassRunning());
    EXPECT_TRUE(m_stoppedFromOutside.load());
}

TEST_F(AlertManageCoreTest, TrendLineAlertsOfTheDrawingsShowAtOnceAndJoinTheSetAfterThePass)
{
    const StkHandle stk = AddStk("2330");
    CDrawObject kept;
    CDrawObject removed;
    auto price = NewCondition("甲");
    m_core.AddCondition(price);
    m_core.ToggleMonitor();
    StartGatedPass();
    // These calls go to the set and not to the manager, yet they are parked like its own changes:
    // the rows show three entries while the set still holds just the price alert.
    m_alerts.AddTrendLineAlert(&kept, stk, 8);
    m_alerts.AddTrendLineAlert(&removed, stk, 8);
    EXPECT_EQ(m_rows.size(), 3u);
    EXPECT_EQ(m_alerts.GetTrendLineAlertCount(), 0);
    FinishPass();
    ASSERT_EQ(m_alerts.GetSize(), 3);
    EXPECT_EQ(m_alerts.GetCondition(2)->m_pLine, &removed) << "trend-line alerts are appended";

    StartGatedPass();
    // Answers 1 and takes the row away at once, although the alert stays in the set until the pass
    // has ended. With the price alert removed as well, one row is left while the set still counts
    // two trend lines.
    EXPECT_EQ(m_alerts.RemoveTrendLineAlert(&removed), 1);
    m_core.RemoveCondition(price.get());
    EXPECT_EQ(m_rows.size(), 1u);
    EXPECT_EQ(m_alerts.GetTrendLineAlertCount(), 2) << "the set waits for the end of the pass";
    FinishPass();
    EXPECT_EQ(m_alerts.GetTrendLineAlertCount(), 1) << "removing the price alert leaves the line's";
    ASSERT_EQ(m_alerts.GetSize(), 1);
    EXPECT_EQ(m_alerts.GetCondition(0)->m_pLine, &kept);
}

TEST_F(AlertManageCoreTest, DeletingAllTrendLineAlertsRefusesWhileMonitoringAndWaitsForALastPass)
{
    const StkHandle stk = AddStk("2330");
    CDrawObject line;
    m_alerts.AddTrendLineAlert(&line, stk, 8);
    m_core.ToggleMonitor();
    // While monitoring is on the call returns false and changes nothing.
    EXPECT_FALSE(m_alerts.DeleteTrendLineAlerts());
    EXPECT_EQ(m_alerts.GetTrendLineAlertCount(), 1);
    StartGatedPass();
    m_core.ToggleMonitor();
    // With monitoring off it is accepted even though the last pass still runs: the rows go now,
    // the set follows at the end of the pass.
    EXPECT_TRUE(m_alerts.DeleteTrendLineAlerts());
    EXPECT_TRUE(m_rows.empty());
    EXPECT_EQ(m_alerts.GetSize(), 1) << "the pass switched off has not ended yet";
    FinishPass();
    EXPECT_EQ(m_alerts.GetSize(), 0);
}

}  // namespace
