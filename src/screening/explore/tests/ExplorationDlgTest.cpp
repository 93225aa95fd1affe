// The screening window offscreen, driven by its buttons, over a store of 30 securities of which
// every third closes high, a real interpreter and the engine's fake data provider: the result
// block and the previous result, append mode, stop answered both ways, the refused starts and a
// run the busy tool runner refused.
#include "screening/explore/ExplorationDlg.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkType.h"
#include "app/GlobalSettings.h"
#include "Wfl/tests/RunnerFixture.h"
#include "formulas/FormulaCompile.h"
#include "formulas/FormulaTree.h"
#include "formulas/FormulaTreeLookup.h"
#include "formulas/FormulaType.h"
#include "foundation/ProgramObject.h"
#include "foundation/tests/TestFolder.h"
#include "platform/base/Clock.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/ProfileStore.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/WndStyles.h"
#include "res/ScreeningDialogRes.h"
#include "screening/BatchCalc.h"
#include "screening/ScreeningMessages.h"
#include "screening/ConditionTree.h"
#include "BaseObject/AutoBlockUpdater.h"
#include "quotelist/tree/StkTreeWnd.h"
#include "settings/InputDlg.h"
#include "res/SettingsDialogRes.h"
#include "analysis/stats/Pattern.h"
#include "formulas/FmlTreeWnd.h"
#include "screening/explore/ExplWorker.h"
#include "screening/explore/ExplorationHooks.h"
#include "screening/explore/ExplResultDlg.h"
#include "screening/explore/ExplTestDlg.h"
#include "app/tests/FakeWindowOpeners.h"
#include "res/TradeSysDialogRes.h"
#include "platform/ui/WindowGrab.h"
#include "platform/ui/ComboBox.h"
#include "BaseObject/PeriodKind.h"
#include "screening/tradesys/dialogs/TradeDetailDlg.h"
#include "platform/ui/ListCtrlDefs.h"
#include "settings/OptionSlots.h"
#include "screening/explore/ExplFmlPage.h"
#include "screening/ExplCndBlkFile.h"
#include "chart/ExplIndiSeries.h"
#include "chart/SeriesGroup.h"
#include "chart/StkMainChart.h"
#include "chartview/tests/ChartViewTestSupport.h"
#include "platform/ui/CursorApi.h"
#include "res/QuoteListRes.h"

namespace {

// Every third of these closes high, so a full run of the fixture's formula selects 10.
constexpr int kStocks = 30;

// The fake provider, made safe for the worker's threads.
class CSharedProvider : public wfltest::CFakeDataProvider {
public:
    std::unique_ptr<CStkHisData> GetPeriodData(const std::shared_ptr<CStk>& stk, int period, int splitFlags,
                                               time32_t endTime, int count) override
    {
        // The lock covers the whole lookup, as the worker's threads share the base class's tables.
        std::lock_guard<std::mutex> lock(m_mutex);
        return CFakeDataProvider::GetPeriodData(stk, period, splitFlags, endTime, count);
    }

private:
    std::mutex m_mutex;
};

// Sets up the market, the block to be screened, the formula and the runner, and drives the window
// through its buttons as a user would. Click starts a run on a worker thread; WaitIdle pumps
// messages until its end has been handled; Result, Codes and Messages then tell what came of it.
class ExplorationDlgTest : public ::testing::Test {
protected:
    ExplorationDlgTest()
    {
        // The sink is shared by the whole program, so calls recorded by an earlier test are
        // dropped here.
        GetRecordingUiSink().Clear();
        // The folder has to exist before a block writes its file into it.
        std::filesystem::create_directories(m_dir.Path() + "/StkBlock");
        m_store.SetFolders(m_dir.Path() + "/data/", m_dir.Path() + "/StkBlock/", m_dir.Path() + "/");
        m_store.CreateSystemTypes();
        auto market = std::make_unique<CStkMarket>(m_store);
        market->SetCode("TW");
        m_store.AddMarket(std::move(market));
        CStkMarket& tw = *m_store.FindMarket("TW");
        // System block 9 holds the securities to be screened. System blocks 0 and 1 take the
        // newest and the previous result.
        m_pBlock = m_store.GetSystemType()->GetBlock(9);
        for (int i = 0; i < kStocks; ++i) {
            auto stk = std::make_shared<CStk>();
            stk->SetCode(std::to_string(1000 + i));
            stk->SetName("名" + std::to_string(i));
            stk->SetMarketIndex(m_markets.IndexOf("TW"));
            m_store.InsertStk(stk, tw);
            // A last price and a quote stamp of now make the security count as traded today, so
            // the screening does not pass over it as idle.
            stk->GetReport().fLast = 10;
            stk->SetQuoteStamp(Time32Now());
            m_data.AddStock(stk);
            std::vector<tagHISDATA> bars = wfltest::MakeDayBars(60);
            // Only the last bar differs between the securities, and it is the one that decides C >
            // 120: 150 passes, 90 does not.
            bars.back().fClose = i % 3 == 0 ? 150.0f : 90.0f;
            m_data.histories[{stk->GetStkLabel(), 8}] = bars;
            m_stocks.push_back(stk);
        }
        m_runner.SetServices(&m_data, &m_lookup);
        // The runner and the tree are registered by address for the whole program. The destructor
        // has to take them out again before these members are destroyed.
        CProgramObject<CFncRunner, kToolRunner>::Install(&m_runner);
        CProgramObject<CFormulaTree>::Install(&m_tree);
        BatchCalcRunning() = false;
        m_pFormula = Compile("HIGHCLOSE", "X: C > 120;");
    }
    ~ExplorationDlgTest() override
    {
        // The order matters: first the worker has to finish with the runner and the data, then the
        // windows go, then the hooks, and last the registered objects.
        WaitIdle();
        m_dlg.reset();
        // The window opened through the hooks belongs to the program and not to m_dlg, so it is
        // released separately.
        CExplorationDlg::ReleaseInstance();
        CExplResultDlg::ReleaseInstance();
        LeaveExplorationHooks();
        CProgramObject<CFncRunner, kToolRunner>::Remove(&m_runner);
        CProgramObject<CFormulaTree>::Remove(&m_tree);
    }

    CFormula* Compile(const std::string& name, const std::string& source)
    {
        CFormula* f = CFormulaType::CreateFormula(FML_EXPLORATION);
        f->m_strName = name;
        f->m_strSource = source;
        EXPECT_EQ(CompileFormula(*f, &m_tree), 0) << source;
        return m_tree.AddFormula(f, FML_EXPLORATION, FALSE);
    }
    // The window over the block of the securities, with the formula as its condition.
    CExplorationDlg& Open(const StkArray& stocks)
    {
        for (const StkHandle& stk : stocks) m_pBlock->AddStk(stk, true);
        CCombineCondition condition;
        // 8 is the period under which the constructor filed the histories.
        condition.SetFormula(m_pFormula, 8);
        condition.m_blocks = {m_pBlock};
        // A second call in the same test destroys the earlier window with this assignment, so
        // m_pDlg has to be pointed at the new one right after it.
        m_dlg = std::make_unique<CExplorationDlg>(nullptr);
        m_pDlg = m_dlg.get();
        EXPECT_TRUE(m_dlg->CreateModeless(TRUE));
        m_dlg->SetCondition(condition);
        return *m_dlg;
    }
    // Sets no condition, so the window shows what it starts with: nothing to screen by, and the
    // range kept in the profile.
    CExplorationDlg& OpenEmpty()
    {
        m_dlg = std::make_unique<CExplorationDlg>(nullptr);
        m_pDlg = m_dlg.get();
        EXPECT_TRUE(m_dlg->CreateModeless(TRUE));
        return *m_dlg;
    }
    // The message is sent, not posted, so the button's handler has returned when this does. A
    // dialog that the handler opens must therefore be answered by a hook set beforehand.
    void Click(int id) { m_pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    // While a run is under way (its label says so): waits for its end to be handled and for the
    // worker to let the runner go (a stopped one ends by itself).
    void WaitIdle()
    {
        // The run is recognised by the beginning of the progress text, one of the two wordings
        // used while it is under way.
        const auto inFlight = [this] {
            const std::string& text = m_pDlg->GetProgressText();
            return text.rfind("開始選股", 0) == 0 || text.rfind("正在選股", 0) == 0;
        };
        // Pumps for at most 2000 times 5 ms, 10 seconds. m_pDlg is tested before the text is read,
        // as a test may have opened no window.
        for (int i = 0; i < 2000 && m_pDlg && inFlight(); ++i) {
            PumpUiEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Taking the runner proves that the worker has let it go; it is given back at once. A test
        // that holds the runner itself has to release it before calling this, or the wait runs to
        // its limit.
        for (int i = 0; i < 2000 && !m_runner.TryAcquire(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        m_runner.Release();
        // A few more rounds handle messages that arrived while the loop above was not pumping.
        for (int i = 0; i < 20; ++i) PumpUiEvents();
    }
    std::vector<std::string> Codes(const CStkBlock& block) const
    {
        std::vector<std::string> codes;
        for (const StkHandle& stk : block.GetStks()) codes.push_back(stk->GetCode());
        return codes;
    }
    // The texts of all recorded calls in order, so back() is the latest message and an empty list
    // means that nothing was said since the last Clear.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& call : GetRecordingUiSink().Calls()) texts.push_back(call.text);
        return texts;
    }
    // 0 is the result of the latest run and 1 the one before it.
    CStkBlock& Result(int i) const { return *m_store.GetSystemType()->GetBlock(i); }
    // A user block, automatic with the formula over the fixture's block when flags are given.
    CStkBlock& UserBlock(const char* name, int flags = 0)
    {
        CStkBlock& block = *m_store.GetCustomType()->AddBlock(name);
        if (flags != 0) {
            auto condition = std::make_unique<CCombineCondition>();
            condition->SetFormula(m_pFormula, 8);
            condition->m_blocks = {m_pBlock};
            // The condition's ownership moves into the block. With flags of 0 the block stays an
            // ordinary one without a condition.
            block.SetAutoCondition(flags, std::move(condition));
        }
        return block;
    }
    // 選擇板塊 with the picker answered by the block.
    void PickOutput(CStkBlock& block)
    {
        // The hook selects the block in the picker's tree and presses OK. It is set before the
        // click that opens the picker and cleared after it, so later dialogs are not answered by
        // it.
        CDialog::SetModalHook([&](CDialog& picker) {
            dynamic_cast<CStkTreeWnd&>(*picker.GetDlgItem(IDC_PICKER_TREE)).SelectBlockItem(m_store.GetCustomType(), &block);
            picker.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        Click(IDC_EXPL_PICK_BLOCK);
        CDialog::SetModalHook({});
    }
    bool Enabled(int id) const { return m_pDlg->GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    std::string BlockFile(const CStkBlock& block) const { return m_dir.Path() + "/StkBlock/" + block.GetName() + ".BKC"; }
    // Until the window's automatic update has run every block.
    void WaitAutoRun()
    {
        // Allows twice the time of WaitIdle, since several blocks run one after another. WaitIdle
        // then sees the last run to its end.
        for (int i = 0; i < 4000 && m_pDlg->IsAutoRunning(); ++i) {
            PumpUiEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        WaitIdle();
    }
    // n may be at most kStocks.
    StkArray First(int n) const { return StkArray(m_stocks.begin(), m_stocks.begin() + n); }

    CTestFolder m_dir;
    CInstalledObject<CGlobalSettings> m_settings;
    CInstalledObject<CConditionTree> m_conditions;
    CStkData m_store;
    wfltest::CFakeMarkets m_markets;
    CSharedProvider m_data;
    CFormulaTree m_tree;
    CFormulaTreeLookup m_lookup{&m_tree};
    CFncRunner m_runner{1};
    CFormula* m_pFormula = nullptr;
    CStkBlock* m_pBlock = nullptr;
    StkArray m_stocks;
    std::unique_ptr<CExplorationDlg> m_dlg;
    // Does not own the window: it points into m_dlg, or at the program's window in the tests that
    // open it through the hooks.
    CExplorationDlg* m_pDlg = nullptr;  // the window the buttons and the waits work on
};

TEST_F(ExplorationDlgTest, ARunFillsTheResultBlockAndKeepsThePreviousResult)
{
    // 1001 closes low, so it cannot come from the run; finding it in block 1 afterwards shows that
    // the old result was moved there.
    Result(0).AddStk(m_stocks[1], true);
    CExplorationDlg& dlg = Open(m_stocks);
    Click(IDC_EXPL_START);
    WaitIdle();
    EXPECT_EQ(Codes(Result(0)), (std::vector<std::string>{"1000", "1003", "1006", "1009", "1012", "1015", "1018",
                                                           "1021", "1024", "1027"}))
        << dlg.GetProgressText();
    EXPECT_EQ(Codes(Result(1)), std::vector<std::string>{"1001"});
    EXPECT_EQ(Result(0).m_strMemo, "(日線)條件選股:HIGHCLOSE");
    // 10 of 30 gives 33.3%.
    EXPECT_EQ(dlg.GetProgressText(), "選股完成! 候選總數:30, 選中:10 比例:33.3%");
}

TEST_F(ExplorationDlgTest, AppendModeNeverAddsASecurityTwice)
{
    // 1000 would be selected by the run and 1001 would not. Of the six screened, 1000 and 1003
    // close high, so appending adds 1003 alone and leaves 1001 in place.
    Result(0).AddStk(m_stocks[0], true);
    Result(0).AddStk(m_stocks[1], true);
    CExplorationDlg& dlg = Open(First(6));
    dlg.CheckDlgButton(IDC_EXPL_APPEND, BST_CHECKED);
    Click(IDC_EXPL_START);
    WaitIdle();
    EXPECT_EQ(Codes(Result(0)), (std::vector<std::string>{"1000", "1001", "1003"}));
}

TEST_F(ExplorationDlgTest, ZeroSecuritiesFinishWithACandidateCountOfZero)
{
    // Something to lose: the run with no candidates still replaces the old result with an empty
    // one, and the share is shown as 0.0%.
    Result(0).AddStk(m_stocks[0], true);
    CExplorationDlg& dlg = Open({});
    Click(IDC_EXPL_START);
    WaitIdle();
    EXPECT_EQ(dlg.GetProgressText(), "選股完成! 候選總數:0, 選中:0 比例:0.0%");
    EXPECT_TRUE(Codes(Result(0)).empty());
}

TEST_F(ExplorationDlgTest, StopAnsweredNoGoesOnAndYesEndsTheRun)
{
    struct Case {
        int answer;
        const char* head;
    };
    // Both answers go through the same steps. After no, the run reaches its normal end; after yes,
    // the progress text begins with the word for a stopped run.
    for (const Case& c : {Case{IDNO, "選股完成"}, Case{IDYES, "選股中止"}}) {
        CExplorationDlg& dlg = Open(m_stocks);
        Click(IDC_EXPL_START);
        // The second click on the same button meets a run under way and asks whether to stop it,
        // so the answer has to be set before it. No events are pumped between the two clicks.
        GetRecordingUiSink().SetMessageBoxAnswer(c.answer);
        Click(IDC_EXPL_START);
        EXPECT_EQ(Messages().back(), "是否中止選股?");
        WaitIdle();
        EXPECT_EQ(dlg.GetProgressText().rfind(c.head, 0), 0u) << dlg.GetProgressText();
        EXPECT_FALSE(dlg.IsRunning());
    }
}

TEST_F(ExplorationDlgTest, RefusedStartsSayWhyAndStartNothing)
{
    // withCondition chooses between Open and OpenEmpty, prepare brings the window into the refused
    // state, and button is the one that has to refuse.
    struct Case {
        const char* name;
        bool withCondition;
        std::function<void(CExplorationDlg&)> prepare;
        int button;
        const char* message;
    };
    // Turns on the date range and sets its start three days from now, which lies after the end.
    const auto endBeforeStart = [](CExplorationDlg& dlg) {
        dlg.CheckDlgButton(IDC_EXPL_HISTORY, BST_CHECKED);
        static_cast<CDateTimeCtrl*>(dlg.GetDlgItem(IDC_EXPL_START_DATE))
            ->SetTime(static_cast<long long>(Time32Now() + 86400 * 3));
    };
    const Case cases[] = {
        {"start after end", true, endBeforeStart, IDC_EXPL_START, "終了時間不允許小於起始時間"},
        {"no condition", false, [](CExplorationDlg&) {}, IDC_EXPL_START, "請設定合理的條件"},
        {"saving an empty list", true, [](CExplorationDlg&) {}, IDC_EXPL_LIST_SAVE, "請先加入條件"},
    };
    for (const Case& c : cases) {
        // Cleared for each case so that the message found belongs to it.
        GetRecordingUiSink().Clear();
        CExplorationDlg& dlg = c.withCondition ? Open(m_stocks) : OpenEmpty();
        c.prepare(dlg);
        Click(c.button);
        ASSERT_FALSE(Messages().empty()) << c.name;
        EXPECT_EQ(Messages().back(), c.message) << c.name;
        EXPECT_FALSE(dlg.IsRunning()) << c.name;
    }
}

TEST_F(ExplorationDlgTest, ARunTheBusyRunnerRefusedReturnsToIdle)
{
    // The test takes the runner in the place of another screening, so the worker is turned away
    // and the window has to find its way back by itself.
    ASSERT_TRUE(m_runner.TryAcquire());
    CExplorationDlg& dlg = Open(m_stocks);
    Click(IDC_EXPL_START);
    // WaitIdle cannot be used here, as it waits for the very runner the test holds. The runner is
    // released right after the loop, in time for the destructor's WaitIdle.
    for (int i = 0; i < 2000 && dlg.IsRunning(); ++i) {
        PumpUiEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    m_runner.Release();
    EXPECT_FALSE(dlg.IsRunning());
    EXPECT_EQ(Messages().back(), "另一個選股或測試正在執行,請稍後再試");
    char text[64] = {};
    dlg.GetDlgItemText(IDC_EXPL_START, text, sizeof text);
    // The button serves for starting and for stopping, so its text shows that the window takes
    // itself for idle again.
    EXPECT_STREQ(text, "執行選股");
}

// A formula handed in from a chart runs though the user had chosen another on the page before.
TEST_F(ExplorationDlgTest, AHandedInFormulaRunsRatherThanThePagesEarlierChoice)
{
    // The opposite condition: the 20 securities closing at 90 pass and the 10 closing at 150 do
    // not, so the count tells which formula ran.
    CFormula* other = Compile("LOWCLOSE", "X: C < 120;");
    CExplorationDlg& dlg = Open(m_stocks);
    ASSERT_NE(dlg.GetPage(), nullptr);
    ASSERT_TRUE(dlg.GetPage()->GetTree().SelectFormula(other, 0));
    // Gives the window the chance to handle the tree's selection before the formula is handed in.
    for (int i = 0; i < 10; ++i) PumpUiEvents();
    dlg.SetTempFormula(m_pFormula, TRUE);
    Click(IDC_EXPL_START);
    WaitIdle();
    EXPECT_EQ(Result(0).m_strMemo, "(日線)條件選股:HIGHCLOSE");
    EXPECT_EQ(Result(0).GetStkCount(), 10);
    // Choosing on the page afterwards takes the page's choice again.
    for (CFormula* chosen : {m_pFormula, other}) {
        // Selecting m_pFormula first makes the selection of other a real change, whatever the tree
        // had selected before.
        ASSERT_TRUE(dlg.GetPage()->GetTree().SelectFormula(chosen, 0));
        for (int i = 0; i < 10; ++i) PumpUiEvents();
    }
    Click(IDC_EXPL_START);
    WaitIdle();
    EXPECT_EQ(Result(0).m_strMemo, "(日線)條件選股:LOWCLOSE");
    EXPECT_EQ(Result(0).GetStkCount(), 20);
}

// A run stopped and left to end announces its end late; the run started after it goes on.
TEST_F(ExplorationDlgTest, TheLateEndOfAnEarlierRunDoesNotEndTheRunUnderWay)
{
    CExplorationDlg& dlg = Open(m_stocks);
    Click(IDC_EXPL_START);
    // The message below proves something only while a run is under way, hence the hard check.
    ASSERT_TRUE(dlg.IsRunning());
    dlg.SendMessage(WM_WORK_DONE, MAKEWPARAM(kWorkStopped, 0), 0);  // the window's runs count from 1
    EXPECT_TRUE(dlg.IsRunning());
    // The run's own end is then handled as usual and brings the full result of 10 out of 30.
    WaitIdle();
    EXPECT_EQ(dlg.GetProgressText(), "選股完成! 候選總數:30, 選中:10 比例:33.3%");
    EXPECT_EQ(Result(0).GetStkCount(), 10);
}

// 改變範圍's blocks are the range of the next window too (by name, in the program's profile);
// the date pickers offer the days between the profile's limits.
TEST_F(ExplorationDlgTest, TheChosenBlocksAndTheDateLimitsOutliveTheWindow)
{
    CStkBlock& first = UserBlock("甲");
    CStkBlock& second = UserBlock("乙");
    Open({});
    CDialog::SetModalHook([&](CDialog& picker) {
        auto& tree = dynamic_cast<CStkTreeWnd&>(*picker.GetDlgItem(IDC_PICKER_TREE));
        // Each block is selected and added in turn, and OK closes the picker once both are in its
        // list.
        for (CStkBlock* block : {&first, &second}) {
            tree.SelectBlockItem(m_store.GetCustomType(), block);
            picker.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PICKER_ADD, BN_CLICKED), 0);
        }
        picker.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    Click(IDC_EXPL_CHANGE_RANGE);
    CDialog::SetModalHook({});
    std::string range;
    m_pDlg->GetDlgItemText(IDC_EXPL_RANGE_TEXT, range);
    // The new blocks join the fixture's block rather than replace it, and each name is followed by
    // a semicolon.
    EXPECT_EQ(range, m_pBlock->GetName() + ";甲;乙;");
    // Written before the next window opens, since that window is the one that has to show them.
    WriteProfileString("Exploration", "FirstDate", "20200102");
    WriteProfileString("Exploration", "LastDate", "20201231");
    OpenEmpty();
    // The blocks are compared by address: the stored names must lead back to the same blocks, in
    // the same order.
    EXPECT_EQ(m_pDlg->GetBlocks(), (std::vector<CStkBlock*>{m_pBlock, &first, &second}));
    SYSTEMTIME from{};
    SYSTEMTIME to{};
    static_cast<CDateTimeCtrl*>(m_pDlg->GetDlgItem(IDC_EXPL_START_DATE))->GetRange(&from, &to);
    EXPECT_EQ(std::vector<int>({from.wYear, from.wMonth, from.wDay, to.wYear, to.wMonth, to.wDay}),
              std::vector<int>({2020, 1, 2, 2020, 12, 31}));
    // The profile outlives the window, so the limits are emptied and the range is written without
    // this test's two blocks, which end with the fixture.
    WriteProfileString("Exploration", "FirstDate", "");
    WriteProfileString("Exploration", "LastDate", "");
    WriteProfileString("Exploration", "StkBlocks", "上市股票;上櫃股票;");
}

// The output block decides the automatic-block buttons: a user block may become automatic;
// 設為自動板塊 asks with the tab's and the block's names and writes the block's file, the append
// bit from 追加方式; 取消自動板塊 asks and deletes it.
TEST_F(ExplorationDlgTest, AUserOutputBlockBecomesAutomaticWithItsFileAndStopsBeingSo)
{
    CStkBlock& block = UserBlock("自動甲");
    Open(m_stocks);
    EXPECT_FALSE(Enabled(IDC_EXPL_SET_AUTO)) << "a system block";
    EXPECT_FALSE(Enabled(IDC_EXPL_CANCEL_AUTO));
    // The command is sent although its button is disabled. With yes as the ready answer, a block
    // left without flags shows that the command itself refuses a system block.
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    Click(IDC_EXPL_SET_AUTO);
    EXPECT_EQ(Result(0).GetAutoFlags(), 0) << "nor does the command make it automatic";
    PickOutput(block);
    ASSERT_EQ(m_pDlg->GetOutputBlock(), &block);
    EXPECT_TRUE(Enabled(IDC_EXPL_SET_AUTO));
    EXPECT_FALSE(Enabled(IDC_EXPL_CANCEL_AUTO));
    struct Case {
        bool append;
        int answer;
        int flags;
    };
    // The refusal comes first, while the block is still an ordinary one. The flags add up from 1
    // for the condition and 4 for appending, so appending gives 5.
    for (const Case& c : {Case{false, IDNO, 0}, Case{false, IDYES, 1}, Case{true, IDYES, 5}}) {
        GetRecordingUiSink().Clear();
        GetRecordingUiSink().SetMessageBoxAnswer(c.answer);
        m_pDlg->CheckDlgButton(IDC_EXPL_APPEND, c.append ? BST_CHECKED : BST_UNCHECKED);
        Click(IDC_EXPL_SET_AUTO);
        EXPECT_EQ(Messages(), std::vector<std::string>{"是否將當前的指標系統選股條件設為自動板塊[自動甲]的更新條件?"});
        EXPECT_EQ(block.GetAutoFlags(), c.flags) << c.append;
        // The file exists exactly when the block is automatic, and the cancel button follows the
        // same rule.
        EXPECT_EQ(std::filesystem::exists(BlockFile(block)), c.flags != 0);
        EXPECT_EQ(Enabled(IDC_EXPL_CANCEL_AUTO), c.flags != 0);
    }
    const auto* condition = dynamic_cast<const CCombineCondition*>(block.GetAutoCondition());
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->m_blocks, std::vector<CStkBlock*>{m_pBlock}) << "the screening range goes with it";
    // The flags and the condition are cleared in memory first, so the 5 found after loading can
    // only come from the file.
    block.SetAutoCondition(0, nullptr);
    ASSERT_EQ(CExplCndBlkFile().LoadBlock(block), 1);
    EXPECT_EQ(block.GetAutoFlags(), 5);

    GetRecordingUiSink().Clear();
    Click(IDC_EXPL_CANCEL_AUTO);
    EXPECT_EQ(Messages(), std::vector<std::string>{"是否移除自動板塊[自動甲]的更新條件?"});
    EXPECT_EQ(block.GetAutoFlags(), 0);
    EXPECT_EQ(block.GetAutoCondition(), nullptr);
    // Cancelling has to remove the file along with the flags, or loading the block later would
    // make it automatic again.
    EXPECT_FALSE(std::filesystem::exists(BlockFile(block)));
    EXPECT_FALSE(Enabled(IDC_EXPL_CANCEL_AUTO));
}

// The block tree's update runs the queued blocks last first, each into itself (appending where
// its flags say), and holds further updates while it runs; with none queued nothing runs.
TEST_F(ExplorationDlgTest, TheBlockTreesUpdateRunsTheQueuedBlocksLastFirst)
{
    CStkBlock& appended = UserBlock("自動甲", CExplCndBlkFile::kFlagCondition | CExplCndBlkFile::kFlagAppend);
    CStkBlock& replaced = UserBlock("自動乙", CExplCndBlkFile::kFlagCondition);
    // The range is filled here because this test does not call Open; the window comes from the
    // updater.
    for (const StkHandle& stk : m_stocks) m_pBlock->AddStk(stk, true);
    // The blocks start with 1001 and 1002, neither of which closes high. 1001 must survive in the
    // appending block and 1002 must vanish from the other.
    appended.AddStk(m_stocks[1], true);
    replaced.AddStk(m_stocks[2], true);
    JoinExplorationHooks();
    CAutoBlockUpdater* updater = CAutoBlockUpdater::Get();
    ASSERT_NE(updater, nullptr);
    EXPECT_EQ(updater->GetAutoUpdateFlags(appended), 5u);
    EXPECT_TRUE(updater->HasCondition(replaced));

    // Starting with an empty queue creates the window but no run.
    updater->StartAutoBlockUpdate();
    // Points the helpers at the program's window, so that WaitAutoRun watches the right one.
    m_pDlg = CExplorationDlg::Get();
    ASSERT_NE(m_pDlg, nullptr);
    EXPECT_FALSE(m_pDlg->IsAutoRunning() || m_pDlg->IsRunning()) << "none queued";

    updater->Queue(&appended);
    updater->Queue(&replaced);
    updater->StartAutoBlockUpdate();
    // The output block is read before any event is pumped, so it is the first of the two runs that
    // shows here. The updater counts as busy until the last one is done.
    EXPECT_EQ(m_pDlg->GetOutputBlock(), &replaced) << "the last queued runs first";
    EXPECT_TRUE(updater->IsBusy());
    WaitAutoRun();
    EXPECT_FALSE(updater->IsBusy());
    const std::vector<std::string> found{"1000", "1003", "1006", "1009", "1012", "1015", "1018", "1021", "1024", "1027"};
    EXPECT_EQ(Codes(replaced), found);
    // The old content stays in front and the ten new codes follow it.
    std::vector<std::string> kept{"1001"};
    kept.insert(kept.end(), found.begin(), found.end());
    EXPECT_EQ(Codes(appended), kept);
    // The window is left on the block that ran last, which is the one queued first.
    EXPECT_EQ(m_pDlg->GetOutputBlock(), &appended);
}

// The update of the automatic blocks ends when the user stops a run, or when the tool runner is
// held by another screening: the blocks after it are not run, and the block tree may queue again.
TEST_F(ExplorationDlgTest, AStopOrABusyRunnerEndsTheAutomaticUpdate)
{
    for (const StkHandle& stk : m_stocks) m_pBlock->AddStk(stk, true);
    CStkBlock& later = UserBlock("自動甲", CExplCndBlkFile::kFlagCondition);
    // Queued second in the loop, so it runs first and is the one to be stopped or refused.
    CStkBlock& first = UserBlock("自動乙", CExplCndBlkFile::kFlagCondition);
    // 1001 closes low. If this block ran after all, its content would be replaced by the high
    // closers and the last check would fail.
    later.AddStk(m_stocks[1], true);
    JoinExplorationHooks();
    CAutoBlockUpdater* updater = CAutoBlockUpdater::Get();
    for (const bool busy : {false, true}) {
        SCOPED_TRACE(busy ? "busy runner" : "stopped");
        // The runner is taken before the update starts, so the first block's run is turned away at
        // once.
        if (busy) ASSERT_TRUE(m_runner.TryAcquire());
        updater->Queue(&later);
        updater->Queue(&first);
        updater->StartAutoBlockUpdate();
        m_pDlg = CExplorationDlg::Get();
        ASSERT_TRUE(m_pDlg->IsAutoRunning());
        if (!busy) {
            GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
            // While a run is under way the start button asks whether to stop, and the answer set
            // above is yes.
            Click(IDC_EXPL_START);
        }
        // Watches the window alone, since in the busy case the test still holds the runner. It is
        // released after the loop, before WaitIdle asks for it.
        for (int i = 0; i < 2000 && (m_pDlg->IsRunning() || m_pDlg->IsAutoRunning()); ++i) {
            PumpUiEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (busy) m_runner.Release();
        WaitIdle();
        // 150 rounds of 5 ms, about three quarters of a second, in which a wrongly continued
        // update would start its next block.
        for (int i = 0; i < 150; ++i) {  // past the pause before a next block
            PumpUiEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_FALSE(updater->IsBusy());
        EXPECT_EQ(Codes(later), std::vector<std::string>{"1001"}) << "the block after it did not run";
    }
}

// 存檔 stores the window's own combined condition under a name that names a file and no other
// stored condition.
TEST_F(ExplorationDlgTest, SavingTheListStoresItUnderAFreeName)
{
    // Ties the stored conditions to the test's folder, which is where the files are looked for
    // below.
    m_conditions->Load(m_dir.Path() + "/", {});
    auto stored = std::make_shared<CCombineCondition>();
    stored->m_strName = "甲組合";
    m_conditions->Add(stored);
    CExplorationDlg& dlg = Open(m_stocks);
    // Saving works on the window's list and not on the page's choice, so the condition has to be
    // put into the list first.
    Click(IDC_EXPL_LIST_ADD);
    ASSERT_EQ(dlg.GetListCondition().GetFirstGroupSize(), 1);
    struct Case {
        const char* name;
        bool stored;
    };
    // The first name is taken, the second contains a slash and cannot name a file, and the third
    // is free.
    for (const Case& c : {Case{"甲組合", false}, Case{"a/b", false}, Case{"高收組合", true}}) {
        GetRecordingUiSink().Clear();
        std::string title;
        // Answers the name question with the case's name and notes the dialog's title on the way.
        CDialog::SetModalHook([&](CDialog& input) {
            input.GetWindowText(title);
            input.SetDlgItemText(IDC_INPUT_TEXT, c.name);
            input.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        Click(IDC_EXPL_LIST_SAVE);
        CDialog::SetModalHook({});
        EXPECT_EQ(title, "組合條件");
        const std::string name = c.name;
        // Finding the name is not enough, since the first case's name is found anyway; what counts
        // is that it leads to a condition other than the one stored before.
        EXPECT_EQ(m_conditions->Find(name) != nullptr && m_conditions->Find(name) != stored.get(), c.stored) << c.name;
        EXPECT_EQ(std::filesystem::exists(m_dir.Path() + "/" + name + ".FCC"), c.stored) << c.name;
        // A message appears exactly when the name is refused.
        EXPECT_EQ(Messages().empty(), c.stored) << c.name;
        if (std::string(c.name) == "甲組合") EXPECT_EQ(Messages().back(), "名稱不合法或已存在,請改名");
    }
    EXPECT_EQ(m_conditions->Find("高收組合")->GetFirstGroupSize(), 1);
}

// The formula tree's and the charts' "條件選股" open the program's window on what they hand it,
// which is then what runs (the note of the result block tells).
TEST_F(ExplorationDlgTest, TheTreeHookOpensTheWindowOnAFormulaACombinedConditionOrAPattern)
{
    for (const StkHandle& stk : m_stocks) m_pBlock->AddStk(stk, true);
    auto combined = std::make_shared<CCombineCondition>();
    combined->SetFormula(m_pFormula, 8);
    // Marked as a combined condition after the formula is set, though it holds just that one
    // formula.
    combined->m_nKind = COND_COMBINED;
    combined->m_strName = "高收";
    auto pattern = std::make_shared<CPattern>();
    pattern->m_nKind = CPattern::kHandDrawnKind;
    pattern->m_strName = "TEMPPTN";
    // Four closes are enough of a drawn shape for this test, which checks the note and the windows
    // and not which securities match.
    for (float close : {10.0f, 12.0f, 11.0f, 14.0f}) {
        tagHISDATA bar{};
        bar.fClose = close;
        pattern->m_bars.Append(&bar, 1);
    }
    CCondition patternCondition;
    // Used for the expected note alone: the description is asked of a condition on the same
    // pattern instead of being written out.
    patternCondition.SetPattern(pattern.get());
    struct Case {
        const char* name;
        CFormula* formula;
        std::shared_ptr<CCombineCondition> condition;
        std::shared_ptr<CPattern> pattern;
        std::string note;
    };
    // Each case fills exactly one of the three arguments the hook takes. The pattern has to stay
    // last, because its run opens the result window and nothing in the loop closes it again.
    const Case cases[] = {
        {"formula", m_pFormula, nullptr, nullptr, "(日線)條件選股:HIGHCLOSE"},
        {"combined condition", nullptr, combined, nullptr, "組合條件"},
        {"pattern", nullptr, nullptr, pattern, patternCondition.GetDescription(1, 1)},
    };
    // The hook must be empty before the join, or the test could not tell that joining is what sets
    // it.
    ASSERT_FALSE(CFmlTreeWnd::GetHooks().screening);
    JoinExplorationHooks();
    for (const Case& c : cases) {
        CFmlTreeWnd::GetHooks().screening(c.formula, c.condition, c.pattern);
        m_pDlg = CExplorationDlg::Get();
        ASSERT_NE(m_pDlg, nullptr) << c.name;
        EXPECT_TRUE(m_pDlg->IsWindowVisible()) << c.name;
        std::string caption;
        m_pDlg->GetDlgItemText(IDC_EXPL_CAPTION, caption);
        EXPECT_EQ(caption, c.pattern ? "選出模式匹配滿足下列條件的股票"
                          : c.condition ? "選出技術指標數值滿足下列條件的股票(條件組相與)"
                                        : "選出技術指標數值滿足下列條件的股票")
            << c.name;
        m_pDlg->CheckDlgButton(IDC_EXPL_QUOTE_LIST, BST_UNCHECKED);
        // Hands over a condition with a range and no formula. This narrows the run to the
        // fixture's block while the formula, condition or pattern handed in before stays the one
        // that runs, as the note shows.
        m_pDlg->SetCondition([this] {
            CCombineCondition range;
            range.m_nScope = 0;
            range.m_blocks = {m_pBlock};
            return range;
        }());
        Click(IDC_EXPL_START);
        WaitIdle();
        EXPECT_EQ(m_pDlg->GetProgressText().rfind("選股完成", 0), 0u) << c.name << ": " << m_pDlg->GetProgressText();
        EXPECT_EQ(Result(0).m_strMemo, c.note) << c.name;
        // A pattern's matches show in the result window too.
        EXPECT_EQ(CExplResultDlg::Get() != nullptr, c.pattern != nullptr) << c.name;
    }
    LeaveExplorationHooks();
    EXPECT_FALSE(CFmlTreeWnd::GetHooks().screening);
}

// 成功率測試 opens the test window on the screening window's condition and securities; a test
// runs on the worker and fills the report, the list and the chart from the same entries.
TEST_F(ExplorationDlgTest, TheSuccessRateTestRunsOverTheScreenedSecuritiesAndFillsItsThreeTabs)
{
    // Replaced before Open, which builds the window's condition from m_pFormula. The formula is
    // true where the bar count is 50 to 54, so there are five signals for each security.
    m_pFormula = Compile("近期", "X: BARSCOUNT(C) >= 50 AND BARSCOUNT(C) < 55;");
    Open(m_stocks);
    Click(IDC_EXPL_SERIES_TEST);
    CExplTestDlg* test = m_pDlg->GetTestDlg();
    ASSERT_NE(test, nullptr);
    EXPECT_TRUE(test->IsWindowVisible());
    EXPECT_EQ(test->GetWindowText().rfind("信號成功率測試 - ", 0), 0u);
    EXPECT_NE(test->GetWindowText().find("近期"), std::string::npos) << test->GetWindowText();
    // The entries are there before any test has run, one for each screened security.
    ASSERT_EQ(test->GetEntries().size(), static_cast<size_t>(kStocks));
    EXPECT_EQ(test->GetTab().GetItemCount(), 3);
    test->SetDlgItemText(IDC_EXPLTEST_HOLD_BARS, "3");
    test->SetDlgItemText(IDC_EXPLTEST_TARGET_PROFIT, "1.5");
    test->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EXPLTEST_RUN, BN_CLICKED), 0);
    // The button's handler returns while the worker is still measuring, so the window has to
    // report itself as running at this point.
    EXPECT_TRUE(test->IsRunning());
    for (int i = 0; i < 2000 && test->IsRunning(); ++i) {
        PumpUiEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_FALSE(test->IsRunning());
    // The values typed into the window end up in the program's options, where the next window
    // finds them.
    EXPECT_EQ(GetOptionInt(EOption::TargetPeriods), 3) << "written back";
    EXPECT_FLOAT_EQ(GetOptionValue(EOption::TargetProfit), 1.5f);

    // These sums of the entries are what the buckets and the chart are compared with further down.
    int signalCount = 0, successes = 0, failures = 0;
    for (const tagEXPL_RESULT& entry : test->GetEntries()) {
        signalCount += entry.nSignals;
        successes += entry.nSuccesses;
        failures += entry.nFailures;
    }
    // 30 securities with five signals each make 150.
    EXPECT_EQ(signalCount, kStocks * 5);
    EXPECT_EQ(test->GetTab().GetCurSel(), CExplTestDlg::kReportTab);
    EXPECT_EQ(test->GetReportText().find("測試結果"), 0u);
    EXPECT_NE(test->GetReportText().find("測試股票數：30\t曾指示股票數：30"), std::string::npos) << test->GetReportText();
    EXPECT_EQ(test->GetCopyText(), test->GetReportText());
    EXPECT_TRUE(test->GetDlgItem(IDC_EXPLTEST_REPORT)->IsWindowVisible());

    // Switching the tab shows one page and hides the others, and the text to be copied changes
    // with it.
    test->ShowTab(CExplTestDlg::kListTab);
    EXPECT_TRUE(test->GetList().IsWindowVisible());
    EXPECT_FALSE(test->GetDlgItem(IDC_EXPLTEST_REPORT)->IsWindowVisible());
    ASSERT_EQ(test->GetList().GetItemCount(), kStocks);
    EXPECT_EQ(test->GetList().GetItemText(0, 0), "1000");
    EXPECT_EQ(test->GetList().GetItemText(0, 2), std::to_string(test->GetEntries()[0].nSuccesses));
    EXPECT_EQ(test->GetCopyText().find("條件選股成功率測試結果\r\n"), 0u);
    {
        // The list is painted completely before its picture is taken, as the check looks for a
        // single exact colour.
        test->GetList().UpdateWindow();
        PumpUiEvents();
        const tagWINDOW_PICTURE list = CWindowGrab::Grab(test->GetList());
        const auto has = [&list](COLORREF colour) {
            return std::find(list.pixels.begin(), list.pixels.end(), colour) != list.pixels.end();
        };
        EXPECT_TRUE(has(RGB(255, 255, 224))) << "odd rows on light yellow";
    }

    // The details of the first row: its five signals, measured again without touching the test.
    test->GetList().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    test->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EXPLTEST_DETAILS, BN_CLICKED), 0);
    CTradeDetailDlg* details = test->GetDetailDlg();
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->IsWindowVisible());
    EXPECT_TRUE(details->IsSignalMode());
    EXPECT_EQ(details->GetWindowText(), "選股成功率詳情");
    EXPECT_EQ(details->GetList().GetItemCount(), 5);
    // A reference into the window's entries, so it holds as long as no new test rebuilds them.
    const tagEXPL_RESULT& first = test->GetEntries()[0];
    EXPECT_EQ(details->GetCopyText().rfind("名0 成功:" + std::to_string(first.nSuccesses) + " 失敗:" +
                                               std::to_string(first.nFailures), 0), 0u) << details->GetCopyText();
    // A double-click charts the row's security: in the test's list, and at a signal's entry in
    // the details.
    CFakeWindowOpeners openers;
    // The same notice serves both lists: the header is filled in anew for the second list, and
    // iItem names the row.
    NMITEMACTIVATE notice{};
    notice.hdr = {test->GetList().GetSafeHwnd(), static_cast<UINT_PTR>(IDC_EXPLTEST_LIST), NM_DBLCLK};
    notice.iItem = 2;
    test->SendMessage(WM_NOTIFY, IDC_EXPLTEST_LIST, reinterpret_cast<LPARAM>(&notice));
    notice.hdr = {details->GetList().GetSafeHwnd(), static_cast<UINT_PTR>(IDC_TRADE_DETAIL_LIST), NM_DBLCLK};
    notice.iItem = 0;
    details->SendMessage(WM_NOTIFY, IDC_TRADE_DETAIL_LIST, reinterpret_cast<LPARAM>(&notice));
    ASSERT_EQ(openers.requests.size(), 2u);
    // Row 2 leads to entry 2, so the list keeps the order of the entries.
    EXPECT_EQ(openers.requests[0].pStk, test->GetEntries()[2].spStk);
    EXPECT_EQ(openers.requests[0].nPeriod, PERIOD_DAY);
    EXPECT_EQ(openers.requests[1].pStk, first.spStk);
    EXPECT_GT(openers.requests[1].nMarkDate, 20240101) << "marked at the first signal's entry";

    // Summed after the details were opened: they measure the first security again, and had they
    // used the test's engine, its successes would be counted twice here.
    int bucketSuccesses = 0;
    for (int b = 0; b < CExplSeries::kBuckets; ++b) bucketSuccesses += test->GetEngine().m_successByBucket[b];
    EXPECT_EQ(bucketSuccesses, successes) << "the details leave the test's buckets alone";

    test->ShowTab(CExplTestDlg::kChartTab);
    EXPECT_TRUE(test->GetChart().IsWindowVisible());
    EXPECT_EQ(test->GetCopyText(), "");
    // The mouse has not been over the chart, so it shows its totals, which have to equal the sums
    // of the entries.
    EXPECT_EQ(test->GetChart().GetData().GetShownSuccesses(), successes) << "the chart's totals are the list's";
    EXPECT_EQ(test->GetChart().GetData().GetShownFailures(), failures);
}

// Refused tests run nothing and say why.
TEST_F(ExplorationDlgTest, TheSuccessRateTestRefusesAStartAfterTheEndAndDetailsWithoutARow)
{
    Open(m_stocks);
    Click(IDC_EXPL_SERIES_TEST);
    CExplTestDlg* test = m_pDlg->GetTestDlg();
    ASSERT_NE(test, nullptr);
    // 40 days from now lies after the end date, so the run is refused and IsRunning stays false.
    static_cast<CDateTimeCtrl*>(test->GetDlgItem(IDC_EXPLTEST_START_DATE))->SetTime(Time32Now() + 40 * 86400LL);
    test->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EXPLTEST_RUN, BN_CLICKED), 0);
    EXPECT_FALSE(test->IsRunning());
    // No row was selected, so this is refused as well. The messages are compared as a whole list,
    // which also shows that nothing else was said.
    test->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EXPLTEST_DETAILS, BN_CLICKED), 0);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"終了時間不允許小於起始時間", "請先選中一條記錄"}));
}

// Rows of 3 successes and 1 failure, 1 and 3, 2 and 2 show red, green and black text in the
// list's picture, the second on light yellow. Each security's four signals close at 100 and
// its next bar reaches 106 (a success at 5 %) or 101.5 (a failure within the one bar held).
TEST_F(ExplorationDlgTest, TheListsRowsAreRedGreenOrBlackByTheirCounts)
{
    const std::vector<std::vector<bool>> outcomes = {{true, true, true, false}, {true, false, false, false},
                                                     {true, true, false, false}};
    for (size_t k = 0; k < outcomes.size(); ++k) {
        std::vector<tagHISDATA> bars = wfltest::MakeDayBars(60);
        // All bars first get a close of 101, which the formula C = 100 passes over, and a high of
        // 101.5, which stays under the target.
        for (tagHISDATA& bar : bars) bar.fOpen = bar.fClose = 101, bar.fHigh = 101.5f, bar.fLow = 100.5f;
        // The signals lie on bars 40, 42, 44 and 46. The bar between two signals is the one held
        // bar, so no outcome touches the next signal.
        for (size_t n = 0; n < 4; ++n) {
            tagHISDATA& signal = bars[40 + 2 * n];
            signal.fOpen = signal.fClose = 100, signal.fHigh = 100.5f, signal.fLow = 99.5f;
            // From an entry at 100 a gain of 5 % needs 105: a high of 106 reaches it and 101.5
            // does not.
            bars[41 + 2 * n].fHigh = outcomes[k][n] ? 106.0f : 101.5f;
        }
        // Replaces the history the constructor filed, before the test run reads it.
        m_data.histories[{m_stocks[k]->GetStkLabel(), 8}] = bars;
    }
    m_pFormula = Compile("平收", "X: C = 100;");
    Open(First(3));
    Click(IDC_EXPL_SERIES_TEST);
    CExplTestDlg* test = m_pDlg->GetTestDlg();
    ASSERT_NE(test, nullptr);
    // One bar held and a target of 5 fit the bars built above; other values would change the
    // counts.
    test->SetDlgItemText(IDC_EXPLTEST_HOLD_BARS, "1");
    test->SetDlgItemText(IDC_EXPLTEST_TARGET_PROFIT, "5");
    test->SetDlgItemText(IDC_EXPLTEST_SETTLEMENT, "1");
    static_cast<CComboBox*>(test->GetDlgItem(IDC_EXPLTEST_ENTRY_POINT))->SetCurSel(4);  // 本週期收盤價
    test->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EXPLTEST_RUN, BN_CLICKED), 0);
    for (int i = 0; i < 2000 && test->IsRunning(); ++i) {
        PumpUiEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_FALSE(test->IsRunning());
    test->ShowTab(CExplTestDlg::kListTab);
    CListCtrl& list = test->GetList();
    // The counts are checked before the colours, so a wrong measurement is not mistaken for a
    // wrong colour. Columns 2 and 3 hold successes and failures.
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(list.GetItemText(r, 2) + "/" + list.GetItemText(r, 3),
                  (std::vector<std::string>{"3/1", "1/3", "2/2"})[static_cast<size_t>(r)]);
    list.UpdateWindow();
    PumpUiEvents();
    const tagWINDOW_PICTURE picture = CWindowGrab::Grab(list);
    // Looks for the exact colour inside the row's rectangle, which is cut to the picture so that
    // no pixel outside it is read.
    const auto rowHas = [&](int row, COLORREF colour) {
        RECT rc{};
        list.GetItemRect(row, &rc, LVIR_BOUNDS);
        for (int y = std::max<int>(rc.top, 0); y < std::min<int>(rc.bottom, picture.cy); ++y)
            for (int x = std::max<int>(rc.left, 0); x < std::min<int>(rc.right, picture.cx); ++x)
                if (picture.At(x, y) == colour) return true;
        return false;
    };
    struct tagROW {
        COLORREF text;
        bool yellow;
    };
    const tagROW rows[] = {{RGB(255, 0, 0), false}, {RGB(0, 128, 0), true}, {RGB(0, 0, 0), false}};
    const COLORREF texts[] = {RGB(255, 0, 0), RGB(0, 128, 0), RGB(0, 0, 0)};
    // Every row is checked against all three text colours, so it must show its own and neither of
    // the others; the yellow ground belongs to the middle row alone.
    for (int r = 0; r < 3; ++r) {
        for (COLORREF text : texts)
            EXPECT_EQ(rowHas(r, text), text == rows[r].text) << "row " << r << " text " << std::hex << text;
        EXPECT_EQ(rowHas(r, RGB(255, 255, 224)), rows[r].yellow) << "row " << r;
    }
}

// Window openers whose one chart window shows the fixture's day bars of the asked security.
class CChartOpeners : public CFakeWindowOpeners {
public:
    explicit CChartOpeners(CChartWindow& window) : m_window(window) {}
    // Loads the bars into the window's view and then records the request. The security is read
    // first, because the request is moved away when it is recorded.
    CWnd* OpenChartWindow(tagCHART_REQUEST request) override
    {
        CStkChartView& view = m_window.View();
        view.SetViewStock(request.pStk);
        view.m_bStockSet = TRUE;
        view.LoadHistory(wfltest::MakeHisData(wfltest::MakeDayBars(60), PERIOD_DAY), FALSE, TRUE, FALSE);
        CFakeWindowOpeners::OpenChartWindow(std::move(request));
        // The view's frame is returned as the chart window that was opened.
        return view.GetParentFrame();
    }

private:
    CChartWindow& m_window;
};

// The charts' formula runner over the fixture's data, installed for its lifetime.
class CChartRunnerOver {
public:
    CChartRunnerOver(CFncDataProvider& data, CFormulaTreeLookup& lookup)
    {
        // The runner gets its services before it is installed, so nobody can find it without them.
        m_runner.SetServices(&data, &lookup);
        CProgramObject<CFncRunner, kChartRunner>::Install(&m_runner);
    }
    ~CChartRunnerOver() { CProgramObject<CFncRunner, kChartRunner>::Remove(&m_runner); }
    // The address of the member is what is registered, so the object must not be copied.
    CChartRunnerOver(const CChartRunnerOver&) = delete;
    CChartRunnerOver& operator=(const CChartRunnerOver&) = delete;

private:
    CFncRunner m_runner{1};
};

// A row's chart, by a double-click or by a row dragged out of the window, shows the condition's
// signals measured as the test measured them (3 bars, 1.5 %: successes on the rising bars,
// where the chart's own 5 bars and 10 % would call them failures) and the test's period; a row
// let go over the window's own list charts nothing.
TEST_F(ExplorationDlgTest, ARowChartsItsSecurityWithTheTestsSignalsOverTheTestPeriod)
{
    // The colours and fonts are set up before the chart window is created further down.
    g_ColorFontSchemes.SetBuiltIn();
    CreateDisplayFonts(g_ColorFontSchemes.GetFonts());
    m_pFormula = Compile("近期", "X: BARSCOUNT(C) >= 50 AND BARSCOUNT(C) < 55;");
    // Set before the test window opens, which takes the number into its field of holding bars. 7
    // differs from the 3 used later, so each check shows which source was used.
    SetOptionValue(EOption::TargetPeriods, 7);
    Open(First(3));
    Click(IDC_EXPL_SERIES_TEST);
    CExplTestDlg* test = m_pDlg->GetTestDlg();
    ASSERT_NE(test, nullptr);
    CChartRunnerOver chartRunner(m_data, m_lookup);
    CChartWindow window(200, 150);  // both windows side by side on the offscreen screen
    // Declared after the window it refers to, so it is destroyed before it.
    CChartOpeners openers(window);
    CStkChartView& view = window.View();
    const auto doubleClick = [test] {
        NMITEMACTIVATE notice{};
        notice.hdr = {test->GetList().GetSafeHwnd(), static_cast<UINT_PTR>(IDC_EXPLTEST_LIST), NM_DBLCLK};
        notice.iItem = 1;
        test->SendMessage(WM_NOTIFY, IDC_EXPLTEST_LIST, reinterpret_cast<LPARAM>(&notice));
    };
    // Before a test, the chart measures with the values the window shows.
    EXPECT_EQ(test->GetDlgItemInt(IDC_EXPLTEST_HOLD_BARS), 7u);
    doubleClick();
    ASSERT_EQ(openers.requests.size(), 1u);
    ASSERT_NE(view.m_pMainChart->m_pExpl, nullptr);
    // No test has run yet, so the 7 can only come from the window's field.
    EXPECT_EQ(view.m_pMainChart->m_pExpl->m_nHoldBars, 7);

    const std::vector<tagHISDATA> bars = wfltest::MakeDayBars(60);
    // Bars 10 and 55 bound the test period and come back as the chart's first and last visible
    // bar.
    const time32_t tFrom = bars[10].time, tTo = bars[55].time;
    static_cast<CDateTimeCtrl*>(test->GetDlgItem(IDC_EXPLTEST_START_DATE))->SetTime(tFrom);
    static_cast<CDateTimeCtrl*>(test->GetDlgItem(IDC_EXPLTEST_END_DATE))->SetTime(tTo);
    test->SetDlgItemText(IDC_EXPLTEST_HOLD_BARS, "3");
    test->SetDlgItemText(IDC_EXPLTEST_TARGET_PROFIT, "1.5");
    test->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EXPLTEST_RUN, BN_CLICKED), 0);
    for (int i = 0; i < 2000 && test->IsRunning(); ++i) {
        PumpUiEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_FALSE(test->IsRunning());
    test->ShowTab(CExplTestDlg::kListTab);

    CRect frame;
    window.View().GetTopLevelParent()->GetWindowRect(&frame);
    // Puts the test window 20 pixels to the right of the chart's frame. The two do not overlap, so
    // the middle of the chart is outside the test window.
    test->SetWindowPos(nullptr, frame.right + 20, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    PumpUiEvents();
    // Mouse messages carry client coordinates, so screen points are converted to the test
    // window's. The chart lies to its left, which makes the x of its middle negative.
    const auto inTest = [test](CPoint screen) {
        test->ScreenToClient(&screen);
        return screen;
    };
    CRect list;
    test->GetList().GetWindowRect(&list);
    const CPoint overList = inTest(list.CenterPoint()), overChart = inTest(frame.CenterPoint());
    // Plays a whole drag of row 1: begin, a move over the window's own list, a move to the target
    // and the release there. The cursor over the list is checked each time, also when the target
    // is elsewhere.
    const auto drag = [&](CPoint to) {
        NMLISTVIEW nm{};
        nm.hdr = {test->GetList().GetSafeHwnd(), static_cast<UINT_PTR>(IDC_EXPLTEST_LIST), LVN_BEGINDRAG};
        nm.iItem = 1;
        test->SendMessage(WM_NOTIFY, IDC_EXPLTEST_LIST, reinterpret_cast<LPARAM>(&nm));
        EXPECT_TRUE(test->IsDragging());
        test->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(overList.x, overList.y));
        EXPECT_EQ(::GetCursor(), ::LoadCursor(AfxGetInstanceHandle(), IDC_DRAG_REFUSED)) << "over its own list";
        test->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(to.x, to.y));
        test->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
        EXPECT_FALSE(test->IsDragging());
    };
    // Both cursors have to load. If they did not, the comparisons with GetCursor could pass with
    // null on both sides.
    ASSERT_NE(::LoadCursor(AfxGetInstanceHandle(), IDC_DRAG_REFUSED), nullptr);
    ASSERT_NE(::LoadCursor(AfxGetInstanceHandle(), IDC_DRAG_NONE), nullptr);

    struct tagCASE {
        const char* name;
        std::function<void()> act;
        bool charted;
    };
    const tagCASE cases[] = {
        {"double-click", doubleClick, true},
        {"dragged onto the chart window",
         [&] {
             drag(overChart);
             EXPECT_EQ(::GetCursor(), ::LoadCursor(AfxGetInstanceHandle(), IDC_DRAG_NONE)) << "outside the window";
         },
         true},
        {"let go over its own list", [&] { drag(overList); }, false},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.name);
        openers.requests.clear();
        // Takes away the signals of the case before, so the last case can show that nothing was
        // charted.
        view.m_pMainChart->RemoveLayer(1);
        c.act();
        ASSERT_EQ(openers.requests.size(), c.charted ? 1u : 0u);
        if (!c.charted) {
            EXPECT_EQ(view.m_pMainChart->m_pExpl, nullptr);
            continue;
        }
        EXPECT_EQ(openers.requests[0].pStk, test->GetEntries()[1].spStk);
        EXPECT_EQ(openers.requests[0].nPeriod, PERIOD_DAY) << "the bars the holding bars counted";
        ASSERT_NE(view.m_pMainChart->m_pExpl, nullptr) << "the condition's signals";
        EXPECT_EQ(view.m_pMainChart->m_pExpl->m_nHoldBars, 3);
        EXPECT_FLOAT_EQ(view.m_pMainChart->m_pExpl->m_fTargetGain, 1.5f);
        const CExplSeries& layer = *view.m_pMainChart->m_pExpl;
        ASSERT_EQ(layer.m_nChartMarks, 60);
        // The formula is true at bar counts 50 to 54. Counting from zero these are the marks 49 to
        // 53, so the fill runs from 49 up to, but not including, 54.
        std::vector<int> expected(60, 0);
        std::fill(expected.begin() + 49, expected.begin() + 54, 1);
        EXPECT_EQ(std::vector<int>(layer.m_pChartMarks, layer.m_pChartMarks + 60), expected)
            << "successes (1) at the five signals";
        ASSERT_EQ(view.m_pMainChart->m_pExplGroup->m_arrSeries.size(), 1u);
        const auto* arrows = dynamic_cast<const CExplIndiSeries*>(view.m_pMainChart->m_pExplGroup->m_arrSeries[0]);
        ASSERT_NE(arrows, nullptr);
        EXPECT_EQ(arrows->m_nDays, 3) << "its tip measures as the test did";
        EXPECT_EQ(view.m_nFirstBar, 10) << "the test period";
        EXPECT_EQ(view.m_nLastBar, 55);
    }
}

// A condition on 60-minute bars offers its own period beside the day; choosing it measures on
// the condition's bars.
TEST_F(ExplorationDlgTest, ASixtyMinuteConditionOffersItsPeriodAsTheTargetUnit)
{
    struct tagCASE {
        int nPeriod;
        std::vector<std::string> units;
    };
    for (const tagCASE& c : {tagCASE{PERIOD_DAY, {"日線"}}, tagCASE{PERIOD_MIN60, {"日線", "60分鐘"}}}) {
        // The test window is created directly, without a screening window, and at first has no
        // securities; the run below goes over none and is there to settle the unit.
        CExplTestDlg test(nullptr);
        ASSERT_TRUE(test.CreateModeless(TRUE));
        CCombineCondition condition;
        condition.SetFormula(m_pFormula, c.nPeriod);
        test.SetCondition(condition);
        auto* units = static_cast<CComboBox*>(test.GetDlgItem(IDC_EXPLTEST_TARGET_UNIT));
        std::vector<std::string> texts;
        // emplace_back adds an empty string to the list and GetLBText fills it in place.
        for (int i = 0; i < units->GetCount(); ++i) units->GetLBText(i, texts.emplace_back());
        EXPECT_EQ(texts, c.units) << c.nPeriod;
        // Picks the last unit: the day where it is the only one, and the 60 minutes in the second
        // case.
        units->SetCurSel(units->GetCount() - 1);
        test.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EXPLTEST_RUN, BN_CLICKED), 0);
        for (int i = 0; i < 2000 && test.IsRunning(); ++i) {
            PumpUiEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(test.GetEngine().m_nUseDayBars, c.nPeriod == PERIOD_DAY ? 1 : 0) << c.nPeriod;
        // A row's chart shows the bars that were measured.
        test.SetStocks(First(1));
        CFakeWindowOpeners openers;
        NMITEMACTIVATE notice{};
        // The row is left at the 0 the notice was initialised with, which is why one security is
        // enough.
        notice.hdr = {test.GetList().GetSafeHwnd(), static_cast<UINT_PTR>(IDC_EXPLTEST_LIST), NM_DBLCLK};
        test.SendMessage(WM_NOTIFY, IDC_EXPLTEST_LIST, reinterpret_cast<LPARAM>(&notice));
        ASSERT_EQ(openers.requests.size(), 1u);
        EXPECT_EQ(openers.requests[0].nPeriod, c.nPeriod);
        // The window is destroyed before the dialog object goes out of scope at the end of the
        // turn.
        test.DestroyModeless();
    }
}

}  // namespace
