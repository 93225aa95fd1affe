// The profit details of a chart's trading system offscreen: the cells of closed and open
// trades, "未完平倉", the halving note only under "收益減半", the colours by profit, and the
// chart's entry measuring the visible bars on a runner of its own.
#include "screening/tradesys/dialogs/TradeSysProfitDlg.h"

#include "TradeSysWindowFixture.h"
#include "chart/SeriesGroup.h"
#include <cstdlib>

#include "platform/ui/Dialog.h"
#include "platform/ui/WindowGrab.h"
#include "res/TradeSysDialogRes.h"
#include "screening/tradesys/TradeSeries.h"

namespace {

// Drives the profit window with nobody at the screen. CSeriesOnBars turns a short list of closes
// into bars, Measure evaluates trades written by hand, and the dialog is built on the resulting
// series. ShowModal installs a modal hook that copies the texts and colours while DoModal is
// running, ends the dialog and hands the copy to the checks. The hook is static state of CDialog,
// so each place that sets it also clears it afterwards. The chart test enters through ShowForChart
// instead, and the painting test grabs the list's pixels inside the hook.
struct tagSHOWN {
    std::vector<std::vector<std::string>> cells;
    std::vector<COLORREF> colours;
    std::string period, trades, profit;
};

tagSHOWN ShowModal(CTradeSysProfitDlg& dlg)
{
    tagSHOWN shown;
    CDialog::SetModalHook([&](CDialog& d) {
        // A reference cast throws if some other dialog runs modally, so a wrong window can't pass
        // as an empty one.
        auto& profit = dynamic_cast<CTradeSysProfitDlg&>(d);
        for (int row = 0; row < profit.GetRowCount(); ++row) {
            shown.cells.emplace_back();
            for (int column = 0; column < 5; ++column) shown.cells.back().push_back(profit.GetCellText(row, column));
            shown.colours.push_back(profit.GetRowColour(row));
        }
        shown.period = profit.GetItemText(IDC_TSP_PERIOD);
        shown.trades = profit.GetItemText(IDC_TSP_TRADES);
        shown.profit = profit.GetItemText(IDC_TSP_PROFIT);
        d.EndDialog(IDOK);
    });
    dlg.DoModal();
    // The hook holds a reference to the local shown, so it has to go before the function returns;
    // a later dialog would otherwise write into a dead object.
    CDialog::SetModalHook({});
    return shown;
}

}  // namespace

// The same four trades go through each open-trade mode, and only the halving mode may add the note
// to the total.
TEST(TradeSysProfitDlg, TradesColoursAndTheHalvingNote)
{
    CTradeSystem system;
    system.m_strName = "CROSS";
    // Worked results: long 10 to 11 gains 10 % (red), short 11 to 12 loses 1/11, about 9.09 %
    // (green), long 12 to 12 gains nothing (black). The fourth trade's flag 0x8000 is what makes
    // its reason read as not closed out.
    const std::vector<tagTRADE_ITEM> trades{Trade(TRADE_LONG, 0, 10, 1, 11, SIGNAL_EXIT_LONG),
                                            Trade(TRADE_SHORT, 1, 11, 2, 12, SIGNAL_EXIT_SHORT),
                                            Trade(TRADE_LONG, 2, 12, 2, 12, 0x40), Trade(TRADE_LONG, 3, 10, 4, 12, 0x8000)};
    struct {
        int openTradeMode;
        bool note;
    } const cases[] = {{OPEN_TRADE_HALVE, true}, {OPEN_TRADE_COUNT, false}, {OPEN_TRADE_IGNORE, false}};
    for (const auto& c : cases) {
        CSeriesOnBars bars({10, 11, 12, 10, 12}, Options(c.openTradeMode));
        bars.m_series.m_pFormula = &system;
        CTradeSeries& series = bars.Measure(trades);
        CTradeSysProfitDlg dlg(series);
        // Both ends count: day 0 to day 4 is 15 to 19 November, five bars.
        dlg.SetRange(kDay0, kDay0 + 4 * kDay, 5);
        const tagSHOWN shown = ShowModal(dlg);
        // The rows are indexed below, so a wrong row count has to stop the test here.
        ASSERT_EQ(shown.cells.size(), 4u);
        EXPECT_EQ(shown.cells[0], (std::vector<std::string>{"多頭", "23/11/15(10.00)", "23/11/16(11.00)", "10.00%", "多頭賣出"}));
        EXPECT_EQ(shown.cells[1][0], "空頭");
        EXPECT_EQ(shown.cells[1][4], "空頭賣出");
        EXPECT_EQ(shown.cells[2][4], "多頭止損");
        EXPECT_EQ(shown.cells[3][4], "未完平倉");
        EXPECT_EQ(std::vector<COLORREF>(shown.colours.begin(), shown.colours.begin() + 3),
                  (std::vector<COLORREF>{RGB(255, 0, 0), RGB(0, 128, 0), RGB(0, 0, 0)}));
        EXPECT_EQ(shown.period, "2023/11/15 -- 2023/11/19 總共5組數據");
        EXPECT_EQ(shown.trades, "4");
        // Taken from the series because the mode decides how the last trade enters the total; the
        // case then checks the format and the note alone.
        const std::string total = FormatStdString("%.2f%%", series.m_fTotalProfit);
        EXPECT_EQ(shown.profit, c.note ? total + " 最後一組測試未完成, 該組收益減半" : total) << c.openTradeMode;
    }
}

// Without an exit, only the kind and the entry cell are filled; exit, profit and reason stay empty
// instead of showing zeros.
TEST(TradeSysProfitDlg, AnOpenTradeShowsItsEntryOnly)
{
    CSeriesOnBars bars({10, 11, 12});
    CTradeSeries& series = bars.Measure({OpenTrade(TRADE_SHORT, 1, 11)});
    CTradeSysProfitDlg dlg(series);
    const tagSHOWN shown = ShowModal(dlg);
    EXPECT_EQ(shown.cells, (std::vector<std::vector<std::string>>{{"空頭", "23/11/16(11.00)", "", "", ""}}));
}

class TradeSysProfitChart : public CTradeSysWindowTest {};

TEST_F(TradeSysProfitChart, TheChartsVisibleBarsAreMeasuredWithTheLayersValues)
{
    // The system's own N is 5, and no close in the visible bars is at or below 5, so running with
    // that value would give no entry at all. Trades appear only if the layer's 10 is used.
    CTradeSystem* system = AddSystem("LEVEL", "ENTERLONG:C>N AND REF(C,1)<=N;\nEXITLONG:C<N;", {{"N", 5, 1, 50, 1}});
    const StkHandle stk = m_market.Add("2330", "台積電", {});
    // With N = 10 the close crosses above at bars 1, 4 and 7. Bar 1 lies before the visible range
    // 3 to 7 and must not show up.
    const auto bars = HisDataOf({9, 11, 12, 9, 11, 12, 9, 11});
    CSeriesGroup layer;
    layer.m_pFormula = system;
    layer.m_nParams = 1;
    layer.m_params[0] = 10;
    std::vector<std::string> trades;
    std::string period;
    CDialog::SetModalHook([&](CDialog& d) {
        auto& profit = dynamic_cast<CTradeSysProfitDlg&>(d);
        for (int row = 0; row < profit.GetRowCount(); ++row) trades.push_back(profit.GetCellText(row, 1));
        period = profit.GetItemText(IDC_TSP_PERIOD);
        d.EndDialog(IDOK);
    });
    CWnd view;
    CTradeSysProfitDlg::ShowForChart(view, stk, *bars, 3, 7, layer);  // bars 3..7: entries at 4 and 7
    CDialog::SetModalHook({});
    // Bar 4 is 15 + 4 = 19 November and bar 7 is 22 November, both entered at the close of 11.
    EXPECT_EQ(trades, (std::vector<std::string>{"23/11/19(11.00)", "23/11/22(11.00)"}));
    EXPECT_EQ(period, "2023/11/18 -- 2023/11/22 總共5組數據");
}

TEST(TradeSysProfitDlg, TheListPaintsWinsRedAboveLossesGreen)
{
    CSeriesOnBars bars({10, 11, 12});
    CTradeSeries& series =
        bars.Measure({Trade(TRADE_LONG, 0, 10, 1, 11, SIGNAL_EXIT_LONG), Trade(TRADE_SHORT, 1, 11, 2, 12, SIGNAL_EXIT_SHORT)});
    CTradeSysProfitDlg dlg(series);
    tagWINDOW_PICTURE picture;
    CDialog::SetModalHook([&](CDialog& d) {
        d.ShowWindow(SW_SHOW);
        CWnd& list = *d.GetDlgItem(IDC_TSP_LIST);
        // Setting this variable keeps a PNG in the working directory for viewing; the checks don't
        // depend on it.
        if (std::getenv("LWTRADESYS_KEEP_GRABS")) CWindowGrab::SavePng(list, ".", "trade-profit-list");
        picture = CWindowGrab::Grab(list);
        d.EndDialog(IDOK);
    });
    dlg.DoModal();
    CDialog::SetModalHook({});
    // The loop below divides by cx, so an empty picture has to stop the test first.
    ASSERT_GT(picture.cx, 0);
    // Sums of y with their pixel counts give the mean height of each colour, which tells the order
    // of the rows without knowing the row height.
    long long redY = 0, greenY = 0, reds = 0, greens = 0;
    for (int y = 0; y < static_cast<int>(picture.pixels.size()) / picture.cx; ++y)
        for (int x = 0; x < picture.cx; ++x) {
            // Exact matches only: blended pixels at the edges of letters count for neither colour.
            const COLORREF c = picture.At(x, y);
            if (c == RGB(255, 0, 0)) redY += y, ++reds;
            if (c == RGB(0, 128, 0)) greenY += y, ++greens;
        }
    // Besides demanding visible text, these two checks keep the divisions below from dividing by
    // zero.
    ASSERT_GT(reds, 10);
    ASSERT_GT(greens, 10);
    EXPECT_LT(redY / reds, greenY / greens);  // the winning first row above the losing second
}
