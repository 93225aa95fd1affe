// Alert.alt: the layout of docs/formats/alerts.md byte for byte, the older records, damaged
// files and what loading binds or drops.
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "alerts/AlertRecord.h"
#include "alerts/tests/AlertTestSupport.h"
#include "platform/base/CodePage.h"
#include "screening/CombineCondition.h"

namespace {

// Alert.alt bytes by the layout.
class CAlertBytes {
public:
    // Numbers go in exactly as memory holds them, four or eight bytes with no padding between
    // fields. Each call returns the builder, so a record reads as one chain in file order.
    CAlertBytes& I32(int32_t v) { return Raw(&v, 4); }
    CAlertBytes& U32(uint32_t v) { return Raw(&v, 4); }
    CAlertBytes& I64(int64_t v) { return Raw(&v, 8); }
    CAlertBytes& F32(float v) { return Raw(&v, 4); }
    // Stores the text as CP950 behind one length byte, which counts CP950 bytes and not
    // characters. "系統預警" takes 12 bytes in UTF-8 but 8 in CP950, so it goes out as the byte 8 and
    // 8 bytes of text; an empty string is a single zero byte. The text has to fit in 255 CP950
    // bytes, the most that length can express.
    CAlertBytes& Str(const std::string& utf8)
    {
        const std::string cp950 = Utf8ToCp950(utf8);
        const auto length = static_cast<BYTE>(cp950.size());
        Raw(&length, 1);
        return Raw(cp950.data(), cp950.size());
    }
    // A fixed-width field without a length: the label, then zeros up to the width. "TW2330" at
    // width 18 is 6 bytes of text and 12 zeros. The label must not be longer than the width,
    // because its full length is copied into the buffer.
    CAlertBytes& Key(const std::string& label, size_t width = 18)
    {
        std::string key(width, '\0');
        std::memcpy(key.data(), label.data(), label.size());
        return Raw(key.data(), width);
    }
    // Writes count numbers of four bytes: first takes the place of the leading default, the next
    // nine come from the table, and anything past the tenth is 99. The usual ten make 40 bytes,
    // the size the caller writes in front of the block; a count of 11 makes 44.
    CAlertBytes& Quantities(int first = 0, int count = 10)
    {
        const int32_t defaults[10] = {0, 1, 3000, 5, 5, 0, 50, 1, 20, 30};
        I32(first);
        for (int i = 1; i < count; ++i)
            I32(i < 10 ? defaults[i] : 99);
        return *this;
    }
    // A condition record of version 0x104 without time window, order settings or block.
    CAlertBytes& Condition(const std::string& name, int kind, const std::string& formula,
                           const std::vector<float>& values, const std::vector<std::string>& watched,
                           const std::string& output = "系統預警", UINT flags = 6)
    {
        // The empty string between formula and output block is the sound file. With flags 6 no
        // times are stored, while a record with flags 0x26 has its start and end time right behind
        // the flags.
        U32(0x104).Str(name).I32(kind).Str(formula).Str("").Str(output).I32(8).U32(flags).I32(0);
        I32(static_cast<int>(values.size()));
        for (float v : values)
            F32(v);
        // The first of these zeros exists only from version 0x104 on. Each watched item then has a
        // version of its own, its key, and the times of its last hit and last check.
        I32(0).I32(0).I32(0).I32(static_cast<int>(watched.size()));
        for (const std::string& label : watched)
            U32(0x103).Key(label).I32(0).I32(0);
        return *this;
    }
    // The line template takes the store's output block when the set is loaded.
    CAlertBytes& Head(int conditions, const std::string& templateOutput = "系統預警")
    {
        // The zero that ends this line is read back as m_bContinuous. The condition count further
        // down is written as given and never compared with the Condition calls that follow, so a
        // damaged-file case can promise more records than it holds.
        I32(-16).U32(0x200).U32(0x103).U32(0).I32(0);
        Condition("趨勢線預警", 6, "", {}, {}, templateOutput);
        I32(40).Quantities();
        return I32(conditions);
    }
    const std::string& Text() const { return m_bytes; }

private:
    CAlertBytes& Raw(const void* p, size_t n)
    {
        m_bytes.append(static_cast<const char*>(p), n);
        return *this;
    }
    std::string m_bytes;
};

// A file that cannot be opened gives an empty string, so the comparison with the expected bytes
// fails.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before a caller loads it.
    std::ofstream(path, std::ios::binary) << bytes;
}

class AlertFileTest : public AlertTest {
protected:
    AlertFileTest()
    {
        m_tsmc = AddStk("2330");
        m_alerts.SetFolder(Folder());
        // Stored conditions refer to formulas and combined conditions by name, and loading drops
        // those whose name is not found. The names the tests keep therefore have to be registered
        // before any load.
        AddFormula("BREAK", 1, "X: C > 10;");
        AddFormula("TURTLE", 2, "ENTERLONG: C > 10;");
        auto combined = std::make_shared<CCombineCondition>();
        combined->m_strName = "BOTH";
        m_combined["BOTH"] = combined;
    }
    // Ends with a slash because Path() appends the file name directly.
    std::string Folder() const { return m_dir.Path() + "/"; }
    std::string Path() const { return Folder() + "Alert.alt"; }
    // Loads into a second set, so what a test sees came from the file and not from m_alerts.
    std::unique_ptr<CAlert> Loaded()
    {
        auto alerts = std::make_unique<CAlert>();
        alerts->Load(Folder(), Lookups());
        return alerts;
    }
    static std::vector<std::string> Names(const CAlert& alerts)
    {
        std::vector<std::string> names;
        for (int i = 0; i < alerts.GetSize(); ++i)
            names.push_back(alerts.GetCondition(i)->m_strName);
        return names;
    }

    StkHandle m_tsmc;
};

TEST_F(AlertFileTest, OneConditionOfEachKindIsWrittenByTheLayoutAndTheTrendLineOneIsNotKept)
{
    AddCondition(m_alerts, ALERT_PRICE, "1 price", {m_tsmc}, {10, 9});
    AddCondition(m_alerts, ALERT_CHANGE, "2 change", {m_tsmc}, {3, 2});
    AddFormulaCondition(m_alerts, ALERT_SCREENING, "BREAK", {m_tsmc});
    AddFormulaCondition(m_alerts, ALERT_TRADE_SYSTEM, "TURTLE", {m_tsmc});
    AddFormulaCondition(m_alerts, ALERT_COMBINED, "BOTH", {m_tsmc});
    m_alerts.AddTrendLineAlert(nullptr, m_tsmc, 8);
    ASSERT_EQ(m_alerts.Save(), 1);
    // Lists the conditions in name order rather than the order they were added: the digits, then
    // BOTH, BREAK and TURTLE, with the trend line last. It appends to the builder it is given, so
    // it may run once per builder; written still holds the whole first file when the backup is
    // compared. The closing pair is the record section, its version and a count of zero.
    const auto conditions = [](CAlertBytes& b, bool withTrendLine) -> CAlertBytes& {
        b.Condition("1 price", 1, "", {10, 9}, {"TW2330"}).Condition("2 change", 2, "", {3, 2}, {"TW2330"});
        b.Condition("BOTH", 5, "BOTH", {}, {"TW2330"}).Condition("BREAK", 3, "BREAK", {}, {"TW2330"});
        b.Condition("TURTLE", 4, "TURTLE", {}, {"TW2330"});
        if (withTrendLine) b.Condition("趨勢線-日線", 6, "", {}, {"TW2330"});
        return b.U32(0x100).I32(0);
    };
    CAlertBytes written;
    written.Head(6, "");
    EXPECT_EQ(ReadFile(Path()), conditions(written, true).Text());

    // The file counts six conditions, but loading leaves out the trend-line one, so the next save
    // counts five.
    const auto loaded = Loaded();
    EXPECT_EQ(Names(*loaded), (std::vector<std::string>{"1 price", "2 change", "BOTH", "BREAK", "TURTLE"}));
    ASSERT_EQ(loaded->Save(), 1);
    CAlertBytes again;
    again.Head(5, "");
    EXPECT_EQ(ReadFile(Path()), conditions(again, false).Text());
    // The second save must keep the first file unchanged as the backup, and the new file may be
    // read and written by its owner alone.
    EXPECT_EQ(ReadFile(Path() + ".BAK"), written.Text());
    struct stat st{};
    ASSERT_EQ(::stat(Path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(AlertFileTest, RecordsAreWrittenUnderTheirConditionsCurrentNameAndDroppedWithoutIt)
{
    CAlertCondition& condition = AddCondition(m_alerts, ALERT_PRICE, "old name", {m_tsmc}, {10, 0});
    m_alerts.Check();
    ASSERT_EQ(m_alerts.GetRecords().GetSize(), 1);
    CAlertRecord& record = *m_alerts.GetRecords().GetRecord(0);
    record.m_nResultBits = 5;
    record.m_fResults[0] = 1.5f;
    // The rename comes after the record was made. The record has to be saved under the new name,
    // as that name is what ties it to its condition on loading.
    condition.m_strName = "new name";
    ASSERT_EQ(m_alerts.Save(), 1);
    CAlertBytes expected;
    expected.Head(1, "").Condition("new name", 1, "", {10, 0}, {}).I32(0);  // its watched item follows
    const std::string bytes = ReadFile(Path());
    CAlertBytes tail;
    // The record section alone: version, a count of 1 and one record, 79 bytes in all. The 5 is
    // m_nResultBits, and the four closing floats are m_fResults.
    tail.U32(0x100).I32(1).U32(0x102).Key("TW2330").Str("new name").I64(Time32Now()).F32(10).I32(0).F32(0).I32(5)
        .F32(1.5f).F32(0).F32(0).F32(0);
    // Guards the subtraction below, which is unsigned and would wrap to a huge offset if the file
    // were shorter than the tail.
    ASSERT_GT(bytes.size(), tail.Text().size());
    EXPECT_EQ(bytes.substr(bytes.size() - tail.Text().size()), tail.Text());

    const auto loaded = Loaded();
    ASSERT_EQ(loaded->GetRecords().GetSize(), 1);
    // The record must point into the loaded set itself, and the condition's record count must be
    // right again after loading.
    EXPECT_EQ(loaded->GetRecords().GetRecord(0)->m_wpCondition.lock().get(), loaded->GetCondition(0));
    EXPECT_EQ(loaded->GetCondition(0)->m_nRecordCount, 1);
    // Without its condition the record goes too.
    loaded->Remove(loaded->GetCondition(0));
    ASSERT_EQ(loaded->Save(), 1);
    EXPECT_EQ(Loaded()->GetRecords().GetSize(), 0);
}

TEST_F(AlertFileTest, OlderConditionRecordsLoad)
{
    struct {
        UINT version;
        const char* expectOutput;
    } cases[] = {{0x101, "系統預警"}, {0x102, "mine"}, {0x103, "mine"}, {0x104, "mine"}};
    for (const auto& c : cases) {
        CAlertBytes b;
        // Only the record under test changes its version; the line template behind this header is
        // written as 0x104 in every case.
        b.I32(-16).U32(0x200).U32(0x103).U32(0).I32(1);
        b.Condition("趨勢線預警", 6, "", {}, {});
        b.I32(40).Quantities().I32(1);
        b.U32(c.version).Str("old").I32(1).Str("");
        b.Str("ding.wav");
        // The output block's name is stored from 0x102 on. A 0x101 record has none and comes back
        // with "系統預警".
        if (c.version >= 0x102) b.Str("mine");
        b.I32(8).U32(0x26).I32(930).I32(1130).I32(0).I32(2).F32(10).F32(9);
        if (c.version >= 0x104) b.I32(0);
        b.I32(0).I32(0).I32(1);
        // From 0x103 on the key has 18 bytes instead of 12. Reading the wrong width would shift
        // the two times behind it by 6 bytes, which the checks for 100 and 200 would show.
        b.U32(c.version >= 0x103 ? 0x103 : 0x102).Key("TW2330", c.version >= 0x103 ? 18 : 12).I32(100).I32(200);
        b.U32(0x100).I32(0);
        WriteFile(Path(), b.Text());
        const auto loaded = Loaded();
        ASSERT_EQ(loaded->GetSize(), 1) << std::hex << c.version;
        const CAlertCondition& condition = *loaded->GetCondition(0);
        EXPECT_EQ(condition.m_strSoundFile, "ding.wav");
        EXPECT_EQ(condition.m_strOutputBlockName, c.version >= 0x102 ? "mine" : "系統預警") << std::hex << c.version;
        EXPECT_EQ(condition.m_nStartTime, 930);
        EXPECT_EQ(condition.m_nEndTime, 1130);
        EXPECT_FLOAT_EQ(condition.m_fValues[1], 9);
        ASSERT_EQ(condition.GetSize(), 1);
        EXPECT_EQ(condition.GetStk(0)->m_tLastHit, 100);
        EXPECT_EQ(condition.GetStk(0)->m_tLastCheck, 200);
        EXPECT_EQ(loaded->m_bContinuous, 1);
        (void)c.expectOutput;
    }
}

TEST_F(AlertFileTest, TwentyStoredValuesKeepSixteenAndTheFieldsAfterThemStillRead)
{
    CAlertBytes b;
    b.Head(1);
    b.U32(0x104).Str("many").I32(1).Str("").Str("").Str("").I32(8).U32(6).I32(0).I32(20);
    // Value i holds i + 1, so the last one kept, index 15, must be 16. The other four still have
    // to be read past: otherwise the 17 would be taken for the next field and the watched item
    // would not be found.
    for (int i = 0; i < 20; ++i)
        b.F32(static_cast<float>(i + 1));
    b.I32(0).I32(0).I32(0).I32(1).U32(0x103).Key("TW2330").I32(0).I32(0);
    b.U32(0x100).I32(0);
    WriteFile(Path(), b.Text());
    const auto loaded = Loaded();
    ASSERT_EQ(loaded->GetSize(), 1);
    const CAlertCondition& condition = *loaded->GetCondition(0);
    EXPECT_EQ(condition.m_nValueCount, 16);
    EXPECT_FLOAT_EQ(condition.m_fValues[15], 16);
    EXPECT_EQ(condition.GetStocks(), StkArray{m_tsmc});
}

TEST_F(AlertFileTest, ALongerQuantityBlockKeepsItsFirstFortyBytes)
{
    CAlertBytes b;
    b.I32(-16).U32(0x200).U32(0x103).U32(0).I32(0);
    b.Condition("趨勢線預警", 6, "", {}, {});
    // Eleven numbers make 44 bytes: the 2 lands in nOpenMode, the tenth number, 30, in
    // nSingleLimitPercent, and the surplus 99 has to be skipped. If it were not, the condition
    // count would be read from the wrong place and "after" would not load.
    b.I32(44).Quantities(2, 11).I32(1).Condition("after", 1, "", {10, 0}, {}).U32(0x100).I32(0);
    WriteFile(Path(), b.Text());
    const auto loaded = Loaded();
    EXPECT_EQ(AlertDefaultQuantities().nOpenMode, 2);
    EXPECT_EQ(AlertDefaultQuantities().nSingleLimitPercent, 30);
    EXPECT_EQ(Names(*loaded), std::vector<std::string>{"after"});
}

TEST_F(AlertFileTest, ADamagedFileLeavesAnEmptySetAndIsSetAsideBeforeTheNextSave)
{
    struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"cut short", CAlertBytes().Head(2).Condition("a", 1, "", {10, 0}, {}).Text()},
        {"a huge count", CAlertBytes().Head(0x7FFFFFFF).Text()},
        {"a negative value count", CAlertBytes().Head(1).U32(0x104).Str("x").I32(1).Str("").Str("").Str("").I32(8)
                                       .U32(6).I32(0).I32(-1).Text()},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so that a message from the case before cannot satisfy the check
        // below.
        GetRecordingUiSink().Clear();
        WriteFile(Path(), c.bytes);
        CAlert alerts;
        alerts.Load(Folder(), Lookups());
        // Nothing is kept in part: the file cut short holds one complete condition, and even that
        // one is not loaded.
        EXPECT_EQ(alerts.GetSize(), 0) << c.name;
        EXPECT_FALSE(GetRecordingUiSink().Calls().empty()) << c.name << ": the file message";
        AddCondition(alerts, ALERT_PRICE, "new", {m_tsmc}, {10, 0});
        ASSERT_EQ(alerts.Save(), 1);
        EXPECT_EQ(ReadFile(Path() + ".err"), c.bytes) << c.name;
        // Removed so that the next case has to produce its own .err file.
        std::filesystem::remove(Path() + ".err");
    }
}

TEST_F(AlertFileTest, ConditionsSortByNameAndEqualNamesKeepTheirOrder)
{
    for (const char* name : {"B", "A", "C", "B"})
        AddCondition(m_alerts, ALERT_PRICE, name, {}, {});
    EXPECT_EQ(Names(m_alerts), (std::vector<std::string>{"A", "B", "B", "C"}));
    const CAlertCondition* firstB = m_alerts.GetCondition(1);
    // Among equal names the first in the list is found, and the comparison is case-sensitive.
    EXPECT_EQ(m_alerts.FindCondition("B"), firstB);
    EXPECT_EQ(m_alerts.FindCondition("b"), nullptr);
}

TEST_F(AlertFileTest, BlockMonitoringFollowsTheBlockAndEndsWithIt)
{
    const StkHandle a = AddStk("1101");
    const StkHandle b = AddStk("1102");
    const StkHandle c = AddStk("1103");
    CStkBlock& watched = *SystemBlock(3);
    CAlertCondition& condition = AddCondition(m_alerts, ALERT_PRICE, "block", {a, b}, {10, 0});
    condition.m_bFollowBlock = 1;
    condition.m_strBlockName = watched.GetName();
    watched.AddStk(b, true);
    watched.AddStk(c, true);
    // The watched list becomes the block's members: a, which is not in the block, goes, and c
    // comes in.
    condition.BindBlocks();
    EXPECT_EQ(condition.GetStocks(), (StkArray{b, c}));
    // The condition refers to its block by name, so renaming the block afterwards is enough for
    // the loader not to find it.
    ASSERT_EQ(m_alerts.Save(), 1);
    // The block is gone at the next start: the stored list stays and monitoring ends.
    watched.SetName("renamed");
    const auto loaded = Loaded();
    ASSERT_EQ(loaded->GetSize(), 1);
    EXPECT_EQ(loaded->GetCondition(0)->m_bFollowBlock, 0);
    EXPECT_EQ(loaded->GetCondition(0)->GetStocks(), (StkArray{b, c}));
}

TEST_F(AlertFileTest, AFileOthersMayWriteLoadsWithItsOrdersOff)
{
    CAlertCondition& condition = AddCondition(m_alerts, ALERT_PRICE, "orders", {m_tsmc}, {10, 0});
    condition.m_pTrade = std::make_unique<CAlertTrade>();
    condition.m_pTrade->m_bEnabled = 1;
    ASSERT_EQ(m_alerts.Save(), 1);
    EXPECT_EQ(Loaded()->GetCondition(0)->m_pTrade->m_bEnabled, 1);
    // 0660 lets the group write and 0602 lets others write; either one is enough. The order
    // settings themselves stay loaded, and only their enabled switch is cleared.
    for (const unsigned mode : {0660u, 0602u}) {
        ASSERT_EQ(::chmod(Path().c_str(), mode), 0);
        const auto loaded = Loaded();
        ASSERT_TRUE(loaded->GetCondition(0)->m_pTrade);
        EXPECT_EQ(loaded->GetCondition(0)->m_pTrade->m_bEnabled, 0) << std::oct << mode;
    }
}

TEST_F(AlertFileTest, ConditionsWhoseFormulaOrCombinedConditionIsGoneAreDropped)
{
    CAlertBytes b;
    // A names an unknown formula and B an unknown combined condition, so both go. C's formula
    // exists, so C stays although its only security is unknown, and ends up watching nothing.
    b.Head(3).Condition("A", 3, "MISSING", {}, {}).Condition("B", 5, "NONE", {}, {}).Condition("C", 3, "BREAK", {}, {"TW9999"});
    b.U32(0x100).I32(0);
    WriteFile(Path(), b.Text());
    const auto loaded = Loaded();
    EXPECT_EQ(Names(*loaded), std::vector<std::string>{"C"});
    EXPECT_EQ(loaded->GetCondition(0)->GetSize(), 0) << "a security the store lacks is dropped";
}

}  // namespace
