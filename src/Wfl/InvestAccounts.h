// CInvestAccounts: the investment account book as IVSBS, IVSPRICE, IVSVOL and FREEMARGIN read
// it. The program installs the book at start-up, before any formula runs; without one those
// functions give 0 or no value. Calls may come from any thread that runs formulas.
#pragma once

#include <string>

#include "BaseObject/HisData.h"

class CInvestAccounts {
public:
    virtual ~CInvestAccounts() = default;
    // The account's available funds; false when there is no account of that name.
    virtual bool GetFreeMargin(const std::string& account, float& funds) = 0;
    // Zeroes count items of out and writes, on the bar (of the period kind `cycle`) of each
    // buy or sell of the code (any code when empty) and trade type (0 any, 1 long buy, 2 long
    // sell, 3 short buy, 4 short sell), 1 (kind 0), the trade price (1) or the volume (2).
    // False when no trade matched or there is no account of that name.
    virtual bool FillTradeSeries(const std::string& account, int kind, int tradeType, const std::string& code,
                                 const tagHISDATA* bars, int count, int cycle, float* out) = 0;
};

void SetInvestAccounts(CInvestAccounts* accounts);
CInvestAccounts* GetInvestAccounts();
