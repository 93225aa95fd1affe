// V6 order statistics: the current entry and the whole array of a security, each record placed
// in its minute slot of the trading day.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "quotedriver/DriverPacketCheck.h"
#include "quotedriver/StkDrvData.h"

#include "BaseObject/SessionTime.h"
#include "StkDrvListSupport.h"

namespace {

constexpr int kDay = 20240506;

// An entry of the day at hhmmss whose traded volume (f) is volume; the other values follow it.
tagV6_ENTRUST_STAT Entry(int hhmmss, int volume)
{
    tagV6_ENTRUST_STAT entry{kDay, hhmmss, {}};
    for (int i = 0; i < 8; ++i) entry.nValue[i] = volume + i;
    entry.nValue[5] = volume;
    return entry;
}

time32_t At(int hhmmss)
{
    return MakeTime(kDay, hhmmss);
}

class CStkDrvOrderStatTest : public CStkDrvListTest {
protected:
    CStkDrvOrderStatTest()
    {
        SendList({Info("TW", "2330", "台積電", "ST", kDay), Info("TW", "2303", "聯電", "HB", kDay)});
        m_stk = Find("TW2330");
    }

    static std::vector<BYTE> Head(const StkHandle& stk)
    {
        tagV6_TICKS_HEAD head{};
        WriteCp950Field(head.szMarket, "TW");
        WriteCp950Field(head.szCode, stk->GetCode());
        std::vector<BYTE> bytes(sizeof head);
        std::memcpy(bytes.data(), &head, sizeof head);
        return bytes;
    }
    static void Append(std::vector<BYTE>& bytes, const tagV6_ENTRUST_STAT& entry)
    {
        const auto* at = reinterpret_cast<const BYTE*>(&entry);
        bytes.insert(bytes.end(), at, at + sizeof entry);
    }
    void SendCurrent(const StkHandle& stk, const tagV6_ENTRUST_STAT& entry)
    {
        std::vector<BYTE> bytes = Head(stk);
        Append(bytes, entry);
        m_drv.OnEntrustStatV6(1, bytes.data(), static_cast<int>(bytes.size()));
    }
    void SendArray(const StkHandle& stk, const std::vector<tagV6_ENTRUST_STAT>& entries, int count = -1)
    {
        std::vector<BYTE> bytes = Head(stk);
        for (const tagV6_ENTRUST_STAT& entry : entries) Append(bytes, entry);
        m_drv.OnEntrustStatListV6(count < 0 ? static_cast<int>(entries.size()) : count, bytes.data(),
                                  static_cast<int>(bytes.size()));
    }
    // The times of the security's minutes and their traded volumes.
    std::vector<std::pair<time32_t, float>> Times(const StkHandle& stk)
    {
        std::vector<std::pair<time32_t, float>> times;
        for (const tagENTRUST_MINUTE& minute : Minutes(stk)) times.emplace_back(minute.time, minute.fValue[2]);
        return times;
    }
    using Times_t = std::vector<std::pair<time32_t, float>>;

    StkHandle m_stk;
};

}  // namespace

TEST_F(CStkDrvOrderStatTest, EntriesConvertIntoTheBookRecord)
{
    tagV6_ENTRUST_STAT entry{kDay, 90100, {11, 12, 13, 14, 15, 16, 17, 18}};
    const tagENTRUST_MINUTE direct = CStkDrvOrderStat::Convert(entry).value();
    EXPECT_EQ(direct.time, At(90100));
    const float expected[8] = {13, 14, 16, 11, 12, 15, 17, 18};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(direct.fValue[i], expected[i]) << "value " << i + 1;
    entry.nValue[4] = 0;  // no traded order count: its two parts stand for it
    EXPECT_FLOAT_EQ(CStkDrvOrderStat::Convert(entry).value().fValue[5], 35.0f);
}

TEST_F(CStkDrvOrderStatTest, CurrentEntryBeforeAnyArrayIsOnlyKept)
{
    SendCurrent(m_stk, Entry(93000, 50));
    EXPECT_TRUE(Records(m_stk).empty());
    EXPECT_TRUE(m_v6.m_posted.empty());
    const auto& snapshot = m_link.m_snapshots[m_stk->GetEntrustObject().get()];
    EXPECT_EQ(ReadWire<tagV6_ENTRUST_STAT>(snapshot.data()).nTime, 93000);

    // Before the open it becomes the current record and starts the array at the open.
    SendCurrent(m_stk, Entry(85500, 20));
    EXPECT_TRUE(m_link.m_preOpen[m_stk->GetEntrustObject().get()]);
    EXPECT_EQ(Times(m_stk), (Times_t{{At(90000), 20}}));
    ASSERT_EQ(m_v6.m_posted.size(), 1u);
    EXPECT_EQ(m_v6.m_posted[0], std::make_pair(26, m_stk));
}

TEST_F(CStkDrvOrderStatTest, SkippedMinutesHoldCopiesOfTheLastRecord)
{
    SendArray(m_stk, {Entry(90000, 10), Entry(90100, 20), Entry(90200, 30)});
    SendCurrent(m_stk, Entry(90430, 60));  // three minutes after the last record
    EXPECT_EQ(Times(m_stk),
              (Times_t{{At(90000), 10}, {At(90100), 20}, {At(90200), 30}, {At(90300), 30}, {At(90400), 30}, {At(90500), 60}}));

    // A later entry of the same minute keeps its minute's record and time.
    SendCurrent(m_stk, Entry(90450, 70));
    const Times_t times = Times(m_stk);
    ASSERT_EQ(times.size(), 6u);
    EXPECT_EQ(times.back(), std::make_pair(At(90500), 70.0f));
}

TEST_F(CStkDrvOrderStatTest, FirstRecordAfterABreakCarriesTheSegmentStart)
{
    // Its session trades 9:00-9:05 and 9:30-9:35.
    const StkHandle warrant = Find("TW2303");
    SendArray(warrant, {Entry(90000, 1), Entry(90100, 2), Entry(90200, 3), Entry(90300, 4), Entry(90400, 5),
                        Entry(90500, 6)});
    SendCurrent(warrant, Entry(93110, 9));
    const Times_t times = Times(warrant);
    ASSERT_EQ(times.size(), 8u);
    EXPECT_EQ(times[5], std::make_pair(At(93000), 6.0f));
    EXPECT_EQ(times[6], std::make_pair(At(93100), 6.0f));
    EXPECT_EQ(times[7], std::make_pair(At(93200), 9.0f));
}

TEST_F(CStkDrvOrderStatTest, RecordsThatFitNoMinuteAreDropped)
{
    SendArray(m_stk, {Entry(90000, 10), Entry(90030, 20)});  // the last one lies on no slot bound
    const Times_t before = Times(m_stk);
    SendCurrent(m_stk, Entry(91000, 30));
    EXPECT_EQ(Times(m_stk), before);
}

TEST_F(CStkDrvOrderStatTest, EntriesWithoutVolumeOrAfterTheCloseAreIgnored)
{
    // Without traded volume once the first minute has some; more than five minutes after the
    // close; of a day that does not exist.
    SendArray(m_stk, {Entry(90000, 10), Entry(90100, 20)});
    SendCurrent(m_stk, Entry(90230, 0));
    SendCurrent(m_stk, Entry(133600, 90));
    tagV6_ENTRUST_STAT undated = Entry(90230, 40);
    undated.nDate = 20240500;  // read as the day before the month
    SendCurrent(m_stk, undated);
    EXPECT_EQ(Times(m_stk), (Times_t{{At(90000), 10}, {At(90100), 20}}));
}

TEST_F(CStkDrvOrderStatTest, ArrayEqualToTheBookPostsNothing)
{
    const std::vector<tagV6_ENTRUST_STAT> array = {Entry(90000, 10), Entry(90100, 20)};
    SendArray(m_stk, array);
    ASSERT_EQ(m_v6.m_posted.size(), 1u);
    const int changes = m_link.m_changes[m_stk->GetEntrustObject().get()];

    SendArray(m_stk, array);
    EXPECT_EQ(m_v6.m_posted.size(), 1u);
    EXPECT_EQ(m_link.m_changes[m_stk->GetEntrustObject().get()], changes);

    // A shorter one changes the array.
    SendArray(m_stk, {Entry(90000, 10)});
    EXPECT_EQ(m_v6.m_posted.size(), 2u);
    EXPECT_EQ(Records(m_stk).size(), sizeof(tagENTRUST_MINUTE));
}

TEST_F(CStkDrvOrderStatTest, ArrayTakesTheLatestCurrentEntry)
{
    SendCurrent(m_stk, Entry(90330, 40));
    SendArray(m_stk, {Entry(90000, 10), Entry(90100, 20), Entry(90200, 30)});
    EXPECT_EQ(Times(m_stk), (Times_t{{At(90000), 10}, {At(90100), 20}, {At(90200), 30}, {At(90300), 30}, {At(90400), 40}}));
}

TEST_F(CStkDrvOrderStatTest, ArraysAreCutToTheBookAndThePacket)
{
    std::vector<tagV6_ENTRUST_STAT> long_(kEntrustCapacity + 100, Entry(90000, 1));
    SendArray(m_stk, long_);
    EXPECT_EQ(Minutes(m_stk).size(), static_cast<std::size_t>(kEntrustCapacity));

    SendArray(m_stk, {Entry(90000, 5), Entry(90100, 6)}, 10);
    EXPECT_EQ(Minutes(m_stk).size(), 2u);
}

TEST_F(CStkDrvOrderStatTest, ArrayAnsweringARecentRequestRedrawsTheCharts)
{
    m_driverStore.SetRequestTime(*m_stk, -3, Time32Now() - 5);
    SendArray(m_stk, {Entry(90000, 10)});
    EXPECT_EQ(m_v6.m_nRefreshes, 1);
    EXPECT_TRUE(m_v6.m_posted.empty());
}

TEST_F(CStkDrvOrderStatTest, MarketIndexKeepsItsStatisticsInTheMarketsBook)
{
    m_stk->AddFlags(STK_FLAG_INDEX);
    SendCurrent(m_stk, Entry(85500, 5));  // before the open: the market's current record
    SendCurrent(m_stk, Entry(93000, 50));
    const CEntrust* book = Market("TW").GetMarketEntrust().get();
    ASSERT_TRUE(book);
    EXPECT_FALSE(m_stk->GetEntrustObject());
    EXPECT_EQ(ReadWire<tagV6_ENTRUST_STAT>(m_link.m_snapshots[book].data()).nTime, 93000);
    EXPECT_EQ(ReadWire<tagENTRUST_MINUTE>(Market("TW").GetMarketEntrustRecord()).time, At(85500));

    SendArray(m_stk, {Entry(90000, 10), Entry(90100, 20)});
    EXPECT_EQ(Times(m_stk).size(), 31u);  // the list, then the minutes up to the latest entry
    EXPECT_EQ(ReadWire<tagENTRUST_MINUTE>(Market("TW").GetMarketEntrustRecord()).time, At(90000));
}

namespace {

std::vector<BYTE> ReadPayload(const std::string& name)
{
    std::ifstream in(std::string(LANWISP_TEST_DATA) + "/" + name, std::ios::binary);
    return std::vector<BYTE>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// Driver payloads whose traded order counts (g + h) pass the 32-bit range: the entries are
// dropped, the others of the list kept, and nothing computes past the range.
TEST_F(CStkDrvOrderStatTest, EntriesWhoseValuesDoNotFitAreDropped)
{
    tagV6_ENTRUST_STAT huge{kDay, 93000, {1, 2, 3, 4, 0, 6, 0x7FFFFFFF, 1}};
    EXPECT_FALSE(CStkDrvOrderStat::Convert(huge).has_value());
    huge.nValue[6] = huge.nValue[7] = -0x7FFFFFFF;
    EXPECT_FALSE(CStkDrvOrderStat::Convert(huge).has_value());
    huge.nValue[4] = 1;  // a traded order count of its own: the parts are not added
    EXPECT_TRUE(CStkDrvOrderStat::Convert(huge).has_value());

    SendArray(m_stk, {Entry(90100, 10)});
    const std::vector<tagENTRUST_MINUTE> before = Minutes(m_stk);
    const std::size_t notices = m_v6.m_posted.size();
    for (const char* name : {"driver-entrust-stat-overflow.payload", "driver-entrust-list-overflow.payload"}) {
        std::vector<BYTE> payload = ReadPayload(name);
        ASSERT_EQ(CDriverPacketCheck::CheckPacket(payload.data(), static_cast<int>(payload.size())), "") << name;
        // Both name a security of their own; this store hands them TW2330.
        const tagDRV_PACKET packet = CStkDrvData::MakePacket(payload.data(), static_cast<int>(payload.size()));
        BYTE* head = const_cast<BYTE*>(packet.pRecords);
        std::memcpy(head, "TW\0" "2330\0\0\0\0\0\0\0\0\0", kV6EntrustHeadBytes);
        m_drv.OnDriverDataV6(packet.dwMessageCode, packet);
    }
    // The current entry went; the list entry that does not fit took the minute before it.
    const std::vector<tagENTRUST_MINUTE> after = Minutes(m_stk);
    ASSERT_EQ(after.size(), 4u);
    for (const tagENTRUST_MINUTE& minute : after)
        EXPECT_GE(minute.fValue[5], 0.0f);
    EXPECT_EQ(m_v6.m_posted.size(), notices + 1);
    EXPECT_NE(std::memcmp(before.data(), after.data(), sizeof(tagENTRUST_MINUTE)), 0);
}
