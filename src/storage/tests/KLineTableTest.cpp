// A day-bar table (kind 4) stores its pages through the bar codec: they read back, pass the page
// checks and take a fraction of the room of plain records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "TempFolder.h"
#include "TestRecords.h"
#include "TestTable.h"
#include "storage/Crc32.h"
#include "storage/compress/KLineCompress.h"
#include "storage/compress/StgRecords.h"

namespace stg::test {
namespace {

constexpr UINT kPage = 4096;

ByteString Bars(size_t count)
{
    // The fixed seed gives the same bars in every run, so the page count checked later does not
    // vary.
    std::mt19937_64 random(7);
    ByteString out;
    ULONGLONG key = MinuteKey(0);
    LONG price = 5000;
    for (size_t i = 0; i < count; ++i) {
        struKLINE bar{};
        // Every 270th gap is 1110 minutes instead of one, too wide for the one-byte key form, so
        // pages also contain whole keys.
        key += (i % 270 == 269 ? 1110 : 1) * 60000000ull;
        bar.key = LONGLONG(key);
        // The rare format 7 here and extra2 below keep the blocks from holding only the most
        // compact kind of bar.
        bar.format = i % 1000 == 999 ? 7 : 2;
        bar.low = price - LONG(random() % 10);
        bar.high = price + LONG(random() % 10);
        // The span is at least 1, even when high equals low, so the remainder is defined and open
        // and close stay within low to high.
        bar.open = bar.low + LONG(random() % (bar.high - bar.low + 1));
        bar.close = bar.low + LONG(random() % (bar.high - bar.low + 1));
        bar.volume = LONGLONG(random() % 500);
        bar.amount = bar.volume * bar.close * 10;
        bar.count = LONG(random() % 100);
        if (i % 500 == 0) bar.extra2 = 12345;
        price = bar.close;
        const size_t at = out.size();
        out.resize(at + sizeof bar);
        std::memcpy(out.data() + at, &bar, sizeof bar);
    }
    return out;
}

// Every data page of the first key, checked as a reader checks it, apart from the engine: owner,
// count and CRC of the first record agree with the page reference, the block decodes to exactly the
// page's records and starts with its first key. Returns the number of records checked.
size_t CheckBarPages(const ByteString& file, const ByteString& records)
{
    const auto entry = LoadAt<struKeyEntry>(file.data() + 2 * kPage);
    const CKLineCompress codec;
    size_t checked = 0;
    // Index pages are chained through lNext, and 0 ends the chain. The references are in record
    // order, so checked is also the position of the next expected record.
    for (LONG index = entry.lIndexPage; index != 0;) {
        const BYTE* indexPage = file.data() + size_t(index) * kPage;
        const auto head = LoadAt<struBatPage>(indexPage);
        // This function returns a value, so it can use only EXPECT; the ASSERT macros need a void
        // function. A failed check is recorded and the walk goes on.
        EXPECT_EQ(LONG(head.lOwner), 0);
        for (UINT i = 0; i < head.wCount; ++i) {
            const auto ref = LoadAt<struPageRef>(indexPage + kIndexHeadSize + i * kPageRefSize);
            const BYTE* page = file.data() + size_t(ref.lPage) * kPage;
            const auto data = LoadAt<struDataPageHead>(page);
            const BYTE* expected = records.data() + checked * kBarSize;
            EXPECT_EQ(LONG(data.lOwner), 0);
            EXPECT_EQ(WORD(data.wCount), WORD(ref.wCount));
            EXPECT_EQ(DWORD(data.dwCrc), DWORD(ref.dwCrc));
            EXPECT_EQ(DWORD(data.dwCrc), Crc32(expected, kBarSize));
            // wUnused includes the page head, so what remains is exactly the length of the block.
            const UINT payload = kPage - data.wUnused;
            ByteString decoded(ref.wCount * kBarSize);
            UINT length = UINT(decoded.size());
            INT reserved = 0;
            // A return value equal to payload means the whole block was read, since a damaged or
            // cut block stops short of it.
            EXPECT_EQ(codec.DecompressBlock(page + kDataHeadSize, payload, decoded.data(), length, reserved),
                      INT(payload));
            EXPECT_EQ(reserved, 0);
            EXPECT_EQ(length, decoded.size());
            EXPECT_EQ(RecordKey(decoded.data()), ULONGLONG(ref.ullFirstKey));
            EXPECT_EQ(std::memcmp(decoded.data(), expected, decoded.size()), 0);
            EXPECT_TRUE(std::all_of(page + kDataHeadSize + payload, page + kPage, [](BYTE b) { return b == 0; }));
            checked += ref.wCount;
        }
        index = head.lNext;
    }
    return checked;
}

}  // namespace

TEST(KLineTable, DayBarsGoThroughTheBarCodecAndPassThePageChecks)
{
    CTempFolder folder;
    const std::string path = folder / "day.qdb";
    const size_t count = 6000;
    const ByteString bars = Bars(count);
    {
        auto table = OpenTable(path, 4);
        ASSERT_TRUE(table);
        // The bars arrive in two writes, 4000 and then 2000, so the second has to continue a key
        // that already has pages.
        ASSERT_EQ(WriteRecords(*table, "2330", ByteString(bars.begin(), bars.begin() + 4000 * kBarSize)),
                  EWriteResult::stored);
        ASSERT_EQ(WriteRecords(*table, "2330", ByteString(bars.begin() + 4000 * kBarSize, bars.end())),
                  EWriteResult::stored);
    }
    // Opening the table again makes the reads start from what the file holds.
    auto table = OpenTable(path, 4);
    ASSERT_TRUE(table);
    EXPECT_EQ(ReadAll(*table, "2330"), bars);
    ByteString last;
    ASSERT_TRUE(table->ReadLast("2330", last, 3));
    EXPECT_EQ(last, ByteString(bars.end() - 3 * kBarSize, bars.end()));
    // Drops the table before its file is read as plain bytes.
    table.reset();

    const ByteString file = ReadFileBytes(path);
    EXPECT_EQ(CheckBarPages(file, bars), count);
    // Rounds up: 6000 bars at 77 to a page need 78 pages. The whole file, index and directory
    // included, must then stay below 2 + 78 / 3 = 28 pages.
    const size_t plainPages = (count + 76) / 77;  // 77 plain bars fill a page
    EXPECT_LT(file.size() / kPage, 2 + plainPages / 3);
}

TEST(KLineTable, DamagedBlockMakesTheKeyUnreadableInsteadOfWrong)
{
    CTempFolder folder;
    const std::string path = folder / "day.qdb";
    const ByteString bars = Bars(300);
    {
        auto table = OpenTable(path, 4);
        ASSERT_EQ(WriteRecords(*table, "2330", bars), EWriteResult::stored);
    }
    const ByteString file = ReadFileBytes(path);
    const auto entry = LoadAt<struKeyEntry>(file.data() + 2 * kPage);
    const auto ref = LoadAt<struPageRef>(file.data() + size_t(entry.lIndexPage) * kPage + kIndexHeadSize);
    const size_t payload = size_t(ref.lPage) * kPage + kDataHeadSize;
    const struct {
        // Offset 17 is the second flag byte of the first bar, behind the 16-byte block head. Its
        // lowest bit announces key bytes, which a first bar does not need because its key is in
        // the head.
        const char* what;
        size_t offset;
        BYTE flip;
    } damages[] = {{"first key of the block", 0, 0x40}, {"first bar flagged as key coded", 17, 0x01}};
    for (const auto& damage : damages) {
        // Each round damages a fresh copy of the good file, so the damages do not add up.
        ByteString damaged = file;
        damaged[payload + damage.offset] ^= damage.flip;
        WriteFileBytes(path, damaged);
        auto table = OpenTable(path, 4);
        ASSERT_TRUE(table);
        ByteString out;
        table->ReadRange("2330", out, 0, kAllKeys);
        EXPECT_LT(out.size(), bars.size()) << damage.what;
    }
}

}  // namespace stg::test
