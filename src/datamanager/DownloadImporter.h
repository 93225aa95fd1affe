// CDownloadImporter: the data-package installer. The quote driver link queues every package
// that arrived in the download folder (Enqueue, any thread); one worker thread unzips each in
// turn, applies its change file to the storage table or keeps it as the table's whole
// replacement, stamps the table, tells the main window what changed and writes failures to the
// download log (log.txt in the download folder). The queue's lock is never held while
// installing; Install, ApplyChangeFile and the failed-stamp map belong to the worker. Start and
// Stop belong to the user-interface thread; the destructor stops the worker. No copies.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "datamanager/ImportRequest.h"
#include "platform/sys/WndHandle.h"

class CDiskIO;
class CInstallProgress;
namespace stg {
class CStorage;
}

struct tagIMPORTER_SETTINGS {
    // The open table of a market code ("00": the global tables) and kind; empty when none.
    using StorageFinder = std::function<std::shared_ptr<stg::CStorage>(const std::string& market, int kind)>;
    // A package of the kind was installed into the market's live table.
    using Notifier = std::function<void(const std::string& market, int kind)>;
    // The change file opened for reading and writing; null when it does not open.
    using FileOpener = std::function<std::unique_ptr<CDiskIO>(const std::string& path)>;
    // How the notices and the progress reach the main window.
    using Poster = std::function<void(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam)>;

    std::string strFolder;  // the download folder, without a trailing separator
    int nLogLevel = 0;  // 0 nothing, 1 failures, 2 failures and successes
    StorageFinder findStorage;  // empty: the store's markets (GetMarketStorage)
    Notifier notify;  // empty: the change notices posted to the main window
    FileOpener openFile;  // empty: CDiskIO
    Poster post;  // empty: PostMessage
    HWND hMainWnd = nullptr;  // takes the notices and WM_FRAME_STATUS 3
    CInstallProgress* pProgress = nullptr;  // null: none shown
    unsigned nUnzipRetryMs = 1000;  // pause between two attempts to unzip a package
};

class CDownloadImporter {
public:
    static constexpr int kUnzipAttempts = 6;
    static constexpr int kOpenAttempts = 20;
    static constexpr unsigned kOpenRetryMs = 100;
    static constexpr unsigned kStopWaitMs = 10000;

    explicit CDownloadImporter(tagIMPORTER_SETTINGS settings);
    ~CDownloadImporter();
    CDownloadImporter(const CDownloadImporter&) = delete;
    CDownloadImporter& operator=(const CDownloadImporter&) = delete;

    // Queues the request unless the same package (request key) waits already.
    void Enqueue(const tagIMPORT_REQUEST& request);
    // Starts the worker; nothing while it runs.
    void Start();
    // Ends the worker at its next record, waits for it and cleans the download folder; nothing
    // when stopped.
    void Stop();
    bool IsRunning() const { return !m_bStopped.load(); }

    // One request, on the worker (or a test in its place).
    void Install(const tagIMPORT_REQUEST& request);
    // The change file applied to the table and the stamp stored: 0, or the failure (-1 .. -7).
    int ApplyChangeFile(const std::string& path, std::int64_t stamp, const std::shared_ptr<stg::CStorage>& target);
    // One line of the download log; an empty text writes the separator line.
    void WriteLog(const std::string& path, const std::string& text, int level);
    // Deletes the work files, data files and packages no table waits for.
    void CleanDownloadFolder();

    // Requests waiting (for tests and the status).
    size_t GetQueuedCount() const;
    std::string GetDownloadFolder() const { return m_settings.strFolder; }
    std::string GetLogPath() const;

private:
    void RunWorker();
    std::vector<tagIMPORT_REQUEST> TakeQueue();
    std::shared_ptr<stg::CStorage> FindStorage(const std::string& market, int kind) const;
    void NotifyInstalled(const std::string& market, int kind) const;
    void ReportProgress(const std::string& market, int kind, int permille) const;
    void Post(UINT message, WPARAM wParam, LPARAM lParam) const;
    std::unique_ptr<CDiskIO> OpenChangeFile(const std::string& path) const;

    // Install's steps; true when the package is in.
    bool Unzip(const tagIMPORT_REQUEST& request, const std::string& zipPath, const std::string& datPath);
    bool ApplyToWorkFile(const tagIMPORT_REQUEST& request, const std::string& zipPath, const std::string& datPath,
                         const std::string& workPath);
    bool ApplyToLiveTable(const tagIMPORT_REQUEST& request, const std::string& zipPath, const std::string& datPath,
                          const std::shared_ptr<stg::CStorage>& live);
    bool KeepWholeTable(const std::string& zipPath, const std::string& datPath, const std::string& workPath);
    bool FinishTable(const tagIMPORT_REQUEST& request, const std::string& zipPath, const std::string& workPath,
                     const std::shared_ptr<stg::CStorage>& live);
    void LogFailure(const std::string& path, const std::string& text, const std::error_code& error);
    std::string PathIn(const std::string& name) const { return m_settings.strFolder + "/" + name; }

    tagIMPORTER_SETTINGS m_settings;
    std::atomic<bool> m_bStopped{true};
    std::thread m_worker;
    mutable std::mutex m_mutex;  // the queue, the key set and the wake-up flags
    std::condition_variable m_wake;
    std::condition_variable m_ended;
    bool m_bWork = false;
    bool m_bStop = false;
    bool m_bEnded = true;
    std::vector<tagIMPORT_REQUEST> m_queue;
    std::set<std::string> m_keys;
    std::map<std::string, std::int64_t> m_failedStamps;  // worker only
    std::shared_ptr<stg::CStorage> m_pWorkTable;  // worker only: the open whole-table work file
};

// Removes the file, up to 20 attempts 200 ms apart while it is still there; true when it is
// gone (error then clear), else error 17 of the system category.
bool RemoveFileWithRetry(const std::string& path, std::error_code& error);
