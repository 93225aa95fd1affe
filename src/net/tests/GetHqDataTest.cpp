#include "net/GetHqData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/DebugOutput.h"
#include "net/ClientSocket.h"
#include "net/InetFrame.h"
#include "net/InetIndexCodes.h"
#include "net/InetMessages.h"
#include "net/ProxyHandshake.h"
#include "net/RequestQueue.h"
#include "net/tests/support/InetQuoteServer.h"
#include "platform/base/CodePage.h"
#include "platform/base/Clock.h"
#include "platform/sys/MsgWnd.h"
#include "platform/sys/tests/support/MessagePump.h"

namespace {

constexpr int kListDate = 20261228;

std::atomic<LONGLONG> g_wallMs{0};
LONGLONG FakeWall()
{
    return g_wallMs.load();
}

// Seconds of a local time on a day given as YYYYMMDD.
time32_t LocalAt(int nDate, int nHour, int nMinute, int nSecond = 0)
{
    std::tm t = {};
    t.tm_year = nDate / 10000 - 1900;
    t.tm_mon = nDate / 100 % 100 - 1;
    t.tm_mday = nDate % 100;
    t.tm_hour = nHour;
    t.tm_min = nMinute;
    t.tm_sec = nSecond;
    t.tm_isdst = -1;
    return MkTime32(&t);
}

void SetNow(time32_t t)
{
    g_wallMs = static_cast<LONGLONG>(t) * 1000;
}

template <typename T>
void Put(std::string& bytes, std::size_t nOffset, T value)
{
    if (bytes.size() < nOffset + sizeof value)
        bytes.resize(nOffset + sizeof value);
    std::memcpy(bytes.data() + nOffset, &value, sizeof value);
}

void PutText(std::string& bytes, std::size_t nOffset, const std::string& text)
{
    if (bytes.size() < nOffset + text.size())
        bytes.resize(nOffset + text.size());
    std::memcpy(bytes.data() + nOffset, text.data(), text.size());
}

template <typename T>
T Get(const BYTE* p, std::size_t nOffset)
{
    T value;
    std::memcpy(&value, p + nOffset, sizeof value);
    return value;
}

std::string Item(BYTE bFlags, const char* szCode)
{
    return std::string(1, static_cast<char>(bFlags)) + std::string(szCode, 6);
}

std::string Head(WORD wType, WORD wSequence, std::int16_t nCount)
{
    return CInetQuoteServer::ReplyHead(wType, wSequence, nCount);
}

// A 28-byte list record from the layout: name at 1, item at 9, previous close 16, volume 20.
std::string ListRecord(const std::string& item, const char* szName, std::int32_t nPrevClose, std::int32_t nVolume)
{
    std::string r(28, '\0');
    PutText(r, 1, std::string(szName, std::strlen(szName)).substr(0, 8));
    PutText(r, 9, item);
    Put(r, 16, nPrevClose);
    Put(r, 20, nVolume);
    PutText(r, 24, "ABCD");
    return r;
}

// The 456-byte list head: the Shenzhen block at 32, Shanghai at 244; each block's date at 0 and
// the first group's hours (minutes) at 132 + 12.
std::string ListReply(const std::vector<std::string>& records, int nDateSH = kListDate)
{
    std::string body = Head(kInetReplyLoggedIn, 0, 0);
    body.resize(kInetListHeadSize);
    Put<std::int32_t>(body, 32, kListDate);
    Put<std::int32_t>(body, 244, nDateSH);
    const WORD hours[] = {570, 690, 780, 900};
    for (int i = 0; i < 4; ++i) {
        Put<WORD>(body, 32 + 132 + 12 + 2 * i, hours[i]);
        Put<WORD>(body, 32 + 132 + 20 + 12 + 2 * i, 1);  // the second group's hours are not used
    }
    for (const std::string& r : records)
        body += r;
    return body;
}

// A 72-byte source quote.
std::string Quote(std::int32_t nLast, std::int32_t nVolume = 120000, std::uint32_t nAmount = 4567)
{
    std::string q(72, '\0');
    Put<std::int32_t>(q, 0, 10100);
    Put<std::int32_t>(q, 4, 10500);
    Put<std::int32_t>(q, 8, 9900);
    Put<std::int32_t>(q, 12, nLast);
    Put<std::int32_t>(q, 16, nVolume);
    Put<std::uint32_t>(q, 20, nAmount);
    for (int i = 0; i < 6; ++i) {
        Put<std::int32_t>(q, 24 + 8 * i, 10000 + 10 * i);
        Put<std::int32_t>(q, 28 + 8 * i, 200 * (i + 1));
    }
    return q;
}

std::string EntryB(WORD wItem, WORD wMinute, const std::string& quote)
{
    std::string e(90, '\0');
    Put(e, 0, wItem);
    Put(e, 2, wMinute);
    PutText(e, 16, quote);
    return e;
}

// Records the announcements and what the block held while each was handled.
class CDataWnd : public CMsgWnd {
public:
    struct tagSEEN {
        WPARAM nKind;
        std::string strItem;  // the announced item's 7 bytes, empty for none
        BOOL bProduced;
        std::string strHead;  // the block's 288 bytes
        std::string strRecords;
    };

    explicit CDataWnd(const CGetHqData& data) : m_data(data) { CreateEx(0, nullptr, "Data", 0, 0, 0, 0, 0, nullptr, 0); }
    ~CDataWnd() override { DestroyWindow(); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_INET_DATA_READY)
            seen.push_back(Snapshot(wParam, lParam));
        return CMsgWnd::WindowProc(message, wParam, lParam);
    }

    std::vector<tagSEEN> seen;

private:
    tagSEEN Snapshot(WPARAM wParam, LPARAM lParam) const
    {
        const auto* pItem = reinterpret_cast<const char*>(lParam);
        const tagInetDrvBlock& block = m_data.GetBlock();
        const bool text = block.nDataKind == INET_DRV_COMPANY_TEXT || block.nDataKind == INET_DRV_NEWS_TEXT;
        const int size = text ? block.nFileLength + 1 : block.nCount * RecordSize(block.nDataKind);
        return {wParam, pItem == nullptr ? std::string() : std::string(pItem, 7), m_data.IsDataProduced(),
                std::string(reinterpret_cast<const char*>(&block), kInetDrvRecordsOffset),
                std::string(reinterpret_cast<const char*>(m_data.GetRecords()), static_cast<std::size_t>(size > 0 ? size : 0))};
    }
    static int RecordSize(int nKind)
    {
        switch (nKind) {
        case INET_DRV_TICKS: return 52;
        case INET_DRV_MINUTES: return 18;
        case INET_DRV_DAY_BARS:
        case INET_DRV_FIVE_MINUTE_BARS: return 32;
        default: return 142;
        }
    }
    const CGetHqData& m_data;
};

// A converter with its receiver window and one request socket that is never connected: the
// replies are handed in as its reader would.
class GetHqData : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetWallClockSource(&FakeWall);
        SetNow(LocalAt(kListDate, 20, 0));
        data.SetReceiverWnd(wnd.GetSafeHwnd());
    }
    void TearDown() override
    {
        SetWallClockSource(nullptr);
        ClearRequestQueue(CLEAR_QUEUED_REQUESTS | CLEAR_QUOTE_REQUEST);
    }
    void Reply(const std::string& body, const CClientSocket* pSocket = nullptr)
    {
        data.OnReply(pSocket == nullptr ? requestSocket : *pSocket, ReadType(body),
                     reinterpret_cast<const BYTE*>(body.data()), static_cast<int>(body.size()));
    }
    static int ReadType(const std::string& body) { return Get<WORD>(reinterpret_cast<const BYTE*>(body.data()), 0); }
    // Queues a request as the writer records one: code, sequence, count, items.
    void Queue(WORD wCode, WORD wSequence, const std::string& items, const CClientSocket* pSocket = nullptr)
    {
        std::string body(6, '\0');
        Put(body, 0, wCode);
        Put(body, 2, wSequence);
        Put<std::int16_t>(body, 4, 1);
        body += items;
        auto pItem = std::make_unique<CRequestItem>();
        pItem->Record(reinterpret_cast<const BYTE*>(body.data()), static_cast<int>(body.size()),
                      pSocket == nullptr ? &requestSocket : pSocket);
        GetRequestQueue().push_back(std::move(pItem));
    }
    void LoadList()
    {
        Reply(ListReply({ListRecord(Item(0x21, "000001"), "PingAn", 12340, 500)}));
        wnd.seen.clear();
    }

    CGetHqData data;
    CDataWnd wnd{data};
    CClientSocket requestSocket{&data, FALSE};
};

const BYTE* Bytes(const std::string& s)
{
    return reinterpret_cast<const BYTE*>(s.data());
}

}  // namespace

// Every table code in every numbering maps to its 399 code, and back to the numbering used last.
TEST_F(GetHqData, MapsEveryIndexCodeBothWaysInEachVariant)
{
    for (const tagInetIndexCode& row : kInetIndexCodes) {
        for (int variant = 0; variant < 3; ++variant) {
            char towards[7] = {};
            data.MapIndexCode(towards, row.szVariant[variant], TRUE);
            EXPECT_STREQ(towards, row.szDriver) << row.szVariant[variant];
            char back[7] = {};
            data.MapIndexCode(back, row.szDriver, FALSE);
            EXPECT_EQ(std::string(back, 6), row.szVariant[variant]) << row.szDriver << " variant " << variant + 1;
        }
    }
    char other[7] = {};
    data.MapIndexCode(other, "2A9999", TRUE);
    EXPECT_STREQ(other, "2A9999");
}

TEST_F(GetHqData, ListCodesMapToTheDriverAndBackOnlyAfterAMapping)
{
    char back[7] = {};
    data.MapIndexCode(back, "399001", FALSE);
    EXPECT_EQ(std::string(back, 6), "399001");  // nothing mapped yet
    Reply(ListReply({ListRecord(Item(0x20, "2A0001"), "SZ Index", 1000, 7)}));
    ASSERT_EQ(data.GetBlock().nCount, 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(data.GetRecords() + 8), "399001");
    data.MapIndexCode(back, "399001", FALSE);
    EXPECT_EQ(std::string(back, 6), "2A0001");
}

// The quote records made from a list, byte for byte from the record layout.
TEST_F(GetHqData, SecurityListBecomesQuoteRecords)
{
    Reply(ListReply({ListRecord(Item(0x21, "000002"), "Vanke A", 23450, 123400),
                     ListRecord(Item(0x21, "000000"), "Nothing", 1, 1),
                     ListRecord(Item(0x10, "000001"), "SH Index", 3200500, 98765),
                     ListRecord(Item(0x02, "900901"), "No market", 1, 1)}));
    EXPECT_EQ(data.GetListCount(), 4);
    EXPECT_EQ(data.GetMorningOpen(), LocalAt(kListDate, 9, 30));
    ASSERT_EQ(wnd.seen.size(), 1u);
    const CDataWnd::tagSEEN& seen = wnd.seen[0];
    EXPECT_EQ(seen.nKind, 0u);
    EXPECT_EQ(seen.strItem, Item(0x21, "000002"));
    EXPECT_TRUE(seen.bProduced);
    EXPECT_EQ(Get<std::uint32_t>(Bytes(seen.strHead), 0), 0x3F001234u);
    EXPECT_EQ(Get<std::int32_t>(Bytes(seen.strHead), 4), 2);
    EXPECT_EQ(Get<std::uint32_t>(Bytes(seen.strHead), 284), 288u);

    const auto expected = [](WORD wMarket, const char* szCode, const char* szName, float fPrev, float fVolume) {
        std::string r(142, '\0');
        Put<WORD>(r, 0, 142);
        Put<std::int32_t>(r, 2, LocalAt(kListDate, 9, 30));
        Put<WORD>(r, 6, wMarket);
        PutText(r, 8, szCode);
        PutText(r, 20, szName);
        Put<float>(r, 52, fPrev);
        Put<float>(r, 72, fVolume);
        return r;
    };
    EXPECT_EQ(seen.strRecords.substr(0, 142), expected(0x5A53, "000002", "Vanke A", 23.45F, 1234.0F));
    EXPECT_EQ(seen.strRecords.substr(142), expected(0x4853, "000001", "SH Index", 3200.5F, 98765.0F));
}

TEST_F(GetHqData, ShortListsChangeNothing)
{
    LoadList();
    Reply(Head(kInetReplyLoggedIn, 0, 0) + std::string(kInetListHeadSize - 30, '\0'));
    EXPECT_EQ(data.GetListCount(), 1);
    EXPECT_EQ(data.GetDateSZ(), kListDate);
    EXPECT_TRUE(wnd.seen.empty());
}

TEST_F(GetHqData, QuoteTimesAndFields)
{
    LoadList();
    const CClientSocket quoteSocket(&data, TRUE);
    struct tagCASE {
        const char* szWhat;
        time32_t tNow;
        WORD wMinute;
        time32_t tExpected;
    };
    const tagCASE cases[] = {
        {"minute 241", LocalAt(kListDate, 10, 0), 241, LocalAt(kListDate, 15, 1)},
        {"minute 0", LocalAt(kListDate, 10, 0), 0, LocalAt(kListDate, 9, 30)},
        {"noon", LocalAt(kListDate, 12, 0), 0xFFFF, LocalAt(kListDate, 11, 30)},
        {"12:59:30", LocalAt(kListDate, 12, 59, 30), 0xFFFF, LocalAt(kListDate, 11, 30)},
        {"13:00:30", LocalAt(kListDate, 13, 0, 30), 0xFFFF, LocalAt(kListDate, 13, 0)},
        {"10:15:40", LocalAt(kListDate, 10, 15, 40), 242, LocalAt(kListDate, 10, 15)},
        {"15:30", LocalAt(kListDate, 15, 30), 0xFFFF, LocalAt(kListDate, 15, 0)},
    };
    GetQuoteRequest().Record(Bytes(std::string("\x00\x03\x07\x00\x01\x00", 6) + Item(0x21, "000002")), 13, &quoteSocket);
    for (const tagCASE& c : cases) {
        SetNow(c.tNow);
        wnd.seen.clear();
        Reply(Head(kInetReplyQuotes, 7, 1) + EntryB(0, c.wMinute, Quote(10200)), &quoteSocket);
        ASSERT_EQ(wnd.seen.size(), 1u) << c.szWhat;
        EXPECT_EQ(Get<std::int32_t>(Bytes(wnd.seen[0].strRecords), 2), c.tExpected) << c.szWhat;
    }
    const BYTE* r = Bytes(wnd.seen[0].strRecords);
    EXPECT_EQ(Get<float>(r, 56), 10.1F);
    EXPECT_EQ(Get<float>(r, 68), 10.2F);
    EXPECT_EQ(Get<float>(r, 72), 1200.0F);
    EXPECT_EQ(Get<float>(r, 76), 4567.0F);
    EXPECT_EQ(Get<float>(r, 80), 10.0F);
    EXPECT_EQ(Get<float>(r, 92), 2.0F);
    EXPECT_EQ(Get<float>(r, 104), 10.03F);
    EXPECT_EQ(Get<float>(r, 116), 8.0F);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r) + 20, 32), std::string(32, '\0'));
}

// Which divisor and which fields each kind of security gets, and quotes that make no record.
TEST_F(GetHqData, QuoteFormsSplitVolumesByKind)
{
    LoadList();
    Queue(INET_REQ_QUOTES, 3, Item(0x23, "100001") + Item(0x23, "200001") + Item(0x10, "000001") + Item(0x21, "000002"));
    std::string index = Quote(3200500, 98765, 432);
    Put<std::int32_t>(index, 30, 311);  // the index's two counts
    Put<std::int32_t>(index, 34, 122);
    Reply(Head(kInetReplyQuotes, 3, 6) + EntryB(0, 5, Quote(10000, 1500)) + EntryB(1, 5, Quote(10000, 1500)) +
          EntryB(2, 5, index) + EntryB(3, 5, Quote(0)) + EntryB(9, 5, Quote(10000)) + EntryB(4, 5, Quote(10000)));
    ASSERT_EQ(wnd.seen.size(), 1u);
    EXPECT_EQ(wnd.seen[0].strItem, Item(0x10, "000001"));
    EXPECT_EQ(Get<std::int32_t>(Bytes(wnd.seen[0].strHead), 4), 3);
    const BYTE* r = Bytes(wnd.seen[0].strRecords);
    EXPECT_EQ(Get<float>(r + 0 * 142, 72), 1500.0F);  // kind 3 beginning "1": units
    EXPECT_EQ(Get<float>(r + 0 * 142, 92), 200.0F);
    EXPECT_EQ(Get<float>(r + 1 * 142, 72), 15.0F);    // hundreds
    EXPECT_EQ(Get<float>(r + 2 * 142, 72), 98765.0F);
    EXPECT_EQ(Get<float>(r + 2 * 142, 76), 43200.0F);
    EXPECT_EQ(Get<float>(r + 2 * 142, 92), 311.0F);
    EXPECT_EQ(Get<float>(r + 2 * 142, 116), 122.0F);
    EXPECT_EQ(Get<float>(r + 2 * 142, 80), 0.0F);
    EXPECT_EQ(GetRequestQueue().size(), 1u);  // a quote reply leaves its request queued

    wnd.seen.clear();
    Reply(Head(kInetReplyQuotes, 3, 1) + EntryB(3, 5, Quote(0)));
    EXPECT_TRUE(wnd.seen.empty());
    EXPECT_FALSE(data.IsDataProduced());
    Reply(Head(kInetReplyQuotes, 3, 40) + EntryB(0, 5, Quote(10000)));  // count past the reply
    ASSERT_EQ(wnd.seen.size(), 1u);
    EXPECT_EQ(Get<std::int32_t>(Bytes(wnd.seen[0].strHead), 4), 1);
}

TEST_F(GetHqData, QuoteSweepAnswersEntryByEntry)
{
    LoadList();
    const CClientSocket quoteSocket(&data, TRUE);
    const std::string items = Item(0x21, "000002") + Item(0x21, "000004");
    GetQuoteRequest().Record(Bytes(std::string("\x00\x03\x05\x00\x02\x00", 6) + items), 20, &quoteSocket);
    const auto entryA = [](const std::string& quote) { return std::string(6, '\0') + quote + std::string(2, '\0'); };
    Reply(Head(kInetReplyQuoteList, 4, 2) + entryA(Quote(10000)) + entryA(Quote(9000)), &quoteSocket);
    EXPECT_TRUE(wnd.seen.empty());  // not the sweep's sequence
    Reply(Head(kInetReplyQuoteList, 5, 2) + entryA(Quote(0)) + entryA(Quote(9000)), &quoteSocket);
    ASSERT_EQ(wnd.seen.size(), 1u);
    EXPECT_EQ(wnd.seen[0].strItem, Item(0x21, "000002"));
    EXPECT_EQ(Get<std::int32_t>(Bytes(wnd.seen[0].strHead), 4), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(Bytes(wnd.seen[0].strRecords) + 8), "000004");
    Reply(Head(kInetReplyQuoteList, 5, 2) + entryA(Quote(0)), &quoteSocket);  // the second runs past the end
    ASSERT_EQ(wnd.seen.size(), 2u);
    EXPECT_FALSE(wnd.seen[1].bProduced);
}

TEST_F(GetHqData, TicksStopWhereTheMinuteFallsAndSkipRepeatedVolumes)
{
    LoadList();
    Queue(INET_REQ_TICKS, 1, Item(0x21, "000002"));
    const auto tick = [](WORD wMinute, std::int32_t nPrice, std::int32_t nVolume) {
        std::string t(18, '\0');
        Put(t, 0, wMinute);
        Put(t, 2, nPrice);
        Put(t, 6, nVolume);
        Put<std::int32_t>(t, 10, nPrice - 10);
        Put<std::int32_t>(t, 14, nPrice + 10);
        return t;
    };
    Reply(Head(0x2201, 1, 6) + tick(0, 10000, 1000) + tick(3, 10500, 1000) + tick(50, 0, 3000) +
          tick(100, 11000, 3000) + tick(99, 12000, 5000) + tick(101, 12000, 6000));
    ASSERT_EQ(wnd.seen.size(), 1u);
    EXPECT_EQ(wnd.seen[0].nKind, 1u);
    EXPECT_TRUE(GetRequestQueue().empty());
    const BYTE* block = Bytes(wnd.seen[0].strHead);
    EXPECT_EQ(Get<std::int32_t>(block, 0), 0x53);
    EXPECT_EQ(Get<std::int32_t>(block, 4), 3);
    std::string head(52, '\0');
    Put<std::int32_t>(head, 0, -1);
    PutText(head, 4, "SZ000002");
    EXPECT_EQ(wnd.seen[0].strRecords.substr(0, 52), head);
    std::string second(52, '\0');
    Put<std::int32_t>(second, 0, LocalAt(kListDate, 11, 10));
    Put<float>(second, 4, 11.0F);
    Put<float>(second, 8, 30.0F);
    Put<float>(second, 12, static_cast<float>(10.0 * 1000 + 11.0 * 2000));
    Put<float>(second, 16, 10.99F);
    Put<float>(second, 34, 11.01F);
    EXPECT_EQ(wnd.seen[0].strRecords.substr(104, 52), second);
}

TEST_F(GetHqData, IndexMinutesAndTheMinuteLine)
{
    LoadList();
    Queue(INET_REQ_INDEX_DATA, 1, Item(0x10, "000001"));
    std::string minutes;
    for (int i = 0; i < 3; ++i) {
        std::string m(16, '\0');
        Put<std::int32_t>(m, 0, i == 1 ? 0 : 3200000 + i);
        Put<std::int32_t>(m, 4, 700);
        Put<std::uint32_t>(m, 8, 55);
        Put<WORD>(m, 12, 9);
        Put<WORD>(m, 14, 4);
        minutes += m;
    }
    Reply(Head(INET_REQ_INDEX_DATA, 1, 3) + minutes);
    ASSERT_EQ(wnd.seen.size(), 1u);
    EXPECT_EQ(Get<std::int32_t>(Bytes(wnd.seen[0].strHead), 4), 3);
    const BYTE* r = Bytes(wnd.seen[0].strRecords) + 104;
    EXPECT_EQ(Get<std::int32_t>(r, 0), LocalAt(kListDate, 9, 32));
    EXPECT_EQ(Get<float>(r, 12), 5500.0F);
    EXPECT_EQ(Get<WORD>(r, 16), 9);
    EXPECT_EQ(Get<WORD>(r, 18), 4);

    Queue(INET_REQ_MINUTES, 2, Item(0x21, "000002"));
    std::string line = Head(INET_REQ_MINUTES, 2, 3);
    line.resize(kInetMinuteLineOffset);
    const std::int32_t entries[] = {10000, 500, 10100, 500, 10200, 900};
    line += std::string(reinterpret_cast<const char*>(entries), sizeof entries);
    Reply(line);
    ASSERT_EQ(wnd.seen.size(), 2u);
    EXPECT_EQ(wnd.seen[1].nKind, 2u);
    EXPECT_EQ(Get<std::int32_t>(Bytes(wnd.seen[1].strHead), 0), 4);
    std::string second(18, '\0');
    Put<std::int32_t>(second, 0, LocalAt(kListDate, 9, 32));
    Put<float>(second, 4, 10.2F);
    Put<float>(second, 8, 9.0F);
    Put<float>(second, 12, static_cast<float>(10.0 * 500 + 10.2 * 400));
    EXPECT_EQ(wnd.seen[1].strRecords.substr(36, 18), second);
}

namespace {

std::string Bars(WORD wType, WORD wSequence, const std::vector<std::int32_t>& times, bool bAmounts)
{
    std::string body = Head(wType, wSequence, static_cast<std::int16_t>(times.size()));
    for (std::int32_t t : times) {
        const std::int32_t bar[] = {t, 10000, 11000, 9000, 10500, 4000};
        body += std::string(reinterpret_cast<const char*>(bar), sizeof bar);
    }
    for (std::size_t i = 0; bAmounts && i < times.size(); ++i)
        Put<std::uint32_t>(body, body.size(), 42);
    return body;
}

}  // namespace

TEST_F(GetHqData, BarsOfEachKind)
{
    LoadList();
    struct tagCASE {
        const char* szWhat;
        WORD wType;
        time32_t tNow;
        BOOL bServerAmounts;
        std::vector<std::int32_t> times;
        WPARAM nKind;
        std::vector<time32_t> expected;  // the bars' times; empty: nothing produced
        float fAmount;
    };
    const tagCASE cases[] = {
        {"day bars after trading", 0x921, LocalAt(kListDate, 20, 0), FALSE, {20261227, kListDate}, 4,
         {LocalAt(20261227, 0, 0), LocalAt(kListDate, 0, 0)}, 0.0F},
        {"today held back while trading", 0x921, LocalAt(kListDate, 10, 0), TRUE, {20261227, kListDate}, 4,
         {LocalAt(20261227, 0, 0)}, 42000.0F},
        {"five minutes across the year", 0x931, LocalAt(kListDate, 20, 0), FALSE, {12281455, 1051000}, 3,
         {LocalAt(kListDate, 14, 55), LocalAt(20260105, 10, 0)}, 0.0F},
        {"no bar kind", 0x941, LocalAt(kListDate, 20, 0), FALSE, {20261227}, 4, {}, 0.0F},
        {"no bars", 0x921, LocalAt(kListDate, 20, 0), FALSE, {}, 4, {}, 0.0F},
    };
    WORD sequence = 10;
    for (const tagCASE& c : cases) {
        SetNow(c.tNow);
        data.SetAmountsFromServer(c.bServerAmounts);
        wnd.seen.clear();
        Queue(c.wType, sequence, Item(0x21, "000002"));
        Reply(Bars(c.wType, sequence, c.times, c.bServerAmounts));
        ++sequence;
        ASSERT_EQ(wnd.seen.size(), 1u) << c.szWhat;
        EXPECT_EQ(wnd.seen[0].nKind, c.nKind) << c.szWhat;
        EXPECT_EQ(wnd.seen[0].bProduced, !c.expected.empty()) << c.szWhat;
        EXPECT_TRUE(GetRequestQueue().empty()) << c.szWhat;
        if (c.expected.empty())
            continue;
        EXPECT_EQ(Get<std::int32_t>(Bytes(wnd.seen[0].strHead), 4), static_cast<int>(c.expected.size()) + 1) << c.szWhat;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            std::string bar(32, '\0');
            Put<std::int32_t>(bar, 0, c.expected[i]);
            const float values[] = {10.0F, 11.0F, 9.0F, 10.5F, 4000.0F, c.fAmount};
            PutText(bar, 4, std::string(reinterpret_cast<const char*>(values), sizeof values));
            EXPECT_EQ(wnd.seen[0].strRecords.substr(32 * (i + 1), 32), bar) << c.szWhat << " bar " << i;
        }
    }
}

TEST_F(GetHqData, FiveMinuteBarsInJanuaryFromDecemberBelongToTheYearBefore)
{
    std::string body = ListReply({ListRecord(Item(0x21, "000002"), "A", 1, 1)});
    Put<std::int32_t>(body, 32, 20270104);
    Reply(body);
    SetNow(LocalAt(20270104, 20, 0));
    Queue(0x931, 1, Item(0x21, "000002"));
    Reply(Bars(0x931, 1, {12311455, 1041000}, false));
    ASSERT_FALSE(wnd.seen.empty());
    const BYTE* r = Bytes(wnd.seen.back().strRecords);
    EXPECT_EQ(Get<std::int32_t>(r, 32), LocalAt(20261231, 14, 55));
    EXPECT_EQ(Get<std::int32_t>(r, 64), LocalAt(20270104, 10, 0));
}

// One reply carries both series; each is announced with the block holding it.
TEST_F(GetHqData, MinutesAndDaysAreAnnouncedOneAfterTheOther)
{
    LoadList();
    Queue(INET_REQ_BY_ITEM, 4, Item(0x21, "000002"));
    std::string body = Head(INET_REQ_BY_ITEM, 4, 0);
    body.resize(kInetCombinedEntriesOffset);
    Put<std::int16_t>(body, 304, 2);
    Put<std::int16_t>(body, 306, 1);
    const std::int32_t minutes[] = {10000, 100, 10100, 300};
    const std::int32_t bar[] = {20261227, 10000, 11000, 9000, 10500, 4000};
    body += std::string(reinterpret_cast<const char*>(minutes), sizeof minutes) +
            std::string(reinterpret_cast<const char*>(bar), sizeof bar);
    Reply(body);
    ASSERT_EQ(wnd.seen.size(), 2u);
    EXPECT_EQ(wnd.seen[0].nKind, 2u);
    EXPECT_EQ(Get<std::int32_t>(Bytes(wnd.seen[0].strHead), 0), 4);
    EXPECT_EQ(Get<std::int32_t>(Bytes(wnd.seen[0].strHead), 4), 3);
    EXPECT_EQ(wnd.seen[1].nKind, 4u);
    EXPECT_EQ(Get<std::int32_t>(Bytes(wnd.seen[1].strHead), 0), 2);
    EXPECT_EQ(Get<std::int32_t>(Bytes(wnd.seen[1].strHead), 4), 2);
    EXPECT_EQ(Get<std::int32_t>(Bytes(wnd.seen[1].strRecords), 32), LocalAt(20261227, 0, 0));
    EXPECT_TRUE(GetRequestQueue().empty());
}

TEST_F(GetHqData, OlderRequestsStayUntilTheyHaveWaitedTooLong)
{
    LoadList();
    for (int age : {30, 31}) {
        ClearRequestQueue(CLEAR_QUEUED_REQUESTS);
        const time32_t start = LocalAt(kListDate, 20, 0);
        SetNow(start);
        for (WORD s = 0; s < 6; ++s)
            Queue(INET_REQ_TICKS, s, Item(0x21, "000002"));
        SetNow(start + age);
        EXPECT_EQ(data.FindRequest(&requestSocket, 77), -1);
        EXPECT_EQ(GetRequestQueue().size(), 6u);
        const int index = data.FindRequest(&requestSocket, 4);
        EXPECT_EQ(index, age == 30 ? 4 : 0) << age;
        EXPECT_EQ(GetRequestQueue().size(), age == 30 ? 6u : 2u) << age;
    }
    const CClientSocket other(&data, FALSE);
    EXPECT_EQ(data.FindRequest(&other, 4), -1);  // the other connection's numbering
    wnd.seen.clear();
    Reply(Head(0x2201, 99, 1) + std::string(18, '\0'));
    EXPECT_TRUE(wnd.seen.empty());
    EXPECT_EQ(GetRequestQueue().size(), 2u);
}

TEST_F(GetHqData, TextsBecomeFileBlocks)
{
    LoadList();
    const auto text = [](WORD wType, WORD wSequence, std::int32_t nLength, const std::string& strText) {
        std::string body = Head(wType, wSequence, 0).substr(0, 28);
        Put(body, 28, nLength);
        return body + strText;
    };
    const std::string big5 = "\xA4\xBD\xA5\x71 F10";  // passed on as it came
    Queue(INET_REQ_TEXT_F10, 1, Item(0x11, "600000"));
    Reply(text(0x2B05, 1, static_cast<std::int32_t>(big5.size()), big5));
    ASSERT_EQ(wnd.seen.size(), 1u);
    EXPECT_EQ(wnd.seen[0].nKind, 5u);
    EXPECT_EQ(wnd.seen[0].strItem, Item(0x11, "600000"));
    std::string head(288, '\0');
    Put<std::int32_t>(head, 0, 0x1000);
    PutText(head, 8, "SH");
    Put<std::int32_t>(head, 12, static_cast<std::int32_t>(big5.size()) - 1);
    PutText(head, 20, "600000.txt");
    Put<std::uint32_t>(head, 284, 288);
    EXPECT_EQ(wnd.seen[0].strHead, head);
    EXPECT_EQ(wnd.seen[0].strRecords, big5);

    Queue(INET_REQ_TEXT_SH, 2, std::string(7, '\0'));
    Reply(text(0x2B01, 2, 5, "news!"));
    ASSERT_EQ(wnd.seen.size(), 2u);
    EXPECT_EQ(wnd.seen[1].nKind, 0xB01u);
    EXPECT_TRUE(wnd.seen[1].strItem.empty());
    EXPECT_STREQ(wnd.seen[1].strHead.c_str() + 20, Utf8ToCp950("上交所公告\\20261228.txt").c_str());  // a stored field

    struct tagCASE {
        std::int32_t nLength;
        std::string strText;
    };
    const tagCASE empty[] = {{0, ""}, {1000000, std::string(1000000, 'x')}, {50, "short"}};
    WORD sequence = 3;
    for (const tagCASE& c : empty) {
        wnd.seen.clear();
        Queue(INET_REQ_TEXT_SZ, sequence, std::string(7, '\0'));
        Reply(text(0x2B02, sequence++, c.nLength, c.strText));
        ASSERT_EQ(wnd.seen.size(), 1u) << c.nLength;
        EXPECT_EQ(wnd.seen[0].nKind, 0xB02u);
        EXPECT_FALSE(wnd.seen[0].bProduced) << c.nLength;
    }
    wnd.seen.clear();
    Queue(INET_REQ_TEXT_F10, 9, Item(0x11, "../etc"));
    Reply(text(0x2B05, 9, 5, "hello"));
    EXPECT_TRUE(wnd.seen.empty());
    EXPECT_TRUE(GetRequestQueue().empty());
}

// Over a real connection: the login's answer brings the list, a quote sweep its quotes.
TEST_F(GetHqData, ListAndQuotesOverALoopbackConnection)
{
    CInetQuoteServer server;
    const std::string list = ListReply({ListRecord(Item(0x21, "000002"), "Vanke A", 23450, 123400),
                                        ListRecord(Item(0x20, "2A0001"), "SZ Index", 1000000, 77)});
    server.SetScript(INET_REQ_QUOTES, [](const std::string& request) {
        std::string reply = CInetQuoteServer::ReplyHead(kInetReplyQuoteList, Get<WORD>(Bytes(request), 2), 1);
        reply += std::string(6, '\0') + Quote(23500) + std::string(2, '\0');
        return std::vector<std::string>{CInetQuoteServer::Frame(reply)};
    });
    tagInetServer settings;
    settings.strAddress = "127.0.0.1";
    settings.nPort = static_cast<UINT>(server.Port());
    settings.login = {1, "ab", "cd"};
    std::unique_ptr<CClientSocket> pSocket = data.CreateSocket(FALSE, settings);
    ASSERT_NE(pSocket, nullptr);
    EXPECT_TRUE(pSocket->GetWriter().IsQuoteConnection());
    ASSERT_TRUE(PumpMessagesUntil([&] { return pSocket->IsLoggedIn(); }));
    ASSERT_TRUE(server.WaitForFrames(0, 1));
    server.Push(0, CInetQuoteServer::Frame(list));
    ASSERT_TRUE(PumpMessagesUntil([&] { return wnd.seen.size() == 1; }));
    EXPECT_EQ(wnd.seen[0].nKind, 0u);
    EXPECT_EQ(Get<std::int32_t>(Bytes(wnd.seen[0].strHead), 4), 2);
    EXPECT_STREQ(wnd.seen[0].strRecords.c_str() + 142 + 8, "399001");

    const std::string item = Item(0x21, "000002");
    pSocket->GetWriter().RequestQuotes(reinterpret_cast<const tagInetStockItem*>(item.data()), 1);
    ASSERT_TRUE(PumpMessagesUntil([&] { return wnd.seen.size() == 2; }));
    EXPECT_EQ(wnd.seen[1].nKind, 0u);
    EXPECT_EQ(wnd.seen[1].strItem, item);
    EXPECT_EQ(Get<float>(Bytes(wnd.seen[1].strRecords), 68), 23.5F);
    EXPECT_STREQ(wnd.seen[1].strRecords.c_str() + 8, "000002");

    settings.nPort = 1;  // nothing listens there: the connect fails later, not here
    std::unique_ptr<CClientSocket> pRefused = data.CreateSocket(TRUE, settings);
    ASSERT_NE(pRefused, nullptr);
    EXPECT_FALSE(pRefused->GetWriter().IsQuoteConnection());
}

// A damaged reply is told once, however many of its entries are skipped.
TEST_F(GetHqData, SkippedEntriesAreLoggedOncePerReply)
{
    LoadList();
    Queue(INET_REQ_QUOTES, 3, Item(0x21, "000002"));
    ::setenv(kDebugOutputVariable, "1", 1);
    const auto linesOf = [&](const std::string& reply) {
        ::testing::internal::CaptureStderr();
        Reply(reply);
        const std::string out = ::testing::internal::GetCapturedStderr();
        return std::count(out.begin(), out.end(), '\n');
    };
    EXPECT_EQ(linesOf(Head(kInetReplyQuotes, 3, 9) + EntryB(5, 1, Quote(1)) + EntryB(6, 1, Quote(1))), 1);
    EXPECT_EQ(linesOf(Head(kInetReplyQuotes, 3, 1) + EntryB(0, 1, Quote(1))), 0);
    EXPECT_EQ(linesOf(Head(kInetReplyQuotes, 3, 1) + EntryB(7, 1, Quote(1))), 1);
    ::unsetenv(kDebugOutputVariable);
}

// Every reply type reaches its conversion: what each announces, and what stays queued.
TEST_F(GetHqData, RoutesEveryReplyType)
{
    LoadList();
    struct tagCASE {
        WORD wType;
        WORD wRequest;
        std::vector<WPARAM> kinds;  // announced, in order
        std::size_t nQueuedAfter;
    };
    std::string minuteLine = Head(INET_REQ_MINUTES, 0, 1);
    minuteLine.resize(kInetMinuteLineOffset + 8);
    std::string combined = Head(INET_REQ_BY_ITEM, 0, 0);
    combined.resize(kInetCombinedEntriesOffset);
    std::string text = Head(0, 0, 0).substr(0, 28) + std::string(4, '\0');
    const tagCASE cases[] = {
        {0x2201, INET_REQ_TICKS, {1}, 0},
        {0x0202, INET_REQ_INDEX_DATA, {1}, 0},
        {0x0401, INET_REQ_MINUTES, {2}, 0},
        {0x0600, INET_REQ_BY_ITEM, {2, 4}, 0},
        {0x0921, INET_REQ_DAY_BARS, {4}, 0},
        {0x0931, INET_REQ_FIVE_MINUTE_BARS, {3}, 0},
        {0x0920, INET_REQ_BARS_BEFORE, {4}, 0},
        {0x2B01, INET_REQ_TEXT_SH, {0xB01}, 0},
        {0x2B02, INET_REQ_TEXT_SZ, {0xB02}, 0},
        {0x2B05, INET_REQ_TEXT_F10, {5}, 0},
        {0x0301, INET_REQ_QUOTES, {0}, 1},
        {0x0101, INET_REQ_FOLLOW_UP, {}, 1},
    };
    for (const tagCASE& c : cases) {
        ClearRequestQueue(CLEAR_QUEUED_REQUESTS);
        wnd.seen.clear();
        Queue(c.wRequest, 0, Item(0x21, "000002"));
        std::string body = c.wRequest == INET_REQ_MINUTES    ? minuteLine
                           : c.wRequest == INET_REQ_BY_ITEM  ? combined
                           : (c.wType & 0x0F00) == 0x0B00    ? text
                           : c.wRequest == INET_REQ_QUOTES   ? Head(0, 0, 1) + EntryB(0, 1, Quote(1000))
                                                             : Head(0, 0, 0);
        Put<WORD>(body, 0, c.wType);
        Reply(body);
        std::vector<WPARAM> kinds;
        for (const CDataWnd::tagSEEN& seen : wnd.seen)
            kinds.push_back(seen.nKind);
        EXPECT_EQ(kinds, c.kinds) << std::hex << c.wType;
        EXPECT_EQ(GetRequestQueue().size(), c.nQueuedAfter) << std::hex << c.wType;
    }
}

// The proxy setting's four types become the kit's; without the option the link goes direct.
TEST_F(GetHqData, NewConnectionsTakeTheProxySetting)
{
    struct tagCASE {
        bool bUseProxy;
        int nSetting;
        const char* szUser;
        int nKitType;
    };
    const tagCASE cases[] = {{true, 0, "", PROXYTYPE_SOCKS5},   {true, 1, "", PROXYTYPE_SOCKS4},
                             {true, 2, "", PROXYTYPE_SOCKS4A},  {true, 3, "", PROXYTYPE_HTTP11},
                             {true, 0, "me", PROXYTYPE_SOCKS5}, {false, 3, "", PROXYTYPE_NOPROXY}};
    for (const tagCASE& c : cases) {
        tagInetServer settings;
        settings.strAddress = "127.0.0.1";
        settings.nPort = 1;
        settings.bUseProxy = c.bUseProxy;
        settings.nProxyType = c.nSetting;
        settings.strProxyAddress = "127.0.0.1";
        settings.nProxyPort = 1;
        settings.strProxyUser = c.szUser;
        settings.strProxyPassword = "pw";
        const std::unique_ptr<CClientSocket> pSocket = data.CreateSocket(FALSE, settings);
        ASSERT_NE(pSocket, nullptr) << c.nSetting;
        EXPECT_EQ(pSocket->GetProxyType(), c.nKitType) << c.nSetting;
    }
}

// A server that should send amounts but cut them off: the bars without one are skipped.
TEST_F(GetHqData, BarsWhoseAmountsAreMissingAreSkipped)
{
    LoadList();
    data.SetAmountsFromServer(TRUE);
    Queue(INET_REQ_DAY_BARS, 1, Item(0x21, "000002"));
    std::string reply = Bars(0x921, 1, {20261224, 20261227}, true);
    reply.resize(reply.size() - 4);  // the second bar's amount
    Reply(reply);
    ASSERT_EQ(wnd.seen.size(), 1u);
    EXPECT_TRUE(wnd.seen[0].bProduced);
    EXPECT_EQ(Get<std::int32_t>(Bytes(wnd.seen[0].strHead), 4), 2);
    EXPECT_EQ(Get<std::int32_t>(Bytes(wnd.seen[0].strRecords), 32), LocalAt(20261224, 0, 0));
}
