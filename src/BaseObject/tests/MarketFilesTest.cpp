/*
 * Checks the files in which a market keeps its securities, quotes, finance records and order
 * books. Tests fill a store, save it, then compare bytes at fixed offsets, or load the files into
 * a second store and compare the securities. The quote and finance files repeat the checksum of
 * the security list, which ties them to the list they were saved with. Other tests plant damaged,
 * older or newer files and check what is refused, set aside as .err, deleted or reported. Fixed
 * clocks make the trading dates repeatable.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <set>

#include "BaseObject/MarketFileRecords.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/StkType.h"
#include "MarketTestSupport.h"

namespace {

constexpr int kToday = 20240306;

// The first 12 bytes are the file code, the version and the checksum itself, so the sum starts
// behind them. The input must hold at least 12 bytes, as the subtraction would wrap otherwise.
UINT ZlibCrcFrom12(const std::string& bytes)
{
    return static_cast<UINT>(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()) + 12,
                                   static_cast<uInt>(bytes.size() - 12)));
}

// Values count up from first, so a shifted word would show. A time of 0 makes a record that the
// files treat as missing.
tagFINANCE_DATA MakeFinance(time32_t t, float first)
{
    tagFINANCE_DATA finance{};
    finance.time = t;
    for (int i = 0; i < kFinanceWords - 1; ++i) finance.fValue[i] = first + static_cast<float>(i);
    return finance;
}

void GiveQuote(CStk& stk, time32_t t, float prevClose, float last)
{
    tagSTK_REPORT& r = stk.GetReport();
    r.time = t;
    r.fPrevClose = prevClose;
    r.fLast = last;
    r.fVolume = 1234;
    // One minute after the quote, so tests can tell which of the two times the store reports as
    // the latest.
    r.tickTime = t + 60;
}

class MarketFiles : public ::testing::Test {
protected:
    MarketFiles()
    {
        // Saving needs the folders to exist, also for the markets that only some tests add to the
        // rows.
        for (const char* market : {"TW", "TO", "TF", "OP", "UI"}) std::filesystem::create_directories(m_install.DataFolder() + market);
    }
    CFixedClock m_clock{MakeTime(kToday, 100000)};
    CFuturesInstall m_install;

    std::string File(const std::string& market, const std::string& name) const
    {
        return m_install.MarketFile(market, name);
    }
    // Three securities of TW: an index with a finance record, a stock whose record's first
    // word is 0, and one without a record.
    void FillTW(CTestStore& store)
    {
        CStkMarket& tw = store.Market("TW");
        const time32_t t = MakeTime(kToday, 133000);
        const StkHandle index = store->AddStk(&tw, "1000", "加權指數", {});
        GiveQuote(*index, t, 18000, 18100);
        index->SetFinance(MakeFinance(MakeTime(20231231, 0), 1));
        const StkHandle cement = store->AddStk(&tw, "1101", "台泥", {});
        GiveQuote(*cement, t, 33, 33.5f);
        cement->SetMarkWord(3);
        // Dated 0: it has values but is saved as a bare marker and is not restored on loading.
        cement->SetFinance(MakeFinance(0, 7));
        const StkHandle tsmc = store->AddStk(&tw, "2330", "台積電", "TSMC");
        GiveQuote(*tsmc, t, 700, 705);
        tw.CalcMarketStats(&index->GetReport());  // as loading does
    }
    void FillTF(CTestStore& store)
    {
        CStkMarket& tf = store.Market("TF");
        const time32_t t = MakeTime(kToday, 134500);
        // The third character picks the class: only TXO18000C4 has an O there and goes to TXO, the
        // other two to TX.
        for (const char* code : {"TXF1", "FIMTX8", "TXO18000C4"}) {
            const StkHandle stk = store->AddStkEx(&tf, code, code, code[2] == 'O' ? "TXO" : "TX", {});
            ASSERT_NE(stk, nullptr) << code;
            GiveQuote(*stk, t, 100, 101);
        }
        tf.CalcMarketStats(&tf.GetIndexStk()->GetReport());
    }
    std::string ReadAll(const std::string& market)
    {
        return ReadBytes(File(market, "symbol.dat")) + "|" + ReadBytes(File(market, "report.dat")) + "|"
            + ReadBytes(File(market, "finance.cache"));
    }
    // The offset of the first byte that differs; -1 when both are equal.
    static long FirstDifference(const std::string& a, const std::string& b)
    {
        // The four-iterator form stops at the end of the shorter string, so a file that is only a
        // prefix gives its own length, not -1: "abc" against "abcd" gives 3.
        const auto [x, y] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
        return x == a.end() && y == b.end() ? -1 : static_cast<long>(x - a.begin());
    }
};

// The list head is 20 bytes: code, version, checksum, count, record size. A record is 4 bytes of
// class, 19 of code, 33 of name and 9 of short name, then five 4-byte words: 65 + 20 = 85. Records
// are sorted by code, so 1101 is the second and starts at 105.
TEST_F(MarketFiles, SymbolReportAndFinanceLayout)
{
    CTestStore store(m_install);
    FillTW(store);
    ASSERT_TRUE(store.Market("TW").SaveStkFiles());
    EXPECT_FALSE(store.Market("TW").IsFilesChanged());

    const std::string symbol = ReadBytes(File("TW", "symbol.dat"));
    ASSERT_EQ(symbol.size(), 20u + 3 * 85);
    EXPECT_EQ(Get<int>(symbol, 0), -84);
    EXPECT_EQ(Get<UINT>(symbol, 4), 512u);
    EXPECT_EQ(Get<UINT>(symbol, 8), ZlibCrcFrom12(symbol));
    EXPECT_EQ(Get<int>(symbol, 12), 3);
    EXPECT_EQ(Get<int>(symbol, 16), 85);
    const size_t second = 20 + 85;  // 1101
    EXPECT_EQ(symbol.substr(second, 4), std::string("1\0\0\0", 4));
    EXPECT_EQ(symbol.substr(second + 4, 5), std::string("1101\0", 5));
    EXPECT_EQ(symbol.substr(second + 23, 5), std::string("\xA5\x78\xAA\x64\0", 5));  // 台泥 in code page 950
    // No short name was passed for 1101, yet the field is filled; the one given for 2330 is stored
    // as it was passed.
    EXPECT_EQ(symbol.substr(second + 56, 3), std::string("TN\0", 3));
    EXPECT_EQ(Get<int>(symbol, second + 65), 3);
    EXPECT_EQ(Get<int>(symbol, second + 69), 0);    // no session without a configuration
    EXPECT_EQ(Get<float>(symbol, second + 81), 0);  // nor a previous close
    EXPECT_EQ(symbol.substr(20 + 2 * 85 + 56, 5), std::string("TSMC\0", 5));

    const std::string report = ReadBytes(File("TW", "report.dat"));
    ASSERT_EQ(report.size(), 28u + 3 * 236);
    EXPECT_EQ(Get<int>(report, 0), -85);
    EXPECT_EQ(Get<UINT>(report, 8), ZlibCrcFrom12(report));
    // The checksum of symbol.dat is repeated here. A loader can thus tell quotes saved with
    // another list even when their own checksum is right.
    EXPECT_EQ(Get<UINT>(report, 12), Get<UINT>(symbol, 8));
    EXPECT_EQ(Get<int>(report, 16), 3);
    EXPECT_EQ(Get<int>(report, 20), 236);
    // The trading date at 09:00:01, as seconds.
    EXPECT_EQ(Get<int>(report, 24), store.Market("TW").GetTradeDate() + 9 * 3600 + 1);
    // Past the 28-byte head and the 236 bytes of security 1000, byte 28 of the second record is
    // its last price.
    EXPECT_EQ(Get<float>(report, 28 + 236 + 28), 33.5f);  // word 7 of 1101

    // 228 bytes, then the 4-byte marker for a record dated 0 and for no record.
    const std::string finance = ReadBytes(File("TW", "finance.cache"));
    // The entries differ in length: only 1000 has a full record, the other two take 4 bytes each.
    // The reader must look at the first word before it knows how far to move on.
    ASSERT_EQ(finance.size(), 24u + 228 + 4 + 4);
    EXPECT_EQ(Get<int>(finance, 0), -86);
    EXPECT_EQ(Get<UINT>(finance, 8), ZlibCrcFrom12(finance));
    EXPECT_EQ(Get<UINT>(finance, 12), Get<UINT>(symbol, 8));
    EXPECT_EQ(Get<int>(finance, 16), 3);
    EXPECT_EQ(Get<int>(finance, 20), 228);
    EXPECT_EQ(Get<float>(finance, 24 + 4), 1.0f);
    EXPECT_EQ(Get<int>(finance, 24 + 228), 0);
    EXPECT_EQ(Get<int>(finance, 24 + 232), 0);
}

TEST_F(MarketFiles, WriteReadWriteIsByteIdentical)
{
    // The first store is closed before the second loads, so the values checked below can come only
    // from the files.
    std::string first;
    {
        CTestStore store(m_install);
        FillTW(store);
        FillTF(store);
        ASSERT_TRUE(store.Market("TW").SaveStkFiles());
        ASSERT_TRUE(store.Market("TF").SaveStkFiles());
        first = ReadAll("TW") + "#" + ReadAll("TF");
    }
    CTestHisLink link;
    CTestStore store(m_install);
    ASSERT_TRUE(store.Market("TW").LoadSecurityFiles());
    ASSERT_TRUE(store.Market("TF").LoadSecurityFiles());
    // One tick store per loaded market.
    EXPECT_EQ(link.tickStoresOpened, 2);
    EXPECT_TRUE(ShownMessages().empty());
    const StkHandle cement = store->FindStkById("TW1101");
    ASSERT_NE(cement, nullptr);
    EXPECT_EQ(cement->GetName(), "台泥");
    EXPECT_EQ(cement->GetMarkWord(), 3);
    EXPECT_EQ(cement->GetReport().fLast, 33.5f);
    // The record dated 0 went out as a marker, so the stock has no finance record of its own after
    // loading.
    EXPECT_FALSE(cement->HasOwnFinance());
    EXPECT_EQ(store->FindStkById("TW1000")->CopyFinance().fValue[0], 1.0f);
    EXPECT_EQ(store.Market("TW").GetIndexStk()->GetCode(), "1000");
    // The TF quotes at 13:45 are later than those of TW at 13:30, and the tick time adds a minute.
    // The value spans both markets of the store.
    EXPECT_EQ(store->GetLatestQuoteTime(), MakeTime(kToday, 134500) + 60);
    EXPECT_EQ(store.Market("TF").GetTradeDate(), MakeTime(kToday, 0));
    EXPECT_EQ(store.Market("TF").m_nSecurityCount, 3);
    ASSERT_TRUE(store.Market("TW").SaveStkFiles());
    ASSERT_TRUE(store.Market("TF").SaveStkFiles());
    // Saving what was loaded must give the same bytes, so loading may neither lose nor normalise a
    // stored field. The second save also moves the former list to a .BAK file.
    EXPECT_EQ(FirstDifference(ReadAll("TW") + "#" + ReadAll("TF"), first), -1);
    EXPECT_TRUE(FileExists(File("TW", "symbol.dat.BAK")));
}

TEST_F(MarketFiles, EveryNameTheListHoldsComesBack)
{
    // Longer than a name the user may give, up to the 32 bytes of the stored field.
    const std::string names[] = {std::string(19, 'n'), std::string(20, 'n'), "台灣積體電路製造股份有限公司", std::string(32, 'n')};
    {
        CTestStore store(m_install);
        for (size_t i = 0; i < std::size(names); ++i) {
            const StkHandle stk = store->AddStk(&store.Market("TW"), "200" + std::to_string(i), "x", {});
            ASSERT_NE(stk, nullptr);
            stk->SetName(names[i]);
        }
        ASSERT_TRUE(store.Market("TW").SaveStkFiles());
    }
    CTestStore store(m_install);
    ASSERT_TRUE(store.Market("TW").LoadSecurityFiles());
    for (size_t i = 0; i < std::size(names); ++i) {
        const StkHandle stk = store->FindStkById("TW200" + std::to_string(i));
        ASSERT_NE(stk, nullptr) << names[i];
        EXPECT_EQ(stk->GetName(), names[i]);
    }
}

// With a configuration the session words are filled: date, opening time 08:45:00 as 84500, and
// date again, followed by the previous close of 100. The time word in the report head is 0 here,
// while TW, which has no configuration, stores its trading date there.
TEST_F(MarketFiles, SessionOfAConfiguredMarketIsStored)
{
    CTestStore store(m_install);
    FillTF(store);
    ASSERT_TRUE(store.Market("TF").SaveStkFiles());
    const std::string symbol = ReadBytes(File("TF", "symbol.dat"));
    EXPECT_EQ(symbol.substr(20 + 85, 3), std::string("TX\0", 3));  // FIMTX8 sorts before TXF1
    EXPECT_EQ(Get<int>(symbol, 20 + 69), kToday);
    EXPECT_EQ(Get<int>(symbol, 20 + 73), 84500);
    EXPECT_EQ(Get<int>(symbol, 20 + 77), kToday);
    EXPECT_EQ(Get<float>(symbol, 20 + 81), 100.0f);
    EXPECT_EQ(Get<int>(ReadBytes(File("TF", "report.dat")), 24), 0);
}

TEST_F(MarketFiles, QuotesOfAnotherGenerationAreSetAside)
{
    {
        CTestStore store(m_install);
        FillTW(store);
        ASSERT_TRUE(store.Market("TW").SaveStkFiles());
        // Kept from before 2317 is added. The new security changes the list and so its checksum,
        // after which these quotes point to a list that is gone.
        const std::string oldReport = ReadBytes(File("TW", "report.dat"));
        store->AddStk(&store.Market("TW"), "2317", "鴻海", {});
        ASSERT_TRUE(store.Market("TW").SaveStkFiles());
        WriteBytes(File("TW", "report.dat"), oldReport);  // its own CRC is right
        WriteBytes(File("TW", "report.dat.err"), "an older one");
    }
    CTestStore store(m_install);
    ASSERT_TRUE(store.Market("TW").LoadSecurityFiles());
    // Only the quotes are given up: loading succeeds, the four securities stay and their quote
    // times are 0. An .err file from an earlier failure is replaced.
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"上市 report 損壞! 將會自動備份移除!"});
    EXPECT_FALSE(FileExists(File("TW", "report.dat")));
    EXPECT_NE(ReadBytes(File("TW", "report.dat.err")), "an older one");
    EXPECT_EQ(store.Market("TW").GetStkCount(), 4);
    EXPECT_EQ(store->FindStkById("TW1101")->GetReport().time, 0);
}

TEST_F(MarketFiles, ReportOfBareHeadAndTooShort)
{
    {
        CTestStore store(m_install);
        FillTW(store);
        ASSERT_TRUE(store.Market("TW").SaveStkFiles());
    }
    const std::string symbol = ReadBytes(File("TW", "symbol.dat"));
    // A head of 28 bytes with no records. It is accepted without a message, and its time word,
    // 2024-03-04 09:00:01, still supplies the trading date.
    std::string report;
    Put<int>(report, -85);
    Put<UINT>(report, 512);
    Put<UINT>(report, 0);
    Put<UINT>(report, Get<UINT>(symbol, 8));
    Put<int>(report, 0);
    Put<int>(report, 236);
    Put<int>(report, MakeTime(20240304, 90001));
    // Computed after the head is complete and then put into bytes 8 to 11. These lie outside the
    // summed range, so the patch does not change the sum.
    const UINT crc = ZlibCrcFrom12(report);
    std::memcpy(report.data() + 8, &crc, 4);
    WriteBytes(File("TW", "report.dat"), report);
    {
        CTestStore store(m_install);
        ASSERT_TRUE(store.Market("TW").ReadStkFiles());
        EXPECT_TRUE(ShownMessages().empty());
        EXPECT_EQ(store.Market("TW").GetTradeDate(), MakeTime(20240304, 0));
        EXPECT_EQ(store->FindStkById("TW1101")->GetReport().time, 0);
    }
    // Four bytes less than the head: now the file counts as damaged and is set aside, but the
    // security list still loads.
    WriteBytes(File("TW", "report.dat"), report.substr(0, 24));
    CTestStore store(m_install);
    ASSERT_TRUE(store.Market("TW").ReadStkFiles());
    EXPECT_EQ(ShownMessages().size(), 1u);
    EXPECT_TRUE(FileExists(File("TW", "report.dat.err")));
}

// A version 513 file: 86-byte records with a five-byte commodity code.
TEST_F(MarketFiles, WideRecordsOfVersion513)
{
    // The class field is 5 bytes wide instead of 4, which moves each later field by one: 5 + 19 +
    // 33 + 9 + 20 = 86. The second record shows whether the reader steps by the right size.
    std::string symbol;
    Put<int>(symbol, -84);
    Put<UINT>(symbol, 513);
    Put<UINT>(symbol, 0);
    Put<int>(symbol, 2);
    Put<int>(symbol, 86);
    for (const auto& [code, name, mark] : {std::tuple{"2330", "TSMC", 2}, std::tuple{"2454", "MTK", 5}}) {
        PutText(symbol, "1", 5);
        PutText(symbol, code, 19);
        PutText(symbol, name, 33);
        PutText(symbol, "SN", 9);
        Put<int>(symbol, mark);
        Put<int>(symbol, 0);
        Put<int>(symbol, 0);
        Put<int>(symbol, 0);
        Put<float>(symbol, 0);
    }
    const UINT crc = ZlibCrcFrom12(symbol);
    std::memcpy(symbol.data() + 8, &crc, 4);
    WriteBytes(File("TW", "symbol.dat"), symbol);
    CTestStore store(m_install);
    ASSERT_TRUE(store.Market("TW").ReadStkFiles());
    const StkHandle mtk = store->FindStkById("TW2454");
    ASSERT_NE(mtk, nullptr);
    EXPECT_EQ(mtk->GetName(), "MTK");
    EXPECT_EQ(mtk->GetShortName(), "SN");
    EXPECT_EQ(mtk->GetMarkWord(), 5);
    EXPECT_EQ(store->FindStkById("TW2330")->GetMarkWord(), 2);
    EXPECT_TRUE(ShownMessages().empty());

    // The same records in a version 512 head are damaged.
    std::memcpy(symbol.data() + 4, "\x00\x02\x00\x00", 4);
    const UINT crc512 = ZlibCrcFrom12(symbol);
    std::memcpy(symbol.data() + 8, &crc512, 4);
    WriteBytes(File("TO", "symbol.dat"), symbol);
    // The TO market is not among the standard rows used above, so a row is added to give the
    // planted file an owner.
    std::vector<tagMARKET_INFO> rows = StandardRows();
    rows.insert(rows.begin() + 1, MakeMarketRow("TO", "上櫃", "股票,1000,0,2,5", "********************,0"));
    CTestStore other(m_install, rows);
    // Version 512 goes with 85-byte records, so a size of 86 is refused although the checksum is
    // right.
    EXPECT_FALSE(other.Market("TO").ReadStkFiles());
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"上櫃 symbol檔案損壞! 將會自動備份移除!"});
}

TEST_F(MarketFiles, DamagedSecurityListsAreSetAside)
{
    {
        CTestStore store(m_install);
        FillTW(store);
        ASSERT_TRUE(store.Market("TW").SaveStkFiles());
    }
    const std::string good = ReadBytes(File("TW", "symbol.dat"));
    // Four kinds of damage follow: a file one byte shorter than the 20-byte head, a wrong file
    // code, one flipped bit under the old checksum, and a count of 4 over three records.
    std::string wrongCode = good;
    wrongCode[0] = 0x55;
    std::string wrongCrc = good;
    wrongCrc[40] ^= 1;
    std::string tooMany = good;
    const int count = 4;
    std::memcpy(tooMany.data() + 12, &count, 4);
    // The checksum is renewed so that only the count is wrong. This shows that the count is
    // checked against the file length on its own.
    const UINT crc = ZlibCrcFrom12(tooMany);
    std::memcpy(tooMany.data() + 8, &crc, 4);
    for (const std::string& damaged : {good.substr(0, 19), wrongCode, wrongCrc, tooMany}) {
        WriteBytes(File("TW", "symbol.dat"), damaged);
        CTestStore store(m_install);
        EXPECT_FALSE(store.Market("TW").LoadSecurityFiles());
        EXPECT_EQ(ShownMessages(), std::vector<std::string>{"上市 symbol檔案損壞! 將會自動備份移除!"});
        EXPECT_FALSE(FileExists(File("TW", "symbol.dat")));
        // The damaged bytes are kept unchanged under the .err name, and each round replaces the
        // file of the round before.
        EXPECT_EQ(ReadBytes(File("TW", "symbol.dat.err")), damaged);
        EXPECT_EQ(store.Market("TW").GetStkCount(), 0);
    }
}

// A list with a valid head and no records is no error. It must not touch the trading date that the
// market has already taken from its configuration.
TEST_F(MarketFiles, EmptyListKeepsTheTradingDateOfAConfiguredMarket)
{
    std::string symbol;
    Put<int>(symbol, -84);
    Put<UINT>(symbol, 512);
    Put<UINT>(symbol, 0);
    Put<int>(symbol, 0);
    Put<int>(symbol, 85);
    const UINT crc = ZlibCrcFrom12(symbol);
    std::memcpy(symbol.data() + 8, &crc, 4);
    WriteBytes(File("TF", "symbol.dat"), symbol);
    CTestStore store(m_install);
    const time32_t before = store.Market("TF").GetTradeDate();
    ASSERT_TRUE(store.Market("TF").ReadStkFiles());
    EXPECT_EQ(store.Market("TF").GetStkCount(), 0);
    EXPECT_EQ(store.Market("TF").GetTradeDate(), before);
}

TEST_F(MarketFiles, WithoutQuotesASundayTakesFriday)
{
    {
        CTestStore store(m_install);
        FillTW(store);
        ASSERT_TRUE(store.Market("TW").SaveStkFiles());
    }
    // Without quotes no stored time can supply the trading date, so it comes from the clock:
    // Sunday 2024-03-10 goes back to Friday 2024-03-08.
    std::filesystem::remove(File("TW", "report.dat"));
    CFixedClock sunday(MakeTime(20240310, 100000));
    CTestStore store(m_install);
    ASSERT_TRUE(store.Market("TW").ReadStkFiles());
    EXPECT_EQ(store.Market("TW").GetTradeDate(), MakeTime(20240308, 0));
}

TEST_F(MarketFiles, NoFinanceRecordDeletesTheCache)
{
    CTestStore store(m_install);
    FillTW(store);
    ASSERT_TRUE(store.Market("TW").SaveStkFiles());
    ASSERT_TRUE(FileExists(File("TW", "finance.cache")));
    // Security 1000 held the only dated record. With none left, saving deletes the file, as a
    // cache left behind would bring the old values back.
    store->FindStkById("TW1000")->SetFinance(tagFINANCE_DATA{});
    ASSERT_TRUE(store.Market("TW").SaveStkFiles());
    EXPECT_FALSE(FileExists(File("TW", "finance.cache")));
}

// Removing the last security empties the market in memory but leaves the files as they were, so
// the list on disk still names the three.
TEST_F(MarketFiles, RemovalSetLeavingNothingWritesNothing)
{
    CTestStore store(m_install);
    FillTF(store);
    CStkMarket& tf = store.Market("TF");
    ASSERT_TRUE(tf.SaveStkFiles());
    const std::string before = ReadAll("TF");
    std::set<std::pair<int, int>> removal;
    for (const StkHandle& stk : tf.GetStks()) {
        stk->GetReport().time = 0;
        // Securities to remove are named by their class binding, not by their code.
        removal.insert(*stk->GetClassBinding());
    }
    // Taken before the removal: a handle held elsewhere keeps its security usable after the market
    // has dropped it.
    const StkHandle held = tf.GetStks()[0];
    int removed = 0;
    ASSERT_TRUE(tf.WriteStkFiles(&removed, &removal));
    EXPECT_EQ(removed, 3);
    EXPECT_EQ(tf.GetStkCount(), 0);
    EXPECT_EQ(store->FindStkById("TFTXF1"), nullptr);
    EXPECT_EQ(ReadAll("TF"), before);
    EXPECT_EQ(held->GetCode(), "FIMTX8");
}

class EntrustCache : public MarketFiles {
protected:
    static std::vector<tagMARKET_INFO> Rows()
    {
        std::vector<tagMARKET_INFO> rows = StandardRows();
        rows.insert(rows.end() - 1, MakeMarketRow("OP", "選擇權", "選擇權,1,0,2,10", "********************,0"));
        return rows;
    }
    void Fill(CTestStore& store)
    {
        CStkMarket& tf = store.Market("TF");
        BYTE record[72] = {};
        for (const char* code : {"TXF1", "TXF2+", "TXF3", "FIMTX8", "FIMTX1", "TXO18000C4"}) {
            const StkHandle stk = store->AddStkEx(&tf, code, code, code[2] == 'O' ? "TXO" : "TX", {});
            ASSERT_NE(stk, nullptr) << code;
            stk->GetEntrust();
            // Two equal records of 36 bytes, marked with the last character of the code ('1' for
            // TXF1, '8' for FIMTX8), so that a restored book shows whose it was.
            record[0] = static_cast<BYTE>(code[std::strlen(code) - 1]);
            std::memcpy(record + 36, record, 36);
            CEntrust& book = *stk->GetEntrustObject();
            ASSERT_TRUE(book.SetRecords(record, 2)) << code;
            // Setting records marks a book as changed. The mark is cleared so that each test
            // decides which book causes a write.
            book.SetChanged(false);
        }
        for (const char* code : {"TXO1", "MXO1"}) store->AddStk(&store.Market("OP"), code, code, {});
        store->AddStk(&store.Market("TW"), "1000", "加權指數", {});
        store.Market("TW").InitEntrusts();
        const std::vector<BYTE> nines(72, 9);
        // The market has a book of its own besides those of its securities; the nines make it
        // recognisable.
        ASSERT_TRUE(store.Market("TW").GetMarketEntrust()->SetRecords(nines.data(), 2));
    }
    // The codes of the entries, and their record counts.
    std::vector<std::pair<std::string, int>> Entries(const std::string& market)
    {
        // A 16-byte head ends with the number of entries. Each entry has 20 bytes of code, a
        // record count and that many records of 36 bytes, so an entry with two records takes 24 +
        // 72 = 96 bytes.
        const std::string bytes = ReadBytes(File(market, "entrust.cache"));
        std::vector<std::pair<std::string, int>> entries;
        size_t at = 16;
        for (int i = 0; i < Get<int>(bytes, 12); ++i) {
            const int n = Get<int>(bytes, at + 20);
            entries.emplace_back(std::string(bytes.data() + at, strnlen(bytes.data() + at, 20)), n);
            at += 24 + static_cast<size_t>(n) * 36;
        }
        // The walk must end exactly at the end of the file; a wrong count or stray bytes would
        // show here.
        EXPECT_EQ(at, bytes.size());
        EXPECT_EQ(Get<UINT>(bytes, 8), ZlibCrcFrom12(bytes));
        return entries;
    }
    CTestHisLink m_link;
};

// In TF only FIMTX8, TXF1 and TXF2+ are selected. The call returns true without writing when no
// selected book has changed, so TXF3 alone causes nothing; one changed selected book writes the
// three together.
TEST_F(EntrustCache, SelectedSecuritiesAreWrittenWhenABookChanged)
{
    CTestStore store(m_install, Rows());
    Fill(store);
    CStkMarket& tf = store.Market("TF");
    EXPECT_TRUE(tf.WriteEntrustCache());
    EXPECT_FALSE(FileExists(File("TF", "entrust.cache")));  // no book changed
    store->FindStkById("TFTXF3")->GetEntrustObject()->SetChanged(true);  // not selected, but changed
    EXPECT_TRUE(tf.WriteEntrustCache());
    EXPECT_FALSE(FileExists(File("TF", "entrust.cache")));
    store->FindStkById("TFTXF2+")->GetEntrustObject()->SetChanged(true);
    ASSERT_TRUE(tf.WriteEntrustCache());
    const std::vector<std::pair<std::string, int>> expected = {{"FIMTX8", 2}, {"TXF1", 2}, {"TXF2+", 2}};
    EXPECT_EQ(Entries("TF"), expected);
    EXPECT_EQ(Get<int>(ReadBytes(File("TF", "entrust.cache")), 0), -82);
    EXPECT_EQ(Get<UINT>(ReadBytes(File("TF", "entrust.cache")), 4), 259u);

    CStkMarket& op = store.Market("OP");
    for (const StkHandle& stk : op.GetStks()) {
        stk->GetEntrust();
        const std::vector<BYTE> ones(36, 1);
        // No SetChanged call is needed here, since SetRecords itself leaves the book marked. Of
        // the two securities only TXO1 is selected.
        ASSERT_TRUE(stk->GetEntrustObject()->SetRecords(ones.data(), 1));
    }
    ASSERT_TRUE(op.WriteEntrustCache());
    EXPECT_EQ(Entries("OP"), (std::vector<std::pair<std::string, int>>{{"TXO1", 1}}));
    ASSERT_TRUE(store.Market("TW").WriteEntrustCache());
    // The market's own book is saved under the code of the index security.
    EXPECT_EQ(Entries("TW"), (std::vector<std::pair<std::string, int>>{{"1000", 2}}));
    EXPECT_FALSE(store.Market("UI").WriteEntrustCache());
    EXPECT_FALSE(store.Market("UI").ReadEntrustCache());
}

TEST_F(EntrustCache, BooksAreRestored)
{
    {
        CTestStore store(m_install, Rows());
        Fill(store);
        store->FindStkById("TFTXF1")->GetEntrustObject()->SetChanged(true);
        ASSERT_TRUE(store.Market("TF").WriteEntrustCache());
        ASSERT_TRUE(store.Market("TW").WriteEntrustCache());
    }
    CTestStore store(m_install, Rows());
    // TXF2+ is in the file but not in this store; reading must pass over its entry and still
    // succeed.
    for (const char* code : {"TXF1", "FIMTX8"}) store->AddStkEx(&store.Market("TF"), code, code, "TX", {});
    store->AddStk(&store.Market("TW"), "1000", "加權指數", {});
    ASSERT_TRUE(store.Market("TF").ReadEntrustCache());
    ASSERT_TRUE(store.Market("TW").ReadEntrustCache());
    const StkHandle txf = store->FindStkById("TFTXF1");
    ASSERT_NE(txf->GetEntrustObject(), nullptr);
    // Both records are back, 2 x 36 bytes.
    EXPECT_EQ(BookBytes(txf->GetEntrustObject().get()).size(), 72u);
    EXPECT_EQ(txf->GetEntrustLatest()[0], '1');
    EXPECT_EQ(store->FindStkById("TFFIMTX8")->GetEntrustLatest()[0], '8');
    // InitEntrusts was not called on this store, so reading the cache has to supply the market's
    // book itself.
    ASSERT_NE(store.Market("TW").GetMarketEntrust(), nullptr);
    EXPECT_EQ(BookBytes(store.Market("TW").GetMarketEntrust().get()), std::vector<BYTE>(72, 9));
    EXPECT_EQ(store.Market("TW").GetMarketEntrustRecord()[35], 9);
    EXPECT_TRUE(ShownMessages().empty());
}

// Three refusals with different outcomes: an older version is deleted silently, a newer one is
// kept and reported, and a wrong checksum is reported with the file kept. The version is judged
// before the checksum, as the first two files carry a checksum of 0 and no checksum message
// appears.
TEST_F(EntrustCache, VersionsAndDamage)
{
    CTestStore store(m_install, Rows());
    const std::string path = File("TF", "entrust.cache");
    std::string file;
    Put<int>(file, -82);
    Put<UINT>(file, 258);
    Put<UINT>(file, 0);
    Put<int>(file, 0);
    WriteBytes(path, file);
    EXPECT_FALSE(store.Market("TF").ReadEntrustCache());
    EXPECT_FALSE(FileExists(path));
    EXPECT_TRUE(ShownMessages().empty());

    std::memcpy(file.data() + 4, "\x01\x02\x00\x00", 4);  // 513
    WriteBytes(path, file);
    EXPECT_FALSE(store.Market("TF").ReadEntrustCache());
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_NE(ShownMessages()[0].find("檔案版本比軟體版本高"), std::string::npos);
    EXPECT_TRUE(FileExists(path));

    // Clears the version message, so the count of 1 below belongs to the checksum alone.
    GetRecordingUiSink().Clear();
    std::memcpy(file.data() + 4, "\x00\x02\x00\x00", 4);  // 512, with a wrong CRC
    std::memcpy(file.data() + 8, "\x01\x00\x00\x00", 4);
    WriteBytes(path, file);
    EXPECT_FALSE(store.Market("TF").ReadEntrustCache());
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_NE(ShownMessages()[0].find("檔案CRC32校驗未通過"), std::string::npos);
    EXPECT_TRUE(FileExists(path));
}

}  // namespace
