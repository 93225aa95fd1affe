// The V6 dispatcher: every packet's count goes to the record total; kinds without a handler
// change nothing; both message codes are handled alike; request-done and download-done.
#include <gtest/gtest.h>

#include <limits>

#include "V6TestPackets.h"
#include "platform/base/CodePage.h"

namespace {

class V6DispatchTest : public V6DecoderTest {
protected:
    void SetUp() override
    {
        V6DecoderTest::SetUp();
        m_stk = m_market.Add("2330", STK_KIND_STOCK);
    }

    // Builds a packet of one record. The key is an unsigned byte, so 0xFE stands for 254 here and
    // cannot stand for -2.
    std::vector<BYTE> RequestDone(std::uint8_t key, const char* code = "2330")
    {
        tagV6_REQUEST_DONE record {};
        WriteCp950Field(record.szMarket, "TW");
        record.nKey = key;
        WriteCp950Field(record.szCode, code);
        std::vector<BYTE> bytes;
        AppendRecord(bytes, record);
        return bytes;
    }

    StkHandle m_stk;
};

TEST_F(V6DispatchTest, KindsWithoutAHandlerAreOnlyCounted)
{
    CSTKDRV& drv = GetStkDrv();
    for (const std::int32_t kind : {6, 0, 19, -1, 10}) {
        // The driver object is shared by the tests and its total keeps growing, so each pass
        // measures from its own starting value.
        const int total = drv.m_nRecordTotal;
        const tagSTK_REPORT before = m_stk->CopyReport();
        Dispatch(kind, 7, std::vector<BYTE>(64, 0x41));
        EXPECT_EQ(drv.m_nRecordTotal, total + 7) << kind;
        EXPECT_EQ(std::memcmp(&before, &m_stk->GetReport(), sizeof before), 0) << kind;
    }
    EXPECT_TRUE(m_v6.m_sent.empty());
    EXPECT_TRUE(m_v6.m_posted.empty());
}

TEST_F(V6DispatchTest, RecordTotalWrapsAroundAfterALongRun)
{
    CSTKDRV& drv = GetStkDrv();
    // Adding 5 to max - 2 passes max - 1, max, min and min + 1 and ends at min + 2.
    drv.m_nRecordTotal = std::numeric_limits<int>::max() - 2;
    Dispatch(6, 5, {});
    EXPECT_EQ(drv.m_nRecordTotal, std::numeric_limits<int>::min() + 2);
    // The driver outlives this test, so the total goes back to a small value for the tests that
    // follow.
    drv.m_nRecordTotal = 0;
}

TEST_F(V6DispatchTest, BothMessageCodesAreHandledAlike)
{
    tagV6_ORDERBOOK book {};
    WriteCp950Field(book.szMarket, "TW");
    WriteCp950Field(book.szCode, "2330");
    book.nTime = 93000;
    std::vector<BYTE> bytes;
    AppendRecord(bytes, book);
    for (const DWORD code : {0x3F001236u, 0x3F001237u}) {
        // Cleared in each pass, so 93000 afterwards must have been written under the code being
        // tried and not left by the one before.
        m_stk->GetReport().nBookTime = 0;
        const int total = GetStkDrv().m_nRecordTotal;
        Dispatch(V6_ORDERBOOK, 1, bytes, code);
        EXPECT_EQ(m_stk->GetReport().nBookTime, 93000) << code;
        EXPECT_EQ(GetStkDrv().m_nRecordTotal, total + 1);
    }
    EXPECT_EQ(m_v6.m_sent.size(), 2u);
}

TEST_F(V6DispatchTest, RequestDoneEndsOnlyAWaitThatExists)
{
    // Key 4 waits since 12345. The done record sets that time to 0 but keeps the entry; starting
    // from -1 shows that the 0 was really read from the store.
    m_store.SetRequestTime(*m_stk, 4, 12345);
    Dispatch(V6_REQUEST_DONE, 1, RequestDone(4));
    time32_t when = -1;
    ASSERT_TRUE(m_store.GetRequestTime(*m_stk, 4, when));
    EXPECT_EQ(when, 0);

    // No entry is made for a key the security does not wait for; the key byte is unsigned, so
    // it never reaches the tick (-2) or order-statistics (-3) entries.
    m_store.SetRequestTime(*m_stk, -2, 500);
    // Key 9 has no entry and must not gain one. 0xFE read as a signed byte would be -2 and would
    // end that wait, so the 500 has to survive.
    Dispatch(V6_REQUEST_DONE, 1, RequestDone(9));
    Dispatch(V6_REQUEST_DONE, 1, RequestDone(0xFE));
    EXPECT_FALSE(m_store.GetRequestTime(*m_stk, 9, when));
    EXPECT_FALSE(m_store.GetRequestTime(*m_stk, 254, when));
    ASSERT_TRUE(m_store.GetRequestTime(*m_stk, -2, when));
    EXPECT_EQ(when, 500);
    Dispatch(V6_REQUEST_DONE, 1, RequestDone(4, "9999"));  // an unknown security: nothing
}

TEST_F(V6DispatchTest, DownloadDoneEndsTheMarketsBackfill)
{
    m_market.m_state.bBackfilling = 1;
    const std::vector<BYTE> other = {'T', 'O', 0};
    // The payload is only a zero-terminated market code, and the record count of 0 does not stop
    // the handler. The end of TO's download must leave TW's flag set.
    Dispatch(V6_DOWNLOAD_DONE, 0, other);
    EXPECT_EQ(m_market.m_state.bBackfilling, 1);
    Dispatch(V6_DOWNLOAD_DONE, 0, {'T', 'W', 0});
    EXPECT_EQ(m_market.m_state.bBackfilling, 0);
    EXPECT_EQ(m_host.m_downloadsDone, (std::vector<std::string> {"TO", "TW"}))
        << "the host clears its progress record when it is that market's";
}

}  // namespace
