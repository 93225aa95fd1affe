/*
 * Runs the block picker modally and checks which categories its tree offers, how its options
 * change the window, and which block it gives back. Settings go in before RunModal, the callback
 * works the open window, and the choice is read once the window has closed. Blocks come back as
 * plain pointers into the fixture's store, so results are compared by address. The last choice
 * outlives its picker: the next one starts there, until that block is deleted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PickerDriver.h"
#include "settings/pickers/SeleStkBlkDlg.h"

namespace {

using settest::ChooseInTree;
using settest::Click;
using settest::RunModal;
using settest::TreeOf;

// Builds the outline line of the system category. The separator depends on the last character so
// far: a space after the heading's colon, a comma after a name, so {0, 2} gives the heading, a
// space, name 0, a comma and name 2.
std::string SystemBlocks(const std::vector<int>& kinds)
{
    std::string line = "系統板塊:";
    for (const int kind : kinds) line += (line.back() == ':' ? " " : ",") + std::string(kSystemBlockNames[kind]);
    return line;
}

class SeleStkBlkDlgTest : public ::testing::Test {
protected:
    // Picks path with a new picker; its result and the block it gives.
    std::pair<INT_PTR, CStkBlock*> Pick(const char* path, int button = IDOK)
    {
        CSeleStkBlkDlg dlg;
        const INT_PTR result = RunModal(dlg, [&](CDialog& d) {
            ChooseInTree(d, path);
            Click(d, button);
        });
        return {result, dlg.GetSelectedBlock()};
    }

    CBlockStore store;
};

TEST_F(SeleStkBlkDlgTest, TheFilterDecidesTheCategoriesAndBlocks)
{
    // A category without blocks is still listed, with nothing after its colon.
    const std::vector<std::string> userLines = {"分類板塊/", "分類板塊/觀察: 半導體,傳產", "分類板塊/空分類:"};
    struct Case {
        int filter;
        std::vector<std::string> outline;
    };
    std::vector<std::string> all = {SystemBlocks({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), "自選股: 自選股,自選一"};
    all.insert(all.end(), userLines.begin(), userLines.end());
    // Filter 1 leaves the custom category alone, 2 adds system kind 0 to it and 3 adds system kind
    // 2. The user's own categories appear with filter 0 but with none of these three.
    const Case cases[] = {
        {0, all},
        {1, {"自選股: 自選股,自選一"}},
        {2, {SystemBlocks({0}), "自選股: 自選股,自選一"}},
        {3, {SystemBlocks({2}), "自選股: 自選股,自選一"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        CSeleStkBlkDlg dlg;
        dlg.SetBlockFilter(c.filter);
        RunModal(dlg, [&](CDialog& d) { EXPECT_EQ(Outline(TreeOf(d)), c.outline); });
    }
}

TEST_F(SeleStkBlkDlgTest, PickOnlyUnlessSwitchedOffAndTheFullTreeByOption)
{
    struct Case {
        bool pickOnly;
        int option;
        const char* caption;
        bool stocksShown;
        const char* firstType;
    };
    const Case cases[] = {
        {true, 0, "選擇板塊", false, "系統板塊"},
        {false, 0, "板塊", true, "系統板塊"},
        {true, 1, "選擇板塊", false, "上市"},
    };
    for (const Case& c : cases) {
        // Two cases share a caption, so the option is added to tell them apart in a failure.
        SCOPED_TRACE(c.caption + std::to_string(c.option));
        CSeleStkBlkDlg dlg;
        dlg.SetPickOnly(c.pickOnly);
        dlg.SetTreeOption(c.option);
        RunModal(dlg, [&](CDialog& d) {
            std::string caption;
            d.GetWindowText(caption);
            EXPECT_EQ(caption, c.caption);
            EXPECT_EQ(d.GetDlgItem(IDC_PICKER_STKS)->IsWindowVisible() != FALSE, c.stocksShown);
            EXPECT_EQ(d.GetDlgItem(IDC_PICKER_STKS_LABEL)->IsWindowVisible() != FALSE, c.stocksShown);
            EXPECT_EQ(TreeOf(d).GetItemText(TreeOf(d).GetRootItem()), c.firstType);
            ChooseInTree(d, "分類板塊/觀察/半導體");
            if (c.stocksShown) EXPECT_EQ(settest::Codes(settest::ListOf(d).GetStks()), std::vector<std::string>{"2330"});
        });
    }
}

TEST_F(SeleStkBlkDlgTest, APreselectedBlockIsSelected)
{
    CSeleStkBlkDlg dlg;
    dlg.SetPreselBlock(store.Block("觀察", "傳產"));
    RunModal(dlg, [&](CDialog& d) { EXPECT_EQ(TreeOf(d).GetSelectedBlock(), store.Block("觀察", "傳產")); });
}

TEST_F(SeleStkBlkDlgTest, TheChosenBlockIsSharedAndLostWithTheBlock)
{
    EXPECT_EQ(Pick("自選股/自選一"), std::make_pair(INT_PTR{IDOK}, store.Block("自選股", "自選一")));
    // Cancel gives no block even though one was selected in the tree.
    EXPECT_EQ(Pick("分類板塊/觀察/傳產", IDCANCEL), std::make_pair(INT_PTR{IDCANCEL}, static_cast<CStkBlock*>(nullptr)));
    EXPECT_EQ(Pick("自選股", IDOK), std::make_pair(INT_PTR{IDOK}, static_cast<CStkBlock*>(nullptr)));  // a category

    // The next picker starts on the block chosen last.
    Pick("分類板塊/觀察/傳產");
    CSeleStkBlkDlg next;
    RunModal(next, [&](CDialog& d) { EXPECT_EQ(TreeOf(d).GetSelectedBlock(), store.Block("觀察", "傳產")); });

    // This picker stays alive past the deletion below, so that it can be asked again once its
    // block is gone.
    CSeleStkBlkDlg dlg;
    RunModal(dlg, [&](CDialog& d) {
        ChooseInTree(d, "自選股/自選一");
        Click(d, IDOK);
    });
    CStkBlock* block = store.Block("自選股", "自選一");
    ASSERT_TRUE(store.Type("自選股")->DeleteBlock(block));
    // DeleteBlock takes the block out of its category without freeing it, so the test has to own
    // it from here.
    std::unique_ptr<CStkBlock> removed(block);
    EXPECT_EQ(dlg.GetSelectedBlock(), nullptr);
    // With the remembered block gone, a new picker falls back to the first item of the tree.
    CSeleStkBlkDlg after;
    RunModal(after, [&](CDialog& d) { EXPECT_EQ(TreeOf(d).GetSelectedItem(), TreeOf(d).GetRootItem()); });
}

}  // namespace
