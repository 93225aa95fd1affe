/*
 * Steers a worker with a running flag, a gate event and an end event.
 */
#include "widgets/WorkerGate.h"

BOOL CWorkerGate::Pass()
{
    m_gate.Lock(INFINITE);
    return IsRunning();
}

void CWorkerGate::Hold()
{
    m_gate.ResetEvent();
}

void CWorkerGate::Open()
{
    m_gate.SetEvent();
}

void CWorkerGate::Stop()
{
    // Cleared before the gate opens, so a worker released from Pass already finds it false.
    m_bRunning = false;
    m_gate.SetEvent();
}

void CWorkerGate::MarkEnded()
{
    m_ended.SetEvent();
}

BOOL CWorkerGate::HasEnded()
{
    return WaitEnded(0);
}

BOOL CWorkerGate::WaitEnded(DWORD dwMilliseconds)
{
    return m_ended.Lock(dwMilliseconds);
}
