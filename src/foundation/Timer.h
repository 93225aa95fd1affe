// CTimer: a hidden window that calls OnTick at a fixed interval on the thread that started it
// (whose message loop must run). The timer is stopped while OnTick runs, so a slow tick never
// queues more ticks; OnTick may call Stop. Start, Stop and destruction belong on that thread.
#pragma once

#include "platform/sys/MsgWnd.h"

class CTimer : public CMsgWnd {
    DECLARE_DYNAMIC(CTimer)

public:
    CTimer() = default;
    ~CTimer() override;

    // Creates the window on the calling thread when there is none and, unless the timer runs,
    // starts it with the larger of interval and firstDelay; later ticks come every interval
    // ms. FALSE when the window cannot be made.
    BOOL Start(UINT interval, UINT firstDelay);
    // Kills the timer and destroys the window.
    void Stop();

protected:
    virtual void OnTick() = 0;

    void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    static constexpr UINT_PTR kTimerId = 1;

    UINT_PTR m_nTimerId = 0;  // 0 while stopped
    UINT m_nInterval = 0;
};
