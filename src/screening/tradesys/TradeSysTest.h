// CTradeSysTest: the parameter sweep of one trading-system formula on one security: one series
// per combination of the formula's parameter ranges, all on one shared history when it is
// loaded through LoadSharedHistory, and the best series by a criterion (TradeCriteria.h). Owns
// its series and the shared history. Set up on the user-interface thread; a worker may run it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "formulas/Formula.h"
#include "screening/tradesys/TradeOptions.h"
#include "screening/tradesys/TradeSeries.h"

class CCompileUnit;
class CFncRunner;
class CStk;
class CStkHisData;
class CTradeSystem;

// Sweeps of this many combinations or more are refused.
constexpr int kMaxSweepCombinations = 100000;

class CTradeSysTest {
public:
    CTradeSysTest();
    ~CTradeSysTest();
    CTradeSysTest(const CTradeSysTest&) = delete;
    CTradeSysTest& operator=(const CTradeSysTest&) = delete;

    void SetStock(std::shared_ptr<CStk> spStk) { m_spStk = std::move(spStk); }
    // Also every series'; makes the formula's run unit (user-interface thread).
    void SetFormula(CTradeSystem* pFormula);
    void SetChargeFees(int bChargeFees);
    void SetOptions(const tagTRADE_OPTIONS& options);
    void SetParams(int nCount, const float* pValues);
    // Every series loads a history of its own.
    void SetPeriodKind(int nPeriodKind);
    // One history of the kind for every series (kept when it has that kind); false, with the
    // series bound to none, when the security has no bars of it.
    bool LoadSharedHistory(int nPeriodKind);
    void SetPeriod(time32_t tStart, time32_t tEnd);

    // One series per combination, the first parameter varying fastest; returns the number of
    // combinations. kMaxSweepCombinations or more: message 64496 and no series.
    int BuildSeries();
    CTradeSeries* AddSeries(int nCount, const float* pValues);
    CTradeSeries* AppendSeries(std::unique_ptr<CTradeSeries> pSeries);
    void RemoveSeries(CTradeSeries* pSeries);
    void RemoveAllSeries() { m_aSeries.clear(); }
    int GetSeriesCount() const { return static_cast<int>(m_aSeries.size()); }
    CTradeSeries* GetSeries(int i) const { return m_aSeries[static_cast<size_t>(i)].get(); }

    void RunAll(CFncRunner& runner);
    void ReleaseSeriesHistories();
    // The best series by m_nBestCriterion, copied into the best fields; null without series.
    // Only series with a history take part, unless none has one (an averaged test).
    CTradeSeries* FindBest();

    std::shared_ptr<CStk> m_spStk;
    CTradeSystem* m_pFormula = nullptr;
    float m_fBestParams[kMaxFormulaParams] = {};
    time32_t m_tStart = 0;
    time32_t m_tEnd = 0;
    int m_nPeriodKind = 0;
    int m_bChargeFees = 1;
    tagTRADE_OPTIONS m_options;
    float m_fBestValue = 0;
    float m_fBestAnnualProfit = 0;
    int m_nBestWinningTrades = 0;
    int m_nBestLosingTrades = 0;
    std::string m_strBestParams;
    int m_nBestCriterion = 0;
    int m_bSelected = 1;
    int m_bResultsReady = 0;

private:
    void ClearBest();
    bool Beats(float value, float best) const;

    std::unique_ptr<CStkHisData> m_pSharedHisData;
    std::vector<std::unique_ptr<CTradeSeries>> m_aSeries;
    std::shared_ptr<const CCompileUnit> m_spUnit;
};
