/*
 * Checks the bytes that CDriverCommands builds for the driver, without needing a connection. Whole
 * commands and request records are compared with fixture files; the later tests read single fields
 * at fixed offsets or look at lengths alone. The builders hand back a byte vector, and an empty
 * one means that the input was refused.
 */
#include "quotedriver/DriverCommands.h"

#include <gtest/gtest.h>

#include <cstring>

#include "LinkTestSupport.h"

namespace {

// Sets one field and leaves the others as default construction gives them, so the command-101
// fixtures can depend on those defaults too.
tagDRV_HELLO_INFO HelloInfo()
{
    tagDRV_HELLO_INFO info;
    info.strEditionSubName = "專業版";
    return info;
}

// Copies the record's memory as it stands, padding included, so T must be trivially copyable and
// laid out exactly as in the fixture.
template <class T>
std::vector<BYTE> BytesOf(const T& record)
{
    const auto* bytes = reinterpret_cast<const BYTE*>(&record);
    return std::vector<BYTE>(bytes, bytes + sizeof record);
}

TEST(DriverCommands, HelloCommandsMatchTheirFixtures)
{
    const std::vector<CDriverStore::tagMARKET_ROW> markets = {
        {"TW", "台灣上市", "股票,1000,TWD,2,5,10,10;"},
        {"TF", "台灣期貨", "期貨,1,TWD,0,7,10,10;"},
    };
    const struct {
        const char* fixture;
        DriverBytes built;
    } cases[] = {
        {"command-109.hex", CDriverCommands::Edition("專業版")},
        {"command-109-empty.hex", CDriverCommands::Edition("")},
        {"command-101.hex", CDriverCommands::Client(HelloInfo(), true)},
        {"command-101-unclean.hex", CDriverCommands::Client(HelloInfo(), false)},
        {"command-102.hex", CDriverCommands::Markets(markets)},
        {"command-103.hex", CDriverCommands::Folders("C:\\Lanwisp\\StkInfo", "C:\\Lanwisp\\News\\")},
        {"command-2.hex", CDriverCommands::Bare(DRV_CMD_START)},
    };
    for (const auto& c : cases) {
        const std::vector<BYTE> expected = LoadFixture(c.fixture);
        // An empty fixture would equal an empty result, so it is ruled out before the comparison.
        ASSERT_FALSE(expected.empty()) << c.fixture;
        EXPECT_EQ(c.built, expected) << c.fixture;
    }
    EXPECT_EQ(CDriverCommands::Edition("").size(), 12u);
    EXPECT_EQ(CDriverCommands::Client(HelloInfo(), true).size(), 188u);
    // Each market row takes 283 bytes on top of a fixed 13: two rows give 579, and no rows still
    // give a command of 13.
    EXPECT_EQ(CDriverCommands::Markets(markets).size(), 283u * 2 + 13);
    EXPECT_EQ(CDriverCommands::Markets({}).size(), 13u);
}

TEST(DriverCommands, RequestRecordsMatchTheirFixtures)
{
    // All bytes of the two 64-bit values differ, so swapped fields or a wrong byte order cannot
    // match the fixture.
    EXPECT_EQ(BytesOf(CDriverCommands::ShortRecord("TW", "2330", 4, 0x0102030405060708, 0x1112131415161718)),
              LoadFixture("request-36.hex"));
    EXPECT_EQ(BytesOf(CDriverCommands::LongRecord("TW", "2330", "2317", 9, 20240102, 20241231)),
              LoadFixture("request-49.hex"));
    EXPECT_EQ(BytesOf(CDriverCommands::LabelRecord(kDrvLabelRequestTag, "TW2330", 20241231)),
              LoadFixture("request-44.hex"));
}

TEST(DriverCommands, RequestFramesCarryTheKindTheExtraThePayloadAndFourZeroBytes)
{
    const tagDRV_REQUEST record = CDriverCommands::ShortRecord("TW", "2330", 4, 1, 2);
    const DriverBytes frame = CDriverCommands::Request(DRV_CMD_REQUEST, 4, &record, sizeof record, 0);
    ASSERT_EQ(frame.size(), 16 + sizeof record);
    EXPECT_EQ(ReadWire<std::int32_t>(frame.data()), DRV_CMD_REQUEST);
    EXPECT_EQ(ReadWire<std::int32_t>(frame.data() + 4), 4);
    EXPECT_EQ(ReadWire<std::int32_t>(frame.data() + 8), 0);
    EXPECT_EQ(std::memcmp(frame.data() + 12, &record, sizeof record), 0);
    EXPECT_EQ(ReadWire<std::int32_t>(frame.data() + 12 + sizeof record), 0);
    EXPECT_EQ(CDriverCommands::Request(DRV_CMD_REQUEST, 12, nullptr, 0, 0).size(), 16u);
    // A null payload is accepted with length 0, as above (12 + 0 + 4 = 16), but with a length of 8
    // nothing is built.
    EXPECT_TRUE(CDriverCommands::Request(DRV_CMD_REQUEST, 4, nullptr, 8, 0).empty());
}

TEST(DriverCommands, TextsAreCutAtACharacterBoundaryOfTheirFields)
{
    std::string name;
    for (int i = 0; i < 41; ++i)
        name += "台";  // 82 bytes in code page 950
    const DriverBytes edition = CDriverCommands::Edition(name);
    // Forty two-byte characters are kept and the 41st is dropped whole; 12 + 80 gives the 92
    // below.
    EXPECT_EQ(ReadWire<std::int32_t>(edition.data() + 4), 80);
    EXPECT_EQ(edition.size(), 92u);
    const DriverBytes registration = CDriverCommands::QuoteRegistration("TW12345678901234", -1, 7);
    ASSERT_EQ(registration.size(), sizeof(tagDRV_QUOTE_REGISTRATION));
    // Eleven characters and their terminator fill the 12 bytes from offset 4 up to the next field
    // at 16. Without the terminator this read would run on into that field.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(registration.data() + 4)), "TW123456789");
    EXPECT_EQ(ReadWire<std::int32_t>(registration.data() + 16), -1);
    EXPECT_EQ(ReadWire<std::int32_t>(registration.data() + 24), 7);
}

TEST(DriverCommands, BodiesOfAnotherLengthThanTheirLayoutBuildNothing)
{
    BYTE packages[28] = {'T', 'W', 0, 2};
    // A body of the right length gains four bytes: 28 gives 32 here, and 11 gives 15 below.
    EXPECT_EQ(CDriverCommands::PackagesWanted(packages, 28).size(), 32u);
    EXPECT_TRUE(CDriverCommands::PackagesWanted(packages, 20).empty());
    EXPECT_TRUE(CDriverCommands::PackagesWanted(packages, 3).empty());
    BYTE backfill[11] = {'T', 'W', 0};
    EXPECT_EQ(CDriverCommands::Backfill(DRV_CMD_BACKFILL_FROM, backfill, 11).size(), 15u);
    EXPECT_TRUE(CDriverCommands::Backfill(DRV_CMD_BACKFILL_POLL, backfill, 10).empty());
}

}  // namespace
