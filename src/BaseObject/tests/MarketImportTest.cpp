#include <gtest/gtest.h>

#include "BaseObject/SessionTime.h"
#include "BaseObject/TradeSession.h"
#include "MarketTestSupport.h"

namespace {

// One security of a hand-built older file.
struct LegacyStk {
    std::string code, name, shortName;
    int mark = 0;
    float quoteBase = 1;     // quote word i holds quoteBase + i
    bool finance = false;    // finance values 100 + i follow
    int splits = 0;          // ex-rights records of 20 bytes each
};

// "StkData.sif" of a version, as its layout gives it.
std::string StkDataSif(UINT version, const std::vector<LegacyStk>& stks, time32_t tradeTime, time32_t previousDate)
{
    const int zone = GetTimeZoneHours() * 3600;
    std::string bytes;
    Put<int>(bytes, -1);
    Put<UINT>(bytes, version);
    Put<int>(bytes, tradeTime + zone);
    if (version > 257) Put<int>(bytes, previousDate + zone);
    Put<int>(bytes, static_cast<int>(stks.size()));
    const int words = version > 261 ? 58 : version >= 259 ? 55 : 43;
    const int financeWords = version > 258 ? 57 : 38;
    for (const LegacyStk& s : stks) {
        if (version == 512) {
            PutText(bytes, s.code, 18);
        } else {
            PutText(bytes, s.code, 10);
            bytes += std::string(2, '\x7F');  // reserved
        }
        PutText(bytes, s.name, version > 258 ? 20 : 12);
        PutText(bytes, s.shortName, 8);
        if (version > 259) Put<int>(bytes, s.mark);
        for (int i = 0; i < words; ++i) Put<float>(bytes, s.quoteBase + static_cast<float>(i));
        Put<int>(bytes, s.finance ? 1 : 0);
        if (s.finance)
            for (int i = 0; i < financeWords; ++i) Put<float>(bytes, 100 + static_cast<float>(i));
        Put<int>(bytes, s.splits);
        for (int i = 0; i < s.splits; ++i) {
            Put<int>(bytes, MakeTime(20230701, 0) - i * 86400);
            for (int j = 0; j < 4; ++j) Put<float>(bytes, 0.5f);
        }
    }
    return bytes;
}

class StkDataImport : public ::testing::Test {
protected:
    std::string Sif() const { return m_install.MarketFile("TW", "StkData.sif"); }
    CTempInstall m_install;
};

TEST_F(StkDataImport, EachVersionImportsOnce)
{
    const struct {
        UINT version;
        const char* name;  // as kept
        int quoteWords;
        bool mark, finance;
    } cases[] = {
        {258, "ABCDEFGHIJKL", 43, false, false},
        {259, "ABCDEFGHIJKLMNO", 55, false, false},
        {261, "ABCDEFGHIJKLMNO", 55, true, true},
        {262, "ABCDEFGHIJKLMNO", 58, true, true},
        {512, "ABCDEFGHIJKLMNO", 58, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const std::vector<LegacyStk> stks = {{"1101", "ABCDEFGHIJKLMNO", "ABC", 4, 10, true, 2},
                                             {"B001", "bond", "B001", 0, 20, false, 0}};
        WriteBytes(Sif(), StkDataSif(c.version, stks, MakeTime(20240305, 90001), MakeTime(20240305, 0)));
        {
            CTestHisLink link;
            CTestStore store(m_install);
            CStkMarket& tw = store.Market("TW");
            ASSERT_TRUE(tw.LoadSecurityFiles());
            EXPECT_TRUE(ShownMessages().empty());
            EXPECT_EQ(link.tickStoresOpened, 1);
            EXPECT_FALSE(FileExists(Sif()));
            EXPECT_TRUE(FileExists(m_install.MarketFile("TW", "symbol.dat")));
            EXPECT_EQ(tw.GetTradeDate(), MakeTime(20240305, 0));
            EXPECT_EQ(tw.GetPreviousDate(), MakeTime(20240305, 0));
            EXPECT_TRUE(tw.IsOldTradeDate());
            ASSERT_EQ(tw.GetStkCount(), 2);
            const StkHandle cement = store->FindStkById("TW1101");
            ASSERT_NE(cement, nullptr);
            EXPECT_EQ(cement->GetName(), c.name);
            EXPECT_EQ(cement->GetShortName(), "ABC");
            EXPECT_EQ(cement->GetMarkWord(), c.mark ? 4 : 0);
            EXPECT_EQ(GetReportFloat(cement->GetReport(), c.quoteWords - 1), 10.0f + c.quoteWords - 1);
            if (c.quoteWords < kReportWords) {
                EXPECT_EQ(GetReportFloat(cement->GetReport(), c.quoteWords), 0);
            }
            EXPECT_EQ(cement->HasOwnFinance(), c.finance);
            if (c.finance) {
                EXPECT_EQ(cement->CopyFinance().fValue[55], 156.0f);
            }
            ASSERT_EQ(cement->GetSplits()->size(), 2u);
            EXPECT_EQ(cement->GetSplits()->at(1).time, MakeTime(20230701, 0) - 86400);
            // A short name equal to the code is made from the name.
            EXPECT_EQ(store->FindStkById("TWB001")->GetShortName(), "BOND");
        }
        CTestStore store(m_install);
        ASSERT_TRUE(store.Market("TW").LoadSecurityFiles());
        EXPECT_EQ(store->FindStkById("TW1101")->GetName(), c.name);
        std::filesystem::remove_all(m_install.DataFolder() + "TW");
    }
}

TEST_F(StkDataImport, ExRightsCountsOutsideOneTo99AreSkipped)
{
    std::string bytes = StkDataSif(512, {{"1101", "a", "A", 0, 1, false, 100}, {"1102", "b", "B"}}, 0, 0);
    WriteBytes(Sif(), bytes);
    CTestStore store(m_install);
    ASSERT_TRUE(store.Market("TW").LoadSecurityFiles());
    EXPECT_TRUE(store->FindStkById("TW1101")->GetSplits()->empty());
    EXPECT_NE(store->FindStkById("TW1102"), nullptr);
}

TEST_F(StkDataImport, WrongKindAndVersionShowBothMessagesAndKeepTheFile)
{
    std::string bytes = StkDataSif(512, {{"1101", "a", "A"}}, 0, 0);
    Put<int>(bytes, 0);
    std::memcpy(bytes.data(), "\x05\x00\x00\x00\x01\x02\x00\x00", 8);  // kind 5, version 513
    WriteBytes(Sif(), bytes);
    CTestStore store(m_install);
    EXPECT_FALSE(store.Market("TW").LoadSecurityFiles());
    const std::vector<std::string> messages = ShownMessages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("StkData.sif檔案格式不對或被破壞"), std::string::npos);
    EXPECT_EQ(messages[1], "股票檔案版本比軟體版本高,無法讀取,請升級軟體");
    EXPECT_EQ(ReadBytes(Sif()), bytes);
    EXPECT_EQ(store.Market("TW").GetStkCount(), 0);
}

TEST_F(StkDataImport, ACutRecordChangesNothing)
{
    const std::string bytes = StkDataSif(512, {{"1101", "a", "A"}, {"1102", "b", "B"}}, 0, 0);
    WriteBytes(Sif(), bytes.substr(0, bytes.size() - 3));
    CTestStore store(m_install);
    EXPECT_FALSE(store.Market("TW").LoadSecurityFiles());
    EXPECT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(store.Market("TW").GetStkCount(), 0);
    EXPECT_TRUE(FileExists(Sif()));
    EXPECT_FALSE(FileExists(m_install.MarketFile("TW", "symbol.dat")));
}

TEST_F(StkDataImport, BackupTakesPrecedenceAndTinyFilesGo)
{
    WriteBytes(Sif(), StkDataSif(512, {{"1101", "a", "A"}}, 0, 0));
    WriteBytes(m_install.MarketFile("TW", "stkdata_bak.sif"), StkDataSif(512, {{"2330", "b", "B"}}, 0, 0));
    {
        CTestStore store(m_install);
        ASSERT_TRUE(store.Market("TW").LoadSecurityFiles());
        EXPECT_NE(store->FindStkById("TW2330"), nullptr);
        EXPECT_EQ(store->FindStkById("TW1101"), nullptr);
        EXPECT_FALSE(FileExists(m_install.MarketFile("TW", "stkdata_bak.sif")));
    }
    std::filesystem::remove(m_install.MarketFile("TW", "symbol.dat"));
    WriteBytes(Sif(), "\xFF\xFF\xFF\xFF");
    CTestStore store(m_install);
    EXPECT_FALSE(store.Market("TW").LoadSecurityFiles());
    EXPECT_FALSE(FileExists(Sif()));
    EXPECT_TRUE(ShownMessages().empty());
}

// "StkData_V6.sif" of a market with a configuration.
std::string StkDataV6(UINT version, int stamp)
{
    std::string bytes;
    Put<int>(bytes, -1);
    Put<UINT>(bytes, version);
    Put<int>(bytes, 2);
    for (const char* code : {"TXF1", "TXFC4"}) {
        PutText(bytes, "TX", 3);
        PutText(bytes, code, version == 512 ? 18 : 12);
        PutText(bytes, std::string("name ") + code, 32);
        PutText(bytes, "SHORTNAME", 8);
        Put<int>(bytes, 6);
        Put<int>(bytes, 20240305);
        Put<int>(bytes, stamp);
        Put<int>(bytes, 20240305);
        tagSTK_REPORT quote{};
        quote.time = code[3] == '1' ? MakeTime(20240305, 134500) : 0;
        quote.fLast = 17000;
        quote.tickTime = quote.time;
        Put(bytes, quote);
        Put<int>(bytes, 0);
        tagFINANCE_DATA finance{};
        finance.fValue[0] = 3;
        Put(bytes, finance);
        Put<int>(bytes, 1);
        Put(bytes, tagSPLITDATA{MakeTime(20230701, 0), 0.1f, 0, 0, 2});
    }
    return bytes;
}

TEST(StkDataV6Import, ImportsOnceAndRebuildsTheSessions)
{
    CFuturesInstall install;
    const std::string path = install.MarketFile("TF", "StkData_V6.sif");
    WriteBytes(path, StkDataV6(512, 1));
    WriteBytes(install.MarketFile("TF", "Report.QRT"), "old");
    {
        CTestHisLink link;
        CTestStore store(install);
        CStkMarket& tf = store.Market("TF");
        ASSERT_TRUE(tf.LoadSecurityFiles());
        EXPECT_TRUE(ShownMessages().empty());
        EXPECT_EQ(link.tickStoresOpened, 1);
        EXPECT_FALSE(FileExists(path));
        EXPECT_FALSE(FileExists(install.MarketFile("TF", "Report.QRT")));
        ASSERT_EQ(tf.GetStkCount(), 2);
        const StkHandle txf = store->FindStkById("TFTXF1");
        ASSERT_NE(txf, nullptr);
        EXPECT_EQ(txf->GetName(), "name TXF1");
        EXPECT_EQ(txf->GetShortName(), "SHORTNA");
        EXPECT_EQ(txf->GetMarkWord(), 6);
        EXPECT_EQ(txf->GetReport().fLast, 17000);
        EXPECT_EQ(txf->CopyFinance().fValue[0], 3);
        ASSERT_EQ(txf->GetSplits()->size(), 1u);
        EXPECT_EQ(txf->GetSplits()->at(0).fCashDividend, 2);
        EXPECT_EQ(tf.GetTradeDate(), MakeTime(20240305, 0));  // the rebuilt session's date
        EXPECT_EQ(txf->GetTradeSession(20240305)->m_stamp, 1);
        EXPECT_EQ(store->GetLatestQuoteTime(), MakeTime(20240305, 134500));
    }
    CTestStore store(install);
    ASSERT_TRUE(store.Market("TF").LoadSecurityFiles());
    EXPECT_EQ(store.Market("TF").GetStkCount(), 2);
}

TEST(StkDataV6Import, OldVersionsAreDeletedAndNewerRefused)
{
    CFuturesInstall install;
    const std::string path = install.MarketFile("TF", "StkData_V6.sif");
    WriteBytes(path, StkDataV6(262, 0));
    {
        CTestStore store(install);
        EXPECT_FALSE(store.Market("TF").LoadSecurityFiles());
        EXPECT_FALSE(FileExists(path));
        EXPECT_TRUE(ShownMessages().empty());
    }
    WriteBytes(path, StkDataV6(513, 0));
    CTestStore store(install);
    EXPECT_FALSE(store.Market("TF").LoadSecurityFiles());
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"股票檔案版本比軟體版本高,無法讀取,請升級軟體"});
    EXPECT_TRUE(FileExists(path));
}

}  // namespace
