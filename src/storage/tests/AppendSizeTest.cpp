// Appends of every size that matters against a page (one record, a page's worth less one, a page,
// a page and one) to one key and to several, some of which grow the directory over pages in use:
// the file holds the same content, page image for page image, as the whole-page writer gives it
// (a budget of 0 keeps no last page, so every append codes its page whole into a fresh one), and
// that writer's file is the stored fixture written before appends were made in place.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "RandomBars.h"
#include "TableFileCheck.h"
#include "TempFolder.h"
#include "TestRecords.h"
#include "TestTable.h"
#include "platform/base/Clock.h"
#include "storage/LastPages.h"
#include "storage/compress/StgRecords.h"

namespace stg::test {
namespace {

LONGLONG FixedWallClock()
{
    return 1735725600000;  // 2025-01-01 10:00 UTC, in milliseconds
}

struct tagCase {
    BYTE kind;
    int appendRecords;  // 0 to 3: one record, a page less one, a page, a page and one
    int keys;
};

ByteString RecordsOf(BYTE kind, std::mt19937& random, ULONGLONG first, size_t count)
{
    if (kind == 2) return MinuteBars(random, first, count);
    return Records(kSplitSize, KeyRun(MinuteKey(first), count, 60 * kMicrosecondsPerSecond));
}

// Records a page takes when it is offered many: 17 split records in a 512-byte page; bars as the
// codec fits them.
size_t PageRecords(BYTE kind, const std::string& folder)
{
    if (kind != 2) return (512 - kDataHeadSize) / kSplitSize;
    auto table = OpenTable(folder + "/probe.qdb", kind);
    std::mt19937 random(7);
    EXPECT_EQ(WriteRecords(*table, "P", MinuteBars(random, 0, 2000)), EWriteResult::stored);
    std::vector<struKeyEntry> directory;
    table->GetDirectory(directory);
    table.reset();
    const ByteString file = ReadFileBytes(folder + "/probe.qdb");
    const auto index = LoadAt<struBatPage>(file.data() + size_t(directory[0].lIndexPage) * 4096);
    EXPECT_GT(Val(index.wCount), 1);
    return LoadAt<struPageRef>(file.data() + size_t(directory[0].lIndexPage) * 4096 + kIndexHeadSize).wCount;
}

// Each key gets a first run of 3 records, then three appends of the case's size each, the keys
// taking turns; the table commits (forced) after the first round of appends.
void WriteCase(CTSStorage& table, const tagCase& c, size_t pageRecords)
{
    const size_t sizes[] = {1, pageRecords - 1, pageRecords, pageRecords + 1};
    const size_t size = sizes[c.appendRecords];
    std::mt19937 random(11);
    std::vector<ULONGLONG> next(static_cast<size_t>(c.keys), 0);
    const auto write = [&](int k, size_t count) {
        const std::string key = "K" + std::to_string(k);
        const ByteString records = RecordsOf(c.kind, random, next[size_t(k)] + 100000 * ULONGLONG(k), count);
        ASSERT_EQ(WriteRecords(table, key, records), EWriteResult::stored) << key;
        next[size_t(k)] += count;
    };
    for (int k = 0; k < c.keys; ++k) write(k, 3);
    for (int round = 0; round < 3; ++round) {
        for (int k = 0; k < c.keys; ++k) write(k, size);
        if (round == 0) table.Commit(true, true);
    }
}

std::string FixtureName(const tagCase& c)
{
    return "qdb-appends-split-" + std::to_string(c.appendRecords) + "-" + std::to_string(c.keys) + ".qdb";
}

class AppendSizeTest : public ::testing::Test {
protected:
    void SetUp() override { SetWallClockSource(FixedWallClock); }
    void TearDown() override { SetWallClockSource(nullptr); }

    ByteString FileOf(const tagCase& c, size_t budget, const std::string& name)
    {
        const std::string path = m_folder / name;
        {
            auto table = OpenTable(path, c.kind);
            EXPECT_TRUE(table);
            if (!table) return {};
            table->SetLastPageBudget(budget);
            WriteCase(*table, c, PageRecords(c.kind, m_folder.Path()));
        }
        EXPECT_EQ(CheckTableFile(path), "") << name;
        return ReadFileBytes(path);
    }

    CTempFolder m_folder;
};

const tagCase kCases[] = {
    {6, 0, 1}, {6, 1, 1}, {6, 2, 1}, {6, 3, 1}, {6, 0, 9}, {6, 1, 9}, {6, 2, 9}, {6, 3, 9},
    {2, 0, 1}, {2, 1, 1}, {2, 2, 1}, {2, 3, 1}, {2, 0, 3}, {2, 1, 3}, {2, 2, 3}, {2, 3, 3},
};

// The stored fixtures of the split table's cases hold the whole-page writer's files byte for byte.
// Where the directory grows over pages in use (9 keys, 8 entries a page), the pages the move gives
// up now wait for the next commit instead of being listed free at once, so later pages may lie
// elsewhere: there the content is the fixture's, page image for page image.
TEST_F(AppendSizeTest, TheWholePageWriterGivesTheFixtures)
{
    for (const tagCase& c : kCases) {
        if (c.kind != 6) continue;
        const ByteString fixture = ReadFileBytes(std::string(LANWISP_TEST_DATA) + "/" + FixtureName(c));
        ASSERT_FALSE(fixture.empty()) << FixtureName(c);
        const ByteString file = FileOf(c, 0, "whole-" + FixtureName(c));
        if (c.keys <= 8) {
            EXPECT_EQ(file, fixture) << FixtureName(c);
        } else {
            EXPECT_EQ(LayoutFreeImage(file), LayoutFreeImage(fixture)) << FixtureName(c);
        }
    }
}

// Appends made in place give every key the header, entry, index and data page bytes that the
// whole-page writer gives; only where the pages lie may differ.
TEST_F(AppendSizeTest, AppendsInPlaceGiveThePagesOfTheWholePageWriter)
{
    for (const tagCase& c : kCases) {
        const std::string name = std::to_string(c.kind) + "-" + std::to_string(c.appendRecords) + "-" + std::to_string(c.keys);
        const ByteString whole = FileOf(c, 0, "whole-" + name);
        const ByteString kept = FileOf(c, CLastPages::kDefaultBudget, "kept-" + name);
        EXPECT_EQ(LayoutFreeImage(kept), LayoutFreeImage(whole)) << name;
        EXPECT_LE(kept.size(), whole.size()) << name;
    }
}

}  // namespace
}  // namespace stg::test
