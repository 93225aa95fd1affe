// Real-time quotes (kind 5) and order books (kind 12): the quote record, the stored tick with
// its direction, the highlight marks and the change notice.
#include <gtest/gtest.h>

#include <cstring>

#include "BaseObject/SessionTime.h"
#include "LinkTestSupport.h"
#include "V6TestPackets.h"
#include "history/Timestamp.h"
#include "platform/base/CodePage.h"

namespace {

constexpr int kDate = 20240315;

// A stock's quote: a buy at 600.00 taking the day's volume from 1000 to 1200.
tagV6_REPORT StockQuote(const char* code = "2330")
{
    // Prices are whole numbers with two decimals, so 60000 is 600.00. The trade time is one second
    // before the quote time, which lets a test tell which of the two a result was taken from.
    tagV6_REPORT r {};
    WriteCp950Field(r.szMarket, "TW");
    WriteCp950Field(r.szCode, code);
    r.nQuoteDate = kDate;
    r.nQuoteTime = 93005;
    r.nOpen = 59500;
    r.nHigh = 60500;
    r.nLow = 59000;
    r.nTradeDate = kDate;
    r.nTradeTime = 93004;
    r.nStatus = 2;
    r.nLast = 60000;
    r.nVolume = 1200;
    // Inner and outer volume add up to the day's volume, 500 + 700 = 1200.
    r.nInner = 500;
    r.nOuter = 700;
    r.nAmount = 72000000;
    for (int i = 0; i < 5; ++i) {
        // Asks run from 600 to 604 with volumes 10 to 50, bids from 599 down to 595 with volumes
        // 11 to 55. The last price of 600 thus equals the best ask.
        r.asks[i] = {60000 + 100 * i, 10 * (i + 1)};
        r.bids[i] = {59900 - 100 * i, 11 * (i + 1)};
    }
    return r;
}

std::vector<BYTE> Packet(std::initializer_list<tagV6_REPORT> reports)
{
    std::vector<BYTE> bytes;
    for (const tagV6_REPORT& r : reports)
        AppendRecord(bytes, r);
    return bytes;
}

// Copies bytes because fields of the packed tick begin at odd offsets, such as 9, 13 and 21, where
// a typed pointer would be misaligned.
template <class T>
void Put(std::vector<BYTE>& bytes, std::size_t at, T value)
{
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

// The vector takes its length from the structure, so comparing it with 110 expected bytes also
// pins the size of the stored tick.
std::vector<BYTE> BytesOf(const stg::struTICK& tick)
{
    std::vector<BYTE> bytes(sizeof tick);
    std::memcpy(bytes.data(), &tick, sizeof tick);
    return bytes;
}

class V6QuotesTest : public V6DecoderTest {
protected:
    void SetUp() override
    {
        V6DecoderTest::SetUp();
        m_stk = m_market.Add("2330", STK_KIND_STOCK);
        m_stk->SetName("台積電");
        // Yesterday's close 590, traded so far 1000 lots, last 599.
        tagSTK_REPORT& r = m_stk->GetReport();
        r.fPrevClose = 590;
        r.fOpen = 595;
        r.fHigh = 604;
        r.fLow = 590;
        r.fLast = 599;
        r.fVolume = 1000;
        // The directions of past trades are kept as bits with the latest in bit 7, so 64 has only
        // bit 6 set: the trade before the latest one.
        r.fDirection = 64;
        r.fTickCount = 3;
        // A new trade copies this minute into the record's fMinutes, as the first test checks.
        m_market.m_fMinuteIndex = 5;
    }

    // The packet's count always matches its records here; tests of a wrong count call Dispatch
    // themselves.
    void Quotes(std::initializer_list<tagV6_REPORT> reports)
    {
        Dispatch(V6_QUOTES, static_cast<std::int32_t>(reports.size()), Packet(reports));
    }

    StkHandle m_stk;
};

TEST_F(V6QuotesTest, ATradeRewritesTheQuoteAndStoresItsTick)
{
    Quotes({StockQuote()});
    const tagSTK_REPORT r = m_stk->CopyReport();
    EXPECT_FLOAT_EQ(r.fOpen, 595);
    EXPECT_FLOAT_EQ(r.fHigh, 605);
    EXPECT_FLOAT_EQ(r.fLow, 590);
    EXPECT_FLOAT_EQ(r.fLast, 600);
    EXPECT_FLOAT_EQ(r.fVolume, 1200);
    // The current volume is the growth of the day's volume, 1200 - 1000.
    EXPECT_FLOAT_EQ(r.fCurVolume, 200);
    EXPECT_FLOAT_EQ(r.fAmount, 72000000);
    EXPECT_FLOAT_EQ(r.fInnerVolume, 500);
    EXPECT_FLOAT_EQ(r.fOuterVolume, 700);
    EXPECT_FLOAT_EQ(r.fMinutes, 5);
    // Stays at 3 because the test market does not count ticks unless m_bCountTicks is set.
    EXPECT_FLOAT_EQ(r.fTickCount, 3);
    // The record takes the quote time, 9:30:05, while the tick below is stamped with the trade
    // time, 9:30:04.
    EXPECT_EQ(r.tickTime, MakeTime(kDate, 93005));
    const float askPrices[5] = {600, 601, 602, 603, 604};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(GetReportFloat(r, kAskPriceField[i]), askPrices[i]) << i;
        EXPECT_FLOAT_EQ(GetReportFloat(r, kAskVolumeField[i]), 10.0f * (i + 1)) << i;
        EXPECT_FLOAT_EQ(GetReportFloat(r, kBidPriceField[i]), 599.0f - i) << i;
        EXPECT_FLOAT_EQ(GetReportFloat(r, kBidVolumeField[i]), 11.0f * (i + 1)) << i;
    }
    // A buy at the ask: bit 7 set, the older directions shifted down.
    EXPECT_FLOAT_EQ(r.fDirection, 128 + 32);
    EXPECT_EQ(m_stk->GetLastMove(), 1);

    // The stored tick, byte for byte: stamp, decimals, price, volume, amount, status, book.
    ASSERT_EQ(m_market.m_applied.size(), 1u);
    // The fields fill the tick without gaps: 8 + 1 + 4 + 8 + 8 + 1 bytes make 30, and two sides of
    // 40 bytes bring it to 110.
    std::vector<BYTE> expected(110);
    Put<std::int64_t>(expected, 0, MakeTimestamp(kDate, 93004));
    expected[8] = 2;
    Put<std::int32_t>(expected, 9, 60000);
    Put<std::int64_t>(expected, 13, 1200);
    Put<std::int64_t>(expected, 21, 72000000);
    expected[29] = 2;
    const tagV6_REPORT quote = StockQuote();
    // Each side is five levels of two four-byte numbers, stored as they came, with the prices
    // still in hundredths.
    std::memcpy(expected.data() + 30, &quote.asks, 40);
    std::memcpy(expected.data() + 70, &quote.bids, 40);
    EXPECT_EQ(BytesOf(m_market.m_applied[0]), expected);

    // The first five marks also appear for a new price alone, as the status 3 test shows; 0x100,
    // 0x200, 0x400 and 0x20000 come on top with the new volume.
    EXPECT_EQ(m_stk->GetHighlightFlags(), 0x20 | 0x2000 | 0x80 | 0x1000 | 0x4000 | 0x100 | 0x200 | 0x400 | 0x20000);
    EXPECT_EQ(m_stk->GetHighlightCount(), 4);
    ASSERT_EQ(m_v6.m_sent.size(), 1u);
    EXPECT_EQ(m_v6.m_sent[0], StkArray {m_stk});
    EXPECT_GT(m_market.m_nDataChanged, 0);
    EXPECT_TRUE(m_market.m_state.bChangeFlag2);
    EXPECT_EQ(GetStkDrv().m_nLastChangeSign, 1);
    EXPECT_EQ(GetStkDrv().m_szLastChangeName, "台積電");
    EXPECT_EQ(GetStkDrv().m_bListUpToDate, 0);
    EXPECT_EQ(m_market.m_tLatestQuote, MakeTime(kDate, 93005));
}

TEST_F(V6QuotesTest, TheTickStoresCountOfANewTradeIsKept)
{
    // With counting on, the tick store's count reaches the record, which goes from 3 to 4.
    m_market.m_bCountTicks = true;
    Quotes({StockQuote()});
    EXPECT_FLOAT_EQ(m_stk->GetReport().fTickCount, 4);
    EXPECT_FLOAT_EQ(m_stk->GetReport().fCurVolume, 200);

    // The first trade the record sees starts from the ticks the store holds for the day.
    m_stk->GetReport().fTickCount = 0;
    // With no ticks in the record, the count starts from the 7 held for the day, and the new trade
    // makes it 8. The volume grows from 1200 to 1300, so the current volume is 100.
    m_market.m_nDayTicks = 7;
    tagV6_REPORT later = StockQuote();
    later.nVolume = 1300;
    Quotes({later});
    EXPECT_FLOAT_EQ(m_stk->GetReport().fTickCount, 8);
    EXPECT_FLOAT_EQ(m_stk->GetReport().fCurVolume, 100);
}

TEST_F(V6QuotesTest, AStaleRecordChangesNothing)
{
    // The record already stands at 1500 and the quote says 1200. A day's volume cannot fall, so
    // the quote is older than the record and is dropped whole.
    m_stk->GetReport().fVolume = 1500;
    const tagSTK_REPORT before = m_stk->CopyReport();
    Quotes({StockQuote()});
    EXPECT_EQ(std::memcmp(&before, &m_stk->GetReport(), sizeof before), 0) << "not even the levels";
    EXPECT_TRUE(m_market.m_applied.empty());
    EXPECT_TRUE(m_v6.m_sent.empty());
    EXPECT_EQ(m_stk->GetHighlightFlags(), 0);
}

TEST_F(V6QuotesTest, StatusThreeUpdatesLastAndVolumeWithoutATick)
{
    tagV6_REPORT quote = StockQuote();
    // The quote still raises the volume by 200, but with this status it is not a trade: the
    // current volume becomes 0 and the direction bits are not shifted.
    quote.nStatus = 3;
    Quotes({quote});
    const tagSTK_REPORT r = m_stk->CopyReport();
    EXPECT_FLOAT_EQ(r.fLast, 600);
    EXPECT_FLOAT_EQ(r.fVolume, 1200);
    EXPECT_FLOAT_EQ(r.fCurVolume, 0);
    EXPECT_FLOAT_EQ(r.fDirection, 64) << "no new trade";
    EXPECT_TRUE(m_market.m_applied.empty());
    EXPECT_EQ(m_stk->GetHighlightFlags(), 0x20 | 0x2000 | 0x80 | 0x1000 | 0x4000) << "a new price, no new volume";
    EXPECT_EQ(m_v6.m_sent.size(), 1u);
}

TEST_F(V6QuotesTest, WithoutATradeOnlyOpenHighLowAndTheLevelsChange)
{
    tagV6_REPORT quote = StockQuote();
    // A trade date of 0 marks a quote without a trade. Its last price and volume, 600 and 1200,
    // are then ignored although they are filled in.
    quote.nTradeDate = 0;
    Quotes({quote});
    const tagSTK_REPORT r = m_stk->CopyReport();
    EXPECT_FLOAT_EQ(r.fHigh, 605);
    EXPECT_FLOAT_EQ(r.fLast, 599);
    EXPECT_FLOAT_EQ(r.fVolume, 1000);
    EXPECT_FLOAT_EQ(r.fSellPrice[0], 600);
    EXPECT_FLOAT_EQ(r.fBestAsk, 600);
    EXPECT_FLOAT_EQ(r.fBidVolumeSum, 11 + 22 + 33 + 44 + 55) << "the market publishes five levels";
    EXPECT_FLOAT_EQ(r.fAskVolumeSum, 10 + 20 + 30 + 40 + 50);
    // The bids hold 165 and the asks 150, so the ratio is 15 / 315 * 100, about 4.76.
    EXPECT_NEAR(r.fBidAskRatio, (165.0 - 150.0) / 315.0 * 100, 1e-4);
    EXPECT_TRUE(m_market.m_applied.empty());
    EXPECT_EQ(m_v6.m_sent.size(), 1u);
}

TEST_F(V6QuotesTest, HighlightOffLeavesTheMarksAlone)
{
    m_v6.m_bHighlight = false;
    // Marks set beforehand show that the quote neither adds to them nor clears them.
    m_stk->SetHighlight(0x1, 2);
    Quotes({StockQuote()});
    EXPECT_EQ(m_stk->GetHighlightFlags(), 0x1);
    EXPECT_EQ(m_stk->GetHighlightCount(), 2);
}

TEST_F(V6QuotesTest, AFirstTradeTakesItsDirectionFromThePreviousClose)
{
    const struct {
        int nLast;
        int nDirection;
    } cases[] = {{60000, 128}, {59000, 128}, {58000, 0}};
    for (const auto& c : cases) {
        const StkHandle fresh = m_market.Add("1101", STK_KIND_STOCK);
        fresh->AddFlags(STK_FLAG_NO_VOLUME);  // no status-byte direction
        fresh->GetReport().fPrevClose = 590;
        tagV6_REPORT quote = StockQuote("1101");
        quote.nLast = c.nLast;
        quote.nVolume = 100;
        // With asks at 700 and bids at 500 the price touches neither side, so the book cannot
        // decide the direction and the previous close has to.
        for (auto& level : quote.asks)
            level.nPrice = 70000;
        for (auto& level : quote.bids)
            level.nPrice = 50000;
        Quotes({quote});
        EXPECT_FLOAT_EQ(fresh->GetReport().fDirection, static_cast<float>(c.nDirection)) << c.nLast;
        EXPECT_EQ(fresh->GetLastMove(), 0) << "nothing to compare with";
    }
}

TEST_F(V6QuotesTest, TheMarketIndexCarriesMarketFiguresIntoItsTick)
{
    const StkHandle index = m_market.Add("1A0001", STK_KIND_INDEX);
    index->AddFlags(STK_FLAG_INDEX);
    m_market.m_index = index;
    tagSTK_REPORT& old = index->GetReport();
    old.fPrevClose = 17000;
    old.fLast = 17100;
    old.fVolume = 5000;
    tagV6_REPORT quote = StockQuote("1A0001");
    quote.nStatus = 0;
    // The price of 17100.00 and the volume of 5000 both equal what the record holds, so only the
    // trade time can make this a new tick.
    quote.nLast = 1710000;
    quote.nVolume = 5000;
    // Clears both sides at once, asks and bids being 40 bytes each and adjacent. An index has no
    // order book, and its quote carries the market's figures in that space.
    std::memset(&quote.asks, 0, 80);
    auto* bytes = reinterpret_cast<BYTE*>(&quote);
    WriteWire<std::int16_t>(bytes + kV6IndexRisingOffset, 300);
    WriteWire<std::int16_t>(bytes + kV6IndexFallingOffset, 200);
    WriteWire<std::int64_t>(bytes + kV6IndexAskTotalOffset, 123456789);
    WriteWire<std::int64_t>(bytes + kV6IndexBidTotalOffset, 987654321);

    // The volume stands still; a trade time the tick store does not hold yet is a new tick.
    m_market.m_tLastTick = MakeTime(kDate, 93004);
    Quotes({quote});
    EXPECT_TRUE(m_market.m_applied.empty()) << "the stored tick has this trade time";
    // The stored tick is now older than the trade time of 9:30:04, so the same quote gives a tick
    // although its volume has not moved.
    m_market.m_tLastTick = MakeTime(kDate, 93000);
    Quotes({quote});
    ASSERT_EQ(m_market.m_applied.size(), 1u);
    const std::vector<BYTE> tick = BytesOf(m_market.m_applied[0]);
    const std::vector<BYTE> book(tick.begin() + 30, tick.end());
    std::vector<BYTE> expected(80);
    // In the tick, the rising and falling counts take two bytes each at 0 and 2, and the ask and
    // bid totals eight bytes each at 8 and 16; the bytes between and after stay zero.
    Put<std::int16_t>(expected, 0, 300);
    Put<std::int16_t>(expected, 2, 200);
    Put<std::int64_t>(expected, 8, 123456789);
    Put<std::int64_t>(expected, 16, 987654321);
    EXPECT_EQ(book, expected);
    EXPECT_EQ(m_market.m_applied[0].side, 0);
    const tagSTK_REPORT r = index->CopyReport();
    EXPECT_FLOAT_EQ(r.fBidVolumeSum, 987654321.0f);
    EXPECT_FLOAT_EQ(r.fAskVolumeSum, 123456789.0f);
    EXPECT_FLOAT_EQ(r.fBuyVolume[0], 17) << "the market's statistics went into the index's record";
    // Both quotes passed on the market's statistics, including the first, which stored no tick.
    EXPECT_EQ(m_market.m_nMarketStats, 2);
    EXPECT_TRUE(m_market.m_state.bIndexUpdated);
}

// The radar's entries: around every batch, and a tick for each new trade or price of a market
// whose ticks are followed live, with the record as it was before and the previous tick time.
TEST_F(V6QuotesTest, TheRadarHearsOfEachBatchAndOfTheLiveTicks)
{
    std::vector<std::string> heard;
    std::vector<tagDRV_RADAR_TICK> ticks;
    tagDRV_LINK_ENTRIES& entries = GetStkDrv().Entries();
    // The callbacks hold references to this test's local lists, so they have to leave the entries
    // before the test returns.
    entries.radarBatchStart.Join("test", 0, [&] { heard.push_back("start"); });
    entries.radarTick.Join("test", 0, [&](const tagDRV_RADAR_TICK& tick) {
        // Checked inside the callback because the order matters: the record is updated before the
        // radar is told, and the scan time moves only afterwards.
        EXPECT_FLOAT_EQ(tick.stk->GetReport().fLast, 600) << "the record holds the trade";
        EXPECT_EQ(tick.stk->GetRadarScanTime(), tick.prevTickTime) << "not moved on yet";
        heard.push_back("tick");
        ticks.push_back(tick);
    });
    entries.radarBatchEnd.Join("test", 0, [&](HWND wnd) {
        EXPECT_EQ(wnd, m_host.GetMainWnd());
        heard.push_back("end");
    });
    tagSTK_REPORT& r = m_stk->GetReport();
    // Chosen to differ from the quote's best bid of 599 and best ask of 600, so the values handed
    // on can be recognised as the earlier ones.
    r.fBuyPrice[0] = 598;
    r.fSellPrice[0] = 599.5f;
    const time32_t before = MakeTime(kDate, 93001);
    const time32_t traded = MakeTime(kDate, 93004);
    m_stk->SetRadarScanTime(before);

    Quotes({StockQuote()});  // the market's ticks are not whole yet
    EXPECT_EQ(heard, (std::vector<std::string> {"start", "end"}));
    // The scan time moves to the trade time even when no tick is handed on.
    EXPECT_EQ(m_stk->GetRadarScanTime(), traded);

    const struct {
        const char* what;
        int nStatus;
        int nTradeDate;
        float fHistory;  // the trade directions so far, the latest in bit 7
        int nDirection;  // of the tick handed on; -1: none
    } cases[] = {
        {"a buy", 2, kDate, 64, 128},
        {"a sale", 0, kDate, 192, 0},
        {"a new price without a tick: the latest trade's direction", 3, kDate, 192, 128},
        {"no trade", 2, 0, 64, -1},
    };
    // With this flag set, trades of the market also reach radarTick; the batch above ran without
    // it and gave only start and end.
    m_market.m_state.bBackfilling = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each pass starts from the same record. Left as the previous quote made it, with 600 and
        // 1200, the next quote would bring neither a new price nor new volume.
        r.fLast = 599;
        r.fVolume = 1000;
        r.fHigh = 604;
        r.fLow = 590;
        r.fDirection = c.fHistory;
        r.fBuyPrice[0] = 598;
        r.fSellPrice[0] = 599.5f;
        m_stk->SetRadarScanTime(before);
        heard.clear();
        ticks.clear();
        tagV6_REPORT quote = StockQuote();
        quote.nStatus = static_cast<BYTE>(c.nStatus);
        quote.nTradeDate = c.nTradeDate;
        Quotes({quote});
        if (c.nDirection < 0) {
            EXPECT_EQ(heard, (std::vector<std::string> {"start", "end"}));
            // Without a trade there is no trade time to move on to, so the scan time stays.
            EXPECT_EQ(m_stk->GetRadarScanTime(), before);
            continue;
        }
        EXPECT_EQ(heard, (std::vector<std::string> {"start", "tick", "end"}));
        ASSERT_EQ(ticks.size(), 1u);
        const tagDRV_RADAR_TICK& tick = ticks[0];
        EXPECT_EQ(tick.stk, m_stk);
        EXPECT_EQ(tick.time, traded);
        EXPECT_EQ(tick.prevTickTime, before);
        EXPECT_FLOAT_EQ(tick.prevLast, 599);
        EXPECT_FLOAT_EQ(tick.prevBid1, 598);
        EXPECT_FLOAT_EQ(tick.prevAsk1, 599.5f);
        EXPECT_FLOAT_EQ(tick.prevHigh, 604);
        EXPECT_FLOAT_EQ(tick.prevLow, 590);
        EXPECT_FLOAT_EQ(tick.prevVolume, 1000);
        EXPECT_EQ(tick.nDirection, c.nDirection);
        EXPECT_EQ(m_stk->GetRadarScanTime(), traded);
    }
    entries.radarBatchStart.Leave("test");
    entries.radarTick.Leave("test");
    entries.radarBatchEnd.Leave("test");
}

TEST_F(V6QuotesTest, ThePacketAnnouncesEachChangedSecurityOnce)
{
    const StkHandle other = m_market.Add("1101", STK_KIND_STOCK);
    tagV6_REPORT later = StockQuote();
    later.nVolume = 1300;
    tagV6_REPORT unknownMarket = StockQuote();
    WriteCp950Field(unknownMarket.szMarket, "XX");
    tagV6_REPORT noQuote = StockQuote("1101");
    noQuote.nQuoteDate = 0;
    // Five records give one notice with two securities, in the order of their first change. The
    // second quote of 2330 is still applied, as its volume of 1300 shows, and the records with an
    // unknown market or no quote date add nothing.
    Quotes({StockQuote(), StockQuote("1101"), later, unknownMarket, noQuote});
    ASSERT_EQ(m_v6.m_sent.size(), 1u);
    EXPECT_EQ(m_v6.m_sent[0], (StkArray {m_stk, other}));
    EXPECT_FLOAT_EQ(m_stk->GetReport().fVolume, 1300);

    m_v6.m_sent.clear();
    Quotes({unknownMarket});
    m_market.m_bV6Config = false;
    Quotes({StockQuote()});
    EXPECT_TRUE(m_v6.m_sent.empty()) << "unknown markets and markets without V6 configuration";
}

TEST_F(V6QuotesTest, AQuoteCountTheBytesDoNotHoldReadsNoFurther)
{
    // The count promises three records and the bytes hold one: that one is applied in full, and
    // reading stops there.
    Dispatch(V6_QUOTES, 3, Packet({StockQuote()}));
    EXPECT_FLOAT_EQ(m_stk->GetReport().fVolume, 1200);
    EXPECT_EQ(m_v6.m_sent.size(), 1u);
}

TEST_F(V6QuotesTest, AnOrderBookReplacesTheLevelsAndSnapshot)
{
    tagV6_ORDERBOOK book {};
    WriteCp950Field(book.szMarket, "TW");
    WriteCp950Field(book.szCode, "2330");
    book.nTime = 93010;
    book.nPrice = 60050;
    book.nVolume = 33;
    for (int i = 0; i < 5; ++i) {
        // Asks run from 601 to 605 with volumes 5 to 9, bids from 600 down to 596 with volumes 6
        // to 10.
        book.asks[i] = {60100 + 100 * i, 5 + i};
        book.bids[i] = {60000 - 100 * i, 6 + i};
    }
    std::vector<BYTE> bytes;
    AppendRecord(bytes, book);
    Dispatch(V6_ORDERBOOK, 0, bytes);
    EXPECT_EQ(m_stk->GetReport().nBookTime, 0);
    EXPECT_TRUE(m_v6.m_sent.empty()) << "count 0 changes nothing";

    Dispatch(V6_ORDERBOOK, 1, bytes);
    const tagSTK_REPORT r = m_stk->CopyReport();
    EXPECT_EQ(r.nBookTime, 93010);
    EXPECT_FLOAT_EQ(r.fBookPrice, 600.5f);
    EXPECT_FLOAT_EQ(r.fBookVolume, 33);
    // The arrays ending in 45 hold levels four and five, so index 1 is the fifth ask, 605, and
    // below it the fifth bid's volume, 10.
    EXPECT_FLOAT_EQ(r.fSellPrice45[1], 605);
    EXPECT_FLOAT_EQ(r.fBuyVolume45[1], 10);
    EXPECT_FLOAT_EQ(r.fLast, 599) << "the quote stays";
    ASSERT_EQ(m_v6.m_sent.size(), 1u);
    EXPECT_EQ(m_v6.m_sent[0], StkArray {m_stk});
}

}  // namespace
