// Appends through the key's last page kept in memory: the file holds the bytes the engine wrote
// before it kept pages (fixtures written then), whichever way the pages were made.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>

#include "TempFolder.h"
#include "TestRecords.h"
#include "TestTable.h"
#include "platform/base/Clock.h"
#include "storage/ByteReader.h"
#include "storage/compress/StgRecords.h"

namespace stg::test {
namespace {

constexpr LONGLONG kFixedNow = 1735725600000;  // 2025-01-01 10:00 UTC, in milliseconds
constexpr ULONGLONG kSecond = kMicrosecondsPerSecond;

LONGLONG FixedWallClock()
{
    return kFixedNow;
}

template <class Record>
void AppendStruct(ByteString& out, const Record& record)
{
    AppendBytes(out, reinterpret_cast<const BYTE*>(&record), sizeof record);
}

// Minute bars from minute first on, a random walk around 50.00 on the 0.05 grid.
ByteString MinuteBars(std::mt19937& random, ULONGLONG first, size_t count)
{
    ByteString out;
    for (size_t i = 0; i < count; ++i) {
        struKLINE bar{};
        bar.key = LONGLONG(MinuteKey(first + i));
        bar.format = 2;
        bar.low = 5000 + LONG(random() % 20) * 5;
        bar.high = bar.low + LONG(random() % 6) * 5;
        bar.open = bar.low + LONG(random() % 3) * 5;
        bar.close = bar.high - LONG(random() % 3) * 5;
        bar.volume = LONGLONG(1 + random() % 300);
        bar.amount = bar.volume * (bar.low + 5) * 10;
        bar.count = LONG(random() % 90);
        AppendStruct(out, bar);
    }
    return out;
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

// Appends of 1, 2, 7 and a page-full of bars, a key of single bars between them (the pages they
// release are handed out again after a commit), a gap that changes the block's step, a replaced last bar, a
// deleted tail and appends after it.
void WriteBarScenario(CTSStorage& table)
{
    std::mt19937 random(46);
    ULONGLONG minute = 0;
    const auto append = [&](const std::string& key, size_t count) {
        Write(table, key, MinuteBars(random, minute, count));
        minute += count;
    };
    for (const size_t count : {1, 2, 7, 450}) {
        append("2330", count);
        for (int i = 0; i < 3; ++i) Write(table, "2317", MinuteBars(random, minute + i, 1));
        minute += 3;
        if (count == 2) table.Commit(true, true);
    }
    ByteString odd = MinuteBars(random, minute, 1);
    StoreAt<ULONGLONG>(odd.data(), RecordKey(odd.data()) + 30 * kSecond);  // half a minute off: a new step
    Write(table, "2330", odd);
    ByteString resent = MinuteBars(random, minute, 1);
    std::memcpy(resent.data(), odd.data(), sizeof(ULONGLONG));
    Write(table, "2330", resent, true);
    minute += 1;
    ASSERT_TRUE(table.DeleteRange("2330", MinuteKey(minute - 40), MinuteKey(minute), false));
    append("2330", 5);
    append("1101", 2);
    append("2330", 3);
    table.Commit(true, true);
}

// Ticks of two securities written a few at a time and a page-full at once.
void WriteTickScenario(CTSStorage& table)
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
        }
    }
    table.Commit(true, true);
}

class LastPageTest : public ::testing::Test {
protected:
    void SetUp() override { SetWallClockSource(FixedWallClock); }
    void TearDown() override { SetWallClockSource(nullptr); }

    // The file a scenario leaves in a table of the kind.
    ByteString FileOf(BYTE kind, const std::function<void(CTSStorage&)>& scenario, const std::string& name)
    {
        const std::string path = m_folder / name;
        {
            auto table = OpenTable(path, kind);
            EXPECT_TRUE(table);
            if (table) scenario(*table);
        }
        return ReadFileBytes(path);
    }

    CTempFolder m_folder;
};

TEST_F(LastPageTest, AppendsGiveTheFileOfTheFixture)
{
    const struct {
        BYTE kind;
        std::function<void(CTSStorage&)> scenario;
        const char* fixture;
    } cases[] = {{2, WriteBarScenario, "qdb-appends-bars.qdb"}, {1, WriteTickScenario, "qdb-appends-ticks.qdb"}};
    for (const auto& c : cases) {
        const ByteString file = FileOf(c.kind, c.scenario, c.fixture);
        EXPECT_EQ(file, ReadFileBytes(std::string(LANWISP_TEST_DATA) + "/" + c.fixture)) << c.fixture;
    }
}

}  // namespace
}  // namespace stg::test
