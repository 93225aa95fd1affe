// CWorkerGate: what a dialog shares with its worker thread: the running flag the worker polls,
// the gate it waits at between units of work (held while the dialog asks the user something) and
// the mark of the worker's end. Both sides hold it, so it lives until the later of them lets go;
// a worker touches nothing of its dialog but what it shares this way. Thread-safe.
#pragma once

#include <atomic>

#include "platform/sys/Event.h"

class CWorkerGate {
public:
    // Running, the gate open.
    CWorkerGate() = default;
    CWorkerGate(const CWorkerGate&) = delete;
    CWorkerGate& operator=(const CWorkerGate&) = delete;

    BOOL IsRunning() const { return m_bRunning.load() ? TRUE : FALSE; }
    // Worker side, between units of work: waits while the gate is held; TRUE to go on.
    BOOL Pass();
    // Dialog side.
    void Hold();
    void Open();
    // The running flag cleared and the gate opened, so the worker ends at its next test.
    void Stop();

    // Worker side, last: the worker has ended.
    void MarkEnded();
    BOOL HasEnded();
    // TRUE when the worker ended within dwMilliseconds.
    BOOL WaitEnded(DWORD dwMilliseconds);

private:
    std::atomic<bool> m_bRunning{true};
    CEvent m_gate{TRUE, TRUE};
    CEvent m_ended{FALSE, TRUE};
};
