/*
 * Checks the free functions on arrays of security handles (ordered insertion, lookup by identity,
 * merging, filtering, block unions, the stored form) and then the trade-day time functions. Loose
 * securities from MakeStk serve where no market is needed. Tests that resolve a security through
 * its market build a CTempInstall first and a CTestStore on it second, so the store is destroyed
 * before the install it was built on.
 */
#include "BaseObject/StkArray.h"

#include <gtest/gtest.h>

#include "BaseObject/SessionTime.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkType.h"
#include "BaseObject/TradeDayTime.h"
#include "MarketTestSupport.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"

namespace {

StkHandle MakeStk(const std::string& code)
{
    auto stk = std::make_shared<CStk>();
    stk->SetCode(code);
    return stk;
}

std::vector<std::string> Codes(const StkArray& array)
{
    std::vector<std::string> codes;
    for (const StkHandle& stk : array) codes.push_back(stk->GetCode());
    return codes;
}

TEST(StkArray, AddFindRemove)
{
    StkArray array;
    const StkHandle a = MakeStk("2330");
    // Insertion keeps the codes in order and returns the position taken: a goes to 0, the equal b
    // to 1, then 1101 to 0, which moves a to 1 and b to 2. With the last argument true, a handle
    // already present returns its position, 1, and the size stays 3.
    EXPECT_EQ(AddStkToArray(array, a, false), 0);
    const StkHandle b = MakeStk("2330");
    EXPECT_EQ(AddStkToArray(array, b, false), 1);  // after the equal code
    EXPECT_EQ(AddStkToArray(array, MakeStk("1101"), false), 0);
    EXPECT_EQ(AddStkToArray(array, a, true), 1);
    EXPECT_EQ(array.size(), 3u);
    // The search compares handles, not codes: a has the same code and stands earlier, at 1, yet b
    // is found at 2.
    EXPECT_EQ(FindStkInArray(array, b), 2);
    EXPECT_EQ(FindStkInArray(array, b, 2), -1);
    EXPECT_EQ(RemoveStkFromArray(array, a), 1);
    EXPECT_EQ(RemoveStkFromArray(array, a), -1);
    EXPECT_EQ(Codes(array), (std::vector<std::string>{"1101", "2330"}));
}

TEST(StkArray, AppendUniqueComparesOnlyWhatWasThere)
{
    const StkHandle a = MakeStk("A"), b = MakeStk("B");
    StkArray destination{a};
    AppendStkArrayUnique(destination, {a, b, b});
    EXPECT_EQ(Codes(destination), (std::vector<std::string>{"A", "B", "B"}));
    StkArray empty;
    AppendStkArrayUnique(empty, {b, b});
    EXPECT_EQ(empty.size(), 2u);
}

TEST(StkArray, FilterQuoted)
{
    const StkHandle quoted = MakeStk("A"), unbound = MakeStk("B"), bound = MakeStk("C");
    quoted->SetClassBinding(std::make_shared<std::pair<int, int>>(0, 1));
    quoted->GetReport().time = 100;
    bound->SetClassBinding(std::make_shared<std::pair<int, int>>(0, 1));
    StkArray out{bound};
    // The output is replaced, so the C put in beforehand disappears. A stays because its report
    // has a time, B because it has no class binding; C is bound and was given no time.
    FilterQuotedStks(out, {quoted, unbound, bound});
    EXPECT_EQ(Codes(out), (std::vector<std::string>{"A", "B"}));
}

TEST(StkArray, UnionOfBlocksListsEachOnceAndDropsStaleMembers)
{
    CTempInstall install;
    CTestStore store(install);
    CStkMarket& tw = store.Market("TW");
    const StkHandle a = store->AddStk(&tw, "1101", "a", {});
    const StkHandle b = store->AddStk(&tw, "1102", "b", {});
    const StkHandle stale = MakeStk("1103");  // not held by its market
    stale->SetMarketIndex(tw.GetMarketIndex());
    CStkBlock first("first", STK_TYPE_CUSTOM), second("second", STK_TYPE_CUSTOM);
    first.AddStk(a, false);
    first.AddStk(stale, false);
    second.AddStk(b, false);
    second.AddStk(a, false);
    StkArray out;
    UnionBlockStks(out, {&first, &second});
    EXPECT_EQ(out, (StkArray{a, b}));
    std::vector<std::string> names;
    CopyBlockNames(names, {&first, &second});
    EXPECT_EQ(names, (std::vector<std::string>{"first", "second"}));
}

TEST(StkArray, StoredFormRoundTripAndCountLimit)
{
    CTempInstall install;
    CTestStore store(install);
    const StkHandle a = store->AddStk(&store.Market("TW"), "1101", "a", {});
    const StkHandle b = store->AddStk(&store.Market("TF"), "X1", "b", {});
    for (const bool shortKeys : {false, true}) {
        CMemFile file;
        {
            StkArray array{a, b, MakeStk("lost")};
            CArchive ar(&file, CArchive::store);
            SerializeStkArray(array, ar, shortKeys);
        }
        // The storing archive has to end first, as its destructor flushes to the file. A 4-byte
        // count precedes three records: 4 + 54 = 58 bytes, or 4 + 36 = 40 with short keys. The
        // unheld security is written too and drops out on loading.
        EXPECT_EQ(file.GetLength(), 4u + 3 * (shortKeys ? 12 : 18));
        file.SeekToBegin();
        StkArray loaded;
        CArchive ar(&file, CArchive::load);
        SerializeStkArray(loaded, ar, shortKeys);
        EXPECT_EQ(loaded, (StkArray{a, b}));
    }
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << 100000;
    }
    file.SeekToBegin();
    StkArray loaded;
    CArchive ar(&file, CArchive::load);
    SerializeStkArray(loaded, ar, false);
    EXPECT_TRUE(loaded.empty());
}

TEST(TradeDayTime, StartAndEndOfTheTradingDay)
{
    tagTRADE_TIME night{};
    night.nSegments = 1;
    night.wHhmm[0][0] = 1500;
    night.wHhmm[0][1] = 500;
    const struct {
        int date, time;
        const tagTRADE_TIME* hours;
        int zone;
        time32_t expected;
    } cases[] = {
        {20240306, 13000, &night, kNoZoneShift, MakeTime(20240305, 0)},
        {20240306, 160000, &night, kNoZoneShift, MakeTime(20240306, 0)},
        {20240306, 13000, nullptr, kNoZoneShift, MakeTime(20240306, 0)},
        {20240306, 100000, nullptr, 8, MakeTime(20240306, 0)},
        {20240306, 100000, nullptr, 9, MakeTime(20240305, 230000)},  // an hour east of the computer
        {20240306, 100000, nullptr, -5, MakeTime(20240306, 130000)},
    };
    // The night session runs from 15:00 to 05:00, so 01:30 on the 6th belongs to the day that
    // began on the 5th. With a zone given, midnight moves by the computer's zone minus that zone:
    // 8 - 9 = -1 hour gives 23:00 the day before, 8 - (-5) = 13 gives 13:00.
    for (const auto& c : cases)
        EXPECT_EQ(MakeTradeDayTime(MakeTime(c.date, c.time), c.hours, c.zone, 8), c.expected) << c.time << " " << c.zone;
    EXPECT_EQ(MakeTradeDayEndTime(MakeTime(20240306, 100000), kNoZoneShift, 8), MakeTime(20240306, 235959));
    // Zone 7 lies an hour west of the computer, so the day's last second, 23:59:59, falls at
    // 00:59:59 on the 7th.
    EXPECT_EQ(MakeTradeDayEndTime(MakeTime(20240306, 100000), 7, 8), MakeTime(20240307, 5959));
}

TEST(TradeDayTime, SecurityTradingDateAndFirstOpen)
{
    CTempInstall install;
    CTestStore store(install);
    CStkMarket& tw = store.Market("TW");
    ASSERT_TRUE(tw.SetTradeDate(MakeTime(20240306, 100000)));
    const StkHandle stk = store->AddStk(&tw, "1101", "a", {});
    EXPECT_EQ(GetStkTradeDate(*stk), MakeTime(20240306, 0));
    EXPECT_EQ(GetStkFirstOpenTime(*stk), MakeTime(20240306, 90000));
    EXPECT_EQ(GetStkTradeDate(*MakeStk("unbound")), MakeTime(20240306, 0));  // market 0 is TW
}

}  // namespace
