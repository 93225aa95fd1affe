// The extended data's definition dialog and managers as the user runs them: the controls'
// messages, the questions answered through the recording sink, and the manager's actions
// recorded (the definition dialog answered by the test, the computations, the removal of the
// files and the reload).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "DialogAnswers.h"
#include "datamanager/dialogs/ExtDataDefineDlg.h"
#include "datamanager/dialogs/ExtDataManageDlg.h"
#include "datamanager/tests/ExtDataFixture.h"
#include "formulas/editor/FmlHxtjDlg.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/WindowGrab.h"
#include "res/ExtDataDialogRes.h"
#include "res/FormulaDialogRes.h"

using dlgtest::Click;
using dmtest::Boxes;
using dmtest::RunAnswered;
using dmtest::Shown;
using dlgtest::Text;

namespace {

// Reads the rows from the top down, so a comparison checks their order as well as their texts. The
// cast is unchecked: id must name a combo box that exists in d.
std::vector<std::string> ComboTexts(CDialog& d, int id)
{
    auto* combo = static_cast<CComboBox*>(d.GetDlgItem(id));
    std::vector<std::string> texts;
    for (int i = 0; i < combo->GetCount(); ++i) {
        std::string text;
        combo->GetLBText(i, text);
        texts.push_back(text);
    }
    return texts;
}

int ComboSel(CDialog& d, int id) { return static_cast<CComboBox*>(d.GetDlgItem(id))->GetCurSel(); }

// Fixture with two ways in: Define runs the definition dialog on a single item, Manage runs the
// manager on m_set with recording actions in place of the real ones. Both go through Run, which
// hands the test's work to the modal dialog, and the tests then compare what was recorded in the
// m_ vectors and in the sink.
class ExtDataDialogs : public ExtDataFixture {
protected:
    // The base comes first because m_store is its member. The sink is cleared last, so messages
    // from the preparation do not count among the boxes a test expects.
    void SetUp() override
    {
        ExtDataFixture::SetUp();
        m_store->CreateSystemTypes();
        m_store->LoadSystemBlocks();
        GetRecordingUiSink().Clear();
    }
    // The modal hook is static on CDialog and the sink is shared, so both outlive the fixture. A
    // hook left in place could run in a later test's dialog with captures that no longer exist.
    void TearDown() override
    {
        CDialog::SetModalHook({});
        GetRecordingUiSink().SetMessageBoxAnswer(0);
    }
    INT_PTR Run(CDialog& dialog, const std::function<void(CDialog&)>& work)
    {
        return RunAnswered(dialog, work, m_answer);
    }
    // An item of the set on the MA formula: its name, kind and exclusion flags.
    CExtDataDefine Item(const std::string& name, int kind, UINT exclude = 0)
    {
        CExtDataDefine item;
        Fill(item, name, kind, exclude);
        return item;
    }
    // Works on an existing item, so that the items m_set already holds can be given content in
    // place. Slot, method and blocks keep whatever value they had. The formula and the count of 2
    // are what the distribution test later looks for in the window's condition.
    void Fill(CExtDataDefine& item, const std::string& name, int kind, UINT exclude = 0)
    {
        item.m_strName = name;
        item.m_nKind = kind;
        item.m_pFormula = m_ma;
        item.m_nParamCount = 2;
        item.m_dwExclude = exclude;
    }
    // One full round of the definition dialog: the modes are set, the item is loaded with
    // Exchange(item, false), the work runs, and Exchange(item, true) writes back. The work has to
    // end the dialog with the result the test means, since that result decides about the
    // write-back.
    INT_PTR Define(CExtDataDefine& item, bool extended, const std::function<void(CDialog&)>& work,
                   bool removeLink = false)
    {
        CExtDataDefineDlg dialog;
        dialog.SetExtendedMode(extended);
        dialog.SetRemoveLink(removeLink);
        dialog.Exchange(item, false);
        const INT_PTR result = Run(dialog, work);
        // A cancelled dialog never reaches the item, so callers can compare it with its state
        // before the run.
        if (result == IDOK)
            dialog.Exchange(item, true);
        return result;
    }
    // Fills the set with horizontal items behind the fixed ones. Call it once, on a set that holds
    // just the fixed items, because the count is assigned and not added to.
    void AddStatItems(int n)
    {
        for (int i = 0; i < n; ++i) {
            auto* item = new CExtDataDefine;
            item->m_nKind = CExtDataDefine::kHorizontal;
            item->m_strName = "統計" + std::to_string(i);
            // Add returns the index in the whole set, while a slot counts from the first item
            // after the fixed ones: index kFixedCount gives slot 0, index kFixedCount + 1 gives
            // slot 1.
            item->m_nSlot = m_set.Add(item) - CExtDataManage::kFixedCount;
        }
        m_set.m_nStatCount = n;
    }

    // Replaces what the manager would start by recorders. The lambdas capture this, so the fixture
    // must outlive the dialog they are given to. The edit action returns m_editOk as if the user
    // had confirmed or cancelled, while compute and input report success.
    tagEXTDATA_ACTIONS Actions()
    {
        tagEXTDATA_ACTIONS actions;
        actions.edit = [this](CExtDataDefine& item, bool extended) {
            m_edited.push_back(item.m_strName);
            m_editedExtended = extended;
            return m_editOk;
        };
        actions.compute = [this](CExtDataDefine& item) {
            // The address is kept, not a copy, so a test can tell which item of the set was
            // computed.
            m_computed.push_back(&item);
            return true;
        };
        actions.resetFiles = [this] {
            m_events.push_back("reset");
        };
        actions.reload = [this] {
            m_events.push_back("reload");
        };
        actions.input = [this](const std::string& prompt, std::string& text) {
            // Recorded before the text is overwritten, so the entry holds the value the manager
            // offered, for example "系統保留數據個數|0".
            m_prompts.push_back(prompt + "|" + text);
            text = m_input;
            return true;
        };
        return actions;
    }
    // The work receives the captured manager instead of the hook's CDialog&, which gives it access
    // to Model() without a cast.
    INT_PTR Manage(bool extended, const std::function<void(CExtDataManageDlg&)>& work)
    {
        CExtDataManageDlg dialog(m_set, extended, Actions());
        return Run(dialog, [&](CDialog&) { work(dialog); });
    }
    static CListCtrl& List(CDialog& d) { return *static_cast<CListCtrl*>(d.GetDlgItem(IDC_EXTM_LIST)); }
    // Adds rows to the selection and leaves the others as they are. To move from one row to
    // another, the first has to be deselected separately.
    static void Select(CDialog& d, std::vector<int> rows)
    {
        for (const int row : rows) List(d).SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    }
    // Counts computations that follow the set's order without a gap, since n is both the count and
    // the offset of the next expected item. With from = 3 the first match must be item 3, the next
    // item 4; an item out of turn adds nothing. A result equal to m_computed.size() therefore
    // proves both the order and the range.
    int FixedComputedCount(int from) const
    {
        int n = 0;
        for (const CExtDataDefine* item : m_computed) n += item == m_set.GetItem(from + n) ? 1 : 0;
        return n;
    }

    std::function<void(CDialog&)> m_answer;
    std::vector<std::string> m_edited;
    bool m_editedExtended = false;
    // The result of the edit action; false plays a user who cancels the definition dialog.
    bool m_editOk = true;
    // Items of m_set, not owned here.
    std::vector<CExtDataDefine*> m_computed;
    std::vector<std::string> m_events;
    std::vector<std::string> m_prompts;
    std::string m_input;
};

TEST_F(ExtDataDialogs, HorizontalPageOffersTheStatisticsMethodsWithoutRanking)
{
    CExtDataDefine item = Item("統計", CExtDataDefine::kHorizontal);
    item.m_nMethod = 4;
    Define(item, false, [](CDialog& d) {
        EXPECT_EQ(ComboTexts(d, IDC_EXTD_METHOD), (std::vector<std::string>{"算術累加總和", "算術平均", "流通股加權平均",
                                                                          "總股本加權平均", "最大值", "最小值"}));
        // The stored method is used as a row index from 0, so 4 is the fifth row, 最大值.
        EXPECT_EQ(ComboSel(d, IDC_EXTD_METHOD), 4);
        EXPECT_EQ(Text(d, IDC_EXTD_METHOD_LABEL), "橫向統計方法");
        // Relies on the resource header giving this button the id that directly follows
        // IDC_EXTD_NO_DATA.
        EXPECT_EQ(Text(d, IDC_EXTD_NO_DATA + 1), "不統計");
        EXPECT_FALSE(Shown(d, IDC_EXTD_RANKING));
        EXPECT_FALSE(Shown(d, IDC_EXTD_DEFAULT));
        EXPECT_TRUE(Shown(d, IDC_EXTD_DISTRIBUTION));
        EXPECT_EQ(d.GetWindowText(), "橫向統計數據定義");
        d.EndDialog(IDCANCEL);
    });
}

// The same combo box serves two meanings: three ex-rights treatments while ranking is off, two
// ways of sorting while it is on. Each click on the box exchanges the label, the rows and the
// selection together.
TEST_F(ExtDataDialogs, ExtendedPageRelabelsTheMethodByTheRankingBox)
{
    CExtDataDefine item = Item("擴展", CExtDataDefine::kFixed);
    item.m_nMethod = 2;
    Define(item, true, [](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "擴展數據定義");
        EXPECT_FALSE(Shown(d, IDC_EXTD_DISTRIBUTION));
        EXPECT_TRUE(Shown(d, IDC_EXTD_RANKING));
        EXPECT_EQ(Text(d, IDC_EXTD_METHOD_LABEL), "使用時除權處理方法");
        EXPECT_EQ(ComboTexts(d, IDC_EXTD_METHOD),
                  (std::vector<std::string>{"不處理", "與股價處理方法相同", "與成交量處理方法相同"}));
        EXPECT_EQ(ComboSel(d, IDC_EXTD_METHOD), 2);
        // Turns ranking on. The selected row 2 has no counterpart in the two-row list, so the
        // selection is expected on row 0.
        Click(d, IDC_EXTD_RANKING);
        EXPECT_EQ(Text(d, IDC_EXTD_METHOD_LABEL), "數據排序方法");
        EXPECT_EQ(ComboTexts(d, IDC_EXTD_METHOD), (std::vector<std::string>{"0-N自然排序", "0-1000歸一化排序"}));
        EXPECT_EQ(ComboSel(d, IDC_EXTD_METHOD), 0);
        Click(d, IDC_EXTD_RANKING);
        EXPECT_EQ(ComboTexts(d, IDC_EXTD_METHOD).size(), 3u);
        // Turning ranking off brings back the three rows but not the item's method 2; row 0 stays
        // selected.
        EXPECT_EQ(ComboSel(d, IDC_EXTD_METHOD), 0);
        d.EndDialog(IDCANCEL);
    });
}

TEST_F(ExtDataDialogs, ItemWithoutBlocksShowsAnEmptyRangeAndTheDistributionUsesTheFirstBlock)
{
    CExtDataDefine item = Item("統計", CExtDataDefine::kHorizontal);
    const CStkType* system = m_store->GetSystemType();
    ASSERT_NE(system, nullptr);
    // With at least two blocks, index 1 may be read below and the last block is not block 0.
    ASSERT_GT(system->GetBlockCount(), 1);
    // The expected default is block 0, or block 1 when block 0 holds no securities.
    CStkBlock* first = system->GetBlock(0)->GetStkCount() > 0 ? system->GetBlock(0) : system->GetBlock(1);
    // Built here and not through Define, because DistributionBlock belongs to the concrete dialog
    // and is asked again after the run.
    CExtDataDefineDlg dialog;
    dialog.SetExtendedMode(false);
    dialog.Exchange(item, false);
    Run(dialog, [&](CDialog& d) {
        EXPECT_EQ(Text(d, IDC_EXTD_BLOCKS), "");
        EXPECT_EQ(dialog.DistributionBlock(), first);
        d.EndDialog(IDCANCEL);
    });
    CStkBlock* chosen = system->GetBlock(system->GetBlockCount() - 1);
    item.m_aBlocks = {chosen};
    // The modal run is over at this point, so the chosen block has to come from the exchanged item
    // and not from a control. The item's own block takes precedence over the default.
    dialog.Exchange(item, false);
    EXPECT_EQ(dialog.DistributionBlock(), chosen);
}

TEST_F(ExtDataDialogs, DistributionButtonOpensTheWindowOnTheItemsLine)
{
    CExtDataDefine item = Item("統計", CExtDataDefine::kHorizontal);
    Define(item, false, [](CDialog& d) {
        Click(d, IDC_EXTD_DISTRIBUTION);
        d.EndDialog(IDCANCEL);
    });
    // The distribution window is a shared instance that outlives the cancelled definition dialog,
    // so its condition can still be read here. The expected formula and the count of 2 are those
    // Fill put into the item.
    CFmlHxtjDlg* shown = CFmlHxtjDlg::GetInstance();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Condition().m_pFormula, m_ma);
    EXPECT_EQ(shown->Condition().m_nParamCount, 2);
    // Released by hand, otherwise the instance would stay around for the tests that follow.
    CFmlHxtjDlg::ReleaseInstance();
}

TEST_F(ExtDataDialogs, OkWithAnEmptyNameWarnsAndKeepsTheFocusOnTheName)
{
    CExtDataDefine item = Item("擴展", CExtDataDefine::kFixed);
    const INT_PTR result = Define(item, true, [](CDialog& d) {
        d.SetDlgItemText(IDC_EXTD_NAME, "");
        Click(d, IDOK);
        // The refused OK leaves the dialog open, which is why the same work can go on to enter a
        // name and press OK again.
        EXPECT_EQ(Boxes(), std::vector<std::string>{"名稱不可為空"});
        EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_EXTD_NAME));
        d.SetDlgItemText(IDC_EXTD_NAME, "新名");
        Click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(item.m_strName, "新名");
    // The formula was not touched in the dialog, so it must survive being loaded and written back.
    EXPECT_EQ(item.m_pFormula, m_ma);
}

TEST_F(ExtDataDialogs, StoringKeepsTheExclusionFlagsOnlyInTheExtendedMode)
{
    // The flags the item starts with, the two boxes as ticked before OK, and the flags expected in
    // the item afterwards.
    struct Case {
        bool extended;
        UINT held;
        bool excludeMax, excludeMin;
        UINT stored;
    };
    // In the extended mode the boxes have no effect: 3 stays 3 with both cleared, and 2 stays 2
    // with the maximum ticked. In the horizontal mode they replace the old flags, the maximum
    // counting 1 and the minimum 2: from 3, with just the minimum ticked, 2 is stored; with both
    // ticked, 0 becomes 3.
    for (const Case& c : {Case{true, 3, false, false, 3}, Case{true, 2, true, false, 2}, Case{false, 3, false, true, 2},
                          Case{false, 0, true, true, 3}}) {
        SCOPED_TRACE(::testing::Message() << c.extended << " " << c.held);
        CExtDataDefine item = Item("項", c.extended ? CExtDataDefine::kFixed : CExtDataDefine::kHorizontal, c.held);
        Define(item, c.extended, [&](CDialog& d) {
            d.CheckDlgButton(IDC_EXTD_EXCLUDE_MAX, c.excludeMax);
            d.CheckDlgButton(IDC_EXTD_EXCLUDE_MIN, c.excludeMin);
            Click(d, IDOK);
        });
        EXPECT_EQ(item.m_dwExclude, c.stored);
    }
}

TEST_F(ExtDataDialogs, RemovingTheLinkAfterYesClearsTheFormula)
{
    for (const int answer : {IDNO, IDYES}) {
        CExtDataDefine item = Item("連結", CExtDataDefine::kFixed);
        GetRecordingUiSink().SetMessageBoxAnswer(answer);
        const INT_PTR result = Define(
            item, true,
            [answer](CDialog& d) {
                EXPECT_TRUE(Shown(d, IDC_EXTD_REMOVE_LINK));
                Click(d, IDC_EXTD_REMOVE_LINK);
                // After No the definition dialog is still open and the test has to close it. After
                // Yes the removal closes it with IDOK, so Define writes the item back without its
                // formula but with its name.
                if (answer == IDNO)
                    d.EndDialog(IDCANCEL);
            },
            true);
        EXPECT_EQ(result, answer == IDYES ? IDOK : IDCANCEL);
        EXPECT_EQ(item.m_pFormula, answer == IDYES ? nullptr : m_ma);
        EXPECT_EQ(item.m_strName, "連結");
    }
}

TEST_F(ExtDataDialogs, NewHorizontalItemIsRefusedAt256)
{
    AddStatItems(256);
    Manage(false, [](CExtDataManageDlg& d) {
        Click(d, IDC_EXTM_ADD);
        d.EndDialog(IDOK);
    });
    EXPECT_EQ(Boxes(), std::vector<std::string>{"不能超過256個"});
    // The limit is checked before the definition dialog is asked for, so no edit is recorded and
    // the set keeps its size.
    EXPECT_TRUE(m_edited.empty());
    EXPECT_EQ(m_set.GetSize(), CExtDataManage::kFixedCount + 256);
}

TEST_F(ExtDataDialogs, NewHorizontalItemIsAppendedAndComputedAfterYes)
{
    // Two items occupy slots 0 and 1, so the new one gets slot 2, the index kFixedCount + 2 and
    // the proposed name 數據3, one more than the old count.
    AddStatItems(2);
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    Manage(false, [](CExtDataManageDlg& d) {
        Click(d, IDC_EXTM_ADD);
        EXPECT_EQ(List(d).GetItemCount(), 3);
        d.EndDialog(IDOK);
    });
    EXPECT_EQ(m_edited, std::vector<std::string>{"數據3"});
    EXPECT_FALSE(m_editedExtended);
    ASSERT_EQ(m_set.GetSize(), CExtDataManage::kFixedCount + 3);
    CExtDataDefine* added = m_set.GetItem(CExtDataManage::kFixedCount + 2);
    EXPECT_EQ(added->m_nSlot, 2);
    EXPECT_EQ(added->m_nKind, CExtDataDefine::kHorizontal);
    // Ranking is set on the new item although the horizontal page does not show that box.
    EXPECT_EQ(added->m_bRanking, 1);
    EXPECT_EQ(m_set.m_nStatCount, 3);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"是否立即計算數據?"});
    EXPECT_EQ(m_computed, std::vector<CExtDataDefine*>{added});
    // Adding an item reloads once and does not remove the data files, which would appear as
    // "reset".
    EXPECT_EQ(m_events, std::vector<std::string>{"reload"});
}

TEST_F(ExtDataDialogs, CancelledNewItemLeavesTheSet)
{
    m_editOk = false;
    Manage(false, [](CExtDataManageDlg& d) {
        Click(d, IDC_EXTM_ADD);
        d.EndDialog(IDOK);
    });
    // The dialog was opened once, so the unchanged size comes from the cancel and not from an
    // earlier refusal.
    EXPECT_EQ(m_edited.size(), 1u);
    EXPECT_EQ(m_set.GetSize(), CExtDataManage::kFixedCount);
    EXPECT_FALSE(std::filesystem::exists(EdaPath()));
}

TEST_F(ExtDataDialogs, ReservedCountMakesAndReleasesSystemItems)
{
    Manage(true, [this](CExtDataManageDlg& d) {
        m_input = "20";
        Click(d, IDC_EXTM_RESERVE);
        // An answer above the number of fixed items is limited to it: 20 becomes 13.
        EXPECT_EQ(m_set.m_nReservedCount, 13);
        for (int i = 0; i < 13; ++i) EXPECT_EQ(m_set.GetItem(i)->m_nKind, CExtDataDefine::kSystem) << i;
        // Lowering the count from 13 to 2 releases items 2 to 12, which go back to kFixed, while
        // items 0 and 1 stay reserved.
        m_input = "2";
        Click(d, IDC_EXTM_RESERVE);
        d.EndDialog(IDOK);
    });
    // The current count is offered as the default text. The second prompt shows 13, the limited
    // value, and not the 20 that was typed.
    EXPECT_EQ(m_prompts, (std::vector<std::string>{"系統保留數據個數|0", "系統保留數據個數|13"}));
    EXPECT_EQ(m_set.m_nReservedCount, 2);
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(m_set.GetItem(i)->m_nKind, i < 2 ? CExtDataDefine::kSystem : CExtDataDefine::kFixed) << i;
}

TEST_F(ExtDataDialogs, SystemItemsNeitherGoNorChange)
{
    m_set.m_nReservedCount = 1;
    Fill(*m_set.GetItem(0), "系統", CExtDataDefine::kSystem);
    Fill(*m_set.GetItem(1), "用戶", CExtDataDefine::kFixed);
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    Manage(true, [](CExtDataManageDlg& d) {
        Select(d, {0});
        Click(d, IDC_EXTM_REMOVE);
        // Selected anew because a removal may leave the list without a selection, and Modify needs
        // one.
        Select(d, {0});
        Click(d, IDC_EXTM_MODIFY);
        d.EndDialog(IDOK);
    });
    EXPECT_EQ(m_set.GetItem(0)->m_strName, "系統");
    EXPECT_EQ(m_set.GetItem(0)->m_pFormula, m_ma);
    // Removal is still asked about and answered with Yes, yet the reserved item stays. Modify
    // refuses with a notice before any edit starts.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"是否確認移除選中的項目?", "系統保留,不可修改"}));
    EXPECT_TRUE(m_edited.empty());
    EXPECT_FALSE(std::filesystem::exists(EdaPath()));
}

TEST_F(ExtDataDialogs, RemoveResetsTheSelectedItemsAndKeepsTheirSlots)
{
    Fill(*m_set.GetItem(1), "用戶", CExtDataDefine::kFixed);
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    Manage(true, [](CExtDataManageDlg& d) {
        Select(d, {1});
        Click(d, IDC_EXTM_REMOVE);
        EXPECT_EQ(List(d).GetSelectedCount(), 0u);
        // Closes through the button, as a user would, because this test expects the changed set to
        // be written.
        Click(d, IDOK);
    });
    // Removal empties the item in place: the size stays the same and the items behind it keep
    // their indexes.
    EXPECT_EQ(m_set.GetSize(), CExtDataManage::kFixedCount);
    EXPECT_EQ(m_set.GetItem(1)->m_strName, "");
    EXPECT_EQ(m_set.GetItem(1)->m_pFormula, nullptr);
    EXPECT_TRUE(std::filesystem::exists(EdaPath()));
}

TEST_F(ExtDataDialogs, ModifyAsksToRecomputeANamedItemAndToComputeANewOne)
{
    // Item 0 has a name, so modifying it warns that existing data will be lost. Item 4 has none:
    // it is treated as new, is offered the name 數據5 (index 4 plus 1) and gets the plain question
    // about computing.
    Fill(*m_set.GetItem(0), "舊", CExtDataDefine::kFixed);
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    Manage(true, [](CExtDataManageDlg& d) {
        Select(d, {0});
        Click(d, IDC_EXTM_MODIFY);
        // Select adds to the selection, so row 0 must be cleared before row 4 can be modified
        // alone.
        List(d).SetItemState(0, 0, LVIS_SELECTED);
        Select(d, {4});
        Click(d, IDC_EXTM_MODIFY);
        d.EndDialog(IDOK);
    });
    EXPECT_EQ(m_edited, (std::vector<std::string>{"舊", "數據5"}));
    EXPECT_TRUE(m_editedExtended);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"修改數據定義後應重新計算,\r\n原數據將丟失,是否更新數據?", "是否立即計算數據?"}));
    EXPECT_EQ(m_computed, (std::vector<CExtDataDefine*>{m_set.GetItem(0), m_set.GetItem(4)}));
}

TEST_F(ExtDataDialogs, FullUpdateDeletesTheFilesOnlyAfterYes)
{
    GetRecordingUiSink().SetMessageBoxAnswer(IDNO);
    Manage(true, [](CExtDataManageDlg& d) {
        Click(d, IDC_EXTM_UPDATE_ALL);
        d.EndDialog(IDOK);
    });
    ASSERT_EQ(Boxes().size(), 1u);
    // rfind with position 0 can match only at the start, so this compares the opening of the
    // message and leaves the rest of its wording free.
    EXPECT_EQ(Boxes()[0].rfind("提醒:[全部更新]將首先物理移除原來的擴展數據檔案", 0), 0u);
    EXPECT_TRUE(m_events.empty());
    EXPECT_TRUE(m_computed.empty());

    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    Manage(true, [](CExtDataManageDlg& d) {
        Click(d, IDC_EXTM_UPDATE_ALL);
        d.EndDialog(IDOK);
    });
    // The files are removed before the reload. The 13 computations are recorded separately in
    // m_computed, so this list says nothing about where they fall between the two.
    EXPECT_EQ(m_events, (std::vector<std::string>{"reset", "reload"}));
    EXPECT_EQ(m_computed.size(), 13u);
    EXPECT_EQ(FixedComputedCount(0), 13);
}

TEST_F(ExtDataDialogs, FullUpdateWithReservedItemsAsksNothingAndSkipsThem)
{
    // Three of the 13 fixed items are reserved, which leaves 10 to compute, starting at item 3.
    // The files are not reset in this case, so there is no "reset" event and no question.
    m_set.m_nReservedCount = 3;
    for (int i = 0; i < 3; ++i) m_set.GetItem(i)->m_nKind = CExtDataDefine::kSystem;
    Manage(true, [](CExtDataManageDlg& d) {
        Click(d, IDC_EXTM_UPDATE_ALL);
        d.EndDialog(IDOK);
    });
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(m_events, std::vector<std::string>{"reload"});
    EXPECT_EQ(m_computed.size(), 10u);
    EXPECT_EQ(FixedComputedCount(3), 10);
}

TEST_F(ExtDataDialogs, ClosingWritesTheSetOnlyAfterAChange)
{
    // Closed in two ways without a change, directly and by the OK button; neither may create the
    // file.
    Manage(true, [](CExtDataManageDlg& d) { d.EndDialog(IDOK); });
    Manage(true, [](CExtDataManageDlg& d) { Click(d, IDOK); });
    EXPECT_FALSE(std::filesystem::exists(EdaPath()));
    m_input = "改後";
    Manage(true, [](CExtDataManageDlg& d) {
        Select(d, {2});
        // In the extended manager this button renames the selected item, and the new name comes
        // from the input action, here m_input.
        Click(d, IDC_EXTM_ADD);
        Click(d, IDOK);
    });
    ASSERT_TRUE(std::filesystem::exists(EdaPath()));
    // A second set loaded from the folder proves that the name is in the file and not just in
    // m_set.
    CExtDataManage reread;
    reread.SetFolder(UserFolder());
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.GetItem(2)->m_strName, "改後");
}

TEST_F(ExtDataDialogs, RowsNumberTheItemsAndReservedRowsAreLightYellow)
{
    m_set.m_nReservedCount = 1;
    Fill(*m_set.GetItem(0), "系統", CExtDataDefine::kSystem);
    Fill(*m_set.GetItem(1), "均線", CExtDataDefine::kFixed);
    Manage(true, [this](CExtDataManageDlg& d) {
        const CExtDataManageModel& model = d.Model();
        EXPECT_EQ(d.GetWindowText(), "擴展數據管理");
        EXPECT_EQ(Text(d, IDC_EXTM_ADD), "改名稱");
        EXPECT_EQ(List(d).GetItemCount(), 13);
        // Numbers start at 1 and are padded to two characters, so row 0 reads " 1." and row 11
        // reads "12.". An item without a name shows (空).
        EXPECT_EQ(model.GetRowText(0, 0), " 1.系統");
        EXPECT_EQ(model.GetRowText(0, 1), "(系統自用)");
        EXPECT_EQ(model.GetRowText(1, 0), " 2.均線");
        EXPECT_EQ(model.GetRowText(1, 1), m_set.GetItem(1)->GetDescription());
        EXPECT_EQ(model.GetRowText(11, 0), "12.(空)");
        const tagWINDOW_PICTURE picture = CWindowGrab::Grab(List(d));
        // Leaves a picture in the temporary folder for looking at; no expectation reads it.
        CWindowGrab::SavePng(List(d), ::testing::TempDir(), "extdata_rows");
        CRect reserved, plain;
        List(d).GetItemRect(0, &reserved, LVIR_BOUNDS);
        List(d).GetItemRect(1, &plain, LVIR_BOUNDS);
        // Four pixels in from the right edge, at mid-height of the row, to sample the background
        // away from the text at the left. The same x serves for both rows.
        const int x = reserved.right - 4;
        EXPECT_EQ(picture.At(x, reserved.CenterPoint().y), CExtDataManageDlg::kReservedColor);
        EXPECT_NE(picture.At(x, plain.CenterPoint().y), CExtDataManageDlg::kReservedColor);
        d.EndDialog(IDOK);
    });
}

TEST_F(ExtDataDialogs, HorizontalManagerHidesTheExtendedControls)
{
    AddStatItems(3);
    Manage(false, [](CExtDataManageDlg& d) {
        EXPECT_EQ(d.GetWindowText(), "橫向統計數據管理");
        EXPECT_EQ(Text(d, IDC_EXTM_ADD), "新增");
        EXPECT_EQ(List(d).GetItemCount(), 3);
        for (const int id : {IDC_EXTM_RESERVE, IDC_EXTM_ONLY_AFTER, IDC_EXTM_AFTER_DATE, IDC_EXTM_AFTER_LABEL})
            EXPECT_FALSE(Shown(d, id)) << id;
        // The horizontal manager lists just the items behind the fixed ones, so its row 0 is the
        // item at index kFixedCount.
        EXPECT_EQ(d.Model().GetRowText(0, 0), " 1.統計0");
        d.EndDialog(IDOK);
    });
}

}  // namespace
