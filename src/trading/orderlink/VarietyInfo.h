// CVarietyInfo: one tradable contract of the order server's contract list, a row of table
// varietyInfo of tc.db. The broker names it by Label, the quote side by wispLabel; the list of
// the trading data is kept in ascending byte order of wispLabel. A value.
#pragma once

#include <string>
#include <vector>

class CVarietyInfo {
public:
    // Files the contract before the first one whose quote label is not below its own, so of
    // equal labels the one filed last comes first.
    static void InsertByQuoteLabel(std::vector<CVarietyInfo>& list, const CVarietyInfo& contract);

    std::string Label;      // broker contract code
    std::string Jysdm;      // exchange code
    std::string Jysmc;      // exchange name
    std::string Name;
    int Unit = 0;           // units per lot
    double Touji = 0;       // margin figure of a speculative position
    double Baozhi = 0;      // margin figure of a hedge position
    int LastDate = 0;       // last trading date, as the server gives it
    std::string wispLabel;  // quote label
};
