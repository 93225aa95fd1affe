// CFncDataLink: the program's formula data provider: securities, blocks and markets from the
// market data store, period building from the securities, order statistics and daily tables
// from the history store, the latest tick from the tick store, driver requests through the
// user-interface thread, settlement days from the options calendar. Start-up installs it once
// with Install, on the user-interface thread, after the store is built and before any formula
// runs; it lives until Uninstall. Calls may come from any thread that runs formulas.
#pragma once

#include <memory>
#include <mutex>

#include "Wfl/FncDataProvider.h"
#include "app/FncDriverQueue.h"

class CFormulaLookup;
class CStkData;
class CStkMarket;

class CFncDataLink : public CFncDataProvider {
public:
    explicit CFncDataLink(CStkData& store);
    CFncDataLink(const CFncDataLink&) = delete;
    CFncDataLink& operator=(const CFncDataLink&) = delete;

    // Makes the program's link over the store and hands it, with the formula library, to
    // every runner; also installs the opening minutes of the securities, the volume profiles
    // as the model's volume predictor and the history store's saved-bars notice, and names the
    // calling thread the user-interface thread. Returns the link (owned here).
    static CFncDataLink& Install(CStkData& store, const CFormulaLookup* formulas);
    static void Uninstall();
    // The installed link; null outside Install and Uninstall.
    static CFncDataLink* GetInstalled();

    // The option-store values runs read; the settings dialog hands them over when they change.
    void SetSettings(const tagFNC_SETTINGS& settings);

    std::shared_ptr<CStk> FindStk(const std::string& label, bool allowId) override;
    std::shared_ptr<CStk> FindStkById(const std::string& id) override;
    std::string GetMarketName(const std::shared_ptr<CStk>& stk) override;
    std::shared_ptr<CStk> FindStkByName(const std::string& name) override;
    bool GetBlockStocks(const std::string& block, std::vector<std::shared_ptr<CStk>>& members) override;
    std::vector<std::string> GetBlocksOf(const std::shared_ptr<CStk>& stk) override;
    std::unique_ptr<CStkHisData> GetPeriodData(const std::shared_ptr<CStk>& stk, int period, int splitFlags,
                                               time32_t endTime, int count) override;
    time32_t GetLatestTickTime(const std::shared_ptr<CStk>& stk) override;
    tagMINUTE_SESSION ExamineMinuteSession(const std::shared_ptr<CStk>& stk, int kind, int groups) override;
    bool QueryOrderStatRange(const std::shared_ptr<CStk>& stk, tagSTORED_RANGE& key) override;
    bool LoadOrderStats(const std::shared_ptr<CStk>& stk, int limit, std::vector<tagORDER_STAT>& out) override;
    bool GetLiveOrderStats(const std::shared_ptr<CStk>& stk, std::vector<tagORDER_STAT>& out) override;
    bool QueryTableRange(const std::shared_ptr<CStk>& stk, int kind, tagSTORED_RANGE& key) override;
    bool LoadTableRecords(const std::shared_ptr<CStk>& stk, int kind, CHisDataBuf& out) override;
    bool GetTableSchema(const std::string& name, tagTABLE_SCHEMA& schema) override;
    bool HasMarket(const std::string& market) override;
    bool QueryStoredTable(const std::string& market, const std::string& key, int kind, tagSTORED_RANGE& range) override;
    bool LoadStoredTable(const std::string& market, const std::string& key, int kind, int limit, CHisDataBuf& out,
                         std::vector<stg::struRECFLD>* fields) override;
    int GetKeyPeriod(const std::string& market, const std::string& key, int kind) override;
    int GetNewestStoredDate(const std::string& market, const std::string& key, int kind) override;
    void RequestStkData(const std::shared_ptr<CStk>& stk, int kind, int count) override;
    void RequestStkQuote(const std::shared_ptr<CStk>& stk) override;
    void SendStkRequest(const std::shared_ptr<CStk>& stk) override;
    void RequestMktExtHist(const std::shared_ptr<CStk>& stk, int code) override;
    void RequestMarketExtHist(const std::string& market, const std::string& key, int code,
                              const std::shared_ptr<CStk>& current) override;
    bool IsReceiving() override;
    bool IsReplaying() override;
    bool IsShownInChart(const std::shared_ptr<CStk>& stk) override;
    std::vector<time32_t> GetSettlementDays(const std::shared_ptr<CStk>& stk) override;
    tagFNC_SETTINGS GetSettings() override;

private:
    // The market of a code, null for the market-wide tables (an empty code) and unknown codes.
    CStkMarket* MarketOf(const std::string& market) const;

    CStkData& m_store;
    CFncDriverQueue m_driver;
    std::mutex m_lock;  // the settings
    tagFNC_SETTINGS m_settings;
};
