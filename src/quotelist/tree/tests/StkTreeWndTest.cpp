/*
 * Fills a block tree in its two picker modes from the shared store and checks what it shows and
 * what it tells its owner. Each test makes its settings first (window to notify, preselected
 * block, remembered positions) and then calls Init, which fills the tree and makes the first
 * selection. The owner window answers each notice by asking the tree for its selected category and
 * block and records the two names. Items are found by text path, so the checks depend on the names
 * the fixture gives.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BlockStoreFixture.h"
#include "quotelist/QuoteListMessages.h"
#include "quotelist/tree/StkTreeWnd.h"
#include "platform/ui/WndStyles.h"

namespace {

constexpr UINT IDC_TREE = 1589;

// The tree's owner: keeps the category and block the tree names at each selection notice.
class CTreeOwner : public CWnd {
public:
    // The notice carries no data, so the owner has to ask the tree. A null category or block is
    // recorded as "-": a category alone gives {"觀察", "-"}, and the root of the user categories
    // gives {"-", "-"}.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_STKTREE_SELCHANGE) {
            EXPECT_EQ(wParam, 0u);
            EXPECT_EQ(lParam, 0);
            notices.emplace_back(tree->GetSelectedType() ? tree->GetSelectedType()->GetName() : "-",
                                 tree->GetSelectedBlock() ? tree->GetSelectedBlock()->GetName() : "-");
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

    // Not owned. It must be set before the tree is told to notify this window, since the handler
    // uses it unchecked.
    CStkTreeWnd* tree = nullptr;
    std::vector<std::pair<std::string, std::string>> notices;
};

class StkTreeWndTest : public ::testing::Test {
protected:
    // Init is left to the tests, because the mode and all that has to be set before filling differ
    // between them.
    void SetUp() override
    {
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 400), nullptr, 0));
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT,
                                CRect(0, 0, 280, 380), &owner, IDC_TREE));
        owner.tree = &tree;
    }
    void TearDown() override { owner.DestroyWindow(); }

    // Declared first so that it outlives both windows; the tree returns pointers to its blocks.
    CBlockStore store;
    CTreeOwner owner;
    CStkTreeWnd tree;
};

TEST_F(StkTreeWndTest, TheBlockPickerLeavesOutTheMarketsAndOpensTheCustomBlocks)
{
    tree.Init(CStkTreeWnd::kBlockPickerTree, 0);
    const std::vector<std::string> outline = Outline(tree);
    // Fatal on another count, since the lines below are read by index.
    ASSERT_EQ(outline.size(), 5u);
    // Only the first block is compared: the line is cut at its first comma, so more system blocks
    // can follow without breaking the test.
    EXPECT_EQ(outline[0].substr(0, outline[0].find(',')), "系統板塊: 條件選股");
    EXPECT_EQ(outline[1], "自選股: 自選股,自選一");
    EXPECT_EQ(outline[2], "分類板塊/");
    EXPECT_EQ(outline[3], "分類板塊/觀察: 半導體,傳產");
    EXPECT_EQ(outline[4], "分類板塊/空分類:");
    // The custom category starts open and bold and the root of the user categories open, while the
    // system category stays closed.
    const HTREEITEM hCustom = FindTreeItem(tree, "自選股");
    EXPECT_NE(tree.GetItemState(hCustom, TVIS_EXPANDED), 0u);
    EXPECT_EQ(tree.GetItemState(FindTreeItem(tree, "系統板塊"), TVIS_EXPANDED), 0u);
    EXPECT_NE(tree.GetItemState(FindTreeItem(tree, "分類板塊"), TVIS_EXPANDED), 0u);
    EXPECT_NE(tree.GetItemState(hCustom, TVIS_BOLD), 0u);
}

TEST_F(StkTreeWndTest, TheSecurityPickerShowsEveryCategory)
{
    tree.Init(CStkTreeWnd::kStockPickerTree, 0);
    std::vector<std::string> types;
    // Cuts each line down to the category. The root of the user categories has no colon, so find
    // gives npos and the line stays whole as "分類板塊/".
    for (const std::string& line : Outline(tree)) types.push_back(line.substr(0, line.find(':')));
    EXPECT_EQ(types, (std::vector<std::string>{"上市", "期貨", "板塊指數", "系統板塊", "自選股", "分類板塊/",
                                               "分類板塊/觀察", "分類板塊/空分類"}));
    // Unlike in the block picker, the custom category starts closed here.
    EXPECT_EQ(tree.GetItemState(FindTreeItem(tree, "自選股"), TVIS_EXPANDED), 0u);
}

TEST_F(StkTreeWndTest, EveryItemHasItsTreeKindAndPicture)
{
    tree.Init(CStkTreeWnd::kStockPickerTree, 0);
    struct Case {
        const char* path;
        int kind;
        int image;
    };
    // Kind and picture are separate: both blocks under 板塊指數 have picture 1 but different kinds, so
    // code that needs the kind cannot go by the picture.
    const Case cases[] = {
        {"上市", CStkTreeWnd::kMarketType, 26},
        {"上市/股票", CStkTreeWnd::kMarketBlock, 1},
        {"板塊指數", CStkTreeWnd::kCustomIndexType, 27},
        {"板塊指數/板塊指數", CStkTreeWnd::kCustomIndexOther, 1},
        {"板塊指數/投資指數", CStkTreeWnd::kCustomIndexBlock, 1},
        {"系統板塊", CStkTreeWnd::kOtherType, 27},
        {"系統板塊/系統預警", CStkTreeWnd::kOtherBlock, 1},
        {"自選股", CStkTreeWnd::kCustomType, 27},
        {"自選股/自選一", CStkTreeWnd::kCustomBlock, 1},
        {"分類板塊", CStkTreeWnd::kUserRoot, 26},
        {"分類板塊/觀察", CStkTreeWnd::kUserType, 27},
        {"分類板塊/觀察/傳產", CStkTreeWnd::kUserBlock, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const HTREEITEM hItem = FindTreeItem(tree, c.path);
        ASSERT_NE(hItem, nullptr);
        EXPECT_EQ(tree.GetTreeKind(hItem), c.kind);
        // Starts at -1, which no case expects, so a call that fills in nothing is noticed.
        int image = -1;
        int selected = -1;
        tree.GetItemImage(hItem, image, selected);
        EXPECT_EQ(image, c.image);
        EXPECT_EQ(selected, c.image);
    }
}

TEST_F(StkTreeWndTest, EverySelectionIsToldWithItsCategoryAndBlock)
{
    // Set before Init, so that the selection made while filling is told as well.
    tree.SetNotifyWnd(owner.GetSafeHwnd());
    tree.Init(CStkTreeWnd::kBlockPickerTree, 0);
    EXPECT_EQ(owner.notices, (std::vector<std::pair<std::string, std::string>>{{"系統板塊", "-"}}));  // the first root
    owner.notices.clear();
    for (const char* path : {"自選股/自選一", "分類板塊/觀察/半導體", "分類板塊/觀察", "分類板塊", "系統板塊/鍵盤精靈"})
        tree.SelectItem(FindTreeItem(tree, path));
    // A double click on an item tells it again; one below the items tells nothing.
    CRect rect;
    // Measured after the loop, because selecting items inside closed categories opens them and
    // moves the rows below.
    tree.GetItemRect(FindTreeItem(tree, "自選股/自選一"), &rect, TRUE);
    tree.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
    // Ten pixels above the bottom of the 380-pixel tree, below the last item, so the click hits
    // nothing.
    tree.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(10, 370));
    // Six notices: five from the selections and one from the double click, which tells 自選一
    // although the selection was on 鍵盤精靈 before.
    EXPECT_EQ(owner.notices, (std::vector<std::pair<std::string, std::string>>{{"自選股", "自選一"},
                                                                               {"觀察", "半導體"},
                                                                               {"觀察", "-"},
                                                                               {"-", "-"},
                                                                               {"系統板塊", "鍵盤精靈"},
                                                                               {"自選股", "自選一"}}));
    EXPECT_EQ(tree.GetSelectedBlock(), store.Block("自選股", "自選一"));
}

TEST_F(StkTreeWndTest, APreselectedBlockIsSelectedAfterFilling)
{
    tree.SetNotifyWnd(owner.GetSafeHwnd());
    // Has to come before Init, which looks at it while choosing the first selection.
    tree.SetPreselBlock(store.Block("觀察", "傳產"));
    tree.Init(CStkTreeWnd::kBlockPickerTree, 0);
    EXPECT_EQ(tree.GetSelectedItem(), FindTreeItem(tree, "分類板塊/觀察/傳產"));
    EXPECT_EQ(tree.GetSelectedBlock(), store.Block("觀察", "傳產"));
    // One notice only: the first root is not selected and told on the way to the preselected
    // block.
    EXPECT_EQ(owner.notices.size(), 1u);
}

TEST_F(StkTreeWndTest, TheRememberedPositionWinsOverThePreselectedBlock)
{
    CStkType* listed = store.Store().GetType(0);
    // The remembered path uses block 1, so the category needs at least two.
    ASSERT_GE(listed->GetBlockCount(), 2);
    const std::string remembered = listed->GetName() + "/" + listed->GetBlock(1)->GetName();
    const struct {
        bool presel;
        int type, block;  // the store's remembered positions
        // Type 0 with block 1 wins over the preselected block. Type 99 does not exist, so the
        // preselected block is taken. With no preselected block the same 0 and 1 select only the
        // category itself, not its block.
        std::string selected;
    } cases[] = {{true, 0, 1, remembered}, {true, 99, 0, "分類板塊/觀察/傳產"}, {false, 0, 1, listed->GetName()}};
    for (const auto& c : cases) {
        store.Store().SetRememberedPositions(c.type, c.block);
        // Null takes back the block set in the previous round, as the same tree is used for all
        // cases.
        tree.SetPreselBlock(c.presel ? store.Block("觀察", "傳產") : nullptr);
        tree.Init(CStkTreeWnd::kStockPickerTree, 0);
        EXPECT_EQ(tree.GetSelectedItem(), FindTreeItem(tree, c.selected)) << c.selected;
    }
}

}  // namespace
