// The back-test wizard driven through its buttons and pages: steps, the pages' checks, the
// settings files, runs on the real worker and the frame's file command. Questions and messages
// go to the recording sink; modal pickers are answered by the modal hook.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <thread>

#include "EvaluateFixtures.h"
#include "BaseObject/KeyboardWizard.h"
#include "BaseObject/PeriodKind.h"
#include "Wfl/FncRunner.h"
#include "app/tests/FakeWindowOpeners.h"
#include "formulas/FormulaCompile.h"
#include "formulas/FormulaTree.h"
#include "formulas/Indicator.h"
#include "formulas/TradeSystem.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/TabCtrlDefs.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/UiPump.h"
#include "res/BackTestDialogRes.h"
#include "res/FormulaDialogRes.h"
#include "screening/ScreeningMessages.h"
#include "screening/backtest/dialogs/BackTestRegistration.h"
#include "screening/backtest/dialogs/TradeTestCsszPage.h"
#include "screening/backtest/dialogs/TradeTestDlg.h"
#include "screening/backtest/dialogs/TradeTestEvaluateDlg.h"
#include "screening/backtest/dialogs/TradeTestJctjPage.h"
#include "screening/backtest/dialogs/TradeTestJyffPage.h"
#include "screening/backtest/dialogs/TradeTestJyfsPage.h"
#include "screening/backtest/dialogs/TradeTestPctjPage.h"
#include "screening/backtest/dialogs/TradeTestScmxPage.h"
#include "screening/backtest/dialogs/TradeTestYhcsPage.h"
#include "settings/pickers/SeleStkDlg.h"

namespace {

// Rises above 11 open a long, falls below 13 close it.
const float kCloses[] = {10, 12, 14, 10, 10, 12, 14, 10, 10, 12, 15, 11, 10};

// Reads in binary, so line ends are kept as stored. A file that cannot be opened gives an empty
// vector, and two such files would compare equal; callers therefore assert that the save succeeded
// first.
std::vector<char> FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The picker's keyboard-wizard choice, as a typed code confirms it.
struct CPickerChoice : CSeleStkDlg {
    // Naming the method through the derived struct gives access to a protected member, while the
    // pointer keeps the base's type and so can be called on the picker really shown, which is not
    // a CPickerChoice. The cast is unchecked: a hook using this must be set just where the
    // security picker is the dialog that opens.
    static void Take(CDialog& shown, const StkHandle& stk)
    {
        void (CSeleStkDlg::*take)(const tagKBD_WIZARD_CHOICE&) = &CPickerChoice::TakeWizardChoice;
        tagKBD_WIZARD_CHOICE choice;
        choice.nKind = KBD_STK;
        choice.stk = stk;
        (static_cast<CSeleStkDlg&>(shown).*take)(choice);
    }
};

// Holds the formulas, bars and wizard the tests share. A test calls Open first, then drives the
// dialog with the helpers, and calls WaitForEnd after each run it starts.
class TradeTestDlgTest : public ::testing::Test {
protected:
    TradeTestDlgTest()
    {
        m_system = new CTradeSystem;
        m_system->m_strName = "SYS";
        // On kCloses this enters on bars 1, 5 and 9 (10 to 12) and exits on bars 3, 7 and 11 (14
        // to 10 twice, then 15 to 11), counted from 0: three round trips for each security.
        m_system->m_strSource = "ENTERLONG:C>11 AND REF(C,1)<=11;\nEXITLONG:C<13 AND REF(C,1)>=13;";
        // Four different numbers, so that a mix-up of long and short or of entry and exit shows
        // when they are copied to the model.
        m_system->m_nPriceRule[0] = 1;
        m_system->m_nPriceRule[1] = 6;
        m_system->m_nPriceRule[2] = 2;
        m_system->m_nPriceRule[3] = 9;
        m_system->m_StopSet.m_bStopLoss = 1;
        m_system->m_StopSet.m_fStopLoss = 0.05f;
        // EXPECT and not ASSERT, because ASSERT returns from the function and cannot be used in a
        // constructor.
        EXPECT_EQ(CompileFormula(*m_system, nullptr), 0);
        // The tree receives the pointer; the fixture keeps its copy for use in tests and does not
        // delete it.
        CProgramObject<CFormulaTree>::Get()->AddFormula(m_system, COND_TRADESYSTEM, FALSE);
        m_average = new CIndicator;
        m_average->m_strName = "AVG";
        m_average->m_strSource = "A:MA(C,N);";
        m_average->m_nParamCount = 1;
        m_average->m_strParamName[0] = "N";
        // The limits 2 and 23 matter to the optimisation test, which derives the step 4 from them.
        m_average->m_aParam[0] = {5, 2, 23, 1};
        EXPECT_EQ(CompileFormula(*m_average, nullptr), 0);
        CProgramObject<CFormulaTree>::Get()->AddFormula(m_average, COND_INDICATOR, FALSE);
        m_constant = new CIndicator;
        m_constant->m_strName = "ONE";
        // Uses no price at all, which is what the condition page has to refuse.
        m_constant->m_strSource = "A:1;";
        EXPECT_EQ(CompileFormula(*m_constant, nullptr), 0);
        CProgramObject<CFormulaTree>::Get()->AddFormula(m_constant, COND_INDICATOR, FALSE);
        // Thirteen bars on successive calendar days, 2 to 14 January, the same span that Open sets
        // as the test's period.
        const time32_t day0 = Day(20240102);
        for (const char* label : {"TW2330", "TW1101"}) {
            std::vector<tagHISDATA>& bars = m_his.storedBars[{label, PERIOD_DAY}];
            for (size_t i = 0; i < std::size(kCloses); ++i) {
                tagHISDATA bar{};
                bar.time = day0 + static_cast<time32_t>(i) * 86400;
                // With the four prices equal, a fill at the open, high, low or close of a bar
                // costs the same.
                bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = kCloses[i];
                bar.fVolume = 1;
                bars.push_back(bar);
            }
        }
    }
    // The hook, the sink's answer and the wizard instance are shared by the whole process, so they
    // are reset for the next test. Some tests have already destroyed the window, hence the
    // IsWindow check.
    ~TradeTestDlgTest() override
    {
        CDialog::SetModalHook({});
        GetRecordingUiSink().SetMessageBoxAnswer(0);
        if (::IsWindow(m_dlg.m_hWnd)) m_dlg.DestroyModeless();
        CTradeTestDlg::ReleaseInstance();
    }

    // The wizard on a model with the condition, two securities and the test's period.
    void Open(CFormula* formula)
    {
        // The model is filled before the window is made, because the pages show the model's values
        // as they are created.
        CTradeTestModel& model = m_dlg.GetModel();
        model.m_Condition.SetFormula(formula, PERIOD_DAY);
        model.m_tStartTime = Day(20240102);
        model.m_tEndTime = Day(20240114);
        model.m_nCapital = 12000;
        model.m_bAllowOddLots = 1;
        model.m_aStks = {bed.Stk("TW2330"), bed.Stk("TW1101")};
        model.m_Stops.m_nReserved1 = 1;  // an indicator needs a close rule
        // A failure here leaves Open but not the test that called it.
        ASSERT_TRUE(m_dlg.CreateModeless(TRUE));
        PumpUiEvents();
        // Drops messages from the set-up, so that a test sees just its own.
        GetRecordingUiSink().Clear();
    }
    static void Command(CWnd& page, int id, WORD code)
    {
        // Sends what a control sends its parent: the id and the notification code packed in
        // wParam, the control's window in lParam. The control must exist on that page, as its
        // pointer is used unchecked.
        page.SendMessage(WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(page.GetDlgItem(id)->GetSafeHwnd()));
    }
    void Click(int id) { Command(m_dlg, id, BN_CLICKED); }
    // A sent WM_COMMAND does not change the button as a mouse click would, so the tick is set
    // first. CheckDlgButton leaves the other buttons of a group alone; callers untick the opposite
    // one themselves.
    void ClickOn(CWnd& page, int id)
    {
        static_cast<CDialog&>(page).CheckDlgButton(id, BST_CHECKED);
        Command(page, id, BN_CLICKED);
    }
    // Changes the control alone. The model gets the value when the page is saved with
    // ExchangeModel(TRUE).
    void Text(CWnd& page, int id, const char* text) { page.GetDlgItem(id)->SetWindowText(text); }
    // Until the last worker ended and its end was handled.
    void WaitForEnd()
    {
        // Both conditions are needed: the worker can be done while its end is still unhandled and
        // the button reads "中止", and after a stop answered Yes the button is back to "開始" while
        // the worker still runs. The wait gives up after about 1000 x 5 ms = 5 seconds without
        // failing, so callers check the state afterwards.
        for (int i = 0; i < 1000 && (m_dlg.IsLastRunPending() || m_dlg.GetDlgItem(IDC_TT_START)->GetWindowText() == "中止"); ++i) {
            PumpUiEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // A few more rounds handle messages that were posted while the end was being handled.
        for (int i = 0; i < 20; ++i) PumpUiEvents();
    }
    // Of the control itself: pages other than the current one are hidden.
    bool Visible(CWnd& page, int id) { return (page.GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0; }
    bool Enabled(CWnd& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled() != FALSE; }

    CEvaluateBed bed;
    CTestHisLink m_his;
    CFakeWindowOpeners m_openers;
    CTradeSystem* m_system = nullptr;
    CIndicator* m_constant = nullptr;
    CIndicator* m_average = nullptr;
    // Declared last and therefore destroyed first, while the bed, the bars and the openers it may
    // use still exist.
    CTradeTestDlg m_dlg{nullptr};
};

TEST_F(TradeTestDlgTest, StepsStopAtTheEndsAndStayWhileAPageRefuses)
{
    Open(m_average);
    Click(IDC_TT_PREV);
    EXPECT_EQ(m_dlg.GetStep(), 0);
    for (int step = 1; step <= 5; ++step) {
        Click(IDC_TT_NEXT);
        EXPECT_EQ(m_dlg.GetStep(), step);
    }
    // The message is sent straight to the dialog, so it arrives although the button is disabled;
    // the step must be held by the handler as well.
    Click(IDC_TT_NEXT);
    EXPECT_EQ(m_dlg.GetStep(), 5);
    EXPECT_FALSE(Enabled(m_dlg, IDC_TT_NEXT));
    EXPECT_TRUE(ShownMessages().empty());

    // A formula that reads no bars keeps the wizard on the condition page.
    m_dlg.GetTab().SetCurSel(0);
    // SetCurSel from code sends no notification, so the tests send TCN_SELCHANGE themselves to act
    // as a user's click on a tab.
    NMHDR tab{m_dlg.GetTab().GetSafeHwnd(), static_cast<UINT_PTR>(IDC_TT_TAB), TCN_SELCHANGE};
    m_dlg.SendMessage(WM_NOTIFY, IDC_TT_TAB, reinterpret_cast<LPARAM>(&tab));
    ASSERT_EQ(m_dlg.GetStep(), 0);
    m_dlg.GetJyffPage()->ShowCondition([&] {
        CCondition c;
        c.SetFormula(m_constant, PERIOD_DAY);
        return c;
    }());
    PumpUiEvents();
    GetRecordingUiSink().Clear();
    Click(IDC_TT_NEXT);
    EXPECT_EQ(m_dlg.GetStep(), 0);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"該指標與歷史行情數據無關,不能用於計算"});
    // The tab control has already moved to 3 when the dialog hears of it. After the refusal the
    // dialog must also put the selection back, or tab and page would disagree.
    m_dlg.GetTab().SetCurSel(3);
    m_dlg.SendMessage(WM_NOTIFY, IDC_TT_TAB, reinterpret_cast<LPARAM>(&tab));
    EXPECT_EQ(m_dlg.GetStep(), 0);
    EXPECT_EQ(m_dlg.GetTab().GetCurSel(), 0);
}

TEST_F(TradeTestDlgTest, EnteringTheReportSavesEveryPageAndOpensEvenWhenOneFails)
{
    Open(m_average);
    m_dlg.GetModel().m_aStks.clear();
    // FALSE carries the model to the page and TRUE the page to the model. The market page now
    // shows an empty list, so it is the one to refuse when the pages are saved.
    m_dlg.GetScmxPage()->ExchangeModel(FALSE);
    Text(*m_dlg.GetJctjPage(), 1714, "40");  // the rules page reaches the model only now
    m_dlg.GetTab().SetCurSel(5);
    NMHDR tab{m_dlg.GetTab().GetSafeHwnd(), static_cast<UINT_PTR>(IDC_TT_TAB), TCN_SELCHANGE};
    GetRecordingUiSink().Clear();
    m_dlg.SendMessage(WM_NOTIFY, IDC_TT_TAB, reinterpret_cast<LPARAM>(&tab));
    EXPECT_EQ(m_dlg.GetStep(), 5);
    // The page works in percent and the model in fractions: 40 becomes 0.4, even though another
    // page refused.
    EXPECT_FLOAT_EQ(m_dlg.GetModel().m_fMaxSharePerSecurity, 0.4f);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"請加入股票"});
    EXPECT_NE(m_dlg.GetCsszPage()->GetReport().GetWindowText().find("設定"), std::string::npos);
}

TEST_F(TradeTestDlgTest, LeavingTheConditionSetsDirectionPricesAndStopsByKind)
{
    Open(m_average);
    CTradeTestModel& model = m_dlg.GetModel();
    CCondition system;
    system.SetFormula(m_system, PERIOD_DAY);
    // Changes the page alone; leaving it with Next is what saves the condition and sets the values
    // checked below.
    m_dlg.GetJyffPage()->ShowCondition(system);
    Click(IDC_TT_NEXT);
    ASSERT_EQ(m_dlg.GetStep(), 1);
    EXPECT_EQ(model.m_Condition.m_nKind, COND_TRADESYSTEM);
    EXPECT_EQ(model.m_bOneWay, 0);
    EXPECT_EQ(model.m_nLongEntryPrice, 1);
    EXPECT_EQ(model.m_nLongExitPrice, 6);
    EXPECT_EQ(model.m_nShortEntryPrice, 2);
    EXPECT_EQ(model.m_nShortExitPrice, 9);
    EXPECT_EQ(model.m_Stops.m_bStopLoss, 1);
    EXPECT_FLOAT_EQ(model.m_Stops.m_fStopLoss, 0.05f);
    // The trading-mode page shows two-way and the prices.
    CTradeTestJyfsPage& mode = *m_dlg.GetJyfsPage();
    EXPECT_TRUE(mode.IsDlgButtonChecked(1852) == BST_CHECKED);
    // Index 9 is the short exit price, the last of the four rules given to the system formula.
    EXPECT_EQ(static_cast<CComboBox*>(mode.GetDlgItem(IDC_TT_LIST4))->GetCurSel(), 9);
    EXPECT_NE(m_dlg.GetWindowText().find("程式化交易測評 - "), std::string::npos);

    CCondition indicator;
    indicator.SetFormula(m_average, PERIOD_DAY);
    Click(IDC_TT_PREV);
    m_dlg.GetJyffPage()->ShowCondition(indicator);
    // Clears the stop loss taken from the trading system, so that the stops found after Next were
    // set for the indicator.
    model.m_Stops = CStopSet();
    Click(IDC_TT_NEXT);
    EXPECT_EQ(model.m_bOneWay, 1);
    EXPECT_EQ(model.m_Stops.m_nReserved1, 1);   // target period
    EXPECT_EQ(model.m_Stops.m_bTakeProfit, 1);
    EXPECT_TRUE(m_dlg.GetPctjPage()->IsDlgButtonChecked(1795) == BST_CHECKED);
}

TEST_F(TradeTestDlgTest, RulesPageHidesTheAmountForAllFundsAndSavesWholeDays)
{
    Open(m_average);
    CTradeTestJctjPage& rules = *m_dlg.GetJctjPage();
    struct tagCASE {
        int mode;
        bool amountShown;
        bool repeatEnabled;
        const char* before;
    };
    // Mode 0 has no amount to enter. In the other two the label in front of the amount changes
    // with the mode, so its text is compared too.
    const tagCASE cases[] = {{0, false, false, nullptr}, {1, true, true, "每次投入"}, {3, true, true, "每次買入"}};
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.mode);
        static_cast<CComboBox*>(rules.GetDlgItem(IDC_TT_LIST5))->SetCurSel(c.mode);
        Command(rules, IDC_TT_LIST5, CBN_SELCHANGE);
        EXPECT_EQ(Visible(rules, 1711), c.amountShown);
        EXPECT_EQ(Visible(rules, 1936), c.amountShown);
        EXPECT_EQ(Enabled(rules, IDC_TT_LIST6), c.repeatEnabled);
        if (c.before != nullptr) {
            EXPECT_EQ(rules.GetDlgItem(1936)->GetWindowText(), c.before);
        }
    }
    CTradeTestModel& model = m_dlg.GetModel();
    // Times of day are put in on purpose: saving must cut the start to midnight and move the end
    // to the last second of its day, 86400 - 1 = 86399 seconds after midnight. A bar at any time
    // of the last day then still counts.
    model.m_tStartTime = Day(20240301) + 13 * 3600;
    model.m_tEndTime = Day(20240305) + 9 * 3600;
    rules.ExchangeModel(FALSE);
    ASSERT_TRUE(rules.ExchangeModel(TRUE));
    EXPECT_EQ(model.m_tStartTime, Day(20240301));
    EXPECT_EQ(model.m_tEndTime, Day(20240305) + 86399);
    // A share of 0 would leave nothing to invest in a security; the page refuses it with a single
    // message.
    Text(rules, 1714, "0");
    GetRecordingUiSink().Clear();
    EXPECT_FALSE(rules.ExchangeModel(TRUE));
    EXPECT_EQ(ShownMessages().size(), 1u);
}

TEST_F(TradeTestDlgTest, TradingModeRulesEnableTheirControls)
{
    Open(m_average);
    CTradeTestJyfsPage& mode = *m_dlg.GetJyfsPage();
    struct tagCASE {
        const char* name;
        int click;
        int uncheck;
        std::vector<std::pair<int, bool>> enabled;
    };
    // The cases share one page and run in this order, each starting from the state the last one
    // left.
    const tagCASE cases[] = {
        {"one-way long", 1853, 1854, {{1853, true}, {IDC_TT_LIST1, true}, {IDC_TT_LIST3, false}}},
        {"one-way short", 1854, 1853, {{IDC_TT_LIST1, false}, {IDC_TT_LIST2, false}, {IDC_TT_LIST3, true}, {IDC_TT_LIST4, true}}},
        {"two-way", 1852, 1851, {{1853, false}, {1854, false}, {IDC_TT_LIST1, true}, {IDC_TT_LIST3, true}}},
        {"by volume", 1856, 1855, {{1713, false}, {1714, false}, {1718, true}, {1719, true}}},
        {"by turnover", 1855, 1856, {{1713, true}, {1718, false}}},
        {"futures", 1858, 1857, {{1717, true}, {1711, true}, {1712, true}}},
        {"stock", 1857, 1858, {{1717, false}, {1711, false}}},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this both buttons of the pair would be ticked, and the page could read the wrong
        // one.
        mode.CheckDlgButton(c.uncheck, BST_UNCHECKED);
        ClickOn(mode, c.click);
        for (const auto& [id, on] : c.enabled) EXPECT_EQ(Enabled(mode, id), on) << id;
    }
}

TEST_F(TradeTestDlgTest, StopPageRefusals)
{
    struct tagCASE {
        const char* name;
        bool system;
        std::vector<std::pair<int, const char*>> texts;  // edits
        std::vector<int> ticked;
        const char* message;  // null: accepted
    };
    // An indicator has no exit of its own and needs a close rule, while a trading system may have
    // none. A value is checked just when its rule is ticked: -1 sideways bars pass with 1794
    // unticked, and 1795 serves as the close rule there.
    const tagCASE cases[] = {
        {"nothing ticked for an indicator", false, {}, {}, "非交易系統指標必須設定平倉條件"},
        {"nothing ticked for a trading system", true, {}, {}, nullptr},
        {"target profit below 0.001", false, {{1711, "0.0005"}}, {1791}, "請設定正確的目標利潤"},
        {"maximum loss 0", false, {{1712, "0"}}, {1792}, "請設定正確的最大損失"},
        {"trailing -1 bars", false, {{1713, "-1"}}, {1793}, "請設定正確的回落平倉週期"},
        {"trailing 0 bars", false, {{1713, "0"}}, {1793}, "請設定正確的回落平倉週期"},
        {"sideways 0 bars", false, {{1715, "0"}}, {1794}, "請設定正確的橫盤平倉"},
        {"sideways -1 bars unticked", false, {{1715, "-1"}}, {1795}, nullptr},
    };
    Open(m_average);
    CTradeTestPctjPage& stops = *m_dlg.GetPctjPage();
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.name);
        m_dlg.GetModel().m_Condition.SetFormula(c.system ? static_cast<CFormula*>(m_system) : m_average, PERIOD_DAY);
        // Fresh stops shown on the page take away the ticks and texts of the previous case before
        // the new ones are set.
        m_dlg.GetModel().m_Stops = CStopSet();
        stops.ExchangeModel(FALSE);
        for (const auto& [id, text] : c.texts) Text(stops, id, text);
        for (const int id : c.ticked) stops.CheckDlgButton(id, BST_CHECKED);
        GetRecordingUiSink().Clear();
        EXPECT_EQ(stops.ExchangeModel(TRUE) != FALSE, c.message == nullptr);
        EXPECT_EQ(ShownMessages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
    // A ratio goes back to the page as it was typed.
    m_dlg.GetModel().m_fTrailCloseRatio = 0.29f;
    stops.ExchangeModel(FALSE);
    // 0.29f is stored slightly below 0.29, so 100 times it can come out as 28.999999. Cutting that
    // off would show 28; it has to be rounded.
    EXPECT_EQ(stops.GetDlgItem(1721)->GetWindowText(), "29");
}

TEST_F(TradeTestDlgTest, MarketPageOffersOneSecurityModelAndNeedsASecurity)
{
    Open(m_average);
    CTradeTestScmxPage& market = *m_dlg.GetScmxPage();
    EXPECT_FALSE(Visible(market, 1852));
    EXPECT_FALSE(Enabled(market, 1852));
    // These controls must stay hidden on this page; the id is printed so a failure names the one
    // that shows.
    for (const int id : {1712, 1853, 1854, 1713, 1855, 1856, 1857, 1858}) EXPECT_FALSE(Visible(market, id)) << id;
    EXPECT_EQ(market.GetList().GetItemCount(), 2);
    EXPECT_EQ(market.GetDlgItem(1931)->GetWindowText(), "每隻股票投入資金");

    // "加入" appends only what the model lacks.
    CDialog::SetModalHook([&](CDialog& shown) {
        CPickerChoice::Take(shown, bed.Stk("TW2330"));
    });
    // TW2330 is already in the model, so the picker's answer must leave the count at 2. SZ000001
    // below is new and makes it 3.
    Command(market, IDC_TT_ADD, BN_CLICKED);
    EXPECT_EQ(m_dlg.GetModel().m_aStks.size(), 2u);
    CDialog::SetModalHook([&](CDialog& shown) {
        CPickerChoice::Take(shown, bed.Stk("SZ000001"));
    });
    Command(market, IDC_TT_ADD, BN_CLICKED);
    EXPECT_EQ(m_dlg.GetModel().m_aStks.size(), 3u);
    EXPECT_EQ(market.GetList().GetItemCount(), 3);

    // A cancelled indicator picker puts the ranking back to random entries.
    CDialog::SetModalHook([](CDialog& shown) { shown.EndDialog(IDCANCEL); });
    // Starts from the random choice unticked, so that finding it ticked afterwards proves the page
    // did it.
    market.CheckDlgButton(1855, BST_UNCHECKED);
    ClickOn(market, 1856);
    EXPECT_TRUE(market.IsDlgButtonChecked(1855) == BST_CHECKED);
    EXPECT_FALSE(market.IsDlgButtonChecked(1856) == BST_CHECKED);
    // Otherwise a later modal dialog in this test would be cancelled by the same hook.
    CDialog::SetModalHook({});

    m_dlg.GetModel().m_aStks.clear();
    market.ExchangeModel(FALSE);
    EXPECT_EQ(market.GetList().GetItemCount(), 0);
    GetRecordingUiSink().Clear();
    EXPECT_FALSE(market.ExchangeModel(TRUE));
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"請加入股票"});
}

TEST_F(TradeTestDlgTest, ReportPageOptimisationSwitchAndDefaultSteps)
{
    Open(m_average);
    CTradeTestModel& model = m_dlg.GetModel();
    CTradeTestCsszPage& report = *m_dlg.GetCsszPage();
    report.ExchangeModel(FALSE);
    EXPECT_EQ(report.GetDlgItem(IDC_TT_OPTIMISE)->GetWindowText(), "× 優化參數");
    model.m_bOptimise = 1;
    report.ExchangeModel(FALSE);
    EXPECT_EQ(report.GetDlgItem(IDC_TT_OPTIMISE)->GetWindowText(), "√ 優化參數");
    // Showing the page with the switch on also marks the last run as optimised.
    EXPECT_EQ(model.m_bLastRunOptimised, 1);

    // The range a first set-up makes: 2..23 in fifths, cut to a whole step above 1.
    model.m_bOptimise = 0;
    int opened = 0;
    CDialog::SetModalHook([&](CDialog& shown) {
        ++opened;
        shown.EndDialog(IDCANCEL);
    });
    // The hook cancels the dialog, yet the ranges are expected in the model: they are set up
    // before the dialog opens and do not depend on OK.
    report.OnOptimise();
    EXPECT_EQ(opened, 1);
    const CFormula& macd = *m_average;
    // (23 - 2) / 5 = 4.2, cut to 4. A step of 1 or less would be left as it is, since cutting it
    // could give 0.
    EXPECT_FLOAT_EQ(model.m_Ranges[0].fStep, 4);
    for (int i = 0; i < macd.m_nParamCount; ++i) {
        SCOPED_TRACE(i);
        const float step = (macd.m_aParam[i].fMax - macd.m_aParam[i].fMin) / 5;
        EXPECT_FLOAT_EQ(model.m_Ranges[i].fStep, step > 1 ? std::floor(step) : step);
        EXPECT_FLOAT_EQ(model.m_Ranges[i].fValue, model.m_Condition.m_fParams[i]);
        EXPECT_EQ(model.m_bOptimiseFlags[i], 0);
    }
    // A combined condition has no single formula whose parameters could be varied, so no dialog
    // opens and the count stays at 1.
    model.m_Condition.m_nKind = COND_COMBINED;
    report.OnOptimise();
    EXPECT_EQ(opened, 1);
}

TEST_F(TradeTestDlgTest, SettingsFilesThroughThePages)
{
    Open(m_average);
    CTradeTestJctjPage& rules = *m_dlg.GetJctjPage();
    Text(rules, 1714, "55");
    const std::string viaPages = bed.install.TradeTest("pages.TTM");
    // The edited 55 is still on the rules page alone; SaveModelTo has to collect the pages before
    // it writes.
    ASSERT_EQ(m_dlg.SaveModelTo(viaPages), 1);
    EXPECT_EQ(m_dlg.GetModelPath(), viaPages);
    const std::string direct = bed.install.TradeTest("direct.TTM");
    ASSERT_EQ(m_dlg.GetModel().Save(direct), 1);
    // The second file is written from the model directly. Equal bytes show that saving through the
    // pages adds and loses nothing.
    EXPECT_EQ(FileBytes(viaPages), FileBytes(direct));
    EXPECT_FLOAT_EQ(m_dlg.GetModel().m_fMaxSharePerSecurity, 0.55f);

    // A damaged file changes nothing.
    std::vector<char> cut = FileBytes(viaPages);
    cut.resize(cut.size() / 2);
    const std::string damaged = bed.install.TradeTest("damaged.TTM");
    // The temporary stream closes at the end of this statement, so the half file is complete on
    // disk before it is loaded.
    std::ofstream(damaged, std::ios::binary).write(cut.data(), static_cast<std::streamsize>(cut.size()));
    Text(rules, 1714, "77");
    EXPECT_EQ(m_dlg.LoadModelFrom(damaged), 0);
    EXPECT_EQ(m_dlg.GetModelPath(), viaPages);
    // The page keeps the unsaved 77 and the model its 0.55: a failed load must neither fill the
    // model in part nor refresh the pages.
    EXPECT_EQ(rules.GetDlgItem(1714)->GetWindowText(), "77");
    EXPECT_FLOAT_EQ(m_dlg.GetModel().m_fMaxSharePerSecurity, 0.55f);

    // Reopening shows the last settings, not the default file.
    m_dlg.GetModel().m_fMaxSharePerSecurity = 0.3f;
    ASSERT_EQ(m_dlg.GetModel().SaveDefault(), 1);
    // Now the default file holds 0.3 and the model in memory 0.66, so the text shown after
    // reopening tells which of them was used.
    m_dlg.GetModel().m_fMaxSharePerSecurity = 0.66f;
    m_dlg.DestroyModeless();
    ASSERT_TRUE(m_dlg.CreateModeless(TRUE));
    EXPECT_EQ(m_dlg.GetJctjPage()->GetDlgItem(1714)->GetWindowText(), "66");
}

TEST_F(TradeTestDlgTest, ARunOpensTheEvaluationWindow)
{
    // Lives to the end of the test body, which is before the fixture is torn down. A run must have
    // ended by then, so each test waits for it.
    CInstalledObject<CFncRunner, kToolRunner> runner{1};
    Open(m_system);
    Click(IDC_TT_START);
    // Start turns into the stop button at once, before any event is pumped.
    EXPECT_EQ(m_dlg.GetDlgItem(IDC_TT_START)->GetWindowText(), "中止");
    EXPECT_FALSE(Visible(m_dlg, IDC_TT_SAVE));
    WaitForEnd();
    EXPECT_EQ(m_dlg.GetDlgItem(IDC_TT_START)->GetWindowText(), "開始");
    EXPECT_TRUE(Visible(m_dlg, IDC_TT_SAVE));
    CTradeTestEvaluateDlg& evaluation = CTradeTestDlg::Evaluation();
    ASSERT_TRUE(::IsWindow(evaluation.m_hWnd));
    // The window works on the wizard's own model and not on a copy, so a change to that model
    // reaches it too.
    EXPECT_EQ(evaluation.GetModel(), &m_dlg.GetModel());
    EXPECT_EQ(m_dlg.GetModel().GetSize(), 3);
    EXPECT_FALSE(m_dlg.GetModel().m_aTrades.empty());
}

TEST_F(TradeTestDlgTest, AnOptimisationGoesToTheResultsStepAndADetailRunSavesNoPage)
{
    CInstalledObject<CFncRunner, kToolRunner> runner{1};
    Open(m_average);
    CTradeTestModel& model = m_dlg.GetModel();
    model.m_bOptimise = 1;
    model.m_bOptimiseFlags[0] = 1;
    // The range 10 to 14 by 2 gives three runs: 10, 12 and 14.
    model.m_Ranges[0] = {12, 10, 14, 2};
    model.m_Stops.m_nReserved1 = 1;
    // Shows the model just changed on the pages, so that both agree when Start is pressed.
    m_dlg.ExchangeAllPages(FALSE);
    Click(IDC_TT_START);
    EXPECT_EQ(m_dlg.GetStep(), CTradeTestDlg::kResultsStep);
    WaitForEnd();
    EXPECT_TRUE(m_dlg.IsOptimisingRun());
    EXPECT_EQ(m_dlg.GetDlgItem(IDC_TT_START)->GetWindowText(), "詳情");
    EXPECT_EQ(m_dlg.GetDlgItem(IDC_TT_PREV)->GetWindowText(), "<返回");
    // An optimisation ends in the list of results; the evaluation window waits for a detail run.
    EXPECT_FALSE(::IsWindow(CTradeTestDlg::Evaluation().m_hWnd));

    // "詳情": one run with the chosen combination; the pages' edits stay out of the model.
    Text(*m_dlg.GetJctjPage(), 1714, "33");
    Click(IDC_TT_START);
    WaitForEnd();
    EXPECT_FALSE(m_dlg.IsOptimisingRun());
    EXPECT_TRUE(::IsWindow(CTradeTestDlg::Evaluation().m_hWnd));
    // Had the detail run saved the pages, this would be 0.33.
    EXPECT_FLOAT_EQ(model.m_fMaxSharePerSecurity, 1.0f);
    Click(IDC_TT_PREV);
    EXPECT_EQ(m_dlg.GetStep(), 5);
    EXPECT_EQ(m_dlg.GetDlgItem(IDC_TT_START)->GetWindowText(), "開始");
}

TEST_F(TradeTestDlgTest, StopAnsweredYesAndAHeldRunner)
{
    CInstalledObject<CFncRunner, kToolRunner> runner{1};
    Open(m_system);
    // Another test holds the runner: the worker ends at once and says why.
    ASSERT_TRUE(runner->TryAcquire());
    Click(IDC_TT_START);
    WaitForEnd();
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"另一個選股或測試正在執行,請稍後再試"});
    EXPECT_EQ(m_dlg.GetDlgItem(IDC_TT_START)->GetWindowText(), "開始");
    EXPECT_FALSE(::IsWindow(CTradeTestDlg::Evaluation().m_hWnd));
    runner->Release();

    // Stop asked while running: Yes gives "沒有得到計算結果"; the worker's end still shows the results.
    GetRecordingUiSink().Clear();
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    Click(IDC_TT_START);
    // The same button now means stop and asks a question, which the sink answers with Yes.
    Click(IDC_TT_START);
    EXPECT_EQ(m_dlg.GetDlgItem(IDC_TT_START)->GetWindowText(), "開始");
    const std::vector<std::string> shown = ShownMessages();
    ASSERT_FALSE(shown.empty());
    // The question itself is recorded as well, so just the last message is compared.
    EXPECT_EQ(shown.back(), "沒有得到計算結果");
    WaitForEnd();
    EXPECT_FALSE(m_dlg.IsLastRunPending());
    EXPECT_TRUE(::IsWindow(CTradeTestDlg::Evaluation().m_hWnd));  // the later end shows the run

    // No: the run goes on and ends as usual.
    CTradeTestDlg::Evaluation().DestroyModeless();
    GetRecordingUiSink().SetMessageBoxAnswer(IDNO);
    Click(IDC_TT_START);
    Click(IDC_TT_START);
    // The test pumps no events between the second click and this check, so the button is read
    // before WaitForEnd gets to handle the end.
    EXPECT_EQ(m_dlg.GetDlgItem(IDC_TT_START)->GetWindowText(), "中止");
    WaitForEnd();
    EXPECT_EQ(m_dlg.GetDlgItem(IDC_TT_START)->GetWindowText(), "開始");
    EXPECT_TRUE(::IsWindow(CTradeTestDlg::Evaluation().m_hWnd));
}

TEST_F(TradeTestDlgTest, AnOptimisationFileOpensTheResultsStepOfTheProgramWizard)
{
    CInstalledObject<CFncRunner, kToolRunner> runner{1};
    Open(m_average);
    CTradeTestModel& model = m_dlg.GetModel();
    model.m_bOptimise = 1;
    model.m_bOptimiseFlags[0] = 1;
    model.m_Ranges[0] = {5, 3, 7, 2};
    // Builds the list of optimised parameters from the flags, a step the ranges dialog takes part
    // in when a user sets them.
    model.BuildOptimisedList();
    Click(IDC_TT_START);
    WaitForEnd();
    const std::string path = bed.install.TradeTest("run.tto");
    ASSERT_EQ(model.WriteOptimisation(path), 1);

    // The fixture's wizard is not the program's one, so Get() is still null. Opening the file has
    // to create that instance, which the fixture's destructor releases.
    ASSERT_EQ(CTradeTestDlg::Get(), nullptr);
    OpenBackTestFile(m_dlg, path);
    CTradeTestDlg* wizard = CTradeTestDlg::Get();
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(::IsWindow(wizard->m_hWnd));
    EXPECT_EQ(wizard->GetStep(), CTradeTestDlg::kResultsStep);
    EXPECT_TRUE(wizard->IsOptimisingRun());
    EXPECT_EQ(wizard->GetDlgItem(IDC_TT_START)->GetWindowText(), "詳情");
    // One row for each of 3, 5 and 7, read back from the file.
    EXPECT_EQ(wizard->GetYhcsPage()->GetRows().size(), 3u);
    EXPECT_FALSE(wizard->GetTab().IsWindowVisible());
}

TEST_F(TradeTestDlgTest, SavedResultsOpenFromTheFrameCommandWhateverTheCase)
{
    CInstalledObject<CFncRunner, kToolRunner> runner{1};
    Open(m_system);
    Click(IDC_TT_START);
    WaitForEnd();
    const std::string results = bed.install.TradeTest("run.ttr");
    ASSERT_EQ(m_dlg.GetModel().WriteResults(results), 1);
    // Both windows are closed, so the evaluation window found later can come from the file alone.
    m_dlg.DestroyModeless();
    CTradeTestDlg::Evaluation().DestroyModeless();

    OpenBackTestFile(m_dlg, results);
    EXPECT_TRUE(::IsWindow(CTradeTestDlg::Evaluation().m_hWnd));
    // Results from a file go into the window's own model, as no wizard run stands behind them.
    EXPECT_EQ(CTradeTestDlg::Evaluation().GetModel(), &CTradeTestDlg::Evaluation().GetOwnModel());
    OpenBackTestFile(m_dlg, bed.install.TradeTest("other.txt"));
    // Neither the results file nor the file with another ending may create the program's wizard.
    EXPECT_EQ(CTradeTestDlg::Get(), nullptr);
}

}  // namespace

namespace {

TEST_F(TradeTestDlgTest, TheConditionPageTellsWhetherStartMayBeUsed)
{
    Open(m_average);
    CTradeTestJyffPage& page = *m_dlg.GetJyffPage();
    auto& signal = *static_cast<CComboBox*>(page.GetDlgItem(IDC_SELE_LINE));
    CWnd& start = *m_dlg.GetDlgItem(IDC_TT_START);
    struct tagCASE {
        const char* name;
        bool selected;
        bool shown;
        bool enabled;
        int startAfter;  // -1: nothing sent, the button keeps its state
    };
    // A missing choice blocks Start just when the user could make one, that is, when the list is
    // both shown and enabled. With a hidden or disabled list no choice is needed and Start is
    // enabled.
    const tagCASE cases[] = {
        {"no choice in a usable list", false, true, true, 0},
        {"no choice in a hidden list", false, false, true, 1},
        {"no choice in a disabled list", false, true, false, 1},
        {"a choice in a usable list", true, true, true, 1},
        {"a choice in a hidden list", true, false, true, -1},
    };
    for (const tagCASE& c : cases) {
        // Both starting states are needed to tell "left alone" from "enabled" or "disabled".
        for (const BOOL before : {FALSE, TRUE}) {
            SCOPED_TRACE(std::string(c.name) + (before ? " from enabled" : " from disabled"));
            signal.SetCurSel(c.selected ? 0 : -1);
            signal.ShowWindow(c.shown ? SW_SHOW : SW_HIDE);
            signal.EnableWindow(c.enabled ? TRUE : FALSE);
            start.EnableWindow(before);
            page.UpdateStartButton();
            // For -1 the button must be as it was before the call; otherwise startAfter gives the
            // state.
            EXPECT_EQ(start.IsWindowEnabled() != FALSE, c.startAfter < 0 ? before != FALSE : c.startAfter == 1);
        }
    }
}

TEST_F(TradeTestDlgTest, FormulasLookingAtFutureDataAreMarked)
{
    auto* future = new CIndicator;
    future->m_strName = "TURN";
    // ZIG changes its past turning points when later bars come in, so its values depend on future
    // data.
    future->m_strSource = "A:ZIG(3,5);";
    ASSERT_EQ(CompileFormula(*future, nullptr), 0);
    CProgramObject<CFormulaTree>::Get()->AddFormula(future, COND_INDICATOR, FALSE);
    Open(m_average);
    CTradeTestJyffPage& page = *m_dlg.GetJyffPage();
    // The marked formula goes first, so that the second round also checks that the mark is taken
    // away again.
    for (const auto& [formula, marked] : {std::pair<CFormula*, bool>{future, true}, {m_average, false}}) {
        SCOPED_TRACE(formula->m_strName);
        CCondition condition;
        condition.SetFormula(formula, PERIOD_DAY);
        page.ShowCondition(condition);
        PumpUiEvents();
        EXPECT_EQ(Visible(page, IDC_TT_FUTURE), marked);
    }
}

}  // namespace
