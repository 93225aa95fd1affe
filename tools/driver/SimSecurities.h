// The securities of the simulated Taiwanese market: listed (TW) and over-the-counter (TO)
// stocks, the TAIEX (TW 1A0001) and the near-month TAIEX future (TF TXF1), with the prices and
// volumes their walks start from, and the TAIEX options (OP TXO). Prices are whole cents of
// NT$. Constant tables.
#pragma once

#include <array>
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

// An option product of the simulated options market: calls and puts of the next contract
// months on strikes either side of its underlying future's previous close, priced from that
// future. Volatilities and rates in percent a year.
struct tagSIM_OPTION_PRODUCT {
    const char* market;           // two letters
    const char* code;             // the product's three letters
    const char* name;             // UTF-8, the board's name of the product
    const char* contractName;     // UTF-8, the head of each contract's name
    const char* classText;
    const char* underlying;       // label of the future of GetSimSecurities(): market and code
    std::array<const char*, 3> references;  // the board's reference securities (labels); empty: none
    int nMonths;                  // contract months listed
    int nStrikeStep;              // points between strikes
    int nStrikesEachSide;
    double fRate;
    double fVolatility;           // at the money, the nearest month
    double fVolatilityStep;       // added for each later month
    double fSmile;                // added per unit of the squared log of strike over underlying
    int nAtmVolume;               // contracts a day at the money, the nearest month
    int nAtmOpenInterest;
};

const std::vector<tagSIM_OPTION_PRODUCT>& GetSimOptionProducts();
