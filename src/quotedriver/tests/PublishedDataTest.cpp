// Blocks of the published driver interface from the internet quote client: quote records,
// written here at their documented offsets, update their securities; nothing else is kept.
#include <gtest/gtest.h>

#include <cstring>
#include <tuple>
#include <vector>

#include "FakeDriverLink.h"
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

}  // namespace
