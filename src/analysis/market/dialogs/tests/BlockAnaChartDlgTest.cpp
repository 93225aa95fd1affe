// The block distribution dialog offscreen over a computed block analysis (securities valued by
// their last price): the list's texts and ticks, the caption, the chart's picture probed at the
// rows its bins lie on, and the value line that follows the list's selection in exclusive-or.
#include "analysis/market/dialogs/BlockAnaChartDlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "app/tests/FakeWindowOpeners.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/WindowGrab.h"
#include "res/BlockAnaDialogRes.h"
#include "BlockAnaTestSupport.h"

using namespace blkanatest;

namespace {

// All colour bits are set, so exclusive-or with this value inverts a pixel; the value line's tests
// rely on that as well as on the plain background colour.
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;

// The dialog is constructed without a manager and reads the program's installed one, so the
// fixture installs its own for the lifetime of each test.
class BlockAnaChartDlgTest : public CBlockAnaTest {
protected:
    BlockAnaChartDlgTest() { CProgramObject<CBlockAnaManage>::Install(&m_manage); }
    ~BlockAnaChartDlgTest() override
    {
        // Clears the static hook, which would otherwise stay in force for later tests.
        CDialog::SetModalHook({});
        CProgramObject<CBlockAnaManage>::Remove(&m_manage);
    }
    // Computes the column over every block and prepares the distribution of the block.
    void Prepare(CStkBlock* block)
    {
        // The steps build on each other: tables, then values, then the chosen block, then its
        // order, then the histograms. The dialog's list and chart both show what the last three
        // leave in the manager.
        m_manage.BuildTables(Blocks());
        // A failed assertion returns from this helper only, not from the test that called it.
        ASSERT_TRUE(m_manage.Calculate(0, m_manage.GetSize() - 1));
        m_manage.m_nCurColumn = 0;
        m_manage.SelectBlockStocks(block);
        m_manage.SortBlockStocks();
        m_manage.PrepareDistribution();
    }
    CStkBlock* NamedBlock(const std::string& name, const std::vector<float>& values)
    {
        CStkBlock* block = AddBlock(name, values);
        // The names carry the code, so an expected text such as 股1001 says which security it is,
        // whatever order the list has.
        for (const StkHandle& stk : block->GetStks()) stk->SetName("股" + stk->GetCode());
        return block;
    }
    // Runs the dialog with work while it is shown (painted first).
    void Show(const std::function<void(CBlockAnaChartDlg&)>& work)
    {
        CBlockAnaChartDlg dlg;
        // The work runs inside the modal loop, after pending events have been handled so that the
        // controls are painted. A failed assertion in it returns from the work alone, so
        // `EndDialog` is still reached and the loop ends.
        dlgtest::RunModal(dlg, [&](CDialog&) {
            PumpUiEvents();
            work(dlg);
            dlg.EndDialog(IDOK);
        });
    }
    static void Select(CBlockAnaChartDlg& dlg, int row)
    {
        // State and mask are both given, so the row gains selection and focus together. The pump
        // then delivers the events this leaves behind before the caller looks at the chart.
        dlg.GetList().SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        PumpUiEvents();
    }
    // The chart's pixel at x across the plot (0 to 1) on the row of bin b.
    static COLORREF AtBin(CBlockAnaChartDlg& dlg, const tagWINDOW_PICTURE& picture, double across, int bin)
    {
        // The column is a fraction of the plot's width and the row comes from the chart itself, so
        // the probes don't depend on the dialog's size.
        const CRect& plot = dlg.GetChart().GetPlotRect();
        return picture.At(plot.left + static_cast<int>(across * plot.Width()), dlg.GetChart().BinRow(bin));
    }
};

TEST_F(BlockAnaChartDlgTest, TheListShowsTheBlockLargestFirstWithTheTopCountTicked)
{
    // The top count is five, so the ticks must end after the fifth largest of the eight values,
    // 4.00. The second block has no value and must not appear in the list.
    AddColumn("平均漲幅", BLKANA_MEAN, "X:DYNAINFO(7);", 5);
    CStkBlock* block = NamedBlock("半導體", {3, 8, 1, 6, 2, 7, 4, 5});
    NamedBlock("水泥", {kNo});
    Prepare(block);
    // The texts are copied out because the dialog is gone once `Show` returns.
    std::vector<std::string> items;
    std::string caption;
    Show([&](CBlockAnaChartDlg& dlg) {
        for (int i = 0; i < dlg.GetList().GetItemCount(); ++i) items.push_back(dlg.GetList().GetItemText(i, 0));
        caption = dlg.GetWindowText();
    });
    const std::vector<std::string> expected = {"股1001 (8.00)√", "股1005 (7.00)√", "股1003 (6.00)√", "股1007 (5.00)√",
                                               "股1006 (4.00)√", "股1000 (3.00)",  "股1004 (2.00)",  "股1002 (1.00)"};
    EXPECT_EQ(items, expected);
    EXPECT_EQ(caption, "半導體-平均漲幅分佈圖");
}

TEST_F(BlockAnaChartDlgTest, TheProfileAndTheBlockLinesLieOnTheirBinsRows)
{
    AddColumn("V", BLKANA_MEAN);
    // Bins of width 1 from 1 (a security without a price has no value): the block holds 1 and
    // 101 (bins 0 and 99), the other block 51, 52 and 53 twice each (the peak over bins 50 to 52).
    CStkBlock* block = NamedBlock("甲", {101, 1});
    NamedBlock("乙", {51, 51, 52, 52, 53, 53});
    Prepare(block);
    const tagBLKANA_DISTRIBUTION& d = m_manage.GetDistribution();
    // Checks the counts before any pixel, so that a wrong distribution isn't mistaken for a
    // drawing fault. For example 52 lies in bin (52 - 1) / 1 = 51, and two securities have it.
    ASSERT_EQ(d.nAll[51], 2);
    ASSERT_EQ(d.nAllPeak, 2);
    ASSERT_EQ(d.nBlock[0], 1);
    ASSERT_EQ(d.nBlock[99], 1);
    Show([&](CBlockAnaChartDlg& dlg) {
        const tagWINDOW_PICTURE picture = CWindowGrab::Grab(dlg.GetChart());
        CWindowGrab::SavePng(dlg.GetChart(), m_dir.Path(), "block-distribution");
        // An empty picture would make the pixel probes below meaningless.
        ASSERT_GT(picture.cx, 0);
        // The probe lies at nine tenths of the width, which only a long bar reaches; bin 51 holds
        // the peak count of 2.
        EXPECT_EQ(AtBin(dlg, picture, 0.9, 51), CBlockAnaChartCtrl::kYellow) << "the peak reaches across";
        EXPECT_EQ(AtBin(dlg, picture, 0.9, 25), kWhite) << "a bin without securities";
        EXPECT_EQ(AtBin(dlg, picture, 0.5, 0), CBlockAnaChartCtrl::kRed) << "the block's lowest bin";
        EXPECT_EQ(AtBin(dlg, picture, 0.5, 99), CBlockAnaChartCtrl::kRed) << "and its highest";
        EXPECT_NE(AtBin(dlg, picture, 0.5, 51), CBlockAnaChartCtrl::kRed) << "no block member at 52";
        // The value labels end 3 pixels left of the plot: something is written on the lowest's row.
        const CRect& plot = dlg.GetChart().GetPlotRect();
        bool written = false;
        // Each pixel is compared with the leftmost one of the same row, taken as background; any
        // difference counts as writing.
        for (int x = 0; x < plot.left - 3; ++x) written |= picture.At(x, plot.bottom) != picture.At(0, plot.bottom);
        EXPECT_TRUE(written);
    });
}

TEST_F(BlockAnaChartDlgTest, EqualValuesSitInTheLowestBinAndABlockWithoutValuesLiesFlat)
{
    AddColumn("V", BLKANA_MEAN);
    CStkBlock* equal = NamedBlock("甲", {7, 7, 7});
    CStkBlock* empty = NamedBlock("乙", {kNo, kNo});
    // Both blocks are computed each time, so in the second pass the three sevens still form the
    // profile of all securities while the chosen block has nothing to draw.
    for (CStkBlock* block : {equal, empty}) {
        SCOPED_TRACE(block->GetName());
        Prepare(block);
        Show([&](CBlockAnaChartDlg& dlg) {
            const tagWINDOW_PICTURE picture = CWindowGrab::Grab(dlg.GetChart());
            ASSERT_GT(picture.cx, 0);
            int redRows = 0;
            // Probes one pixel for each bin, so the sum is the number of bins with a block line,
            // not of red pixel rows.
            for (int b = 0; b < kBlockAnaBins; ++b) redRows += AtBin(dlg, picture, 0.5, b) == CBlockAnaChartCtrl::kRed;
            EXPECT_EQ(redRows, block == equal ? 1 : 0);
            if (block == equal) EXPECT_EQ(AtBin(dlg, picture, 0.5, 0), CBlockAnaChartCtrl::kRed);
        });
    }
}

TEST_F(BlockAnaChartDlgTest, TheValueLineFollowsTheSelectionAndAMissingValueDrawsNone)
{
    AddColumn("V", BLKANA_MEAN);
    CStkBlock* block = NamedBlock("甲", {101, 1, kNo});
    Prepare(block);
    Show([&](CBlockAnaChartDlg& dlg) {
        CBlockAnaChartCtrl& chart = dlg.GetChart();
        // The missing value is sorted last and leaves the brackets empty.
        EXPECT_EQ(dlg.GetList().GetItemText(2, 0), "股1002 ()");
        // The picture without any line is the reference for all later checks.
        const tagWINDOW_PICTURE before = CWindowGrab::Grab(chart);
        const CRect& plot = chart.GetPlotRect();
        const int x = plot.left + plot.Width() / 2;
        const int top = chart.BinRow(99), bottom = chart.BinRow(0);
        // Grabs the chart anew at each call, because a picture already taken doesn't follow later
        // drawing.
        const auto at = [&](int y) { return CWindowGrab::Grab(chart).At(x, y); };
        ASSERT_EQ(before.At(x, chart.BinRow(50)), kWhite);

        Select(dlg, 0);  // 101: the highest bin
        EXPECT_EQ(chart.GetMarker(), top);
        // Inverting white bits makes the line visible on any colour beneath it, and drawing it a
        // second time restores that colour.
        EXPECT_EQ(at(top), before.At(x, top) ^ kWhite);
        // Selecting the same row must not simply draw again, since a second exclusive-or would
        // wipe the line out.
        Select(dlg, 0);  // again: still one line
        EXPECT_EQ(at(top), before.At(x, top) ^ kWhite);
        Select(dlg, 1);  // 1: the line moves to the lowest bin
        EXPECT_EQ(at(top), before.At(x, top));
        EXPECT_EQ(at(bottom), before.At(x, bottom) ^ kWhite);
        Select(dlg, 2);  // no value: no line
        EXPECT_EQ(chart.GetMarker(), -1);
        // The whole picture is compared, so a leftover of either earlier line would show anywhere.
        EXPECT_EQ(CWindowGrab::Grab(chart).pixels, before.pixels);
        chart.SelectStock(7);  // outside the list: ignored
        EXPECT_EQ(chart.GetMarker(), -1);
        EXPECT_EQ(at(chart.BinRow(50)), kWhite);
    });
}

TEST_F(BlockAnaChartDlgTest, APlotLowerThanItsBinsStillPutsTheLineInsideIt)
{
    AddColumn("V", BLKANA_MEAN);
    CStkBlock* block = NamedBlock("甲", {101, 51, 1});
    Prepare(block);
    Show([&](CBlockAnaChartDlg& dlg) {
        CBlockAnaChartCtrl& chart = dlg.GetChart();
        // Makes the chart so low that the plot has fewer pixel rows than the chart has bands,
        // which forces several bins onto one row.
        chart.MoveWindow(0, 0, 200, 80);
        chart.UpdateWindow();
        PumpUiEvents();
        const CRect& plot = chart.GetPlotRect();
        ASSERT_LT(plot.Height(), CBlockAnaChartCtrl::kBandCount);
        // The rows hold 101, 51 and 1, so the highest, a middle and the lowest bin are tried
        // against both edges.
        for (int row = 0; row < 3; ++row) {
            Select(dlg, row);
            EXPECT_GE(chart.GetMarker(), plot.top);
            EXPECT_LE(chart.GetMarker(), plot.bottom);
        }
        // Window rows grow downwards, so the lowest bin needs the larger y; the ends must stay
        // apart even in this small plot.
        EXPECT_GT(chart.BinRow(0), chart.BinRow(99));
    });
}

TEST_F(BlockAnaChartDlgTest, ADoubleClickOpensTheSecuritysChart)
{
    AddColumn("V", BLKANA_MEAN);
    CStkBlock* block = NamedBlock("甲", {101, 1});
    Prepare(block);
    // Has to exist before the dialog runs, so that the request to open a chart is recorded here.
    CFakeWindowOpeners openers;
    Show([&](CBlockAnaChartDlg& dlg) {
        Select(dlg, 1);
        // Builds the notification a list sends to its parent on a double click, with the row in
        // `iItem`.
        NMITEMACTIVATE click{};
        click.hdr.hwndFrom = dlg.GetList().GetSafeHwnd();
        click.hdr.idFrom = IDC_BLKANA_CHART_STOCKS;
        click.hdr.code = NM_DBLCLK;
        click.iItem = 1;
        dlg.SendMessage(WM_NOTIFY, IDC_BLKANA_CHART_STOCKS, reinterpret_cast<LPARAM>(&click));
    });
    ASSERT_EQ(openers.requests.size(), 1u);
    // List rows and the manager's sorted block securities share their order, so row 1 stands for
    // the security at index 1, the one worth 1.
    EXPECT_EQ(openers.requests[0].pStk, m_manage.GetBlockStocks()[1]->spStk);
    EXPECT_EQ(openers.requests[0].nNewWindow, 0);
}

}  // namespace
