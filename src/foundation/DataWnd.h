// CDataWnd: a hidden window that hands entries queued by producer threads (SendData, any
// thread) to OnData on the thread that called Initialize, one entry per WM_DATAWND_DATA and one
// per timer tick, in arrival order. Initialize, Release and destruction belong on that thread;
// producers must have stopped sending before the object is destroyed.
#pragma once

#include <atomic>
#include <deque>

#include "foundation/DataEntry.h"
#include "foundation/FoundationMessages.h"
#include "platform/sys/CriticalSection.h"
#include "platform/sys/MsgWnd.h"

class CDataWnd : public CMsgWnd {
    DECLARE_DYNAMIC(CDataWnd)

public:
    CDataWnd() = default;
    ~CDataWnd() override;

    // Creates the window on the calling thread (unless it exists) and starts the queue timer
    // with the interval. TRUE also when already initialised; FALSE when the window cannot be
    // made.
    BOOL Initialize(UINT interval);
    // Stops the hand-over: the timer goes, queued entries are freed, the window is destroyed.
    // Initialize may be called again afterwards.
    void Release();
    // Any thread: queues a copy of the bytes (data may be null when length is 0). FALSE when
    // not initialised, when the length is negative or the data missing, or without memory.
    BOOL SendData(int code, int length, const void* data);
    // Hands the first queued entry, if any, to OnData and asks for the next one.
    void GetDataFromList();

protected:
    // Called on the window's thread after each timer tick.
    virtual void OnTimerTick() {}
    // One entry; data (length bytes and a zero byte) is valid only during the call. Runs
    // outside the queue lock, so it may send.
    virtual void OnData(int /*code*/, int /*length*/, const void* /*data*/) {}

    LRESULT OnUserData(WPARAM wParam, LPARAM lParam);
    void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    static constexpr UINT_PTR kTimerId = 1;

    bool IsInitialized() const { return m_bInitialized.load() != 0; }

    UINT_PTR m_nTimerId = 0;
    UINT m_nInterval = 0;
    std::atomic<LONG> m_bInitialized{0};
    std::atomic<HWND> m_hTarget{nullptr};  // the window producers post to
    std::deque<CDataEntry> m_queue;
    CCriticalSection m_lock;
};
