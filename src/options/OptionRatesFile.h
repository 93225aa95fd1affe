// COptionRatesFile: the contents of the option settings file "rates.xml" (docs/formats/
// option-rates.md): per product its underlying, pricing form, rate, dividend yield, volatility
// per contract month, spot days and settlement dates, and the products the options board lists
// with their reference securities. Parse keeps what it can use: unknown elements are ignored,
// an out-of-range value is dropped alone (and named in GetDropped), a product without a code
// is left out. Not thread-safe; the option data keeps parsed copies.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Clock.h"

namespace pugi {
class xml_node;
}

// What the pricing model is told of a product's options: its option type is this plus 0 for a
// call, 1 for a put.
enum EOptionPricing : int { OPTION_ON_SPOT = 0, OPTION_ON_FUTURES = 2 };

struct tagOPTION_PRODUCT_RATES {
    std::string strProduct;     // "TXO"
    std::string strUnderlying;  // label: market code and code, "TFTXF1"; empty when not given
    int nPricing = OPTION_ON_SPOT;
    double dRate = 0;           // yearly, percent
    double dDividend = 0;       // yearly continuous yield, percent
    int nSpotDays = 0;          // days from a trade to its settlement
    std::map<int, double> volatilities;  // contract month yyyymm -> yearly percent
    std::vector<int> settlementDates;    // yyyymmdd, ascending, each once

    // The month's volatility; false when the file gives none.
    bool FindVolatility(int month, double& volatility) const;
    // Local midnight of each settlement date, ascending.
    std::vector<time32_t> SettlementTimes() const;
};

struct tagOPTION_BOARD_PRODUCT {
    std::string strProduct;
    std::string strName;
    std::array<std::string, 3> aReferences;  // labels of the board's reference securities; empty: none
};

class COptionRatesFile {
public:
    // The file's bytes as read (code page 950 or UTF-8, with or without a declaration). False,
    // with the reason in GetError, when they are empty, are no XML, or have another root.
    bool Parse(std::string_view bytes);

    const std::vector<tagOPTION_PRODUCT_RATES>& GetProducts() const { return m_products; }
    const std::vector<tagOPTION_BOARD_PRODUCT>& GetBoardProducts() const { return m_board; }
    const std::string& GetError() const { return m_strError; }
    // The last Parse failed on empty bytes or bytes that are no XML (not on another root).
    bool IsDamaged() const { return m_bDamaged; }
    // One line per value or product left out: of the products' rates, of the board's list.
    const std::vector<std::string>& GetDropped() const { return m_dropped; }
    const std::vector<std::string>& GetBoardDropped() const { return m_boardDropped; }

private:
    void ReadProduct(const pugi::xml_node& node);
    void ReadBoardProduct(const pugi::xml_node& node);
    // An attribute's number within low..high into value; false when absent, and false with a
    // line in m_dropped when it is no number or out of range.
    bool ReadNumber(const pugi::xml_node& node, const char* name, double low, double high, const std::string& where,
                    double& value);

    std::vector<tagOPTION_PRODUCT_RATES> m_products;
    std::vector<tagOPTION_BOARD_PRODUCT> m_board;
    std::string m_strError;
    bool m_bDamaged = false;
    std::vector<std::string> m_dropped;
    std::vector<std::string> m_boardDropped;
};
