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
    void RequestStkData(const std::shared_ptr<CStk>& stk, int kind, int count) override;
    void RequestStkQuote(const std::shared_ptr<CStk>& stk) override;
    void SendStkRequest(const std::shared_ptr<CStk>& stk) override;
    void RequestMktExtHist(const std::shared_ptr<CStk>& stk, int code) override;
    bool IsReceiving() override;
    bool IsReplaying() override;
    bool IsShownInChart(const std::shared_ptr<CStk>& stk) override;
    std::vector<time32_t> GetSettlementDays(const std::shared_ptr<CStk>& stk) override;
    tagFNC_SETTINGS GetSettings() override;

private:
    CStkData& m_store;
    CFncDriverQueue m_driver;
    std::mutex m_lock;  // the settings
    tagFNC_SETTINGS m_settings;
};
