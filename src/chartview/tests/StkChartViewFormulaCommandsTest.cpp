// The chart window's commands that choose formulas and templates and act on the selected formula,
// driven through WM_COMMAND with the dialogs answered through the modal hook and the recording
// sink.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <functional>

#include "BaseObject/StkMarket.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "analysis/stats/SpecIndis.h"
#include "app/tests/FakeWindowOpeners.h"
#include "chart/CandleSeries.h"
#include "chart/DateTimeAxis.h"
#include "chart/SeriesGroup.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartFormulaCommands.h"
#include "chartview/ChartFormulaEntries.h"
#include "chartview/tests/FormulaTestBed.h"
#include "formulas/FmlParams.h"
#include "formulas/FmlPlayerDlg.h"
#include "formulas/FormulaResultItem.h"
#include "formulas/FmlTreeWnd.h"
#include "formulas/IndiTmplArray.h"
#include "platform/sys/CmdUI.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/Dialog.h"
#include "res/FormulaDialogRes.h"
#include "res/SettingsDialogRes.h"
#include "screening/CombineCondition.h"
#include "screening/ConditionTree.h"
#include "screening/ExplSeries.h"
#include "settings/InputDlg.h"
#include "settings/SetIndiParamsDlg.h"
#include "settings/pickers/SeleFmlDlg.h"

namespace {

constexpr int kDay = 8;
constexpr int kWeek = 9;

// Sends the command with every modal dialog it opens handed to answer.
void Command(CStkChartView& view, UINT id, const CDialog::ModalHook& answer = {})
{
    CDialog::SetModalHook(answer ? answer : [](CDialog& d) { d.EndDialog(IDCANCEL); });
    view.SendMessage(WM_COMMAND, id, 0);
    CDialog::SetModalHook({});
    PumpUiEvents();
}

// The chooser's answer: the formula (or the stored condition set of that name) and OK.
CDialog::ModalHook Choose(const CFormula* formula, const std::string& conditionSet = {})
{
    return [=](CDialog& d) {
        auto& chooser = dynamic_cast<CSeleFmlDlg&>(d);
        if (formula)
            chooser.GetTree().SelectFormula(formula, 0);
        else
            chooser.GetTree().SelectCombinedByName(conditionSet);
        PumpUiEvents();
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    };
}

// The chooser takes an indicator by one of its output lines.
void GiveOutputLine(CFormula* formula)
{
    auto line = std::make_unique<CFormulaResultItem>();
    line->m_strName = formula->m_strName;
    formula->m_aResults.push_back(std::move(line));
}

bool IsEnabled(CStkChartView& view, UINT id)
{
    CCmdUI ui;
    ui.m_nID = id;
    ui.DoUpdate(&view, TRUE);
    return ui.m_bEnabled != FALSE;
}

// The formula tree's hooks for one test.
class CTreeHooksScope {
public:
    explicit CTreeHooksScope(tagFMLTREE_HOOKS hooks) : m_old(CFmlTreeWnd::GetHooks()) { CFmlTreeWnd::SetHooks(std::move(hooks)); }
    ~CTreeHooksScope() { CFmlTreeWnd::SetHooks(m_old); }
    CTreeHooksScope(const CTreeHooksScope&) = delete;
    CTreeHooksScope& operator=(const CTreeHooksScope&) = delete;

private:
    tagFMLTREE_HOOKS m_old;
};

// The group of chart i holding its first formula selected as the click on it selects it.
void SelectChart(CStkChartView& view, int chart)
{
    view.m_pDrawChart = view.m_charts[static_cast<size_t>(chart)];
    view.m_pCurChart = view.m_pDrawChart;
    view.m_nCurChart = chart;
    view.m_nSelKind = 0;
    view.m_pSelSeries = nullptr;
}

}  // namespace

// The chooser (F3): a main-chart indicator chosen twice shows and then goes; another indicator
// goes into the active indicator chart, and none is taken without one.
TEST(StkChartViewFormulaCommands, TheIndicatorChooserTogglesTheMainChartsIndicator)
{
    CFormulaBed bed;
    CStkChartView& view = bed.View();
    for (const char* name : {"MA", "KDJ"})
        GiveOutputLine(bed.Find(name));
    bed.Rebuild("K;VOL", 2);
    Command(view, ID_CHOOSE_INDICATOR, Choose(bed.Find("MA")));
    EXPECT_EQ(bed.GroupName(0), "MA");
    Command(view, ID_CHOOSE_INDICATOR, Choose(bed.Find("MA")));
    EXPECT_TRUE(view.m_pMainChart->m_groups.empty());
    Command(view, ID_CHOOSE_INDICATOR, Choose(bed.Find("KDJ")));
    EXPECT_EQ(bed.GroupName(1), "KDJ");
    EXPECT_EQ(view.m_strCharts, "K;KDJ");
    Command(view, ID_CHOOSE_INDICATOR);  // cancelled
    EXPECT_EQ(view.m_strCharts, "K;KDJ");

    bed.Rebuild("K", 1);
    Command(view, ID_CHOOSE_INDICATOR, Choose(bed.Find("KDJ")));
    EXPECT_EQ(view.m_charts.size(), 1u);
    EXPECT_EQ(view.m_strCharts, "K");
}

// The same command is "大盤指數" in browse and intraday mode: a chart window of the first
// market's index, and no chooser.
TEST(StkChartViewFormulaCommands, InBrowseAndIntradayModeF3OpensTheIndexChart)
{
    CTempInstall install;
    CTestStore store(install);
    CFormulaBed bed;
    CStkChartView& view = bed.View();
    CFakeWindowOpeners openers;
    const StkHandle index = MakeStk("TWSE");
    store->GetMarket(0)->SetIndexStk(index);
    bool chooserShown = false;
    const CDialog::ModalHook watch = [&](CDialog& d) {
        chooserShown = true;
        d.EndDialog(IDCANCEL);
    };
    view.m_bBrowse = TRUE;
    Command(view, ID_CHOOSE_INDICATOR, watch);
    view.m_bBrowse = FALSE;
    view.m_bDyna = TRUE;
    Command(view, ID_CHOOSE_INDICATOR, watch);
    view.m_bDyna = FALSE;
    ASSERT_EQ(openers.requests.size(), 2u);
    for (const tagCHART_REQUEST& request : openers.requests)
        EXPECT_EQ(request.pStk, index);
    EXPECT_FALSE(chooserShown);
    Command(view, ID_CHOOSE_INDICATOR, watch);
    EXPECT_TRUE(chooserShown);
    EXPECT_EQ(openers.requests.size(), 2u);
}

// "顯示交易信號": trading systems and patterns fill their layers; a screening formula or a stored
// condition set becomes the screening layer.
TEST(StkChartViewFormulaCommands, TheSignalChooserFillsTheLayerOfItsKind)
{
    CFormulaBed bed;
    CStkChartView& view = bed.View();
    CInstalledObject<CConditionTree> conditions;
    for (const char* name : {"T", "C", "X"})
        GiveOutputLine(bed.Find(name));
    auto stored = std::make_shared<CCombineCondition>();
    stored->SetFormula(bed.Find("X"), kDay);
    stored->m_strName = "突破";
    conditions->Add(stored);
    struct tagCASE {
        const char* formula;  // null: the stored condition set
        int layer;
        const char* screening;  // the screening layer's name, null for none
    };
    const tagCASE cases[] = {
        {"T", CStkChartView::LAYER_TRADE, nullptr},
        {"C", CStkChartView::LAYER_COLORK, nullptr},
        {"X", CStkChartView::LAYER_EXPLORATION, "X"},
        {nullptr, CStkChartView::LAYER_EXPLORATION, "突破"},
    };
    for (const tagCASE& c : cases) {
        const std::string label = c.formula ? c.formula : "condition set";
        bed.Rebuild("K", 1);
        Command(view, ID_SHOW_TRADE_SIGNALS, Choose(c.formula ? bed.Find(c.formula) : nullptr, "突破"));
        for (int layer = 0; layer < CStkChartView::LAYER_COUNT; ++layer)
            EXPECT_EQ(view.GetLayerFormula(layer) != nullptr, layer == c.layer) << label << layer;
        const CExplSeries* expl = view.m_pMainChart->m_pExpl.get();
        EXPECT_EQ(expl ? expl->m_strName : "", c.screening ? c.screening : "") << label;
    }
}

// The layers by kind: a second trading system takes the first one's place, a candle pattern
// toggled twice takes the colour K-lines away, a condition set without conditions is dropped.
TEST(StkChartViewFormulaCommands, EachLayerHoldsOneFormula)
{
    CFormulaBed bed;
    CStkChartView& view = bed.View();
    bed.Rebuild("K", 1);
    EXPECT_TRUE(view.ApplyFormula(bed.Find("T"), nullptr, FALSE, FALSE, nullptr, TRUE));
    EXPECT_TRUE(view.ApplyFormula(bed.Find("T2"), nullptr, FALSE, FALSE, nullptr, TRUE));
    EXPECT_EQ(view.GetLayerFormula(CStkChartView::LAYER_TRADE), bed.Find("T2"));
    EXPECT_EQ(view.m_strCharts, "K,T2|2");

    view.ApplyFormula(bed.Find("C"), nullptr, TRUE, FALSE, nullptr, TRUE);
    EXPECT_TRUE(view.m_pMainChart->m_pCandles->m_bBarColors);
    view.ApplyFormula(bed.Find("C"), nullptr, TRUE, FALSE, nullptr, TRUE);
    EXPECT_EQ(view.GetLayerFormula(CStkChartView::LAYER_COLORK), nullptr);
    EXPECT_FALSE(view.m_pMainChart->m_pCandles->m_bBarColors);

    view.ApplyFormula(bed.Find("X"), nullptr, FALSE, FALSE, nullptr, TRUE);
    const CExplSeries* before = view.m_pMainChart->m_pExpl.get();
    EXPECT_FALSE(view.AddExplSeries(CCombineCondition()));
    EXPECT_EQ(view.m_pMainChart->m_pExpl.get(), before) << "the layer shown stays";
}

// Common indicators by their position, special ones by their slot; an empty or missing slot
// is told to the user and changes nothing.
TEST(StkChartViewFormulaCommands, CommonAndSpecialIndicatorCommands)
{
    CFormulaBed bed;
    CStkChartView& view = bed.View();
    CInstalledObject<CSpecIndis> specials;
    specials->Add(bed.Find("KDJ"));
    specials->Add(nullptr);
    bed.world.Library().m_aHot = {bed.Find("MA"), bed.Find("KDJ")};
    struct tagCASE {
        UINT id;
        int clicked;  // the chart clicked last
        const char* layout;
        bool told;
    };
    const tagCASE cases[] = {
        {ID_COMMON_FORMULA_FIRST, 1, "MA;VOL;VOL", false},         // onto the empty main chart
        {ID_COMMON_FORMULA_FIRST + 1, 1, "K;KDJ;VOL", false},      // into the chart clicked
        {ID_COMMON_FORMULA_FIRST + 2, 1, "K;VOL;VOL", false},      // beyond the list
        {ID_SPECIAL_INDI_FIRST, 1, "K;VOL;KDJ", false},            // into the active chart
        {ID_SPECIAL_INDI_FIRST + 1, 1, "K;VOL;VOL", true},         // an empty slot
        {ID_SPECIAL_INDI_FIRST + 150, 1, "K;VOL;VOL", true},       // beyond the slots
    };
    for (const tagCASE& c : cases) {
        bed.Rebuild("K;VOL;VOL", 3);
        SelectChart(view, c.clicked);
        GetRecordingUiSink().Clear();
        Command(view, c.id);
        EXPECT_EQ(view.m_strCharts, c.layout) << c.id;
        EXPECT_EQ(ShownMessages(), c.told ? std::vector<std::string>{"公式系統中無該指標"} : std::vector<std::string>{})
            << c.id;
    }
}

// "移除交易信號" takes all three layers away; it is offered only in K-line mode with a layer.
TEST(StkChartViewFormulaCommands, RemovingTheSignalsTakesEveryLayer)
{
    CFormulaBed bed;
    CStkChartView& view = bed.View();
    bed.Rebuild("MA,X|1,T|2,C|3", 1);
    EXPECT_TRUE(IsEnabled(view, ID_REMOVE_SIGNALS));
    view.m_bBrowse = TRUE;
    EXPECT_FALSE(IsEnabled(view, ID_REMOVE_SIGNALS));
    view.m_bBrowse = FALSE;
    Command(view, ID_REMOVE_SIGNALS);
    for (int layer = 0; layer < CStkChartView::LAYER_COUNT; ++layer)
        EXPECT_EQ(view.GetLayerFormula(layer), nullptr) << layer;
    EXPECT_FALSE(view.m_pMainChart->m_pCandles->m_bBarColors);
    EXPECT_EQ(view.m_strCharts, "MA");
    EXPECT_FALSE(IsEnabled(view, ID_REMOVE_SIGNALS));
}

// Commands follow the view's mode, and those of windows above the view their entries.
TEST(StkChartViewFormulaCommands, UpdateRulesFollowTheModeAndTheEntries)
{
    CFormulaBed bed;
    CStkChartView& view = bed.View();
    bed.Rebuild("K", 1);
    const UINT entryCommands[] = {ID_EDIT_FORMULA, ID_EXPORT_FORMULA, ID_FORMULA_USAGE, ID_SCREEN_WITH_FORMULA,
                                  ID_SIGNAL_PRICE};
    {
        CTreeHooksScope none{tagFMLTREE_HOOKS{}};
        SetChartFormulaEntries({});
        for (const UINT id : entryCommands)
            EXPECT_FALSE(IsEnabled(view, id)) << id;
    }
    tagFMLTREE_HOOKS hooks;
    hooks.edit = [](CFormula&, CWnd*) { return TRUE; };
    hooks.exportDialog = [](CFormulaTree&, const std::string&, BOOL, int, CWnd*) {};
    hooks.showUsage = [](const CFormula&, CWnd*) {};
    hooks.screening = [](CFormula*, const std::shared_ptr<CCombineCondition>&, const std::shared_ptr<CPattern>&) {};
    CTreeHooksScope installed(hooks);
    tagCHART_FORMULA_ENTRIES entries;
    entries.signalPrice = [](const StkHandle&, const CStkHisData&, CFormula&, const float*) {};
    SetChartFormulaEntries(entries);
    for (const UINT id : entryCommands)
        EXPECT_TRUE(IsEnabled(view, id)) << id;
    SetChartFormulaEntries({});

    struct tagCASE {
        const char* mode;
        bool chooser, tradeSignals, browseFormula;
    };
    const tagCASE modes[] = {{"kline", true, true, false}, {"browse", true, false, true}, {"intraday", false, false, false}};
    for (const tagCASE& c : modes) {
        const std::string mode = c.mode;
        view.m_bBrowse = mode == "browse";
        view.m_bDyna = mode == "intraday";
        view.m_nPeriod = view.m_bDyna ? 1 : kDay;
        EXPECT_EQ(IsEnabled(view, ID_CHOOSE_INDICATOR), c.chooser) << mode;
        EXPECT_EQ(IsEnabled(view, ID_SHOW_TRADE_SIGNALS), c.tradeSignals) << mode;
        EXPECT_EQ(IsEnabled(view, ID_SET_BROWSE_FORMULA), c.browseFormula) << mode;
    }
    view.m_bBrowse = view.m_bDyna = FALSE;
    view.m_nPeriod = kDay;
}

// The selected formula reaches the editor, the export dialog (a copy, under a bare file name),
// the usage text and the common list; the main window hears of the common mark.
TEST(StkChartViewFormulaCommands, TheSelectedFormulaReachesItsTools)
{
    CFormulaBed bed;
    CStkChartView& view = bed.View();
    CFormula* odd = NewFormula(FML_INDICATOR, "../K:D\x01J");
    bed.world.Library().AddFormula(odd, FML_INDICATOR, FALSE);
    std::vector<std::string> calls;
    tagFMLTREE_HOOKS hooks;
    hooks.edit = [&](CFormula& f, CWnd*) {
        calls.push_back("edit " + f.m_strName);
        return TRUE;
    };
    hooks.exportDialog = [&](CFormulaTree& source, const std::string& name, BOOL, int, CWnd*) {
        const CFormula* copy = source.FindFormula(odd->m_strName, FML_INDICATOR);
        calls.push_back("export " + name + (copy && copy != odd ? " copy" : ""));
    };
    hooks.showUsage = [&](const CFormula& f, CWnd*) { calls.push_back("usage " + f.m_strName); };
    CTreeHooksScope installed(hooks);
    bed.Rebuild("K;VOL", 2);
    view.ApplyFormula(odd, view.m_charts[1], FALSE, FALSE, nullptr, FALSE);
    for (const UINT id : {ID_EDIT_FORMULA, ID_EXPORT_FORMULA, ID_FORMULA_USAGE}) {
        SelectChart(view, 1);
        Command(view, id);
    }
    const std::string name = odd->m_strName;
    EXPECT_EQ(calls, (std::vector<std::string>{"edit " + name, "export KDJ copy", "usage " + name}));

    std::vector<CFormula*>& hot = bed.world.Library().m_aHot;
    hot.clear();
    Command(view, ID_MAKE_COMMON_FORMULA);
    EXPECT_EQ(hot, std::vector<CFormula*>{odd});
    Command(view, ID_MAKE_COMMON_FORMULA);
    EXPECT_TRUE(hot.empty());
}

// Cancel gives the group back exactly its values from before the dialog, whatever the preview
// showed; OK keeps the new ones and, with "自動記憶指標參數", stores them for formula and period.
TEST(StkChartViewFormulaCommands, ParametersDialogPreviewsCancelsAndRemembers)
{
    CFormulaBed bed;
    CStkChartView& view = bed.View();
    CInstalledObject<CFmlParams> saved;
    struct tagCASE {
        int answer;
        float remember;
        float expected[2];
        bool stored;
    };
    const tagCASE cases[] = {
        {IDCANCEL, 1.0f, {3.25f, 4.5f}, false},
        {IDOK, 0.0f, {7.0f, 9.0f}, false},
        {IDOK, 1.0f, {7.0f, 9.0f}, true},
    };
    for (const tagCASE& c : cases) {
        COptionScope option(EOption::AutoRememberParams, c.remember);
        saved->DeleteAll();
        bed.Rebuild("K;KDJ", 2);
        CSeriesGroup& group = *view.m_charts[1]->m_groups[0];
        const float before[] = {3.25f, 4.5f};
        group.SetParams(before);
        SelectChart(view, 1);
        float previewed = 0.0f;
        Command(view, ID_GROUP_PARAMS, [&](CDialog& d) {
            auto& dialog = dynamic_cast<CSetIndiParamsDlg&>(d);
            const float values[kPanelParams] = {7.0f, 9.0f};
            dialog.GetPanel().SetParamValues(values);
            dialog.GetPanel().ApplyParams();
            previewed = group.m_params[1];
            d.GetDlgItem(c.answer)->SendMessage(BM_CLICK);
        });
        EXPECT_EQ(previewed, 9.0f) << c.answer;
        EXPECT_EQ(group.m_params[0], c.expected[0]) << c.answer << c.remember;
        EXPECT_EQ(group.m_params[1], c.expected[1]) << c.answer << c.remember;
        const float* stored = saved->GetParamValues(bed.Find("KDJ"), view.m_nPeriod);
        ASSERT_EQ(stored != nullptr, c.stored) << c.answer << c.remember;
        if (stored)
            EXPECT_EQ(stored[1], 9.0f);
    }
}

// A template of the view's charts and display settings gives them back on another view state.
TEST(StkChartViewFormulaCommands, ASavedTemplateGivesBackTheChartsAndDisplaySettings)
{
    CFormulaBed bed;
    CStkChartView& view = bed.View();
    CChartViewDefaults& defaults = CChartViewDefaults::Get();
    defaults.nScale = 1;
    defaults.nCoordType = 3;
    defaults.nDayAxis = 1;
    defaults.nCalendar = 1;
    defaults.nCandleStyle = 2;
    bed.Rebuild("MA,T|2;KDJ;VOL", 3);
    float* row = CChartViewDefaults::HeightRow(3);
    row[1] = 0.5f;
    row[2] = 0.25f;
    const float values[] = {12.0f, 26.0f};
    view.m_charts[1]->m_groups[0]->SetParams(values);
    CIndiTmpl tmpl;
    view.SaveIndiTemplate(tmpl);
    EXPECT_EQ(tmpl.m_nPaneCount, 3);
    EXPECT_EQ(tmpl.m_fWeights[2], 0.25f);
    ASSERT_EQ(tmpl.GetSize(), 4);
    EXPECT_EQ(tmpl.GetItem(0)->m_strName, "T") << "the layers first";

    defaults = CChartViewDefaults();
    row[1] = row[2] = 1.0f;
    bed.Rebuild("K", 1);
    view.ApplyIndiTemplate(&tmpl, FALSE);
    EXPECT_EQ(view.m_strCharts, "MA,T|2;KDJ;VOL");
    EXPECT_EQ(view.m_charts[1]->m_groups[0]->m_params[1], 26.0f);
    EXPECT_EQ(view.m_pMainChart->m_pYAxis->m_nScale, 1);
    EXPECT_EQ(view.m_pMainChart->m_pYAxis->m_nCoordType, 3);
    EXPECT_EQ(view.m_pMainChart->GetTimeAxis()->m_nCoordType, 1);
    EXPECT_EQ(view.m_pMainChart->GetTimeAxis()->m_nScale, 1);
    EXPECT_EQ(view.m_pMainChart->m_pCandles->m_nStyle, 2);
    EXPECT_EQ(CChartViewDefaults::Get().nCandleStyle, 2);
    EXPECT_EQ(row[2], 0.25f);
    EXPECT_FLOAT_EQ(view.m_charts[1]->m_fHeightRatio / view.m_charts[2]->m_fHeightRatio, 2.0f);
}

// "存檔指標模組": a name already taken asks first and No ends the command; a new name adds a
// template; both write the file.
TEST(StkChartViewFormulaCommands, SavingATemplateUnderATakenNameAsks)
{
    QTemporaryDir dir;
    CFormulaBed bed;
    CStkChartView& view = bed.View();
    CInstalledObject<CIndiTmplArray> templates;
    templates->SetFolder(dir.path().toStdString() + "/");
    templates->NewTemplate("Three")->m_nPaneCount = 3;
    struct tagCASE {
        const char* name;
        int answer;
        bool asked;
        int count;      // templates afterwards
        int panes;      // of the template of that name
    };
    const tagCASE cases[] = {
        {"Three", IDNO, true, 1, 3},
        {"Three", IDYES, true, 1, 2},
        {"Two", 0, false, 2, 2},
    };
    bed.Rebuild("MA;KDJ", 2);
    for (const tagCASE& c : cases) {
        GetRecordingUiSink().Clear();
        GetRecordingUiSink().SetMessageBoxAnswer(c.answer);
        std::string shown;
        Command(view, ID_SAVE_TEMPLATE, [&](CDialog& d) {
            d.GetWindowText(shown);
            d.SetDlgItemText(IDC_INPUT_TEXT, c.name);
            d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        EXPECT_EQ(shown, "指標模組名稱");
        EXPECT_EQ(ShownMessages(), c.asked ? std::vector<std::string>{"已存在同名模組,是否覆蓋?"} : std::vector<std::string>{})
            << c.name << c.answer;
        EXPECT_EQ(templates->GetSize(), c.count) << c.name << c.answer;
        CIndiTmpl* tmpl = templates->FindByName(c.name);
        ASSERT_NE(tmpl, nullptr);
        EXPECT_EQ(tmpl->m_nPaneCount, c.panes) << c.name << c.answer;
        EXPECT_EQ(std::filesystem::exists(tmpl->GetFilePath()), c.answer != IDNO) << c.name << c.answer;
    }
    GetRecordingUiSink().SetMessageBoxAnswer(0);
}

// The template commands: apply, or bind to the security, its kind or the period, which also
// switches automatic binding on; 33068 toggles it.
TEST(StkChartViewFormulaCommands, TemplateCommandsApplyAndBind)
{
    CFormulaBed bed;
    CStkChartView& view = bed.View();
    CInstalledObject<CIndiTmplArray> templates;
    templates->NewTemplate("One");
    CIndiTmpl* three = templates->NewTemplate("Three");
    three->m_nPaneCount = 3;
    view.ChangeStock(MakeStk("2330"), FALSE, FALSE);
    PumpUiEvents();
    tagINDI_TMPL_BINDINGS& bindings = templates->Bindings();
    for (const UINT group : {0u, 1u, 2u, 3u}) {
        bindings = tagINDI_TMPL_BINDINGS{};
        bed.Rebuild("K;VOL", 2);
        view.m_pIndiTmpl = nullptr;
        view.m_bPeriodTemplate = FALSE;
        Command(view, ID_TEMPLATE_FIRST + 200 * group + 1);
        EXPECT_EQ(view.m_charts.size(), 3u) << group;
        EXPECT_EQ(view.m_pIndiTmpl, three) << group;
        EXPECT_EQ(bindings.bAutoBind, group == 0 ? 0 : 1) << group;
        EXPECT_EQ(templates->ChooseTemplate(*view.m_stock, view.m_nPeriod), group == 0 ? nullptr : three) << group;
    }
    Command(view, ID_TEMPLATE_FIRST + 7);  // beyond the list
    EXPECT_EQ(view.m_pIndiTmpl, three);

    CCmdUI ui;
    ui.m_nID = ID_AUTO_BIND_TEMPLATE;
    Command(view, ID_AUTO_BIND_TEMPLATE);
    ui.DoUpdate(&view, TRUE);
    EXPECT_EQ(bindings.bAutoBind, 0);
    EXPECT_EQ(ui.m_nCheck, 0);
    Command(view, ID_AUTO_BIND_TEMPLATE);
    ui.DoUpdate(&view, TRUE);
    EXPECT_EQ(ui.m_nCheck, 1);
}

// While a bound template shows, the user's own charts wait as the default template and come back
// on a period without a binding, with the parameters remembered for that period.
TEST(StkChartViewFormulaCommands, TheUsersChartsComeBackAfterABoundTemplate)
{
    CFormulaBed bed;
    CStkChartView& view = bed.View();
    CInstalledObject<CIndiTmplArray> templates;
    CInstalledObject<CFmlParams> saved;
    COptionScope remember(EOption::AutoRememberParams, 1.0f);
    bed.Rebuild("MA;KDJ", 2);
    view.ChangeStock(MakeStk("2330"), FALSE, FALSE);
    PumpUiEvents();
    CIndiTmpl* three = templates->NewTemplate("Three");
    three->m_nPaneCount = 3;
    tagINDI_TMPL_BINDINGS& bindings = templates->Bindings();
    bindings.arrPeriodTemplates.assign(kTemplatePeriodBindings, std::string());
    bindings.arrPeriodTemplates[kWeek] = "Three";
    bindings.bAutoBind = 1;
    const float kdj[] = {11.0f, 12.0f};
    saved->RecordValues(bed.Find("KDJ"), kDay, kdj);

    view.SetPeriod(kWeek, TRUE);
    EXPECT_TRUE(view.m_bPeriodTemplate);
    EXPECT_EQ(view.m_charts.size(), 3u);
    view.SetPeriod(kDay, TRUE);
    EXPECT_FALSE(view.m_bPeriodTemplate);
    EXPECT_EQ(view.m_strCharts, "MA;KDJ");
    EXPECT_EQ(view.m_charts[1]->m_groups[0]->m_params[1], 12.0f);
    EXPECT_EQ(view.m_charts[0]->m_groups[0]->m_params[1], 0.0f) << "none saved: the formula's own";
}

// The formula player feeds the active chart window through the message the view handles.
TEST(StkChartViewFormulaCommands, ThePlayersStepReachesTheChartView)
{
    CFormulaBed bed;
    CStkChartView& view = bed.View();
    bed.Rebuild("K", 1);
    CFmlPlayerDlg player;
    ASSERT_TRUE(player.CreateModeless(TRUE));
    player.CheckRadioButton(IDC_PLAYER_ALL, IDC_PLAYER_GROUP, IDC_PLAYER_TYPE);
    player.GetTree().SelectFormula(bed.Find("T"), 0);
    player.GetDlgItem(IDC_PLAYER_NEXT)->SendMessage(BM_CLICK);
    PumpUiEvents();
    const CFormula* played = player.GetCurrentFormula();
    ASSERT_NE(played, nullptr);
    ASSERT_EQ(played->m_nType, FML_TRADESYSTEM) << "the walk stays among the trading systems";
    EXPECT_EQ(view.GetLayerFormula(played->m_nType - 1), played);
    player.DestroyModeless();
}

namespace {

// An indicator that tells when it is freed.
class CWatchedIndicator : public CIndicator {
public:
    explicit CWatchedIndicator(bool& freed) : m_freed(freed)
    {
        m_strName = "KDJ";
        m_nParamCount = 0;
    }
    ~CWatchedIndicator() override { m_freed = true; }

private:
    bool& m_freed;
};

}  // namespace

// A window opener's copy of a formula becomes the view's: it lives while a chart or the waiting
// default template shows it and is freed once none does; a library formula is never the view's,
// and a copy that went nowhere stays the caller's.
TEST(StkChartViewFormulaCommands, ACopyHandedToTheViewLivesWhileAChartShowsIt)
{
    CFormulaBed bed;
    CStkChartView& view = bed.View();
    CStkChartViewBase& opener = view;
    bed.Rebuild("K;VOL", 2);
    bool freed = false;
    auto* copy = new CWatchedIndicator(freed);
    ASSERT_TRUE(opener.ApplyFormula(copy));
    EXPECT_EQ(view.m_charts[1]->m_groups[0]->m_pFormula, copy);
    {
        QTemporaryDir dir;
        CInstalledObject<CIndiTmplArray> templates;
        templates->SetFolder(dir.path().toStdString() + "/");
        Command(view, ID_SAVE_TEMPLATE, [](CDialog& d) { d.GetDlgItem(IDOK)->SendMessage(BM_CLICK); });
        ASSERT_EQ(templates->GetSize(), 1);
        const CIndiTmpl& stored = *templates->GetTemplate(0);
        ASSERT_EQ(stored.GetSize(), 1);
        EXPECT_EQ(stored.GetItem(0)->m_pFormula, bed.Find("KDJ")) << "a stored template names the library's";
    }
    EXPECT_TRUE(opener.ApplyFormula(bed.Find("MA")));  // another chart's change keeps it
    EXPECT_FALSE(freed);
    view.m_pDefaultTmpl = std::make_unique<CIndiTmpl>();
    view.SaveIndiTemplate(*view.m_pDefaultTmpl);
    bed.Rebuild("K;VOL", 2);
    EXPECT_TRUE(opener.ApplyFormula(bed.Find("KDJ")));
    EXPECT_FALSE(freed) << "the default template still names it";

    view.m_pDefaultTmpl.reset();
    EXPECT_TRUE(opener.ApplyFormula(bed.Find("VOL")));
    EXPECT_TRUE(freed);
    EXPECT_TRUE(view.m_tempFormulas.empty());

    bed.Rebuild("K", 1);
    bool kept = false;
    auto orphan = std::make_unique<CWatchedIndicator>(kept);
    EXPECT_FALSE(opener.ApplyFormula(orphan.get())) << "no indicator chart to take it";
    EXPECT_TRUE(view.m_tempFormulas.empty());
    orphan.reset();
    EXPECT_TRUE(kept);
}
