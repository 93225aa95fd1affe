// History bars (codes 281 to 283) and extension tables (267 to 270) from the driver into the
// history store's block files: times moved to the program's time base, runs that fail their
// checks skipped alone, the options, the notices and the request log.
#include <gtest/gtest.h>

#include "DriverDataTestSupport.h"
#include "history/DailyTableRecords.h"
#include "history/HisDataBuf.h"

namespace {

constexpr int kZone = 8 * 3600;  // the tests run in Asia/Taipei

class DriverBars : public CDriverDataTest {
protected:
    // Reduces bars to their times in stored order, so that one comparison checks count, order and
    // time base together.
    static std::vector<time32_t> Times(const std::vector<tagHISDATA>& bars)
    {
        std::vector<time32_t> times;
        for (const tagHISDATA& bar : bars)
            times.push_back(bar.time);
        return times;
    }
};

// Sends a run of two bars through each of the three bar codes. A stored time is the sent time plus
// kZone: 01:01 UTC becomes 09:01, still written with Utc(), so a stored value reads as Taipei
// wall-clock time. Day bars are then cut to midnight: 05:30 UTC on 4 March is 13:30 in Taipei and
// is kept as 4 March 00:00.
TEST_F(DriverBars, EachBarCodeStoresItsKindInTheProgramsTimeBase)
{
    const struct {
        std::int32_t code;
        int kind;
        int flag;
        const char* line;
        int notice;
        time32_t sent[2];
        time32_t stored[2];
    } cases[] = {
        {DRV_CODE_MIN1, 3, STK_FLAG_MIN1_RECEIVED, "補1分鐘線:2330(  2補  2)", 10,
         {Utc(20240304, 10100), Utc(20240304, 10200)}, {Utc(20240304, 90100), Utc(20240304, 90200)}},
        {DRV_CODE_MIN5, 4, STK_FLAG_MIN5_RECEIVED, "補5分鐘線:2330(  2補  2)", 3,
         {Utc(20240304, 10500), Utc(20240304, 11000)}, {Utc(20240304, 90500), Utc(20240304, 91000)}},
        // A day bar at 17:00 UTC is the next day's in Taipei: it is kept at that midnight.
        {DRV_CODE_DAY, 8, STK_FLAG_DAY_RECEIVED, "補日線:2330(  2補  2)", 4,
         {Utc(20240304, 53000), Utc(20240305, 170000)}, {Utc(20240304), Utc(20240306)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The fixture lives through all three cases, so the log and both notice lists are emptied
        // each time. Otherwise the exact comparisons below would also see the entries of the case
        // before.
        GetStkDrv().m_nLogCount = 0;
        m_v6.m_posted.clear();
        m_host.m_chartNotices.clear();
        const StkHandle stk = Stk("2330");
        // Cleared first, so that the HasFlag check below can only pass if this dispatch set the
        // flag.
        stk->RemoveFlags(c.flag);
        CDriverRecords bars(sizeof(tagHISDATA));
        bars.Head("TW", "2330").Add(Bar(c.sent[0], 600)).Add(Bar(c.sent[1], 601));
        Dispatch(c.code, bars);

        EXPECT_EQ(Times(Stored("2330", c.kind)), (std::vector<time32_t> {c.stored[0], c.stored[1]}));
        EXPECT_TRUE(stk->HasFlag(c.flag));
        EXPECT_EQ(LogLines(), std::vector<std::string> {c.line});
        // Stops here on a wrong count, because the next line reads element 0.
        ASSERT_EQ(m_v6.m_posted.size(), 1u);
        EXPECT_EQ(m_v6.m_posted[0], std::make_pair(c.notice, stk));
        EXPECT_EQ(m_host.m_chartNotices, std::vector<StkHandle> {stk});
    }
}

// A head opens a run that lasts until the next head, and a day run is judged as a whole: the two
// good bars of 2317 are lost with its third, while the runs before and after it in the same packet
// are stored. The refused run leaves no received flag and no log line.
TEST_F(DriverBars, ARunWithABadBarIsSkippedAloneAndTheOthersAreStored)
{
    const time32_t day = Utc(20240304, 53000);
    CDriverRecords bars(sizeof(tagHISDATA));
    bars.Head("TW", "2330").Add(Bar(day, 600)).Add(Bar(day + 86400, 601));
    bars.Head("TW", "2317").Add(Bar(day, 100)).Add(Bar(day + 86400, 101));
    // With a high of 102 the limit is 103, so a low of 103.5 fails by half a point.
    bars.Add(Bar(day + 2 * 86400, 102, 102, 103.5f));  // low above high + 1
    bars.Head("TW", "1101").Add(Bar(day, 40)).Add(Bar(day + 86400, 41));
    Dispatch(DRV_CODE_DAY, bars);

    EXPECT_EQ(Stored("2330", 8).size(), 2u);
    EXPECT_TRUE(Stored("2317", 8).empty());
    EXPECT_FALSE(Stk("2317")->HasFlag(STK_FLAG_DAY_RECEIVED));
    EXPECT_EQ(Stored("1101", 8).size(), 2u);
    EXPECT_EQ(LogLines(), (std::vector<std::string> {"補日線:2330(  2補  2)", "補日線:1101(  2補  2)"}));
}

TEST_F(DriverBars, BarsOutsideTheirBoundsFailTheirRun)
{
    const time32_t day = Utc(20240304, 53000);
    // In order: a time one second short of a full day after the epoch, a price too small, a price
    // too large, and a NaN. NaN compares false with every limit, so a check that only looks for
    // values below or above its bounds would let it through.
    const tagHISDATA bad[] = {Bar(86399, 600), Bar(day, 0.00001f), Bar(day, 10000000, 10000000),
                              Bar(day, std::nanf(""))};
    for (const tagHISDATA& bar : bad) {
        CDriverRecords bars(sizeof(tagHISDATA));
        // The good bar of the day before has to go with the bad one, which is why the store must
        // be empty at the end.
        bars.Head("TW", "2330").Add(Bar(day - 86400, 600)).Add(bar);
        Dispatch(DRV_CODE_DAY, bars);
    }
    EXPECT_TRUE(Stored("2330", 8).empty());
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(DriverBars, AnUnknownMarketDropsOnlyItsRun)
{
    const time32_t minute = Utc(20240304, 10100);
    CDriverRecords bars(sizeof(tagHISDATA));
    bars.Add(Bar(minute, 1));  // before any head: no run
    bars.Head("TW", "2330").Add(Bar(minute, 600)).Add(Bar(minute + 60, 601));
    // The bars after an unresolved head must not fall to the run before it: 2330 keeps its two.
    bars.Head("XX", "2317").Add(Bar(minute, 100)).Add(Bar(minute + 60, 101));
    bars.Head("TW", "1101").Add(Bar(minute, 40)).Add(Bar(minute + 60, 41));
    Dispatch(DRV_CODE_MIN1, bars);

    EXPECT_EQ(Stored("2330", 3).size(), 2u);
    EXPECT_TRUE(Stored("2317", 3).empty());
    EXPECT_EQ(Stored("1101", 3).size(), 2u);
    EXPECT_EQ(LogLines(), (std::vector<std::string> {"補1分鐘線:2330(  2補  2)", "補1分鐘線:1101(  2補  2)"}));
}

// A time of 86399 fails a whole run of day bars, but here only that minute bar is left out. The
// log counts what remains: three bars are sent and the line says 2.
TEST_F(DriverBars, AMinuteBarWithoutADateIsDroppedAlone)
{
    const time32_t minute = Utc(20240304, 10500);
    CDriverRecords bars(sizeof(tagHISDATA));
    bars.Head("TW", "2330").Add(Bar(minute, 600)).Add(Bar(86399, 601)).Add(Bar(minute + 300, 602));
    Dispatch(DRV_CODE_MIN5, bars);
    // 01:05 and 01:10 UTC plus eight hours give 09:05 and 09:10.
    EXPECT_EQ(Times(Stored("2330", 4)), (std::vector<time32_t> {minute + kZone, minute + 300 + kZone}));
    EXPECT_EQ(LogLines(), std::vector<std::string> {"補5分鐘線:2330(  2補  2)"});
}

TEST_F(DriverBars, TheOptionsDecideWhatIsStored)
{
    m_host.m_bDaySupplement = false;
    CDriverRecords days(sizeof(tagHISDATA));
    days.Head("TW", "2330").Add(Bar(Utc(20240304, 53000), 600)).Add(Bar(Utc(20240305, 53000), 601));
    Dispatch(DRV_CODE_DAY, days);
    EXPECT_TRUE(Stored("2330", 8).empty());
    EXPECT_FALSE(Stk("2330")->HasFlag(STK_FLAG_DAY_RECEIVED));
    EXPECT_TRUE(LogLines().empty());

    CDriverRecords fives(sizeof(tagHISDATA));
    fives.Head("TW", "2330").Add(Bar(Utc(20240304, 10500), 600)).Add(Bar(Utc(20240304, 11000), 601));
    // The day option is still off here, and it must not hold back minute bars.
    Dispatch(DRV_CODE_MIN5, fives);
    EXPECT_EQ(Stored("2330", 4).size(), 2u);
    m_host.m_bMinuteSupplement = false;
    // The same records go out under the 1-minute code, since the code and not the record decides
    // the kind. Nothing was stored as kind 3 before, so an empty result shows that the option
    // held.
    Dispatch(DRV_CODE_MIN1, fives);
    EXPECT_TRUE(Stored("2330", 3).empty());
}

TEST_F(DriverBars, APacketBeyondTheWorkBufferIsRefused)
{
    CDriverRecords bars(sizeof(tagHISDATA));
    bars.Head("TW", "2330");
    // The times alternate between 01:01 and 01:02, and other tests see such times and prices
    // accepted; the amount is what differs. The packet is refused whole, with no leading part
    // stored.
    for (int i = 0; i < 195000; ++i)
        bars.Add(Bar(Utc(20240304, 10100) + 60 * (i % 2), 600));
    for (const std::int32_t code : {DRV_CODE_MIN1, DRV_CODE_DAY})
        Dispatch(code, bars);
    EXPECT_TRUE(Stored("2330", 3).empty());
    EXPECT_TRUE(Stored("2330", 8).empty());
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(DriverBars, EachExtensionTableStoresItsRecordsByDay)
{
    const struct {
        std::int32_t code;
        int kind;
        int size;
    } cases[] = {{DRV_CODE_EXT_21, 21, 68}, {DRV_CODE_EXT_22, 22, 44}, {DRV_CODE_EXT_23, 23, 32}, {DRV_CODE_EXT_24, 24, 36}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        GetStkDrv().m_nLogCount = 0;
        m_v6.m_posted.clear();
        const auto size = static_cast<std::size_t>(c.size);
        // Builds a record of the case's size with the time at the front, the value in the last
        // four bytes and zeros between. Marking both ends shows that whole records are carried
        // over at each of the four sizes.
        auto record = [&](time32_t t, float value) {
            std::vector<BYTE> bytes(size, 0);
            std::memcpy(bytes.data(), &t, sizeof t);
            std::memcpy(bytes.data() + size - sizeof value, &value, sizeof value);
            return bytes;
        };
        CDriverRecords records(size);
        // A head with no records after it: 2330 must yield neither a log line nor a notice.
        records.Head("TW", "2330");
        records.Head("TW", "2317").Add(record(Utc(20240304, 160000), 1.5f)).Add(record(Utc(20240305, 170000), 2.5f));
        Dispatch(c.code, records);

        CHisDataBuf stored(c.size, 0);
        ASSERT_EQ(LoadDailyTableRecords(*Stk("2317"), c.kind, stored, false), 2);
        EXPECT_EQ(stored.GetTimeAt(0), Utc(20240305)) << "the next day in Taipei, cut to the day";
        EXPECT_EQ(stored.GetTimeAt(1), Utc(20240306));
        float last = 0;
        // The last four bytes of the second record: at size 68 they start at 2 * 68 - 4 = 132.
        std::memcpy(&last, stored.GetData() + 2 * size - sizeof last, sizeof last);
        EXPECT_EQ(last, 2.5f);
        EXPECT_EQ(LogLines(), std::vector<std::string> {"資法外,主力庫存:2317(  2補  2)"});
        EXPECT_EQ(m_v6.m_posted, (std::vector<std::pair<int, StkHandle>> {{4, Stk("2317")}}));

        // One record is no table.
        CDriverRecords alone(size);
        alone.Head("TW", "1101");
        Dispatch(c.code, alone);
        // Still the one line of 2317, since the log was not emptied in between.
        EXPECT_EQ(LogLines().size(), 1u);
    }
}

}  // namespace
