// CTickWriter: the one worker thread that writes every market's ticks: the blocks queued in a
// tick store as soon as they arrive, and the pending ticks of the securities the main window
// selects; it hands each written security's totals back to the user-interface thread. After
// every ten idle seconds it posts WM_TICK_STORE_EVENT to the main window, whose handler
// (OnTickStoreEvent) walks the markets one message at a time.
// Owned by the program for the whole run; the markets it lists must outlive it. Start, Stop
// and Shutdown belong to the user-interface thread; the other calls are thread-safe.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"
#include "platform/sys/CriticalSection.h"
#include "platform/sys/Event.h"
#include "platform/sys/WinMessages.h"
#include "platform/sys/WndHandle.h"

class CStkMarket;
class CWinThread;

// wParam: the index of a market in the writer's list; lParam 0.
constexpr UINT WM_TICK_STORE_EVENT = WM_USER + 402;

// One security's totals after a write.
struct tagTICK_TOTAL {
    StkHandle stk;
    ULONGLONG volume = 0;  // cumulative volume of its last tick
    int count = 0;         // its ticks of the day
    int lastVolume = 0;    // volume of the last trade
    UINT mask = 0;         // up/down bits of the last eight ticks
};

class CTickWriter {
public:
    // Seams for tests: the wait for the worker's three events (stop, data, request) and the
    // poster of the writer's messages.
    using WaitFunction = std::function<DWORD(DWORD count, const HANDLE* events, DWORD milliseconds)>;
    using PostFunction = std::function<void(UINT message, WPARAM wParam, LPARAM lParam)>;

    static constexpr int kIdleTimeoutsPerNotice = 10;
    static constexpr int kIdleTimeoutCycle = 60;
    static constexpr size_t kCacheWriteCount = 100;  // pending ticks that are written at once
    static constexpr int kCacheWriteAge = 60;        // seconds of age or span that are written
    static constexpr int kLoadedCacheLife = 5;       // seconds a loaded cache stays unused

    CTickWriter();
    ~CTickWriter();
    CTickWriter(const CTickWriter&) = delete;
    CTickWriter& operator=(const CTickWriter&) = delete;

    void SetNotifyWindow(HWND wnd) { m_hNotifyWnd = wnd; }
    void SetWaitFunction(WaitFunction wait) { m_wait = std::move(wait); }
    void SetPostFunction(PostFunction post) { m_post = std::move(post); }

    void Enable(bool enabled) { m_bEnabled.store(enabled); }
    bool IsEnabled() const { return m_bEnabled.load(); }
    // Starts the worker when enabled and stopped, with both work lists looked at at once.
    void Start();
    // Returns once the worker finished its block and ended; nothing when it is not running.
    void Stop();
    // Stop, then for every market: its security files when they or its finance records changed,
    // tick.cache and tick.resend.
    void Shutdown();
    bool IsStopped() const { return m_bStopped.load(); }
    // Set from a Stop until the next Start: the stores' walks end early. A writer never started
    // lets a store's Flush and WriteStkCaches run through when called directly.
    bool IsStopRequested() const { return m_bStopRequested.load(); }
    // The id of the worker thread, 0 before it first ran.
    DWORD GetThreadId() const { return m_nThreadId.load(); }

    // Markets whose tick store opened, in order of registration, each once.
    void RegisterMarket(CStkMarket& market);
    std::vector<CStkMarket*> GetMarkets() const;
    // A write request for the pending ticks of the securities.
    void AddRequest(CStkMarket& market, StkArray stks);
    // A tick store queued blocks.
    void SignalData() { m_evData.SetEvent(); }

    // Totals: the stores add, the idle handler takes the whole batch (HasTotals: a zero wait).
    void AddTotal(tagTICK_TOTAL total);
    bool HasTotals();
    std::vector<tagTICK_TOTAL> TakeTotals();
    // The idle handler's step for one total, under the security's tick lock.
    static void ApplyTotal(const tagTICK_TOTAL& total);

    // The main window's handler of WM_TICK_STORE_EVENT: 0 when w is past the last market.
    LRESULT OnTickStoreEvent(WPARAM w);

private:
    struct tagREQUEST {
        CStkMarket* market = nullptr;
        StkArray stks;
    };

    static UINT ThreadMain(LPVOID param);
    void ThreadProc();
    void FlushMarkets();
    void WriteRequests();
    void PostNotice(UINT message, WPARAM wParam, LPARAM lParam);
    // Selects the securities whose pending ticks are due and drops stale loaded caches.
    static StkArray SelectDueStks(CStkMarket& market, time32_t now);

    mutable CCriticalSection m_lock;  // the market list and the requests
    std::vector<CStkMarket*> m_markets;
    std::vector<tagREQUEST> m_requests;
    std::atomic<bool> m_bEnabled{false};
    CEvent m_evStop;
    CEvent m_evData;
    CEvent m_evRequest;
    CEvent m_evEnded;
    CEvent m_evTotals;
    std::mutex m_totalsLock;
    std::vector<tagTICK_TOTAL> m_totals;
    std::atomic<bool> m_bStopped{true};
    std::atomic<bool> m_bStopRequested{false};
    std::atomic<DWORD> m_nThreadId{0};
    CWinThread* m_pThread = nullptr;
    HWND m_hNotifyWnd = nullptr;
    WaitFunction m_wait;
    PostFunction m_post;
};
