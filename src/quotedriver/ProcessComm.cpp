/*
 * Exchanges byte payloads between processes that find each other through a shared table of slots,
 * each holding a time, a process id and a window id. SendData queues a payload, and the send
 * thread looks up the target's slot and sends it as a copy-data message. Incoming payloads pass
 * AcceptPayload into a second queue, from which the process thread hands them to OnData. A timer
 * compares the table with a cached copy to report peers that came, changed or died. MyInit and
 * MyRelease bracket all of this, and MyRelease joins the three threads before it closes the table.
 */
#include "quotedriver/ProcessComm.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "foundation/DebugOutput.h"
#include "foundation/Owner.h"
#include "platform/base/Clock.h"
#include "platform/sys/CopyDataSender.h"
#include "platform/sys/Process.h"
#include "platform/sys/UiService.h"
#include "platform/sys/SyncApi.h"
#include "quotedriver/ReceiveWnd.h"

BEGIN_MESSAGE_MAP(CProcessComm, CMsgWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CProcessComm::CProcessComm() = default;

CProcessComm::~CProcessComm()
{
    MyRelease();
}

// Returns 1 once the receive window exists and its slot has been written, else 0. A second call
// while the channel is up, an empty name or a slot outside the table is turned away before
// anything is changed.
int CProcessComm::MyInit(const std::string& tableName, const std::string& lockName, int slot)
{
    try {
        if (IsUp() || tableName.empty() || lockName.empty() || slot < 0 || slot >= kProcessSlots)
            return 0;
        m_strTableName = tableName;
        m_strLockName = lockName;
        m_nRunning.store(0);
        m_bAllRunningNoticed = 0;
        if (!m_tableLock.Create(lockName))
            return 0;
        if (!m_table.Create(tableName, sizeof(tagPROCESS_TABLE))) {
            m_tableLock.Destroy();
            return 0;
        }
        // Must be set before ForgetDeadPeers, which spares this slot, and before the threads
        // start, since the receive thread writes its window into it.
        m_nOwnSlot = slot;
        tagPROCESS_TABLE copy {};
        CopyProcessInfo(&copy, 0);
        ForgetDeadPeers(copy);
        {
            COwner owner(m_cacheLock);
            // The starting point for WatchPeers: live peers already in the table now are not
            // reported as changes on the first tick.
            m_cache = copy;
        }
        ClearQueues();
        // Signals left from an earlier run would end the new threads at once or make MyInit
        // believe that the receive window is ready.
        m_sendReady.ResetEvent();
        m_sendStop.ResetEvent();
        m_sendEnded.ResetEvent();
        m_received.ResetEvent();
        m_processStop.ResetEvent();
        m_processEnded.ResetEvent();
        m_receiveStarted.ResetEvent();
        m_receiveEnded.ResetEvent();
        // Up from here, so that nothing the receive window takes before MyInit returns is lost;
        // a failure below goes back down through MyRelease.
        m_bInitialized.store(1);
        m_sendThread = std::thread(&CProcessComm::SendThread, this);
        m_receiveThread = std::thread(&CProcessComm::ReceiveThread, this);
        m_processThread = std::thread(&CProcessComm::ProcessThread, this);
        // The receive thread also signals when its window could not be made, so the handle is
        // checked as well as the event.
        if (!m_receiveStarted.Lock(kReceiveStartWaitMs) || m_hReceiveWnd.load() == nullptr) {
            MyRelease();
            return 0;
        }
        if (!CreateEx(0, nullptr, "ProcessCommWnd", 0, 0, 0, 0, 0, nullptr, 0))
            AfxMessageBox("error process comm wnd.");
        if (m_hWnd != nullptr)
            m_nTimerId = SetTimer(kWatchTimerId, kWatchIntervalMs);
        // MyInit counts itself as the fourth part beside the three threads; WatchPeers waits for
        // the count of 4.
        ++m_nRunning;
        return 1;
    } catch (...) {
        AfxMessageBox("CProcessComm::MyInit Error!");
        MyRelease();
        return 0;
    }
}

void CProcessComm::MyRelease()
{
    try {
        // The exchange lets one caller through, so the destructor may follow an explicit MyRelease
        // without doing the work twice.
        if (m_bInitialized.exchange(0) != 1)
            return;
        if (m_nTimerId != 0 && m_hWnd != nullptr)
            KillTimer(kWatchTimerId);
        m_nTimerId = 0;
        // Intake stops first, then handling, then sending, so that what OnThreadStop or a last
        // OnData queues can still go out in the send thread's final flush.
        StopReceiveThread();
        StopProcessThread();
        StopSendThread();
        // The receive window is gone by now, so this writes the null window's id into the slot. It
        // needs the table and the slot number, which are given up below.
        WriteMyProcessInfo();
        ReleaseShareMem();
        ClearQueues();
        m_nRunning.store(0);
        m_bAllRunningNoticed = 0;
        m_nOwnSlot = -1;
        // The window goes with the channel, so that no window outlives the message layer.
        if (m_hWnd != nullptr)
            DestroyWindow();
    } catch (...) {
        AfxMessageBox("CProcessComm::MyRelease Error!");
    }
}

// A return of 1 means queued, not delivered; the send thread does the delivery later, in queue
// order.
int CProcessComm::SendData(const void* data, int length, int target)
{
    try {
        if (!IsUp() || !CDataEntry::IsValid(length, data))
            return 0;
        {
            COwner owner(m_sendLock);
            m_sendQueue.emplace_back(target, length, data);
        }
        m_sendReady.SetEvent();
        return 1;
    } catch (...) {
        AfxMessageBox("CProcessComm::SendData Error!");
        return 0;
    }
}

// Skips the queue and sends on the caller's thread, so the caller may wait for the peer and can
// overtake payloads queued earlier.
int CProcessComm::SendToOtherProcess(const void* data, int length, int target)
{
    return Deliver(data, length, target, kSendTimeoutMs);
}

// Target -1 addresses all slots but our own. The result is 0 for a target out of range or an
// unreadable table; 1 says only that delivery was tried, even if the peer was absent or the send
// failed.
int CProcessComm::Deliver(const void* data, int length, int target, DWORD timeoutMs)
{
    try {
        if (target < -1 || target >= kProcessSlots)
            return 0;
        // A copy of its own: the cached table is what the watch compares against.
        tagPROCESS_TABLE table {};
        if (!CopyProcessInfo(&table, 0))
            return 0;
        COPYDATASTRUCT cds {static_cast<DWORD_PTR>(m_nOwnSlot), static_cast<DWORD>(length),
                            length > 0 ? const_cast<void*>(data) : nullptr};
        // Zero means no restriction; otherwise just the process with this id is sent to, even when
        // the target is -1.
        const DWORD allowed = m_allowedPeer.load();
        auto sendTo = [&](int slot) {
            const tagPROCESS_SLOT& peer = table.slots[slot];
            if (slot == m_nOwnSlot || peer.dwWnd == 0 || (allowed != 0 && peer.dwPid != allowed) ||
                !CProcess::IsAlive(peer.dwPid))
                return;
            CCopyDataSender::Send(peer.dwPid, HWNDFromId(peer.dwWnd), static_cast<WPARAM>(m_nOwnSlot), cds,
                                  timeoutMs);
        };
        if (target == -1) {
            for (int slot = 0; slot < kProcessSlots; ++slot)
                sendTo(slot);
        } else {
            sendTo(target);
        }
        return 1;
    } catch (...) {
        AfxMessageBox("CProcessComm::SendToOtherProcess Error!");
        return 0;
    }
}

// Copies the whole table under the lock, so a reader never sees a slot half written by a process
// that holds it. With tryOnly set it gives up at once if the lock is taken; otherwise it waits up
// to kTableLockMs. On 0 from a missing table or lock, dest is untouched.
int CProcessComm::CopyProcessInfo(void* dest, int tryOnly)
{
    try {
        if (!m_tableLock.IsCreated() || !m_table.IsOpen() || dest == nullptr)
            return 0;
        if (tryOnly ? !m_tableLock.TryLock() : !m_tableLock.Lock(kTableLockMs))
            return 0;
        std::memcpy(dest, m_table.Data(), sizeof(tagPROCESS_TABLE));
        m_tableLock.Unlock();
        return 1;
    } catch (...) {
        AfxMessageBox("CProcessComm::CopyProcessInfo Error!");
        return 0;
    }
}

// Called by the receive thread when its window is open and by MyRelease after it has closed; the
// same code announces the window and withdraws it.
void CProcessComm::WriteMyProcessInfo()
{
    try {
        if (!m_table.IsOpen() || m_nOwnSlot < 0 || !m_tableLock.Lock(kTableLockMs))
            return;
        const tagPROCESS_SLOT own {Time32Now(), GetCurrentProcessId(), HWNDToId(m_hReceiveWnd.load())};
        auto* table = static_cast<tagPROCESS_TABLE*>(m_table.Data());
        std::memcpy(&table->slots[m_nOwnSlot], &own, sizeof own);
        m_tableLock.Unlock();
    } catch (...) {
        AfxMessageBox("CProcessComm::WriteMyProcessInfo Error!");
    }
}

void CProcessComm::ReleaseShareMem()
{
    try {
        m_table.Close();
        m_tableLock.Destroy();
        COwner owner(m_cacheLock);
        m_cache = tagPROCESS_TABLE {};
    } catch (...) {
        AfxMessageBox("CProcessComm::ReleaseShareMem Error!");
    }
}

void CProcessComm::StopSendThread()
{
    try {
        m_sendStop.SetEvent();
        WaitForThread(m_sendThread, m_sendEnded, "send");
    } catch (...) {
        AfxMessageBox("CProcessComm::StopSendThread Error!");
    }
}

void CProcessComm::StopReceiveThread()
{
    try {
        if (!m_receiveThread.joinable())
            return;
        // The thread's queue exists once it has said it started (or given up).
        m_receiveStarted.Lock(kThreadStopWaitMs);
        // This thread waits in GetMessage and not on a stop event, so WM_QUIT is what ends its
        // loop.
        if (const DWORD threadId = m_receiveThreadId.load())
            ::PostThreadMessage(threadId, WM_QUIT, 0, 0);
        WaitForThread(m_receiveThread, m_receiveEnded, "receive");
    } catch (...) {
        AfxMessageBox("CProcessComm::StopReceiveThread Error!");
    }
}

void CProcessComm::StopProcessThread()
{
    try {
        m_processStop.SetEvent();
        WaitForThread(m_processThread, m_processEnded, "process");
    } catch (...) {
        AfxMessageBox("CProcessComm::StopProcessThread Error!");
    }
}

// Threads are never killed: one that outlives its stop wait is reported and waited for.
void CProcessComm::WaitForThread(std::thread& thread, CEvent& ended, const char* what)
{
    // A thread that was never started or is already joined is passed over; join would throw on it.
    if (!thread.joinable())
        return;
    if (!ended.Lock(kThreadStopWaitMs))
        OutputDebugLine(std::string("CProcessComm: the ") + what + " thread is still busy; waiting for it");
    thread.join();
}

void CProcessComm::SendThread()
{
    ++m_nRunning;
    try {
        // The stop event comes first because WaitForMultipleObjects reports the lowest signalled
        // index, so stop wins when both are set. Any result other than the second event, a failed
        // wait included, ends the loop.
        HANDLE events[2] = {m_sendStop, m_sendReady};
        while (::WaitForMultipleObjects(2, events, FALSE, INFINITE) == WAIT_OBJECT_0 + 1)
            DeliverQueued(0);
        // What was queued before the stop (the stop command among it) still goes out.
        DeliverQueued(GetTickCount64() + kStopFlushMs);
    } catch (...) {
        AfxMessageBox("CProcessComm::SendThread Error!");
    }
    m_sendEnded.SetEvent();
}

// Empties the send queue in order. A deadline of 0 means no time limit; otherwise it is a
// GetTickCount64 value after which the remaining payloads are dropped and counted in the debug
// output.
void CProcessComm::DeliverQueued(ULONGLONG deadline)
{
    for (;;) {
        std::optional<CDataEntry> entry;
        {
            COwner owner(m_sendLock);
            if (m_sendQueue.empty())
                return;
            if (deadline != 0 && GetTickCount64() >= deadline) {
                OutputDebugLine("CProcessComm: " + std::to_string(m_sendQueue.size()) +
                                " payloads dropped at stop");
                m_sendQueue.clear();
                return;
            }
            // Taken out under the lock but sent outside it, so SendData is not held up while a
            // peer is slow to answer.
            entry.emplace(std::move(m_sendQueue.front()));
            m_sendQueue.pop_front();
        }
        DWORD timeoutMs = kSendTimeoutMs;
        if (deadline != 0) {
            const ULONGLONG now = GetTickCount64();
            // With 40 ms left a send may wait 40 ms, or kSendTimeoutMs if that is less. The
            // comparison comes first because the unsigned difference would wrap to a huge value
            // once the deadline has passed; then 1 ms is used.
            timeoutMs = static_cast<DWORD>(deadline > now ? std::min<ULONGLONG>(deadline - now, kSendTimeoutMs) : 1);
        }
        Deliver(entry->Data(), entry->Length(), entry->Code(), timeoutMs);
    }
}

// The value is stored before the lock is taken, and ReceiveThread reads it under the same lock
// after publishing its window. Whichever comes first, the window ends up with the latest id.
void CProcessComm::SetAllowedPeer(DWORD pid)
{
    m_allowedPeer.store(pid);
    std::lock_guard<std::mutex> guard(m_receiveWndLock);
    if (m_pReceiveWnd)
        m_pReceiveWnd->SetAllowedPeer(pid);
}

// The window is made, served and closed on this one thread, because its messages arrive in the
// queue of the thread that created it.
void CProcessComm::ReceiveThread()
{
    m_receiveThreadId.store(::GetCurrentThreadId());
    CReceiveWnd wnd(*this);
    if (!wnd.Open()) {
        AfxMessageBox("can not create receive wnd!");
        // Both events are set on failure too, so neither MyInit nor the stop waits out its full
        // time.
        m_receiveStarted.SetEvent();
        m_receiveEnded.SetEvent();
        return;
    }
    {
        std::lock_guard<std::mutex> guard(m_receiveWndLock);
        m_pReceiveWnd = &wnd;
        wnd.SetAllowedPeer(m_allowedPeer.load());
    }
    try {
        // The handle is stored before the slot is written from it and before the started event,
        // after which MyInit checks it.
        m_hReceiveWnd.store(wnd.m_hWnd);
        WriteMyProcessInfo();
        ++m_nRunning;
        m_receiveStarted.SetEvent();
        MSG msg;
        while (::GetMessage(&msg, nullptr, 0, 0))
            ::DispatchMessage(&msg);
    } catch (...) {
        AfxMessageBox("CProcessComm::ReceiveThread Error!");
    }
    {
        std::lock_guard<std::mutex> guard(m_receiveWndLock);
        // The window lives on this stack; clearing the pointer under the lock keeps SetAllowedPeer
        // from reaching it after it is closed.
        m_pReceiveWnd = nullptr;
    }
    wnd.Close();
    m_hReceiveWnd.store(nullptr);
    // Signalled again for the case that an exception came before the first signal.
    m_receiveStarted.SetEvent();
    m_receiveEnded.SetEvent();
}

// OnThreadStart, OnData and OnThreadStop all run on this thread. The step number only marks the
// place for the error message.
void CProcessComm::ProcessThread()
{
    ++m_nRunning;
    int step = 0;
    try {
        OnThreadStart();
        HANDLE events[2] = {m_processStop, m_received};
        for (;;) {
            step = 1;
            const DWORD woken = ::WaitForMultipleObjects(2, events, FALSE, INFINITE);
            step = 2;
            // Payloads that arrive after the last drain are not handled on stop; ClearQueues in
            // MyRelease discards them.
            if (woken != WAIT_OBJECT_0 + 1)
                break;
            step = 3;
            ProcessQueued(step);
        }
        step = 999;
        OnThreadStop();
    } catch (...) {
        AfxMessageBox("CProcessComm::ProcessThread (break at " + std::to_string(step) + ")");
    }
    m_processEnded.SetEvent();
}

// Drains the queue completely on each wake, because several payloads may have arrived behind a
// single signal. The lock is free while OnData runs, so new payloads can be queued meanwhile and
// are picked up by the same loop.
void CProcessComm::ProcessQueued(int& step)
{
    for (;;) {
        std::optional<CDataEntry> entry;
        {
            COwner owner(m_receiveLock);
            step = 4;
            if (m_receiveQueue.empty()) {
                step = 998;
                return;
            }
            entry.emplace(std::move(m_receiveQueue.front()));
            m_receiveQueue.pop_front();
            step = 5;
        }
        step = 6;
        // A fault in one payload's handling is reported; the next payload is handled.
        try {
            OnData(entry->Data(), entry->Length(), entry->Code());
        } catch (...) {
            AfxMessageBox("CProcessComm::ProcessThread (break at " + std::to_string(step) + ")");
        }
        step = 7;
        entry.reset();
        step = 8;
    }
}

// The first failed check names the reason for the debug output. An accepted payload is only queued
// here, so the caller does not wait for OnData.
bool CProcessComm::AcceptPayload(DWORD senderPid, int claimedSlot, const void* data, int length)
{
    const DWORD allowed = m_allowedPeer.load();
    const char* refusal = nullptr;
    if (!IsUp())
        refusal = "the channel is down";
    else if (allowed != 0 && senderPid != allowed)
        refusal = "not the peer this channel serves";
    else if (claimedSlot < 0 || claimedSlot == m_nOwnSlot)
        refusal = "no peer slot claimed";
    else if (!SlotOwnedBy(claimedSlot, senderPid))
        refusal = "the claimed slot belongs to another process";
    else if (!CDataEntry::IsValid(length, data))
        refusal = "a malformed payload";
    if (refusal != nullptr) {
        OutputDebugLine("CProcessComm: payload of process " + std::to_string(senderPid) + " for slot " +
                        std::to_string(claimedSlot) + " dropped: " + refusal);
        return false;
    }
    {
        COwner owner(m_receiveLock);
        m_receiveQueue.emplace_back(claimedSlot, length, data);
    }
    m_received.SetEvent();
    return true;
}

// A slot counts as owned only if the table could be read and names this process id there.
bool CProcessComm::SlotOwnedBy(int slot, DWORD pid)
{
    tagPROCESS_TABLE table {};
    return CopyProcessInfo(&table, 0) && table.slots[slot].dwPid == pid;
}

// Blanks the slots of ended processes in the caller's own copy; the shared table is left as it is.
void CProcessComm::ForgetDeadPeers(tagPROCESS_TABLE& table) const
{
    for (int slot = 0; slot < kProcessSlots; ++slot) {
        tagPROCESS_SLOT& peer = table.slots[slot];
        if (slot != m_nOwnSlot && !IsFreeSlot(peer) && !CProcess::IsAlive(peer.dwPid))
            peer = tagPROCESS_SLOT {};
    }
}

// The two locks are taken one after the other, never together.
void CProcessComm::ClearQueues()
{
    {
        COwner owner(m_sendLock);
        m_sendQueue.clear();
    }
    COwner owner(m_receiveLock);
    m_receiveQueue.clear();
}

void CProcessComm::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kWatchTimerId)
        return;
    try {
        WatchPeers();
    } catch (...) {
        OutputDebugLine("error CProcessComm::OnTimer.");
    }
}

void CProcessComm::WatchPeers()
{
    if (!IsUp())
        return;
    // The timer is off while the hooks below run, so a hook that pumps messages is not entered
    // again by the next tick.
    if (m_nTimerId != 0 && m_hWnd != nullptr)
        KillTimer(kWatchTimerId);
    m_nTimerId = 0;
    tagPROCESS_TABLE fresh {};
    // Tries the lock without waiting, so the window's thread is not blocked. If it is taken, the
    // cache stays as it was and the next tick finds the same changes.
    if (CopyProcessInfo(&fresh, 1)) {
        ForgetDeadPeers(fresh);
        COwner owner(m_cacheLock);
        for (int slot = 0; slot < kProcessSlots; ++slot) {
            // If the process in another slot 3 ends, ForgetDeadPeers has blanked fresh slot 3
            // while the cache still holds the old entry, so OnPeerChanged(3) is called once. The
            // hook runs with m_cacheLock held and before the cache takes the new table.
            if (slot != m_nOwnSlot && !SameSlot(fresh.slots[slot], m_cache.slots[slot]))
                OnPeerChanged(slot);
        }
        m_cache = fresh;
    }
    // Reported once for each successful MyInit, on the first tick that finds all four parts
    // counted.
    if (!m_bAllRunningNoticed && m_nRunning.load() == 4) {
        m_bAllRunningNoticed = 1;
        OnAllThreadsRunning();
    }
    // Asked again because a hook above may have released the channel.
    if (IsUp() && m_hWnd != nullptr)
        m_nTimerId = SetTimer(kWatchTimerId, kWatchIntervalMs);
}

// Searches upward from first, a negative value counting as 0, and passes over the two channel
// slots with fixed roles. A slot whose process has ended counts as free; -1 means none was found.
int CProcessComm::FindFreeSlot(const tagPROCESS_TABLE& table, int first)
{
    for (int slot = first < 0 ? 0 : first; slot < kProcessSlots; ++slot) {
        if (slot == kDriverChannelSlot || slot == kPluginChannelSlot)
            continue;
        const tagPROCESS_SLOT& peer = table.slots[slot];
        if (IsFreeSlot(peer) || !CProcess::IsAlive(peer.dwPid))
            return slot;
    }
    return -1;
}

// Works without a running channel by opening the table itself. It returns -1 also when the table
// is missing, too small or cannot be locked. The slot found is not reserved; it is taken when its
// owner writes its entry.
int CProcessComm::FindFreeSlotIn(const std::string& tableName, const std::string& lockName, int first)
{
    CSharedMemory memory;
    COptex lock;
    // The size is checked before the copy below, which would otherwise read past the end of a
    // smaller table.
    if (!memory.Open(tableName) || memory.Size() < sizeof(tagPROCESS_TABLE) || !lock.Create(lockName) ||
        !lock.Lock(kTableLockMs))
        return -1;
    tagPROCESS_TABLE table {};
    std::memcpy(&table, memory.Data(), sizeof table);
    lock.Unlock();
    return FindFreeSlot(table, first);
}
