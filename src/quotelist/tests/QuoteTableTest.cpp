/*
 * Drives a quote table by messages and checks what it asks of a fake list. A quote batch marks the
 * visible rows it touches and arms a repaint timer, and the timer's tick redraws the marked rows
 * and then runs the list tick, which may re-sort the list and refresh the ranking. Membership
 * changes and first quotes take another path and reload the rows. Timer ticks are sent by hand, so
 * no test waits for the clock. Further tests cover history periods, column sets, saved layouts and
 * titles.
 */
#include <gtest/gtest.h>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMessages.h"
#include "BaseObject/StkType.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "Wfl/FncRunner.h"
#include "app/AppMessages.h"
#include "app/LayoutItem.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "foundation/ProgramObject.h"
#include "quotelist/QuoteListMessages.h"
#include "quotelist/QuoteTable.h"
#include "quotelist/RankingLink.h"
#include "quotelist/tests/FakeTableList.h"
#include "platform/ui/ScrollDefs.h"
#include "quotelist/tests/QuoteListTestSupport.h"

namespace {

using Rows = std::vector<int>;

// Adds 1 for a refresh that keeps the selection and 100 for one that does not, so a single number
// checks both count and kind: 2 means two keeping refreshes, while 101 would mean one of each.
class CCountingRanking : public CRankingLink {
public:
    bool HasWindow() const override { return true; }
    void Refresh(bool keepSelection) override { refreshes += keepSelection ? 1 : 100; }
    int refreshes = 0;
};

// A store of one market node with one block of 30 traded securities S00..S29, shown by a table
// whose list shows rows 10..19.
class QuoteTableTest : public ::testing::Test {
protected:
    // The zero in S00 to S09 makes text order equal to number order, so member i stands in row i
    // as long as nothing is removed. Each security gets a report time because a quoted member must
    // already have its row; a missing one would turn later batches into reloads.
    void SetUp() override
    {
        CStkType* node = store.AddType(std::make_unique<CStkType>("上市", STK_TYPE_CUSTOM));
        node->AppendBlock(std::make_unique<CStkBlock>("全部", STK_TYPE_CUSTOM));
        block = node->AppendBlock(std::make_unique<CStkBlock>("電子", STK_TYPE_CUSTOM));
        for (int i = 0; i < 30; ++i) {
            StkHandle stk = MakeTradedStk((i < 10 ? "S0" : "S") + std::to_string(i), 10.0f + static_cast<float>(i) / 10);
            stk->GetReport().time = 1704159000;
            block->AddStk(stk, true);
        }
        doc = std::make_unique<CStkDoc>();
        table = std::make_unique<CQuoteTable>(list, *doc);
        ASSERT_TRUE(table->Create());
        table->SelectBlock(node, block);
        // A reload goes to the top, so the visible page is set after SelectBlock. The counters are
        // then cleared, leaving a test to see what its own messages caused.
        list.top = 10;
        list.redrawn.clear();
        list.fullRedraws = 0;
    }
    // A test may link a ranking that lives on its own stack and is gone by now, so the link is
    // cleared before the next test can reach it.
    void TearDown() override { SetRankingLink(nullptr); }

    const StkHandle& Stk(int i) const { return block->GetStks()[static_cast<size_t>(i)]; }
    // SendMessage returns after the table has handled the batch, so the batch and the array it
    // points to may live on this stack. The numbers are member indexes, which are also row numbers
    // in the fixture's block.
    void SendBatch(std::initializer_list<int> members)
    {
        StkArray stks;
        for (int i : members) stks.push_back(Stk(i));
        tagQUOTE_BATCH batch{static_cast<int>(stks.size()), stks.data()};
        table->SendMessage(WM_QUOTE_UPDATE, 0, reinterpret_cast<LPARAM>(&batch));
    }
    void Step(UINT_PTR timer) { table->SendMessage(WM_TIMER, timer, 0); }

    CStkData store;
    CStkBlock* block = nullptr;
    // The table works on the list and the document, so it is declared after both: members are
    // destroyed in reverse order and the table goes first.
    std::unique_ptr<CStkDoc> doc;
    CFakeTableList list;
    std::unique_ptr<CQuoteTable> table;
};

}  // namespace

// Rows 0, 5 and 25 all lie outside the page 10..19. Even a tick sent without an armed timer must
// find nothing marked.
TEST_F(QuoteTableTest, BatchesOfHiddenRowsArmNothing)
{
    SendBatch({0, 5, 25});
    EXPECT_FALSE(table->IsRepaintArmed());
    Step(CQuoteTable::TIMER_REPAINT);
    EXPECT_TRUE(list.redrawn.empty());
}

// The first batch leaves 17 and 12 marked and the second adds 19 and 10. Row 12 comes twice but is
// drawn once, 3 and 29 are off the page, and the rows are redrawn from top to bottom rather than
// in order of arrival.
TEST_F(QuoteTableTest, BatchesWithinTheDelayRepaintEachVisibleRowOnceInOrder)
{
    SendBatch({17, 3, 12});
    EXPECT_TRUE(table->IsRepaintArmed());
    SendBatch({12, 19, 29, 10});
    EXPECT_TRUE(list.redrawn.empty());  // nothing before the timer
    Step(CQuoteTable::TIMER_REPAINT);
    EXPECT_EQ(list.redrawn, (Rows{10, 12, 17, 19}));
    EXPECT_FALSE(table->IsRepaintArmed());
    list.redrawn.clear();
    Step(CQuoteTable::TIMER_REPAINT);  // a late tick repaints nothing more
    EXPECT_TRUE(list.redrawn.empty());
}

// The option is raised to a floor of 250 ms: 100 becomes 250, 250 stays, and 600 is used as it is.
TEST_F(QuoteTableTest, TheRepaintWaitsAtLeastAQuarterSecond)
{
    for (auto [option, delay] : {std::pair{100.0f, 250u}, {250.0f, 250u}, {600.0f, 600u}}) {
        COptionScope refresh(EOption::ListRefreshMs, option);
        EXPECT_EQ(CQuoteTable::GetRepaintDelay(), delay) << option;
    }
}

TEST_F(QuoteTableTest, AMembersFirstQuoteReloadsTheRowsInstead)
{
    StkHandle fresh = MakeStk("S99");
    fresh->SetClassBinding(std::make_shared<std::pair<int, int>>(0, 1));  // shown once it has a quote
    block->AddStk(fresh, true);
    table->ReloadList();
    ASSERT_EQ(list.rowCount, 30);
    fresh->GetReport().time = 1704159100;
    // The batch names row 12 and not the fresh security, so the table has to find the newly quoted
    // member by itself. The reload replaces the repaint, which is why no timer is armed.
    SendBatch({12});
    EXPECT_EQ(list.rowCount, 31);
    EXPECT_FALSE(table->IsRepaintArmed());
    list.top = 10;  // the reload went to the top
    // With the member now in its row there is nothing left to reload, and the same batch takes the
    // normal repaint path.
    SendBatch({12});
    EXPECT_TRUE(table->IsRepaintArmed());
}

TEST_F(QuoteTableTest, ABlockThatGainedAMemberReloads)
{
    // Without the class binding given to S99 above, this member gets a row although no quote was
    // set for it. The store's membership flag triggers the reload, and the reload clears it, so
    // one change does not reload on every later batch.
    block->AddStk(MakeStk("S88"), true);
    EXPECT_TRUE(store.IsListMembershipChanged());
    SendBatch({12});
    EXPECT_EQ(list.rowCount, 31);
    EXPECT_FALSE(store.IsListMembershipChanged());
}

// Row 12 is on the page and would arm the repaint in real-time mode, as it does once the history
// range is switched off again.
TEST_F(QuoteTableTest, HistoryModeIgnoresBatches)
{
    table->SetHistoryRange(true, 1704067200, 1704153600);
    EXPECT_EQ(list.historyMode, 1);
    SendBatch({12});
    EXPECT_FALSE(table->IsRepaintArmed());
    table->SetHistoryRange(false, 0, 0);
    SendBatch({12});
    EXPECT_TRUE(table->IsRepaintArmed());
}

// Row 12 counts down 3, 2, 1, 0 and is redrawn at each step. Row 25 starts at 2, reaches 0 on the
// second step and must stay there for the other two instead of going below zero.
TEST_F(QuoteTableTest, ChangedFieldsFadeInFourSteps)
{
    Stk(12)->SetHighlight(1 << 7, 4);
    Stk(25)->SetHighlight(1 << 14, 2);  // hidden: fades without a redraw
    for (int level = 3; level >= 0; --level) {
        list.redrawn.clear();
        Step(CQuoteTable::TIMER_FLASH);
        EXPECT_EQ(Stk(12)->GetHighlightCount(), level);
        EXPECT_EQ(list.redrawn, (Rows{12})) << level;  // at 0 the list still draws it, clearing the mask
    }
    EXPECT_EQ(Stk(25)->GetHighlightCount(), 0);
    table->SendMessage(WM_LIST_FLASH_STEP, 0, 0);  // nothing fades any more: the timer stops
    EXPECT_FALSE(table->IsFlashRunning());
}

TEST_F(QuoteTableTest, TheListTickResortsOnlyWhenPendingAndTheRunnerIsFree)
{
    CInstalledObject<CFncRunner, kToolRunner> runner(1);
    CCountingRanking ranking;
    SetRankingLink(&ranking);
    list.sortId = 14;
    table->SendMessage(WM_LIST_TICK, 0, 0);  // pending since construction
    EXPECT_EQ(list.resorts, 1);
    EXPECT_EQ(ranking.refreshes, 1);
    table->SendMessage(WM_LIST_TICK, 0, 0);  // nothing pending
    EXPECT_EQ(list.resorts, 1);

    SendBatch({12});
    // Taking the runner makes it busy, so the coming tick has to leave the sort undone.
    ASSERT_TRUE(runner->TryAcquire());
    Step(CQuoteTable::TIMER_REPAINT);  // the repaint runs the tick: the runner is busy
    EXPECT_EQ(list.resorts, 1);
    // The ranking is still refreshed when the sort is held back. The idle tick and the busy one
    // together added 1, so neither dropped the selection, which would have added 100.
    EXPECT_EQ(ranking.refreshes, 2);
    runner->Release();
    // The earlier tick disarmed the repaint, so a new batch is needed to arm it before the next
    // tick can run the list tick with the runner free.
    SendBatch({13});
    Step(CQuoteTable::TIMER_REPAINT);
    EXPECT_EQ(list.resorts, 2);
}

TEST_F(QuoteTableTest, AReloadNoticeReloadsOnceForARemovedSecurity)
{
    // The handle is copied because Stk returns a reference into the block's own list, from which
    // the security is about to be removed. The copy also keeps it alive for the search below.
    const StkHandle removed = Stk(3);
    store.RemoveStk(removed);
    EXPECT_EQ(list.rowCount, 30);  // the row stays until told
    table->SendMessage(WM_STK_RELOAD, 0, 0);
    EXPECT_EQ(list.rowCount, 29);
    EXPECT_EQ(FindStkInArray(table->GetRowStks(), removed), -1);
    EXPECT_EQ(list.fullRedraws, 2);  // the reload and the unsorted list
}

TEST_F(QuoteTableTest, ADataNoticeRedrawsTheSecuritysVisibleRow)
{
    table->SendMessage(WM_STK_DATA_CHANGED, 0, reinterpret_cast<LPARAM>(Stk(15).get()));
    table->SendMessage(WM_STK_DATA_CHANGED, 0, reinterpret_cast<LPARAM>(Stk(2).get()));
    EXPECT_EQ(list.redrawn, (Rows{15}));
    // A null security stands for the whole page: rows 10..19 add ten redraws to the one already
    // recorded for row 15, giving 11. Row 2 added none, being off the page.
    table->SendMessage(WM_STK_DATA_CHANGED, 0, 0);  // every visible row
    EXPECT_EQ(list.redrawn.size(), 11u);
}

TEST_F(QuoteTableTest, SyncSelectsAndCentresTheSecurity)
{
    table->SendMessage(WM_SYNC_STOCK, 0, reinterpret_cast<LPARAM>(Stk(22).get()));
    EXPECT_EQ(list.selected, (Rows{22}));
    table->SendMessage(WM_SYNC_STOCK, 1, reinterpret_cast<LPARAM>(Stk(22).get()));  // already selected: kept
    EXPECT_EQ(list.selected, (Rows{22, 22}));
    // While the guard is set the table does not follow the notice, so row 4 is not selected and
    // the record stays at two entries.
    table->SetNavigationGuard(1);
    table->SendMessage(WM_SYNC_STOCK, 0, reinterpret_cast<LPARAM>(Stk(4).get()));
    EXPECT_EQ(list.selected, (Rows{22, 22}));
}

// At top 10 the page ends before the 30 rows do, so the step is a page down. At top 20 the page
// reaches row 29 and the step goes to the top. The test moves the top itself between the ticks.
TEST_F(QuoteTableTest, AutoPagingWrapsToTheTop)
{
    table->SetAutoPage(true);
    list.top = 10;
    Step(CQuoteTable::TIMER_AUTO_PAGE);
    list.top = 20;  // the last page
    Step(CQuoteTable::TIMER_AUTO_PAGE);
    EXPECT_EQ(list.scrolls, (std::vector<UINT>{SB_PAGEDOWN, SB_TOP}));
    table->SetAutoPage(false);
}

TEST_F(QuoteTableTest, ColumnSetsKeepTheUsersColumns)
{
    CSpListColumnManager& manager = list.manager;
    const int applied = list.columnApplications;
    table->SwitchColumnSet(0);  // the set shown: nothing
    EXPECT_EQ(list.columnApplications, applied);
    // The order is changed directly in the manager, so the table has to collect it when it leaves
    // set 0; otherwise the return to set 0 would bring back the defaults.
    manager.Order() = {0, 1, 2, 14, 7};  // the user's columns
    table->SwitchColumnSet(3);
    EXPECT_EQ(manager.Order(), GetDefaultColumnOrder(3));
    table->SwitchColumnSet(0);
    EXPECT_EQ(manager.Order(), (std::vector<int>{0, 1, 2, 14, 7}));
    table->SwitchColumnSet(6);
    table->SwitchColumnSet(6);  // the custom set applies itself again
    // The four applications are the switches to 3, to 0, to 6 and to 6 again. The first switch to
    // the set already shown added none.
    EXPECT_EQ(list.columnApplications, applied + 4);
    // A number outside the known sets falls back to the basic set 0.
    table->SwitchColumnSet(9);
    EXPECT_EQ(table->GetColumnSet(), 0);
}

// The saved list is cleaned while loading: the leading 5 gives way to column 0, 200 and 60 are
// dropped, and the second 1 is dropped as a duplicate. Column 7 keeps its saved width of 70.
// Layouts of sets not shown are stored for later, so set 2 has its four entries.
TEST_F(QuoteTableTest, RestoredLayoutsLoseIndicatorSortAndUnusedColumns)
{
    CLayoutItem item;
    item.m_arrColumns[0] = {{5, 40}, {1, 56}, {2, 72}, {200, 64}, {7, 70}, {60, 64}, {1, 56}, {14, 64}};
    item.m_arrColumns[2] = {{0, 40}, {1, 56}, {2, 72}, {104, 90}};
    table->LoadColumnLayouts(item);
    EXPECT_EQ(list.manager.Order(), (std::vector<int>{0, 1, 2, 7, 14}));
    EXPECT_EQ(list.manager.FindRecord(7)->width, 70);
    EXPECT_EQ(table->GetSavedLayout(2).size(), 4u);

    CLayoutItem small;
    small.m_arrColumns[0] = {{0, 40}, {1, 56}, {2, 72}};
    small.m_arrColumns[3] = {{0, 40}, {1, 56}, {2, 72}, {124, 64}};
    small.m_nListSheet = 3;
    // Leaving set 0 first makes the return to it visible in the check below.
    table->SwitchColumnSet(4);
    table->LoadColumnLayouts(small);  // three entries or fewer: only back to the basic set
    EXPECT_EQ(table->GetColumnSet(), 0);
    EXPECT_TRUE(table->GetSavedLayout(3).empty());

    // Saving gives the sizes of the first load, 5 and 4, so the short layout has overwritten
    // neither.
    CLayoutItem saved;
    table->SaveColumnLayouts(saved);
    EXPECT_EQ(saved.m_arrColumns[0].size(), 5u);
    EXPECT_EQ(saved.m_arrColumns[2].size(), 4u);
}

// A range within one day shows a single date, and a longer one shows both ends. A start of 0 keeps
// the earlier start, so the second title still begins at 2024/01/02. Set 2 leaves the period out
// of its title without forgetting it: the switch to set 6 names it again.
TEST_F(QuoteTableTest, TitlesNameTheBlockSetAndPeriod)
{
    EXPECT_EQ(table->GetTitle(), "數據列表-電子-基本行情");
    table->SetHistoryRange(true, 1704153600, 1704189600);  // 2024/01/02 08:00 and 18:00
    EXPECT_EQ(table->GetTitle(), "數據列表-電子-基本行情 (2024/01/02)");
    table->SetHistoryRange(true, 0, 1704412800);  // to 2024/01/05
    EXPECT_EQ(table->GetTitle(), "數據列表-電子-基本行情(2024/01/02 - 2024/01/05)");
    table->SwitchColumnSet(2);  // only the basic and custom sets name the period
    EXPECT_EQ(table->GetTitle(), "數據列表-電子-資產負債表");
    std::string shown;
    table->SetTitleHandler([&shown](const std::string& title) { shown = title; });
    table->SwitchColumnSet(6);
    EXPECT_EQ(shown, "數據列表-電子-自設指標(2024/01/02 - 2024/01/05)");
}

// The same call is made twice, and the cancel state of the sink is the sole difference. History
// mode may begin only after the load has run through; a cancelled load must leave the table as it
// was.
TEST_F(QuoteTableTest, APastPeriodComesFromTheBarsUnlessCancelled)
{
    GetRecordingUiSink().SetCancelled(true);
    table->SetHistoryPeriod(1704153600, 1704412800, 30, false);
    EXPECT_FALSE(table->IsHistoryPeriod());  // cancelled: the real-time rows stay
    GetRecordingUiSink().SetCancelled(false);
    table->SetHistoryPeriod(1704153600, 1704412800, 30, false);
    EXPECT_TRUE(table->IsHistoryPeriod());
    EXPECT_EQ(list.historyMode, 1);
}
