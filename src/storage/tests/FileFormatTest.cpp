// The bytes of a .qdb file, as docs/formats/qdb.md gives them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempFolder.h"
#include "TestRecords.h"
#include "TestTable.h"
#include "storage/Crc32.h"
#include "storage/TableKind.h"

namespace stg::test {
namespace {

// Copies a whole page, so the file must reach at least to the page's end: neither iterator is
// checked. Page 3 of a file with 4096-byte pages covers bytes 12288 to 16383.
ByteString PageOf(const ByteString& file, UINT pageSize, LONG page)
{
    const auto first = file.begin() + static_cast<std::ptrdiff_t>(page) * pageSize;
    return ByteString(first, first + pageSize);
}

// Skips the header page and the free-list page, then counts in 64-byte entries. With 512-byte
// pages, entry 0 lies at byte 1024. The index is not checked against the number of keys.
struKeyEntry EntryOf(const ByteString& file, UINT pageSize, int index)
{
    return LoadAt<struKeyEntry>(file.data() + 2ull * pageSize + 64ull * index);
}

TEST(Crc32, IsZlibsReflectedCrc)
{
    // 0xCBF43926 is the standard check value of CRC-32 for these nine digits. A null buffer must
    // give 0 even with a length of 5, so the pointer may not be read.
    EXPECT_EQ(Crc32("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(Crc32("", 0), 0u);
    EXPECT_EQ(Crc32(nullptr, 5), 0u);
}

TEST(FileFormat, NewDayBarTableIsTwoPagesHoldingTheHeaderAndAnEmptyFreeList)
{
    CTempFolder folder;
    // The inner block drops the table handle before the file is read back as plain bytes.
    const std::string path = folder / "day.qdb";
    { ASSERT_TRUE(OpenTable(path, 4, 250)); }
    const ByteString file = ReadFileBytes(path);
    // Two pages of 4096: a table without keys has no directory page yet.
    ASSERT_EQ(file.size(), 8192u);

    const ByteString header = {0x46, 0x44, 0x00, 0x03, 'T', 'W', 4, 53, 0, 2, 0x00, 0x10, 64, 0,
                               250, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The expected page starts out as zeros and is compared whole, so a stray byte behind the
    // header fails the test too.
    ByteString page0(4096, 0);
    std::copy(header.begin(), header.end(), page0.begin());
    EXPECT_EQ(PageOf(file, 4096, 0), page0);

    ByteString page1(4096, 0);
    const ByteString freeList = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0xFC, 0x03, 0, 0};
    std::copy(freeList.begin(), freeList.end(), page1.begin());
    EXPECT_EQ(PageOf(file, 4096, 1), page1);
}

TEST(FileFormat, EveryKindGetsItsRecordTypeAndSizes)
{
    struct tagCase {
        BYTE kind, recordType;
        WORD pageSize, recordSize;
    };
    const tagCase cases[] = {{1, 1, 4096, 110}, {3, 2, 4096, 53}, {5, 16, 2048, 456}, {6, 0, 512, 28},
                             {7, 3, 4096, 40},  {22, 13, 512, 44}, {27, 19, 2048, 96}, {51, 99, 1024, 0},
                             {81, 20, 4096, 72}};
    CTempFolder folder;
    for (const tagCase& c : cases) {
        // Each kind gets a file of its own, so no case opens a table that another one made.
        const std::string path = folder / ("k" + std::to_string(c.kind) + ".qdb");
        { ASSERT_TRUE(OpenTable(path, c.kind)) << int(c.kind); }
        const auto header = LoadAt<struFileHeader>(ReadFileBytes(path).data());
        EXPECT_EQ(Val(header.byRecordType), c.recordType) << int(c.kind);
        EXPECT_EQ(Val(header.wPageSize), c.pageSize) << int(c.kind);
        EXPECT_EQ(Val(header.wRecordSize), c.recordSize) << int(c.kind);
        // The header and the free list take one page each whatever the page size, so a new file
        // ranges from 1024 bytes for kind 6 to 8192 for kind 3.
        EXPECT_EQ(std::filesystem::file_size(path), 2u * c.pageSize) << int(c.kind);
    }
}

TEST(FileFormat, KindsWithoutATableMakeNoTableAndLeaveAnEmptyFile)
{
    CTempFolder folder;
    // 0 and 255 are the ends of the BYTE range; 50 and 82 lie right beside 51 and 81, which do
    // have tables.
    for (const int kind : {0, 16, 19, 23, 28, 50, 53, 79, 82, 255}) {
        const std::string path = folder / ("k" + std::to_string(kind) + ".qdb");
        CTSStorage table;
        EXPECT_FALSE(table.Open(path, "TW", static_cast<BYTE>(kind), 0, false, true)) << kind;
        EXPECT_FALSE(table.IsOpen());
        // file_size throws when there is no file, so this line demands both that the refused open
        // leaves a file and that nothing was written to it.
        EXPECT_EQ(std::filesystem::file_size(path), 0u) << kind;
        EXPECT_EQ(FindTableKind(static_cast<BYTE>(kind)), nullptr);
    }
}

TEST(FileFormat, ASplitPageHoldsSeventeenRecordsWithItsHeadAndReference)
{
    CTempFolder folder;
    const std::string path = folder / "split.qdb";
    // Twenty keys from 1000 in steps of 10 end at 1190. The first 17 records fill one page, so the
    // second page starts at 1000 + 17 * 10 = 1170 and holds 3.
    const ByteString records = Records(kSplitSize, KeyRun(1000, 20, 10));
    {
        auto table = OpenTable(path, 6);
        ASSERT_EQ(WriteRecords(*table, "2330", records), EWriteResult::stored);
    }
    const ByteString file = ReadFileBytes(path);
    const struKeyEntry entry = EntryOf(file, 512, 0);
    EXPECT_STREQ(entry.szName, "2330");
    EXPECT_EQ(Val(entry.dwRecords), 20u);
    EXPECT_EQ(Val(entry.ullLastKey), 1190u);

    const ByteString index = PageOf(file, 512, entry.lIndexPage);
    const auto indexHead = LoadAt<struBatPage>(index.data());
    EXPECT_EQ(Val(indexHead.lOwner), 0);
    EXPECT_EQ(Val(indexHead.lNext), 0);
    EXPECT_EQ(Val(indexHead.wCapacity), 27);
    ASSERT_EQ(Val(indexHead.wCount), 2);
    const auto first = LoadAt<struPageRef>(index.data() + kIndexHeadSize);
    const auto second = LoadAt<struPageRef>(index.data() + kIndexHeadSize + kPageRefSize);
    // The checksum covers only the first record of the page, not the whole page. The page
    // reference and the page head carry the same value, which ties the two together.
    const DWORD crc = Crc32(records.data(), kSplitSize);
    EXPECT_EQ(Val(first.dwCrc), crc);
    EXPECT_EQ(Val(first.wCount), 17);
    EXPECT_EQ(Val(first.ullFirstKey), 1000u);
    EXPECT_EQ(Val(second.wCount), 3);
    EXPECT_EQ(Val(second.ullFirstKey), 1170u);

    ByteString page(512, 0);
    // The 36 counts every byte of the page that is not record data, the head included: 512 - 17 *
    // 28 = 36. An eighteenth record would leave only 8 bytes for the head.
    StoreAt(page.data(), struDataPageHead{0, 36, crc, 17});
    std::copy(records.begin(), records.begin() + 17 * kSplitSize, page.begin() + kDataHeadSize);
    EXPECT_EQ(PageOf(file, 512, Val(first.lPage)), page);
}

TEST(FileFormat, EntriesLieInDirectoryPagesFromPageTwo)
{
    CTempFolder folder;
    const std::string path = folder / "day.qdb";
    {
        auto table = OpenTable(path, 4);
        // A 4096-byte page holds 64 entries of 64 bytes, so 65 keys are the fewest that need a
        // second directory page. K64 then opens page 3, at byte 3 * 4096 = 12288.
        for (int i = 0; i < 65; ++i) {
            ASSERT_EQ(WriteRecords(*table, "K" + std::to_string(i), Records(kBarSize, {MinuteKey(1)})), EWriteResult::stored);
        }
    }
    const ByteString file = ReadFileBytes(path);
    EXPECT_EQ(Val(LoadAt<struFileHeader>(file.data()).dwDirPages), 2u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data() + 8192)), "K0");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data() + 12288)), "K64");
}

TEST(FileFormat, AReplacingWriteLeavesOneChangeLogEntry)
{
    CTempFolder folder;
    const std::string path = folder / "day.qdb";
    {
        auto table = OpenTable(path, 4);
        ASSERT_EQ(WriteRecords(*table, "2330", Records(kBarSize, KeyRun(MinuteKey(0), 5, 60000000))), EWriteResult::stored);
        // Both keys already exist, so this write replaces bars 1 and 2 of the five. The log must
        // end up with one entry, which also shows that the first, plain write logged nothing.
        ASSERT_EQ(WriteRecords(*table, "2330", Records(kBarSize, {MinuteKey(1), MinuteKey(2)}, 9)), EWriteResult::stored);
    }
    const ByteString file = ReadFileBytes(path);
    const struKeyEntry entry = EntryOf(file, 4096, 0);
    // Page 0 is the file header, so 0 can stand for a key without a change log.
    ASSERT_NE(Val(entry.lChangeLogPage), 0);
    const ByteString log = PageOf(file, 4096, entry.lChangeLogPage);
    const auto head = LoadAt<struChangeLogPage>(log.data());
    EXPECT_EQ(Val(head.lOwner), 0);
    EXPECT_EQ(Val(head.wCapacity), 163);
    EXPECT_EQ(Val(head.wCount), 1);
    const auto change = LoadAt<struChangeLogEntry>(log.data() + kChangeLogHeadSize);
    EXPECT_EQ(Val(change.chOp), 'R');
    EXPECT_EQ(Val(change.ullFrom), MinuteKey(1));
    EXPECT_EQ(Val(change.ullTo), MinuteKey(2));
    // The logged change carries the stamp that the key entry holds after the write, so the two
    // must be updated together.
    EXPECT_EQ(Val(change.ullStamp), Val(entry.ullStamp));
    // Everything behind the single entry must be zero up to the end of the page.
    EXPECT_EQ(ByteString(log.begin() + kChangeLogHeadSize + kChangeLogEntrySize, log.end()),
              ByteString(4096 - kChangeLogHeadSize - kChangeLogEntrySize, 0));
}

}  // namespace
}  // namespace stg::test
