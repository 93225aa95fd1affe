// The dispatch of built-in calls and the reference operator: other formulas, fields of other
// securities, formula DLL functions and the reference-security slots.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/TradeSession.h"
#include "Wfl/FncDataKinds.h"
#include "Wfl/FncDataProvider.h"
#include "Wfl/FncIds.h"
#include "Wfl/FncLexer.h"
#include "Wfl/FncRunner.h"
#include "Wfl/FormulaLookup.h"
#include "Wfl/InnerFncInfo.h"
#include "Wfl/RequestThrottle.h"
#include "Wfl/RunErrors.h"
#include "foundation/ProgramObject.h"
#include "foundation/TimeHelpers.h"
#include "platform/base/Clock.h"

namespace {

bool InRange(unsigned id, unsigned low, unsigned high) { return id >= low && id <= high; }

// The evaluators that serve ids outside the evaluator of their argument count.
enum class Special { None, Draw, TwoArgs, Option, Account, Text, Trade };

Special SpecialOf(unsigned id)
{
    if (InRange(id, 331, 340) || InRange(id, 53120, 53136))
        return Special::Draw;
    if (id == FNC_OPENMINUTES)  // its row is in group 0, its evaluator group 2's
        return Special::TwoArgs;
    if (InRange(id, 45106, 45112))
        return Special::Option;
    if (InRange(id, 45569, 45572))
        return Special::Account;
    if (InRange(id, 45310, 45360) || id == 65297 || InRange(id, 65300, 65302))
        return Special::Text;
    if (InRange(id, 57601, 57648))
        return Special::Trade;
    return Special::None;
}

std::string LowerAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The driver request that brings fresher bars of a period: kind and count (kind 0: none,
// only the quote is asked for).
struct tagREFRESH_REQUEST {
    int nKind;
    int nCount;
};

constexpr int kTickRequestKind = -2;

tagREFRESH_REQUEST RefreshRequestOf(int period)
{
    if ((period >= 8 && period <= 12) || period == 15)
        return {4, 4};
    if ((period >= 4 && period <= 7) || period == 13)
        return {3, 3};
    if (period == 3)
        return {2, 10};
    return {kTickRequestKind, 1};
}

std::vector<float> ParseParamText(const std::string& text)
{
    std::vector<float> values;
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find(',', at);
        if (end == std::string::npos)
            end = text.size();
        values.push_back(static_cast<float>(std::atof(text.substr(at, end - at).c_str())));
        at = end + 1;
    }
    return values;
}

// A series one bar later: item i takes item i - 1.
void ShiftOneBar(CDataArray& series)
{
    const int first = series.GetFirstValid();
    if (first < 0)
        return;
    if (first + 1 >= series.GetSize()) {
        series.SetFirstValid(-1);
        return;
    }
    for (int i = series.GetSize() - 1; i > first; --i)
        series[i] = series[i - 1];
    series.SetFirstValid(first + 1);
}

// The DYNAINFO rounding of a price: 5 decimals below 10, 4 below 100, 3 below 1000, else 2.
float RoundQuotePrice(float value)
{
    const double magnitude = std::fabs(value);
    const double scale = magnitude < 10 ? 100000 : magnitude < 100 ? 10000 : magnitude < 1000 ? 1000 : 100;
    return static_cast<float>(std::trunc(static_cast<double>(value) * scale + 0.5) / scale);
}

}  // namespace

// --- dispatch ----------------------------------------------------------------------------

void CFncRunner::CallInnerFunc(unsigned id)
{
    m_nCurFuncId = static_cast<int>(id);
    m_nDataKinds |= DataKindsOfFunc(m_nCurFuncId);
    const tagINNER_FNC* row = g_InnerFncInfo.FindById(static_cast<int>(id));
    if (row == nullptr || !IsCallableFnc(*row)) {
        m_nError = RUN_ERR_BAD_CODE;
        return;
    }
    switch (SpecialOf(id)) {
    case Special::Draw: CallDrawFunc(); return;
    case Special::TwoArgs: CallFuncGroup2(); return;
    case Special::Option: CallOptionFunc(); return;
    case Special::Account: CallIvsFunc(); return;
    case Special::Text: CallStringFunc(); return;
    case Special::Trade: CallTradeFunc(); return;
    case Special::None: break;
    }
    switch (row->nArgCount) {
    case 0: CallFuncGroup0(); break;
    case 1: CallFuncGroup1(); break;
    case 2: CallFuncGroup2(); break;
    case 3: CallFuncGroup3(); break;
    case 4: CallFuncGroup4(); break;
    case 5: CallFuncGroup5(); break;
    case 6: CallFuncGroup6(); break;
    default: m_nError = RUN_ERR_BAD_CODE; break;
    }
}

// --- the reference operator ----------------------------------------------------------------

void CFncRunner::EvalReference()
{
    const tagFNC_INSTR& in = *m_pCurInstr;
    const int form = in.GetFlagB();
    const std::vector<tagFML_REF>& refs = m_spFormula->m_aRefs;
    const tagFML_REF ref = in.GetByte4() < refs.size() ? refs[in.GetByte4()] : tagFML_REF{};
    m_pWork->SetFirstValid(-1);
    if (form == REF_DLL) {
        CallDllFunc(ref.m_strFirst, ref.m_strSecond, in.GetFlagA());
        if (m_nError == RUN_OK)
            PushSeries(m_pWork.get());
        return;
    }
    // The arguments always leave the stack, also when the reference finds nothing.
    PopRefArguments(in.GetFlagA());
    if (m_nError != RUN_OK)
        return;
    if (form < REF_SECURITY) {
        const int kindBits = (form >> 1) & 3;
        const int kind = kindBits == 1 ? 1 : kindBits == 2 ? 2 : 0;
        EvalFormulaRef(std::string(), ref.m_strFirst, ref.m_strSecond, std::string(), kind, in.GetByte5());
    } else if (form == REF_SECURITY) {
        EvalStockRef(ref.m_strFirst, in.GetByte5());
    }
    m_aRefArgs.clear();
    if (m_nError == RUN_OK)
        PushSeries(m_pWork.get());
}

void CFncRunner::PopRefArguments(int count)
{
    m_aRefArgs.clear();
    if (count <= 0)
        return;
    if (!HasSlots(count))
        return;
    for (int i = count - 1; i >= 0; --i)
        m_aRefArgs.push_back(SlotFromTop(i).fValue);
    Pop(count);
}

std::shared_ptr<CStk> CFncRunner::FindRefStock(const std::string& label) const
{
    CFncDataProvider* data = Data();
    if (data == nullptr || label.empty())
        return nullptr;
    std::shared_ptr<CStk> stk = data->FindStk(label, false);
    if (stk == nullptr && label.size() > 1)
        stk = data->FindStk(CFncLexer::UpperAscii(label), false);
    if (stk == nullptr && label.size() > 1)
        stk = data->FindStk(LowerAscii(label), false);
    if (stk == nullptr)
        stk = data->FindStkById(label);
    return stk;
}

void CFncRunner::EvalStockRef(const std::string& label, int field)
{
    const std::shared_ptr<CStk> stk = FindRefStock(label);
    if (stk == nullptr) {
        m_nError = RUN_ERR_NO_SECURITY;
        return;
    }
    AddUsedStock(stk);
    CDataArray& work = *m_pWork;
    if (field == 6) {
        work.Fill(stk->GetFinanceValue(kFinanceFloatShares), 0);
        return;
    }
    int leading = 0;
    const std::unique_ptr<CStkHisData> his = LoadHisDataLike(stk, &leading);
    if (his == nullptr || work.GetData() == nullptr)
        return;
    CopyBarField(work.GetData(), his->GetData(), std::min(his->GetCount(), work.GetSize()), field);
    work.SetFirstValid(leading < work.GetSize() ? leading : -1);
}

// --- formula references --------------------------------------------------------------------

std::shared_ptr<const CCompileUnit> CFncRunner::FindReferenced(const std::string& name, int kind) const
{
    if (m_spFormula != nullptr && name == m_spFormula->m_strName && kind == m_spFormula->m_nType)
        return m_spFormula;
    const CFormulaLookup* formulas = Formulas();
    return formulas != nullptr ? formulas->FindRunUnit(name, kind) : nullptr;
}

// A reference chain may not come back to a formula it is already evaluating, nor grow without
// end.
int CFncRunner::ReferenceNestingError(const CCompileUnit& formula) const
{
    int depth = 0;
    for (const CFncRunner* r = this; r != nullptr; r = r->m_pParent, ++depth) {
        const CCompileUnit* running = r->m_spFormula.get();
        if (running != nullptr && running->m_nType == formula.m_nType && running->m_strName == formula.m_strName
            && r != this)
            return RUN_ERR_REF_NESTING;
    }
    return depth > kMaxRefNesting ? RUN_ERR_REF_NESTING : RUN_OK;
}

void CFncRunner::RequestFresherData(const std::shared_ptr<CStk>& stk, int period)
{
    CFncDataProvider* data = Data();
    if (!IsChartMode() || data == nullptr || stk == nullptr)
        return;
    const tagREFRESH_REQUEST request = RefreshRequestOf(period);
    CRequestThrottle* throttle = CProgramObject<CRequestThrottle>::Get();
    if (throttle == nullptr || !throttle->TakeTurn(stk->GetStkLabel(), request.nKind, Time32Now()))
        return;
    if (request.nKind != kTickRequestKind)
        data->RequestStkData(stk, request.nKind, request.nCount);
    data->RequestStkQuote(stk);
}

std::unique_ptr<CStkHisData> CFncRunner::LoadRefHistory(const std::shared_ptr<CStk>& stk, int period)
{
    CFncDataProvider* data = Data();
    if (data == nullptr || stk == nullptr)
        return nullptr;
    const tagFNC_SETTINGS settings = data->GetSettings();
    const int count = period < 8 && m_nBatchMode != 0 ? settings.nBatchMinuteBars : 0;
    std::unique_ptr<CStkHisData> his = data->GetPeriodData(stk, period, m_nSplitFlags, 0, count);
    RequestFresherData(stk, period);
    return his;
}

void CFncRunner::EvalFormulaRef(const std::string& stkCode, const std::string& name, const std::string& output,
                                const std::string& paramText, int kind, int period)
{
    const bool previous = m_pCurInstr != nullptr && m_pCurInstr->nCode == OP_CALLREF
                          && (m_pCurInstr->GetFlagB() & REF_PREVIOUS) != 0 && m_pCurInstr->GetFlagB() < REF_SECURITY;
    m_pWork->SetFirstValid(-1);
    const std::shared_ptr<const CCompileUnit> formula = FindReferenced(name, kind);
    if (formula == nullptr) {
        m_nError = RUN_ERR_NO_FORMULA;
        return;
    }
    std::shared_ptr<CStk> stk = m_spStk;
    if (!stkCode.empty()) {
        CFncDataProvider* data = Data();
        stk = stkCode.size() >= 2 && data != nullptr ? data->FindStk(stkCode, true) : nullptr;
        if (stk == nullptr) {
            m_nError = RUN_ERR_NO_SECURITY;
            return;
        }
    }
    if (period < 2 || period > 15)
        period = m_nPeriod;
    const bool sameData = stk == m_spStk && period == m_nPeriod;
    std::unique_ptr<CStkHisData> loaded = sameData ? nullptr : LoadRefHistory(stk, period);
    if (!sameData && loaded == nullptr)
        return;
    if (const int error = ReferenceNestingError(*formula)) {
        m_nError = error;
        return;
    }
    if (stk != m_spStk)
        AddUsedStock(stk);

    std::unique_ptr<CFncRunner> temporary;
    CFncRunner* nested = CProgramObject<CFncRunner, kEngineRunner>::Get();
    if (nested == nullptr || nested == this || !nested->TryAcquire()) {
        temporary = std::make_unique<CFncRunner>(0);
        nested = temporary.get();
    }
    RunReferenced(*nested, stk, formula, loaded.get(), paramText);
    m_nError = nested->GetRunError();
    if (m_nError == RUN_OK) {
        if (const CDataArray* line = FindReferencedLine(*nested, *formula, name, output)) {
            CDataArray* source = const_cast<CDataArray*>(line);
            if (sameData) {
                m_pWork->Copy(source);
                m_pWork->SetSize(m_nBarCount, m_pWork->GetFirstValid());
                if (previous)
                    ShiftOneBar(*m_pWork);
            } else {
                AlignToBars(m_pWork.get(), source, loaded.get(), previous, stk, period == 15);
            }
        }
    }
    nested->m_pParent = nullptr;
    if (temporary == nullptr)
        nested->Release();
}

void CFncRunner::RunReferenced(CFncRunner& nested, const std::shared_ptr<CStk>& stk,
                               const std::shared_ptr<const CCompileUnit>& formula, const CStkHisData* his,
                               const std::string& paramText)
{
    nested.SetServices(Data(), Formulas());
    nested.m_pParent = this;
    nested.ResetRunState();
    nested.SetStock(stk);
    nested.SetFormula(formula);
    if (his != nullptr)
        nested.SetHisData(his);
    else if (m_bBarsBound)
        nested.SetBars(m_nPeriod, m_pBars, m_nBarCount, m_pBarsEx, m_nSplitFlags);
    else
        nested.SetHisData(nullptr);
    nested.SetChartMode(m_bChartMode);
    if (!m_aRefArgs.empty()) {
        nested.SetParamValues(static_cast<int>(m_aRefArgs.size()), m_aRefArgs.data());
    } else if (!paramText.empty()) {
        const std::vector<float> values = ParseParamText(paramText);
        nested.SetParamValues(static_cast<int>(values.size()), values.data());
    }
    nested.Run();
    nested.SetChartMode(0);
    MergeUsedStocks(nested);
    m_nDataKinds |= nested.m_nDataKinds;
}

const CDataArray* CFncRunner::FindReferencedLine(const CFncRunner& nested, const CCompileUnit& formula,
                                                 const std::string& name, const std::string& output) const
{
    const std::string& wanted = output.empty() ? name : output;
    const int n = std::min(static_cast<int>(formula.m_aResults.size()), nested.GetResultCount());
    int found = -1;
    for (int i = 0; i < n && found < 0; ++i)
        if (formula.m_aResults[static_cast<size_t>(i)].m_strName == wanted)
            found = i;
    // A reference that names no line ("VOL##DAY") means the formula's first line when no line
    // carries the formula's own name.
    if (found < 0 && output.empty() && n > 0)
        found = 0;
    if (found < 0)
        return nullptr;
    const CFncResultItem& item = nested.GetResult(found);
    const bool usable = !item.m_bDrawOutput && item.m_pData != nullptr && item.m_pData->GetFirstValid() >= 0;
    return usable ? item.m_pData : nullptr;
}

// --- reference securities ----------------------------------------------------------------

void CFncRunner::PushRefSlotData(int slot)
{
    CDataArray& work = *m_pWork;
    work.SetFirstValid(-1);
    if (slot >= 0 && slot < kRefStockSlots) {
        const tagREF_STOCK& ref = m_RefSlots[static_cast<size_t>(slot)];
        if (ref.pHisData != nullptr && work.GetData() != nullptr) {
            const int count = std::min(ref.pHisData->GetCount(), work.GetSize());
            CopyBarField(work.GetData(), ref.pHisData->GetData(), count, m_pCurInstr->GetByte5());
            work.SetFirstValid(ref.nFirstValid >= 0 && ref.nFirstValid < count ? ref.nFirstValid : -1);
        } else if (m_RefSlots[0].pHisData == nullptr) {
            m_nError = RUN_ERR_NO_DATA_SLOT;
            return;
        }
    }
    PushSeries(m_pWork.get());
}

void CFncRunner::CopyBarField(float* target, const tagHISDATA* bars, int count, int field)
{
    if (target == nullptr || bars == nullptr)
        return;
    for (int i = 0; i < count; ++i) {
        const tagHISDATA& bar = bars[i];
        switch (field) {
        case 0: target[i] = bar.fOpen; break;
        case 1: target[i] = bar.fHigh; break;
        case 2: target[i] = bar.fLow; break;
        case 3: target[i] = bar.fClose; break;
        case 4: target[i] = bar.fVolume; break;
        case 5: target[i] = bar.fAmount; break;
        case 6: target[i] = bar.counts.index.wAdvance; break;
        case 7: target[i] = bar.counts.index.wDecline; break;
        default: return;
        }
    }
}

std::unique_ptr<CStkHisData> CFncRunner::LoadHisDataLike(const std::shared_ptr<CStk>& stk, int* leading)
{
    CFncDataProvider* data = Data();
    if (data == nullptr || stk == nullptr || m_pBars == nullptr || m_nBarCount <= 0)
        return nullptr;
    const tagHISDATA* cur = m_pBars;
    const int n = m_nBarCount;
    std::unique_ptr<CStkHisData> loaded = data->GetPeriodData(stk, m_nPeriod, m_nSplitFlags, cur[n - 1].time, 0);
    RequestFresherData(stk, m_nPeriod);
    if (loaded == nullptr || loaded->IsEmpty())
        return nullptr;
    const tagHISDATA* src = loaded->GetData();
    const int m = loaded->GetCount();
    auto result = std::make_unique<CStkHisData>(n, m_nPeriod);
    if (result->GetCount() != n)
        return nullptr;
    int j = FindTimeIndex(m_nPeriod, src, sizeof(tagHISDATA), m, cur[0].time, 0, 0);
    if (j < 0)
        j = m;
    int zeros = 0;
    for (int i = 0; i < n; ++i) {
        while (j < m && CompareTimeInCycle(src[j].time, cur[i].time, m_nPeriod, 0) < 0)
            ++j;
        tagHISDATA& out = (*result)[i];
        if (j < m && CompareTimeInCycle(src[j].time, cur[i].time, m_nPeriod, 0) == 0) {
            out = src[j];
        } else if (j > 0) {
            out = src[j - 1];
        } else {
            out = tagHISDATA{};
            ++zeros;
        }
        out.time = cur[i].time;
    }
    *leading = zeros;
    return result;
}

const CStkHisData* CFncRunner::LoadMarketIndexHisData()
{
    if (m_bIndexLoaded)
        return m_pIndexHis.get();
    m_bIndexLoaded = true;
    m_nIndexLeading = -1;
    const CStkMarketBase* market = m_spStk != nullptr ? m_spStk->GetMarket() : nullptr;
    const std::shared_ptr<CStk> index = market != nullptr ? market->GetIndexStk() : nullptr;
    if (index == nullptr)
        return nullptr;
    int leading = 0;
    m_pIndexHis = LoadHisDataLike(index, &leading);
    if (m_pIndexHis != nullptr) {
        m_nIndexLeading = leading < m_nBarCount ? leading : -1;
        AddUsedStock(index);
    }
    return m_pIndexHis.get();
}

float CFncRunner::GetQuoteField(const std::shared_ptr<CStk>& stk, int field)
{
    if (stk == nullptr)
        return 0.0f;
    // Field 58 is a computed field, so it is reachable here.
    const int n = std::clamp(field, 3, 58);
    const tagSTK_REPORT report = stk->CopyReport();
    CFncDataProvider* data = Data();
    switch (n) {
    case 55:
    case 56: {
        const time32_t tick = data != nullptr ? data->GetLatestTickTime(stk) : 0;
        const int date = tick > 0 ? TimeToDateInt(tick, 1) : 0;
        if (date == 0)
            return -1.0f;
        return static_cast<float>(n == 55 ? date : date - 19000000);
    }
    case 57:
        return GetReportFloat(report, 47) + GetReportFloat(report, 46);
    case 58: {
        const std::shared_ptr<CTradeSession> session = stk->GetTradeSession();
        return session != nullptr && session->m_tradeDate > 0 ? static_cast<float>(session->m_tradeDate - 19000000) : -1.0f;
    }
    default:
        break;
    }
    float value = GetReportFloat(report, n);
    if (n == 13 || n == 14 || n == 15 || n == 24 || (n == 37 && !stk->IsFuturesLike()))
        value /= 100.0f;
    if (n >= 4 && n <= 7)
        value = RoundQuotePrice(value);
    return value;
}
