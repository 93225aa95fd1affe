// CTradeCalc: the investment calculator without its window: for a security, a buy and a sell
// price and a quantity, the round trip's amounts, its fees and tax from the program's fee table
// (CalcTradeFee, buy 2 and sell 3), its net profit and return, the least sell price that breaks
// even and the least that reaches a wanted return, both on the security's tick.
// User-interface thread (the fee table's).
#pragma once

#include "BaseObject/StkArray.h"

struct tagTRADE_INPUTS {
    double fBuyPrice = 0.0;
    double fSellPrice = 0.0;
    int nQuantity = 0;
    double fTargetReturn = 0.0;  // percent
};

// Amounts in the security's currency; NaN for a figure that has no value.
struct tagTRADE_FIGURES {
    double fBuyCost = 0.0;
    double fSellProceeds = 0.0;
    double fBuyFee = 0.0;
    double fSellFee = 0.0;  // with the tax
    double fNetProfit = 0.0;
    double fReturn = 0.0;  // percent of the buy cost with its fee
    double fBreakEven = 0.0;
    double fTargetPrice = 0.0;
};

class CTradeCalc {
public:
    // The largest quantity a field takes.
    static constexpr int kMaxQuantity = 1'000'000'000;
    // Sell prices are searched up to this many ticks.
    static constexpr double kMaxTicks = 1e12;

    void SetStock(StkHandle stk) { m_stk = std::move(stk); }
    const StkHandle& GetStock() const { return m_stk; }

    // One unit of the security's last price decimal (0.01 without a security).
    double GetTick() const;
    // What a new security starts with: 1 for a futures-like one, else 1,000 shares.
    int DefaultQuantity() const;

    tagTRADE_FIGURES Calc(const tagTRADE_INPUTS& in) const;
    // The return in percent of selling at the price what was bought as in says.
    double ReturnAt(const tagTRADE_INPUTS& in, double sellPrice) const;
    // The least tick price whose return reaches the target; NaN when none up to kMaxTicks does.
    double LeastSellPrice(const tagTRADE_INPUTS& in, double targetReturn) const;

private:
    double Fee(double price, int quantity, int type) const;
    // The tick count of price for the search: prices are ticks / TicksPerUnit().
    double TicksPerUnit() const;

    StkHandle m_stk;
};
