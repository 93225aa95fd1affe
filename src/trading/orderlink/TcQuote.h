// tagTC_QUOTE: what the conditional-order engine learns of one quote change: the security, its
// code (a contract's quote label) and the three quote fields a price command compares, copied
// on the user-interface thread, so the engine never reads the security itself.
#pragma once

#include <string>

#include "BaseObject/StkArray.h"

struct tagTC_QUOTE {
    StkHandle stk;
    std::string code;
    float fLast = 0;   // field 7
    float fBuy1 = 0;   // field 28
    float fSell1 = 0;  // field 34

    // The copy of the given security's quote.
    static tagTC_QUOTE Of(const StkHandle& stk);
    // The field of that number; not a number for a field not copied.
    float Field(int dynaIndex) const;
};
