/*
 * Checks DayBarClose, which turns a day bar's time and a trade session into the moment that day's
 * trading ends, through one table of expected closes.
 */
#include "chartview/replay/ReplayTimes.h"

#include <gtest/gtest.h>

#include <chrono>

#include "BaseObject/SessionTime.h"
#include "BaseObject/TradeSession.h"

namespace {

using std::chrono::hours;
using std::chrono::minutes;

// The closing date is passed apart from the opening one so that a segment can run past midnight.
CTradeSession::Segment Segment(int day, TimeOfDay open, int closeDay, TimeOfDay close)
{
    return {MakeDateTime(day, open), MakeDateTime(closeDay, close)};
}

// A session of lists, each of one built segment.
CTradeSession Session(std::initializer_list<CTradeSession::Segment> lists)
{
    CTradeSession session;
    for (const CTradeSession::Segment& segment : lists) {
        CTradeSession::SessionList list;
        list.segments.push_back(segment);
        session.m_lists.push_back(list);
    }
    return session;
}

TEST(ReplayTimes, ADayBarEndsWhereItsSessionEnds)
{
    constexpr int kDay = 20240312;
    const time32_t bar = MakeTime(kDay, 0);
    const TimeOfDay dayClose = hours(13) + minutes(45);
    const CTradeSession day = Session({Segment(kDay, hours(8) + minutes(45), kDay, dayClose)});
    // The night list closes at 05:00 on the bar's own date, yet 13:45 is expected: the end comes
    // from the later list, 49500 seconds after midnight, not 18000.
    const CTradeSession nightAndDay = Session({Segment(20240311, hours(15), kDay, hours(5)),
                                               Segment(kDay, hours(8) + minutes(45), kDay, dayClose)});
    // Closes on the next date, so its end is 86400 + 18000 = 104400 seconds after the bar's
    // midnight.
    const CTradeSession overnight = Session({Segment(kDay, hours(15), 20240313, hours(5))});
    const struct {
        const char* name;
        const CTradeSession* session;
        time32_t close;
    } cases[] = {
        {"no session of its own", nullptr, bar + 86399},
        {"one day session", &day, bar + 13 * 3600 + 45 * 60},
        {"a night and a day list", &nightAndDay, bar + 13 * 3600 + 45 * 60},
        {"one list into the next day", &overnight, bar + 5 * 3600 + 86400},
    };
    for (const auto& c : cases) EXPECT_EQ(DayBarClose(bar, c.session), c.close) << c.name;
}

}  // namespace
