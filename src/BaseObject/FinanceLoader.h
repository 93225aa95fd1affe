// CFinanceLoader: a market's loader of its financial-data table "finance.qdb" (storage kind 5):
// a worker reads the latest stored record of every security code into 228-byte finance
// records, kept by code until the main frame collects them (WM_STK_EXTRA_READY). Built and
// destroyed with its market, which must outlive it; the destructor cancels a running pass and
// joins the worker. Lookup and Remove may be called from any thread; they wait while a pass runs.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "BaseObject/FinanceData.h"
#include "foundation/DataThread.h"
#include "platform/sys/CriticalSection.h"
#include "platform/sys/Event.h"

class CStkMarket;
namespace stg {
class CStorage;
struct struFINANCE;
}

constexpr BYTE kFinanceTableKind = 5;
constexpr const char* kFinanceTableFile = "finance.qdb";

class CFinanceLoader : private CDataThread {
public:
    explicit CFinanceLoader(CStkMarket& market);
    ~CFinanceLoader() override;
    CFinanceLoader(const CFinanceLoader&) = delete;
    CFinanceLoader& operator=(const CFinanceLoader&) = delete;

    // Opens the table in the market's folder and starts a reading pass; with wait, returns once
    // the pass is over (and posts nothing). Always true.
    bool OpenStore(bool wait);
    // Another reading pass on the open table.
    void StartThread();
    // The code's record; the shared empty record when there is none. The record stays valid
    // for the caller whatever later passes do.
    std::shared_ptr<const tagFINANCE_DATA> Lookup(const std::string& code);
    void Remove(const std::string& code);

    bool IsLoaded() const { return m_bLoaded.load(); }
    bool IsFinanceChanged() const { return m_bFinanceChanged.load(); }
    void SetFinanceChanged(bool changed) { m_bFinanceChanged.store(changed); }
    const tagFINANCE_DATA* GetDefaultRecord() const { return &kEmptyFinanceData; }
    // Waits until no pass runs (timeout in ms); false on time-out.
    bool WaitDone(DWORD timeout);

    // The finance record of a stored record: seconds since 1970 and 56 floats, I_EPS and the
    // seven fields from IE_EPS on taken from hundredths.
    static tagFINANCE_DATA ConvertRecord(const stg::struFINANCE& stored);

private:
    void OnThreadStart() override;
    void OnData(int code, int length, const void* data) override;
    // Runs passes while one is asked for, then marks the loader done.
    void RunPendingPasses();
    void ReadPass();
    std::string GetTablePath() const;

    CStkMarket& m_market;
    std::shared_ptr<stg::CStorage> m_pStorage;  // empty until OpenStore
    CEvent m_evDone{TRUE, TRUE};                // set while no pass runs
    CCriticalSection m_lock;                    // the record map
    std::atomic<bool> m_bLoaded{false};
    std::map<std::string, std::shared_ptr<const tagFINANCE_DATA>> m_records;  // by UTF-8 code
    std::atomic<bool> m_bCallerWaits{false};
    std::atomic<bool> m_bFinanceChanged{false};
    std::atomic<bool> m_bCancel{false};
    std::mutex m_passMutex;  // the pending flag and the done event change together
    bool m_bPassPending = false;
};
