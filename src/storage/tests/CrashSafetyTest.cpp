// Crash safety and damage: a table cut after any write, a write that fails, a disk that dies, and
// flipped or cut bytes. The reopened file must be a sound table holding what was committed.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "FaultyDiskIO.h"
#include "RawTable.h"
#include "TableFileCheck.h"
#include "TempFolder.h"
#include "TestRecords.h"
#include "TestTable.h"

namespace stg::test {
namespace {

// A key's content: absent, or its records.
using CContent = std::optional<ByteString>;
using CStates = std::map<std::string, std::set<CContent>>;

struct tagKind {
    UINT kind;
    UINT recordSize;
};

ULONGLONG KeyOf(int key, int record)
{
    return MinuteKey(static_cast<ULONGLONG>(key) * 10000 + static_cast<ULONGLONG>(record));
}

std::string NameOf(int key)
{
    return "K" + std::to_string(key);
}

constexpr int kKeys = 14;

CContent ContentOf(CTSStorage& table, const std::string& key)
{
    if (!table.HasKey(key)) return std::nullopt;
    ByteString out;
    if (!table.ReadRange(key, out, 0, kAllKeys)) out.assign(1, 0xEE);  // unreadable: never a valid state
    return out;
}

void NoteStates(CTSStorage& table, CStates& states)
{
    for (int k = 0; k < kKeys; ++k) states[NameOf(k)].insert(ContentOf(table, NameOf(k)));
}

// Writes, replacements, appends, deletions and new keys; with 512-byte pages the directory grows
// over pages in use. Failures are not checked: under fault injection steps may fail.
void RunScenario(CTSStorage& table, UINT size, const std::function<void()>& afterStep)
{
    const auto write = [&](int key, int first, int count, BYTE salt = 0, bool resend = false) {
        std::vector<ULONGLONG> keys;
        for (int r = first; r < first + count; ++r) keys.push_back(KeyOf(key, r));
        const ByteString records = Records(size, keys, salt);
        table.Write(NameOf(key), 4, records.data(), static_cast<DWORD>(records.size()), resend, true);
        afterStep();
    };
    for (int k = 0; k < 10; ++k) write(k, 0, 20);
    write(0, 5, 3, 1);
    for (int r = 20; r < 45; ++r) write(1, r, 1);
    table.DeleteRange(NameOf(2), KeyOf(2, 3), KeyOf(2, 10), false);
    afterStep();
    table.DeleteRange(NameOf(3), 0, kAllKeys, false);
    afterStep();
    table.DeleteKey(NameOf(4));
    afterStep();
    table.Commit(true, true);
    for (int k = 10; k < kKeys; ++k) write(k, 0, 30, 2);
    write(5, 0, 20, 0, true);
    write(6, 0, 40, 3);
    table.DeleteKey(NameOf(7));
    afterStep();
    for (int r = 20; r < 40; ++r) write(8, r, 1, 4);
    write(3, 0, 5, 5);
    table.DeleteRange(NameOf(9), KeyOf(9, 15), kAllKeys, true);
    afterStep();
    // Enough pages freed at once to need a second free-list page, then all of them taken again.
    write(13, 0, 2300, 6);
    table.DeleteKey(NameOf(13));
    afterStep();
    table.Commit(true, true);
    write(13, 0, 2300, 7);
}

class CrashSafetyTest : public ::testing::TestWithParam<tagKind> {
protected:
    std::string Path() const { return m_folder / "table.qdb"; }
    CTSStorage::DiskIOFactory Faulty(const std::shared_ptr<CFaultPlan>& plan)
    {
        return [plan](const std::string& path) { return std::make_shared<CFaultyDiskIO>(path, plan); };
    }
    // Runs the scenario over a faulty disk. states: the states every key passed through; last: the
    // keys as the table held them before closing; writesBeforeClose: the writes made by then.
    void Run(const std::shared_ptr<CFaultPlan>& plan, CStates* states, std::map<std::string, CContent>* last = nullptr,
             int* writesBeforeClose = nullptr)
    {
        auto table = OpenTable(Path(), static_cast<BYTE>(GetParam().kind), 0, true, Faulty(plan));
        for (int k = 0; k < kKeys; ++k) {
            if (states) (*states)[NameOf(k)].insert(std::nullopt);
            if (last) (*last)[NameOf(k)] = std::nullopt;
        }
        if (writesBeforeClose) *writesBeforeClose = plan->Writes();
        if (!table) return;
        RunScenario(*table, GetParam().recordSize, [&] {
            if (states) NoteStates(*table, *states);
        });
        if (last) {
            for (int k = 0; k < kKeys; ++k) (*last)[NameOf(k)] = ContentOf(*table, NameOf(k));
        }
        if (writesBeforeClose) *writesBeforeClose = plan->Writes();
    }
    // Opens the file as it is and checks every key against the states it may be in.
    void ExpectSoundTable(const std::string& path, const CStates& states, const std::string& context)
    {
        {
            CTSStorage table(Faulty(std::make_shared<CFaultPlan>()));  // one that fails nothing
            ASSERT_TRUE(table.Open(path, "TW", static_cast<BYTE>(GetParam().kind), 0, true, true)) << context;
            for (const auto& [key, allowed] : states) {
                EXPECT_EQ(allowed.count(ContentOf(table, key)), 1u) << context << " " << key;
            }
        }
        EXPECT_EQ(CheckTableFile(path), "") << context;
    }

    CTempFolder m_folder;
};

TEST_P(CrashSafetyTest, ACutAfterAnyWriteLeavesASoundTableOfCommittedStates)
{
    const auto plan = std::make_shared<CFaultPlan>();
    CStates states;
    Run(plan, &states);
    const auto& journal = plan->Journal();
    ASSERT_GT(journal.size(), 100u);
    const std::string cut = m_folder / "cut.qdb";
    for (size_t writes = 0; writes <= journal.size(); ++writes) {
        std::filesystem::remove(cut);
        std::filesystem::remove(cut + ".err");
        WriteFileBytes(cut, Replay({}, journal, writes));
        ExpectSoundTable(cut, states, "cut after " + std::to_string(writes) + " writes");
        if (HasFailure()) return;
    }
}

TEST_P(CrashSafetyTest, AFailedWriteLosesNothingWrittenBeforeOrAfterIt)
{
    const auto clean = std::make_shared<CFaultPlan>();
    CStates states;
    Run(clean, &states);
    // Every other write, to keep the run short; the cut test above stops at every one.
    for (int failing = 0; failing < clean->Writes(); failing += 2) {
        std::filesystem::remove(Path());
        std::filesystem::remove(Path() + ".err");
        const auto plan = std::make_shared<CFaultPlan>();
        plan->FailWrite(failing, false);
        std::map<std::string, CContent> last;
        int writesBeforeClose = 0;
        Run(plan, nullptr, &last, &writesBeforeClose);
        // Failed before the closing commit, it was made good by a later one: everything is there.
        // Failed in the closing commit (every step went as in the clean run), the file holds what
        // was committed before.
        CStates expected;
        for (const auto& [key, content] : last) expected[key].insert(content);
        ExpectSoundTable(Path(), failing < writesBeforeClose ? expected : states,
                         "write " + std::to_string(failing) + " failed");
        if (HasFailure()) return;
    }
}

TEST_P(CrashSafetyTest, ADiskThatDiesLeavesASoundTableOfCommittedStates)
{
    const auto clean = std::make_shared<CFaultPlan>();
    Run(clean, nullptr);
    for (int dying = 0; dying < clean->Writes(); dying += 5) {
        std::filesystem::remove(Path());
        std::filesystem::remove(Path() + ".err");
        const auto plan = std::make_shared<CFaultPlan>();
        plan->FailWrite(dying, true);
        CStates states;
        Run(plan, &states);
        ExpectSoundTable(Path(), states, "disk died at write " + std::to_string(dying));
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, CrashSafetyTest, ::testing::Values(tagKind{6, kSplitSize}, tagKind{4, kBarSize}),
                         [](const ::testing::TestParamInfo<tagKind>& info) {
                             return info.param.kind == 6 ? std::string("Split") : std::string("DayBars");
                         });

// Damage to one key's pages: that key reports it, every other key stays readable and writable.
class DamageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto table = OpenTable(Path(), 6);
        ASSERT_EQ(WriteRecords(*table, "A", Records(kSplitSize, KeyRun(10, 40, 10))), EWriteResult::stored);
        ASSERT_EQ(WriteRecords(*table, "A", Records(kSplitSize, {20}, 1)), EWriteResult::stored);
        ASSERT_EQ(WriteRecords(*table, "B", Records(kSplitSize, KeyRun(10, 20, 10))), EWriteResult::stored);
        m_b = ReadAll(*table, "B");
    }
    std::string Path() const { return m_folder / "split.qdb"; }
    void Damage(const std::function<void(ByteString&, const CRawTable&)>& damage)
    {
        ByteString file = ReadFileBytes(Path());
        damage(file, CRawTable(Path()));
        WriteFileBytes(Path(), file);
    }
    void ExpectOnlyADamaged(const std::string& context)
    {
        auto table = OpenTable(Path(), 6);
        ASSERT_TRUE(table) << context;
        ByteString out;
        EXPECT_FALSE(table->ReadRange("A", out, 0, kAllKeys)) << context;
        EXPECT_TRUE(out.empty()) << context;
        EXPECT_EQ(WriteRecords(*table, "A", Records(kSplitSize, {15})), EWriteResult::failed) << context;
        EXPECT_EQ(ReadAll(*table, "B"), m_b) << context;
        ASSERT_EQ(WriteRecords(*table, "B", Records(kSplitSize, {500})), EWriteResult::stored) << context;
        table.reset();
        table = OpenTable(Path(), 6);
        EXPECT_EQ(KeysOf(ReadAll(*table, "B"), kSplitSize).back(), 500u) << context;
    }

    CTempFolder m_folder;
    ByteString m_b;
};

TEST_F(DamageTest, DamagedPagesOfOneKeyFailThatKeyAlone)
{
    const auto firstData = [](const CRawTable& raw) { return static_cast<size_t>(raw.Refs(0).front().lPage) * 512; };
    const auto index = [](const CRawTable& raw) { return static_cast<size_t>(raw.Entry(0).lIndexPage) * 512; };
    struct tagCase {
        const char* name;
        std::function<void(ByteString&, const CRawTable&)> damage;
    };
    const tagCase cases[] = {
        {"data page owner", [&](ByteString& f, const CRawTable& raw) { f[firstData(raw)] ^= 1; }},
        {"data page CRC", [&](ByteString& f, const CRawTable& raw) { f[firstData(raw) + 6] ^= 1; }},
        {"data page count", [&](ByteString& f, const CRawTable& raw) { f[firstData(raw) + 10] ^= 1; }},
        {"first record key", [&](ByteString& f, const CRawTable& raw) { f[firstData(raw) + 12] ^= 1; }},
        {"first record body", [&](ByteString& f, const CRawTable& raw) { f[firstData(raw) + 12 + 20] ^= 1; }},
        {"index owner", [&](ByteString& f, const CRawTable& raw) { f[index(raw)] ^= 1; }},
        {"index count above capacity", [&](ByteString& f, const CRawTable& raw) { StoreAt<WORD>(&f[index(raw) + 10], 28); }},
        {"reference beyond the end", [&](ByteString& f, const CRawTable& raw) { StoreAt<LONG>(&f[index(raw) + 12], 9999); }},
        {"index chain into itself", [&](ByteString& f, const CRawTable& raw) {
             StoreAt<LONG>(&f[index(raw) + 4], raw.Entry(0).lIndexPage);
         }},
    };
    const ByteString sound = ReadFileBytes(Path());
    for (const tagCase& c : cases) {
        WriteFileBytes(Path(), sound);
        Damage(c.damage);
        ExpectOnlyADamaged(c.name);
    }
}

TEST_F(DamageTest, ACutFileLosesOnlyTheKeysWhosePagesWentWithIt)
{
    const CRawTable raw(Path());
    const LONG bIndex = raw.Entry(1).lIndexPage;
    ASSERT_EQ(static_cast<size_t>(bIndex) + 1, raw.Pages());  // B's index page is the last page
    std::filesystem::resize_file(Path(), static_cast<size_t>(bIndex) * 512 + 100);
    auto table = OpenTable(Path(), 6);
    ASSERT_TRUE(table);
    ByteString out;
    EXPECT_FALSE(table->ReadRange("B", out, 0, kAllKeys));
    EXPECT_EQ(KeysOf(ReadAll(*table, "A"), kSplitSize).size(), 40u);
}

TEST_F(DamageTest, AnUnusableChangeLogIsTakenForEmpty)
{
    Damage([](ByteString& f, const CRawTable& raw) {
        std::fill_n(f.begin() + static_cast<std::ptrdiff_t>(raw.Entry(0).lChangeLogPage) * 512 + 4, 8, 0xFF);
    });
    auto table = OpenTable(Path(), 6);
    ByteString stream;
    ULONGLONG last = 400, stamp = 1;
    ASSERT_TRUE(table->ReadChanges("A", stream, last, stamp));
    ASSERT_EQ(WriteRecords(*table, "A", Records(kSplitSize, {30}, 2)), EWriteResult::stored);
    table.reset();
    const CRawTable raw(Path());
    EXPECT_EQ(Val(LoadAt<struChangeLogPage>(raw.Page(raw.Entry(0).lChangeLogPage)).wCount), 1);
    EXPECT_EQ(CheckTableFile(Path()), "");
}

}  // namespace
}  // namespace stg::test
