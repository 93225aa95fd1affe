// The test results window offscreen, over tests measured by hand: the entries of one security
// and of several, the averages, the cells with the coefficient's two forms, row numbers after
// the sort, the copy text, and a slider position that matches no combination.
#include "screening/tradesys/dialogs/TradeSysReportsDlg.h"

#include "TradeSysWindowFixture.h"
#include "platform/ui/ScrollDefs.h"
#include "platform/ui/SliderCtrl.h"
#include "res/TradeSysDialogRes.h"
#include "screening/tradesys/TradeSysAverage.h"
#include "screening/tradesys/TradeSysTest.h"

namespace {

// Fills result sets with chosen numbers instead of running systems over bars, then examines the
// results window from inside a modal hook. The fixture's constructor gives two systems the same
// single parameter, Test builds a ready set of combinations for one of them, and Show sets the
// date range, runs the dialog and calls the check while it is open. User actions reach the dialog
// as WM_COMMAND and WM_HSCROLL messages. The dialog gets plain pointers to the sets, so the tests
// create these first and keep them until the dialog is gone.
void Click(CWnd& wnd, int id)
{
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}

class TradeSysReportsDlgTest : public ::testing::Test {
protected:
    TradeSysReportsDlgTest()
    {
        for (CTradeSystem* s : {&m_first, &m_second}) {
            s->m_nParamCount = 1;
            s->m_strParamName[0] = "N";
            s->m_aParam[0] = tagFML_PARAM{10, 10, 14, 1};  // 10 .. 14: five slider positions
        }
        m_first.m_strName = "CROSS", m_first.m_strDescription = "交叉";
        m_second.m_strName = "SWING", m_second.m_strDescription = "擺動";
    }

    // A finished test of N = 10, 11, 12 with total profits in that order.
    std::unique_ptr<CTradeSysTest> Test(const StkHandle& stk, CTradeSystem& system, std::vector<float> totals,
                                        std::vector<float> coefficients = {1, 2, 3})
    {
        auto test = std::make_unique<CTradeSysTest>();
        test->SetStock(stk);
        test->m_pFormula = &system;
        // Each total needs a coefficient at the same index; the three defaults are enough for up
        // to three totals.
        for (size_t i = 0; i < totals.size(); ++i) {
            // Index 2 gives N = 12, so slider positions 3 and 4, that is N = 13 and 14, have no
            // combination behind them.
            const float n = 10.0f + static_cast<float>(i);
            CTradeSeries* s = test->AddSeries(1, &n);
            // Only the total, the coefficient and the trade counts are set; the other profit
            // columns keep their 0.0, as the expected result row shows.
            s->m_fTotalProfit = totals[i];
            s->m_fCoefficient = coefficients[i];
            s->m_nTradeCount = 2;
            s->m_nWinningTrades = 1;
            s->m_nLosingTrades = 1;
            s->m_bHasRun = 1;
        }
        test->m_bResultsReady = 1;
        return test;
    }

    // A failed ASSERT inside check leaves only check itself, so EndDialog still runs and DoModal
    // returns.
    template <class Check>
    void Show(CTradeSysReportsDlg& dlg, Check check)
    {
        dlg.SetRange(kDay0, kDay0 + 4 * kDay, 8);
        CDialog::SetModalHook([&](CDialog& d) {
            check(dynamic_cast<CTradeSysReportsDlg&>(d));
            d.EndDialog(IDOK);
        });
        dlg.DoModal();
        CDialog::SetModalHook({});
    }

    CDayMarket m_market;
    CTradeSystem m_first, m_second;
};

}  // namespace

TEST_F(TradeSysReportsDlgTest, OneSecurityListsItsSystemsWithSortedRowsAndCopyText)
{
    const StkHandle stk = m_market.Add("2330", "台積電", {});
    // Sorted by total, 5, 20, -3 becomes 20, 5, -3, which is N = 11, 10, 12. Row 0 is therefore
    // the set's series 1.
    auto a = Test(stk, m_first, {5, 20, -3}, {250.7f, 99.5f, -120.4f});
    auto b = Test(stk, m_second, {1, 2, 3});
    auto waiting = Test(stk, m_second, {7});
    // A set whose results aren't ready gets no entry: three sets go in and two entries are listed.
    waiting->m_bResultsReady = 0;
    CTradeSysReportsDlg dlg;
    dlg.SetTests(stk, {a.get(), waiting.get(), b.get()}, nullptr);
    Show(dlg, [&](CTradeSysReportsDlg& d) {
        EXPECT_EQ(d.GetEntryTexts(), (std::vector<std::string>{"CROSS - 交叉", "SWING - 擺動"}));
        // There is no average set here, so the box that would switch to it is hidden.
        EXPECT_FALSE(Shown(d.GetDlgItem(IDC_TSR_AVERAGE)));
        EXPECT_EQ(d.GetTitle(), "測試結果-[日線][台積電](2023/11/15-2023/11/19)");
        ASSERT_EQ(d.GetRowCount(), 3);
        // By total profit, largest first; the numbers follow the rows, not the combinations.
        EXPECT_EQ(d.GetCellText(0, 0), "1/(11)");
        EXPECT_EQ(d.GetCellText(1, 0), "2/(10)");
        EXPECT_EQ(d.GetCellText(2, 0), "3/(12)");
        // The coefficient keeps one decimal at 99.5, while larger magnitudes lose the fraction by
        // cutting, not rounding: 250.7 shows 250 and -120.4 shows -120.
        EXPECT_EQ(d.GetCellText(0, 11), "99.5");
        EXPECT_EQ(d.GetCellText(1, 11), "250");
        EXPECT_EQ(d.GetCellText(2, 11), "-120");
        EXPECT_EQ(d.GetCellText(0, 8), "2");
        EXPECT_EQ(d.GetSelectedRow(), 0);
        std::string copy = d.GetTitle() +
                           "\r\n序號/指標參數\t總收益率(%)\t平均收益(%)\t去頂收益(%)\t盈利平均(%)\t虧損平均(%)\t最大收益(%)"
                           "\t最大虧損(%)\t總交易數(次)\t盈利交易(次)\t虧損交易(次)\t盈虧係數(%)\r\n";
        // A result row starts with "/(11)" and ends with its own line break, so the copy only puts
        // the padded row number in front. The order is that of the sorted rows: series 1, 0, 2.
        copy += "   1" + a->GetSeries(1)->GetResultRow() + "   2" + a->GetSeries(0)->GetResultRow() + "   3" +
                a->GetSeries(2)->GetResultRow();
        EXPECT_EQ(d.GetCopyText(), copy);
        EXPECT_EQ(a->GetSeries(1)->GetResultRow(), "/(11)\t20.0\t0.0\t0.0\t0.0\t0.0\t0.0\t0.0\t2\t1\t1\t99.5\r\n");

        // N = 14 has no combination: the test's first one is chosen.
        auto* slider = static_cast<CSliderCtrl*>(d.GetDlgItem(IDC_TSR_FIRST_SLIDER));
        EXPECT_EQ(slider->GetRangeMax(), 4);
        EXPECT_EQ(slider->GetPos(), 1);  // the selected row's N = 11
        // SetPos only moves the thumb, so the scroll message is sent by hand to make the dialog
        // react. Position 4 means 10 + 4 = 14, and the fallback, series 0, stands in row 1 after
        // the sort.
        slider->SetPos(4);
        d.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 4), reinterpret_cast<LPARAM>(slider->GetSafeHwnd()));
        EXPECT_EQ(d.GetSelectedRow(), 1);
        EXPECT_EQ(d.GetRowSeries(1), a->GetSeries(0));
        // Position 2 means N = 12, which exists, so its own row is selected and no fallback takes
        // place.
        slider->SetPos(2);
        d.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 2), reinterpret_cast<LPARAM>(slider->GetSafeHwnd()));
        EXPECT_EQ(d.GetRowSeries(d.GetSelectedRow()), a->GetSeries(2));

        // The report mode shows the selected combination's report.
        d.CheckDlgButton(IDC_TSR_LIST_MODE + 2, BST_CHECKED);
        Click(d, IDC_TSR_LIST_MODE + 2);
        EXPECT_TRUE(Shown(d.GetDlgItem(IDC_TSR_REPORT)));
        EXPECT_FALSE(Shown(&d.GetList()));
    });
}

TEST_F(TradeSysReportsDlgTest, SeveralSecuritiesListTheSecuritiesAndTheAverages)
{
    // N = 10 gains 10 in both securities, 11 pairs -10 with 10, and 12 pairs 0 with 10, so N = 10
    // has to lead the averages.
    auto a = Test(m_market.Add("1101", "台泥", {}), m_first, {10, -10, 0});
    auto b = Test(m_market.Add("1102", "亞泥", {}), m_first, {10, 10, 10});
    const std::unique_ptr<CTradeSysTest> average = BuildAverageTest({a.get(), b.get()});
    CTradeSysReportsDlg dlg;
    // With an empty security the entries name the securities instead of the systems, and the title
    // carries no security name.
    dlg.SetTests({}, {a.get(), b.get()}, average.get());
    Show(dlg, [&](CTradeSysReportsDlg& d) {
        EXPECT_EQ(d.GetEntryTexts(), (std::vector<std::string>{"台泥", "亞泥"}));
        EXPECT_TRUE(Shown(d.GetDlgItem(IDC_TSR_AVERAGE)));
        EXPECT_EQ(d.GetTitle(), "測試結果-[日線](2023/11/15-2023/11/19)");
        EXPECT_EQ(d.GetRowSeries(0)->m_spStk->GetName(), "台泥");
        // Click sends only the notification and leaves the box as it is, so the tick is set
        // beforehand.
        d.CheckDlgButton(IDC_TSR_AVERAGE, BST_CHECKED);
        Click(d, IDC_TSR_AVERAGE);
        ASSERT_EQ(d.GetRowCount(), 3);
        EXPECT_EQ(d.GetCellText(0, 0), "1/(10)");  // 1.1 x 1.1: the largest average
        EXPECT_EQ(d.GetCellText(0, 1), FormatVolumeText(average->GetSeries(0)->m_fTotalProfit, 4));
        EXPECT_FALSE(Shown(d.GetDlgItem(IDC_TSR_ENTRIES)));
        // Unticking has to bring back the rows of the entry chosen before, not leave the averages
        // in the list.
        d.CheckDlgButton(IDC_TSR_AVERAGE, BST_UNCHECKED);
        Click(d, IDC_TSR_AVERAGE);
        EXPECT_EQ(d.GetRowSeries(0)->m_spStk->GetName(), "台泥");
    });
}
