// CCalcWaitDlg: the small wait dialog "正在計算,請稍等..." of the quote list's formula-column
// worker (template 365): a progress bar and "取消". It starts the worker on a thread of its own
// at idle priority, steps the bar on each WM_CALC_PROGRESS and passes WM_CALC_DONE and
// WM_CALC_PROGRESS on to its owner. Its close box only clears the running flag (the worker stops
// after the security in hand and the dialog stays up); Cancel stops the worker and closes it;
// Escape is swallowed. User-interface thread only.
#pragma once

#include <functional>

#include "quotelist/CalcJob.h"
#include "widgets/ThreadDialog.h"

class CWorkerGate;

class CCalcWaitDlg : public CThreadDialog {
public:
    // The worker's procedure: the job, the gate it polls.
    using CalcProc = std::function<int(const tagCALC_JOB& job, CWorkerGate& gate)>;

    CCalcWaitDlg(UINT nIDTemplate, UINT nNotifyMsg, CWnd* pOwner);

    // Shows the window (made when it has none), sets the bar to the job's securities and starts
    // the worker on a copy of the job with this dialog as its progress window. FALSE when a
    // worker still runs or none could be started.
    BOOL StartCalc(tagCALC_JOB job, CalcProc proc);
    // Clears the running flag: the worker ends after the security in hand.
    void RequestStop();
    BOOL IsCalcRunning() const { return IsWorkerRunning(); }
    BOOL HasWindow() const { return ::IsWindow(m_hWnd); }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnClose();
    LRESULT OnCalcDone(WPARAM wParam, LPARAM lParam);
    LRESULT OnCalcProgress(WPARAM wParam, LPARAM lParam);

private:
    DECLARE_MESSAGE_MAP()

    CWnd* m_pOwner;
};
