// The hot-sector scan over a small market: the rankings' result, the hot sectors of the top
// gainers, the ranking order and the range of blocks.
#include "analysis/market/HotFocus.h"

#include <gtest/gtest.h>

#include "analysis/market/tests/HotFocusTestSupport.h"

using namespace hotfocustest;

namespace {

using HotFocusTest = CHotFocusTest;

// Writes the sectors in the scan's own order as name and count, "A:4,B:3", so one string
// comparison covers order, names and counts.
std::string Sectors(const CHotFocus& scan)
{
    std::string text;
    for (const tagHOT_STKBLOCK& h : scan.GetHotBlocks())
        text += (text.empty() ? "" : ",") + h.pBlock->GetName() + ":" + std::to_string(h.nCount);
    return text;
}

}  // namespace

TEST_F(HotFocusTest, TheResultHoldsTheStocksOfEveryChosenTopListAndTheSectorsComeFromTheTopGainers)
{
    struct tagCASE {
        const char* name;
        // Bit i of the mask switches ranking i on, and nParams[i] is the length of its top list:
        // bit 0 is change, bit 1 volume ratio and bit 3 turnover.
        int mask;
        int gainers;  // N0; the other counts are 3, turnover's given
        int turnover;
        const char* result;
        const char* sectors;
    };
    const tagCASE cases[] = {
        {"change only", 0b0001, 4, 3, "A1,A2,A3,A4", "鋼鐵:4,半導體:3"},
        {"volume ratio only: its own top, sectors still from the gainers", 0b0010, 4, 3, "A6,A5,A4", "鋼鐵:4,半導體:3"},
        {"change and volume ratio share one stock", 0b0011, 4, 3, "A4", "鋼鐵:4,半導體:3"},
        {"tops that share none: empty, the rest not applied", 0b1011, 3, 3, "", "半導體:3,鋼鐵:3"},
        {"volume ratio narrowed by turnover", 0b1010, 4, 2, "A6,A5", "鋼鐵:4,半導體:3"},
        {"no ranking: no result, sectors all the same", 0, 4, 3, "", "鋼鐵:4,半導體:3"},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.name);
        m_options.strStkBlocks = "上市股票;";
        m_options.nOption = c.mask;
        m_options.nParams[0] = c.gainers;
        m_options.nParams[1] = m_options.nParams[2] = 3;
        m_options.nParams[3] = c.turnover;
        CHotFocus scan(m_options);
        // The order matters: the range gives the blocks, the blocks give the stocks, and the scan
        // ranks those. With change and volume ratio chosen, A1 to A4 meets A6, A5, A4 and only A4
        // remains. The sectors count the top gainers whatever the mask says, and a stock may count
        // in several: 4 + 3 from four gainers.
        scan.LoadRange();
        scan.CollectStocks();
        scan.Scan();
        EXPECT_EQ(Codes(scan.GetResult()), c.result);
        EXPECT_EQ(Sectors(scan), c.sectors);
    }
}

TEST_F(HotFocusTest, UnpricedStocksRankLastAndEqualValuesGoByCode)
{
    StkArray stocks = m_listed->GetStks();
    // Reversed so that an order by code in the result has to come from the sort and not from the
    // input.
    std::reverse(stocks.begin(), stocks.end());
    CHotFocus::SortByRanking(stocks, 0);
    EXPECT_EQ(Codes(stocks), "A1,A2,A3,A4,A8,A5,A6,A7");
    CHotFocus::SortByRanking(stocks, 3);
    EXPECT_EQ(Codes(stocks), "A6,A5,A4,A3,A2,A1,A8,A7");
}

TEST_F(HotFocusTest, TheRangeComesFromItsTextOrFallsBackToTheFirstBlock)
{
    struct tagCASE {
        const char* text;
        const char* range;  // the text written back
        // A stock in both blocks counts once: 8 + 2 - 1 = 9. Unknown names are dropped, and the
        // first block steps in when no name is known.
        size_t stocks;
    };
    const tagCASE cases[] = {
        {"上櫃股票;上市股票;", "上櫃股票;上市股票;", 9},  // A1 once
        {"", "上市股票;上櫃股票;", 9},
        {"無此板塊;", "上市股票;", 8},
        {"上櫃股票;無此板塊;", "上櫃股票;", 2},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.text);
        m_options.strStkBlocks = c.text;
        CHotFocus scan(m_options);
        scan.LoadRange();
        scan.CollectStocks();
        EXPECT_EQ(scan.UpdateRangeText(), c.range);
        // The text is also written back into the caller's options, so the scan works on that
        // object and it has to outlive the scan.
        EXPECT_EQ(m_options.strStkBlocks, c.range);
        EXPECT_EQ(scan.GetStocks().size(), c.stocks);
    }
}

TEST_F(HotFocusTest, AScanWithoutStocksKeepsWhatItFound)
{
    m_options.strStkBlocks = "上市股票;";
    m_options.nOption = 0b0001;
    m_options.nParams[0] = 4;
    CHotFocus scan(m_options);
    scan.LoadRange();
    scan.CollectStocks();
    scan.Scan();
    ASSERT_FALSE(scan.GetResult().empty());
    // The range can be changed in place; collecting from no blocks leaves no stocks, and the
    // second Scan must then leave the earlier result and sectors alone.
    scan.GetRange().clear();
    scan.CollectStocks();
    scan.Scan();
    EXPECT_EQ(Codes(scan.GetResult()), "A1,A2,A3,A4");
    EXPECT_EQ(Sectors(scan), "鋼鐵:4,半導體:3");
}
