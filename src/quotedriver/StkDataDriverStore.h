// CStkDataDriverStore: the program's market data store (CStkData) as the driver link sees it
// (CDriverStore): the markets of the hello with their category texts from the market
// definition table, securities by label, quote dates, the history tables' key ranges, the
// securities' request times and order-book marks, and one CStoreDriverMarket per market, made
// on first use and kept for the run. The store and the table must outlive it. User-interface
// thread only.
#pragma once

#include <map>
#include <memory>

#include "quotedriver/DriverStore.h"
#include "quotedriver/StoreDriverMarket.h"

class CEntrust;
class CMarketInfos;
class CStkData;
class CStkMarket;

class CStkDataDriverStore : public CDriverStore {
public:
    CStkDataDriverStore(CStkData& store, const CMarketInfos& definitions);
    CStkDataDriverStore(const CStkDataDriverStore&) = delete;
    CStkDataDriverStore& operator=(const CStkDataDriverStore&) = delete;

    std::vector<tagMARKET_ROW> GetMarketRows() override;
    StkHandle FindStkById(const std::string& label) override;
    std::string GetMarketCode(const CStk& stk) override;
    int GetQuoteDate(const CStk& stk) override;
    std::string GetIndexCode(const std::string& market) override;
    bool HasStorage(const std::string& market, int fileKind) override;
    void GetKeyRange(const std::string& market, const std::string& code, int fileKind, LONGLONG& first,
                     LONGLONG& last) override;
    int GetLastDayBarDate(const CStk& stk) override;
    bool GetRequestTime(const CStk& stk, int key, time32_t& when) override;
    void SetRequestTime(CStk& stk, int key, time32_t when) override;
    void ClearRequestTimes(CStk& stk) override;
    bool IsEntrustRequested(CStk& stk) override;
    void SetEntrustRequested(CStk& stk) override;
    void ResetEntrustRequest(CStk& stk) override;
    void ResetEntrustState(CStk& stk) override;
    CDriverMarket* FindDriverMarket(const std::string& code) override;
    std::shared_ptr<stg::CStorage> GetSharedStorage(int fileKind) override;
    void OfferRealtimeRestart() override;

private:
    CStkMarket* MarketOf(const CStk& stk) const;
    // The security's order book, its market's for an index; made when missing (null without a
    // history store).
    CEntrust* EntrustOf(CStk& stk);

    CStkData& m_store;
    const CMarketInfos& m_definitions;
    std::map<const CStkMarket*, std::unique_ptr<CStoreDriverMarket>> m_driverMarkets;
};
