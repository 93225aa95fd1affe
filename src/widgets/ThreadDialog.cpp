/*
 * Runs a job on a thread that shares a CWorkerGate with the dialog. StartWorker packs gate and job
 * into a heap object for the thread; RunWorker marks the gate ended once the job returns, and
 * StopWorker waits for that mark. Cancel, WM_DESTROY and the destructor all go through StopWorker,
 * which returns TRUE at once when the worker has ended or is no longer recorded.
 */
#include "widgets/ThreadDialog.h"

#include <utility>

#include "foundation/DebugOutput.h"

namespace {

// What the worker thread owns: its share of the gate and its work.
struct tagWORKER_START {
    std::shared_ptr<CWorkerGate> pGate;
    CThreadDialog::WorkerProc work;
};

UINT RunWorker(LPVOID pParam)
{
    // Takes over the object StartWorker made and frees it, with its share of the gate, when the
    // thread function returns.
    const std::unique_ptr<tagWORKER_START> start(static_cast<tagWORKER_START*>(pParam));
    start->work(*start->pGate);
    start->pGate->MarkEnded();
    return 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(CThreadDialog, CModelessDialog)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CThreadDialog::CThreadDialog(UINT nIDTemplate, UINT nNotifyMsg, CWnd* pParent)
    : CModelessDialog(nIDTemplate, nNotifyMsg, pParent)
{
}

CThreadDialog::~CThreadDialog()
{
    // Destroying the window here, while this class's handlers still answer, stops the worker.
    if (::IsWindow(m_hWnd))
        DestroyWindow();
    else
        StopWorker();
}

BOOL CThreadDialog::StartWorker(WorkerProc work, int nPriority)
{
    if (IsWorkerRunning())
        return FALSE;
    auto pGate = std::make_shared<CWorkerGate>();
    auto* start = new tagWORKER_START{pGate, std::move(work)};
    if (AfxBeginThread(RunWorker, start, nPriority) == nullptr) {
        // No thread took the object over, so it is still ours to free.
        delete start;
        return FALSE;
    }
    // Recorded only once the thread exists, so a failed start leaves m_pGate as it was.
    m_pGate = std::move(pGate);
    return TRUE;
}

BOOL CThreadDialog::StopWorker()
{
    if (!IsWorkerRunning())
        return TRUE;
    m_pGate->Stop();
    if (m_pGate->WaitEnded(m_dwStopWait))
        return TRUE;
    OutputDebugLine("error CThreadDialog::StopWorker. the worker is still busy; it ends by itself.");
    // Gives up the dialog's share only; the thread's own share keeps the gate alive, and a new
    // worker can start with a new gate.
    m_pGate.reset();
    return FALSE;
}

void CThreadDialog::LetWorkerEnd()
{
    if (m_pGate)
        m_pGate->Stop();
    m_pGate.reset();
}

BOOL CThreadDialog::IsWorkerRunning() const
{
    return m_pGate && !m_pGate->HasEnded() ? TRUE : FALSE;
}

void CThreadDialog::OnCancel()
{
    StopWorker();
    CModelessDialog::OnCancel();
}

void CThreadDialog::OnDestroy()
{
    StopWorker();
    Default();
}
