// CStoreDriverMarket: a market of the market data store (CStkMarket) as the V6 decoders see it
// (CDriverMarket): its securities and configuration, its tick store, the history link's order
// books and its storage tables. The store that implements CDriverStore keeps one per market for
// the run; the market and its store must outlive it. User-interface thread only.
#pragma once

#include "quotedriver/DriverMarket.h"

class CStkData;
class CStkMarket;

class CStoreDriverMarket : public CDriverMarket {
public:
    CStoreDriverMarket(CStkData& store, CStkMarket& market) : m_store(store), m_market(market) {}
    CStoreDriverMarket(const CStoreDriverMarket&) = delete;
    CStoreDriverMarket& operator=(const CStoreDriverMarket&) = delete;

    CStkMarket& GetMarket() const { return m_market; }

    std::string GetCode() const override;
    bool HasV6Config() const override;
    bool IsTaviFormat() const override;
    tagDRV_FEED_STATE& FeedState() override;
    void SetDataChanged() override;
    void SetFinanceChanged() override;
    StkHandle FindStk(const std::string& code) override;
    StkHandle GetIndexStk() override;
    int GetStkKind(const CStk& stk) override;
    int GetPriceDecimals(const CStk& stk) override;
    int GetEntrustDepth() override;
    std::string GetCfgString(int index) override;
    int GetMaxCodeLength() override;
    time32_t GetLatestQuoteTime() override;
    void RaiseLatestQuoteTime(time32_t t) override;
    void RaiseSessionQuoteTime(CStk& stk, time32_t t) override;
    float GetTradeMinuteIndex(CStk& stk, time32_t t) override;
    void CalcMarketStats(tagSTK_REPORT& report) override;
    int CountDayTicks(const StkHandle& stk) override;
    time32_t GetLastTickTime(const StkHandle& stk) override;
    bool ApplyTickQuote(const StkHandle& stk, const stg::struTICK& tick) override;
    void QueueTicks(const StkHandle& stk, std::shared_ptr<std::vector<stg::struTICK>> ticks) override;
    int TradeDirectionBits(const StkHandle& stk, const std::vector<stg::struTICK>& ticks) override;
    float GetSpeedOfChange(const StkHandle& stk, time32_t at) override;
    bool TakePreOpenEntrust(const StkHandle& stk, LONGLONG stamp) override;
    std::vector<StkHandle> GetAllStks() override;
    LONGLONG GetBackfillCutoff(const StkHandle& stk) override;
    void ReloadTradeDirection(const StkHandle& stk) override;
    void ReloadStkFiles() override;
    time32_t GetSessionCloseTime(const StkHandle& stk, time32_t now) override;
    std::shared_ptr<stg::CStorage> GetStorage(int fileKind) override;
    std::string GetCompanyTextFolder() override;

private:
    CStkData& m_store;
    CStkMarket& m_market;
};
