// COptionChainCalc: the options board's cells for every contract of every series: the quote
// kinds 1 to 10 read from the contract's quote, and the computed kinds 300 to 309 (implied
// volatility, theoretical price, the greeks, intrinsic and time value, yesterday's implied
// volatility) priced by the pricing model from the series' underlying, days to settlement and
// the product's rates. Quotes only mark what they change (an underlying its product's series, a
// contract itself); marked cells are computed once per board refresh period. Kinds 310 and 311
// and every value the model has none for are empty cells. A cell read against a contract or
// underlying price other than the one it was priced from is priced again first, so a row never
// shows a price beside values of an older one. The option data and the model must outlive it.
// User-interface thread only.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "BaseObject/StkArray.h"
#include "options/OptionsData.h"
#include "platform/base/WinTypes.h"

class COptionPricingModel;
struct tagOPTION_INPUTS;

// What every contract of a series is priced with.
struct tagOPTION_SERIES_INPUTS {
    int nPricing = OPTION_ON_SPOT;
    int nDays = 0;
    double dUnderlying = 0;      // last, else previous close
    double dPrevUnderlying = 0;  // previous close; 0 none
    double dRate = 0;
    double dDividend = 0;
    std::optional<double> volatility;  // the month's of the rates file
};

// The board's column kinds that are computed here.
enum EOptionCellKind : int {
    OPTION_CELL_IMPLIED_VOL = 300,
    OPTION_CELL_VALUE,
    OPTION_CELL_DELTA,
    OPTION_CELL_GAMMA,
    OPTION_CELL_THETA,
    OPTION_CELL_VEGA,
    OPTION_CELL_RHO,
    OPTION_CELL_INTRINSIC,
    OPTION_CELL_TIME_VALUE,
    OPTION_CELL_PREV_IMPLIED_VOL,
    OPTION_CELL_CRD,
    OPTION_CELL_INTERVAL_RETURN,
};

class COptionChainCalc {
public:
    using UnderlyingFinder = std::function<StkHandle(const std::string& label)>;

    // find: the security of a product's underlying label ("TFTXF1"); empty when there is none.
    COptionChainCalc(const COptionsData& options, const COptionPricingModel& model, UnderlyingFinder find);
    COptionChainCalc(const COptionChainCalc&) = delete;
    COptionChainCalc& operator=(const COptionChainCalc&) = delete;

    // A quote batch: marks what it changes, then refreshes.
    void OnQuotesChanged(const StkArray& changed);
    // An underlying marks its products' series, a contract that has cells itself.
    void Mark(const CStk& stk);
    // Computes the marked cells (and those of contracts not computed yet) unless the last
    // computation is younger than the board refresh period; the contracts computed.
    int Refresh();
    // The same whatever the period.
    int RefreshNow();

    // A cell's value; none for an empty cell (no quote, no value, a kind without a computation).
    std::optional<double> GetCellValue(const CStk& contract, int kind) const;
    // Its text: a quote kind as the quote lists show the field, a computed kind with the
    // contract's decimals; empty for an empty cell.
    std::string GetCellText(const CStk& contract, int kind) const;
    // The option calculator's inputs of a contract as its cells are priced: side, pricing form,
    // underlying price, days, rate, dividend and the month's volatility (else the contract's
    // implied one; else the volatility is left as it was). False when no priced series holds it.
    bool GetContractInputs(const CStk& contract, tagOPTION_INPUTS& inputs);
    // The security of an underlying label, as the cells find it; empty for none.
    StkHandle FindUnderlying(const std::string& label) const { return m_find ? m_find(label) : StkHandle(); }

private:
    using Cells = std::array<double, OPTION_CELL_CRD - OPTION_CELL_IMPLIED_VOL>;
    struct tagCONTRACT_CELLS {
        StkHandle stk;  // holds the contract while its cells are kept
        Cells values;
        // What the values were priced from (none for an unpriced series).
        std::optional<tagOPTION_SERIES_INPUTS> inputs;
        std::string strProduct;
        double dStrike = 0;
        bool bCall = true;
        float fLast = 0;
        float fPrevClose = 0;
    };

    void FollowRates();
    void FollowDay();
    void ResolveUnderlyings();
    const tagOPTION_PRODUCT_RATES* FindProduct(const std::string& product) const;
    // The series' contracts that need it computed; listed counts its contracts.
    int ComputeSeries(const COptionSeries& series, size_t& listed);
    void DropLeftContracts();
    bool SeriesInputs(const COptionSeries& series, tagOPTION_SERIES_INPUTS& inputs);
    int SettlementDays(const COptionSeries& series);
    Cells Compute(const tagOPTION_SERIES_INPUTS& inputs, double strike, bool call, const CStk& contract) const;
    void Price(tagCONTRACT_CELLS& cells, const tagOPTION_SERIES_INPUTS& inputs) const;
    // Prices the cells again when the contract's or the underlying's price moved since.
    void FollowPrices(tagCONTRACT_CELLS& cells) const;
    bool NeedsCompute(const std::string& product, const CStk* contract) const;

    const COptionsData& m_options;
    const COptionPricingModel& m_model;
    UnderlyingFinder m_find;

    std::shared_ptr<const OptionProductRates> m_pRates;
    std::map<std::string, StkHandle> m_underlyings;              // by product
    std::map<const CStk*, std::set<std::string>> m_productsOf;   // an underlying's products
    std::map<std::pair<std::string, int>, int> m_days;           // by product and month; -1 none
    int m_nToday = 0;                                            // yyyymmdd of the days kept
    // Read-time repricing keeps them true to the quotes, so reads may change them.
    mutable std::map<const CStk*, tagCONTRACT_CELLS> m_cells;

    bool m_bAllMarked = true;
    std::set<std::string> m_markedProducts;
    std::set<const CStk*> m_markedContracts;
    std::optional<ULONGLONG> m_lastCompute;
};
