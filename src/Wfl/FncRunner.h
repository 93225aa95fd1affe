// CFncRunner: the interpreter of compiled formulas. Bind a formula (its run unit), a security and
// its bars, optionally parameter values and reference securities, then Run: the code executes
// on a value stack of kStackSlots slots and leaves one result item per output line, the drawing
// and order records, a run error and the set of other securities the run read. Everything a run allocates is kept and reused by
// the next run. A runner serves one thread at a time; the bound unit is shared, the history is
// not owned and must outlive the runs it is bound to.
#pragma once

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/HisData.h"
#include "BaseObject/SplitData.h"
#include "Wfl/CompileUnit.h"
#include "Wfl/DataArray.h"
#include "Wfl/FncCalc.h"
#include "Wfl/FncDataProvider.h"
#include "Wfl/FncDrawArray.h"
#include "Wfl/FncResultItem.h"
#include "Wfl/Parser.h"
#include "Wfl/StackSlot.h"
#include "Wfl/StatCacheItem.h"
#include "Wfl/TableCacheItem.h"
#include "Wfl/WflLimits.h"

class CFormulaLookup;
class CHisDataBuf;
class CMovingCost;
class CStk;
class CStkHisData;
class CTradeSession;
class CUserDataSource;

// A reference security for DATA2 .. DATA10: the security, its bars aligned to the current bars
// (not owned) and the first bar holding data.
struct tagREF_STOCK {
    std::shared_ptr<CStk> spStk;
    const CStkHisData* pHisData = nullptr;
    int nFirstValid = 0;
    int nSlot = 0;
};

class CFncRunner : public CParser {
public:
    // batchFlag 1: runs for alerts and screening (references load less minute history).
    explicit CFncRunner(int batchFlag = 0);
    ~CFncRunner() override;

    // Where every runner without services of its own finds the data provider and the formula
    // library; installed once at start-up (null: none).
    static void SetDefaultServices(CFncDataProvider* data, const CFormulaLookup* formulas);
    static CFncDataProvider* GetDefaultData();
    void SetServices(CFncDataProvider* data, const CFormulaLookup* formulas);
    // The services in use: the runner's own, else the defaults (null: none).
    CFncDataProvider* Data() const;
    const CFormulaLookup* Formulas() const;
    // The provider runs of this runner use (its own, else the default); null when none.
    CFncDataProvider* GetDataProvider() const { return Data(); }

    // --- binding (the formula before its parameter values) ---
    void SetFormula(std::shared_ptr<const CCompileUnit> formula);
    const CCompileUnit* GetFormula() const { return m_spFormula.get(); }
    void SetParamValues(int count, const float* values);
    // The bars of the run without a history object (tools, tests): not copied, not owned.
    void SetBars(int period, const tagHISDATA* bars, int count, const tagHISDATA_EXT* ext = nullptr,
                 int splitFlags = 0);
    // The history of the run (null: none; period 8 and one bar without data). A multi-day,
    // multi-minute or multi-second history also sets the context.
    void SetHisData(const CStkHisData* his);
    void SetPeriodContext(const CStkHisData* his);
    void SetStock(std::shared_ptr<CStk> stk);
    const std::shared_ptr<CStk>& GetStock() const { return m_spStk; }
    void SetRefStock(const tagREF_STOCK& ref);
    void SetContext(int value, const std::string& name);
    void ResetRunState();
    // The intraday bar limit of references for one run (0 off); ResetRunState restores it.
    void SetBatchMode(int mode) { m_nBatchMode = mode; }
    void SetChartMode(BYTE on) { m_bChartMode = on; }
    bool IsChartMode() const { return m_bChartMode != 0; }

    // --- running ---
    // 0, or the run error (RunErrors.h); the results of a failed run are empty. A run that
    // executes more than its step budget, or is cancelled, ends with RUN_ERR_STEP_BUDGET or
    // RUN_ERR_CANCELLED.
    int Run();
    // Any thread: ends the current run (or the next one, when none runs) and the references it
    // evaluates with RUN_ERR_CANCELLED. The flag clears when that run ends.
    void Cancel() { m_bCancel.store(true, std::memory_order_relaxed); }
    // Instructions a run may execute; kMaxRunSteps unless a caller (a test) sets another.
    void SetStepBudget(long long steps) { m_nStepBudget = steps; }
    void RunCode(int start);
    // One instruction at m_nPC; false to stop (end of code, an error).
    bool ExecInstruction(const tagFNC_INSTR* instr);
    // Whether the bound code holds an instruction of the class (1 future data, 2 script or DLL,
    // 3 needs bars, 4 extended data, 5 cross statistics, 6 chart parameters, 7 reference
    // securities, 8 orders).
    bool HasFuncOfKind(int kind);

    // --- results of the last run ---
    int GetResultCount() const { return m_nResultCount; }
    const CFncResultItem& GetResult(int i) const { return *m_Results[i]; }
    int GetRunError() const { return m_nError; }
    const std::vector<std::shared_ptr<CStk>>& GetUsedStocks() const { return m_UsedStocks; }
    // The drawing and order records; the last run used GetDrawCount() of them.
    const CFncDrawArray& GetDrawList() const { return m_DrawList; }
    int GetDrawCount() const { return m_DrawList.GetUsedCount(); }
    // 1 when the run placed orders: the caller copies it into the formula's run mark on the
    // user-interface thread (the bound formula is shared and never written here).
    int GetOrderMark() const { return m_nOrderMark; }
    // Bit n - 1: the chart run asked SYSPARAM(n) on the user-interface thread.
    int GetCrossMask() const { return m_nCrossMask; }
    // Bit k: the last run (with the references it ran) read data of kind k (FncDataKinds.h).
    int GetDataKinds() const { return m_nDataKinds; }
    // 0 VBScript, 1 JScript, as SCRIPTTYPE last chose.
    int GetScriptType() const { return m_nScriptLanguage; }
    void MergeUsedStocks(const CFncRunner& other);
    void AddUsedStock(const std::shared_ptr<CStk>& stk);

    // --- the stack, for evaluators ---
    // Each push fails with error 115 on a full stack (the slot is not written).
    void PushNumber(float value);
    void PushPercent(float value);
    void PushText(const std::string& text);
    void PushEmpty();
    void PushArrayRef(int symbol);
    // A copy of the series' valid part; the work series itself is swapped in, not copied.
    void PushSeries(CDataArray* series);
    // The series pushed as a view of it, read in place until a consumer needs its own copy; the
    // series must stay unchanged until then (a store to its variable releases the view first).
    void PushSeriesView(const CDataArray& series);
    // A number slot becomes a series of bar-count items equal to it.
    void NumberToSeries(tagSTACK_SLOT& slot);
    int GetUsedSlots() const { return m_nTop; }
    // The slot n below the top (0: the top), holding its own values; the caller checks
    // GetUsedSlots first.
    tagSTACK_SLOT& SlotFromTop(int n)
    {
        tagSTACK_SLOT& slot = ViewFromTop(n);
        if (slot.pView != nullptr)
            OwnSeries(slot);
        return slot;
    }
    // The same slot where a series may still be a view (tagSTACK_SLOT::pView), for kernels that
    // read their arguments in place.
    tagSTACK_SLOT& ViewFromTop(int n)
    {
        tagSTACK_SLOT& slot = m_Stack[static_cast<size_t>(m_nTop - n)];
        if (slot.bDeferred)
            RunDeferred(slot);
        return slot;
    }
    // The top count slots give way to the smoothing (EMA, or SMA) of the series below them, run
    // when the result is first read; false (nothing changed) where the series does not allow it.
    bool DeferSmoothing(int count, bool sma, int N, int M);
    void RunDeferred(tagSTACK_SLOT& slot);
    // A view slot copies its values into its own series.
    void OwnSeries(tagSTACK_SLOT& slot);
    // Every view slot of the series (null: every view slot) takes its own copy, before the
    // series is written.
    void ReleaseViews(const CDataArray* series);
    void Pop(int n) { m_nTop -= n; }
    CDataArray* GetWork() { return m_pWork.get(); }
    void SetError(int code) { m_nError = code; }

    int GetBarCount() const { return m_nBarCount; }
    int GetPeriod() const { return m_nPeriod; }
    const tagHISDATA* GetBars() const { return m_pBars; }

    // --- built-in calls and references ---
    void CallInnerFunc(unsigned id);
    void EvalReference();
    // A formula DLL's function on the argc top slots (popped in every case) into the work series.
    void CallDllFunc(const std::string& dll, const std::string& function, int argc);
    // Script block n of the formula, in the run's script language (FncScript.cpp): a script
    // failure is shown and the run goes on; a language without an engine ends it with 109.
    void RunScript(int block);
    // A script host's message while the block text runs (FncScript.cpp says when it is shown).
    void ReportScriptMessage(const std::string& text, const std::string& message);
    // Milliseconds a script block may run (the setting, else the default).
    int GetScriptTimeLimit() const;
    // A formula reference into the work series: an empty code means the current security, an
    // empty parameter text the parameters taken off the stack by the reference.
    void EvalFormulaRef(const std::string& stkCode, const std::string& name, const std::string& output,
                        const std::string& paramText, int kind, int period);
    void PushRefSlotData(int slot);
    // The security's bars of the current period laid on the current bars (zero bars before its
    // first one, counted in *leading); null without bars.
    std::unique_ptr<CStkHisData> LoadHisDataLike(const std::shared_ptr<CStk>& stk, int* leading);
    // The market index's bars laid on the current bars, loaded once per run; null without one.
    const CStkHisData* LoadMarketIndexHisData();
    int GetIndexFirstValid() const { return m_nIndexLeading; }
    // A series computed on another history mapped onto the current bars.
    void AlignToBars(CDataArray* target, CDataArray* source, const CStkHisData* sourceHis, bool shift,
                     const std::shared_ptr<CStk>& sourceStk, bool season);
    // The DYNAINFO value of quote field n.
    float GetQuoteField(const std::shared_ptr<CStk>& stk, int field);
    // Field 0..7 of count bars into target (6, 7: the two 16-bit counts); other fields copy nothing.
    static void CopyBarField(float* target, const tagHISDATA* bars, int count, int field);

    // --- the engine runner's busy flag ---
    bool TryAcquire();
    void Release() { m_nBusy.store(0); }
    bool IsBusy() const { return m_nBusy.load() != 0; }

    // The functions without arguments; the order statistics among them.
    void CallFuncGroup0();
    void CalcOrderStat();
    // The functions of one argument: the argument's slot becomes the result.
    void CallFuncGroup1();
    // The drawing functions, PLAYSOUND and the order records of the trade functions.
    void CallDrawFunc();
    // OPTION .. IMV, and the investment accounts' IVSBS .. FREEMARGIN.
    void CallOptionFunc();
    void CallIvsFunc();
    // The program-trading functions and the name, string and identity functions.
    void CallTradeFunc();
    void CallStringFunc();
    // The supplementary tables: SDFR, DEJYR, FBSTDAT, EXTDATALDATE and STKBASC (two arguments),
    // GRTSCH, STKHANDLE, DIVDISX, TWECON and USECON (three), SEQDATA and EVTHANDLE (four).
    void CallExtDataFunc();
    void CallTableFunc3();
    void CallTableFunc4();
    // The functions of two to six arguments (and OPENMINUTES): each takes its arguments off the
    // stack and leaves one result, or sets error 108 when too few slots are in use.
    void CallFuncGroup2();
    void CallFuncGroup3();
    void CallFuncGroup4();
    void CallFuncGroup5();
    void CallFuncGroup6();

protected:
    int GetVarBarCount() const override { return m_nBarCount; }

private:
    // One daily table of the security last read, with the key of its stored range.
    struct tagTABLE_SLOT {
        std::unique_ptr<CHisDataBuf> pRecords;
        bool bLoaded = false;
        std::string strLabel;
        tagSTORED_RANGE key;
    };

    bool MayGoOn();
    // The formula and a block text, as the script reports are kept apart.
    std::string ScriptKey(const std::string& text) const;

    // Run.
    int CheckRunnable() const;
    void PrepareRun();
    void ResetSymbolNodes();
    void BuildResults();
    CFncResultItem* NextResultItem();
    void AddDrawResult(const CSymtabNode& node);
    void FilterTradeSignals();
    void ClearRefSlots();
    void BindBars(const CStkHisData* his, int period, const tagHISDATA* bars, int count,
                  const tagHISDATA_EXT* ext, int splitFlags);
    void CopySplitCloses();

    // Instructions.
    tagSTACK_SLOT* NewTopSlot();
    bool HasSlots(int n);
    void DoOperator(int code);
    bool FuseIntoNextCall(int code, const tagSTACK_SLOT& left, const tagSTACK_SLOT& right);
    void PushParam(int index);
    void PushLiteral(int index);
    void JumpIfFalse(int target);
    void AddToVariable(int index, float step);
    void LoadVariable(const tagFNC_INSTR& instr);
    void LoadElement(CSymtabNode& node);
    void StoreVariable(const tagFNC_INSTR& instr);
    int StoreTarget(const tagFNC_INSTR& instr, bool drawing);
    void MarkDrawOutput(CSymtabNode& node, int flagA);
    int MapPosition(int index) const;
    std::string VarName(int position) const;
    void AttachName(CSymtabNode& node, int index, int flagA);
    void StoreIndexed(CSymtabNode& node);
    void StorePlain(CSymtabNode& node);
    void DeclareArray(const tagFNC_INSTR& instr);
    void FillArray(int index);
    bool IsDrawingCall(int pc) const;
    CSymtabNode* UseSymbol(int index);

    // Group 1.
    tagFNC_CALC Group1Block(int id);
    void CallNumberGroup1(tagSTACK_SLOT& arg);
    float NumberOfGroup1(int id, const tagSTACK_SLOT& arg);
    int CalcDailyTable(int table, const tagSTACK_SLOT& arg);
    void RefreshTable(tagTABLE_SLOT& slot, int kind);
    int CalcOrderBook(const tagSTACK_SLOT& arg);
    int CalcChip(const tagSTACK_SLOT& arg);
    int CalcRecentChip(const tagSTACK_SLOT& a, const tagSTACK_SLOT& b);
    // The chip distribution of COST .. PWINNER, made on first use.
    CMovingCost& MovingCost();
    int CalcBeta(const tagSTACK_SLOT& arg);
    int CalcUserData(const tagSTACK_SLOT& arg);
    int CalcExtData(const tagSTACK_SLOT& arg, CUserDataSource& source);
    int CalcSettlementDays(const tagSTACK_SLOT& arg);
    std::vector<time32_t> SettlementClock(const tagFNC_CALC& calc, const std::shared_ptr<CStk>& stk,
                                          CFncDataProvider* data, bool& byTradeDate) const;
    float SysParam(float x);
    float FindIndexByTime(const std::string& text) const;

    // Supplementary tables.
    const CTableCacheItem& LoadTable(int kind, const std::string& market, const std::string& key);
    // In chart runs, the throttled driver request of a table of the security (or of the series
    // of a market-wide table).
    void RequestTable(int kind, const std::shared_ptr<CStk>& stk, const std::string& series);
    bool TakeRequestTurn(const std::string& label, int key);
    // The security a text argument names (empty: the current one).
    std::shared_ptr<CStk> TableStock(const tagSTACK_SLOT& slot, bool allowId);
    void ClearWork();
    int FuturesTable(int kind, const tagSTACK_SLOT& s, const tagSTACK_SLOT& n);
    float NewestTableDate(const tagSTACK_SLOT& s, const tagSTACK_SLOT& t);
    std::string BasicDataText(const tagSTACK_SLOT& s, const tagSTACK_SLOT& f);
    int FirstMinuteStats(const tagSTACK_SLOT& s, const tagSTACK_SLOT& n);
    void RequestFirstMinuteData(const std::shared_ptr<CStk>& stk);
    int MarkEventDays(const tagSTACK_SLOT& s, const tagSTACK_SLOT& e, const tagSTACK_SLOT& d);
    float EventDateOf(const tagSTACK_SLOT& s, const tagSTACK_SLOT& y, const tagSTACK_SLOT& e, const tagSTACK_SLOT& d);
    float DividendField(const tagSTACK_SLOT& s, const tagSTACK_SLOT& f, const tagSTACK_SLOT& n);
    // SEQDATA and TWECON/USECON: a series into the work series (its first valid index) or, with
    // a date text, one number.
    int SeqDataSeries(const tagSTACK_SLOT* args, float* number);
    int EconomicSeries(const tagSTACK_SLOT* args, float* number);
    int BarPositionOf(const CHisDataBuf& records, int cycle) const;

    // Drawing, orders and texts.
    void RecordDrawArgs(CFncDrawItem& item, int id);
    void PlayFormulaSound(const CFncDrawItem& item, const tagSTACK_SLOT& cond);

    // Group 0.
    // The run's cached OPEN, HIGH, LOW, CLOSE or VOL, computed on first use.
    CDataArray& BasicSeries(int id);
    void PushBarField(int id);
    void PushIndexField(int field);
    int ContextMultiple() const;
    int SharesPerLot() const;
    bool LoadOrderStatRecords(std::vector<tagORDER_STAT>& records, const CTradeSession& session);
    void RequestOrderStats();

    // References.
    void EvalStockRef(const std::string& label, int field);
    std::shared_ptr<CStk> FindRefStock(const std::string& label) const;
    void PopRefArguments(int count);
    std::shared_ptr<const CCompileUnit> FindReferenced(const std::string& name, int kind) const;
    int ReferenceNestingError(const CCompileUnit& formula) const;
    std::unique_ptr<CStkHisData> LoadRefHistory(const std::shared_ptr<CStk>& stk, int period);
    void RequestFresherData(const std::shared_ptr<CStk>& stk, int period);
    void RunReferenced(CFncRunner& nested, const std::shared_ptr<CStk>& stk, const std::shared_ptr<const CCompileUnit>& formula,
                       const CStkHisData* his, const std::string& paramText);
    const CDataArray* FindReferencedLine(const CFncRunner& nested, const CCompileUnit& formula,
                                         const std::string& name, const std::string& output) const;

    // Binding.
    std::shared_ptr<const CCompileUnit> m_spFormula;
    int m_nKind = 0;
    std::vector<std::string> m_aLiterals;   // the formula's texts, split at binding
    std::vector<std::string> m_aVarNames;
    std::vector<std::string> m_aScripts;    // the script blocks' texts
    bool m_bNamesNeeded = false;
    int m_nDataDepend = -1;                 // kind 3 answer for the bound code, -1 unknown
    std::shared_ptr<CStk> m_spStk;
    std::shared_ptr<const std::vector<tagSPLITDATA>> m_spSplits;  // what m_Calc.pSplits points into
    std::vector<float> m_aSplitCloses;      // the close before each of those events, when cached
    const CStkHisData* m_pHisData = nullptr;
    bool m_bBarsBound = false;
    int m_nPeriod = 8;
    int m_nBarCount = 1;
    const tagHISDATA* m_pBars = nullptr;
    const tagHISDATA_EXT* m_pBarsEx = nullptr;
    int m_nSplitFlags = 0;
    std::array<tagREF_STOCK, kRefStockSlots> m_RefSlots;
    tagFNC_CALC m_Calc;
    int m_nSavedBatchMode;
    int m_nBatchMode;
    BYTE m_bChartMode = 0;
    int m_nContextValue = 0;
    std::string m_strContextName;
    CFncDataProvider* m_pData = nullptr;
    const CFormulaLookup* m_pFormulas = nullptr;
    const CFncRunner* m_pParent = nullptr;  // the runner whose reference this run evaluates
    std::string m_strCodeText;              // the security's code and name, code page 950
    std::string m_strNameText;

    // Per-run state.
    std::vector<tagSTACK_SLOT> m_Stack;
    int m_nTop = 0;
    std::unique_ptr<CDataArray> m_pWork;
    std::array<CDataArray, 5> m_Temp;       // OPEN, HIGH, LOW, CLOSE, VOL of the run
    std::array<std::unique_ptr<CDataArray>, 2> m_SmoothOut;  // where deferred smoothings write
    std::vector<std::unique_ptr<CFncResultItem>> m_Results;
    int m_nResultCount = 0;
    CFncDrawArray m_DrawList;
    int m_nOrderMark = 0;
    int m_nCrossMask = 0;
    int m_nDataKinds = 0;
    std::vector<std::shared_ptr<CStk>> m_UsedStocks;
    std::vector<float> m_aRefArgs;          // parameter values a reference took off the stack
    std::unique_ptr<CStkHisData> m_pIndexHis;  // the market index on the current bars
    bool m_bIndexLoaded = false;
    int m_nIndexLeading = -1;
    // Stored records of the run by (code, data kind); emptied after every run.
    std::map<std::pair<std::string, int>, std::shared_ptr<CStatCacheItem>> m_StatCache;
    std::string m_strTextContext;
    int m_nPC = 0;
    const tagFNC_INSTR* m_pCurInstr = nullptr;
    int m_nCurFuncId = 0;
    int m_nOutputCounter = 0;
    int m_nVarCounter = 0;
    int m_nScriptLanguage = 0;
    std::atomic<int> m_nBusy{0};

    // Kept for the runner's life: the daily tables of LONDATA .. TOPDATA (reloaded when their
    // security or stored range changes), the series of EXTDATA and the scratch series of BETA.
    std::array<tagTABLE_SLOT, 4> m_Tables;
    CDataArray m_ExtSeries;
    std::array<CDataArray, 2> m_BetaScratch;
    std::unique_ptr<CMovingCost> m_pMovingCost;
    // The supplementary tables read, by (market and key, table kind); emptied when another
    // security is bound.
    std::map<std::pair<std::string, int>, CTableCacheItem> m_TableCache;
    std::atomic<bool> m_bCancel{false};
    long long m_nStepBudget = kMaxRunSteps;
    long long m_nSteps = 0;  // executed in the current run
};

// The program's runners (CProgramObject<CFncRunner, role>), made by the application context in
// this order: alerts and radar; screening, back-testing and option tools (both flag 1); charts
// and the formula dialogs (flag 0, the user-interface thread); the engine's runner for
// references (flag 0), taken with TryAcquire, else a reference builds its own.
enum FncRunnerRole { kAlertRunner = 1, kToolRunner, kChartRunner, kEngineRunner };
