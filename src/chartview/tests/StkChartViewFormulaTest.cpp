// Formulas and condition sets handed to a chart window, the parameters of its layers, and what
// its charts read of the history replay.
#include <gtest/gtest.h>

#include "BaseObject/StkData.h"
#include "BaseObject/StkTickets.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "platform/sys/MessageApi.h"
#include "chart/ChartAxis.h"
#include "chart/SeriesGroup.h"
#include "chart/StkDynaChart.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/tests/ChartViewTestSupport.h"
#include "chartview/tests/FormulaTestBed.h"
#include "chart/StkBrowseChart.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "drawing/ChartDrawList.h"
#include "formulas/FormulaCompile.h"
#include "drawing/DrawObject.h"
#include "drawing/StkDrawObjects.h"
#include "foundation/tests/TestFolder.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/VirtualKeys.h"
#include "formulas/FmlTreeWnd.h"
#include "formulas/IndiTmplArray.h"
#include "formulas/editor/FmlHxtjDlg.h"
#include "screening/CombineCondition.h"
#include "screening/ConditionTree.h"
#include "screening/ExplSeries.h"


// Every kind posted by its library number goes where its kind belongs; the layout follows.
TEST(StkChartViewFormulas, APostedFormulaGoesByItsKind)
{
    struct tagCASE {
        const char* name;      // null: a number the library does not hold
        int charts;
        const char* mainGroup;
        const char* subGroup;  // chart 1's first group
        int layer;             // the layer that holds the formula, -1 none
        const char* saved;
    };
    const tagCASE cases[] = {
        {"MA", 2, "MA", "VOL", -1, "MA;VOL"},
        {"KDJ", 2, "", "KDJ", -1, "K;KDJ"},   // into the active indicator chart
        {"KDJ", 1, "", nullptr, -1, "K"},     // none to go into
        {"X", 2, "", "VOL", CStkChartView::LAYER_EXPLORATION, "K,X|1;VOL"},
        {"T", 2, "", "VOL", CStkChartView::LAYER_TRADE, "K,T|2;VOL"},
        {"C", 1, "", nullptr, CStkChartView::LAYER_COLORK, "K,C|3"},
        {nullptr, 2, "", "VOL", -1, "K;VOL"},
    };
    CFormulaBed bed;
    CStkChartView& view = bed.View();
    for (const tagCASE& c : cases) {
        const std::string label = c.name ? c.name : "unknown";
        bed.Rebuild("K;VOL", c.charts);
        view.SaveChartLayout();
        bed.Post(kApplyFormula, c.name ? bed.Find(c.name)->m_nMenuId : 99);
        EXPECT_EQ(bed.GroupName(0), c.mainGroup) << label;
        if (c.subGroup)
            EXPECT_EQ(bed.GroupName(1), c.subGroup) << label;
        for (int layer = 0; layer < CStkChartView::LAYER_COUNT; ++layer)
            EXPECT_EQ(view.GetLayerFormula(layer), layer == c.layer ? bed.Find(c.name) : nullptr) << label << layer;
        EXPECT_EQ(view.m_strCharts, c.saved) << label;
    }
}

TEST(StkChartViewFormulas, AMainChartIndicatorPostedTwiceIsTakenAway)
{
    CFormulaBed bed;
    bed.Rebuild("K;VOL", 2);
    const LPARAM ma = bed.Find("MA")->m_nMenuId;
    bed.Post(kApplyFormula, ma);
    EXPECT_EQ(bed.GroupName(0), "MA");
    bed.Post(kApplyFormula, ma);
    EXPECT_TRUE(bed.View().m_pMainChart->m_groups.empty());
    EXPECT_EQ(bed.View().m_strCharts, "K;VOL");
}

// A condition set travels as its position in the program's condition tree: one with a condition
// becomes the screening layer, one without, or a position the tree lacks, changes nothing.
TEST(StkChartViewFormulas, APostedConditionSetBecomesTheScreeningLayer)
{
    CFormulaBed bed;
    bed.Rebuild("K", 1);
    CStkChartView& view = bed.View();
    CInstalledObject<CConditionTree> tree;
    tree->Add(std::make_shared<CCombineCondition>());
    auto conditions = std::make_shared<CCombineCondition>();
    conditions->SetFormula(bed.Find("X"), 3);
    conditions->m_strName = "突破";
    tree->Add(conditions);

    bed.Post(kApplyConditions, 0);
    EXPECT_EQ(view.m_pMainChart->m_pExpl, nullptr) << "a set without conditions";
    bed.Post(kApplyConditions, 1);
    ASSERT_NE(view.m_pMainChart->m_pExpl, nullptr);
    EXPECT_EQ(view.m_pMainChart->m_pExpl->m_strName, "突破");
    EXPECT_EQ(view.m_pMainChart->m_pExpl->m_condition.GetFirstCondition()->m_nPeriod, view.m_nPeriod);
    EXPECT_EQ(view.GetLayerFormula(CStkChartView::LAYER_EXPLORATION), bed.Find("X"));
    EXPECT_EQ(conditions->GetFirstCondition()->m_nPeriod, 3) << "the stored set is the tree's own";

    bed.Post(kApplyConditions, 7);
    EXPECT_NE(view.m_pMainChart->m_pExpl, nullptr);
    bed.Post(7, bed.Find("T")->m_nMenuId);  // neither formula nor set
    EXPECT_EQ(view.GetLayerFormula(CStkChartView::LAYER_TRADE), nullptr);
}

// Without a group named, the selected series' kind picks it: a group of the chart, the trade or
// the colour K-line layer; the screening layer has no values of its own.
TEST(StkChartViewFormulas, GroupParametersReachTheSelectedKindsGroup)
{
    CFormulaBed bed;
    CStkChartView& view = bed.View();
    struct tagCASE {
        int selKind;
        BOOL named;  // the group given in wParam, the selection kind left at 0
    };
    const tagCASE cases[] = {{0, FALSE}, {2, FALSE}, {3, FALSE}, {1, FALSE}, {2, TRUE}, {3, TRUE}};
    for (const tagCASE& c : cases) {
        bed.Rebuild("MA,X|1,T|2,C|3", 1);
        CStkMainChart& chart = *view.m_pMainChart;
        CSeriesGroup* groups[] = {chart.m_groups[0].get(), chart.m_pExplGroup.get(), chart.m_pTradeGroup.get(),
                                  chart.m_pColorKGroup.get()};
        view.m_pDrawChart = &chart;
        view.m_nParamGroup = 0;
        view.m_nSelKind = c.named ? 0 : c.selKind;
        const float values[] = {7.0f, 9.0f};
        view.SendMessage(WM_SET_GROUP_PARAMS, c.named ? reinterpret_cast<WPARAM>(groups[c.selKind]) : 0,
                         reinterpret_cast<LPARAM>(values));
        for (int kind = 0; kind < 4; ++kind) {
            const bool changed = kind == c.selKind && kind != 1;
            EXPECT_EQ(groups[kind]->m_params[1] == 9.0f, changed) << c.selKind << " named " << c.named << " kind " << kind;
        }
    }
}

// An indicator chart's drawings are those of the indicator it shows: another indicator brings
// its own, and a drawing placed afterwards is kept under it.
TEST(StkChartViewFormulas, ReplacingAnIndicatorShowsItsDrawingsAndKeepsNewOnesUnderIt)
{
    constexpr int kHorizontal = 20;
    CFormulaBed bed;
    CTestFolder folder;
    CInstalledObject<CStkDrawObjects> store;
    store->SetFolder(folder.Path() + "/");
    CStkChartView& view = bed.View();
    const StkHandle stk = MakeStk("2330");
    bed.Rebuild("K;VOL", 2);
    view.ApplyChartRatios();
    view.SetViewStock(stk);
    view.m_bStockSet = TRUE;
    view.LoadHistory(DayBars(60), FALSE, TRUE, FALSE);
    CStkChart& sub = *view.m_charts[1];
    for (const char* name : {"VOL", "KDJ"}) {
        auto line = std::make_unique<CDrawObject>(kHorizontal);
        line->m_tTime[0] = (*view.m_pHisData)[10].time;
        line->m_fPrice[0] = 1.0f;
        store->Add(stk, 8, name)->Add(std::move(line));
    }
    view.ReloadDrawings(TRUE);
    ASSERT_EQ(view.DrawList(sub).GetList(), store->Find(stk, 8, "VOL"));

    bed.Post(kApplyFormula, bed.Find("KDJ")->m_nMenuId);
    ASSERT_EQ(bed.GroupName(1), "KDJ");
    EXPECT_EQ(view.DrawList(sub).GetList(), store->Find(stk, 8, "KDJ"));
    EXPECT_EQ(store->Find(stk, 8, "VOL")->m_pHolder, nullptr) << "the old list is let go";

    // A horizontal line placed on the chart now joins the indicator's list.
    {
        CClientDC dc(&view);
        view.OnDraw(&dc);
    }
    view.SendMessage(WM_COMMAND, ID_DRAW_TOOL_FIRST + kHorizontal, 0);
    const CPoint at = sub.m_rcPlot.CenterPoint();
    view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    view.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    EXPECT_EQ(store->Find(stk, 8, "KDJ")->GetCount(), 2);
    EXPECT_EQ(store->Find(stk, 8, "VOL")->GetCount(), 1);

    bed.Post(kApplyFormula, bed.Find("VOL")->m_nMenuId);
    EXPECT_EQ(view.DrawList(sub).GetList(), store->Find(stk, 8, "VOL"));
    EXPECT_EQ(view.DrawList(sub).GetCount(), 1);
}

// Page 5's small chart shows the main chart's indicator: it follows the main chart's formula.
TEST(StkChartViewFormulas, ThePeriodPagesSmallChartFollowsTheMainChartsIndicator)
{
    CFormulaBed bed;
    CStkChartView& view = bed.View();
    CFormula* ma = bed.Find("MA");
    ma->m_strSource = "MA1:MA(C,5);";
    ASSERT_EQ(CompileFormula(*ma, nullptr), 0);
    bed.Rebuild("K;VOL", 2);
    view.ChangeStock(MakeStk("2330"), FALSE, TRUE);
    view.LoadHistory(DayBars(60), FALSE, TRUE, FALSE);
    CStkInfoPanel& panel = *view.GetInfoPanel();
    panel.SetPage(CStkInfoPanel::PAGE_PERIOD, FALSE);
    ASSERT_EQ(panel.m_nPage, CStkInfoPanel::PAGE_PERIOD);
    bed.Post(kApplyFormula, ma->m_nMenuId);
    EXPECT_EQ(panel.MiniChart().m_pFormula, ma);
    bed.Post(kApplyFormula, ma->m_nMenuId);  // taken away again
    EXPECT_EQ(panel.MiniChart().m_pFormula, nullptr);
}

// The time tunnel is the replay; its training form hides the dates, and with them the identity.
TEST(StkChartViewOwner, TheTimeTunnelFollowsTheReplay)
{
    struct tagCASE {
        bool replay, training;
        BOOL tunnel, hidden;
    };
    const tagCASE cases[] = {{false, false, FALSE, FALSE}, {true, false, TRUE, FALSE}, {true, true, TRUE, TRUE},
                             {false, true, FALSE, FALSE}};
    CTempInstall install;
    CTestStore store(install);
    CFormulaBed bed;
    const CChartOwner& owner = *bed.View().GetChartOwner();
    for (const tagCASE& c : cases) {
        store->GetRecallState().SetReplay(c.replay, c.training, 1.0f);
        EXPECT_EQ(owner.IsTimeTunnelOn(), c.tunnel) << c.replay << c.training;
        EXPECT_EQ(owner.HidesIdentity(), c.hidden) << c.replay << c.training;
    }
    store->GetRecallState().SetReplay(false, false, 1.0f);
}

// A view that took a security tells the main window, with a ticket for it.
TEST(StkChartViewStock, ChangeStockTellsTheMainWindow)
{
    CFormulaBed bed;
    const StkHandle stk = MakeStk("2330");
    CWnd* main = AfxGetMainWnd();
    ASSERT_NE(main, nullptr);
    bed.View().ChangeStock(stk, FALSE, FALSE);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, main->GetSafeHwnd(), WM_STK_SHOWN, WM_STK_SHOWN, PM_REMOVE));
    EXPECT_EQ(CStkTickets::Take(msg.lParam), stk);
    PumpUiEvents();
}

// The common-indicator list wraps at both ends; one entry leaves the charts alone.
TEST(StkChartViewFormulas, CyclingTheCommonIndicatorsWraps)
{
    CFormulaBed bed;
    CStkChartView& view = bed.View();
    bed.Rebuild("K;VOL", 2);
    std::vector<CFormula*>& hot = bed.world.Library().m_aHot;
    hot = {bed.Find("KDJ")};
    view.CycleCommonFormula(TRUE);
    EXPECT_EQ(bed.GroupName(1), "VOL");
    EXPECT_EQ(view.m_nCommonFormula, 0);
    hot = {bed.Find("MA"), bed.Find("KDJ"), bed.Find("VOL")};
    view.m_nCommonFormula = 1;
    view.CycleCommonFormula(FALSE);  // to MA: the main chart
    EXPECT_EQ(bed.GroupName(0), "MA");
    view.CycleCommonFormula(FALSE);  // from the first to the last
    EXPECT_EQ(view.m_nCommonFormula, 2);
    EXPECT_EQ(bed.GroupName(1), "VOL");
    view.CycleCommonFormula(TRUE);
    EXPECT_EQ(view.m_nCommonFormula, 0);
}

// A template sets the chart count and each chart's formula; an item whose formula's parameters
// changed starts from the defaults with its mark, items no chart can take are skipped, and the
// template applied last is not applied again when only a new one should be.
TEST(StkChartViewFormulas, ATemplateRebuildsTheCharts)
{
    CFormulaBed bed;
    CStkChartView& view = bed.View();
    bed.Find("MA")->m_aParam[0].fDefault = 5.0f;
    bed.Find("MA")->m_aParam[1].fDefault = 10.0f;
    bed.Rebuild("K,T|2", 1);
    CIndiTmpl tmpl;
    tmpl.m_nPaneCount = 3;
    struct tagITEM {
        int pane;
        const char* name;
        int count;
    };
    const tagITEM items[] = {{0, "MA", 1}, {1, "KDJ", 2}, {12, "VOL", 2}, {0, "C", 20}};
    for (const tagITEM& it : items) {
        auto* item = new CIndiTmplItem;
        item->m_nPane = it.pane;
        item->m_strName = it.name;
        item->m_pFormula = bed.Find(it.name);
        item->m_nCount = it.count;
        item->m_fValues[0] = 7.0f;
        tmpl.Add(item);
    }
    view.ApplyIndiTemplate(&tmpl, TRUE);
    ASSERT_EQ(view.m_charts.size(), 3u);
    EXPECT_EQ(bed.GroupName(0), "MA");
    EXPECT_EQ(bed.GroupName(1), "KDJ");
    EXPECT_EQ(view.m_charts[1]->m_groups[0]->m_params[0], 7.0f);
    EXPECT_EQ(view.GetLayerFormula(CStkChartView::LAYER_TRADE), nullptr);
    EXPECT_EQ(view.GetLayerFormula(CStkChartView::LAYER_COLORK), nullptr);
    const CIndiTmplItem& ma = *tmpl.GetItem(0);
    EXPECT_TRUE(ma.m_bReset);
    EXPECT_EQ(ma.m_nCount, 2);
    EXPECT_EQ(ma.m_fValues[0], 5.0f);
    EXPECT_EQ(ma.m_fValues[1], 10.0f);
    EXPECT_FALSE(tmpl.GetItem(1)->m_bReset);

    view.SetChartCount(2);
    view.ApplyIndiTemplate(&tmpl, TRUE);  // the one applied last: only a reload
    EXPECT_EQ(view.m_charts.size(), 2u);
    view.ApplyIndiTemplate(&tmpl, FALSE);
    EXPECT_EQ(view.m_charts.size(), 3u);
}

// With automatic binding on, the template bound to the period takes over the charts when the
// period changes; with it off the charts stay.
TEST(StkChartViewFormulas, APeriodBoundTemplateTakesOverTheCharts)
{
    constexpr int kDay = 8;
    constexpr int kWeek = 9;
    CFormulaBed bed;
    CStkChartView& view = bed.View();
    CInstalledObject<CIndiTmplArray> templates;
    bed.Rebuild("K;VOL", 2);
    view.ChangeStock(MakeStk("2330"), FALSE, FALSE);
    PumpUiEvents();
    CIndiTmpl* tmpl = templates->NewTemplate("Three");
    ASSERT_NE(tmpl, nullptr);
    tmpl->m_nPaneCount = 3;
    tagINDI_TMPL_BINDINGS& bindings = templates->Bindings();
    bindings.arrPeriodTemplates.assign(kTemplatePeriodBindings, std::string());
    bindings.arrPeriodTemplates[kWeek] = "Three";
    for (const int autoBind : {0, 1}) {
        bindings.bAutoBind = autoBind;
        view.SetPeriod(kDay, TRUE);
        view.SetPeriod(kWeek, TRUE);
        EXPECT_EQ(view.m_charts.size(), autoBind ? 3u : 2u) << autoBind;
        EXPECT_EQ(view.m_pIndiTmpl, autoBind ? tmpl : nullptr) << autoBind;
    }
}

// Where a formula goes, and what ApplyFormula answers, by the view's mode.
TEST(StkChartViewFormulas, ApplyFormulaByMode)
{
    struct tagCASE {
        const char* mode;
        const char* name;
        int charts;
        BOOL answer;
        const char* mainGroup;
        const char* intraday;  // the intraday chart's formula afterwards
    };
    const tagCASE cases[] = {
        {"kline", "KDJ", 1, FALSE, "", ""},  // no indicator chart to go to
        {"kline", "MA", 2, TRUE, "MA", ""},
        {"intraday", "MA", 2, TRUE, "", "MA"},
        {"intraday", "KDJ", 2, TRUE, "", ""},
        {"intraday", "T", 2, TRUE, "", ""},
        {"browse", "T", 2, FALSE, "", ""},
        {"browse", "KDJ", 2, FALSE, "", ""},
    };
    CFormulaBed bed;
    CStkChartView& view = bed.View();
    for (const tagCASE& c : cases) {
        const std::string label = std::string(c.mode) + " " + c.name;
        bed.Rebuild("K;VOL", c.charts);
        view.m_pDynaChart->m_pFormula = nullptr;
        view.m_bDyna = std::string(c.mode) == "intraday";
        view.m_bBrowse = std::string(c.mode) == "browse";
        EXPECT_EQ(view.ApplyFormula(bed.Find(c.name), nullptr, FALSE, FALSE, nullptr, TRUE), c.answer) << label;
        EXPECT_EQ(bed.GroupName(0), c.mainGroup) << label;
        const CFormula* intraday = view.m_pDynaChart->m_pFormula;
        EXPECT_EQ(intraday ? intraday->m_strName : "", c.intraday) << label;
        view.m_bDyna = view.m_bBrowse = FALSE;
    }
    // A second time in intraday mode takes the intraday chart's formula away.
    view.m_bDyna = TRUE;
    view.ApplyFormula(bed.Find("MA"), nullptr, FALSE, FALSE, nullptr, TRUE);
    view.ApplyFormula(bed.Find("MA"), nullptr, FALSE, FALSE, nullptr, TRUE);
    EXPECT_EQ(view.m_pDynaChart->m_pFormula, nullptr);
    view.m_bDyna = FALSE;

    // What the frame and the window openers hand through the view's role goes the same way.
    bed.Rebuild("K;VOL", 2);
    CStkChartViewBase& role = view;
    EXPECT_TRUE(role.ApplyFormula(bed.Find("MA")));
    EXPECT_EQ(bed.GroupName(0), "MA");
    EXPECT_FALSE(role.ApplyFormula(nullptr));
}

// A formula's menu command puts a main-chart indicator onto an empty main chart without toggling.
TEST(StkChartViewFormulas, AFormulaCommandAddsWithoutToggling)
{
    CFormulaBed bed;
    CStkChartView& view = bed.View();
    bed.Rebuild("K;VOL", 2);
    const UINT ma = kFormulaMenuIdBase + static_cast<UINT>(bed.Find("MA")->m_nMenuId);
    view.SendMessage(WM_COMMAND, ma, 0);
    EXPECT_EQ(bed.GroupName(0), "MA");
    EXPECT_EQ(view.m_strCharts, "MA;VOL");
}

// Removing an indicator chart asks first; Yes takes it away and the layout follows. On the
// main chart the selected layer goes without a question.
TEST(StkChartViewFormulas, RemovingTheSelectedFormula)
{
    CFormulaBed bed;
    CStkChartView& view = bed.View();
    for (const int answer : {IDNO, IDYES}) {
        bed.Rebuild("K;VOL;KDJ", 3);
        GetRecordingUiSink().Clear();
        GetRecordingUiSink().SetMessageBoxAnswer(answer);
        view.m_pDrawChart = view.m_charts[1];
        view.SendMessage(WM_COMMAND, ID_REMOVE_FORMULA, 0);
        EXPECT_EQ(ShownMessages(), std::vector<std::string>{"是否移除此副圖?"});
        ASSERT_EQ(view.m_charts.size(), answer == IDYES ? 2u : 3u);
        EXPECT_EQ(view.m_nChartCount, static_cast<int>(view.m_charts.size()));
        float heights = 0.0f;
        for (const CStkChart* chart : view.m_charts)
            heights += chart->m_fHeightRatio;
        EXPECT_FLOAT_EQ(heights, 1.0f) << "the heights spread over the charts left";
        EXPECT_EQ(bed.GroupName(static_cast<int>(view.m_charts.size()) - 1), "KDJ");
        EXPECT_EQ(view.m_strCharts, answer == IDYES ? "K;KDJ" : "K;VOL;KDJ");
    }
    GetRecordingUiSink().SetMessageBoxAnswer(0);
    GetRecordingUiSink().Clear();
    bed.Rebuild("MA", 1);
    view.m_pDrawChart = view.m_pMainChart;
    view.m_pMainChart->m_pYAxis->m_bAutoTicks = FALSE;
    view.SendMessage(WM_COMMAND, ID_REMOVE_FORMULA, 0);
    EXPECT_TRUE(view.m_pMainChart->m_groups.empty());
    EXPECT_TRUE(view.m_pMainChart->m_pYAxis->m_bAutoTicks) << "the indicator's fixed ticks go with it";
    bed.Rebuild("K,T|2", 1);
    view.m_pDrawChart = view.m_pMainChart;
    view.m_nSelKind = 2;
    view.SendMessage(WM_COMMAND, ID_REMOVE_FORMULA, 0);
    EXPECT_TRUE(ShownMessages().empty());
    EXPECT_EQ(view.GetLayerFormula(CStkChartView::LAYER_TRADE), nullptr);
    EXPECT_EQ(view.m_strCharts, "K");
    view.m_nSelKind = 0;
}

// The formula tree's drops and double clicks: onto the chart under the pointer, else onto the
// active window's current chart; nothing away from a chart window.
TEST(StkChartViewFormulas, TheFormulaTreePutsFormulasOntoTheChartUnderThePointer)
{
    CFormulaBed bed;
    bed.Rebuild("K;VOL;VOL", 3);
    CStkChartView& view = bed.View();
    const auto& apply = CFmlTreeWnd::GetHooks().applyToChart;
    ASSERT_TRUE(apply);
    CPoint onThird = view.m_charts[2]->m_rcPlot.CenterPoint();
    view.ClientToScreen(&onThird);
    EXPECT_TRUE(apply(bed.Find("KDJ"), nullptr, &onThird));
    EXPECT_EQ(bed.GroupName(2), "KDJ");
    EXPECT_EQ(bed.GroupName(1), "VOL");

    const POINT nowhere{-5000, -5000};
    EXPECT_FALSE(apply(bed.Find("KDJ"), nullptr, &nowhere));

    auto conditions = std::make_shared<CCombineCondition>();
    conditions->SetFormula(bed.Find("X"), 3);
    EXPECT_TRUE(apply(nullptr, conditions, nullptr));
    EXPECT_EQ(view.GetLayerFormula(CStkChartView::LAYER_EXPLORATION), bed.Find("X"));
}

// "指標橫向分佈" opens the distribution window on the drawn chart's first indicator and its
// values; the line is the selected series' within that indicator.
TEST(StkChartViewFormulas, TheDistributionTakesTheDrawnChartsIndicator)
{
    CFormulaBed bed;
    CStkChartView& view = bed.View();
    bed.Rebuild("K;KDJ", 2);
    view.m_pDrawChart = view.m_charts[1];
    view.m_pSelSeries = nullptr;
    view.SendMessage(WM_COMMAND, ID_INDICATOR_DISTRIBUTION, 0);
    CFmlHxtjDlg* dialog = CFmlHxtjDlg::GetInstance();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Condition().m_pFormula, bed.Find("KDJ"));
    EXPECT_EQ(dialog->Condition().m_CondParam.m_nLine, 0);
    EXPECT_EQ(dialog->GetWindowText().rfind("指標橫向分佈-KDJ", 0), 0u);
    CFmlHxtjDlg::ReleaseInstance();
}
