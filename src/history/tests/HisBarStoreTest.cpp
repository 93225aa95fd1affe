// Bars loaded from a market's day table and from the block files, and saved into the block
// files: time-zone shifts, the futures settlement, the four saving modes, caps and rotation.
#include <algorithm>
#include <atomic>
#include <limits>
#include <thread>

#include "BaseObject/OptionListLink.h"
#include "HisStoreFixture.h"
#include "foundation/DiskIO.h"
#include "history/BlockRecords.h"
#include "history/HisBarStore.h"

namespace {

constexpr int kDay = 8;
constexpr int kZone = 8;  // the tests run in Asia/Taipei
const time32_t kFirstDay = WallDay(2024, 1, 1);

stg::struKLINE KLine(time32_t wall, LONG open, LONG high, LONG low, LONG close)
{
    stg::struKLINE k{};
    k.key = KeyOfWall(wall);
    // Prices are whole numbers with this many decimals: with 2, a close of 12345 loads as 123.45;
    // the futures test sets 0 and gets 98 from 98.
    k.format = 2;
    k.open = open;
    k.high = high;
    k.low = low;
    k.close = close;
    k.volume = 1000;
    k.amount = 123456;
    k.count = 7;
    return k;
}

// Day bars (stored times) on the given days after the first, at 13:30, closing at base + day.
std::vector<tagHISDATA> DayBars(const std::vector<int>& days, float base)
{
    std::vector<tagHISDATA> bars;
    // Each time is wall-clock seconds: d days of 86400 plus 48600 for 13:30.
    for (int d : days)
        bars.push_back(MakeBar(kFirstDay + d * 86400 + 13 * 3600 + 1800, base + static_cast<float>(d)));
    return bars;
}

// (day, close) of every stored bar.
std::vector<std::pair<int, float>> StoredDays(CStk& stk, int kind = kDay)
{
    std::unique_ptr<CStkHisData> bars;
    std::vector<std::pair<int, float>> days;
    // A limit of 0 asks for all bars. When nothing is stored the pointer stays null and n is 0, so
    // the loop never touches it.
    const int n = LoadHisBars(stk, bars, kind, 0);
    for (int i = 0; i < n; ++i)
        days.emplace_back(((*bars)[i].time - kFirstDay) / 86400, (*bars)[i].fClose);
    return days;
}

class HisBarStore : public HisStoreTest {
protected:
    int Save(const std::vector<tagHISDATA>& bars, int mode, int kind = kDay)
    {
        // The three closing zeros leave the field merge off, so whole records are stored.
        return SaveHisData(*m_stk, bars.data(), static_cast<int>(bars.size()), kind, mode, sizeof(tagHISDATA), 0, 0, 0);
    }
    static void KeepDayBars(float n)
    {
        // A fresh struct is handed over, so every option but this one returns to its default.
        tagHIS_BAR_OPTIONS options;
        options.fDayBarsKept = n;
        SetHisBarOptions(options);
    }
};

TEST_F(HisBarStore, DayTableLoadsShiftedByTheTimeZone)
{
    BindToClass(*m_stk, STK_KIND_STOCK);
    auto table = OpenTable(4);
    stg::ByteString records;
    AppendRecord(records, KLine(WallDay(2024, 3, 4), 12000, 12500, 11900, 12345));
    AppendRecord(records, KLine(WallDay(2024, 3, 5), 0, 0, 0, 1250));
    ASSERT_EQ(table->Write("2330", 0, records.data(), DWORD(records.size()), false, true), stg::EWriteResult::stored);

    const auto bars = LoadStoredHisData(m_stk, kDay, 0);
    ASSERT_TRUE(bars);
    ASSERT_EQ(bars->GetCount(), 2);
    // The table keeps wall-clock days. LoadStoredHisData takes 8 x 3600 = 28800 seconds off, so
    // midnight in Taipei becomes 16:00 of the day before in true time; LoadHisBars below returns
    // the wall-clock time unshifted.
    EXPECT_EQ((*bars)[0].time, WallDay(2024, 3, 4) - kZone * 3600);
    EXPECT_EQ((*bars)[1].time, WallDay(2024, 3, 5) - kZone * 3600);
    EXPECT_FLOAT_EQ((*bars)[0].fClose, 123.45f);
    EXPECT_FLOAT_EQ((*bars)[0].fHigh, 125.0f);
    EXPECT_FLOAT_EQ((*bars)[0].fAmount, 123456.0f);
    EXPECT_EQ((*bars)[0].counts.nTrades, 7);
    // A record without high and low is a bar flat at its close.
    EXPECT_FLOAT_EQ((*bars)[1].fOpen, 12.5f);
    EXPECT_FLOAT_EQ((*bars)[1].fHigh, 12.5f);
    EXPECT_FLOAT_EQ((*bars)[1].fLow, 12.5f);

    std::unique_ptr<CStkHisData> stored;
    ASSERT_EQ(LoadHisBars(*m_stk, stored, kDay, 1), 1);
    EXPECT_EQ((*stored)[0].time, WallDay(2024, 3, 5));
}

// A damaged table can hold any key: its bar gets a nonsense time, without overflow.
TEST_F(HisBarStore, ABarOfAnyStoredKeyLoads)
{
    BindToClass(*m_stk, STK_KIND_STOCK);
    auto table = OpenTable(4);
    stg::ByteString records;
    stg::struKLINE extreme = KLine(0, 100, 100, 100, 100);
    // The smallest 64-bit value is the hardest case for the conversion, since subtracting anything
    // from it would overflow.
    extreme.key = std::numeric_limits<LONGLONG>::min();
    AppendRecord(records, extreme);
    ASSERT_EQ(table->Write("2330", 0, records.data(), DWORD(records.size()), false, true), stg::EWriteResult::stored);
    std::unique_ptr<CStkHisData> bars;
    EXPECT_EQ(LoadHisBars(*m_stk, bars, kDay, 0), 1);
}

TEST_F(HisBarStore, FuturesDayBarsCloseAtTheSettlementWhenAsked)
{
    BindToClass(*m_stk, STK_KIND_FUTURE);
    auto table = OpenTable(4);
    stg::struKLINE k = KLine(WallDay(2024, 3, 4), 95, 100, 90, 98);
    k.format = 0;
    // The settlement of 101 lies above the high of 100, so a close moved there has to lift the
    // high as well; the low of 90 already lies below.
    k.extra1 = 101;    // settlement
    k.extra2 = 54321;  // open interest
    stg::ByteString records;
    AppendRecord(records, k);
    ASSERT_EQ(table->Write("2330", 0, records.data(), DWORD(records.size()), false, true), stg::EWriteResult::stored);

    struct Case {
        bool daySettlement;
        bool otherSettlement;
        float close, high;
    };
    // Only the day option acts on day bars: the second case turns the other one on and keeps close
    // 98 and high 100. In both cases the amount comes from extra2, the 54321, and not from the
    // 123456 set by KLine.
    for (const Case& c : {Case{true, false, 101, 101}, Case{false, true, 98, 100}}) {
        tagHIS_BAR_OPTIONS options;
        options.bDaySettlement = c.daySettlement;
        options.bOtherSettlement = c.otherSettlement;
        SetHisBarOptions(options);
        const auto bars = LoadStoredHisData(m_stk, kDay, 0);
        ASSERT_TRUE(bars);
        EXPECT_FLOAT_EQ((*bars)[0].fClose, c.close) << c.daySettlement;
        EXPECT_FLOAT_EQ((*bars)[0].fHigh, c.high) << c.daySettlement;
        EXPECT_FLOAT_EQ((*bars)[0].fLow, 90.0f);
        EXPECT_FLOAT_EQ((*bars)[0].fAmount, 54321.0f);
    }
}

TEST_F(HisBarStore, TheMarketIndexKeepsItsAdvancingAndDecliningCounts)
{
    BindToClass(*m_stk, STK_KIND_INDEX);
    m_market->SetIndexStk(m_stk);
    auto table = OpenTable(4);
    stg::struKLINE k = KLine(WallDay(2024, 3, 4), 1, 2, 1, 2);
    // Bit 16 does not fit the 16-bit count: 0x10123 is cut to 0x0123, which is 291.
    k.extra1 = 0x10123;
    k.extra2 = 456;
    stg::ByteString records;
    AppendRecord(records, k);
    ASSERT_EQ(table->Write("2330", 0, records.data(), DWORD(records.size()), false, true), stg::EWriteResult::stored);
    std::unique_ptr<CStkHisData> bars;
    ASSERT_EQ(LoadHisBars(*m_stk, bars, kDay, 0), 1);
    EXPECT_EQ((*bars)[0].counts.index.wAdvance, 0x0123);
    EXPECT_EQ((*bars)[0].counts.index.wDecline, 456);
}

TEST_F(HisBarStore, BlockFileBarsRoundTripInTrueTimeAndAreStoredInWallClock)
{
    OpenBlockFile(0);
    CStkHisData bars(2, kDay);
    bars[0] = MakeBar(WallDay(2024, 3, 4) - kZone * 3600, 10);
    bars[1] = MakeBar(WallDay(2024, 3, 5) - kZone * 3600, 11);
    // Saving adds the 8 hours, so the file holds wall-clock midnight of 4 March; LoadHisBars shows
    // that stored time and LoadStoredHisData takes the hours off again.
    EXPECT_EQ(SaveStkHisData(*m_stk, kDay, bars), 2);
    EXPECT_EQ(bars[0].time, WallDay(2024, 3, 4) - kZone * 3600);  // the caller's bars are left alone

    std::unique_ptr<CStkHisData> stored;
    ASSERT_EQ(LoadHisBars(*m_stk, stored, kDay, 0), 2);
    EXPECT_EQ((*stored)[0].time, WallDay(2024, 3, 4));
    const auto loaded = LoadStoredHisData(m_stk, kDay, 0);
    ASSERT_TRUE(loaded);
    EXPECT_EQ((*loaded)[1].time, bars[1].time);
    EXPECT_FLOAT_EQ((*loaded)[1].fClose, 11.0f);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(HisBarStore, AnEmptyReadEmptiesTheCallersBarsAndDropsItsOwn)
{
    OpenBlockFile(0);
    const StkHandle bound = AddStk("2317");
    BindToClass(*bound, STK_KIND_STOCK);
    OpenTable(4);
    // The first security reads from the block file and the second from its market's day table, so
    // both sources are held to the same rule: a null pointer stays null, while an object given by
    // the caller is kept and set to 0 bars.
    for (CStk* stk : {m_stk.get(), bound.get()}) {
        std::unique_ptr<CStkHisData> mine;
        EXPECT_EQ(LoadHisBars(*stk, mine, kDay, 0), 0);
        EXPECT_FALSE(mine);
        auto given = std::make_unique<CStkHisData>(3, kDay);
        CStkHisData* const kept = given.get();
        EXPECT_EQ(LoadHisBars(*stk, given, kDay, 0), 0);
        EXPECT_EQ(given.get(), kept);
        EXPECT_EQ(given->GetCount(), 0);
        EXPECT_FALSE(LoadStoredHisData(stk == m_stk.get() ? m_stk : bound, kDay, 0));
    }
}

TEST_F(HisBarStore, DayBarsOutOfOrderAreReportedOnceAndKept)
{
    OpenBlockFile(0);
    // Day 1 is repeated and day 0 comes again after it: two faults in one list, for which a single
    // message is expected.
    const auto bars = DayBars({0, 1, 1, 0}, 10);
    // Stored as they stand: the replace mode sorts, so write the entry's records directly.
    ASSERT_EQ(Save(DayBars({0, 1, 2, 3}, 10), HIS_SAVE_REPLACE), 4);
    CDiskIO* file = m_files->Files().GetFile(0);
    const auto& head = m_files->Files().GetHead(0);
    int count = 0;
    std::vector<WORD> blocks;
    ASSERT_TRUE(ReadHisEntry(*file, head, m_stk->HisPosition(0), &count, &blocks));
    ASSERT_EQ(WriteBlockRecords(*file, head, m_stk->HisPosition(0), blocks.data(), bars.data(), 32, 4, 0, 4, 4, false), 4);

    const auto loaded = LoadStoredHisData(m_stk, kDay, 0);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetCount(), 4);
    EXPECT_EQ((*loaded)[0].time, kFirstDay - kZone * 3600);  // cut to its day, then moved to true time
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("[股2330]日線數據時間錯亂或日期重複"), std::string::npos);
}

TEST_F(HisBarStore, SavingModes)
{
    struct Case {
        const char* name;
        std::vector<int> stored;  // days, close 1000 + day
        std::vector<int> added;   // days, close 2000 + day
        int mode;
        int result;
        std::vector<std::pair<int, float>> after;
    };
    // In the append case the first new day is 2, so both stored bars of day 2 go and three new
    // ones follow the remaining two. The entry grows from 4 bars to 5, and the result is 1, not
    // the 3 bars written. Add missing works the other way round: day 2 keeps its stored 1002.
    const Case cases[] = {
        {"replace", {0, 1, 2}, {5, 6}, HIS_SAVE_REPLACE, 2, {{5, 2005}, {6, 2006}}},
        {"add missing drops the first bar of the last stored day",
         {0, 1, 2},
         {2, 3, 4},
         HIS_SAVE_ADD_MISSING,
         2,
         {{0, 1000}, {1, 1001}, {2, 1002}, {3, 2003}, {4, 2004}}},
        {"add missing keeps stored days inside the range",
         {0, 2, 4},
         {1, 2, 3},
         HIS_SAVE_ADD_MISSING,
         2,
         {{0, 1000}, {1, 2001}, {2, 1002}, {3, 2003}, {4, 1004}}},
        {"replace overlap", {0, 1, 2, 3}, {1, 2}, HIS_SAVE_REPLACE_OVERLAP, 2,
         {{0, 1000}, {1, 2001}, {2, 2002}, {3, 1003}}},
        {"append replaces the stored bars from the first new day",
         {0, 1, 2, 2},
         {2, 3, 4},
         HIS_SAVE_APPEND,
         1,
         {{0, 1000}, {1, 1001}, {2, 2002}, {3, 2003}, {4, 2004}}},
        {"into an empty entry", {}, {3, 4}, HIS_SAVE_APPEND, 2, {{3, 2003}, {4, 2004}}},
    };
    for (const Case& c : cases) {
        // Each case gets a security of its own, 90, 91 and so on from its index in the table, so
        // no case sees the bars of another.
        const StkHandle stk = AddStk(std::string("9") + std::to_string(&c - cases));
        OpenBlockFile(0);
        const auto stored = DayBars(c.stored, 1000);
        if (!stored.empty()) {
            ASSERT_EQ(SaveHisData(*stk, stored.data(), int(stored.size()), kDay, HIS_SAVE_REPLACE, 32, 0, 0, 0),
                      int(stored.size()));
        }
        const auto added = DayBars(c.added, 2000);
        EXPECT_EQ(SaveHisData(*stk, added.data(), int(added.size()), kDay, c.mode, 32, 0, 0, 0), c.result) << c.name;
        EXPECT_EQ(StoredDays(*stk), c.after) << c.name;
    }
}

TEST_F(HisBarStore, AnEntryKeepsTheLastBarsTheOptionAllows)
{
    OpenBlockFile(0);
    KeepDayBars(500);
    std::vector<int> days(600);
    for (int i = 0; i < 600; ++i)
        days[size_t(i)] = i;
    // 600 bars meet a limit of 500: the oldest 100 are dropped, days 100 to 599 remain, and the
    // result counts only what was kept.
    EXPECT_EQ(Save(DayBars(days, 0), HIS_SAVE_REPLACE), 500);
    const auto stored = StoredDays(*m_stk);
    ASSERT_EQ(stored.size(), 500u);
    EXPECT_EQ(stored.front().first, 100);
    EXPECT_EQ(stored.back().first, 599);
}

TEST_F(HisBarStore, AFirstRecordWithoutADateIsRefused)
{
    OpenBlockFile(0);
    // 3600 seconds lies in day 0 and counts as no date. The whole list is refused, the dated
    // second bar included.
    std::vector<tagHISDATA> bars = {MakeBar(3600, 1), MakeBar(kFirstDay, 2)};
    EXPECT_EQ(Save(bars, HIS_SAVE_REPLACE), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Data error(2330)"});
    EXPECT_TRUE(StoredDays(*m_stk).empty());
}

TEST_F(HisBarStore, AFullEntryHandsItsOldestBlockToTheNewBars)
{
    OpenBlockFile(0);
    KeepDayBars(40000);
    // 40000 bars fill the ten blocks of the entry, 4000 in each. They start two days in, because a
    // first bar within day 0 would be refused.
    std::vector<tagHISDATA> hourly(40000);
    for (int i = 0; i < 40000; ++i)
        hourly[size_t(i)] = MakeBar(2 * 86400 + i * 3600, float(i));
    ASSERT_EQ(Save(hourly, HIS_SAVE_REPLACE), 40000);
    CDiskIO* file = m_files->Files().GetFile(0);
    const int offset = m_stk->HisPosition(0);
    tagHISFILE_HEAD head{};
    // The header is read from disk before and after the append, so the comparison of wNextBlock
    // does not depend on the copy held in memory.
    ASSERT_EQ(file->Read(&head, 0, sizeof head), sizeof head);
    int count = 0;
    std::vector<WORD> before, after;
    ASSERT_TRUE(ReadHisEntry(*file, head, offset, &count, &before));
    ASSERT_EQ(count, 40000);

    std::vector<tagHISDATA> later(10);
    const time32_t next = hourly.back().time + 86400;
    for (int i = 0; i < 10; ++i)
        later[size_t(i)] = MakeBar(next + i * 3600, float(50000 + i));
    // With no room left, the oldest block gives up its 4000 bars and takes the new ones: 40000 -
    // 4000 + 10 = 36010. The result still counts the 10 added, although the entry became shorter.
    EXPECT_EQ(Save(later, HIS_SAVE_APPEND), 10);

    tagHISFILE_HEAD now{};
    ASSERT_EQ(file->Read(&now, 0, sizeof now), sizeof now);
    ASSERT_TRUE(ReadHisEntry(*file, now, offset, &count, &after));
    EXPECT_EQ(count, 36010);
    EXPECT_EQ(now.wNextBlock, head.wNextBlock);  // no block was added
    // The block list moves up by one place and the emptied block goes to the end, so the read
    // order stays by time without moving the kept bars.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(after[size_t(i)], before[size_t(i + 1)]);
    EXPECT_EQ(after[9], before[0]);
    std::unique_ptr<CStkHisData> bars;
    ASSERT_EQ(LoadHisBars(*m_stk, bars, kDay, 0), 36010);
    EXPECT_FLOAT_EQ((*bars)[0].fClose, 4000.0f);
    EXPECT_FLOAT_EQ((*bars)[35999].fClose, 39999.0f);
    EXPECT_FLOAT_EQ((*bars)[36000].fClose, 50000.0f);
    EXPECT_FLOAT_EQ((*bars)[36009].fClose, 50009.0f);
}

TEST_F(HisBarStore, BarsOfASecurityReadFromTablesAreWrittenButNotCounted)
{
    OpenBlockFile(0);
    BindToClass(*m_stk, STK_KIND_STOCK);
    int saved = 0;
    // The hook holds a reference to the local saved, so it has to be removed before the test
    // returns.
    SetHisSavedHook([&](const CStk&, int kind) { saved = kind; });
    EXPECT_EQ(Save(DayBars({0, 1}, 10), HIS_SAVE_REPLACE), 0);
    SetHisSavedHook({});
    EXPECT_EQ(saved, kDay);
    EXPECT_NE(m_stk->HisPosition(0), 0);
}

}  // namespace

namespace {

TEST_F(HisBarStore, ASecurityListedAfterTheFileOpenedFindsItsEntryByLabel)
{
    OpenBlockFile(0);
    StkHandle later = AddStk("5555");
    const auto bars = DayBars({0, 1}, 10);
    ASSERT_EQ(SaveHisData(*later, bars.data(), 2, kDay, HIS_SAVE_REPLACE, 32, 0, 0, 0), 2);
    m_files->Files().Close(0, true);
    m_store.RemoveStk(later);
    OpenBlockFile(0);  // the entry of 5555 now names no security
    later = AddStk("5555");
    // The new security was added after the file was opened, so it has no position yet. The first
    // load searches the file for the label 5555 and remembers the position it finds.
    EXPECT_EQ(later->HisPosition(0), 0);
    EXPECT_EQ(StoredDays(*later), (std::vector<std::pair<int, float>>{{0, 10}, {1, 11}}));
    EXPECT_NE(later->HisPosition(0), 0);
}

}  // namespace

namespace {

// The option data as a save reaches it: it counts the clears of its totals.
class CCountingOptionLink : public COptionListLink {
public:
    // The link is registered for the object's lifetime and taken out in the destructor, so no
    // pointer to a dead stack object stays behind.
    CCountingOptionLink() { SetOptionListLink(this); }
    ~CCountingOptionLink() override { SetOptionListLink(nullptr); }
    void AddStk(const StkHandle&) override {}
    void RemoveStk(const StkHandle&) override {}
    void ClearTotals() override { ++cleared; }
    bool LoadOptionRates(const std::string&) override { return false; }

    int cleared = 0;
};

// The counter tells saves that stored something from those that did not: 1 after the replace,
// still 1 after a refused and an empty one, 2 after the append.
TEST_F(HisBarStore, ASaveThatStoresClearsTheOptionTotals)
{
    OpenBlockFile(0);
    CCountingOptionLink options;
    EXPECT_EQ(Save(DayBars({0, 1}, 10), HIS_SAVE_REPLACE), 2);
    EXPECT_EQ(options.cleared, 1);
    EXPECT_EQ(Save({MakeBar(3600, 1)}, HIS_SAVE_REPLACE), 0);     // refused
    EXPECT_EQ(Save(DayBars({1}, 20), HIS_SAVE_ADD_MISSING), 0);  // nothing new
    EXPECT_EQ(options.cleared, 1);
    EXPECT_EQ(Save(DayBars({2}, 10), HIS_SAVE_APPEND), 1);
    EXPECT_EQ(options.cleared, 2);
}

TEST_F(HisBarStore, AFileWithoutFreeBlocksSavesNothing)
{
    OpenBlockFile(0);
    ASSERT_EQ(Save(DayBars({0, 1}, 10), HIS_SAVE_REPLACE), 2);
    // With this value in the counter at byte 24 no block can be handed out. It is written to the
    // file alone, so the saves below notice it only by reading the counter from disk.
    const WORD none = kNoBlock;
    ASSERT_TRUE(m_files->Files().GetFile(0)->Write(&none, 24, 2));
    const StkHandle other = AddStk("1101");
    const auto bars = DayBars({0}, 20);
    for (int mode : {HIS_SAVE_REPLACE, HIS_SAVE_APPEND}) {
        EXPECT_EQ(SaveHisData(*other, bars.data(), 1, kDay, mode, 32, 0, 0, 0), 0) << mode;
        EXPECT_TRUE(StoredDays(*other).empty()) << mode;
    }
    // Bars that fit the blocks the entry has are still taken.
    EXPECT_EQ(Save(DayBars({2}, 10), HIS_SAVE_APPEND), 1);
    EXPECT_EQ(StoredDays(*m_stk).size(), 3u);
}

}  // namespace

namespace {

TEST_F(HisBarStore, AnEntryWhoseCountNamesNoBlocksLoadsNothing)
{
    OpenBlockFile(0);
    const int offset = m_files->Files().FindOrAddEntry("2330", 0);
    ASSERT_NE(offset, 0);
    // The count at byte 16 of the entry will say 10 while its block list is still empty. The load
    // goes by the blocks, gives 0 and empties the four bars passed in.
    const int claimed = 10;
    ASSERT_TRUE(m_files->Files().GetFile(0)->Write(&claimed, ULONGLONG(offset + 16), 4));
    auto given = std::make_unique<CStkHisData>(4, kDay);
    EXPECT_EQ(LoadHisBars(*m_stk, given, kDay, 0), 0);
    ASSERT_TRUE(given);
    EXPECT_EQ(given->GetCount(), 0);
    EXPECT_FALSE(LoadStoredHisData(m_stk, kDay, 0));
    // The next save starts the entry again.
    EXPECT_EQ(Save(DayBars({0}, 10), HIS_SAVE_APPEND), 1);
    EXPECT_EQ(StoredDays(*m_stk).size(), 1u);
}

}  // namespace

namespace {

TEST_F(HisBarStore, ALoadOnAnotherThreadNeverSeesASaveHalfWritten)
{
    OpenBlockFile(0);
    std::vector<int> few(100), many(150);
    for (int i = 0; i < 150; ++i) {
        many[size_t(i)] = i;
        if (i < 100)
            few[size_t(i)] = i;
    }
    auto withClose = [](std::vector<tagHISDATA> bars, float close) {
        for (auto& bar : bars)
            bar.fClose = close;
        return bars;
    };
    // Every bar of a has close 1 and every bar of b close 2, and the lengths differ, so a load
    // that mixes two saves gives itself away.
    const auto a = withClose(DayBars(few, 0), 1);
    const auto b = withClose(DayBars(many, 0), 2);
    ASSERT_EQ(Save(a, HIS_SAVE_REPLACE), 100);
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::thread loader([&] {
        while (!done) {
            const auto bars = LoadStoredHisData(m_stk, kDay, 0);
            if (!bars)
                continue;
            // The length decides which close is due: 100 bars must all be 1, any other number must
            // all be 2. The thread only counts mismatches, and the check itself runs after the
            // join.
            const float close = bars->GetCount() == 100 ? 1.0f : 2.0f;
            for (int i = 0; i < bars->GetCount(); ++i)
                if ((*bars)[i].fClose != close)
                    ++torn;
        }
    });
    for (int i = 0; i < 1000; ++i)
        Save(i % 2 ? a : b, HIS_SAVE_REPLACE);
    // The flag has to be set before the join, or the loader would loop for ever.
    done = true;
    loader.join();
    EXPECT_EQ(torn, 0);
}

}  // namespace
