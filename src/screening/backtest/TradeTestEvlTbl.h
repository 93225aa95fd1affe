// CTradeTestEvlTbl: the best parameter values per security that the parameter guide offers
// after a run, for one formula (borrowed): one summary record each, the combined one without
// a security. Save writes them as the formula's "OPM" file in the parameter folder
// (docs/formats/backtest.md). No copies.
#pragma once

#include <string>
#include <vector>

#include "screening/backtest/TradeTestRecords.h"

class CFormula;

class CTradeTestEvlTbl {
public:
    explicit CTradeTestEvlTbl(CFormula* formula) : m_pFormula(formula) {}
    virtual ~CTradeTestEvlTbl() = default;
    CTradeTestEvlTbl(const CTradeTestEvlTbl&) = delete;
    CTradeTestEvlTbl& operator=(const CTradeTestEvlTbl&) = delete;

    // "<parameter folder><formula key>.OPM", the key made fit for a file name.
    std::string GetPath() const;
    // 0 without a record or a formula, or when the file could not be written.
    int Save();

    CFormula* m_pFormula;
    std::vector<SYSTRADE_EVL_ABS> m_aRecords;
};
