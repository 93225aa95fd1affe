// The built-in functions of one argument: the number forms in place, the series kernels, and
// the functions that read data of the security (ex-rights, quote, finance, order book, the
// daily tables, user data, chip distribution, beta), the series bounds, the settlement days and
// the chart's crosshair values.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "Wfl/FncEvalHelpers.h"
#include "Wfl/FncIds.h"
#include "Wfl/FncRunner.h"
#include "Wfl/FncValues.h"
#include "Wfl/MovingCost.h"
#include "Wfl/OneArgKernels.h"
#include "Wfl/PublishedValues.h"
#include "Wfl/RunErrors.h"
#include "Wfl/SeriesKernels.h"
#include "Wfl/ValueType.h"
#include "foundation/NumberText.h"
#include "platform/sys/SyncApi.h"

namespace {

// The upper limit to which SysParam clamps its argument, so the mask bits it sets are 0 to 5.
constexpr int kSysParamCount = 6;
constexpr int kCrosshairBarParams = 3;  // SYSPARAM(1 .. 3) are bar positions

bool IsUserData(int id) { return id == FNC_EXTDATA || id == FNC_ESTDATA || id == FNC_SELFDATA; }
// A range test: it holds only while the ids from FNC_BIDPRICE to FNC_ASKVOL are consecutive.
// CalcOrderBook names three of them and reads the sell volume for the rest, so a foreign id placed
// in this range would return sell volumes. IsBeta rests on the order of its ids in the same way.
bool IsOrderBook(int id) { return id >= FNC_BIDPRICE && id <= FNC_ASKVOL; }
bool IsChip(int id) { return id == FNC_COST || id == FNC_WINNER || id == FNC_PPART; }
bool IsBeta(int id) { return id >= FNC_BETA && id <= FNC_BETADOWN; }
bool IsBound(int id) { return id == FNC_UBOUND || id == FNC_LBOUND; }
bool IsSettlement(int id) { return id == FNC_OPTIONLASTDAY || id == FNC_SGXMSCILASTDAY; }

// LONDATA .. TOPDATA as table 0 .. 3; -1 for another id.
int DailyTableOf(int id)
{
    switch (id) {
    case FNC_LONDATA: return 0;
    case FNC_GALDATA: return 1;
    case FNC_FGNDATA: return 2;
    case FNC_TOPDATA: return 3;
    default: return -1;
    }
}

// Two digits read from the right end of text at *end, moving it; -1 when the text is used up.
int TakeDigits(const std::string& text, size_t& end)
{
    if (end == 0)
        return -1;
    // An odd digit count leaves a single digit for the last call: "93015" yields 15, then 30, then
    // 9.
    const size_t from = end >= 2 ? end - 2 : 0;
    const int value = std::atoi(text.substr(from, end - from).c_str());
    end = from;
    return value;
}

}  // namespace

// Chooses the route by function id first and by the kind of the argument second. The kernel routes
// fill the output block and report their first valid index, which goes to PushKernelResult; -1
// stands for no value. The number route writes its result itself.
void CFncRunner::CallFuncGroup1()
{
    if (GetUsedSlots() < 1) {
        m_nError = RUN_ERR_BAD_CODE;
        return;
    }
    const int id = m_nCurFuncId;
    const bool plainSeries = !IsUserData(id) && DailyTableOf(id) < 0 && !IsOrderBook(id) && !IsChip(id) && !IsBeta(id)
                             && !IsBound(id);
    // The series kernels read a view in place; everything else gets the slot's own series.
    tagSTACK_SLOT& arg = plainSeries ? ViewFromTop(0) : SlotFromTop(0);
    int first = -1;
    // A view may step over its items, so the stride goes along with the pointer. The first valid
    // index comes from the view, not from a series object.
    if (arg.pView != nullptr) {
        tagFNC_CALC calc = Group1Block(id);
        if (calc.pOut != nullptr) {
            calc.pX = arg.pView;
            calc.nStrideX = arg.nViewStride;
            calc.nFirst = arg.nViewFirst;
            first = CalcSeriesKernel(calc);
        }
    } else if (IsUserData(id)) {
        first = CalcUserData(arg);
    } else if (const int table = DailyTableOf(id); table >= 0) {
        first = CalcDailyTable(table, arg);
    } else if (IsOrderBook(id)) {
        first = CalcOrderBook(arg);
    } else if (IsChip(id)) {
        first = CalcChip(arg);
    } else if (IsBeta(id)) {
        first = CalcBeta(arg);
    } else if (arg.nKind == VT_SERIES && !IsBound(id)) {
        // A series shorter than the bar count is not computed: first stays -1, because the kernel
        // works over nBarCount items.
        tagFNC_CALC calc = Group1Block(id);
        const CDataArray* x = arg.pSeries.get();
        if (x != nullptr && x->GetSize() >= m_nBarCount && calc.pOut != nullptr) {
            calc.pX = x->GetData();
            calc.nFirst = x->GetFirstValid();
            first = CalcSeriesKernel(calc);
        }
    } else if (IsSettlement(id)) {
        // An argument of kind VT_SERIES was taken by the branch above, so only the other kinds get
        // here.
        first = CalcSettlementDays(arg);
    } else {
        // CallNumberGroup1 leaves the result on the stack itself. Going on to PushKernelResult
        // would take that result for the argument.
        CallNumberGroup1(arg);
        return;
    }
    PushKernelResult(*this, 1, first);
}

// Adds the extended bars and the split data to the common block. pOut can be null, so callers that
// write to it themselves must test it first.
tagFNC_CALC CFncRunner::Group1Block(int id)
{
    tagFNC_CALC calc = KernelBlock(*this, id);
    calc.pBarsEx = m_pBarsEx;
    calc.pSplits = m_Calc.pSplits;
    calc.nSplits = m_Calc.nSplits;
    calc.pSplitCloses = m_Calc.pSplitCloses;
    return calc;
}

// Tries three ways in turn: the functions that need the slot itself, then CalcNumberFunction, and
// last a kernel that gets the number as its only input item. The first two give a number, the last
// a kernel result.
void CFncRunner::CallNumberGroup1(tagSTACK_SLOT& arg)
{
    const int id = m_nCurFuncId;
    const bool isNumber = id == FNC_FINDINDEXBYTIME || IsBound(id) || id == FNC_DYNAINFO || id == FNC_FINANCE
                          || id == FNC_SYSPARAM || id == FNC_SCRIPTTYPE;
    float value = 0.0f;
    if (isNumber) {
        value = NumberOfGroup1(id, arg);
    } else if (!CalcNumberFunction(id, SlotNumber(arg, m_nBarCount), m_spStk.get(), value)) {
        const float x = SlotNumber(arg, m_nBarCount);
        tagFNC_CALC calc = Group1Block(id);
        // x is a local, so the kernel may use this pointer only during the call.
        calc.pX = &x;
        PushKernelResult(*this, 1, CalcNumKernel(calc));
        return;
    }
    // SCRIPTTYPE has done its work in NumberOfGroup1; the argument slot stays as it is and serves
    // as the result.
    if (id == FNC_SCRIPTTYPE)
        return;
    // The result replaces the argument in place, so the stack depth does not change and nothing is
    // popped.
    arg.nKind = VT_NUMBER;
    arg.fValue = value;
}

float CFncRunner::NumberOfGroup1(int id, const tagSTACK_SLOT& arg)
{
    const float x = SlotNumber(arg, m_nBarCount);
    switch (id) {
    case FNC_FINDINDEXBYTIME:
        return arg.nKind == VT_TEXT ? FindIndexByTime(arg.strText) : 0.0f;
    case FNC_UBOUND:
    case FNC_LBOUND: {
        const bool upper = id == FNC_UBOUND;
        // An array slot carries the index of its symbol in fValue, not a value. Arrays count from
        // 1, so the lower bound is 1 and the upper the element count; an index outside the symbol
        // table gives 0.
        if (arg.nKind == VT_ARRAY) {
            const int symbol = TruncToInt(arg.fValue);
            const CSymtabNode* node = symbol >= 0 && symbol < GetSymbolCount() ? m_Symbols[static_cast<size_t>(symbol)].get() : nullptr;
            return node == nullptr ? 0.0f : upper ? static_cast<float>(node->m_nElemCount) : 1.0f;
        }
        // Bounds are positions counted from 1: a first valid index of 19 gives a lower bound of
        // 20, and -1, no valid item, gives 0.
        if (arg.nKind == VT_SERIES && arg.pSeries != nullptr)
            return static_cast<float>(upper ? arg.pSeries->GetSize() : arg.pSeries->GetFirstValid() + 1);
        return 0.0f;
    }
    case FNC_DYNAINFO: return m_spStk != nullptr ? GetQuoteField(m_spStk, RoundFloatToInt(x)) : 0.0f;
    case FNC_FINANCE: return m_spStk != nullptr ? m_spStk->GetFinanceValue(RoundFloatToInt(x)) : 0.0f;
    case FNC_SYSPARAM: return SysParam(x);
    default:  // SCRIPTTYPE
        m_nScriptLanguage = RoundFloatToInt(x);
        return x;
    }
}

float CFncRunner::SysParam(float x)
{
    // Out of range numbers take the nearest parameter: 0 reads as 1 and 9 as 6.
    const int n = std::clamp(RoundFloatToInt(x), 1, kSysParamCount);
    // Without a chart there is no crosshair, so the bar positions fall back to the last bar and
    // the other parameters to 0.
    if (!IsChartMode())
        return n <= kCrosshairBarParams ? static_cast<float>(m_nBarCount) : 0.0f;
    PublishedValueMap values;
    if (IsFormulaUiThread()) {
        // Records which parameters the formula has read, one bit each: SYSPARAM(3) sets bit 2,
        // value 4. The branch for other threads reads the values published for the thread and
        // records nothing.
        m_nCrossMask |= 1 << (n - 1);
        values = GetPublishedValues(GetRunningChart());
    } else if (!GetThreadValues(GetCurrentThreadId(), values)) {
        return 0.0f;
    }
    const auto it = values.find(n - 1);
    const float value = it != values.end() ? it->second : 0.0f;
    // The first position is capped at the bars of this run: a published 250 with 200 bars gives
    // 200. The other parameters are returned uncapped.
    return n == 1 ? std::min(value, static_cast<float>(m_nBarCount)) : value;
}

// Reads the text from its right end, so that leading parts may be missing; those keep the value of
// the current time. "20240315 093000" gives second 0, minute 30, hour 9, then day 15, month 3 and
// year 2024, while "093000" means today. The result is a position counted from 1, or 0 unless a
// bar has exactly that time.
float CFncRunner::FindIndexByTime(const std::string& text) const
{
    std::tm now{};
    LocalTime32(Time32Now(), &now);
    size_t end = text.size();
    int* const fields[] = {&now.tm_sec, &now.tm_min, &now.tm_hour};
    for (int* field : fields) {
        const int v = TakeDigits(text, end);
        if (v >= 0)
            *field = v;
    }
    // One character is dropped without looking at it, so the date must be followed by exactly one
    // separator.
    if (end > 0)
        --end;  // the separator between date and time
    const int day = TakeDigits(text, end);
    const int month = TakeDigits(text, end);
    if (day >= 0)
        now.tm_mday = day;
    if (month >= 0)
        now.tm_mon = month - 1;
    if (end > 0)
        now.tm_year = std::atoi(text.substr(0, end).c_str()) - 1900;
    // The flag copied from the current time may not fit the date just entered; -1 lets the
    // conversion work out daylight saving for that date.
    now.tm_isdst = -1;
    const time32_t t = MkTime32(&now);
    if (t < 0 || m_pBars == nullptr)
        return 0.0f;
    const tagHISDATA* last = m_pBars + m_nBarCount;
    // The binary search needs the bars in ascending order of time.
    const tagHISDATA* found = std::lower_bound(m_pBars, last, t, [](const tagHISDATA& b, time32_t v) { return b.time < v; });
    return found != last && found->time == t ? static_cast<float>(found - m_pBars + 1) : 0.0f;
}

int CFncRunner::CalcOrderBook(const tagSTACK_SLOT& arg)
{
    if (m_pBarsEx == nullptr)
        return -1;
    tagFNC_CALC calc = Group1Block(m_nCurFuncId);
    if (calc.pOut == nullptr)
        return -1;
    // Levels count from 1 and are held to the three stored ones: 1 gives index 0, 3 gives 2, and 0
    // or 5 the nearest end.
    const int level = std::clamp(TruncToInt(SlotNumber(arg, m_nBarCount)) - 1, 0, 2);
    for (int i = 0; i < calc.nBarCount; ++i) {
        const tagHISDATA_EXT& ext = m_pBarsEx[i];
        switch (m_nCurFuncId) {
        case FNC_BIDPRICE: calc.pOut[i] = ext.fBuyPrice[level]; break;
        case FNC_BIDVOL: calc.pOut[i] = ext.fBuyVolume[level]; break;
        case FNC_ASKPRICE: calc.pOut[i] = ext.fSellPrice[level]; break;
        default: calc.pOut[i] = ext.fSellVolume[level]; break;
        }
    }
    return 0;
}

int CFncRunner::CalcChip(const tagSTACK_SLOT& arg)
{
    tagFNC_CALC calc = Group1Block(m_nCurFuncId);
    if (!PerBarArgument(arg, m_nBarCount, calc.pX, calc.nFirst))
        return -1;
    // The last argument tells the calculation whether the argument came as a series or as one
    // number.
    return MovingCost().CalcFormula(&calc, m_spStk, arg.nKind == VT_SERIES);
}

CMovingCost& CFncRunner::MovingCost()
{
    // Created on first use and then kept by the runner, so the chip functions of one and of two
    // arguments share one object.
    if (m_pMovingCost == nullptr)
        m_pMovingCost = std::make_unique<CMovingCost>();
    return *m_pMovingCost;
}

int CFncRunner::CalcBeta(const tagSTACK_SLOT& arg)
{
    const float n = SlotNumber(arg, m_nBarCount);
    const CDataArray& close = BasicSeries(FNC_CLOSE);
    const CStkHisData* index = LoadMarketIndexHisData();
    const int e = m_nIndexLeading;
    if (index == nullptr || e < 0 || close.GetFirstValid() < 0 || close.GetSize() < m_nBarCount)
        return -1;
    const int periods = TruncToInt(n);
    // A window needs at least two returns and must be shorter than the bars from e on: with 250
    // bars and e = 10, periods from 2 to 239 pass.
    if (!(periods > 1 && periods < m_nBarCount - e))
        return -1;
    CDataArray& stock = m_BetaScratch[0];
    CDataArray& market = m_BetaScratch[1];
    // The closes are copied because the loop below overwrites its series with returns, and the
    // basic series must keep its prices.
    stock.Copy(&close);
    market.SetSize(m_nBarCount, e);
    if (stock.GetData() == nullptr || market.GetData() == nullptr)
        return -1;
    CopyBarField(market.GetData(), index->GetData(), std::min(index->GetCount(), m_nBarCount), 3);
    for (CDataArray* series : {&stock, &market}) {
        // Runs backwards so that item i - 1 is still a price when item i needs it. Closes 10, 11
        // become a return of 0.1 at the second bar; going forwards, the next bar would divide by
        // that 0.1. A previous price of 0 gives a return of 0.
        for (int i = m_nBarCount - 1; i > e; --i) {
            const float previous = (*series)[i - 1];
            (*series)[i] = previous != 0.0f ? ((*series)[i] - previous) / previous : 0.0f;
        }
    }
    tagFNC_CALC calc = Group1Block(m_nCurFuncId);
    if (calc.pOut == nullptr)
        return -1;
    calc.pX = stock.GetData();
    calc.pY = market.GetData();
    calc.pZ = &n;
    // Item e has no predecessor in range and still holds a price, so the returns start one bar
    // later.
    calc.nFirst = e + 1;
    return CalcPairKernel(&calc);
}
