// The securities of the simulated Taiwanese market: listed (TW) and over-the-counter (TO)
// stocks, the TAIEX (TW 1A0001) and the near-month TAIEX future (TF TXF1), with the prices and
// volumes their walks start from. Prices are whole cents of NT$. A constant table.
#pragma once

#include <vector>

enum SimKind { SIM_STOCK, SIM_INDEX, SIM_FUTURE };

struct tagSIM_SECURITY {
    const char* market;     // two letters
    const char* code;
    const char* name;       // UTF-8
    const char* classText;  // the class of the security list
    SimKind kind;
    int nBasePrice;         // cents: where the daily walk starts and what it returns to
    int nDailyVolume;       // lots (1000 shares), contracts, or the index's market volume in lots
    double fVolatility;     // daily standard deviation of the log price
    int nFollows;           // the index of the security a future tracks; -1 for none
};

const std::vector<tagSIM_SECURITY>& GetSimSecurities();
// The market codes of the table, in table order.
const std::vector<const char*>& GetSimMarkets();
