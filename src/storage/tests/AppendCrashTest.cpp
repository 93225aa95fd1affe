// Appends held and made in place, cut after any write that reached the file: one-record appends
// that fill a page and go on into the next, new keys that make the directory double over the pages
// those appends took, and commits between them. The reopened file is a sound table; every key
// holds a state it passed through, none older than the last commit that finished before the cut.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "FaultyDiskIO.h"
#include "TableFileCheck.h"
#include "TempFolder.h"
#include "TestRecords.h"
#include "TestTable.h"
#include "storage/compress/StgRecords.h"

namespace stg::test {
namespace {

using CContent = std::optional<ByteString>;  // absent, or the key's records

struct tagKind {
    BYTE kind;
    int pageRecords;  // about what a page takes, to fill one and go on
    int keysToGrow;   // new keys that double the directory twice
};

struct tagStep {
    size_t nWrites;  // journal length after the step
    bool bCommitted;
    std::map<std::string, CContent> keys;
};

ByteString OneRecord(BYTE kind, int key, int record)
{
    const ULONGLONG at = MinuteKey(static_cast<ULONGLONG>(key) * 100000 + static_cast<ULONGLONG>(record));
    if (kind != 2) return Records(kSplitSize, {at});
    std::mt19937 random(static_cast<unsigned>(key * 7919 + record));
    struKLINE bar{};
    bar.key = LONGLONG(at);
    bar.format = 2;
    bar.low = 5000 + LONG(random() % 20) * 5;
    bar.high = bar.low + LONG(random() % 6) * 5;
    bar.open = bar.low;
    bar.close = bar.high;
    bar.volume = LONGLONG(1 + random() % 300);
    bar.amount = bar.volume * bar.low * 10;
    return ByteString(reinterpret_cast<const BYTE*>(&bar), reinterpret_cast<const BYTE*>(&bar) + sizeof bar);
}

class AppendCrashTest : public ::testing::TestWithParam<tagKind> {
protected:
    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys{"A", "B"};
        for (int k = 0; k < GetParam().keysToGrow; ++k) keys.push_back("N" + std::to_string(k));
        return keys;
    }
    CContent ContentOf(CTSStorage& table, const std::string& key)
    {
        if (!table.HasKey(key)) return std::nullopt;
        ByteString out;
        if (!table.ReadRange(key, out, 0, kAllKeys)) out.assign(1, 0xEE);  // unreadable: never a state
        return out;
    }
    void Note(CTSStorage& table, const CFaultPlan& plan, bool committed)
    {
        tagStep step{plan.Journal().size(), committed, {}};
        for (const std::string& key : Keys()) step.keys[key] = ContentOf(table, key);
        m_steps.push_back(std::move(step));
    }
    // A fills its first page one record at a time and goes on into the next, B beside it; a
    // commit; the new keys make the directory double twice while A and B take records between
    // them; a commit; more appends, left to the close.
    void Run(CTSStorage& table, const CFaultPlan& plan)
    {
        const tagKind kind = GetParam();
        int a = 0;
        int b = 0;
        const auto append = [&](const std::string& key, int& next) {
            const int number = key == "A" ? 0 : 1;
            ASSERT_EQ(WriteRecords(table, key, OneRecord(kind.kind, number, next++)), EWriteResult::stored) << key;
            Note(table, plan, false);
        };
        Note(table, plan, false);
        for (int i = 0; i < kind.pageRecords + 3; ++i) {
            append("A", a);
            if (i % 5 == 0) append("B", b);
        }
        table.Commit(true, true);
        Note(table, plan, true);
        for (int k = 0; k < kind.keysToGrow; ++k) {
            ASSERT_EQ(WriteRecords(table, "N" + std::to_string(k), OneRecord(kind.kind, k + 2, 0)), EWriteResult::stored);
            Note(table, plan, false);
            append("A", a);
            if (k % 3 == 0) append("B", b);
        }
        table.Commit(true, true);
        Note(table, plan, true);
        for (int i = 0; i < 6; ++i) append(i % 2 ? "A" : "B", i % 2 ? a : b);
    }
    // The states a key may be in when the file was cut after writes writes.
    std::vector<CContent> Allowed(const std::string& key, size_t writes) const
    {
        size_t from = 0;
        for (size_t i = 0; i < m_steps.size(); ++i) {
            if (m_steps[i].bCommitted && m_steps[i].nWrites <= writes) from = i;
        }
        std::vector<CContent> allowed;
        for (size_t i = from; i < m_steps.size(); ++i) allowed.push_back(m_steps[i].keys.at(key));
        return allowed;
    }

    CTempFolder m_folder;
    std::vector<tagStep> m_steps;
};

TEST_P(AppendCrashTest, ACutAfterAnyWriteLosesNothingCommittedAndShowsNothingHalfWritten)
{
    const BYTE kind = GetParam().kind;
    const auto plan = std::make_shared<CFaultPlan>();
    {
        auto table = OpenTable(m_folder / "table.qdb", kind, 0, true,
                               [plan](const std::string& path) { return std::make_shared<CFaultyDiskIO>(path, plan); });
        ASSERT_TRUE(table);
        Run(*table, *plan);
        if (HasFatalFailure()) return;
    }
    const auto& journal = plan->Journal();
    const std::string cut = m_folder / "cut.qdb";
    for (size_t writes = 0; writes <= journal.size(); ++writes) {
        std::filesystem::remove(cut);
        std::filesystem::remove(cut + ".err");
        WriteFileBytes(cut, Replay({}, journal, writes));
        const std::string context = "cut after " + std::to_string(writes) + " of " + std::to_string(journal.size());
        {
            auto table = OpenTable(cut, kind);
            ASSERT_TRUE(table) << context;
            for (const std::string& key : Keys()) {
                const std::vector<CContent> allowed = Allowed(key, writes);
                EXPECT_NE(std::find(allowed.begin(), allowed.end(), ContentOf(*table, key)), allowed.end())
                    << context << " " << key;
            }
        }
        EXPECT_EQ(CheckTableFile(cut), "") << context;
        if (HasFailure()) return;
    }
    // The whole journal is the closed table: its last state.
    auto table = OpenTable(cut, kind);
    for (const std::string& key : Keys()) EXPECT_EQ(ContentOf(*table, key), m_steps.back().keys.at(key)) << key;
}

INSTANTIATE_TEST_SUITE_P(Tables, AppendCrashTest,
                         ::testing::Values(tagKind{6, 17, 20}, tagKind{2, 300, 70}),
                         [](const ::testing::TestParamInfo<tagKind>& info) {
                             return info.param.kind == 6 ? std::string("Split") : std::string("MinuteBars");
                         });

}  // namespace
}  // namespace stg::test
