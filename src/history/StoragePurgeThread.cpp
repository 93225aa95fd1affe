/*
 * Runs a worker thread that compacts the option market's tables, testing each key against a list
 * of option series read from a file. AddRequest queues a market and kind and can wake the worker,
 * which takes the whole queue as one batch and compacts table after table. A lock guards the
 * queue, and the stop flag is handed to the compaction as well, so that it can be asked in the
 * middle of one. After a stop, Restart begins a new worker on the same object and queue.
 */
#include "history/StoragePurgeThread.h"

#include <fstream>

#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "history/HisFileSet.h"
#include "history/HisStorageKinds.h"
#include "platform/base/PathMap.h"
#include "platform/sys/WinThread.h"
#include "storage/QdbTable.h"

namespace {

constexpr size_t kSeriesKeyLength = 10;  // option codes: class (3), ..., month (8), year (9)
constexpr char kLastCallMonth = 'L';
constexpr int kMonthLetters = 12;
constexpr int kPurgedKinds[] = {kKindDay, kKindMin5, kKindMin1, kKindEntrust};

std::mutex g_instanceLock;
std::shared_ptr<CStoragePurgeThread> g_instance;

std::shared_ptr<stg::CStorage> FindMarketStorage(const std::string& code, int kind)
{
    CStkData* data = GetStkData();
    CStkMarket* market = data ? data->FindMarket(code) : nullptr;
    return market ? GetHisStorage(market->GetStorages(), kind) : nullptr;
}

}  // namespace

void SetPurgeThread(std::shared_ptr<CStoragePurgeThread> thread)
{
    std::lock_guard guard(g_instanceLock);
    g_instance = std::move(thread);
}

std::shared_ptr<CStoragePurgeThread> GetPurgeThread()
{
    std::lock_guard guard(g_instanceLock);
    // The caller gets a share of its own, so the object stays alive while in use even if
    // SetPurgeThread replaces it.
    return g_instance;
}

CStoragePurgeThread::CStoragePurgeThread(std::string optionListPath, StorageFinder finder)
    : m_strOptionList(std::move(optionListPath)), m_finder(std::move(finder))
{
    if (!m_finder) m_finder = FindMarketStorage;
    // The flag is cleared before the worker starts, as the worker reads it. A failed start sets it
    // again, which lets Restart try once more.
    m_bStop.store(false);
    if (!StartWorker()) m_bStop.store(true);
}

CStoragePurgeThread::~CStoragePurgeThread()
{
    // The worker uses this object, so it is stopped before its thread object goes.
    Stop();
    delete m_pThread;  // closes its handle
}

bool CStoragePurgeThread::StartWorker()
{
    // Created suspended, so that automatic deletion is off and the handle is stored before the
    // thread runs; a thread that ended early could otherwise delete the object whose handle is
    // waited on.
    CWinThread* thread = AfxBeginThread(ThreadMain, this, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    if (!thread) return false;
    thread->m_bAutoDelete = FALSE;
    delete m_pThread;
    m_pThread = thread;
    m_hThread = thread->m_hThread;
    thread->ResumeThread();
    return true;
}

void CStoragePurgeThread::AddRequest(const std::string& market, int kind, bool wake)
{
    {
        std::lock_guard guard(m_lock);
        // A market and kind already waiting is not queued twice.
        for (const tagREQUEST& request : m_queue)
            if (request.market == market && request.kind == kind) return;
        m_queue.push_back({market, kind});
    }
    if (wake) m_evRequest.SetEvent();
}

void CStoragePurgeThread::Stop()
{
    if (m_bStop.load()) return;
    // The event ends a worker that waits; the flag ends one that is in the middle of a batch.
    m_evStop.SetEvent();
    m_bStop.store(true);
    if (m_hThread) WaitForSingleObject(m_hThread, INFINITE);
}

void CStoragePurgeThread::Restart()
{
    if (!m_bStop.load()) return;
    // The worker also sets the flag itself as it ends, so its thread may still be running here;
    // StartWorker deletes the old thread object and must not do so before that.
    if (m_hThread) WaitForSingleObject(m_hThread, INFINITE);
    // A stop that came while a batch ran left its event set; the new worker must not see it.
    m_evStop.ResetEvent();
    m_bStop.store(false);
    if (!StartWorker()) m_bStop.store(true);
}

size_t CStoragePurgeThread::GetQueuedCount() const
{
    std::lock_guard guard(m_lock);
    return m_queue.size();
}

bool CStoragePurgeThread::HasUnfinishedCompaction(const std::string& market) const
{
    for (int kind : kPurgedKinds) {
        const std::shared_ptr<stg::CStorage> storage = m_finder(market, kind);
        auto* table = dynamic_cast<stg::CQdbTable*>(storage.get());
        // A missing table, or a storage of another class, gives null from the cast and is passed
        // over.
        if (table && table->HasLiveCopy()) return true;
    }
    return false;
}

bool CStoragePurgeThread::IsListedOption(const OptionSet* options, std::string_view key)
{
    // Without a list, with an empty one or for a key under 10 characters the answer is yes, so a
    // list file that cannot be read does not make every series count as unlisted.
    if (!options || options->empty() || key.size() < kSeriesKeyLength) return true;
    std::string series;
    series += key.substr(0, 3);
    series += key.substr(8, 2);
    // Month letters after L are folded onto A to L, so that both halves share one list entry:
    // ABC18000M4 gives ABCM4 and then ABCA4, the same as ABC18000A4.
    if (series[3] > kLastCallMonth) series[3] = static_cast<char>(series[3] - kMonthLetters);
    return options->count(series) != 0;
}

CStoragePurgeThread::OptionSet CStoragePurgeThread::ReadOptionList(const std::string& path)
{
    OptionSet options;
    std::ifstream in(MapPath(path), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // The file is read as binary, so the carriage return of a Windows line end is taken off
        // here; lines that begin with a semicolon are skipped.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() != ';') options.insert(line);
    }
    return options;
}

UINT CStoragePurgeThread::ThreadMain(LPVOID param)
{
    static_cast<CStoragePurgeThread*>(param)->ThreadProc();
    return 0;
}

void CStoragePurgeThread::ThreadProc()
{
    for (;;) {
        const HANDLE events[2] = {m_evStop, m_evRequest};
        // The stop event comes first because the lowest signalled index is returned: with both
        // set, the stop wins. A failed wait ends the loop too.
        if (WaitForMultipleObjects(2, events, FALSE, INFINITE) != WAIT_OBJECT_0 + 1) break;
        std::vector<tagREQUEST> taken;
        {
            std::lock_guard guard(m_lock);
            taken.swap(m_queue);
            // Reset under the same lock as the swap: a request queued between the two would
            // otherwise lose its wake-up and lie in the queue until the next one.
            m_evRequest.ResetEvent();
        }
        for (const tagREQUEST& request : taken) {
            if (request.market == kOptionPurgeMarket) {
                // Read at the batch's first option request and shared by the others; requests for
                // other markets are dropped.
                if (!m_pOptions) m_pOptions = std::make_shared<OptionSet>(ReadOptionList(m_strOptionList));
                PurgeOptions(request.kind);
            }
            if (m_bStop.load()) break;
        }
        m_pOptions.reset();  // the next batch reads the list again
        if (m_bStop.load()) break;
    }
    // Marks the worker as ended whatever ended the loop, so that Restart does not return at once.
    m_bStop.store(true);
}

void CStoragePurgeThread::PurgeOptions(int kind)
{
    const std::shared_ptr<stg::CStorage> storage = m_finder(kOptionPurgeMarket, kind);
    if (!storage) return;
    // The test holds its own share of the list, which therefore lives as long as the test does.
    const std::shared_ptr<OptionSet> options = m_pOptions;
    storage->Compact(
        false, [options](std::string_view key) { return IsListedOption(options.get(), key); }, {},
        [this] { return m_bStop.load(); }, false);
}
