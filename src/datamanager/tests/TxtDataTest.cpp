/*
 * Checks the company-text sources from cutting one value out of a text to storing the values of a
 * whole market. The extraction tests call ExtractValue on literal texts; the file tests compare
 * the bytes that Load and Save exchange with a hand-built definition file. The collecting tests
 * replace the company text builder with a scripted one, then run CollectValues before StoreValues,
 * because the second stores what the first left in the source. The user interface sink is shared
 * by the tests, so its cancel flag and recorded calls have to be put back or cleared where a test
 * depends on them.
 */
#include <gtest/gtest.h>

#include <map>

#include "BaseObject/Stk.h"
#include "BaseObject/StkMarket.h"
#include "datamanager/TxtDataManage.h"
#include "datamanager/TxtDataManageEntry.h"
#include "datamanager/tests/PackageInstallerFixture.h"
#include "datamanager/tests/SelfDataFixture.h"

namespace {

// The name "EPS" reappears in the progress text that the collecting test expects. Fields not set
// here keep the constructor's values, which the tests override one at a time.
CTxtDataDefine Source(const std::string& keyword, int type = CTxtDataDefine::kNumber)
{
    CTxtDataDefine source;
    source.m_strName = "EPS";
    source.m_strKeyword = keyword;
    source.m_nValueType = type;
    return source;
}

}  // namespace

TEST(TxtDataExtract, CutsTheValueAfterTheKeyword)
{
    // One extraction and its expected outcome. The number is the one after the multiplier, and the
    // length counts characters of the cut value with its leading blanks: "  3.25" is 6.
    struct Case {
        const char* what;
        std::string text;
        std::string keyword;
        int type;
        float multiplier;
        int toLineEnd;
        std::string searchStart, searchEnd;
        bool found;
        double number;
        std::string value;
        int length;
    };
    // The rows pin the edges of the search: a search end before the keyword means not found, while
    // one inside it means found with an empty value. In the multiplier row 1,234,567 times 0.001
    // gives 1234.567. The last row concerns Big5, where the second byte of 許 equals the backslash,
    // so a search by bytes would hit the middle of a character.
    const Case table[] = {
        {"blanks before the number", "每股盈餘  3.25 元\r\n", "每股盈餘", 0, 1, 0, "", "", true, 3.25, "  3.25", 6},
        {"thousands at the very end", "營業收入 1,234,567", "營業收入", 0, 0.001f, 0, "", "", true, 1234.567, " 1,234,567", 10},
        {"to the line end", "董事長:  王 大明 \r\n總經理", "董事長:", 1, 1, 1, "", "", true, 0, "  王 大明 ", 7},
        {"a search end before the keyword", "A 1 B 2", "B", 0, 1, 0, "", "1", false, 0, "", 0},
        {"a search end after the keyword bounds the value", "B 123C", "B", 0, 1, 0, "", "C", true, 123, " 123", 4},
        {"a search end inside the keyword", "每股盈餘 5", "每股盈餘", 0, 1, 0, "", "盈餘", true, 0, "", 0},
        {"a search start that does not occur", "A 1 B 2", "B", 0, 1, 0, "Z", "", false, 0, "", 0},
        {"the keyword searched from the search start", "B 1 A B 2", "B", 0, 1, 0, "A", "", true, 2, " 2", 2},
        {"a keyword that ends the text", "每股盈餘", "每股盈餘", 0, 1, 0, "", "", true, 0, "", 0},
        {"nothing readable", "每股盈餘 --", "每股盈餘", 0, 1, 0, "", "", true, 0, " --", 3},
        {"no match inside a character", "許", "\\", 0, 1, 0, "", "", false, 0, "", 0},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        CTxtDataDefine source = Source(c.keyword, c.type);
        source.m_fMultiplier = c.multiplier;
        source.m_bToLineEnd = c.toLineEnd;
        source.m_strSearchStart = c.searchStart;
        source.m_strSearchEnd = c.searchEnd;
        // Starts at a value no row expects, so the rows that expect 0 prove that ExtractValue
        // wrote it.
        double number = -1;
        std::string value;
        ASSERT_EQ(source.ExtractValue(c.text, number, value), c.found);
        // Without a match the outputs mean nothing, so number, value and length are left
        // unchecked.
        if (!c.found) continue;
        EXPECT_NEAR(number, c.number, 1e-3) << "the multiplier is a float";
        // The cut text is compared for string sources; for number sources the row's text just
        // shows where its length comes from.
        if (c.type == CTxtDataDefine::kString) EXPECT_EQ(value, c.value);
        EXPECT_EQ(source.m_nValueLength, c.length);
    }
}

TEST(TxtDataExtract, PositionsCountCharacters)
{
    CTxtDataDefine source = Source("每股盈餘");
    double number = 0;
    std::string value;
    // The first line has four characters and its line break is the fifth, so the keyword starts at
    // 5. The value " 許3" is three characters long, whatever number of bytes they take.
    ASSERT_TRUE(source.ExtractValue("基本資料\n每股盈餘 許3", number, value));
    EXPECT_EQ(source.m_nFoundPos, 5);
    EXPECT_EQ(source.m_nValueLength, 3);
}

// Points the manager at the test's user folder, so Load and Save work on the same TxtData.DFN that
// the tests write and read as raw bytes.
class TxtDataFileTest : public SelfDataFixture {
protected:
    void SetUp() override
    {
        SelfDataFixture::SetUp();
        m_sources.SetFolder(UserFolder());
    }
    std::string DfnPath() const { return UserFolder() + "TxtData.DFN"; }
    CTxtDataManage m_sources;
};

// The file's bytes as the layout gives them.
std::string DfnFile(UINT fileVersion, UINT recordVersion)
{
    std::string bytes;
    Put<int>(bytes, -72);
    Put<UINT>(bytes, fileVersion);
    // The number of records that follow; it has to match the two written below.
    Put<int>(bytes, 2);
    // The version under test goes into the first record; the second one is always written as
    // 0x100.
    Put<UINT>(bytes, recordVersion);
    PutString(bytes, "每股盈餘");
    Put<int>(bytes, 0);
    PutString(bytes, "取自基本資料");
    PutString(bytes, "每股盈餘");
    PutString(bytes, "財務");
    PutString(bytes, "股利");
    PutString(bytes, "");
    // Multiplier, line-start flag, to-line-end flag and target, in this order. The two records set
    // the flags the opposite way round (1, 0 here and 0, 1 below), so swapped fields would show in
    // the checks.
    Put<float>(bytes, 0.5f);
    Put<int>(bytes, 1);
    Put<int>(bytes, 0);
    Put<int>(bytes, 1);
    // The series name is followed by the finance field; a record has both, whichever target it
    // uses.
    PutString(bytes, "");
    Put<int>(bytes, 32);
    Put<UINT>(bytes, 0x100);
    PutString(bytes, "董事長");
    Put<int>(bytes, 1);
    PutString(bytes, "");
    PutString(bytes, "董事長:");
    PutString(bytes, "");
    PutString(bytes, "");
    PutString(bytes, "");
    Put<float>(bytes, 1.0f);
    Put<int>(bytes, 0);
    Put<int>(bytes, 1);
    Put<int>(bytes, 0);
    PutString(bytes, "董事長");
    Put<int>(bytes, 0);
    return bytes;
}

TEST_F(TxtDataFileTest, ReadsAndWritesTheLayoutByteForByte)
{
    // Both record versions load to the same fields, and a save turns either into 0x100.
    for (UINT recordVersion : {0x100u, 0x101u}) {
        SCOPED_TRACE(recordVersion);
        WriteBytes(DfnPath(), DfnFile(0x200, recordVersion));
        ASSERT_TRUE(m_sources.Load());
        // Still 2 on the second pass, so Load replaces the list and does not append to it.
        ASSERT_EQ(m_sources.GetSize(), 2);
        const CTxtDataDefine& eps = *m_sources.GetItem(0);
        EXPECT_EQ(eps.m_strName, "每股盈餘");
        EXPECT_EQ(eps.m_strDescription, "取自基本資料");
        EXPECT_EQ(eps.m_strSearchStart, "財務");
        EXPECT_EQ(eps.m_strSearchEnd, "股利");
        EXPECT_FLOAT_EQ(eps.m_fMultiplier, 0.5f);
        EXPECT_EQ(eps.m_bLineStart, 1);
        EXPECT_EQ(eps.m_nTarget, CTxtDataDefine::kToFinance);
        EXPECT_EQ(eps.m_nFinanceField, 32);
        EXPECT_EQ(m_sources.GetItem(1)->m_strSeriesName, "董事長");
        EXPECT_EQ(m_sources.GetItem(1)->m_bToLineEnd, 1);
        ASSERT_TRUE(m_sources.Save());
        EXPECT_EQ(ReadBytes(DfnPath()), DfnFile(0x200, 0x100)) << "written in the layout";
    }
    // The last save in the loop replaced the hand-written 0x101 file. One more save replaces a
    // file that Save itself wrote, which is what the backup is compared with.
    ASSERT_TRUE(m_sources.Save());
    EXPECT_EQ(ReadBytes(DfnPath() + ".BAK"), DfnFile(0x200, 0x100)) << "the previous save kept";
}

TEST_F(TxtDataFileTest, RefusesANewerFileAndKeepsItAside)
{
    // 0x201 is one above the file version that the other tests read and write.
    WriteBytes(DfnPath(), DfnFile(0x201, 0x100));
    // Earlier messages are cleared, so the one counted below comes from this Load.
    GetRecordingUiSink().Clear();
    EXPECT_FALSE(m_sources.Load());
    ExpectShownOnce("F10數據提取定義");
    EXPECT_EQ(m_sources.GetSize(), 0);
    // The save succeeds after the refused load, and the refused bytes must then be found unchanged
    // in the .err file.
    ASSERT_TRUE(m_sources.Save());
    EXPECT_EQ(ReadBytes(DfnPath() + ".err"), DfnFile(0x201, 0x100));
}

TEST_F(TxtDataFileTest, AnEmptyListIsAFileOfNoDefinitions)
{
    // Nothing was loaded before; the file is the head alone, ending with a count of 0.
    ASSERT_TRUE(m_sources.Save());
    std::string bytes;
    Put<int>(bytes, -72);
    Put<UINT>(bytes, 0x200);
    Put<int>(bytes, 0);
    EXPECT_EQ(ReadBytes(DfnPath()), bytes);
}

// Four securities whose company texts the test scripts; the builder cancels at the count given.
class TxtDataCollectTest : public SelfDataFixture {
protected:
    void SetUp() override
    {
        SelfDataFixture::SetUp();
        m_stks.push_back(m_store->AddStk(&m_store.Market("TW"), "2454", "股2454", {}));
        m_texts = {{"2330", "每股盈餘 3.25 元"}, {"1101", "每股盈餘 1,200"}, {"2317", "沒有"}, {"2454", "每股盈餘 0.5"}};
        // The builder captures this test object, so TearDown has to put the previous one back
        // before the object dies.
        m_previous = SetCompanyTextBuilder([this](const StkHandle& stk, std::string& text) {
            // The count rises before the comparison, so a m_cancelAt of 2 cancels during the
            // second text; -1 is never reached. The text of that call is still delivered.
            if (++m_built == m_cancelAt) GetRecordingUiSink().SetCancelled(true);
            auto found = m_texts.find(stk->GetCode());
            text = found != m_texts.end() ? found->second : std::string();
            return found != m_texts.end();
        });
    }
    void TearDown() override
    {
        SetCompanyTextBuilder(m_previous);
        GetRecordingUiSink().SetCancelled(false);
        SelfDataFixture::TearDown();
    }
    // Keyed by code, so the comparisons do not depend on the order in which the securities were
    // visited.
    static std::map<std::string, float> Values(const std::vector<tagSDZSZ_DATA>& numbers)
    {
        std::map<std::string, float> values;
        for (const tagSDZSZ_DATA& entry : numbers) values[entry.stk->GetCode()] = entry.value;
        return values;
    }

    std::map<std::string, std::string> m_texts;
    CompanyTextBuilder m_previous;
    int m_built = 0;
    int m_cancelAt = -1;
};

TEST_F(TxtDataCollectTest, FindsEverySecuritysValue)
{
    CTxtDataDefine source = Source("每股盈餘");
    source.CollectValues();
    // 2317 has a text without the keyword and therefore no entry, not an entry of 0.
    EXPECT_EQ(Values(source.m_aNumbers), (std::map<std::string, float>{{"2330", 3.25f}, {"1101", 1200}, {"2454", 0.5f}}));
    EXPECT_TRUE(source.m_aStrings.empty());
    bool begun = false;
    int steps = 0;
    for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls()) {
        if (call.kind == CRecordingUiSink::Kind::BeginProgress) {
            begun = true;
            EXPECT_EQ(call.text, "正在採集[EPS]...");
            EXPECT_EQ(call.upper, 4);
        }
        // Steps are counted per security visited: four, although only three gave a value.
        steps += call.kind == CRecordingUiSink::Kind::StepProgress;
    }
    EXPECT_TRUE(begun);
    EXPECT_EQ(steps, 4);
}

TEST_F(TxtDataCollectTest, ACancelKeepsWhatWasFound)
{
    m_cancelAt = 2;
    // With this text all four securities have a value, so the expected 2 does not depend on which
    // are visited first. The security being read when the cancel arrives still counts.
    m_texts["2317"] = "每股盈餘 7";
    CTxtDataDefine source = Source("每股盈餘");
    source.CollectValues();
    EXPECT_EQ(source.m_aNumbers.size(), 2u);
}

TEST_F(TxtDataCollectTest, StoresIntoTheFinanceValue)
{
    CTxtDataDefine source = Source("每股盈餘");
    source.m_nTarget = CTxtDataDefine::kToFinance;
    source.m_nFinanceField = 32;
    source.CollectValues();
    // Cleared after collecting, so the flag checked below can only come from StoreValues.
    m_store.Market("TW").SetFilesChanged(false);
    ASSERT_TRUE(source.StoreValues(nullptr));
    // Field 32 is read back under index 33, one higher; index 32 has to stay untouched.
    EXPECT_FLOAT_EQ(Stk("2330")->GetFinanceValue(33), 3.25f);
    EXPECT_FLOAT_EQ(Stk("2330")->GetFinanceValue(32), 0.0f) << "only the field's own value";
    EXPECT_TRUE(m_store.Market("TW").IsFilesChanged());
}

TEST_F(TxtDataCollectTest, ReplacesTheSetsValuesAndWritesItsFile)
{
    CSelfDataDefine& set = MakeSet("EPS", CSelfDataDefine::kNumber);
    // 2317 is not found by the source, so its old 9 must be gone afterwards: the values are
    // replaced, not merged.
    set.m_aNumbers = {{Stk("2317"), 9.0f}};
    CTxtDataDefine source = Source("每股盈餘");
    // Differs from the set's name in case, which must not keep the values from being stored.
    source.m_strSeriesName = "eps";
    source.CollectValues();
    ASSERT_TRUE(source.StoreValues(&set));
    std::map<std::string, float> stored;
    for (const auto& [label, value] : StoredNumbers(set)) stored[label] = value;
    EXPECT_EQ(stored, (std::map<std::string, float>{{"TW2330", 3.25f}, {"TW1101", 1200}, {"TW2454", 0.5f}}));
}

TEST_F(TxtDataCollectTest, AMissingSetStoresNothing)
{
    CTxtDataDefine source = Source("每股盈餘");
    source.CollectValues();
    // A null set is refused here, while the finance target above accepts it because it needs no
    // set.
    EXPECT_FALSE(source.StoreValues(nullptr));
}
