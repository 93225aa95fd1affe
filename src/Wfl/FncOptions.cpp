// OPTION .. IMV over numbers or series, and the investment-account functions.
#include <algorithm>
#include <cmath>

#include "BaseObject/Stk.h"
#include "Wfl/FncEvalHelpers.h"
#include "Wfl/FncIds.h"
#include "Wfl/FncRunner.h"
#include "Wfl/FncValues.h"
#include "Wfl/InvestAccounts.h"
#include "Wfl/OptionModel.h"
#include "Wfl/RunErrors.h"
#include "Wfl/ValueType.h"

namespace {

constexpr int kOptionArgs = 7;
constexpr size_t kMaxAccountCode = 12;

}  // namespace

// With T, P, X and V all plain numbers the seven arguments give one number. A single series among
// them switches to a value per bar, and the plain numbers are then read through series as well.
void CFncRunner::CallOptionFunc()
{
    if (GetUsedSlots() < kOptionArgs) {
        m_nError = RUN_ERR_BAD_CODE;
        return;
    }
    const int kind = m_nCurFuncId - FNC_OPTION;
    // The first argument lies deepest on the stack: arg(0) is SlotFromTop(6) and arg(6) is the top
    // slot.
    const auto arg = [this](int k) -> tagSTACK_SLOT& { return SlotFromTop(kOptionArgs - 1 - k); };
    m_pWork->SetFirstValid(-1);
    const int type = TruncToInt(SlotNumber(arg(0), m_nBarCount));
    const double rate = SlotNumber(arg(4), m_nBarCount);
    const double dividend = SlotNumber(arg(6), m_nBarCount);
    tagSTACK_SLOT* varying[4] = {&arg(1), &arg(2), &arg(3), &arg(5)};  // T, P, X, V
    if (std::all_of(std::begin(varying), std::end(varying), [](const tagSTACK_SLOT* s) { return s->nKind == VT_NUMBER; })) {
        const double value = CalcOptionValue(kind, type, TruncToInt(varying[0]->fValue), varying[1]->fValue,
                                             varying[2]->fValue, rate, varying[3]->fValue, dividend);
        // The pointers in varying refer to stack slots, so the value has to be worked out before
        // the slots are popped.
        Pop(kOptionArgs);
        PushNumber(static_cast<float>(value));
        return;
    }
    int start = 0;
    const CDataArray* series[4] = {};
    bool valid = true;
    for (int k = 0; k < 4; ++k) {
        const bool wasSeries = varying[k]->nKind == VT_SERIES;
        series[k] = SlotSeries(*this, *varying[k]);
        valid = valid && series[k] != nullptr && series[k]->GetFirstValid() >= 0;
        // Only arguments that came as series move the start: first valid indexes 4 and 9 give 9.
        // One invalid series makes the whole result invalid, passed on as -1 below.
        if (valid && wasSeries)
            start = std::max(start, series[k]->GetFirstValid());
    }
    tagFNC_CALC calc = KernelBlock(*this, m_nCurFuncId);
    if (valid && calc.pOut != nullptr) {
        for (int i = start; i < calc.nBarCount; ++i)
            calc.pOut[i] = static_cast<float>(CalcOptionValue(kind, type, TruncToInt((*series[0])[i]), (*series[1])[i],
                                                              (*series[2])[i], rate, (*series[3])[i], dividend));
    }
    PushKernelResult(*this, kOptionArgs, valid ? start : -1);
}

// Free margin overwrites its single slot with a number. The other functions read account, code and
// trade type from three slots and give a series.
void CFncRunner::CallIvsFunc()
{
    const int id = m_nCurFuncId;
    CInvestAccounts* accounts = GetInvestAccounts();
    if (id == FNC_FREEMARGIN) {
        if (!HasSlots(1))
            return;
        tagSTACK_SLOT& name = SlotFromTop(0);
        float funds = 0.0f;
        // The result is 0 without an accounts object, for a name that is not text, and when the
        // lookup fails.
        if (accounts == nullptr)
            NoteUnavailable(id);
        else if (name.nKind != VT_TEXT || !accounts->GetFreeMargin(name.strText, funds))
            funds = 0.0f;
        name.nKind = VT_NUMBER;
        name.fValue = funds;
        return;
    }
    if (!HasSlots(3))
        return;
    if (accounts == nullptr) {
        PushUnavailable(*this, id, 3);
        return;
    }
    const tagSTACK_SLOT& account = SlotFromTop(2);
    const tagSTACK_SLOT& code = SlotFromTop(1);
    const int tradeType = IntArg(SlotNumber(SlotFromTop(0), m_nBarCount));
    tagFNC_CALC calc = KernelBlock(*this, id);
    int first = -1;
    // A code that is not text counts as empty, and an empty code falls back to the label of
    // m_spStk when there is one. Text over 12 bytes leaves first at -1.
    const std::string text = code.nKind == VT_TEXT ? code.strText : std::string();
    if (account.nKind == VT_TEXT && m_pBars != nullptr && calc.pOut != nullptr && text.size() <= kMaxAccountCode) {
        const std::string label = text.empty() && m_spStk != nullptr ? m_spStk->GetStkLabel() : text;
        if (accounts->FillTradeSeries(account.strText, id - FNC_IVSBS, tradeType, label, m_pBars, m_nBarCount, m_nPeriod,
                                      calc.pOut))
            first = 0;
    }
    PushKernelResult(*this, 3, first);
}
