// Cleaning stored bars and daily records: what each flag removes or mends, what is rewritten
// into the block file, and the securities whose findings have no entry to go to.
#include "history/HisClean.h"

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkType.h"
#include "HisStoreFixture.h"
#include "history/BlockRecords.h"
#include "history/DailyTableRecords.h"
#include "history/HisBarStore.h"
#include "history/HisDataBuf.h"
#include "history/HisExchangeProgress.h"

namespace {

constexpr int kDay = 8;
// 11574 times 86400, so kD + n * 86400 is the first second of a day too, and a day bar with such a
// time needs no cutting.
constexpr time32_t kD = 999993600;  // a whole day

tagHISDATA Bar(time32_t t, float open, float high, float low, float close, float volume = 100, float amount = 1000)
{
    return tagHISDATA{t, open, high, low, close, volume, amount, {}};
}

class HisCleanTest : public HisStoreTest {
protected:
    HisCleanTest()
    {
        OpenBlockFile(0);
        OpenBlockFile(3);
    }
    // Stores the bars as they stand, out of order too, into the security's entry.
    void Store(CStk& stk, const std::vector<tagHISDATA>& bars)
    {
        // One bar goes in by the ordinary save first, so that the security has an entry before
        // records are written by position. A failing ASSERT leaves only this helper; the calling
        // test runs on.
        const tagHISDATA first = Bar(kD, 1, 1, 1, 1);
        ASSERT_EQ(SaveHisData(stk, &first, 1, kDay, HIS_SAVE_REPLACE, 32, 0, 0, 0), 1);
        ASSERT_EQ(ReplaceStoredRecords(stk, bars.data(), static_cast<int>(bars.size()), kDay, 0, 32),
                  static_cast<int>(bars.size()));
        // Asks for no records from position bars.size() on, to cut off what a longer earlier list
        // left. The case loop below stores lists of two to four bars into one security, and each
        // must stand alone.
        ReplaceStoredRecords(stk, nullptr, 0, kDay, static_cast<int>(bars.size()), 32);
    }
    std::vector<tagHISDATA> Stored(CStk& stk, int kind = kDay) { return StoredBars(stk, kind); }
    static std::vector<time32_t> Times(const std::vector<tagHISDATA>& bars) { return BarTimes(bars); }
};

TEST_F(HisCleanTest, EachFlagRemovesOrMendsItsBars)
{
    const tagHISDATA a = Bar(kD, 10, 11, 9, 10);
    const tagHISDATA b = Bar(kD + 86400, 10, 11, 9, 10.5f);
    struct Case {
        const char* name;
        int flags;
        float x;
        std::vector<tagHISDATA> bars;
        int changed;
        std::vector<time32_t> kept;
    };
    // Putting bars in order counts nothing, while cutting 999994100 back by 500 seconds to
    // 999993600 counts one. In the third case 01:00 of the second day is cut to kD + 86400, is
    // then no longer after b, and goes. In the repeats case both copies of a go; the kD + 86400
    // that is kept belongs to b, whose close differs.
    const Case cases[] = {
        {"sorted, none removed", HIS_CLEAN_DISORDER, 0,
         {Bar(1000080000, 1, 1, 1, 1), Bar(999993600, 2, 2, 2, 2), Bar(1000166400, 3, 3, 3, 3)}, 0,
         {999993600, 1000080000, 1000166400}},
        {"a day bar inside its day is cut to it", HIS_CLEAN_DISORDER, 0, {Bar(999994100, 1, 1, 1, 1), b}, 1,
         {999993600, kD + 86400}},
        {"a bar not after the one before", HIS_CLEAN_DISORDER, 0, {a, b, Bar(kD + 86400 + 3600, 1, 1, 1, 1)}, 1,
         {kD, kD + 86400}},
        {"repeats, never the first bar", HIS_CLEAN_REPEATS, 0,
         {a, Bar(kD + 86400, 10, 11, 9, 10), Bar(kD + 2 * 86400, 10, 11, 9, 10), b}, 2, {kD, kD + 86400}},
        {"bad time", HIS_CLEAN_BAD_TIME, 0, {Bar(28800, 1, 1, 1, 1), a}, 1, {kD}},
        {"negative volume", HIS_CLEAN_NEG_VOLUME, 0, {a, Bar(kD + 86400, 1, 1, 1, 1, -1)}, 1, {kD}},
        {"zero volume", HIS_CLEAN_ZERO_VOLUME, 0, {Bar(kD - 86400, 1, 1, 1, 1, 0), a}, 1, {kD}},
        {"no price", HIS_CLEAN_NO_PRICE, 0, {a, Bar(kD + 86400, 1, 1, 0, 1)}, 1, {kD}},
        {"high below low", HIS_CLEAN_HIGH_LOW, 0, {a, Bar(kD + 86400, 10, 9, 11, 10)}, 1, {kD}},
        {"above a price", HIS_CLEAN_ABOVE_PRICE, 11.5f, {a, Bar(kD + 86400, 10, 11.6f, 9, 10)}, 1, {kD}},
        {"nothing found", HIS_CLEAN_BAD_TIME | HIS_CLEAN_REPEATS, 0, {a, b}, 0, {kD, kD + 86400}},
    };
    for (const Case& c : cases) {
        Store(*m_stk, c.bars);
        const tagHIS_CLEAN_RESULT result = CleanHisBars({m_stk}, kDay, c.flags, c.x, 0, 0);
        EXPECT_EQ(result.nChanged, c.changed) << c.name;
        EXPECT_EQ(result.nUnwritten, 0) << c.name;
        EXPECT_EQ(Times(Stored(*m_stk)), c.kept) << c.name;
    }
}

TEST_F(HisCleanTest, ASpanRemovesExactlyItsDay)
{
    Store(*m_stk, {Bar(kD, 1, 1, 1, 1), Bar(kD + 86400, 2, 2, 2, 2), Bar(kD + 2 * 86400, 3, 3, 3, 3)});
    // The span ends at kD + 172799, the last second of the second day, so the bar at kD + 172800
    // lies just outside it.
    const tagHIS_CLEAN_RESULT result = CleanHisBars({m_stk}, kDay, HIS_CLEAN_SPAN, 0, kD + 86400, kD + 2 * 86400 - 1);
    EXPECT_EQ(result.nChanged, 1);
    EXPECT_EQ(Times(Stored(*m_stk)), (std::vector<time32_t>{kD, kD + 2 * 86400}));
}

TEST_F(HisCleanTest, AnImplausibleAmountIsRecomputedFromTheMiddlePrice)
{
    CStkType* type = m_store.AddType(std::make_unique<CStkType>("上市", STK_TYPE_CUSTOM));
    CStkBlock* category = type->AppendBlock(std::make_unique<CStkBlock>("A股", STK_TYPE_CUSTOM));
    category->m_nIndexKind = 1;
    category->m_nIndexUnit = 1000;
    m_market->SetType(type);
    // Volume 100 times unit 1000 times the middle price 10 gives 1000000. The first amount is five
    // times that and is replaced; the second already equals it and is not counted.
    Store(*m_stk, {Bar(kD, 10, 11, 9, 10, 100, 5000000), Bar(kD + 86400, 10, 11, 9, 10, 100, 1000000)});
    const tagHIS_CLEAN_RESULT result = CleanHisBars({m_stk}, kDay, HIS_CLEAN_AMOUNT, 0, 0, 0);
    EXPECT_EQ(result.nChanged, 1);
    const std::vector<tagHISDATA> stored = Stored(*m_stk);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_FLOAT_EQ(stored[0].fAmount, 1000000);
    EXPECT_FLOAT_EQ(stored[1].fAmount, 1000000);
}

TEST_F(HisCleanTest, RemovingAllEmptiesTheEntryAndKeepsItsBlocks)
{
    std::vector<tagHISDATA> bars;
    for (int i = 0; i < 500; ++i) bars.push_back(Bar(kD + i * 86400, 10, 11, 9, 10));
    Store(*m_stk, bars);
    const StkHandle unfiled = AddStk("2303");  // no entry in the day file
    const StkHandle bound = AddStk("2317");    // its bars come from the market's tables
    // The bar is stored before the binding, so this security does have an entry and still counts
    // as unwritten: the binding decides, not the entry.
    Store(*bound, {Bar(kD, 1, 1, 1, 1)});
    BindToClass(*bound, 5);
    const tagHIS_CLEAN_RESULT result = CleanHisBars({m_stk, unfiled, bound}, kDay, HIS_CLEAN_ALL, 0, 0, 0);
    EXPECT_EQ(result.nChanged, 500);
    EXPECT_EQ(result.nUnwritten, 2);
    tagHIS_ENTRY entry;
    ASSERT_TRUE(m_files->ReadEntry(*m_stk, 0, false, &entry));
    // An emptied entry has a count of 0 but keeps its first block number, so it differs from a
    // security that was never filed.
    EXPECT_EQ(entry.nCount, 0);
    EXPECT_NE(entry.blocks[0], kNoBlock);
    EXPECT_TRUE(Stored(*m_stk).empty());
}

TEST_F(HisCleanTest, TheStopFlagEndsTheRunAndOtherKindsCleanNothing)
{
    Store(*m_stk, {Bar(28800, 1, 1, 1, 1), Bar(kD, 1, 1, 1, 1)});
    // The flag is not tied to a security or a call; until it is lowered again, the calls below
    // would change nothing either.
    SetHisExchangeStop(true);
    EXPECT_EQ(CleanHisBars({m_stk}, kDay, HIS_CLEAN_BAD_TIME, 0, 0, 0).nChanged, 0);
    SetHisExchangeStop(false);
    EXPECT_EQ(CleanHisBars({m_stk}, 20, HIS_CLEAN_BAD_TIME, 0, 0, 0).nChanged, 0);
    EXPECT_EQ(CleanHisBars({m_stk, m_stk}, 2, HIS_CLEAN_BAD_TIME, 0, 0, 0).nChanged, 2);
    // The one change found here also shows that the three calls before left the bad day bar at
    // 28800 in place.
    EXPECT_EQ(CleanHisBars({m_stk}, kDay, HIS_CLEAN_BAD_TIME, 0, 0, 0).nChanged, 1);
}

TEST_F(HisCleanTest, DailyRecordsLoseBadTimesAndTheSpan)
{
    std::vector<ExtRecord> records;
    for (time32_t t : {kD + 86400, kD, kD + 2 * 86400}) records.push_back(ExtRecord{t, {1}});
    // Saves only the first of the three records, to make the entry; the next call then writes all
    // three by position, unsorted.
    ASSERT_EQ(SaveHisData(*m_stk, records.data(), 1, 20, HIS_SAVE_REPLACE, 56, 0, 0, 0), 1);
    ASSERT_EQ(ReplaceStoredRecords(*m_stk, records.data(), 3, 20, 0, 56), 3);
    EXPECT_EQ(CleanHisRecords({m_stk}, 20, HIS_CLEAN_ZERO_VOLUME, 0, 0).nChanged, 0);  // not a record test
    // The span covers the day of kD alone, first to last second. Only that record is counted,
    // although the sort works on the list as well.
    const tagHIS_CLEAN_RESULT result = CleanHisRecords({m_stk}, 20, HIS_CLEAN_DISORDER | HIS_CLEAN_SPAN, kD, kD + 86399);
    EXPECT_EQ(result.nChanged, 1);
    CHisDataBuf stored;
    ASSERT_EQ(LoadDailyTableRecords(*m_stk, 20, stored, false), 2);
    EXPECT_EQ(stored.GetTimeAt(0), kD + 86400);
    EXPECT_EQ(stored.GetTimeAt(1), kD + 2 * 86400);
}

}  // namespace
