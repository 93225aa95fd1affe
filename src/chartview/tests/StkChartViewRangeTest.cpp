// The chart window's range state ("區間狀態") driven through its command, with the dialog answered
// through the modal hook, a scripted display runner and a recording data link: the boxes it paints
// on each chart by mode, the bar in the time-axis strip, the source's security and its quote
// request, switching it off and its tick.
#include <gtest/gtest.h>

#include "BaseObject/StkMarket.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "analysis/stats/range/RangeFml.h"
#include "analysis/stats/range/RangeFmlDlg.h"
#include "chart/ChartColors.h"
#include "chart/DateTimeAxis.h"
#include "chart/StkMainChart.h"
#include "chart/tests/RecordingDataLink.h"
#include "chart/tests/ScriptedRunner.h"
#include "chartview/tests/FormulaTestBed.h"
#include "formulas/FormulaResultItem.h"
#include "platform/sys/CmdUI.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/Dialog.h"
#include "res/StatsDialogRes.h"
#include "settings/ColorEntries.h"

namespace {

constexpr int kBars = 40;

// The condition X holds on bars 5..9 and 20..22.
std::vector<float> ConditionLine()
{
    std::vector<float> line(kBars, 0.0f);
    for (const auto& [from, to] : {std::pair{5, 9}, std::pair{20, 22}})
        std::fill(line.begin() + from, line.begin() + to + 1, 1.0f);
    return line;
}

class CRangeBed {
public:
    CRangeBed()
    {
        CFormula* pX = bed.Find("X");
        pX->m_aResults.push_back(std::make_unique<CFormulaResultItem>());
        pX->m_aResults.back()->m_strName = "X";
        stk = store->AddStk(&store.Market("TW"), "2330", "台積電", "");
        fallback = store->AddStk(&store.Market("TF"), "FITX", "台指", "");
        runner.AddLine(ConditionLine());
        bed.Rebuild("K;KDJ", 2);
        CStkChartView& view = bed.View();
        view.ChangeStock(stk, FALSE, TRUE);
        view.LoadHistory(DayBars(kBars), FALSE, TRUE, FALSE);
    }
    CStkChartView& View() { return bed.View(); }

    // 33285 with the dialog answered by choosing X, the source and the mode and pressing OK.
    void RangeState(int sourceId, int modeId)
    {
        CDialog::SetModalHook([&](CDialog& d) {
            auto& dialog = dynamic_cast<CRangeFmlDlg&>(d);
            dialog.GetTree().SelectFormula(bed.Find("X"), 0);
            PumpUiEvents();
            d.GetDlgItem(sourceId)->SendMessage(BM_CLICK);
            d.GetDlgItem(modeId)->SendMessage(BM_CLICK);
            d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        View().SendMessage(WM_COMMAND, ID_RANGE_STATE, 0);
        CDialog::SetModalHook({});
        PumpUiEvents();
    }
    void Toggle()
    {
        CDialog::SetModalHook([](CDialog& d) { d.EndDialog(IDCANCEL); });
        View().SendMessage(WM_COMMAND, ID_RANGE_STATE, 0);
        CDialog::SetModalHook({});
        PumpUiEvents();
    }
    // The stretches of bars the chart's plot shows covered by a box, at the plot's top row but one
    // (the indicator lines' highest value lies a row lower).
    std::vector<std::pair<int, int>> Boxes(const CStkChart& chart)
    {
        const QImage& image = bed.window.Image();
        CChartAxis& times = *View().m_pMainChart->GetTimeAxis();
        const COLORREF box = ChartColor(CLR_HIGHLIGHT_BACK);
        std::vector<std::pair<int, int>> boxes;
        for (int i = View().m_nFirstBar; i <= View().m_nLastBar; ++i) {
            const QRgb p = image.pixel(times.LinearValueToPixel(i) + 1, chart.m_rcPlot.top + 1);
            if (RGB(qRed(p), qGreen(p), qBlue(p)) != box)
                continue;
            if (!boxes.empty() && boxes.back().second == i - 1)
                boxes.back().second = i;
            else
                boxes.emplace_back(i, i);
        }
        return boxes;
    }
    // Bars over which the time-axis strip shows its bar.
    int StripBars()
    {
        const QImage& image = bed.window.Image();
        CChartAxis& times = *View().m_pMainChart->GetTimeAxis();
        const COLORREF bar = ChartColor(CLR_UP_BAR);
        int n = 0;
        for (int i = View().m_nFirstBar; i <= View().m_nLastBar; ++i) {
            const QRgb p = image.pixel(times.LinearValueToPixel(i) + 1, times.GetRect().bottom - 3);
            n += RGB(qRed(p), qGreen(p), qBlue(p)) == bar ? 1 : 0;
        }
        return n;
    }
    CCmdUI Update()
    {
        CCmdUI ui;
        ui.m_nID = ID_RANGE_STATE;
        ui.DoUpdate(&View(), TRUE);
        return ui;
    }
    int Ticked() { return Update().m_nCheck; }
    // The tick of "區間狀態" in the main chart's context menu.
    bool MenuTicked()
    {
        CMenu menu;
        UINT flags = 0;
        View().m_pCurChart = View().m_pMainChart;  // the mouse is over it
        View().m_nCurChart = 0;
        CMenu* popup = View().PrepareContextMenu(CStkChartView::MENU_OBJECT,
                                                 View().m_pMainChart->m_rcPlot.CenterPoint(), menu, flags);
        return popup && (popup->GetMenuState(ID_RANGE_STATE, MF_BYCOMMAND) & MF_CHECKED) != 0;
    }

    CTempInstall install;
    CTestStore store{install};
    CFormulaBed bed;
    // Grid lines would cross the boxes where the test looks.
    COptionScope noGridV{EOption::GridLinesV, 0};
    COptionScope noGridH{EOption::GridLinesH, 0};
    CScriptedRunner runner;
    CRecordingDataLink link;
    StkHandle stk;
    StkHandle fallback;
};

using Stretches = std::vector<std::pair<int, int>>;

}  // namespace

// Mode 1 boxes every chart, mode 2 none; the strip shows its bar in both; the command again
// switches it off.
TEST(StkChartViewRange, TheBoxesShowOnTheChartsTheModeNames)
{
    CRangeBed bed;
    CStkChartView& view = bed.View();
    ASSERT_LE(view.m_nFirstBar, 5);
    ASSERT_GE(view.m_nLastBar, 22);
    struct tagCASE {
        int modeId;
        Stretches main;
        Stretches indicator;
    } const cases[] = {
        {IDC_RANGE_FML_EVERY, {{5, 9}, {20, 22}}, {{5, 9}, {20, 22}}},
        {IDC_RANGE_FML_NOT_MAIN, {}, {}},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.modeId);
        EXPECT_EQ(bed.Ticked(), 0);
        bed.RangeState(IDC_RANGE_FML_OWN, c.modeId);
        EXPECT_EQ(bed.Ticked(), 1);
        EXPECT_TRUE(bed.MenuTicked());
        bed.bed.window.Grab(c.modeId == IDC_RANGE_FML_EVERY ? "range-every-chart" : "range-not-main");
        EXPECT_EQ(bed.Boxes(*view.m_charts[0]), c.main);
        EXPECT_EQ(bed.Boxes(*view.m_charts[1]), c.indicator);
        EXPECT_EQ(bed.StripBars(), 8);
        bed.Toggle();
        EXPECT_EQ(bed.Ticked(), 0);
        EXPECT_FALSE(bed.MenuTicked());
        EXPECT_TRUE(bed.Boxes(*view.m_charts[0]).empty());
        EXPECT_TRUE(bed.Boxes(*view.m_charts[1]).empty());
        EXPECT_EQ(bed.StripBars(), 0);
    }
}

TEST(StkChartViewRange, TheCommandIsForKLinesOnly)
{
    CRangeBed bed;
    CStkChartView& view = bed.View();
    EXPECT_TRUE(bed.Update().m_bEnabled);
    for (BOOL CStkChartView::*mode : {&CStkChartView::m_bDyna, &CStkChartView::m_bBrowse}) {
        view.*mode = TRUE;
        EXPECT_FALSE(bed.Update().m_bEnabled);
        view.*mode = FALSE;
    }
}

// The view's market has no index: the range is tested on "TFFITX", whose quote is asked for with
// its time kept under key -2; new bars are tested again.
TEST(StkChartViewRange, TheIndexSourceOfAMarketWithoutIndexIsTFFITX)
{
    CRangeBed bed;
    CStkChartView& view = bed.View();
    bed.RangeState(IDC_RANGE_FML_INDEX, IDC_RANGE_FML_EVERY);
    auto* pRange = dynamic_cast<CRangeFml*>(view.m_pMainChart->m_pRangeFml.get());
    ASSERT_NE(pRange, nullptr);
    EXPECT_EQ(pRange->m_nSource, CRangeFml::kSourceIndex);
    EXPECT_EQ(pRange->m_spStk, bed.fallback);
    EXPECT_EQ(bed.fallback->GetRequestTimes().count(CRangeFml::kQuoteRequestKey), 1u);
    EXPECT_EQ(bed.stk->GetRequestTimes().count(CRangeFml::kQuoteRequestKey), 0u);
    EXPECT_NE(std::find(bed.link.m_requests.begin(), bed.link.m_requests.end(),
                        CRecordingDataLink::Request{"FITX", -1}),
              bed.link.m_requests.end());

    // Bars of the view's own security again: the flags follow the new bar count.
    pRange->m_nSource = CRangeFml::kSourceOwn;
    view.LoadHistory(DayBars(kBars + 5), FALSE, TRUE, FALSE);
    EXPECT_EQ(pRange->m_spStk, bed.stk);
    EXPECT_EQ(pRange->m_flags.size(), static_cast<size_t>(kBars + 5));
}
