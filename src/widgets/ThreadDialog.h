// CThreadDialog: a modeless dialog that runs one worker thread at a time. The worker gets the
// CWorkerGate it shares with the dialog: it goes on while the gate's running flag holds and passes
// the gate between units of work; it posts its progress and its end to the dialog's window. Cancel
// and the window's destruction stop it: the flag cleared, the gate opened and a bounded wait. A
// worker still busy after the wait is logged and left to end by itself; it holds only what it
// shares, so nothing it uses goes away under it. Threads are never killed. A derived dialog
// whose worker uses its members stops the worker in its own destructor. User-interface thread only.
#pragma once

#include <functional>
#include <memory>

#include "platform/sys/WinThread.h"
#include "widgets/ModelessDialog.h"
#include "widgets/WorkerGate.h"

class CThreadDialog : public CModelessDialog {
public:
    using WorkerProc = std::function<void(CWorkerGate& gate)>;

    CThreadDialog(UINT nIDTemplate, UINT nNotifyMsg, CWnd* pParent);
    ~CThreadDialog() override;

    void OnCancel() override;
    // For the WM_DESTROY handlers of derived dialogs: stops the worker.
    void OnDestroy();

protected:
    // Starts work on a thread of its own with a new gate, running and open. FALSE when a worker
    // is still running or no thread could be started.
    BOOL StartWorker(WorkerProc work, int nPriority = THREAD_PRIORITY_NORMAL);
    // Stops the worker and waits for it at most the stop wait; FALSE (logged, and the worker no
    // longer recorded) when it is still busy afterwards. TRUE when there was none.
    BOOL StopWorker();
    // Stops the worker without waiting and forgets it: it ends at its next test.
    void LetWorkerEnd();
    BOOL IsWorkerRunning() const;
    // The gate of the recorded worker; null when none is recorded.
    CWorkerGate* GetWorkerGate() const { return m_pGate.get(); }
    void SetStopWait(DWORD dwMilliseconds) { m_dwStopWait = dwMilliseconds; }

private:
    DECLARE_MESSAGE_MAP()

    std::shared_ptr<CWorkerGate> m_pGate;
    DWORD m_dwStopWait = 5000;
};
