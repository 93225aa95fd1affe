/*
 * Checks the loader that reads a market's finance table on a worker and hands out the latest
 * record of each code. Tests write raw records to the table file, open the loader's store and then
 * look codes up; an unknown code gives the shared default record, not null. Further tests cover an
 * empty table, securities filled from the table when no finance cache exists, and destruction
 * during a pass. The table must be written and committed before the store is opened, or the first
 * pass would miss it.
 */
#include "BaseObject/FinanceLoader.h"

#include <gtest/gtest.h>

#include "BaseObject/SessionTime.h"
#include "MarketTestSupport.h"
#include "storage/ChangeStamp.h"
#include "storage/TSStorage.h"
#include "storage/compress/StgRecords.h"

namespace {

// Field numbers count from 1, so the tests write to value[number - 1].
constexpr int kEps = 34;          // stored in hundredths
constexpr int kTotalAssets = 12;  // A_TOTAL, whole units

// The key is the record's time as a 64-bit microsecond stamp. Each value is filled alike, so a
// test overwrites only the fields it checks.
stg::struFINANCE StoredRecord(time32_t t, LONGLONG value)
{
    stg::struFINANCE record{};
    // Widened before the multiplication: seconds of 2023 are about 1.7 billion, and their
    // microseconds do not fit in 32 bits.
    record.key = static_cast<LONGLONG>(stg::kEpochStamp + static_cast<ULONGLONG>(t) * stg::kMicrosecondsPerSecond);
    for (LONGLONG& v : record.value) v = value;
    return record;
}

class FinanceLoader : public ::testing::Test {
protected:
    FinanceLoader()
    {
        std::vector<tagMARKET_INFO> rows = StandardRows();
        // The path has to be in the row and the folder on disk before the store is built from the
        // rows.
        rows[0].strDayDataPath = m_install.DataFolder() + "TW";
        std::filesystem::create_directories(rows[0].strDayDataPath);
        m_store = std::make_unique<CTestStore>(m_install, rows);
    }
    // Stores each code's records as one run of raw bytes, in the order given; callers list the
    // oldest first. A failed ASSERT leaves only this helper, not the calling test.
    void WriteTable(const std::vector<std::pair<std::string, std::vector<stg::struFINANCE>>>& keys)
    {
        stg::CTSStorage table;
        ASSERT_TRUE(table.Open(m_install.MarketFile("TW", "finance.qdb"), "TW", kFinanceTableKind, 0, false, true));
        for (const auto& [key, records] : keys) {
            const auto* bytes = reinterpret_cast<const BYTE*>(records.data());
            ASSERT_EQ(table.Write(key, 0, bytes, static_cast<DWORD>(records.size() * sizeof(stg::struFINANCE)), false,
                                  true),
                      stg::EWriteResult::stored);
        }
        table.Commit(true, true);
    }
    CStkMarket& TW() { return m_store->Market("TW"); }

    // Declared before the store, so the folder outlives the store that has files open in it.
    CTempInstall m_install;
    std::unique_ptr<CTestStore> m_store;
};

// Code 2330 has two records and the later one wins. Whether a field is scaled depends on its
// number: 123 reads as 1.23 in field 34 but as 123 in field 12, -250 as -2.5 in field 50, and the
// filler 7 as 7 in field 49 but 0.07 in field 56.
TEST_F(FinanceLoader, ConvertsTheLatestRecordOfEachCode)
{
    const time32_t older = MakeTime(20230930, 0);
    const time32_t latest = MakeTime(20231231, 0);
    stg::struFINANCE record = StoredRecord(latest, 7);
    record.value[kEps - 1] = 123;
    record.value[kTotalAssets - 1] = 123;
    record.value[50 - 1] = -250;
    WriteTable({{"2330", {StoredRecord(older, 1), record}}, {"1101", {StoredRecord(latest, 5)}}});
    CFinanceLoader& loader = TW().GetFinanceLoader();
    EXPECT_EQ(loader.Lookup("2330").get(), loader.GetDefaultRecord());  // never opened
    // With true the pass is over on return, so the next line may check at once; the tests that
    // pass false wait with WaitDone or do not wait at all.
    ASSERT_TRUE(loader.OpenStore(true));
    EXPECT_TRUE(loader.IsLoaded());
    const std::shared_ptr<const tagFINANCE_DATA> tsmc = loader.Lookup("2330");
    ASSERT_NE(tsmc.get(), loader.GetDefaultRecord());
    EXPECT_EQ(tsmc->time, latest);
    EXPECT_FLOAT_EQ(GetFinanceValue(*tsmc, kEps), 1.23f);
    EXPECT_FLOAT_EQ(GetFinanceValue(*tsmc, kTotalAssets), 123.0f);
    EXPECT_FLOAT_EQ(GetFinanceValue(*tsmc, 50), -2.5f);
    EXPECT_FLOAT_EQ(GetFinanceValue(*tsmc, 49), 7.0f);
    EXPECT_FLOAT_EQ(GetFinanceValue(*tsmc, 56), 0.07f);
    EXPECT_FLOAT_EQ(GetFinanceValue(*loader.Lookup("1101"), 1), 5.0f);
    EXPECT_EQ(loader.Lookup("9999").get(), loader.GetDefaultRecord());
    loader.Remove("1101");
    EXPECT_EQ(loader.Lookup("1101").get(), loader.GetDefaultRecord());
    EXPECT_EQ(TW().GetStorages().count(kFinanceTableKind), 1u);
    // A record handed out outlives the next pass.
    loader.StartThread();
    ASSERT_TRUE(loader.WaitDone(10000));
    EXPECT_EQ(tsmc->time, latest);
}

// No table is written beforehand. A pass that finds nothing must still end and count as loaded, or
// whoever waits for it would hang.
TEST_F(FinanceLoader, EmptyTableCompletesAPass)
{
    CFinanceLoader& loader = TW().GetFinanceLoader();
    ASSERT_TRUE(loader.OpenStore(false));
    ASSERT_TRUE(loader.WaitDone(10000));
    EXPECT_TRUE(loader.IsLoaded());
    EXPECT_EQ(loader.Lookup("2330").get(), loader.GetDefaultRecord());
}

TEST_F(FinanceLoader, FillsTheSecuritiesWhenTheCacheIsMissing)
{
    {
        // Saves a security list whose only stock has no finance record, so no finance.cache is
        // written and the second store has to turn to the table.
        CStkData& store = **m_store;
        store.AddStk(&TW(), "2330", "台積電", {})->GetReport().fVolume = 500;
        ASSERT_TRUE(TW().SaveStkFiles());
    }
    ASSERT_FALSE(FileExists(m_install.MarketFile("TW", "finance.cache")));
    stg::struFINANCE record = StoredRecord(MakeTime(20231231, 0), 0);
    record.value[kFinanceFloatShares - 1] = 1000;
    WriteTable({{"2330", {record}}});
    // The fixture's store is closed first, so that only one store works on the folder.
    m_store.reset();
    std::vector<tagMARKET_INFO> rows = StandardRows();
    rows[0].strDayDataPath = m_install.DataFolder() + "TW";
    CTestStore store(m_install, rows);
    CStkMarket& tw = store.Market("TW");
    ASSERT_TRUE(tw.ReadStkFiles());
    const StkHandle tsmc = store->FindStkById("TW2330");
    ASSERT_TRUE(tsmc->HasOwnFinance());
    EXPECT_EQ(tsmc->CopyFinance().fValue[0], 1000.0f);
    // Records taken from the table are not in the cache yet. The flag stays set until SaveStkFiles
    // has written them, which also creates the file.
    EXPECT_TRUE(tw.GetFinanceLoader().IsFinanceChanged());
    ASSERT_TRUE(tw.SaveStkFiles());
    EXPECT_FALSE(tw.GetFinanceLoader().IsFinanceChanged());
    EXPECT_TRUE(FileExists(m_install.MarketFile("TW", "finance.cache")));
}

// OpenStore(false) does not wait for the 200 codes, so the store can be destroyed in mid-pass.
// There is no value to check: the test passes when destruction neither hangs nor crashes.
TEST_F(FinanceLoader, DestroyedWhileAPassRuns)
{
    std::vector<std::pair<std::string, std::vector<stg::struFINANCE>>> keys;
    for (int i = 0; i < 200; ++i) keys.push_back({"K" + std::to_string(i), {StoredRecord(MakeTime(20231231, 0), i)}});
    WriteTable(keys);
    TW().GetFinanceLoader().OpenStore(false);
    m_store.reset();  // the loader cancels its pass and joins its worker
}

}  // namespace
