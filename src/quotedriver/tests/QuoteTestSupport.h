// Stand-ins for the V6 decoders' tests: a market whose securities, tick store and storage tables
// are in memory and record what the decoders did, a storage table that records change batches
// and answers reads with set records, and a V6 host that records the notices. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "quotedriver/DriverMarket.h"
#include "quotedriver/StkDrvV6Host.h"
#include "storage/Storage.h"

class CQuoteTestMarket : public CDriverMarket {
public:
    explicit CQuoteTestMarket(std::string code) : m_strCode(std::move(code)) {}

    // A security of the market with its kind and display decimals (price format -1).
    StkHandle Add(const std::string& code, int kind, int decimals = 2);
    // A security made elsewhere (the store) joins the market.
    void Adopt(const StkHandle& stk, int kind, int decimals = 2);

    std::string GetCode() const override { return m_strCode; }
    bool HasV6Config() const override { return m_bV6Config; }
    bool IsTaviFormat() const override { return m_bTavi; }
    tagDRV_FEED_STATE& FeedState() override { return m_state; }
    void SetDataChanged() override { ++m_nDataChanged; }
    void SetFinanceChanged() override { ++m_nFinanceChanged; }
    StkHandle FindStk(const std::string& code) override;
    StkHandle GetIndexStk() override { return m_index; }
    int GetStkKind(const CStk& stk) override { return m_kinds.at(&stk); }
    int GetPriceDecimals(const CStk& stk) override { return m_decimals.at(&stk); }
    int GetEntrustDepth() override { return m_nDepth; }
    std::string GetCfgString(int) override { return {}; }
    int GetMaxCodeLength() override { return 19; }
    time32_t GetLatestQuoteTime() override { return m_tLatestQuote; }
    void RaiseLatestQuoteTime(time32_t t) override { m_tLatestQuote = std::max(m_tLatestQuote, t); }
    void RaiseSessionQuoteTime(CStk&, time32_t t) override { m_tSessionQuote = std::max(m_tSessionQuote, t); }
    float GetTradeMinuteIndex(CStk&, time32_t) override { return m_fMinuteIndex; }
    void CalcMarketStats(tagSTK_REPORT& report) override;
    int CountDayTicks(const StkHandle&) override { return m_nDayTicks; }
    time32_t GetLastTickTime(const StkHandle&) override { return m_tLastTick; }
    bool ApplyTickQuote(const StkHandle& stk, const stg::struTICK& tick) override;
    void QueueTicks(const StkHandle& stk, std::shared_ptr<std::vector<stg::struTICK>> ticks) override;
    int TradeDirectionBits(const StkHandle&, const std::vector<stg::struTICK>&) override { return m_nDirectionBits; }
    float GetSpeedOfChange(const StkHandle&, time32_t at) override;
    bool TakePreOpenEntrust(const StkHandle&, LONGLONG) override { return m_bPreOpenPending; }
    std::shared_ptr<stg::CStorage> GetStorage(int fileKind) override;
    std::string GetCompanyTextFolder() override { return m_strCompanyTextFolder; }
    std::vector<StkHandle> GetAllStks() override;
    LONGLONG GetBackfillCutoff(const StkHandle&) override { return m_nCutoff; }
    void ReloadTradeDirection(const StkHandle& stk) override { m_directionReloads.push_back(stk); }
    void ReloadStkFiles() override { ++m_nFileReloads; }
    time32_t GetSessionCloseTime(const StkHandle&, time32_t) override { return m_tSessionClose; }

    std::string m_strCode;
    std::string m_strCompanyTextFolder;
    LONGLONG m_nCutoff = 0;
    std::vector<StkHandle> m_directionReloads;
    int m_nFileReloads = 0;
    time32_t m_tSessionClose = -1;
    bool m_bV6Config = true;
    bool m_bTavi = false;
    tagDRV_FEED_STATE m_state;
    int m_nDataChanged = 0;
    int m_nFinanceChanged = 0;
    StkHandle m_index;
    int m_nDepth = 5;
    time32_t m_tLatestQuote = 0;
    time32_t m_tSessionQuote = 0;
    float m_fMinuteIndex = 0;
    int m_nMarketStats = 0;
    int m_nDayTicks = 0;
    time32_t m_tLastTick = 0;
    bool m_bTickAdded = true;
    bool m_bCountTicks = false;     // an added tick is counted in the security's record, as the tick store does
    std::vector<stg::struTICK> m_applied;
    std::vector<std::vector<stg::struTICK>> m_queued;
    int m_nDirectionBits = 0;
    float m_fSpeed = 0;
    std::vector<time32_t> m_speedTimes;
    bool m_bPreOpenPending = false;
    std::map<int, std::shared_ptr<stg::CStorage>> m_storages;

private:
    std::map<std::string, StkHandle> m_stks;
    std::map<const CStk*, int> m_kinds;
    std::map<const CStk*, int> m_decimals;
};

// A table that records each change batch and answers ReadLast with m_last.
class CRecordingStorage : public stg::CStorage {
public:
    struct tagBATCH {
        std::string key;
        DWORD nValue;
        ULONGLONG nStamp;
        std::vector<BYTE> bytes;
    };

    stg::EWriteResult ApplyChanges(std::string_view key, DWORD unitRecords, ULONGLONG stamp, const BYTE* stream,
                              DWORD length, bool) override;
    bool ReadLast(std::string_view, stg::ByteString& out, DWORD) override;

    bool Open(std::string_view, std::string_view, BYTE, DWORD, bool, bool) override { return true; }
    bool Reopen(bool) override { return true; }
    void Remove() override {}
    stg::EWriteResult Write(std::string_view, DWORD, const BYTE*, DWORD, bool, bool) override { return stg::EWriteResult::failed; }
    bool ReadChanges(std::string_view, stg::ByteString&, ULONGLONG&, ULONGLONG&) override { return false; }
    bool ReadRange(std::string_view, stg::ByteString&, ULONGLONG, ULONGLONG) override { return false; }
    bool GetKeyInfo(std::string_view, ULONGLONG&, ULONGLONG&, DWORD&) override { return false; }
    bool DeleteRange(std::string_view, ULONGLONG, ULONGLONG, bool) override { return false; }
    bool DeleteKey(std::string_view) override { return false; }
    bool HasKey(std::string_view) override { return false; }
    void Commit(bool, bool) override {}
    bool Flush() override { return true; }
    bool IsOpen() const override { return true; }
    LONGLONG GetUserValue() override { return 0; }
    void SetUserValue(LONGLONG) override {}
    std::string GetMarketCode() override { return {}; }
    BYTE GetKind() override { return 0; }
    void GetDirectory(std::vector<stg::struKeyEntry>&) override {}
    stg::tagCompactReport Compact(bool, const stg::CompactFilter&, const stg::CompactProgress&, const stg::CompactAbort&,
                                  bool) override
    {
        return {};
    }
    bool ReplaceFile(std::string_view) override { return false; }

    std::vector<tagBATCH> m_batches;
    stg::EWriteResult m_result = stg::EWriteResult::stored;
    stg::ByteString m_last;
};

// Records the notices; the other calls do nothing.
class CQuoteTestV6Host : public CStkDrvV6Host {
public:
    bool IsHighlightChangesOn() override { return m_bHighlight; }
    void SendStkChanges(const StkArray& changed) override { m_sent.push_back(changed); }
    void PostStkChange(int dataCode, const StkHandle& stk) override { m_posted.emplace_back(dataCode, stk); }
    void RefreshChartViews() override { ++m_nRefreshes; }
    void OnStksAdded(const std::vector<std::string>&) override {}
    void OnOptionMarketChanged() override {}
    void ReloadOptionRates(const std::string&) override {}
    void ReloadOptionPrevVolume() override {}

    bool m_bHighlight = true;
    std::vector<StkArray> m_sent;
    std::vector<std::pair<int, StkHandle>> m_posted;
    int m_nRefreshes = 0;
};
