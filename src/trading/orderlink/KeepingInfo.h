// CKeepingInfo: one position (one contract of one account) as the order server reports it; the
// row with empty codes is the account's totals. A value; a new one holds no lots and has never
// had its closable lots set.
#pragma once

#include <string>

class CKeepingInfo {
public:
    bool IsTotalsRow() const { return Jysdm.empty() && Label.empty(); }

    std::string Jysdm;  // exchange code
    std::string Jysmc;  // exchange name
    std::string Label;  // broker contract code
    int TouBao = 0;     // speculation or hedge code
    int BuyPos = 0;     // long lots
    int SellPos = 0;    // short lots
    double BuyJunJia = 0;   // average price of the long lots
    double SellJunJia = 0;  // of the short lots
    double BuyDNL = 0;
    double SellDNL = 0;
    double ZXJ = 0;     // latest price
    std::string TouBaoName;
    double DNL = 0;
    std::string Jybm;   // trading code
    int TodayBuyPos = 0;   // long lots opened today
    int TodaySellPos = 0;  // short lots opened today
    int sellClosable = 0;
    int buyClosable = 0;
    int sellClosableToday = 0;
    int buyClosableToday = 0;
    bool buySeen = false;  // the side was in the last positions answer
    bool sellSeen = false;
    bool buyClosableUnknown = true;
    bool sellClosableUnknown = true;
};
