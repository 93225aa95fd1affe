/*
 * Runs a compiled formula as a stack program over the bound bars and turns its output variables
 * into result items. The formula, stock, bars and services are bound first; Run then checks them,
 * resets the stack and the symbol nodes, steps through the instructions and ends in BuildResults.
 * Values pass through m_Stack, whose slots hold a number, a text, an owned series, a view of
 * another owner's series or a smoothing still to be computed. m_Symbols holds the parameters
 * first, then outputs and variables, and its nodes own the series that the result items point to.
 * An error in m_nError stops the code and leaves no results.
 */
#include "Wfl/FncRunner.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "Wfl/FncEvalHelpers.h"
#include "Wfl/FncOperators.h"
#include "Wfl/FncValues.h"
#include "Wfl/FormulaLookup.h"
#include "Wfl/MovingCost.h"
#include "Wfl/OneArgKernels.h"
#include "Wfl/PeriodContext.h"
#include "Wfl/RunErrors.h"
#include "Wfl/SeriesItems.h"
#include "Wfl/Smoothing.h"
#include "foundation/CycleHelpers.h"
#include "history/HisDataBuf.h"
#include "platform/base/CodePage.h"

namespace {

// Process-wide fallbacks, held as plain pointers: whoever sets them keeps the objects alive while
// runners use them.
CFncDataProvider* g_pDefaultData = nullptr;
const CFormulaLookup* g_pDefaultFormulas = nullptr;

// Bit 16 of a symbol map entry marks a variable rather than an output; the low 16 bits are its
// position. So 0x10003 is variable 3 and 0x0003 is output 3.
constexpr int kSymbolMapVariable = 0x10000;
// No double-byte character of code page 950 contains 0xFF, so a byte search for it cannot stop
// inside a character.
constexpr BYTE kListSeparator = 0xFF;
// A bar carries a signal only above this value, so zero, negative values and rounding dust count
// as none.
constexpr float kSignalThreshold = 0.00001f;

// Codes of the run-time classes that HasFuncOfKind tests.
constexpr int kFuncScript = OP_SCRIPT;

bool InRange(int id, int low, int high) { return id >= low && id <= high; }

// Entries are addressed by position, so an empty one between two separators is kept. A separator
// at the very end adds no further entry. With skipLeading one separator at the front is dropped:
// FF A FF B gives A and B rather than an empty entry, A and B.
std::vector<std::string> SplitList(const std::string& text, bool skipLeading)
{
    std::vector<std::string> entries;
    size_t at = skipLeading && !text.empty() && static_cast<BYTE>(text[0]) == kListSeparator ? 1 : 0;
    while (at < text.size()) {
        size_t end = text.find(static_cast<char>(kListSeparator), at);
        if (end == std::string::npos)
            end = text.size();
        entries.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return entries;
}

// Most cases go by the instruction code alone; a reference also depends on its form in flag B and
// on its fifth byte.
bool MayUseFutureData(const tagFNC_INSTR& in)
{
    const int id = in.nCode;
    if (InRange(id, 75, 79) || InRange(id, 45129, 45135) || id == 218 || id == 221 || id == 45057 || id == 45061)
        return true;
    const int form = in.GetFlagB();
    return id == OP_CALLREF && (form == 0 || form == 2 || form == 4 || form == 128) && in.GetByte5() > 8;
}

// Every function that reads the bars, and every reference.
bool NeedsBars(int id)
{
    // Pairs are inclusive, and a single code is written as a pair with equal ends. A new function
    // that reads bars has to be covered here, or kind 3 will report that its formula does not
    // depend on data.
    static constexpr int kRanges[][2] = {
        {2, 16}, {26, 28}, {73, 208}, {241, 249}, {291, 292}, {40961, 41217}, {41223, 41223},
        {41226, 41226}, {45064, 45064}, {45074, 45076}, {45129, 45135}, {49665, 49672},
        {52481, 52741}, {52744, 52745}, {52786, 52786}, {52816, 52817}, {52864, 52998},
        {53013, 53013}, {OP_CALLREF, OP_CALLREF},
        // TR, LSOLARTERMDATE, FINDINDEXBYTIME, OPTIONLASTDAY, SGXMSCILASTDAY, FBSTDAT,
        // GRTSCH, STKHANDLE
        {45184, 45184}, {49411, 49411}, {44803, 44803}, {45125, 45126}, {52752, 52752}, {52787, 52788},
    };
    for (const auto& r : kRanges)
        if (InRange(id, r[0], r[1]))
            return true;
    return false;
}

// An unknown kind matches nothing. Kind 2 finds code that can reach variables by name, scripts and
// DLL references, and SetFormula keeps names only when it is found.
bool MatchesKind(const tagFNC_INSTR& in, int kind)
{
    const int id = in.nCode;
    switch (kind) {
    case 1: return MayUseFutureData(in);
    case 2: return id == kFuncScript || (id == OP_CALLREF && in.GetFlagB() == REF_DLL);
    case 3: return NeedsBars(id);
    case 4: return id == 248;
    case 5: return id == 249;
    case 6: return id == 53104;
    case 7: return InRange(id, 864, 872);
    case 8: return InRange(id, 57633, 57637);
    default: return false;
    }
}

// The match is exact and case-sensitive; a line with any other name gets 0 and takes no part in
// the filtering.
int SignalOfLine(const std::string& name)
{
    if (name == "ENTERLONG")
        return 2;
    if (name == "EXITLONG")
        return 4;
    if (name == "ENTERSHORT")
        return 8;
    if (name == "EXITSHORT")
        return 16;
    return 0;
}

// Pairs entry with exit on the same side: 2 with 4, and 8 with 16. A return of 0 means there is
// nothing to filter against.
int PartnerSignal(int signal)
{
    switch (signal) {
    case 2: return 4;
    case 4: return 2;
    case 8: return 16;
    case 16: return 8;
    default: return 0;
    }
}

// Of several signals in a row on line a only the first after each signal of b stays.
void FilterSignals(CDataArray& a, const CDataArray& b)
{
    // Starts open so that the first signal of a stays even with no earlier one on b. For a =
    // 1,1,0,1 and b = 0,0,1,0 the second 1 is cleared, b opens again on the third bar and the last
    // 1 stays. Both series need a first valid index of 0 or more, which the caller checks.
    bool open = true;
    const int end = std::min(a.GetSize(), b.GetSize());
    for (int k = a.GetFirstValid(); k < a.GetSize(); ++k) {
        if (a[k] > kSignalThreshold) {
            if (open)
                open = false;
            else
                a[k] = 0.0f;
        }
        // Tested after a's own bar, so a signal of b on the same bar only lets through a signal of
        // a on a later one.
        if (k >= b.GetFirstValid() && k < end && b[k] > kSignalThreshold)
            open = true;
    }
}

}  // namespace

// The calculation block repeats the bar count and period that the runner itself holds; here they
// are brought into line before any bars are bound.
CFncRunner::CFncRunner(int batchFlag)
    : m_nSavedBatchMode(batchFlag), m_nBatchMode(batchFlag), m_Stack(kStackSlots),
      m_pWork(std::make_unique<CDataArray>())
{
    m_Calc.nBarCount = m_nBarCount;
    m_Calc.nPeriod = m_nPeriod;
}

CFncRunner::~CFncRunner() = default;

void CFncRunner::SetDefaultServices(CFncDataProvider* data, const CFormulaLookup* formulas)
{
    g_pDefaultData = data;
    g_pDefaultFormulas = formulas;
}

CFncDataProvider* CFncRunner::GetDefaultData()
{
    return g_pDefaultData;
}

// Passing null for either service brings that one back to the shared default.
void CFncRunner::SetServices(CFncDataProvider* data, const CFormulaLookup* formulas)
{
    m_pData = data;
    m_pFormulas = formulas;
}

// The fallback is chosen at each call, so defaults set after this runner was built still reach it.
CFncDataProvider* CFncRunner::Data() const
{
    return m_pData != nullptr ? m_pData : g_pDefaultData;
}

const CFormulaLookup* CFncRunner::Formulas() const
{
    return m_pFormulas != nullptr ? m_pFormulas : g_pDefaultFormulas;
}

// --- binding -----------------------------------------------------------------------------

void CFncRunner::SetFormula(std::shared_ptr<const CCompileUnit> formula)
{
    m_spFormula = std::move(formula);
    // Forgets the cached answer of HasFuncOfKind(3), which belonged to the previous formula.
    m_nDataDepend = -1;
    m_nCrossMask = 0;
    m_aLiterals.clear();
    m_aVarNames.clear();
    m_aScripts.clear();
    m_nKind = m_spFormula != nullptr ? m_spFormula->m_nType : 0;
    if (m_spFormula == nullptr || !LoadCodeFrom(*m_spFormula)) {
        // With no instructions left, CheckRunnable refuses the run with RUN_ERR_BAD_CODE, whether
        // the formula was null or its code could not be loaded.
        m_nInstrCount = 0;
        m_bNamesNeeded = false;
        return;
    }
    const CCompileUnit& f = *m_spFormula;
    m_aLiterals = SplitList(f.m_strLiterals, false);
    m_aVarNames = SplitList(f.m_strVarNames, true);
    m_aScripts = SplitList(f.m_strScripts, false);
    m_bNamesNeeded = HasFuncOfKind(2);
    const int params = std::clamp(f.m_nParamCount, 0, kMaxParams);
    const int mapped = static_cast<int>(f.m_aSymbolMap.size());
    // The loops below index m_Symbols directly, so the table has to reach the last parameter or
    // mapped node before they start.
    if (params + mapped > 0)
        GetSymbol(params + mapped - 1);
    // Parameters take the first nodes and start with their defaults; SetParamValues may replace
    // the values afterwards, so it has to be called after this.
    for (int i = 0; i < params; ++i) {
        CSymtabNode& node = *m_Symbols[static_cast<size_t>(i)];
        node.m_strName = f.m_strParamName[i];
        node.m_nState = SYM_PARAM;
        node.m_nValueType = VT_NUMBER;
        node.m_fValue = f.m_aParam[i].fDefault;
        node.m_bOutput = 0;
        node.m_bDrawOutput = 0;
    }
    for (int j = 0; j < mapped; ++j) {
        CSymtabNode& node = *m_Symbols[static_cast<size_t>(params + j)];
        const int entry = f.m_aSymbolMap[static_cast<size_t>(j)];
        // For code with a symbol map the output mark is set once here. ResetSymbolNodes leaves it
        // alone on these nodes, so it holds for every run of the formula.
        node.m_bOutput = (entry & kSymbolMapVariable) == 0 ? 1 : 0;
        node.m_nOrdinal = entry & 0xFFFF;
        node.m_bDrawOutput = 0;
        node.m_nRunFlag = 0;
    }
}

// Surplus values are ignored, and parameters without a value keep what they had. A null array or a
// missing formula changes nothing.
void CFncRunner::SetParamValues(int count, const float* values)
{
    if (values == nullptr || m_spFormula == nullptr)
        return;
    const int n = std::min(count, std::clamp(m_spFormula->m_nParamCount, 0, GetSymbolCount()));
    for (int i = 0; i < n; ++i)
        m_Symbols[static_cast<size_t>(i)]->m_fValue = values[i];
}

void CFncRunner::SetBars(int period, const tagHISDATA* bars, int count, const tagHISDATA_EXT* ext, int splitFlags)
{
    BindBars(nullptr, period, bars, count, ext, splitFlags);
}

void CFncRunner::SetHisData(const CStkHisData* his)
{
    // Without history the run has one bar position and no bar data, so a formula that needs no
    // bars still yields one value. BindBars marks bars as bound, so the flag has to be cleared
    // after it; CheckRunnable then skips the period checks.
    if (his == nullptr) {
        BindBars(nullptr, 8, nullptr, 1, nullptr, 0);
        m_bBarsBound = false;
        return;
    }
    SetPeriodContext(his);
    BindBars(his, his->GetKind(), his->GetData(), his->GetCount(), his->GetExtData(), his->GetSplitFlags());
}

// Only the multi-day to multi-second kinds need a length, taken from the user's custom periods.
// For other kinds the context stays as it was.
void CFncRunner::SetPeriodContext(const CStkHisData* his)
{
    const int kind = his->GetKind();
    if (kind < PERIOD_MULTI_DAY || kind > PERIOD_MULTI_SEC)
        return;
    const tagCUSTOM_PERIODS custom = GetCustomPeriods();
    const tagPERIOD_LENGTHS lengths{custom.nMultiDayCount, custom.nMultiMinCount, custom.nMultiSecCount};
    const int value = GetPeriodContextValue(kind, lengths);
    SetContext(value, GetCycleName(kind, 1, 0, value));
}

void CFncRunner::SetStock(std::shared_ptr<CStk> stk)
{
    // Cached tables belong to one stock, so they go only when the stock really changes. The caches
    // at the end are cleared even when the same stock is set again.
    if (stk != m_spStk)
        m_TableCache.clear();
    m_spStk = std::move(stk);
    m_Calc.spStk = m_spStk;
    m_strCodeText = m_spStk != nullptr ? Utf8ToCp950(m_spStk->GetCode()) : std::string();
    m_strNameText = m_spStk != nullptr ? Utf8ToCp950(m_spStk->GetName()) : std::string();
    // These pointers lead into the runner's own strings, so they have to be taken again after each
    // assignment to those strings.
    m_Calc.pszCode = m_strCodeText.c_str();
    m_Calc.pszName = m_strNameText.c_str();
    m_Calc.nIndexFlag = m_spStk != nullptr && m_spStk->IsIndex() ? 2 : 0;
    // BindBars sets this pointer again, so bars with extended data are to be bound after the
    // stock.
    m_Calc.pBarsEx = nullptr;
    // The records the run reads stay alive and unchanged while the runner keeps them.
    m_spSplits = m_spStk != nullptr ? m_spStk->GetSplits() : nullptr;
    m_Calc.pSplits = m_spSplits != nullptr && !m_spSplits->empty() ? m_spSplits->data() : nullptr;
    m_Calc.nSplits = m_Calc.pSplits != nullptr ? static_cast<int>(m_spSplits->size()) : 0;
    // Needs nSplits of the new stock, so it follows the lines that set it.
    CopySplitCloses();
    m_StatCache.clear();
    m_strTextContext.clear();
}

// The security's cached pre-event closes (float bits), used only when it holds one per event.
void CFncRunner::CopySplitCloses()
{
    m_aSplitCloses.clear();
    if (m_spStk != nullptr && m_Calc.nSplits > 0) {
        const std::vector<int>& closes = m_spStk->GetSplitPrevCloses();
        // Closes and events are matched by position; with a different count they could not be
        // paired, and the pointer then stays null.
        if (static_cast<int>(closes.size()) == m_Calc.nSplits) {
            m_aSplitCloses.resize(closes.size());
            // The integers hold the bits of floats, so they are copied bytewise: 0x3F800000
            // becomes 1.0. A cast would turn the bit pattern itself into a huge number.
            std::memcpy(m_aSplitCloses.data(), closes.data(), closes.size() * sizeof(float));
        }
    }
    m_Calc.pSplitCloses = m_aSplitCloses.empty() ? nullptr : m_aSplitCloses.data();
}

// The bars are not copied: the caller keeps both arrays alive and in place until they are
// replaced. A negative count becomes 0, and with no bars both pointers become null, so no stale
// array stays reachable.
void CFncRunner::BindBars(const CStkHisData* his, int period, const tagHISDATA* bars, int count,
                          const tagHISDATA_EXT* ext, int splitFlags)
{
    m_bBarsBound = true;
    m_pHisData = his;
    m_nPeriod = period;
    m_nBarCount = std::max(count, 0);
    m_pBars = m_nBarCount > 0 ? bars : nullptr;
    m_pBarsEx = m_nBarCount > 0 ? ext : nullptr;
    m_nSplitFlags = splitFlags;
    m_Calc.nBarCount = m_nBarCount;
    m_Calc.pBars = m_pBars;
    m_Calc.pBarsEx = m_pBarsEx;
    m_Calc.nPeriod = m_nPeriod;
}

// A slot outside the range is ignored. BuildResults empties all slots at the end of a run, so
// references have to be set again before the next one.
void CFncRunner::SetRefStock(const tagREF_STOCK& ref)
{
    if (ref.nSlot >= 0 && ref.nSlot < kRefStockSlots)
        m_RefSlots[static_cast<size_t>(ref.nSlot)] = ref;
}

void CFncRunner::SetContext(int value, const std::string& name)
{
    m_nContextValue = value;
    m_strContextName = name;
}

// Returns to the batch mode given at construction, whatever changed it since.
void CFncRunner::ResetRunState()
{
    m_nBatchMode = m_nSavedBatchMode;
}

bool CFncRunner::HasFuncOfKind(int kind)
{
    // Only kind 3 is cached: -1 is not yet known, 0 no, 1 yes. The other kinds scan the code at
    // each call and stop at the first match.
    if (kind == 3 && m_nDataDepend >= 0)
        return m_nDataDepend != 0;
    bool found = false;
    for (int i = 0; i < m_nInstrCount && !found; ++i)
        found = MatchesKind(m_pInstr[i], kind);
    if (kind == 3)
        m_nDataDepend = found ? 1 : 0;
    return found;
}

void CFncRunner::MergeUsedStocks(const CFncRunner& other)
{
    for (const auto& stk : other.m_UsedStocks)
        AddUsedStock(stk);
}

// Null and repeated stocks are left out. Stocks are compared by pointer, so two objects for one
// security count as two.
void CFncRunner::AddUsedStock(const std::shared_ptr<CStk>& stk)
{
    if (stk != nullptr && std::find(m_UsedStocks.begin(), m_UsedStocks.end(), stk) == m_UsedStocks.end())
        m_UsedStocks.push_back(stk);
}

// Does not wait: false means that someone else holds the runner. The atomic exchange lets only one
// of several threads that try at once succeed.
bool CFncRunner::TryAcquire()
{
    int expected = 0;
    return m_nBusy.compare_exchange_strong(expected, 1);
}

// --- running -----------------------------------------------------------------------------

int CFncRunner::Run()
{
    m_UsedStocks.clear();
    m_nDataKinds = 0;
    m_nScriptLanguage = 0;
    m_nError = CheckRunnable();
    if (m_nError == 0) {
        PrepareRun();
        RunCode(0);
    }
    // Called after a failure too, since it also clears the results of the previous run and the
    // reference slots.
    BuildResults();
    m_StatCache.clear();
    // Cleared at the end and not at the start, so a request made just before the run begins is
    // still seen at its first check.
    m_bCancel.store(false, std::memory_order_relaxed);
    return m_nError;
}

// Tests are in rising priority, a later one replacing the error of an earlier one, so an excluded
// period wins over the two flag checks.
int CFncRunner::CheckRunnable() const
{
    if (m_spFormula == nullptr || m_nInstrCount == 0)
        return RUN_ERR_BAD_CODE;
    const CCompileUnit& f = *m_spFormula;
    int error = RUN_OK;
    if (m_bBarsBound) {
        if ((f.m_wCodeFlags & 8) != 0 && m_nPeriod != 2)
            error = RUN_ERR_TICK_ONLY;
        if ((f.m_wCodeFlags & 16) != 0 && m_nPeriod != 8)
            error = RUN_ERR_DAY_ONLY;
        // One bit per period: period 3 tests bit value 8. The range check comes first because
        // periods outside 0 to 15 have no bit in the mask.
        if (m_nPeriod >= 0 && m_nPeriod < 16 && (f.m_wExcludedPeriods & (1u << m_nPeriod)) != 0)
            error = RUN_ERR_PERIOD_EXCLUDED;
    }
    return error;
}

// Run calls this only after CheckRunnable has passed, as it reads the formula without a null
// check.
void CFncRunner::PrepareRun()
{
    m_Calc.nArgCount = 0;
    m_Calc.pArgDesc = nullptr;
    m_Calc.nRunWord = -1;
    for (CDataArray& temp : m_Temp)
        temp.SetFirstValid(-1);
    m_pWork->SetSize(m_nBarCount, 0);
    ResetSymbolNodes();
    // Slot 0 is never filled: m_nTop is both the index of the top slot and the number of values on
    // the stack.
    m_nTop = 0;
    m_DrawList.BeginRun();
    m_nOrderMark = 0;
    m_nResultCount = 0;
    m_nOutputCounter = 0;
    m_nVarCounter = 0;
    // Counts the parameters as used from the start; stores raise it further, and BuildResults
    // looks no further than this.
    m_nUsedSyms = std::clamp(m_spFormula->m_nParamCount, 0, kMaxParams);
}

void CFncRunner::ResetSymbolNodes()
{
    const int params = std::clamp(m_spFormula->m_nParamCount, 0, kMaxParams);
    const int mapped = static_cast<int>(m_spFormula->m_aSymbolMap.size());
    const int end = std::min(params + mapped, GetSymbolCount());
    // Parameters are left out so that their values last from run to run. The series buffers are
    // kept for reuse and only marked as having no valid value.
    for (int i = params; i < end; ++i) {
        CSymtabNode& node = *m_Symbols[static_cast<size_t>(i)];
        if (node.m_pSeries != nullptr)
            node.m_pSeries->SetFirstValid(-1);
        node.m_bDrawOutput = 0;
        node.m_nRunFlag = 0;
        node.m_nDrawIndex = -1;
        node.m_nOrdinal = 0;
        node.m_nValueType = VT_SERIES;
        node.m_fValue = kNoValue;
        node.m_bArray = 0;
        node.m_strName.clear();
        node.m_crColor = -1;  // what a script gave the line in the last run
        node.m_nWidth = 0;
    }
    // Code without a symbol map marks its outputs as it stores them; marks left by an earlier
    // formula on these nodes must not make lines of this one.
    if (mapped == 0) {
        for (int i = params; i < GetSymbolCount(); ++i) {
            CSymtabNode& node = *m_Symbols[static_cast<size_t>(i)];
            node.m_bOutput = 0;
            node.m_bDrawOutput = 0;
            node.m_bArray = 0;
            node.m_nValueType = VT_NUMBER;
            node.m_fValue = kNoValue;
            node.m_crColor = -1;
            node.m_nWidth = 0;
        }
    }
}

void CFncRunner::RunCode(int start)
{
    m_nPC = start;
    m_nSteps = 0;
    bool go = true;
    while (go && m_nPC >= 0 && m_nPC < m_nInstrCount) {
        // The check is made every kCancelCheckSteps instructions to keep the loop cheap, so a run
        // may pass its budget by fewer than that many steps and code with fewer steps is never
        // checked.
        if (++m_nSteps % kCancelCheckSteps == 0 && !MayGoOn())
            return;
        go = ExecInstruction(&m_pInstr[static_cast<size_t>(m_nPC)]);
    }
}

// False, with the run error set, once the run has used its budget or it or a run whose
// reference it evaluates was cancelled.
bool CFncRunner::MayGoOn()
{
    // A cancelled outer run also stops the runs it started for references, at any depth. The step
    // budget is each runner's own.
    for (const CFncRunner* r = this; r != nullptr; r = r->m_pParent) {
        if (r->m_bCancel.load(std::memory_order_relaxed)) {
            m_nError = RUN_ERR_CANCELLED;
            return false;
        }
    }
    if (m_nSteps <= m_nStepBudget)
        return true;
    m_nError = RUN_ERR_STEP_BUDGET;
    return false;
}

bool CFncRunner::ExecInstruction(const tagFNC_INSTR* instr)
{
    if (m_nPC >= m_nInstrCount)
        return false;
    // Moved on before execution, so a jump simply overwrites it with its target, and code that
    // needs the current instruction has to look at m_nPC - 1.
    ++m_nPC;
    m_pCurInstr = instr;
    const int code = instr->nCode;
    if ((code >= MK_IF && code <= MK_VAREND) || code == MK_LINE)
        return true;
    // Ends the code without an error, so the results stored up to here are still built.
    if (code == OP_EXIT)
        return false;
    try {
        switch (code) {
        case OP_ADD: case OP_SUB: case OP_MUL: case OP_DIV:
        case OP_EQ: case OP_NE: case OP_GT: case OP_GE: case OP_LT: case OP_LE:
        case OP_AND: case OP_OR:
            DoOperator(code);
            break;
        case OP_PUSHNUM:
            PushNumber(instr->GetFloat());
            break;
        case OP_PUSHPCT:
            PushPercent(instr->GetFloat());
            break;
        case OP_PUSHPARAM:
            PushParam(instr->GetIndex());
            break;
        case OP_LOADVAR:
            LoadVariable(*instr);
            break;
        case OP_STORE:
            StoreVariable(*instr);
            break;
        case OP_CALLREF:
            ReleaseViews(nullptr);  // a DLL may write variables through their names
            EvalReference();
            break;
        case OP_PUSHSTR:
            PushLiteral(instr->GetIndex());
            break;
        case OP_JUMPFALSE:
            JumpIfFalse(instr->GetTarget());
            break;
        case OP_JUMP:
            m_nPC = instr->GetTarget();
            break;
        case OP_INCVAR:
            AddToVariable(instr->GetIndex(), 1.0f);
            break;
        case OP_DECVAR:
            AddToVariable(instr->GetIndex(), -1.0f);
            break;
        case OP_DECLARRAY:
            DeclareArray(*instr);
            break;
        case OP_INITARRAY:
            FillArray(instr->GetIndex());
            break;
        case OP_LOADDATA:
            PushRefSlotData(instr->GetByte4());
            break;
        case kFncDataCount:
            PushNumber(static_cast<float>(m_nBarCount));
            break;
        case OP_SCRIPT:
            ReleaseViews(nullptr);  // the script reaches variables by name
            RunScript(instr->GetIndex());
            break;
        case OP_OMITTED:
            PushEmpty();
            break;
        default:
            CallInnerFunc(static_cast<unsigned>(code));
            break;
        }
    } catch (const std::exception&) {
        // A standard exception, such as a failed allocation, ends this run with an error instead
        // of reaching the caller.
        m_nError = RUN_ERR_BAD_CODE;
    }
    // Catches an instruction that popped more than was there, and brings the stack back to empty
    // before the error is reported.
    if (m_nTop < 0) {
        m_nTop = 0;
        m_nError = RUN_ERR_BAD_CODE;
    }
    return m_nError == RUN_OK;
}

// --- results -----------------------------------------------------------------------------

void CFncRunner::BuildResults()
{
    m_pIndexHis.reset();
    m_bIndexLoaded = false;
    m_nResultCount = 0;
    if (m_nError == RUN_OK && m_spFormula != nullptr) {
        const int first = std::clamp(m_spFormula->m_nParamCount, 0, kMaxParams);
        const int end = std::min(m_nUsedSyms, GetSymbolCount());
        bool hiddenDrawing = false;
        // Visible outputs come first, in node order, so that item i can be matched with result
        // line i of the formula. Hidden drawings are only noted here and appended after the trade
        // filter, where they can no longer shift those positions.
        for (int i = first; i < end; ++i) {
            CSymtabNode& node = *m_Symbols[static_cast<size_t>(i)];
            if (!node.m_bOutput) {
                hiddenDrawing = hiddenDrawing || node.m_bDrawOutput;
                continue;
            }
            if (node.m_bDrawOutput) {
                AddDrawResult(node);
                continue;
            }
            // An output that ended as a number becomes a level line over all bars: 5 gives 5 on
            // each bar. A text, or the no-value mark, gives a line without valid values.
            if (node.m_nValueType != VT_SERIES || node.m_pSeries == nullptr) {
                const float value = node.m_nValueType == VT_NUMBER ? node.m_fValue : kNoValue;
                if (node.m_pSeries == nullptr)
                    node.m_pSeries = std::make_unique<CDataArray>();
                node.m_pSeries->SetSize(m_nBarCount, 0);
                node.m_pSeries->Fill(value, 0);
                if (value == kNoValue || node.m_nValueType != VT_NUMBER)
                    node.m_pSeries->SetFirstValid(-1);
                node.m_nValueType = VT_SERIES;
            }
            CFncResultItem* item = NextResultItem();
            // The item only borrows the series; the node owns it and rewrites it in the next run.
            item->m_pData = node.m_pSeries.get();
            item->m_crColor = node.m_crColor;
            item->m_nLineWidth = node.m_nWidth;
        }
        if (m_nKind == 2)
            FilterTradeSignals();
        for (int i = first; hiddenDrawing && i < end; ++i) {
            const CSymtabNode& node = *m_Symbols[static_cast<size_t>(i)];
            if (!node.m_bOutput && node.m_bDrawOutput)
                AddDrawResult(node);
        }
    }
    ClearRefSlots();
}

CFncResultItem* CFncRunner::NextResultItem()
{
    // Items are kept between runs and taken up again in order, so the vector grows only when a run
    // has more results than any before it.
    if (m_nResultCount >= static_cast<int>(m_Results.size()))
        m_Results.push_back(std::make_unique<CFncResultItem>());
    CFncResultItem* item = m_Results[static_cast<size_t>(m_nResultCount++)].get();
    item->Reset();
    return item;
}

void CFncRunner::AddDrawResult(const CSymtabNode& node)
{
    CFncResultItem* item = NextResultItem();
    item->m_bDrawOutput = true;
    // A record number that the drawing list does not hold becomes -1 rather than an index out of
    // range.
    item->m_nDrawIndex = node.m_nDrawIndex >= 0 && node.m_nDrawIndex < m_DrawList.GetUsedCount() ? node.m_nDrawIndex : -1;
}

void CFncRunner::FilterTradeSignals()
{
    const std::vector<tagFML_LINE>& lines = m_spFormula->m_aResults;
    const int n = std::min(m_nResultCount, static_cast<int>(lines.size()));
    // All signals are written before any filtering, because the search for a partner may look at a
    // line after the current one.
    for (int i = 0; i < n; ++i)
        m_Results[static_cast<size_t>(i)]->m_nLineWidth = static_cast<std::int8_t>(SignalOfLine(lines[static_cast<size_t>(i)].m_strName));
    for (int i = 0; i < n; ++i) {
        const CFncResultItem& a = *m_Results[static_cast<size_t>(i)];
        const int partner = PartnerSignal(a.m_nLineWidth);
        // Only lines with the attribute set are filtered, and a drawing has no series. The first
        // line with the partner signal decides; further ones are not looked at.
        if (lines[static_cast<size_t>(i)].m_nLineAttr2 == 0 || partner == 0 || a.m_pData == nullptr)
            continue;
        for (int j = 0; j < m_nResultCount; ++j) {
            const CFncResultItem& b = *m_Results[static_cast<size_t>(j)];
            if (b.m_nLineWidth != partner)
                continue;
            // Filtering changes the series in place, so a partner filtered later in this loop
            // already sees the thinned line.
            if (b.m_pData != nullptr && a.m_pData->GetFirstValid() >= 0 && b.m_pData->GetFirstValid() >= 0)
                FilterSignals(*a.m_pData, *b.m_pData);
            break;
        }
    }
}

void CFncRunner::ClearRefSlots()
{
    for (tagREF_STOCK& slot : m_RefSlots)
        slot = tagREF_STOCK{};
}

// --- the stack ---------------------------------------------------------------------------

tagSTACK_SLOT* CFncRunner::NewTopSlot()
{
    // Slot 0 stays unused, so the stack takes one value fewer than kStackSlots. On overflow the
    // error is set and null returned, and each push checks for that.
    if (m_nTop + 1 >= kStackSlots) {
        m_nError = RUN_ERR_STACK_FULL;
        return nullptr;
    }
    tagSTACK_SLOT& slot = m_Stack[static_cast<size_t>(++m_nTop)];
    // Slots are reused without being rebuilt, so a view or a waiting smoothing of an earlier value
    // has to be cleared. The series buffer is kept for the next use.
    slot.pView = nullptr;
    slot.bDeferred = false;
    return &slot;
}

// The checks of the EMA and SMA kernels, which would give no value where these fail.
bool CFncRunner::DeferSmoothing(int count, bool sma, int N, int M)
{
    // The series lies below its `count` arguments; popping those makes it the top, where it stands
    // for the smoothed result. False leaves the stack untouched.
    tagSTACK_SLOT& x = m_Stack[static_cast<size_t>(m_nTop - count)];
    // A slot that already waits for a smoothing is refused, since it can remember only one. SMA
    // needs 1 <= M < N.
    if (x.nKind != VT_SERIES || x.bDeferred || N < 1 || (sma && (M < 1 || M >= N)))
        return false;
    int first = x.nViewFirst;
    if (x.pView == nullptr) {
        const CDataArray* s = x.pSeries.get();
        if (s == nullptr || s->GetData() == nullptr || s->GetSize() < m_nBarCount)
            return false;
        first = s->GetFirstValid();
    }
    // At least two bars have to remain from the first valid one: with 10 bars a first index of 8
    // passes and 9 does not.
    if (first < 0 || first >= m_nBarCount - 1)
        return false;
    // Only the terms are kept; the slot still holds the input. Whoever reads the value has to have
    // RunDeferred compute it first.
    x.smoothing = sma ? SmaTerms(N, M, first) : EmaTerms(N, first);
    x.bDeferred = true;
    Pop(count);
    return true;
}

void CFncRunner::RunDeferred(tagSTACK_SLOT& slot)
{
    tagSTACK_SLOT* pair[2] = {&slot, nullptr};
    // Looks from the bottom of the stack for one more waiting slot, so that two smoothings can
    // share a single pass over the bars.
    for (int i = 1; i <= m_nTop && pair[1] == nullptr; ++i) {
        tagSTACK_SLOT& other = m_Stack[static_cast<size_t>(i)];
        if (other.bDeferred && &other != &slot)
            pair[1] = &other;
    }
    float* out[2] = {nullptr, nullptr};
    for (int i = 0; i < 2 && pair[i] != nullptr; ++i) {
        std::unique_ptr<CDataArray>& buffer = m_SmoothOut[static_cast<size_t>(i)];
        // Checked each time because the swap at the end may leave a null here, when the slot was a
        // view and had no series of its own.
        if (buffer == nullptr)
            buffer = std::make_unique<CDataArray>();
        buffer->SetSize(m_nBarCount, -1);
        out[i] = buffer->GetData();
    }
    if (out[1] == nullptr)
        pair[1] = nullptr;  // the other one waits for its own turn
    const auto items = [](const tagSTACK_SLOT& s) {
        return s.pView != nullptr ? std::make_pair(s.pView, s.nViewStride) : std::make_pair(s.pSeries->GetData(), 1);
    };
    if (out[0] != nullptr && pair[1] != nullptr) {
        const auto [x, xs] = items(slot);
        const auto other = items(*pair[1]);  // no structured binding: clang 14 cannot capture one
        WithStridedItems(x, xs, [&](auto ix) {
            WithStridedItems(other.first, other.second, [&](auto iy) {
                RunSmoothingPair(slot.smoothing, ix, out[0], pair[1]->smoothing, iy, out[1], m_nBarCount);
            });
        });
    } else if (out[0] != nullptr) {
        const auto [x, xs] = items(slot);
        WithStridedItems(x, xs, [&](auto ix) { RunSmoothing(slot.smoothing, ix, out[0], m_nBarCount); });
    }
    for (int i = 0; i < 2 && pair[i] != nullptr; ++i) {
        tagSTACK_SLOT& s = *pair[i];
        s.bDeferred = false;
        // The result goes into a buffer apart from the input, which is still read during the pass.
        // After the swap the slot's old buffer serves as output space for a later smoothing.
        std::swap(s.pSeries, m_SmoothOut[static_cast<size_t>(i)]);
        s.pView = nullptr;
        s.pSeries->SetFirstValid(out[i] != nullptr ? s.smoothing.nResultFirst : -1);
    }
}

bool CFncRunner::HasSlots(int n)
{
    if (m_nTop >= n)
        return true;
    m_nError = RUN_ERR_BAD_CODE;
    return false;
}

void CFncRunner::PushNumber(float value)
{
    if (tagSTACK_SLOT* slot = NewTopSlot()) {
        slot->nKind = VT_NUMBER;
        slot->fValue = value;
    }
}

void CFncRunner::PushPercent(float value)
{
    if (tagSTACK_SLOT* slot = NewTopSlot()) {
        slot->nKind = VT_PERCENT;
        slot->fValue = value;
    }
}

void CFncRunner::PushText(const std::string& text)
{
    if (tagSTACK_SLOT* slot = NewTopSlot()) {
        slot->nKind = VT_TEXT;
        slot->strText = text;
    }
}

// Stands for an argument left out. It takes a slot like any other, so the arguments around it keep
// their positions, and its number reads as 0.
void CFncRunner::PushEmpty()
{
    if (tagSTACK_SLOT* slot = NewTopSlot()) {
        slot->nKind = VT_NONE;
        slot->fValue = 0.0f;
    }
}

// The array itself is not pushed, only its symbol index carried as a float, which is exact up to
// 16777216.
void CFncRunner::PushArrayRef(int symbol)
{
    if (tagSTACK_SLOT* slot = NewTopSlot()) {
        slot->nKind = VT_ARRAY;
        slot->fValue = static_cast<float>(symbol);
    }
}

void CFncRunner::PushSeries(CDataArray* series)
{
    tagSTACK_SLOT* slot = NewTopSlot();
    if (slot == nullptr)
        return;
    if (slot->pSeries == nullptr)
        slot->pSeries = std::make_unique<CDataArray>();
    // Sized before the swap below, because this buffer then becomes the work series and has to fit
    // the bar count.
    slot->pSeries->SetSize(m_nBarCount, -1);
    slot->nKind = VT_SERIES;
    // The work series is handed over by exchanging pointers, without a copy; m_pWork afterwards
    // points to another buffer. Any other series is copied, and null or one without valid values
    // gives an empty series.
    if (series == m_pWork.get())
        std::swap(slot->pSeries, m_pWork);
    else if (series != nullptr && series->GetFirstValid() >= 0)
        slot->pSeries->Copy(series);
    else
        slot->pSeries->SetFirstValid(-1);
}

void CFncRunner::PushSeriesView(const CDataArray& series)
{
    // A view is taken only of a series that covers all bars and has valid values. The work series
    // is excluded because later calculations write into it and would change the value on the
    // stack.
    if (series.GetSize() != m_nBarCount || series.GetFirstValid() < 0 || series.GetData() == nullptr
        || &series == m_pWork.get()) {
        PushSeries(const_cast<CDataArray*>(&series));  // copied: the series is only read
        return;
    }
    // The slot borrows the data, so ReleaseViews has to run before the series is written, resized
    // or given away.
    if (tagSTACK_SLOT* slot = NewTopSlot()) {
        slot->nKind = VT_SERIES;
        slot->pView = series.GetData();
        slot->nViewStride = 1;
        slot->nViewFirst = series.GetFirstValid();
    }
}

void CFncRunner::OwnSeries(tagSTACK_SLOT& slot)
{
    const float* view = slot.pView;
    slot.pView = nullptr;
    if (slot.pSeries == nullptr)
        slot.pSeries = std::make_unique<CDataArray>();
    CDataArray& own = *slot.pSeries;
    own.SetSize(m_nBarCount, -1);
    if (own.GetData() == nullptr || slot.nViewFirst < 0)
        return;
    float* out = own.GetData();
    const int stride = slot.nViewStride;
    // Item k lies at k times the stride, so with stride 8 bar 3 is read from float 24. The product
    // is formed in size_t to keep long series from overflowing an int. Entries before the first
    // valid one are not written.
    for (int k = slot.nViewFirst; k < m_nBarCount; ++k)
        out[k] = view[static_cast<size_t>(k) * static_cast<size_t>(stride)];
    own.SetFirstValid(slot.nViewFirst);
}

// Turns views into copies before their source changes, so values already on the stack keep what
// they were when loaded. Null means all views; a series without data cannot have any.
void CFncRunner::ReleaseViews(const CDataArray* series)
{
    const float* data = series != nullptr ? series->GetData() : nullptr;
    if (series != nullptr && data == nullptr)
        return;
    for (int i = 1; i <= m_nTop; ++i) {
        tagSTACK_SLOT& slot = m_Stack[static_cast<size_t>(i)];
        // A variable's series is viewed with stride 1, so views with other strides do not depend
        // on it. A waiting smoothing is included: its view is its input, which has to stay
        // unchanged until it is computed.
        if (slot.pView != nullptr && (series == nullptr || (slot.pView == data && slot.nViewStride == 1)))
            OwnSeries(slot);
    }
}

// Turns the slot into a series with its number on every bar, reusing the slot's buffer where there
// is one.
void CFncRunner::NumberToSeries(tagSTACK_SLOT& slot)
{
    if (slot.pSeries == nullptr)
        slot.pSeries = std::make_unique<CDataArray>();
    slot.pSeries->SetSize(m_nBarCount, 0);
    slot.pSeries->Fill(slot.fValue, 0);
    slot.nKind = VT_SERIES;
}

// --- instructions ------------------------------------------------------------------------

void CFncRunner::DoOperator(int code)
{
    if (!HasSlots(2))
        return;
    // The left operand was pushed first and lies under the right one. The pop then drops the right
    // slot and leaves the left one as the result.
    tagSTACK_SLOT& left = ViewFromTop(1);
    tagSTACK_SLOT& right = ViewFromTop(0);
    if (FuseIntoNextCall(code, left, right))
        return;
    CalcOperator(code, left, right, m_nBarCount);
    Pop(1);
}

// An operator on views or a view and a number whose only reader is the next call (after the
// number pushed for MAX or MIN), a kernel that takes it into its own pass: the two run as one, and
// the instructions up to that call are done.
bool CFncRunner::FuseIntoNextCall(int code, const tagSTACK_SLOT& left, const tagSTACK_SLOT& right)
{
    if (m_nPC >= m_nInstrCount)
        return false;
    // m_nPC already points past the operator. With the operator at 5, a pushed number at 6 and MAX
    // at 7, `call` becomes 7 and the run goes on at 8; without a number `call` stays at 6.
    int call = m_nPC;
    float number = 0.0f;
    if (m_pInstr[static_cast<size_t>(call)].nCode == OP_PUSHNUM && call + 1 < m_nInstrCount) {
        number = m_pInstr[static_cast<size_t>(call)].GetFloat();
        ++call;
    }
    const int id = m_pInstr[static_cast<size_t>(call)].nCode;
    // A pushed number has to be there exactly when the kernel takes one; otherwise it would belong
    // to some other instruction.
    if (!FusesOperator(id, code) || FusedKernelTakesNumber(id) != (call > m_nPC))
        return false;
    tagOPERAND_ITEMS items[2];
    int first = 0;
    const tagSTACK_SLOT* operands[2] = {&left, &right};
    for (int i = 0; i < 2; ++i) {
        const tagSTACK_SLOT& s = *operands[i];
        if (s.pView != nullptr) {
            items[i] = {s.pView, s.nViewStride, 0.0f};
            // The result is valid only where both operands are, so the later start counts: views
            // starting at 3 and 7 give 7.
            first = std::max(first, s.nViewFirst);
        } else if (s.nKind == VT_NUMBER) {
            items[i].number = s.fValue;
        } else {
            // Anything but a view or a number, such as a series the slot owns, goes the ordinary
            // way through CalcOperator.
            return false;
        }
    }
    // Two numbers need no pass over the bars, and a start past the last bar leaves nothing to
    // compute.
    if ((items[0].p == nullptr && items[1].p == nullptr) || first >= m_nBarCount)
        return false;
    tagFNC_CALC calc = Group1Block(id);
    if (calc.pOut == nullptr)
        return false;
    calc.nFirst = first;
    if (FusedKernelTakesNumber(id))
        calc.pY = &number;
    PushKernelResult(*this, 2, CalcFusedSeriesKernel(calc, code, items[0], items[1]));
    m_nPC = call + 1;
    return true;
}

void CFncRunner::PushParam(int index)
{
    if (m_spFormula == nullptr || index >= std::min(m_spFormula->m_nParamCount, GetSymbolCount())) {
        m_nError = RUN_ERR_BAD_CODE;
        return;
    }
    PushNumber(m_Symbols[static_cast<size_t>(index)]->m_fValue);
}

void CFncRunner::PushLiteral(int index)
{
    // An index past the list pushes an empty text and sets no error.
    PushText(index < static_cast<int>(m_aLiterals.size()) ? m_aLiterals[static_cast<size_t>(index)] : std::string());
}

void CFncRunner::JumpIfFalse(int target)
{
    if (!HasSlots(1))
        return;
    if (TruncToInt(SlotFromTop(0).fValue) == 0)
        m_nPC = target;
    // The condition is dropped on both paths, so the target and the code that follows find the
    // same stack depth.
    Pop(1);
}

// For writes: it widens the range that BuildResults looks at. Reads call GetSymbol directly, so
// merely loading a variable does not make it count as used.
CSymtabNode* CFncRunner::UseSymbol(int index)
{
    m_nUsedSyms = std::max(m_nUsedSyms, index + 1);
    return GetSymbol(index);
}

// Changes the number alone; the variable's type and any series it holds stay as they are.
void CFncRunner::AddToVariable(int index, float step)
{
    GetSymbol(index)->m_fValue += step;
}

void CFncRunner::LoadVariable(const tagFNC_INSTR& instr)
{
    const int index = instr.GetIndex();
    CSymtabNode& node = *GetSymbol(index);
    const int flagA = instr.GetFlagA();
    // An array loaded without a subscript is passed as a reference to its symbol. With flag A set,
    // the subscript is already on the stack and LoadElement replaces it.
    if (flagA == 0 && node.m_bArray) {
        PushArrayRef(index);
        return;
    }
    if (flagA == 1 || node.m_bArray) {
        LoadElement(node);
        return;
    }
    switch (node.m_nValueType) {
    case VT_SERIES:
        // Loaded as a view to save a copy; StoreVariable releases such views before it writes the
        // variable.
        if (node.m_pSeries != nullptr)
            PushSeriesView(*node.m_pSeries);
        else
            PushSeries(nullptr);
        break;
    case VT_TEXT: PushText(node.m_strValue); break;
    default: PushNumber(node.m_fValue); break;
    }
}

// The element takes the place of its subscript in the same slot, so the stack depth does not
// change.
void CFncRunner::LoadElement(CSymtabNode& node)
{
    if (!HasSlots(1))
        return;
    tagSTACK_SLOT& top = SlotFromTop(0);
    const int i = SubscriptArg(top.fValue);
    if (node.m_bArray) {
        if (i < 0 || i >= node.m_nElemCount) {
            m_nError = RUN_ERR_SUBSCRIPT;
        } else if (node.m_nValueType == VT_TEXT) {
            top.nKind = VT_TEXT;
            top.strText = i < static_cast<int>(node.m_aTexts.size()) ? node.m_aTexts[static_cast<size_t>(i)] : std::string();
        } else {
            top.nKind = VT_NUMBER;
            // An element that is declared but has no storage behind it reads as 0; a text reads as
            // empty.
            top.fValue = i < node.m_nCapacity ? node.m_pElements[static_cast<size_t>(i)] : 0.0f;
        }
        return;
    }
    top.nKind = VT_NUMBER;
    const CDataArray* series = node.m_nValueType == VT_SERIES ? node.m_pSeries.get() : nullptr;
    if (series == nullptr) {
        top.fValue = 0.0f;
        return;
    }
    // With a first valid index of 5 and 100 bars, 4 and 100 are errors and 5 to 99 can be read. A
    // series without valid values has -1 there, so it passes this test for each bar.
    if (i < 0 || i < series->GetFirstValid() || i >= series->GetSize()) {
        m_nError = RUN_ERR_SUBSCRIPT;
        return;
    }
    // A series without valid values holds what an earlier run left: it reads as no value.
    top.fValue = series->GetFirstValid() < 0 ? kNoValue : (*series)[i];
}

bool CFncRunner::IsDrawingCall(int pc) const
{
    // The first instruction has none before it, so a store there asks for -1, which is no drawing.
    if (pc < 0 || pc >= m_nInstrCount)
        return false;
    const int id = m_pInstr[static_cast<size_t>(pc)].nCode;
    return InRange(id, 331, 340) || InRange(id, 53120, 53136) || InRange(id, 57633, 57636);
}

void CFncRunner::StoreVariable(const tagFNC_INSTR& instr)
{
    const int flagA = instr.GetFlagA();
    const int flagB = instr.GetFlagB();
    // m_nPC is already past this store, so the instruction before it is at m_nPC - 2: a store at 7
    // runs with 8 and tests 6.
    const bool drawing = flagB != 1 && IsDrawingCall(m_nPC - 2);
    // An indexed store needs the subscript and the value, any other only the value.
    if (!HasSlots(flagB == 1 && !drawing ? 2 : 1))
        return;
    const int index = StoreTarget(instr, drawing);
    if (index < 0)
        return;
    CSymtabNode* node = m_Symbols[static_cast<size_t>(index)].get();
    if (drawing) {
        MarkDrawOutput(*node, flagA);
        Pop(1);
        return;
    }
    // Has to come before the series is written or swapped: copies of this variable already on the
    // stack must keep the old value.
    ReleaseViews(node->m_pSeries.get());
    node->m_bDrawOutput = 0;
    if (flagA == 0)
        node->m_bOutput = 1;
    if (m_bNamesNeeded)
        AttachName(*node, index, flagA);
    if (flagB == 1)
        StoreIndexed(*node);
    else
        StorePlain(*node);
}

int CFncRunner::StoreTarget(const tagFNC_INSTR& instr, bool drawing)
{
    int index = instr.GetIndex();
    if (m_spFormula->m_aSymbolMap.empty()) {
        if (drawing) {
            // Without a map a drawing ignores the coded index and takes the next free node: with 5
            // in use it gets node 5, and UseSymbol raises the count to 6.
            index = m_nUsedSyms;
        } else if (index >= kMaxStoreByteSymbols) {
            // One byte names the node: a larger index would land on another variable.
            m_nError = RUN_ERR_BAD_CODE;
            return -1;
        }
    }
    UseSymbol(index);
    return index;
}

void CFncRunner::MarkDrawOutput(CSymtabNode& node, int flagA)
{
    if (flagA == 0)
        node.m_bOutput = 1;
    node.m_bDrawOutput = 1;
    // The drawing call just before this store added the last record. An empty list gives -1, the
    // mark for none.
    node.m_nDrawIndex = m_DrawList.GetUsedCount() - 1;
    if (!m_bNamesNeeded)
        return;
    node.m_strName.clear();
    // No name is needed for a drawing, but it still takes a position, so the counters move on and
    // AttachName gives later lines their own names.
    if (m_spFormula->m_aSymbolMap.empty()) {
        if (flagA == 0)
            ++m_nOutputCounter;
        else if (!m_spFormula->m_strVarNames.empty())
            ++m_nVarCounter;
    }
}

int CFncRunner::MapPosition(int index) const
{
    const CCompileUnit& f = *m_spFormula;
    // Mapped nodes follow the parameters: with 4 parameters node 7 is map entry 3. Parameters and
    // nodes past the map give -1.
    const int entry = index - std::clamp(f.m_nParamCount, 0, kMaxParams);
    return entry >= 0 && entry < static_cast<int>(f.m_aSymbolMap.size())
               ? (f.m_aSymbolMap[static_cast<size_t>(entry)] & 0xFFFF) : -1;
}

std::string CFncRunner::VarName(int position) const
{
    return position >= 0 && position < static_cast<int>(m_aVarNames.size()) ? m_aVarNames[static_cast<size_t>(position)]
                                                                            : std::string();
}

// Outputs take their names from the formula's result lines, variables from the name list. Without
// a map the position is counted separately for the two, in the order the stores run.
void CFncRunner::AttachName(CSymtabNode& node, int index, int flagA)
{
    const CCompileUnit& f = *m_spFormula;
    int position = 0;
    if (!f.m_aSymbolMap.empty())
        position = MapPosition(index);
    else
        position = flagA == 0 ? m_nOutputCounter++ : m_nVarCounter++;
    if (flagA != 0)
        node.m_strName = VarName(position);
    else if (position >= 0 && position < static_cast<int>(f.m_aResults.size()))
        node.m_strName = f.m_aResults[static_cast<size_t>(position)].m_strName;
    else
        node.m_strName.clear();
}

void CFncRunner::StoreIndexed(CSymtabNode& node)
{
    // The value is on top and the subscript below it. On a bad subscript neither is popped, as the
    // error ends the run.
    const tagSTACK_SLOT& value = SlotFromTop(0);
    const int i = SubscriptArg(SlotFromTop(1).fValue);
    if (node.m_bArray) {
        if (i < 0 || i >= node.m_nElemCount) {
            m_nError = RUN_ERR_SUBSCRIPT;
            return;
        }
        if (node.m_nValueType == VT_TEXT && i < static_cast<int>(node.m_aTexts.size()))
            node.m_aTexts[static_cast<size_t>(i)] = value.strText;
        else if (node.m_nValueType != VT_TEXT && i < node.m_nCapacity)
            node.m_pElements[static_cast<size_t>(i)] = value.fValue;
        Pop(2);
        return;
    }
    if (node.m_pSeries == nullptr)
        node.m_pSeries = std::make_unique<CDataArray>();
    CDataArray& series = *node.m_pSeries;
    // A variable that was not a series becomes one filled with 0. If it is then set at bar 10 and
    // later at bar 4, the first valid index goes from 10 to 4 and the bars between them read as 0.
    if (node.m_nValueType != VT_SERIES) {
        series.SetSize(m_nBarCount, -1);
        if (series.GetData() != nullptr)
            std::fill(series.GetData(), series.GetData() + series.GetSize(), 0.0f);
        series.SetFirstValid(-1);
        node.m_nValueType = VT_SERIES;
    } else if (series.GetSize() != m_nBarCount) {
        series.SetSize(m_nBarCount, -1);
    }
    if (i < 0 || i >= m_nBarCount || i >= series.GetSize()) {
        m_nError = RUN_ERR_SUBSCRIPT;
        return;
    }
    series[i] = value.fValue;
    if (series.GetFirstValid() < 0 || series.GetFirstValid() > i)
        series.SetFirstValid(i);
    Pop(2);
}

void CFncRunner::StorePlain(CSymtabNode& node)
{
    tagSTACK_SLOT& value = SlotFromTop(0);
    // A value stored into an array without a subscript goes to all its elements.
    if (node.m_bArray) {
        if (node.m_pElements == nullptr && node.m_nElemCount > 0) {
            node.m_pElements = std::make_unique<float[]>(static_cast<size_t>(node.m_nElemCount));
            node.m_nCapacity = node.m_nElemCount;
        }
        std::fill(node.m_pElements.get(), node.m_pElements.get() + std::min(node.m_nElemCount, node.m_nCapacity),
                  value.fValue);
        Pop(1);
        return;
    }
    switch (value.nKind) {
    case VT_NUMBER:
        node.m_fValue = value.fValue;
        node.m_nValueType = VT_NUMBER;
        break;
    case VT_SERIES:
        // The slot is dropped anyway: the node takes its series and leaves its own for reuse.
        std::swap(node.m_pSeries, value.pSeries);
        node.m_nValueType = VT_SERIES;
        break;
    case VT_TEXT:
        node.m_strValue = value.strText;
        node.m_nValueType = VT_TEXT;
        break;
    // Other kinds, such as an omitted value, leave the variable as it was; the slot is still
    // dropped.
    default:
        break;
    }
    Pop(1);
}

void CFncRunner::DeclareArray(const tagFNC_INSTR& instr)
{
    if (!HasSlots(1))
        return;
    const int n = IntArg(SlotFromTop(0).fValue);
    // The size comes from the running formula, so it is checked before anything is allocated.
    if (n < 1 || n > kMaxArraySize) {
        m_nError = RUN_ERR_BAD_CODE;
        return;
    }
    const int index = instr.GetIndex();
    CSymtabNode& node = *UseSymbol(index);
    if (instr.GetFlagB() == 1) {
        node.m_aTexts.resize(static_cast<size_t>(n));
        node.m_nValueType = VT_TEXT;
    } else {
        // A buffer that is large enough is used again with what it holds; FillArray is what gives
        // the elements a starting value.
        if (node.m_nCapacity < n) {
            node.m_pElements = std::make_unique<float[]>(static_cast<size_t>(n));
            node.m_nCapacity = n;
        }
        // For an array the value type is that of its elements, and LoadElement, StoreIndexed and
        // FillArray choose by it between numbers and texts.
        node.m_nValueType = VT_NUMBER;
    }
    node.m_nElemCount = n;
    node.m_bArray = 1;
    if (m_bNamesNeeded && !m_spFormula->m_aSymbolMap.empty())
        node.m_strName = VarName(MapPosition(index));
    Pop(1);
}

void CFncRunner::FillArray(int index)
{
    if (!HasSlots(1))
        return;
    CSymtabNode& node = *GetSymbol(index);
    const tagSTACK_SLOT& value = SlotFromTop(0);
    if (node.m_nValueType == VT_NUMBER) {
        // Never fills past the storage there is, even where the declared count is larger.
        const int n = std::min(node.m_nElemCount, node.m_nCapacity);
        if (n > 0)
            std::fill(node.m_pElements.get(), node.m_pElements.get() + n, value.fValue);
    } else if (node.m_nValueType == VT_TEXT) {
        std::fill(node.m_aTexts.begin(), node.m_aTexts.end(), value.strText);
    } else {
        // A series type here means that the node does not hold an array of numbers or texts, so
        // the code is refused.
        m_nError = RUN_ERR_BAD_CODE;
        return;
    }
    Pop(1);
}
