/*
 * Runs WriteBlockRecords, ReadBlockRecords and ReadHisEntry against a small block file built by
 * hand, with 4-byte integer records. A block holds 4000 records, and an entry lists its blocks in
 * a table of 16-bit numbers. The fixture keeps the header and that table in memory and passes them
 * to the calls, so the tests can compare memory, return value and the bytes on disk. A write has
 * to come first: it assigns the blocks through which later reads find the records.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <vector>

#include "HisTestSupport.h"
#include "foundation/DiskIO.h"
#include "history/BlockRecords.h"

namespace {

constexpr int kEntry = kHisHeadSize;  // the first entry

// A block file of one entry: the header as created, the entry, no data yet.
class BlockFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        head = MakeHisFileHead(-35);
        head.nCapacity = 1;
        // The data starts right after the single entry, so record r of block b lies at nDataOffset
        // + (b x 4000 + r) x 4, the sum the raw reads below rely on.
        head.nDataOffset = kHisHeadSize + kHisEntrySize;
        std::string bytes(reinterpret_cast<const char*>(&head), sizeof head);
        const HisEntryBytes entry = MakeHisEntry("2330");
        bytes.append(reinterpret_cast<const char*>(entry.data()), entry.size());
        WriteAll(path, bytes);
        ASSERT_TRUE(io.Open(false, false));
        blocks.assign(kHisBlocksPerEntry, kNoBlock);
    }

    std::vector<int> Records(int first, int n)
    {
        std::vector<int> r(static_cast<size_t>(n));
        std::iota(r.begin(), r.end(), first);
        return r;
    }
    int Write(const std::vector<int>& data, int oldCount, int start, int newTotal, bool append = false)
    {
        return WriteBlockRecords(io, head, kEntry, blocks.data(), data.data(), 4, oldCount, start, newTotal,
                                 static_cast<int>(data.size()), append);
    }
    // Takes the counter at byte 24 from the file rather than from head, so it shows what a write
    // left on disk.
    WORD NextFree()
    {
        WORD next = 0;
        io.Read(&next, 24, 2);
        return next;
    }
    int StoredCount()
    {
        // Starting at -1 keeps a read that sets nothing from looking like an empty entry.
        int count = -1;
        std::vector<WORD> stored;
        EXPECT_TRUE(ReadHisEntry(io, head, kEntry, &count, &stored));
        EXPECT_EQ(stored, blocks);
        return count;
    }

    CTempFolder dir;
    std::string path = dir / "DAY.HQD";
    CDiskIO io{path, false, false};
    tagHISFILE_HEAD head{};
    std::vector<WORD> blocks;
};

}  // namespace

TEST_F(BlockFile, WriteAcrossBlockBoundaryAssignsOneBlock)
{
    ASSERT_EQ(Write(Records(0, 3998), 0, 0, 3998), 3998);
    EXPECT_EQ(blocks[0], 0);
    ASSERT_EQ(Write(Records(3998, 10), 3998, 3998, 4008), 10);
    EXPECT_EQ(blocks[1], 1);
    EXPECT_EQ(blocks[2], kNoBlock);
    EXPECT_EQ(NextFree(), 2);
    EXPECT_EQ(StoredCount(), 4008);
    // Two records close block 0, eight open block 1.
    int v = 0;
    io.Read(&v, static_cast<ULONGLONG>(head.nDataOffset) + 3999 * 4, 4);
    EXPECT_EQ(v, 3999);
    io.Read(&v, static_cast<ULONGLONG>(head.nDataOffset) + 4000 * 4 + 7 * 4, 4);
    EXPECT_EQ(v, 4007);
    std::vector<int> last(5);
    EXPECT_EQ(ReadBlockRecords(io, head, blocks.data(), last.data(), 4, 4008, 5, -1), 5);
    EXPECT_EQ(last, Records(4003, 5));
}

TEST_F(BlockFile, ReadsTheLastRecordsAcrossTheBoundary)
{
    // Records 3997 to 3999 end block 0 and 4000 to 4001 open block 1, so one read of five has to
    // join two blocks.
    ASSERT_EQ(Write(Records(0, 4002), 0, 0, 4002), 4002);
    std::vector<int> last(5);
    EXPECT_EQ(ReadBlockRecords(io, head, blocks.data(), last.data(), 4, 4002, 5, -1), 5);
    EXPECT_EQ(last, Records(3997, 5));
    std::vector<int> all(4002);
    EXPECT_EQ(ReadBlockRecords(io, head, blocks.data(), all.data(), 4, 4002, 4002, 0), 4002);
    EXPECT_EQ(all, Records(0, 4002));
}

TEST_F(BlockFile, CountPastTheAssignedBlocksShrinksToThem)
{
    ASSERT_EQ(Write(Records(0, 8000), 0, 0, 8000), 8000);
    // The entry claims 8500 records, but only blocks 0 and 1 exist: 8000 are kept and the
    // append takes one new block.
    ASSERT_EQ(Write(Records(8000, 3), 8500, 8000, 8003, true), 3);
    EXPECT_EQ(blocks[2], 2);
    std::vector<int> all(8003);
    EXPECT_EQ(ReadBlockRecords(io, head, blocks.data(), all.data(), 4, 8003, 8003, 0), 8003);
    EXPECT_EQ(all, Records(0, 8003));
}

TEST_F(BlockFile, EmptiedEntryReusesItsBlocks)
{
    ASSERT_EQ(Write(Records(0, 4001), 0, 0, 4001), 4001);
    // Zero is also what a refused write returns; the stored count below tells the two apart.
    EXPECT_EQ(Write({}, 4001, 0, 0), 0);
    EXPECT_EQ(StoredCount(), 0);
    EXPECT_EQ(blocks[1], 1);
    ASSERT_EQ(Write(Records(100, 4001), 0, 0, 4001), 4001);
    EXPECT_EQ(NextFree(), 2);
    EXPECT_EQ(blocks[2], kNoBlock);
}

TEST_F(BlockFile, RefusesWhatCannotFit)
{
    // More than B x R records.
    EXPECT_EQ(Write(Records(0, 1), 0, 0, kHisBlocksPerEntry * kHisRecordsPerBlock + 1), 0);
    // The 16-bit counter would have to hand out 0xFFFF.
    const WORD nearEnd = 0xFFFE;
    ASSERT_TRUE(io.Write(&nearEnd, 24, 2));
    // 4001 records need two blocks, but only 0xFFFE is left, so the whole write is refused and
    // neither counter nor entry changes.
    EXPECT_EQ(Write(Records(0, 4001), 0, 0, 4001), 0);
    EXPECT_EQ(NextFree(), 0xFFFE);
    EXPECT_EQ(StoredCount(), 0);
    ASSERT_EQ(Write(Records(0, 10), 0, 0, 10), 10);
    EXPECT_EQ(NextFree(), 0xFFFF);
    // 10 + 4000 records would need a second block; the 3990 that still fit in the first are not
    // taken either.
    EXPECT_EQ(Write(Records(10, 4000), 10, 10, 4010), 0);
}

TEST_F(BlockFile, StoredCountIsClampedToTheEntry)
{
    const int huge = 0x7FFFFFF0;
    // Byte 16 of the entry holds its record count; unclamped, this value times a record size would
    // overflow an int.
    ASSERT_TRUE(io.Write(&huge, kEntry + 16, 4));
    int count = 0;
    std::vector<WORD> stored;
    ASSERT_TRUE(ReadHisEntry(io, head, kEntry, &count, &stored));
    EXPECT_EQ(count, kHisBlocksPerEntry * kHisRecordsPerBlock);
}
