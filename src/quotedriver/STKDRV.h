// CSTKDRV: the program's side of the link to the market-data driver: connecting (a waiting
// driver update first, then the packet window, the channel and the driver process), stopping,
// the requests for real-time and history data, the subscription set, the request log and the
// decoders of both generations of data packets, which share one work buffer. One
// instance for the run (GetStkDrv); every operation on the user-interface thread. The market
// store and the program around the link are reached through SetStore and SetHost, which must be
// given before connecting and outlive the link's use.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"
#include "platform/sys/Process.h"
#include "quotedriver/DriverLinkEntries.h"
#include "quotedriver/DriverLinkHost.h"
#include "quotedriver/DriverMarket.h"
#include "quotedriver/DriverPackets.h"
#include "quotedriver/DriverRecords.h"
#include "quotedriver/DriverStore.h"

class CStkDrvV6Host;
class CStkMarket;
struct tagDRV_MINUTE_STAT;
struct tagDRV_PUBLISHED_DATA;
struct tagDRV_REPORT;
struct tagFINANCE_DATA;
struct tagSPLITDATA;

class CSTKDRV {
public:
    // One record of the request log.
    struct tagREQUEST_LOG {
        time32_t time = 0;
        int nKind = 0;
        StkHandle stk;
        int nFirst = 0;
        int nSecond = 0;
        std::string text;
    };
    static constexpr int kRequestLogSize = 50;
    static constexpr std::size_t DRV_BUFFER_SIZE = 6240000;
    // A finance or ex-rights request is repeated no sooner than this.
    static constexpr time32_t kExtrasInterval = 300;

    CSTKDRV();
    virtual ~CSTKDRV();
    CSTKDRV(const CSTKDRV&) = delete;
    CSTKDRV& operator=(const CSTKDRV&) = delete;

    void SetStore(CDriverStore* store) { m_pStore = store; }
    void SetHost(CDriverLinkHost* host) { m_pHost = host; }
    CDriverStore* GetStore() const { return m_pStore; }
    CDriverLinkHost* GetHost() const { return m_pHost; }
    // The program around the security-list, order-statistics and daily-file handlers.
    void SetV6Host(CStkDrvV6Host* host) { m_pV6Host = host; }
    CStkDrvV6Host* GetV6Host() const { return m_pV6Host; }
    // The owners of the data the link hands on (self-defined data, information mine, trade
    // plug-ins, registry import); entries left empty have none.
    void SetEntries(tagDRV_LINK_ENTRIES entries) { m_entries = std::move(entries); }
    tagDRV_LINK_ENTRIES& Entries() { return m_entries; }

    // Connecting and stopping.
    int Connect(HWND hMainWnd, UINT notifyMessage);
    int Start(HWND hMainWnd, UINT notifyMessage);
    // Flag 1: swaps in a waiting driver update whose checksum matches. Always 1.
    int UpdateDriverExe(int flag);
    void ShowDriver();
    void Stop();
    void FreeDriver() {}
    // The driver process started last; 0 before the first start.
    DWORD GetDriverPid() const { return m_pDriver ? m_pDriver->GetPid() : 0; }
    // The driver executable: the installation folder's "system\zvstkdrv.exe", as found on disk.
    std::string GetDriverExePath() const;

    // Requests.
    int RequestStkData(const StkHandle& stk, int kind, int value);
    int RequestStkData_V6(const StkHandle& stk, int kind, bool longForm, const StkHandle& stk2);
    int RequestMktExtHist_V6(const std::string& market, const std::string& code, int kind, const StkHandle& stk2);
    void RequestStkQuote(const StkHandle& stk, const StkHandle& stk2);
    void RequestStkExtras(const StkHandle& stk, int unused, const StkHandle& stk2);
    void SendStkRequest(const StkHandle& stk);
    // At most 64 labels; 1 when the block went out, 0 when refused or no label was known.
    int RequestBatch(const tagDRV_BATCH_LIST& list);
    int RequestBatchMixed(const tagDRV_MIXED_LIST& list);
    int RequestHistoryState(const tagDRV_LABEL_REQUEST& record);
    // Rewrites the known labels of the list in their canonical form. Always 0.
    int RequestIndexData(tagDRV_INDEX_LIST& list);
    void PruneSubscriptions();
    void DropUnchartedStocks();
    void RequestData(const StkHandle& stk, int kind);
    void LogRequest(int kind, const StkHandle& stk, int first, int second, const std::string& text,
                    const std::string& text2);

    // V6 kinds 3 and 4: count tagV6_STK_INFO records in the nBytes at data; records beyond the
    // bytes are dropped. Creates, renames and reclassifies securities and moves sessions.
    void OnStkListV6(int count, const BYTE* data, int nBytes);
    // V6 kind 11: one security's current order-statistics entry (market, code, one entry).
    void OnEntrustStatV6(int count, const BYTE* data, int nBytes);
    // V6 kind 13: a security's whole order-statistics array (market, code, count entries).
    void OnEntrustStatListV6(int count, const BYTE* data, int nBytes);
    // Places one 36-byte order-statistics record in the security's array, every skipped
    // minute slot holding a copy of the record before it.
    void PlaceEntrustRecord(const StkHandle& stk, const BYTE* record);
    // V6 kind 15, and once at start-up: the daily quotes of "System\cfg\whid-quote.txt".
    void SyncStkList();
    // V6 kind 14: count bytes of option settings, written as the data folder's "rates.xml".
    void OnRatesFileV6(int count, const BYTE* data, int nBytes);
    // V6 kind 16: the options' previous-day volumes changed.
    void OnOptionPrevVolV6();

    // First-generation data (packet types 302, 303 and 304): every packet's count is added to
    // the record total, which is returned; a count its bytes do not hold skips the handler.
    int OnDriverData(DWORD code, const tagDRV_PACKET& packet);
    // A block of the published driver interface (DriverPublished.h) of bytes bytes, from a
    // source other than the driver process (the internet quote client): quote records update
    // their securities, series are stored as the driver's bars and ticks are, text files are
    // written where the driver's land. The number of records taken; 0 for a block refused
    // (logged) and nothing of it stored.
    int OnPublishedData(DWORD code, const BYTE* block, int bytes);

    // V6 data (packet types 306 and 307): the dispatcher and its handlers. Each handler takes
    // the records with their byte count and reads no further than that.
    void OnDriverDataV6(DWORD code, const tagDRV_PACKET& packet);
    void OnQuotesV6(int count, const BYTE* data, int bytes);
    void OnOrderBookV6(int count, const BYTE* data, int bytes);
    void OnTicksV6(int count, const BYTE* data, int bytes);
    void OnHisBlockV6(const BYTE* data, int bytes);
    void OnRequestDoneV6(const BYTE* data, int bytes);
    void OnDownloadDoneV6(const BYTE* data, int bytes);

    // Data packages and tick back-fill: packet types 50 to 57, each handed the packet's body
    // (after its type word) with its length. Bodies shorter than their records are logged.
    void OnPackagePacket(int type, const BYTE* body, int length);
    void OnPackagesOffered(const BYTE* body, int length);    // 50
    void OnDownloadProgress(const BYTE* body, int length);   // 51
    void OnPackageDownloaded(const BYTE* body, int length);  // 52
    void OnBackfillRestart(const BYTE* body, int length);    // 53
    void OnTickBackfill(const BYTE* body, int length);       // 54, also a deferred batch entry
    void OnBackfillPosition(const BYTE* body, int length);   // 55
    void OnBackfillNewer(const BYTE* body, int length);      // 56
    void OnBackfillCheck(const BYTE* body, int length);      // 57
    // The frame's second: a market that back-fills and has heard nothing for more than 10 s is
    // polled again (command 55).
    void CheckBackfillWatch(time32_t now);
    // The package file of a market ("00": none) and kind in the download folder; empty for a
    // kind without a name.
    std::string GetPackagePath(const std::string& market, int fileKind) const;

    // V6 kind 10: everything the open windows show of the market is asked for again.
    void OnMarketResetV6(const std::string& market);
    // The frame's second: at the third minute after a shown security's session closed, its
    // day's final bars are asked for. The first call only remembers the minute.
    void OnMinuteTimer(time32_t now);

    // The request log: the records in write order, oldest first.
    std::vector<tagREQUEST_LOG> GetRequestLog() const;

    // The link's state, read and written by the packet window, the decoders and the main frame.
    int m_bStarted = 0;
    int m_nDriverMode = 0;
    int m_bReceiving = 0;
    int m_nLogIndex = 0;
    int m_nLogCount = 0;
    std::array<tagREQUEST_LOG, kRequestLogSize> m_requestLog;
    tagREQUEST_LOG* m_pLastLog = nullptr;
    int m_nRecordTotal = 0;
    int m_nLastChangeSign = 0;
    std::string m_szLastChangeName;
    int m_bListUpToDate = 1;
    int m_bIndicesUpToDate = 1;
    tagDRV_QUOTE_REQUEST m_QuoteRequest {};
    std::map<int, std::string> m_InfoCategories;
    // The index futures' contract months last received (0: none), by kContractMonthKeys.
    ContractMonths m_ContractMonths {};
    HWND m_hMainWnd = nullptr;
    std::vector<BYTE> m_pBuffer;
    int m_bQuoteLogin = 0;
    int m_bDownloading = 0;
    int m_bExitAfterStop = 0;
    StkLabelMap m_Subscribed;
    // The status texts waiting for the main frame (WM_FRAME_STATUS 1 and 2): the tick back-fill
    // and the download progress.
    std::string m_strBackfillStatus;
    std::string m_strDownloadStatus;
    // The last download progress record (packets 51 and 52).
    tagDRV_PROGRESS m_Progress {};
    // The latest quote time of any market, and when a batch notice last went out.
    time32_t m_tLatestQuote = 0;
    time32_t m_tLastStkChange = 0;

private:
    // The installation folder, as the program writes paths.
    std::string InstallDir() const;
    std::string Label(const CStk& stk) const;
    std::string MarketOf(const CStk& stk) const;
    void KeyRange(const std::string& market, const std::string& code, int fileKind, LONGLONG& first,
                  LONGLONG& last) const;
    bool RequestOptionOn(int kind) const;
    void RequestRealtime(const StkHandle& stk);
    // Receive source 2: the request goes to the internet quote client as its security item.
    void RequestInternetData(const StkHandle& stk, int kind, int count);
    tagDRV_INET_ITEM InternetItem(const CStk& stk) const;
    bool QualifiesForEntrust(const CStk& stk) const;
    void SendDropBlocks(const std::vector<StkHandle>& dropped);
    static std::string LabelsText(const StkLabelMap& map);

    // First-generation handlers. The bar and extension-table handlers store runs of records in
    // the work buffer, whose times they shift; the bar handlers take the data code (281 to 283).
    void HandleDriverData(std::int32_t code, int count, const BYTE* records, int bytes);
    void DecodeHisBars(int code, int count, const BYTE* records);
    void OnDayBars(int count, const BYTE* records);
    void OnHisBars(int code, int count, BYTE* records);
    void StoreBarRun(int code, const BYTE* head, BYTE* bars, int count);
    void OnExtHistory(int recordSize, int kind, int count, const BYTE* records);
    void StoreExtRun(int recordSize, int kind, const BYTE* head, BYTE* records, int count);
    void DecodeSplits(int count, const BYTE* records);
    void DecodeFinance(int count, const BYTE* records);
    void OnSplitData(const StkHandle& stk, tagSPLITDATA* records, int count);
    void OnFinanceData(CDriverMarket& market, const StkHandle& stk, const tagFINANCE_DATA* records, int count);
    // The security of a run's labelled header (market code at 4, code from 6); null when unknown.
    StkHandle FindRunStk(const BYTE* head) const;
    // Walks records in security runs with indexed headers: each data record of a known security
    // is converted into the work buffer (convert false drops it) and each security's records are
    // applied when its run ends.
    template <class Out, class Convert, class Apply>
    void WalkIndexedRuns(const BYTE* records, int count, std::size_t recordSize, Convert convert, Apply apply);
    // Order-statistics minutes (266) and the full picture with the system data series (272).
    void DecodeEntrustMinutes(int count, const BYTE* records);
    void OnEntrustMinutes(CStkMarket& market, const StkHandle& stk, const tagDRV_MINUTE_STAT* minutes, int count);
    void OnSystemData(int count, const BYTE* records);
    // The first run of an order-statistics packet converted into the work buffer (times as
    // sent, or a whole minute one second back); the security is null when the packet's head
    // names none or the packet is refused.
    int ConvertEntrustRun(int count, const BYTE* records, bool minuteEnds, CStkMarket*& market, StkHandle& stk);
    void UpdateSystemSeries(const StkHandle& stk, const tagDRV_MINUTE_STAT* minutes, int count);
    // Broker queues (768) and broker names (769).
    void OnBrokerQueue(int count, const BYTE* records);
    void OnBrokerNames(const std::string& xml);
    // Information-mine lists (262 to 264) and messages (265), formula packages (519), the
    // contract months (1033).
    void OnInfoMineList(int count, const BYTE* records);
    void OnInfoMineMessage(const BYTE* records, int bytes);
    void OnFormulaPackage(const BYTE* records, int length);
    void OnContractMonths(const std::string& text);
    // The market upgrade script (1032) and a market's authoritative security list (771).
    void OnMarketUpgrade();
    void OnMarketStockList(const std::string& xml);
    void OnPassthrough(const BYTE* records, int bytes);
    void OnConfigUpdate();
    // The published interface's blocks by kind: the records after the head, bytes long.
    int StorePublishedQuotes(const tagDRV_PUBLISHED_DATA& head, const BYTE* records, int bytes);
    int StorePublishedSeries(const tagDRV_PUBLISHED_DATA& head, const BYTE* records, int bytes);
    // False when the series names no security, holds a value no tick can or more ticks than
    // the work buffer (nothing stored).
    bool StorePublishedTicks(std::int32_t kind, int count, const BYTE* records);
    int StorePublishedText(const tagDRV_PUBLISHED_DATA& head, const BYTE* text, int bytes);
    StkHandle ApplyPublishedQuote(const tagDRV_REPORT& record);
    // Every packet's count, wrapping as a 32-bit counter on a long run.
    void AddToRecordTotal(int count);
    int StoreMode(bool daily) const;

    // Tick back-fill helpers.
    CDriverMarket* FindPackageMarket(const std::string& market) const;
    // The record at the body's start and the market its code names; null when the body is
    // shorter than the record or the store does not know the market.
    template <class Record>
    CDriverMarket* ReadMarketRecord(const BYTE* body, int length, Record& record) const;
    bool TakeProgress(const BYTE* body, int length);
    void SendBackfill(int command, const std::string& market, int date, int time);
    void ShowStatus(int which, const std::string& text, bool done);
    // What the entries of one back-fill packet share: the calendar's answers and reused buffers.
    struct tagBACKFILL_PASS;
    // False when a tick of the entry lies outside any day: the entry is left out.
    bool ApplyBackfillEntry(CDriverMarket& market, const StkHandle& stk, const BYTE* ticks, int count,
                            tagBACKFILL_PASS& pass, StkArray& changed);
    // Market reset and the post-close refresh: a history request of a stored kind with the
    // stored range; false for a kind without a request.
    bool RequestStoredHistory(const StkHandle& stk, int storedKind, bool stampKey);
    void RequestRealtimeAgain(const StkHandle& stk);
    int m_nLastMinute = -1;

    // V6 decoding helpers.
    struct tagV6_TARGET {
        CDriverMarket* pMarket = nullptr;
        StkHandle stk;
    };
    // The market of a record's first three bytes and its security of the code at codeOffset
    // (codeBytes long); false when either is unknown or (needsConfig) the market has no V6
    // configuration.
    bool FindV6Target(const BYTE* record, std::size_t codeOffset, std::size_t codeBytes, bool needsConfig,
                      tagV6_TARGET& target) const;
    StkHandle ApplyQuoteV6(const BYTE* record, std::vector<std::pair<CDriverMarket*, StkHandle>>& indices);
    // Of count records of recordBytes after headBytes, those the bytes hold (0 for a count
    // below 1); a count the bytes do not hold is logged.
    static int RecordsHeld(int count, int bytes, std::size_t headBytes, std::size_t recordBytes);
    bool IsRecentRequest(const CStk& stk, int key) const;
    void ApplyStoredBlock(CDriverMarket& market, stg::CStorage& storage, const StkHandle& stk, int kind,
                          const std::string& key);
    void SendChanges(const StkArray& changed);
    void PostChange(int dataCode, const StkHandle& stk);
    bool IsHighlightOn() const;

    CDriverStore* m_pStore = nullptr;

    CDriverLinkHost* m_pHost = nullptr;
    CStkDrvV6Host* m_pV6Host = nullptr;
    tagDRV_LINK_ENTRIES m_entries;
    std::unique_ptr<CProcess> m_pDriver;
};

// The program's driver link (made by the application context); only while it lives.
CSTKDRV& GetStkDrv();
