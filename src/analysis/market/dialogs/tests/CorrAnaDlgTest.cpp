// The correlation analysis window offscreen, driven through its buttons, tab, list header and menu:
// its settings come from a "Default.CRA" the test writes, the formula picker and the questions are
// answered by the modal hook and the recording sink.
#include "analysis/market/dialogs/CorrAnaDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BaseObject/SplitData.h"
#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "analysis/market/CorrAna.h"
#include "analysis/market/CorrTbl.h"
#include "analysis/market/dialogs/CorrSaveTblDlg.h"
#include "analysis/market/tests/CorrTestSupport.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/HeaderCtrl.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/TabCtrlDefs.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/WinApp.h"
#include "res/CorrAnaRes.h"
#include "settings/pickers/SeleFmlDlg.h"

using namespace corrtest;

namespace {

// Each message pump between cells calls the test's hook, as a click would reach the window.
class CPumpSink : public CRecordingUiSink {
public:
    // An empty hook makes the pump do nothing. Whatever the hook does runs nested inside the
    // calculation that is pumping, so that calculation is still on the stack underneath it.
    std::function<void()> hook;
    void PumpWaitingMessages() override
    {
        if (hook)
            hook();
    }
};

// Fixture for the whole window: a frame, a base security, two securities to compare and two
// indicators. A test calls WriteSettings, then Open, then drives the window with the Click helpers
// and reads the list back as text. The order matters because the window takes its settings from
// the file that WriteSettings saves.
class CorrAnaDlgTest : public CCorrTest {
protected:
    CorrAnaDlgTest()
    {
        m_main = new CMDIFrameWnd;
        m_main->Create(nullptr, "Lanwisp", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 700));
        // Ten bars each, so the expected cells can be worked out by hand: the base ends at 100 + 9
        // = 109, 2330 climbs by 2 and ends at 50 + 2 * 9 = 68, and 2317 ends at 20 + 9 = 29.
        base = AddStk("1000", 0, Rising(10, 100));
        a = AddStk("2330", 0, Rising(10, 50, 2));
        b = AddStk("2317", 0, Rising(10, 20));
        // DATA2 is the security of the row and the plain C is the base. D2C therefore gives 68 for
        // 2330, and DIFF gives 109 - 68 = 41.
        close = AddIndicator("D2C", "X:DATA2.C;");
        diff = AddIndicator("DIFF", "X:C-DATA2.C;");
    }
    ~CorrAnaDlgTest() override
    {
        // The modal hook is static and may hold references to locals of a test body that has
        // already ended, so it is dropped before any window is torn down.
        CDialog::SetModalHook({});
        // Some tests have already destroyed the window by now, so DestroyModeless has to tolerate
        // a second call. The dialog goes before the frame that is its parent.
        if (m_dlg)
            m_dlg->DestroyModeless();
        m_dlg.reset();
        m_main->DestroyWindow();
        PumpUiEvents();
    }
    // The settings the window starts from.
    void WriteSettings(const StkArray& stks, std::initializer_list<CFormula*> columns, CFormula* cross = nullptr)
    {
        // The base is stored in every case; an absent cross indicator leaves the model's own
        // default in place. Saving through a separate CCorrAna means that the window under test
        // gets these values only by loading them.
        CCorrAna model;
        model.m_spBaseStk = base;
        model.m_aStks = stks;
        for (CFormula* f : columns)
            model.m_aColumns.push_back(ConditionOf(f));
        if (cross)
            model.m_CrossCond = *ConditionOf(cross);
        // ASSERT leaves only this helper, not the calling test, so after a failed save the test
        // still goes on to open the window.
        ASSERT_EQ(model.Save(), 1);
    }
    // Replaces the window of an earlier Open, which lets a test loop over cases. The security is
    // set before the window is created. The sink is cleared last, so Messages() afterwards holds
    // only what the test itself provoked.
    CCorrAnaDlg& Open()
    {
        m_dlg = std::make_unique<CCorrAnaDlg>(m_main);
        m_dlg->SetStk(base);
        // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a
        // value.
        EXPECT_TRUE(m_dlg->CreateModeless(FALSE));
        m_dlg->ShowWindow(SW_SHOW);
        PumpUiEvents();
        GetRecordingUiSink().Clear();
        return *m_dlg;
    }
    // Valid only while the window is open: GetModel() returns null once the window has been
    // destroyed.
    CCorrAna& Model() { return *m_dlg->GetModel(); }
    void Click(int id)
    {
        // SendMessage is synchronous, so a click on the calculate button returns only when the run
        // has finished or stopped, and a click that opens a modal dialog returns only when that
        // dialog has been answered. Hooks must therefore be installed before the click.
        m_dlg->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(m_dlg->GetDlgItem(id)->GetSafeHwnd()));
        PumpUiEvents();
    }
    // A tab click: the window may refuse it before the tab changes.
    void ClickTab(int tab)
    {
        CTabCtrl& tabs = m_dlg->GetTab();
        // SetCurSel sends no notifications, so both halves of a real tab click are sent by hand. A
        // nonzero answer to TCN_SELCHANGING means refusal; the tab then stays where it was and
        // TCN_SELCHANGE is not sent.
        NMHDR hdr{tabs.GetSafeHwnd(), static_cast<UINT_PTR>(IDC_CORR_TAB), TCN_SELCHANGING};
        if (m_dlg->SendMessage(WM_NOTIFY, IDC_CORR_TAB, reinterpret_cast<LPARAM>(&hdr)) != 0)
            return;
        tabs.SetCurSel(tab);
        hdr.code = TCN_SELCHANGE;
        m_dlg->SendMessage(WM_NOTIFY, IDC_CORR_TAB, reinterpret_cast<LPARAM>(&hdr));
        PumpUiEvents();
    }
    void ClickHeader(int column)
    {
        NMLISTVIEW nm{};
        nm.hdr = {m_dlg->GetList().GetSafeHwnd(), static_cast<UINT_PTR>(IDC_CORR_LIST), LVN_COLUMNCLICK};
        // A column click belongs to no row, hence -1; the column travels in iSubItem.
        nm.iItem = -1;
        nm.iSubItem = column;
        m_dlg->SendMessage(WM_NOTIFY, IDC_CORR_LIST, reinterpret_cast<LPARAM>(&nm));
    }
    // Right-clicks over header column `column`; the menu's items with their enabled state are
    // returned, and the item `choose` (if any) is chosen.
    std::vector<std::pair<std::string, bool>> RightClick(int column, const std::string& choose = {})
    {
        // The NMHDR sent below carries no position, so the cursor is placed over the middle of the
        // header cell first to tell the window which column is meant.
        CRect rect;
        m_dlg->GetList().GetHeaderCtrl()->GetItemRect(column, &rect);
        CPoint at(rect.left + rect.Width() / 2, rect.top + 2);
        m_dlg->GetList().GetHeaderCtrl()->ClientToScreen(&at);
        ::SetCursorPos(at.x, at.y);
        std::vector<std::pair<std::string, bool>> items;
        // Queued before the notification because the menu runs its own event loop inside
        // SendMessage: the timer fires there, while the popup is open. Code placed after
        // SendMessage would run only once the menu had closed.
        QTimer::singleShot(0, [&items, choose] {
            // With no popup on screen the item list stays empty, which the caller's comparison
            // then reports.
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup)
                return;
            QAction* chosen = nullptr;
            for (QAction* action : popup->actions()) {
                if (action->isSeparator())
                    continue;
                items.emplace_back(action->text().toStdString(), action->isEnabled());
                if (action->text().toStdString() == choose)
                    chosen = action;
            }
            if (chosen)
                chosen->trigger();
            // Closed whether or not an item was chosen; otherwise the menu's loop would never end
            // and the test would hang.
            popup->close();
        });
        NMHDR hdr{m_dlg->GetList().GetSafeHwnd(), static_cast<UINT_PTR>(IDC_CORR_LIST), NM_RCLICK};
        m_dlg->SendMessage(WM_NOTIFY, IDC_CORR_LIST, reinterpret_cast<LPARAM>(&hdr));
        PumpUiEvents();
        return items;
    }
    // The formula picker answers with the formula's first line.
    void AnswerPicker(CFormula* formula)
    {
        // The hook stays installed until it is replaced or the fixture is destroyed, so one call
        // answers every later picker too. A dialog of another kind is cancelled, so an unexpected
        // one can't block the test.
        CDialog::SetModalHook([formula](CDialog& dialog) {
            auto* picker = dynamic_cast<CSeleFmlDlg*>(&dialog);
            if (!picker) {
                dlgtest::Click(dialog, IDCANCEL);
                return;
            }
            picker->ShowCondition(*ConditionOf(formula));
            dlgtest::Click(dialog, IDOK);
        });
    }
    std::string Cell(int row, int column) { return m_dlg->GetList().GetItemText(row, column); }
    std::vector<std::string> Row(int row)
    {
        std::vector<std::string> cells;
        for (int c = 0; c < m_dlg->GetList().GetHeaderCtrl()->GetItemCount(); ++c)
            cells.push_back(Cell(row, c));
        return cells;
    }
    std::string ColumnTitle(int column)
    {
        char text[128] = {};
        LVCOLUMN lvc{};
        lvc.mask = LVCF_TEXT;
        lvc.pszText = text;
        lvc.cchTextMax = sizeof text;
        m_dlg->GetList().GetColumn(column, &lvc);
        return text;
    }
    // Message boxes since the last Clear, in order. Tests compare the whole list, so an extra box
    // fails them as surely as a missing one.
    std::vector<std::string> Messages()
    {
        std::vector<std::string> texts;
        for (const auto& call : GetRecordingUiSink().Calls())
            if (call.kind == CRecordingUiSink::Kind::MessageBox)
                texts.push_back(call.text);
        return texts;
    }

    CMDIFrameWnd* m_main = nullptr;
    std::unique_ptr<CCorrAnaDlg> m_dlg;
    StkHandle base, a, b;
    CFormula* close = nullptr;
    CFormula* diff = nullptr;
};

TEST_F(CorrAnaDlgTest, RefusalsNameWhatIsMissingAndLeaveTheModelAsItWas)
{
    struct Case {
        const char* name;
        bool stks, columns, cross;
        int tab;
        int button;
        std::string message;
    };
    // Each case leaves out exactly one requirement, so the message can only come from that one.
    // The last case has complete settings and lacks only a run.
    const Case cases[] = {
        {"no securities", false, true, true, 0, IDC_CORR_CALC, "請設定股票範圍"},
        {"no columns", true, false, true, 0, IDC_CORR_CALC, "請先增加計算欄目"},
        {"no cross indicator", true, true, false, 1, IDC_CORR_CALC, "請先設定計算指標"},
        {"tables without a result", true, true, true, 0, IDC_CORR_SAVE_TBL, "請先執行計算"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSettings(c.stks ? StkArray{a, b} : StkArray{}, c.columns ? std::initializer_list<CFormula*>{close}
                                                                     : std::initializer_list<CFormula*>{},
                      c.cross ? close : nullptr);
        Open();
        ClickTab(c.tab);
        // Cleared after the tab click, since switching to the cross analysis can raise a message
        // of its own, as the test of the 300 limit shows.
        GetRecordingUiSink().Clear();
        Click(c.button);
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(Model().m_aStks.size(), c.stks ? 2u : 0u);
        EXPECT_EQ(Model().m_aColumns.size(), c.columns ? 1u : 0u);
        EXPECT_EQ(Model().m_bHasResult, 0);
        EXPECT_EQ(Model().m_bRunning, 0);
        // Closed before the next case writes its settings, so nothing this window saves on closing
        // can overwrite them.
        m_dlg->DestroyModeless();
    }
}

TEST_F(CorrAnaDlgTest, TheCrossAnalysisKeepsTheFirst300SecuritiesEachAColumnHeadedByItsName)
{
    StkArray many;
    // Codes 3000 to 3300, one more than the limit. The first 300 end with index 299, code 3299, so
    // 3300 is the one dropped.
    for (int i = 0; i < 301; ++i)
        many.push_back(AddStk(std::to_string(3000 + i)));
    WriteSettings(many, {close}, close);
    Open();
    // The switch alone trims the range and shows the message; no calculation is started.
    ClickTab(1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"股票範圍不可超過300只股票"});
    ASSERT_EQ(Model().m_aStks.size(), 300u);
    EXPECT_EQ(Model().m_aStks.back(), many[299]);
    // The corner column plus 300 securities. Column n carries security n - 1, so column 300 is
    // headed by 3299.
    EXPECT_EQ(m_dlg->GetList().GetHeaderCtrl()->GetItemCount(), 301);
    EXPECT_EQ(ColumnTitle(0), "D2↓D1→");
    EXPECT_EQ(ColumnTitle(1), "股3000");
    EXPECT_EQ(ColumnTitle(300), "股3299");
    std::string title;
    title.resize(256);
    // GetWindowText returns the number of characters copied, which cuts the buffer to the real
    // title. The rfind at position 0 below is a starts-with test.
    title.resize(static_cast<size_t>(m_dlg->GetWindowText(title.data(), 256)));
    EXPECT_EQ(title.rfind("相關性交叉分析 - ", 0), 0u) << title;
}

TEST_F(CorrAnaDlgTest, ColumnsComputeAndEachChangeHidesOrBlanksWhatItMustAndRemovingAsks)
{
    WriteSettings({a, b}, {close});
    Open();
    Click(IDC_CORR_CALC);
    // D2C is the last close of the row's own security: 68 for 2330 and 29 for 2317.
    EXPECT_EQ(Row(0), (std::vector<std::string>{"股2330", "68.0000"}));
    EXPECT_EQ(Row(1), (std::vector<std::string>{"股2317", "29.0000"}));

    // Adding a column while a result is shown hides every value.
    AnswerPicker(diff);
    Click(IDC_CORR_COLUMN);
    EXPECT_EQ(ColumnTitle(2), "DIFF");
    // The 68 calculated earlier is hidden as well, not just the new column, until the next run.
    EXPECT_EQ(Row(0), (std::vector<std::string>{"股2330", "", ""}));
    Click(IDC_CORR_CALC);
    EXPECT_EQ(Row(0), (std::vector<std::string>{"股2330", "68.0000", "41.0000"}));

    // Changing one column's indicator blanks that column only.
    AnswerPicker(diff);
    RightClick(1, "設定欄目");
    EXPECT_EQ(ColumnTitle(1), "DIFF");
    // Column 2 keeps its 41, unlike after adding a column, where every value goes.
    EXPECT_EQ(Row(0), (std::vector<std::string>{"股2330", "", "41.0000"}));

    // Removing asks with the formula's name; No keeps the column.
    GetRecordingUiSink().SetMessageBoxAnswer(IDNO);
    RightClick(2, "移除欄目");
    // The sink was last cleared in Open, so this also shows that calculating, adding and changing
    // a column raised no message box.
    EXPECT_EQ(Messages(), std::vector<std::string>{"是否確認移除[DIFF]?"});
    EXPECT_EQ(Model().m_aColumns.size(), 2u);
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    RightClick(2, "移除欄目");
    EXPECT_EQ(Model().m_aColumns.size(), 1u);
    // One column for the names and one for the remaining indicator.
    EXPECT_EQ(m_dlg->GetList().GetHeaderCtrl()->GetItemCount(), 2);
}

TEST_F(CorrAnaDlgTest, TheFirstHeaderGreysTheColumnCommandsAndRestoresTheListOrderAfterASort)
{
    // 2317 is listed first on purpose: its 29 is below the 68 of 2330, so sorting by value has to
    // swap the rows and restoring the order has to swap them back.
    WriteSettings({b, a}, {close});
    Open();
    const std::vector<std::pair<std::string, bool>> first = RightClick(0);
    // No item is chosen here; the call only reads the menu. Column 0 holds the names and has no
    // indicator to set or remove, while adding a column and adding to a sector don't depend on the
    // column clicked.
    EXPECT_EQ(first, (std::vector<std::pair<std::string, bool>>{
                         {"設定欄目", false}, {"新增欄目", true}, {"移除欄目", false}, {"加入到板塊", true}}));
    EXPECT_EQ(RightClick(1)[0], (std::pair<std::string, bool>{"設定欄目", true}));

    Click(IDC_CORR_CALC);
    // The first click on a value column puts the largest value on top.
    ClickHeader(1);
    EXPECT_EQ(Cell(0, 0), "股2330");
    ClickHeader(0);
    EXPECT_EQ(Cell(0, 0), "股2317");
    EXPECT_EQ(Cell(1, 0), "股2330");
}

TEST_F(CorrAnaDlgTest, WithExRightsClearedTheBaseBarsAreUnadjusted)
{
    // The split falls within the ten bars, so adjusting for it changes the difference between the
    // first and the last close.
    base->SetSplits({tagSPLITDATA{Day(5), 1.0f, 0.0f, 0.0f, 0.0f}});
    // REF(C,9) reaches from the last of ten bars back to the first, so unadjusted bars give 109 -
    // 100 = 9. The formula uses no DATA2, so only the base's bars matter.
    CFormula* own = AddIndicator("RISE", "X:C-REF(C,9);");
    WriteSettings({a}, {own});
    Open();
    struct Case {
        int exRights;
        bool raw;
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.exRights);
        // CheckDlgButton sends no BN_CLICKED, so the calculation has to pick up the state of the
        // box itself.
        m_dlg->CheckDlgButton(IDC_CORR_EXRIGHTS, c.exRights);
        Click(IDC_CORR_CALC);
        // One comparison serves both cases: the cell must be 9.0000 without adjustment and
        // anything else with it.
        EXPECT_EQ(Cell(0, 1) == "9.0000", c.raw) << Cell(0, 1);
    }
}

TEST_F(CorrAnaDlgTest, DuringARunTheButtonStopsTheOthersAreDisabledAndTabsAreRefused)
{
    WriteSettings({a, b}, {close, diff});
    Open();
    // The starting values are the opposite of what is expected, so the checks below fail if the
    // hook never runs.
    struct Seen {
        std::string button;
        bool stksEnabled = true;
        int modeAfterTab = -1;
    } seen;
    int pumps = 0;
    // The first cell's pump: what the user sees, a tab click, and then "停止".
    CPumpSink sink;
    // The sink is a local, so the previous one must be put back before the test ends.
    CUiSink* previous = SetUiSink(&sink);
    sink.hook = [&] {
        // Only the first pump acts. The counter also guards against reentry, as the clicks below
        // pump events themselves.
        if (pumps++ != 0)
            return;
        seen.button = dlgtest::Text(*m_dlg, IDC_CORR_CALC);
        seen.stksEnabled = m_dlg->GetDlgItem(IDC_CORR_STKS)->IsWindowEnabled();
        ClickTab(1);
        seen.modeAfterTab = m_dlg->GetMode();
        // The same button that started the run; while the run lasts, it stops it.
        Click(IDC_CORR_CALC);
    };
    Click(IDC_CORR_CALC);
    SetUiSink(previous);
    EXPECT_EQ(seen.button, "停止");
    EXPECT_FALSE(seen.stksEnabled);
    EXPECT_EQ(seen.modeAfterTab, 0);
    // Two securities and two columns make four cells, yet there is only one pump: the stop takes
    // effect before the next cell.
    EXPECT_EQ(pumps, 1);
    EXPECT_EQ(Model().m_bHasResult, 0);
    EXPECT_EQ(dlgtest::Text(*m_dlg, IDC_CORR_CALC), "計算");
    EXPECT_TRUE(m_dlg->GetDlgItem(IDC_CORR_STKS)->IsWindowEnabled());
    // A stopped run shows nothing, not even a cell it had already reached.
    EXPECT_EQ(Row(0), (std::vector<std::string>{"股2330", "", ""}));
}

TEST_F(CorrAnaDlgTest, ClosingDuringARunSavesTheModelOnlyAfterTheRunReturns)
{
    WriteSettings({a, b}, {close});
    Open();
    AnswerPicker(diff);
    // Done before the pump sink goes in, since the picker is answered through the modal hook.
    Click(IDC_CORR_COLUMN);  // a change to save
    CPumpSink sink;
    CUiSink* previous = SetUiSink(&sink);
    sink.hook = [&] {
        sink.hook = nullptr;
        m_dlg->DestroyModeless();
    };
    // The window is destroyed from within this call, with the calculation still running beneath
    // the hook. The CCorrAnaDlg object itself stays alive in m_dlg, so it can still be asked for
    // its model afterwards.
    Click(IDC_CORR_CALC);
    SetUiSink(previous);
    EXPECT_EQ(m_dlg->GetModel(), nullptr);
    CCorrAna saved;
    ASSERT_EQ(saved.Load(), 1);
    // The file began with one column, so two can only come from a save made by the closing window.
    EXPECT_EQ(saved.m_aColumns.size(), 2u);
}

// The table-saving dialog: what it reports for each mode and outcome, and the second limit.
TEST_F(CorrAnaDlgTest, SavingTablesReportsWhatWasSaved)
{
    struct Case {
        const char* name;
        int tab;
        int compare;
        const char* first;
        std::string message;
        bool written;
    };
    // The values are 68 and 29. Above 30 leaves only 2330, above 0 keeps both securities, and
    // above 1000 keeps none.
    const Case cases[] = {
        {"one table", 0, CORR_ABOVE, "30", "已經將1只股票存檔到[股1000]的相關表", true},
        {"cross tables", 1, CORR_ABOVE, "0", "已存檔2只股票的相關表", true},
        {"no match", 0, CORR_ABOVE, "1000", "沒有滿足條件的股票", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case so that a table written by an earlier case can't satisfy the file
        // checks.
        std::filesystem::remove_all(m_paths->CorrDir);
        std::filesystem::create_directories(m_paths->CorrDir);
        WriteSettings({a, b}, {close}, close);
        Open();
        ClickTab(c.tab);
        Click(IDC_CORR_CALC);
        // Without a result the button only shows a message, and the dialog being tested would
        // never open.
        ASSERT_EQ(Model().m_bHasResult, 1);
        CDialog::SetModalHook([&c](CDialog& dialog) {
            auto& compare = dynamic_cast<CComboBox&>(*dialog.GetDlgItem(IDC_CORRSAVE_COMPARE));
            compare.SetCurSel(c.compare);
            dialog.SetDlgItemText(IDC_CORRSAVE_FIRST, c.first);
            dlgtest::Click(dialog, IDOK);
        });
        GetRecordingUiSink().Clear();
        Click(IDC_CORR_SAVE_TBL);
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        // The single mode writes one table, named after the base. The cross mode writes one for
        // each security and must leave the base without one.
        EXPECT_EQ(std::filesystem::exists(CorrPath("TW1000.CTB")), c.written && c.tab == 0);
        if (c.tab == 1)
            EXPECT_TRUE(std::filesystem::exists(CorrPath("TW2330.CTB")));
        m_dlg->DestroyModeless();
    }
}

TEST_F(CorrAnaDlgTest, BetweenShowsTheSecondLimitAndTheDash)
{
    WriteSettings({a}, {close});
    Open();
    Click(IDC_CORR_CALC);
    std::vector<std::pair<bool, bool>> shown;
    CDialog::SetModalHook([&shown](CDialog& dialog) {
        auto& compare = dynamic_cast<CComboBox&>(*dialog.GetDlgItem(IDC_CORRSAVE_COMPARE));
        // BETWEEN stands in the middle so that the second limit is seen both appearing and
        // disappearing again.
        for (const int choice : {CORR_ABOVE, CORR_BETWEEN, CORR_BELOW}) {
            compare.SetCurSel(choice);
            // SetCurSel doesn't notify the dialog, so the selection change is sent by hand.
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CORRSAVE_COMPARE, CBN_SELCHANGE),
                               reinterpret_cast<LPARAM>(compare.GetSafeHwnd()));
            shown.emplace_back(dialog.GetDlgItem(IDC_CORRSAVE_SECOND)->IsWindowVisible(),
                               dialog.GetDlgItem(IDC_CORRSAVE_DASH)->IsWindowVisible());
        }
        // Cancelled, so no table is saved. Had the dialog never opened, the list would be empty
        // and the comparison below would fail.
        dlgtest::Click(dialog, IDCANCEL);
    });
    Click(IDC_CORR_SAVE_TBL);
    EXPECT_EQ(shown, (std::vector<std::pair<bool, bool>>{{false, false}, {true, true}, {false, false}}));
}

}  // namespace
