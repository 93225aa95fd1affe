// Appends through the key's last page kept in memory: the file holds the bytes the engine wrote
// before it kept pages (fixtures written then), whichever way the pages were made.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <vector>
#include <functional>
#include <random>
#include <string>

#include "FaultyDiskIO.h"
#include "TableFileCheck.h"
#include "TempFolder.h"
#include "RandomBars.h"
#include "TestRecords.h"
#include "TestTable.h"
#include "platform/base/Clock.h"
#include "storage/ByteReader.h"
#include "storage/LastPages.h"
#include "storage/compress/StgRecords.h"

namespace stg::test {
namespace {

constexpr LONGLONG kFixedNow = 1735725600000;  // 2025-01-01 10:00 UTC, in milliseconds
constexpr ULONGLONG kSecond = kMicrosecondsPerSecond;

LONGLONG FixedWallClock()
{
    return kFixedNow;
}

// Ticks from second first on (some sharing a second), five levels a side; every seventh has no book.
ByteString Ticks(std::mt19937& random, ULONGLONG first, size_t count, ULONGLONG& volume)
{
    ByteString out;
    ULONGLONG second = first;
    for (size_t i = 0; i < count; ++i) {
        second += random() % 3;
        volume += 1 + random() % 5;
        struTICK tick{};
        tick.key = LONGLONG(MinuteKey(0) + second * kSecond);
        tick.format = 2;
        tick.price = 5000 + LONG(random() % 7) * 5;
        tick.volume = volume;
        tick.amount = volume * 50000;
        tick.side = BYTE(1 + random() % 2);
        if (i % 7 != 6) {
            for (int k = 0; k < 5; ++k) {
                tick.ask[k] = {tick.price + 5 * (k + 1), LONG(1 + random() % 40)};
                tick.bid[k] = {tick.price - 5 * k, LONG(1 + random() % 40)};
            }
        }
        AppendStruct(out, tick);
    }
    return out;
}

void Write(CTSStorage& table, const std::string& key, const ByteString& records, bool resend = false)
{
    ASSERT_EQ(WriteRecords(table, key, records, 270, resend), EWriteResult::stored) << key;
}

using CStep = std::function<void()>;

// Appends of 1, 2, 7 and a page-full of bars, a key of single bars between them (the pages they
// release are handed out again after a commit), a gap that changes the block's step, a replaced last bar, a
// deleted tail and appends after it. afterStep runs after each change.
void WriteBarScenario(CTSStorage& table, const CStep& afterStep = {})
{
    std::mt19937 random(46);
    ULONGLONG minute = 0;
    const auto write = [&](const std::string& key, const ByteString& records, bool resend = false) {
        Write(table, key, records, resend);
        if (afterStep) afterStep();
    };
    const auto append = [&](const std::string& key, size_t count) {
        write(key, MinuteBars(random, minute, count));
        minute += count;
    };
    for (const size_t count : {1, 2, 7, 450}) {
        append("2330", count);
        for (int i = 0; i < 3; ++i) write("2317", MinuteBars(random, minute + i, 1));
        minute += 3;
        if (count == 2) table.Commit(true, true);
    }
    ByteString odd = MinuteBars(random, minute, 1);
    StoreAt<ULONGLONG>(odd.data(), RecordKey(odd.data()) + 30 * kSecond);  // half a minute off: a new step
    write("2330", odd);
    ByteString resent = MinuteBars(random, minute, 1);
    std::memcpy(resent.data(), odd.data(), sizeof(ULONGLONG));
    write("2330", resent, true);
    minute += 1;
    ASSERT_TRUE(table.DeleteRange("2330", MinuteKey(minute - 40), MinuteKey(minute), false));
    if (afterStep) afterStep();
    append("2330", 5);
    append("1101", 2);
    append("2330", 3);
    table.Commit(true, true);
}

// Ticks of two securities written a few at a time and a page-full at once.
void WriteTickScenario(CTSStorage& table, const CStep& afterStep = {})
{
    std::mt19937 random(47);
    ULONGLONG volumes[2] = {};
    ULONGLONG seconds[2] = {};
    const char* keys[2] = {"2330", "2317"};
    for (const size_t count : {1, 2, 7, 160, 1}) {
        for (int k = 0; k < 2; ++k) {
            const ByteString ticks = Ticks(random, seconds[k], count, volumes[k]);
            seconds[k] = (RecordKey(ticks.data() + ticks.size() - kTickSize) - MinuteKey(0)) / kSecond;
            Write(table, keys[k], ticks);
            if (afterStep) afterStep();
        }
    }
    table.Commit(true, true);
}

using CScenario = void (*)(CTSStorage&, const CStep&);

constexpr const char* kKeys[] = {"2330", "2317", "1101"};

// Every key's records; an absent key reads as none.
std::vector<ByteString> ContentOf(CTSStorage& table)
{
    std::vector<ByteString> content;
    for (const char* key : kKeys) content.push_back(ReadAll(table, key));
    return content;
}

const struct tagScenario {
    BYTE kind;
    CScenario scenario;
    const char* fixture;
} kScenarios[] = {{2, WriteBarScenario, "qdb-appends-bars.qdb"}, {1, WriteTickScenario, "qdb-appends-ticks.qdb"}};

class LastPageTest : public ::testing::Test {
protected:
    void SetUp() override { SetWallClockSource(FixedWallClock); }
    void TearDown() override { SetWallClockSource(nullptr); }

    // The file a scenario leaves in a table of the kind that keeps budget bytes of last pages.
    ByteString FileOf(const tagScenario& c, size_t budget)
    {
        const std::string path = m_folder / ("budget" + std::to_string(budget) + c.fixture);
        {
            auto table = OpenTable(path, c.kind);
            EXPECT_TRUE(table);
            if (!table) return {};
            table->SetLastPageBudget(budget);
            c.scenario(*table, {});
        }
        return ReadFileBytes(path);
    }

    CTempFolder m_folder;
};

// A budget of 0 keeps no page: every append reads the last page back and codes it whole into a
// fresh page, and the file is the fixture byte for byte. Kept pages take appends where they lie
// while no entry on disk reaches them, so only the places of the pages differ.
TEST_F(LastPageTest, AppendsGiveTheFileOfTheFixture)
{
    for (const tagScenario& c : kScenarios) {
        const ByteString fixture = ReadFileBytes(std::string(LANWISP_TEST_DATA) + "/" + c.fixture);
        EXPECT_EQ(FileOf(c, 0), fixture) << c.fixture << " budget 0";
        for (const size_t budget : {CLastPages::kDefaultBudget, size_t{6000}}) {
            const ByteString file = FileOf(c, budget);
            EXPECT_EQ(LayoutFreeImage(file), LayoutFreeImage(fixture)) << c.fixture << " budget " << budget;
            EXPECT_LE(file.size(), fixture.size()) << c.fixture << " budget " << budget;
        }
    }
}

// After each change the table reads (from the pages it keeps) what a reopened copy of its file
// reads from the disk.
TEST_F(LastPageTest, EveryAppendReadsBackAtOnceAndAfterAReopen)
{
    for (const tagScenario& c : kScenarios) {
        const std::string path = m_folder / c.fixture;
        const std::string copy = m_folder / "copy.qdb";
        auto table = OpenTable(path, c.kind);
        ASSERT_TRUE(table);
        int step = 0;
        c.scenario(*table, [&] {
            ++step;
            const std::vector<ByteString> live = ContentOf(*table);
            table->Commit(true, true);
            std::filesystem::remove(copy);
            WriteFileBytes(copy, ReadFileBytes(path));
            auto reopened = OpenTable(copy, c.kind);
            ASSERT_TRUE(reopened) << c.fixture << " step " << step;
            EXPECT_EQ(ContentOf(*reopened), live) << c.fixture << " step " << step;
        });
        EXPECT_GT(step, 9) << c.fixture;
    }
}

// A file cut after any write of the appends holds, for every key, a state it passed through. Every
// third change is committed, so that appends go on both in pages the disk names and in fresh ones.
TEST_F(LastPageTest, ACutAfterAnyWriteOfTheAppendsLeavesAStateTheKeysPassedThrough)
{
    for (const tagScenario& c : kScenarios) {
        const auto plan = std::make_shared<CFaultPlan>();
        std::set<ByteString> states[std::size(kKeys)];
        const auto note = [&](CTSStorage& table) {
            const std::vector<ByteString> content = ContentOf(table);
            for (size_t k = 0; k < content.size(); ++k) states[k].insert(content[k]);
        };
        {
            auto table = OpenTable(m_folder / ("journal-" + std::string(c.fixture)), c.kind, 0, true,
                                   [plan](const std::string& path) { return std::make_shared<CFaultyDiskIO>(path, plan); });
            ASSERT_TRUE(table);
            note(*table);
            int step = 0;
            c.scenario(*table, [&] {
                note(*table);
                if (++step % 3 == 0) table->Commit(true, true);
            });
        }
        ASSERT_GT(plan->Journal().size(), 30u) << c.fixture;
        const std::string cut = m_folder / "cut.qdb";
        for (size_t writes = 0; writes <= plan->Journal().size(); ++writes) {
            std::filesystem::remove(cut);
            std::filesystem::remove(cut + ".err");
            WriteFileBytes(cut, Replay({}, plan->Journal(), writes));
            const std::string context = std::string(c.fixture) + " cut after " + std::to_string(writes) + " writes";
            {
                auto table = OpenTable(cut, c.kind);
                ASSERT_TRUE(table) << context;
                const std::vector<ByteString> content = ContentOf(*table);
                for (size_t k = 0; k < content.size(); ++k) EXPECT_EQ(states[k].count(content[k]), 1u) << context << " " << kKeys[k];
            }
            EXPECT_EQ(CheckTableFile(cut), "") << context;
            if (HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace stg::test
