// Test window that receives WM_COPYDATA from other processes (its channel receiver opens in
// WM_CREATE and closes in WM_DESTROY) and records every payload and every refusal.
#pragma once

#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/sys/CopyDataReceiver.h"

class CRecordingWnd : public CMsgWnd {
public:
    struct tagRECEIVED {
        DWORD_PTR dwData;
        WPARAM wParam;
        std::vector<BYTE> bytes;
        bool nullData;
        DWORD senderPid;
        DWORD threadId;
    };

    explicit CRecordingWnd(DWORD allowedPeer = 0) : m_allowedPeer(allowedPeer) {}

    bool IsReceiving() const { return m_receiving; }
    // Waits (up to a generous limit) until that many payloads or refusals were recorded.
    std::vector<tagRECEIVED> WaitForReceived(std::size_t count);
    std::vector<tagREFUSEDCOPYDATA> WaitForRefused(std::size_t count);
    std::vector<tagRECEIVED> Received();

protected:
    int OnCreate(LPCREATESTRUCT cs);
    void OnDestroy();
    LRESULT OnCopyData(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    DWORD m_allowedPeer;
    CCopyDataReceiver m_receiver;
    bool m_receiving = false;
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<tagRECEIVED> m_received;
    std::vector<tagREFUSEDCOPYDATA> m_refused;
};
