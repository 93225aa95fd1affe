// CSimOptions: the simulated options market as pure functions of the market's seed. On each
// trading date a product lists calls and puts of its next contract months (a month trades up
// to its settlement day, the third Wednesday) on strikes either side of its future's previous
// close. A contract is priced from the future's price of the moment by the program's option
// model (the futures form, the month's volatility with a smile), on the exchange's tick grid;
// its volume follows the future's through the session and shrinks away from the money; its
// open interest moves from the day before's towards the day's. Prices are whole cents,
// seconds count from the futures session's open. Reads the market; one thread at a time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SimMarket.h"

struct tagSIM_CONTRACT {
    int nProduct = 0;         // row of GetSimOptionProducts()
    std::string strCode;      // "TXO22000E4"
    std::string strName;      // UTF-8
    int nStrike = 0;          // points
    int nMonth = 0;           // yyyymm
    int nMonthIndex = 0;      // 0 the nearest listed month
    int nSettlement = 0;      // yyyymmdd
    bool bCall = false;
    double fMoneyness = 0;    // log of the strike over the future's previous close
};

class CSimOptions {
public:
    CSimOptions(const CSimMarket& market, std::uint64_t seed) : m_market(market), m_seed(seed) {}

    // The settlement day of a contract month: its third Wednesday (the simulation has no holidays).
    static int SettlementDate(int yyyymm);
    // The months a date lists, nearest first.
    static std::vector<int> ListedMonths(int date, int count);
    // The price step at a price.
    static int Tick(int cents);

    // The contracts of every product on a date: month by month, strikes ascending, the call
    // before the put.
    std::vector<tagSIM_CONTRACT> Contracts(int date) const;
    // The row of the product's future in the market.
    int UnderlyingOf(const tagSIM_CONTRACT& contract) const;
    // The yearly volatility the contract is priced with, percent.
    double Volatility(const tagSIM_CONTRACT& contract) const;
    // The contract's worth on a date with the future at a price, on the tick grid; at least one step.
    int Value(const tagSIM_CONTRACT& contract, int date, int futureCents) const;
    // The worth at the future's close of the trading day before.
    int PrevClose(const tagSIM_CONTRACT& contract, int date) const;
    std::int64_t DayVolume(const tagSIM_CONTRACT& contract, int date) const;
    int OpenInterest(const tagSIM_CONTRACT& contract, int date) const;
    // The contract at a second of the session, given the future's quote of that second.
    tagSIM_QUOTE QuoteAt(const tagSIM_CONTRACT& contract, int date, int second, const tagSIM_QUOTE& future) const;

private:
    const CSimMarket& m_market;
    std::uint64_t m_seed;
};
