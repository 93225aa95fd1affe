// Change streams: what ReadChanges sends and what ApplyChanges makes of it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "RawTable.h"
#include "TempFolder.h"
#include "TestRecords.h"
#include "TestTable.h"
#include "platform/base/Clock.h"
#include "storage/ByteReader.h"
#include "storage/compress/RecFld.h"

namespace stg::test {
namespace {

constexpr LONGLONG kFixedNow = 1735725600000;  // 2025-01-01 10:00 UTC, in milliseconds

// Holds time still, so that stamps taken from the clock can be predicted exactly.
LONGLONG FixedWallClock()
{
    return kFixedNow;
}

// A reader of one key's changes, keeping a copy table in step.
struct tagFollower {
    // The last key and the stamp are what the reader has seen so far. Both start at 0, which asks
    // for everything, and ReadChanges moves them on for the next call.
    ULONGLONG ullLastKey = 0;
    ULONGLONG ullStamp = 0;

    EWriteResult Follow(CTSStorage& source, CTSStorage& copy, const std::string& key)
    {
        ByteString stream;
        if (!source.ReadChanges(key, stream, ullLastKey, ullStamp)) return EWriteResult::failed;
        if (stream.empty()) return EWriteResult::stored;  // nothing new
        // The first 4 bytes are the prefix, which ApplyChanges takes as a separate argument; the
        // operations start behind it.
        return copy.ApplyChanges(key, LoadAt<DWORD>(stream.data()), ullStamp, stream.data() + 4,
                                 static_cast<DWORD>(stream.size() - 4), true);
    }
};

ByteString Stream(std::initializer_list<ByteString> parts)
{
    ByteString out;
    for (const ByteString& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Builds an uncoded block by hand: the operation in 1 byte, the record count in 4, a 0 for not
// coded, the length in bytes in 4, then the records. Behind the 4-byte prefix of a stream the
// operation is thus at offset 4, the count at 5 and the coded flag at 9.
ByteString AddBlock(char op, const ByteString& records, UINT recordSize)
{
    ByteString out{static_cast<BYTE>(op)};
    AppendValue<DWORD>(out, static_cast<DWORD>(records.size() / recordSize));
    out.push_back(0);
    AppendValue<DWORD>(out, static_cast<DWORD>(records.size()));
    out.insert(out.end(), records.begin(), records.end());
    return out;
}

// Takes a stream without its prefix, starting at the first operation, and passes 0 for both the
// prefix and the stamp.
EWriteResult Apply(CTSStorage& table, const std::string& key, const ByteString& stream)
{
    return table.ApplyChanges(key, 0, 0, stream.data(), static_cast<DWORD>(stream.size()), true);
}

class ChangeStreamTest : public ::testing::Test {
protected:
    void SetUp() override { SetWallClockSource(FixedWallClock); }
    // The clock source is not part of the fixture object, so without this reset it would stay
    // fixed for tests that run later in the same process.
    void TearDown() override { SetWallClockSource(nullptr); }

    CTempFolder m_folder;
};

TEST_F(ChangeStreamTest, AFirstReadSendsThePrefixAndEveryRecordAsOneAddition)
{
    auto table = OpenTable(m_folder / "split.qdb", 6);
    const ByteString records = Records(kSplitSize, {10, 20, 30});
    ASSERT_EQ(WriteRecords(*table, "2330", records, 7), EWriteResult::stored);
    ByteString stream;
    ULONGLONG last = 0, stamp = 0;
    ASSERT_TRUE(table->ReadChanges("2330", stream, last, stamp));
    ByteString prefix;
    // The prefix repeats the number given with the write, here 7.
    AppendValue<DWORD>(prefix, 7);
    EXPECT_EQ(stream, Stream({prefix, AddBlock('A', records, kSplitSize)}));
    EXPECT_EQ(last, 30u);
}

TEST_F(ChangeStreamTest, BarsTravelCodedWhereTheTableHasACodec)
{
    auto table = OpenTable(m_folder / "day.qdb", 4);
    auto copy = OpenTable(m_folder / "copy.qdb", 4);
    ASSERT_EQ(WriteRecords(*table, "2330", Records(kBarSize, KeyRun(MinuteKey(0), 300, 60000000))), EWriteResult::stored);
    ByteString stream;
    ULONGLONG last = 0, stamp = 0;
    ASSERT_TRUE(table->ReadChanges("2330", stream, last, stamp));
    // Guards the reads below, which go as far as offset 9.
    ASSERT_GT(stream.size(), 10u);
    EXPECT_EQ(stream[4], 'A');
    EXPECT_EQ(LoadAt<DWORD>(stream.data() + 5), 300u);
    EXPECT_EQ(stream[9], 1);  // coded
    EXPECT_EQ(copy->ApplyChanges("2330", 0, stamp, stream.data() + 4, static_cast<DWORD>(stream.size() - 4), true),
              EWriteResult::stored);
    EXPECT_EQ(ReadAll(*copy, "2330"), ReadAll(*table, "2330"));
}

TEST_F(ChangeStreamTest, AKeyWithoutRecordsSendsADeletionOfEverything)
{
    // A deletion is the letter D and two 8-byte keys, the first and the last to remove, both
    // included; 0 to kAllKeys covers the whole key.
    ByteString deleteAll{'D'};
    AppendValue<ULONGLONG>(deleteAll, 0);
    AppendValue<ULONGLONG>(deleteAll, kAllKeys);
    ByteString prefix;
    AppendValue<DWORD>(prefix, 0);

    auto split = OpenTable(m_folder / "split.qdb", 6);
    ASSERT_EQ(WriteRecords(*split, "2330", Records(kSplitSize, {10})), EWriteResult::stored);
    ASSERT_TRUE(split->DeleteRange("2330", 0, kAllKeys, false));
    // A one-minute table sends only its latest units' worth: none when the key has no unit.
    auto minutes = OpenTable(m_folder / "min1.qdb", 2);
    ASSERT_EQ(WriteRecords(*minutes, "2330", Records(kBarSize, {MinuteKey(0)})), EWriteResult::stored);

    for (CTSStorage* table : {split.get(), minutes.get()}) {
        ByteString stream;
        // Starting from 5 shows that the reader's last key is set back to 0 and not just left
        // alone.
        ULONGLONG last = 5, stamp = 0;
        ASSERT_TRUE(table->ReadChanges("2330", stream, last, stamp));
        EXPECT_EQ(stream, Stream({prefix, deleteAll}));
        EXPECT_EQ(last, 0u);
    }
}

TEST_F(ChangeStreamTest, NothingChangedLeavesTheOutputAlone)
{
    auto table = OpenTable(m_folder / "split.qdb", 6);
    ASSERT_EQ(WriteRecords(*table, "2330", Records(kSplitSize, {10, 20})), EWriteResult::stored);
    ASSERT_TRUE(table->DeleteRange("2330", 20, 20, false));
    ULONGLONG last = 0, stamp = 0;
    DWORD count = 0;
    ASSERT_TRUE(table->GetKeyInfo("2330", last, stamp, count));

    // The marker byte tells an untouched output from one that was cleared.
    ByteString stream{0xAB};
    // The stamp is an inclusive bound: a reader one past the key's stamp has seen everything,
    // while a reader at exactly that stamp is sent the change again.
    ULONGLONG seenStamp = stamp + 1;
    ASSERT_TRUE(table->ReadChanges("2330", stream, last, seenStamp));
    EXPECT_EQ(stream, ByteString{0xAB});
    seenStamp = stamp;
    ASSERT_TRUE(table->ReadChanges("2330", stream, last, seenStamp));
    EXPECT_GE(stream.size(), 4u);
    // A key the table does not have is a failure, unlike a known key without news, which succeeds.
    EXPECT_FALSE(table->ReadChanges("9999", stream, last, seenStamp));
}

TEST_F(ChangeStreamTest, TheChangeLogKeepsTheLatest163ChangesOfA4096BytePage)
{
    const std::string path = m_folder / "day.qdb";
    auto table = OpenTable(path, 4);
    const std::vector<ULONGLONG> keys = KeyRun(MinuteKey(0), 200, 60000000);
    ASSERT_EQ(WriteRecords(*table, "2330", Records(kBarSize, keys)), EWriteResult::stored);
    ULONGLONG firstStamp = 0;
    // One change more than the log holds. Each rewrites a different single record with new
    // content, so the key in a log entry tells which change it came from, and with the clock fixed
    // each stamp is one above the last.
    for (int change = 0; change < 164; ++change) {
        ASSERT_EQ(WriteRecords(*table, "2330", Records(kBarSize, {keys[change]}, 1)), EWriteResult::stored);
        if (change == 0) {
            ULONGLONG last = 0;
            DWORD count = 0;
            table->GetKeyInfo("2330", last, firstStamp, count);
        }
    }
    // A reader who saw only the first change can no longer be told what came after: it gets everything.
    ByteString stream;
    // The reader already has the last key, so the 200 records come as an update and not as an
    // addition.
    ULONGLONG last = keys.back(), stamp = firstStamp;
    ASSERT_TRUE(table->ReadChanges("2330", stream, last, stamp));
    EXPECT_EQ(stream[4], 'U');
    EXPECT_EQ(LoadAt<DWORD>(stream.data() + 5), 200u);
    // Closes the table before its file is read raw.
    table.reset();

    const CRawTable raw(path);
    const BYTE* log = raw.Page(raw.Entry(0).lChangeLogPage);
    EXPECT_EQ(Val(LoadAt<struChangeLogPage>(log).wCount), 163);
    // Change 0 has fallen out of the log, so slot 0 holds change 1 and slot 162 holds change 163,
    // which accounts for the keys and stamps expected below.
    const auto oldest = LoadAt<struChangeLogEntry>(log + kChangeLogHeadSize);
    const auto newest = LoadAt<struChangeLogEntry>(log + kChangeLogHeadSize + 162 * kChangeLogEntrySize);
    EXPECT_EQ(Val(oldest.ullFrom), keys[1]);
    EXPECT_EQ(Val(oldest.ullStamp), firstStamp + 1);
    EXPECT_EQ(Val(newest.ullFrom), keys[163]);
    EXPECT_EQ(Val(newest.ullStamp), firstStamp + 163);
}

TEST_F(ChangeStreamTest, StampsOfAKeyOnlyMoveForward)
{
    auto table = OpenTable(m_folder / "split.qdb", 6);
    ASSERT_EQ(WriteRecords(*table, "2330", Records(kSplitSize, {10, 20, 30})), EWriteResult::stored);
    std::vector<ULONGLONG> stamps;
    const auto noteStamp = [&] {
        ULONGLONG last = 0, stamp = 0;
        DWORD count = 0;
        table->GetKeyInfo("2330", last, stamp, count);
        stamps.push_back(stamp);
    };
    // Stamps are noted from this replacement on. It gets the plain clock value, so the append
    // before it did not use that stamp up.
    ASSERT_EQ(WriteRecords(*table, "2330", Records(kSplitSize, {20}, 1)), EWriteResult::stored);
    noteStamp();
    ASSERT_TRUE(table->DeleteRange("2330", 10, 10, false));
    noteStamp();
    ASSERT_EQ(WriteRecords(*table, "2330", Records(kSplitSize, {20}, 2)), EWriteResult::stored);
    noteStamp();
    // The clock's milliseconds become whole seconds, move 8 hours ahead to local time and turn
    // into microseconds: 10:00 UTC counts as 18:00. As the clock stands still, the second and
    // third change can differ only by adding 1 to the stamp before.
    const ULONGLONG now = kEpochStamp + (kFixedNow / 1000 + 8 * 3600) * kMicrosecondsPerSecond;
    EXPECT_EQ(stamps, (std::vector<ULONGLONG>{now, now + 1, now + 2}));
}

// The same changes in a table without codec and in one with, followed by a copy after every step.
TEST_F(ChangeStreamTest, FollowingTheChangesMakesTheCopyIdentical)
{
    struct tagKind {
        BYTE kind;
        UINT size;
    };
    // Kind 6 sends its records plain and kind 4 sends them coded, so both block forms are followed
    // through the same steps.
    for (const tagKind kind : {tagKind{6, kSplitSize}, tagKind{4, kBarSize}}) {
        CTempFolder folder;
        auto source = OpenTable(folder / "source.qdb", kind.kind);
        auto copy = OpenTable(folder / "copy.qdb", kind.kind, 0, false);
        const auto key = [](int k) { return MinuteKey(static_cast<ULONGLONG>(k)); };
        // The salt varies the content of records whose keys stay the same, so a replacement really
        // changes bytes.
        const auto write = [&](const std::string& name, std::vector<int> minutes, BYTE salt, bool resend = false) {
            std::vector<ULONGLONG> keys;
            for (const int m : minutes) keys.push_back(key(m));
            return WriteRecords(*source, name, Records(kind.size, keys, salt), 5, resend) == EWriteResult::stored;
        };
        // The steps run in order and build on each other. In the one marked unseen, a deletion and
        // a write fall between two reads: A ended at minute 11, loses 9 to 11 and gains 10, so its
        // last key moves back from 11 to 10. A reader that looked only for keys above its last one
        // would miss the new record; the stamp has to reveal it.
        const std::vector<std::function<bool()>> steps = {
            [&] { return write("A", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0); },
            [&] { return write("B", {0, 5, 10}, 0); },
            [&] { return write("A", {3, 4}, 1); },                       // replaced
            [&] { return write("A", {10, 11, 12}, 0); },                 // appended
            [&] { return source->DeleteRange("A", key(5), key(6), false); },
            [&] { return source->DeleteRange("A", key(11), key(12), false); },
            [&] { return write("A", {11}, 2); },                         // appended into the deleted tail
            [&] { return source->DeleteRange("A", key(9), key(11), false) && write("A", {10}, 6); },  // unseen
            [&] { return write("B", {5}, 3); },
            [&] { return write("B", {5}, 3, true); },                    // resent unchanged
            [&] { return source->DeleteRange("B", 0, kAllKeys, false); },
            [&] { return write("B", {20, 21}, 4); },
            [&] { return write("A", {0, 1, 2}, 5); },
        };
        // One follower for each key, made at first use with zeros, so the first read of a key is a
        // full one.
        std::map<std::string, tagFollower> followers;
        for (size_t step = 0; step < steps.size(); ++step) {
            ASSERT_TRUE(steps[step]()) << int(kind.kind) << " step " << step;
            for (const std::string name : {"A", "B"}) {
                // B does not exist until the second step, and reading the changes of an unknown
                // key fails.
                if (!source->HasKey(name)) continue;
                // Only an outright failure stops the test here; for any other result the
                // comparison of the contents decides.
                ASSERT_NE(followers[name].Follow(*source, *copy, name), EWriteResult::failed) << step;
                EXPECT_EQ(ReadAll(*copy, name), ReadAll(*source, name)) << int(kind.kind) << " step " << step << " key " << name;
            }
        }
    }
}

TEST_F(ChangeStreamTest, AnUnknownOperationFailsTheStreamAfterWhatWentBefore)
{
    auto table = OpenTable(m_folder / "split.qdb", 6);
    const ByteString records = Records(kSplitSize, {10, 20});
    // Operations take effect one by one as they are read, with no rollback: the two records stay
    // although the call fails.
    EXPECT_EQ(Apply(*table, "2330", Stream({AddBlock('A', records, kSplitSize), ByteString{'Z'}})), EWriteResult::failed);
    EXPECT_EQ(ReadAll(*table, "2330"), records);
}

TEST_F(ChangeStreamTest, MalformedBlocksFail)
{
    auto table = OpenTable(m_folder / "day.qdb", 4);
    // Builds the head of a block and no data behind it, so any length above 0 runs past the end of
    // the stream.
    const auto block = [](char op, DWORD count, BYTE coded, DWORD length) {
        ByteString out{static_cast<BYTE>(op)};
        AppendValue(out, count);
        out.push_back(coded);
        AppendValue(out, length);
        return out;
    };
    struct tagCase {
        const char* name;
        ByteString stream;
    };
    // The deletion has 3 bytes where two 8-byte keys belong. In the last case the count times the
    // size of a bar is more than 32 bits can hold, so the decoded size must not be worked out in a
    // DWORD.
    const tagCase cases[] = {
        {"coded addition decoding to nothing", block('A', 2, 1, 0)},
        {"coded update decoding to nothing", block('U', 2, 1, 0)},
        {"addition of no bytes", block('A', 0, 0, 0)},
        {"length past the end", block('A', 1, 0, 53)},
        {"deletion cut short", ByteString{'D', 1, 2, 3}},
        {"count too large to decode", block('A', 0xFFFFFFFF, 1, 0)},
    };
    // The cases share one table, so the check that nothing was stored also shows that the next
    // case starts from an empty key.
    for (const tagCase& c : cases) {
        EXPECT_EQ(Apply(*table, "2330", c.stream), EWriteResult::failed) << c.name;
        EXPECT_TRUE(ReadAll(*table, "2330").empty()) << c.name;
    }
}

TEST_F(ChangeStreamTest, TheLastKeyIsTheLastStoredRecordsAndRetentionDropsAreReported)
{
    auto table = OpenTable(m_folder / "split.qdb", 6, 1);
    ByteString deletion{'D'};
    AppendValue<ULONGLONG>(deletion, 40);
    AppendValue<ULONGLONG>(deletion, 50);
    // The addition brings 10, 20, 30, 40 and 50, then the deletion takes 40 and 50 away. The key
    // must end with 3 records and last key 30, not the 50 that passed through in the same stream.
    const ByteString stream = Stream({AddBlock('A', Records(kSplitSize, KeyRun(10, 5, 10)), kSplitSize), deletion});
    ASSERT_EQ(table->ApplyChanges("2330", 2, 0, stream.data(), static_cast<DWORD>(stream.size()), true),
              EWriteResult::stored);
    ULONGLONG last = 0, stamp = 0;
    DWORD count = 0;
    ASSERT_TRUE(table->GetKeyInfo("2330", last, stamp, count));
    EXPECT_EQ(last, 30u);
    EXPECT_EQ(count, 3u);

    // One unit of two records is kept: the key is full, and older records are turned away.
    const ByteString old = AddBlock('A', Records(kSplitSize, {5}), kSplitSize);
    // Key 5 lies before the oldest stored key, 10, and is reported as tooOld rather than failed,
    // with the stored records unchanged.
    EXPECT_EQ(table->ApplyChanges("2330", 2, 0, old.data(), static_cast<DWORD>(old.size()), true), EWriteResult::tooOld);
    EXPECT_EQ(KeysOf(ReadAll(*table, "2330"), kSplitSize), (std::vector<ULONGLONG>{10, 20, 30}));
}

TEST_F(ChangeStreamTest, AVariableKeyTravelsWithItsSchemaTheFirstTime)
{
    auto source = OpenTable(m_folder / "tw-econ.qdb", 51);
    auto copy = OpenTable(m_folder / "copy.qdb", 51);
    // The schema record is filled in by offset: number 3, the name CPI and a record size of 16,
    // which the two 8-byte fields below add up to.
    ByteString schema(kSchemaRecordSize, 0);
    StoreAt<ULONGLONG>(schema.data(), 3);
    std::memcpy(schema.data() + kSchemaNameOffset, "CPI", 3);
    StoreAt<WORD>(schema.data() + kSchemaRecordSizeOffset, 16);
    ByteString fields;
    for (const char type : {kFieldNumber, kFieldNumber}) {
        struRECFLD field{};
        // The upper 32 bits hold the schema number and the lower 32 the position of the field,
        // taken from the bytes appended so far: 0 for the first, 1 for the second.
        field.key = (3ull << 32) + fields.size() / kFieldRecordSize;
        field.type = type;
        field.width = 8;
        AppendValue(fields, field);
    }
    ASSERT_EQ(WriteRecords(*source, std::string(kSchemaKey), schema), EWriteResult::stored);
    ASSERT_EQ(WriteRecords(*source, std::string(kFieldKey), fields), EWriteResult::stored);
    // The data goes in last, after the schema and the fields that describe it.
    ASSERT_EQ(WriteRecords(*source, "CPI", Records(16, {100, 200})), EWriteResult::stored);

    ByteString stream;
    ULONGLONG last = 0, stamp = 0;
    ASSERT_TRUE(source->ReadChanges("CPI", stream, last, stamp));
    ASSERT_GT(stream.size(), 5u + kSchemaRecordSize);
    // The schema record comes ahead of the data, marked by an exclamation mark at offset 4. The
    // copy was never given a schema directly, so it has to learn the layout of CPI from this
    // stream.
    EXPECT_EQ(stream[4], '!');
    EXPECT_EQ(ByteString(stream.begin() + 5, stream.begin() + 5 + kSchemaRecordSize), schema);
    ASSERT_EQ(copy->ApplyChanges("CPI", 0, stamp, stream.data() + 4, static_cast<DWORD>(stream.size() - 4), true),
              EWriteResult::stored);
    EXPECT_EQ(ReadAll(*copy, "CPI"), ReadAll(*source, "CPI"));
    // Two empty results would also compare equal above, so this makes sure that records really
    // arrived.
    EXPECT_FALSE(ReadAll(*copy, "CPI").empty());
}

}  // namespace
}  // namespace stg::test
