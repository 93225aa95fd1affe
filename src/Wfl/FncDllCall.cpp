// Formula DLL calls ("NAME@FUNCTION"(P1, ...)): the plug-in gets a record of our own with copies
// of the bars, the finance record and the ex-rights events, the arguments and the work series as
// its output.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "Wfl/FncEvalHelpers.h"
#include "Wfl/FncRunner.h"
#include "Wfl/FormulaDlls.h"
#include "Wfl/FormulaIdentity.h"
#include "Wfl/ValueType.h"
#include "platform/base/Clock.h"
#include "platform/base/CodePage.h"

// Bars, finance records and ex-rights events are copied with memcpy between the engine's types and
// the plug-in's, so sizes and field positions must agree.
static_assert(sizeof(tagFML_PLUGIN_BAR) == sizeof(tagHISDATA) && sizeof(tagFML_PLUGIN_BAR) == 32);
static_assert(offsetof(tagFML_PLUGIN_BAR, fAmount) == offsetof(tagHISDATA, fAmount));
static_assert(offsetof(tagFML_PLUGIN_BAR, wCounts) == offsetof(tagHISDATA, counts));
static_assert(sizeof(tagFML_PLUGIN_ARG) == 16);
// A plug-in reads the call record at fixed byte offsets; moving or resizing a field must stop the
// build here instead of shifting what the DLL sees. The offsets assume 8-byte pointers.
static_assert(offsetof(tagFML_PLUGIN_CALL, szUserName) == 8 && offsetof(tagFML_PLUGIN_CALL, szCode) == 40);
static_assert(offsetof(tagFML_PLUGIN_CALL, szName) == 56 && offsetof(tagFML_PLUGIN_CALL, nIndexFlag) == 88);
static_assert(offsetof(tagFML_PLUGIN_CALL, nArgCount) == 100 && offsetof(tagFML_PLUGIN_CALL, pBars) == 104);
static_assert(offsetof(tagFML_PLUGIN_CALL, pOut) == 112 && offsetof(tagFML_PLUGIN_CALL, nFirst) == 120);
static_assert(offsetof(tagFML_PLUGIN_CALL, pX) == 128 && offsetof(tagFML_PLUGIN_CALL, pArgs) == 160);
static_assert(offsetof(tagFML_PLUGIN_CALL, pFinance) == 168 && offsetof(tagFML_PLUGIN_CALL, pSplits) == 176);
static_assert(offsetof(tagFML_PLUGIN_CALL, nSplits) == 184 && sizeof(tagFML_PLUGIN_CALL) == 192);
static_assert(sizeof(tagFML_PLUGIN_FINANCE) == sizeof(tagFINANCE_DATA) && offsetof(tagFML_PLUGIN_FINANCE, fValue) == 4);
static_assert(sizeof(tagFML_PLUGIN_SPLIT) == sizeof(tagSPLITDATA) && sizeof(tagFML_PLUGIN_SPLIT) == 20);
static_assert(offsetof(tagFML_PLUGIN_SPLIT, fEmployeeShares) == offsetof(tagSPLITDATA, fEmployeeShares));
static_assert(offsetof(tagFML_PLUGIN_SPLIT, fCashDividend) == offsetof(tagSPLITDATA, fCashDividend));

namespace {

// What the record points into while the call runs.
struct tagPLUGIN_ARGS {
    std::vector<tagFML_PLUGIN_BAR> bars;
    std::vector<tagFML_PLUGIN_ARG> descs;
    std::vector<std::string> texts;     // the texts in code page 950
    // Growing the outer vector moves the inner ones, but their heap buffers stay where they are,
    // so pointers already handed out by SeriesValues remain valid.
    std::vector<std::vector<float>> padded;  // series shorter than the bars, lengthened
    // pX, pY, pZ and pW of the call record point into this array, so it must live as long as the
    // call.
    float numbers[4] = {};
    tagFML_PLUGIN_FINANCE finance{};
    std::vector<tagFML_PLUGIN_SPLIT> splits;
};

std::uint64_t AddressOf(const void* p)
{
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p));
}

// A copy of the bars, their times shifted forward by the time zone when the option asks so.
void CopyBars(tagPLUGIN_ARGS& a, const tagHISDATA* bars, int count, bool shiftTimes)
{
    // The resize zero-fills, so missing bars with a positive count still give the plug-in count
    // readable records.
    a.bars.resize(static_cast<size_t>(std::max(count, 0)));
    if (bars == nullptr || count <= 0)
        return;
    std::memcpy(a.bars.data(), bars, sizeof(tagHISDATA) * static_cast<size_t>(count));
    // Only the copy is shifted; the run's own bars keep their times.
    if (shiftTimes)
        ShiftRecordTimes(a.bars.data(), sizeof(tagFML_PLUGIN_BAR), count, GetTimeZoneHours(), true, false);
}

// The series' values for the bars: its own items when it covers them.
const float* SeriesValues(tagPLUGIN_ARGS& a, const CDataArray& series, int bars)
{
    // A long enough series is passed in place, without a copy, so it must stay alive until the
    // plug-in returns.
    if (series.GetData() != nullptr && series.GetSize() >= bars)
        return series.GetData();
    // A short series is extended with zeros: 80 items for 100 bars leave items 80..99 at 0. At
    // least one float is allocated, so the pointer is not null even without bars.
    std::vector<float>& copy = a.padded.emplace_back(static_cast<size_t>(std::max(bars, 1)), 0.0f);
    if (series.GetData() != nullptr)
        std::copy_n(series.GetData(), std::min(series.GetSize(), bars), copy.begin());
    return copy.data();
}

// nKind doubles as type code and index: a series stores its first valid index there, while texts
// and numbers store their own codes. A series slot without a series falls through to the number
// branch.
tagFML_PLUGIN_ARG Describe(tagPLUGIN_ARGS& a, const tagSTACK_SLOT& slot, int bars, size_t i)
{
    tagFML_PLUGIN_ARG d{};
    if (slot.nKind == VT_SERIES && slot.pSeries != nullptr) {
        d.nValue = AddressOf(SeriesValues(a, *slot.pSeries, bars));
        d.nKind = slot.pSeries->GetFirstValid();
    } else if (slot.nKind == VT_TEXT) {
        d.nValue = AddressOf(a.texts[i].c_str());
        d.nKind = FML_PLUGIN_ARG_TEXT;
    } else {
        const float number = SlotNumber(slot, bars);
        // The float's bit pattern is passed, not its converted value: 1.0f arrives as 0x3F800000
        // in the low 32 bits, with the upper half zero.
        std::uint32_t bits = 0;
        std::memcpy(&bits, &number, sizeof bits);
        d.nValue = bits;
        d.nKind = FML_PLUGIN_ARG_NUMBER;
    }
    return d;
}

// A returned first valid index outside the bars means no value.
int FirstWithin(int first, int bars)
{
    // With 100 bars, 0..99 pass unchanged, while 100 or -5 becomes -1.
    return first >= 0 && first < bars ? first : -1;
}

// The arguments, the deepest of the argc top slots first: their descriptors, argument 1 as a
// series or a number, arguments 2 .. 4 as numbers.
void DescribeArguments(tagPLUGIN_ARGS& a, CFncRunner& runner, int argc, tagFML_PLUGIN_CALL& call)
{
    const int bars = runner.GetBarCount();
    // All texts are stored before the first descriptor is made. Short strings can keep their
    // characters inside the string object, so a later push_back that reallocates the vector would
    // invalidate a c_str() already taken. An empty entry for each other argument keeps the text
    // index equal to the argument index.
    for (int i = 0; i < argc; ++i) {
        const tagSTACK_SLOT& slot = runner.SlotFromTop(argc - 1 - i);
        a.texts.push_back(slot.nKind == VT_TEXT ? Utf8ToCp950(slot.strText) : std::string());
    }
    // With argc 3, i = 0 reads slot 2 from the top, so descs[0] describes argument 1.
    for (int i = 0; i < argc; ++i)
        a.descs.push_back(Describe(a, runner.SlotFromTop(argc - 1 - i), bars, static_cast<size_t>(i)));
    const float** numberArgs[] = {&call.pX, &call.pY, &call.pZ, &call.pW};
    // Arguments past the fourth reach the plug-in through the descriptors alone; pointers for
    // absent arguments stay null from the zeroed record.
    for (int i = 0; i < std::min(argc, 4); ++i) {
        a.numbers[i] = SlotNumber(runner.SlotFromTop(argc - 1 - i), bars);
        *numberArgs[i] = &a.numbers[i];
    }
    call.nFirst = -1;
    // For a series, pX is redirected from the single number set above to the values, and nFirst
    // takes the first valid index. Otherwise nFirst stays -1.
    if (argc > 0 && a.descs[0].nKind != FML_PLUGIN_ARG_NUMBER && a.descs[0].nKind != FML_PLUGIN_ARG_TEXT) {
        call.pX = reinterpret_cast<const float*>(static_cast<std::uintptr_t>(a.descs[0].nValue));
        call.nFirst = a.descs[0].nKind;
    }
    call.nArgCount = std::max(argc, 0);
    // The address is taken once the vector has stopped growing.
    call.pArgs = a.descs.empty() ? nullptr : a.descs.data();
}

void DescribeSecurity(tagFML_PLUGIN_CALL& call, const CStk* stk, int indexFlag)
{
    WriteCp950Field(call.szUserName, GetFormulaIdentity().strUserName);
    // Without a security, code and name stay zeroed and pFinance stays null.
    if (stk != nullptr) {
        WriteCp950Field(call.szCode, stk->GetCode());
        WriteCp950Field(call.szName, stk->GetName());
    }
    call.nIndexFlag = indexFlag;
}

// Copies of the security's finance record and of the ex-rights events the run bound.
void DescribeFinance(tagPLUGIN_ARGS& a, tagFML_PLUGIN_CALL& call, const CStk* stk,
                     const std::vector<tagSPLITDATA>* splits)
{
    if (stk != nullptr) {
        // The finance record goes into the argument block because the local copy ends with this
        // scope, while pFinance is read during the call.
        const tagFINANCE_DATA finance = stk->CopyFinance();
        std::memcpy(&a.finance, &finance, sizeof a.finance);
        call.pFinance = &a.finance;
    }
    if (splits != nullptr && !splits->empty()) {
        a.splits.resize(splits->size());
        std::memcpy(a.splits.data(), splits->data(), sizeof(tagSPLITDATA) * splits->size());
        call.pSplits = a.splits.data();
        call.nSplits = static_cast<int32_t>(a.splits.size());
    }
}

}  // namespace

// Clears the work series first, so a DLL or function that can't be found leaves no result from an
// earlier step. Then it fills the record, calls the plug-in, which writes straight into the work
// series, and takes its return value as the first valid index.
void CFncRunner::CallDllFunc(const std::string& dll, const std::string& function, int argc)
{
    ClearWork();
    // Too few slots end the call before anything is popped.
    if (argc > 0 && !HasSlots(argc))
        return;
    const HMODULE module = LoadFormulaDll(dll);
    const FmlPluginFunction entry = module != nullptr ? FindFormulaDllFunction(module, function) : nullptr;
    if (entry != nullptr && m_pWork->GetData() != nullptr) {
        CFncDataProvider* data = Data();
        // Declared outside the try block and before the record, since the record points into it
        // until the entry returns.
        tagPLUGIN_ARGS a;
        CopyBars(a, m_pBars, m_nBarCount, data != nullptr && data->GetSettings().bDllShiftTimes);
        tagFML_PLUGIN_CALL call{};
        call.nSize = sizeof call;
        call.nVersion = FML_PLUGIN_VERSION;
        DescribeSecurity(call, m_spStk.get(), m_Calc.nIndexFlag);
        DescribeFinance(a, call, m_spStk.get(), m_spSplits.get());
        call.nPeriod = m_nPeriod;
        call.nBarCount = m_nBarCount;
        call.pBars = a.bars.data();
        call.pOut = m_pWork->GetData();
        DescribeArguments(a, *this, argc, call);
        int first = -1;
        try {
            first = entry(&call);
        } catch (...) {
            first = -1;  // the plug-in's failure gives no values; the formula goes on
        }
        m_pWork->SetFirstValid(FirstWithin(first, m_nBarCount));
    }
    // The arguments are popped even when the DLL wasn't found, which keeps the stack balanced, and
    // only after the call, because descriptors may point into the slots' series.
    Pop(std::max(argc, 0));
}
