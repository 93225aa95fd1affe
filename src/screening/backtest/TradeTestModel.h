// CTradeTestModel: one back-test: its settings (CTradeTestSettings), and after a run the
// evaluations (the array: with two or more securities item 0 is the combined one, then one per
// security in list order; with one security only its own), the trade list and the
// optimisation results. It reads and writes the settings ("TTM"), result ("TTR") and
// optimisation ("TTO") files (docs/formats/backtest.md) and does the arithmetic of parameter
// combinations. Every load reads into a staged copy and takes it over only when the whole
// file was good, so a refused or damaged file changes nothing. Formulas and combined
// conditions are found in the program's formula library and condition tree. The back-test
// wizard owns one; the run's worker uses it while the wizard leaves it alone.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/BaseArray.h"
#include "screening/backtest/TradeTestRecords.h"
#include "screening/backtest/TradeTestSettings.h"

class CFncRunner;
class CStkHisData;
class CTradeTestEvl;
class CTradeTestEvlTbl;
class CUserDataFile;
class CWnd;
struct tagCONDITION_LOOKUPS;
struct tagFILE_TYPE;

class CTradeTestModel : public CBaseArray, public CTradeTestSettings {
    DECLARE_SERIAL(CTradeTestModel)
public:
    static constexpr const char* kSettingsName = "系統交易測試";
    static constexpr const char* kResultsName = "系統交易測試評價";
    static constexpr const char* kOptimisationName = "系統交易測試參數優化";

    CTradeTestModel();
    ~CTradeTestModel() override;

    // The stored form of the settings, optimisation ranges as they are. Loading binds the
    // condition through the program's look-ups.
    void Serialize(CArchive& ar) override;

    // Settings files: 1 on success. Save switches optimisation off first (a settings file
    // carries no ranges), also when the file cannot be written. Load is silent for a missing file
    // or another kind of file; a file naming more than four optimised parameters is refused.
    int Load(const std::string& path);
    int Save(const std::string& path);
    // "Default.TTM" in the back-test folder.
    int LoadDefault();
    int SaveDefault();
    static std::string GetDefaultPath();

    // Result and optimisation files: the save-file dialog on the default name, then the file;
    // 0 without securities, on Cancel or when the file could not be written.
    int SaveResults();
    int SaveOptimisation();
    int WriteResults(const std::string& path);
    int WriteOptimisation(const std::string& path);
    // 0 for a missing file or another kind (no message), a newer version, a damaged file or a
    // model without its formula; the model is then unchanged.
    int LoadResults(const std::string& path);
    int LoadOptimisation(const std::string& path);
    // "<folder><condition>_<first security>等<n>個品種.<ext>", names made fit for a file.
    std::string GetDefaultResultName(const char* ext) const;
    // The parameter guide's table: one record per evaluation with its summary, its security
    // and the run parameters.
    std::unique_ptr<CTradeTestEvlTbl> BuildParamTable() const;
    // The parameter guide over that table (its OK writes the parameter file); the dialog's answer.
    int ShowParamGuide(CWnd* parent) const;

    void ClearTrades() { m_aTrades.clear(); }
    CTradeTestEvl* GetEvl(int index) const;
    CTradeTestEvl* GetOverallResult() const;

    // Completes an evaluation's derived measures; nothing for null.
    void FinishMeasures(CTradeTestEvl* evl) const;
    // Sorts the trades by time and forms the combined evaluation from the securities' ones.
    void CombineResults();

    // Optimisation arithmetic over the parameters whose flag is set.
    void BuildOptimisedList();
    int GetStepCount(int param) const;
    float GetStepValue(int param, int step) const;
    int GetCombinationCount() const;
    int GetCombinationIndex(const int* steps) const;
    void GetCombinationValues(float* values, int combination) const;

    // --- the run (BackTestWorker drives it) ---
    // The result objects (the combined one first with two or more securities), an empty trade
    // list, the signal buffer and the streaks reset. Returns 1.
    int PrepareRun();
    // Marks the security's signal bars and simulates it into result; 0 when it has no history
    // or no bar in the test period. A failed formula run keeps its code in m_nRunResult.
    int RunSecurity(CTradeTestEvl* result);
    // The bar loop over first..last of the current result's history; tradingSystem: the
    // signals carry exit bits and every entry counts as a signal only with an entry bit.
    void Simulate(const int* signals, int first, int last, bool tradingSystem);
    // Books one trade of the current result at time (made unique) and moves funds and measures.
    void AddTrade(time32_t time, int type, float price, float quantity);

    // Run state: the runner the worker bound the formula to, the success-rate target (bars,
    // percent), the security being run and the current result, the run's result code
    // (kRunStopped ends the whole run), funds and the streaks that run across securities.
    static constexpr int kRunStopped = 109;
    CFncRunner* m_pRunner = nullptr;
    int m_nTargetPeriod = 20;
    float m_fTargetProfit = 10;
    int m_nSecurityIndex = 0;
    int m_nRunResult = 0;
    CTradeTestEvl* m_pCurrent = nullptr;
    std::vector<int> m_aSignals;
    float m_fFunds = 0;
    time32_t m_tLastTradeTime = 0;
    int m_nWinStreak = 0;
    int m_nLossStreak = 0;
    float m_fLastFillPrice = 0;  // of the security being run

    std::vector<SYSTRADE_ITEM> m_aTrades;
    std::string m_strConditionText;
    int m_nChartMeasures[5] = {1, 0, 0, 0, 0};
    int m_nOptimisedParams[kMaxOptimised] = {};
    int m_nOptimisedCount = 0;
    int m_bLastRunOptimised = 0;
    std::vector<SYSTRADE_EVL_ABS> m_aOptimisationResults;

private:
    struct tagSTAGED;
    struct tagSIM;

    void MarkSignals(int first, int last);
    void MarkTradingSystem(int first, int last);
    int RunFormula(CTradeTestEvl& result, int first, int last);
    // Simulation steps of one bar (TradeTestModelSimulate.cpp).
    void TrackExposure(tagSIM& sim, int from, int to);
    void ScanStops(tagSIM& sim, int side, int prev, int p);
    void ForceClose(tagSIM& sim, int p, bool last);
    void SignalExit(tagSIM& sim, int p, int signal);
    void SignalEntry(tagSIM& sim, int p, int signal);
    float EntryQuantity(tagSIM& sim, int side, float price, bool repeated);
    void CountSignal(tagSIM& sim, int p, int side);
    void BookClose(CTradeTestEvl& r, int side, float price, float quantity, float tied, float fee);
    void ProfitMeasures(CTradeTestEvl& r, int side, float profit);

    // Reads the file into staged and takes it over when read and accepted.
    int LoadFile(const std::string& path, const tagFILE_TYPE& type, const char* versionName,
                 void (*readRest)(CArchive&, tagSTAGED&), bool needFormula);
    static tagCONDITION_LOOKUPS ProgramLookups();
    // A model naming more than four optimised parameters is refused with a message.
    static bool TooManyOptimised(const CTradeTestSettings& settings);
    void TakeOver(tagSTAGED& staged, const tagFILE_TYPE& type);
    int WriteFile(const std::string& path, const tagFILE_TYPE& type, void (CTradeTestModel::*writeRest)(CArchive&));
    void WriteEvaluationsAndTrades(CArchive& ar);
    void WriteOptimisationRecords(CArchive& ar);
    int AskAndWrite(const char* ext, const char* filter, int (CTradeTestModel::*write)(const std::string&));
    // The file object of a path: the one that last loaded it, so that a file that failed to
    // load is set aside before it is written over.
    CUserDataFile& FileFor(const std::string& path, const tagFILE_TYPE& type, const char* versionName);

    std::unique_ptr<CUserDataFile> m_pLastFile;
    int m_nLastFileCode = 0;
};
