/*
 * Runs alert checking as a cycle on one message window: a one-shot timer starts a pass on a worker
 * thread, the pass reports back by messages, and its end message arms the timer again. The worker
 * reads the same condition set that the user edits, so m_bPassActive decides whether an edit is
 * made at once or queued. That flag is touched on the window's thread alone; the worker sees the
 * atomics m_nRunning and m_bParked. Create must come before monitoring, because both the timer and
 * the pass need the window handle.
 */
#include "alerts/AlertManageCore.h"

#include <chrono>
#include <thread>
#include <utility>

#include "BaseObject/StkBlock.h"
#include "alerts/Alert.h"
#include "alerts/AlertMessages.h"
#include "alerts/AlertWorker.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/WinThread.h"
#include "settings/OptionSlots.h"
#include "settings/PageOption.h"

CAlertManageCore::CAlertManageCore(CAlert& alerts, tagALERT_MANAGE_ENTRIES entries, PassProc pass)
    : m_alerts(alerts), m_entries(std::move(entries)), m_pass(pass ? std::move(pass) : PassProc(RunAlertPass))
{
    // The pass parameter keeps pointers into this object, so the core must stay at its address
    // while a pass can run.
    m_param.pRunning = &m_nRunning;
    m_param.hasParkedChange = [this] { return m_bParked.load(); };
}

// A window already destroyed has a null handle, so the shutdown is not run twice.
CAlertManageCore::~CAlertManageCore()
{
    if (m_hWnd != nullptr) DestroyWindow();
}

BOOL CAlertManageCore::Create()
{
    if (!CreateEx(0, "STATIC", "", 0, 0, 0, 0, 0, nullptr, 0)) return FALSE;
    m_param.hManager = m_hWnd;
    // From here on the set's own additions and removals pass through the queues below.
    // DestroyWindow takes these callbacks back, since they hold this object's address.
    m_alerts.SetListEdits({[this](std::shared_ptr<CAlertCondition> condition) { AddCondition(std::move(condition)); },
                           [this](const CAlertCondition* condition) { RemoveCondition(condition); }});
    return TRUE;
}

BOOL CAlertManageCore::DestroyWindow()
{
    // The pass reads the set and sends to this window: stop it and serve it until it has ended.
    m_nRunning.store(0);
    MSG msg;
    // The worker may be blocked in a sent message, so a plain wait here would deadlock;
    // PeekMessage also delivers sent messages. The loop ends when WM_WORK_DONE reaches
    // OnCheckDone, which clears m_bPassActive. A timer tick handled here starts nothing, because
    // the flag is still set.
    while (m_bPassActive) {
        if (::PeekMessage(&msg, m_hWnd, 0, 0, PM_REMOVE)) {
            WindowProc(msg.message, msg.wParam, msg.lParam);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    m_alerts.SetListEdits({});
    return CMsgWnd::DestroyWindow();
}

void CAlertManageCore::ToggleMonitor()
{
    const bool on = !m_alerts.IsEnabled();
    m_alerts.SetMonitor(on ? TRUE : FALSE);
    if (on) {
        if (IsOptionOn(EOption::ClearAlertBlocksAtStart)) ClearOutputBlocks();
        SetTimer(kTimerId, kFirstPassDelay);
    } else {
        KillTimer(kTimerId);
        // This only asks the pass to stop. m_bPassActive stays set until the pass reports its end,
        // and OnCheckDone then leaves the timer off unless monitoring is on again.
        m_nRunning.store(0);
    }
    if (m_entries.monitorChanged) m_entries.monitorChanged(on);
}

void CAlertManageCore::OnStartStop()
{
    // Tested before the toggle, which reverses IsEnabled: the force flag is set when switching on,
    // not when switching off.
    if (!m_alerts.IsEnabled()) m_alerts.m_bForceCheck = 1;
    ToggleMonitor();
}

void CAlertManageCore::SetInterval(UINT milliseconds)
{
    // During a pass nothing is armed, as OnCheckDone reads the interval option itself when it sets
    // the next timer.
    if (m_alerts.IsEnabled() && !m_bPassActive) SetTimer(kTimerId, milliseconds);
}

void CAlertManageCore::ClearOutputBlocks()
{
    for (int i = 0; i < m_alerts.GetSize(); ++i) {
        CStkBlock* block = m_alerts.GetCondition(i)->m_pOutputBlock;
        if (block == nullptr) continue;
        block->ClearStks();
        block->SetModified(true);
    }
}

LRESULT CAlertManageCore::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        if (wParam == kTimerId) OnTimer();
        return 0;
    case WM_ALERT_CHECKING:
        // A zero lParam arrives as a null pointer, which tells the window that no condition is
        // being checked any more.
        if (m_entries.checking) m_entries.checking(reinterpret_cast<CAlertCondition*>(lParam));
        return 0;
    case WM_WORK_PROGRESS:
        if (m_entries.fired && lParam != 0) m_entries.fired(*reinterpret_cast<CAlertRecord*>(lParam));
        return 0;
    case WM_WORK_DONE:
        OnCheckDone();
        return 0;
    default:
        return CMsgWnd::WindowProc(message, wParam, lParam);
    }
}

void CAlertManageCore::OnTimer()
{
    // The timer would otherwise repeat. Killing it makes the interval count from the end of one
    // pass to the start of the next, however long the pass takes.
    KillTimer(kTimerId);
    // A tick left from before a switch off and on, or from a re-armed interval, while the
    // previous pass has not ended, must not start a second one.
    if (!m_alerts.IsEnabled() || m_bPassActive) return;
    StartPass();
}

void CAlertManageCore::StartPass()
{
    // Options are copied before the thread starts, so one pass works with the same values
    // throughout.
    m_param.options.nMinuteGroups = GetOptionInt(EOption::ChartMinuteGroups);
    m_param.options.nExRights = GetOptionInt(EOption::ScreenSplitAdjust);
    m_param.options.bClearOutputFirst = GetOptionInt(EOption::ClearAlertBlockFirst);
    // Set before the thread exists; set later, it could reach the worker as 0 and end the pass at
    // once, or undo a stop request.
    m_nRunning.store(1);
    m_bPassActive = true;
    auto proc = [](LPVOID core) -> UINT {
        RunPass(static_cast<CAlertManageCore*>(core));
        return 0;
    };
    // Without a thread no WM_WORK_DONE will come, so the state is put back here and the next try
    // waits one normal interval.
    if (AfxBeginThread(proc, this, THREAD_PRIORITY_IDLE) == nullptr) {
        m_nRunning.store(0);
        m_bPassActive = false;
        SetTimer(kTimerId, AlertTimerPeriod(GetOptionInt(EOption::AlertSeconds)));
    }
}

// Runs on the worker. Returning from here does not end the pass for the core: the pass procedure
// must post WM_WORK_DONE, or m_bPassActive stays set and DestroyWindow waits forever.
void CAlertManageCore::RunPass(CAlertManageCore* core)
{
    core->m_pass(core->m_alerts, core->m_param);
}

void CAlertManageCore::OnCheckDone()
{
    // The worker no longer reads the set at this point, so the queued edits can go in before the
    // next pass is armed.
    ApplyParked();
    m_nRunning.store(0);
    m_bPassActive = false;
    if (m_alerts.IsEnabled()) SetTimer(kTimerId, AlertTimerPeriod(GetOptionInt(EOption::AlertSeconds)));
    if (m_alerts.m_bOutputBlockChanged) {
        m_alerts.m_bOutputBlockChanged = 0;
        if (m_entries.outputBlockChanged) m_entries.outputBlockChanged();
    }
}

void CAlertManageCore::ApplyParked()
{
    // Noted now because the queues are empty by the time the window is told.
    const bool removed = !m_pendingRemoves.empty();
    const bool changed = removed || !m_pendingAdds.empty() || !m_pendingModifies.empty() || !m_pendingOther.empty();
    // Additions go first so that a change or removal queued for a condition added during the same
    // pass finds it in the set.
    for (auto& condition : m_pendingAdds)
        Adopt(std::move(condition));
    // Changes before removes: the set may hold the last handle of a removed condition.
    for (tagMODIFY& modify : m_pendingModifies)
        modify.pTarget->Copy(*modify.spCopy);
    for (const CAlertCondition* condition : m_pendingRemoves)
        m_alerts.Remove(condition);
    for (auto& change : m_pendingOther)
        change();
    m_pendingAdds.clear();
    m_pendingRemoves.clear();
    m_pendingModifies.clear();
    m_pendingOther.clear();
    m_bParked.store(false);
    if (removed && m_entries.recordsChanged) m_entries.recordsChanged();
    if (changed && m_entries.conditionsChanged) m_entries.conditionsChanged();
}

void CAlertManageCore::Adopt(std::shared_ptr<CAlertCondition> condition)
{
    if (condition->m_nKind == ALERT_TREND_LINE) {
        m_alerts.Append(std::move(condition));
    } else {
        m_alerts.InsertSorted(std::move(condition));
    }
}

void CAlertManageCore::AddCondition(std::shared_ptr<CAlertCondition> condition)
{
    // Called before the handle is moved away, while the condition can still be reached through it.
    if (m_entries.conditionAdded) m_entries.conditionAdded(*condition);
    if (!m_bPassActive) {
        Adopt(std::move(condition));
        return;
    }
    m_pendingAdds.push_back(std::move(condition));
    m_bParked.store(true);
}

void CAlertManageCore::RemoveCondition(const CAlertCondition* condition)
{
    // Called while the object still exists, since Remove may release its last handle.
    if (m_entries.conditionRemoved) m_entries.conditionRemoved(condition);
    if (!m_bPassActive) {
        m_alerts.Remove(condition);
        if (m_entries.recordsChanged) m_entries.recordsChanged();
        return;
    }
    // Only the address is queued; the set keeps the condition alive until ApplyParked removes it.
    m_pendingRemoves.push_back(condition);
    m_bParked.store(true);
}

void CAlertManageCore::ModifyCondition(CAlertCondition* target, std::unique_ptr<CAlertCondition> copy)
{
    if (!m_bPassActive) {
        target->Copy(*copy);
        return;
    }
    // The queue owns the edited copy, but the target is a bare pointer that must stay valid until
    // the pass ends. Removals being applied after changes keeps it so.
    m_pendingModifies.push_back({target, std::move(copy)});
    m_bParked.store(true);
}

void CAlertManageCore::Change(std::function<void()> change)
{
    if (!m_bPassActive) {
        change();
        return;
    }
    // Runs after all queued additions, changes and removals, so what the function captures must
    // still be valid then.
    m_pendingOther.push_back(std::move(change));
}
