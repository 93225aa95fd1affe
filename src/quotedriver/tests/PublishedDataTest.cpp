// Blocks of the published driver interface from the internet quote client, written here at
// their documented offsets: quote records update their securities, every series kind reaches
// the history or tick store, text files land in the company-text and news folders, and a bad
// block stores nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <limits>
#include <tuple>
#include <vector>

#include "DriverDataTestSupport.h"
#include "FakeDriverLink.h"
#include "PublishedStore.h"
#include "quotedriver/DriverPublished.h"
#include "quotedriver/STKDRV.h"

namespace {

template <typename T>
void Put(std::vector<BYTE>& bytes, std::size_t nOffset, T value)
{
    std::memcpy(bytes.data() + nOffset, &value, sizeof value);
}

// A block of count 142-byte quote records from offset 288; record i has code, last price.
std::vector<BYTE> QuoteBlock(std::int32_t nKind, std::int32_t nAnnounced,
                             const std::vector<std::pair<const char*, float>>& records)
{
    std::vector<BYTE> block(288 + 142 * records.size(), 0);
    Put(block, 0, nKind);
    Put(block, 4, nAnnounced);
    Put<std::uint32_t>(block, 284, 288);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::size_t r = 288 + 142 * i;
        Put<WORD>(block, r, 142);
        Put<std::int32_t>(block, r + 2, 1766880000);
        std::memcpy(block.data() + r + 6, "SZ", 2);
        std::memcpy(block.data() + r + 8, records[i].first, 6);
        Put(block, r + 52, 9.5f);
        Put(block, r + 56, 10.0f);
        Put(block, r + 68, records[i].second);
        Put(block, r + 72, 1200.0f);
        Put(block, r + 80, 11.9f);       // bid price 1
        Put(block, r + 92, 30.0f);       // bid volume 1
        Put(block, r + 104, 12.1f);      // ask price 1
        Put(block, r + 116, 40.0f);      // ask volume 1
    }
    return block;
}

class PublishedData : public ::testing::Test {
protected:
    PublishedData()
    {
        m_link.SetStore(&m_store);
        m_link.SetHost(&m_host);
    }
    CFakeDriverStore m_store;
    CFakeDriverHost m_host;
    CSTKDRV m_link;
};

TEST_F(PublishedData, QuoteRecordsUpdateTheirSecuritiesAndUnknownOnesAreSkipped)
{
    const StkHandle vanke = m_store.Add("SZ", "000002");
    const std::vector<BYTE> block = QuoteBlock(kDrvPublishedQuotes, 2, {{"000009", 5.0f}, {"000002", 12.0f}});
    EXPECT_EQ(m_link.OnPublishedData(0x3F001234, block.data(), static_cast<int>(block.size())), 2);
    const tagSTK_REPORT r = vanke->CopyReport();
    EXPECT_FLOAT_EQ(r.fLast, 12.0f);
    EXPECT_FLOAT_EQ(r.fPrevClose, 9.5f);
    EXPECT_FLOAT_EQ(r.fOpen, 10.0f);
    EXPECT_FLOAT_EQ(r.fVolume, 1200.0f);
    EXPECT_FLOAT_EQ(r.fBuyPrice[0], 11.9f);
    EXPECT_FLOAT_EQ(r.fBuyVolume[0], 30.0f);
    EXPECT_FLOAT_EQ(r.fSellPrice[0], 12.1f);
    EXPECT_FLOAT_EQ(r.fSellVolume[0], 40.0f);
    EXPECT_EQ(r.time, 1766880000);
}

TEST_F(PublishedData, ACountBeyondTheBlockIsCutAndOtherBlocksAreNotKept)
{
    const StkHandle vanke = m_store.Add("SZ", "000002");
    const std::vector<BYTE> block = QuoteBlock(kDrvPublishedQuotes, 1000, {{"000002", 12.0f}});
    EXPECT_EQ(m_link.OnPublishedData(0x3F001234, block.data(), static_cast<int>(block.size())), 1);

    const std::vector<BYTE> file = QuoteBlock(2, 1, {{"000002", 99.0f}});
    EXPECT_EQ(m_link.OnPublishedData(0x3F001235, file.data(), static_cast<int>(file.size())), 0);
    EXPECT_EQ(m_link.OnPublishedData(0x3F001234, block.data(), 100), 0);  // shorter than its head
    EXPECT_FLOAT_EQ(vanke->CopyReport().fLast, 12.0f);
}

// Receive source 2: requests go to the internet client's entry as its security item, for the
// history kinds too, and never to a driver process.
TEST_F(PublishedData, InternetModeHandsRequestsToTheClientsEntry)
{
    const StkHandle vanke = m_store.Add("SZ", "000002");
    m_host.m_nDriverMode = 2;
    m_host.m_options = {{1, true}, {5, false}};
    EXPECT_EQ(m_link.Connect(nullptr, 0), 0);
    std::vector<std::tuple<BYTE, std::string, int>> seen;
    m_link.Entries().requestInternetData.Join("test", 0, [&](const tagDRV_INET_ITEM& item, int kind, int) {
        seen.emplace_back(item.bFlags, std::string(item.szCode, 6), kind);
    });
    for (int kind : {1, 3, 4, 5})
        m_link.RequestStkData(vanke, kind, 0);
    ASSERT_EQ(seen.size(), 3u);  // kind 5's option is off
    EXPECT_EQ(seen[0], std::make_tuple(BYTE{0x23}, std::string("000002"), 1));
    EXPECT_EQ(std::get<2>(seen[1]), 3);
    EXPECT_EQ(std::get<2>(seen[2]), 4);
}

constexpr int kDay = 20261224;

// A real local time of kDay, as the client sends times.
time32_t LocalOf(int hhmmss)
{
    return MakeTime(kDay, hhmmss);
}

// A block of the head and the records; the text fields only for text files.
std::vector<BYTE> FileBlock(std::int32_t nKind, std::int32_t nCount, const std::vector<BYTE>& records,
                            const std::string& name = {}, std::int32_t nFileLength = 0)
{
    std::vector<BYTE> block(288, 0);
    Put(block, 0, nKind);
    Put(block, 4, nCount);
    std::memcpy(&block[8], "SZ", 2);
    Put(block, 12, nFileLength);
    const std::string stored = Utf8ToCp950(name);
    std::memcpy(&block[20], stored.data(), stored.size());
    Put<std::uint32_t>(block, 284, 288);
    block.insert(block.end(), records.begin(), records.end());
    return block;
}

// A series of the security: the head record (-1, market, code), then the records.
std::vector<BYTE> Series(std::size_t nSize, const char* code, const std::vector<std::vector<BYTE>>& records)
{
    std::vector<BYTE> bytes(nSize, 0);
    Put<std::int32_t>(bytes, 0, -1);
    std::memcpy(&bytes[4], "SZ", 2);
    std::memcpy(&bytes[6], code, 6);
    for (std::vector<BYTE> record : records) {
        record.resize(nSize, 0);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

template <typename T>
std::vector<BYTE> Bytes(const T& record)
{
    return std::vector<BYTE>(reinterpret_cast<const BYTE*>(&record), reinterpret_cast<const BYTE*>(&record) + sizeof record);
}

std::vector<BYTE> BarRecord(time32_t t, float close)
{
    return Bytes(Bar(t, close));
}

std::vector<BYTE> TickRecord(time32_t t, float price, float volume, float bid = 0, float ask = 0)
{
    tagDRV_PUBLISHED_TICK tick {};
    tick.tTime = t;
    tick.fPrice = price;
    tick.fVolume = volume;
    tick.fAmount = price * volume;
    tick.fBid = bid;
    tick.fAsk = ask;
    return Bytes(tick);
}

std::vector<BYTE> MinuteRecord(time32_t t, float price, float volume)
{
    tagDRV_PUBLISHED_MINUTE minute {};
    minute.tTime = t;
    minute.fPrice = price;
    minute.fVolume = volume;
    minute.fAmount = price * volume;
    return Bytes(minute);
}

std::vector<BYTE> Text(const std::string& utf8)
{
    const std::string stored = Utf8ToCp950(utf8);
    std::vector<BYTE> bytes(stored.begin(), stored.end());
    bytes.push_back(0);
    return bytes;
}

// A text file block as the client makes it: the file length is the text's with its 0, less 1.
std::vector<BYTE> TextBlock(std::int32_t nKind, const std::string& utf8, const std::string& name)
{
    const std::vector<BYTE> text = Text(utf8);
    return FileBlock(nKind, 0, text, name, static_cast<std::int32_t>(text.size()) - 1);
}

// The link runs as receive source 2 on a store with a Shenzhen market.
class PublishedSeries : public ::testing::Test {
protected:
    PublishedSeries()
    {
        m_stk = m_store.Add("000002", "萬科A");
        m_link.SetStore(&m_store.DriverStore());
        m_link.SetHost(&m_host);
        m_host.m_nDriverMode = 2;
        m_host.m_options = {{1, true}};
        m_host.m_hello.strNewsFolder = m_store.NewsFolder();
    }

    int Hand(DWORD code, const std::vector<BYTE>& block)
    {
        return m_link.OnPublishedData(code, block.data(), static_cast<int>(block.size()));
    }
    std::vector<tagHISDATA> StoredBars(int kind) const { return CPublishedStore::Bars(m_stk, kind); }
    CPublishedStore::Ticks StoredTicks() const { return m_store.StoredTicks(m_stk); }
    std::map<std::string, std::string> TextFiles() const { return m_store.TextFiles(); }
    static std::string Today()
    {
        std::tm tm {};
        LocalTime32(Time32Now(), &tm);
        char text[32];
        std::snprintf(text, sizeof text, "%04d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
        return text;
    }

    CPublishedStore m_store;
    CFakeDriverHost m_host;
    CSTKDRV m_link;
    StkHandle m_stk;
};

// Every kind of the interface, each through OnPublishedData, read back where it was stored.
TEST_F(PublishedSeries, EveryKindIsStoredWhereTheDriversOwnDataIs)
{
    using Ticks = std::vector<std::pair<time32_t, float>>;
    const Ticks ticks = {{LocalOf(93100), 12.5f}, {LocalOf(93200), 12.6f}};
    struct tagCASE {
        const char* what;
        std::vector<BYTE> block;
        int nTaken;
        std::function<void()> check;
    };
    const tagCASE cases[] = {
        {"day bars",
         FileBlock(kDrvPublishedDayBars, 3, Series(32, "000002", {BarRecord(LocalOf(0), 10), BarRecord(LocalOf(0) + 86400, 11)})),
         3,
         [&] {
             const std::vector<tagHISDATA> bars = StoredBars(8);
             ASSERT_EQ(bars.size(), 2u);
             const time32_t first = bars[0].time;
             const float close = bars[1].fClose;
             EXPECT_EQ(first, Utc(kDay));  // the program's time base: local midnight
             EXPECT_FLOAT_EQ(close, 11);
             EXPECT_TRUE(m_stk->HasFlag(STK_FLAG_DAY_RECEIVED));
         }},
        {"five-minute bars",
         FileBlock(kDrvPublishedMin5Bars, 3, Series(32, "000002", {BarRecord(LocalOf(93500), 10), BarRecord(LocalOf(94000), 10.5f)})),
         3,
         [&] {
             const std::vector<tagHISDATA> bars = StoredBars(4);
             ASSERT_EQ(bars.size(), 2u);
             const time32_t second = bars[1].time;
             EXPECT_EQ(second, Utc(kDay, 94000));
         }},
        {"ticks",
         FileBlock(kDrvPublishedTicks, 3,
                   Series(52, "000002", {TickRecord(ticks[0].first, 12.5f, 1000, 12.49f, 12.51f),
                                         TickRecord(ticks[1].first, 12.6f, 1500, 12.59f, 12.61f)})),
         3, [&] { EXPECT_EQ(StoredTicks(), ticks); }},
        {"minute line",
         FileBlock(kDrvPublishedMinutes, 3,
                   Series(18, "000002", {MinuteRecord(ticks[0].first, 12.5f, 1000), MinuteRecord(ticks[1].first, 12.6f, 1500)})),
         3, [&] { EXPECT_EQ(StoredTicks(), ticks); }},
        {"company text", TextBlock(kDrvPublishedCompanyText, "公司概況", "000002.txt"), 1,
         [&] { EXPECT_EQ(TextFiles(), (std::map<std::string, std::string> {{"DATA/SZ/F10/000002.txt", "公司概況"}})); }},
        {"announcements", TextBlock(kDrvPublishedNewsText, "深市公告", "深交所公告\\20261224.txt"), 1,
         [&] {
             EXPECT_EQ(TextFiles(),
                       (std::map<std::string, std::string> {{"News/" + Today() + "/深交所公告/20261224.txt", "深市公告"}}));
         }},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.what);
        m_stk->RemoveFlags(STK_FLAG_DAY_RECEIVED);
        EXPECT_EQ(Hand(kDrvPublishedFiles, c.block), c.nTaken);
        c.check();
        std::filesystem::remove_all(m_store.Path() + "/News");
        std::filesystem::remove_all(m_store.Path() + "/DATA/SZ/F10");
        m_store.DropTicks(m_stk);
    }
}

// Bad blocks are logged and store nothing: no bar, no tick, no file.
TEST_F(PublishedSeries, ABadBlockStoresNothing)
{
    const std::vector<BYTE> bars = Series(32, "000002", {BarRecord(LocalOf(0), 10)});
    const std::vector<BYTE> ticks = Series(52, "000002", {TickRecord(LocalOf(93100), 12.5f, 1000)});
    const std::vector<BYTE> text = Text("公告");
    auto cut = [](std::vector<BYTE> block, std::size_t size) {
        block.resize(size);
        return block;
    };
    auto withOffset = [](std::vector<BYTE> block, std::uint32_t offset) {
        Put(block, 284, offset);
        return block;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::size_t overflow = CSTKDRV::DRV_BUFFER_SIZE / sizeof(tagV6_TICK) + 1;
    std::vector<BYTE> minutes = Series(18, "000002", {});
    for (std::size_t i = 0; i < overflow; ++i) {
        const std::vector<BYTE> minute = MinuteRecord(LocalOf(93000), 12.5f, static_cast<float>(1000 + i));
        minutes.insert(minutes.end(), minute.begin(), minute.end());
    }
    struct tagCASE {
        const char* what;
        DWORD code;
        std::vector<BYTE> block;
    };
    const tagCASE cases[] = {
        {"shorter than its head", kDrvPublishedFiles, cut(FileBlock(kDrvPublishedDayBars, 2, bars), 287)},
        {"records after the block's end", kDrvPublishedFiles, withOffset(FileBlock(kDrvPublishedDayBars, 2, bars), 400)},
        {"records inside the head", kDrvPublishedFiles, withOffset(FileBlock(kDrvPublishedDayBars, 2, bars), 4)},
        {"a count beyond the block", kDrvPublishedFiles, FileBlock(kDrvPublishedDayBars, 3, bars)},
        {"a tick count beyond the block", kDrvPublishedFiles, FileBlock(kDrvPublishedTicks, 3, ticks)},
        {"no records", kDrvPublishedFiles, FileBlock(kDrvPublishedDayBars, 0, bars)},
        {"no head record", kDrvPublishedFiles, FileBlock(kDrvPublishedDayBars, 1, BarRecord(LocalOf(0), 10))},
        {"a tick price out of range", kDrvPublishedFiles,
         FileBlock(kDrvPublishedTicks, 3, Series(52, "000002", {TickRecord(LocalOf(93100), 12.5f, 1000),
                                                                TickRecord(LocalOf(93200), nan, 1200)}))},
        {"more ticks than the work buffer holds", kDrvPublishedFiles,
         FileBlock(kDrvPublishedMinutes, static_cast<std::int32_t>(overflow) + 1, minutes)},
        {"ticks of an unknown security", kDrvPublishedFiles,
         FileBlock(kDrvPublishedTicks, 2, Series(52, "000009", {TickRecord(LocalOf(93100), 12.5f, 1000)}))},
        {"an unknown kind", kDrvPublishedFiles, FileBlock(7, 2, bars)},
        {"series under the quotes' code", kDrvPublishedQuotes, FileBlock(kDrvPublishedDayBars, 2, bars)},
        {"quotes under the files' code", kDrvPublishedFiles, FileBlock(kDrvPublishedQuotes, 0, {})},
        {"a text longer than the block", kDrvPublishedFiles, FileBlock(kDrvPublishedNewsText, 0, text, "深交所公告\\1.txt", 5)},
        {"a company text of another name", kDrvPublishedFiles, FileBlock(kDrvPublishedCompanyText, 0, text, "000002.dat", 4)},
        {"a company text out of its folder", kDrvPublishedFiles,
         FileBlock(kDrvPublishedCompanyText, 0, text, "../../000002.txt", 4)},
        {"news without a source folder", kDrvPublishedFiles, FileBlock(kDrvPublishedNewsText, 0, text, "1.txt", 4)},
        {"news out of the day folder", kDrvPublishedFiles, FileBlock(kDrvPublishedNewsText, 0, text, "..\\1.txt", 4)},
        {"news two folders down", kDrvPublishedFiles, FileBlock(kDrvPublishedNewsText, 0, text, "a\\b\\1.txt", 4)},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Hand(c.code, c.block), 0);
        EXPECT_TRUE(StoredBars(8).empty());
        EXPECT_TRUE(StoredTicks().empty());
        EXPECT_TRUE(TextFiles().empty());
    }
}

}  // namespace
