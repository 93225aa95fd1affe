// The built-in functions of three arguments: COLORRGB, SENDMAIL and the scalar IF here, the
// others through the series kernels.
#include <algorithm>
#include <cmath>
#include <string>

#include "Wfl/FormulaMailer.h"
#include "Wfl/FncEvalHelpers.h"
#include "Wfl/FncIds.h"
#include "Wfl/FncRunner.h"
#include "Wfl/FncValues.h"
#include "Wfl/KernelConst.h"
#include "Wfl/RunErrors.h"
#include "Wfl/SeriesKernels.h"

namespace {

// A plain number sets off a mail only when its magnitude exceeds this, so float remnants near 0 do
// not count.
constexpr float kMailThreshold = 0.00001f;

bool IsEventFunction(int id)
{
    return id == FNC_GRTSCH || id == FNC_STKHANDLE || id == FNC_DIVDISX || id == FNC_TWECON || id == FNC_USECON;
}

bool UsesThreeSeries(int id)
{
    // For these the second and third arguments are read bar by bar; the other series functions
    // reduce at least the third to one number.
    return id == FNC_IF || id == FNC_TMA || id == FNC_LONGCROSS || id == FNC_BETWEEN || id == FNC_RANGE
           || id == FNC_LAST;
}

bool UsesPairKernel(int id)
{
    return id == FNC_RELATE || id == FNC_COVAR || id == FNC_BETA2 || id == FNC_GANZHI;
}

// An argument of COLORRGB: a number truncated, a series' item at the last bar truncated (0
// without a valid item); only its low byte counts.
int ColourByte(const tagSTACK_SLOT& slot, int barCount)
{
    if (slot.nKind == VT_SERIES) {
        const float v = SlotNumber(slot, barCount);
        return v == kNoValue ? 0 : TruncToInt(v) & 0xFF;
    }
    // The mask wraps instead of clamping: 300 gives 44 and -1 gives 255.
    return slot.nKind == VT_TEXT ? 0 : TruncToInt(slot.fValue) & 0xFF;
}

bool MailConditionHolds(const tagSTACK_SLOT& cond, int barCount)
{
    if (cond.nKind == VT_SERIES) {
        const float v = SlotNumber(cond, barCount);
        // A series item is truncated first, so 0.5 at the last bar does not hold, whereas the
        // plain number 0.5 does.
        return v != kNoValue && TruncToInt(v) != 0;
    }
    return cond.nKind != VT_TEXT && std::fabs(cond.fValue) > kMailThreshold;
}

}  // namespace

// The last argument is on top of the stack. Functions with effects or tables of their own are
// handled first, then calls of three numbers, then the scalar IF; the rest is routed by how many
// of its arguments must stay series.
void CFncRunner::CallFuncGroup3()
{
    if (GetUsedSlots() < 3) {
        m_nError = RUN_ERR_BAD_CODE;
        return;
    }
    const int id = m_nCurFuncId;
    tagSTACK_SLOT& first = SlotFromTop(2);
    tagSTACK_SLOT& second = SlotFromTop(1);
    tagSTACK_SLOT& third = SlotFromTop(0);

    if (id == FNC_COLORRGB) {
        // The first argument fills the low byte: 255, 128, 0 gives 255 + 128 * 256 = 33023. The
        // largest value is 16777215, which a float still holds exactly.
        const int value = ColourByte(first, m_nBarCount) + ColourByte(second, m_nBarCount) * 256
                          + ColourByte(third, m_nBarCount) * 65536;
        Pop(3);
        PushNumber(static_cast<float>(value));
        return;
    }
    if (id == FNC_SENDMAIL) {
        CFormulaMailer* mailer = GetFormulaMailer();
        const bool on = mailer != nullptr && mailer->IsFormulaMailOn();
        if (on && MailConditionHolds(first, m_nBarCount)) {
            // The mail carries the time of the last bar, or 0 when there are no bars.
            const time32_t barTime = m_pBars != nullptr && m_nBarCount > 0 ? m_pBars[m_nBarCount - 1].time : 0;
            mailer->SendFormulaMail(second.strText, third.strText, m_spStk, m_spFormula.get(), barTime, m_nPeriod);
        }
        Pop(3);
        // The result says whether mailing is switched on, not whether the condition held or a mail
        // went out.
        PushNumber(on ? 1.0f : 0.0f);
        return;
    }
    if (IsEventFunction(id)) {
        CallTableFunc3();
        return;
    }
    // Left for its first reader, which may run it beside another smoothing.
    if (id == FNC_SMA && second.nKind == VT_NUMBER && third.nKind == VT_NUMBER
        && DeferSmoothing(2, true, IntArg(second.fValue), IntArg(third.fValue)))
        return;
    tagFNC_CALC calc = KernelBlock(*this, id);
    const bool numbers = first.nKind == VT_NUMBER && second.nKind == VT_NUMBER && third.nKind == VT_NUMBER;
    // IF and LAST are kept out: IF of three numbers picks its value further down, and LAST goes to
    // the three series kernel even with plain numbers.
    if (numbers && id != FNC_IF && id != FNC_LAST) {
        if (id == FNC_BETWEEN || id == FNC_RANGE) {
            // The numbers are copied because the slots are popped before the result is pushed.
            const float a = first.fValue, b = second.fValue, c = third.fValue;
            // Both limits are exclusive. RANGE wants the lower limit second; BETWEEN takes the
            // limits in either order, so 5 with limits 8 and 2 gives 1 for BETWEEN and 0 for
            // RANGE.
            const bool inside = (b < a && a < c) || (id == FNC_BETWEEN && c < a && a < b);
            Pop(3);
            PushNumber(inside ? 1.0f : 0.0f);
            return;
        }
        calc.pX = &first.fValue;
        calc.pY = &second.fValue;
        calc.pZ = &third.fValue;
        PushKernelResult(*this, 3, CalcThreeNumKernel(&calc));
        return;
    }
    const CDataArray* x = SlotSeries(*this, first);
    // A text cannot be an item of a series, so one text branch makes the whole IF a single choice.
    // Without texts, one series among the arguments sends IF to the kernel, which decides bar by
    // bar.
    if (id == FNC_IF && (second.nKind == VT_TEXT || third.nKind == VT_TEXT || numbers)) {
        // A series condition is reduced to one number here, so one item decides for the whole run.
        const float c = x != nullptr ? SlotNumber(first, m_nBarCount) : kNoValue;
        tagSTACK_SLOT& chosen = IsTrueItem(c) ? second : third;
        Pop(3);
        if (chosen.nKind == VT_TEXT)
            PushText(std::string(chosen.strText));
        else if (chosen.nKind == VT_SERIES)
            PushSeries(chosen.pSeries.get());
        else
            PushNumber(chosen.fValue);
        return;
    }
    int result = -1;
    if (x != nullptr) {
        calc.pX = x->GetData();
        calc.nFirst = x->GetFirstValid();
        if (UsesThreeSeries(id)) {
            const CDataArray* y = SlotSeries(*this, second);
            const CDataArray* z = SlotSeries(*this, third);
            if (y != nullptr && z != nullptr) {
                calc.pY = y->GetData();
                calc.nFirstY = y->GetFirstValid();
                calc.pZ = z->GetData();
                calc.nFirstZ = z->GetFirstValid();
                result = CalcThreeSeriesKernel(&calc);
            }
        } else if (UsesPairKernel(id)) {
            const CDataArray* y = SlotSeries(*this, second);
            const float n = SlotNumber(third, m_nBarCount);
            if (y != nullptr) {
                // The pair kernel gets a single start, so it must be the later one: series valid
                // from 5 and from 12 start at 12.
                calc.nFirst = std::max(calc.nFirst, y->GetFirstValid());
                calc.pY = y->GetData();
                calc.pZ = &n;
                result = CalcPairKernel(&calc);
            }
        } else {
            // A series given as second or third argument counts as one number for all bars. The
            // kernel gets the addresses of these locals, so they must live until it returns.
            const float n = SlotNumber(second, m_nBarCount);
            const float m = SlotNumber(third, m_nBarCount);
            calc.pY = &n;
            calc.pZ = &m;
            result = CalcSeriesNumNumKernel(&calc);
        }
    }
    // Still -1 when an argument could not be read as the series it had to be.
    PushKernelResult(*this, 3, result);
}
