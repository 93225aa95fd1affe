// CSplitCache: the ex-rights records of one market, kept in its "split.qdb" table (storage kind
// 6). A loader thread preloads every key's records once; each security takes its list from the
// preload on first use (GetSplitCache) or reads its key itself. Built and destroyed with its
// market, which must outlive it. One loader runs at a time; the destructor stops and joins it.
// GetSplitCache and SaveSplits may be called from any thread; Open, Reload and Stop from one.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "BaseObject/SplitData.h"
#include "platform/base/WinTypes.h"
#include "platform/sys/Event.h"

class CStk;
class CStkMarket;
namespace stg {
class CStorage;
}

constexpr BYTE kSplitTableKind = 6;
constexpr const char* kSplitTableFile = "split.qdb";

class CSplitCache {
public:
    // One security's decoded records, newest first, shared by the loader and the security.
    using Entry = std::shared_ptr<const std::vector<tagSPLITDATA>>;

    explicit CSplitCache(CStkMarket& market);
    ~CSplitCache();
    CSplitCache(const CSplitCache&) = delete;
    CSplitCache& operator=(const CSplitCache&) = delete;

    // Opens the market's table (a table that cannot be opened has no keys), registers it under
    // kind 6 and returns once every key was preloaded. Always 1.
    int Open();
    // A new preload that is not waited for (a running one is stopped first and the entries of
    // earlier loads are dropped); then every security of the market is unfetched and its day
    // and five-minute bars freed.
    void Reload();
    // Stops a running preload and waits for its end.
    void Stop();
    // Gives the security its list unless it was fetched or the market has no table.
    void FetchSplits(CStk& stk);
    // Writes the security's list as its key's records; false without a table or when the
    // table refused (which the user is told, once until a save succeeds again).
    bool SaveSplits(const CStk& stk);

    bool HasTable() const;
    bool IsFinished() const;

    // Stored records (28 bytes each, oldest first) as a list, newest first; empty when the
    // length is 0 or not a whole number of records.
    static std::vector<tagSPLITDATA> DecodeRecords(const BYTE* data, size_t length);
    static tagSPLIT_RECORD EncodeRecord(const tagSPLITDATA& split);

private:
    void StartLoader();
    void JoinLoader();
    void LoadAll(std::shared_ptr<stg::CStorage> table);
    Entry ReadKey(stg::CStorage& table, const std::string& key) const;
    bool WriteSplits(stg::CStorage& table, const CStk& stk);
    std::shared_ptr<stg::CStorage> Table() const;
    std::string GetTablePath() const;

    CStkMarket& m_market;
    mutable std::mutex m_tableLock;               // the handle below
    std::shared_ptr<stg::CStorage> m_pTable;      // empty until Open
    CEvent m_evStop{FALSE, TRUE};
    CEvent m_evDone{TRUE, TRUE};                  // set while no preload runs
    mutable std::mutex m_lock;                    // the map, the set and the finished flag
    bool m_bFinished = false;
    std::map<std::string, Entry> m_preload;       // by stored key
    std::set<std::string> m_taken;                // keys read directly while a preload ran
    std::thread m_loader;
    std::atomic<bool> m_bSaveFailShown{false};
};

// Makes sure the security's ex-rights list is fetched from its market's cache. Every reader of
// the list calls it first.
void GetSplitCache(CStk& stk);
