// Daily table records of the block files: read per security, with records without a date
// moved to the first day and reported; one column of a day updated through the field merge.
#include "HisStoreFixture.h"
#include "foundation/DiskIO.h"
#include "history/BlockRecords.h"
#include "history/DailyTableRecords.h"
#include "history/HisBarStore.h"
#include "history/HisDataBuf.h"

namespace {

// A record as it lies in the file: a 4-byte time and ten floats, 4 + 10 x 4 = 44 bytes. Arrays of
// it go to the store as raw memory, so its size must equal the record size passed along.
struct GalRecord {
    time32_t time;
    float value[10];
};
static_assert(sizeof(GalRecord) == 44);

class DailyTableRecords : public HisStoreTest {};

TEST_F(DailyTableRecords, RecordsWithoutADateAreMovedToTheFirstDayWhenAsked)
{
    OpenBlockFile(5);
    std::vector<GalRecord> records = {{WallDay(2024, 3, 4), {1}}, {WallDay(2024, 3, 5), {2}}};
    ASSERT_EQ(SaveHisData(*m_stk, records.data(), 2, 22, HIS_SAVE_REPLACE, 44, 0, 0, 0), 2);
    // A record that lost its date on disk.
    records[0].time = 3600;
    // The damaged record goes straight into the entry's blocks, past SaveHisData: one record at
    // index 0, with the total left at 2, so the second day stays as saved.
    CDiskIO* file = m_files->Files().GetFile(5);
    int count = 0;
    std::vector<WORD> blocks;
    ASSERT_TRUE(ReadHisEntry(*file, m_files->Files().GetHead(5), m_stk->HisPosition(5), &count, &blocks));
    ASSERT_EQ(WriteBlockRecords(*file, m_files->Files().GetHead(5), m_stk->HisPosition(5), blocks.data(),
                                records.data(), 44, 2, 0, 2, 1, false),
              1);

    CHisDataBuf buf;
    ASSERT_EQ(LoadDailyTableRecords(*m_stk, 22, buf, false), 2);
    EXPECT_EQ(buf.GetRecordSize(), 44);
    EXPECT_EQ(buf.GetTimeAt(0), 3600);
    EXPECT_TRUE(Messages().empty());
    // 3600 seconds lies within day 0, which counts as no date. With the flag set the time becomes
    // 86400, the start of day 1, and one message is shown; the dated record keeps its time.
    ASSERT_EQ(LoadDailyTableRecords(*m_stk, 22, buf, true), 2);
    EXPECT_EQ(buf.GetTimeAt(0), 86400);
    EXPECT_EQ(buf.GetTimeAt(1), WallDay(2024, 3, 5));
    EXPECT_EQ(Messages(), std::vector<std::string>{"股2330 三大法人數據存在無效時間，請進行[數據清理]"});

    EXPECT_EQ(LoadDailyTableRecords(*m_stk, 23, buf, true), 0);  // no FGN.DAT open
    // The buffer still held two records from the read before, so a read that finds no file has to
    // empty it.
    EXPECT_EQ(buf.GetCount(), 0);
    EXPECT_EQ(LoadDailyTableRecords(*m_stk, 8, buf, true), 0);
}

TEST_F(DailyTableRecords, AFieldMergeUpdatesOneColumnOfADay)
{
    OpenBlockFile(3);
    std::vector<ExtRecord> stored(2);
    for (int i = 0; i < 2; ++i) {
        stored[size_t(i)].time = WallDay(2024, 3, 4 + i);
        stored[size_t(i)].value[0] = float(i + 1);
        stored[size_t(i)].value[1] = float(10 * (i + 1));
    }
    ASSERT_EQ(SaveHisData(*m_stk, stored.data(), 2, 20, HIS_SAVE_REPLACE, 56, 0, 0, 0), 2);
    ExtRecord update{};
    update.time = WallDay(2024, 3, 5);
    update.value[1] = 99;
    // The three closing arguments of 1 limit the merge to value[1]: update.value[0] is 0, yet the
    // stored 2 survives, while 20 becomes 99.
    EXPECT_EQ(SaveHisData(*m_stk, &update, 1, 20, HIS_SAVE_REPLACE_OVERLAP, 56, 1, 1, 1), 1);

    CHisDataBuf buf;
    ASSERT_EQ(LoadDailyTableRecords(*m_stk, 20, buf, false), 2);
    ExtRecord day;
    std::memcpy(&day, buf.GetAt(1), sizeof day);
    EXPECT_FLOAT_EQ(day.value[0], 2.0f);
    EXPECT_FLOAT_EQ(day.value[1], 99.0f);
    std::memcpy(&day, buf.GetAt(0), sizeof day);
    EXPECT_FLOAT_EQ(day.value[1], 10.0f);
}

TEST_F(DailyTableRecords, AFieldMergeWithoutRecordsLeavesTheDaysAsTheyAre)
{
    OpenBlockFile(3);
    std::vector<ExtRecord> stored(2);
    for (int i = 0; i < 2; ++i) {
        stored[size_t(i)].time = WallDay(2024, 3, 4 + i);
        stored[size_t(i)].value[1] = float(10 * (i + 1));
    }
    ASSERT_EQ(SaveHisData(*m_stk, stored.data(), 2, 20, HIS_SAVE_REPLACE, 56, 0, 0, 0), 2);
    // The pointer is valid and only the count is 0, so the call itself has to notice that there is
    // nothing to merge. One entry serves all three modes, and a change made by one would show in
    // the next.
    const ExtRecord none{};
    for (int mode : {HIS_SAVE_ADD_MISSING, HIS_SAVE_REPLACE_OVERLAP, HIS_SAVE_APPEND}) {
        EXPECT_EQ(SaveHisData(*m_stk, &none, 0, 20, mode, 56, 1, 1, 1), 0) << mode;
        CHisDataBuf buf;
        ASSERT_EQ(LoadDailyTableRecords(*m_stk, 20, buf, false), 2) << mode;
        ExtRecord day;
        std::memcpy(&day, buf.GetAt(1), sizeof day);
        EXPECT_FLOAT_EQ(day.value[1], 20.0f) << mode;
    }
}

}  // namespace
