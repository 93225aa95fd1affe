// The optimisation results page offscreen over models of one to four optimised parameters of a
// six-parameter formula: the axes, the sliders, the measures, the list and its order, the
// combination of a detail run, and an optimisation file opened again on the page.
#include "screening/backtest/dialogs/TradeTestYhcsPage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>

#include "EvaluateFixtures.h"
#include "formulas/Indicator.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/TabCtrlDefs.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/WindowGrab.h"
#include "platform/ui/WndStyles.h"
#include "res/BackTestDialogRes.h"
#include "screening/backtest/dialogs/TradeTestPageHost.h"

namespace {

// Stands in for the wizard and keeps the page's requests in order. StartRun is noted as 0 for an
// optimisation and 1 for a detail run, OnStart with the number it was given.
class CRecordingHost : public CTradeTestPageHost {
public:
    void StartRun(BOOL bDetails) override { runs.push_back(bDetails ? 1 : 0); }
    void OnStart(int nDetail) override { starts.push_back(nDetail); }
    std::vector<int> runs, starts;
};

// Fixture with the page inside a plain popup window. The model and the recording host are declared
// before the page and so outlive it.
class TradeTestYhcsPageTest : public ::testing::Test {
protected:
    TradeTestYhcsPageTest()
    {
        auto six = MakeFormula<CIndicator>("SIX", {"A"}, {1, 2, 3, 4, 5, 6});
        for (int i = 0; i < 6; ++i) six->m_strParamName[i] = "N" + std::to_string(i + 1);
        // The plain pointer is taken before release() hands the formula to the library, and it is
        // used afterwards to bind the condition.
        m_formula = six.get();
        CProgramObject<CFormulaTree>::Get()->AddFormula(six.release(), 0, FALSE);
        CTradeTestModel& model = bed.model;
        model.m_Condition.SetFormula(m_formula, 8);
        // Each parameter has its own value, then runs from 1 to 5 in steps of 1, which gives five
        // steps. The sixth has the value 6, outside its range.
        for (int i = 0; i < 6; ++i) model.m_Ranges[i] = {static_cast<float>(i + 1), 1, 5, 1};
        m_host.CreateEx(0, nullptr, "wizard", WS_POPUP | WS_VISIBLE, CRect(0, 0, 700, 460), nullptr, 0);
        // The host is set before the page is created, so it is there for whatever the page does
        // from then on.
        m_page.SetHost(&m_wizard);
        m_page.Create(IDD_TRADETEST_YHCS, &m_host);
        m_page.ShowWindow(SW_SHOW);
        m_page.EnableWindow(TRUE);
    }
    ~TradeTestYhcsPageTest() override
    {
        // The page goes before the window that is its parent.
        m_page.DestroyWindow();
        m_host.DestroyWindow();
    }

    // Optimises the parameters and fills the results: net profit rate = the first step + 1 when
    // odd, trades 0 on every third combination.
    void Optimise(const std::vector<int>& params)
    {
        CTradeTestModel& model = bed.model;
        // Old flags are cleared because a test may optimise several sets of parameters one after
        // another.
        std::fill(std::begin(model.m_bOptimiseFlags), std::end(model.m_bOptimiseFlags), 0);
        for (int p : params) model.m_bOptimiseFlags[p] = 1;
        model.m_bOptimise = 1;
        model.BuildOptimisedList();
        m_page.Bind(&model);
        m_page.PrepareRun();
        // The results must already have their full size here, since the loop writes them by index.
        for (int i = 0; i < model.GetCombinationCount(); ++i) {
            SYSTRADE_EVL_ABS& r = model.m_aOptimisationResults[static_cast<size_t>(i)];
            // Spreads the rates over whole numbers from -4 to 6, with losses, gains and zero
            // mixed. Combination 0 gives -4, combination 1 gives 3, combination 2 gives 14 % 11 -
            // 4 = -1.
            r.fNetProfitRate = static_cast<float>((i * 7) % 11) - 4;
            // Carries the combination's own index, so a test can tell where a row stood before
            // sorting.
            r.fAnnualReturn = static_cast<float>(i);
            r.fWinRate = 50;
            r.fSuccessRate = 20;
            r.nTrades = i % 3 == 0 ? 0 : i;
        }
        m_page.ShowResults();
        PumpUiEvents();
    }
    // Counts visible slider rows only; the rows exist whether or not they are in use.
    int SlidersShown()
    {
        int shown = 0;
        for (int r = 0; r < CParamOptChartCtrl::kSliderRows; ++r) shown += m_page.GetSlider(r).IsWindowVisible() ? 1 : 0;
        return shown;
    }
    // Sends the command with the control's handle, as the control itself would. Setting a check
    // box or a combo box from code sends no such message, so tests call this after each change.
    void Command(int id, UINT code)
    {
        m_page.SendMessage(WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(m_page.GetDlgItem(id)->GetSafeHwnd()));
    }
    void SelectTab(int tab)
    {
        m_page.GetTab().SetCurSel(tab);
        NMHDR hdr{m_page.GetTab().GetSafeHwnd(), static_cast<UINT_PTR>(IDC_YHCS_TAB), TCN_SELCHANGE};
        m_page.SendMessage(WM_NOTIFY, IDC_YHCS_TAB, reinterpret_cast<LPARAM>(&hdr));
    }
    // Reads the ticks from the model, because the page keeps the chosen measures there.
    std::vector<int> Ticks()
    {
        std::vector<int> ticks;
        for (int m = 0; m < 5; ++m) ticks.push_back(bed.model.m_nChartMeasures[m]);
        return ticks;
    }

    CEvaluateBed bed;
    CFormula* m_formula = nullptr;
    CRecordingHost m_wizard;
    CWnd m_host;
    CTradeTestYhcsPage m_page;
};

TEST_F(TradeTestYhcsPageTest, TheAxesAndSlidersFollowTheNumberOfOptimisedParameters)
{
    struct tagCASE {
        std::vector<int> params;
        bool twoD;
        int sliders;
        int slidersWithoutY;
    };
    // A slider is needed for each parameter that is on no axis: with n parameters that is n - 2
    // with both axes and n - 1 with X alone. Four parameters give 2 and 3.
    const tagCASE cases[] = {
        {{2}, false, 0, 0},
        {{1, 3}, true, 0, 1},
        {{0, 1, 2}, true, 1, 2},
        {{0, 2, 4, 5}, true, 2, 3},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.params.size());
        Optimise(c.params);
        EXPECT_EQ(m_page.IsTwoDimensional(), c.twoD);
        EXPECT_EQ(m_page.IsDlgButtonChecked(IDC_YHCS_Y_DIRECTION) != 0, c.twoD);
        EXPECT_EQ(m_page.GetYList().IsWindowEnabled() != FALSE, c.params.size() > 1);
        EXPECT_EQ(m_page.GetDlgItem(IDC_YHCS_Y_DIRECTION)->IsWindowEnabled() != FALSE, c.params.size() > 1);
        EXPECT_EQ(m_page.GetXList().GetCount(), static_cast<int>(c.params.size()));
        EXPECT_EQ(SlidersShown(), c.sliders);
        // A single parameter has no Y axis to switch off.
        if (!c.twoD) continue;
        m_page.CheckDlgButton(IDC_YHCS_Y_DIRECTION, BST_UNCHECKED);
        Command(IDC_YHCS_Y_DIRECTION, BN_CLICKED);
        EXPECT_EQ(SlidersShown(), c.slidersWithoutY);
        // The first slider holds the first optimised parameter off the X axis.
        EXPECT_EQ(m_page.GetSliderRow(0).nParam, c.params[1]);
        // The position counts steps from the range's start of 1. In the case {1, 3} the slider
        // holds parameter 3 with the value 4, so its position is 3.
        EXPECT_EQ(m_page.GetSliderRow(0).nPos, static_cast<int>(bed.model.m_Ranges[c.params[1]].fValue) - 1);
    }
}

TEST_F(TradeTestYhcsPageTest, XAndYNeverShowTheSameParameter)
{
    Optimise({0, 1, 2});
    ASSERT_EQ(m_page.GetXList().GetCurSel(), 0);
    ASSERT_EQ(m_page.GetYList().GetCurSel(), 1);
    // X takes the parameter that Y shows. The list the user did not touch has to give way, so Y
    // moves on to 2.
    m_page.GetXList().SetCurSel(1);
    Command(IDC_YHCS_X, CBN_SELCHANGE);
    EXPECT_EQ(m_page.GetYList().GetCurSel(), 2);
    m_page.GetYList().SetCurSel(1);
    Command(IDC_YHCS_Y, CBN_SELCHANGE);
    EXPECT_EQ(m_page.GetXList().GetCurSel(), 2);
    // X stands on 2 and has to give way, but there is no entry after it, so it goes back to 0.
    m_page.GetYList().SetCurSel(2);
    Command(IDC_YHCS_Y, CBN_SELCHANGE);
    EXPECT_EQ(m_page.GetXList().GetCurSel(), 0);  // wraps
    EXPECT_EQ(m_page.GetSliderRow(0).nParam, 1);  // the parameter on neither axis
}

TEST_F(TradeTestYhcsPageTest, TwoDimensionsKeepOneMeasureAndOneAtLeastOne)
{
    Optimise({0, 1});
    EXPECT_EQ(Ticks(), (std::vector<int>{1, 0, 0, 0, 0}));
    // With both axes in use a click replaces the ticked measure, and a click on the ticked one
    // changes nothing.
    m_page.ClickMeasure(3);
    EXPECT_EQ(Ticks(), (std::vector<int>{0, 0, 0, 1, 0}));
    m_page.ClickMeasure(3);
    EXPECT_EQ(Ticks(), (std::vector<int>{0, 0, 0, 1, 0}));

    m_page.CheckDlgButton(IDC_YHCS_Y_DIRECTION, BST_UNCHECKED);
    Command(IDC_YHCS_Y_DIRECTION, BN_CLICKED);
    // With X alone several measures may be ticked together, so this one joins measure 3.
    m_page.ClickMeasure(1);
    EXPECT_EQ(Ticks(), (std::vector<int>{0, 1, 0, 1, 0}));
    m_page.ClickMeasure(1);
    // Takes away the last tick, upon which the page falls back to measure 0.
    m_page.ClickMeasure(3);
    EXPECT_EQ(Ticks(), (std::vector<int>{1, 0, 0, 0, 0}));  // never none
    m_page.CheckDlgButton(IDC_YHCS_Y_DIRECTION, BST_CHECKED);
    // The box is checked but its click has not been sent, so the page still works with one axis
    // and measure 2 joins measure 0. The switch that follows keeps only the first ticked measure.
    m_page.ClickMeasure(2);
    Command(IDC_YHCS_Y_DIRECTION, BN_CLICKED);
    EXPECT_EQ(Ticks(), (std::vector<int>{1, 0, 0, 0, 0}));
}

TEST_F(TradeTestYhcsPageTest, SortingPutsCombinationsWithoutTradesLastAndTheParametersRestoreTheOrder)
{
    Optimise({0, 1});
    const int rows = static_cast<int>(m_page.GetRows().size());
    ASSERT_EQ(rows, 25);
    // The two optimised parameters start at 1; the other four show the condition's own values 3 to
    // 6.
    EXPECT_EQ(m_page.CellText(0, 0), "(1,1,3,4,5,6)");
    EXPECT_EQ(m_page.CellText(0, 1), "");  // no trades
    // Combination 1 has the rate 7 % 11 - 4 = 3 and one trade. The next row has -1, hence the loss
    // colour.
    EXPECT_EQ(m_page.CellText(1, 1), "3.00%");
    EXPECT_EQ(m_page.CellText(1, 5), "1");
    EXPECT_EQ(m_page.RowColour(1), RGB(255, 0, 0));
    EXPECT_EQ(m_page.RowColour(2), RGB(0, 128, 0));
    SelectTab(CTradeTestYhcsPage::kListView);
    NMLISTVIEW click{};
    click.hdr = {m_page.GetList().GetSafeHwnd(), static_cast<UINT_PTR>(IDC_YHCS_LIST), LVN_COLUMNCLICK};
    click.iSubItem = 1;
    m_page.SendMessage(WM_NOTIFY, IDC_YHCS_LIST, reinterpret_cast<LPARAM>(&click));
    const std::vector<SYSTRADE_EVL_ABS>& sorted = m_page.GetRows();
    // Set at the first row without trades. From then on no row with trades may follow.
    bool noTrades = false;
    for (int r = 0; r < rows; ++r) {
        if (sorted[r].nTrades <= 0) {
            noTrades = true;
            continue;
        }
        EXPECT_FALSE(noTrades) << r;
        // The row before also has trades here, because the check above has ruled out the other
        // case, so the two rates can be compared.
        if (r > 0) {
            EXPECT_GE(sorted[r - 1].fNetProfitRate, sorted[r].fNetProfitRate) << r;
        }
    }
    EXPECT_TRUE(noTrades);
    click.iSubItem = 0;
    m_page.SendMessage(WM_NOTIFY, IDC_YHCS_LIST, reinterpret_cast<LPARAM>(&click));
    // The annual return holds the original index, so equal numbers prove that the first order is
    // back in full.
    for (int r = 0; r < rows; ++r) EXPECT_EQ(m_page.GetRows()[r].fAnnualReturn, static_cast<float>(r));
}

TEST_F(TradeTestYhcsPageTest, ADetailRunTakesTheSelectedRowOrTheConditionsOwnValues)
{
    Optimise({0, 1});
    SelectTab(CTradeTestYhcsPage::kListView);
    // No row is selected yet, so the condition's own values are taken, including the 6 that lies
    // outside its range.
    m_page.ChooseCombination();
    EXPECT_EQ(std::vector<float>(m_page.GetParams(), m_page.GetParams() + 6), (std::vector<float>{1, 2, 3, 4, 5, 6}));
    // The first parameter runs fastest: 7 = 2 + 1 * 5. Steps 2 and 1 from a start of 1 give the
    // values 3 and 2.
    m_page.GetList().SetItemState(7, LVIS_SELECTED, LVIS_SELECTED);  // steps (2, 1)
    m_page.ChooseCombination();
    EXPECT_EQ(std::vector<float>(m_page.GetParams(), m_page.GetParams() + 2), (std::vector<float>{3, 2}));
    NMITEMACTIVATE dbl{};
    dbl.hdr = {m_page.GetList().GetSafeHwnd(), static_cast<UINT_PTR>(IDC_YHCS_LIST), NM_DBLCLK};
    dbl.iItem = 7;
    m_page.SendMessage(WM_NOTIFY, IDC_YHCS_LIST, reinterpret_cast<LPARAM>(&dbl));
    // A double click on a row goes to the host as a detail run.
    EXPECT_EQ(m_wizard.starts, std::vector<int>{1});
}

TEST_F(TradeTestYhcsPageTest, AnOptimisationFileOpensOnThePageAsAColouredGrid)
{
    Optimise({0, 1});
    const std::string path = bed.install.TradeTest("grid.TTO");
    ASSERT_EQ(bed.model.WriteOptimisation(path), 1);
    CTradeTestModel opened;
    ASSERT_EQ(opened.LoadOptimisation(path), 1);
    ASSERT_EQ(opened.m_aOptimisationResults.size(), 25u);
    // Only Bind and ShowResults are called, without PrepareRun, since the results have come from
    // the file.
    m_page.Bind(&opened);
    m_page.ShowResults();
    PumpUiEvents();
    EXPECT_TRUE(m_page.IsTwoDimensional());
    CParamOptChartCtrl& chart = m_page.GetChart();
    EXPECT_EQ(chart.GetColumns(), 5);
    EXPECT_EQ(chart.GetRows(), 5);
    chart.Invalidate(FALSE);
    chart.UpdateWindow();
    PumpUiEvents();
    if (const char* dir = std::getenv("LWBACKTEST_KEEP_GRABS")) CWindowGrab::SavePng(chart, dir, "page_grid");
    const tagWINDOW_PICTURE picture = CWindowGrab::Grab(chart);
    std::set<COLORREF> bands;
    const CRect& plot = chart.GetPlotRect();
    // Samples every third pixel, 2 pixels inside the plot's edge, and keeps only exact band
    // colours, so lines and text do not count.
    for (int y = plot.top + 2; y < plot.bottom - 2; y += 3)
        for (int x = plot.left + 2; x < plot.right - 2; x += 3)
            for (int b = 0; b < CParamOptChartCtrl::kBands; ++b)
                if (picture.At(x, y) == chart.GetColour(b)) bands.insert(picture.At(x, y));
    EXPECT_GE(bands.size(), 5u);  // losses in greens, gains in reds
    // Combination 10 (steps 0 and 2) has a rate of exactly 0: its cell stays white.
    const float w = static_cast<float>(plot.Width() - 1) / 5, h = static_cast<float>(plot.Height() - 1) / 5;
    EXPECT_EQ(picture.At(plot.left + static_cast<int>(0.5f * w), plot.top + static_cast<int>(2.5f * h)), RGB(255, 255, 255));
}

}  // namespace

namespace {

TEST_F(TradeTestYhcsPageTest, ReoptimisingOpensTheRangesAndStartsARunOnOk)
{
    Optimise({0, 1});
    // Zoom mode is switched on first, so that the later checks can see it being ended by the new
    // run.
    m_page.CheckDlgButton(IDC_YHCS_ZOOM, BST_CHECKED);
    Command(IDC_YHCS_ZOOM, BN_CLICKED);
    EXPECT_TRUE(m_page.GetChart().IsZoomMode());
    for (const INT_PTR answer : {IDCANCEL, IDOK}) {
        // The hook answers the modal range dialog, which would otherwise wait for a user. The
        // first pass cancels and the second accepts.
        CDialog::SetModalHook([answer](CDialog& d) { d.SendMessage(WM_COMMAND, static_cast<WPARAM>(answer), 0); });
        Command(IDC_YHCS_REOPTIMISE, BN_CLICKED);
    }
    // The hook is static and would outlast this test, so it is taken off again.
    CDialog::SetModalHook({});
    EXPECT_EQ(m_wizard.runs, std::vector<int>{0});  // OK only, an optimisation run
    EXPECT_FALSE(m_page.GetChart().IsZoomMode());
    EXPECT_FALSE(m_page.IsDlgButtonChecked(IDC_YHCS_ZOOM));
    Command(IDC_YHCS_CHART, BN_DOUBLECLICKED);  // the chart's double click: a detail run
    EXPECT_EQ(m_wizard.starts, std::vector<int>{1});
}

}  // namespace
