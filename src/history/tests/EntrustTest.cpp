// Order-statistics books: appends of later times only, replacing and resetting the records, and
// the books the history link makes for securities and markets, down to the market's cache file.
#include "history/Entrust.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <cstring>
#include <vector>

#include "TickTestSupport.h"
#include "history/HisStoreLink.h"

namespace {

// Gives the eight values as traded, traded + 1 and so on, so no two fields are equal and a byte
// comparison notices a shifted or mixed-up field.
tagENTRUST Record(time32_t time, float traded)
{
    tagENTRUST record{};
    record.time = time;
    for (int i = 0; i < 8; ++i) record.fValue[i] = traded + static_cast<float>(i);
    return record;
}

std::vector<time32_t> Times(const CEntrust& book)
{
    std::vector<time32_t> times;
    for (int i = 0; i < book.GetCount(); ++i) times.push_back(book.GetBuf()->GetTimeAt(i));
    return times;
}

// The pointer looks into the vector's own storage and is good only while the vector lives and does
// not grow.
const BYTE* Bytes(const std::vector<tagENTRUST>& records)
{
    return reinterpret_cast<const BYTE*>(records.data());
}

// Until CreateBuf is called there is no room for records: the accessors give null or 0 and the
// three changing calls return false. The snapshot is readable even then, and the changed mark
// starts out set.
TEST(EntrustTest, NewBookHasNoBufferAndReportsChanged)
{
    CEntrust book;
    EXPECT_TRUE(book.IsChanged());
    EXPECT_FALSE(book.IsHistoryRequested());
    EXPECT_FALSE(book.IsPreOpen());
    EXPECT_EQ(std::vector<BYTE>(book.GetSnapshot(), book.GetSnapshot() + kEntrustSnapshotBytes),
              std::vector<BYTE>(kEntrustSnapshotBytes, 0));
    EXPECT_EQ(book.GetBuf(), nullptr);
    EXPECT_EQ(book.GetRecords(), nullptr);
    EXPECT_EQ(book.GetCount(), 0);

    const tagENTRUST record = Record(kTickDay, 1);
    EXPECT_FALSE(book.Append(record));
    EXPECT_FALSE(book.SetRecords(reinterpret_cast<const BYTE*>(&record), 1));
    EXPECT_FALSE(book.Reset());

    CHisDataBuf& buf = book.CreateBuf();
    EXPECT_EQ(buf.GetRecordSize(), 36);
    // 72000 bytes at 36 a record are room for 2000 records.
    EXPECT_EQ(buf.GetCapacity(), 72000);
    EXPECT_EQ(std::vector<BYTE>(buf.GetData(), buf.GetData() + 72000), std::vector<BYTE>(72000, 0));
    EXPECT_EQ(&book.CreateBuf(16), &buf) << "a second call keeps the buffer";
    EXPECT_TRUE(book.IsChanged());
}

TEST(EntrustTest, OnlyLaterTimesAreAppended)
{
    CEntrust book;
    book.CreateBuf();
    const struct {
        time32_t time;
        bool appended;
    } cases[] = {{kTickDay, true}, {kTickDay + 60, true}, {kTickDay + 60, false}, {kTickDay + 30, false},
                 {kTickDay + 120, true}};
    // Each time is compared with the last accepted one: after +60, both +60 and +30 are refused,
    // and +120 goes in.
    for (const auto& c : cases) EXPECT_EQ(book.Append(Record(c.time, 5)), c.appended) << c.time;
    EXPECT_EQ(Times(book), (std::vector<time32_t>{kTickDay, kTickDay + 60, kTickDay + 120}));


    ASSERT_TRUE(book.Append(Record(kTickDay + 180, 7)));
    EXPECT_FALSE(book.Append(Record(kTickDay + 180, 8)));
    const tagENTRUST first = Record(kTickDay + 180, 7);
    EXPECT_EQ(std::memcmp(book.GetBuf()->GetAt(3), &first, sizeof first), 0) << "the equal time keeps the first";
}

TEST(EntrustTest, AppendsGrowPastTheFirstRoom)
{
    CEntrust book;
    book.CreateBuf();
    // One second apart, each record is later than the last and so accepted, and its time gives
    // away its index.
    for (int i = 0; i < kEntrustInitialRecords + 5; ++i) ASSERT_TRUE(book.Append(Record(kTickDay + i, 0))) << i;
    ASSERT_EQ(book.GetCount(), kEntrustInitialRecords + 5);
    EXPECT_GE(book.GetBuf()->GetCapacity(), book.GetCount() * 36);
    // The indexes stand on both sides of the point where the buffer had to grow, so records lost
    // in the move would be noticed.
    for (int i : {0, kEntrustInitialRecords - 1, kEntrustInitialRecords, kEntrustInitialRecords + 4})
        EXPECT_EQ(book.GetBuf()->GetTimeAt(i), kTickDay + i) << i;
}

TEST(EntrustTest, SetRecordsReplacesOrRefusesKeepingTheRecords)
{
    CEntrust book;
    // 36 bytes hold a single record, so the list of three has to enlarge the buffer.
    book.CreateBuf(36);
    std::vector<tagENTRUST> list;
    for (int i = 0; i < 3; ++i) list.push_back(Record(kTickDay + 60 * i, static_cast<float>(i)));
    ASSERT_TRUE(book.SetRecords(Bytes(list), 3)) << "more records than the room";
    ASSERT_EQ(book.GetCount(), 3);
    EXPECT_EQ(std::memcmp(book.GetRecords(), list.data(), 3 * sizeof(tagENTRUST)), 0);

    // INT_MAX / 36 + 1 is 59652324, and 36 times that is 2147483664, just past the largest int.
    // Accepted, such a count would overflow the byte size or read far beyond the three records.
    const struct {
        const BYTE* records;
        int count;
    } refused[] = {{Bytes(list), -1}, {nullptr, 2}, {Bytes(list), INT_MAX / 36 + 1}};
    for (const auto& c : refused) {
        EXPECT_FALSE(book.SetRecords(c.records, c.count)) << c.count;
        EXPECT_EQ(Times(book).size(), 3u) << c.count;
    }
    EXPECT_TRUE(book.Append(Record(kTickDay + 600, 9))) << "appends follow a replaced list";
    // A null pointer is accepted when the count is 0: the call then empties the book, whereas null
    // with a count of 2 was refused.
    EXPECT_TRUE(book.SetRecords(nullptr, 0));
    EXPECT_EQ(book.GetCount(), 0);
}

TEST(EntrustTest, ResetEmptiesTheBookAndClearsItsMarks)
{
    CEntrust book;
    book.CreateBuf();
    ASSERT_TRUE(book.Append(Record(kTickDay, 1)));
    // Everything Reset has to restore is first moved away from the state of a new book; otherwise
    // the checks below would pass without it.
    std::memset(book.GetSnapshot(), 7, kEntrustSnapshotBytes);
    book.SetHistoryRequested(true);
    book.SetPreOpen(true);
    book.SetChanged(false);

    ASSERT_TRUE(book.Reset());
    EXPECT_EQ(book.GetCount(), 0);
    EXPECT_EQ(book.GetBuf()->GetCapacity(), kEntrustInitialBytes) << "the room stays";
    EXPECT_EQ(std::vector<BYTE>(book.GetSnapshot(), book.GetSnapshot() + kEntrustSnapshotBytes),
              std::vector<BYTE>(kEntrustSnapshotBytes, 0))
        << "yesterday's entry must not be placed into the new day";
    EXPECT_FALSE(book.IsHistoryRequested());
    EXPECT_FALSE(book.IsPreOpen());
    EXPECT_TRUE(book.IsChanged());
    // An emptied book has no last time to compare with, so a record from the day before is
    // accepted.
    EXPECT_TRUE(book.Append(Record(kTickDay - 86400, 1))) << "an earlier day starts the new series";
}

// The history link installed over the tick store's market "TW".
class EntrustLinkTest : public CWithHisStoreLink<TickStoreTest> {
protected:

    // What the driver link does with an order-statistics list: the driver's entry into the
    // snapshot, the list into the records, and the changed mark.
    void ApplyList(CEntrust& book, const std::vector<tagENTRUST>& list)
    {
        // The value 3 only has to differ from 0, so that a cleared snapshot can be told from a
        // filled one.
        std::memset(m_link.GetEntrustSnapshot(book), 3, kEntrustSnapshotBytes);
        ASSERT_TRUE(m_link.SetEntrustRecords(book, Bytes(list), static_cast<int>(list.size())));
        m_link.SetEntrustChanged(book);
    }
};

TEST_F(EntrustLinkTest, BooksAreMadeWithTheirBufferOfRecords)
{
    const std::shared_ptr<CEntrust> book = m_link.CreateEntrust(36, 72000);
    ASSERT_TRUE(book);
    ASSERT_TRUE(book->GetBuf());
    EXPECT_EQ(book->GetBuf()->GetCapacity(), 72000);
    EXPECT_EQ(m_link.GetEntrustCount(*book), 0);
    EXPECT_TRUE(m_link.IsEntrustChanged(*book));
    // The link hands out the book's own snapshot, not a copy, so what is written through it lands
    // in the book.
    EXPECT_EQ(m_link.GetEntrustSnapshot(*book), book->GetSnapshot());
    EXPECT_EQ(m_link.CreateEntrust(40, 72000), nullptr) << "records of another size";

    m_link.SetEntrustPreOpen(*book, true);
    EXPECT_TRUE(m_link.IsEntrustPreOpen(*book));
    book->SetChanged(false);
    m_link.SetEntrustChanged(*book);
    EXPECT_TRUE(m_link.IsEntrustChanged(*book));
    EXPECT_TRUE(m_link.ResetEntrust(*book));
    EXPECT_FALSE(m_link.IsEntrustPreOpen(*book));
    CEntrust bare;
    EXPECT_FALSE(m_link.ResetEntrust(bare)) << "a book without records in use";
}

TEST_F(EntrustLinkTest, ListLandsInTheSecuritysBookUntilANewDay)
{
    // The result is dropped: this call puts the book in place that GetEntrustObject shares in the
    // next line.
    m_stk->GetEntrust();
    const std::shared_ptr<CEntrust> book = m_stk->GetEntrustObject();
    ASSERT_TRUE(book);
    const std::vector<tagENTRUST> list = {Record(kTickDay, 1), Record(kTickDay + 60, 2)};
    ApplyList(*book, list);
    ASSERT_EQ(m_link.GetEntrustCount(*book), 2);
    EXPECT_EQ(m_link.GetEntrustRecords(*book), book->GetBuf()->GetData());
    EXPECT_EQ(std::memcmp(book->GetRecords(), list.data(), 2 * sizeof(tagENTRUST)), 0);

    // The new day empties the same object instead of replacing it, so pointers to the book held
    // elsewhere stay valid.
    m_stk->ResetQuote(true, false);
    EXPECT_EQ(m_stk->GetEntrustObject(), book) << "a book in use is kept for the new day";
    EXPECT_EQ(book->GetCount(), 0);
    EXPECT_EQ(book->GetSnapshot()[0], 0);
}

TEST_F(EntrustLinkTest, IndexListLandsInTheMarketsBookAndItsCache)
{
    m_stk->AddFlags(STK_FLAG_INDEX);
    m_market->SetIndexStk(m_stk);
    m_market->InitEntrusts();
    ASSERT_TRUE(m_market->GetMarketEntrust());
    const std::vector<tagENTRUST> list = {Record(kTickDay, 4), Record(kTickDay + 60, 5), Record(kTickDay + 120, 6)};
    ApplyList(*m_market->GetMarketEntrust(), list);
    std::filesystem::create_directories(MarketFolder());
    ASSERT_TRUE(m_market->WriteEntrustCache());

    // The books are let go before the read, so the three records checked below have to come from
    // the cache file.
    m_market->ReleaseEntrusts(true);
    ASSERT_TRUE(m_market->ReadEntrustCache());
    const std::shared_ptr<CEntrust>& restored = m_market->GetMarketEntrust();
    ASSERT_TRUE(restored);
    ASSERT_EQ(restored->GetCount(), 3);
    EXPECT_EQ(std::memcmp(restored->GetRecords(), list.data(), 3 * sizeof(tagENTRUST)), 0);
    // The market's record is the first of the restored list: the time kTickDay with the values 4
    // to 11.
    EXPECT_EQ(std::memcmp(m_market->GetMarketEntrustRecord(), list.data(), sizeof(tagENTRUST)), 0);
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
