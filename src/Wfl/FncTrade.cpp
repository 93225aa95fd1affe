// The program-trading functions: the account values (0 in this program), the order records of
// TBUYK .. TBUYP, and the functions that leave their first argument or no value.
#include "Wfl/FncEvalHelpers.h"
#include "Wfl/FncRunner.h"
#include "Wfl/RunErrors.h"

namespace {

enum : int {
    FNC_TCANCEL = 57637, FNC_TCONFIRM = 57641, FNC_TDPRICE = 57642, FNC_TDVOL = 57643,
    FNC_TBUYK = 57633, FNC_TBUYP = 57636,
};

}  // namespace

void CFncRunner::CallTradeFunc()
{
    const int id = m_nCurFuncId;
    if (id >= FNC_TBUYK && id <= FNC_TBUYP) {
        CallDrawFunc();
        return;
    }
    switch (id) {
    case FNC_TCANCEL:
        if (HasSlots(4))
            Pop(3);
        return;
    case FNC_TCONFIRM:
        HasSlots(1);
        return;
    case FNC_TDPRICE:
    case FNC_TDVOL:
        if (HasSlots(3))
            PushKernelResult(*this, 3, -1);
        return;
    default:
        PushNumber(0.0f);
        return;
    }
}
