// The latest day bars from the cache are the end of what GetPeriodData gives, or none where they
// could not be.
#include <gtest/gtest.h>

#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkOptions.h"
#include "FakeStkMarket.h"

namespace {

tagSPLITDATA Split(int date, float bonus, float cash)
{
    tagSPLITDATA split{};
    split.time = MakeTime(date, 0);
    split.fBonusShares = bonus;
    split.fCashDividend = cash;
    return split;
}

std::vector<tagHISDATA> Tail(const CStkHisData& bars, int count)
{
    const int first = std::max(0, bars.GetCount() - count);
    return {bars.GetData() + first, bars.GetData() + bars.GetCount()};
}

bool SameBars(const std::vector<tagHISDATA>& a, const std::vector<tagHISDATA>& b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](const tagHISDATA& x, const tagHISDATA& y) {
               return x.time == y.time && x.fOpen == y.fOpen && x.fClose == y.fClose && x.fVolume == y.fVolume
                   && x.fAmount == y.fAmount;
           });
}

class StkLatestBars : public ::testing::Test {
protected:
    StkLatestBars() : stk(std::make_shared<CStk>())
    {
        for (int i = 0; i < 8; ++i) {
            const float c = 20.0f + static_cast<float>(i);
            market.storedBars[PERIOD_DAY].push_back(
                MakeBar(MakeTime(20240304 + i, 0), c, c + 1, c - 1, c, 100.0f + static_cast<float>(i), c * 100));
        }
    }
    ~StkLatestBars() override { SetStkOptions(tagSTK_OPTIONS()); }

    CFakeStkMarket market;
    std::shared_ptr<CStk> stk;
};

TEST_F(StkLatestBars, TheTailOfThePeriodDataOrNone)
{
    CStkHisData latest;
    EXPECT_FALSE(stk->GetLatestDayBars(3, 1, latest)) << "nothing cached yet";
    struct Case {
        const char* what;
        std::vector<tagSPLITDATA> splits;
        bool backward;
        int count, mode;
        bool none;
    };
    const Case cases[] = {
        {"no ex-rights days", {}, false, 3, 1, false},
        {"more than there are", {}, false, 20, 1, false},
        {"a day inside the tail", {Split(20240310, 0.1f, 0.5f)}, false, 3, 1, false},
        {"a day before the tail", {Split(20240306, 0.1f, 0.5f)}, false, 3, 1, false},
        {"unadjusted", {Split(20240310, 0.1f, 0.5f)}, false, 3, 0, false},
        {"backward, a day inside the tail", {Split(20240310, 0.1f, 0.5f)}, true, 3, 1, false},
        {"backward, a day before the tail", {Split(20240306, 0.1f, 0.5f)}, true, 3, 1, true},
        {"backward over all of them", {Split(20240306, 0.1f, 0.5f)}, true, 20, 1, false},
        {"another mode", {}, false, 3, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tagSTK_OPTIONS options;
        options.bSplitBackward = c.backward;
        SetStkOptions(options);
        stk->SetSplits(c.splits);
        stk->FreePeriodData(PERIOD_DAY);
        const std::unique_ptr<CStkHisData> all = stk->GetPeriodData(PERIOD_DAY, 0, c.mode);
        ASSERT_NE(all, nullptr);
        const bool made = stk->GetLatestDayBars(c.count, c.mode, latest);
        EXPECT_EQ(made, !c.none);
        if (!made)
            continue;
        EXPECT_EQ(latest.GetKind(), PERIOD_DAY);
        EXPECT_TRUE(SameBars(Tail(latest, c.count), Tail(*all, c.count)));
        EXPECT_EQ(latest.GetCount(), std::min(c.count, all->GetCount()));
    }
}

}  // namespace
