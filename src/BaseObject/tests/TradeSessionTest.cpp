/*
 * Checks the session code from its small parts up: summer-time windows, clock and date
 * conversions, then CTradeSession, and last the merging of two bars. MakeSession fills the
 * clock-time definitions of a session; Build turns them into dated segments, minute slots and the
 * published m_tradeTime. Questions such as IsTradingTime, GetPauseStart and GetCloseTime are asked
 * without a Build, so they have to work from the definitions and the date given. Build keeps state
 * from one call to the next, which is why several tests copy an unbuilt session first.
 */
#include "BaseObject/DstRule.h"
#include "BaseObject/MergeHisData.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/TradeSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseObject/ClockText.h"

namespace {

using namespace std::chrono;

// Gives a plain duration that is not wrapped into one day, so Hm(-1, 0) is one hour before
// midnight.
TimeOfDay Hm(int h, int m)
{
    return hours{h} + minutes{m};
}

TradeDateTime At(int ymd, int h, int m)
{
    return MakeDateTime(ymd, Hm(h, m));
}

// Makes one list from each string and one definition from each range between commas. The segments
// stay empty until Build is called.
CTradeSession MakeSession(const std::vector<std::string>& lists)
{
    CTradeSession session;
    for (const std::string& text : lists) {
        CTradeSession::SessionList list;
        size_t start = 0;
        while (start < text.size()) {
            const size_t comma = text.find(',', start);
            // Without a further comma the length comes out huge, and substr cuts it at the end of
            // the text.
            list.definitions.push_back(ParseClockRange(text.substr(start, comma - start)));
            start = comma == std::string::npos ? text.size() : comma + 1;
        }
        session.m_lists.push_back(list);
    }
    return session;
}

// One date to test against a rule; type 1 follows the American dates and type 2 the European ones.
struct DstCase {
    int type;
    int date;
    bool inDst;
};

TEST(DstRule, WindowsOfTheRules)
{
    // Both ends of a window belong to it: for type 1 in 2024 the days 10 March and 3 November are
    // inside, 9 March and 4 November outside. Date 0 lies in no window.
    const DstCase cases[] = {
        {1, 20240309, false}, {1, 20240310, true},  {1, 20241103, true},  {1, 20241104, false},
        {2, 20240330, false}, {2, 20240331, true},  {2, 20241027, true},  {2, 20241028, false},
        {1, 20060304, false}, {1, 20060305, true},  {1, 20061126, true},  {1, 20061127, false},
        {1, 20050701, false}, {2, 20050701, true},  {0, 20240701, false},
        // Later years get their windows as well.
        {1, 20300309, false}, {1, 20300310, true},  {1, 20301103, true},  {1, 20301104, false},
        {2, 20300330, false}, {2, 20300331, true},  {2, 20301027, true},  {2, 20301028, false},
        {1, 0, false},        {2, 0, false},
    };
    for (const DstCase& c : cases)
        EXPECT_EQ(GetDstRule(c.type).IsInDst(c.date), c.inDst) << c.type << " " << c.date;
}

TEST(DstRule, HeldYearAndOtherYearsAgree)
{
    CDstRule rule(CDstRule::dstUsa);
    rule.CalcYear(2024);
    EXPECT_EQ(rule.m_year, 2024);
    EXPECT_EQ(rule.m_start, 20240310);
    EXPECT_EQ(rule.m_end, 20241103);
    EXPECT_TRUE(rule.IsInDst(20300701));
    EXPECT_EQ(rule.m_year, 2024);  // reading another year leaves the held window alone
    // Year 0 leaves an empty window with start 0. Date 0 must still be outside, although it is not
    // below that start.
    rule.CalcYear(0);
    EXPECT_EQ(rule.m_start, 0);
    EXPECT_FALSE(rule.IsInDst(0));
    // A type without a rule falls back to the one that has no summer time.
    EXPECT_EQ(GetDstRule(7).m_type, CDstRule::dstNone);
}

// A span excludes its open and includes its close. When the close is earlier than the open the
// span runs over midnight, and equal ends mean the whole day, so 3:00 lies in 8:00-8:00.
TEST(SessionTime, SpansAreOpenAtTheStart)
{
    struct Case {
        TimeOfDay t, open, close;
        bool inside;
    };
    const Case cases[] = {
        {Hm(9, 0), Hm(9, 0), Hm(13, 30), false},  {Hm(13, 30), Hm(9, 0), Hm(13, 30), true},
        {Hm(3, 0), Hm(8, 0), Hm(8, 0), true},     {Hm(23, 0), Hm(21, 0), Hm(5, 0), true},
        {Hm(5, 0), Hm(21, 0), Hm(5, 0), true},    {Hm(21, 0), Hm(21, 0), Hm(5, 0), false},
        {Hm(12, 0), Hm(21, 0), Hm(5, 0), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeInSpan(c.t, c.open, c.close), c.inside) << HhmmFromDuration(c.t);
}

TEST(SessionTime, Conversions)
{
    EXPECT_EQ(YmdFromDate(DateFromYmd(20240229)), 20240229);
    EXPECT_EQ(TimeFromHhmmss(134501), Hm(13, 45) + seconds{1});
    EXPECT_EQ(HhmmFromDuration(Hm(8, 45)), 845);
    // Eight hours after 21:00 is 5:00 on the next day, so the date has to change as well.
    EXPECT_EQ(YmdOfDateTime(At(20240102, 21, 0) + hours{8}), 20240103);
    EXPECT_EQ(DateTimeToTime(At(20240102, 8, 45)), MakeTime(20240102, 84500));
    EXPECT_EQ(MakeTime(20240102, 0), 1704124800);  // 2024-01-01 16:00 UTC
    EXPECT_EQ(WeekdayOfYmd(20240105), 5);
    // 30 February does not exist and gives -1 instead of rolling over into March.
    EXPECT_EQ(WeekdayOfYmd(20240230), -1);
    EXPECT_EQ(CTradeSession::WrapTimeOfDay(Hm(-1, 0)), Hm(23, 0));
    EXPECT_EQ(ParseClockTime("8"), Hm(8, 0));
    // Text that does not parse gives zero, the same value as midnight, so the result alone does
    // not show a failure.
    EXPECT_EQ(ParseClockTime("1:2:3"), TimeOfDay::zero());
    EXPECT_EQ(ParseClockRange("8:45"), std::make_pair(TimeOfDay::zero(), TimeOfDay::zero()));
}

// Within one list a segment that would start before the previous one ended moves to the next day.
// The day segment thus opens on 3 January, and 480 night minutes plus 300 day minutes give 780
// slots.
TEST(TradeSession, NightSegmentsCrossMidnight)
{
    CTradeSession session = MakeSession({"21:00-05:00,08:45-13:45"});
    session.Build(20240102, 845, 20240102);
    const auto& segments = session.m_lists[0].segments;
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].first, At(20240102, 21, 0));
    EXPECT_EQ(segments[0].second, At(20240103, 5, 0));
    EXPECT_EQ(segments[1].first, At(20240103, 8, 45));
    EXPECT_EQ(segments[1].second, At(20240103, 13, 45));
    EXPECT_EQ(session.m_minuteSlots.size(), 780u);
    EXPECT_EQ(session.m_minuteSlots.back().second, At(20240103, 13, 45));
    EXPECT_EQ(session.GetTotalMinutes(), 780);
    // The second argument of Build is kept as the stamp of the session.
    EXPECT_EQ(session.m_stamp, 845);
    EXPECT_EQ(session.m_tradeTime.nTotalMinutes, 780);
    EXPECT_EQ(session.m_tradeTime.tDayStart, MakeTime(20240102, 0));
}

// An open at 0:00 counts as the end of the given day, so it lands on the following date.
TEST(TradeSession, FirstOpenAtMidnightIsTheNextDay)
{
    CTradeSession session = MakeSession({"00:00-05:00"});
    session.Build(20240102, 0, 20240102);
    EXPECT_EQ(session.m_lists[0].segments[0].first, At(20240103, 0, 0));
    EXPECT_EQ(session.m_lists[0].segments[0].second, At(20240103, 5, 0));
}

TEST(TradeSession, TwoListsStartOnTheFirstDate)
{
    const CTradeSession night = MakeSession({"15:00-05:00", "08:45-13:45"});
    // Both builds start from copies of the unbuilt session, because the published clock times stay
    // as the first build set them.
    CTradeSession session = night;
    // The first date places the night list and the last argument the day list. The latter also
    // sets tDayStart, so the night of 2 January belongs to the trading day of 3 January.
    session.Build(20240102, 0, 20240103);
    EXPECT_EQ(session.m_lists[0].segments[0].first, At(20240102, 15, 0));
    EXPECT_EQ(session.m_lists[0].segments[0].second, At(20240103, 5, 0));
    EXPECT_EQ(session.m_lists[1].segments[0].first, At(20240103, 8, 45));
    EXPECT_EQ(session.m_minuteSlots.size(), 1140u);
    const tagTRADE_TIME& tt = session.m_tradeTime;
    EXPECT_EQ(tt.nSegments, 2);
    EXPECT_EQ(tt.wHhmm[0][0], 1500);
    EXPECT_EQ(tt.wHhmm[0][1], 500);
    EXPECT_EQ(tt.wHhmm[1][0], 845);
    EXPECT_EQ(tt.tTimes[0][0], MakeTime(20240102, 150000));
    EXPECT_EQ(tt.tTimes[1][1], MakeTime(20240103, 134500));
    EXPECT_EQ(tt.tDayStart, MakeTime(20240103, 0));

    // The same day as first date: no night list, no minutes and no published times from it.
    CTradeSession day = night;
    day.Build(20240103, 0, 20240103);
    EXPECT_TRUE(day.m_lists[0].segments.empty());
    EXPECT_EQ(day.m_minuteSlots.size(), 300u);
    EXPECT_EQ(day.m_tradeTime.nSegments, 1);
    EXPECT_EQ(day.m_tradeTime.wHhmm[0][0], 845);
    EXPECT_EQ(day.m_tradeTime.tTimes[0][0], MakeTime(20240103, 84500));

    // With two lists 2:00 falls into the night list. A session with a single list answers false
    // even during its hours.
    EXPECT_TRUE(session.IsInFirstList(At(20240103, 2, 0)));
    EXPECT_FALSE(session.IsInFirstList(At(20240103, 10, 0)));
    EXPECT_FALSE(MakeSession({"08:45-13:45"}).IsInFirstList(At(20240103, 10, 0)));
}

TEST(TradeSession, RebuildKeepsClockTimesAndMovesTimes)
{
    CTradeSession session = MakeSession({"08:45-13:45"});
    session.Build(20240102, 0, 20240102);
    // Changing a definition after the first build separates the two published forms: tTimes
    // follows the new 9:00 open, while wHhmm keeps 845.
    session.m_lists[0].definitions[0].first = Hm(9, 0);
    session.Build(20240103, 0, 20240103);
    EXPECT_EQ(session.FillTradeTime(), 1);
    EXPECT_EQ(session.m_tradeTime.wHhmm[0][0], 845);  // clock times come from the first build
    EXPECT_EQ(session.m_tradeTime.tTimes[0][0], MakeTime(20240103, 90000));
}

// Seven half hours make 210 minutes, so the total includes the seventh segment although six are
// published. The European rule changes nothing here, as the date lies in winter.
TEST(TradeSession, PublishesAtMostSixSegments)
{
    const CTradeSession seven =
        MakeSession({"1:00-1:30,2:00-2:30,3:00-3:30,4:00-4:30,5:00-5:30,6:00-6:30,7:00-7:30"});
    for (BYTE dst : {CDstRule::dstNone, CDstRule::dstEur}) {
        CTradeSession session = seven;
        session.m_dst = dst;
        session.Build(20240102, 0, 20240102);
        EXPECT_EQ(session.m_tradeTime.nSegments, kMaxTradeSegments);
        EXPECT_EQ(session.m_tradeTime.nTotalMinutes, 210);
        EXPECT_EQ(session.m_tradeTime.wHhmm[5][1], 630);
    }
}

// A US-summer schedule whose last close stays in November, after Europe has changed back.
class UsSummerSession : public ::testing::Test {
protected:
    // The test framework constructs the fixture anew for each test, so builds made in one test do
    // not reach another.
    UsSummerSession() : m_session(MakeSession({"08:30-12:00,13:00-15:15"}))
    {
        m_session.m_dst = CDstRule::dstUsa;
        m_session.m_dstAdj = 2;
        m_session.m_clearJob = Hm(7, 0);
        m_session.m_closeJob = Hm(16, 0);
    }
    CTradeSession m_session;
};

// On 1 November America still has summer time and Europe no longer does. The opens and the first
// close move an hour earlier, while the last close stays at 15:15.
TEST_F(UsSummerSession, ShiftsEveryTimeButTheLastClose)
{
    m_session.Build(20241101, 0, 20241101);
    const auto& segments = m_session.m_lists[0].segments;
    EXPECT_EQ(segments[0].first, At(20241101, 7, 30));
    EXPECT_EQ(segments[0].second, At(20241101, 11, 0));
    EXPECT_EQ(segments[1].first, At(20241101, 12, 0));
    EXPECT_EQ(segments[1].second, At(20241101, 15, 15));
    EXPECT_EQ(m_session.m_tradeTime.wHhmm[0][0], 730);
    EXPECT_EQ(m_session.m_tradeTime.wHhmm[1][1], 1515);

    m_session.Build(20240715, 0, 20240715);  // both in summer time: everything moves
    EXPECT_EQ(m_session.m_lists[0].segments[1].second, At(20240715, 14, 15));
    m_session.Build(20240110, 0, 20240110);
    EXPECT_EQ(m_session.m_lists[0].segments[0].first, At(20240110, 8, 30));
}

// No Build comes first, and the dates change from call to call, so the shift must be worked out
// from the date passed in. At 11:30 on 1 November the shifted pause from 11:00 to 12:00 applies.
TEST_F(UsSummerSession, TradingTimesAndPauses)
{
    EXPECT_TRUE(m_session.IsTradingTime(At(20241101, 7, 45)));
    EXPECT_FALSE(m_session.IsTradingTime(At(20241101, 11, 30)));
    EXPECT_TRUE(m_session.IsTradingTime(At(20241101, 15, 10)));
    EXPECT_FALSE(m_session.IsTradingTime(At(20241101, 15, 20)));
    EXPECT_FALSE(m_session.IsTradingTime(At(20240110, 7, 45)));
    EXPECT_TRUE(m_session.IsTradingTime(At(20240110, 8, 45)));

    // Inside a pause the answer is the close before it. After the end and also during trading it
    // is the last close, so 9:00 gives 15:15.
    EXPECT_EQ(m_session.GetPauseStart(At(20241101, 11, 30)), Hm(11, 0));
    EXPECT_EQ(m_session.GetPauseStart(At(20241101, 16, 0)), Hm(15, 15));
    EXPECT_EQ(m_session.GetPauseStart(At(20241101, 9, 0)), Hm(15, 15));
    EXPECT_EQ(m_session.GetPauseStart(At(20240110, 12, 30)), Hm(12, 0));

    // The close job shifts together with the last close: to 15:00 in July, with that moment itself
    // no longer before it, but not on 1 November.
    EXPECT_TRUE(m_session.IsBeforeCloseJob(At(20240715, 14, 59)));
    EXPECT_FALSE(m_session.IsBeforeCloseJob(At(20240715, 15, 0)));
    EXPECT_TRUE(m_session.IsBeforeCloseJob(At(20241101, 15, 59)));
}

TEST_F(UsSummerSession, CloseTimeOfADay)
{
    const time32_t summer = MakeTime(20240715, 0);
    EXPECT_EQ(m_session.GetCloseTime(summer, 8), summer + 14 * 3600 + 15 * 60);
    const time32_t winter = MakeTime(20240110, 0);
    EXPECT_EQ(m_session.GetCloseTime(winter, 8), winter + 15 * 3600 + 15 * 60);

    CTradeSession night = MakeSession({"15:00-05:00"});
    night.m_clearJob = Hm(14, 50);
    night.m_closeJob = Hm(5, 30);
    // The session runs over midnight, so its close lies one day and five hours after the start of
    // the given day.
    EXPECT_EQ(night.GetCloseTime(winter, 8), winter + 86400 + 5 * 3600);
}

TEST(TradeSession, EuropeanFirstOpenMovesFurther)
{
    CTradeSession session = MakeSession({"09:00-17:30"});
    session.m_dst = CDstRule::dstEur;
    // The extra minutes apply to the first open alone: 9:00 moves by 60 + 30 minutes to 7:30, the
    // close by 60 to 16:30.
    session.m_dstOpenShiftExtra = 30;
    session.Build(20240715, 0, 20240715);
    EXPECT_EQ(session.m_lists[0].segments[0].first, At(20240715, 7, 30));
    EXPECT_EQ(session.m_lists[0].segments[0].second, At(20240715, 16, 30));
    EXPECT_TRUE(session.IsTradingTime(At(20240715, 7, 45)));
}

// List lengths come from the definitions, without a Build. Equal ends count as 1440 minutes, and
// an index past the last list gives 0.
TEST(TradeSession, ListMinutes)
{
    EXPECT_EQ(MakeSession({"15:00-05:00"}).GetListMinutes(0), 840);
    EXPECT_EQ(MakeSession({"00:00-00:00"}).GetListMinutes(0), 1440);
    const CTradeSession two = MakeSession({"15:00-05:00", "08:45-13:45"});
    EXPECT_EQ(two.GetListMinutes(1), 300);
    EXPECT_EQ(two.GetListMinutes(2), 0);
    EXPECT_EQ(two.GetTotalMinutes(), 1140);
    EXPECT_TRUE(two.IsTwoSegment());
}

TEST(MergeHisData, AddsOrReplaces)
{
    tagHISDATA target{};
    target.time = 100;
    target.fOpen = 9;
    target.fHigh = 10;
    target.fLow = 0;
    target.fVolume = 5;
    target.fAmount = 100;
    // The two 16-bit counts are added as one 32-bit number: 0x1FFFF + 1 = 0x20000, which leaves 0
    // in the first and 2 in the second.
    target.counts.index.wAdvance = 0xFFFF;
    target.counts.index.wDecline = 1;
    tagHISDATA source{};
    source.time = 160;
    source.fHigh = 12;
    source.fLow = 8;
    source.fClose = 11;
    source.fVolume = 10;
    source.fAmount = 50;
    source.counts.index.wAdvance = 1;

    // Merging keeps the open of the target, takes time and close from the source, widens high and
    // low, and adds volume and amount. The source's zero open must not replace the 9.
    tagHISDATA added = target;
    MergeHisData(added, source, false, false);
    EXPECT_EQ(added.time, 160);
    EXPECT_EQ(added.fOpen, 9);
    EXPECT_EQ(added.fHigh, 12);
    EXPECT_EQ(added.fLow, 0);
    EXPECT_EQ(added.fClose, 11);
    EXPECT_EQ(added.fVolume, 15);
    EXPECT_EQ(added.fAmount, 150);
    EXPECT_EQ(added.counts.index.wAdvance, 0);  // the carry goes into the second count
    EXPECT_EQ(added.counts.index.wDecline, 2);

    tagHISDATA replaced = target;
    // With both flags set, the amount and the trade count are taken from the source instead of
    // being added.
    MergeHisData(replaced, source, true, true);
    EXPECT_EQ(replaced.fAmount, 50);
    EXPECT_EQ(replaced.counts.nTrades, source.counts.nTrades);
}

}  // namespace
