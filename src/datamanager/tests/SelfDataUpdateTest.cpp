// A linked set's update from its indicator (the close of hand-made day histories): a number set
// on a weekend, a per-security series replaced or merged, an update of the last day only, the
// market series from the statistics, and a cancelled computation.
#include <gtest/gtest.h>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/tests/FakeStkMarket.h"
#include "datamanager/tests/SelfDataFixture.h"
#include "formulas/FormulaCompile.h"
#include "platform/base/Clock.h"

namespace {

// Monday 2024-03-04 to Saturday 2024-03-09, a make-up trading day.
constexpr int kDays[] = {20240304, 20240305, 20240306, 20240307, 20240308, 20240309};

// Local midnight is the time at which the computed records are stored, so expected points are
// written with it.
time32_t Day(int d) { return Local(kDays[d], 0); }

// The clock source is a plain function that cannot carry a state, so the time it reports, in
// milliseconds, lives in a global that each test sets first.
LONGLONG g_nowMs = 0;
LONGLONG FakeNow() { return g_nowMs; }

// The sets here are linked to one compiled formula and one block of securities. A test puts in day
// bars, runs Update and then compares the value files.
class SelfDataUpdate : public SelfDataFixture {
protected:
    void SetUp() override
    {
        SelfDataFixture::SetUp();
        m_close.m_strName = "CLOSE";
        m_close.m_strSource = "C";
        // The formula is compiled before a set is linked to it, because the sets keep a pointer to
        // this object and Update computes with it.
        ASSERT_EQ(CompileFormula(m_close, nullptr), 0);
        for (const StkHandle& stk : m_stks) m_block.AddStk(stk, true);
    }
    void TearDown() override
    {
        // Clock source and cancel flag outlive a single test, so both go back to normal here even
        // when a test stopped at a failed assertion.
        SetWallClockSource(nullptr);
        GetRecordingUiSink().SetCancelled(false);
    }
    // A set linked to the close: per security (kinds 0 and 2) or as the sum across them (kind 3).
    CSelfDataDefine& Linked(const std::string& name, int kind)
    {
        CSelfDataDefine& set = MakeSet(name, kind);
        set.m_nLink = CSelfDataDefine::kIndicatorLink;
        // The set borrows the formula and the block from the fixture, which must outlive its use
        // of them.
        set.m_pFormula = &m_close;
        set.m_aBlocks = {&m_block};
        // A market series has one value a day for all securities together, which needs the
        // horizontal statistics; the other kinds take each security's own result.
        set.m_nKind = kind == CSelfDataDefine::kSeries ? CExtDataDefine::kHorizontal : CExtDataDefine::kFixed;
        set.m_nNoDataMode = 1;
        return set;
    }
    // One day bar a day from Monday, its close the value.
    void Store(const StkHandle& stk, const std::vector<float>& closes)
    {
        // Bars are found by label and period, so the same security's old bars are replaced and not
        // added to.
        std::vector<tagHISDATA>& bars = m_link.storedBars[{stk->GetStkLabel(), PERIOD_DAY}];
        bars.clear();
        for (size_t d = 0; d < closes.size(); ++d)
            bars.push_back(MakeBar(MakeTime(kDays[d], 0), closes[d], closes[d], closes[d], closes[d], 100, 1000));
        // Day data the security already holds is dropped, so that a second call within one test
        // takes effect on the next computation.
        stk->FreePeriodData(PERIOD_DAY);
    }
    void PutSeries(CSelfDataDefine& set, const StkHandle& stk, const std::vector<std::pair<time32_t, float>>& points)
    {
        set.LoadData(stk);
        for (const auto& [t, v] : points) set.SetSeriesValue(t, v, true, false);
        ASSERT_TRUE(set.SaveData(stk));
    }

    CTestHisLink m_link;
    CFormula m_close;
    CStkBlock m_block{"測試", 0};
};

TEST_F(SelfDataUpdate, ANumberSetUpdatedOnASundayTakesEachSecuritysValueUpToFriday)
{
    // 2330 has a bar for each of the six days and 1101 only Monday's. On Sunday 10 March the
    // number set takes Friday's close 5 rather than Saturday's 6, and for 1101 the last value up
    // to then, 7.
    CSelfDataDefine& set = Linked("收盤", CSelfDataDefine::kNumber);
    set.m_aNumbers = {{m_stks[2], 99}};  // 2317 has no bars now: it drops out
    ASSERT_TRUE(set.SaveData(nullptr));
    Store(m_stks[0], {1, 2, 3, 4, 5, 6});
    Store(m_stks[1], {7});
    // The cast comes before the multiplication, since the seconds times 1000 do not fit in 32
    // bits.
    g_nowMs = static_cast<LONGLONG>(Local(20240310, 10)) * 1000;
    SetWallClockSource(FakeNow);
    ASSERT_TRUE(set.Update(0, true));
    EXPECT_EQ(StoredNumbers(set), (std::vector<std::pair<std::string, float>>{{"TW1101", 7}, {"TW2330", 5}}));
}

TEST_F(SelfDataUpdate, RankedNumbersTakeTheirPlacesLargestFirst)
{
    CSelfDataDefine& set = Linked("排名", CSelfDataDefine::kNumber);
    // Places count from 0. The closes of the second day are 5, 7 and 6, so 1101 gets 0, 2317 gets
    // 1 and 2330 gets 2, and these places are stored instead of the closes.
    set.m_bRanking = 1;
    Store(m_stks[0], {1, 5});
    Store(m_stks[1], {1, 7});
    Store(m_stks[2], {1, 6});
    g_nowMs = static_cast<LONGLONG>(Local(20240305, 14)) * 1000;
    SetWallClockSource(FakeNow);
    ASSERT_TRUE(set.Update(0, true));
    EXPECT_EQ(StoredNumbers(set),
              (std::vector<std::pair<std::string, float>>{{"TW1101", 0}, {"TW2317", 1}, {"TW2330", 2}}));
}

TEST_F(SelfDataUpdate, AFullPerSecurityUpdateReplacesOrMergesByTheReplaceFlag)
{
    // The second stored point has a time of 13:30, while the indicator gives midnight of the same
    // day. Merging must match them by day, or 5 March would end up with two records.
    const std::vector<std::pair<time32_t, float>> stored = {{Local(20240226, 0), 50}, {Local(20240305, 13, 30), 99}};
    const struct {
        int replace;
        std::vector<std::pair<time32_t, float>> want;
    } cases[] = {
        {1, {{Day(0), 1}, {Day(1), 2}, {Day(2), 3}}},
        // Days the indicator no longer gives stay, a day it gives again takes the new value.
        {0, {{Local(20240226, 0), 50}, {Day(0), 1}, {Day(1), 2}, {Day(2), 3}}},
    };
    Store(m_stks[0], {1, 2, 3});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.replace);
        CSelfDataDefine& set = Linked("序列" + std::to_string(c.replace), CSelfDataDefine::kStkSeries);
        set.m_bReplace = c.replace;
        PutSeries(set, m_stks[0], stored);
        // This security has stored points but no bars. Even with the replace flag set, its file
        // must not be emptied.
        PutSeries(set, m_stks[2], stored);
        ASSERT_TRUE(set.Update(0, true));
        EXPECT_EQ(StoredPoints(set, m_stks[0]), c.want);
        EXPECT_EQ(StoredPoints(set, m_stks[2]), stored) << "no bars: nothing computed, nothing written";
    }
}

TEST_F(SelfDataUpdate, AnUpdateFromNowChangesOnlyEachSecuritysLastDay)
{
    CSelfDataDefine& set = Linked("當日", CSelfDataDefine::kStkSeries);
    PutSeries(set, m_stks[0], {{Day(0), 50}, {Day(1), 60}});
    PutSeries(set, m_stks[1], {{Day(0), 70}, {Local(kDays[2], 9), 77}});
    Store(m_stks[0], {1, 2, 3, 4});
    Store(m_stks[1], {8, 9, 10});
    // A start later than the last bar still updates the last day. For 2330 that is Thursday: the
    // new 4 joins, Monday and Tuesday keep 50 and 60, and the missing Wednesday is not filled in.
    // For 1101 the 77 at 9:00 gives way to 10 at midnight.
    ASSERT_TRUE(set.Update(Time32Now(), true));
    EXPECT_EQ(StoredPoints(set, m_stks[0]), (std::vector<std::pair<time32_t, float>>{{Day(0), 50}, {Day(1), 60}, {Day(3), 4}}));
    EXPECT_EQ(StoredPoints(set, m_stks[1]), (std::vector<std::pair<time32_t, float>>{{Day(0), 70}, {Day(2), 10}}));
}

TEST_F(SelfDataUpdate, AMarketSeriesTakesTheStatisticsEachRecordAtItsLocalDay)
{
    CSelfDataDefine& set = Linked("合計", CSelfDataDefine::kSeries);
    Store(m_stks[0], {1, 2});
    Store(m_stks[1], {10});
    ASSERT_TRUE(set.Update(0, true));
    // Monday is the sum 1 + 10. On Tuesday only 2330 has a bar, so its 2 stands alone and Monday's
    // 10 is not carried forward.
    EXPECT_EQ(StoredPoints(set), (std::vector<std::pair<time32_t, float>>{{Day(0), 11}, {Day(1), 2}}));
    // From now on only the last statistics day is put in.
    Store(m_stks[0], {1, 2, 3});
    Store(m_stks[1], {5, 5, 5});
    // The new bars would make Monday 6 and Tuesday 7, but the stored 11 and 2 stay; only
    // Wednesday's 3 + 5 is put in.
    ASSERT_TRUE(set.Update(Time32Now(), true));
    EXPECT_EQ(StoredPoints(set), (std::vector<std::pair<time32_t, float>>{{Day(0), 11}, {Day(1), 2}, {Day(2), 8}}));
}

TEST_F(SelfDataUpdate, ACancelledComputationChangesNothingStored)
{
    CSelfDataDefine& set = Linked("取消", CSelfDataDefine::kNumber);
    set.m_aNumbers = {{m_stks[0], 42}};
    ASSERT_TRUE(set.SaveData(nullptr));
    Store(m_stks[0], {1, 2});
    // The flag is left on for the rest of the test and cleared in TearDown.
    GetRecordingUiSink().SetCancelled(true);
    EXPECT_FALSE(set.Update(0, true));
    // Without the cancel 2330 would have its close here. The old 42 shows that the file is written
    // only after a complete computation.
    EXPECT_EQ(StoredNumbers(set), (std::vector<std::pair<std::string, float>>{{"TW2330", 42}}));
}

TEST_F(SelfDataUpdate, NothingRunsWithoutAFormula)
{
    // This set is made without a link or a formula, and Update reports failure instead of using
    // the null pointer.
    CSelfDataDefine& set = MakeSet("無公式", CSelfDataDefine::kNumber);
    EXPECT_FALSE(set.Update(0, true));
}

}  // namespace
