/*
 * Checks the packets the driver builds against the byte layout the receiving side reads. Small
 * packets are compared byte for byte, larger ones by size and by fields read back at fixed
 * offsets, and most also pass through the link's own packet check. The history block goes
 * furthest: it is applied to a real table on disk and read back.
 */
#include "DriverPacketWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>

#include "PackedValue.h"

#include "history/HisFileSet.h"
#include "quotedriver/DriverPacketCheck.h"
#include "storage/Storage.h"

namespace {

// The check answers with a text that is empty when it finds nothing wrong.
bool Sound(const PacketBytes& packet)
{
    return CDriverPacketCheck::CheckPacket(packet.data(), static_cast<int>(packet.size())).empty();
}

TEST(DriverPacketWriter, FramesPacketsThatTheLinksCheckTakes)
{
    const PacketBytes ready = CDriverPacketWriter::Ready();
    EXPECT_EQ(ready, (PacketBytes {1, 0, 0, 0}));
    const PacketBytes login = CDriverPacketWriter::EightWords(DRV_PKT_LOGIN, 1);
    // Four bytes of packet type and eight words of four bytes: 4 + 32 = 36.
    ASSERT_EQ(login.size(), 36u);
    EXPECT_EQ(DecodeEightWords(login.data() + 4), 1);
    // The type is little-endian: 45 + 1 * 256 = 301. The name's field is filled up with zeros, so
    // the packet has 29 bytes whatever the name's length.
    PacketBytes user = {45, 1, 0, 0, 'd', 'e', 'm', 'o'};
    user.resize(4 + 25, 0);
    EXPECT_EQ(CDriverPacketWriter::LoginUser("demo"), user) << "301, the name in its 25 bytes";
    EXPECT_TRUE(Sound(user));

    const std::vector<tagV6_REPORT> reports(3);
    const PacketBytes quotes = CDriverPacketWriter::V6Records(V6_QUOTES, reports);
    EXPECT_TRUE(Sound(quotes));
    EXPECT_EQ(quotes.size(), 16 + 3 * sizeof(tagV6_REPORT));
    EXPECT_EQ(ReadWire<std::int32_t>(quotes.data()), DRV_PKT_V6_QUOTE);
    EXPECT_EQ(ReadWire<std::int32_t>(quotes.data() + 4), V6_QUOTES);
    EXPECT_EQ(ReadWire<std::int32_t>(quotes.data() + 8), 3);

    const PacketBytes ticks = CDriverPacketWriter::V6Ticks("TW", "2330", std::vector<tagV6_TICK>(2));
    EXPECT_TRUE(Sound(ticks));
    // The first 16 bytes are the packet's head, the next 16 name the security. The market takes
    // three of those with its closing zero, which puts the code at 16 + 3 = 19.
    EXPECT_EQ(ticks.size(), 16 + 16 + 2 * sizeof(tagV6_TICK));
    EXPECT_STREQ(reinterpret_cast<const char*>(ticks.data() + 16), "TW");
    EXPECT_STREQ(reinterpret_cast<const char*>(ticks.data() + 19), "2330");

    const PacketBytes done = CDriverPacketWriter::V6RequestDone("TW", DRV_FILE_DAY, "2330");
    EXPECT_TRUE(Sound(done));
    EXPECT_EQ(done.size(), 16 + sizeof(tagV6_REQUEST_DONE));
    EXPECT_EQ(ReadWire<std::int32_t>(done.data() + 4), V6_REQUEST_DONE);
    EXPECT_STREQ(reinterpret_cast<const char*>(done.data() + 16), "TW");
    // The file kind fills the single byte between the market's closing zero and the code at offset
    // 20.
    EXPECT_EQ(done[16 + 3], DRV_FILE_DAY);
    EXPECT_STREQ(reinterpret_cast<const char*>(done.data() + 20), "2330");
}

// A batch of one finished tick back-fill a market: entry length, sub-type, the 12-byte head.
TEST(DriverPacketWriter, ABackfillDoneBatchHoldsOneFinishedEntryAMarket)
{
    const PacketBytes batch = CDriverPacketWriter::BackfillDone({"TW", "TO"});
    EXPECT_TRUE(Sound(batch));
    // The type is 0x34 + 0x01 * 256 = 308, and the 2 at offset 8 counts the markets.
    PacketBytes expected {0x34, 0x01, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 16, 0, 0, 0};
    for (const char* market : {"TW", "TO"}) {
        // The entry's length of 16 covers the sub-type's 4 bytes and the 12 after it but not
        // itself, so an entry takes 20 bytes.
        const PacketBytes entry {16, 0, 0, 0, 54, 0, 0, 0, BYTE(market[0]), BYTE(market[1]), 0, 0xE8, 0x03, 0, 0, 0, 0, 0, 0, 0};
        expected.insert(expected.end(), entry.begin(), entry.end());
    }
    EXPECT_EQ(batch, expected);
}

TEST(DriverPacketWriter, BarPacketsCountTheRunHeadsAmongTheirRecords)
{
    const PacketBytes bars =
        CDriverPacketWriter::Bars(DRV_CODE_DAY, {{"TW", "2330", std::vector<tagHISDATA>(5)}, {"TO", "6488", {}}});
    EXPECT_TRUE(Sound(bars));
    // One head and five bars, then a head alone: 6 + 1 = 7 records of 32 bytes. A run without bars
    // still sends its head.
    ASSERT_EQ(bars.size(), kDrvDataRecordsOffset + 7 * 32);
    EXPECT_EQ(ReadWire<std::int32_t>(bars.data()), DRV_PKT_QUOTE_DATA);
    EXPECT_EQ(ReadWire<std::int32_t>(bars.data() + 4), DRV_CODE_DAY);
    EXPECT_EQ(ReadWire<std::int32_t>(bars.data() + 36), 7);
    const auto first = ReadWire<tagDRV_RUN_HEAD>(bars.data() + kDrvDataRecordsOffset);
    EXPECT_EQ(Val(first.nMarker), -1);
    // Read by length, so the comparison does not depend on a closing zero.
    EXPECT_EQ(std::string(first.szMarket, 2), "TW");
    EXPECT_STREQ(first.szCode, "2330");
    // The second head follows the first run's six records, at index 6.
    const auto second = ReadWire<tagDRV_RUN_HEAD>(bars.data() + kDrvDataRecordsOffset + 6 * 32);
    EXPECT_STREQ(second.szCode, "6488");
}

TEST(DriverPacketWriter, AStoredHistoryBlockIsOneAdditionADayTableTakes)
{
    std::vector<stg::struKLINE> records(3);
    for (std::size_t i = 0; i < records.size(); ++i) {
        // The keys rise from 1000 to 1002; the last is also passed to V6HisBlock() below and comes
        // back as nFirst.
        records[i].key = 1000 + static_cast<LONGLONG>(i);
        records[i].format = 2;
        records[i].close = 60000 + static_cast<LONG>(i);
    }
    const PacketBytes block = CDriverPacketWriter::V6HisBlock(DRV_FILE_DAY, "TW", "2330", records, 1002, 777, 1);
    EXPECT_TRUE(Sound(block));
    // The ten bytes between block head and records belong to the batch, which is handed to the
    // table from the end of the block head on.
    ASSERT_EQ(block.size(), kV6RecordsOffset + sizeof(tagV6_HIS_BLOCK) + 10 + 3 * sizeof(stg::struKLINE));
    EXPECT_EQ(ReadWire<std::int32_t>(block.data() + 4), V6_HIS_BLOCK);
    const auto head = ReadWire<tagV6_HIS_BLOCK>(block.data() + kV6RecordsOffset);
    EXPECT_EQ(head.nFileKind, DRV_FILE_DAY);
    EXPECT_STREQ(head.szMarket, "TW");
    EXPECT_STREQ(head.szCode, "2330");
    EXPECT_EQ(Val(head.nFirst), 1002);
    EXPECT_EQ(Val(head.nSecond), 777);
    EXPECT_EQ(Val(head.nValue), 1);

    // The batch as the link applies it.
    std::random_device random;
    // The random suffix keeps test runs at the same time out of each other's folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("lwdriver-block-" + std::to_string(random()));
    std::filesystem::create_directories(folder);
    {
        // Declared in an inner scope so that the tables are destroyed before their folder is
        // removed.
        HisStorageMap tables;
        ASSERT_TRUE(OpenMarketStorage(tables, "TW", folder.string(), DRV_FILE_DAY));
        stg::CStorage& table = *tables[DRV_FILE_DAY];
        const BYTE* batch = block.data() + kV6RecordsOffset + sizeof(tagV6_HIS_BLOCK);
        // nLength counts four bytes more than the batch itself.
        ASSERT_EQ(table.ApplyChanges("2330", static_cast<DWORD>(head.nValue), static_cast<ULONGLONG>(head.nSecond), batch,
                                     static_cast<DWORD>(head.nLength - 4), true),
                  stg::EWriteResult::stored);
        stg::ByteString stored;
        ASSERT_TRUE(table.ReadRange("2330", stored, 0, stg::kAllKeys));
        // Has to hold before the comparison below, which reads that many bytes from both sides.
        ASSERT_EQ(stored.size(), 3 * sizeof(stg::struKLINE));
        EXPECT_EQ(std::memcmp(stored.data(), records.data(), stored.size()), 0);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
