// The twelve two-operand operators of the language (OP_ADD .. OP_OR) on the two topmost stack
// slots: numbers, series and texts in every pairing. Pure functions over the slots given.
#pragma once

#include "Wfl/StackSlot.h"

// Combines left (the slot below the top) with right (the top) into left; the caller drops the
// right slot. barCount is the length of a run's series. Kinds no rule covers leave left as it
// was. Series of both slots may be exchanged, so every slot keeps owning one. A view operand
// (tagSTACK_SLOT::pView) is read in place; a result never goes into a view.
void CalcOperator(int code, tagSTACK_SLOT& left, tagSTACK_SLOT& right, int barCount);
