// A channel of the tests that records what it receives (on its process thread) and the peer
// changes and notices it reports (on the main thread).
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "quotedriver/ProcessComm.h"

class CRecordingComm : public CProcessComm {
public:
    struct tagRECEIVED {
        int nSlot;
        std::vector<BYTE> bytes;
    };

    ~CRecordingComm() override { MyRelease(); }

    // Waits until `count` payloads have arrived (the time-out is a safety net).
    bool WaitFor(std::size_t count, int timeoutMs = 20000)
    {
        std::unique_lock guard(m_lock);
        return m_changed.wait_for(guard, std::chrono::milliseconds(timeoutMs),
                                  [&] { return m_received.size() >= count; });
    }
    std::vector<tagRECEIVED> Received()
    {
        std::lock_guard guard(m_lock);
        return m_received;
    }

    std::vector<int> m_changes;
    int m_nAllRunning = 0;

protected:
    void OnData(const void* data, int length, int senderSlot) override
    {
        const auto* bytes = static_cast<const BYTE*>(data);
        std::lock_guard guard(m_lock);
        m_received.push_back({senderSlot, std::vector<BYTE>(bytes, bytes + length)});
        m_changed.notify_all();
    }
    void OnPeerChanged(int slot) override { m_changes.push_back(slot); }
    void OnAllThreadsRunning() override { ++m_nAllRunning; }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<tagRECEIVED> m_received;
};
