#include "DriverPacketWriter.h"

#include <gtest/gtest.h>

#include "PackedValue.h"

#include "quotedriver/DriverPacketCheck.h"

namespace {

bool Sound(const PacketBytes& packet)
{
    return CDriverPacketCheck::CheckPacket(packet.data(), static_cast<int>(packet.size())).empty();
}

TEST(DriverPacketWriter, FramesPacketsThatTheLinksCheckTakes)
{
    const PacketBytes ready = CDriverPacketWriter::Ready();
    EXPECT_EQ(ready, (PacketBytes {1, 0, 0, 0}));
    const PacketBytes login = CDriverPacketWriter::EightWords(DRV_PKT_LOGIN, 1);
    ASSERT_EQ(login.size(), 36u);
    EXPECT_EQ(DecodeEightWords(login.data() + 4), 1);

    const std::vector<tagV6_REPORT> reports(3);
    const PacketBytes quotes = CDriverPacketWriter::V6Records(V6_QUOTES, reports);
    EXPECT_TRUE(Sound(quotes));
    EXPECT_EQ(quotes.size(), 16 + 3 * sizeof(tagV6_REPORT));
    EXPECT_EQ(ReadWire<std::int32_t>(quotes.data()), DRV_PKT_V6_QUOTE);
    EXPECT_EQ(ReadWire<std::int32_t>(quotes.data() + 4), V6_QUOTES);
    EXPECT_EQ(ReadWire<std::int32_t>(quotes.data() + 8), 3);

    const PacketBytes ticks = CDriverPacketWriter::V6Ticks("TW", "2330", std::vector<tagV6_TICK>(2));
    EXPECT_TRUE(Sound(ticks));
    EXPECT_EQ(ticks.size(), 16 + 16 + 2 * sizeof(tagV6_TICK));
    EXPECT_STREQ(reinterpret_cast<const char*>(ticks.data() + 16), "TW");
    EXPECT_STREQ(reinterpret_cast<const char*>(ticks.data() + 19), "2330");

    const PacketBytes done = CDriverPacketWriter::V6RequestDone("TW", DRV_FILE_DAY, "2330");
    EXPECT_TRUE(Sound(done));
    EXPECT_EQ(done.size(), 16 + sizeof(tagV6_REQUEST_DONE));
    EXPECT_EQ(ReadWire<std::int32_t>(done.data() + 4), V6_REQUEST_DONE);
    EXPECT_STREQ(reinterpret_cast<const char*>(done.data() + 16), "TW");
    EXPECT_EQ(done[16 + 3], DRV_FILE_DAY);
    EXPECT_STREQ(reinterpret_cast<const char*>(done.data() + 20), "2330");
}

TEST(DriverPacketWriter, BarPacketsCountTheRunHeadsAmongTheirRecords)
{
    const PacketBytes bars =
        CDriverPacketWriter::Bars(DRV_CODE_DAY, {{"TW", "2330", std::vector<tagHISDATA>(5)}, {"TO", "6488", {}}});
    EXPECT_TRUE(Sound(bars));
    ASSERT_EQ(bars.size(), kDrvDataRecordsOffset + 7 * 32);
    EXPECT_EQ(ReadWire<std::int32_t>(bars.data()), DRV_PKT_QUOTE_DATA);
    EXPECT_EQ(ReadWire<std::int32_t>(bars.data() + 4), DRV_CODE_DAY);
    EXPECT_EQ(ReadWire<std::int32_t>(bars.data() + 36), 7);
    const auto first = ReadWire<tagDRV_RUN_HEAD>(bars.data() + kDrvDataRecordsOffset);
    EXPECT_EQ(Val(first.nMarker), -1);
    EXPECT_EQ(std::string(first.szMarket, 2), "TW");
    EXPECT_STREQ(first.szCode, "2330");
    const auto second = ReadWire<tagDRV_RUN_HEAD>(bars.data() + kDrvDataRecordsOffset + 6 * 32);
    EXPECT_STREQ(second.szCode, "6488");
}

}  // namespace
