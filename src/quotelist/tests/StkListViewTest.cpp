// The quote-list window as the program opens it: the view in a child frame of the main frame on
// the shared document, the simulated driver's quotes reaching it through the driver link as the
// main frame sends them, its columns from "default.lyt" and its colours from the scheme.
#include "quotelist/tests/StkListViewFixture.h"

#include <fstream>
#include <set>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkTickets.h"
#include "BaseObject/StkType.h"
#include "app/LayoutItem.h"
#include "app/AppMessages.h"
#include "app/WindowRegistry.h"
#include "app/tests/FakeWindowOpeners.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/WindowGrab.h"
#include "settings/ColorEntries.h"
#include "settings/ColorFontSchemes.h"

namespace {

// Drives a real quote-list window and checks what it shows, saves and prints. Quotes enter through
// SendQuotesAt, and the fixture's OnBatch sends the changed list to the view as WM_QUOTE_UPDATE;
// scheme changes, selections and ranking commands also arrive as window messages. The tests then
// read the table's rows, the list control's state or the pixels of a grab. Posted messages take
// effect only once Settle has pumped them, so a Settle stands between a post and its check. The
// colour scheme is global, so the test that changes it puts the old colours back.
class StkListViewTest : public CStkListViewFixture {};

}  // namespace

TEST_F(StkListViewTest, TheWindowShowsTheDefaultBlockWithItsSavedColumnsAndRepaintsLiveQuotes)
{
    EXPECT_EQ(Table().GetShownBlock(), StockBlock());
    ASSERT_GE(Table().GetRowStks().size(), 8u);
    std::vector<int> ids;
    for (int p = 0; p < List().GetColumnCount(); ++p) ids.push_back(List().GetColumnId(p));
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, kLastColumn, 12, 4}));
    // The argument is a position, not a column id: position 3 holds id 7 in the saved layout, with
    // width 110. LastText reads the same position, so a new column order in kSavedColumns must be
    // followed there too.
    EXPECT_EQ(List().GetColumnWidth(3), 110);
    // rfind with start 0 can match only at the beginning, so this is a prefix test and the rest of
    // the title is free.
    EXPECT_EQ(frame->GetWindowText().rfind("數據列表", 0), 0u) << frame->GetWindowText();

    const auto [top, end] = Page();
    ASSERT_GT(end - top, 3);
    std::vector<std::string> before;
    // Texts are kept for all rows, not just the page, so that the row number is also the index
    // into before.
    for (int row = 0; row < static_cast<int>(Table().GetRowStks().size()); ++row) before.push_back(LastText(row));
    std::set<const CStk*> changedOnPage;
    for (int second = 1; second <= 8; ++second) {
        SendQuotesAt(kTenOClock + second);
        for (const StkHandle& stk : TakeChanged())
            for (int row = top; row < end; ++row)
                if (Table().GetRowStks()[static_cast<size_t>(row)] == stk) changedOnPage.insert(stk.get());
        // The timer message is sent by hand, so the test does not depend on the timer's interval.
        // A second whose changes all lie off the page arms nothing, hence the condition.
        if (Table().IsRepaintArmed()) Table().SendMessage(WM_TIMER, CQuoteTable::TIMER_REPAINT, 0);
        EXPECT_FALSE(Table().IsRepaintArmed());
    }
    Settle();
    ASSERT_FALSE(changedOnPage.empty());
    int moved = 0;
    // Compares only the first and last texts: a price that moved and came back does not count, so
    // the test asks for at least one moved row rather than one for each changed security.
    for (int row = top; row < end; ++row) moved += LastText(row) != before[static_cast<size_t>(row)];
    EXPECT_GT(moved, 0);

    // The picture of the live window: prices in the rise and fall colours.
    const char* keep = std::getenv("LWQUOTE_KEEP_GRABS");
    // With the variable set, even to an empty value, the picture goes to the working directory and
    // its path is printed; otherwise it goes to the test's install directory.
    const std::string png = CWindowGrab::SavePng(*main, keep ? "." : install.Path(), "quote-list-live");
    EXPECT_FALSE(png.empty());
    if (keep) std::printf("picture: %s\n", png.c_str());
    EXPECT_GT(CountPixels(g_ColorFontSchemes.GetRiseColor()) + CountPixels(g_ColorFontSchemes.GetFallColor()), 50);
}

TEST_F(StkListViewTest, ABatchOfSecuritiesOffThePageArmsNoRepaint)
{
    const auto [top, end] = Page();
    const StkArray& rows = Table().GetRowStks();
    // Without rows below the page the batch would be empty, and the check for no repaint would
    // prove nothing.
    ASSERT_LT(end, static_cast<int>(rows.size()));
    StkArray offPage(rows.begin() + end, rows.end());
    view->SendMessage(WM_QUOTE_UPDATE, 0, reinterpret_cast<LPARAM>(&offPage));
    EXPECT_FALSE(Table().IsRepaintArmed());
    // The same message with one visible row does arm the repaint, which shows that the first batch
    // was passed over for its rows. The off-page batch has to go first, while nothing is armed
    // yet.
    StkArray onPage{rows[static_cast<size_t>(top)]};
    view->SendMessage(WM_QUOTE_UPDATE, 0, reinterpret_cast<LPARAM>(&onPage));
    EXPECT_TRUE(Table().IsRepaintArmed());
}

TEST_F(StkListViewTest, ANewSchemeRepaintsTheRowsInItsBackgroundOnApplyOptions)
{
    tagCOLOR_SCHEME& scheme = g_ColorFontSchemes.GetCurrent();
    const COLORREF old1 = scheme.crColors[CLR_LIST_BACK1];
    const COLORREF old2 = scheme.crColors[CLR_LIST_BACK2];
    const COLORREF navy = RGB(0, 0, 120);
    scheme.crColors[CLR_LIST_BACK1] = navy;
    scheme.crColors[CLR_LIST_BACK2] = navy;
    // A full redraw with the new colours already in the scheme: the count of navy pixels must
    // still be 0, since only WM_APPLY_OPTIONS makes the list take them.
    List().RedrawWindow();
    Settle();
    const int beforeApply = CountPixels(navy);
    view->SendMessage(WM_APPLY_OPTIONS, 0, 0);
    Settle();
    const int afterApply = CountPixels(navy);
    // Restored before the checks, and applied once more so that the list does not keep navy
    // either.
    scheme.crColors[CLR_LIST_BACK1] = old1;
    scheme.crColors[CLR_LIST_BACK2] = old2;
    view->SendMessage(WM_APPLY_OPTIONS, 0, 0);
    EXPECT_EQ(beforeApply, 0);  // the list keeps its brushes until told
    EXPECT_GT(afterApply, 10000);
}

TEST_F(StkListViewTest, ASecurityFromAnotherWindowIsSelectedThroughItsTicket)
{
    const StkArray& rows = Table().GetRowStks();
    // The last row is used because it differs from a selection left at the top. The handle is
    // copied, so it does not depend on the rows array.
    const StkHandle target = rows[rows.size() - 1];
    ASSERT_TRUE(PostStkMessage(view->GetSafeHwnd(), WM_SYNC_STOCK, 0, target));
    Settle();
    EXPECT_EQ(List().GetFirstSelectedRow(), static_cast<int>(rows.size()) - 1);
    EXPECT_EQ(List().GetSelectedStock(), target);
}

TEST_F(StkListViewTest, TheTablePrintsIntoAPdfAndThePreviewShowsEveryPageWithRows)
{
    const std::string pdf = install.Path() + "/list.pdf";
    ASSERT_TRUE(view->PrintToFile(pdf.c_str()));
    std::ifstream in(pdf, std::ios::binary);
    std::string head(4, '\0');
    in.read(head.data(), 4);
    EXPECT_EQ(head, "%PDF");

    CPrintInfo info;
    std::vector<QImage> pages;
    const int rows = static_cast<int>(Table().GetRowStks().size());
    ASSERT_GT(view->RenderPreviewPages(info, pages), 0);
    const int perPage = List().GetPrintRowsPerPage();
    // Rounds up, so a partly filled last page counts: 45 rows at 20 to a page give 64 / 20 = 3
    // pages.
    EXPECT_EQ(static_cast<int>(pages.size()), (rows + perPage - 1) / perPage);
    EXPECT_EQ(info.GetMaxPage(), pages.size());
    SavePicture(pages.front(), "quote-list-page-1");
    int ink = 0;
    for (int y = 0; y < pages.front().height(); ++y)
        for (int x = 0; x < pages.front().width(); ++x) ink += qGray(pages.front().pixel(x, y)) < 128;
    EXPECT_GT(ink, 1000);  // the header, the rows' texts and the lines
}

TEST_F(StkListViewTest, TheFrameShowsABlockSortedAndReadsTheSelection)
{
    CFakeWindowOpeners openers;
    const tagQUOTE_LIST_ACCESS& access = CWindowRegistry::GetQuoteListAccess();
    ASSERT_TRUE(access.showSortedBlock && access.selectedStk && access.postListCommand);
    // Without a list window nothing happens.
    access.showSortedBlock(StockBlock(), 14);
    EXPECT_EQ(access.selectedStk(), nullptr);

    openers.quoteListView = view;
    CStkBlock* other = (*store)->AddType(std::make_unique<CStkType>("自選", STK_TYPE_CUSTOM))->AddBlock("深圳A股");
    for (int i = 0; i < 3; ++i) other->AddStk(StockBlock()->GetStks()[static_cast<size_t>(i)], true);
    access.showSortedBlock(other, 14);
    Settle();
    EXPECT_EQ(Table().GetShownBlock(), other);
    // Starts at -1, a value neither direction has here, so the 0 below must have been written by
    // GetSortState.
    int direction = -1;
    EXPECT_EQ(List().GetSortState(&direction), 14);
    EXPECT_EQ(direction, 0);
    const StkArray& rows = Table().GetRowStks();
    ASSERT_TRUE(PostStkMessage(view->GetSafeHwnd(), WM_SYNC_STOCK, 0, rows[1]));
    Settle();
    EXPECT_EQ(access.selectedStk(), rows[1]);
}

TEST_F(StkListViewTest, TheQuickRankingCommandsSortTheRowsAndAPastPeriodIsShown)
{
    struct Case { UINT id; int column; };
    for (const Case& c : {Case{33110, 14}, Case{33115, 13}}) {
        view->SendMessage(WM_COMMAND, c.id, 0);
        int direction = -1;
        EXPECT_EQ(List().GetSortState(&direction), c.column) << c.id;
        EXPECT_EQ(direction, 0) << c.id;
    }
    const time32_t end = kTenOClock;
    // The period is the five days up to ten o'clock, 5 * 86400 = 432000 seconds.
    static_cast<CStkViewBase*>(view)->SetHistoryPeriod(end - 5 * 86400, end, 0, false);
    EXPECT_TRUE(Table().IsHistoryPeriod());
    view->SetHistoryRange(false, 0, 0);
}

TEST_F(StkListViewTest, AWindowLayoutKeepsTheColumnSetsTheSetShownAndTheBlockAndTheNextWindowTheSort)
{
    CStkBlock* other = (*store)->AddType(std::make_unique<CStkType>("自選", STK_TYPE_CUSTOM))->AddBlock("觀察");
    for (int i = 0; i < 4; ++i) other->AddStk(StockBlock()->GetStks()[static_cast<size_t>(i)], true);
    Table().ShowBlock(other);
    // Block and column set both differ from those the window opened with, so the saved fields
    // cannot match by default. The columns of set 0 must be saved although set 2 is showing.
    Table().SwitchColumnSet(2);
    CLayoutItem item;
    view->SaveLayoutFields(item);
    EXPECT_EQ(item.m_nListSheet, 2);
    EXPECT_EQ(item.m_pBlock, other);
    EXPECT_EQ(item.m_strBlockName, "觀察");
    ASSERT_EQ(item.m_arrColumns[0].size(), kSavedColumns.size());
    for (size_t i = 0; i < kSavedColumns.size(); ++i) {
        EXPECT_EQ(item.m_arrColumns[0][i].nKey, kSavedColumns[i].nKey) << i;
        EXPECT_EQ(item.m_arrColumns[0][i].nWidth, kSavedColumns[i].nWidth) << i;
    }
    EXPECT_EQ(Table().GetColumnSet(), 2);  // the window stays as the user had it

    // Moves away from both saved values first, otherwise ApplyLayoutFields could do nothing and
    // still pass.
    Table().SwitchColumnSet(0);
    Table().ShowBlock(StockBlock());
    view->ApplyLayoutFields(item);
    EXPECT_EQ(Table().GetColumnSet(), 2);
    EXPECT_EQ(Table().GetShownBlock(), other);

    // The sort goes with the window's end to the next window, as the block does.
    List().SortByColumn(14, 1, TRUE);
    // view and frame keep their old pointers until OpenWindow sets them, so nothing may use them
    // or send quotes in between.
    frame->DestroyWindow();
    Settle();
    OpenWindow();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Table().GetShownBlock(), other);
    int direction = -1;
    EXPECT_EQ(List().GetSortState(&direction), 14);
    EXPECT_EQ(direction, 1);
}
