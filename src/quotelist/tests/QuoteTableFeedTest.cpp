// The quote table at the end of a quote's road: the simulated market's security list and
// quotes of several seconds go through the driver link into the store, the link's batch notices
// reach the table, and each repaint redraws exactly the visible rows of the changed securities.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "BaseObject/dialogs/StkDoc.h"
#include "app/AppMessages.h"
#include "quotelist/QuoteTable.h"
#include "quotelist/tests/FakeTableList.h"
#include "quotelist/tests/QuoteFeedFixture.h"

namespace {

class QuoteTableFeedTest : public CQuoteFeedFixture {
protected:
    void SetUp() override
    {
        CQuoteFeedFixture::SetUp();
        doc = std::make_unique<CStkDoc>();
        table = std::make_unique<CQuoteTable>(list, *doc);
        ASSERT_TRUE(table->Create());
    }
    // To the quote table as the main frame does.
    void OnBatch(const StkArray& changed) override
    {
        tagQUOTE_BATCH batch{static_cast<int>(changed.size()), changed.data()};
        if (table != nullptr) table->SendMessage(WM_QUOTE_UPDATE, 0, reinterpret_cast<LPARAM>(&batch));
    }
    std::vector<int> VisibleRowsOf(const StkArray& changed) const
    {
        std::set<const CStk*> set;
        for (const StkHandle& stk : changed) set.insert(stk.get());
        std::vector<int> rows;
        const StkArray& shown = table->GetRowStks();
        for (int row = list.top; row < std::min<int>(list.top + list.perPage, static_cast<int>(shown.size())); ++row)
            if (set.count(shown[static_cast<size_t>(row)].get()) != 0) rows.push_back(row);
        return rows;
    }

    std::unique_ptr<CStkDoc> doc;
    CFakeTableList list;
    std::unique_ptr<CQuoteTable> table;
};

}  // namespace

TEST_F(QuoteTableFeedTest, EachRepaintRedrawsExactlyTheVisibleChangedRows)
{
    CStkBlock* block = StockBlock();
    ASSERT_NE(block, nullptr);
    ASSERT_GE(block->GetStkCount(), 8);
    table->SelectBlock((*store)->GetType(0), block);
    SendQuotesAt(kTenOClock);  // the first quotes: the rows are reloaded with every quoted member
    ASSERT_GE(table->GetRowStks().size(), 8u);
    table->SendMessage(WM_TIMER, CQuoteTable::TIMER_REPAINT, 0);  // what the later packets of that second marked
    list.top = 2;
    list.perPage = 5;

    int repaints = 0;
    int hidden = 0;
    for (int second = 1; second <= 6; ++second) {
        TakeChanged();
        list.redrawn.clear();
        SendQuotesAt(kTenOClock + second);
        const StkArray changed = TakeChanged();
        table->SendMessage(WM_TIMER, CQuoteTable::TIMER_REPAINT, 0);
        const std::vector<int> expected = VisibleRowsOf(changed);
        EXPECT_EQ(list.redrawn, expected) << "second " << second;
        repaints += expected.empty() ? 0 : 1;
        hidden += static_cast<int>(changed.size() - expected.size());
    }
    EXPECT_GT(repaints, 0);
    EXPECT_GT(hidden, 0);  // changed securities off the page were not redrawn
}
