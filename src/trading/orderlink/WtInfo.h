// CWtInfo: one order: as the order server reports it (texts, the side, open/close and hedge
// codes as their first character "0", "1", ...), or as an order box entry, whose BS and
// OpenClose are the numbers 0 and 1. A value; a new one holds empty texts and no state.
#pragma once

#include <cstdint>
#include <string>

class CWtInfo {
public:
    std::string Jysdm;          // exchange code
    std::string Htxh;           // order number; an order box entry's running number
    std::string Label;          // broker contract code
    std::string Name;           // contract name
    int Stat = 0;               // state letter
    std::string StatName;
    char BS = 0;                // side
    std::string BSName;
    char OpenClose = 0;
    std::string OpenCloseName;
    char TouBao = 0;            // speculation or hedge
    std::string TouBaoName;
    std::string Wtsl;           // lots ordered
    std::string Wtjg;           // order price
    std::string Cjsl;           // lots filled so far
    std::string Cjjg;           // average fill price
    std::string SysNo;          // the exchange's order number
    std::string Jybm;           // trading code
    std::string Jysmc;          // exchange name
    std::string WtTime;         // order time
    std::string SendTime;
    std::string DelTime;        // cancel time
    std::string XW;
    float StopPrice = 0;         // an order box entry's stop-loss and take-profit prices
    float ProfitPrice = 0;
    std::uint32_t sentTick = 0;  // tick count when it was sent
    std::uint16_t serial = 0;    // serial number of its place-order request
};
