// The quote list's formula columns driven through the view's commands and header-menu messages,
// over the simulated market's block with formulas run on the store's data (the program's data
// link) by the shared runner; the formula picker and the refresh dialog are answered through the
// layer's modal hook.
#include "quotelist/tests/StkListViewFixture.h"

#include <cfloat>
#include <chrono>
#include <thread>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "Wfl/FncRunner.h"
#include "app/FncDataLink.h"
#include "chart/tests/ChartTestSupport.h"
#include "formulas/FormulaCompile.h"
#include "formulas/FormulaTree.h"
#include "formulas/FormulaTreeLookup.h"
#include "formulas/IndiRefreshSettingDlg.h"
#include "formulas/StkIndiReport.h"
#include "foundation/StdStringHelpers.h"
#include "quotelist/CalcWaitDlg.h"
#include "quotelist/FormulaColumns.h"
#include "quotelist/QuoteListMessages.h"
#include "res/FormulaDialogRes.h"
#include "settings/OptionSlots.h"
#include "settings/pickers/SeleFmlDlg.h"

namespace {

constexpr UINT ID_INDICATOR_SORT = 32715;
// This id and those below are sent as messages in their own right, with a column position in
// wParam where one is needed. ID_INDICATOR_SORT above travels as the command id of a WM_COMMAND
// instead.
constexpr UINT ID_REMOVE_COLUMN = 32986;
constexpr UINT ID_UPDATE_INDICATOR = 33089;
constexpr UINT ID_UPDATE_ALL_CUSTOM = 33177;
constexpr UINT ID_AUTO_UPDATE_SETTINGS = 33305;

class FormulaColumnsTest : public CStkListViewFixture {
protected:
    void SetUp() override
    {
        CStkListViewFixture::SetUp();
        // Comes after the base SetUp, which provides the store that the link reads from.
        CFncDataLink::Install(**store, &m_lookup);
        m_report->SetFolder(install.Path() + "/User/");
        ASSERT_EQ(m_report->LoadFile(&*m_library), 1);
        // The tests compare these two formulas with the fLast and fVolume of the quote, so
        // expected values come straight from the simulated market.
        m_last = Compile("LASTPRICE", "最新:DYNAINFO(7);");
        m_volume = Compile("VOLUME", "總量:DYNAINFO(8);");
    }
    void TearDown() override
    {
        // A hook may refer to a test's local variables, as the one that notes whether the picker
        // opened does, so it must not outlive the test.
        CDialog::SetModalHook({});
        m_report->ClearRows();
        CStkListViewFixture::TearDown();
        CFncDataLink::Uninstall();
    }

    CFormula* Compile(const std::string& name, const std::string& source)
    {
        CFormula* f = CFormulaType::CreateFormula(FML_INDICATOR);
        f->m_strName = name;
        f->m_strSource = source;
        EXPECT_EQ(CompileFormula(*f, &*m_library), 0) << source;
        return m_library->AddFormula(f, FML_INDICATOR, FALSE);
    }
    // The picker answers with the formula's first line; a null formula cancels it.
    void AnswerPicker(CFormula* formula)
    {
        // The hook stays in place for later dialogs until another replaces it. Any dialog other
        // than the picker is cancelled, so an unexpected one cannot block the test.
        CDialog::SetModalHook([formula](CDialog& dialog) {
            auto* picker = dynamic_cast<CSeleFmlDlg*>(&dialog);
            if (picker == nullptr || formula == nullptr) {
                dlgtest::Click(dialog, IDCANCEL);
                return;
            }
            CCondition condition;
            condition.SetFormula(formula, 8);
            condition.m_CondParam.m_nLine = 0;
            picker->ShowCondition(condition);
            dlgtest::Click(dialog, IDOK);
        });
    }
    CFormulaColumns& Formulas() { return *view->GetFormulaColumns(); }
    // Waits for the worker's end as its messages reach the view.
    void FinishCalc()
    {
        // The dialog closes in answer to messages, so the test has to pump them while it waits;
        // sleeping alone would never see the end. After sixty seconds the wait gives up and the
        // check below fails.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (Formulas().GetWaitDlg().HasWindow() && std::chrono::steady_clock::now() < deadline) {
            PumpUiEvents();
            std::this_thread::yield();
        }
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_FALSE(Formulas().GetWaitDlg().HasWindow());
        Settle();
    }
    // Carries one indicator sort through to its end: the picker's answer is prepared first,
    // because the command opens the picker before it returns.
    void NewSortColumn(CFormula* formula)
    {
        AnswerPicker(formula);
        view->SendMessage(WM_COMMAND, ID_INDICATOR_SORT, 0);
        FinishCalc();
    }
    std::vector<int> Order() const
    {
        return view->GetListCtrl().GetColumnManager()->Order();
    }
    int FixedCount() { return List().GetColumnManager()->GetFixedCount(); }
    std::string Caption(int id) { return List().GetColumnManager()->FindRecord(id)->caption; }
    // Null stands both for a slot without a condition and for a condition without a formula.
    const CFormula* SlotFormula(int slot)
    {
        const CCondition* condition = Formulas().GetCondition(slot);
        return condition != nullptr ? condition->m_pFormula : nullptr;
    }

    COptionScope m_skipSuspended{EOption::SkipSuspended, 0};
    // Zero means no refresh period, so the sort timer recomputes nothing unless a test sets one.
    COptionScope m_sortMinutes{EOption::IndicatorSortMinutes, 0};
    CInstalledObject<CFormulaTree> m_library{true};
    // Holds a pointer into m_library and therefore has to be declared after it.
    CFormulaTreeLookup m_lookup{&*m_library};
    CInstalledObject<CFncRunner, kToolRunner> m_runner{1};
    CInstalledObject<CStkIndiReport> m_report;
    CFormula* m_last = nullptr;
    CFormula* m_volume = nullptr;
};

}  // namespace

TEST_F(FormulaColumnsTest, AnF6ColumnIsComputedOverTheBlockPinnedAndSortedDescending)
{
    NewSortColumn(m_last);
    // Three columns are fixed from the start, so the new one becomes the fourth, at position 3.
    EXPECT_EQ(FixedCount(), 4);
    EXPECT_EQ(List().GetColumnId(3), kColFirstSortValue);
    EXPECT_EQ(Caption(kColFirstSortValue), "最新");
    int direction = -1;
    EXPECT_EQ(List().GetSortState(&direction), kColFirstSortValue);
    // Direction 0 is descending, which the loop below confirms on the values themselves.
    EXPECT_EQ(direction, 0);
    const StkArray& rows = Table().GetRowStks();
    // Makes sure there are enough rows for the comparison of neighbours to mean something.
    ASSERT_GE(rows.size(), 8u);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->GetSortValue(0), rows[i]->GetReport().fLast) << rows[i]->GetCode();
        if (i > 0) {
            EXPECT_GE(rows[i - 1]->GetSortValue(0), rows[i]->GetSortValue(0));
        }
    }
    std::string text;
    List().GetCellText(0, 3, text);
    EXPECT_EQ(text, FormatStdString("%.2f", rows[0]->GetReport().fLast));

    // With the environment variable set, the picture goes to the working directory and its path is
    // printed; otherwise it is written to the test's install folder.
    const char* keep = std::getenv("LWQUOTE_KEEP_GRABS");
    const std::string png = CWindowGrab::SavePng(*main, keep ? "." : install.Path(), "quote-list-indicator-sort");
    EXPECT_FALSE(png.empty());
    if (keep) std::printf("picture: %s\n", png.c_str());
}

TEST_F(FormulaColumnsTest, NineF6ColumnsPinEightTheNinthReplacingTheEighth)
{
    for (int n = 0; n < 8; ++n) NewSortColumn(m_last);
    NewSortColumn(m_volume);
    // There are eight slots, so the ninth column adds none: the count stays at 3 + 8 = 11. The
    // volume formula takes slot 7, and slot 6 still has the last price.
    EXPECT_EQ(FixedCount(), 3 + 8);
    for (int s = 0; s < 8; ++s) EXPECT_EQ(Order()[static_cast<size_t>(3 + s)], kColFirstSortValue + s);
    EXPECT_EQ(SlotFormula(7), m_volume);
    EXPECT_EQ(Caption(kColFirstSortValue + 7), "總量");
    EXPECT_EQ(Caption(kColFirstSortValue + 6), "最新");

    // A cancelled picker starts nothing.
    AnswerPicker(nullptr);
    view->SendMessage(WM_COMMAND, ID_INDICATOR_SORT, 0);
    EXPECT_FALSE(Formulas().GetWaitDlg().HasWindow());
    EXPECT_EQ(FixedCount(), 11);
}

// Removing slot 2 moves the conditions of slots 3 to 7 down by one and leaves slot 7 empty.
// Removing slot 7 has nothing to move, and its own condition stays even though the column is gone.
TEST_F(FormulaColumnsTest, RemovingASortColumnMovesTheLaterConditionsDown)
{
    struct {
        int slot;
        std::vector<int> formulaOfSlot;  // index into the formulas added, -1 for none
    } const cases[] = {
        {2, {0, 1, 3, 4, 5, 6, 7, -1}},
        {7, {0, 1, 2, 3, 4, 5, 6, 7}},  // the last slot's column: no condition moves
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        std::vector<CFormula*> formulas;
        for (int s = 0; s < 8; ++s) {
            // Both cases add to the same library, so the slot is part of the name: F20 to F27,
            // then F70 to F77.
            formulas.push_back(Compile("F" + std::to_string(c.slot) + std::to_string(s), "X:DYNAINFO(7);"));
            NewSortColumn(formulas.back());
        }
        // The message takes a position, not a slot: slot 2 sits behind the three fixed columns at
        // position 5.
        view->SendMessage(ID_REMOVE_COLUMN, static_cast<WPARAM>(3 + c.slot), 0);
        for (int s = 0; s < 8; ++s) {
            const int f = c.formulaOfSlot[static_cast<size_t>(s)];
            EXPECT_EQ(SlotFormula(s), f < 0 ? nullptr : formulas[static_cast<size_t>(f)]) << "slot " << s;
        }
        // Drops the sort columns that are left, so that the next case pins its own eight afresh.
        List().TrimFixedColumns();
    }
}

TEST_F(FormulaColumnsTest, TimerTwoRecomputesTheFirstColumnOnlyAfterNewQuotesWithAPeriodSet)
{
    NewSortColumn(m_last);
    // Held by handle and not by row, since a recalculation sorts again and may move the security.
    const StkHandle first = Table().GetRowStks().front();
    struct {
        const char* name;
        float minutes;
        bool newQuotes;
        bool recomputes;
    } const cases[] = {
        {"no period", 0, true, false},
        {"a period, no new quotes", 5, false, false},
        {"a period and new quotes", 5, true, true},
    };
    int clock = kTenOClock;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetOptionValue(EOption::IndicatorSortMinutes, c.minutes);
        // A recalculation by hand uses up the quotes of the case before. Without it, the second
        // case would still count the first one's quotes as new.
        view->SendMessage(ID_UPDATE_INDICATOR, 3, 0);
        FinishCalc();
        if (c.newQuotes) {
            // The clock moves on by a minute for each batch, so a later batch never repeats an
            // earlier time.
            SendQuotesAt(clock += 60);
            TakeChanged();
        }
        first->SetSortValue(0, -1.0f);  // a value the run would replace
        Table().SendMessage(WM_TIMER, CQuoteTable::TIMER_SORT_REFRESH, 0);
        FinishCalc();
        // The -1 survives exactly when no run took place, because a run would write the last price
        // over it.
        EXPECT_EQ(first->GetSortValue(0) != -1.0f, c.recomputes);
    }
}

// Custom columns: the report's items 0 and 1 take the last price and the volume; set 6 shows them.
class CustomColumnsTest : public FormulaColumnsTest {
protected:
    void SetUp() override
    {
        FormulaColumnsTest::SetUp();
        SetItem(0, m_last);
        SetItem(1, m_volume);
        // The items are set directly on the report, so the captions have to be renewed before the
        // custom set is shown.
        Formulas().RefreshCustomCaptions();
        Table().SwitchColumnSet(kCustomColumnSet);
    }
    void SetItem(int k, CFormula* formula)
    {
        CCondition& condition = m_report->GetColumn(k)->m_Condition;
        condition.SetFormula(formula, 8);
        condition.m_CondParam.m_nLine = 0;
        // The title is the formula's name, which the removal test later finds as the column's
        // caption.
        m_report->GetColumn(k)->m_strTitle = formula->m_strName;
    }
    // The header messages want a position while the tests know the id. Gives -1 for a column that
    // is not shown.
    int PositionOf(int id)
    {
        for (int p = 0; p < List().GetColumnCount(); ++p)
            if (List().GetColumnId(p) == id) return p;
        return -1;
    }
    // A security that has no custom values yet reads the same as one whose value is missing.
    static float Value(const StkHandle& stk, int k)
    {
        return stk->GetCustomValues() ? (*stk->GetCustomValues())[static_cast<size_t>(k)] : FLT_MIN;
    }
    // Enters the period and presses OK in the settings dialog; the command returns after the
    // dialog has closed, so the stored period can be checked at once.
    void AnswerRefreshPeriod(const char* seconds)
    {
        CDialog::SetModalHook([seconds](CDialog& dialog) {
            dialog.SetDlgItemText(IDC_REFRESH_SECONDS, seconds);
            dlgtest::Click(dialog, IDOK);
        });
        view->SendMessage(ID_AUTO_UPDATE_SETTINGS, 0, 0);
    }
};

TEST_F(CustomColumnsTest, UpdatingAllComputesTheShownCustomColumnsAndAFailedOneKeepsItsValues)
{
    // The values are read right after the message, without waiting: unlike the indicator sort,
    // this update is finished when SendMessage returns.
    view->SendMessage(ID_UPDATE_ALL_CUSTOM, 0, 0);
    const StkArray& rows = Table().GetRowStks();
    for (const StkHandle& stk : rows) {
        EXPECT_EQ(Value(stk, 0), stk->GetReport().fLast) << stk->GetCode();
        EXPECT_EQ(Value(stk, 1), stk->GetReport().fVolume) << stk->GetCode();
    }
    // Item 0 now names a line its formula does not have: the report refuses, the values stay.
    const float before = Value(rows[0], 0);
    m_report->GetColumn(0)->m_Condition.m_CondParam.m_nLine = 3;
    view->SendMessage(ID_UPDATE_INDICATOR, static_cast<WPARAM>(PositionOf(kColFirstCustom)), 0);
    EXPECT_EQ(Value(rows[0], 0), before);
}

TEST_F(CustomColumnsTest, RemovingACustomColumnShiftsEverySecuritysLaterValues)
{
    view->SendMessage(ID_UPDATE_ALL_CUSTOM, 0, 0);
    // A copy rather than a reference, so the check below covers the same securities whatever the
    // removal does to the table's rows.
    const StkArray rows = Table().GetRowStks();
    ASSERT_EQ(Caption(kColFirstCustom + 1), "VOLUME");
    view->SendMessage(ID_REMOVE_COLUMN, static_cast<WPARAM>(PositionOf(kColFirstCustom)), 0);
    for (const StkHandle& stk : rows) {
        // The volume was item 1 and moves to item 0 together with its values. The last place, 29,
        // has no successor and gets the marker for no value.
        EXPECT_EQ(Value(stk, 0), stk->GetReport().fVolume) << stk->GetCode();
        EXPECT_EQ(Value(stk, 29), FLT_MIN);
    }
    EXPECT_EQ(Caption(kColFirstCustom), "VOLUME");
    // The caption of an item without a formula counts from one, so item 1 is shown with the number
    // 2.
    EXPECT_EQ(Caption(kColFirstCustom + 1), "自設指標2");
}

TEST_F(CustomColumnsTest, TheRefreshPeriodIsAtLeastTenSecondsAndZeroStopsTimerFive)
{
    // Only item 0 is marked for automatic updates; item 1 is the control that the timer must pass
    // over.
    m_report->GetColumn(0)->m_bAutoUpdate = 1;
    view->SendMessage(ID_UPDATE_ALL_CUSTOM, 0, 0);
    const StkHandle first = Table().GetRowStks().front();
    struct {
        const char* entered;
        int stored;
        bool recomputes;
    } const cases[] = {{"5", 10, true}, {"0", 0, false}, {"30", 30, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entered);
        AnswerRefreshPeriod(c.entered);
        // An entry of 5 is raised to 10, 0 is kept because it turns the refresh off, and 30 is
        // stored as entered.
        EXPECT_EQ(m_report->m_nRefreshInterval, c.stored);
        (*first->GetCustomValues())[0] = -1.0f;
        (*first->GetCustomValues())[1] = -1.0f;  // no automatic update: never recomputed
        // Sent by hand, so the test does not have to wait for the period to pass.
        Table().SendMessage(WM_TIMER, CQuoteTable::TIMER_CUSTOM_REFRESH, 0);
        EXPECT_EQ(Value(first, 0) != -1.0f, c.recomputes);
        EXPECT_EQ(Value(first, 1), -1.0f);
    }
}

TEST_F(FormulaColumnsTest, ARunOnAHeldRunnerChangesNoValueAndClosesTheWaitDialog)
{
    NewSortColumn(m_last);
    const COptionScope minutes(EOption::IndicatorSortMinutes, 5);
    // Together with the new quotes below, this sets up the very case in which the timer would
    // recompute, so the held runner is the one thing left that can prevent it.
    view->SendMessage(ID_UPDATE_INDICATOR, 3, 0);
    FinishCalc();
    SendQuotesAt(kTenOClock + 60);
    TakeChanged();
    const StkHandle first = Table().GetRowStks().front();
    first->SetSortValue(0, -1.0f);
    ASSERT_TRUE(m_runner->TryAcquire());  // a screening worker's

    bool pickerOpened = false;
    // Captures the local flag by reference; TearDown removes the hook after the test, before
    // another dialog could use it.
    CDialog::SetModalHook([&](CDialog& dialog) {
        pickerOpened = true;
        dlgtest::Click(dialog, IDCANCEL);
    });
    view->SendMessage(WM_COMMAND, ID_INDICATOR_SORT, 0);
    EXPECT_FALSE(pickerOpened);  // F6 is refused while the runner is held

    Table().SendMessage(WM_TIMER, CQuoteTable::TIMER_SORT_REFRESH, 0);  // the worker finds it held
    EXPECT_TRUE(Formulas().GetWaitDlg().HasWindow());  // it was started; its answer is still on the way
    FinishCalc();
    // Given back only after the worker has answered, since an earlier release could let it run
    // after all.
    m_runner->Release();
    EXPECT_EQ(first->GetSortValue(0), -1.0f);
    // The refused run must also leave the column alone: the count is still the three fixed columns
    // plus the one pinned earlier.
    EXPECT_EQ(FixedCount(), 4);
    EXPECT_EQ(List().GetColumnId(3), kColFirstSortValue);
}

TEST_F(FormulaColumnsTest, ARecomputedSlotWhoseColumnWasDroppedIsPinnedAgainWithoutLosingAColumn)
{
    NewSortColumn(m_last);
    // Only the columns go; the slot keeps its condition, so the timer still has something to
    // recompute.
    List().TrimFixedColumns();  // as a restored layout drops the indicator-sort columns
    List().GetColumnManager()->ApplyToList(List());
    // Copied after the drop has been applied, because the expected order is built from it.
    const std::vector<int> before = Order();
    const COptionScope minutes(EOption::IndicatorSortMinutes, 5);
    SendQuotesAt(kTenOClock + 60);
    TakeChanged();
    Table().SendMessage(WM_TIMER, CQuoteTable::TIMER_SORT_REFRESH, 0);
    FinishCalc();
    std::vector<int> expected = before;
    // The column comes back at index 3, right behind the fixed ones, and the others move up by
    // one. Comparing the whole order shows that none was overwritten or lost.
    expected.insert(expected.begin() + 3, kColFirstSortValue);
    EXPECT_EQ(Order(), expected);
    EXPECT_EQ(FixedCount(), 4);
}
