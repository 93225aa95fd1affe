// The trade-detail rows over two series, their texts for open and closed trades, the exit
// reasons, the summary with and without the halved-profit note, and a signal's texts.
#include "screening/tradesys/TradeDetailList.h"

#include <gtest/gtest.h>

#include "foundation/StdStringHelpers.h"
#include "screening/tradesys/tests/TradeSysFixtures.h"

namespace {

// Supplies two measured series of one system, on which the detail list is read row by row. The
// first series has two closed trades and an open one, the second has two closed ones, the last
// with exit flags chosen by the test. A list gets the series through SetSeries, and Refresh then
// builds the rows under an open-trade mode; texts, images, colours, chart target and summary are
// read after that. Rows 0 to 2 belong to the first series, rows 3 and 4 to the second.
struct tagTWO_SERIES {
    CDayMarket market;
    // Declared before the series that point to it, so it is destroyed after them.
    CTradeSystem formula;
    CSeriesOnBars first{{10, 11, 12, 13, 14, 15}};
    CSeriesOnBars second{{20, 21, 22, 23, 24, 25}};

    explicit tagTWO_SERIES(int lastFlags)
    {
        formula.m_strName = "MACROSS";
        for (CTradeSeries* s : {&first.m_series, &second.m_series})
            s->m_pFormula = &formula;
        // The securities are added without closes of their own and supply the names; the prices
        // come from the bars of CSeriesOnBars.
        first.m_series.SetStock(market.Add("2330", "台積電", {}));
        second.m_series.SetStock(market.Add("2317", "鴻海", {}));
        // Long 10 to 12 gains 20 %, short 12 to 13 loses, and the open long was entered at 14 on
        // bar 4.
        first.Measure({Trade(TRADE_LONG, 0, 10, 2, 12, SIGNAL_EXIT_LONG), Trade(TRADE_SHORT, 2, 12, 3, 13, 0x800),
                       OpenTrade(TRADE_LONG, 4, 14)});
        // Long 20 to 21 gains 5 %; short 22 to 25 loses 3/22, about 13.6 %.
        second.Measure({Trade(TRADE_LONG, 0, 20, 1, 21, 0x40), Trade(TRADE_SHORT, 2, 22, 5, 25, lastFlags)});
    }
};

}  // namespace

TEST(TradeDetailList, RowsRunThroughTheSeriesInOrder)
{
    tagTWO_SERIES two(SIGNAL_TEST_END);
    CTradeDetailList list;
    list.SetSeries({&two.first.m_series, &two.second.m_series});
    list.Refresh(0);
    ASSERT_EQ(list.GetRowCount(), 5);
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(list.GetText(row, 0), row < 3 ? "台積電" : "鴻海") << row;

    // A closed long: every column; a short that lost: green; an open trade: kind, date, price only.
    const std::string closed[CTradeDetailList::kColumns] = {"台積電", "多頭", "2023/11/15", "10.00",
                                                            "2023/11/17", "12.00", "多頭賣出", "20.00%"};
    // Entry on bar 0 is 15 November and exit on bar 2 is 17 November; (12 - 10) / 10 gives the
    // 20.00 %.
    for (int column = 0; column < CTradeDetailList::kColumns; ++column)
        EXPECT_EQ(list.GetText(0, column), closed[column]) << column;
    EXPECT_EQ(list.GetImage(0), CTradeDetailList::kImageGain);
    EXPECT_EQ(list.GetTextColour(0), RGB(255, 0, 0));
    EXPECT_EQ(list.GetImage(1), CTradeDetailList::kImageLoss);
    EXPECT_EQ(list.GetTextColour(1), RGB(0, 128, 0));
    EXPECT_EQ(list.GetText(2, 1), "多頭");
    EXPECT_EQ(list.GetText(2, 2), "2023/11/19");
    EXPECT_EQ(list.GetText(2, 3), "14.00");
    for (int column = 4; column < CTradeDetailList::kColumns; ++column)
        EXPECT_EQ(list.GetText(2, column), "") << column;
    // Row 4 is the second series' last trade, so its reason comes from the flags given to the
    // constructor.
    EXPECT_EQ(list.GetText(4, 6), "未完平倉");
    // One past the last row gives an empty text instead of failing.
    EXPECT_EQ(list.GetText(5, 0), "");

    std::shared_ptr<CStk> stk;
    int t = 0;
    // Row 3 is the second series' first trade, entered on bar 0, so the chart target is that
    // security at kDay0. Row 5 doesn't exist and must be reported as false.
    ASSERT_TRUE(list.GetChartTarget(3, stk, t));
    EXPECT_EQ(stk->GetName(), "鴻海");
    EXPECT_EQ(t, kDay0);
    EXPECT_FALSE(list.GetChartTarget(5, stk, t));
}

// The note needs two things at once: a last trade ended by the end of the test, and mode 1. The
// second case changes only the mode, the third only the flags, and each loses the note.
TEST(TradeDetailList, SummaryNotesTheHalvedLastTradeOnlyUnderThatOption)
{
    struct tagCASE {
        int lastFlags, openTradeMode;
        bool halved;
    };
    for (const tagCASE& c : {tagCASE{SIGNAL_TEST_END, 1, true}, tagCASE{SIGNAL_TEST_END, 2, false},
                             tagCASE{SIGNAL_EXIT_SHORT, 1, false}}) {
        tagTWO_SERIES two(c.lastFlags);
        CTradeDetailList list;
        list.SetSeries({&two.first.m_series, &two.second.m_series});
        list.Refresh(c.openTradeMode);
        const CTradeSeries& a = two.first.m_series;
        const CTradeSeries& b = two.second.m_series;
        // The counts are summed from both series, so the case checks the adding and the wording,
        // not the measuring.
        const std::string expected =
            FormatStdString("交易系統:MACROSS, 股票:2只, 交易:%d次, 盈利:%d次, 虧損:%d次",
                            a.m_nTradeCount + b.m_nTradeCount, a.m_nWinningTrades + b.m_nWinningTrades,
                            a.m_nLosingTrades + b.m_nLosingTrades) +
            (c.halved ? " 最後一組測試未完成,收益減半" : "");
        EXPECT_EQ(list.GetSummary(), expected) << c.lastFlags << " " << c.openTradeMode;
    }
    // A list that never got a series gives an empty summary, not a sentence full of zeros.
    CTradeDetailList empty;
    empty.Refresh(1);
    EXPECT_EQ(empty.GetRowCount(), 0);
    EXPECT_EQ(empty.GetSummary(), "");
}

// Two different stop flags share one text on each side: 0x40 and 0x200 for longs, 0x800 and 0x4000
// for shorts.
TEST(TradeDetailList, ExitReasonsAndSignalTexts)
{
    const std::pair<int, const char*> reasons[] = {{SIGNAL_EXIT_LONG, "多頭賣出"}, {SIGNAL_EXIT_SHORT, "空頭賣出"},
                                                   {0x40, "多頭止損"},         {0x200, "多頭止損"},
                                                   {0x800, "空頭止損"},        {0x4000, "空頭止損"},
                                                   {SIGNAL_TEST_END, "未完平倉"}};
    for (const auto& [flags, text] : reasons)
        EXPECT_EQ(CTradeDetailList::ExitReasonText(flags), text) << flags;

    tagEXPL_ENTER_DETAIL d;
    d.tSignal = kDay0;
    d.tEntry = kDay0 + kDay;
    d.fEntryPrice = 50;
    // Profits are shown with one decimal and prices with two, so 12.34 becomes 12.3% and 48.5
    // becomes 48.50.
    d.fProfit1 = 12.34f;
    d.fProfit2 = -3.21f;
    d.fHighestHigh = 56.17f;
    d.fLowestLow = 48.5f;
    d.fLastClose = 48.4f;
    const char* texts[] = {"23/11/15", "23/11/16", "50.00", "12.3%", "-3.2%", "56.17", "48.50", "48.40"};
    for (int column = 0; column < 8; ++column)
        EXPECT_EQ(CTradeDetailList::SignalText(d, column), texts[column]) << column;
    // A price this close to zero counts as missing: the column stays empty instead of showing
    // 0.00, while the dates are still written.
    d.fEntryPrice = 0.00005f;
    EXPECT_EQ(CTradeDetailList::SignalText(d, 0), "23/11/15");
    EXPECT_EQ(CTradeDetailList::SignalText(d, 2), "");
}
