// A compaction resumed after a stop, with the process killed at every write, rename and removal of
// a round: changes to keys the copy holds and keys it does not, the commit that follows them (in
// both orders the program commits in) and the rest of the compaction. Each round runs in a child
// process that ends before its n-th write as kill -9 would; the parent opens what it left. Every
// key then holds its committed records of before the round or of after it, never older ones, and
// finishing the compaction changes none of them.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FaultyDiskIO.h"
#include "TableFileCheck.h"
#include "TableFiles.h"
#include "TempFolder.h"
#include "TestRecords.h"
#include "platform/base/Clock.h"
#include "storage/RawLayout.h"
#include "storage/RawStorage.h"
#include "storage/SideFiles.h"
#include "storage/TSStorage.h"

namespace stg::test {
namespace {

constexpr LONGLONG kFixedNowMs = 1735725600000;  // 2025-01-01 10:00 UTC
constexpr BYTE kSplitKind = 6;                    // records stored as they are, 17 a page
constexpr LONGLONG kUserValue = 20250101;
constexpr const char* kDropped = "3008";
constexpr int kEach = 6;  // keys of each kind of change

// What the round does to a key. Names sort in this order, so the stopped compaction of the
// fixture has copied the first three kinds.
enum class ERole { rewritten, deleted, emptied, appended, untouched, dropped, created };

struct tagKey {
    std::string name;
    ERole role;
};

std::vector<tagKey> MakeKeys()
{
    std::vector<tagKey> keys;
    const std::pair<char, ERole> roles[] = {{'1', ERole::rewritten}, {'2', ERole::deleted},  {'3', ERole::emptied},
                                            {'4', ERole::appended},  {'5', ERole::untouched}, {'9', ERole::created}};
    for (const auto& [first, role] : roles)
        for (int i = 0; i < kEach; ++i) keys.push_back({std::string{first, '1', '0', char('1' + i)}, role});
    keys.insert(keys.end() - kEach, {kDropped, ERole::dropped});
    return keys;
}

const std::vector<tagKey> kKeys = MakeKeys();
constexpr int kCopiedInFixture = 3 * kEach;

LONGLONG FixedClock()
{
    return kFixedNowMs;
}

enum class EShape {
    logged,    // a time-series table logging its changes: every change moves the key's stamp
    unlogged,  // one that does not (as tick tables): a rewrite keeps stamp, count and last key
    raw,       // one string a key
};

// The commit after the changes.
enum class ECommit {
    table,          // Commit alone, which commits the copy after the table
    tableThenCopy,  // the history store's beat: Commit, then CommitLiveCopy
    copyThenTable,  // CommitLiveCopy first: a stop between leaves the copy ahead of the table
};

struct tagKillCase {
    const char* name;
    EShape shape;
    ECommit commit;
};

using Contents = std::map<std::string, ByteString>;

std::unique_ptr<CQdbTable> OpenShape(EShape shape, const std::string& path, CQdbTable::DiskIOFactory disk = {})
{
    if (shape == EShape::raw) {
        auto table = std::make_unique<CRawStorage>(std::move(disk));
        if (!table->Open(path, "TW", kRawBlockKind, 0, false, true)) return nullptr;
        return table;
    }
    auto table = std::make_unique<CTSStorage>(std::move(disk));
    if (!table->Open(path, "TW", kSplitKind, 0, shape == EShape::logged, true)) return nullptr;
    return table;
}

void Put(CStorage& table, const std::string& key, const ByteString& bytes)
{
    table.Write(key, 0, bytes.data(), static_cast<DWORD>(bytes.size()), false, true);
}

CompactFilter DroppingOne()
{
    return [](std::string_view key) { return key != kDropped; };
}

// Records of every key but the new ones; a compaction stopped once the rewritten, deleted and
// emptied keys are copied leaves its copy behind.
void MakeFixture(EShape shape, const std::string& path)
{
    auto table = OpenShape(shape, path);
    ASSERT_TRUE(table);
    for (size_t i = 0; i < kKeys.size(); ++i)
        if (kKeys[i].role != ERole::created) Put(*table, kKeys[i].name, Records(kSplitSize, KeyRun(1, 20), BYTE(i)));
    table->SetUserValue(kUserValue);
    int visits = 0;
    const CompactAbort abort = [&] { return ++visits > kCopiedInFixture; };
    ASSERT_EQ(table->Compact(false, DroppingOne(), {}, abort, false).result, ECompactResult::aborted);
}

// A rewrite of a copied key that keeps its record count and last key, deleted and emptied copied
// keys, appends to keys not yet copied and new keys. A raw table's write replaces the string.
void ChangeRound(EShape shape, CStorage& table)
{
    const bool raw = shape == EShape::raw;
    for (const tagKey& key : kKeys) {
        switch (key.role) {
        case ERole::rewritten:
            Put(table, key.name, raw ? Records(kSplitSize, KeyRun(1, 20), 90) : Records(kSplitSize, {5}, 90));
            break;
        case ERole::deleted: table.DeleteKey(key.name); break;
        case ERole::emptied: table.DeleteRange(key.name, 0, kAllKeys, false); break;
        case ERole::appended:
            Put(table, key.name, raw ? Records(kSplitSize, KeyRun(1, 21), 3) : Records(kSplitSize, {100}, 3));
            break;
        case ERole::created: Put(table, key.name, Records(kSplitSize, {1}, 7)); break;
        case ERole::untouched:
        case ERole::dropped: break;
        }
    }
}

void RunRound(const tagKillCase& c, const std::string& path, CQdbTable::DiskIOFactory disk)
{
    auto table = OpenShape(c.shape, path, std::move(disk));
    if (!table) return;
    ChangeRound(c.shape, *table);
    if (c.commit == ECommit::copyThenTable) table->CommitLiveCopy(true);
    table->Commit(true, true);
    if (c.commit == ECommit::tableThenCopy) table->CommitLiveCopy(true);
    table->Compact(false, DroppingOne(), {}, {}, false);
}

// Every key's records (none for a key that is missing).
Contents ReadContents(CStorage& table)
{
    Contents contents;
    for (const tagKey& key : kKeys) table.ReadRange(key.name, contents[key.name], 0, kAllKeys);
    return contents;
}

// Runs the round in a child killed before write n; false when the round ended before it.
bool KilledRound(const tagKillCase& c, const std::string& path, int n)
{
    const pid_t child = fork();
    if (child == 0) {
        auto plan = std::make_shared<CFaultPlan>();
        plan->KillAtWrite(n);
        SetRenameHook([plan](const std::string&, const std::string&) { return !plan->NextWriteFails(); });
        RunRound(c, path, [plan](const std::string& file) { return std::make_shared<CFaultyDiskIO>(file, plan); });
        std::_Exit(0);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status)) << "the round crashed";
    return WIFEXITED(status) && WEXITSTATUS(status) == CFaultPlan::kKilledStatus;
}

class CompactKillTest : public ::testing::TestWithParam<tagKillCase> {
protected:
    void SetUp() override { SetWallClockSource(FixedClock); }
    void TearDown() override { SetWallClockSource(nullptr); }

    // The key holds its records of before or of after the round (the dropped key: before, or none).
    void ExpectBeforeOrAfter(const Contents& held, const Contents& before, const Contents& after, int n)
    {
        for (const tagKey& key : kKeys) {
            const ByteString& now = held.at(key.name);
            const ByteString& other = key.role == ERole::dropped ? ByteString() : after.at(key.name);
            EXPECT_TRUE(now == before.at(key.name) || now == other)
                << GetParam().name << ": kill at write " << n << ", key " << key.name << " holds "
                << now.size() / kSplitSize << " records";
        }
    }

    std::string Path() const { return m_folder / "table.qdb"; }
    CTempFolder m_folder{true};
};

TEST_P(CompactKillTest, AKillAtAnyWriteGivesTheRecordsOfBeforeOrAfterAndTheResumeBringsNothingBack)
{
    const tagKillCase& c = GetParam();
    MakeFixture(c.shape, Path());
    const CTableFiles fixture(Path());
    Contents before, after;
    {
        auto table = OpenShape(c.shape, Path());
        ASSERT_TRUE(table);
        before = ReadContents(*table);
        ChangeRound(c.shape, *table);
        after = ReadContents(*table);
    }

    int kills = 0;
    for (int n = 0; n < 100000; ++n) {
        fixture.PutBack();
        const bool killed = KilledRound(c, Path(), n);
        if (HasFailure()) return;
        auto table = OpenShape(c.shape, Path());
        ASSERT_TRUE(table) << n;
        EXPECT_EQ(table->GetSetAsidePath(), "") << n;
        EXPECT_EQ(table->GetUserValue(), kUserValue) << n;
        const Contents held = ReadContents(*table);
        ExpectBeforeOrAfter(held, before, after, n);

        const ECompactResult resumed = table->Compact(false, DroppingOne(), {}, {}, false).result;
        EXPECT_TRUE(resumed == ECompactResult::compacted || resumed == ECompactResult::nothingToDrop) << n;
        Contents compacted = held;
        compacted[kDropped].clear();
        EXPECT_EQ(ReadContents(*table), compacted) << c.name << ": kill at write " << n;
        EXPECT_EQ(table->GetUserValue(), kUserValue) << n;
        table.reset();
        if (c.shape != EShape::raw) {
            EXPECT_EQ(CheckTableFile(Path()), "") << n;
        }
        if (HasFailure()) return;
        if (!killed) break;
        ++kills;
    }
    RecordProperty("kills", kills);
    std::printf("%s: %d kills\n", c.name, kills);
}

INSTANTIATE_TEST_SUITE_P(Tables, CompactKillTest,
                         ::testing::Values(tagKillCase{"Logged", EShape::logged, ECommit::table},
                                           tagKillCase{"LoggedThenCopy", EShape::logged, ECommit::tableThenCopy},
                                           tagKillCase{"LoggedCopyFirst", EShape::logged, ECommit::copyThenTable},
                                           tagKillCase{"Unlogged", EShape::unlogged, ECommit::table},
                                           tagKillCase{"UnloggedThenCopy", EShape::unlogged, ECommit::tableThenCopy},
                                           tagKillCase{"UnloggedCopyFirst", EShape::unlogged, ECommit::copyThenTable},
                                           tagKillCase{"Raw", EShape::raw, ECommit::table},
                                           tagKillCase{"RawThenCopy", EShape::raw, ECommit::tableThenCopy},
                                           tagKillCase{"RawCopyFirst", EShape::raw, ECommit::copyThenTable}),
                         [](const ::testing::TestParamInfo<tagKillCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace stg::test
