// CCjInfo: one fill the order server reported, fifteen texts as it gives them (side, open/close
// and hedge as its display names). A value; a new one holds empty texts.
#pragma once

#include <string>

class CCjInfo {
public:
    std::string Htxh;           // order number
    std::string Jysdm;          // exchange code
    std::string Label;          // broker contract code
    std::string TouBaoName;     // speculation or hedge
    std::string BSName;         // buy or sell
    std::string OpenCloseName;  // open or close
    std::string Cjjg;           // fill price
    std::string Cjsl;           // lots
    std::string Jybm;           // trading code
    std::string SysNo;          // the exchange's order number
    std::string CjNo;           // fill number
    std::string CjTime;         // fill time
    std::string Day;            // "YYYYMMDD"
    std::string SXF;            // fee
    std::string JYF;            // other fees
};
