// The text data sources' manager as the user runs it: its buttons, with the review and the
// questions answered by the test, over company texts the test scripts.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "DialogAnswers.h"
#include "app/tests/FakeWindowOpeners.h"
#include "datamanager/TxtDataManage.h"
#include "datamanager/TxtDataManageEntry.h"
#include "datamanager/dialogs/SelfDataEditDlg.h"
#include "datamanager/dialogs/TxtDataDefineDlg.h"
#include "datamanager/dialogs/TxtDataManageDlg.h"
#include "datamanager/tests/PackageInstallerFixture.h"
#include "datamanager/tests/SelfDataFixture.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListCtrlDefs.h"
#include "res/SelfDataDialogRes.h"
#include "res/TxtDataDialogRes.h"

using dlgtest::Click;
using dmtest::Boxes;

namespace {

// Presses the buttons of the text source manager and its editor and checks what reaches the sets,
// the finance values and the source file. The usual path is AddSource, Open, SelectAll and a click
// on collect: the dialog reads the company texts scripted in SetUp, shows the values in a modal
// review that the hook records and answers, and on OK stores them and broadcasts a reload. Sources
// live in the fixture's own list, but sets, text builder, modal hook and message box answer are
// process-wide and are reset in TearDown.
class CReloadCounter : public CFakeWindowOpeners {
public:
    void BroadcastReload(bool, const StkHandle&) override { ++reloads; }
    int reloads = 0;
};

class TxtDataDialogs : public SelfDataFixture {
protected:
    void SetUp() override
    {
        SelfDataFixture::SetUp();
        // The sets and the source list are kept in different folders, both given by the base
        // fixture, so its SetUp has to run first.
        GetSelfDataManage().SetFolder(Folder());
        m_sources.SetFolder(UserFolder());
        // Only 2330 and 1101 have a text; for other codes the builder clears the text and returns
        // false. A collection over them therefore yields two rows.
        m_previous = SetCompanyTextBuilder([](const StkHandle& stk, std::string& text) {
            const std::map<std::string, std::string> texts = {{"2330", "每股盈餘 3.25 元"}, {"1101", "每股盈餘 1,200"}};
            auto found = texts.find(stk->GetCode());
            text = found != texts.end() ? found->second : std::string();
            return found != texts.end();
        });
        CDialog::SetModalHook([this](CDialog& shown) {
            // Counted before the class check, so a modal dialog of another kind also shows up in
            // m_reviews.
            ++m_reviews;
            auto* review = dynamic_cast<CSelfDataEditDlg*>(&shown);
            // A failed ASSERT leaves only this lambda, not the test, and EndDialog is then not
            // reached.
            ASSERT_NE(review, nullptr);
            std::string caption;
            review->GetWindowText(caption);
            m_reviewCaption = caption;
            m_reviewRows = review->GetList().GetItemCount();
            // The values are copied out now because the review is gone once the click that opened
            // it returns.
            m_reviewSaveButton = dlgtest::Text(*review, IDOK);
            shown.EndDialog(m_reviewAnswer);
        });
    }
    void TearDown() override
    {
        // The dialog goes first, while the source list, the folders and the hook it may use on
        // closing are still in place.
        m_dialog.reset();
        CDialog::SetModalHook({});
        SetCompanyTextBuilder(m_previous);
        GetSelfDataManage().DeleteAll();
        GetRecordingUiSink().SetMessageBoxAnswer(0);
        SelfDataFixture::TearDown();
    }
    // Returns the added source so that a test can set further fields. Nothing here tells an open
    // dialog about the addition, so the tests call it before Open.
    CTxtDataDefine* AddSource(const std::string& series, int target = CTxtDataDefine::kToSelfData)
    {
        auto* source = new CTxtDataDefine;
        source->m_strName = "EPS";
        source->m_strKeyword = "每股盈餘";
        source->m_strSeriesName = series;
        source->m_nTarget = target;
        m_sources.Add(source);
        return source;
    }
    CTxtDataManageDlg& Open()
    {
        m_dialog = std::make_unique<CTxtDataManageDlg>(m_sources, nullptr);
        // EXPECT rather than ASSERT, because an ASSERT needs a function returning void and this
        // one returns the dialog.
        EXPECT_TRUE(m_dialog->CreateModeless(FALSE));
        return *m_dialog;
    }
    // Needs Open to have run. On an empty list it does nothing.
    void SelectAll()
    {
        CListCtrl& list = m_dialog->GetList();
        for (int i = 0; i < list.GetItemCount(); ++i) list.SetItemState(i, LVIS_SELECTED, LVIS_SELECTED);
    }
    // Keyed by label, so comparisons do not depend on the order of the records. Two records of one
    // security would collapse into the later one.
    std::map<std::string, float> Stored(const CSelfDataDefine& set)
    {
        std::map<std::string, float> stored;
        for (const auto& [label, value] : StoredNumbers(set)) stored[label] = value;
        return stored;
    }

    CTxtDataManage m_sources;
    // Declared after m_sources, so it is destroyed before the list it was opened on even if
    // TearDown did not reset it.
    std::unique_ptr<CTxtDataManageDlg> m_dialog;
    CompanyTextBuilder m_previous;
    // Being constructed is enough for it to receive the broadcasts; no test registers it.
    CReloadCounter m_views;
    int m_reviewAnswer = IDOK;
    int m_reviews = 0;
    // Minus one tells a review that was not shown from one shown with no rows.
    int m_reviewRows = -1;
    std::string m_reviewCaption;
    std::string m_reviewSaveButton;
};

TEST_F(TxtDataDialogs, CollectsReviewsAndStoresIntoTheSet)
{
    CSelfDataDefine* set = GetSelfDataManage().CreateSet("EPS", CSelfDataDefine::kNumber);
    ASSERT_NE(set, nullptr);
    AddSource("EPS");
    CTxtDataManageDlg& dialog = Open();
    EXPECT_EQ(dialog.GetList().GetItemCount(), 1);
    SelectAll();
    // Cancel runs first, on the same dialog and selection. Only then do the missing file and the
    // reload count of 0 prove that cancelling stores nothing, and the final count of 1 belong to
    // OK alone.
    for (int answer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(answer);
        m_reviewAnswer = answer;
        Click(dialog, IDC_TDM_COLLECT);
        EXPECT_EQ(m_reviewRows, 2);
        EXPECT_EQ(m_reviewCaption, "自定義數據 - EPS");
        EXPECT_EQ(m_reviewSaveButton, "存檔");
        if (answer == IDCANCEL) {
            EXPECT_FALSE(std::filesystem::exists(set->GetFilePath(nullptr))) << "a cancelled review stores nothing";
            EXPECT_EQ(m_views.reloads, 0);
        }
    }
    // The number ends before the unit, and the comma in 1,200 is read as a thousands separator.
    // Both values are exact in a float, so plain equality is enough.
    EXPECT_EQ(Stored(*set), (std::map<std::string, float>{{"TW2330", 3.25f}, {"TW1101", 1200}}));
    EXPECT_EQ(m_views.reloads, 1);
}

TEST_F(TxtDataDialogs, AutoSaveStoresWithoutTheReview)
{
    CSelfDataDefine* set = GetSelfDataManage().CreateSet("EPS", CSelfDataDefine::kNumber);
    AddSource("EPS");
    CTxtDataManageDlg& dialog = Open();
    SelectAll();
    dialog.CheckDlgButton(IDC_TDM_AUTO_SAVE, BST_CHECKED);
    Click(dialog, IDC_TDM_COLLECT);
    EXPECT_EQ(m_reviews, 0);
    EXPECT_EQ(Stored(*set).size(), 2u);
}

TEST_F(TxtDataDialogs, ASourceWhoseSetIsGoneIsNotCollected)
{
    // No set of this name is created, which is the same state as a set deleted after the source
    // was defined.
    AddSource("已刪除");
    CTxtDataManageDlg& dialog = Open();
    SelectAll();
    GetRecordingUiSink().Clear();
    Click(dialog, IDC_TDM_COLLECT);
    EXPECT_EQ(m_reviews, 0);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"自定義數據[已刪除]不存在"});
}

TEST_F(TxtDataDialogs, AFinanceSourceNeedsNoSet)
{
    // The empty series name is deliberate: the values go to a finance field and no set is looked
    // up.
    AddSource("", CTxtDataDefine::kToFinance)->m_nFinanceField = 32;
    CTxtDataManageDlg& dialog = Open();
    SelectAll();
    Click(dialog, IDC_TDM_COLLECT);
    EXPECT_EQ(m_reviews, 1);
    // EPS can only be the source's own name here, since its series name is empty.
    EXPECT_EQ(m_reviewCaption, "F10數據採集 - EPS") << "no set receives the values";
    // The source's field 32 is read back as finance value 33; the two numberings differ by one.
    EXPECT_FLOAT_EQ(Stk("2330")->GetFinanceValue(33), 3.25f);
}

TEST_F(TxtDataDialogs, RemovingTheLastAndClosingWritesAnEmptyFile)
{
    AddSource("EPS");
    CTxtDataManageDlg& dialog = Open();
    SelectAll();
    // Answers the question asked before the removal.
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    Click(dialog, IDC_TDM_REMOVE);
    EXPECT_EQ(dialog.GetList().GetItemCount(), 0);
    // The removal has so far changed only the list in memory. The file is written when the dialog
    // closes, in the next step.
    EXPECT_FALSE(std::filesystem::exists(m_sources.GetFilePath())) << "saved on closing";
    dialog.DestroyModeless();
    std::string empty;
    // An empty list still produces a file: these three values in this order, the last one zero,
    // and no source after them.
    Put<int>(empty, -72);
    Put<UINT>(empty, 0x200);
    Put<int>(empty, 0);
    EXPECT_EQ(ReadBytes(m_sources.GetFilePath()), empty);
}

TEST_F(TxtDataDialogs, AddAndModifyLeaveAnOpenEditorAlone)
{
    AddSource("EPS");
    CTxtDataManageDlg& dialog = Open();
    GetRecordingUiSink().Clear();
    // Nothing is selected yet, so modify only asks for a selection and opens no editor.
    Click(dialog, IDC_TDM_MODIFY);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"請現在列表中選擇你要修改的項"});
    Click(dialog, IDC_TDM_ADD);
    ASSERT_NE(dialog.GetEditor(), nullptr);
    CTxtDataDefine* adding = dialog.GetEditor()->GetDefine();
    EXPECT_TRUE(dialog.GetEditor()->IsNew());
    Click(dialog, IDC_TDM_ADD);
    // Selecting matters here: without it the next modify would stop at the missing selection and
    // prove nothing about the open editor.
    SelectAll();
    Click(dialog, IDC_TDM_MODIFY);
    EXPECT_EQ(dialog.GetEditor()->GetDefine(), adding) << "the open editor keeps its source";
    EXPECT_TRUE(dialog.GetEditor()->IsNew());
}

TEST_F(TxtDataDialogs, TheEditorsOkAppendsAndCancelDrops)
{
    GetSelfDataManage().CreateSet("EPS", CSelfDataDefine::kNumber);
    CTxtDataManageDlg& dialog = Open();
    // Cancel comes first, so the single source counted at the end shows that its pass added none.
    for (int button : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(button);
        Click(dialog, IDC_TDM_ADD);
        // Fetched anew in each pass, because the click on add opens another editor.
        CTxtDataDefineDlg& editor = *dialog.GetEditor();
        editor.SetDlgItemText(IDC_TDD_NAME, "每股盈餘");
        editor.SetDlgItemText(IDC_TDD_KEYWORD, "每股盈餘");
        editor.SendMessage(WM_COMMAND, button);
        ::DispatchWaitingMessages();
        // Reads the editor object after its window is gone, so the manager has to keep the object
        // alive beyond the window.
        EXPECT_EQ(editor.GetSafeHwnd(), nullptr) << "the manager destroys the window";
    }
    ASSERT_EQ(m_sources.GetSize(), 1);
    EXPECT_EQ(m_sources.GetItem(0)->m_strName, "每股盈餘");
    EXPECT_EQ(m_sources.GetItem(0)->m_strSeriesName, "EPS") << "the one set offered";
    EXPECT_EQ(dialog.GetList().GetItemCount(), 1);
}

TEST_F(TxtDataDialogs, TheEditorChecksItsFields)
{
    // A null message marks valid input. No set exists in this test, so the first two rows lack a
    // set as well; their messages show that keyword and name are checked before the set.
    const struct {
        const char* name;
        const char* keyword;
        int target;
        const char* message;
    } table[] = {
        {"EPS", "", CTxtDataDefine::kToSelfData, "請輸入關鍵字"},
        {"", "每股盈餘", CTxtDataDefine::kToSelfData, "請輸入名稱"},
        {"EPS", "每股盈餘", CTxtDataDefine::kToSelfData, "請選擇自定義數據名稱"},
        {"EPS", "每股盈餘", CTxtDataDefine::kToFinance, nullptr},
    };
    CTxtDataManageDlg& dialog = Open();
    for (const auto& c : table) {
        SCOPED_TRACE(c.message != nullptr ? c.message : "valid");
        Click(dialog, IDC_TDM_ADD);
        CTxtDataDefineDlg& editor = *dialog.GetEditor();
        editor.SetDlgItemText(IDC_TDD_NAME, c.name);
        editor.SetDlgItemText(IDC_TDD_KEYWORD, c.keyword);
        editor.CheckRadioButton(IDC_TDD_TO_SELF_DATA, IDC_TDD_TO_FINANCE,
                                c.target == CTxtDataDefine::kToFinance ? IDC_TDD_TO_FINANCE : IDC_TDD_TO_SELF_DATA);
        // Setting the radio mark does not run the button's handler, so the click follows to let
        // the editor adapt to the target.
        Click(editor, c.target == CTxtDataDefine::kToFinance ? IDC_TDD_TO_FINANCE : IDC_TDD_TO_SELF_DATA);
        // Cleared after the click, so the boxes compared below come from Validate alone.
        GetRecordingUiSink().Clear();
        EXPECT_EQ(editor.Validate(), c.message == nullptr);
        if (c.message != nullptr) EXPECT_EQ(Boxes(), std::vector<std::string>{c.message});
        // The editor must be closed before the next row, because add leaves an open one as it is.
        editor.SendMessage(WM_COMMAND, IDCANCEL);
        ::DispatchWaitingMessages();
    }
}

TEST_F(TxtDataDialogs, TheTargetDecidesTheValueType)
{
    // Created before the editor opens, so that its series is the one selected from the start. Its
    // kind, text, then fixes the value type.
    GetSelfDataManage().CreateSet("董事長", CSelfDataDefine::kText);
    CTxtDataManageDlg& dialog = Open();
    Click(dialog, IDC_TDM_ADD);
    CTxtDataDefineDlg& editor = *dialog.GetEditor();
    auto* type = static_cast<CComboBox*>(editor.GetDlgItem(IDC_TDD_VALUE_TYPE));
    std::string shown;
    type->GetLBText(type->GetCurSel(), shown);
    EXPECT_EQ(shown, "字符串") << "a text set's series";
    EXPECT_FALSE(editor.GetDlgItem(IDC_TDD_MULTIPLIER)->IsWindowVisible());
    editor.CheckRadioButton(IDC_TDD_TO_SELF_DATA, IDC_TDD_TO_FINANCE, IDC_TDD_TO_FINANCE);
    Click(editor, IDC_TDD_TO_FINANCE);
    // Choosing finance replaces the text type with the number type, and the multiplier, hidden for
    // text, appears.
    EXPECT_EQ(type->GetCurSel(), CTxtDataDefine::kNumber);
    EXPECT_TRUE(editor.GetDlgItem(IDC_TDD_MULTIPLIER)->IsWindowVisible());
}

TEST_F(TxtDataDialogs, TestRunsOnTheCompanyTextViewsText)
{
    // Three decimals show the rounding: 3.256 is displayed as 3.26. The keyword starts at byte 13,
    // after four characters of three bytes each and the line break.
    const std::string text = "基本資料\n每股盈餘 3.256 元";
    size_t selectedAt = 0, selectedBytes = 0;
    int nexts = 0;
    tagCOMPANY_TEXT_VIEW scripted;
    scripted.shownText = [&](std::string& shown) {
        shown = text;
        return true;
    };
    scripted.select = [&](size_t at, size_t bytes) {
        selectedAt = at;
        selectedBytes = bytes;
    };
    // Only counts. The shown text stays the same, so the test after it finds the same value again.
    scripted.showNext = [&] { ++nexts; };
    CTxtDataManageDlg& dialog = Open();
    Click(dialog, IDC_TDM_ADD);
    CTxtDataDefineDlg& editor = *dialog.GetEditor();
    editor.SetDlgItemText(IDC_TDD_NAME, "EPS");
    editor.SetDlgItemText(IDC_TDD_KEYWORD, "每股盈餘");
    editor.CheckRadioButton(IDC_TDD_TO_SELF_DATA, IDC_TDD_TO_FINANCE, IDC_TDD_TO_FINANCE);
    Click(editor, IDC_TDD_TO_FINANCE);

    // A view with none of its functions set stands for no open view. The one installed before is
    // kept to be put back.
    const tagCOMPANY_TEXT_VIEW previous = SetCompanyTextView({});
    Click(editor, IDC_TDD_TEST);
    EXPECT_EQ(dlgtest::Text(editor, IDC_TDD_RESULT), "未尋找到") << "no view is open";
    Click(editor, IDC_TDD_TEST_NEXT);
    EXPECT_EQ(nexts, 0);

    SetCompanyTextView(scripted);
    Click(editor, IDC_TDD_TEST);
    EXPECT_EQ(dlgtest::Text(editor, IDC_TDD_RESULT), "3.26");
    EXPECT_EQ(selectedAt, text.find("每股盈餘"));
    EXPECT_EQ(nexts, 0) << "the same security's text";
    // Reset so that the selection checked below must come from the second search.
    selectedAt = selectedBytes = 0;
    Click(editor, IDC_TDD_TEST_NEXT);
    // Put back before the checks, since the scripted functions refer to this test's local
    // variables.
    SetCompanyTextView(previous);
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(dlgtest::Text(editor, IDC_TDD_RESULT), "3.26");
    EXPECT_EQ(selectedAt, text.find("每股盈餘"));
    // Offset and length are in bytes: the four characters of the keyword count as 12.
    EXPECT_EQ(selectedBytes, std::string("每股盈餘").size());
}

TEST_F(TxtDataDialogs, OpensFromTheCompanyTextViewsEntry)
{
    // Asks only whether an opener is installed; it is not called here.
    ASSERT_TRUE(GetTxtDataManageOpener()) << "the registration installs it";
}

}  // namespace
