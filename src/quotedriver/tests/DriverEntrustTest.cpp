// First-generation order statistics: the running minutes (code 266) merged into a security's
// book, and the full picture (code 272) that rewrites the book from the open and fills the six
// system data series of the self-defined data store.
#include <gtest/gtest.h>

#include "BaseObject/SessionTime.h"
#include "DriverDataTestSupport.h"
#include "history/Entrust.h"

namespace {

constexpr int kDay = 20240506;
constexpr int kIndex2330 = 7;

time32_t At(int hhmmss, int date = kDay)
{
    return MakeTime(date, hhmmss);
}

// A minute whose buy volume is buy; the other five values follow it.
tagDRV_ENTRUST_MINUTE Minute(int hhmmss, int buy, int date = kDay)
{
    tagDRV_ENTRUST_MINUTE minute {};
    minute.nDate = date;
    minute.nTime = hhmmss;
    // Minute(101500, 10) carries the values 10 to 15, so each of the six can be told apart when it
    // reaches its own series.
    for (int i = 0; i < 6; ++i) minute.nValues[i] = buy + i;
    return minute;
}

using Book = std::vector<std::pair<time32_t, float>>;  // time and buy volume of each minute

// Sends order statistics packets through the dispatcher and reads the results from the security's
// book, the recorded series and the posted notices. The clock stands at 12:00:00 on the trade
// date, which makes the limit for future minutes exact.
class DriverEntrust : public CDriverDataTest {
protected:
    DriverEntrust()
    {
        Market().SetTradeDate(At(120000));
        // Packets name a security by an index into the market's configuration strings; this entry
        // is what makes index 7 mean 2330.
        Market().SetCfgString(kIndex2330, "2330");
        m_stk = Stk("2330");
    }
    void SetUp() override
    {
        CDriverDataTest::SetUp();
        GetStkDrv().SetEntries(m_entries.Entries());
    }
    // Builds a packet of one head followed by the minutes in the order given. The head carries
    // only the market and the index, so a wrong index is enough to test a security that cannot be
    // found.
    void Send(std::int32_t code, const std::vector<tagDRV_ENTRUST_MINUTE>& minutes, int index = kIndex2330)
    {
        CDriverRecords records(sizeof(tagDRV_ENTRUST_MINUTE));
        records.IndexedHead("TW", index);
        for (const tagDRV_ENTRUST_MINUTE& minute : minutes) records.Add(minute);
        Dispatch(code, records);
    }
    // Reduces the book to time and first value so that it can be compared in one expression. A
    // security that has no book yet gives an empty result, not a failure.
    Book Minutes() const
    {
        Book book;
        const CEntrust* entrust = m_stk->GetEntrustObject().get();
        if (!entrust) return book;
        const auto* records = reinterpret_cast<const tagENTRUST*>(entrust->GetRecords());
        for (int i = 0; i < entrust->GetCount(); ++i) book.emplace_back(records[i].time, records[i].fValue[0]);
        return book;
    }
    // Copies out the opening record, which is kept apart from the minutes of the book.
    tagENTRUST Opening() const
    {
        tagENTRUST record {};
        std::memcpy(&record, m_stk->GetEntrustLatest(), sizeof record);
        return record;
    }
    std::size_t Notices() const { return m_v6.m_posted.size(); }

    CFixedClock m_clock {At(120000)};
    CTestHisLink m_link;
    CRecordingEntries m_entries;
    StkHandle m_stk;
};

TEST_F(DriverEntrust, RunningMinutesAreStampedInTheMinuteTheyCloseAndKeptInBounds)
{
    // A whole minute is moved back one second, so 10:15:00 is stored as 10:14:59. The clock allows
    // minutes up to 12:00:00 of the next day, and the third case lies one second beyond that. The
    // last case has 60 minutes in its time. The three bad minutes must leave neither a record nor
    // a notice.
    const struct {
        const char* what;
        std::vector<tagDRV_ENTRUST_MINUTE> minutes;
        Book book;
    } cases[] = {
        {"a whole minute closes the minute before", {Minute(101500, 10)}, {{At(101459), 10}}},
        {"before 2008-12-24", {Minute(101500, 10, 20081223)}, {}},
        {"more than a day ahead", {Minute(120001, 10, 20240507)}, {}},
        {"a bad time", {Minute(246000, 10)}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty book; otherwise the minute of the first case would still
        // be there in the later ones.
        m_stk->FreeEntrust(true);
        m_v6.m_posted.clear();
        Send(DRV_CODE_ENTRUST_MIN, c.minutes);
        EXPECT_EQ(Minutes(), c.book);
        EXPECT_EQ(Notices(), c.book.empty() ? 0u : 1u);
    }
    m_stk->FreeEntrust(true);
    m_v6.m_posted.clear();
    Send(DRV_CODE_ENTRUST_MIN, {Minute(101500, 10)});
    ASSERT_EQ(m_v6.m_posted.size(), 1u);
    EXPECT_EQ(m_v6.m_posted[0], std::make_pair(26, m_stk));
    EXPECT_EQ(Opening().time, At(101459)) << "the first minute after the open fills the empty opening record";
}

TEST_F(DriverEntrust, OnlyAPairOfMinutesCorrectsTheLastMinute)
{
    Send(DRV_CODE_ENTRUST_MIN, {Minute(101400, 10), Minute(101500, 20)});
    ASSERT_EQ(Minutes(), (Book {{At(101359), 10}, {At(101459), 20}}));

    // The earlier minute of the pair finds a later one before it and takes no slot.
    Send(DRV_CODE_ENTRUST_MIN, {Minute(101400, 10), Minute(101500, 25)});
    EXPECT_EQ(Minutes(), (Book {{At(101359), 10}, {At(101459), 25}}));
    // Three minutes are not a pair, so the final one is not taken as a correction: the last minute
    // keeps 25 and does not become 30.
    Send(DRV_CODE_ENTRUST_MIN, {Minute(101400, 10), Minute(101400, 10), Minute(101500, 30)});
    EXPECT_EQ(Minutes(), (Book {{At(101359), 10}, {At(101459), 25}}));

    // A new minute follows the last one.
    Send(DRV_CODE_ENTRUST_MIN, {Minute(101530, 40)});
    EXPECT_EQ(Minutes(), (Book {{At(101359), 10}, {At(101459), 25}, {At(101530), 40}}));
}

TEST_F(DriverEntrust, TheFullPictureRewritesTheBookFromTheOpenAndFillsTheSystemSeries)
{
    Send(DRV_CODE_ENTRUST_MIN, {Minute(101400, 10), Minute(101500, 20)});
    m_v6.m_posted.clear();

    // No minute at the open: the book stays, the six series are made and filled.
    Send(DRV_CODE_ENTRUST_SYS, {Minute(90100, 1), Minute(90200, 2), Minute(90300, 3)});
    EXPECT_EQ(Minutes(), (Book {{At(101359), 10}, {At(101459), 20}}));
    const std::vector<std::string> names = {"Sys_2330BUYSHARE", "Sys_2330SELLSHARE", "Sys_2330TRADERSHARE",
                                            "Sys_2330BUYORDER", "Sys_2330SELLORDER", "Sys_2330TRADERORDER"};
    EXPECT_EQ(m_entries.m_added, names);
    EXPECT_EQ(m_entries.m_nSaves, 6);
    // Series k takes value k of each minute. Minute(90100, 1) holds 1 to 6, so the first series
    // gets 1 at 09:01 and the sixth gets 6.
    for (std::size_t k = 0; k < names.size(); ++k) {
        const CRecordingEntries::tagSERIES& series = m_entries.m_series[names[k]];
        EXPECT_EQ(series.strDescription, "系統數據");
        EXPECT_EQ(series.stk, m_stk);
        const float v = static_cast<float>(k);
        EXPECT_EQ(series.points, (std::map<time32_t, float> {{At(90100), 1 + v}, {At(90200), 2 + v}, {At(90300), 3 + v}}))
            << names[k];
    }
    // The packet gives one notice in total, not one for each series.
    ASSERT_EQ(m_v6.m_posted.size(), 1u);

    // Series already at the packet's last minute take nothing.
    m_entries.m_stored.clear();
    Send(DRV_CODE_ENTRUST_SYS, {Minute(90100, 1), Minute(90300, 3)});
    EXPECT_TRUE(m_entries.m_stored.empty());
    EXPECT_EQ(m_entries.m_nSaves, 6);

    // From the open: the opening record takes the open, the book the minutes up to the last
    // one, then the book's own later last minute.
    Send(DRV_CODE_ENTRUST_SYS, {Minute(85900, 7), Minute(90000, 8), Minute(90100, 9), Minute(90200, 10), Minute(90300, 11)});
    EXPECT_EQ(Minutes(), (Book {{At(90100), 9}, {At(90200), 10}, {At(101459), 20}}));
    EXPECT_EQ(Opening().time, At(90000));
    EXPECT_EQ(Opening().fValue[0], 8);
    EXPECT_EQ(m_entries.m_series["Sys_2330BUYSHARE"].points.size(), 3u) << "the series were up to date";
}

TEST_F(DriverEntrust, AnIndexKeepsTheOpenInItsMarketsBookAndWithoutAStoreOnlyTheBookChanges)
{
    const StkHandle index = (*m_store)->AddStk(&Market(), "0050", "指數", {});
    // The flag decides where the picture goes: for an index the market's own book is filled
    // instead of the security's.
    index->AddFlags(STK_FLAG_INDEX);
    Market().SetCfgString(9, "0050");
    // Takes the series store away, so the packet must be handled without adding a series, yet
    // still change the book and post its notice.
    GetStkDrv().SetEntries({});
    Send(DRV_CODE_ENTRUST_SYS, {Minute(90000, 8), Minute(90100, 9), Minute(90200, 10)}, 9);
    const CEntrust* book = Market().GetMarketEntrust().get();
    ASSERT_NE(book, nullptr);
    // The 09:00 minute stands in the book itself here, followed by 09:01; the packet's last
    // minute, 09:02, is left out again. There was no earlier book, so no later minute is carried
    // over.
    ASSERT_EQ(book->GetCount(), 2);
    const auto* records = reinterpret_cast<const tagENTRUST*>(book->GetRecords());
    EXPECT_EQ(records[0].time, At(90000));
    EXPECT_EQ(records[1].time, At(90100));
    EXPECT_TRUE(m_entries.m_added.empty());
    ASSERT_EQ(m_v6.m_posted.size(), 1u);
    EXPECT_EQ(m_v6.m_posted[0].second, index);
}

TEST_F(DriverEntrust, APacketWithoutAUsableHeadOrBeyondTheWorkBufferChangesNothing)
{
    CDriverRecords headless(sizeof(tagDRV_ENTRUST_MINUTE));
    headless.Add(Minute(101500, 10));
    Dispatch(DRV_CODE_ENTRUST_MIN, headless);
    Send(DRV_CODE_ENTRUST_MIN, {Minute(101500, 10)}, 99);  // an index without a code
    CDriverRecords oversized(sizeof(tagDRV_ENTRUST_MINUTE));
    oversized.IndexedHead("TW", kIndex2330);
    // All these minutes are valid by themselves; only their number is too large. The packet is
    // refused as a whole, not cut to what fits, as the empty book below shows.
    for (int i = 0; i < 222857; ++i) oversized.Add(Minute(101500, 10));
    Dispatch(DRV_CODE_ENTRUST_MIN, oversized);
    EXPECT_TRUE(Minutes().empty());
    EXPECT_TRUE(m_entries.m_added.empty());
    EXPECT_TRUE(m_v6.m_posted.empty());
}

}  // namespace
