// The block-analysis window offscreen over the fixture store: its first opening, the comparison's
// column commands, the tree's ticks and their sets across tabs, the sorts, double clicks, the
// busy computation, the tick limit, the copy, and the other four analyses' lists and commands.
#include "analysis/market/dialogs/BlockAnaDlg.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QMenu>
#include <QTimer>

#include "BlockAnaDlgTestSupport.h"
#include "analysis/market/dialogs/BlockAnaChartDlg.h"
#include "analysis/market/dialogs/CreateCIsDlg.h"
#include "app/ClipboardMonitorEntry.h"
#include "datamanager/CustomIndex.h"
#include "datamanager/dialogs/CustomIndexDlg.h"
#include "app/WindowRegistry.h"
#include "app/shell/ClipboardMonitorDlg.h"
#include "platform/ui/ClipboardApi.h"
#include "quotelist/QuoteListTools.h"
#include "res/ShellDialogRes.h"
#include "settings/pickers/tests/PickerDriver.h"

namespace {

using blkanadlgtest::CPumpedWork;

// Adds the column helpers to the fixture with the store, the fake frame and the window openers.
class BlockAnaDlgTest : public blkanadlgtest::CBlockAnaDlgTest {
protected:
    std::vector<std::string> Names(CBlockAnaDlg& dlg) { return Column(dlg, 0); }
    // A right click on the list with the cursor over the column, choosing the menu's command.
    static void RightClickColumn(CBlockAnaDlg& dlg, int column, UINT command)
    {
        // Places the cursor over the wanted column, since a notification made by hand moves no
        // mouse and the command applies to the column under it.
        CPoint at(ColumnX(dlg, column), 5);
        dlg.GetList().ClientToScreen(&at);
        ::SetCursorPos(at.x, at.y);
        // Queued before the notification, because the popup menu runs its own event loop and the
        // call below doesn't return until the menu closes.
        QTimer::singleShot(0, [command] {
            QWidget* menu = QApplication::activePopupWidget();
            ASSERT_NE(menu, nullptr);
            // Triggering a disabled action does nothing, so a greyed command leaves the list as it
            // was.
            if (QAction* action = uitest::FindCommand(menu, command)) action->trigger();
            menu->close();
        });
        Notify(dlg, dlg.GetList(), NM_RCLICK);
    }
    // Adds a computed column "Last" (the last price) at the end.
    void AddLastColumn(CBlockAnaDlg& dlg)
    {
        // The setup dialog is modal, so its answer must be in place before the click. The hook is
        // removed afterwards, which also drops any hook the calling test had set.
        AnswerSetup("Last");
        Click(dlg, IDC_BLKANA_ADD);
        CDialog::SetModalHook({});
    }
};

}  // namespace

TEST_F(BlockAnaDlgTest, TheFirstOpeningShowsTheDefaultColumnsOverTheTickedTypeUncomputed)
{
    ASSERT_EQ(m_store->GetType(m_store->GetMarketCount() + 3), m_industry);
    CBlockAnaDlg& dlg = Open();
    const std::vector<std::string> headers = Headers(dlg);
    // Two fixed columns, name and member count, come before the six default definitions. List
    // column c therefore shows definition c - 2.
    ASSERT_EQ(headers.size(), 8u);
    EXPECT_EQ(headers[0], "板塊名稱");
    EXPECT_EQ(headers[1], "成員");
    EXPECT_EQ(Names(dlg), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Column(dlg, 1), (std::vector<std::string>{"3", "4", "1"}));
    // Opening the window computes nothing, so the value cells stay empty until the button is
    // clicked.
    for (int c = 2; c < 8; ++c) EXPECT_EQ(Column(dlg, c), (std::vector<std::string>{"", "", ""})) << c;
    EXPECT_EQ(dlg.GetTabs().GetItemCount(), 5);
    // The system type leads the tree, its selection block left out; the markets' types are not shown.
    CTreeCtrl& tree = dlg.GetTree();
    const HTREEITEM first = tree.GetChildItem(tree.GetRootItem());
    EXPECT_EQ(tree.GetItemText(first), m_store->GetSystemType()->GetName());
    int blocks = 0;
    for (HTREEITEM b = tree.GetChildItem(first); b; b = tree.GetNextSiblingItem(b)) ++blocks;
    // Counts the children shown in the tree; one fewer than the type has, as the selection block
    // is left out.
    EXPECT_EQ(blocks, m_store->GetSystemType()->GetBlockCount() - 1);

    AddLastColumn(dlg);
    Click(dlg, IDC_BLKANA_CALCULATE);
    EXPECT_EQ(Column(dlg, 8), (std::vector<std::string>{"2.00", "3.50", "6.00"}));
}

TEST_F(BlockAnaDlgTest, ColumnsAreInsertedRemovedAndCappedFromTheMenu)
{
    CBlockAnaDlg& dlg = Open();
    AddLastColumn(dlg);  // column 8, definition 6
    Click(dlg, IDC_BLKANA_CALCULATE);
    // Inserting before list column 3 puts the new definition at index 3 - 2 = 1.
    AnswerSetup("Inserted");
    RightClickColumn(dlg, 3, ID_BLKANA_ADD_COLUMN);
    CDialog::SetModalHook({});
    EXPECT_EQ(Headers(dlg)[3], "Inserted");
    EXPECT_EQ(m_manage.GetDefine(1)->m_strName, "Inserted");
    // The computed column moved from 8 to 9 and kept its values, while the new one stays empty
    // until the next calculation.
    EXPECT_EQ(Column(dlg, 9), (std::vector<std::string>{"2.00", "3.50", "6.00"}));  // Last moved on, kept
    EXPECT_EQ(Column(dlg, 3), (std::vector<std::string>{"", "", ""}));

    // Removing a column asks first, so the recording sink has to answer yes for the loop below to
    // come to an end.
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    RightClickColumn(dlg, 1, ID_BLKANA_REMOVE_COLUMN);  // grey over "成員"
    // Two fixed columns, six defaults, Last and Inserted make ten: nothing was removed.
    EXPECT_EQ(Headers(dlg).size(), 10u);
    while (m_manage.GetSize() > 0) RightClickColumn(dlg, 2, ID_BLKANA_REMOVE_COLUMN);
    EXPECT_EQ(Headers(dlg), (std::vector<std::string>{"板塊名稱", "成員"}));

    // Fills up to the limit through the manager, without going through the setup dialog thirty
    // times.
    for (int i = 0; i < kBlockAnaMaxColumns; ++i) m_manage.InsertColumn(i, std::make_unique<CBlockAnaDefine>());
    // Forgets the boxes of the removals, so that only the refusal is left to compare.
    GetRecordingUiSink().Clear();
    Click(dlg, IDC_BLKANA_ADD);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"不允許超過30個項目"});
    EXPECT_EQ(m_manage.GetSize(), kBlockAnaMaxColumns);
}

TEST_F(BlockAnaDlgTest, TicksFollowTheTreeAndEachAnalysisKeepsItsOwn)
{
    CBlockAnaDlg& dlg = Open();
    // Ticking a type ticks its blocks, which brings in D and E; unticking the single block B then
    // takes out that one row.
    ClickCheck(dlg, TreeItem(dlg, "概念"));
    EXPECT_EQ(Names(dlg), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    ClickCheck(dlg, TreeItem(dlg, "產業", "B"));
    EXPECT_EQ(Names(dlg), (std::vector<std::string>{"A", "C", "D", "E"}));
    // An unusual width, to see whether the comparison's own column widths survive the change of
    // tabs.
    dlg.GetList().SetColumnWidth(2, 123);

    ChooseTab(dlg, CBlockAnaDlg::kHotSpot);
    EXPECT_EQ(Names(dlg), std::vector<std::string>{});  // nothing ticked there yet
    // All tabs share one tree, so its check marks must be replaced at each change and not carried
    // over.
    EXPECT_FALSE(dlg.GetTree().GetCheck(TreeItem(dlg, "產業", "A")));
    ClickCheck(dlg, TreeItem(dlg, "產業", "C"));
    EXPECT_EQ(Names(dlg), std::vector<std::string>{"C"});

    ChooseTab(dlg, CBlockAnaDlg::kCompare);
    // The comparison gets back exactly the rows, ticks and width it had, untouched by the tick
    // made in the other analysis.
    EXPECT_EQ(Names(dlg), (std::vector<std::string>{"A", "C", "D", "E"}));
    EXPECT_TRUE(dlg.GetTree().GetCheck(TreeItem(dlg, "概念")));
    EXPECT_FALSE(dlg.GetTree().GetCheck(TreeItem(dlg, "產業", "B")));
    EXPECT_EQ(dlg.GetList().GetColumnWidth(2), 123);
}

TEST_F(BlockAnaDlgTest, HeaderClicksSortByNameMembersAndValuesWithEmptyCellsLast)
{
    // Its two securities are created without a price, so the block has members but its value cell
    // stays empty.
    CStkBlock* unpriced = AddBlock(m_industry, "0", {});
    for (const char* code : {"N1", "N2"}) unpriced->AddStk(m_store->AddStk(&m_store.Market("TW"), code, code, ""), true);
    CBlockAnaDlg& dlg = Open();
    AddLastColumn(dlg);
    Click(dlg, IDC_BLKANA_CALCULATE);
    // One click sorts names ascending, but members and values descending: the member counts are 4,
    // 3, 2 and 1, and the values 6.00, 3.50 and 2.00, with the empty cell last.
    struct {
        int column;
        std::vector<std::string> names;
    } const cases[] = {
        {0, {"0", "A", "B", "C"}},
        {1, {"B", "A", "0", "C"}},
        {8, {"C", "B", "A", "0"}},
    };
    for (const auto& c : cases) {
        ClickHeader(dlg, c.column);
        EXPECT_EQ(Names(dlg), c.names) << c.column;
    }
}

TEST_F(BlockAnaDlgTest, DoubleClicksShowTheBlockOrItsDistribution)
{
    CBlockAnaDlg& dlg = Open();
    // A double click in either fixed column shows the row's block in the quote list: row 1 is B,
    // row 2 is C.
    DoubleClick(dlg, 1, 0);
    DoubleClick(dlg, 2, 1);
    EXPECT_EQ(m_view.blocks, (std::vector<CStkBlock*>{m_b, m_c}));
    EXPECT_EQ(m_openers.quoteLists, 2);

    int charts = 0;
    // Counts the distribution dialogs and closes any dialog at once, since a modal one would block
    // the test.
    CDialog::SetModalHook([&charts](CDialog& d) {
        charts += dynamic_cast<CBlockAnaChartDlg*>(&d) != nullptr;
        d.EndDialog(IDCANCEL);
    });
    DoubleClick(dlg, 0, 2);  // never computed
    EXPECT_EQ(charts, 0);
    AddLastColumn(dlg);
    Click(dlg, IDC_BLKANA_CALCULATE);
    // Set a second time because adding the column cleared the hook.
    CDialog::SetModalHook([&charts](CDialog& d) {
        charts += dynamic_cast<CBlockAnaChartDlg*>(&d) != nullptr;
        d.EndDialog(IDCANCEL);
    });
    DoubleClick(dlg, 0, 8);
    EXPECT_EQ(charts, 1);
}

TEST_F(BlockAnaDlgTest, TabAndTreeClicksDuringTheComputationAreUndone)
{
    CBlockAnaDlg& dlg = Open();
    bool busy = false;
    // This work runs while the computation handles pending messages, as a user's clicks would. The
    // busy flag is noted inside it to prove that it didn't run before or after.
    m_pumped.work = [&] {
        busy = dlg.IsBusy();
        ChooseTab(dlg, CBlockAnaDlg::kRelation);
        ClickCheck(dlg, TreeItem(dlg, "概念"));
    };
    // Must be posted before the click, because the click doesn't return until the computation is
    // over.
    m_pumped.PostMessage(CPumpedWork::kRun);
    Click(dlg, IDC_BLKANA_CALCULATE);
    EXPECT_TRUE(busy);
    EXPECT_FALSE(dlg.IsBusy());
    // Both the tab and the tick have to be back where they were, so the window still matches the
    // analysis being computed.
    EXPECT_EQ(dlg.GetTabs().GetCurSel(), CBlockAnaDlg::kCompare);
    EXPECT_FALSE(dlg.GetTree().GetCheck(TreeItem(dlg, "概念")));
}

TEST_F(BlockAnaDlgTest, TheTwoThousandAndFirstTickIsRefused)
{
    // "產業" and its three blocks, then 1996 items: the set is full.
    CStkType* many = Category("大類");
    // The limit counts types as well as blocks: 1 + 3 for the first type and 1 + 1995 for this one
    // make exactly 2000.
    for (int i = 0; i < 1995; ++i) many->AddBlock("M" + std::to_string(i));
    CBlockAnaDlg& dlg = Open();
    ClickCheck(dlg, TreeItem(dlg, "大類"));
    // Only blocks are returned, 3 + 1995 = 1998, without the two types, and reaching the limit
    // exactly brings no message.
    EXPECT_EQ(dlg.GetTickedBlocks().size(), 1998u);
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
    ClickCheck(dlg, TreeItem(dlg, "概念", "D"));
    EXPECT_EQ(Boxes(), std::vector<std::string>{"最多只能選取2000個板塊或分類"});
    // The refused item loses its check mark again, so the tree and the ticked set stay in
    // agreement.
    EXPECT_FALSE(dlg.GetTree().GetCheck(TreeItem(dlg, "概念", "D")));
    EXPECT_EQ(dlg.GetTickedBlocks().size(), 1998u);
}

TEST_F(BlockAnaDlgTest, CopyPutsTheHeaderAndRowsOnTheClipboard)
{
    CBlockAnaDlg& dlg = Open();
    ChooseTab(dlg, CBlockAnaDlg::kRelation);  // nothing ticked: no rows
    // Empties the clipboard first, so that finding no text below proves that copying an empty list
    // puts nothing there.
    OpenClipboard(nullptr);
    EmptyClipboard();
    CloseClipboard();
    Click(dlg, IDC_BLKANA_COPY);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    ClickCheck(dlg, TreeItem(dlg, "產業", "A"));
    // The same copy through the menu's command instead of the button.
    Command(dlg, ID_BLKANA_COPY);
    // Each cell ends with a tab, the last one included, and each row with a carriage return and
    // line feed.
    EXPECT_EQ(GetClipboardText(), "股票代碼\t股票名稱\t\r\nS1\t股1\t\r\nS2\t股2\t\r\nS3\t股3\t\r\n");
}

TEST_F(BlockAnaDlgTest, TheCrossAnalysisShowsRowsFirstAndColumnsOnceTheyAreSet)
{
    CBlockAnaDlg& dlg = Open();
    ChooseTab(dlg, CBlockAnaDlg::kCross);
    ClickCheck(dlg, TreeItem(dlg, "產業", "A"));
    EXPECT_EQ(Headers(dlg), std::vector<std::string>{"板塊名稱"});
    EXPECT_EQ(Names(dlg), std::vector<std::string>{"A"});
    // The radio buttons decide whether ticks set rows or columns; this one switches to columns.
    Click(dlg, IDC_BLKANA_RADIO_FIRST + 1);
    EXPECT_EQ(Headers(dlg), std::vector<std::string>{"板塊名稱"});  // nothing recomputed yet
    ClickCheck(dlg, TreeItem(dlg, "產業", "B"));
    EXPECT_EQ(Headers(dlg), (std::vector<std::string>{"板塊名稱", "B"}));
    // A and B share two securities, and the share is taken of the column's block: 2 of B's four,
    // not of A's three.
    EXPECT_EQ(dlg.CellText(0, 1), "2/4=50%");

    CClipboardMonitorDlg monitor(&m_frame);
    // Stands in for the handler that shows securities in the monitor. It refers to the local
    // window, so it is cleared again below before that window goes away.
    CClipboardMonitorEntry::ShowStks() = [&monitor](const StkArray& stks) {
        for (const StkHandle& stk : stks) monitor.AddStk(stk);
        monitor.ShowRestored();
    };
    // Clicking a count hands over the securities behind it, here the two that both blocks hold.
    Notify(dlg, dlg.GetList(), NM_CLICK, 0, 1, ColumnX(dlg, 1));
    CClipboardMonitorEntry::ShowStks() = nullptr;
    EXPECT_EQ(monitor.GetStks(), (StkArray{Stk(2), Stk(3)}));
    std::string count;
    monitor.GetDlgItemText(IDC_CBM_COUNT, count);
    EXPECT_EQ(count, "已經識別 2 個股票");
    monitor.DestroyModeless();

    // Leaving and coming back with "設定行" remembered shows the row names alone again.
    Click(dlg, IDC_BLKANA_RADIO_FIRST);
    ChooseTab(dlg, CBlockAnaDlg::kCompare);
    ChooseTab(dlg, CBlockAnaDlg::kCross);
    EXPECT_EQ(Headers(dlg), std::vector<std::string>{"板塊名稱"});
    EXPECT_EQ(Names(dlg), std::vector<std::string>{"A"});
    // With "設定列" remembered the counts show at once.
    Click(dlg, IDC_BLKANA_RADIO_FIRST + 1);
    ChooseTab(dlg, CBlockAnaDlg::kCompare);
    ChooseTab(dlg, CBlockAnaDlg::kCross);
    // The column's tick is restored along with its counts, without another click in the tree.
    EXPECT_EQ(Headers(dlg), (std::vector<std::string>{"板塊名稱", "B"}));
    EXPECT_EQ(dlg.CellText(0, 1), "2/4=50%");
    EXPECT_TRUE(dlg.GetTree().GetCheck(TreeItem(dlg, "產業", "B")));
}

TEST_F(BlockAnaDlgTest, TheRelationFollowsTheClickOrderAndSavesIntoABlock)
{
    CBlockAnaDlg& dlg = Open();
    ChooseTab(dlg, CBlockAnaDlg::kRelation);
    // The third choice gives the first ticked block without the members of the second. B is ticked
    // before A, so S4 and S5 remain; the other order would leave S1.
    Click(dlg, IDC_BLKANA_RADIO_FIRST + 2);
    ClickCheck(dlg, TreeItem(dlg, "產業", "B"));
    ClickCheck(dlg, TreeItem(dlg, "產業", "A"));
    EXPECT_EQ(Names(dlg), (std::vector<std::string>{"S4", "S5"}));
    DoubleClick(dlg, 1, 0);
    EXPECT_EQ(m_openers.charts, std::vector<std::string>{"TWS5"});

    // Answers the dialog that asks for the target by choosing block D in its tree and confirming.
    CDialog::SetModalHook([](CDialog& d) {
        settest::ChooseInTree(d, "/概念/D");
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    m_d->AddStk(Stk(4), true);  // only S5 is missing
    Click(dlg, IDC_BLKANA_SAVE_BLOCK);
    // S4 is already in the block and isn't added twice, and S5 goes to the end, so the existing
    // order is kept.
    EXPECT_EQ(m_d->GetStks(), (StkArray{Stk(1), Stk(6), Stk(4), Stk(5)}));
}

TEST_F(BlockAnaDlgTest, HotSpotDoubleClicksOpenTheSlotsChartOrShowTheBlock)
{
    // Gives one member of A a rise of 2, so that it takes the first slot of the row.
    Stk(3)->GetReport().fChangeRate = 2;
    CBlockAnaDlg& dlg = Open();
    ChooseTab(dlg, CBlockAnaDlg::kHotSpot);
    ClickCheck(dlg, TreeItem(dlg, "產業", "A"));
    ASSERT_EQ(Names(dlg), std::vector<std::string>{"A"});
    EXPECT_EQ(dlg.CellText(0, 1), "股3(2.00%)");
    // A slot opens the chart of the security in it, while the name column shows the whole block.
    DoubleClick(dlg, 0, 1);
    DoubleClick(dlg, 0, 0);
    EXPECT_EQ(m_openers.charts, std::vector<std::string>{"TWS3"});
    EXPECT_EQ(m_view.blocks, std::vector<CStkBlock*>{m_a});
}

TEST_F(BlockAnaDlgTest, SamplesAndTheirBlocksPointAtEachOther)
{
    // The samples are handed over before the window is shown, which makes it open on the sample
    // analysis instead of the comparison.
    CBlockAnaDlg::Get(&m_frame).SetSamples({Stk(1), Stk(4)});
    CBlockAnaDlg& dlg = Open();
    EXPECT_EQ(dlg.GetCurrentAnalysis(), CBlockAnaDlg::kSample);
    EXPECT_FALSE(dlg.GetTree().IsWindowVisible());
    // The rows follow the samples: first A and D, which hold S1, then B, which holds S4. Each
    // block holds one sample, hence the count of 1.
    ASSERT_EQ(Names(dlg), (std::vector<std::string>{"A", "D", "B"}));
    EXPECT_EQ(Column(dlg, 1), (std::vector<std::string>{"1", "1", "1"}));
    CListCtrl& samples = dlg.GetSampleList();
    ASSERT_EQ(samples.GetItemCount(), 2);

    SelectRows(dlg.GetList(), {2});  // B holds S4
    // Reads an item's icon, by which the sample list marks the members of the selected block.
    const auto image = [&samples](int item) {
        LVITEM it{};
        it.mask = LVIF_IMAGE;
        it.iItem = item;
        samples.GetItem(&it);
        return it.iImage;
    };
    EXPECT_EQ(image(0), 0);
    EXPECT_EQ(image(1), 69);
    SelectRows(samples, {0});
    // The other direction: selecting S1 highlights the rows of the blocks that hold it, A and D,
    // but not B.
    std::vector<int> highlighted;
    for (const tagYBGFX_ITEM& row : dlg.GetModel().GetSampleRows()) highlighted.push_back(row.bHighlighted);
    EXPECT_EQ(highlighted, (std::vector<int>{1, 1, 0}));

    // Without samples no block can match, so the block list has to empty together with the sample
    // list.
    SelectRows(samples, {0, 1});
    Click(dlg, IDC_BLKANA_REMOVE_SAMPLE);
    EXPECT_EQ(samples.GetItemCount(), 0);
    EXPECT_EQ(dlg.GetList().GetItemCount(), 0);
}

TEST_F(BlockAnaDlgTest, TheFramesCommandAndTheQuoteListsSamplesOpenTheWindow)
{
    const tagREGISTERED_COMMAND* command = CWindowRegistry::FindCommand(ID_BLOCK_ANALYSIS);
    ASSERT_NE(command, nullptr);
    ASSERT_TRUE(CQuoteListTools::Get().analyseSample);
    // The list hands its selection over, then posts the frame's command.
    CQuoteListTools::Get().analyseSample({Stk(6), Stk(2)});
    command->run(m_frame);
    PumpUiEvents();
    CBlockAnaDlg* dlg = CBlockAnaDlg::GetInstance();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->IsWindowVisible());
    EXPECT_EQ(dlg->GetTabs().GetCurSel(), CBlockAnaDlg::kSample);
    EXPECT_EQ(Names(*dlg), (std::vector<std::string>{"C", "D", "A", "B"}));
    EXPECT_EQ(dlg->GetSampleList().GetItemText(0, 0), "股6");

    // The open window takes new samples to the front.
    ChooseTab(*dlg, CBlockAnaDlg::kCompare);
    CQuoteListTools::Get().analyseSample({Stk(5)});
    command->run(m_frame);
    EXPECT_EQ(dlg->GetTabs().GetCurSel(), CBlockAnaDlg::kSample);
    // New samples replace the earlier ones; only B holds S5, so the blocks of S6 and S2 are gone.
    EXPECT_EQ(Names(*dlg), std::vector<std::string>{"B"});
}

TEST_F(BlockAnaDlgTest, ClosingDuringTheComputationCancelsItFirstAndSaves)
{
    CBlockAnaDlg& dlg = Open();
    AddLastColumn(dlg);
    // The close arrives in the middle of the computation, which has to end before the window may
    // be destroyed.
    m_pumped.work = [&dlg] { dlg.SendMessage(WM_CLOSE); };
    m_pumped.PostMessage(CPumpedWork::kRun);
    Click(dlg, IDC_BLKANA_CALCULATE);
    // Handles what is still pending, so that the delayed closing can finish before the window is
    // checked.
    PumpUiEvents();
    EXPECT_FALSE(::IsWindow(dlg.GetSafeHwnd()));
    // Index 6 is the added column, after the six defaults. The cancelled run must leave it without
    // a value.
    EXPECT_EQ(m_manage.GetBlocks()[0].fValues[6], kBlockAnaNoValue);
    EXPECT_TRUE(std::filesystem::exists(m_manage.GetFilePath()));
}

TEST_F(BlockAnaDlgTest, IndexCommandsTakeTheSelectedRowsBlocks)
{
    CBlockAnaDlg& dlg = Open();
    // Row 2 is selected before row 0, yet the dialog must receive the blocks in the list's order,
    // A and then C.
    SelectRows(dlg.GetList(), {2, 0});
    std::vector<CStkBlock*> batch;
    CDialog::SetModalHook([&batch](CDialog& d) {
        if (auto* create = dynamic_cast<CCreateCIsDlg*>(&d)) batch = create->m_aBlocks;
        d.EndDialog(IDCANCEL);
    });
    Command(dlg, ID_BLKANA_BATCH_INDICES);
    EXPECT_EQ(batch, (std::vector<CStkBlock*>{m_a, m_c}));

    SelectRows(dlg.GetList(), {1});
    CCustomIndex draft;
    CDialog::SetModalHook([&draft](CDialog& d) {
        // Copies the draft while the editor is open, since its model can't be relied on after the
        // dialog ends.
        if (auto* editor = dynamic_cast<CCustomIndexDlg*>(&d)) draft.CopyFrom(editor->GetModel().GetDraft());
        d.EndDialog(IDCANCEL);
    });
    Command(dlg, ID_BLKANA_NEW_INDEX);
    // The new index starts from the selected block: it follows B and takes its description from
    // the block's name.
    EXPECT_TRUE(draft.m_bFollowBlock);
    EXPECT_EQ(draft.m_strBlockName, "B");
    EXPECT_EQ(draft.m_strDescription, "B指數");
    EXPECT_EQ(m_view.blocks, std::vector<CStkBlock*>{});  // cancelled: no list shown
}
