// The fee of a trade from the program's fee table (CCommission) and the break-even price of a
// holding. Without a matching fee item the default buy and sell rates apply: those the program
// installs from the system options, 0 until then. User-interface thread only.
#pragma once

#include "BaseObject/StkArray.h"

// Percent rates for buys and for sells.
struct tagDEFAULT_FEE_RATES {
    float fBuy = 0;
    float fSell = 0;
};
using DefaultFeeRatesSource = tagDEFAULT_FEE_RATES (*)();
void SetDefaultFeeRatesSource(DefaultFeeRatesSource source);

// type: the transaction type, 2 buy, 3 sell.
float CalcTradeFee(const StkHandle& stk, float price, int quantity, int type);
// The price at which selling the holding recovers its cost and the selling fee; 0 for no shares.
float CalcBreakEvenPrice(const StkHandle& stk, float cost, int quantity);
