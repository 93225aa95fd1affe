// The built-in functions of four, five and six arguments: SORT and SORTPOS on a variable,
// STKINDI, CORRTPL, SETVAL and DZXH (group 4), the fallback of group 5, LINEVALUE (group 6).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Wfl/PatternColumns.h"
#include "Wfl/FncEvalHelpers.h"
#include "Wfl/FncIds.h"
#include "Wfl/FncLexer.h"
#include "Wfl/FncRunner.h"
#include "Wfl/FncValues.h"
#include "Wfl/KernelConst.h"
#include "Wfl/RunErrors.h"
#include "Wfl/SeriesKernels.h"

namespace {

// Valid column numbers run from 0 to 5; CORRTPL checks its column against this before it asks for
// the pattern.
constexpr int kPatternColumns = 6;

// A total order on floats that puts NaN last, so sorting never meets values that do not compare.
bool SortsBefore(float a, float b, bool descending)
{
    // Decided before the direction is looked at, so NaN goes last in a descending sort too. Two
    // NaN count as equal, which keeps this a valid ordering for std::stable_sort.
    if (std::isnan(a) || std::isnan(b))
        return !std::isnan(a) && std::isnan(b);
    return descending ? a > b : a < b;
}

// The items of a series or array variable; false for any other symbol.
bool VariableItems(CSymtabNode& node, float*& items, int& size)
{
    if (node.m_bArray && node.m_pElements != nullptr) {
        items = node.m_pElements.get();
        // The smaller of the two counts keeps every later access inside the allocated elements.
        // The pointer leads into the variable's own storage, so a sort changes the variable
        // itself.
        size = std::min(node.m_nElemCount, node.m_nCapacity);
        return true;
    }
    if (node.m_nValueType == VT_SERIES && node.m_pSeries != nullptr && node.m_pSeries->GetData() != nullptr) {
        items = node.m_pSeries->GetData();
        size = node.m_pSeries->GetSize();
        return true;
    }
    return false;
}

// SORT and SORTPOS over items a .. a + count - 1; returns count.
int SortVariable(float* items, int size, int id, bool descending, int a, long long wanted)
{
    // Cuts the range at the end of the variable: with size 10, a = 7 and 5 items wanted, 3 remain.
    // The sum is done in 64 bits because the wanted count can lie outside the int range.
    const long long count = std::min<long long>(wanted, static_cast<long long>(size) - a);
    // An empty or reversed range changes nothing and hands back its zero or negative count,
    // limited to what an int can hold.
    if (count <= 0)
        return static_cast<int>(std::max<long long>(count, -0x7FFFFFFFLL));
    float* from = items + a;
    if (id == FNC_SORT) {
        std::stable_sort(from, from + count, [descending](float x, float y) { return SortsBefore(x, y, descending); });
        return static_cast<int>(count);
    }
    std::vector<std::pair<float, int>> pairs;
    pairs.reserve(static_cast<size_t>(count));
    // Each value is paired with its 1-based position in the whole variable, not in the range: with
    // a = 2 the first pair gets 3.
    for (long long k = 0; k < count; ++k)
        pairs.emplace_back(from[k], static_cast<int>(a + 1 + k));
    std::stable_sort(pairs.begin(), pairs.end(),
                     [descending](const auto& x, const auto& y) { return SortsBefore(x.first, y.first, descending); });
    // The values are already copied into pairs, so the variable can be overwritten. Items outside
    // the range end up holding their own position: 5, 9, 7, 4 sorted ascending over the middle two
    // becomes 1, 3, 2, 4.
    for (int i = 0; i < size; ++i)
        items[i] = static_cast<float>(i + 1);
    for (long long k = 0; k < count; ++k)
        from[k] = static_cast<float>(pairs[static_cast<size_t>(k)].second);
    return static_cast<int>(count);
}

// STKINDI's "NAME.LINE(params)": formula and line names in upper case and the parameter text.
void SplitIndicatorName(std::string name, std::string& formula, std::string& line, std::string& params)
{
    // The parameter text is cut off before the dot is searched, so a dot inside it cannot split
    // the name: "KD.K(9.5)" gives KD, K and 9.5. Without a closing parenthesis nothing is cut, and
    // params stays as the caller passed it.
    const size_t open = name.find('(');
    const size_t close = open == std::string::npos ? open : name.find(')', open + 1);
    if (close != std::string::npos) {
        params = name.substr(open + 1, close - open - 1);
        name = name.substr(0, open);
    }
    const size_t dot = name.find('.');
    if (dot == std::string::npos) {
        formula = name;
        return;
    }
    formula = CFncLexer::UpperAscii(name.substr(0, dot));
    line = CFncLexer::UpperAscii(name.substr(dot + 1));
}

// The latest bar from `from` down to `to` whose condition truncates to non-zero; -1 when none.
int LatestMark(const CDataArray& cond, int from, int to)
{
    // Callers pass the first valid bar as the lower end, so bars before it are not read. A start
    // below that end gives -1 at once.
    for (int i = from; i >= to; --i) {
        if (TruncToInt(cond[i]) != 0)
            return i;
    }
    return -1;
}

// The price of a LINEVALUE point at bar at: a number, or the series there; false when the
// series has no valid value there.
bool PointPrice(const tagSTACK_SLOT& slot, int at, float& price)
{
    if (slot.nKind == VT_NUMBER) {
        price = slot.fValue;
        return true;
    }
    // A slot that is neither a number nor a series, such as text, leaves the pointer null and
    // counts as having no price.
    const CDataArray* s = slot.nKind == VT_SERIES ? slot.pSeries.get() : nullptr;
    if (s == nullptr || s->GetFirstValid() < 0 || s->GetFirstValid() > at || at >= s->GetSize())
        return false;
    price = (*s)[at];
    return true;
}

}  // namespace

// Serves each function in its own branch, and a branch that succeeds replaces the four arguments
// by one result. s1 is the first argument and lies deepest. The slots are references into the
// stack, so everything needed from them must be read before Pop.
void CFncRunner::CallFuncGroup4()
{
    if (GetUsedSlots() < 4) {
        m_nError = RUN_ERR_BAD_CODE;
        return;
    }
    const int id = m_nCurFuncId;
    tagSTACK_SLOT& s1 = SlotFromTop(3);
    tagSTACK_SLOT& s2 = SlotFromTop(2);
    tagSTACK_SLOT& s3 = SlotFromTop(1);
    tagSTACK_SLOT& s4 = SlotFromTop(0);

    if (id == FNC_SORT || id == FNC_SORTPOS) {
        int count = 0;
        const int symbol = IntArg(s1.fValue);
        float* items = nullptr;
        int size = 0;
        // The first argument carries the index of the variable's symbol, not its values. A wrong
        // kind, an index out of range or a symbol without items leaves the count at 0, which is
        // still pushed as the result.
        if ((s1.nKind == VT_NUMBER || s1.nKind == VT_ARRAY) && symbol >= 0 && symbol < GetSymbolCount()
            && VariableItems(*GetSymbol(symbol), items, size)) {
            // Formula positions start at 1 and are turned into offsets here; a start of 0 or less
            // means the first item. Positions 3 to 5 give a = 2, b = 4 and 3 items wanted.
            const int a = std::max(IntArg(SlotNumber(s3, m_nBarCount)) - 1, 0);
            const long long b = static_cast<long long>(IntArg(SlotNumber(s4, m_nBarCount))) - 1;
            const bool descending = TruncToInt(SlotNumber(s2, m_nBarCount)) != 0;
            count = SortVariable(items, size, id, descending, a, b - a + 1);
        }
        Pop(4);
        PushNumber(static_cast<float>(count));
        return;
    }
    if (id == FNC_SEQDATA || id == FNC_EVTHANDLE) {
        CallTableFunc4();
        return;
    }
    if (id == FNC_STKINDI) {
        std::string formula, line, params;
        SplitIndicatorName(s2.nKind == VT_TEXT ? s2.strText : std::string(), formula, line, params);
        const std::string label = s1.nKind == VT_TEXT ? s1.strText : std::string();
        const int kind = IntArg(SlotNumber(s3, m_nBarCount));
        const int period = IntArg(SlotNumber(s4, m_nBarCount) + 2.0f);
        // A negative first valid bar marks the array as empty, so values left from earlier use of
        // m_pWork do not pass for this call's result.
        m_pWork->SetFirstValid(-1);
        EvalFormulaRef(label, formula, line, params, kind, period);
        Pop(4);
        // After a failed evaluation the arguments are gone and no result takes their place;
        // m_nError tells the caller.
        if (m_nError == RUN_OK)
            PushSeries(m_pWork.get());
        return;
    }
    tagFNC_CALC calc = KernelBlock(*this, id);
    if (id == FNC_CORRTPL) {
        // Stays -1, meaning no result, unless every check below passes.
        int result = -1;
        const CDataArray* x = SlotSeries(*this, s2);
        const int column = IntArg(SlotNumber(s3, m_nBarCount));
        std::vector<float> pattern;
        const int f = x != nullptr ? x->GetFirstValid() : -1;
        if (f >= 0 && column >= 0 && column < kPatternColumns && s1.nKind == VT_TEXT
            && GetPatternColumn(s1.strText, column, pattern)) {
            const int length = static_cast<int>(std::min<size_t>(pattern.size(), 0x7FFFFFFF));
            if (length > 0 && length <= calc.nBarCount - f) {
                // The kernel gets the pattern through its output buffer. The length test above
                // ensures that the pattern is no longer than the stretch of valid bars.
                std::copy(pattern.begin(), pattern.end(), calc.pOut);
                // The number of places where the pattern fits into the valid bars: 100 bars, first
                // valid bar 10 and length 20 give 71. A wanted count outside 1 to this number is
                // replaced by it.
                const int most = calc.nBarCount - f - length + 1;
                const int wanted = IntArg(SlotNumber(s4, m_nBarCount));
                const float lengthArg = static_cast<float>(length);
                const float countArg = static_cast<float>(wanted < 1 || wanted > most ? most : wanted);
                calc.pX = x->GetData();
                calc.nFirst = f;
                // pY and pZ point at local variables here, so the kernel has to run inside this
                // block.
                calc.pY = &lengthArg;
                calc.pZ = &countArg;
                result = CalcSeriesNumNumKernel(&calc);
            }
        }
        PushKernelResult(*this, 4, result);
        return;
    }
    const CDataArray* args[4] = {SlotSeries(*this, s1), SlotSeries(*this, s2), SlotSeries(*this, s3),
                                 SlotSeries(*this, s4)};
    int result = -1;
    if (args[0] != nullptr && args[1] != nullptr && args[2] != nullptr && args[3] != nullptr) {
        calc.pX = args[0]->GetData();
        calc.pY = args[1]->GetData();
        calc.pZ = args[2]->GetData();
        calc.pW = args[3]->GetData();
        // The result can start only where all four series have values: first bars 0, 5, 3 and 9
        // give 9.
        calc.nFirst = std::max({args[0]->GetFirstValid(), args[1]->GetFirstValid(), args[2]->GetFirstValid(),
                                args[3]->GetFirstValid()});
        // The maximum alone would hide a series without valid values: -1, 5, 3 and 9 also give 9.
        // The minimum exposes it.
        const bool valid = std::min({args[0]->GetFirstValid(), args[1]->GetFirstValid(), args[2]->GetFirstValid(),
                                     args[3]->GetFirstValid()}) >= 0;
        result = valid ? CalcFourSeriesKernel(&calc) : -1;
    }
    PushKernelResult(*this, 4, result);
}

// Computes nothing: once five arguments are known to be there, the result passed on is -1 for
// whatever function id is current.
void CFncRunner::CallFuncGroup5()
{
    if (GetUsedSlots() < 5) {
        m_nError = RUN_ERR_BAD_CODE;
        return;
    }
    PushKernelResult(*this, 5, -1);
}

// Finds the later point first, then the earlier one before it, and writes the straight line
// through both up to the last bar. A missing point gives the result -1.
void CFncRunner::CallFuncGroup6()
{
    if (GetUsedSlots() < 6) {
        m_nError = RUN_ERR_BAD_CODE;
        return;
    }
    tagSTACK_SLOT& cond1 = SlotFromTop(5);
    tagSTACK_SLOT& price1 = SlotFromTop(4);
    tagSTACK_SLOT& cond2 = SlotFromTop(3);
    tagSTACK_SLOT& price2 = SlotFromTop(2);
    const bool expand = TruncToInt(SlotNumber(SlotFromTop(1), m_nBarCount)) != 0;
    const bool logScale = TruncToInt(SlotNumber(SlotFromTop(0), m_nBarCount)) != 0;
    tagFNC_CALC calc = KernelBlock(*this, m_nCurFuncId);
    const int last = calc.nBarCount - 1;
    const CDataArray* later = SlotSeries(*this, cond2);
    const CDataArray* earlier = SlotSeries(*this, cond1);
    int e = later != nullptr && later->GetFirstValid() >= 0 ? LatestMark(*later, last, later->GetFirstValid()) : -1;
    float f = 0.0f;
    // A logarithm needs a price above kFloatMin. When the price at the latest mark is unusable the
    // point is dropped; no older mark is tried.
    if (e >= 0 && (!PointPrice(price2, e, f) || (logScale && f <= kFloatMin)))
        e = -1;
    int h = -1;
    float p = 0.0f;
    // The earlier point is searched from bar e - 1 down, so e must be at least 1. This also keeps
    // h below e, so the span divided by later is never zero.
    if (earlier != nullptr && earlier->GetFirstValid() >= 0 && e >= 1) {
        h = LatestMark(*earlier, e - 1, earlier->GetFirstValid());
        if (h >= 0 && (!PointPrice(price1, h, p) || (logScale && p <= kFloatMin)))
            h = -1;
    }
    int result = -1;
    if (h >= 0 && e >= 0) {
        const int start = expand ? 0 : h;
        const float span = static_cast<float>(e - h);
        // With 10 at bar 4 and 16 at bar 7 the slope is 2, and bar 9 gets 10 + 5 * 2 = 20. On the
        // log scale equal steps are equal ratios: 10 and 40 two bars apart give 20 between them.
        const float slope = logScale ? (std::log(f) - std::log(p)) / span : (f - p) / span;
        for (int i = start; i <= last; ++i) {
            const float step = static_cast<float>(i - h) * slope;
            calc.pOut[i] = logScale ? std::exp(std::log(p) + step) : p + step;
        }
        // The first bar written serves as the result: 0 when the line is expanded to the left,
        // otherwise the bar of the earlier point.
        result = start;
    }
    PushKernelResult(*this, 6, result);
}
