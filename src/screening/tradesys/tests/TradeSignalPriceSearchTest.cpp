// The signal-price search over a real run of a small trading system: the order of the prices,
// which price each signal keeps, the current-bar forecast, stopping, and the price steps.
#include "screening/tradesys/TradeSignalPriceSearch.h"

#include <gtest/gtest.h>

#include <vector>

#include "formulas/FormulaCompile.h"
#include "screening/tradesys/tests/TradeSysFixtures.h"

namespace {

struct tagSYSTEM {
    CTradeSystem formula;
    explicit tagSYSTEM(const char* source)
    {
        formula.m_strName = "PRICES";
        formula.m_strSource = source;
        EXPECT_EQ(CompileFormula(formula, nullptr), 0);
    }
};

constexpr const char* kLevels = "ENTERLONG:C<=99;\nEXITLONG:C>=103;\nENTERSHORT:C<=98 OR C>=104;\nEXITSHORT:C<0;";

std::vector<float> Searched(CTradeSignalPriceSearch& search, int stopAfter = 1000)
{
    std::vector<float> prices;
    search.Search([&](float price) {
        prices.push_back(price);
        return static_cast<int>(prices.size()) < stopAfter;
    });
    return prices;
}

}  // namespace

TEST(TradeSignalPriceSearch, NextBarDownwardThenUpwardKeepsTheFirstPriceOfEachSignal)
{
    CDayMarket market;
    tagSYSTEM system(kLevels);
    CTradeSignalPriceSearch search;
    const std::shared_ptr<CStk> stk = market.Add("2330", "台積電", {});
    stk->SetOwnDecimals(2);
    search.SetStock(stk);
    search.SetHisData(*HisDataOf({90, 95, 100}));
    search.SetFormula(&system.formula, nullptr);
    search.m_fPriceStep = 1.0f;
    EXPECT_EQ(search.GetStepCount(), 11);
    EXPECT_EQ(Searched(search), (std::vector<float>{100, 99, 98, 97, 96, 95, 101, 102, 103, 104, 105}));
    // 98 was found going down; 104 going up does not replace it.
    EXPECT_EQ(search.m_fFound[0], 99.0f);
    EXPECT_EQ(search.m_fFound[1], 103.0f);
    EXPECT_EQ(search.m_fFound[2], 98.0f);
    EXPECT_EQ(search.m_fFound[3], 0.0f);
    EXPECT_EQ(search.GetResultText(), " 99.00 買開\r\n 103.00 賣平\r\n 98.00 賣開\r\n");

    // The forecast bar is taken away again: a second search gives the same.
    EXPECT_EQ(Searched(search).size(), 11u);
    EXPECT_EQ(search.m_fFound[0], 99.0f);
}

TEST(TradeSignalPriceSearch, CurrentBarNoSignalAndStop)
{
    tagSYSTEM system("ENTERLONG:C>1000;");
    CTradeSignalPriceSearch search;
    search.SetHisData(*HisDataOf({90, 50, 80}));
    search.SetFormula(&system.formula, nullptr);
    search.m_nForecast = CTradeSignalPriceSearch::kCurrentBar;
    search.m_nRange = 4;
    // The reference is the close before the last bar: 50 - 2 .. 50 + 2.
    EXPECT_EQ(Searched(search), (std::vector<float>{50, 49, 48, 51, 52}));
    EXPECT_EQ(search.GetResultText(), "無交易信號");

    // Stopped after two prices: neither pass goes on.
    EXPECT_EQ(Searched(search, 2), (std::vector<float>{50, 49}));

    // Without a second bar nothing runs.
    search.SetHisData(*HisDataOf({90}));
    EXPECT_TRUE(Searched(search).empty());
}

TEST(TradeSignalPriceSearch, PriceStepTable)
{
    struct tagCASE {
        int decimals;
        const char* market;
        const char* code;
        float last;
        float step;
    };
    const tagCASE cases[] = {
        {0, "TW", "2330", 600, 1.0f},     {1, "TW", "2330", 600, 0.1f},     {2, "TW", "2330", 25000, 0.01f},
        {3, "TW", "2330", 0, 0.001f},     {4, "TW", "2330", 0, 0.0001f},    {6, "TW", "2330", 0, 0.0001f},
        {0, "SQ", "al2401", 19000, 10.0f}, {0, "DL", "cu2402", 0, 10.0f},   {2, "ZZ", "ru2405", 0, 5.0f},
        {2, "ZZ", "CF405", 0, 5.0f},      {2, "SQ", "zn2401", 20001, 10.0f}, {2, "DL", "m2401", 10001, 5.0f},
        {2, "DL", "m2401", 10000, 0.01f},
    };
    for (const tagCASE& c : cases)
        EXPECT_EQ(CTradeSignalPriceSearch::PriceStepOf(c.decimals, c.market, c.code, c.last), c.step)
            << c.market << " " << c.code << " " << c.decimals;
}
