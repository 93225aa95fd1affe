// The built-in functions of two arguments: those computed here (the number forms, VALUEWHEN,
// SETLBOUND, DYNAINFO2, FINANCE2) and the routing of the others to the series kernels.
#include <algorithm>
#include <cmath>
#include <string>

#include "BaseObject/Stk.h"
#include "Wfl/Calendar.h"
#include "Wfl/FncDataProvider.h"
#include "Wfl/FncEvalHelpers.h"
#include "Wfl/FncIds.h"
#include "Wfl/FncRunner.h"
#include "Wfl/FncValues.h"
#include "Wfl/KernelConst.h"
#include "Wfl/MovingCost.h"
#include "Wfl/RunErrors.h"
#include "Wfl/SeriesKernels.h"
#include "Wfl/SeriesNumKernel.h"
#include "Wfl/TwoSeriesKernel.h"
#include "foundation/StdStringHelpers.h"

namespace {

constexpr float kWhenThreshold = 0.0001f;
// Caps only large positive exponents; negative ones pass unchanged.
constexpr float kMaxExponent = 10000.0f;

bool IsExtendedDataFunction(int id)
{
    // These ids leave CallFuncGroup2 for CallExtDataFunc before a kernel block is set up.
    return id == FNC_SDFR || id == FNC_DEJYR || id == FNC_FBSTDAT || id == FNC_EXTDATALDATE || id == FNC_STKBASC;
}

// The functions that two numbers compute as a number.
bool HasNumberForm(int id)
{
    switch (id) {
    case FNC_POW: case FNC_NUMBERSUM: case FNC_DATEDIFF: case FNC_OPENMINUTES: case FNC_MOD: case FNC_MAX:
    case FNC_MIN: case FNC_WUXING: case FNC_WXGX: case FNC_WXLD: case FNC_WXSS: case FNC_DZGX:
        return true;
    default:
        return false;
    }
}

// A number second argument that these functions always read as a series.
bool TakesSeriesSecond(int id)
{
    // DATEDIFF and OPENMINUTES of two numbers are answered by NumberForm before this matters.
    // EXIST, EVERY and TIMEADD have no number form, so even two numbers go to the two series
    // kernel.
    return id == FNC_DATEDIFF || id == FNC_EXIST || id == FNC_EVERY || id == FNC_OPENMINUTES || id == FNC_TIMEADD;
}

float NumberForm(int id, float a, float b, CStk* stk, int period)
{
    switch (id) {
    case FNC_POW: {
        // Computed in double so that a result beyond the float range is seen before it is
        // narrowed: 10 to the power 39 returns kFloatMax.
        const double p = std::pow(static_cast<double>(a), static_cast<double>(std::min(b, kMaxExponent)));
        return p >= 3.4028234663852886e+38 ? kFloatMax : static_cast<float>(p);
    }
    // The second number is a count of digits turned into a power of ten, its fraction dropped: 2.7
    // gives 100.
    case FNC_NUMBERSUM: return CalcNumberSum(a, std::pow(10.0, std::trunc(static_cast<double>(b))));
    case FNC_DATEDIFF:
        // The small addition before truncating absorbs float error: 4.9 becomes 5.1 and counts as
        // 5, while 4.7 becomes 4.9 and counts as 4. The other whole number arguments here use the
        // same device.
        return static_cast<float>(CalcDaysBetween(TruncToInt(a + 0.2f), TruncToInt(b + 0.2f)));
    case FNC_OPENMINUTES: {
        int minutes = 0;
        if (!QueryOpenMinutes(stk, TruncToInt(a + 0.3f), TruncToInt(b + 0.3f), period, &minutes))
            return kNoValue;
        return static_cast<float>(minutes);
    }
    case FNC_MOD: {
        const int divisor = TruncToInt(b);
        // Both sides are truncated first, so 7.9 and 3.2 give 7 % 3 = 1; the sign follows the
        // dividend. A divisor of 0 is undefined, and -1 would overflow with the smallest int,
        // although its remainder is 0 for every other number.
        return (divisor == 0 || divisor == -1) ? 0.0f : static_cast<float>(TruncToInt(a) % divisor);
    }
    // A comparison with NaN is false, so in MAX and MIN alike the first argument is then returned.
    case FNC_MAX: return a <= b ? b : a;
    case FNC_MIN: return b <= a ? b : a;
    default: break;
    }
    const int x = TruncToInt(a + 0.2f);
    const int y = TruncToInt(b + 0.2f);
    switch (id) {
    case FNC_WUXING: return static_cast<float>(GetWuXing(x, y));
    case FNC_WXGX: return static_cast<float>(GetWuXingRelation(x, y));
    case FNC_WXLD: return static_cast<float>(GetWuXingBySeason(x, y));
    case FNC_WXSS: return static_cast<float>(GetBranchOfStage(x, y));
    default: return static_cast<float>(GetBranchRelation(x, y));  // DZGX
    }
}

// Whether the call is a kernel of a series and a number that reads the series' items in place.
bool ReadsSeriesInPlace(int id, const tagSTACK_SLOT& a, const tagSTACK_SLOT& b)
{
    // The functions excluded by name work on a series object or take another route, and a second
    // argument that is or becomes a series leads to a kernel without a stride.
    if (IsExtendedDataFunction(id) || id == FNC_LWINNER || id == FNC_PWINNER || id == FNC_VALUEWHEN
        || id == FNC_SETLBOUND || b.nKind != VT_NUMBER || TakesSeriesSecond(id))
        return false;
    // Adjacent items suit each of the remaining kernels; a wider stride only those that say they
    // can follow it.
    return a.nViewStride == 1 || SeriesNumKernelReadsStrided(id);
}

// VALUEWHEN: DATA where the condition holds, else the previous result (0 before the first).
int ValueWhen(const CDataArray& cond, const CDataArray& data, float* out, int n)
{
    const int s = cond.GetFirstValid();
    const int d = data.GetFirstValid();
    if (s < 0 || d < 0 || s >= n)
        return -1;
    // The result normally starts with the condition. With the condition valid from 2 and the data
    // from 5, a hit at bar 3 moves the start to 5, as the data has no valid item there yet; a
    // first hit at bar 6 leaves it at 2, with zeros up to bar 5.
    int first = s;
    float previous = 0.0f;
    for (int k = s; k < n; ++k) {
        if (std::fabs(cond[k]) >= kWhenThreshold) {
            previous = data[k];
            if (k < d)
                first = d;
        }
        out[k] = previous;
    }
    return first;
}

// SETLBOUND on a variable: a number variable becomes a series of its number; lowering the bound
// uncovers zeros, not stale items.
void SetLowerBound(CSymtabNode& node, int bound, int barCount)
{
    // Stays -1 for a number variable, whose series is filled over all bars, so that the zeroing
    // below leaves that fill alone.
    int oldFirst = -1;
    if (node.m_nValueType == VT_NUMBER && !node.m_bArray) {
        if (node.m_pSeries == nullptr)
            node.m_pSeries = std::make_unique<CDataArray>();
        node.m_pSeries->SetSize(barCount, 0);
        node.m_pSeries->Fill(node.m_fValue, 0);
        node.m_nValueType = VT_SERIES;
    } else if (node.m_nValueType == VT_SERIES && node.m_pSeries != nullptr) {
        oldFirst = node.m_pSeries->GetFirstValid();
        if (node.m_pSeries->GetSize() != barCount)
            node.m_pSeries->SetSize(barCount, oldFirst);
    } else {
        return;
    }
    CDataArray& series = *node.m_pSeries;
    if (series.GetData() == nullptr)
        return;
    // The bound counts from 1, the index from 0; a bound of 0 gives -1 and leaves the series
    // without a valid item.
    const int first = bound - 1;
    // With the old first index at 10, a bound of 4 zeroes items 3 to 9. Raising the bound only
    // moves the index.
    if (first >= 0 && oldFirst >= 0 && first < oldFirst) {
        for (int i = first; i < oldFirst && i < series.GetSize(); ++i)
            series[i] = 0.0f;
    }
    series.SetFirstValid(first);
}

}  // namespace

// The second argument lies on top of the stack, the first below it. The special functions are
// tried first, then the number forms, and what remains goes to a kernel chosen by the kinds of
// both arguments. The order matters: a number pair that has a number form must not reach the
// series kernels.
void CFncRunner::CallFuncGroup2()
{
    if (GetUsedSlots() < 2) {
        m_nError = RUN_ERR_BAD_CODE;
        return;
    }
    const int id = m_nCurFuncId;
    tagSTACK_SLOT& b = SlotFromTop(0);
    tagSTACK_SLOT& a = ViewFromTop(1);
    // The first argument may be a view of items owned elsewhere. Unless the kernel can read it in
    // place, it needs a series of its own before the routes below use it.
    if (a.pView != nullptr && !ReadsSeriesInPlace(id, a, b))
        OwnSeries(a);
    m_pWork->SetFirstValid(-1);

    if (IsExtendedDataFunction(id)) {
        CallExtDataFunc();
        return;
    }
    if (id == FNC_LWINNER || id == FNC_PWINNER) {
        PushKernelResult(*this, 2, CalcRecentChip(a, b));
        return;
    }
    if (id == FNC_DYNAINFO2 || id == FNC_FINANCE2) {
        float value = 0.0f;
        if (a.nKind == VT_NUMBER && b.nKind == VT_TEXT) {
            const std::string label = TrimWhiteStd(b.strText);
            CFncDataProvider* data = Data();
            // An empty label means the security of the run. An unknown label, a missing provider
            // or arguments of the wrong kinds leave the value at 0.
            std::shared_ptr<CStk> stk = label.empty() ? m_spStk : (data != nullptr ? data->FindStk(label, true) : nullptr);
            if (stk != nullptr)
                value = id == FNC_DYNAINFO2 ? GetQuoteField(stk, IntArg(a.fValue)) : stk->GetFinanceValue(IntArg(a.fValue));
        }
        Pop(2);
        PushNumber(value);
        return;
    }
    if (id == FNC_SETLBOUND) {
        int bound = IntArg(SlotNumber(b, m_nBarCount));
        // A bound outside 0 to the bar count is treated as 0, which is also what the call then
        // returns.
        if (bound < 0 || bound > m_nBarCount)
            bound = 0;
        // The first argument names a variable: fValue is its index in the symbol table, not its
        // value.
        const int symbol = IntArg(a.fValue);
        if ((a.nKind == VT_NUMBER || a.nKind == VT_ARRAY) && symbol >= 0 && symbol < GetSymbolCount()) {
            CSymtabNode& node = *GetSymbol(symbol);
            // Must come before the change: SetLowerBound may resize the series or overwrite items
            // that a view still reads in place.
            ReleaseViews(node.m_pSeries.get());
            SetLowerBound(node, bound, m_nBarCount);
        }
        Pop(2);
        PushNumber(static_cast<float>(bound));
        return;
    }
    tagFNC_CALC calc = KernelBlock(*this, id);
    if (id == FNC_VALUEWHEN) {
        const CDataArray* cond = SlotSeries(*this, a);
        const CDataArray* data = SlotSeries(*this, b);
        const int first = (cond != nullptr && data != nullptr && calc.pOut != nullptr)
                              ? ValueWhen(*cond, *data, calc.pOut, calc.nBarCount) : -1;
        PushKernelResult(*this, 2, first);
        return;
    }
    if (a.nKind == VT_NUMBER && b.nKind == VT_NUMBER && HasNumberForm(id)) {
        // The result goes into the lower slot, so dropping the upper one leaves it on top.
        a.fValue = NumberForm(id, a.fValue, b.fValue, m_spStk.get(), m_nPeriod);
        Pop(1);
        return;
    }
    // Left for its first reader, which may run it beside another smoothing.
    if (id == FNC_EMA && b.nKind == VT_NUMBER && DeferSmoothing(1, false, IntArg(b.fValue), 0))
        return;
    int first = -1;
    // With two numbers these three have no input series; both numbers go to a kernel of their own
    // by address.
    if ((id == FNC_KGUA || id == FNC_ZIG || id == FNC_FLATZIG) && a.nKind == VT_NUMBER && b.nKind == VT_NUMBER) {
        calc.pX = &a.fValue;
        calc.pY = &b.fValue;
        first = CalcPriceNumKernel(&calc);
    } else if (a.pView != nullptr) {
        // Only calls accepted by ReadsSeriesInPlace still have a view here, so b is a number and
        // the kernel can follow the stride.
        calc.pX = a.pView;
        calc.nStrideX = a.nViewStride;
        calc.nFirst = a.nViewFirst;
        calc.pY = &b.fValue;
        first = CalcSeriesNumKernel(&calc);
    } else if (const CDataArray* x = SlotSeries(*this, a)) {
        calc.pX = x->GetData();
        calc.nFirst = x->GetFirstValid();
        if (b.nKind == VT_NUMBER && !TakesSeriesSecond(id)) {
            calc.pY = &b.fValue;
            first = CalcSeriesNumKernel(&calc);
        } else if (const CDataArray* y = SlotSeries(*this, b)) {
            // Both series need a valid item; otherwise first stays -1 and the call has no value.
            if (calc.nFirst >= 0 && y->GetFirstValid() >= 0) {
                calc.pY = y->GetData();
                calc.nFirstY = y->GetFirstValid();
                first = CalcTwoSeriesKernel(&calc);
            }
        }
    }
    PushKernelResult(*this, 2, first);
}

// N periods in a, the price in b.
int CFncRunner::CalcRecentChip(const tagSTACK_SLOT& a, const tagSTACK_SLOT& b)
{
    tagFNC_CALC calc = KernelBlock(*this, m_nCurFuncId);
    const float n = SlotNumber(a, m_nBarCount);
    // The kernel block takes the periods as X and the price as Y. Only the price may vary by bar;
    // a series of periods is reduced to one number, held in a local that must outlive the call.
    calc.pX = &n;
    if (!PerBarArgument(b, m_nBarCount, calc.pY, calc.nFirst))
        return -1;
    return MovingCost().CalcFormula(&calc, m_spStk, b.nKind == VT_SERIES);
}
