// The block tree the management pane holds: made through the window registry, as the pane does,
// next to the quote-list window; a click on a block shows it in the list.
#include "quotelist/tests/StkListViewFixture.h"

#include "quotelist/tree/StkTreeWnd.h"

namespace {

class WorkspaceTreeTest : public CStkListViewFixture {
protected:
    void SetUp() override
    {
        CStkListViewFixture::SetUp();
        watch = (*store)->NewUserType("觀察");
        watched = watch->AddBlock("半導體");
        watched->AddStk(StockBlock()->GetStks()[0], true);
        const CWindowRegistry::WorkspaceWindow& create = CWindowRegistry::FindWorkspaceTree(EWorkspaceTree::blocks);
        ASSERT_TRUE(create);
        pane = create(*main);
        tree = dynamic_cast<CStkTreeWnd*>(pane.get());
        ASSERT_NE(tree, nullptr);
    }
    void TearDown() override
    {
        pane.reset();
        CStkListViewFixture::TearDown();
    }
    // The item whose data is the category or block, at any level.
    HTREEITEM ItemOf(const void* data, HTREEITEM hFirst = TVI_ROOT) const
    {
        for (HTREEITEM h = hFirst == TVI_ROOT ? tree->GetRootItem() : hFirst; h != nullptr; h = tree->GetNextSiblingItem(h)) {
            if (tree->GetItemData(h) == reinterpret_cast<DWORD_PTR>(data)) return h;
            if (HTREEITEM hChild = tree->GetChildItem(h); hChild != nullptr)
                if (HTREEITEM hFound = ItemOf(data, hChild)) return hFound;
        }
        return nullptr;
    }

    CStkType* watch = nullptr;
    CStkBlock* watched = nullptr;
    std::unique_ptr<CWnd> pane;
    CStkTreeWnd* tree = nullptr;
};

}  // namespace

TEST_F(WorkspaceTreeTest, AClickOnABlockShowsItInTheQuoteListAndACategorySelectsOnlyItself)
{
    EXPECT_EQ(CStkTreeWnd::GetWorkspaceTree(), tree);
    CStkType* market = (*store)->GetType(0);
    CStkBlock* other = market->GetBlock(0) == StockBlock() ? market->GetBlock(1) : market->GetBlock(0);
    struct Case {
        const void* item;
        CStkType* shownNode;
        CStkBlock* shownBlock;
    };
    const Case cases[] = {
        {watched, watch, watched},
        {market, watch, watched},  // a category: the list keeps its block
        {other, market, other},
        {watch, market, other},
    };
    for (const Case& c : cases) {
        const HTREEITEM hItem = ItemOf(c.item);
        ASSERT_NE(hItem, nullptr);
        tree->SelectItem(hItem);
        Settle();
        EXPECT_EQ(Table().GetShownNode(), c.shownNode);
        EXPECT_EQ(Table().GetShownBlock(), c.shownBlock);
    }
    EXPECT_EQ(Table().GetRowStks().size(), static_cast<size_t>(other->GetStkCount()));
    tree->SelectItem(ItemOf(watched));
    ASSERT_EQ(Table().GetRowStks().size(), 1u);
    EXPECT_EQ(Table().GetRowStks()[0], StockBlock()->GetStks()[0]);
}

TEST_F(WorkspaceTreeTest, TheWorkspaceTreeIsForgottenWithItsWindow)
{
    tree->DestroyWindow();
    EXPECT_EQ(CStkTreeWnd::GetWorkspaceTree(), nullptr);
}

TEST_F(WorkspaceTreeTest, ClearingTheShownBlockReloadsTheListAndItsRemovalMovesTheListAway)
{
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    tree->SelectItem(ItemOf(watched));
    ASSERT_EQ(Table().GetRowStks().size(), 1u);
    tree->SendMessage(WM_COMMAND, 34007, 0);  // 清空板塊
    EXPECT_EQ(watched->GetStkCount(), 0);
    EXPECT_EQ(Table().GetRowStks().size(), 0u);
    CStkType* market = (*store)->GetType(0);
    // What the tree tells the list before a category or block goes: another category's block
    // keeps it; the shown one moves it to the store's first block.
    Table().OnBlockRemoving(market, nullptr);
    Table().OnBlockRemoving(watch, market->GetBlock(0));
    EXPECT_EQ(Table().GetShownBlock(), watched);
    Table().OnBlockRemoving(watch, nullptr);
    EXPECT_EQ(Table().GetShownNode(), market);
    EXPECT_EQ(Table().GetShownBlock(), market->GetBlock(0));
    GetRecordingUiSink().SetMessageBoxAnswer(0);
}
