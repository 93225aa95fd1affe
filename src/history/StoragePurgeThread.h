// CStoragePurgeThread: the worker that removes expired option series from the options market's
// storage files: requests (market code, storage kind) are queued, and for market "OP" the
// kind's table is compacted keeping the series the option list file names. One instance for the
// run (SetPurgeThread); the owner calls Stop before it goes. AddRequest, Stop and Restart belong
// to the user-interface thread; the keep and abort tests run on the worker inside Compact.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/Event.h"

class CWinThread;
namespace stg {
class CStorage;
}

constexpr const char* kOptionPurgeMarket = "OP";
constexpr const char* kOptionListFile = "cfg/option_list_base.txt";  // in the System folder

class CStoragePurgeThread {
public:
    using OptionSet = std::set<std::string, std::less<>>;
    // The open storage of a market's kind; empty when there is none.
    using StorageFinder = std::function<std::shared_ptr<stg::CStorage>(const std::string& market, int kind)>;

    // Starts the worker. finder empty: the live store's markets (GetStkData, GetHisStorage).
    CStoragePurgeThread(std::string optionListPath, StorageFinder finder = {});
    ~CStoragePurgeThread();
    CStoragePurgeThread(const CStoragePurgeThread&) = delete;
    CStoragePurgeThread& operator=(const CStoragePurgeThread&) = delete;

    // Queues (market, kind) unless it waits already; wake signals the worker.
    void AddRequest(const std::string& market, int kind, bool wake);
    // Returns once the worker has ended (a compaction under way stops early); once only.
    void Stop();
    // Starts a new worker after Stop; nothing while one runs.
    void Restart();
    bool IsStopRequested() const { return m_bStop.load(); }
    // Whether the day, 5-minute, 1-minute or order-book table of the market has a live copy
    // that an unfinished compaction fills.
    bool HasUnfinishedCompaction(const std::string& market) const;
    // Requests not yet taken by the worker.
    size_t GetQueuedCount() const;

    // The keep test of a series key under the set: true without a set, with an empty one, for
    // keys shorter than ten characters, or when the series code (characters 0-2 and 8-9, a
    // put month M-X taken as its call month A-L) is listed.
    static bool IsListedOption(const OptionSet* options, std::string_view key);
    // Every line of the file that is neither empty nor begins with ';' (a missing file: none).
    static OptionSet ReadOptionList(const std::string& path);

private:
    struct tagREQUEST {
        std::string market;
        int kind = 0;
    };

    static UINT ThreadMain(LPVOID param);
    void ThreadProc();
    bool StartWorker();
    void PurgeOptions(int kind);

    mutable std::mutex m_lock;  // the queue
    CEvent m_evRequest;
    CEvent m_evStop;
    std::atomic<bool> m_bStop{true};
    std::vector<tagREQUEST> m_queue;
    std::shared_ptr<OptionSet> m_pOptions;  // the worker's, during one batch
    std::string m_strOptionList;
    StorageFinder m_finder;
    CWinThread* m_pThread = nullptr;
    HANDLE m_hThread = nullptr;
};

// The run's one instance (null when none); its owner keeps it alive while it is installed.
void SetPurgeThread(std::shared_ptr<CStoragePurgeThread> thread);
std::shared_ptr<CStoragePurgeThread> GetPurgeThread();
