/*
 * Runs one calculation at a time behind a progress window and relays the worker's messages.
 * StartCalc hands the job to the worker, whose posts come back through the message map and go on
 * to the owner. Stopping is cooperative: the gate is signalled and the procedure has to poll it.
 */
#include "quotelist/CalcWaitDlg.h"

#include <algorithm>

#include "platform/sys/MessageMap.h"
#include "platform/sys/WinThread.h"
#include "platform/ui/ProgressDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WndStyles.h"
#include "quotelist/QuoteListMessages.h"
#include "res/WidgetDialogRes.h"
#include "widgets/WorkerGate.h"

BEGIN_MESSAGE_MAP(CCalcWaitDlg, CThreadDialog)
    ON_WM_CLOSE()
    ON_MESSAGE(WM_CALC_DONE, OnCalcDone)
    ON_MESSAGE(WM_CALC_PROGRESS, OnCalcProgress)
END_MESSAGE_MAP()

CCalcWaitDlg::CCalcWaitDlg(UINT nIDTemplate, UINT nNotifyMsg, CWnd* pOwner)
    : CThreadDialog(nIDTemplate, nNotifyMsg, pOwner), m_pOwner(pOwner)
{
}

BOOL CCalcWaitDlg::StartCalc(tagCALC_JOB job, CalcProc proc)
{
    // The running check comes first, so a refused start leaves the current job's window and bar
    // untouched.
    if (IsWorkerRunning() || (!HasWindow() && !CreateModeless(TRUE))) return FALSE;
    ShowWindow(SW_RESTORE);
    if (CWnd* bar = GetDlgItem(IDC_CALC_PROGRESS)) {
        const int top = std::min(static_cast<int>(job.stocks.size()), 0x7FFF);  // a 16-bit range
        bar->SendMessage(PBM_SETRANGE, 0, MAKELPARAM(0, top));
        bar->SendMessage(PBM_SETPOS, 0, 0);
    }
    // Set after the window exists and before the job is moved into the worker's closure, which
    // owns it from then on.
    job.hWait = m_hWnd;
    return StartWorker([job = std::move(job), proc = std::move(proc)](CWorkerGate& gate) { proc(job, gate); },
                       THREAD_PRIORITY_IDLE);
}

void CCalcWaitDlg::RequestStop()
{
    // Without a worker there is no gate, and the call does nothing.
    if (CWorkerGate* gate = GetWorkerGate()) gate->Stop();
}

BOOL CCalcWaitDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) return TRUE;
    return CThreadDialog::PreTranslateMessage(pMsg);
}

void CCalcWaitDlg::OnClose()
{
    RequestStop();
}

LRESULT CCalcWaitDlg::OnCalcDone(WPARAM wParam, LPARAM lParam)
{
    if (m_pOwner != nullptr) m_pOwner->PostMessage(WM_CALC_DONE, wParam, lParam);
    return 0;
}

LRESULT CCalcWaitDlg::OnCalcProgress(WPARAM wParam, LPARAM lParam)
{
    // Progress counts from zero, so finishing item 0 moves the bar to 1.
    if (CWnd* bar = GetDlgItem(IDC_CALC_PROGRESS)) bar->SendMessage(PBM_SETPOS, static_cast<WPARAM>(lParam + 1), 0);
    if (m_pOwner != nullptr) m_pOwner->PostMessage(WM_CALC_PROGRESS, wParam, lParam);
    return 0;
}
