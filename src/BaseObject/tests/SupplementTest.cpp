/*
 * Exercises the import and export of ex-rights records, finance records and code tables against a
 * store built in a temporary folder. A test puts records on the securities or assembles a file
 * byte by byte, runs the store's import or export, then compares the returned count, the records
 * in memory, the written bytes and the messages shown. The small helpers build the binary layouts
 * independently of the exporter, so a change to a format shows up as a byte difference. The split
 * cache is opened while the store is set up and has to be stopped before that store goes away.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "BaseObject/SessionTime.h"
#include "BaseObject/SplitCache.h"
#include "MarketTestSupport.h"
#include "foundation/FileTypes.h"
#include "foundation/TextHelpers.h"
#include "platform/base/CodePage.h"
#include "storage/TSStorage.h"

namespace {

// Market "TW" with its ex-rights table open and the index 1000 and the stocks 1101 and 2330.
class SupplementTest : public ::testing::Test {
protected:
    SupplementTest() : m_store(MakeStore(m_install)) {}
    // The body of a destructor runs before the members are destroyed, so the cache stops while
    // m_store and its folder still exist.
    ~SupplementTest() override { GetSplitCache().Stop(); }

    // Static, since it runs in the constructor's initializer list and also builds second stores
    // for the round-trip tests. The data folder is created before the store that is pointed at it,
    // and the split cache is opened last, once the market has its securities.
    static std::unique_ptr<CTestStore> MakeStore(const CTempInstall& install)
    {
        std::vector<tagMARKET_INFO> rows = StandardRows();
        rows[0].strDayDataPath = install.DataFolder() + "TW";
        std::filesystem::create_directories(rows[0].strDayDataPath);
        auto store = std::make_unique<CTestStore>(install, rows);
        for (const char* code : {"1000", "1101", "2330"}) (*store)->AddStk(&store->Market("TW"), code, code, {});
        store->Market("TW").GetSplitCache()->Open();
        return store;
    }
    CSplitCache& GetSplitCache() { return *m_store->Market("TW").GetSplitCache(); }
    CStkData& Store() { return **m_store; }
    StkHandle Stk(const char* label) { return Store().FindStkById(label); }
    std::string Path(const std::string& name) const { return m_install.Path() + "/" + name; }
    std::vector<tagSPLITDATA> Splits(const char* label) { return *Stk(label)->GetSplits(); }
    // The records of the security's key in split.qdb.
    std::vector<tagSPLITDATA> StoredSplits(const char* label)
    {
        // Reads the table directly, past the copy in memory, so a test can tell whether an import
        // was also stored.
        stg::ByteString out;
        m_store->Market("TW").GetStorages()[kSplitTableKind]->ReadRange(label, out, 0, stg::kAllKeys);
        return CSplitCache::DecodeRecords(out.data(), out.size());
    }
    void GiveSplits(const char* label, std::vector<tagSPLITDATA> splits)
    {
        Stk(label)->ApplySplitRecords(splits.data(), static_cast<int>(splits.size()), false, 0);
    }
    // Also marks the empty list as fetched. The table-driven tests call this before each case, so
    // that records of the previous case do not count in add mode.
    void ClearSplits(const char* label)
    {
        Stk(label)->SetSplits({});
        Stk(label)->SetSplitFetched(true);
    }
    // Gives each word a different value, base + i, so a shifted or swapped column cannot go
    // unnoticed. The time is word 0 of the record, which is why fValue has one entry less than
    // kFinanceWords.
    tagFINANCE_DATA Finance(time32_t t, float base)
    {
        tagFINANCE_DATA f{};
        f.time = t;
        for (int i = 0; i < kFinanceWords - 1; ++i) f.fValue[i] = base + static_cast<float>(i);
        return f;
    }

    // Must stay above m_store: members are built in this order and m_store is made from m_install.
    // Destruction runs the other way, so the store goes before its folder.
    CTempInstall m_install;
    std::unique_ptr<CTestStore> m_store;
    const time32_t m_march = MakeTime(20240301, 0);
    const time32_t m_may = MakeTime(20240501, 0);
    const time32_t m_june = MakeTime(20240601, 0);
};

// Compares the bytes, so floats must match exactly and the order of the records matters. The size
// test comes first to keep memcmp within both arrays.
bool SameSplits(const std::vector<tagSPLITDATA>& a, const std::vector<tagSPLITDATA>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(tagSPLITDATA)) == 0;
}

// The common file head of 12 bytes: kind code, version and count, four bytes each. The substr
// offsets in the tests below start from this 12.
std::string Head(int code, UINT version, int count)
{
    std::string bytes;
    Put<int>(bytes, code);
    Put<UINT>(bytes, version);
    Put<int>(bytes, count);
    return bytes;
}

// A record is 20 bytes: a 32-bit time and four floats, written just as they lie in memory.
std::string SplitBytes(const tagSPLITDATA& s)
{
    return std::string(reinterpret_cast<const char*>(&s), sizeof s);
}

// Two records of 2330, newer first: bonus 0.1 and cash 2.5 per share; then employee 0.05 at 25
// with cash 2. One record of 1101.
class SplitSupplementTest : public SupplementTest {
protected:
    SplitSupplementTest()
    {
        GiveSplits("TW2330", {m_newer, m_older});
        GiveSplits("TW1101", {m_cement});
    }
    const tagSPLITDATA m_newer{m_june, 0.1f, 0, 0, 2.5f};
    const tagSPLITDATA m_older{m_march, 0, 0.05f, 25, 2};
    const tagSPLITDATA m_cement{m_may, 0, 0, 0, 1};
};

TEST_F(SplitSupplementTest, TextExportWritesTenTimesThePerShareValuesNewestFirst)
{
    // The result counts records, not securities: one of 1101 and two of 2330. In the file the
    // share and cash columns are scaled, 0.05 becoming 0.5000 and 2.5 becoming 25.0000, while the
    // subscription price stays 25.
    EXPECT_EQ(Store().ExportSplitSupplement(Path("split.txt"), 1), 3);
    EXPECT_EQ(ReadBytes(Path("split.txt")),
              Utf8ToCp950("股票代碼\t時間\t紅股(10送)\t配股(10配)\t配股價\t紅利(10送)\r\n") +
                  "TW1101\t20240501\t0.0000\t0.0000\t0.0000\t10.0000\r\n"
                  "TW2330\t20240601\t1.0000\t0.0000\t0.0000\t25.0000\r\n"
                  "TW2330\t20240301\t0.0000\t0.5000\t25.0000\t20.0000\r\n");

    // Overwrite restores the per-share values, in memory and in split.qdb; adding what is there
    // applies nothing.
    GiveSplits("TW2330", {tagSPLITDATA{m_may, 1, 1, 1, 1}});
    // The May record given just before must vanish, as overwriting replaces the whole list of a
    // security that the file names.
    EXPECT_EQ(Store().ImportSplitSupplement(Path("split.txt"), 0, 0), 3);
    EXPECT_TRUE(SameSplits(Splits("TW2330"), {m_newer, m_older}));
    const std::vector<tagSPLITDATA> stored = StoredSplits("TW2330");
    ASSERT_EQ(stored.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {  // split.qdb keeps scaled integers
        const tagSPLITDATA& want = i == 0 ? m_newer : m_older;
        EXPECT_EQ(stored[i].time, want.time);
        EXPECT_FLOAT_EQ(stored[i].fBonusShares, want.fBonusShares);
        EXPECT_FLOAT_EQ(stored[i].fEmployeeShares, want.fEmployeeShares);
        EXPECT_FLOAT_EQ(stored[i].fSubscriptionPrice, want.fSubscriptionPrice);
        EXPECT_FLOAT_EQ(stored[i].fCashDividend, want.fCashDividend);
    }
    // With the add flag set, records whose dates are already there are not applied again, hence 0
    // rather than 3.
    EXPECT_EQ(Store().ImportSplitSupplement(Path("split.txt"), 1, 0), 0);
    EXPECT_TRUE(SameSplits(Splits("TW2330"), {m_newer, m_older}));
}

TEST_F(SupplementTest, SplitTextLines)
{
    // Neighbouring lines with the same label form one batch, and each batch is applied on its own.
    // With 2330, 1101, 2330 and add off, the second batch of 2330 wipes the first: three records
    // count as applied, yet only March remains. With add on, both dates stay.
    const struct {
        const char* name;
        const char* text;
        int add;
        int applied;
        std::vector<time32_t> times2330;  // newest first
    } cases[] = {
        {"label and date only", "TW2330\t20240601\r\n", 0, 1, {m_june}},
        {"lines of 2330 interrupted: two batches, the later replaces",
         "TW2330\t20240601\t1\r\nTW1101\t20240501\t2\r\nTW2330\t20240301\t3\r\n", 0, 3, {m_march}},
        {"the same in add mode", "TW2330\t20240601\t1\r\nTW1101\t20240501\t2\r\nTW2330\t20240301\t3\r\n", 1, 3,
         {m_june, m_march}},
        {"add mode takes only records after the since day", "TW2330\t20240601\r\nTW2330\t20240301\r\n", 2, 1,
         {m_june}},
        {"unknown labels, bad and early dates, single columns", "XX9999\t20240601\r\nTW2330\tabc\t1\r\n"
                                                               "TW2330\t19700101\r\nTW2330\r\n\r\n",
         0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* label : {"TW2330", "TW1101"}) ClearSplits(label);
        WriteBytes(Path("lines.txt"), c.text);
        // Only the case with add 2 sets a limit. With 1 May as the since day, 1 June passes and 1
        // March is dropped.
        const time32_t since = c.add == 2 ? m_may : 0;
        EXPECT_EQ(Store().ImportSplitSupplement(Path("lines.txt"), c.add != 0, since), c.applied);
        std::vector<time32_t> times;
        for (const tagSPLITDATA& s : Splits("TW2330")) times.push_back(s.time);
        EXPECT_EQ(times, c.times2330);
    }
    // A zero line's values are zeros.
    WriteBytes(Path("zero.txt"), "TW2330\t20240601\r\n");
    Store().ImportSplitSupplement(Path("zero.txt"), 0, 0);
    EXPECT_TRUE(SameSplits(Splits("TW2330"), {tagSPLITDATA{m_june, 0, 0, 0, 0}}));
}

TEST_F(SplitSupplementTest, BinaryExportHasTheLayoutAndReadsBackByteForByte)
{
    EXPECT_EQ(Store().ExportSplitSupplement(Path("split.cqd"), 0), 3);
    // The head counts the entries that follow, here two securities. Each entry is a marker of -1,
    // a label padded to 18 bytes, the number of records and then the records, newest first.
    std::string expected = Head(-42, 512, 2);
    for (const auto& [label, records] : {std::pair{"TW1101", std::vector{m_cement}},
                                         std::pair{"TW2330", std::vector{m_newer, m_older}}}) {
        Put<int>(expected, -1);
        PutText(expected, label, 18);
        Put<int>(expected, static_cast<int>(records.size()));
        for (const tagSPLITDATA& s : records) expected += SplitBytes(s);
    }
    const std::string written = ReadBytes(Path("split.cqd"));
    EXPECT_EQ(written, expected);

    CTempInstall other;
    std::unique_ptr<CTestStore> store = MakeStore(other);
    EXPECT_EQ((*store)->ImportSplitSupplement(Path("split.cqd"), 0, 0), 3);
    EXPECT_TRUE(SameSplits(*(*store)->FindStkById("TW2330")->GetSplits(), {m_newer, m_older}));
    // Exporting from the second store and getting the same bytes shows that the import lost
    // nothing, not even the last bit of a float.
    EXPECT_EQ((*store)->ExportSplitSupplement(other.Path() + "/again.cqd", 0), 3);
    EXPECT_EQ(ReadBytes(other.Path() + "/again.cqd"), written);
    // The fixture's destructor stops only its own cache, so the second store's must be stopped
    // here.
    store->Market("TW").GetSplitCache()->Stop();
}

TEST_F(SupplementTest, BinarySplitForms)
{
    const tagSPLITDATA a{m_june, 0.1f, 0, 0, 2.5f}, b{m_march, 0, 0, 0, 1}, c{m_may, 0.2f, 0, 0, 0};
    std::string cqd = Head(-42, 512, 2);
    Put<int>(cqd, -1);
    PutText(cqd, "TW2330", 18);
    Put<int>(cqd, 2);
    cqd += SplitBytes(a) + SplitBytes(b);
    Put<int>(cqd, -1);
    PutText(cqd, "TW1101", 18);
    Put<int>(cqd, 1);
    cqd += SplitBytes(c);

    // This form has a head of 8 bytes without a count of entries.
    std::string pwr;
    Put<DWORD>(pwr, 0xFF43C832);
    Put<UINT>(pwr, 512);
    for (const auto& [label, records] : {std::pair{"TW2330", std::vector{a, b}}, std::pair{"TW1101", std::vector{c}}}) {
        Put<int>(pwr, -1);
        PutText(pwr, label, 18);
        // The count field is 0 although records follow, so the reader cannot rely on it: the
        // records run to the next -1 marker or to the end of the file.
        Put<int>(pwr, 0);
        for (const tagSPLITDATA& s : records) pwr += SplitBytes(s);
    }
    // Below version 512 the label takes 12 bytes instead of 18. A reader using the wrong width
    // would look for the count 6 bytes too far on.
    std::string shortKeys = Head(-42, 511, 1);
    Put<int>(shortKeys, -1);
    PutText(shortKeys, "TW2330", 12);
    Put<int>(shortKeys, 1);
    shortKeys += SplitBytes(a);

    std::string unknownFirst = Head(-42, 512, 2);
    Put<int>(unknownFirst, -1);
    PutText(unknownFirst, "TW9999", 18);
    Put<int>(unknownFirst, 1);
    unknownFirst += SplitBytes(c);
    // Skips the 12-byte head of cqd and takes its first entry: 4 + 18 + 4 = 26 bytes before the
    // records, then two records of 20. To reach it the import must step over the unknown label's
    // single record.
    unknownFirst += cqd.substr(12, 26 + 40);

    // The whole cqd has 12 + 66 + 46 = 124 bytes. Cutting 5 spoils only the record of 1101, and
    // cutting at 88 ends 6 bytes into its label; both times the two records of 2330 are still
    // applied.
    const struct {
        const char* name;
        std::string bytes;
        int applied;
        size_t records2330;
    } cases[] = {
        {"head and count only", Head(-42, 512, 0), 0, 0},
        {"two entries", cqd, 3, 2},
        {"other program's form", pwr, 3, 2},
        {"version 511: 12-byte keys", shortKeys, 1, 1},
        {"an unknown label's records are passed over", unknownFirst, 2, 2},
        {"cut inside the last record: the whole ones count", cqd.substr(0, cqd.size() - 5), 2, 2},
        {"cut inside the last key", cqd.substr(0, 12 + 26 + 40 + 10), 2, 2},
        {"another file kind", Head(-41, 512, 0) + cqd.substr(12), 0, 0},
        {"shorter than a head", cqd.substr(0, 6), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* label : {"TW2330", "TW1101"}) ClearSplits(label);
        WriteBytes(Path("s.cqd"), c.bytes);
        GetRecordingUiSink().Clear();
        EXPECT_EQ(Store().ImportSplitSupplement(Path("s.cqd"), 0, 0), c.applied);
        EXPECT_EQ(Splits("TW2330").size(), c.records2330);
        // Damaged or foreign files are passed over without a message; only the returned count
        // tells.
        EXPECT_TRUE(ShownMessages().empty());
    }
}

TEST_F(SupplementTest, NewerVersionsAreRefusedWithTheirKindsName)
{
    const struct {
        int code;
        const char* kind;
    } cases[] = {{-42, "除權補數"}, {-41, "基本財務補數"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // 513 is one above the highest version that the other tests read.
        std::string bytes = Head(c.code, 513, 1);
        PutText(bytes, "TW2330", 18);
        // Enough padding for a full finance entry of 246 bytes, so the refusal is due to the
        // version and not to a file that is too short.
        bytes += std::string(250, '\0');
        WriteBytes(Path("new.bin"), bytes);
        GetRecordingUiSink().Clear();
        const int result = c.code == -42 ? Store().ImportSplitSupplement(Path("new.bin"), 0, 0)
                                         : Store().ImportFinanceSupplement(Path("new.bin"));
        EXPECT_EQ(result, 0);
        ASSERT_EQ(ShownMessages().size(), 1u);
        EXPECT_NE(ShownMessages()[0].find(c.kind), std::string::npos);
    }
    // Checked after both kinds: a refused finance file must not leave even a record of zeros
    // behind.
    EXPECT_FALSE(Stk("TW2330")->HasOwnFinance());
}

TEST_F(SupplementTest, FinanceBinaryExportHasTheLayoutAndReadsBackByteForByte)
{
    Stk("TW2330")->SetFinance(Finance(m_june, 0.5f));
    Stk("TW1101")->SetFinance(Finance(m_may, 100));
    EXPECT_EQ(Store().ExportFinanceSupplement(Path("f.cwd"), 0), 2);
    // Unlike the split export, the count here includes the index 1000, which has no finance record
    // and gets no entry.
    std::string expected = Head(-41, 512, 3);  // the store's securities, not the entries
    for (const auto& [label, finance] : {std::pair{"TW1101", Finance(m_may, 100)}, std::pair{"TW2330", Finance(m_june, 0.5f)}}) {
        PutText(expected, label, 18);
        expected.append(reinterpret_cast<const char*>(&finance), sizeof finance);
    }
    const std::string written = ReadBytes(Path("f.cwd"));
    EXPECT_EQ(written, expected);

    CTempInstall other;
    std::unique_ptr<CTestStore> store = MakeStore(other);
    EXPECT_EQ((*store)->ImportFinanceSupplement(Path("f.cwd")), 2);
    const tagFINANCE_DATA read = (*store)->FindStkById("TW2330")->CopyFinance();
    // Steps over the head (12), the entry of 1101 (246) and the label of 2330 (18) to the record
    // itself.
    EXPECT_EQ(std::memcmp(&read, &expected[12 + 246 + 18], sizeof read), 0);
    // Finance records read from a file have to mark the market as changed.
    EXPECT_TRUE(store->Market("TW").HasUnsavedChanges());
    EXPECT_EQ((*store)->ExportFinanceSupplement(other.Path() + "/again.cwd", 0), 2);
    EXPECT_EQ(ReadBytes(other.Path() + "/again.cwd"), written);
    store->Market("TW").GetSplitCache()->Stop();
}

TEST_F(SupplementTest, BinaryFinanceForms)
{
    // Word 0 is the date and word i is base + i, so with base 10 word 37 holds 47.
    auto words = [](int count, float base) {
        std::string bytes;
        Put<time32_t>(bytes, MakeTime(20240601, 0));
        for (int i = 1; i < count; ++i) Put<float>(bytes, base + static_cast<float>(i));
        return bytes;
    };
    std::string cwd = Head(-41, 512, 3);
    for (const char* label : {"TW2330", "TW1000", "TW9999"}) {
        PutText(cwd, label, 18);
        cwd += words(kFinanceWords, 10);
    }
    // Before the longer format an entry has a 12-byte label and only 38 words, so the import must
    // leave the rest of the record alone.
    std::string old = Head(-41, 256, 1);
    PutText(old, "TW2330", 12);
    old += words(38, 10);
    std::string fin;
    Put<DWORD>(fin, 0x223FD90C);
    Put<UINT>(fin, 0);
    // Here the market and the code are separate fields of 4 and 10 bytes. The explicit length 4
    // keeps the two zero bytes, which a plain literal would lose.
    fin += std::string("TW\0\0", 4);
    PutText(fin, "2330", 10);
    fin += words(38, 10);

    // In cwd an entry is 18 + 228 = 246 bytes. A cut 100 bytes into the second entry still leaves
    // 2330 whole, while a file one byte short of its first entry yields nothing.
    const struct {
        const char* name;
        std::string bytes;
        int imported;
        int wordsSet;  // of 2330, from word 0
    } cases[] = {
        {"an index and an unknown label are skipped", cwd, 1, kFinanceWords},
        {"version 256: 12-byte keys and 38 words", old, 1, 38},
        {"other program's form", fin, 1, 38},
        {"an incomplete last entry is ignored", cwd.substr(0, 12 + 246 + 100), 1, kFinanceWords},
        {"an incomplete only entry", cwd.substr(0, 12 + 245), 0, 0},
        {"another file kind", Head(-42, 512, 0) + cwd.substr(12), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const tagFINANCE_DATA before = Finance(m_march, 7);
        // Starts each case from a known record, so words that the file does not carry can be
        // checked as unchanged.
        Stk("TW2330")->SetFinance(before);
        WriteBytes(Path("f.bin"), c.bytes);
        EXPECT_EQ(Store().ImportFinanceSupplement(Path("f.bin")), c.imported);
        const tagFINANCE_DATA after = Stk("TW2330")->CopyFinance();
        for (int w = 0; w < kFinanceWords; ++w) {
            // Words below wordsSet come from the file, the others from before. With 38 words, word
            // 37 is 10 + 37 = 47 and word 38 keeps fValue[37] = 7 + 37 = 44.
            const float expected = w >= c.wordsSet ? (w == 0 ? 0 : before.fValue[w - 1]) : 10.0f + static_cast<float>(w);
            if (w == 0)
                EXPECT_EQ(after.time, w < c.wordsSet ? MakeTime(20240601, 0) : m_march);
            else
                EXPECT_EQ(after.fValue[w - 1], expected) << "word " << w;
        }
    }
    // The index and the securities that no entry named still share the empty record.
    EXPECT_FALSE(Stk("TW1000")->HasOwnFinance());
    EXPECT_FALSE(Stk("TW1101")->HasOwnFinance());
    // Writing through a security without its own record would change the shared empty one, and
    // with it all that use it.
    EXPECT_EQ(kEmptyFinanceData.time, 0);
}

TEST_F(SupplementTest, FinanceTextRoundTrip)
{
    Stk("TW2330")->SetFinance(Finance(m_june, 0.5f));
    EXPECT_EQ(Store().ExportFinanceSupplement(Path("f.txt"), 1), 1);
    std::vector<std::string> lines;
    SplitString(Cp950ToUtf8(ReadBytes(Path("f.txt"))), lines, "\r\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("股票代碼\t更新日期\t流通股數(張)\t")) << lines[0];
    std::vector<std::string> columns;
    SplitString(lines[1], columns, "\t");
    // The label and 57 words. The last column is therefore fValue[55] = 0.5 + 55.
    ASSERT_EQ(columns.size(), 58u);
    EXPECT_EQ(columns[0], "TW2330");
    EXPECT_EQ(columns[1], "20240601");
    EXPECT_EQ(columns[2], "0.500");
    EXPECT_EQ(columns[57], "55.500");

    Stk("TW2330")->SetFinance(Finance(m_march, 7));
    EXPECT_EQ(Store().ImportFinanceSupplement(Path("f.txt")), 1);
    const tagFINANCE_DATA read = Stk("TW2330")->CopyFinance();
    const tagFINANCE_DATA expected = Finance(m_june, 0.5f);
    // An exact match is possible because all these values end in .5, which three decimals and a
    // float both hold without loss.
    EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0);

    // A short line sets the words it has; the others keep their values. An index in a text is
    // taken as a text names it.
    WriteBytes(Path("short.txt"), "TW2330\t20240301\t5\t6\r\nTW2330\t20240301\r\nXX1\t20240301\t1\r\n");
    // Only the first line counts: the second has a date but no values, and the third names an
    // unknown label.
    EXPECT_EQ(Store().ImportFinanceSupplement(Path("short.txt")), 1);
    const tagFINANCE_DATA shortRead = Stk("TW2330")->CopyFinance();
    EXPECT_EQ(shortRead.time, m_march);
    EXPECT_EQ(shortRead.fValue[0], 5);
    EXPECT_EQ(shortRead.fValue[1], 6);
    EXPECT_EQ(shortRead.fValue[2], expected.fValue[2]);
}

TEST_F(SupplementTest, ExportsOfLabelsThatFillTheKeyLeaveThemOut)
{
    // With TW in front the label comes to 19 characters, too long for the 18-byte key. Leaving it
    // out avoids a shortened label that would name no security, or another one, on import.
    const StkHandle longLabel = Store().AddStk(&m_store->Market("TW"), "X1234567890123456", "long", {});
    ASSERT_TRUE(longLabel);
    longLabel->SetFinance(Finance(m_june, 1));
    Stk("TW2330")->SetFinance(Finance(m_june, 1));
    EXPECT_EQ(Store().ExportFinanceSupplement(Path("f.cwd"), 0), 1);
    EXPECT_EQ(ReadBytes(Path("f.cwd")).size(), 12u + 246u);
    // A file that cannot be opened gives 0 and no message, unlike the failed write below.
    EXPECT_EQ(Store().ExportFinanceSupplement(Path("no-such-folder/f.cwd"), 0), 0);
    EXPECT_TRUE(ShownMessages().empty());
    // A write that fails is shown and counts nothing.
    if (FileExists("/dev/full")) {
        // On Linux this device opens normally but refuses the data for lack of space. Other
        // platforms have no such file, hence the check around it.
        EXPECT_EQ(Store().ExportFinanceSupplement("/dev/full", 1), 0);
        EXPECT_EQ(ShownMessages().size(), 1u);
    }
}

TEST_F(SupplementTest, CodeTable)
{
    CStkMarket& tw = m_store->Market("TW");
    // The second line names the market, and TO does not match TW. The whole file is then refused:
    // no security is added and no symbol file is written.
    WriteBytes(Path("other.snt"), "ZV table\r\nTO\r\n9999\tnew\r\n");
    EXPECT_EQ(Store().ImportCodeTable(tw, Path("other.snt")), 0);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"代碼表檔案對應市場有誤,請選擇正確的市場"});
    EXPECT_FALSE(Stk("TW9999"));
    EXPECT_FALSE(FileExists(m_install.MarketFile("TW", kFileSymbol)));

    const std::string twentyBytes = "一二三四五六七八九十";   // 20 bytes in code page 950
    WriteBytes(Path("tw.snt"), Utf8ToCp950("ZV table\r\nTW market\r\n"
                                           "9999\t新股\r\n"
                                           "1101\t台泥\r\n"
                                           "12345678901234567890\tlong code\r\n"
                                           "8888\t" + twentyBytes + "一\r\n"
                                           "7777\r\n"
                                           "\tno code\r\n"
                                           "6666\t" + twentyBytes + "\r\n"));
    // The result counts added securities, 9999 and 6666. 1101 exists already and is only renamed.
    // A code of 20 bytes, a name of 22, a missing name and an empty code each drop their line.
    EXPECT_EQ(Store().ImportCodeTable(tw, Path("tw.snt")), 2);
    EXPECT_EQ(Stk("TW9999")->GetName(), "新股");
    EXPECT_EQ(Stk("TW1101")->GetName(), "台泥");
    // The name of 20 bytes passes the import but exceeds what the market keeps. Each character
    // takes two bytes, so a cut at 19 would split the tenth; nine characters, 18 bytes, remain.
    EXPECT_EQ(Stk("TW6666")->GetName(), "一二三四五六七八九");  // cut at the market's 19 bytes
    for (const char* skipped : {"TW12345678901234567890", "TW8888", "TW7777", "TW"}) EXPECT_FALSE(Stk(skipped)) << skipped;
    // The three securities of the fixture and the two added.
    EXPECT_EQ(tw.GetStkCount(), 5);
    EXPECT_TRUE(FileExists(m_install.MarketFile("TW", kFileSymbol)));
}

TEST(FindStkInsertPos, FindsThePlaceAfterEqualAndBeforeLaterCodes)
{
    auto make = [](const char* code) {
        auto stk = std::make_shared<CStk>();
        stk->SetCode(code);
        return stk;
    };
    // Already in the order that the search relies on: plain codes first, then codes with a slash.
    const StkArray array = {make("1101"), make("1101/1102")};
    // The slash outweighs the digits: 9999 goes to 1, before 1101/1102, though it is the larger
    // text. An equal code goes after the one present, so 1101 also gets 1, and 2330/2317 goes to
    // the end.
    const struct {
        const char* code;
        int pos;
    } cases[] = {{"1101+", 1}, {"1000", 0}, {"1101", 1}, {"9999", 1}, {"2330/2317", 2}};
    for (const auto& c : cases) EXPECT_EQ(FindStkInsertPos(array, make(c.code)), c.pos) << c.code;
    EXPECT_EQ(FindStkInsertPos({}, make("1101")), 0);
}

}  // namespace
