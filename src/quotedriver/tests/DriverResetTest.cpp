// A market reset (V6 kind 10) asks again for what the windows show of that market only; the
// minute timer asks for a shown security's final bars three minutes after its session closed;
// the cut-off of a tick back-fill.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

#include "BaseObject/SessionTime.h"
#include "BaseObject/TradeSession.h"
#include "V6TestPackets.h"
#include "history/Timestamp.h"
#include "platform/base/CodePage.h"
#include "quotedriver/BackfillCutoff.h"
#include "quotedriver/StkDrvData.h"

namespace {

using Bytes = std::vector<BYTE>;
using namespace std::chrono;

// The resend command (204) of a 49-byte request record, built by hand.
Bytes Resend(int type, const char* market, const char* code, LONGLONG first, LONGLONG last)
{
    Bytes bytes;
    AppendWire<std::int32_t>(bytes, DRV_CMD_RESEND_REQUEST);
    AppendWire<std::int32_t>(bytes, type);
    AppendWire<std::int32_t>(bytes, 0);
    // Record layout: market at 0, code at 3, type at 29, first time at 33 and last time at 41,
    // which with 8 bytes ends at 49. The vector starts zeroed, so both texts are terminated and
    // padded with zeros.
    Bytes record(49);
    std::memcpy(record.data(), market, std::strlen(market));
    std::memcpy(record.data() + 3, code, std::strlen(code));
    std::memcpy(record.data() + 29, &type, 4);
    std::memcpy(record.data() + 33, &first, 8);
    std::memcpy(record.data() + 41, &last, 8);
    bytes.insert(bytes.end(), record.begin(), record.end());
    AppendWire<std::int32_t>(bytes, 0);
    return bytes;
}

// Adds a second market to the decoder fixture so that each test can show that a reset of one
// market leaves the other alone. Commands are captured as bytes and compared with those built by
// Resend.
class DriverResetTest : public V6DecoderTest {
protected:
    void SetUp() override
    {
        V6DecoderTest::SetUp();
        m_store.m_driverMarkets["TO"] = &m_otc;
        GetStkDrvData().SetCommandTap([this](const DriverBytes& command, BOOL) { m_commands.push_back(command); });
        m_tw = Add(m_market, "TW", "2330");
        m_to = Add(m_otc, "TO", "6488");
        // The subscription map belongs to the shared link, so it is emptied before a test and
        // again after it.
        GetStkDrv().m_Subscribed.clear();
    }
    void TearDown() override
    {
        GetStkDrvData().SetCommandTap(nullptr);
        // Removes the listener that one of the tests joins. It refers to a local variable of that
        // test and must not be called once the test has returned.
        GetStkDrv().Entries().clearFormulaRequestTimes.Leave("tests");
        GetStkDrv().m_Subscribed.clear();
        V6DecoderTest::TearDown();
    }
    // Registers the security both in the store and in the market object, because the reset looks
    // at the windows' securities and at their market.
    StkHandle Add(CQuoteTestMarket& market, const char* code, const char* stkCode)
    {
        StkHandle stk = m_store.Add(code, stkCode);
        market.Adopt(stk, STK_KIND_STOCK);
        return stk;
    }
    void Reset(const char* market)
    {
        // One byte more than the text length is copied, so the market code goes out with its
        // terminating zero.
        Bytes text(market, market + std::strlen(market) + 1);
        Dispatch(V6_MARKET_RESET, 0, text);
    }
    // Looking a time up this way creates an entry of 0 if there is none, so tests that must prove
    // an entry is absent use count instead.
    time32_t RequestTime(const StkHandle& stk, int key) { return m_store.m_requestTimes[{stk.get(), key}]; }

    CQuoteTestMarket m_otc {"TO"};
    StkHandle m_tw;
    StkHandle m_to;
    std::vector<DriverBytes> m_commands;
};

TEST_F(DriverResetTest, AResetAsksAgainForWhatTheWindowsShowOfThatMarketOnly)
{
    m_store.m_storages["TW"] = {4};
    m_store.m_ranges[{"TW", "2330", 4}] = {1111, 2222};
    // Both securities get the same old times, so the checks below can tell cleared entries (0)
    // from untouched ones (99).
    for (const StkHandle& stk : {m_tw, m_to}) {
        m_store.SetRequestTime(*stk, 4, 99);
        m_store.SetRequestTime(*stk, -2, 99);
    }
    // The same security is shown twice but must be asked for only once; the one of the other
    // market must not be asked for at all.
    m_host.m_history.shown = {m_tw, m_to, m_tw};
    m_host.m_history.history = {{m_tw, 8}, {m_tw, 2}, {m_to, 8}, {m_tw, 27}};
    Reset("TW");

    const std::vector<DriverBytes> expected = {
        Resend(1, "TW", "2330", 0, 0),
        Resend(4, "TW", "2330", 1111, 2222),
        Resend(1006, "TW", "2330", 0, 0),
    };
    EXPECT_EQ(m_commands, expected);
    EXPECT_EQ(RequestTime(m_tw, 4), 0);
    EXPECT_EQ(RequestTime(m_tw, -2), 0);
    EXPECT_EQ(RequestTime(m_to, 4), 99);
    EXPECT_EQ(RequestTime(m_to, -2), 99);
    EXPECT_EQ(m_store.m_nEntrustStateResets, 1);
    EXPECT_EQ(m_store.m_nEntrustResets, 0);
    // Only the security of the reset market is entered in the subscription map, under market and
    // code joined.
    EXPECT_EQ(GetStkDrv().m_Subscribed, (StkLabelMap {{"TW2330", m_tw}}));
}

TEST_F(DriverResetTest, CompanionsAndUsedSecuritiesAreStampedAndAnUnknownMarketOnlyClearsTheFormulaTimes)
{
    int formulaClears = 0;
    GetStkDrv().Entries().clearFormulaRequestTimes.Join("tests", 0, [&] { ++formulaClears; });
    const StkHandle companion = Add(m_market, "TW", "2317");
    m_host.m_history.companions = {companion, m_to};
    m_host.m_used = {m_tw, m_to};
    // Gives the key -3 an existing entry, so the check can see it overwritten with a new time.
    m_store.SetRequestTime(*m_tw, -3, 5);
    Reset("TW");
    EXPECT_NE(RequestTime(companion, -2), 0);
    EXPECT_NE(RequestTime(m_tw, -2), 0);
    EXPECT_NE(RequestTime(m_tw, -3), 0);
    // The companion of the other market must not even get an entry.
    EXPECT_EQ(m_store.m_requestTimes.count({m_to.get(), -2}), 0u);
    EXPECT_EQ(m_commands.size(), 2u);
    EXPECT_EQ(formulaClears, 0);

    // WH belongs to no market the store knows. Such a reset asks for nothing and only tells the
    // formula listeners, which the reset of a known market before it did not do.
    m_commands.clear();
    Reset("WH");
    EXPECT_EQ(formulaClears, 1);
    EXPECT_TRUE(m_commands.empty());
}

TEST_F(DriverResetTest, TheDaysBarsAreAskedForAtTheThirdMinuteAfterTheClose)
{
    const time32_t close = MakeTime(20240315, 133000);
    m_market.m_tSessionClose = close;
    m_host.m_afterClose.history = {{m_tw, 8}, {m_tw, 3}, {m_tw, 2}};
    m_store.SetRequestTime(*m_tw, 4, 7);
    CSTKDRV& link = GetStkDrv();
    // The timer acts when the minute differs from that of the last call and is the third after the
    // close, here 13:33. The first call has no earlier minute to differ from, and 13:33:59 is
    // still the same one. After 13:32 the step to 13:33:00 fires, and after 13:34 so does going
    // back to 13:33:05: a change of minute counts, not its direction.
    const struct {
        time32_t now;
        std::size_t requests;
    } ticks[] = {
        {close + 180, 0},       // the first call only remembers the minute
        {close + 180 + 59, 0},  // the same minute
        {close + 120, 0},
        {close + 180, 2},
        {close + 240, 0},
        {close + 185, 2},
    };
    for (const auto& tick : ticks) {
        m_commands.clear();
        link.OnMinuteTimer(tick.now);
        EXPECT_EQ(m_commands.size(), tick.requests) << tick.now - close;
    }
    // The commands are cleared before each tick, so these two come from the last one.
    EXPECT_EQ(m_commands[0], Resend(4, "TW", "2330", 0, 0));
    EXPECT_EQ(m_commands[1], Resend(10, "TW", "2330", 0, 0));
    EXPECT_NE(RequestTime(m_tw, 4), 7);
    EXPECT_EQ(m_store.m_requestTimes.count({m_tw.get(), 2}), 0u);  // only an existing entry is stamped
}

TEST(BackfillCutoff, TheCutOffIsThePreviousCloseJobOfTheSessionsFirstDay)
{
    // With one list, a clear at 15:00 after the close at 14:00 gives that same day's 14:00, while
    // a clear at 14:00 before a close at 15:00 gives the day before. With two lists the first
    // open, 15:00, decides: a slot at 08:46 lies before it and gives 05:00 of the day before, one
    // at 15:01 gives 05:00 of the same day. Daylight-saving time moves 14:00 to 13:00.
    const struct {
        const char* what;
        int lists;
        int clearJob;
        int closeJob;
        int firstSlot;  // hhmmss on 2024-03-15 or, with dst, 2024-07-15
        bool dst;
        int date;
        int time;
    } cases[] = {
        {"one list, clear after close", 1, 150000, 140000, 84600, false, 20240315, 140000},
        {"one list, clear before close", 1, 140000, 150000, 84600, false, 20240314, 150000},
        {"two lists, the slot before the first open", 2, 0, 50000, 84600, false, 20240314, 50000},
        {"two lists, the slot after the first open", 2, 0, 50000, 150100, false, 20240315, 50000},
        {"daylight-saving time", 1, 150000, 140000, 84600, true, 20240715, 130000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CTradeSession session;
        session.m_lists.resize(static_cast<std::size_t>(c.lists));
        // Hours run past 24 for a session that crosses midnight: 29 is 05:00 on the next day.
        session.m_lists[0].definitions = {{hours(15), hours(29)}};
        if (c.lists == 2)
            session.m_lists[1].definitions = {{hours(8) + minutes(45), hours(13) + minutes(45)}};
        session.m_clearJob = TimeFromHhmmss(c.clearJob);
        session.m_closeJob = TimeFromHhmmss(c.closeJob);
        session.m_dst = c.dst ? 1 : 0;
        const int day = c.dst ? 20240715 : 20240315;
        session.m_minuteSlots = {{MakeDateTime(day, TimeFromHhmmss(c.firstSlot)), MakeDateTime(day, TimeFromHhmmss(c.firstSlot) + minutes(1))}};
        EXPECT_EQ(GetBackfillCutoff(session), MakeTimestamp(c.date, c.time));
    }
    // A session without lists and minute slots has no first day to count from, so the result is 0.
    EXPECT_EQ(GetBackfillCutoff(CTradeSession {}), 0);
}

}  // namespace
