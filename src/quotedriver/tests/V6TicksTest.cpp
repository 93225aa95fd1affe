// Ticks (kinds 7 and 8) and stored-history blocks (kind 9): what reaches the tick store and the
// storage tables, the quote fields they update and how the windows hear of them.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "BaseObject/SessionTime.h"
#include "BaseObject/StkHisData.h"
#include "V6TestPackets.h"
#include "history/Timestamp.h"
#include "platform/base/CodePage.h"

namespace {

constexpr int kDate = 20240315;

// Builds one tick on the shared date. The ask lies 100 above the price and the bid equals the
// price, so a stored record that swaps the two is noticed.
tagV6_TICK Tick(int time, int price, int volume, std::uint8_t status = 0)
{
    tagV6_TICK tick {};
    tick.nDate = kDate;
    tick.nTime = time;
    tick.nStatus = status;
    tick.nPrice = price;
    tick.nVolume = volume;
    // The LL suffix makes the product 64-bit; a volume of 1300 gives the 1300000 the first test
    // expects.
    tick.nAmount = 1000LL * volume;
    tick.nAsk = price + 100;
    tick.nBid = price;
    return tick;
}

// Lays the payload out as one head followed by the tick records back to back. The head carries no
// count here: the number of ticks travels in the packet header that Dispatch writes.
std::vector<BYTE> TickPacket(const char* code, std::initializer_list<tagV6_TICK> ticks)
{
    tagV6_TICKS_HEAD head {};
    WriteCp950Field(head.szMarket, "TW");
    WriteCp950Field(head.szCode, code);
    std::vector<BYTE> bytes;
    AppendRecord(bytes, head);
    for (const tagV6_TICK& tick : ticks)
        AppendRecord(bytes, tick);
    return bytes;
}

// Seeds one stock and its market with figures that the ticks themselves don't carry, so a test can
// tell whether a quote field came from the market or from the batch.
class V6TicksTest : public V6DecoderTest {
protected:
    void SetUp() override
    {
        V6DecoderTest::SetUp();
        m_stk = m_market.Add("2330", STK_KIND_STOCK);
        // Equals the volume of the later tick in the two-tick batches, and gives the finance test
        // its turnover: 1300 of 2600 is 50 percent.
        m_stk->GetReport().fVolume = 1300;
        m_market.m_nDirectionBits = 0xA0;
        m_market.m_fSpeed = 1.5f;
        // Later than the ticks' own times, so the speed calculation is seen to be asked for the
        // market's latest quote time and not for 93005.
        m_market.m_tLatestQuote = MakeTime(kDate, 93010);
    }

    void Ticks(std::initializer_list<tagV6_TICK> ticks, const char* code = "2330")
    {
        Dispatch(V6_TICKS, static_cast<std::int32_t>(ticks.size()), TickPacket(code, ticks));
    }

    StkHandle m_stk;
};

TEST_F(V6TicksTest, ABatchIsStoredAndItsLastTwoTicksUpdateTheQuote)
{
    // The price falls from 60000 to 59900 and the running volume grows from 1000 to 1300, hence
    // the move of -1 and the current volume of 300 below.
    Ticks({Tick(93000, 60000, 1000, 2), Tick(93005, 59900, 1300, 0)});
    ASSERT_EQ(m_market.m_queued.size(), 1u);
    const std::vector<stg::struTICK>& stored = m_market.m_queued[0];
    ASSERT_EQ(stored.size(), 2u);
    // The stored record is compared byte by byte, so a shifted field shows up. Bytes not filled in
    // below stay zero and must be zero in the record too.
    std::vector<BYTE> expected(110);
    const LONGLONG stamp = MakeTimestamp(kDate, 93005);
    const LONGLONG volume = 1300;
    const LONGLONG amount = 1300000;
    const std::int32_t price = 59900;
    const std::int32_t ask = 60000;
    std::memcpy(expected.data(), &stamp, 8);
    expected[8] = 2;  // the display decimals stand for a missing price-format code
    std::memcpy(expected.data() + 9, &price, 4);
    std::memcpy(expected.data() + 13, &volume, 8);
    std::memcpy(expected.data() + 21, &amount, 8);
    std::memcpy(expected.data() + 30, &ask, 4);
    // The bid at offset 70 equals the price for these ticks, so the same variable serves both
    // places.
    std::memcpy(expected.data() + 70, &price, 4);
    EXPECT_EQ(std::memcmp(&stored[1], expected.data(), 110), 0);
    // The first tick was sent with status 2, which arrives as its side; the second has status 0
    // and leaves its byte zero.
    EXPECT_EQ(stored[0].side, 2);

    const tagSTK_REPORT r = m_stk->CopyReport();
    EXPECT_EQ(m_stk->GetLastMove(), -1);
    EXPECT_FLOAT_EQ(r.fCurVolume, 300);
    EXPECT_FLOAT_EQ(r.fDirection, 0xA0);
    EXPECT_FLOAT_EQ(r.fRiseSpeed, 1.5f);
    EXPECT_EQ(m_market.m_speedTimes, std::vector<time32_t> {MakeTime(kDate, 93010)});
    EXPECT_EQ(m_market.m_nDataChanged, 1);
    EXPECT_TRUE(m_stk->IsTicksReceived());
    ASSERT_EQ(m_v6.m_posted.size(), 1u);
    EXPECT_EQ(m_v6.m_posted[0], std::make_pair(1, m_stk));
    EXPECT_EQ(m_host.m_chartNotices, std::vector<StkHandle> {m_stk});
    const auto log = GetStkDrv().GetRequestLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().nKind, 1);
    EXPECT_NE(log.back().text.find("補分筆:2330(  2補  2)"), std::string::npos) << log.back().text;
}

// With a single tick there is no earlier one to compare with, so neither a move nor a volume
// difference results. Storing and announcing don't depend on that.
TEST_F(V6TicksTest, OneTickIsStoredAndAnnouncedButUpdatesNothing)
{
    Ticks({Tick(93000, 60000, 1000)});
    EXPECT_EQ(m_market.m_queued.size(), 1u);
    EXPECT_EQ(m_stk->GetLastMove(), 0);
    EXPECT_FLOAT_EQ(m_stk->GetReport().fCurVolume, 0);
    EXPECT_FLOAT_EQ(m_stk->GetReport().fDirection, 0);
    EXPECT_TRUE(m_market.m_speedTimes.empty());
    EXPECT_EQ(m_v6.m_posted.size(), 1u);
}

// The batch by itself would give a rise and a current volume of 300. Both fields already hold
// other values, which stay, and no data change is counted.
TEST_F(V6TicksTest, ASetDirectionAndAnotherCurrentVolumeStay)
{
    m_stk->SetLastMove(2);
    m_stk->GetReport().fCurVolume = 50;
    Ticks({Tick(93000, 60000, 1000), Tick(93005, 60100, 1300)});
    EXPECT_EQ(m_stk->GetLastMove(), 2);
    EXPECT_FLOAT_EQ(m_stk->GetReport().fCurVolume, 50);
    EXPECT_EQ(m_market.m_nDataChanged, 0);
}

TEST_F(V6TicksTest, AnIndexTickCarriesTheMarketFigures)
{
    const StkHandle index = m_market.Add("1A0001", STK_KIND_INDEX);
    tagV6_TICK tick = Tick(93000, 1710000, 5000, 2);
    auto* bytes = reinterpret_cast<BYTE*>(&tick);
    // The low half, 0x012C, is 300. The high half must not spill into the neighbouring 16-bit
    // figure, which is expected to be 200.
    WriteWire<std::int32_t>(bytes + offsetof(tagV6_TICK, nAsk), 0x7777012C);  // only the low 16 bits count
    WriteWire<std::int32_t>(bytes + offsetof(tagV6_TICK, nBid), 200);
    tick.nAskTotal = 123456789;
    tick.nBidTotal = 987654321;
    Ticks({tick}, "1A0001");
    ASSERT_EQ(m_market.m_queued.size(), 1u);
    const stg::struTICK& stored = m_market.m_queued[0][0];
    // An index record uses the bytes from offset 30, where a stock has its ask price, for other
    // figures: two 16-bit values, a zero 32-bit value, then two 64-bit totals.
    const auto* book = reinterpret_cast<const BYTE*>(&stored) + 30;
    EXPECT_EQ(ReadWire<std::int16_t>(book), 300);
    EXPECT_EQ(ReadWire<std::int16_t>(book + 2), 200);
    EXPECT_EQ(ReadWire<std::int32_t>(book + 4), 0);
    EXPECT_EQ(ReadWire<std::int64_t>(book + 8), 123456789);
    EXPECT_EQ(ReadWire<std::int64_t>(book + 16), 987654321);
    // The tick was sent with status 2, but an index record keeps no side.
    EXPECT_EQ(stored.side, 0);
}

// One condition at a time is broken and then restored, so each drop has a single cause. The last
// check shows that dropped ticks aren't announced either.
TEST_F(V6TicksTest, TicksAreDroppedWhileOffBackfillingOrUnknown)
{
    const auto ticksOf = [&] { return m_market.m_queued.size(); };
    m_host.m_options[1] = false;
    Ticks({Tick(93000, 60000, 1000)});
    EXPECT_EQ(ticksOf(), 0u) << "the option is off";
    m_host.m_options[1] = true;
    m_market.m_state.bBackfilling = 1;
    Ticks({Tick(93000, 60000, 1000)});
    EXPECT_EQ(ticksOf(), 0u) << "the market's back-fill runs";
    m_market.m_state.bBackfilling = 0;
    Ticks({Tick(93000, 60000, 1000)}, "9999");
    EXPECT_EQ(ticksOf(), 0u) << "an unknown security";
    EXPECT_TRUE(m_v6.m_posted.empty());
}

TEST_F(V6TicksTest, AReplyToARecentRequestRedrawsTheChartsAtOnce)
{
    // Tick batches look up the request time kept under key -2. The two ages, 5 and 61 seconds, lie
    // on either side of the limit for a recent request.
    m_store.SetRequestTime(*m_stk, -2, Time32Now() - 5);
    Ticks({Tick(93000, 60000, 1000)});
    EXPECT_EQ(m_v6.m_nRefreshes, 1);
    EXPECT_TRUE(m_v6.m_posted.empty());
    EXPECT_TRUE(m_host.m_chartNotices.empty());

    m_store.SetRequestTime(*m_stk, -2, Time32Now() - 61);
    Ticks({Tick(93000, 60000, 1000)});
    EXPECT_EQ(m_v6.m_nRefreshes, 1);
    EXPECT_EQ(m_v6.m_posted.size(), 1u) << "an old request is answered by a notice";
}

// ---- stored-history blocks

std::vector<BYTE> HisBlock(std::uint8_t kind, const char* code, const std::vector<BYTE>& batch, std::int32_t value = 7)
{
    tagV6_HIS_BLOCK head {};
    head.nFileKind = kind;
    WriteCp950Field(head.szMarket, "TW");
    WriteCp950Field(head.szCode, code);
    // The two numbers differ so that a mix-up is visible: the finance test expects 222 as the
    // stamp of the write.
    head.nFirst = 111;
    head.nSecond = 222;
    // The length counts four bytes more than the batch, so a three-byte batch gives 7.
    head.nLength = static_cast<std::int32_t>(batch.size() + 4);
    head.nValue = value;
    std::vector<BYTE> bytes;
    AppendRecord(bytes, head);
    AppendWireBytes(bytes, batch.data(), batch.size());
    return bytes;
}

class V6HisBlockTest : public V6TicksTest {
protected:
    void SetUp() override
    {
        V6TicksTest::SetUp();
        // Each recorder is held twice, as the market's storage and in m_tables for inspection.
        // Kinds 13 and 51 are left out on purpose: tests below rely on the market lacking them.
        for (int kind : {2, 3, 4, 5, 6, 7, 12})
            m_market.m_storages[kind] = m_tables[kind] = std::make_shared<CRecordingStorage>();
    }

    void Block(std::uint8_t kind, const char* code = "2330", std::vector<BYTE> batch = {1, 2, 3})
    {
        Dispatch(V6_HIS_BLOCK, 1, HisBlock(kind, code, batch));
    }

    std::map<int, std::shared_ptr<CRecordingStorage>> m_tables;
};

TEST_F(V6HisBlockTest, AFinanceBlockRebuildsTheFinanceRecordInHundredths)
{
    // The finance record is rebuilt from what the table returns as its last record, not from the
    // block's bytes, which here are no valid record. It is 57 64-bit values with the timestamp
    // first.
    std::vector<std::int64_t> stored(57);
    stored[0] = MakeTimestamp(20231231, 0);
    stored[1] = 2600;  // shares, in lots
    // A different value per field exposes any that land in the wrong place.
    for (int i = 2; i < 57; ++i)
        stored[i] = 1000 + i;
    m_tables[5]->m_last.resize(57 * 8);
    std::memcpy(m_tables[5]->m_last.data(), stored.data(), 57 * 8);
    Block(5, "2330", {9, 8, 7, 6});

    ASSERT_EQ(m_tables[5]->m_batches.size(), 1u);
    const CRecordingStorage::tagBATCH& batch = m_tables[5]->m_batches[0];
    EXPECT_EQ(batch.key, "2330");
    EXPECT_EQ(batch.nValue, 7u);
    EXPECT_EQ(batch.nStamp, 222u);
    EXPECT_EQ(batch.bytes, (std::vector<BYTE> {9, 8, 7, 6}));

    ASSERT_TRUE(m_stk->HasOwnFinance());
    const tagFINANCE_DATA finance = m_stk->CopyFinance();
    EXPECT_EQ(finance.time, MakeTime(20231231, 0) + 8 * 3600) << "the stamp's wall clock read as UTC";
    for (int i = 2; i < 57; ++i) {
        // Fields 34 and 50 to 56 are scaled: 1034 becomes 10.34, while field 2 stays 1002.
        const bool hundredths = i == 34 || i >= 50;
        EXPECT_FLOAT_EQ(GetFinanceValue(finance, i), hundredths ? (1000 + i) / 100.0f : 1000.0f + i) << i;
    }
    EXPECT_FLOAT_EQ(m_stk->GetReport().fTurnover, 1300.0f / 2600 * 100);
    EXPECT_EQ(m_market.m_nFinanceChanged, 1);
    EXPECT_EQ(m_v6.m_posted, (std::vector<std::pair<int, StkHandle>> {{4, m_stk}}));
}

TEST_F(V6HisBlockTest, AFinanceStampOutsideTheClockGivesNoTime)
{
    // Zero, both 64-bit extremes, and a date in 2040, which lies past the end of signed 32-bit
    // time in January 2038.
    for (const std::int64_t stamp : {std::int64_t {0}, std::numeric_limits<std::int64_t>::min(),
                                     std::numeric_limits<std::int64_t>::max(), MakeTimestamp(20400101, 0)}) {
        std::vector<std::int64_t> stored(57, 100);
        stored[0] = stamp;
        m_tables[5]->m_last.resize(57 * 8);
        std::memcpy(m_tables[5]->m_last.data(), stored.data(), 57 * 8);
        Block(5);
        EXPECT_EQ(m_stk->CopyFinance().time, 0) << stamp;
        EXPECT_FLOAT_EQ(GetFinanceValue(m_stk->CopyFinance(), 2), 100) << "the values are still taken";
    }
}

TEST_F(V6HisBlockTest, EachKindIsAnnouncedWithItsCodeAndReleasesItsCachedBars)
{
    const struct {
        std::uint8_t nKind;
        int nCode;
        bool bDayReleased;
        bool bMin5Released;
    } cases[] = {{2, 10, false, false}, {3, 3, false, true}, {4, 4, true, false}, {6, 4, true, true}, {7, 26, false, false}};
    for (const auto& c : cases) {
        m_v6.m_posted.clear();
        // Both caches are refilled in each round, so a null afterwards is the work of this block
        // and not of an earlier kind.
        m_stk->SetDayHisData(std::make_unique<CStkHisData>());
        m_stk->SetMin5HisData(std::make_unique<CStkHisData>());
        Block(c.nKind);
        EXPECT_EQ(m_tables[c.nKind]->m_batches.size(), 1u) << int(c.nKind);
        EXPECT_EQ(m_v6.m_posted, (std::vector<std::pair<int, StkHandle>> {{c.nCode, m_stk}})) << int(c.nKind);
        EXPECT_EQ(m_stk->GetDayHisData() == nullptr, c.bDayReleased) << int(c.nKind);
        EXPECT_EQ(m_stk->GetMin5HisData() == nullptr, c.bMin5Released) << int(c.nKind);
    }
    // The list gathers over all five rounds, so a single entry means that just one of the kinds
    // cleared it.
    EXPECT_EQ(m_host.m_min1Cleared, std::vector<StkHandle> {m_stk}) << "one-minute blocks only";
}

TEST_F(V6HisBlockTest, AnsweredRequestsAndMarketTablesRedrawTheChartsAtOnce)
{
    // For blocks the request key is the file kind. Unlike ticks, an hour-old request still counts
    // as open.
    m_store.SetRequestTime(*m_stk, 4, Time32Now() - 3600);  // any age
    Block(4);
    EXPECT_EQ(m_host.m_historyRefreshes, std::vector<StkHandle> {m_stk});
    Block(12, "");
    auto shared = std::make_shared<CRecordingStorage>();
    // Kind 51 is found among the store's shared tables, not the market's.
    m_store.m_sharedStorages[51] = shared;
    Block(51, "TWECON");
    EXPECT_EQ(m_tables[12]->m_batches.size(), 1u) << "no security is looked up";
    EXPECT_EQ(shared->m_batches.size(), 1u);
    // The null handles come from the two table blocks, which belong to no security.
    EXPECT_EQ(m_host.m_historyRefreshes, (std::vector<StkHandle> {m_stk, nullptr, nullptr}));
    EXPECT_TRUE(m_v6.m_posted.empty());

    // Once the driver reports the request done, the next block is announced with a notice.
    tagV6_REQUEST_DONE done {};
    WriteCp950Field(done.szMarket, "TW");
    // Must match the key the request was set under, or the request would stay open and the next
    // block would redraw at once again.
    done.nKey = 4;
    WriteCp950Field(done.szCode, "2330");
    std::vector<BYTE> bytes;
    AppendRecord(bytes, done);
    Dispatch(V6_REQUEST_DONE, 1, bytes);
    Block(4);
    EXPECT_EQ(m_host.m_historyRefreshes.size(), 3u);
    EXPECT_EQ(m_v6.m_posted, (std::vector<std::pair<int, StkHandle>> {{4, m_stk}}));
}

TEST_F(V6HisBlockTest, BlocksThatCannotBeStoredAreNotAnnounced)
{
    std::vector<BYTE> cut = HisBlock(4, "2330", {1, 2, 3, 4});
    // The head still announces four batch bytes, but three remain.
    cut.pop_back();
    Dispatch(V6_HIS_BLOCK, 1, cut);
    EXPECT_TRUE(m_tables[4]->m_batches.empty()) << "a batch longer than its packet";
    m_tables[4]->m_result = stg::EWriteResult::failed;
    Block(4);
    Block(13);  // the market has no such table
    Block(4, "9999");
    // The recorder counts attempts: the failed write for 2330 and the one for 9999. The cut block
    // never reached it.
    EXPECT_EQ(m_tables[4]->m_batches.size(), 2u) << "an unknown security's block is still stored";
    EXPECT_TRUE(m_v6.m_posted.empty());
    EXPECT_TRUE(m_host.m_historyRefreshes.empty());
}

}  // namespace
