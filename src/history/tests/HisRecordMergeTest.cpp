// Merging new records into stored ones: which records survive, how many were taken and from
// where the stored array changed.
#include <cstring>
#include <tuple>
#include <vector>

#include "HisStoreFixture.h"
#include "history/HisBarStore.h"
#include "history/HisDataBuf.h"

namespace {

// A whole number of days, so adding day * 86400 stays on a day boundary. The product, 630720000,
// fits in a 32-bit int.
constexpr time32_t kDay0 = 20 * 365 * 86400;

// The time is one hour into the day, and fields other than time and close stay zero.
tagHISDATA Bar(int day, float close)
{
    tagHISDATA bar{};
    bar.time = kDay0 + day * 86400 + 3600;
    bar.fClose = close;
    return bar;
}

std::vector<tagHISDATA> Bars(const std::vector<int>& days, float base)
{
    std::vector<tagHISDATA> bars;
    for (int d : days)
        bars.push_back(Bar(d, base + float(d)));
    return bars;
}

void Fill(CHisDataBuf& buf, const std::vector<tagHISDATA>& bars)
{
    buf.SetRecordSize(sizeof(tagHISDATA));
    buf.SetKind(8);
    // The extra record keeps the requested room above zero when the list is empty, as in a case
    // that stores nothing.
    buf.Reserve(int(bars.size()) + 1, 1);
    buf.SetRecords(0, bars.data(), int(bars.size()));
    buf.SetCount(int(bars.size()));
}

// close of every merged record (stored ones 100 + day, new ones 200 + day)
std::vector<float> Closes(const CHisDataBuf& buf)
{
    std::vector<float> closes;
    for (int i = 0; i < buf.GetCount(); ++i) {
        tagHISDATA bar;
        std::memcpy(&bar, buf.GetAt(i), sizeof bar);
        closes.push_back(bar.fClose);
    }
    return closes;
}

// "taken" counts the new records that reach the result, and "firstChanged" is the lowest index
// where the result differs from the stored array. In "add missing interleaves", day 2 keeps its
// stored 102, so three of four are taken and the change starts at index 1. Once the oldest stored
// records are dropped all positions shift, so the index is 0. It is also 0 when nothing is new, so
// only "taken" tells those two apart.
TEST(HisRecordMerge, Cases)
{
    struct Case {
        const char* name;
        std::vector<int> stored, added;
        int mode, cap;
        std::vector<float> result;
        int taken, firstChanged;
    };
    const Case cases[] = {
        {"append", {0, 1}, {2, 3}, HIS_SAVE_ADD_MISSING, 10, {100, 101, 202, 203}, 2, 2},
        // Beyond the room the newest stored records stay and the gap-free result says so.
        {"append beyond the room keeps the newest", {0, 1, 2, 3, 4}, {10, 11, 12}, HIS_SAVE_REPLACE_OVERLAP, 6,
         {102, 103, 104, 210, 211, 212}, 3, 0},
        {"more new records than room", {0, 1}, {5, 6, 7, 8}, HIS_SAVE_REPLACE_OVERLAP, 3, {206, 207, 208}, 3, 0},
        {"new records in front", {5, 6}, {1, 2}, HIS_SAVE_REPLACE_OVERLAP, 10, {201, 202, 105, 106}, 2, 0},
        {"new records in front beyond the room", {5, 6}, {1, 2, 3}, HIS_SAVE_REPLACE_OVERLAP, 4,
         {202, 203, 105, 106}, 2, 0},
        {"replace overlap", {0, 1, 2, 3, 4}, {2, 3}, HIS_SAVE_REPLACE_OVERLAP, 10, {100, 101, 202, 203, 104}, 2, 2},
        {"add missing interleaves", {0, 2, 4}, {1, 2, 3, 5}, HIS_SAVE_ADD_MISSING, 10,
         {100, 201, 102, 203, 104, 205}, 3, 1},
        {"a merged result over the room loses its oldest", {0, 1, 2, 3}, {1, 2}, HIS_SAVE_REPLACE_OVERLAP, 3,
         {201, 202, 103}, 2, 0},
        {"nothing new", {0, 1}, {}, HIS_SAVE_ADD_MISSING, 10, {100, 101}, 0, 0},
    };
    for (const Case& c : cases) {
        CHisDataBuf stored, out;
        Fill(stored, Bars(c.stored, 100));
        const auto added = Bars(c.added, 200);
        // Starts at a value no case expects, so a merge that fails to set it is noticed, even with
        // nothing to add.
        int first = -1;
        // The three zeros before the output buffer select a merge of whole records; the field
        // merge below passes ones there.
        const int taken = MergeHisRecords(stored, added.data(), int(added.size()), c.cap, &first, c.mode,
                                          sizeof(tagHISDATA), 0, 0, 0, out);
        EXPECT_EQ(taken, c.taken) << c.name;
        EXPECT_EQ(first, c.firstChanged) << c.name;
        EXPECT_EQ(Closes(out), c.result) << c.name;
    }
}

// Columns other than the first two stay zero, and the time is the start of the day.
ExtRecord Ext(int day, float v0, float v1)
{
    ExtRecord r{};
    r.time = kDay0 + day * 86400;
    r.value[0] = v0;
    r.value[1] = v1;
    return r;
}

// Stored days 0, 1, 2 and new days 1, 3 give four rows. Day 1 takes 99 but keeps its first column
// at 2, and day 3 is a new row. Day 0 has no new value, so its column is emptied, which is why the
// first change is at index 0 although the earliest new record is for day 1.
TEST(HisRecordMerge, AFieldMergeReplacesOneColumnAndKeepsTheRest)
{
    CHisDataBuf stored, out;
    const std::vector<ExtRecord> old = {Ext(0, 1, 10), Ext(1, 2, 11), Ext(2, 3, 12)};
    stored.SetRecordSize(56);
    stored.SetKind(20);
    stored.Reserve(3, 1);
    stored.SetRecords(0, old.data(), 3);
    stored.SetCount(3);
    const std::vector<ExtRecord> added = {Ext(1, 0, 99), Ext(3, 0, 77)};
    int first = -1;
    // Column 1 (field 2 after the time) is replaced: days without a new value lose theirs.
    const int taken = MergeHisRecords(stored, added.data(), 2, 100, &first, HIS_SAVE_REPLACE, 56, 1, 1, 1, out);
    EXPECT_EQ(taken, 2);
    EXPECT_EQ(first, 0);
    ASSERT_EQ(out.GetCount(), 4);
    std::vector<ExtRecord> merged(4);
    std::memcpy(merged.data(), out.GetData(), 4 * 56);
    // The empty value is defined as a bit pattern, so the four bytes are compared as an integer
    // and not as a float.
    unsigned empty;
    std::memcpy(&empty, &merged[0].value[1], 4);
    EXPECT_EQ(empty, kHisEmptyValueBits);
    EXPECT_FLOAT_EQ(merged[0].value[0], 1);
    EXPECT_FLOAT_EQ(merged[1].value[1], 99);
    EXPECT_FLOAT_EQ(merged[1].value[0], 2);
    EXPECT_FLOAT_EQ(merged[3].value[1], 77);

    // New records before every stored one go in front and the stored ones stay.
    CHisDataBuf later;
    stored.SetCount(3);
    const std::vector<ExtRecord> early = {Ext(-5, 0, 55)};
    MergeHisRecords(stored, early.data(), 1, 100, &first, HIS_SAVE_REPLACE_OVERLAP, 56, 1, 1, 1, later);
    EXPECT_EQ(later.GetCount(), 4);

    // Fields past the record's end, or records of another size, merge nothing.
    for (const auto& [size, index, count] : {std::tuple{56, 12, 2}, std::tuple{56, -1, 1}, std::tuple{44, 1, 1}}) {
        // A 56-byte record holds a 4-byte time and 13 columns, so two columns from index 12 run
        // one past the end. Index -1 lies before the first, and 44 differs from the stored record
        // size. The output still held four records from the merge above, so a count of 0 shows
        // that a refused merge also empties it.
        EXPECT_EQ(MergeHisRecords(stored, early.data(), 1, 100, &first, HIS_SAVE_REPLACE, size, 1, index, count, later),
                  0);
        EXPECT_EQ(later.GetCount(), 0);
    }
}

}  // namespace
