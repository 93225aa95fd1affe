// The drawing import and export dialog, offscreen: the ticks of the tree, the refusal with none
// ticked, the import modes and the exported file.
#include <QApplication>
#include <gtest/gtest.h>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "DrawingTestSupport.h"
#include "drawing/DrawPortDlg.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "res/DrawingDialogRes.h"

namespace {

// Opens the import and export dialog modally and works it from a callback while it is up. The
// fixture fills a source store with two lists, and imports are judged by what reaches the target
// store, m_drawings. Message boxes go to a recording sink that is emptied before a run, so the
// texts compared belong to that run. An export is judged by its bytes, against a file saved by a
// store that holds the same single list.
constexpr int kDay = 8;
constexpr time32_t kMonday = 1718582400;

// Kind and times are the same for all of these, so the price alone tells two segments apart when
// an import looks for duplicates.
std::unique_ptr<CDrawObject> Segment(float price)
{
    auto d = std::make_unique<CDrawObject>(DRAW_SEGMENT);
    d->m_tTime[0] = d->m_tTime[1] = kMonday;  // fixed: a new drawing starts at the current second
    d->m_fPrice[0] = price;
    return d;
}

// Follows the sibling chain, so the order is that of the tree and index 0 is the topmost child.
std::vector<HTREEITEM> Children(CTreeCtrl& tree, HTREEITEM parent)
{
    std::vector<HTREEITEM> items;
    for (HTREEITEM item = tree.GetChildItem(parent); item != nullptr; item = tree.GetNextSiblingItem(item))
        items.push_back(item);
    return items;
}

// Covers the lists under the root only; the root's own tick is not reported.
std::vector<BOOL> Ticks(CTreeCtrl& tree)
{
    std::vector<BOOL> ticks;
    for (HTREEITEM item : Children(tree, tree.GetRootItem()))
        ticks.push_back(tree.GetCheck(item));
    return ticks;
}

// Presses and releases the mouse on the item's check box, as the user does.
void ClickCheckBox(CTreeCtrl& tree, HTREEITEM item)
{
    // Lets pending painting finish before the item's place is read.
    tree.UpdateWindow();
    CRect label;
    // TRUE asks for the label alone, which leaves out the check box to its left. A failed check
    // here ends only this helper, and the calling test goes on.
    ASSERT_TRUE(tree.GetItemRect(item, &label, TRUE));
    const int y = label.top + label.Height() / 2;
    // Walks left from the label until the hit test reports the check box, so no size or indent of
    // the tree is built in.
    for (int x = label.left; x >= 0; --x) {
        UINT flags = 0;
        if (tree.HitTest(CPoint(x, y), &flags) == item && (flags & TVHT_ONITEMSTATEICON) != 0) {
            QWidget* client = tree.GetClientWidget();
            uitest::SendMouse(client, QEvent::MouseButtonPress, QPoint(x, y), Qt::LeftButton, Qt::LeftButton);
            // In a release event the button is the cause but no longer among those held, hence
            // NoButton.
            uitest::SendMouse(client, QEvent::MouseButtonRelease, QPoint(x, y), Qt::LeftButton, Qt::NoButton);
            return;
        }
    }
    FAIL() << "no check box";
}

class DrawPortDlgTest : public DrawStoreTest {
protected:
    DrawPortDlgTest()
    {
        m_umc = AddStk("TW2303", "聯電");
        // The prefix keeps this file apart from the target's Draw.DRW and shows up in the root's
        // caption, source-Draw.DRW.
        m_source.SetFolder(m_dir.Path() + "/source-");
        m_source.SetStkData(&m_data);
        m_source.Add(m_umc, kDay, "K")->Add(Segment(5.0f));
        CChartDrawObjects* tsmc = m_source.Add(m_tsmc, kDay, "K");
        tsmc->Add(Segment(6.0f));
        tsmc->Add(Segment(7.0f));
    }
    INT_PTR Run(CDrawPortDlg& dlg, const std::function<void(CDrawPortDlg&)>& work)
    {
        GetRecordingUiSink().Clear();
        // The callback also runs for a dialog opened on top of the first, where this cast would be
        // wrong, so work must not open another dialog.
        return dlgtest::RunModal(dlg, [&](CDialog& d) { work(static_cast<CDrawPortDlg&>(d)); });
    }
    // Mode 0 appends and mode 1 replaces. All lists are ticked when the dialog opens, so pressing
    // OK at once imports everything.
    void ImportAll(int mode, BOOL temporary)
    {
        CDrawPortDlg dlg;
        dlg.m_pStore = &m_source;
        dlg.m_pTarget = &m_drawings;
        dlg.m_nMode = mode;
        dlg.m_bTemporary = temporary;
        EXPECT_EQ(Run(dlg, [](CDrawPortDlg& d) { d.OnOK(); }), IDOK);
        EXPECT_EQ(dlg.m_bImported, 1);
    }

    StkHandle m_umc;
    CStkDrawObjects m_source;
};

TEST_F(DrawPortDlgTest, TheRootTicksAndClearsEveryListAndNoneTickedIsRefused)
{
    CDrawPortDlg dlg;
    dlg.m_pStore = &m_source;
    dlg.m_pTarget = &m_drawings;
    const INT_PTR result = Run(dlg, [&](CDrawPortDlg& d) {
        CTreeCtrl& tree = d.GetTree();
        const HTREEITEM root = tree.GetRootItem();
        EXPECT_EQ(tree.GetItemText(root), "source-Draw.DRW");
        EXPECT_EQ(dlgtest::Text(d, IDC_DRAW_PORT_NOTE), "請在需匯入的畫線前打勾");
        const std::vector<HTREEITEM> lists = Children(tree, root);
        ASSERT_EQ(lists.size(), 2u);
        // Sorted by title: the label comes first.
        EXPECT_EQ(tree.GetItemText(lists[0]).substr(0, 6), "TW2303");
        EXPECT_EQ(Ticks(tree), (std::vector<BOOL>{TRUE, TRUE}));

        // The root starts ticked, so the first click clears it and both lists with it.
        ClickCheckBox(tree, root);
        EXPECT_EQ(Ticks(tree), (std::vector<BOOL>{FALSE, FALSE}));
        d.OnOK();
        EXPECT_TRUE(d.IsWindowVisible());
        EXPECT_EQ(Messages(), (std::vector<std::string>{"請先選中至少1組畫線"}));

        // One list alone leaves the root as it is; the root then ticks both again.
        ClickCheckBox(tree, lists[1]);
        EXPECT_EQ(Ticks(tree), (std::vector<BOOL>{FALSE, TRUE}));
        // The root was still clear after the single list was ticked, so this click ticks it and
        // sets both.
        ClickCheckBox(tree, root);
        EXPECT_EQ(Ticks(tree), (std::vector<BOOL>{TRUE, TRUE}));
        // Leaves only the first list ticked, which is why m_umc is the one security that arrives.
        ClickCheckBox(tree, lists[1]);
        d.OnOK();
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(m_drawings.GetListCount(), 1);
    EXPECT_EQ(m_drawings.GetList(0)->m_stk, m_umc);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"請先選中至少1組畫線", "共匯入 1 組畫線到[Draw.DRW]中"}));
}

TEST_F(DrawPortDlgTest, AppendingTwiceAddsNothingAndReplacingReplacesEachList)
{
    CChartDrawObjects* mine = m_drawings.Add(m_tsmc, kDay, "K");
    mine->Add(std::make_unique<CDrawObject>(DRAW_LINE));
    ImportAll(0, FALSE);
    ImportAll(0, FALSE);
    // The list's own line plus segments 6 and 7. The second run finds both segments present and
    // adds nothing.
    EXPECT_EQ(mine->GetCount(), 3);
    EXPECT_EQ(m_drawings.GetListCount(), 2);

    // Replacing empties the list first, so the line goes and just the two imported segments
    // remain.
    ImportAll(1, FALSE);
    ASSERT_EQ(mine->GetCount(), 2);
    EXPECT_EQ(mine->GetAt(0)->m_fPrice[0], 6.0f);
    EXPECT_EQ(m_drawings.GetListCount(), 2);
}

TEST_F(DrawPortDlgTest, ATemporaryImportIsNotInTheFileAfterTheNextSave)
{
    ImportAll(0, TRUE);
    ASSERT_EQ(m_drawings.GetListCount(), 2);
    EXPECT_EQ(m_drawings.GetList(0)->GetCount(), 1);
    ASSERT_TRUE(m_drawings.Save());
    // A second store reads the file from disk, since m_drawings still holds the imported drawings
    // in memory.
    auto reread = NewStore();
    ASSERT_TRUE(reread->Load(TRUE));
    // The lists are missing as well, so a list with only temporary drawings leaves no empty entry
    // in the file.
    EXPECT_EQ(reread->GetListCount(), 0);
}

TEST_F(DrawPortDlgTest, SuggestedNamesReplaceWhatAFileNameCannotHold)
{
    const struct {
        const char* title;
        const char* name;
    } cases[] = {{"TW2330-台積電-日線-K", "TW2330-台積電-日線-K"},
                 {"TW2330-A/B-日線-MACD", "TW2330-A_B-日線-MACD"},
                 {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i"}};
    // One underscore replaces one forbidden character, so the length stays the same; Chinese text
    // and hyphens pass unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(CDrawPortDlg::SuggestedFileName(c.title), c.name) << c.title;
}

TEST_F(DrawPortDlgTest, AnExportHoldsExactlyTheTickedListsAfterTheHead)
{
    m_source.Add(m_tsmc, kDay, "MACD")->Add(Segment(8.0f));
    // A value other than zero, so that the check of the head shows the number being carried into
    // the exported file.
    m_source.m_nReserved = 7;
    const std::string path = m_dir / "out.DRW";
    CDrawPortDlg dlg;
    dlg.m_bImport = 0;
    dlg.m_pStore = &m_source;
    dlg.m_pSelList = m_source.GetList(1);
    Run(dlg, [&](CDrawPortDlg& d) {
        EXPECT_FALSE(d.GetDlgItem(IDC_DRAW_PORT_APPEND)->IsWindowVisible());
        EXPECT_EQ(dlgtest::Text(d, IDC_DRAW_PORT_NOTE), "請在需匯出的畫線前打勾");
        // Only the preselected list is ticked.
        ASSERT_EQ(d.GetTickedLists(), (std::vector<CChartDrawObjects*>{m_source.GetList(1)}));
        EXPECT_TRUE(d.ExportTo(path));
        EXPECT_TRUE(d.IsWindowVisible());  // stays for further exports
        // The directory does not exist, so writing fails; this gives the second of the two
        // messages.
        EXPECT_FALSE(d.ExportTo(m_dir.Path() + "/missing/out.DRW"));
        // Neither export closes the dialog, so the modal run has to be ended here.
        d.EndDialog(IDCANCEL);
    });
    const std::vector<std::string> messages = Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "已匯出為畫線檔案:" + path);
    EXPECT_NE(messages[1].find("out.DRW"), std::string::npos);  // the write-error message

    // What a store of that list alone writes, under the exporting store's head.
    CStkDrawObjects alone;
    alone.SetFolder(m_dir.Path() + "/alone-");
    alone.SetStkData(&m_data);
    // Must equal the source store's number, or the two files would differ in their heads.
    alone.m_nReserved = 7;
    alone.Import(*m_source.GetList(1), FALSE, FALSE);
    ASSERT_TRUE(alone.Save());
    const std::string bytes = ReadBytes(path);
    EXPECT_EQ(bytes, ReadBytes(alone.GetFilePath()));
    CDrawFileBytes head;
    head.Head(1, 512, 7);
    EXPECT_EQ(bytes.substr(0, head.Text().size()), head.Text());
    // Exporting leaves no backup file beside the result.
    EXPECT_EQ(std::filesystem::exists(path + ".BAK"), false);
}

}  // namespace
