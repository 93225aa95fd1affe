// CStkMarket: one market of the store (an exchange or segment such as "TW", "TO", "TF", "OP")
// with its securities sorted by code, trading hours and date, category masks, finance loader,
// the order book its index securities share, its configuration, and the files it keeps in its
// folder (data folder + code): "symbol.dat", "report.dat", "finance.cache", "entrust.cache",
// and the older "StkData.sif"/"StkData_V6.sif" imported once. Built and owned by its store,
// which must outlive it; changed on the user-interface thread; workers read its securities
// through the handles they copied.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "BaseObject/FinanceLoader.h"
#include "BaseObject/MarketFeedState.h"
#include "BaseObject/SplitCache.h"
#include "BaseObject/StkArray.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/TradeTime.h"
#include "platform/base/Object.h"

class CHisMarketFiles;
class CStkData;
class CStkType;
class CTickStore;
class CTradeSession;
struct tagSTK_RELOAD;
struct tagSTK_REPORT;
struct tagSYMBOL_RECORD;
namespace stg {
class CStorage;
}

constexpr size_t kMarketCodeLength = 2;
constexpr int kDefaultMaxCodeLength = 19;
constexpr int kMarketTextCount = 7;
constexpr int kMaxMarketStks = 16384;  // securities a market holds at most

class CStkMarket : public CObject, public CStkMarketBase {
    DECLARE_DYNAMIC(CStkMarket)

public:
    explicit CStkMarket(CStkData& store);
    ~CStkMarket() override;
    CStkMarket(const CStkMarket&) = delete;
    CStkMarket& operator=(const CStkMarket&) = delete;

    CStkData& GetStore() const { return m_store; }

    // What a security asks of its market.
    std::string GetMarketCode() const override { return m_strCode; }
    int GetEntrustDepth() const override { return m_nDepth; }
    std::shared_ptr<MKTCFG_V6> GetConfig() const override { return m_pConfig; }
    tagTRADE_TIME* GetTradeTime() override { return &m_tradeTime; }
    time32_t GetTradeDate() const override { return m_tradeTime.tDayStart; }
    std::shared_ptr<CStk> GetIndexStk() const override { return m_pIndexStk; }
    bool GetCategoryTerms(int categoryKey, tagSTK_CATEGORY& terms) const override;
    std::vector<std::shared_ptr<CStk>> GetCustomIndexMembers(const CStk& stk) const override;
    std::unique_ptr<CStkHisData> LoadStoredHisData(const std::shared_ptr<CStk>& stk, int kind, int count) override;
    std::vector<StkTickPrice> LoadDayTickPrices(const std::shared_ptr<CStk>& stk) override;
    int FillAuxDailySeries(const std::shared_ptr<CStk>& stk, const CStkHisData& dayBars) override;
    std::shared_ptr<CEntrust> CreateEntrust() override;
    bool ResetEntrust(CEntrust& entrust) override;
    void ResetMarketEntrust() override;
    bool IsHistoryOff() const override { return m_nDataType != 0; }
    bool HasClockAlignedBars() const override { return m_nDefinitionValue != 0; }
    CSplitCache* GetSplitCache() override { return &m_splitCache; }
    void SetModified() override { SetFilesChanged(); }
    std::unique_ptr<CStkHisData> BuildTickBars(const std::shared_ptr<CStk>& stk, int kind, int seconds) override;
    bool QueryStoredRange(const std::shared_ptr<CStk>& stk, int kind, time32_t& first, time32_t& last) override;
    std::vector<std::pair<int, int>> FixMinuteBarTimes(const std::shared_ptr<CStk>& stk, CStkHisData& bars) override;
    bool SaveStoredHisData(const std::shared_ptr<CStk>& stk, const CStkHisData& bars) override;

    // Identity and limits (from the market definition).
    void SetCode(const std::string& code) { m_strCode = code.substr(0, kMarketCodeLength); }
    const std::string& GetName() const { return m_strName; }
    void SetName(const std::string& name) { m_strName = name; }
    const std::string& GetShortName() const { return m_strShortName; }
    void SetShortName(const std::string& name) { m_strShortName = name; }
    int GetMarketIndex() const { return m_nMarketIndex; }
    void SetMarketIndex(int index) { m_nMarketIndex = index; }
    int m_nMaxCodeLength = kDefaultMaxCodeLength;
    int m_nSecondLimit = kDefaultMaxCodeLength;
    int m_nDepth = 3;
    int m_nDefinitionValue = 0;  // int 24 of the definition row
    int m_nDataType = 0;         // int 25 of the definition row
    // Texts of the definition row; the first is the market's folder path.
    std::string m_texts[kMarketTextCount];

    // Securities, sorted by CompareStkCode.
    StkArray& GetStks() { return m_stks; }
    const StkArray& GetStks() const { return m_stks; }
    int GetStkCount() const { return static_cast<int>(m_stks.size()); }
    CStkType* GetType() const { return m_pType; }
    void SetType(CStkType* type) { m_pType = type; }
    void SetIndexStk(std::shared_ptr<CStk> stk) { m_pIndexStk = std::move(stk); }
    const std::string& GetMainIndexCode() const { return m_strMainIndex; }
    void SetMainIndexCode(const std::string& code) { m_strMainIndex = code; }
    void SetConfig(std::shared_ptr<MKTCFG_V6> config) { m_pConfig = std::move(config); }
    bool IsTaviFormat() const;
    // TRUE when a mask of the exclusion list matches the code.
    bool IsExcludedCode(const std::string& code) const;
    std::vector<std::string> m_excludedMasks;
    // Classification without a configuration: masks and the category block each one gives.
    std::vector<std::string> m_categoryMasks;
    std::vector<int> m_categoryBlocks;

    std::string GetCfgString(int key) const;
    void SetCfgString(int key, const std::string& value);

    // Trading date: the start of the market's trading day (the hours' current-day start).
    bool SetTradeDate(time32_t t);
    void UpdateTradeTime(bool otherDay);
    bool IsBeforeDayClose() const;
    int GetCurrentTradeMinute() const;
    time32_t GetLatestQuoteTime() const { return m_nLatestQuoteTime; }
    void RaiseLatestQuoteTime(time32_t t);
    // The wall-clock time the feed last brought a quote (0: never): a replayed day's quote times
    // lie behind the clock although the feed is not quiet.
    time32_t GetQuoteArrival() const { return m_tQuoteArrival; }
    void NoteQuoteArrival(time32_t now) { m_tQuoteArrival = now; }
    time32_t GetPreviousDate() const { return m_tPreviousDate; }
    bool IsOldTradeDate() const { return m_bOldTradeDate; }
    int m_nRealtimeResetStamp = 0;
    int m_nNoConfig = 1;       // 1 while securities are created without a configuration
    int m_nSecurityCount = 0;  // records of the last security list read

    // Cached trading days of the configuration; both purges set the files changed flag when
    // they drop an entry.
    void PurgeUnusedTradeDays();
    void PurgeOldTradeDays(int yyyymmdd);

    // "ZV Name Table" of the category blocks; the number of security lines, 0 when the file
    // cannot be created.
    int ExportNameTable(const std::string& path) const;
    // A market the user keeps: without a configuration, or with one marked custom.
    bool IsCustom() const;
    // A code the user may give a security of the market: not empty, not longer (in code page 950
    // bytes) than the market's codes, without blanks, control characters or "..".
    bool AcceptsCode(std::string_view code) const;
    // Counts per category block and the market totals (of the second block) into the record.
    void CalcMarketStats(tagSTK_REPORT* report);

    // The order book the index securities share, with its latest 36-byte record.
    void InitEntrusts();
    void ReleaseEntrusts(bool freeRecord);
    const std::shared_ptr<CEntrust>& GetMarketEntrust() const { return m_pEntrust; }
    BYTE* GetMarketEntrustRecord() const { return m_pEntrustRecord.get(); }
    // The names of the brokers by number, of a market that publishes broker queues; a new
    // table replaces the whole one.
    const std::map<int, std::string>& GetBrokerNames() const { return m_brokerNames; }
    void SetBrokerNames(std::map<int, std::string> names) { m_brokerNames = std::move(names); }

    // Files: "<data folder><code>\<name>".
    std::string GetFilePath(const std::string& name) const;
    bool IsFilesChanged() const { return m_bFilesChanged; }
    void SetFilesChanged(bool changed = true) { m_bFilesChanged = changed; }
    // The security files are due: they changed, or the finance loader gave securities records.
    bool HasUnsavedChanges() const { return m_bFilesChanged || m_financeLoader.IsFinanceChanged(); }
    CFinanceLoader& GetFinanceLoader() { return m_financeLoader; }
    // The newest file set, else an older file imported once; opens the tick store.
    bool LoadSecurityFiles();
    bool ReadStkFiles();
    // removalSet: class bindings whose securities without a quote are left out and removed.
    bool WriteStkFiles(int* removedCount, const std::set<std::pair<int, int>>* removalSet);
    bool SaveStkFiles();
    bool ImportStkDataV6();
    bool ImportStkData();
    bool WriteEntrustCache();
    bool ReadEntrustCache();
    bool SaveEntrustCache() { return WriteEntrustCache(); }
    bool LoadEntrustCache() { return ReadEntrustCache(); }

    // Resets of the real-time state, each stopping the tick writer while it touches the tick
    // store. A session of the configuration starts a new trading date (its securities' quotes
    // and day data reset, their ticks dropped; save writes the files); the market starts a new
    // trading day (every security, the quote times kept, every tick dropped, the files written);
    // the user clears the real-time data (resetMode: CStk::ResetQuote's first argument).
    void ResetSession(CTradeSession& session, int firstDate, int stamp, int tradeDate, bool save);
    void ResetTradingDay();
    void ClearRealtime(bool resetMode, bool dropFiveDayVolume);
    // The previous days' statistics of every security again, under a progress display that may
    // be cancelled (fiveDayMode: the five-day values only); the number of securities done.
    int InitRealtime(bool fiveDayMode);
    // The securities the last session or day reset touched, for the driver link's change notice.
    const StkArray& GetResetStks() const { return m_resetStks; }

    // The market's open history tables by file kind.
    std::map<int, std::shared_ptr<stg::CStorage>>& GetStorages() { return m_storages; }

    // The market's tick store (the history store's; empty until the history link opens it).
    const std::shared_ptr<CTickStore>& GetTickStore() const { return m_pTickStore; }
    void SetTickStore(std::shared_ptr<CTickStore> store) { m_pTickStore = std::move(store); }
    // What the driver link records on the market, its tick back-fill included. The tick store
    // keeps the back-fill position over a restart.
    tagDRV_FEED_STATE m_feedState;
    // The close of day: tried automatically today, and done (set by the close of day itself).
    bool m_bAutoCloseTried = false;
    bool m_bCloseDone = false;
    void ClearCloseMarks();
    // The trading date the close of day processed last (set by the close of day).
    time32_t m_tLastCloseDate = 0;
    // The market's older block files (the history store's object, set when its file set opens).
    const std::shared_ptr<CHisMarketFiles>& GetHisFiles() const { return m_pHisFiles; }
    void SetHisFiles(std::shared_ptr<CHisMarketFiles> files) { m_pHisFiles = std::move(files); }

private:
    enum class EFileRead { missing, incomplete, read };
    struct SymbolContent;
    // The whole file; incomplete when fewer bytes arrive than it holds (or it is 4 GiB or more).
    static EFileRead ReadFileBytes(const std::string& path, std::string& bytes);
    bool ReadSymbolFile(SymbolContent& content);
    // "report.dat" or "finance.cache" of the same generation; empty when missing or damaged.
    std::string ReadSideFile(const char* name, int code, UINT symbolCrc, const char* message, bool checkVersion);
    void SetAsideDamaged(const std::string& path, const char* message);
    time32_t LoadSymbolRecords(const SymbolContent& content, const std::string& quotes, const std::string& finance);
    void ApplyTradeDate(const std::string& quotes, time32_t latestMidnight);
    time32_t RebuildRecordSession(CStk& stk, int firstDate, int stamp, int tradeDate, int time);
    void FillSymbolRecord(CStk& stk, tagSYMBOL_RECORD& record);
    bool WriteMarketFile(const std::string& name, int code, UINT version, const std::string& bytes);
    bool HeadIsAccepted(const std::string& path, int code, int expectedCode, UINT version, UINT maxVersion,
                        const std::string& versionName);
    bool IsEntrustSelected(const CStk& stk) const;
    bool HasEntrustSelection() const;
    bool ApplyStkDataV6(const std::string& bytes);
    bool ApplyStkData(const std::string& bytes);
    void DeleteMarketFile(const char* name) const;
    void OpenTickStore();
    // A security's state of the trading day reset: day marker, quote, cached day data.
    static void ResetDayState(CStk& stk);
    // The plug-ins and windows told, and the futures market's option rates read again.
    void TellReset(const tagSTK_RELOAD& notice);

    CStkData& m_store;
    StkArray m_stks;
    std::string m_strCode;
    std::string m_strName;
    CStkType* m_pType = nullptr;  // owned by the store
    CFinanceLoader m_financeLoader;
    std::string m_strShortName;
    int m_nMarketIndex = 0;
    tagTRADE_TIME m_tradeTime{};
    time32_t m_nLatestQuoteTime = 0;
    time32_t m_tQuoteArrival = 0;
    time32_t m_tPreviousDate = 0;
    std::string m_strMainIndex;
    std::shared_ptr<CStk> m_pIndexStk;
    std::map<int, std::shared_ptr<stg::CStorage>> m_storages;
    std::shared_ptr<CHisMarketFiles> m_pHisFiles;
    bool m_bFilesChanged = false;
    bool m_bOldTradeDate = true;
    std::shared_ptr<CEntrust> m_pEntrust;
    std::unique_ptr<BYTE[]> m_pEntrustRecord;
    std::map<int, std::string> m_codeTable;
    std::map<int, std::string> m_brokerNames;
    std::shared_ptr<MKTCFG_V6> m_pConfig;
    std::shared_ptr<CTickStore> m_pTickStore;
    StkArray m_resetStks;
    CSplitCache m_splitCache{*this};  // last: its loader ends before the members above go
};
