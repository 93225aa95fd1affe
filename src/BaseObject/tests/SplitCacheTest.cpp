/*
 * Follows dividend and bonus records from their stored bytes, through a market's cache, to the
 * lists that securities hold. Opening the cache loads the table; the free function GetSplitCache
 * then hands a security its list and marks it fetched. Edits change the list and, where a table is
 * open, the stored bytes. Reload unfetches the securities and starts a new load, which Stop or the
 * end of the store finishes. Tables hold records oldest first, lists newest first, and a prepared
 * table has to be written before the cache opens it.
 */
#include "BaseObject/SplitCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/SessionTime.h"
#include "MarketTestSupport.h"
#include "foundation/FileMessages.h"
#include "storage/ChangeStamp.h"
#include "storage/QdbLayout.h"
#include "storage/TSStorage.h"

namespace {

// A stored record built by hand: time, then the four scaled terms and four zero bytes.
std::string StoredBytes(time32_t t, LONG bonus, LONG employee, LONG price, LONG cash)
{
    std::string bytes;
    // The cast comes before the multiplication so that it is done in 64 bits; present-day seconds
    // times a million would overflow 32.
    Put<ULONGLONG>(bytes, stg::kEpochStamp + static_cast<ULONGLONG>(t) * stg::kMicrosecondsPerSecond);
    // The terms have different scales: a bonus of 10000 means 0.1 and an employee part of 500
    // means 0.05, while a price of 2500 means 25 and cash of 20000 means 2. With the time and the
    // zero tail a record takes 28 bytes.
    Put<LONG>(bytes, bonus);
    Put<LONG>(bytes, employee);
    Put<LONG>(bytes, price);
    Put<LONG>(bytes, cash);
    Put<LONG>(bytes, 0);
    return bytes;
}

std::vector<tagSPLITDATA> Decode(const std::string& bytes)
{
    return CSplitCache::DecodeRecords(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
}

TEST(SplitRecords, DecodeWholeRecordsNewestFirst)
{
    const time32_t march = MakeTime(20240301, 0);
    const time32_t june = MakeTime(20240601, 0);
    // Stored oldest first; the decoded list has to come out reversed.
    const std::string two = StoredBytes(march, 10000, 500, 2500, 20000) + StoredBytes(june, 0, 0, 0, 35000);
    const std::vector<tagSPLITDATA> records = Decode(two);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].time, june);
    EXPECT_FLOAT_EQ(records[0].fCashDividend, 3.5f);
    EXPECT_EQ(records[1].time, march);
    EXPECT_FLOAT_EQ(records[1].fBonusShares, 0.1f);
    EXPECT_FLOAT_EQ(records[1].fEmployeeShares, 0.05f);
    EXPECT_FLOAT_EQ(records[1].fSubscriptionPrice, 25);
    EXPECT_FLOAT_EQ(records[1].fCashDividend, 2);
    // Any length that is not a whole number of records gives nothing at all: 29 and 55 bytes both
    // contain an intact first record, and it is dropped too.
    for (size_t length : {size_t{0}, size_t{27}, size_t{29}, size_t{55}})
        EXPECT_TRUE(Decode(two.substr(0, length)).empty()) << length << " bytes";
}

TEST(SplitRecords, EncodeGivesTheStoredLayout)
{
    tagSPLITDATA split{MakeTime(20240301, 0), 0.1f, 0.05f, 25, 2};
    const tagSPLIT_RECORD record = CSplitCache::EncodeRecord(split);
    // Comparing the whole structure also proves that it is exactly 28 bytes, with no padding, and
    // that the scaled floats come out as exact integers.
    std::string bytes(sizeof record, '\0');
    std::memcpy(bytes.data(), &record, sizeof record);
    EXPECT_EQ(bytes, StoredBytes(split.time, 10000, 500, 2500, 20000));
}

// Market "TW" of a store with its folder, and the table written there before the cache opens it.
class SplitCacheTest : public ::testing::Test {
protected:
    SplitCacheTest()
    {
        std::vector<tagMARKET_INFO> rows = StandardRows();
        // The path has to be set and its folder created before the store is built from the rows.
        rows[0].strDayDataPath = m_install.DataFolder() + "TW";
        std::filesystem::create_directories(rows[0].strDayDataPath);
        m_store = std::make_unique<CTestStore>(m_install, rows);
        for (const char* code : {"2330", "1101"}) (*m_store)->AddStk(&TW(), code, code, {});
    }
    void WriteTable(const std::string& key, const std::string& bytes)
    {
        stg::CTSStorage table;
        // A failing ASSERT leaves only this helper, not the calling test, which would carry on
        // without its table.
        ASSERT_TRUE(table.Open(m_install.MarketFile("TW", kSplitTableFile), "TW", kSplitTableKind, 0, false, true));
        ASSERT_EQ(table.Write(key, 0, reinterpret_cast<const BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()),
                              false, true),
                  stg::EWriteResult::stored);
        // Committed before the local table object goes away, so the cache finds the records when
        // it opens the file itself.
        table.Commit(true, true);
    }
    std::string StoredKeyBytes(const std::string& key)
    {
        stg::ByteString out;
        // Reads through the market's own storage, so the cache has to be open: Open is what
        // registers the table there.
        TW().GetStorages()[kSplitTableKind]->ReadRange(key, out, 0, stg::kAllKeys);
        return std::string(out.begin(), out.end());
    }
    CStkMarket& TW() { return m_store->Market("TW"); }
    StkHandle Stk(const char* label) { return (*m_store)->FindStkById(label); }

    CTempInstall m_install;
    // Declared after the install and so destroyed before it, while its folders are still there.
    std::unique_ptr<CTestStore> m_store;
    const time32_t m_march = MakeTime(20240301, 0);
    const time32_t m_june = MakeTime(20240601, 0);
};

TEST_F(SplitCacheTest, OpenPreloadsAndEachSecurityTakesItsList)
{
    WriteTable("TW2330", StoredBytes(m_march, 10000, 0, 0, 0) + StoredBytes(m_june, 0, 0, 0, 20000));
    // The first load is complete when Open returns, unlike that of Reload, so nothing has to be
    // waited for here.
    EXPECT_EQ(TW().GetSplitCache()->Open(), 1);
    EXPECT_TRUE(TW().GetSplitCache()->IsFinished());
    EXPECT_EQ(TW().GetStorages().count(kSplitTableKind), 1u);

    const StkHandle tsmc = Stk("TW2330");
    // Not the market's member of the same name, which returns the cache: this call gives the
    // security its list.
    GetSplitCache(*tsmc);
    EXPECT_TRUE(tsmc->IsSplitFetched());
    ASSERT_EQ(tsmc->GetSplits()->size(), 2u);
    EXPECT_EQ(tsmc->GetSplits()->at(0).time, m_june);
    EXPECT_EQ(tsmc->GetSplits()->at(1).time, m_march);
    // A security without records is fetched with an empty list.
    const StkHandle cement = Stk("TW1101");
    GetSplitCache(*cement);
    EXPECT_TRUE(cement->IsSplitFetched());
    EXPECT_TRUE(cement->GetSplits()->empty());
}

TEST_F(SplitCacheTest, AMarketWithoutATableLeavesItsSecuritiesUnfetched)
{
    const StkHandle tsmc = Stk("TW2330");
    GetSplitCache(*tsmc);
    // Unfetched is kept apart from fetched with an empty list, which means that a table was there
    // but had no records.
    EXPECT_FALSE(tsmc->IsSplitFetched());
    EXPECT_TRUE(tsmc->GetSplits()->empty());
    EXPECT_FALSE(TW().GetSplitCache()->HasTable());
}

TEST_F(SplitCacheTest, EditsReachTheTable)
{
    WriteTable("TW2330", StoredBytes(m_march, 10000, 0, 0, 0));
    TW().GetSplitCache()->Open();
    const StkHandle tsmc = Stk("TW2330");
    tagSPLITDATA june{m_june, 0, 0, 0, 2};
    // The security was not fetched beforehand, yet the March record must survive the edit: the new
    // one joins the loaded list instead of replacing the key. The result is 1 for a new day and 0
    // for a replaced one.
    EXPECT_EQ(tsmc->AddSplit(june, false), 1);
    EXPECT_EQ(StoredKeyBytes("TW2330"), StoredBytes(m_march, 10000, 0, 0, 0) + StoredBytes(m_june, 0, 0, 0, 20000));

    // A record of the same day at another hour replaces the stored one.
    june.time += 3600;
    // One hour after midnight is still the same day, so the June record is replaced, its time
    // included, and the cash of 3 is stored as 30000.
    june.fCashDividend = 3;
    EXPECT_EQ(tsmc->AddSplit(june, false), 0);
    EXPECT_EQ(StoredKeyBytes("TW2330"), StoredBytes(m_march, 10000, 0, 0, 0) + StoredBytes(june.time, 0, 0, 0, 30000));

    tsmc->RemoveSplit(m_march);
    EXPECT_EQ(StoredKeyBytes("TW2330"), StoredBytes(june.time, 0, 0, 0, 30000));

    // A reload reads the edited table back.
    TW().GetSplitCache()->Reload();
    // Reload clears the fetched mark before it returns, whatever the load is still doing. Stop
    // then ends that load before the list is asked for.
    EXPECT_FALSE(tsmc->IsSplitFetched());
    TW().GetSplitCache()->Stop();
    GetSplitCache(*tsmc);
    ASSERT_EQ(tsmc->GetSplits()->size(), 1u);
    EXPECT_EQ(tsmc->GetSplits()->at(0).time, june.time);
}

TEST_F(SplitCacheTest, AnEditTheTableCannotTakeIsReportedOnce)
{
    // A folder where the table should be: the table object exists but never opens.
    std::filesystem::create_directories(m_install.MarketFile("TW", kSplitTableFile));
    TW().GetSplitCache()->Open();
    // Cleared after Open, so only messages from the edits count. Three edits follow and a single
    // message may appear.
    GetRecordingUiSink().Clear();
    const StkHandle tsmc = Stk("TW2330");
    EXPECT_EQ(tsmc->AddSplit(tagSPLITDATA{m_march, 0.1f, 0, 0, 0}, false), 1);
    EXPECT_EQ(tsmc->AddSplit(tagSPLITDATA{m_june, 0, 0, 0, 2}, false), 1);
    tsmc->RemoveSplit(m_march);
    EXPECT_EQ(tsmc->GetSplits()->size(), 1u);  // the list in memory keeps the edits
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{FileRWErrorText(kSplitTableFile, FALSE)});
}

TEST_F(SplitCacheTest, AMarketWithoutATableKeepsEditsInMemoryWithoutAMessage)
{
    // No cache was opened here, so there is no table to fail. The recorder is shared between tests
    // and may hold earlier messages.
    GetRecordingUiSink().Clear();
    const StkHandle tsmc = Stk("TW2330");
    EXPECT_EQ(tsmc->AddSplit(tagSPLITDATA{m_march, 0.1f, 0, 0, 0}, false), 1);
    EXPECT_EQ(tsmc->GetSplits()->size(), 1u);
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(SplitCacheTest, AReloadDropsWhatTheEarlierLoadReadOfAChangedTable)
{
    WriteTable("TW2330", StoredBytes(m_march, 10000, 0, 0, 0));
    TW().GetSplitCache()->Open();
    // The table loses the security's records before the security asked for them.
    const std::shared_ptr<stg::CStorage> table = TW().GetStorages()[kSplitTableKind];
    // The first load has already read the March record. If Reload kept it, the security would
    // receive a record that the table no longer has.
    ASSERT_TRUE(table->DeleteKey("TW2330"));
    table->Commit(true, true);
    TW().GetSplitCache()->Reload();
    TW().GetSplitCache()->Stop();
    const StkHandle tsmc = Stk("TW2330");
    GetSplitCache(*tsmc);
    EXPECT_TRUE(tsmc->IsSplitFetched());
    EXPECT_TRUE(tsmc->GetSplits()->empty());
}

TEST_F(SplitCacheTest, ReloadFreesTheBarCachesAndTheStoreEndsARunningLoad)
{
    WriteTable("TW2330", StoredBytes(m_march, 10000, 0, 0, 0));
    TW().GetSplitCache()->Open();
    const StkHandle tsmc = Stk("TW2330");
    GetSplitCache(*tsmc);
    // Empty bar caches are enough, as the test only looks at whether Reload releases them.
    tsmc->SetDayHisData(std::make_unique<CStkHisData>(1, PERIOD_DAY));
    tsmc->SetMin5HisData(std::make_unique<CStkHisData>(1, PERIOD_MIN5));
    TW().GetSplitCache()->Reload();
    EXPECT_EQ(tsmc->GetDayHisData(), nullptr);
    EXPECT_EQ(tsmc->GetMin5HisData(), nullptr);
    EXPECT_FALSE(tsmc->IsSplitFetched());
    // Two reloads in a row and the store's end while the last may still run.
    TW().GetSplitCache()->Reload();
    TW().GetSplitCache()->Reload();
    m_store.reset();
}

TEST_F(SplitCacheTest, AReaderKeepsItsListWhileReloadsAndEditsReplaceIt)
{
    WriteTable("TW2330", StoredBytes(m_march, 10000, 0, 0, 0));
    TW().GetSplitCache()->Open();
    const StkHandle tsmc = Stk("TW2330");
    std::atomic<bool> editing{true};
    std::atomic<int> reads{0};
    std::atomic<int> faults{0};
    // Another thread fetches and reads the list as a formula run would, while the user-interface
    // thread below unfetches and edits it over and over.
    std::thread reader([&] {
        // The second condition guarantees at least one complete read, even if all edits end before
        // this thread gets going.
        while (editing.load() || reads.load() == 0) {
            GetSplitCache(*tsmc);
            // The list is held and also copied. An edit that changed the held list in place,
            // instead of putting a new one in the security, would make the two differ in one of
            // the passes below.
            const CStk::SplitList held = tsmc->GetSplits();
            const std::vector<tagSPLITDATA> first(held->begin(), held->end());
            // Every list is whole: the stored record, with at most the June one before it.
            if (first.empty() || first.size() > 2 || first.back().time != m_march) faults.fetch_add(1);
            for (int pass = 0; pass < 20; ++pass)
                if (held->size() != first.size()
                    || std::memcmp(held->data(), first.data(), first.size() * sizeof(tagSPLITDATA)) != 0)
                    faults.fetch_add(1);
            reads.fetch_add(1);
        }
    });
    constexpr int kRounds = 40;
    // Each round adds June as new, replaces it with cash of i, and removes it again so that the
    // next add returns 1. The last round leaves it, which gives the two records and the cash of 40
    // checked at the end. Only EXPECT is used until the join: a failing ASSERT would leave the
    // test with the thread still running, and destroying a joinable thread ends the program.
    for (int i = 1; i <= kRounds; ++i) {
        TW().GetSplitCache()->Reload();
        EXPECT_EQ(tsmc->AddSplit(tagSPLITDATA{m_june, 0, 0, 0, 0}, false), 1);
        EXPECT_EQ(tsmc->AddSplit(tagSPLITDATA{m_june, 0, 0, 0, static_cast<float>(i)}, false), 0);
        if (i < kRounds) tsmc->RemoveSplit(m_june);
    }
    editing.store(false);
    reader.join();
    TW().GetSplitCache()->Stop();
    EXPECT_EQ(faults.load(), 0) << reads.load() << " reads";
    ASSERT_EQ(tsmc->GetSplits()->size(), 2u);
    EXPECT_FLOAT_EQ(tsmc->GetSplits()->at(0).fCashDividend, kRounds);
}

TEST(SplitCaches, OnlyConfiguredStockMarketsAreOpened)
{
    CTempInstall install;
    std::string config = kTestFuturesConfig;
    // The label text is 10 characters long in both forms. If it were not found, replace would
    // throw and fail the test.
    config.replace(config.find("label=\"TF\""), 10, "label=\"TW\"");
    install.WriteConfig("TW", config);
    install.WriteConfig("TF", kTestFuturesConfig);
    CTestStore store(install);
    // Both markets have the same configuration apart from the label, so it is the market itself
    // that decides whether a table is opened.
    store->OpenSplitCaches();
    EXPECT_TRUE(store.Market("TW").GetSplitCache()->HasTable());
    EXPECT_TRUE(store.Market("TW").GetSplitCache()->IsFinished());
    EXPECT_FALSE(store.Market("TF").GetSplitCache()->HasTable());
}

}  // namespace
