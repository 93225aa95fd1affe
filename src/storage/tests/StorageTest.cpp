// Writes, reads and deletions of a time-series table, and its live copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include "RawTable.h"
#include "TableFileCheck.h"
#include "TempFolder.h"
#include "TestRecords.h"
#include "TestTable.h"
#include "storage/ByteReader.h"
#include "storage/compress/RecFld.h"

namespace stg::test {
namespace {

// Split tables store records as they are, so page contents are known: 17 records a page.
constexpr BYTE kKind = 6;
constexpr UINT kSize = kSplitSize;
constexpr UINT kPageSize = 512;
constexpr size_t kPerPage = (kPageSize - kDataHeadSize) / kSize;
constexpr ULONGLONG kMinute = 60 * kMicrosecondsPerSecond;

std::vector<ULONGLONG> Minutes(ULONGLONG first, size_t count)
{
    return KeyRun(MinuteKey(first), count, kMinute);
}

// A tick the tick codec keeps whole: its key and cumulative volume, the rest zero.
void AppendTick(ByteString& out, ULONGLONG key, ULONGLONG volume)
{
    AppendRecord(out, kTickSize, key);
    std::fill(out.end() - (kTickSize - sizeof key), out.end(), 0);
    StoreAt(out.data() + out.size() - kTickSize + kTickOrderOffset, volume);
}

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override { m_table = OpenTable(Path(), kKind); ASSERT_TRUE(m_table); }
    std::string Path() const { return m_folder / "split.qdb"; }
    void Close() { m_table.reset(); }
    void Reopen(DWORD keepUnits = 0)
    {
        m_table = OpenTable(Path(), kKind, keepUnits);
        ASSERT_TRUE(m_table);
    }
    void Store(const std::string& key, const ByteString& records, DWORD units = 0)
    {
        ASSERT_EQ(WriteRecords(*m_table, key, records, units), EWriteResult::stored);
    }
    DWORD CountOf(const std::string& key)
    {
        ULONGLONG last = 0, stamp = 0;
        DWORD count = 0;
        m_table->GetKeyInfo(key, last, stamp, count);
        return count;
    }
    ULONGLONG StampOf(const std::string& key)
    {
        ULONGLONG last = 0, stamp = 0;
        DWORD count = 0;
        m_table->GetKeyInfo(key, last, stamp, count);
        return stamp;
    }

    CTempFolder m_folder;
    std::unique_ptr<CTSStorage> m_table;
};

TEST_F(StorageTest, AppendingRewritesOnlyTheLastPage)
{
    Store("2330", Records(kSize, Minutes(0, 40)));
    Close();
    const std::vector<struPageRef> before = CRawTable(Path()).Refs(0);
    ASSERT_EQ(before.size(), 3u);
    EXPECT_EQ(Val(before[2].wCount), 6);

    Reopen();
    Store("2330", Records(kSize, Minutes(40, 5)));
    Close();
    const CRawTable raw(Path());
    const std::vector<struPageRef> after = raw.Refs(0);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(Val(after[0].lPage), Val(before[0].lPage));
    EXPECT_EQ(Val(after[1].lPage), Val(before[1].lPage));
    EXPECT_NE(Val(after[2].lPage), Val(before[2].lPage));
    EXPECT_EQ(Val(after[2].wCount), 11);
    EXPECT_EQ(Val(raw.Entry(0).ullLastKey), MinuteKey(44));
    EXPECT_EQ(CheckTableFile(Path()), "");
}

TEST_F(StorageTest, AWriteOverStoredKeysReplacesTheRangeItSpans)
{
    struct tagCase {
        const char* name;
        std::vector<ULONGLONG> written;  // minutes, salt 1
        std::vector<ULONGLONG> expected;  // minutes; those written carry salt 1
    };
    const tagCase cases[] = {
        {"inside", {3, 4, 5}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"spanning", {3, 7}, {0, 1, 2, 3, 7, 8, 9}},
        {"past the end", {8, 12}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 12}},
        {"before the start", {0}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const tagCase& c : cases) {
        const std::string key = c.name;
        Store(key, Records(kSize, Minutes(0, 10)));
        std::vector<ULONGLONG> written;
        for (const ULONGLONG m : c.written) written.push_back(MinuteKey(m));
        Store(key, Records(kSize, written, 1));
        ByteString expected;
        for (const ULONGLONG m : c.expected) {
            const bool rewritten = std::find(c.written.begin(), c.written.end(), m) != c.written.end();
            AppendRecord(expected, kSize, MinuteKey(m), rewritten ? 1 : 0);
        }
        EXPECT_EQ(ReadAll(*m_table, key), expected) << c.name;
        EXPECT_EQ(CountOf(key), c.expected.size()) << c.name;
    }
}

TEST_F(StorageTest, TickMarkersReplaceEveryTickAndAreNotStored)
{
    auto ticks = OpenTable(m_folder / "tick.qdb", 1);
    ASSERT_TRUE(ticks);
    ByteString stored;
    AppendTick(stored, 10, 1);
    AppendTick(stored, 20, 2);
    AppendTick(stored, 30, 3);
    ASSERT_EQ(WriteRecords(*ticks, "TXF", stored), EWriteResult::stored);

    ByteString replacement;
    AppendRecord(replacement, kTickSize, kTickHeadMarker);
    AppendTick(replacement, 15, 4);
    AppendTick(replacement, 25, 5);
    AppendRecord(replacement, kTickSize, kAllKeys);
    ASSERT_EQ(WriteRecords(*ticks, "TXF", replacement), EWriteResult::stored);
    EXPECT_EQ(ReadAll(*ticks, "TXF"),
              ByteString(replacement.begin() + kTickSize, replacement.end() - kTickSize));

    // An equal key with a greater cumulative volume comes after the stored tick.
    ByteString later;
    AppendTick(later, 25, 6);
    ASSERT_EQ(WriteRecords(*ticks, "TXF", later), EWriteResult::stored);
    EXPECT_EQ(KeysOf(ReadAll(*ticks, "TXF"), kTickSize), (std::vector<ULONGLONG>{15, 25, 25}));
}

TEST_F(StorageTest, WritingTheSameRecordsAgainIsLoggedOnlyAsARequestedResend)
{
    Store("2330", Records(kSize, Minutes(0, 10)));
    const ByteString again = Records(kSize, Minutes(3, 3));
    ASSERT_EQ(WriteRecords(*m_table, "2330", again), EWriteResult::stored);
    EXPECT_EQ(StampOf("2330"), 0u);

    ASSERT_EQ(WriteRecords(*m_table, "2330", again, 0, true), EWriteResult::stored);
    EXPECT_GT(StampOf("2330"), 0u);
    EXPECT_EQ(ReadAll(*m_table, "2330"), Records(kSize, Minutes(0, 10)));
    Close();
    const CRawTable raw(Path());
    const auto log = LoadAt<struChangeLogPage>(raw.Page(raw.Entry(0).lChangeLogPage));
    EXPECT_EQ(Val(log.wCount), 1);
    const auto change = LoadAt<struChangeLogEntry>(raw.Page(raw.Entry(0).lChangeLogPage) + kChangeLogHeadSize);
    EXPECT_EQ(Val(change.chOp), 'R');
    EXPECT_EQ(Val(change.ullFrom), MinuteKey(3));
    EXPECT_EQ(Val(change.ullTo), MinuteKey(5));
}

TEST_F(StorageTest, RetentionKeepsWholePagesAndDropsWritesOlderThanIt)
{
    Close();
    Reopen(5);  // 5 units of 270 records: 1350
    Store("2330", Records(kSize, Minutes(0, 2000)), 270);
    // 118 pages (117 of 17 and one of 11); from the newest, 80 pages reach 1350.
    EXPECT_EQ(CountOf("2330"), 11u + 79 * kPerPage);
    ByteString first;
    ASSERT_TRUE(m_table->ReadLast("2330", first, CountOf("2330")));
    EXPECT_EQ(RecordKey(first.data()), MinuteKey(38 * kPerPage));

    const ULONGLONG secondPage = 39 * kPerPage;
    EXPECT_EQ(WriteRecords(*m_table, "2330", Records(kSize, Minutes(secondPage, 1), 1), 270), EWriteResult::tooOld);
    EXPECT_EQ(WriteRecords(*m_table, "2330", Records(kSize, Minutes(secondPage + 1, 1), 1), 270),
              EWriteResult::stored);
    Store("2330", Records(kSize, Minutes(2000, 1)), 270);
    EXPECT_EQ(CountOf("2330"), 12u + 79 * kPerPage);
    Close();
    EXPECT_EQ(CheckTableFile(Path()), "");
}

TEST_F(StorageTest, BadWritesChangeNothing)
{
    Store("2330", Records(kSize, Minutes(0, 5)));
    const ByteString stored = ReadAll(*m_table, "2330");
    ByteString decreasing = Records(kSize, {MinuteKey(9), MinuteKey(7)});
    ByteString ragged = Records(kSize, Minutes(10, 2));
    ragged.pop_back();
    for (const ByteString& bad : {decreasing, ragged, ByteString{}}) {
        EXPECT_EQ(WriteRecords(*m_table, "2330", bad), EWriteResult::failed);
    }
    EXPECT_EQ(ReadAll(*m_table, "2330"), stored);
}

TEST_F(StorageTest, KeyNamesHoldAtMostTwentyThreeBytes)
{
    const ByteString record = Records(kSize, {MinuteKey(0)});
    EXPECT_EQ(WriteRecords(*m_table, std::string(23, 'k'), record), EWriteResult::stored);
    EXPECT_EQ(WriteRecords(*m_table, std::string(24, 'k'), record), EWriteResult::failed);
    EXPECT_EQ(WriteRecords(*m_table, "", record), EWriteResult::failed);
    EXPECT_TRUE(m_table->HasKey(std::string(23, 'k')));
}

TEST_F(StorageTest, ReadsTakeRangesAndTails)
{
    Store("2330", Records(kSize, Minutes(0, 200)));
    struct tagCase {
        ULONGLONG from, to;
        std::vector<ULONGLONG> expected;
    };
    const tagCase ranges[] = {
        {MinuteKey(7), MinuteKey(3), Minutes(3, 5)},
        {MinuteKey(3) + 1, MinuteKey(5), Minutes(4, 2)},
        {0, MinuteKey(1), Minutes(0, 2)},
        {MinuteKey(150), kAllKeys, Minutes(150, 50)},
        {0, kAllKeys, Minutes(0, 200)},
        {MinuteKey(500), kAllKeys, {}},
    };
    for (const tagCase& r : ranges) {
        ByteString out;
        EXPECT_TRUE(m_table->ReadRange("2330", out, r.from, r.to));
        EXPECT_EQ(KeysOf(out, kSize), r.expected);
    }
    ByteString out;
    EXPECT_TRUE(m_table->ReadLast("2330", out, 3));
    EXPECT_EQ(KeysOf(out, kSize), Minutes(197, 3));
    out.clear();
    EXPECT_TRUE(m_table->ReadLast("2330", out, 80));
    EXPECT_EQ(KeysOf(out, kSize), Minutes(120, 80));
    out.clear();
    EXPECT_TRUE(m_table->ReadLast("2330", out, 0));
    EXPECT_TRUE(out.empty());

    EXPECT_FALSE(m_table->ReadLast("9999", out, 3));
    EXPECT_FALSE(m_table->ReadRange("9999", out, 0, kAllKeys));
    ULONGLONG last = 1, stamp = 1;
    DWORD count = 1;
    EXPECT_FALSE(m_table->GetKeyInfo("9999", last, stamp, count));
    EXPECT_EQ(last + stamp + count, 0u);
}

TEST_F(StorageTest, HeaderValuesAreKeptAndReadOnlyWhileOpen)
{
    m_table->SetUserValue(42);
    EXPECT_EQ(m_table->GetMarketCode(), "TW");
    EXPECT_EQ(m_table->GetKind(), kKind);
    Close();
    Reopen();
    EXPECT_EQ(m_table->GetUserValue(), 42);
    m_table->Remove();
    EXPECT_FALSE(m_table->IsOpen());
    EXPECT_FALSE(std::filesystem::exists(Path()));
    EXPECT_EQ(m_table->GetUserValue(), -1);
    EXPECT_EQ(m_table->GetMarketCode(), "");
    EXPECT_EQ(m_table->GetKind(), 0);
}

TEST_F(StorageTest, ReopenShowsWhatWasWritten)
{
    Store("2330", Records(kSize, Minutes(0, 10)));
    ASSERT_TRUE(m_table->Reopen(true));
    EXPECT_EQ(ReadAll(*m_table, "2330"), Records(kSize, Minutes(0, 10)));
}

TEST_F(StorageTest, DeletingARangeKeepsTheRestAndLogsIt)
{
    Store("2330", Records(kSize, Minutes(0, 10)));
    ASSERT_TRUE(m_table->DeleteRange("2330", MinuteKey(6), MinuteKey(2), false));
    EXPECT_EQ(KeysOf(ReadAll(*m_table, "2330"), kSize),
              (std::vector<ULONGLONG>{MinuteKey(0), MinuteKey(1), MinuteKey(7), MinuteKey(8), MinuteKey(9)}));
    const ULONGLONG stamp = StampOf("2330");
    EXPECT_GT(stamp, 0u);

    ASSERT_TRUE(m_table->DeleteRange("2330", MinuteKey(3), MinuteKey(4), false));
    EXPECT_EQ(StampOf("2330"), stamp);
    ASSERT_TRUE(m_table->DeleteRange("2330", MinuteKey(3), MinuteKey(4), true));
    EXPECT_GT(StampOf("2330"), stamp);
    EXPECT_FALSE(m_table->DeleteRange("9999", 0, kAllKeys, false));
}

TEST_F(StorageTest, DeletingTheWholeKeyEmptiesItAndFreesItsPages)
{
    Store("2330", Records(kSize, Minutes(0, 100)));
    Close();
    const auto size = std::filesystem::file_size(Path());
    Reopen();
    ASSERT_TRUE(m_table->DeleteRange("2330", 0, kAllKeys, false));
    ULONGLONG last = 1, stamp = 0;
    DWORD count = 1;
    ASSERT_TRUE(m_table->GetKeyInfo("2330", last, stamp, count));
    EXPECT_EQ(last, 0u);
    EXPECT_EQ(count, 0u);
    m_table->Commit(true, true);
    Store("2330", Records(kSize, Minutes(0, 100)));
    Close();
    EXPECT_EQ(std::filesystem::file_size(Path()), size + kPageSize);  // only the change-log page is new
    EXPECT_EQ(CheckTableFile(Path()), "");
}

TEST_F(StorageTest, ADeletedKeyFreesItsEntryAndPagesForTheNext)
{
    Store("2330", Records(kSize, Minutes(0, 100)));
    Store("2317", Records(kSize, Minutes(0, 1)));
    ASSERT_TRUE(m_table->DeleteKey("2330"));
    EXPECT_FALSE(m_table->HasKey("2330"));
    EXPECT_FALSE(m_table->DeleteKey("2330"));
    m_table->Commit(true, true);
    Close();
    const auto size = std::filesystem::file_size(Path());
    EXPECT_EQ(CheckTableFile(Path()), "");

    Reopen();
    Store("1101", Records(kSize, Minutes(0, 100)));
    Close();
    const CRawTable raw(Path());
    EXPECT_STREQ(raw.Entry(0).szName, "1101");
    EXPECT_EQ(std::filesystem::file_size(Path()), size);
    EXPECT_EQ(CheckTableFile(Path()), "");
}

// A variable-record table: each data key is described by a schema and its field records.
class VariableTableTest : public ::testing::Test {
protected:
    static constexpr UINT kRecordSize = 24;

    void SetUp() override
    {
        m_table = OpenTable(m_folder / "tw-econ.qdb", 51);
        ASSERT_TRUE(m_table);
        m_schema.assign(kSchemaRecordSize, 0);
        StoreAt<ULONGLONG>(m_schema.data(), 1);  // schema number 1
        std::memcpy(m_schema.data() + kSchemaNameOffset, "GDP", 3);
        StoreAt<WORD>(m_schema.data() + kSchemaRecordSizeOffset, kRecordSize);
        StoreAt<WORD>(m_schema.data() + kSchemaInfoOffset, 7);
        AppendField(kFieldNumber, 8);  // the key
        AppendField(kFieldNumber, 8);
        AppendField(kFieldBytes, 8);
        ASSERT_EQ(WriteRecords(*m_table, std::string(kSchemaKey), m_schema), EWriteResult::stored);
        ASSERT_EQ(WriteRecords(*m_table, std::string(kFieldKey), m_fields), EWriteResult::stored);
    }
    void AppendField(char type, WORD width)
    {
        struRECFLD field{};
        field.key = (1ull << 32) + m_fields.size() / kFieldRecordSize;
        field.type = type;
        field.width = width;
        AppendValue(m_fields, field);
    }
    ByteString SchemaBlock() const
    {
        ByteString block = m_schema;
        AppendValue<DWORD>(block, 3);
        block.insert(block.end(), m_fields.begin(), m_fields.end());
        return block;
    }

    CTempFolder m_folder;
    std::unique_ptr<CTSStorage> m_table;
    ByteString m_schema;
    ByteString m_fields;
};

TEST_F(VariableTableTest, DataKeysReadBackBehindTheirSchemaBlock)
{
    const ByteString records = Records(kRecordSize, {100, 200, 300});
    ASSERT_EQ(WriteRecords(*m_table, "GDP", records), EWriteResult::stored);
    ByteString expected = SchemaBlock();
    expected.insert(expected.end(), records.begin(), records.end());
    EXPECT_EQ(ReadAll(*m_table, "GDP"), expected);
    ByteString last;
    ASSERT_TRUE(m_table->ReadLast("GDP", last, 1));
    EXPECT_EQ(ByteString(last.begin() + static_cast<std::ptrdiff_t>(SchemaBlock().size()), last.end()),
              Records(kRecordSize, {300}));
    EXPECT_EQ(m_table->GetSchemaInfo("GDP"), 7);
    EXPECT_EQ(m_table->GetKeyPeriod("GDP"), 7);
}

TEST_F(VariableTableTest, SchemaKeysAndKeysWithoutSchemaReadNothing)
{
    ByteString out = {1, 2, 3};
    EXPECT_FALSE(m_table->ReadRange(std::string(kSchemaKey), out, 0, kAllKeys));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(WriteRecords(*m_table, "CPI", Records(kRecordSize, {1})), EWriteResult::failed);
    EXPECT_FALSE(m_table->ReadRange("CPI", out, 0, kAllKeys));
    EXPECT_EQ(m_table->GetSchemaInfo("CPI"), 0);
    EXPECT_EQ(m_table->GetKeyPeriod("CPI"), 0);
}

// A live copy follows every change while the table is open, and waits as ".replica" while closed.
TEST(LiveCopy, FollowsTheTableWhileOpenAndWaitsAsReplicaWhileClosed)
{
    CTempFolder folder;
    const std::string path = folder / "day.qdb";
    const std::string replica = path + ".replica";
    {
        auto table = OpenTable(path, 4);
        ASSERT_EQ(WriteRecords(*table, "OLD", Records(kBarSize, Minutes(0, 3))), EWriteResult::stored);
    }
    {
        auto copy = OpenTable(replica, 4);
        ASSERT_EQ(WriteRecords(*copy, "2330", Records(kBarSize, Minutes(0, 3))), EWriteResult::stored);
    }
    {
        auto table = OpenTable(path, 4);
        EXPECT_TRUE(std::filesystem::exists(path + ".~"));
        EXPECT_FALSE(std::filesystem::exists(replica));
        ASSERT_EQ(WriteRecords(*table, "2330", Records(kBarSize, Minutes(3, 2))), EWriteResult::stored);
        ASSERT_EQ(WriteRecords(*table, "NEW", Records(kBarSize, Minutes(0, 1))), EWriteResult::stored);
        ASSERT_EQ(WriteRecords(*table, "OLD", Records(kBarSize, Minutes(3, 1))), EWriteResult::stored);
    }
    EXPECT_FALSE(std::filesystem::exists(path + ".~"));
    ASSERT_TRUE(std::filesystem::exists(replica));
    auto copy = OpenTable(replica, 4);
    EXPECT_EQ(KeysOf(ReadAll(*copy, "2330"), kBarSize), Minutes(0, 5));
    EXPECT_EQ(KeysOf(ReadAll(*copy, "NEW"), kBarSize), Minutes(0, 1));
    EXPECT_FALSE(copy->HasKey("OLD"));  // the copy takes no key it lacks unless the table just made it
}

// Writers and readers on several threads share one table; its lock keeps every key whole.
TEST(SharedTable, ThreadsWritingTheirOwnKeysAndReadingLoseNothing)
{
    CTempFolder folder;
    auto table = OpenTable(folder / "split.qdb", 6);
    ASSERT_TRUE(table);
    constexpr size_t kWriters = 4;
    constexpr int kAppends = 150;
    const std::vector<std::string> names = {"W0", "W1", "W2", "W3"};
    std::atomic<bool> done{false};
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (size_t w = 0; w < kWriters; ++w) {
        threads.emplace_back([&, w] {
            for (int i = 0; i < kAppends; ++i) {
                if (WriteRecords(*table, names[w], Records(kSplitSize, {ULONGLONG(i + 1)})) !=
                    EWriteResult::stored)
                    ++failures;
            }
        });
    }
    threads.emplace_back([&] {
        while (!done) {
            for (size_t w = 0; w < kWriters; ++w) {
                ByteString out;
                table->ReadLast(names[w], out, 20);
                const std::vector<ULONGLONG> keys = KeysOf(out, kSplitSize);
                if (!std::is_sorted(keys.begin(), keys.end())) ++failures;
            }
        }
    });
    for (size_t w = 0; w < kWriters; ++w) threads[w].join();
    done = true;
    threads.back().join();
    EXPECT_EQ(failures, 0);
    table.reset();
    table = OpenTable(folder / "split.qdb", 6);
    for (size_t w = 0; w < kWriters; ++w) {
        EXPECT_EQ(KeysOf(ReadAll(*table, names[w]), kSplitSize), KeyRun(1, kAppends)) << w;
    }
    EXPECT_EQ(CheckTableFile(folder / "split.qdb"), "");
}

}  // namespace
}  // namespace stg::test
