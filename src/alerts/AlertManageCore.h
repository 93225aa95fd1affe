// CAlertManageCore: what the alert manager window runs behind its lists: monitoring on timer 1,
// one check pass at a time on an idle worker, and the changes of the condition list made while a
// pass runs, which wait in order (one queue per kind: adds, changes, removes; then the other
// parked work) until the pass has reported its end. It is a message window of the
// user-interface thread: the pass posts and sends to it; what the window shows goes through
// tagALERT_MANAGE_ENTRIES. Options are read when used, so a changed option takes effect at once.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>

#include "alerts/AlertPassParam.h"
#include "platform/sys/MsgWnd.h"

class CAlert;
class CAlertCondition;
class CAlertRecord;

struct tagALERT_MANAGE_ENTRIES {
    // Rows follow at once, whether the set changes now or after the running pass.
    std::function<void(CAlertCondition& condition)> conditionAdded;
    std::function<void(const CAlertCondition* condition)> conditionRemoved;
    std::function<void(CAlertCondition* checking)> checking;  // null once the pass is over
    std::function<void(CAlertRecord& record)> fired;          // the pass waits for it
    std::function<void()> recordsChanged;                     // conditions left the set
    std::function<void()> conditionsChanged;                  // a parked change was applied
    std::function<void(bool on)> monitorChanged;
    std::function<void()> outputBlockChanged;                 // the quote list reloads
};

class CAlertManageCore : public CMsgWnd {
public:
    static constexpr UINT_PTR kTimerId = 1;
    static constexpr UINT kFirstPassDelay = 1000;
    using PassProc = std::function<void(CAlert& alerts, tagALERT_PASS_PARAM& param)>;

    // The pass procedure is RunAlertPass unless a test gives another; the set outlives the core.
    CAlertManageCore(CAlert& alerts, tagALERT_MANAGE_ENTRIES entries, PassProc pass = {});
    ~CAlertManageCore() override;

    BOOL Create();
    // A pass still running is stopped and waited for, its messages handled meanwhile.
    BOOL DestroyWindow() override;

    void ToggleMonitor();
    // The button: the first pass after switching on checks every condition.
    void OnStartStop();
    // Re-arms timer 1 with the period when monitoring is on (the interval option's hook).
    void SetInterval(UINT milliseconds);

    bool IsPassRunning() const { return m_bPassActive; }
    // Made at once, or parked while a pass runs (the pass then ends at its next condition). The
    // set's trend-line calls come here too while the core's window exists; a trend-line alert
    // is appended, any other condition takes its place in the name order.
    void AddCondition(std::shared_ptr<CAlertCondition> condition);
    void RemoveCondition(const CAlertCondition* condition);
    void ModifyCondition(CAlertCondition* target, std::unique_ptr<CAlertCondition> copy);
    // Other writes of what a pass reads (flags, line settings, block re-reads): at once or after it.
    void Change(std::function<void()> change);

    tagALERT_PASS_PARAM& PassParam() { return m_param; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    struct tagMODIFY {
        CAlertCondition* pTarget;
        std::unique_ptr<CAlertCondition> spCopy;
    };

    void OnTimer();
    void OnCheckDone();
    void ApplyParked();
    void Adopt(std::shared_ptr<CAlertCondition> condition);
    void StartPass();
    void ClearOutputBlocks();
    static void RunPass(CAlertManageCore* core);

    CAlert& m_alerts;
    tagALERT_MANAGE_ENTRIES m_entries;
    PassProc m_pass;
    tagALERT_PASS_PARAM m_param;
    std::atomic<int> m_nRunning{0};
    std::atomic<bool> m_bParked{false};  // read by the pass on its worker
    bool m_bPassActive = false;          // from the start of a pass to its WM_WORK_DONE
    std::deque<std::shared_ptr<CAlertCondition>> m_pendingAdds;
    std::deque<const CAlertCondition*> m_pendingRemoves;
    std::deque<tagMODIFY> m_pendingModifies;
    std::deque<std::function<void()>> m_pendingOther;
};
