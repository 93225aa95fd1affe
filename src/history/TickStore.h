// CTickStore: the day's ticks of every security of one market: one day file "tick<yyyymmdd>.qdb"
// per trading date in the market folder ("tick.qdb" without a configuration), the securities'
// pending ticks (kept in each CStk under its tick lock), blocks queued for the writer thread,
// and the side files tick.cache and tick.resend that carry both over a restart.
// Owned by its market (which, with the writer, must outlive it). Thread-safe: one store lock
// guards the file map, the queue and the pending entries, taken before a security's tick lock.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"
#include "platform/base/WinTypes.h"
#include "storage/compress/StgRecords.h"

class CStk;
class CStkMarket;
class CStkTickData;
class CTickWriter;
struct tagTICKDATA;
namespace stg {
class CStorage;
}

using TickList = std::vector<stg::struTICK>;
using TickListPtr = std::shared_ptr<TickList>;

constexpr size_t kTickKeyBytes = 24;  // a security's label, NUL-padded; 23 characters kept
constexpr BYTE kTickStorageKind = 1;
constexpr const char* kTickCacheFile = "tick.cache";
constexpr const char* kTickResendFile = "tick.resend";

class CTickStore {
public:
    // The security's key in the day files and side files.
    using TickKey = std::string;

    // marketFolder: where the day files lie (the market's folder from its configuration);
    // empty: the data folder's folder of the market code.
    CTickStore(CStkMarket& market, CTickWriter& writer, std::string marketFolder = {});
    ~CTickStore();
    CTickStore(const CTickStore&) = delete;
    CTickStore& operator=(const CTickStore&) = delete;

    // Start-up: the day files of the securities' trading dates that exist, stale day files
    // deleted, the side files read back; registers the market with the writer.
    bool Open();
    // A trading-session group moved to date (writer stopped): its day file opened when it
    // exists, tick.cache read back.
    void OpenDay(int date);
    // The day file of a trading date (0 without configuration), for the store's own steps under
    // its lock (and for tests while nothing else runs). Without create: the earliest file for a
    // date before every filed one, else none.
    std::shared_ptr<stg::CStorage> GetStorage(int date, bool create);
    // Removes the day files no security's trading date uses any more.
    void CloseUnusedDays();
    // Copies a session group's ticks from the source date's file to the target date's.
    void CopySessionTicks(BYTE group, int targetDate, int sourceDate);

    // Ticks arriving: one at a time into the security's pending ticks (tick lock only; false
    // for a tick older than, below in volume or repeating the last one), or as a block for the
    // writer (shared, not copied).
    bool AppendTick(const StkHandle& stk, const stg::struTICK& tick);
    void QueueTicks(const StkHandle& stk, TickListPtr block);

    // Fills the array from the day file, the queued blocks and the pending ticks. incremental
    // (in/out): non-zero asks to append to an array that is up to date; on return non-zero when
    // it was (GetAdded tells how many ticks are new), 0 when it was rebuilt. recallTime >= 1: nothing.
    void LoadTicks(const StkHandle& stk, CStkTickData& ticks, int& incremental, int recallTime);
    // Pending ticks plus those in the day file.
    int GetTickCount(const StkHandle& stk);
    // The time of the newest tick pending, queued or stored; 0 when none.
    time32_t GetLastTickTime(const StkHandle& stk);
    // The up/down bits of the list's last eight ticks, newest in bit 7.
    UINT GetUpDownMask(const CStk& stk, const TickList& list) const;

    // Clearing (writer stopped).
    void ClearStks(const StkArray& stks);
    void DeleteStkTicks(const StkHandle& stk);
    void ResetAll();

    // The writer thread's work: the queued blocks, and the pending ticks of the securities.
    // Flush is false when a block stays queued (no day file, or its write failed). Each pass
    // commits the day files it wrote, so a process killed after it keeps those ticks.
    bool Flush();
    void WriteStkCaches(const StkArray& stks);

    // Side files (shut-down writes, Open reads; their layout is in TickSideFiles.h).
    bool SaveCache();
    bool SaveResend();
    bool LoadCache();
    bool LoadResend(bool cacheLoaded);
    std::string GetSideFilePath(const char* name) const;

    // What the quote driver link calls, under its names.
    // Back-filled ticks of a security, queued as one block.
    void LoadTicksEx(const StkHandle& stk, TickList records);
    // The trade-direction byte (quote word 40) of a security's ticks, e.g. its loaded ticks
    // read under its tick lock: GetUpDownMask under the driver link's names.
    UINT PackTick(const StkHandle& stk, const TickList& liveTicks) const { return GetUpDownMask(*stk, liveTicks); }
    UINT TradeDirectionBits(const StkHandle& stk, const TickList& ticks) const { return GetUpDownMask(*stk, ticks); }
    int CountDayTicks(const StkHandle& stk) { return GetTickCount(stk); }
    void OnSessionChanged() { CloseUnusedDays(); }
    void OnTradeDateMoved(BYTE group, int newDate, int oldDate) { CopySessionTicks(group, newDate, oldDate); }

    // Merges a block into the stored list of a key: out gets the key's whole list; block turns
    // into the write set, with range markers where stored records before or after it go.
    static void MergeTicks(const TickList& stored, TickList& block, TickList& out);
    // Conversions into ticks; prevClose is the reference price of a first tick.
    static void ConvertTicks(const TickList& list, size_t from, tagTICKDATA* out, bool index, float prevClose);
    static void ConvertTick(const stg::struTICK& tick, const stg::struTICK* previous, tagTICKDATA& out, bool index,
                            float prevClose);
    // The days the stale-file pass goes by: the trading dates of the securities that have a quote
    // time of their own (never a zero one), and the market's trading date.
    struct tagKNOWN_DATES {
        std::set<int> quoted;
        int marketDate = 0;
    };
    // Deletes the day files of the market folder that are stale: dated before the newest quoted
    // day and neither a quoted day nor the market's, or misnamed. With no quoted day nothing is
    // deleted; "tick.qdb" always stays.
    void DeleteStaleFiles(const tagKNOWN_DATES& known);

    // Time keys of the stored records (local wall-clock microseconds), zone hours east of UTC.
    static ULONGLONG TimeToKey(time32_t t, int zoneHours);
    static time32_t KeyToTime(ULONGLONG key, int zoneHours);
    // The trading date (yyyymmdd) of a security; 0 for a market without configuration.
    int GetTradeDate(const CStk& stk) const;
    static TickKey MakeKey(const CStk& stk);

private:
    // The fields of tick.resend before its groups.
    struct tagRESEND_HEAD {
        LONG count = 0;
        LONG keyLength = 0;
        LONG fillDate = 0;
        LONG fillTime = 0;
        UINT stamp = 0;
    };
    struct tagPENDING_ENTRY {
        std::weak_ptr<CStk> stk;
        std::vector<TickListPtr> blocks;
        TickListPtr inFlight;
    };

    std::string GetDayFilePath(int date) const;
    bool FlushQueue();
    // Forces the day files written since the last commit to disk (store lock not held).
    void CommitWritten();
    // Removes the queue's head and its block (with the entry once it holds nothing).
    void DropQueueHead();
    // Writes the security's pending ticks and removes them once written (store lock held).
    bool WritePendingOf(CStk& stk, stg::CStorage& file, const TickKey& key);
    void ReportTotals(const StkHandle& stk, const TickList& merged);
    // Side files: the security of a key; whether a group's first tick lies in the security's
    // trading day (from 5 minutes before its first session to the end of its last); whether
    // tick.resend belongs to the market's report.dat.
    StkHandle FindKeyStk(const std::string& key) const;
    bool IsInTradingDay(CStk& stk, const TickList& records) const;
    bool IsResendCurrent(UINT version, const tagRESEND_HEAD& head) const;
    // LoadTicks' steps under the security's tick lock.
    static bool IsUpToDate(const CStkTickData& ticks, const TickList& loaded, bool index, float prevClose);
    static bool AppendNewTicks(CStk& stk, CStkTickData& ticks, int storedCount, bool index, float prevClose);
    std::shared_ptr<stg::CStorage> OpenDayFile(int date);
    bool HasConfig() const;
    std::set<int> CollectTradeDates() const;
    tagKNOWN_DATES CollectKnownDates() const;
    // The local calendar date (yyyymmdd) of a time.
    static int DateOf(time32_t t);
    static bool IsStaleDayFile(const std::string& title, const tagKNOWN_DATES& known);
    // Whether the security's quote time gives a day (a quote set that was never quoted does not).
    static bool HasQuoteDay(const CStk& stk);
    void ClearStk(const StkHandle& stk);
    void RegisterWithWriter();
    static TickList ReadAll(stg::CStorage& file, const TickKey& key);
    static bool WriteRecords(stg::CStorage& file, const TickKey& key, const TickList& records);

    std::map<int, std::shared_ptr<stg::CStorage>> m_files;
    std::set<std::shared_ptr<stg::CStorage>> m_written;  // day files written since the last commit
    std::mutex m_lock;
    std::map<TickKey, tagPENDING_ENTRY> m_pending;
    std::vector<TickKey> m_queue;
    CStkMarket& m_market;
    CTickWriter& m_writer;
    std::string m_strFolder;
};
