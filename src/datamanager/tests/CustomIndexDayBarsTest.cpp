// The daily history of a user index from its members' hand-made day bars.
#include <cmath>
#include <optional>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/tests/FakeStkMarket.h"
#include "CustomIndexFixture.h"
#include "foundation/tests/FixedClock.h"

namespace {

// Monday 2024-03-04 to Friday 2024-03-08.
constexpr int kDays[] = {20240304, 20240305, 20240306, 20240307, 20240308};
constexpr float kNone = -1;  // no bar that day

// The argument is a position in kDays, 0 to 4, not a day of the month: Day(2) is 6 March.
time32_t Day(int d) { return MakeTime(kDays[d], 0); }

// A test stores bars under the securities' labels in m_link, fills m_index with members, runs
// CalcDayBars and reads the series in m_pDayData. Fields are destroyed in reverse order, so the
// index goes before the link and the clock.
class CustomIndexDayBars : public CustomIndexFixture {
protected:
    void SetUp() override
    {
        CustomIndexFixture::SetUp();
        // With 200 shares here beside 500 and 300 for the first two, the three share weights
        // differ, so a swapped or missing member shows in the sums.
        SetShares(m_stks[2], 200);
        m_index.m_tBaseDate = Day(2);
        m_index.m_nFlags = 0;
    }
    // One bar a day (open = close - 0.5, high = close + 1, low = close - 1); kNone leaves a day out.
    void Store(const char* code, const std::vector<float>& closes, float volume = 100, float amount = 1000)
    {
        // Replaces what was stored for this security before. The closes stand for the days of
        // kDays in order, so at most five may be given; a sixth would read past that array.
        std::vector<tagHISDATA>& bars = m_link.storedBars[{Stk(code)->GetStkLabel(), PERIOD_DAY}];
        bars.clear();
        for (size_t d = 0; d < closes.size(); ++d)
            if (closes[d] != kNone)
                bars.push_back(MakeBar(Day(static_cast<int>(d)), closes[d] - 0.5f, closes[d] + 1, closes[d] - 1,
                                       closes[d], volume, amount));
        // The stored bars have changed, so the day series the security may already hold is
        // released; tests that store the same code several times need the next computation to
        // start from the new bars.
        Stk(code)->FreePeriodData(PERIOD_DAY);
    }
    // The usual three: 2330 rising, 1101 in steps, 2317 swinging.
    void StoreThree()
    {
        // Volumes of 100, 200 and 300 have the same proportions as custom weights 1, 2 and 3, so
        // one expected series serves both kinds. The amounts 300, 200 and 100 run the other way
        // and would expose a mix-up of the two.
        Store("2330", {10, 11, 12, 13, 14}, 100, 300);
        Store("1101", {20, 20, 22, 22, 24}, 200, 200);
        Store("2317", {30, 33, 30, 33, 30}, 300, 100);
    }
    void AddAll(int kind, std::vector<float> customWeights = {1000, 1000, 1000})
    {
        // Custom weights are matched to m_stks by position, so the list needs one for each
        // security there.
        for (size_t i = 0; i < m_stks.size(); ++i) m_index.AddMember(Item(m_stks[i], customWeights[i]), false);
        m_index.SetWeightKind(kind);
    }
    std::vector<float> Closes()
    {
        std::vector<float> closes;
        // Without a day series the result is simply empty, which lets a test compare the count
        // first.
        for (int b = 0; m_index.m_pDayData && b < m_index.m_pDayData->GetCount(); ++b)
            closes.push_back((*m_index.m_pDayData)[b].fClose);
        return closes;
    }
    static void ExpectNear(const std::vector<float>& got, const std::vector<double>& want, const char* what)
    {
        // A wrong count leaves only this helper, not the calling test. The tolerance below is
        // relative, one part in ten thousand of the expected value, so an expected 0 would have to
        // be met exactly.
        ASSERT_EQ(got.size(), want.size()) << what;
        for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], std::fabs(want[i]) * 1e-4) << what << " bar " << i;
    }

    CFixedClock m_clock{MakeTime(20240308, 150000)};
    CTestHisLink m_link;
    CCustomIndex m_index;
};

TEST_F(CustomIndexDayBars, EveryWeightKindRebasesToTheBaseDate)
{
    // Members counted from their second bar (5 March); base date 6 March.
    const double s0[] = {18100, 18600, 19700, 20200};  // 500, 300 and 200 shares
    // On 5 March 1 x 11 + 2 x 20 + 3 x 33 = 150.
    const double s3[] = {150, 146, 156, 152};          // custom weights 1, 2, 3
    const double s2[] = {64, 64, 68, 68};              // equal
    const double s7[] = {10600, 11000, 11600, 12000};  // amounts 300, 200, 100
    // The mean of the three opens of 5 March over the closes of 4 March; an open lies 0.5 below
    // its close, hence 10.5, 19.5 and 32.5. The array after it holds, day by day, the mean of
    // close over previous close.
    const double u0 = (10.5 / 10 + 19.5 / 20 + 32.5 / 30) / 3;
    const double rc[] = {(1.1 + 1 + 1.1) / 3, (12.0 / 11 + 1.1 + 30.0 / 33) / 3, (13.0 / 12 + 1 + 1.1) / 3,
                         (14.0 / 13 + 24.0 / 22 + 30.0 / 33) / 3};
    auto rebased = [](const double* s) {
        std::vector<double> v;
        // Position 1 is 6 March, the base date, which so becomes exactly 1000: by shares, 5 March
        // gives 1000 x 18100 / 18600, about 973.1.
        for (int d = 0; d < 4; ++d) v.push_back(1000 * s[d] / s[1]);
        return v;
    };
    std::vector<double> log8;
    // Each day's mean change is set against the same u0, not chained to the day before. For 5
    // March ln(1.06667 / 1.03611) + 5 is about 5.0291, for 6 March about 4.9973, so the rebased
    // close of 5 March is about 1006.4.
    for (double r : rc) log8.push_back(std::log(r / u0) + 5);
    struct Case {
        int kind;
        std::vector<float> customWeights;
        std::vector<double> withEarlier;  // 5 to 8 March with "compute before the base date"
    };
    const Case cases[] = {
        {kWeightTotalShares, {1000, 1000, 1000}, rebased(s0)},
        {kWeightFloatShares, {1000, 1000, 1000}, rebased(s0)},
        {kWeightEqual, {1000, 1000, 1000}, rebased(s2)},
        {kWeightCustom, {1, 2, 3}, rebased(s3)},
        {kWeightFloatValue, {1000, 1000, 1000}, rebased(s0)},
        {kWeightMeanPrice, {1000, 1000, 1000}, {64.0 / 3, 64.0 / 3, 68.0 / 3, 68.0 / 3}},
        {kWeightVolumeMean, {1000, 1000, 1000}, rebased(s3)},  // volumes 100, 200, 300
        {kWeightInterestMean, {1000, 1000, 1000}, rebased(s7)},
        {kWeightMeanChange, {1000, 1000, 1000}, {1000 * log8[0] / log8[1], 1000, 1000 * log8[2] / log8[1], 1000 * log8[3] / log8[1]}},
    };
    StoreThree();
    for (const Case& c : cases) {
        for (bool earlier : {true, false}) {
            m_index.RemoveAllMembers();
            AddAll(c.kind, c.customWeights);  // in the order 2330, 1101, 2317
            m_index.m_nFlags = earlier ? 4 : 0;
            ASSERT_EQ(m_index.CalcDayBars(), 1);
            // The expected values start on 5 March, the one counted day before the base date, so
            // dropping the first of them gives the series from 6 March.
            std::vector<double> want = c.withEarlier;
            // The mean price is never rebased and keeps the bars before the base date.
            if (!earlier && c.kind != kWeightMeanPrice) want.erase(want.begin());
            ExpectNear(Closes(), want, earlier ? "with earlier bars" : "from the base date");
            const time32_t firstTime = (*m_index.m_pDayData)[0].time;
            EXPECT_EQ(firstTime, earlier || c.kind == kWeightMeanPrice ? Day(1) : Day(2)) << c.kind;
        }
    }
}

TEST_F(CustomIndexDayBars, ALateMemberScalesTheEarlierDaysInsteadOfJumping)
{
    Store("2330", {10, 11, 12, 13, 14});
    Store("1101", {20, 20, 20, 22, 24});
    Store("2317", {kNone, kNone, 30, 33, 30});  // listed 6 March, counted from 7 March
    m_index.m_nFlags = 4;
    for (int kind : {kWeightTotalShares, kWeightFloatShares, kWeightEqual, kWeightCustom}) {
        m_index.RemoveAllMembers();
        AddAll(kind, {1, 1, 1});
        const double a[] = {500, 300, 200};
        // The two share kinds weigh by 500, 300 and 200; the equal and custom kinds weigh the
        // members alike, as the custom weights passed above are all 1.
        const double w[3] = {kind == kWeightEqual || kind == kWeightCustom ? 1 : a[0],
                             kind == kWeightEqual || kind == kWeightCustom ? 1 : a[1],
                             kind == kWeightEqual || kind == kWeightCustom ? 1 : a[2]};
        ASSERT_EQ(m_index.CalcDayBars(), 1);
        // Four bars, 5 to 8 March, so c[1] is the base date and c[2] the day 2317 enters. With
        // equal weights the plain sums would leap from 32 to 68; the expected move is 68 / 62,
        // from 1000 to about 1096.8, and 5 March is scaled to 1000 x 31 / 32 = 968.75.
        const std::vector<float> c = Closes();
        ASSERT_EQ(c.size(), 4u);
        // The day it enters moves as all three moved; the days before as the first two.
        EXPECT_NEAR(c[2] / c[1], (13 * w[0] + 22 * w[1] + 33 * w[2]) / (12 * w[0] + 20 * w[1] + 30 * w[2]), 1e-5) << kind;
        EXPECT_NEAR(c[1] / c[0], (12 * w[0] + 20 * w[1]) / (11 * w[0] + 20 * w[1]), 1e-5) << kind;
        EXPECT_NEAR(c[1], 1000, 1e-2) << kind;
    }
}

TEST_F(CustomIndexDayBars, AMemberCountsFromItsNewListingDay)
{
    Store("2330", {10, 11, 12, 13, 14});
    Store("1101", {20, 20, 22, 22, 24});
    // With 3 here a member counts from its third bar, so 2330 and 1101 first count on 6 March and
    // the index has three bars.
    m_index.m_nNewListDay = 3;
    m_index.m_nFlags = 4;
    struct Case {
        std::vector<float> closes;  // of 2317
        double lastMove;            // close of 8 March over that of 7 March
    };
    // In the first case 2317 has bars on 7 and 8 March only and the move is 38 / 35. In the second
    // its third bar falls on 8 March, and its drop from 33 to 30 cancels the others' rise: 68 /
    // 68, no move.
    const Case cases[] = {
        {{kNone, kNone, kNone, 33, 30}, (14.0 + 24) / (13 + 22)},  // two bars: no part
        {{kNone, kNone, 30, 33, 30}, (14.0 + 24 + 30) / (13 + 22 + 33)},  // three: from the third
    };
    for (const Case& c : cases) {
        Store("2317", c.closes);
        m_index.RemoveAllMembers();
        AddAll(kWeightEqual);
        ASSERT_EQ(m_index.CalcDayBars(), 1);
        const std::vector<float> closes = Closes();
        ASSERT_EQ(closes.size(), 3u);
        EXPECT_NEAR(closes[2] / closes[1], c.lastMove, 1e-5);
    }
}

TEST_F(CustomIndexDayBars, AMeanPriceCountsASuspendedMemberAtItsLastCloseUnlessExcluded)
{
    struct Case {
        std::vector<float> c2330, c1101, c2317;  // merged in code order: 1101, 2317, 2330
        int flags;
        double on7March;
    };
    const std::vector<float> full1 = {20, 20, 22, 22, 24}, full2 = {30, 33, 30, 33, 30};
    const std::vector<float> gap1 = {20, 20, 22, kNone, 24}, gap2 = {30, 33, 30, kNone, 30};
    // Flag 2 is the exclusion. In the first pair 2330 is carried at its 12 of 6 March, 67 / 3 or
    // about 22.33, or left out, 55 / 2 = 27.5. In the second pair 2330 is merged last and brings a
    // day the other two lack, so their closes of 6 March, 22 and 30, have to be found for a bar
    // added late.
    const Case cases[] = {
        // 2330 misses 7 March: an index bar without its bar.
        {{10, 11, 12, kNone, 14}, full1, full2, 0, (12.0 + 22 + 33) / 3},
        {{10, 11, 12, kNone, 14}, full1, full2, 2, (22.0 + 33) / 2},
        // Only 2330 trades on 7 March: a day it adds to the index.
        {{10, 11, 12, 13, 14}, gap1, gap2, 0, (22.0 + 30 + 13) / 3},
        {{10, 11, 12, 13, 14}, gap1, gap2, 2, 13.0},
    };
    for (const Case& c : cases) {
        Store("2330", c.c2330);
        Store("1101", c.c1101);
        Store("2317", c.c2317);
        m_index.RemoveAllMembers();
        AddAll(kWeightMeanPrice);
        m_index.m_nFlags = c.flags;
        ASSERT_EQ(m_index.CalcDayBars(), 1);
        const CStkHisData& bars = *m_index.m_pDayData;
        // The bar is found by its time, not by a fixed position, and a negative result must stop
        // the test before it is used as an index.
        const int at = bars.FindTime(Day(3), 0, 1);
        ASSERT_GE(at, 0);
        EXPECT_NEAR(bars[at].fClose, c.on7March, 1e-4) << "flags " << c.flags;
    }
}

TEST_F(CustomIndexDayBars, HalvedShadowsStayAroundTheBody)
{
    std::vector<tagHISDATA>& bars = m_link.storedBars[{Stk("2330")->GetStkLabel(), PERIOD_DAY}];
    // Written directly because Store fixes the distance of open, high and low from the close. The
    // flat bar of 4 March is needed since a member counts from its second bar, which leaves one
    // index bar, 5 March.
    bars = {MakeBar(Day(0), 9, 9, 9, 9, 1, 1), MakeBar(Day(1), 10, 14, 9, 12, 1, 1)};
    m_index.AddMember(Item(m_stks[0]), false);
    m_index.SetWeightKind(kWeightMeanPrice);
    m_index.m_nFlags = 8;
    ASSERT_EQ(m_index.CalcDayBars(), 1);
    ASSERT_EQ(m_index.m_pDayData->GetCount(), 1);
    // The body runs from 10 to 12. The upper shadow of 2 is halved to 1, giving 13, and the lower
    // one of 1 to 0.5, giving 9.5.
    EXPECT_FLOAT_EQ((*m_index.m_pDayData)[0].fHigh, 13);
    EXPECT_FLOAT_EQ((*m_index.m_pDayData)[0].fLow, 9.5f);
}

TEST_F(CustomIndexDayBars, ZeroClosesLeaveNoInfinityOrNaN)
{
    struct Case {
        const char* what;
        int kind;
        std::vector<float> c2330, c1101;
    };
    // Each case puts a zero under a different division: 2330's change on 6 March over its 0 of 5
    // March; the rebasing on 6 March, where both closes are 0; and the scaling on 7 March, when
    // 1101 enters while the index, then 2330 alone, closed at 0 the day before.
    const Case cases[] = {
        {"a member's previous close is 0", kWeightMeanChange, {10, 0, 12, 13, 14}, {20, 20, 22, 22, 24}},
        {"the reference close is 0", kWeightEqual, {10, 11, 0, 13, 14}, {20, 20, 0, 22, 24}},
        {"the index close before an entry is 0", kWeightEqual, {10, 0, 0, 13, 14}, {kNone, kNone, 5, 22, 24}},
    };
    for (const Case& c : cases) {
        Store("2330", c.c2330);
        Store("1101", c.c1101);
        m_index.RemoveAllMembers();
        m_index.AddMember(Item(m_stks[0]), false);
        m_index.AddMember(Item(m_stks[1]), false);
        m_index.SetWeightKind(c.kind);
        m_index.m_nFlags = 4;
        ASSERT_EQ(m_index.CalcDayBars(), 1) << c.what;
        // An empty series would pass the loop below without checking a single value.
        ASSERT_FALSE(m_index.m_pDayData->IsEmpty()) << c.what;
        for (int b = 0; b < m_index.m_pDayData->GetCount(); ++b) {
            const tagHISDATA& bar = (*m_index.m_pDayData)[b];
            for (float v : {bar.fOpen, bar.fHigh, bar.fLow, bar.fClose}) EXPECT_TRUE(std::isfinite(v)) << c.what << " bar " << b;
        }
        // The scale is kept in the index and written to its file, so it has to stay finite as well
        // as the bars.
        EXPECT_TRUE(std::isfinite(m_index.m_fScale)) << c.what;
    }
}

TEST_F(CustomIndexDayBars, TheBaseDateOutsideTheBars)
{
    StoreThree();
    AddAll(kWeightEqual);
    struct Case {
        time32_t base;
        int flags;
        size_t count;
        std::optional<double> firstClose;
    };
    // The last case shows the unscaled sum of 5 March, 11 + 20 + 33 = 64. With no bars to give,
    // the computation still reports 1, so the count of closes is what tells the cases apart.
    const Case cases[] = {
        {MakeTime(20240101, 0), 0, 4, 1000},                      // before: the first bar is the reference
        {MakeTime(20240401, 0), 0, 0, std::nullopt},              // after, without earlier bars: none
        {MakeTime(20240401, 0), 4, 4, 64},                        // after, with them: scale 1
    };
    for (const Case& c : cases) {
        m_index.m_tBaseDate = c.base;
        m_index.m_nFlags = c.flags;
        ASSERT_EQ(m_index.CalcDayBars(), 1);
        const std::vector<float> closes = Closes();
        ASSERT_EQ(closes.size(), c.count);
        if (c.firstClose) EXPECT_NEAR(closes[0], *c.firstClose, 1e-3);
    }
}

}  // namespace
