// CProcessComm: the channel through which cooperating processes of this user exchange byte
// payloads. Each party owns one slot of the shared process table (ProcessTable.h); a payload goes
// to a peer's receive window as WM_COPYDATA. Three threads of its own: the send thread delivers
// queued payloads, the receive thread owns the receive window "MyReceiveWnd" and queues what
// arrives, the process thread hands each payload to OnData. The object itself is the owning
// thread's hidden window "ProcessCommWnd", whose watch timer reports peers that join, change,
// leave or die.
// A payload is taken only from the process that owns the slot it claims (the kernel names the
// sender), and only from the allowed peer when one is set; sends go only to live processes, and
// only to the allowed peer when one is set.
// MyInit, MyRelease, WatchPeers and destruction on the owning thread; SendData and
// SetAllowedPeer from any thread. A subclass calls MyRelease in its own destructor.
#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "foundation/DataEntry.h"
#include "platform/sys/CriticalSection.h"
#include "platform/sys/Event.h"
#include "platform/sys/MsgWnd.h"
#include "platform/sys/Optex.h"
#include "platform/sys/SharedMemory.h"
#include "quotedriver/ProcessTable.h"

class CReceiveWnd;

class CProcessComm : public CMsgWnd {
public:
    // SetAllowedPeer: no process is accepted (until the real peer is known).
    static constexpr DWORD kNoPeer = 0xFFFFFFFF;
    static constexpr UINT kWatchIntervalMs = 2000;
    // A send waits this long for the peer's window to take the payload.
    static constexpr DWORD kSendTimeoutMs = 5000;
    // Before the send thread ends it delivers what was queued within this time.
    static constexpr DWORD kStopFlushMs = 1000;

    CProcessComm();
    ~CProcessComm() override;
    CProcessComm(const CProcessComm&) = delete;
    CProcessComm& operator=(const CProcessComm&) = delete;

    // Joins the table of that name in `slot` (0..31): 1 when the channel is up, 0 when it was up
    // already, a name is empty, the slot is out of range or a part could not be made.
    int MyInit(const std::string& tableName, const std::string& lockName, int slot);
    // Stops the threads, leaves the own slot with window 0 and releases the table. Safe when down.
    void MyRelease();

    // Any thread: queues a copy for slot `target` (-1: every slot but the own). 1 when queued.
    int SendData(const void* data, int length, int target);
    // The send thread's delivery of one payload; 0 for a target outside -1..31.
    int SendToOtherProcess(const void* data, int length, int target);
    // Copies the 392-byte table under the table lock (try-only: 0 when the lock is taken).
    int CopyProcessInfo(void* dest, int tryOnly);
    // Writes the own slot: now, this process, the receive window.
    void WriteMyProcessInfo();
    void ReleaseShareMem();
    void StopSendThread();
    void StopReceiveThread();
    void StopProcessThread();

    // 0: every process of this user; another value: only that process (kNoPeer: none). The
    // receive window's socket takes the same filter, so others' payloads are never kept.
    void SetAllowedPeer(DWORD pid);
    DWORD GetAllowedPeer() const { return m_allowedPeer.load(); }
    int GetOwnSlot() const { return m_nOwnSlot; }
    bool IsUp() const { return m_bInitialized.load() != 0; }
    // All four parts run: the three threads and MyInit's end.
    bool IsFullyUp() const { return m_nRunning.load() == 4; }
    // The watch timer's step: reports each peer slot that changed since the last step (a slot of
    // a process that is gone reads as free), and the all-running notice once.
    void WatchPeers();

    // The first slot from `first` on that is free or held by a process that is gone, leaving out
    // the program's own slots; -1 when there is none.
    static int FindFreeSlot(const tagPROCESS_TABLE& table, int first);
    // The same in the existing table of that name; -1 when there is no such table.
    static int FindFreeSlotIn(const std::string& tableName, const std::string& lockName, int first);

protected:
    virtual void OnThreadStart() {}
    virtual void OnThreadStop() {}
    // One payload, on the process thread; the buffer goes when it returns.
    virtual void OnData(const void* data, int length, int senderSlot) = 0;
    // A peer's slot changed; on the owning thread, under the cache lock.
    virtual void OnPeerChanged(int slot) = 0;
    virtual void OnAllThreadsRunning() {}

    void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    friend class CReceiveWnd;
    static constexpr UINT_PTR kWatchTimerId = 1;
    static constexpr DWORD kThreadStopWaitMs = 1000;
    static constexpr DWORD kReceiveStartWaitMs = 5000;
    static constexpr DWORD kTableLockMs = 5000;

    void SendThread();
    void ReceiveThread();
    void ProcessThread();
    // Delivers queued payloads until none is left; with a deadline, drops what is left then.
    void DeliverQueued(ULONGLONG deadline);
    int Deliver(const void* data, int length, int target, DWORD timeoutMs);
    void ProcessQueued(int& step);
    // The receive thread: true when the payload was queued.
    bool AcceptPayload(DWORD senderPid, int claimedSlot, const void* data, int length);
    bool SlotOwnedBy(int slot, DWORD pid);
    void ForgetDeadPeers(tagPROCESS_TABLE& table) const;
    void WaitForThread(std::thread& thread, CEvent& ended, const char* what);
    void ClearQueues();

    std::string m_strTableName;
    std::string m_strLockName;
    int m_nOwnSlot = -1;
    std::atomic<LONG> m_bInitialized{0};
    COptex m_tableLock;
    CSharedMemory m_table;
    tagPROCESS_TABLE m_cache{};
    CCriticalSection m_cacheLock;
    UINT_PTR m_nTimerId = 0;
    std::atomic<DWORD> m_allowedPeer{0};

    std::thread m_sendThread;
    CEvent m_sendReady;
    CEvent m_sendStop;
    CEvent m_sendEnded{FALSE, TRUE};
    CCriticalSection m_sendLock;
    std::deque<CDataEntry> m_sendQueue;

    std::thread m_receiveThread;
    std::atomic<DWORD> m_receiveThreadId{0};
    CEvent m_receiveStarted{FALSE, TRUE};
    CEvent m_receiveEnded{FALSE, TRUE};
    std::atomic<HWND> m_hReceiveWnd{nullptr};
    std::mutex m_receiveWndLock;
    CReceiveWnd* m_pReceiveWnd = nullptr;  // while the receive thread runs it

    std::thread m_processThread;
    CEvent m_received;
    CEvent m_processStop;
    CEvent m_processEnded{FALSE, TRUE};
    CCriticalSection m_receiveLock;
    std::deque<CDataEntry> m_receiveQueue;

    std::atomic<LONG> m_nRunning{0};
    int m_bAllRunningNoticed = 0;
};
