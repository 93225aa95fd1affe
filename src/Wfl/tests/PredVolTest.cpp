// The volume profiles over one-minute bars stored through the history store, for a market of
// five trading minutes a day whose trading date is 2024-03-08.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkHisLink.h"
#include "BaseObject/StkMarket.h"
#include "Wfl/PredVol.h"
#include "foundation/ProgramObject.h"
#include "foundation/tests/TestFolder.h"
#include "history/HisBarOptions.h"
#include "history/HisBarStore.h"
#include "history/HisMarketFiles.h"
#include "history/HisStoreLink.h"
#include "history/TickWriter.h"

namespace {

constexpr int kMinutes = 5;
constexpr int kTradeDate = 20240308;
constexpr int kMin1File = 2;

// Each test gets its own store, files and profile table, but the history link and the saved hook
// are global, so the constructor installs them and the destructor takes them back.
class PredVolTest : public ::testing::Test {
protected:
    PredVolTest()
    {
        auto market = std::make_unique<CStkMarket>(m_store);
        market->SetCode("TW");
        m_market = m_store.AddMarket(std::move(market));
        m_market->GetTradeTime()->nTotalMinutes = kMinutes;
        m_market->GetTradeTime()->tDayStart = MakeTime(kTradeDate, 0);
        m_files = std::make_shared<CHisMarketFiles>(*m_market, m_dir / "TW");
        m_market->SetHisFiles(m_files);
        m_files->Files().Open(kMin1File);
        m_stk = std::make_shared<CStk>();
        m_stk->SetCode("2330");
        m_stk->SetMarketIndex(m_market->GetMarketIndex());
        m_store.InsertStk(m_stk, *m_market);
        m_previousLink = SetStkHisLink(&m_link);
        // Saving bars now drops the security's profile, so a test may store again and ask anew.
        SetHisSavedHook(&DropVolumeProfile);
    }
    ~PredVolTest() override
    {
        // The link points to a member of this fixture, so it has to be replaced before the members
        // are destroyed.
        SetHisSavedHook({});
        SetStkHisLink(m_previousLink);
        m_market->SetHisFiles(nullptr);
    }

    // One bar a minute from 09:01 on each day (yyyymmdd) with the given amounts.
    void Store(const std::vector<std::pair<int, std::vector<float>>>& days)
    {
        // Price and volume are the same in every bar, so differences between the shares can come
        // only from the amounts. Bar k is stamped 90100 + 100 * k: 09:01 for the first, 09:05 for
        // the fifth.
        std::vector<tagHISDATA> bars;
        for (const auto& [ymd, amounts] : days) {
            for (size_t k = 0; k < amounts.size(); ++k) {
                tagHISDATA bar{};
                bar.time = MakeTime(ymd, 90100 + 100 * static_cast<int>(k));
                bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = 10;
                bar.fVolume = 1;
                bar.fAmount = amounts[k];
                bars.push_back(bar);
            }
        }
        CStkHisData his(static_cast<int>(bars.size()), PERIOD_MIN1);
        for (size_t i = 0; i < bars.size(); ++i)
            his[static_cast<int>(i)] = bars[i];
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_GT(SaveStkHisData(*m_stk, PERIOD_MIN1, his), 0);
    }

    // The shares of minutes 0 .. kMinutes + 1.
    std::vector<float> Shares()
    {
        // Seven values: the five trading minutes plus one before and one after them.
        std::vector<float> shares;
        for (int minute = 0; minute <= kMinutes + 1; ++minute)
            shares.push_back(m_table->GetPredictedVolume(m_stk, minute));
        return shares;
    }

    // Members are built in this order and destroyed in reverse: the folder outlives the files
    // opened in it, and m_writer exists before m_link takes it.
    CTestFolder m_dir;
    CStkData m_store;
    CStkMarket* m_market = nullptr;
    std::shared_ptr<CHisMarketFiles> m_files;
    std::shared_ptr<CStk> m_stk;
    CTickWriter m_writer;
    CHisStoreLink m_link{m_writer};
    CStkHisLink* m_previousLink = nullptr;
    CInstalledObject<CPredVol> m_table;
};

const std::vector<float> kOnes(kMinutes, 1.0f);
const std::vector<float> kLate = {1, 1, 1, 1, 6};

TEST_F(PredVolTest, UnderTwoDaysEveryMinuteGivesNothing)
{
    // The second day has four of its five bars and is not whole, which leaves a single whole day.
    Store({{20240306, kOnes}, {20240307, {1, 1, 1, 1}}});
    EXPECT_EQ(Shares(), std::vector<float>(kMinutes + 2, 0.0f));
}

TEST_F(PredVolTest, ThreeWholeDaysWithoutTodayAreAllUsed)
{
    // Minute by minute 1 + 1 + 2, four times, then 6 + 1 + 2 of a total of 25.
    Store({{20240305, kLate}, {20240306, kOnes}, {20240307, {2, 2, 2, 2, 2}}});
    // The shares accumulate: minute 1 is 4 / 25, minute 4 is 16 / 25 and minute 5 adds the last 9
    // to reach 1. The minutes outside the session give 0.
    const std::vector<float> shares = Shares();
    const float expected[] = {0, 4 / 25.0f, 8 / 25.0f, 12 / 25.0f, 16 / 25.0f, 1, 0};
    for (int minute = 0; minute <= kMinutes + 1; ++minute)
        EXPECT_NEAR(shares[static_cast<size_t>(minute)], expected[minute], 1e-6f) << "minute " << minute;
}

TEST_F(PredVolTest, TodaysBarsLeaveTheLastTwoWholeDays)
{
    // Of 17 stored bars the last 15 begin with the third bar of March 5, so that day is cut to
    // three bars and drops out. March 6 and 7 remain with amounts of 5 + 10 = 15, and minute 1
    // holds 1 + 1 of them. Today's amounts of 50 would shift every share if they counted.
    Store({{20240305, kLate}, {20240306, kOnes}, {20240307, kLate}, {kTradeDate, {50, 50}}});
    // Of the last 15 bars today's two go; the 13 left hold two whole days.
    EXPECT_NEAR(m_table->GetPredictedVolume(m_stk, 1), 2 / 15.0f, 1e-6f);
    EXPECT_NEAR(m_table->GetPredictedVolume(m_stk, 4), 8 / 15.0f, 1e-6f);
    EXPECT_NEAR(m_table->GetPredictedVolume(m_stk, kMinutes), 1.0f, 1e-6f);
}

TEST_F(PredVolTest, StoredMinuteBarsRebuildTheProfile)
{
    Store({{20240306, kOnes}});
    // Asking now builds a profile from one whole day, which is too few. If that profile survived
    // the next Store, the share below would still be 0.
    EXPECT_EQ(m_table->GetPredictedVolume(m_stk, kMinutes), 0.0f);
    // The history store's notice drops the profile without data.
    Store({{20240306, kOnes}, {20240307, kLate}});
    EXPECT_NEAR(m_table->GetPredictedVolume(m_stk, 1), 2 / 15.0f, 1e-6f);
    // The result is 1 while the security has a profile and 0 once it is gone.
    EXPECT_EQ(m_table->RemoveStk(*m_stk), 1);
    EXPECT_EQ(m_table->RemoveStk(*m_stk), 0);
    EXPECT_EQ(PredictVolumeShare(m_stk, kMinutes), 1.0f);
}

}  // namespace
