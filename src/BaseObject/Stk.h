// CStk: one security of one market (stock, warrant, fund, bond, index, future, spread, option,
// spot or FX rate) with its identity, class binding, two quote records, finance record, order
// book, bar caches, ex-rights records and the state that quote lists and charts share.
// Held through std::shared_ptr: the store creates it and a view or formula run may keep its
// handle after the store drops it. Identity, flags and quote are written on the user-interface
// thread; other threads read the quote and finance through the copies taken under the tick lock,
// and the bar caches only under their own locks; the ex-rights list is shared as a snapshot.
#pragma once

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "BaseObject/FinanceData.h"
#include "BaseObject/HisData.h"
#include "BaseObject/SplitData.h"
#include "BaseObject/StkReport.h"
#include "platform/base/Object.h"
#include "platform/sys/CriticalSection.h"
#include "storage/compress/StgRecords.h"

class CEntrust;
class CMktBlockCfg;
class CMktClassCfg;
class CStkHisData;
class CStkMarketBase;
class CTradeSession;
class CLogThread1;
struct tagPERIOD_REQUEST;
struct tagSTK_CATEGORY;
struct tagTRADE_TIME;

// Flag bits of a security.
enum : int {
    STK_FLAG_INDEX = 0x2,
    STK_FLAG_CUSTOM_INDEX = 0x4,
    STK_FLAG_MY_BLOCK = 0x20,
    STK_FLAG_STAR_RADAR = 0x40,
    STK_FLAG_RADAR_BLOCK = 0x80,
    STK_FLAG_FUTURES = 0x200,  // futures-like: word 10 open interest, 37 its change, 41 yesterday's
    STK_FLAG_FORMULA_INDEX = 0x400,
    STK_FLAG_NO_VOLUME = 0x800,
    STK_FLAG_DAY_RECEIVED = 0x1000,
    STK_FLAG_MIN5_RECEIVED = 0x2000,
    STK_FLAG_MIN1_RECEIVED = 0x4000,
    STK_FLAG_FINANCE_RECEIVED = 0x10000,
    STK_FLAG_SPREAD = 0x40000,
    STK_FLAG_SPOT = 0x200000,
};

// Class kind codes of the market configuration.
enum : int {
    STK_KIND_INDEX = 0,
    STK_KIND_FUND = 3,
    STK_KIND_BOND = 4,
    STK_KIND_STOCK = 5,
    STK_KIND_FX = 6,
    STK_KIND_FUTURE = 7,
    STK_KIND_OTHER = 8,
    STK_KIND_SPOT = 9,
    STK_KIND_OPTION = 10,
    STK_KIND_WARRANT = 11,
};

// Byte limits of the code page 950 forms.
constexpr size_t kStkCodeBytes = 20;
constexpr size_t kStkNameBytes = 32;
constexpr size_t kStkShortNameBytes = 7;
constexpr int kStkAuxSeries = 13;
constexpr int kStkHisPositions = 10;
constexpr int kStkMarkBits = 0x0F;
constexpr int kStkDayMarker = 0x10;  // information items today; cleared at each new trading day
constexpr size_t kEntrustRecordBytes = 36;
constexpr int kStkSortSlots = 8;       // indicator-sort values, one per sort column
constexpr int kStkCustomValues = 30;   // custom indicator values, one per report column
using StkCustomValues = std::array<float, kStkCustomValues>;

class CStk : public CObject, public std::enable_shared_from_this<CStk> {
    DECLARE_DYNAMIC(CStk)

public:
    // A stored tick record kept by the security for the tick store.
    using TickRecord = stg::struTICK;
    // One broker queue of the extension map, keyed by the side ("A" ask, "B" bid) followed by
    // the price level ("A2"); nStep is the level.
    struct ExtEntry {
        int nStep = 0;
        std::vector<int> brokers;
    };
    using ExtMap = std::map<std::string, ExtEntry>;
    // A daily series aligned to the day bars from bar nIndex on.
    struct AuxSeries {
        int nIndex = -1;
        std::vector<float> values;
    };
    // Statistics of the stored bars, kept by the loads.
    struct BarStats {
        int nDayCount = 0;
        float fDayVolume20 = 0;   // volume of the last 20 day bars
        float fDayVolume200 = 0;  // and of the last 200
        int nMin5Count = 0;
        int nMin5Active50 = 0;    // 5-minute bars with volume among the last 50
        int nMin5Active500 = 0;   // and among the last 500
        int nMin5Start50 = 0;     // time of the first bar of each window
        int nMin5Start500 = 0;
        int nLastDayTime = 0;     // time of the last stored day bar
        int nLastMin5Time = 0;    // and of the last stored 5-minute bar
    };

    CStk();
    ~CStk() override;
    CStk(const CStk&) = delete;
    CStk& operator=(const CStk&) = delete;

    // Identity. Texts are UTF-8, cut to the byte limits of their code page 950 form.
    const std::string& GetCode() const { return m_strCode; }
    void SetCode(std::string_view code);
    const std::string& GetName() const { return m_strName; }
    void SetName(std::string_view name);
    const std::string& GetShortName() const { return m_strShortName; }
    void SetShortName(std::string_view shortName);
    int GetMarketIndex() const { return m_nMarket; }
    void SetMarketIndex(int market) { m_nMarket = market; }
    int GetCategoryKey() const { return m_nCategory; }
    void SetCategoryKey(int key) { m_nCategory = key; }
    // The market code followed by the code ("TW2330").
    std::string GetStkLabel() const;
    std::string GetStkLabelString() const { return GetStkLabel(); }
    // The market at the security's index; null when the store has none there.
    CStkMarketBase* GetMarket() const;
    // The terms of the security's category block; false (defaults kept) without one.
    bool GetCategoryTerms(tagSTK_CATEGORY& terms) const;

    // Class binding into the market configuration: block position and class id.
    const std::shared_ptr<std::pair<int, int>>& GetClassBinding() const { return m_pClass; }
    void SetClassBinding(std::shared_ptr<std::pair<int, int>> binding) { m_pClass = std::move(binding); }
    bool HasClassBinding() const { return m_pClass != nullptr; }
    // The configuration block at the binding's position, and its class record; null when absent.
    const CMktBlockCfg* GetClassEntry() const;
    const CMktClassCfg* GetClassInfo() const;
    // The class record's kind with a binding, else the category block's.
    int GetKind() const;
    // The code as quote lists show it (feed-format codes and option codes rearranged).
    std::string GetDisplayCode() const;

    // Flags and mark.
    int GetFlags() const { return m_nFlags; }
    void SetFlags(int flags) { m_nFlags = flags; }
    void AddFlags(int flags) { m_nFlags |= flags; }
    void RemoveFlags(int flags) { m_nFlags &= ~flags; }
    bool HasFlag(int flag) const { return (m_nFlags & flag) != 0; }
    bool IsIndex() const { return HasFlag(STK_FLAG_INDEX); }
    bool IsCustomIndex() const { return HasFlag(STK_FLAG_CUSTOM_INDEX); }
    bool IsFuturesLike() const { return HasFlag(STK_FLAG_FUTURES); }
    int GetMarkWord() const { return m_nMark; }
    void SetMarkWord(int word) { m_nMark = word; }
    // The user mark 0..10 in the low four bits; the bits above stay.
    int GetMark() const { return m_nMark & kStkMarkBits; }
    void SetMark(int mark) { m_nMark = (m_nMark & ~kStkMarkBits) | (mark & kStkMarkBits); }

    // Quote records. The references are for the user-interface thread, which writes them;
    // other threads take a copy.
    tagSTK_REPORT& GetReport() { return m_report; }
    const tagSTK_REPORT& GetReport() const { return m_report; }
    tagSTK_REPORT& GetReport2() { return m_report2; }
    const tagSTK_REPORT& GetReport2() const { return m_report2; }
    tagSTK_REPORT CopyReport() const;
    CCriticalSection& GetTickLock() const { return m_csTick; }
    int GetLastMove() const { return m_nLastMove; }
    void SetLastMove(int move) { m_nLastMove = move; }
    // Quote-list highlight: bit k marks quote field k as just changed; the count fades it out.
    int GetHighlightFlags() const { return m_nHighlightFlags; }
    int GetHighlightCount() const { return m_nHighlightCount; }
    void SetHighlight(int flags, int count) { m_nHighlightFlags = flags; m_nHighlightCount = count; }
    // Indicator-sort value of slot 0..7: FLT_MIN (no value) until computed. A worker writes them
    // while the lists paint, so each is read and written whole; outside the slots FLT_MIN.
    float GetSortValue(int slot) const;
    void SetSortValue(int slot, float value);
    // The custom indicator values of the indicator report's row for the security; null until the
    // report computes them. User-interface thread.
    const std::shared_ptr<StkCustomValues>& GetCustomValues() const { return m_pCustomValues; }
    void SetCustomValues(std::shared_ptr<StkCustomValues> values) { m_pCustomValues = std::move(values); }
    // Trade time of the latest movement-radar scan, and whether the driver has sent ticks.
    time32_t GetRadarScanTime() const { return m_tRadarScan; }
    void SetRadarScanTime(time32_t t) { m_tRadarScan = t; }
    // When the driver link last changed the quote (local clock); any thread reads it.
    time32_t GetQuoteStamp() const { return m_tQuoteStamp.load(std::memory_order_relaxed); }
    void SetQuoteStamp(time32_t t) { m_tQuoteStamp.store(t, std::memory_order_relaxed); }
    bool IsTicksReceived() const { return m_bTicksReceived; }
    void SetTicksReceived(bool received) { m_bTicksReceived = received; }
    int GetThrottleTime() const { return m_nThrottleTime; }
    void SetThrottleTime(int t) { m_nThrottleTime = t; }
    int GetPriceScale() const { return m_nPriceScale; }
    // The driver link's request times by key (a history file kind, -2 ticks, -3 order
    // statistics); user-interface thread only.
    std::map<int, time32_t>& GetRequestTimes() { return m_requestTimes; }
    const std::map<int, time32_t>& GetRequestTimes() const { return m_requestTimes; }
    void SetPriceScale(int scale) { m_nPriceScale = scale; }
    int GetOwnDecimals() const { return m_nOwnDecimals; }
    void SetOwnDecimals(int decimals) { m_nOwnDecimals = decimals; }
    void SetHasAvgPrice(int has) { m_bHasAvgPrice = has; }
    // The has-average-price member for a futures-like security, 1 for every other.
    int HasAvgPrice() const { return IsFuturesLike() ? m_bHasAvgPrice : 1; }

    // Finance record: the shared all-zero record until the security gets its own.
    tagFINANCE_DATA CopyFinance() const;
    void SetFinance(const tagFINANCE_DATA& finance);
    bool HasOwnFinance() const { return m_pOwnFinance != nullptr; }
    // n clamped to 0..56; word n, and for 0 the update date as year * 100 + month (0 when unset).
    float GetFinanceValue(int n) const;

    // Order book (its object is the tick store's).
    void GetEntrust();
    void FreeEntrust(bool alsoLatestRecord);
    const std::shared_ptr<CEntrust>& GetEntrustObject() const { return m_pEntrust; }
    BYTE* GetEntrustLatest() { return m_pEntrustLatest.get(); }

    // Bar caches: copies are handed out; the cache takes ownership of what it is given.
    std::shared_ptr<CStkHisData> GetDayHisData() const;
    void SetDayHisData(std::unique_ptr<CStkHisData> bars);
    std::shared_ptr<CStkHisData> GetMin5HisData() const;
    void SetMin5HisData(std::unique_ptr<CStkHisData> bars);
    void ClearHisCache();
    // 0 at once when the series are filled; otherwise the history store's result of filling them.
    int FillAuxCache(const CStkHisData* dayBars);
    bool IsAuxCacheFilled() const { return m_bAuxFilled != 0; }
    const AuxSeries& GetAuxSeries(int i) const { return m_aux[i]; }
    AuxSeries& GetAuxSeries(int i) { return m_aux[i]; }
    void CopyExtMap(ExtMap& out) const;
    void SetExtMap(const ExtMap& map);

    // Ex-rights records (newest first): an unchanging snapshot, never null, that a reader on any
    // thread keeps for as long as it reads; a fetch or an edit (user-interface thread) sets a new
    // list instead of changing the one that readers hold.
    using SplitList = std::shared_ptr<const std::vector<tagSPLITDATA>>;
    SplitList GetSplits() const;
    void SetSplits(std::vector<tagSPLITDATA> splits);
    // Any thread asks; the market's ex-rights cache sets it under its lock.
    bool IsSplitFetched() const { return m_bSplitFetched.load(); }
    void SetSplitFetched(bool fetched) { m_bSplitFetched.store(fetched); }
    // The records' previous closes and the simulated bars.
    std::vector<int>& GetSplitPrevCloses() { return m_splitPrevCloses; }
    std::vector<tagHISDATA>& GetSimulatedBars() { return m_simulatedBars; }

    // State of the tick and history stores.
    std::vector<TickRecord>& GetTickSummary() { return m_tickSummary; }
    std::vector<TickRecord>& GetTickLoaded() { return m_tickLoaded; }
    int& LastTickSummaryTime() { return m_nLastTickTime; }
    int& LastTickSummaryWord() { return m_nLastTickWord; }
    // Under the tick lock: the key of the last tick appended to GetTickSummary (0: none) and
    // when the tick store last loaded the security's ticks.
    ULONGLONG& LastPendingTickKey() { return m_ullLastPendingKey; }
    int& LastTickLoadTime() { return m_nLastTickLoadTime; }
    // Hands a tick from the driver to the market's tick store (through the history link):
    // true when it was appended to the pending ticks.
    bool ApplyTickQuote(const TickRecord& tick);
    int& HisPosition(int i) { return m_nHisPos[i]; }
    int GetRiseRefTime() const { return m_nRiseRefTime; }
    float GetRiseRefPrice() const { return m_fRiseRefPrice; }
    void SetRiseRef(int t, float price) { m_nRiseRefTime = t; m_fRiseRefPrice = price; }
    // The last prices of the recent trading minutes; read the map under the tick lock.
    std::shared_ptr<std::map<int, float>> GetMinutePrices() const;
    // Replaces the recent minute prices (the tick store restores them after a restart).
    void SetMinutePrices(std::shared_ptr<std::map<int, float>> prices)
    {
        m_csTick.Lock();
        m_pMinutePrices = std::move(prices);
        m_csTick.Unlock();
    }
    int GetLastLoadedKind() const { return m_nLastLoadedKind; }
    BarStats& GetBarStats() { return m_barStats; }
    const BarStats& GetBarStats() const { return m_barStats; }

    // Quote derivation.
    void CalcDynaDataEx();
    void CalcVolRatio();
    void ResetQuote(bool keepLastAsPrevClose, bool secondOnly);
    // 1 when the day bars could be loaded, else 0.
    int GetFiveDayStats(bool statsOnly);
    float GetCurPrice() const;
    float GetCapital(bool financeOnly);
    void AddMinutePrice(int t, float price);

    // Stored bars: the last count of kind 3, 4 or 8 (0: all), bars without a date repaired.
    std::unique_ptr<CStkHisData> LoadHisData(int kind, int count);
    // Brings the quote into day bars as the bar of the trading date.
    void MergeHisData(CStkHisData& dayBars);
    // Releases the cached bars of kind 8 (with the day statistics and auxiliary series) or 4.
    void FreePeriodData(int kind);
    // Hands bars of kind 3 or above to the history store; false when they were not stored.
    bool UpdateHisData(const CStkHisData& bars);

    // Ex-rights adjustment. Mode 0 none, 1 in the direction of the backward option, 2 by the
    // advanced settings; bars that the adjustment leaves without a valid price are removed.
    void ApplyExRights(CStkHisData& bars, int mode);
    void AdjustBarsForSplits(tagHISDATA* bars, int count, int kind, int flags, bool backward);
    // The close before each ex-rights date, as float bits, from the day bars.
    void CalcSplitPrevCloses(const CStkHisData& dayBars);
    // 1 when added, 0 when a record of that day existed (replaced unless keepExisting). Both
    // edits free the cached day bars and are written to the market's ex-rights table when it
    // has one.
    int AddSplit(const tagSPLITDATA& record, bool keepExisting);
    void RemoveSplit(time32_t date);
    // Records received or imported for the security. add: each record later than since is
    // added unless a record of its day exists; else they replace the list (sorted newest first).
    // Either way they reach the market's ex-rights table; when any was applied the cached day
    // bars are freed and the market is marked modified. Returns the records added or set.
    int ApplySplitRecords(const tagSPLITDATA* records, int count, bool add, time32_t since);

    // Bars of a period kind 1..14 built from ticks, stored bars and the quote, adjusted and
    // clipped; null when there are none. The caller owns the result. Holds the history lock.
    std::unique_ptr<CStkHisData> GetPeriodData(int kind, int count = 0, int splitMode = 0, time32_t end = 0,
                                               time32_t start = 0, bool scalePrices = false, bool fillGaps = false,
                                               bool appendSimulated = false, int n = 0, int callerKind = 0);
    // Into out (its room reused): the last count of the day bars GetPeriodData(PERIOD_DAY, 0,
    // splitMode) gives, made from the cached day bars without copying the rest of them. False
    // (ask GetPeriodData) when none are cached, in a replay, for another mode than 0 or 1, and
    // when a backward adjustment would also move them by an ex-rights day before them; out is
    // then undefined. Holds the history lock.
    bool GetLatestDayBars(int count, int splitMode, CStkHisData& out);
    std::unique_ptr<CStkHisData> BuildPeriodData(const CStkHisData* source, const tagPERIOD_REQUEST& request);
    // Folds day bars in place into multi-day bars (kind 12); n -1 quarters, -2 half-years.
    CStkHisData& BuildMultiDayData(CStkHisData& bars, int n);

    // Field text and colours; without a record the security's own quote is used.
    int GetPriceDecimals() const;
    std::string GetPriceFormat() const;
    std::string FormatPrice(float price, int gapWidth, const char* format = nullptr) const;
    std::string FormatField(int field, const tagSTK_REPORT* record = nullptr) const;
    std::string FormatFieldTo(int field, const tagSTK_REPORT* record = nullptr) const;
    COLORREF GetFieldColor(int field, const tagSTK_REPORT* record = nullptr) const;
    std::string FormatFinanceValue(int n) const;

    // Trading time.
    // The trading hours that apply: the custom index's source's, the session's last chosen, the
    // security's own, else the market's; null without any.
    std::shared_ptr<tagTRADE_TIME> GetTradeTime() const;
    // The session for the date (yyyymmdd; 0 takes the quote's date), with time (hhmmss, -1 for
    // none) choosing a special session; null without configuration or session.
    std::shared_ptr<CTradeSession> GetTradeSession(int date = 0, int time = -1);
    int GetTradeMinutes() const;
    int GetDayTradeMinutes();
    int GetSegmentCount();
    bool HasTwoSessions();
    int GetElapsedMinutes(int hhmmss);
    // date in the formula form yyyymmdd - 19000000.
    int GetBarMinutes(int date, int hhmmss, int kind);
    // Gives a security without class binding trading hours of its own.
    void SetOwnTradeTime(const tagTRADE_TIME& hours);
    // History recall: the trading hours the security keeps compute their other-day times from
    // the recalled day's start; nothing without any.
    void MoveOtherDayStart(time32_t dayStart);

    // The diagnostic log that derived values go to while logging is on (null: off).
    static void SetDiagnosticLog(CLogThread1* log);

private:
    std::shared_ptr<CStk> Handle() { return weak_from_this().lock(); }
    std::shared_ptr<CStk> CustomIndexSource() const;
    void ResetOrderBook();
    const tagSTK_REPORT& RecordOr(const tagSTK_REPORT* record) const { return record ? *record : m_report; }
    std::string FormatFieldText(int field, const tagSTK_REPORT& r) const;
    void SeedMinutePrices();
    void LogAvgPrice(float avgPrice) const;
    void AdjustBarsBy(const std::vector<tagSPLITDATA>& splits, tagHISDATA* bars, int count, int kind, int flags,
                      bool backward);

    std::string m_strCode;
    std::string m_strName;
    std::string m_strShortName;
    int m_nMarket = 0;
    int m_nCategory = 0;
    std::shared_ptr<std::pair<int, int>> m_pClass;
    tagSTK_REPORT m_report{};
    tagSTK_REPORT m_report2{};
    const tagFINANCE_DATA* m_pFinance = &kEmptyFinanceData;
    std::unique_ptr<tagFINANCE_DATA> m_pOwnFinance;
    int m_nLastMove = 0;  // 1 up, -1 down, 2 unchanged, 0 none
    int m_nHighlightFlags = 0;
    int m_nHighlightCount = 0;
    std::array<std::atomic<float>, kStkSortSlots> m_sortValues;
    std::shared_ptr<StkCustomValues> m_pCustomValues;
    time32_t m_tRadarScan = 0;
    std::atomic<time32_t> m_tQuoteStamp{0};
    bool m_bTicksReceived = false;
    std::shared_ptr<std::map<int, float>> m_pMinutePrices;  // trading minute -> last price

    mutable CCriticalSection m_csTick;  // tick vectors and their words; quote and finance copies
    std::vector<TickRecord> m_tickSummary;
    int m_nLastTickTime = 0;
    int m_nLastTickWord = 0;
    std::vector<TickRecord> m_tickLoaded;
    ULONGLONG m_ullLastPendingKey = 0;
    int m_nLastTickLoadTime = 0;

    mutable std::mutex m_splitLock;  // the handle below; the list it points to never changes
    SplitList m_splits;              // null (no records) until a list is set
    std::atomic<bool> m_bSplitFetched{false};
    mutable std::mutex m_tradeTimeLock;             // the two below: any thread chooses sessions
    std::shared_ptr<CTradeSession> m_pSession;      // the session last chosen
    std::shared_ptr<tagTRADE_TIME> m_pTradeTime;    // its hours, or the security's own
    int m_nFlags = 0;
    int m_nMark = 0;
    std::vector<int> m_splitPrevCloses;  // float bits of the close before each ex-rights date
    std::vector<tagHISDATA> m_simulatedBars;
    int m_nHisPos[kStkHisPositions] = {};
    int m_nThrottleTime = 0;
    std::map<int, time32_t> m_requestTimes;
    int m_nRiseRefTime = 0;
    float m_fRiseRefPrice = 0;
    int m_nOwnDecimals = -1;
    int m_nPriceScale = -1;
    int m_bAuxFilled = 0;
    std::array<AuxSeries, kStkAuxSeries> m_aux;
    std::shared_ptr<CEntrust> m_pEntrust;
    std::unique_ptr<BYTE[]> m_pEntrustLatest;  // kEntrustRecordBytes, zeroed when made

private:
    mutable CCriticalSection m_csExt;
    ExtMap m_extMap;
    BarStats m_barStats;
    int m_nLastLoadedKind = -1;
    int m_bHasAvgPrice = 1;
    mutable CCriticalSection m_csDay;
    std::shared_ptr<CStkHisData> m_pDayBars;
    mutable CCriticalSection m_csMin5;
    std::shared_ptr<CStkHisData> m_pMin5Bars;
};

// Guards the per-day session caches of every market configuration (MKTCFG_V6::m_tradeDays):
// securities fill them from any thread, the markets purge them.
std::mutex& GetTradeDayCacheLock();

// Order of codes within a market: codes containing "/" last, then codes ending in "+", else
// byte order (of the code page 950 forms).
int CompareStkCode(std::string_view a, std::string_view b);

// Change words (12, 13, 14) and turnover (37) of any quote record; with floating shares below 1
// a futures-like security gets the change of its open interest in its own word 37.
void CalcReportChange(tagSTK_REPORT& record, float floatShares, CStk* stk);
