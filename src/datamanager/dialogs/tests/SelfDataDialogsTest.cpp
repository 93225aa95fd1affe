// The self-defined data's manager, new-set dialog, value editor and its input as the user runs
// them: the controls' messages, with the questions and nested dialogs answered by the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "DialogAnswers.h"
#include "datamanager/dialogs/SelfDataEditDlg.h"
#include "datamanager/dialogs/SelfDataInputDlg.h"
#include "datamanager/dialogs/SelfDataManageDlg.h"
#include "datamanager/dialogs/SelfDataNewDlg.h"
#include "datamanager/tests/SelfDataFixture.h"
#include "platform/base/File.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListCtrlDefs.h"
#include "res/SelfDataDialogRes.h"

using dlgtest::Click;
using dmtest::Boxes;
using dmtest::RunAnswered;
using dmtest::Shown;
using dlgtest::SetPickerDate;
using dlgtest::Text;

namespace {

namespace fs = std::filesystem;

// Runs the dialogs for self-defined data modally, with a lambda acting as the user of the outer
// dialog and m_answer acting in those it opens. Message boxes are recorded by the UI sink,
// answered with one preset button and read back through Boxes. The sets live in the fixture's
// m_sets, so a test can look at them after the dialog has closed or read their files again.
// Helpers that change a control from code also send its WM_COMMAND, since the change alone does
// not run the dialog's handler.
void ChooseKind(CDialog& d, int kind)
{
    static_cast<CComboBox*>(d.GetDlgItem(IDC_SDN_KIND))->SetCurSel(kind);
    d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SDN_KIND, CBN_SELCHANGE),
                  reinterpret_cast<LPARAM>(d.GetDlgItem(IDC_SDN_KIND)->GetSafeHwnd()));
}

// The box is flipped before the click is sent, so the handler already reads the new state, as it
// would with a check box that toggles itself. Tests that call CheckDlgButton directly set the
// state without running the handler.
void Toggle(CDialog& d, int id)
{
    d.CheckDlgButton(id, d.IsDlgButtonChecked(id) ? 0 : 1);
    d.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(d.GetDlgItem(id)->GetSafeHwnd()));
}

class SelfDataDialogs : public SelfDataFixture {
protected:
    void TearDown() override
    {
        // The hook and the sink's answer are shared by the whole process. Left in place, they
        // would act in the next test, and the hook could reach objects of this one.
        CDialog::SetModalHook({});
        GetRecordingUiSink().SetMessageBoxAnswer(0);
    }
    // A test may replace m_answer while the dialog is running, as the one for dated values does
    // between two clicks, so the answer has to be looked up when a nested dialog opens.
    INT_PTR Run(CDialog& dialog, const std::function<void(CDialog&)>& work)
    {
        return RunAnswered(dialog, work, m_answer);
    }
    // Builds a new manager dialog over the same sets on each call, so the sets carry over from one
    // call to the next but the selected rows do not. The lambda gets the dialog by its own type,
    // without a cast.
    INT_PTR Manage(const std::function<void(CSelfDataManageDlg&)>& work)
    {
        CSelfDataManageDlg dialog(m_sets);
        return Run(dialog, [&](CDialog&) { work(dialog); });
    }
    INT_PTR Edit(CSelfDataDefine& set, const std::function<void(CSelfDataEditDlg&)>& work)
    {
        CSelfDataEditDlg dialog(set);
        return Run(dialog, [&](CDialog&) { work(dialog); });
    }
    static CListCtrl& List(CDialog& d) { return *static_cast<CListCtrl*>(d.GetDlgItem(IDC_SDM_LIST)); }
    // Makes the selection exactly the given rows: all rows are cleared first, so an empty list
    // leaves nothing selected. It works on the manager's list, not on the editor's.
    static void Select(CDialog& d, std::vector<int> rows)
    {
        for (int i = 0; i < List(d).GetItemCount(); ++i) List(d).SetItemState(i, 0, LVIS_SELECTED);
        for (const int row : rows) List(d).SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    }
    // Gives the rows in ascending order, so the result can be compared with a plain list of
    // numbers.
    static std::vector<int> Selected(CListCtrl& list)
    {
        std::vector<int> rows;
        for (int i = 0; i < list.GetItemCount(); ++i)
            if (list.GetItemState(i, LVIS_SELECTED) != 0) rows.push_back(i);
        return rows;
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < m_sets.GetSize(); ++i) names.push_back(m_sets.GetItem(i)->m_strName);
        return names;
    }
    // Makes a set that is computed from the fixture's indicator m_ma. The m_nKind of a linked set
    // is not the kind passed in but what LinkKind makes of it, so it is set after MakeSet.
    CSelfDataDefine& Linked(const std::string& name, int kind)
    {
        CSelfDataDefine& set = MakeSet(name, kind);
        set.m_nLink = CSelfDataDefine::kIndicatorLink;
        set.m_nKind = CSelfDataNewDlg::LinkKind(kind);
        set.m_pFormula = m_ma;
        set.m_nParamCount = 2;
        return set;
    }
    // The input dialog of "添加" answered with the label (or the date) and the value.
    void AnswerInput(const std::string& label, int yyyymmdd, const std::string& value)
    {
        // Everything is captured by copy, because the lambda runs only when the input dialog
        // opens, after this function has returned and its arguments may be gone. A date of 0 means
        // that the label is filled in instead.
        m_answer = [=](CDialog& input) {
            if (yyyymmdd != 0)
                SetPickerDate(input, IDC_SDI_DATE, yyyymmdd);
            else
                input.SetDlgItemText(IDC_SDI_LABEL, label.c_str());
            input.SetDlgItemText(IDC_SDI_VALUE, value.c_str());
            Click(input, IDOK);
        };
    }

    // Acts in the dialogs opened from the one under test. It has to be set before the click that
    // opens one, and it stays in force until it is replaced. Left empty, it lets a nested dialog
    // count as cancelled.
    std::function<void(CDialog&)> m_answer;
};

TEST_F(SelfDataDialogs, NewSetRefusesUnusableNamesAndALinkWithoutFormula)
{
    // Takes the name in small letters, so that ABC below is refused: names that differ only in
    // case count as the same.
    MakeSet("abc", CSelfDataDefine::kNumber);
    struct Case {
        const char* name;
        bool link;
        std::string refusal;
    };
    // The first four fail on the name: a reserved prefix, a name already taken, a slash, and no
    // name at all. The name "ok" passes, and that case fails because its link is checked while no
    // indicator has been set.
    for (const Case& c : {Case{"Sys_x", false, "名稱前4字符不能為 Sys_ "}, Case{"ABC", false, "名稱不合法或已存在,請改名"},
                          Case{"a/b", false, "名稱不合法或已存在,請改名"}, Case{"", false, "名稱不可為空"},
                          Case{"ok", true, "請先設定計算指標"}}) {
        SCOPED_TRACE(c.name);
        GetRecordingUiSink().Clear();
        CSelfDataDefine set;
        CSelfDataNewDlg dialog(set, m_sets);
        const INT_PTR result = Run(dialog, [&](CDialog& d) {
            d.SetDlgItemText(IDC_SDN_NAME, c.name);
            d.CheckDlgButton(IDC_SDN_LINK, c.link);
            Click(d, IDOK);
            EXPECT_EQ(Boxes(), std::vector<std::string>{c.refusal});
            // The focus goes back to the name box after each refusal, also when the name was fine
            // and the indicator was missing.
            EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_SDN_NAME));
            // A refused OK leaves the dialog open, so the test has to end it.
            d.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
        // The typed name must not reach the set before OK is accepted.
        EXPECT_EQ(set.m_strName, "");
    }
}

TEST_F(SelfDataDialogs, NewSetTakesItsFieldsOnOk)
{
    CSelfDataDefine set;
    CSelfDataNewDlg dialog(set, m_sets);
    const INT_PTR result = Run(dialog, [](CDialog& d) {
        d.SetDlgItemText(IDC_SDN_NAME, "營收");
        d.SetDlgItemText(IDC_SDN_DESCRIPTION, "月營收");
        ChooseKind(d, CSelfDataDefine::kStkSeries);
        // The explanation beside the list follows the chosen kind, which shows that the selection
        // change was handled before OK.
        EXPECT_EQ(Text(d, IDC_SDN_KIND_TEXT), "每隻股票有一組跟時間有關的數據");
        Click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(set.m_strName, "營收");
    EXPECT_EQ(set.m_strDescription, "月營收");
    EXPECT_EQ(set.GetKind(), CSelfDataDefine::kStkSeries);
    // The link box was never checked, so the set must come back without a link.
    EXPECT_EQ(set.m_nLink, CSelfDataDefine::kNoLink);
}

TEST_F(SelfDataDialogs, NewSetLinkBoxFollowsTheKind)
{
    struct Case {
        int kind;
        const char* caption;  // null: no link box
    };
    // Kind 1 is the one that cannot be linked; the other three have the same box with a caption of
    // their own.
    for (const Case& c : {Case{0, "與指標最新值相關聯"}, Case{1, nullptr}, Case{2, "與指標相關聯"},
                          Case{3, "與指標橫向統計相關聯"}}) {
        SCOPED_TRACE(c.kind);
        CSelfDataDefine set;
        CSelfDataNewDlg dialog(set, m_sets);
        Run(dialog, [&](CDialog& d) {
            // Checked before the kind is chosen, to see what choosing a kind does with a link that
            // is already on.
            d.CheckDlgButton(IDC_SDN_LINK, 1);
            ChooseKind(d, c.kind);
            EXPECT_EQ(Shown(d, IDC_SDN_LINK), c.caption != nullptr);
            EXPECT_EQ(Shown(d, IDC_SDN_INDICATOR), c.caption != nullptr);
            if (c.caption != nullptr) {
                EXPECT_EQ(Text(d, IDC_SDN_LINK), c.caption);
                // The box was checked above, so this takes the check off, and the choice of
                // indicator has to disappear with it.
                Toggle(d, IDC_SDN_LINK);
                EXPECT_FALSE(Shown(d, IDC_SDN_INDICATOR));
            } else {
                // For kind 1 the box is not just hidden but unchecked too; otherwise OK could
                // still ask for an indicator that the user has no way to choose.
                EXPECT_EQ(d.IsDlgButtonChecked(IDC_SDN_LINK), 0u);
            }
            d.EndDialog(IDCANCEL);
        });
    }
}

TEST_F(SelfDataDialogs, NewSetFromTheManagerIsSavedOnLeaving)
{
    // Leaving with OK before anything was changed must not create the file. This also makes sure
    // that the file read at the end comes from the second run.
    Manage([](CSelfDataManageDlg& d) {
        Click(d, IDOK);
    });
    EXPECT_FALSE(fs::exists(SdaPath())) << "nothing changed";
    // Fills in the new-set dialog that the manager opens on the click below.
    m_answer = [](CDialog& d) {
        d.SetDlgItemText(IDC_SDN_NAME, "序列");
        ChooseKind(d, CSelfDataDefine::kSeries);
        Click(d, IDOK);
    };
    Manage([](CSelfDataManageDlg& d) {
        Click(d, IDC_SDM_NEW);
        // The first column shows the row number, counted from 1, before the name.
        EXPECT_EQ(d.CellText(0, 0), "1.序列");
        EXPECT_EQ(d.CellText(0, 1), "股票無關序列值");
        EXPECT_EQ(d.CellText(0, 2), "其它");
        EXPECT_EQ(d.CellText(0, 4), "否");
        Click(d, IDOK);
    });
    ASSERT_EQ(m_sets.GetSize(), 1);
    // The stored m_nKind is a value of its own: a set chosen as kSeries holds kHorizontal.
    EXPECT_EQ(m_sets.GetItem(0)->m_nKind, CExtDataDefine::kHorizontal);
    // A second manager reads the folder from disk, so the set must have been written and not only
    // kept in m_sets.
    CSelfDataManage reread;
    reread.SetFolder(Folder());
    ASSERT_TRUE(reread.Load());
    ASSERT_EQ(reread.GetSize(), 1);
    EXPECT_EQ(reread.GetItem(0)->m_strName, "序列");
}

TEST_F(SelfDataDialogs, RemovingAPerSecuritySetDeletesItsFolderAndNothingElse)
{
    // A set with a single file in the same place, there to show that the removal touches nothing
    // but the chosen set.
    CSelfDataDefine& other = MakeSet("其他", CSelfDataDefine::kNumber);
    other.m_aNumbers.push_back({m_stks[0], 1.0f});
    ASSERT_TRUE(other.SaveData(nullptr));
    CSelfDataDefine& series = MakeSet("逐股", CSelfDataDefine::kStkSeries);
    for (const StkHandle& stk : {m_stks[0], m_stks[1]}) {
        // One set object writes the files of both securities in turn, so the points of the
        // previous one are cleared before the next are set.
        series.ClearData();
        series.SetSeriesValue(Local(20240102, 0), 1.0f, true, false);
        ASSERT_TRUE(series.SaveData(stk));
    }
    // For a per-security set the path without a security is the folder, and with one it is that
    // security's file. It is fetched now because the set itself is gone after the removal.
    const std::string folder = series.GetFilePath(nullptr);
    ASSERT_TRUE(CFile::Exists(series.GetFilePath(m_stks[1].get())));
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    Manage([](CSelfDataManageDlg& d) {
        // Rows count from 0, so this is the second set made, 逐股.
        Select(d, {1});
        Click(d, IDC_SDM_REMOVE);
        EXPECT_EQ(d.Shown().size(), 1u);
        Click(d, IDOK);
    });
    EXPECT_FALSE(CFile::Exists(folder));
    EXPECT_TRUE(CFile::Exists(other.GetFilePath(nullptr)));
    EXPECT_EQ(Names(), std::vector<std::string>{"其他"});
}

TEST_F(SelfDataDialogs, UpdateAsksTheRemovalQuestionOncePerClick)
{
    for (const char* name : {"甲", "乙", "丙"}) Linked(name, CSelfDataDefine::kStkSeries);
    // The answer No keeps the old data, so m_bReplace has to be 0 in all three sets afterwards,
    // although the question was asked only once for them.
    GetRecordingUiSink().SetMessageBoxAnswer(IDNO);
    Manage([](CSelfDataManageDlg& d) {
        Select(d, {0, 1, 2});
        Click(d, IDC_SDM_UPDATE);
        d.EndDialog(IDCANCEL);
    });
    int asked = 0;
    // Only this one question is counted, since the update may raise other messages too.
    for (const std::string& text : Boxes()) asked += text == "是否將原有數據移除後再更新?" ? 1 : 0;
    EXPECT_EQ(asked, 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(m_sets.GetItem(i)->m_bReplace, 0) << i;
}

TEST_F(SelfDataDialogs, RefusalsOfTheManager)
{
    MakeSet("字串", CSelfDataDefine::kText);
    Linked("連結", CSelfDataDefine::kStkSeries);
    Manage([](CSelfDataManageDlg& d) {
        // Row 0 is a plain text set and row 1 a linked one. The refusal of the first must not stop
        // the update of the second.
        Select(d, {0, 1});
        GetRecordingUiSink().SetMessageBoxAnswer(IDNO);
        Click(d, IDC_SDM_UPDATE);
        const std::vector<std::string> update = Boxes();
        // At least two, because the update may report more after the question; only the first two
        // are fixed here.
        ASSERT_GE(update.size(), 2u);
        EXPECT_EQ(update[0], "只有由指標計算的自定義數據才能更新");
        EXPECT_EQ(update[1], "是否將原有數據移除後再更新?") << "the linked set is still updated";
        GetRecordingUiSink().Clear();
        // Both rows are still selected, and the outcome is a single refusal about the text set in
        // row 0.
        Click(d, IDC_SDM_DEFINE);
        EXPECT_EQ(Boxes(), std::vector<std::string>{"只有序列值的自定義數據才能設定計算內容"});
        GetRecordingUiSink().Clear();
        Select(d, {});
        Click(d, IDC_SDM_EDIT);
        EXPECT_EQ(Boxes(), std::vector<std::string>{"請先選中一項數據"});
        d.EndDialog(IDCANCEL);
    });
}

TEST_F(SelfDataDialogs, RenamingInTheDefinitionFollowsTheNameRuleAndMovesTheFiles)
{
    // Its name is the one that the first rename, to ABC, runs into.
    MakeSet("abc", CSelfDataDefine::kNumber);
    CSelfDataDefine& set = Linked("原名", CSelfDataDefine::kStkSeries);
    set.SetSeriesValue(Local(20240102, 0), 1.0f, true, false);
    ASSERT_TRUE(set.SaveData(m_stks[0]));
    // The path is built from the set's name, so the old folder has to be noted before the rename.
    const std::string oldFolder = set.GetFilePath(nullptr);
    struct Case {
        const char* typed;
        const char* kept;
        std::vector<std::string> shown;
    };
    // The cases run in this order on the same set: the refused name leaves 原名 in place, and the
    // second case then renames it to 新名.
    for (const Case& c : {Case{"ABC", "原名", {"名稱不合法或已存在,請改名"}}, Case{"新名", "新名", {}}}) {
        SCOPED_TRACE(c.typed);
        GetRecordingUiSink().Clear();
        m_answer = [&](CDialog& d) {
            d.SetDlgItemText(1711, c.typed);
            Click(d, IDOK);
        };
        Manage([](CSelfDataManageDlg& d) {
            Select(d, {1});
            Click(d, IDC_SDM_DEFINE);
            // The manager is left with Cancel, and the new name still stands: the definition takes
            // effect when its own dialog is accepted.
            d.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(Boxes(), c.shown);
        EXPECT_EQ(set.m_strName, c.kept);
        EXPECT_EQ(set.m_pFormula, m_ma);
        // The path follows the current name, so this finds the file at the old place after the
        // refusal and at the new one after the rename.
        EXPECT_TRUE(CFile::Exists(set.GetFilePath(m_stks[0].get())));
    }
    EXPECT_FALSE(CFile::Exists(oldFolder));
    // The file was moved with its contents, as its one point still reads back under the new name.
    EXPECT_EQ(StoredPoints(set, m_stks[0]), (std::vector<std::pair<time32_t, float>>{{Local(20240102, 0), 1.0f}}));
}

TEST_F(SelfDataDialogs, SystemSeriesRefuseDefinitionAndEditing)
{
    // The name starts with the prefix that the new-set dialog refuses.
    MakeSet("Sys_2330", CSelfDataDefine::kSeries).m_strDescription = "系統數據";
    Manage([](CSelfDataManageDlg& d) {
        Select(d, {0});
        Click(d, IDC_SDM_DEFINE);
        Click(d, IDC_SDM_EDIT);
        d.EndDialog(IDCANCEL);
    });
    // One message for each click, in the same words, although the second click was for editing the
    // values.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"系統數據不能更改定義", "系統數據不能更改定義"}));
}

TEST_F(SelfDataDialogs, HidingSystemSetsMovesAmongTheListedOnes)
{
    for (const char* name : {"Sys_a", "b", "Sys_c", "d"}) MakeSet(name, CSelfDataDefine::kSeries);
    Manage([](CSelfDataManageDlg& d) {
        Toggle(d, IDC_SDM_HIDE_SYSTEM);
        // Only b and d stay listed, and the numbers in front of the names count the listed rows,
        // so d is shown as 2 although it is fourth in the whole list.
        ASSERT_EQ(d.Shown().size(), 2u);
        EXPECT_EQ(d.CellText(1, 0), "2.d");
        Select(d, {1});
        // Trades places with the row listed above it, b, and not with the hidden Sys_c that comes
        // directly before it in the whole list. The selection moves along to row 0.
        Click(d, IDC_SDM_UP);
        EXPECT_EQ(Selected(List(d)), std::vector<int>{0});
        EXPECT_EQ(d.CellText(0, 0), "1.d");
        Click(d, IDC_SDM_UP);  // the first row stays
        d.EndDialog(IDCANCEL);
    });
    // b and d have changed places, while the hidden sets kept the first and third positions.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Sys_a", "d", "Sys_c", "b"}));
}

TEST_F(SelfDataDialogs, ExportWithTheEndBeforeTheStartWritesNothing)
{
    MakeSet("序列", CSelfDataDefine::kSeries);
    int fileDialogs = 0;
    // Counts any dialog that the export opens. The range has to be refused before the user is
    // asked for a file, so the count must stay 0.
    m_answer = [&](CDialog& d) {
        ++fileDialogs;
        d.EndDialog(IDCANCEL);
    };
    Manage([](CSelfDataManageDlg& d) {
        Select(d, {0});
        // The two dates can be set only while the range box is checked.
        Toggle(d, IDC_SDM_RANGE);
        EXPECT_TRUE(d.GetDlgItem(IDC_SDM_TO)->IsWindowEnabled());
        SetPickerDate(d, IDC_SDM_FROM, 20240105);
        // One day before the start, the smallest range in whole days that is the wrong way round.
        SetPickerDate(d, IDC_SDM_TO, 20240104);
        Click(d, IDC_SDM_EXPORT);
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(Boxes(), std::vector<std::string>{"終了時間不允許小於起始時間"});
    EXPECT_EQ(fileDialogs, 0);
}

TEST_F(SelfDataDialogs, AddingForASecurityThatHasAValueReplacesItAndSelectsIt)
{
    CSelfDataDefine& set = MakeSet("數值", CSelfDataDefine::kNumber);
    // Entered out of order on purpose and sorted next; the stored result lists TW1101 before
    // TW2330.
    set.m_aNumbers = {{m_stks[1], 2.0f}, {m_stks[0], 1.0f}};
    set.SortByStock();
    ASSERT_TRUE(set.SaveData(nullptr));
    AnswerInput("TW2330", 0, "5");
    Edit(set, [&](CSelfDataEditDlg& d) {
        Click(d, IDC_SDE_ADD);
        EXPECT_EQ(d.GetList().GetItemCount(), 2);
        // The position of an entry in the set is also its row in the list.
        const int row = set.FindEntry(*m_stks[0]);
        EXPECT_EQ(Selected(d.GetList()), std::vector<int>{row});
        // Values are shown with four decimals, so the 5 that was typed reads 5.0000.
        EXPECT_EQ(d.GetList().GetItemText(row, 1), "5.0000");
        Click(d, IDOK);
    });
    EXPECT_EQ(StoredNumbers(set), (std::vector<std::pair<std::string, float>>{{"TW1101", 2.0f}, {"TW2330", 5.0f}}));
}

TEST_F(SelfDataDialogs, AddingADatedValueReplacesOnlyTheMidnightRecord)
{
    CSelfDataDefine& set = MakeSet("序列", CSelfDataDefine::kSeries);
    set.SetSeriesValue(Local(20240102, 0), 1.0f, true, false);
    // The second argument of Local is the hour, so this record lies at ten o'clock and not at
    // midnight.
    set.SetSeriesValue(Local(20240103, 10), 2.0f, true, false);
    ASSERT_TRUE(set.SaveData(nullptr));
    Edit(set, [&](CSelfDataEditDlg& d) {
        // A value added by date is stored at midnight. January 2 has a midnight record, which
        // becomes 7. January 3 has only the one of ten o'clock, so 8 becomes a new record before
        // it: three rows in all, with the new one in row 1.
        AnswerInput("", 20240102, "7");
        Click(d, IDC_SDE_ADD);
        AnswerInput("", 20240103, "8");
        Click(d, IDC_SDE_ADD);
        EXPECT_EQ(d.GetList().GetItemCount(), 3);
        EXPECT_EQ(Selected(d.GetList()), std::vector<int>{1});
        EXPECT_EQ(d.GetList().GetItemText(1, 0), "2024-01-03");
        Click(d, IDOK);
    });
    EXPECT_EQ(StoredPoints(set), (std::vector<std::pair<time32_t, float>>{
                                     {Local(20240102, 0), 7.0f}, {Local(20240103, 0), 8.0f}, {Local(20240103, 10), 2.0f}}));
}

TEST_F(SelfDataDialogs, EditingANumberToTheSameValueWritesNothing)
{
    CSelfDataDefine& set = MakeSet("數值", CSelfDataDefine::kNumber);
    set.m_aNumbers = {{m_stks[0], 1.5f}};
    ASSERT_TRUE(set.SaveData(nullptr));
    const std::string path = set.GetFilePath(nullptr);
    Edit(set, [&](CSelfDataEditDlg& d) {
        CFile::Remove(path);  // loaded: a write would bring it back
        // 1.5 has an exact float value, so the typed text gives the very number that is stored and
        // the edit counts as no change.
        d.GetList().BeginCellEdit(0, 1)->SetWindowText("1.5");
        // Passing false ends the edit and takes the typed text, as the switching test shows, where
        // the same call marks the dialog changed. Here it must not.
        d.GetList().GetCellEditor()->End(false);
        EXPECT_FALSE(d.IsChanged());
        Click(d, IDOK);
    });
    EXPECT_FALSE(CFile::Exists(path));
}

TEST_F(SelfDataDialogs, SwitchingSecuritiesSavesTheEditedSeriesFirst)
{
    CSelfDataDefine& set = MakeSet("逐股", CSelfDataDefine::kStkSeries);
    set.SetSeriesValue(Local(20240102, 0), 1.0f, true, false);
    ASSERT_TRUE(set.SaveData(m_stks[0]));
    // The security whose series the editor opens with; it also appears in the window title.
    set.m_spCurStk = m_stks[0];
    Edit(set, [&](CSelfDataEditDlg& d) {
        EXPECT_EQ(d.GetWindowText(), "自定義數據 - 逐股 [ TW2330 - 股2330 ]");
        EXPECT_TRUE(Shown(d, IDC_SDE_CHOOSE_STOCK));
        d.GetList().BeginCellEdit(0, 1)->SetWindowText("9");
        d.GetList().GetCellEditor()->End(false);
        EXPECT_TRUE(d.IsChanged());
        // The edit is saved before the picker opens, so it is already on disk when the picker
        // gives no new security.
        Click(d, IDC_SDE_CHOOSE_STOCK);  // the picker is cancelled
        EXPECT_FALSE(d.IsChanged());
        // Leaving with Cancel makes sure that the 9 found in the file was written by the click
        // above and not on closing.
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(StoredPoints(set, m_stks[0]), (std::vector<std::pair<time32_t, float>>{{Local(20240102, 0), 9.0f}}));
}

TEST_F(SelfDataDialogs, AddingToAPerSecuritySeriesNeedsItsSecurity)
{
    // No current security is set, so the title has no brackets and there is no series that a value
    // could go into.
    CSelfDataDefine& set = MakeSet("逐股", CSelfDataDefine::kStkSeries);
    int inputs = 0;
    // Would run if the input dialog opened. The missing security has to be reported first, so the
    // count stays 0.
    m_answer = [&](CDialog& d) {
        ++inputs;
        d.EndDialog(IDCANCEL);
    };
    Edit(set, [](CSelfDataEditDlg& d) {
        EXPECT_EQ(d.GetWindowText(), "自定義數據 - 逐股");
        Click(d, IDC_SDE_ADD);
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(Boxes(), std::vector<std::string>{"請選擇股票"});
    EXPECT_EQ(inputs, 0);
}

TEST_F(SelfDataDialogs, InputDialogChecksTheLabelAndHidesItInDateMode)
{
    CSelfDataInputDlg bySecurity(false);
    const INT_PTR result = Run(bySecurity, [](CDialog& d) {
        EXPECT_EQ(Text(d, IDC_SDI_CAPTION), "股票");
        EXPECT_FALSE(Shown(d, IDC_SDI_DATE));
        // No security has this label, so OK is refused and the dialog stays open. The same run
        // then corrects the label and is accepted.
        d.SetDlgItemText(IDC_SDI_LABEL, "TW9999");
        d.SetDlgItemText(IDC_SDI_VALUE, "1");
        Click(d, IDOK);
        EXPECT_EQ(Boxes(), std::vector<std::string>{"請輸入股票代碼"});
        d.SetDlgItemText(IDC_SDI_LABEL, "TW1101");
        Click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(bySecurity.GetStock(), m_stks[1]);

    // In date mode the label box and its picker button are hidden, and the date takes their place.
    CSelfDataInputDlg byDate(true);
    Run(byDate, [](CDialog& d) {
        EXPECT_EQ(Text(d, IDC_SDI_CAPTION), "日期");
        EXPECT_FALSE(Shown(d, IDC_SDI_LABEL));
        EXPECT_FALSE(Shown(d, IDC_SDI_PICK));
        SetPickerDate(d, IDC_SDI_DATE, 20240105);
        d.SetDlgItemText(IDC_SDI_VALUE, "3");
        Click(d, IDOK);
    });
    // The chosen day comes back as its midnight, the time at which the editor stores a dated
    // value.
    EXPECT_EQ(byDate.GetDate(), Local(20240105, 0));
    // The value is handed back as the text that was typed.
    EXPECT_EQ(byDate.GetValueText(), "3");
}

}  // namespace
