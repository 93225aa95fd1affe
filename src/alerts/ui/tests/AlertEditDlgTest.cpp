// The condition editor and the trend-line settings run modally offscreen over a small formula
// library, driven through their controls; message boxes are recorded and answered OK.
#include "alerts/ui/AlertEditDlg.h"

#include "AlertWindowTest.h"
#include "alerts/AlertTrade.h"
#include "alerts/ui/AlertEditors.h"
#include "alerts/ui/AlertLineDlg.h"
#include "formulas/FormulaCompile.h"
#include "formulas/FormulaType.h"
#include "formulas/tests/FormulaLibraryFixture.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/DateTimeDefs.h"
#include "res/AlertRes.h"
#include "screening/CombineCondition.h"

namespace {

// The exact texts of the editor's message boxes, compared with what the recording sink caught.
constexpr const char* kNoName = "請輸入名稱";
constexpr const char* kNameUsed = "該名稱已存在，請改名";
constexpr const char* kNoStock = "請加入股票";
constexpr const char* kNoFormula = "請選擇指標";
constexpr const char* kMinutes = "注:分鐘週期預警可能將佔用大量內存和其他資源";

// Each test loads a condition into an editor, works its controls inside the modal loop and looks
// at the outcome after it closes. The fixture gives them two securities, a custom block "我的" that
// holds both, and an alert named "舊的" already in the manager for the name checks.
class AlertEditDlgTest : public AlertWindowTest {
protected:
    AlertEditDlgTest()
    {
        m_stk = AddStk("2330");
        m_other = AddStk("2317");
        m_custom = m_data.GetCustomType()->AddBlock("我的");
        m_custom->AddStk(m_stk, true);
        m_custom->AddStk(m_other, true);
        AddCondition(m_alerts, ALERT_PRICE, "舊的", {m_stk});
    }
    CFormula* E1() { return m_library.Formula("E1", FML_EXPLORATION); }
    CFormula* T1() { return m_library.Formula("T1", FML_TRADESYSTEM); }
    // Null when the library has no combined condition of that name; the caller asserts before
    // using it.
    std::shared_ptr<CCombineCondition> Combined(const std::string& name)
    {
        for (int i = 0; i < m_library.Conditions().GetSize(); ++i)
            if (auto c = m_library.Conditions().GetAt(i); c && c->m_strName == name) return c;
        return nullptr;
    }

    // BM_CLICK makes the button act as if the user had pressed it, so the dialog's own command
    // handler runs.
    static void Click(CDialog& dlg, int id) { dlg.GetDlgItem(id)->SendMessage(BM_CLICK); }
    static void Check(CDialog& dlg, int id, bool on)
    {
        // A click toggles the box, so it is sent only when the present state differs from the
        // wanted one.
        if ((dlg.IsDlgButtonChecked(id) != 0) != on) Click(dlg, id);
    }
    static std::string Text(CDialog& dlg, int id)
    {
        std::string text;
        dlg.GetDlgItemText(id, text);
        return text;
    }
    static void SetTime(CDialog& dlg, int id, int hour, int minute)
    {
        // The control needs a whole date, but the tests look only at the hour and the minute.
        SYSTEMTIME st{2026, 3, 0, 2, static_cast<WORD>(hour), static_cast<WORD>(minute), 0, 0};
        dlg.SendDlgItemMessage(id, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
    }
    // Runs the editor on the condition; the box texts shown and whether it closed with OK.
    struct tagRUN {
        bool ok = false;
        std::vector<std::string> boxes;
    };
    tagRUN Run(CAlertEditDlg& dlg, const std::function<void(CAlertEditDlg&)>& work)
    {
        // Boxes recorded by an earlier run would otherwise be counted in this one. The answer OK
        // also lets a warning pass, so a warning and a refusal differ only in whether the dialog
        // closed with OK.
        GetRecordingUiSink().Clear();
        GetRecordingUiSink().SetMessageBoxAnswer(IDOK);
        // The work runs as a hook inside DoModal, when the controls exist. A test must therefore
        // read the controls within it and keep the results in locals.
        CDialog::SetModalHook([&](CDialog&) { work(dlg); });
        tagRUN run;
        run.ok = dlg.DoModal() == IDOK;
        // The hook refers to this call's arguments, so it is removed before they go out of scope.
        CDialog::SetModalHook({});
        for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
            if (call.kind == CRecordingUiSink::Kind::MessageBox) run.boxes.push_back(call.text);
        return run;
    }

    fmltest::CFormulaLibraryFixture m_library;
    StkHandle m_stk;
    StkHandle m_other;
    CStkBlock* m_custom = nullptr;
};

// Each refused case spoils one thing in an otherwise acceptable alert, so the single box expected
// names that one reason. The minute period brings up a box as well but is accepted. Only a new
// alert is refused for a used name; an existing one may take it.
TEST_F(AlertEditDlgTest, OkRefusesWhatCannotBeAnAlert)
{
    struct {
        const char* what;
        bool isNew;
        std::string name;
        bool withStock;
        int item;  // 0 none, 1 the screening formula, 2 the price alert
        int period;
        std::vector<std::string> boxes;
        bool ok;
    } const cases[] = {
        {"empty name", true, "", true, 1, 8, {kNoName}, false},
        {"a new one named like another", true, "舊的", true, 1, 8, {kNameUsed}, false},
        {"renaming to a used name", false, "舊的", true, 1, 8, {}, true},
        {"no security", true, "新", false, 1, 8, {kNoStock}, false},
        {"nothing chosen", true, "新", true, 0, 8, {kNoFormula}, false},
        {"a minute period", true, "新", true, 1, 4, {kMinutes}, true},
        {"the price alert", true, "新", true, 2, 8, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CAlertCondition condition;
        if (c.withStock) condition.AddStock(m_stk);
        CAlertEditDlg dlg(nullptr, c.isNew ? TRUE : FALSE, &m_alerts);
        dlg.LoadCondition(condition);
        const tagRUN run = Run(dlg, [&](CAlertEditDlg& d) {
            if (c.item == 1) d.GetTree().SelectFormula(E1(), 0);
            if (c.item == 2) d.GetTree().SelectItem(d.GetPriceItem());
            if (c.item == 1) d.GetPeriodBox().SetCurPeriod(c.period);
            // Set after the tree choice, because choosing an item overwrites the name field. Done
            // the other way round, the empty and the used name would be gone before OK is pressed.
            d.SetDlgItemText(IDC_ALERT_EDIT_NAME, c.name.c_str());
            Click(d, IDOK);
        });
        // The whole list is compared, so a second box or a needless one fails the case too.
        EXPECT_EQ(run.boxes, c.boxes);
        EXPECT_EQ(run.ok, c.ok);
    }
}

// Choosing an item sets the kind, proposes a name made of the item's name and a suffix, such as
// "E1" and "選股", and shows the period box only for a formula or a trading system. The root stands
// for no choice: no kind and an empty name.
TEST_F(AlertEditDlgTest, EachTreeChoiceGivesItsKindAndName)
{
    const std::shared_ptr<CCombineCondition> combined = Combined("甲組合");
    ASSERT_NE(combined, nullptr);
    struct {
        int item;  // 0 screening, 1 trading system, 2 combined, 3 price, 4 change, 5 the root
        int kind;
        std::string name;
        bool period;
    } const cases[] = {
        {0, ALERT_SCREENING, "E1選股", true}, {1, ALERT_TRADE_SYSTEM, "T1系統", true},
        {2, ALERT_COMBINED, "甲組合組合", false}, {3, ALERT_PRICE, "價格", false},
        {4, ALERT_CHANGE, "漲幅", false},         {5, ALERT_NONE, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        CAlertCondition condition;
        CAlertEditDlg dlg(nullptr, TRUE, &m_alerts);
        dlg.LoadCondition(condition);
        std::string name;
        std::string params;
        bool periodShown = false;
        Run(dlg, [&](CAlertEditDlg& d) {
            // Typed before the choice, so that the check below can see the name being replaced.
            d.SetDlgItemText(IDC_ALERT_EDIT_NAME, "打字的");
            CFmlTreeWnd& tree = d.GetTree();
            // The order must match the item numbers of the cases, which index this array.
            const HTREEITEM items[] = {tree.FindFormulaItem(E1()), tree.FindFormulaItem(T1()),
                                       tree.FindCombinedItemOf(*combined), d.GetPriceItem(), d.GetChangeItem(),
                                       tree.GetRootItem()};
            tree.SelectItem(items[c.item]);
            name = Text(d, IDC_ALERT_EDIT_NAME);
            params = Text(d, IDC_ALERT_EDIT_PARAMS);
            // Visibility has to be read while the window is up; after the run there is no control
            // left to ask.
            periodShown = d.GetDlgItem(IDC_ALERT_EDIT_PERIOD)->IsWindowVisible() != FALSE;
            Click(d, IDCANCEL);
        });
        // The kind is still readable after a cancel, as the dialog object outlives its window.
        EXPECT_EQ(dlg.GetKind(), c.kind);
        EXPECT_EQ(name, c.name) << "the typed name is replaced";
        EXPECT_EQ(periodShown, c.period);
        if (c.kind == ALERT_COMBINED) EXPECT_EQ(params, combined->GetDescription());
    }
}

TEST_F(AlertEditDlgTest, ANewConditionStartsWithSoundPopUpAndTheDefaultOutputBlock)
{
    CAlertCondition condition;
    // The condition's constructor already chooses an output block, and the editor has to show that
    // same one as selected.
    ASSERT_NE(condition.m_pOutputBlock, nullptr);
    CAlertEditDlg dlg(nullptr, TRUE, &m_alerts);
    dlg.LoadCondition(condition);
    std::vector<std::string> outputs;
    Run(dlg, [&](CAlertEditDlg& d) {
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_ALERT_EDIT_SOUND));
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_ALERT_EDIT_POPUP));
        // Every other option starts unchecked, and the log option is hidden as well.
        for (const int id : {IDC_ALERT_EDIT_REPEAT, IDC_ALERT_EDIT_OUTPUT, IDC_ALERT_EDIT_DISABLED,
                             IDC_ALERT_EDIT_TIME_WINDOW, IDC_ALERT_EDIT_CONTINUOUS, IDC_ALERT_EDIT_LOG})
            EXPECT_FALSE(d.IsDlgButtonChecked(id)) << id;
        EXPECT_FALSE(d.GetDlgItem(IDC_ALERT_EDIT_LOG)->IsWindowVisible());
        auto* box = static_cast<CComboBox*>(d.GetDlgItem(IDC_ALERT_EDIT_OUTPUT_BLOCK));
        for (int i = 0; i < box->GetCount(); ++i) {
            std::string text;
            box->GetLBText(i, text);
            outputs.push_back(text);
        }
        // Compared by the block pointer kept as item data, not by the text shown.
        EXPECT_EQ(box->GetItemDataPtr(box->GetCurSel()), condition.m_pOutputBlock);
        Click(d, IDCANCEL);
    });
    // Of the system blocks only the alert block; the custom blocks.
    EXPECT_EQ(outputs, (std::vector<std::string>{"系統預警", "我的"}));
}

// Each pass checks one box and clears the other six. The flags must then equal exactly that one
// bit, which catches a box wired to the wrong flag and a flag that stays on by itself.
TEST_F(AlertEditDlgTest, StoreConditionWritesTheFlagsTheWindowAndThePanelsValues)
{
    struct {
        int check;
        UINT flag;
    } const checks[] = {
        {IDC_ALERT_EDIT_SOUND, ALERT_FLAG_SOUND},           {IDC_ALERT_EDIT_POPUP, ALERT_FLAG_POPUP},
        {IDC_ALERT_EDIT_REPEAT, ALERT_FLAG_REPEAT},         {IDC_ALERT_EDIT_OUTPUT, ALERT_FLAG_OUTPUT},
        {IDC_ALERT_EDIT_DISABLED, ALERT_FLAG_DISABLED},     {IDC_ALERT_EDIT_TIME_WINDOW, ALERT_FLAG_TIME_WINDOW},
        {IDC_ALERT_EDIT_CONTINUOUS, ALERT_FLAG_UNINTERRUPTED},
    };
    // Gives the formula two parameters with the defaults 5 and 7. Only the second is edited, so 5
    // shows that a default is carried over and 42 that the typed value is taken.
    E1()->m_nParamCount = 2;
    E1()->m_aParam[0] = {5, 1, 100, 1};
    E1()->m_aParam[1] = {7, 1, 100, 1};
    for (const auto& only : checks) {
        SCOPED_TRACE(only.check);
        CAlertCondition condition;
        condition.AddStock(m_stk);
        CAlertEditDlg dlg(nullptr, TRUE, &m_alerts);
        dlg.LoadCondition(condition);
        const tagRUN run = Run(dlg, [&](CAlertEditDlg& d) {
            d.GetTree().SelectFormula(E1(), 0);
            // Sound and pop-up are on in a new condition, so the boxes that are not wanted must be
            // cleared, not just left alone.
            for (const auto& c : checks) Check(d, c.check, c.check == only.check);
            SetTime(d, IDC_ALERT_EDIT_START, 9, 5);
            SetTime(d, IDC_ALERT_EDIT_END, 8, 30);  // before the start: kept as it is
            d.GetPanel().SetDlgItemText(CParamDlg::kFirstEdit + 1, "42");
            Click(d, IDOK);
        });
        ASSERT_TRUE(run.ok);
        // The condition is written by this separate step after the dialog has closed, so the
        // values must survive the end of its controls.
        dlg.StoreCondition(condition);
        EXPECT_EQ(condition.GetFlags(), only.flag);
        EXPECT_EQ(condition.m_nKind, ALERT_SCREENING);
        EXPECT_EQ(condition.m_strFormulaName, "E1");
        EXPECT_NE(condition.m_spUnit, nullptr);
        EXPECT_EQ(condition.m_nValueCount, 2);
        EXPECT_EQ(condition.m_fValues[0], 5);
        EXPECT_EQ(condition.m_fValues[1], 42);
        // No name was typed: this is the one proposed when the formula was chosen.
        EXPECT_EQ(condition.m_strName, "E1選股");
        ASSERT_EQ(condition.GetSize(), 1);
        EXPECT_EQ(condition.GetStk(0)->m_spStk, m_stk);
        // The times are stored as hour * 100 + minute: 9:05 becomes 905 and 8:30 becomes 830. They
        // are looked at only in the pass that switches the time window on.
        if (only.flag == ALERT_FLAG_TIME_WINDOW) {
            EXPECT_EQ(condition.m_nStartTime, 905);
            EXPECT_EQ(condition.m_nEndTime, 830);
        }
    }
}

// A trading system alert gets the repeat flag even when its box is cleared before OK. Storing it
// also sets the trade direction back to 0, whatever it was before.
TEST_F(AlertEditDlgTest, ATradingSystemAlertAlwaysKeepsMonitoring)
{
    CAlertCondition condition;
    condition.AddStock(m_stk);
    condition.m_pTrade = std::make_unique<CAlertTrade>();
    condition.m_pTrade->m_bEnabled = 1;
    // Any value but 0 would do; it lets the last check see the reset.
    condition.m_pTrade->m_nDirection = 3;
    CAlertEditDlg dlg(nullptr, TRUE, &m_alerts);
    dlg.LoadCondition(condition);
    ASSERT_TRUE(Run(dlg, [&](CAlertEditDlg& d) {
                    d.GetTree().SelectFormula(T1(), 0);
                    Check(d, IDC_ALERT_EDIT_REPEAT, false);
                    Click(d, IDOK);
                }).ok);
    dlg.StoreCondition(condition);
    EXPECT_EQ(condition.m_nKind, ALERT_TRADE_SYSTEM);
    EXPECT_TRUE(condition.HasFlag(ALERT_FLAG_REPEAT));
    EXPECT_EQ(condition.m_pTrade->m_nDirection, 0);
}

TEST_F(AlertEditDlgTest, APriceAlertWithBothBoundsOffIsAccepted)
{
    CAlertCondition condition(ALERT_PRICE, "價格");
    condition.AddStock(m_stk);
    // The first value is the upper bound and appears in the panel's first edit; the second is the
    // lower bound.
    condition.m_fValues[0] = 1200;
    condition.m_fValues[1] = 900;
    CAlertEditDlg dlg(nullptr, FALSE, &m_alerts);
    dlg.LoadCondition(condition);
    std::string upper;
    ASSERT_TRUE(Run(dlg, [&](CAlertEditDlg& d) {
                    upper = Text(d.GetPanel(), CParamDlg::kFirstEdit);
                    // Zero switches a bound off. OK must accept both being off, and the zeros must
                    // arrive in the condition in place of 1200 and 900.
                    d.GetPanel().SetDlgItemText(CParamDlg::kFirstEdit, "0");
                    d.GetPanel().SetDlgItemText(CParamDlg::kFirstEdit + 1, "0");
                    Click(d, IDOK);
                }).ok);
    EXPECT_EQ(upper, "1200") << "a price above the hundreds is shown as it is";
    dlg.StoreCondition(condition);
    EXPECT_EQ(condition.m_nKind, ALERT_PRICE);
    EXPECT_EQ(condition.m_nValueCount, 2);
    EXPECT_EQ(condition.m_fValues[0], 0);
    EXPECT_EQ(condition.m_fValues[1], 0);
}

TEST_F(AlertEditDlgTest, TheMonitorBlockFillsAndItsClearingEmptiesTheList)
{
    CAlertCondition condition;
    CAlertEditDlg dlg(nullptr, TRUE, &m_alerts);
    dlg.LoadCondition(condition);
    int filled = -1;
    bool addEnabled = true;
    int cleared = -1;
    const tagRUN run = Run(dlg, [&](CAlertEditDlg& d) {
        d.GetTree().SelectItem(d.GetPriceItem());
        // Following is switched on first here and the block chosen afterwards, so the list has to
        // be filled by the change of selection.
        Click(d, IDC_ALERT_EDIT_FOLLOW_BLOCK);
        auto* box = static_cast<CComboBox*>(d.GetDlgItem(IDC_ALERT_EDIT_BLOCK));
        box->SetCurSel(box->FindStringExact(-1, "我的"));
        // SetCurSel sends no CBN_SELCHANGE, so the test sends the notification a user's choice
        // would cause.
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ALERT_EDIT_BLOCK, CBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(box->GetSafeHwnd()));
        filled = d.GetStockList().GetItemCount();
        // While a block is followed it decides what the list holds, so adding by hand is disabled.
        addEnabled = d.GetDlgItem(IDC_ALERT_EDIT_ADD)->IsWindowEnabled() != FALSE;
        // The second click stops following and empties the list. OK is then refused with the same
        // box as for an alert that never had a security.
        Click(d, IDC_ALERT_EDIT_FOLLOW_BLOCK);
        cleared = d.GetStockList().GetItemCount();
        Click(d, IDOK);
    });
    EXPECT_EQ(filled, 2);
    EXPECT_FALSE(addEnabled);
    EXPECT_EQ(cleared, 0);
    EXPECT_EQ(run.boxes, (std::vector<std::string>{kNoStock}));
}

TEST_F(AlertEditDlgTest, TheMonitoredBlockIsStoredByName)
{
    CAlertCondition condition;
    CAlertEditDlg dlg(nullptr, TRUE, &m_alerts);
    dlg.LoadCondition(condition);
    ASSERT_TRUE(Run(dlg, [&](CAlertEditDlg& d) {
                    d.GetTree().SelectItem(d.GetChangeItem());
                    auto* box = static_cast<CComboBox*>(d.GetDlgItem(IDC_ALERT_EDIT_BLOCK));
                    // The other order from the test above: the block is selected without a
                    // notification, so the click that follows must read the selection itself and
                    // fill the list.
                    box->SetCurSel(box->FindStringExact(-1, "我的"));
                    Click(d, IDC_ALERT_EDIT_FOLLOW_BLOCK);
                    Click(d, IDOK);
                }).ok);
    dlg.StoreCondition(condition);
    // The condition keeps the name beside the pointer, and it takes over both securities of the
    // block.
    EXPECT_EQ(condition.m_bFollowBlock, 1);
    EXPECT_EQ(condition.m_strBlockName, "我的");
    EXPECT_EQ(condition.m_pBlock, m_custom);
    EXPECT_EQ(condition.GetSize(), 2);
}

TEST_F(AlertEditDlgTest, TheNameIsCutToThirtyBytesAtACharacterBoundary)
{
    CAlertCondition condition;
    condition.AddStock(m_stk);
    CAlertEditDlg dlg(nullptr, TRUE, &m_alerts);
    dlg.LoadCondition(condition);
    ASSERT_TRUE(Run(dlg, [&](CAlertEditDlg& d) {
                    d.GetTree().SelectItem(d.GetPriceItem());
                    // One single-byte letter and nineteen two-byte characters make 39 bytes. The
                    // letter shifts the characters to odd offsets, so byte 30 is the first half of
                    // the fifteenth one, and the cut has to step back to 29.
                    d.SetDlgItemText(IDC_ALERT_EDIT_NAME, "a一二三四五六七八九十一二三四五六七八九");
                    Click(d, IDOK);
                }).ok);
    EXPECT_EQ(dlg.GetName(), "a一二三四五六七八九十一二三四");  // 29 bytes: one more would split a character
}

// The settings start with all sixteen bits set. With the four boxes checked 0x1E remains, the bits
// 2, 4, 8 and 16; with them cleared nothing does. So no other bit gets through in either case.
TEST_F(AlertEditDlgTest, TheTrendLineSettingsKeepOnlyTheirFourBits)
{
    struct {
        bool on;
        UINT flags;
    } const cases[] = {{true, 0x1E}, {false, 0}};
    for (const auto& c : cases) {
        CAlertCondition settings;
        settings.SetFlags(0xFFFF);
        settings.m_strSoundFile = "old.wav";
        CAlertLineDlg dlg;
        // The dialog writes into this same object when OK is pressed, so no separate store step
        // follows as with the condition editor.
        dlg.LoadSettings(settings);
        CDialog::SetModalHook([&](CDialog& d) {
            for (const int id : {IDC_ALERT_EDIT_SOUND, IDC_ALERT_EDIT_POPUP, IDC_ALERT_EDIT_REPEAT, IDC_ALERT_EDIT_OUTPUT})
                Check(d, id, c.on);
            auto* box = static_cast<CComboBox*>(d.GetDlgItem(IDC_ALERT_EDIT_OUTPUT_BLOCK));
            box->SetCurSel(box->FindStringExact(-1, "我的"));
            d.SetDlgItemText(IDC_ALERT_EDIT_SOUND_FILE, "/tmp/ring.wav");
            Click(d, IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        CDialog::SetModalHook({});
        EXPECT_EQ(settings.GetFlags(), c.flags);
        EXPECT_EQ(settings.m_pOutputBlock, m_custom);
        EXPECT_EQ(settings.m_strOutputBlockName, "我的");
        EXPECT_EQ(settings.m_strSoundFile, "/tmp/ring.wav");
    }
}

TEST_F(AlertEditDlgTest, TheProgramsEditorsAddAConditionThroughTheManagersEntry)
{
    // Makes the fixture's manager the program's one for this test. It is removed again below,
    // because it goes away with the fixture.
    CProgramObject<CAlert>::Install(&m_alerts);
    const tagALERT_EDITORS editors = ProgramAlertEditors();
    CAlertCondition condition;
    condition.AddStock(m_stk);
    CDialog::SetModalHook([&](CDialog& d) {
        // The entry makes its own dialog, which the test can reach only through the hook's
        // argument. Tree and kind need the editor's type, hence the cast.
        auto& editor = static_cast<CAlertEditDlg&>(d);
        editor.GetTree().SelectFormula(E1(), 0);
        Click(d, IDOK);
    });
    EXPECT_TRUE(editors.editCondition(nullptr, condition, true));
    CDialog::SetModalHook({});
    CProgramObject<CAlert>::Remove(&m_alerts);
    // The entry stores the result itself: the condition is complete without a call of
    // StoreCondition.
    EXPECT_EQ(condition.m_nKind, ALERT_SCREENING);
    EXPECT_EQ(condition.m_strName, "E1選股");
}

}  // namespace

namespace {

// Takes an alert the whole way: a formula compiled from source, chosen in the editor, stored, put
// into the manager and evaluated by a pass over the quotes.
TEST_F(AlertEditDlgTest, AFormulaAlertMadeInTheEditorFiresOnAPass)
{
    CFormula* formula = CFormulaType::CreateFormula(FML_EXPLORATION);
    // Compilation must succeed, shown by 0, before the formula goes into the library, as the
    // editor and the pass both work with the compiled formula.
    formula->m_strName = "站上";
    formula->m_strSource = "INPUT: N(2,1,250,1);\nUP:CLOSE>MA(CLOSE,N);";
    ASSERT_EQ(CompileFormula(*formula, &m_library.Library()), 0);
    m_library.Library().AddFormula(formula, FML_EXPLORATION, FALSE);
    // With N at its default of 2 the last average is (9 + 12) / 2 = 10.5, and the close of 12 is
    // above it. On the bar before, 9 is not above its average of 9, so the condition becomes true
    // on the last bar.
    m_stk->SetDayHisData(DayBars({9, 9, 12}, At(2026, 3, 2, 13, 30)));
    Quote(m_stk, 12);
    // Shared, since the manager takes the same object the test filled through the editor.
    auto condition = std::make_shared<CAlertCondition>();
    CAlertEditDlg dlg(nullptr, TRUE, &m_alerts);
    dlg.LoadCondition(*condition);
    ASSERT_TRUE(Run(dlg, [&](CAlertEditDlg& d) {
                    d.GetTree().SelectFormula(formula, 0);
                    auto* box = static_cast<CComboBox*>(d.GetDlgItem(IDC_ALERT_EDIT_BLOCK));
                    box->SetCurSel(box->FindStringExact(-1, "我的"));
                    Click(d, IDC_ALERT_EDIT_FOLLOW_BLOCK);
                    Click(d, IDOK);
                }).ok);
    dlg.StoreCondition(*condition);
    m_alerts.InsertSorted(condition);
    // Both securities of the block are monitored, but only this one was given bars and a quote, so
    // one alert fires.
    EXPECT_EQ(Pass(), 1);
}

}  // namespace
