// Compaction of a time-series table into its live copy, the side files, and ReplaceFile.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <thread>
#include <tuple>

#include "FaultyDiskIO.h"
#include "RawTable.h"
#include "TableFileCheck.h"
#include "TableFiles.h"
#include "TempFolder.h"
#include "TestRecords.h"
#include "TestTable.h"
#include "platform/base/Clock.h"
#include "storage/ByteReader.h"
#include "storage/SideFiles.h"

namespace stg::test {
namespace {

constexpr LONGLONG kFixedNowMs = 1735725600000;  // 2025-01-01 10:00 UTC
constexpr ULONGLONG kDay = 86400 * kMicrosecondsPerSecond;
constexpr auto kSafetyNet = std::chrono::seconds(30);  // only a hung test ever waits this long

LONGLONG FixedClock()
{
    return kFixedNowMs;
}

using tagProgress = std::tuple<size_t, size_t, size_t>;

bool Exists(const std::string& path)
{
    return std::filesystem::exists(path);
}

class CompactTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetWallClockSource(FixedClock);
        Open();
    }
    void TearDown() override
    {
        m_table.reset();
        SetRenameHook(nullptr);
        SetWallClockSource(nullptr);
    }

    std::string Path() const { return m_folder / "split.qdb"; }
    void Open(const std::string& market = "TW")
    {
        m_table.reset();
        m_table = std::make_unique<CTSStorage>();
        ASSERT_TRUE(m_table->Open(Path(), market, kKind, 0, true, true));
    }
    void Close() { m_table.reset(); }
    void Store(const std::string& key, const std::vector<ULONGLONG>& keys, BYTE salt = 0)
    {
        ASSERT_EQ(WriteRecords(*m_table, key, Records(kSplitSize, keys, salt)), EWriteResult::stored) << key;
    }
    ByteString Read(const std::string& key) { return ReadAll(*m_table, key); }
    // Drops the keys named.
    static CompactFilter Dropping(std::vector<std::string> dropped)
    {
        return [dropped](std::string_view key) {
            return std::find(dropped.begin(), dropped.end(), key) == dropped.end();
        };
    }
    tagCompactReport Compact(const CompactFilter& keep, const CompactAbort& abort = {}, bool keepBackup = false)
    {
        return m_table->Compact(false, keep, [&](size_t n, size_t v, size_t c) { m_progress.emplace_back(n, v, c); },
                                abort, keepBackup);
    }

    static constexpr BYTE kKind = 6;  // records stored as they are, 17 a page
    CTempFolder m_folder;
    std::unique_ptr<CTSStorage> m_table;
    std::vector<tagProgress> m_progress;
};

TEST_F(CompactTest, FilterKeepingEveryKeyChangesNothing)
{
    Store("1101", KeyRun(1, 40));
    Store("2330", KeyRun(1, 5));
    m_table->Commit(true, true);
    const ByteString before = ReadFileBytes(Path());
    const tagCompactReport report = Compact([](std::string_view) { return true; });
    EXPECT_EQ(report.result, ECompactResult::nothingToDrop);
    EXPECT_EQ(m_progress, (std::vector<tagProgress>{{0, 0, 2}}));
    m_table->Commit(true, true);
    EXPECT_EQ(ReadFileBytes(Path()), before);
    EXPECT_FALSE(Exists(Path() + ".~"));
}

TEST_F(CompactTest, FinishedCompactionLeavesOnlyTheKeptKeysInConsecutivePages)
{
    Store("1101", KeyRun(1, 40));
    Store("1216", KeyRun(1, 30));
    Store("2330", KeyRun(1, 5));
    Store("1101", KeyRun(100, 3));  // the key's last page is rewritten: an unused page stays behind
    m_table->SetUserValue(20250101);
    const ByteString kept1 = Read("1101"), kept2 = Read("2330");
    m_table->Commit(true, true);
    const ByteString before = ReadFileBytes(Path());

    for (const bool keepBackup : {false, true}) {
        if (keepBackup) {
            Store("1216", KeyRun(1, 30));
            m_table->Commit(true, true);
        }
        const ByteString old = ReadFileBytes(Path());
        const tagCompactReport report = Compact(Dropping({"1216"}), {}, keepBackup);
        ASSERT_EQ(report.result, ECompactResult::compacted);
        EXPECT_TRUE(report.damagedKeys.empty() && report.uncopiedKeys.empty());
        EXPECT_EQ(m_progress.back(), (tagProgress{3, 3, 2}));
        EXPECT_EQ(Read("1101"), kept1);
        EXPECT_EQ(Read("2330"), kept2);
        EXPECT_FALSE(m_table->HasKey("1216"));
        EXPECT_EQ(m_table->GetUserValue(), 20250101);
        EXPECT_FALSE(Exists(Path() + ".~"));
        EXPECT_FALSE(Exists(Path() + ".replica"));
        EXPECT_EQ(Exists(Path() + ".bak"), keepBackup);
        if (keepBackup) {
            EXPECT_EQ(ReadFileBytes(Path() + ".bak"), old);
        }

        Close();
        EXPECT_EQ(CheckTableFile(Path()), "");
        const CRawTable file(Path());
        EXPECT_LT(file.Pages() * 512, before.size());
        // Index page, then the data pages, key after key: 1101 (3 data pages) from page 3, 2330 after it.
        LONG next = 3;
        for (int entry = 0; entry < 2; ++entry) {
            EXPECT_EQ(Val(file.Entry(entry).lIndexPage), next++);
            for (const struPageRef& ref : file.Refs(entry)) EXPECT_EQ(Val(ref.lPage), next++);
        }
        Open();
        m_progress.clear();
    }
}

TEST_F(CompactTest, TaiwanMarketsKeepRecentKeysWhateverTheFilter)
{
    const ULONGLONG today = kEpochStamp + ULONGLONG(kFixedNowMs / 1000 + 8 * 3600) * kMicrosecondsPerSecond;
    struct {
        const char* market;
        bool keeps30;
    } const cases[] = {{"TW", true}, {"TO", true}, {"US", false}};
    for (const auto& c : cases) {
        Close();
        std::filesystem::remove(Path());
        Open(c.market);
        Store("30", {today - 40 * kDay, today - 30 * kDay});
        Store("60", {today - 60 * kDay});
        Store("61", {today - 61 * kDay});
        Store("soon", {today + 3 * kDay});
        ASSERT_EQ(Compact([](std::string_view) { return false; }).result, ECompactResult::compacted) << c.market;
        EXPECT_EQ(m_table->HasKey("30"), c.keeps30) << c.market;
        EXPECT_EQ(m_table->HasKey("60"), c.keeps30) << c.market;
        EXPECT_EQ(m_table->HasKey("soon"), c.keeps30) << c.market;
        EXPECT_FALSE(m_table->HasKey("61")) << c.market;
    }
}

// The periodic commit reaches an unfinished compaction's live copy: a snapshot of the ".~" file taken
// right after it (as a stop would leave it) holds the write the table passed on.
TEST_F(CompactTest, CommitLiveCopyMakesTheCopysWritesDurable)
{
    for (const char* key : {"1101", "2330", "2454"}) Store(key, KeyRun(1, 20));
    EXPECT_FALSE(m_table->HasLiveCopy());
    int visits = 0;
    ASSERT_EQ(Compact(Dropping({"2454"}), [&] { return ++visits > 1; }).result, ECompactResult::aborted);
    ASSERT_TRUE(m_table->HasLiveCopy());

    Store("1101", {30});
    m_table->CommitLiveCopy(true);
    const std::string snapshot = m_folder / "snapshot.qdb";
    WriteFileBytes(snapshot, ReadFileBytes(Path() + ".~"));
    CTSStorage copy;
    ASSERT_TRUE(copy.Open(snapshot, "TW", kKind, 0, true, true));
    EXPECT_EQ(KeysOf(ReadAll(copy, "1101"), kSplitSize).back(), 30u);

    ASSERT_EQ(Compact(Dropping({"2454"})).result, ECompactResult::compacted);
    EXPECT_FALSE(m_table->HasLiveCopy());
}

// An aborted compaction leaves its copy as ".~" while the table is open and as ".replica" while it
// is closed; changes to keys it holds reach it; the next compaction copies only what it lacks.
TEST_F(CompactTest, AbortedCompactionGoesOnWhereItStopped)
{
    for (const char* key : {"1101", "1216", "2330", "2454"}) Store(key, KeyRun(1, 20));
    int visits = 0;
    const tagCompactReport aborted = Compact(Dropping({"2454"}), [&] { return ++visits > 2; });
    EXPECT_EQ(aborted.result, ECompactResult::aborted);
    EXPECT_EQ(m_progress.back(), (tagProgress{4, 2, 2}));
    EXPECT_TRUE(Exists(Path() + ".~"));
    EXPECT_FALSE(Exists(Path() + ".replica"));

    Store("1101", {30});  // copied already: reaches the copy as well
    Store("2330", {30});  // not yet copied: only the table
    Close();
    EXPECT_FALSE(Exists(Path() + ".~"));
    ASSERT_TRUE(Exists(Path() + ".replica"));
    {
        CTSStorage copy;
        ASSERT_TRUE(copy.Open(Path() + ".replica", "TW", kKind, 0, true, true));
        EXPECT_EQ(KeysOf(ReadAll(copy, "1101"), kSplitSize).back(), 30u);
        EXPECT_FALSE(copy.HasKey("2330"));
    }
    Open();
    EXPECT_TRUE(Exists(Path() + ".~"));
    EXPECT_FALSE(Exists(Path() + ".replica"));
    Store("1216", {40});  // copied before the table closed: still followed

    m_progress.clear();
    const tagCompactReport finished = Compact(Dropping({"2454"}));
    ASSERT_EQ(finished.result, ECompactResult::compacted);
    EXPECT_EQ(m_progress.back(), (tagProgress{4, 4, 1}));  // only 2330 was still to copy
    EXPECT_EQ(KeysOf(Read("1101"), kSplitSize).back(), 30u);
    EXPECT_EQ(KeysOf(Read("1216"), kSplitSize).back(), 40u);
    EXPECT_EQ(KeysOf(Read("2330"), kSplitSize).back(), 30u);
    EXPECT_FALSE(m_table->HasKey("2454"));
    for (const char* side : {".~", ".replica", ".bak"}) EXPECT_FALSE(Exists(Path() + side)) << side;
}

// The copy takes the table's own layout: a file whose record type is not its kind's (here the
// FLGT records of a kind-12 header) reads the same after the compaction.
TEST_F(CompactTest, TheCopyTakesTheTablesOwnLayout)
{
    constexpr BYTE kFlgtKind = 13, kFmitKind = 12;
    constexpr UINT kFlgtSize = 88;
    Close();
    std::filesystem::remove(Path());
    {
        CTSStorage table;
        ASSERT_TRUE(table.Open(Path(), "TW", kFlgtKind, 0, true, true));
        for (const char* key : {"1101", "2330"})
            ASSERT_EQ(WriteRecords(table, key, Records(kFlgtSize, KeyRun(1, 30))), EWriteResult::stored);
    }
    ByteString bytes = ReadFileBytes(Path());
    bytes[6] = kFmitKind;
    WriteFileBytes(Path(), bytes);
    CTSStorage table;
    ASSERT_TRUE(table.Open(Path(), "TW", kFmitKind, 0, true, true));
    const ByteString kept = ReadAll(table, "1101");
    ASSERT_EQ(kept, Records(kFlgtSize, KeyRun(1, 30)));
    ASSERT_EQ(table.Compact(false, Dropping({"2330"}), {}, {}, false).result, ECompactResult::compacted);
    EXPECT_EQ(ReadAll(table, "1101"), kept);
    EXPECT_FALSE(table.HasKey("2330"));
}

// Keys whose pages fail their checks are copied as they are and named; a key that cannot be read at
// all is named too, and the old file then stays as ".bak".
TEST_F(CompactTest, DamagedKeysAreCopiedAsTheyAreAndReported)
{
    for (const char* key : {"1101", "1216", "2330", "2454"}) Store(key, KeyRun(1, 20));
    Close();
    ByteString bytes = ReadFileBytes(Path());
    CRawTable file(Path());
    const LONG damagedData = Val(file.Refs(1)[0].lPage);
    StoreAt<DWORD>(bytes.data() + damagedData * 512 + 6, 0xBAD);                  // 1216: a page's CRC
    StoreAt<LONG>(bytes.data() + Val(file.Entry(2).lIndexPage) * 512, 7);          // 2330: its index
    WriteFileBytes(Path(), bytes);
    Open();

    const tagCompactReport report = Compact(Dropping({"2454"}));
    ASSERT_EQ(report.result, ECompactResult::compacted);
    EXPECT_EQ(report.damagedKeys, (std::vector<std::string>{"1216"}));
    EXPECT_EQ(report.uncopiedKeys, (std::vector<std::string>{"2330"}));
    EXPECT_EQ(Read("1101"), Records(kSplitSize, KeyRun(1, 20)));
    ByteString out;
    EXPECT_TRUE(m_table->HasKey("1216"));
    EXPECT_FALSE(m_table->ReadRange("1216", out, 0, kAllKeys));  // as unreadable as before
    EXPECT_TRUE(Exists(Path() + ".bak"));
    EXPECT_EQ(ReadFileBytes(Path() + ".bak"), bytes);
}

TEST_F(CompactTest, FailedSwapKeepsTheTableAndItsCopy)
{
    for (const char* key : {"1101", "2330"}) Store(key, KeyRun(1, 20));
    // An old ".bak" that cannot be cleared away.
    std::filesystem::create_directories(Path() + ".bak/inside");
    const tagCompactReport failed = Compact(Dropping({"2330"}));
    EXPECT_EQ(failed.result, ECompactResult::failed);
    EXPECT_TRUE(m_table->HasKey("2330"));
    EXPECT_EQ(Read("1101"), Records(kSplitSize, KeyRun(1, 20)));
    EXPECT_TRUE(Exists(Path() + ".~"));
    Store("1101", {30});

    std::filesystem::remove_all(Path() + ".bak");
    ASSERT_EQ(Compact(Dropping({"2330"})).result, ECompactResult::compacted);
    EXPECT_EQ(KeysOf(Read("1101"), kSplitSize).back(), 30u);
    EXPECT_FALSE(m_table->HasKey("2330"));
}

TEST_F(CompactTest, ReplaceFileOpensTheNewFileAndDropsTheSideFiles)
{
    for (const char* key : {"1101", "2330"}) Store(key, KeyRun(1, 20));
    ASSERT_EQ(Compact(Dropping({"2330"}), [] { return true; }).result, ECompactResult::aborted);
    ASSERT_TRUE(Exists(Path() + ".~"));
    const std::string prepared = m_folder / "prepared.qdb";
    {
        auto other = OpenTable(prepared, kKind);
        ASSERT_TRUE(other);
        ASSERT_EQ(WriteRecords(*other, "9999", Records(kSplitSize, {5})), EWriteResult::stored);
    }
    EXPECT_FALSE(m_table->ReplaceFile(m_folder / "missing.qdb"));
    EXPECT_TRUE(m_table->HasKey("1101"));
    EXPECT_TRUE(Exists(Path() + ".~"));

    EXPECT_TRUE(m_table->ReplaceFile(prepared));
    EXPECT_TRUE(m_table->HasKey("9999"));
    EXPECT_FALSE(m_table->HasKey("1101"));
    EXPECT_FALSE(Exists(prepared));
    EXPECT_FALSE(Exists(Path() + ".~"));
    EXPECT_FALSE(Exists(Path() + ".replica"));
    Close();
    EXPECT_FALSE(Exists(Path() + ".replica"));
}

// A change stream that fails halfway reaches the copy all the same, so the copy does not lose what
// the table kept of it.
TEST_F(CompactTest, FailedChangeStreamStillReachesTheCopy)
{
    for (const char* key : {"1101", "2330"}) Store(key, KeyRun(1, 20));
    ASSERT_EQ(Compact(Dropping({"2330"}), [n = 0]() mutable { return ++n > 1; }).result, ECompactResult::aborted);
    ByteString stream{'A'};
    AppendValue<DWORD>(stream, 1);
    AppendValue<BYTE>(stream, 0);
    AppendValue<DWORD>(stream, kSplitSize);
    const ByteString record = Records(kSplitSize, {50});
    AppendBytes(stream, record.data(), record.size());
    stream.push_back('X');
    EXPECT_EQ(m_table->ApplyChanges("1101", 0, 0, stream.data(), DWORD(stream.size()), true), EWriteResult::failed);
    ASSERT_EQ(Compact(Dropping({"2330"})).result, ECompactResult::compacted);
    EXPECT_EQ(KeysOf(Read("1101"), kSplitSize).back(), 50u);
}

// A change the copy fails to take while the table takes it (its disk refused the writes): the
// compaction does not put that copy in the table's place, and the next one makes the key again.
// The table logs no changes and the rewrite keeps the key's record count and last key, so only
// the records tell the copy's key from the table's.
TEST_F(CompactTest, AChangeTheCopyCouldNotTakeNeverReachesTheSwap)
{
    Close();
    auto copyDisk = std::make_shared<CFaultPlan>();
    m_table = std::make_unique<CTSStorage>([copyDisk](const std::string& path) -> std::shared_ptr<CDiskIO> {
        if (path.ends_with(".~")) return std::make_shared<CFaultyDiskIO>(path, copyDisk);
        return std::make_shared<CDiskIO>(path, true, false);
    });
    ASSERT_TRUE(m_table->Open(Path(), "TW", kKind, 0, false, true));
    for (const char* key : {"1101", "2330", "2454"}) Store(key, KeyRun(1, 20));
    const auto rewriteCopiedKey = [&](size_t, size_t visited, size_t) {
        if (visited != 2) return;
        copyDisk->FailWrite(copyDisk->Writes(), true);
        Store("1101", {5}, 90);  // 1101 is in the copy already
        copyDisk->FailWrite(-1, false);
    };
    ByteString rewritten = Records(kSplitSize, KeyRun(1, 20));
    const ByteString record = Records(kSplitSize, {5}, 90);
    std::copy(record.begin(), record.end(), rewritten.begin() + 4 * kSplitSize);
    EXPECT_EQ(m_table->Compact(false, Dropping({"2454"}), rewriteCopiedKey, {}, false).result,
              ECompactResult::failed);
    EXPECT_TRUE(m_table->HasKey("2454"));
    EXPECT_EQ(Read("1101"), rewritten);

    ASSERT_EQ(Compact(Dropping({"2454"})).result, ECompactResult::compacted);
    EXPECT_EQ(Read("1101"), rewritten);
    EXPECT_EQ(Read("2330"), Records(kSplitSize, KeyRun(1, 20)));
    EXPECT_FALSE(m_table->HasKey("2454"));
}

// Writes from another thread while a compaction runs: to keys copied already, to keys still to
// come, new keys, deletions, and a stream of writes while the copy is swapped in.
TEST_F(CompactTest, WritesRacingACompactionAreNotLost)
{
    for (const char* key : {"K1", "K2", "K3", "K4", "K5"}) Store(key, KeyRun(1, 20));
    std::promise<void> halfway, written, finishing;
    std::thread writer([&] {
        ASSERT_EQ(halfway.get_future().wait_for(kSafetyNet), std::future_status::ready);
        Store("K1", {100});
        Store("K4", {100});
        Store("K6", {100});
        EXPECT_TRUE(m_table->DeleteKey("K2"));
        written.set_value();
        ASSERT_EQ(finishing.get_future().wait_for(kSafetyNet), std::future_status::ready);
        for (ULONGLONG key = 200; key < 260; ++key) Store("K3", {key});
    });
    const tagCompactReport report = m_table->Compact(
        false, Dropping({"K5"}),
        [&](size_t keys, size_t visited, size_t) {
            if (visited == 2) {
                halfway.set_value();
                EXPECT_EQ(written.get_future().wait_for(kSafetyNet), std::future_status::ready);
            }
            if (visited == keys) finishing.set_value();
        },
        {}, false);
    writer.join();
    ASSERT_EQ(report.result, ECompactResult::compacted);
    EXPECT_EQ(KeysOf(Read("K1"), kSplitSize).back(), 100u);
    EXPECT_EQ(KeysOf(Read("K4"), kSplitSize).back(), 100u);
    EXPECT_EQ(KeysOf(Read("K6"), kSplitSize), (std::vector<ULONGLONG>{100}));
    EXPECT_FALSE(m_table->HasKey("K2"));
    EXPECT_FALSE(m_table->HasKey("K5"));
    EXPECT_EQ(Read("K3").size(), (20 + 60) * kSplitSize);
}

}  // namespace
}  // namespace stg::test

namespace stg::test {
namespace {

// The swap renames the table to ".bak" and the copy into its place: a crash before any rename,
// and between the two, leaves every committed record, restored from a side file when the table
// itself is gone.
TEST_F(CompactTest, ACrashAtAnyRenameOfTheSwapKeepsEveryCommittedRecord)
{
    for (const char* key : {"1101", "1216", "2330"}) Store(key, KeyRun(1, 20));
    const ByteString kept1 = Read("1101"), kept2 = Read("2330");
    Close();
    const CTableFiles before(Path());
    bool restored = false;
    for (int cut = 0;; ++cut) {
        before.PutBack();
        Open();
        int renames = 0;
        // Renames only: the removals the hook also sees are not part of the swap.
        SetRenameHook([&](const std::string&, const std::string& to) { return to.empty() || renames++ < cut; });
        Compact(Dropping({"1216"}));
        Close();
        SetRenameHook(nullptr);
        const bool finished = renames <= cut;

        Open();
        restored = restored || !m_table->GetRestoredFromPath().empty();
        EXPECT_EQ(m_table->GetSetAsidePath(), "") << cut;
        EXPECT_EQ(Read("1101"), kept1) << cut;
        EXPECT_EQ(Read("2330"), kept2) << cut;
        EXPECT_EQ(m_table->HasKey("1216"), !finished) << cut;
        if (finished) break;
    }
    EXPECT_TRUE(restored);
}

// A compaction resumed after a crash: the process dies at each write or rename in turn of a
// change to a copied key, a commit and the rest of the compaction. Reopened, the table holds every
// record committed before, and finishing the compaction changes none of what the table holds
// (a copy that missed the change is made again instead of bringing back the older record).
TEST_F(CompactTest, AKillAtAnyStepOfAResumedCompactionLosesNothingAndBringsNothingBack)
{
    const std::vector<std::string> keys = {"1101", "1216", "2330", "2454"};
    for (const std::string& key : keys) Store(key, KeyRun(1, 20));
    int visits = 0;
    ASSERT_EQ(Compact(Dropping({"2454"}), [&] { return ++visits > 2; }).result, ECompactResult::aborted);
    std::map<std::string, ByteString> committed;
    for (const std::string& key : keys) committed[key] = Read(key);
    Close();
    const CTableFiles before(Path());
    const ByteString changed = Records(kSplitSize, {7}, 9);

    for (int step = 0;; ++step) {
        before.PutBack();
        auto plan = std::make_shared<CFaultPlan>();
        plan->FailWrite(step, true);
        SetRenameHook([plan](const std::string&, const std::string&) { return !plan->NextWriteFails(); });
        auto table = OpenTable(Path(), kKind, 0, true, [plan](const std::string& path) {
            return std::make_shared<CFaultyDiskIO>(path, plan);
        });
        if (table) {
            WriteRecords(*table, "1101", changed);
            table->Commit(true, true);
            table->Compact(false, Dropping({"2454"}), {}, {}, false);
            table.reset();
        }
        SetRenameHook(nullptr);
        const bool finished = plan->Writes() <= step;

        Open();
        std::map<std::string, ByteString> held;
        for (const std::string& key : keys) held[key] = Read(key);
        for (const std::string& key : {"1216", "2330"}) EXPECT_EQ(held[key], committed[key]) << key << " " << step;
        const std::vector<ULONGLONG> keys1101 = KeysOf(held["1101"], kSplitSize);
        EXPECT_EQ(keys1101, KeyRun(1, 20)) << step;
        // Without 2454 the swap was made before the kill.
        if (m_table->HasKey("2454")) {
            EXPECT_EQ(held["2454"], committed["2454"]) << step;
            ASSERT_EQ(Compact(Dropping({"2454"})).result, ECompactResult::compacted) << step;
            for (const std::string& key : {"1101", "1216", "2330"}) EXPECT_EQ(Read(key), held[key]) << key << " " << step;
        }
        if (finished) break;
    }
}

}  // namespace
}  // namespace stg::test
