/*
 * Drives a quote table over a real list control through tab choices, rankings and messages, and
 * checks which node, block, tab and sort come out. SetUp builds the store's nodes first, then the
 * document and the table, and Initialize leaves node 0 showing its block 1, the state the tests
 * start from. The tests then compare what must move together: the table's shown node and block,
 * the strip's active tab and labels, and the list's sort and rows.
 */
#include <gtest/gtest.h>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkType.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "app/GlobalSettings.h"
#include "quotelist/QuoteTable.h"
#include "app/AppMessages.h"
#include "quotelist/QuoteListMessages.h"
#include "quotelist/SheetAlpha.h"
#include "quotelist/SheetNotify.h"
#include "quotelist/tests/QuoteListTestSupport.h"

namespace {

// Five markets, the last two of them other markets, the custom index market, the system and
// custom nodes and one category node; the table over a real quote list control.
class QuoteTableBlocksTest : public ::testing::Test {
protected:
    static std::vector<tagMARKET_INFO> Rows()
    {
        std::vector<tagMARKET_INFO> rows;
        // Blocks are numbered in list order: 0 is 股票, 1 is 權證, 2 is 債券. The tests address them by
        // these numbers.
        for (const char* code : {"TW", "TO", "TF", "HK", "US"})
            rows.push_back(MakeMarketRow(code, std::string("市場") + code, "股票,1000,0,2,5;權證,1000,0,2,11;債券,1,0,2,4",
                                         "####,0;W#####,1;B###,2"));
        rows.push_back(MakeMarketRow("UI", "板塊指數", "", "I@##,1;@@##,0"));
        return rows;
    }
    void SetUp() override
    {
        // Selecting a block writes its name into these shared settings, so a name left by an
        // earlier test is cleared before the table is built.
        CProgramObject<CGlobalSettings>::Get()->DefaultStkBlk.clear();
        store->BuildMarkets(store.Rows(), 2);
        store->CreateSystemTypes();
        CStkType* category = store->AddType(std::make_unique<CStkType>("概念", STK_TYPE_CATEGORY));
        category->AppendBlock(std::make_unique<CStkBlock>("電動車", STK_TYPE_CATEGORY));
        // Rankings 5 to 9 open system blocks 14 to 18, so the node is filled up to 19 blocks if it
        // has fewer.
        for (int i = store->GetSystemType()->GetBlockCount(); i < 19; ++i)
            store->GetSystemType()->AppendBlock(std::make_unique<CStkBlock>("選股" + std::to_string(i), 33));
        doc = std::make_unique<CStkDoc>();
        view.list.CreateColumnManager();
        table = std::make_unique<CQuoteTable>(view.list, *doc);
        view.list.SetRowSource(table.get());
        ASSERT_TRUE(table->Create());
        table->Initialize();
    }
    // Reads the labels afresh on each call, because a tab's label changes to the name of the block
    // shown under it.
    std::vector<std::string> Tabs()
    {
        std::vector<std::string> tabs;
        CSheetAlpha& strip = *view.list.GetSheetsWnd();
        for (int i = 0; i < strip.GetTabCount(); ++i) tabs.push_back(strip.GetTab(i));
        return tabs;
    }
    CStkType* Node(int i) { return store->GetType(i); }

    CTempInstall install;
    CTestStore store{install, Rows()};
    std::unique_ptr<CStkDoc> doc;
    CQuoteListHost view;
    // Declared last, so it is destroyed before the list and the document it was built over.
    std::unique_ptr<CQuoteTable> table;
};

}  // namespace

TEST_F(QuoteTableBlocksTest, TabsGroupTheOtherMarketsAndTheCategoryNodes)
{
    // The index market is not counted here, though it is node 5. Nodes 0 to 2 have a tab each,
    // nodes 3 and 4 share tab 3, node 5 has tab 4, and the category node takes the trailing tab 7.
    ASSERT_EQ(store->GetMarketCount(), 5);
    const std::vector<std::string> tabs = Tabs();
    ASSERT_EQ(tabs.size(), 8u);
    EXPECT_EQ(tabs[0], "▲權證");  // the first node shows its block 1 at first
    EXPECT_EQ(tabs[1], "▲市場TO");
    EXPECT_EQ(tabs[2], "▲市場TF");
    EXPECT_EQ(tabs[3], "▲其它市場");
    EXPECT_EQ(tabs[4], "▲板塊指數");
    EXPECT_EQ(table->GetOtherMarketsTab(), 3);
    EXPECT_EQ(table->GetTrailingTab(), 7);

    // Past the shared tab, tab and node numbers differ by one: tab 4 is node 5, while tab 2 is
    // still node 2.
    table->OnTabChosen(4);
    EXPECT_EQ(table->GetShownNode(), Node(5));
    EXPECT_EQ(table->GetShownTab(), 4);
    table->OnTabChosen(2);
    EXPECT_EQ(table->GetShownNode(), Node(2));
    EXPECT_EQ(table->GetShownBlock(), Node(2)->GetBlock(0));
    EXPECT_EQ(view.list.GetSheetsWnd()->GetActiveTab(), 2);

    // Other markets: the tab stands for nodes 3 and 4 and shows the block last shown of them.
    table->SelectBlock(Node(4), Node(4)->GetBlock(2));
    EXPECT_EQ(table->GetShownTab(), 3);
    table->OnTabChosen(0);
    table->OnTabChosen(3);
    EXPECT_EQ(table->GetShownBlock(), Node(4)->GetBlock(2));
    EXPECT_EQ(Tabs()[3], "▲債券");
}

TEST_F(QuoteTableBlocksTest, TheTrailingTabShowsTheLastCategoryBlockOrOnlyReselects)
{
    CStkBlock* shown = table->GetShownBlock();
    // Moves the strip to tab 7 first, as a click would, so the last check proves that the table
    // put the strip back on tab 0.
    view.list.GetSheetsWnd()->SetActiveTab(7, FALSE);
    table->OnTabChosen(7);  // no category block shown yet
    EXPECT_EQ(table->GetShownBlock(), shown);
    EXPECT_EQ(view.list.GetSheetsWnd()->GetActiveTab(), 0);

    CStkType* category = Node(store->GetTypeCount() - 1);
    table->ShowBlock(category->GetBlock(0));
    EXPECT_EQ(table->GetShownTab(), 7);
    EXPECT_EQ(Tabs()[7], "▲電動車");
    table->OnTabChosen(1);
    table->OnTabChosen(7);
    EXPECT_EQ(table->GetShownBlock(), category->GetBlock(0));
}

TEST_F(QuoteTableBlocksTest, AnotherBlockDropsTheSortUnlessKept)
{
    view.list.SortByColumn(14, 0, TRUE);
    // Block 1 of node 0 is already shown after SetUp, so this selection changes nothing and the
    // sort on column 14 stays.
    table->SelectBlock(Node(0), Node(0)->GetBlock(1));  // the same block: kept
    EXPECT_EQ(view.list.GetSortState(nullptr), 14);
    table->SelectBlock(Node(0), Node(0)->GetBlock(0));
    EXPECT_EQ(view.list.GetSortState(nullptr), -1);
    EXPECT_EQ(view.list.GetSortColumnIndex(), -1);

    COptionScope keep(EOption::ListKeepSort, 1);
    view.list.SortByColumn(14, 0, TRUE);
    table->SelectBlock(Node(1), Node(1)->GetBlock(0));
    EXPECT_EQ(view.list.GetSortState(nullptr), 14);
    EXPECT_EQ(CProgramObject<CGlobalSettings>::Get()->DefaultStkBlk, "股票");
}

TEST_F(QuoteTableBlocksTest, F8StepsIntoTheNextNode)
{
    // Block 2 is the last of the node's three, so the next step has to leave the node and start at
    // block 0 of node 1.
    table->SelectBlock(Node(0), Node(0)->GetBlock(2));
    table->SelectNextBlock();
    EXPECT_EQ(table->GetShownNode(), Node(1));
    EXPECT_EQ(table->GetShownBlock(), Node(1)->GetBlock(0));
    EXPECT_EQ(doc->GetCurBlock(), Node(1)->GetBlock(0));
}

TEST_F(QuoteTableBlocksTest, QuickRankingsSortOrShowTheirBlocks)
{
    table->ShowQuickRanking(11);
    int direction = -1;
    EXPECT_EQ(view.list.GetSortState(&direction), 14);
    EXPECT_EQ(direction, 0);
    // Asking again for the ranking already sorted by turns its direction from 0 to 1.
    table->ShowQuickRanking(11);
    EXPECT_EQ(view.list.GetSortState(&direction), 14);
    EXPECT_EQ(direction, 1);
    table->ShowQuickRanking(13);
    EXPECT_EQ(view.list.GetSortState(&direction), 17);

    for (int n = 5; n <= 9; ++n) {
        table->ShowQuickRanking(n);
        EXPECT_EQ(table->GetShownBlock(), store->GetSystemType()->GetBlock(n + 9)) << n;
        EXPECT_EQ(view.list.GetSortState(&direction), 14);
        EXPECT_EQ(direction, 0);
    }
    table->ShowQuickRanking(3);  // node 1, its block 1
    EXPECT_EQ(table->GetShownBlock(), Node(1)->GetBlock(1));
    CStkBlock* shown = table->GetShownBlock();
    // Ranking 10 must leave the shown block alone.
    table->ShowQuickRanking(10);
    EXPECT_EQ(table->GetShownBlock(), shown);
}

TEST_F(QuoteTableBlocksTest, SyncShowsTheSecuritysClassBlockAndSelectsIt)
{
    CStkBlock* bonds = Node(1)->GetBlock(2);
    for (const char* code : {"B001", "B002", "B003"}) {
        StkHandle stk = MakeStk(code);
        stk->SetMarketIndex(1);
        stk->SetCategoryKey(2);
        bonds->AddStk(stk, true);
    }
    // Taken from the block by position, so the expected row is 2. The handle also keeps the
    // security alive while the message carries its bare pointer.
    const StkHandle wanted = bonds->GetStks()[2];
    table->SendMessage(WM_SYNC_STOCK, 0, reinterpret_cast<LPARAM>(wanted.get()));
    EXPECT_EQ(table->GetShownBlock(), bonds);
    EXPECT_EQ(view.list.GetFirstSelectedRow(), 2);
    EXPECT_EQ(view.list.GetItemState(2, LVIS_FOCUSED), static_cast<UINT>(LVIS_FOCUSED));
}

TEST_F(QuoteTableBlocksTest, TabClicksAndSavedBlocksReachTheTable)
{
    SheetNotify notify;
    notify.hdr = NMHDR{nullptr, CSheetsWnd::kStripId, SHEET_ACTIVATED};
    notify.nNewIndex = 1;
    table->SendMessage(WM_SHEET_BLOCK_SELECT, CSheetsWnd::kStripId, reinterpret_cast<LPARAM>(&notify));
    EXPECT_EQ(table->GetShownNode(), Node(1));

    CStkBlock* shown = table->GetShownBlock();
    // Adding to the block alone leaves the list's row count at 0; SaveAndRefresh is what makes the
    // table reload.
    shown->AddStk(MakeStk("N001"), true);
    EXPECT_EQ(view.list.GetItemCount(), 0);  // not yet reloaded
    shown->SaveAndRefresh();
    EXPECT_EQ(view.list.GetItemCount(), 1);
}
