#include "datamanager/DownloadImporter.h"

#include <chrono>
#include <filesystem>

#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkMessages.h"
#include "BaseObject/PeriodKind.h"
#include "app/ShellMessages.h"
#include "datamanager/InstallProgress.h"
#include "foundation/DebugOutput.h"
#include "foundation/DiskIO.h"
#include "history/MarketStorage.h"
#include "platform/base/PathMap.h"
#include "platform/sys/MessageApi.h"
#include "storage/Storage.h"

namespace {

constexpr auto kWorkerWait = std::chrono::milliseconds(1000);
constexpr int kRemoveAttempts = 20;
constexpr auto kRemovePause = std::chrono::milliseconds(200);
constexpr const char* kGlobalMarket = "00";

constexpr int kFinanceKind = 5;
constexpr int kSplitKind = 6;
constexpr int kMin5Kind = 3;
constexpr int kDayKind = 4;
constexpr int kSectorGroupKind = 50;

CStkMarket* FindStoreMarket(const std::string& code)
{
    CStkData* store = GetStkData();
    return store && code != kGlobalMarket ? store->FindMarket(code) : nullptr;
}

}  // namespace

CDownloadImporter::CDownloadImporter(tagIMPORTER_SETTINGS settings) : m_settings(std::move(settings)) {}

CDownloadImporter::~CDownloadImporter()
{
    Stop();
}

void CDownloadImporter::Enqueue(const tagIMPORT_REQUEST& request)
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (!m_keys.insert(request.RequestKey()).second)
            return;
        m_queue.push_back(request);
        m_bWork = true;
    }
    m_wake.notify_one();
}

void CDownloadImporter::Start()
{
    if (m_worker.joinable())
        return;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_bStop = false;
        m_bEnded = false;
        // Requests queued before the start are taken at once.
        m_bWork = true;
    }
    m_bStopped.store(false);
    m_worker = std::thread([this] { RunWorker(); });
}

void CDownloadImporter::Stop()
{
    if (!m_worker.joinable())
        return;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_bStop = true;
        m_bStopped.store(true);
        m_wake.notify_one();
        // The worker ends at its next record; a table that takes longer is noted, then waited for.
        if (!m_ended.wait_for(lock, std::chrono::milliseconds(kStopWaitMs), [this] { return m_bEnded; }))
            OutputDebugLine("Package installer: the worker did not end within " + std::to_string(kStopWaitMs) +
                            " ms; waiting for it");
    }
    m_worker.join();
    CleanDownloadFolder();
}

size_t CDownloadImporter::GetQueuedCount() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_queue.size();
}

std::vector<tagIMPORT_REQUEST> CDownloadImporter::TakeQueue()
{
    std::vector<tagIMPORT_REQUEST> taken;
    taken.swap(m_queue);
    m_keys.clear();
    m_bWork = false;
    return taken;
}

void CDownloadImporter::RunWorker()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait_for(lock, kWorkerWait, [this] { return m_bStop || m_bWork; });
        if (m_bStop)
            break;
        if (!m_bWork)
            continue;
        const std::vector<tagIMPORT_REQUEST> taken = TakeQueue();
        lock.unlock();
        for (const tagIMPORT_REQUEST& request : taken) {
            if (m_bStopped.load())
                break;
            Install(request);
        }
        lock.lock();
    }
    m_bStop = false;
    m_bEnded = true;
    m_ended.notify_all();
}

std::shared_ptr<stg::CStorage> CDownloadImporter::FindStorage(const std::string& market, int kind) const
{
    if (m_settings.findStorage)
        return m_settings.findStorage(market, kind);
    if (market == kGlobalMarket)
        return GetMarketStorage(nullptr, kind);
    CStkMarket* found = FindStoreMarket(market);
    return found ? GetMarketStorage(found, kind) : nullptr;
}

void CDownloadImporter::NotifyInstalled(const std::string& market, int kind) const
{
    if (m_settings.notify) {
        m_settings.notify(market, kind);
        return;
    }
    CStkMarket* found = FindStoreMarket(market);
    const auto marketParam = reinterpret_cast<WPARAM>(found);
    switch (kind) {
    case kFinanceKind:
        if (found) found->GetFinanceLoader().StartThread();
        break;
    case kSplitKind:
        if (found) Post(WM_PKG_SPLIT_INSTALLED, marketParam, 0);
        break;
    case kSectorGroupKind:
        Post(WM_PKG_BLOCKS_INSTALLED, 0, 0);
        break;
    case kDayKind:
        if (found) Post(WM_PKG_BARS_INSTALLED, marketParam, PERIOD_DAY);
        break;
    case kMin5Kind:
        if (found) Post(WM_PKG_BARS_INSTALLED, marketParam, PERIOD_MIN5);
        break;
    default:
        break;
    }
}

void CDownloadImporter::Post(UINT message, WPARAM wParam, LPARAM lParam) const
{
    HWND wnd = m_settings.hMainWnd;
    if (!wnd)
        return;
    if (m_settings.post)
        m_settings.post(wnd, message, wParam, lParam);
    else
        ::PostMessage(wnd, message, wParam, lParam);
}

void CDownloadImporter::ReportProgress(const std::string& market, int kind, int permille) const
{
    if (!m_settings.pProgress)
        return;
    m_settings.pProgress->Set({market, kind, permille});
    Post(WM_FRAME_STATUS, 3, 0);
}

std::unique_ptr<CDiskIO> CDownloadImporter::OpenChangeFile(const std::string& path) const
{
    if (m_settings.openFile)
        return m_settings.openFile(path);
    auto file = std::make_unique<CDiskIO>(path);
    return file->OpenExisting(false, false) ? std::move(file) : nullptr;
}

std::string CDownloadImporter::GetLogPath() const
{
    return PathIn("log.txt");
}

bool RemoveFileWithRetry(const std::string& path, std::error_code& error)
{
    const std::filesystem::path onDisk(MapPath(path));
    for (int attempt = 1; attempt <= kRemoveAttempts; ++attempt) {
        std::filesystem::remove(onDisk, error);
        std::error_code probe;
        if (!std::filesystem::exists(onDisk, probe)) {
            error.clear();
            return true;
        }
        if (attempt < kRemoveAttempts)
            std::this_thread::sleep_for(kRemovePause);
    }
    error = std::error_code(17, std::system_category());
    return false;
}
