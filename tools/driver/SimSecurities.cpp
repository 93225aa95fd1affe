/*
 * Keeps the simulated market's starting data in tables built once, on first use, and handed out by
 * const reference, so callers share one copy. The market codes are derived from the security
 * table, so a row with a new market brings its code along. Rows refer to one another in two ways:
 * a future by row number, an option product by labels that join market and code. Both kinds of
 * reference must be kept in step when rows are moved or renamed.
 */
#include "SimSecurities.h"

#include <cstring>

namespace {

// Counted from zero: the 35 TW stocks take rows 0 to 34. Adding or removing a row above the index
// shifts it, and this number has to change with it or the future follows another security.
constexpr int kIndex = 35;  // the TAIEX's row below

}  // namespace

const std::vector<tagSIM_SECURITY>& GetSimSecurities()
{
    // In the first row 100000 cents are NT$1,000.00, 30000 lots are 30 million shares, and 0.018
    // is a deviation of about 1.8 % a day.
    static const std::vector<tagSIM_SECURITY> securities = {
        {"TW", "2330", "台積電", "1", SIM_STOCK, 100000, 30000, 0.018, -1},
        {"TW", "2317", "鴻海", "1", SIM_STOCK, 18000, 40000, 0.020, -1},
        {"TW", "2454", "聯發科", "1", SIM_STOCK, 130000, 5000, 0.022, -1},
        {"TW", "2412", "中華電", "1", SIM_STOCK, 12500, 8000, 0.007, -1},
        {"TW", "2882", "國泰金", "1", SIM_STOCK, 6500, 25000, 0.014, -1},
        {"TW", "1301", "台塑", "1", SIM_STOCK, 4500, 12000, 0.015, -1},
        {"TW", "2303", "聯電", "1", SIM_STOCK, 4800, 45000, 0.019, -1},
        {"TW", "2308", "台達電", "1", SIM_STOCK, 38000, 7000, 0.020, -1},
        {"TW", "2881", "富邦金", "1", SIM_STOCK, 8500, 20000, 0.014, -1},
        {"TW", "2891", "中信金", "1", SIM_STOCK, 3800, 35000, 0.012, -1},
        {"TW", "2886", "兆豐金", "1", SIM_STOCK, 4000, 15000, 0.010, -1},
        {"TW", "2884", "玉山金", "1", SIM_STOCK, 2800, 30000, 0.010, -1},
        {"TW", "1303", "南亞", "1", SIM_STOCK, 4000, 15000, 0.016, -1},
        {"TW", "1326", "台化", "1", SIM_STOCK, 3500, 9000, 0.015, -1},
        {"TW", "2002", "中鋼", "1", SIM_STOCK, 2200, 30000, 0.012, -1},
        {"TW", "2207", "和泰車", "1", SIM_STOCK, 60000, 800, 0.015, -1},
        {"TW", "2382", "廣達", "1", SIM_STOCK, 28000, 20000, 0.025, -1},
        {"TW", "2357", "華碩", "1", SIM_STOCK, 55000, 3000, 0.018, -1},
        {"TW", "3711", "日月光投控", "1", SIM_STOCK, 16000, 10000, 0.018, -1},
        {"TW", "2603", "長榮", "1", SIM_STOCK, 20000, 25000, 0.024, -1},
        {"TW", "2609", "陽明", "1", SIM_STOCK, 6500, 30000, 0.025, -1},
        {"TW", "2615", "萬海", "1", SIM_STOCK, 8000, 20000, 0.025, -1},
        {"TW", "2912", "統一超", "1", SIM_STOCK, 26000, 1500, 0.010, -1},
        {"TW", "1216", "統一", "1", SIM_STOCK, 8000, 8000, 0.010, -1},
        {"TW", "2395", "研華", "1", SIM_STOCK, 35000, 1000, 0.015, -1},
        {"TW", "3008", "大立光", "1", SIM_STOCK, 240000, 600, 0.022, -1},
        {"TW", "2379", "瑞昱", "1", SIM_STOCK, 52000, 3000, 0.020, -1},
        {"TW", "3034", "聯詠", "1", SIM_STOCK, 48000, 3000, 0.020, -1},
        {"TW", "2327", "國巨", "1", SIM_STOCK, 56000, 4000, 0.022, -1},
        {"TW", "6505", "台塑化", "1", SIM_STOCK, 4500, 5000, 0.012, -1},
        {"TW", "5880", "合庫金", "1", SIM_STOCK, 2700, 15000, 0.008, -1},
        {"TW", "2892", "第一金", "1", SIM_STOCK, 2800, 15000, 0.008, -1},
        {"TW", "4904", "遠傳", "1", SIM_STOCK, 8500, 5000, 0.008, -1},
        {"TW", "3045", "台灣大", "1", SIM_STOCK, 11000, 5000, 0.008, -1},
        {"TW", "2880", "華南金", "1", SIM_STOCK, 2500, 15000, 0.008, -1},
        {"TW", "1A0001", "加權指數", "0", SIM_INDEX, 2200000, 6000000, 0.011, -1},
        {"TO", "6488", "環球晶", "1", SIM_STOCK, 45000, 3000, 0.024, -1},
        {"TO", "5347", "世界", "1", SIM_STOCK, 10000, 15000, 0.022, -1},
        {"TO", "8299", "群聯", "1", SIM_STOCK, 50000, 3000, 0.026, -1},
        {"TO", "3105", "穩懋", "1", SIM_STOCK, 11000, 8000, 0.025, -1},
        {"TO", "6547", "高端疫苗", "1", SIM_STOCK, 4000, 10000, 0.030, -1},
        {"TF", "TXF1", "台指期", "1", SIM_FUTURE, 2200000, 100000, 0.011, kIndex},
    };
    return securities;
}

const std::vector<const char*>& GetSimMarkets()
{
    // Yields TW, TO, TF. OP is absent because the options stand in a table of their own. Codes are
    // compared by content, since equal string literals need not share an address.
    static const std::vector<const char*> markets = [] {
        std::vector<const char*> codes;
        for (const auto& security : GetSimSecurities()) {
            bool known = false;
            for (const char* code : codes)
                known = known || std::strcmp(code, security.market) == 0;
            // Only the pointer is kept; it refers to a string literal, which outlives the vector.
            if (!known)
                codes.push_back(security.market);
        }
        return codes;
    }();
    return markets;
}

const std::vector<tagSIM_OPTION_PRODUCT>& GetSimOptionProducts()
{
    // Two months of 17 strikes (8 below, 8 above and the middle one), each as call and put, make
    // 68 contracts. The second month's volatility is 18.0 - 1.0 = 17.0; a strike 5 % above the
    // underlying adds about 800 * 0.0488² = 1.9.
    static const std::vector<tagSIM_OPTION_PRODUCT> products = {
        {"OP", "TXO", "臺指選擇權", "台指", "1", "TFTXF1", {"TW1A0001", "TFTXF1", ""}, 2, 100, 8, 1.5, 18.0, -1.0, 800.0,
         12000, 15000},
    };
    return products;
}
