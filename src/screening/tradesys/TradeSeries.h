// CTradeSeries: one run of a trading-system formula with one set of parameter values over one
// security's history and test period: its trades and their measures. Every trade counts by its
// per-cent return on the entry price, with the same weight. Set up on the user-interface thread
// (the formula's run unit and the options are made there); a worker may then run it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "formulas/Formula.h"
#include "formulas/TradeItem.h"
#include "screening/TradeTest.h"
#include "screening/tradesys/TradeOptions.h"
#include "screening/tradesys/TradeReportStats.h"

class CCompileUnit;
class CFncRunner;
class CTradeSystem;

class CTradeSeries : public CTradeTest {
public:
    CTradeSeries();
    ~CTradeSeries() override;

    void SetStock(std::shared_ptr<CStk> spStk) { m_spStk = std::move(spStk); }
    // Makes the formula's run unit (user-interface thread).
    void SetFormula(CTradeSystem* pFormula);
    // With a run unit made beforehand: the series of one sweep share their formula's.
    void SetFormula(CTradeSystem* pFormula, std::shared_ptr<const CCompileUnit> spUnit);
    void SetChargeFees(int bChargeFees) { m_bChargeFees = bChargeFees; }
    void SetOptions(const tagTRADE_OPTIONS& options) { m_options = options; }
    // The first count values (at most 16); the others keep theirs.
    void SetParams(int nCount, const float* pValues);
    // Replaces the history by the security's bars of that period kind, ex-rights adjusted as the
    // options say; false when there are none.
    bool LoadHistory(int nPeriodKind);
    // The earlier of the two times starts the test, the later ends it; nothing without a history.
    void SetPeriod(time32_t t1, time32_t t2);

    // Runs the formula on the runner the caller holds and builds the trade list and the summary;
    // false when there is no history or no bar in the period (the summary still runs).
    bool Run(CFncRunner& runner);
    // A trade list built elsewhere (the chart's visible bars); ComputeSummary measures it.
    void SetTrades(std::vector<tagTRADE_ITEM> trades);
    void ComputeSummary();
    void FreeTrades() { m_pTrades.reset(); }

    // The parameter values as "(v1,v2)", empty without parameters.
    std::string GetParamText() const;
    // "/", the parameter text and, when the total profit is not 0, the measures; "\r\n".
    std::string GetResultRow() const;
    // The measure a best criterion compares (TradeCriteria.h); 0 for another code.
    float GetCriterionValue(int nCriterion) const;
    // The statistics of the report; also sets the current position.
    tagTRADE_REPORT_STATS ComputeReportStats();
    // The report text; the period kind names the period when the series has no history.
    std::string GetReport(int nPeriodKind);

    int GetParamCount() const;
    // A history with a bar in the test period.
    bool HasTestBars() const;

    CTradeSystem* m_pFormula = nullptr;
    float m_fParams[kMaxFormulaParams] = {};
    std::unique_ptr<std::vector<tagTRADE_ITEM>> m_pTrades;  // null before the first run
    int m_bHasRun = 0;
    float m_fPeriodChange = 0;
    float m_fTotalProfit = 0;
    float m_fAnnualProfit = 0;
    float m_fAverageProfit = 0;
    float m_fProfitNoLargestWin = 0;
    float m_fAverageWin = 0;
    float m_fAverageLoss = 0;
    float m_fLargestWin = 0;
    float m_fLargestLoss = 0;
    int m_nTradeCount = 0;
    int m_nWinningTrades = 0;
    int m_nLosingTrades = 0;
    float m_fCoefficient = 0;  // profit/loss coefficient
    int m_bChargeFees = 1;
    int m_nPosition = 0;  // 0 flat, TRADE_LONG or TRADE_SHORT after the summary
    int m_nRunResult = 0;
    tagTRADE_OPTIONS m_options;

private:
    void ClearMeasures();
    double FeeFraction() const;

    std::shared_ptr<const CCompileUnit> m_spUnit;
};
