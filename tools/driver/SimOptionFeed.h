// CSimOptionFeed: the simulated options market in the driver's wire records and files: the
// contracts' security list and quotes (raw prices in cents, price-format code 2, times in
// Taipei time), the option settings file "rates.xml" (code page 950) and the previous day's
// volumes "OP\prevol.txt", both as laid out in docs/formats/option-rates.md. Reads the model;
// one thread at a time.
#pragma once

#include <string>
#include <vector>

#include "SimClock.h"
#include "SimOptions.h"
#include "quotedriver/DriverPackets.h"

class CSimOptionFeed {
public:
    static constexpr int kPriceFormat = 2;
    static constexpr int kSettlementMonthsBack = 24;   // the dates cover the history the driver serves
    static constexpr int kSettlementMonthsAhead = 12;

    CSimOptionFeed(const CSimMarket& market, const CSimOptions& options) : m_market(market), m_options(options) {}

    // The contracts listed on a date, in the order of CSimOptions::Contracts.
    std::vector<tagV6_STK_INFO> StkList(int date) const;
    // The quotes of every contract of the time's date at that time.
    std::vector<tagV6_REPORT> Reports(const tagSIM_TIME& time) const;
    std::string RatesFile(int date) const;
    // One "code volume" line a contract of the date: its volume of the trading day before.
    std::string PrevVolumeFile(int date) const;

private:
    tagV6_STK_INFO StkInfo(const tagSIM_CONTRACT& contract, int date) const;
    tagV6_REPORT Report(const tagSIM_CONTRACT& contract, const tagSIM_TIME& time, int second,
                        const tagSIM_QUOTE& future) const;

    const CSimMarket& m_market;
    const CSimOptions& m_options;
};
