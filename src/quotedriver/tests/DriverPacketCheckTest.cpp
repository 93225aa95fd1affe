/*
 * Runs hand-built and recorded byte sequences through the two static checks, one for packets
 * coming from the driver and one for commands going to it. A check answers with a text that is
 * empty for a well-formed input and otherwise names the problem. The small builders write the
 * count or length separately from the real number of bytes, so a packet can claim more than it
 * holds. Each table pairs inputs with the expected verdict, often one byte on either side of a
 * limit.
 */
#include "quotedriver/DriverPacketCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LinkTestSupport.h"
#include "quotedriver/DriverPackets.h"
#include "quotedriver/DriverRecords.h"

namespace {

using Bytes = std::vector<BYTE>;

// A first-generation data packet of a code and count, with `records` bytes after its header.
Bytes DataPacket(std::int32_t code, std::int32_t count, std::size_t records)
{
    // TestPacket puts the four-byte type in front of the given number of bytes, hence the 4 added
    // to the field offsets here.
    Bytes bytes = TestPacket(DRV_PKT_QUOTE_DATA, sizeof(tagDRV_DATA) + records);
    WriteWire(bytes.data() + 4 + offsetof(tagDRV_DATA, nCode), code);
    WriteWire(bytes.data() + 4 + offsetof(tagDRV_DATA, nCount), count);
    return bytes;
}

// Writes the kind right after the type and the count after the kind. The count is not derived from
// the size of the records, which lets a case state a false one.
Bytes V6Packet(std::int32_t kind, std::int32_t count, std::size_t records)
{
    Bytes bytes = TestPacket(DRV_PKT_V6_QUOTE, sizeof(tagV6_DATA) + records);
    WriteWire(bytes.data() + 4, kind);
    WriteWire(bytes.data() + 8, count);
    return bytes;
}

// Makes one history block whose length field says rest, followed by extra bytes. The block
// structure already contains the first four counted bytes: a length of 4 fits with no extra, 100
// with only 10 extra does not, and 3 is below the minimum.
Bytes HisBlock(std::int32_t rest, std::size_t extra)
{
    Bytes bytes = V6Packet(V6_HIS_BLOCK, 1, sizeof(tagV6_HIS_BLOCK) + extra);
    WriteWire(bytes.data() + kV6RecordsOffset + offsetof(tagV6_HIS_BLOCK, nLength), rest);
    return bytes;
}

// Overwrites everything from position at, counted from the start of the packet, with zeros or with
// the letter A. In the second case no zero is left up to the packet's end, so a text field there
// has no terminator.
Bytes Terminated(Bytes bytes, std::size_t at, bool terminate)
{
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end(), terminate ? 0 : 'A');
    return bytes;
}

// A batch of entries of the given lengths (each holding sub-type 51), with the count given.
Bytes Batch(std::int32_t count, const std::vector<std::int32_t>& lengths, std::size_t cut = 0)
{
    // The batch head structure includes the packet type that TestPacket adds by itself, so four
    // bytes are taken off to get exactly one head.
    Bytes bytes = TestPacket(DRV_PKT_BATCH, sizeof(tagDRV_BATCH_HEAD) - 4);
    WriteWire(bytes.data() + offsetof(tagDRV_BATCH_HEAD, nCount), count);
    for (std::int32_t length : lengths) {
        AppendWire(bytes, length);
        AppendWire<std::int32_t>(bytes, 51);
        // An entry's length includes its four-byte sub-type: a length of 12 adds 8 more bytes and
        // a length of 4 adds none. For a length of 3 the subtraction would give -1, so it is held
        // at zero and the entry merely states too small a length.
        bytes.resize(bytes.size() + static_cast<std::size_t>(std::max(length - 4, 0)));
    }
    // Removes bytes from the end without touching the stated lengths, which leaves the last entry
    // running past the packet.
    bytes.resize(bytes.size() - cut);
    return bytes;
}

TEST(DriverPacketCheck, TakesWellFormedPacketsAndNamesWhatIsWrongWithTheOthers)
{
    // Unknown types pass, since only known layouts can be checked. Two day bars fit in 64 bytes
    // but three do not. A count of 0x7FFFFFFF times a record size exceeds 32 bits, so the
    // comparison must not wrap into a small number. Ticks need 16 bytes of head besides their
    // records, but a count of 0 needs no head. For a text packet the count is no number of records
    // and is not compared with the size.
    const struct {
        const char* what;
        Bytes packet;
        bool good;
    } cases[] = {
        {"shorter than a type", Bytes {1, 0, 0}, false},
        {"ready", TestPacket(DRV_PKT_READY), true},
        {"an unknown type", TestPacket(999), true},
        {"reset without its label", TestPacket(DRV_PKT_STK_RESET, 19), false},
        {"reset", TestPacket(DRV_PKT_STK_RESET, 20), true},
        {"login state without its flag", TestPacket(DRV_PKT_LOGIN_STATE, 4), false},
        {"login state", TestPacket(DRV_PKT_LOGIN_STATE, 5), true},
        {"eight words short of one", TestPacket(DRV_PKT_LOGIN, 31), false},
        {"eight words", TestPacket(DRV_PKT_DOWNLOAD, 32), true},
        {"data shorter than its header", TestPacket(DRV_PKT_QUOTE_DATA, 67), false},
        {"day bars that fit", DataPacket(DRV_CODE_DAY, 2, 64), true},
        {"day bars one short", DataPacket(DRV_CODE_DAY, 3, 64), false},
        {"a negative count", DataPacket(DRV_CODE_MIN1, -1, 64), false},
        {"a count that would wrap", DataPacket(DRV_CODE_SPLIT, 0x7FFFFFFF, 80), false},
        {"text, counted its own way", DataPacket(1, 1000, 0), true},
        {"inline information items", DataPacket(DRV_CODE_INFO_FIRST, 2, 560), true},
        {"V6 shorter than its header", TestPacket(DRV_PKT_V6_QUOTE, 11), false},
        {"one quote", V6Packet(V6_QUOTES, 1, sizeof(tagV6_REPORT)), true},
        {"two quotes in the room of one", V6Packet(V6_QUOTES, 2, sizeof(tagV6_REPORT)), false},
        {"a huge count", V6Packet(V6_STK_LIST, 0x7FFFFFFF, 86), false},
        {"a negative V6 count", V6Packet(V6_SYNC_LIST, -5, 0), false},
        {"ticks with their head", V6Packet(V6_TICKS, 1, 16 + sizeof(tagV6_TICK)), true},
        {"ticks without room for the head", V6Packet(V6_TICKS, 1, sizeof(tagV6_TICK)), false},
        {"no ticks", V6Packet(V6_TICKS2, 0, 0), true},
        {"a history block", HisBlock(4, 0), true},
        {"a history block longer than the packet", HisBlock(100, 10), false},
        {"a history block length below its value", HisBlock(3, 0), false},
        {"a terminated request-done code", Terminated(V6Packet(V6_REQUEST_DONE, 1, 17), kV6RecordsOffset + 4, true), true},
        {"an unterminated request-done code", Terminated(V6Packet(V6_REQUEST_DONE, 1, 17), kV6RecordsOffset, false), false},
        {"an unterminated market code", Terminated(V6Packet(V6_MARKET_RESET, 1, 8), kV6RecordsOffset, false), false},
        {"an order statistics record", V6Packet(V6_ENTRUST_STAT, 1, 56), true},
        {"an order statistics record cut short", V6Packet(V6_ENTRUST_STAT, 1, 55), false},
        {"a batch of two entries", Batch(2, {4, 12}), true},
        {"a batch entry running past the packet", Batch(2, {4, 12}, 1), false},
        {"a batch entry shorter than its sub-type", Batch(1, {3}), false},
        {"a batch announcing more entries than it holds", Batch(3, {4, 12}), false},
        {"a batch with a negative count", Batch(-1, {}), false},
    };
    for (const auto& c : cases) {
        // The size passed is the real one of the bytes, so the check can rely on it and distrust
        // the counts inside. The problem text is printed when the verdict differs.
        const std::string problem = CDriverPacketCheck::CheckPacket(c.packet.data(), static_cast<int>(c.packet.size()));
        EXPECT_EQ(problem.empty(), c.good) << c.what << ": " << problem;
    }
    // A null pointer with length 0 must give a problem text too, without being read.
    EXPECT_FALSE(CDriverPacketCheck::CheckPacket(nullptr, 0).empty());
}

TEST(DriverPacketCheck, CommandsAreCheckedAgainstTheirLayouts)
{
    // The good market table is a fixture; the bad ones are copies with one word changed, at 4 the
    // size and at 8 the count, so each can fail for that reason only.
    Bytes markets = LoadFixture("command-102.hex");
    Bytes wrongSize = markets;
    WriteWire<std::int32_t>(wrongSize.data() + 4, 283 * 2 + 8);
    Bytes hugeCount = markets;
    WriteWire<std::int32_t>(hugeCount.data() + 8, 0x7FFFFFFF);
    Bytes edition = LoadFixture("command-109.hex");
    // The length field agrees with the 81 bytes asked for, one more than the 80 allowed, so the
    // limit itself is tested.
    Bytes longEdition = TestPacket(DRV_CMD_EDITION, 8 + 81);
    WriteWire<std::int32_t>(longEdition.data() + 4, 81);
    Bytes packages = TestPacket(DRV_CMD_PACKAGES_WANTED, 4 + 24);
    // The count of this command stands high byte first, so its last byte, at position 7, makes it
    // 2. The 24 bytes behind it are two packages of 12, and the cut case below removes one of them
    // while the count still says 2.
    packages[7] = 2;
    // The sizes mark the limits: a request frame needs 12 bytes after its number, so 11 fail. The
    // edition case drops the final byte of a good command, which leaves its length one too large.
    const struct {
        const char* what;
        Bytes command;
        bool good;
    } cases[] = {
        {"shorter than a number", Bytes {2, 0}, false},
        {"start", TestPacket(DRV_CMD_START), true},
        {"the client block", LoadFixture("command-101.hex"), true},
        {"the client block cut short", TestPacket(DRV_CMD_CLIENT, 183), false},
        {"the market table", markets, true},
        {"a market table of the wrong size", wrongSize, false},
        {"a market count the command cannot hold", hugeCount, false},
        {"the folders", LoadFixture("command-103.hex"), true},
        {"the edition", edition, true},
        {"an edition longer than 80 bytes", longEdition, false},
        {"an edition whose length disagrees", Bytes(edition.begin(), edition.end() - 1), false},
        {"a request frame", TestPacket(DRV_CMD_REQUEST, 12), true},
        {"a request shorter than its frame", TestPacket(DRV_CMD_RESEND_REQUEST, 11), false},
        {"a text request", TestPacket(DRV_CMD_TEXT_REQUEST, 52), true},
        {"a quote registration cut short", TestPacket(DRV_CMD_QUOTE_REGISTRATION, 20), false},
        {"two packages wanted", packages, true},
        {"packages wanted cut short", Bytes(packages.begin(), packages.end() - 12), false},
        {"a back-fill start", TestPacket(DRV_CMD_BACKFILL_FROM, 11), true},
    };
    for (const auto& c : cases) {
        const std::string problem = CDriverPacketCheck::CheckCommand(c.command.data(), static_cast<int>(c.command.size()));
        EXPECT_EQ(problem.empty(), c.good) << c.what << ": " << problem;
    }
}

}  // namespace
