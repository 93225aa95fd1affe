/*
 * Drives the star radar window through real window messages and checks what it leaves behind:
 * plotted points, shared state, stored block names, and commands sent to the frame. The base
 * fixture supplies three quoted securities in overlapping blocks, a registry store in the test's
 * directory and a frame window. A derived fixture adds a formula library, fake bars and a scripted
 * picker, so that an axis can show a formula's value. CStarRadarCtrl::State() is shared by
 * successive windows, so the fixtures and the looping tests clear it before opening one.
 */
#include "alerts/ui/StarRadarDlg.h"

#include <string>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "RadarWindowTest.h"
#include "Wfl/FncRunner.h"
#include "Wfl/tests/FakeDataProvider.h"
#include "Wfl/tests/RunnerFixture.h"
#include "formulas/Formula.h"
#include "formulas/FormulaCompile.h"
#include "formulas/FormulaTree.h"
#include "formulas/FormulaTreeLookup.h"
#include "platform/sys/RegistryStore.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ProgressDlg.h"
#include "platform/ui/UiMessages.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowGrab.h"
#include "platform/ui/WndStyles.h"
#include "res/RadarRes.h"
#include "screening/Condition.h"
#include "settings/OptionSlots.h"
#include "settings/pickers/SeleFmlDlg.h"

namespace {

// The main frame as the window sees it: the commands posted to it.
class CCommandFrame : public CWnd {
public:
    std::vector<UINT> commands;
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        // The low word of wParam is the command id; the high word carries a notification code and
        // is dropped.
        commands.push_back(LOWORD(wParam));
        return TRUE;
    }
};

class StarRadarDlgTest : public RadarWindowTest {
protected:
    StarRadarDlgTest()
    {
        // The state is static and would otherwise carry blocks and measures over from the previous
        // test.
        CStarRadarCtrl::State() = {};
        EXPECT_TRUE(CRegistryStore::CurrentUser().Open(m_dir.Path()));
        m_frame.CreateEx(0, nullptr, "frame", WS_POPUP, CRect(0, 0, 800, 600), nullptr, 0);
        m_watch = m_store.Block("自選股");
        m_listed = m_store.Block("上市股票");
        m_other = m_store.Block("電子");
        // All three securities get the same figures, volume ratio 1.2 and change 1.5, so a point
        // that differs later can only come from a value the test altered.
        for (const char* label : {"TW2330", "TW2317", "TW1101"}) {
            StkHandle stk = Quoted(label, 50, 1.5f, label);
            stk->GetReport().fVolumeRatio = 1.2f;
            m_listed->AddStk(stk, true);
        }
        // The two smaller blocks hold different securities, so the mark flag on TW2330 or TW2317
        // tells which block is marked.
        m_watch->AddStk(m_store.Stk("TW2330"), true);
        m_other->AddStk(m_store.Stk("TW2317"), true);
    }
    ~StarRadarDlgTest() override
    {
        // The window was given a pointer to m_frame, so it goes before the frame's own window is
        // destroyed.
        m_dlg.reset();
        m_frame.DestroyWindow();
        CRegistryStore::CurrentUser().Close();
        CStarRadarCtrl::State() = {};
    }
    // Returns once the waiting messages have been handled, so work the window posted to itself is
    // done. A new window is built before the assignment deletes an old one; a test that opens
    // twice resets m_dlg first to avoid having two at once.
    CStarRadarDlg& Open()
    {
        m_dlg = std::make_unique<CStarRadarDlg>(&m_frame);
        m_dlg->Open();
        ::DispatchWaitingMessages();
        return *m_dlg;
    }
    void Store(const char* value, const std::string& name)
    {
        CRegistryStore& registry = CRegistryStore::CurrentUser();
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(registry.CreateKey(CStarRadarDlg::kRegistryKey));
        ASSERT_TRUE(registry.WriteString(CStarRadarDlg::kRegistryKey, value, name));
    }
    std::string Stored(const char* value) const
    {
        std::string name;
        CRegistryStore::CurrentUser().ReadString(CStarRadarDlg::kRegistryKey, value, name);
        return name;
    }
    // Sends what a pressed button sends its parent: id and BN_CLICKED packed in wParam, the
    // button's handle in lParam. SendMessage returns after the handler has run, though anything
    // the handler posts still waits in the queue.
    void Click(int id)
    {
        m_dlg->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(m_dlg->GetDlgItem(id)->GetSafeHwnd()));
    }
    std::string Caption() const
    {
        std::string text;
        m_dlg->GetWindowText(text);
        return text;
    }

    CCommandFrame m_frame;
    CStkBlock* m_watch = nullptr;
    CStkBlock* m_listed = nullptr;
    CStkBlock* m_other = nullptr;
    std::unique_ptr<CStarRadarDlg> m_dlg;
};

TEST_F(StarRadarDlgTest, TheFirstOpeningPlotsTheListedStocksByVolumeRatioAndChangeMarkingTheWatchList)
{
    CStarRadarCtrl::State().measure = {8, -1};  // a formula measure does not come back
    CStarRadarDlg& dlg = Open();
    const tagSTAR_RADAR_STATE& state = CStarRadarCtrl::State();
    // Both axes were overwritten on opening: measure 2 on x plots the volume ratio 1.2, and
    // measure 0 on y plots the change 1.5.
    EXPECT_EQ(state.measure, (std::array<int, 2>{2, 0}));
    EXPECT_EQ(state.pBlock, m_listed);
    EXPECT_EQ(state.pMarkBlock, m_watch);
    // Marking is a flag on the security itself, so it is read through the store. TW2330 is in the
    // watch list; TW2317 is plotted too but stays unmarked.
    EXPECT_TRUE(m_store.Stk("TW2330")->HasFlag(STK_FLAG_STAR_RADAR));
    EXPECT_FALSE(m_store.Stk("TW2317")->HasFlag(STK_FLAG_STAR_RADAR));
    ASSERT_EQ(dlg.GetChart().GetPoints().size(), 3u);
    EXPECT_FLOAT_EQ(dlg.GetChart().GetPoints()[0].x, 1.2f);
    EXPECT_FLOAT_EQ(dlg.GetChart().GetPoints()[0].y, 1.5f);
    EXPECT_EQ(Caption(), "太陽風暴 (2024/03/15)");
    // The picture needs a shown and painted window. It is saved for viewing; nothing is compared
    // with it.
    dlg.ShowWindow(SW_SHOW);
    ::DispatchWaitingMessages();
    CWindowGrab::SavePng(dlg, m_dir.Path(), "star-radar-window");
}

TEST_F(StarRadarDlgTest, AStoredBlockIsPlottedWhenItStillExists)
{
    struct tagCASE {
        const char* stored;
        CStkBlock* plotted;
    };
    // The second name matches no block of the fixture, so the window falls back to the listed
    // stocks. The mark block's name is valid in both cases.
    const tagCASE cases[] = {{"電子", m_other}, {"已刪除", m_listed}};
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.stored);
        // Clears the previous case's block pointers, so that the blocks found after Open() come
        // from the stored names.
        CStarRadarCtrl::State() = {};
        Store(CStarRadarDlg::kBlockValue, c.stored);
        Store(CStarRadarDlg::kMarkBlockValue, "電子");
        Open();
        EXPECT_EQ(CStarRadarCtrl::State().pBlock, c.plotted);
        EXPECT_EQ(CStarRadarCtrl::State().pMarkBlock, m_other);
        EXPECT_TRUE(m_store.Stk("TW2317")->HasFlag(STK_FLAG_STAR_RADAR));
        EXPECT_FALSE(m_store.Stk("TW2330")->HasFlag(STK_FLAG_STAR_RADAR)) << "the watch list is no longer marked";
        m_dlg.reset();
    }
}

TEST_F(StarRadarDlgTest, ClosingStoresBothBlockNames)
{
    Open();
    // The message is sent, not posted, so the names are in the registry when the next line reads
    // them. Nothing was stored beforehand, hence the default blocks' names.
    m_dlg->SendMessage(WM_CLOSE, 0, 0);
    EXPECT_EQ(Stored(CStarRadarDlg::kBlockValue), "上市股票");
    EXPECT_EQ(Stored(CStarRadarDlg::kMarkBlockValue), "自選股");
}

TEST_F(StarRadarDlgTest, TheRecallButtonsStepTheDayThroughTheFrameAndADayChangeRenewsTheWindow)
{
    Open();
    // The clicks reach the frame as posted commands, so the list is complete only after the queue
    // is emptied. The frame here merely records them; the day itself is changed further down by
    // BeginRecall.
    Click(IDC_STAR_RECALL_PREV);
    Click(IDC_STAR_RECALL_NEXT);
    ::DispatchWaitingMessages();
    EXPECT_EQ(m_frame.commands, (std::vector<UINT>{ID_RECALL_PREV_DAY, ID_RECALL_NEXT_DAY}));

    // Only the second report is altered. The first still holds 1.2 and 1.5, so reading the wrong
    // one during a recall would show in the points.
    m_store.Stk("TW2330")->GetReport2().fVolumeRatio = 3.5f;
    m_store.Stk("TW2330")->GetReport2().fLast = 48;
    m_store.Stk("TW2330")->GetReport2().fChangeRate = -2;
    m_store.m_store.GetRecallState().BeginRecall(20240301);
    // The reload hook is a callable that is set while a window exists and empty afterwards, so it
    // has to be tested before it is called.
    ASSERT_TRUE(CStkDoc::StarRadarReload());
    CStkDoc::StarRadarReload()();
    EXPECT_EQ(Caption(), "太陽風暴 (2024/03/01)");
    ::DispatchWaitingMessages();
    EXPECT_FLOAT_EQ(m_dlg->GetChart().GetPoints()[0].x, 3.5f) << "recomputed from the recalled day's quote";
    EXPECT_FLOAT_EQ(m_dlg->GetChart().GetPoints()[0].y, -2);
    m_store.m_store.GetRecallState().EndRecall();
    m_dlg.reset();
    EXPECT_FALSE(CStkDoc::StarRadarReload()) << "no window, nothing to reload";
}

TEST_F(StarRadarDlgTest, ChoosingAMeasureOrABlockClearsTheLinesAndPlotsAgain)
{
    CStarRadarDlg& dlg = Open();
    CComboBox* x = static_cast<CComboBox*>(dlg.GetDlgItem(IDC_STAR_X_MEASURE));
    CComboBox* block = static_cast<CComboBox*>(dlg.GetDlgItem(IDC_STAR_BLOCK));
    // Draws one line by pressing and releasing inside the plot area, 45 pixels apart in both
    // directions. Line mode is switched off again afterwards. The count check proves there is a
    // line to clear; without it a later count of 0 would mean nothing.
    const auto drawLine = [&] {
        dlg.GetChart().SetLineMode(true);
        const CRect plot = dlg.GetChart().GetPlotRect();
        dlg.GetChart().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(plot.left + 5, plot.top + 5));
        dlg.GetChart().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(plot.left + 50, plot.top + 50));
        dlg.GetChart().SetLineMode(false);
        ASSERT_EQ(dlg.GetChart().GetLineCount(), 1);
    };
    drawLine();
    // SetCurSel does not notify the parent, so the CBN_SELCHANGE a user's choice would cause is
    // sent by hand.
    x->SetCurSel(0);
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_STAR_X_MEASURE, CBN_SELCHANGE), reinterpret_cast<LPARAM>(x->GetSafeHwnd()));
    EXPECT_EQ(dlg.GetChart().GetLineCount(), 0);
    EXPECT_EQ(CStarRadarCtrl::State().measure[0], 0);
    EXPECT_FLOAT_EQ(dlg.GetChart().GetPoints()[0].x, 1.5f);
    // The measure change removed the first line, so the block change needs one of its own.
    drawLine();
    block->SetCurSel(block->FindStringExact(-1, "電子"));
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_STAR_BLOCK, CBN_SELCHANGE), reinterpret_cast<LPARAM>(block->GetSafeHwnd()));
    EXPECT_EQ(dlg.GetChart().GetLineCount(), 0);
    EXPECT_EQ(CStarRadarCtrl::State().pBlock, m_other);
    // This block holds TW2317 alone, so the three points shrink to one.
    EXPECT_EQ(dlg.GetChart().GetPoints().size(), 1u);
}

}  // namespace

namespace {

// The fake data provider with a user who cancels the progress window once the first security's
// bars were read.
class CCancellingData : public wfltest::CFakeDataProvider {
public:
    std::unique_ptr<CStkHisData> GetPeriodData(const std::shared_ptr<CStk>& stk, int period, int first, time32_t end,
                                               int count) override
    {
        // The short circuit means requests are counted only while cancel is set, and only the
        // first of them presses the button. The click is posted, so this call still returns its
        // bars and the first security gets its value before the cancel is handled.
        if (cancel && !asked++)
            if (auto* popup = dynamic_cast<CProgressDlg*>(CWnd::GetActiveWindow()))
                popup->GetDlgItem(IDCANCEL)->PostMessage(BM_CLICK);
        return CFakeDataProvider::GetPeriodData(stk, period, first, end, count);
    }
    bool cancel = false;
    int asked = 0;
};

// The window over a formula library and the engine's fake data provider: each plotted security
// has 60 day bars, bar i closing at 100 + i / 2 (the last at 129.5 on 2024-03-25).
class StarRadarFormulaTest : public StarRadarDlgTest {
protected:
    StarRadarFormulaTest()
    {
        for (const char* label : {"TW2330", "TW2317", "TW1101"}) {
            m_data.AddStock(m_store.Stk(label));
            m_data.histories[{label, PERIOD_DAY}] = m_bars;
        }
        // The runner is handed pointers to members of this fixture, so the destructor has to
        // withdraw them before those members go.
        CFncRunner::SetDefaultServices(&m_data, &m_lookup);
        m_close = Compile("CLOSE2", "收:C;");
        // The option outlives the test, so its value is kept here and put back in the destructor.
        m_skipSuspended = GetOptionValue(EOption::SkipSuspended);
        SetOptionValue(EOption::SkipSuspended, 0);
    }
    ~StarRadarFormulaTest() override
    {
        // m_dlg belongs to the base class, whose destructor runs after this class's members are
        // gone. Closing the window here keeps the formula tree and the data provider alive for as
        // long as it exists.
        m_dlg.reset();
        SetOptionValue(EOption::SkipSuspended, m_skipSuspended);
        CFncRunner::SetDefaultServices(nullptr, nullptr);
    }

    CFormula* Compile(const std::string& name, const std::string& source)
    {
        CFormula* f = CFormulaType::CreateFormula(FML_INDICATOR);
        f->m_strName = name;
        f->m_strSource = source;
        // Zero means the source compiled. A failure is reported with the source but does not stop
        // the function, so the formula is still added to the tree.
        EXPECT_EQ(CompileFormula(*f, &*m_tree), 0) << source;
        return m_tree->AddFormula(f, FML_INDICATOR, FALSE);
    }
    // The picker, over the program's library, answers with the formula's first line on day bars;
    // null cancels it.
    void AnswerPicker(CFormula* formula)
    {
        // The hook acts in the user's place when a modal dialog opens. The formula pointer is
        // captured by value, so the hook stays usable after this function returns.
        CDialog::SetModalHook([this, formula](CDialog& dialog) {
            auto* picker = dynamic_cast<CSeleFmlDlg*>(&dialog);
            ++m_pickerRuns;
            // A dialog other than the picker is cancelled as well, so it cannot leave the test
            // waiting for input. It has already been counted in m_pickerRuns.
            if (!picker || !formula) {
                dialog.EndDialog(IDCANCEL);
                return;
            }
            CCondition condition;
            condition.SetFormula(formula, PERIOD_DAY);
            condition.m_CondParam.m_nLine = 0;
            picker->ShowCondition(condition);
            dlgtest::Click(dialog, IDOK);
        });
    }
    // A measure's code is also its position in the combo box, which is why it can be passed to
    // SetCurSel and why ShownMeasure can return GetCurSel. Axis 0 is x, any other value y.
    void ChooseMeasure(int axis, int measure)
    {
        const int id = axis == 0 ? IDC_STAR_X_MEASURE : IDC_STAR_Y_MEASURE;
        auto* combo = static_cast<CComboBox*>(m_dlg->GetDlgItem(id));
        combo->SetCurSel(measure);
        m_dlg->SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo->GetSafeHwnd()));
    }
    int ShownMeasure(int axis) const
    {
        return static_cast<CComboBox*>(m_dlg->GetDlgItem(axis == 0 ? IDC_STAR_X_MEASURE : IDC_STAR_Y_MEASURE))->GetCurSel();
    }

    float m_skipSuspended = 0;
    CCancellingData m_data;
    // Members are initialised before the constructor body runs, so the bars are ready to be copied
    // into each security's history.
    std::vector<tagHISDATA> m_bars = wfltest::MakeDayBars(60);
    // Must stay declared before m_lookup, whose initialiser takes the tree's address, and so is
    // also destroyed after it.
    CInstalledObject<CFormulaTree> m_tree{true};
    CFormulaTreeLookup m_lookup{&*m_tree};
    CFormula* m_close = nullptr;
    int m_pickerRuns = 0;
};

TEST_F(StarRadarFormulaTest, AFormulaMeasurePlotsTheChosenLineAtTheLastBarOrTheRecalledDay)
{
    struct tagCASE {
        const char* name;
        int recallDay;  // 0: no recall
        float value;
    };
    // With a closing price of 100 + i / 2, the last bar, i = 59, gives 129.5, and 103.0 is bar 6.
    const tagCASE cases[] = {{"the last bar", 0, 129.5f}, {"the recalled day's bar", 20240110, 103.0f}};
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.name);
        CStarRadarCtrl::State() = {};
        // The recall begins before the window opens, so the formula's first run already sees the
        // recalled day.
        if (c.recallDay) m_store.m_store.GetRecallState().BeginRecall(c.recallDay);
        Open();
        AnswerPicker(m_close);
        ChooseMeasure(1, CStarRadarCtrl::kFormulaMeasure);
        EXPECT_EQ(CStarRadarCtrl::State().measure[1], CStarRadarCtrl::kFormulaMeasure);
        EXPECT_EQ(m_dlg->GetChart().AxisName(1), "CLOSE2");
        ASSERT_NE(m_dlg->GetChart().GetCondition(1), nullptr);
        EXPECT_EQ(m_dlg->GetChart().GetCondition(1)->m_pFormula, m_close) << "the window keeps a copy";
        for (const tagSTAR_VALUE& p : m_dlg->GetChart().GetPoints()) EXPECT_FLOAT_EQ(p.y, c.value);
        // Every point has the same y, which leaves a range of no height. Widened by 5, its lower
        // end is 124.5 for the last bar and 98 for the recalled day.
        EXPECT_FLOAT_EQ(m_dlg->GetChart().GetShownRange()[2], c.value - 5) << "equal values widen by 5";
        m_store.m_store.GetRecallState().EndRecall();
        m_dlg.reset();
    }
}

TEST_F(StarRadarFormulaTest, CancellingTheProgressKeepsTheValuesOfThePointsNotReached)
{
    Open();
    // Set only after Open(), so the first request counted is the formula's.
    m_data.cancel = true;
    AnswerPicker(m_close);
    ChooseMeasure(0, CStarRadarCtrl::kFormulaMeasure);
    const std::vector<tagSTAR_VALUE>& points = m_dlg->GetChart().GetPoints();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_FLOAT_EQ(points[0].x, 129.5f);
    EXPECT_FLOAT_EQ(points[1].x, 1.2f) << "the volume ratio it had";
    EXPECT_FLOAT_EQ(points[2].x, 1.2f);
    // One counted request proves that no bars were read for the second and third securities.
    EXPECT_EQ(m_data.asked, 1);
}

TEST_F(StarRadarFormulaTest, CancellingThePickerKeepsThePreviousMeasureAndItsValues)
{
    Open();
    AnswerPicker(nullptr);
    ChooseMeasure(0, CStarRadarCtrl::kFormulaMeasure);
    EXPECT_EQ(m_pickerRuns, 1);
    EXPECT_EQ(CStarRadarCtrl::State().measure[0], 2);
    // ChooseMeasure had moved the combo box to the formula entry, so reading 2 here shows that the
    // window put the selection back.
    EXPECT_EQ(ShownMeasure(0), 2);
    EXPECT_EQ(m_dlg->GetChart().GetCondition(0), nullptr);
    EXPECT_FLOAT_EQ(m_dlg->GetChart().GetPoints()[0].x, 1.2f);
    EXPECT_EQ(m_dlg->GetChart().AxisName(0), "量比");
}

TEST_F(StarRadarFormulaTest, TheTimerLeavesAFormulaAxisAndReopeningDropsIt)
{
    Open();
    AnswerPicker(m_close);
    ChooseMeasure(0, CStarRadarCtrl::kFormulaMeasure);
    ASSERT_FLOAT_EQ(m_dlg->GetChart().GetPoints()[0].x, 129.5f);
    // Ten bars end at 100 + 9 / 2 = 104.5, so a rerun of the formula can be told from the kept
    // 129.5.
    m_data.histories[{"TW2330", PERIOD_DAY}] = wfltest::MakeDayBars(10);
    m_store.Stk("TW2330")->GetReport().fChangeRate = 4;
    // Together with the new change rate this gives the timer something to react to; otherwise
    // unchanged points would prove nothing.
    m_store.m_store.NoteRealtimeChange(kNow + 60);
    // Called directly, so the test does not wait for a real timer.
    m_dlg->GetChart().OnTimer(CStarRadarCtrl::kTimerId);
    EXPECT_FLOAT_EQ(m_dlg->GetChart().GetPoints()[0].x, 129.5f) << "formula measures are not recomputed";
    EXPECT_FLOAT_EQ(m_dlg->GetChart().GetPoints()[0].y, 1.5f) << "nor the quote axis beside one";
    m_dlg->GetChart().SendMessage(WM_COMMAND, ID_STAR_REFRESH, 0);
    EXPECT_FLOAT_EQ(m_dlg->GetChart().GetPoints()[0].x, 104.5f) << "\"更新\" runs the formula again";
    m_dlg.reset();
    // The shared state is deliberately not cleared here: it still names the formula measure, and
    // opening must replace it with 2.
    Open();
    EXPECT_EQ(CStarRadarCtrl::State().measure[0], 2);
    EXPECT_EQ(m_dlg->GetChart().GetCondition(0), nullptr) << "the conditions live with the window";
}

}  // namespace
