/*
 * Turns stack slots into what a calculation reads (a series, one number or a per-bar pointer) and
 * brings its result back to the stack. KernelBlock points the output at the runner's work series,
 * the kernel writes there, and PushKernelResult sets the first valid index, pops the arguments and
 * pushes that series. Both steps share the one work series, so nothing else may write to it in
 * between.
 */
#include "Wfl/FncEvalHelpers.h"

#include <mutex>
#include <set>
#include <string>

#include "Wfl/InnerFncInfo.h"
#include "Wfl/ValueType.h"
#include "foundation/DebugOutput.h"

CDataArray* SlotSeries(CFncRunner& runner, tagSTACK_SLOT& slot)
{
    if (slot.nKind == VT_NUMBER)
        runner.NumberToSeries(slot);
    // A series shorter than the bar count is refused too, so a caller may index the result up to
    // the last bar.
    if (slot.nKind != VT_SERIES || slot.pSeries == nullptr || slot.pSeries->GetData() == nullptr
        || slot.pSeries->GetSize() < runner.GetBarCount())
        return nullptr;
    return slot.pSeries.get();
}

float SlotNumber(const tagSTACK_SLOT& slot, int barCount)
{
    if (slot.nKind == VT_SERIES) {
        const CDataArray* s = slot.pSeries.get();
        const int last = barCount - 1;
        // With 5 bars the item read is index 4, so a series first valid at 5, or one of 4 items,
        // gives kNoValue.
        if (s == nullptr || s->GetFirstValid() < 0 || last < s->GetFirstValid() || last >= s->GetSize())
            return kNoValue;
        return (*s)[last];
    }
    return slot.nKind == VT_TEXT ? kNoValue : slot.fValue;
}

bool PerBarArgument(const tagSTACK_SLOT& slot, int barCount, const float*& values, int& first)
{
    if (slot.nKind == VT_SERIES && slot.pSeries != nullptr && slot.pSeries->GetSize() >= barCount) {
        values = slot.pSeries->GetData();
        first = slot.pSeries->GetFirstValid();
        return true;
    }
    if (slot.nKind != VT_NUMBER)
        return false;
    // The pointer leads into the slot itself: it covers a single float, not one per bar, and ends
    // with the slot. first keeps the caller's value.
    values = &slot.fValue;
    return true;
}

tagFNC_CALC KernelBlock(CFncRunner& runner, int funcId)
{
    CDataArray& work = *runner.GetWork();
    if (work.GetSize() != runner.GetBarCount())
        work.SetSize(runner.GetBarCount(), -1);
    work.SetFirstValid(-1);
    tagFNC_CALC calc;
    // Without output data the bar count is 0, so a kernel that loops over nBarCount writes
    // nothing.
    calc.nBarCount = work.GetData() != nullptr ? runner.GetBarCount() : 0;
    calc.pBars = runner.GetBars();
    calc.nPeriod = runner.GetPeriod();
    calc.spStk = runner.GetStock();
    calc.nFuncId = funcId;
    calc.pOut = work.GetData();
    return calc;
}

void PushKernelResult(CFncRunner& runner, int count, int first)
{
    CDataArray& work = *runner.GetWork();
    work.SetFirstValid(first >= 0 && first < work.GetSize() ? first : -1);
    runner.Pop(count);
    runner.PushSeries(&work);
}

void NoteUnavailable(int funcId)
{
    static std::mutex lock;
    static std::set<int> reported;
    std::lock_guard<std::mutex> guard(lock);
    if (reported.insert(funcId).second)
        OutputDebugLine("formula function " + g_InnerFncInfo.GetName(funcId) + " is not available yet");
}

void PushUnavailable(CFncRunner& runner, int funcId, int count)
{
    NoteUnavailable(funcId);
    runner.GetWork()->SetFirstValid(-1);
    runner.Pop(count);
    runner.PushSeries(runner.GetWork());
}
