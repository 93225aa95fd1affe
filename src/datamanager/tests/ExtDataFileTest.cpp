// EXTDATA.EDA: the layout byte for byte, the set's shape after loading, older item records and
// files that cannot be read (defaults, set aside before the next save).
#include <gtest/gtest.h>

#include "BaseObject/StkBlock.h"
#include "datamanager/tests/ExtDataFixture.h"

namespace {

// Checks the bytes a set writes to EXTDATA.EDA and what it makes of files built by hand. MakeSet
// fills a set field by field and builds the expected bytes apart from it, through tagEDA_RECORD
// and EdaFile, so an error in Save cannot repeat itself in the expectation. The loading tests go
// the other way: a hand-made file is put at EdaPath, Load reads it and the items are compared. A
// further set needs SetFolder before its Load or Save.
class ExtDataFileTest : public ExtDataFixture {
protected:
    // A set of 13 fixed items (the first a system item, the second bound to MA) and two
    // horizontal items, and the bytes it is written as.
    std::string MakeSet(CExtDataManage& set)
    {
        // The reserved count has to stand before CreateDefaults, which makes that many leading
        // items system items: with 1, item 0 is expected as kind 0 and items 1 to 12 as kind 1.
        set.m_nReservedCount = 1;
        set.m_bSyncFixed = 1;
        set.DeleteAll();
        set.CreateDefaults(15);
        set.m_nStatCount = 2;
        CExtDataDefine& rank = *set.GetItem(1);
        rank.m_strName = "均線排名";
        rank.m_pFormula = m_ma;
        rank.m_nLine = 1;
        const float params[] = {5, 10};
        rank.SetParams(2, params);
        rank.m_bRanking = 1;
        rank.m_nMethod = 1;
        rank.m_nNoDataMode = 1;
        rank.m_fDefault = 2.5f;
        rank.m_nReserved[2] = 7;
        rank.SetBlockNames("股票;指數;");
        CExtDataDefine& mean = *set.GetItem(13);
        mean.m_strName = "平均漲幅";
        mean.m_nKind = CExtDataDefine::kHorizontal;
        mean.m_nMethod = CExtDataDefine::kMean;
        mean.m_dwExclude = 3;
        mean.m_nMinuteUpdate = 1;
        set.GetItem(14)->m_nKind = CExtDataDefine::kHorizontal;

        // The same changes as above, in the file's own numbers: kHorizontal is 2 and kMean is 1.
        // The formula is stored as the name "MA", not as a pointer.
        std::vector<tagEDA_RECORD> records = DefaultRecords(15, 1);
        tagEDA_RECORD& r = records[1];
        r.name = "均線排名";
        r.formula = "MA";
        r.line = 1;
        r.params = {5, 10};
        r.ranking = 1;
        r.method = 1;
        r.noData = 1;
        r.defaultValue = 2.5f;
        r.reserved[2] = 7;
        r.blocks = "股票;指數;";
        tagEDA_RECORD& h = records[13];
        h.name = "平均漲幅";
        h.kind = 2;
        h.method = 1;
        h.exclude = 3;
        h.minute = 1;
        records[14].kind = 2;
        // The arguments are one reserved item, head version 0x101, the fixed sync flag on and the
        // statistics one off. EdaFile derives the statistics count as 15 - 13 = 2, which must
        // agree with m_nStatCount above.
        return EdaFile(records, 1, 0x101, 1, 0);
    }
};

TEST_F(ExtDataFileTest, ASetIsWrittenByteForByteAndReadBackTheSame)
{
    const std::string expected = MakeSet(m_set);
    ASSERT_TRUE(m_set.Save());
    ASSERT_EQ(ReadBytes(EdaPath()), expected);

    // A second set, so that nothing checked below can be left over from m_set. Its item 1 must
    // find m_ma again through the stored name.
    CExtDataManage back;
    back.SetFolder(UserFolder());
    ASSERT_TRUE(back.Load());
    ASSERT_EQ(back.GetSize(), 15);
    EXPECT_EQ(back.m_nStatCount, 2);
    EXPECT_EQ(back.GetItem(1)->m_pFormula, m_ma);
    EXPECT_EQ(back.GetItem(1)->m_aBlocks.size(), 2u);
    // Slots are not in the file but follow from the position: fixed items take 0 to 12 and
    // horizontal items start again at 0, so item 13 has slot 0 and item 14 slot 1.
    EXPECT_EQ(back.GetItem(13)->m_nSlot, 0);
    EXPECT_EQ(back.GetItem(14)->m_nSlot, 1);
    EXPECT_EQ(back.GetItem(12)->m_nSlot, 12);
    ASSERT_TRUE(back.Save());
    EXPECT_EQ(ReadBytes(EdaPath()), expected) << "written again as read";
    EXPECT_EQ(ReadBytes(EdaPath() + ".BAK"), expected) << "the old file kept";
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(ExtDataFileTest, TheSetAlwaysHoldsThirteenFixedItems)
{
    const struct {
        const char* what;
        int items, reserved;
        int size, stat;
        std::vector<int> kinds;  // of items 9..12
    } table[] = {
        {"ten items", 10, 0, 13, 0, {1, 1, 1, 1}},
        {"ten items, eleven reserved", 10, 11, 13, 0, {0, 0, 1, 1}},
        {"thirteen items", 13, 0, 13, 0, {1, 1, 1, 1}},
        {"fifteen items", 15, 0, 15, 2, {1, 1, 1, 1}},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.what);
        // The head may claim more reserved items than there are records. With 11 reserved and ten
        // records, all ten are kind 0, and the filled-in item 10 must take kind 0 from the head
        // while items 11 and 12 become kind 1.
        WriteBytes(EdaPath(), EdaFile(DefaultRecords(c.items, std::min(c.reserved, c.items)), c.reserved));
        ASSERT_TRUE(m_set.Load());
        // m_set is loaded again for each case, so the exact size also shows that Load replaces the
        // earlier items and does not append to them.
        ASSERT_EQ(m_set.GetSize(), c.size);
        EXPECT_EQ(m_set.m_nStatCount, c.stat);
        for (int i = 9; i < 13; ++i) EXPECT_EQ(m_set.GetItem(i)->m_nKind, c.kinds[static_cast<size_t>(i - 9)]) << i;
        for (int i = 0; i < m_set.GetSize(); ++i) EXPECT_EQ(m_set.GetItem(i)->m_nSlot, i < 13 ? i : i - 13);
        // The index one past the last statistics item gives null; with no such items that is index
        // 0.
        EXPECT_EQ(m_set.GetStatItem(c.stat), nullptr);
        if (c.stat > 0)
            EXPECT_EQ(m_set.GetStatItem(1), m_set.GetItem(14));
    }
}

TEST_F(ExtDataFileTest, OlderAndUnusualItemRecordsAreReadAsTheyWereWritten)
{
    // The version decides which fields a record has: the no-data mode from 0x102, the three
    // reserved words from 0x103, and block names above 0x100 or when ranking is set. A kind 2
    // record of 0x103 is expected with no-data mode 1 although 0 is stored, while 0x104 keeps its
    // 0. Of twenty parameters 16 are kept, but all twenty must be read past.
    const struct {
        const char* what;
        tagEDA_RECORD record;
        int paramCount, noData;
        std::string blocks;
        bool bound;
    } table[] = {
        {"twenty parameters", {.formula = "MA", .params = std::vector<float>(20, 3.0f), .period = 5}, 16, 0, "", true},
        {"kind 2 of 0x103", {.version = 0x103, .kind = 2, .noData = 0}, 0, 1, "", false},
        {"kind 2 of 0x104", {.version = 0x104, .kind = 2, .noData = 0}, 0, 0, "", false},
        {"kind 1 of 0x102", {.version = 0x102, .noData = 1}, 0, 1, "", false},
        {"0x101 without no-data mode", {.version = 0x101, .blocks = "股票;"}, 0, 0, "股票;", false},
        {"0x100 without ranking: no block names", {.version = 0x100}, 0, 0, "", false},
        {"0x100 with ranking: block names", {.version = 0x100, .ranking = 1, .blocks = "指數;"}, 0, 0, "指數;", false},
        {"unknown blocks dropped", {.blocks = "沒有;股票;"}, 0, 0, "股票;", false},
        {"deleted formula", {.formula = "GONE", .params = {1, 2}}, 2, 0, "", false},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.what);
        std::vector<tagEDA_RECORD> records = DefaultRecords(13);
        records[3] = c.record;
        tagEDA_RECORD after;  // the next record still reads right
        after.name = "之後";
        records[4] = after;
        WriteBytes(EdaPath(), EdaFile(records));
        ASSERT_TRUE(m_set.Load());
        const CExtDataDefine& item = *m_set.GetItem(3);
        EXPECT_EQ(item.m_nParamCount, c.paramCount);
        EXPECT_EQ(item.m_nNoDataMode, c.noData);
        EXPECT_EQ(item.m_strBlockNames, c.blocks);
        EXPECT_EQ(item.m_pFormula != nullptr, c.bound);
        // The period follows the optional formula part and precedes the fields that depend on the
        // version, so a wrong value here points to the type, line or parameters being misread.
        EXPECT_EQ(item.m_nPeriod, c.record.period);
        EXPECT_EQ(m_set.GetItem(4)->m_strName, "之後");
    }
}

TEST_F(ExtDataFileTest, AnItemWhoseFormulaWasDeletedIsSavedWithoutIt)
{
    std::vector<tagEDA_RECORD> records = DefaultRecords(13);
    records[2].name = "舊指標";
    records[2].formula = "GONE";
    records[2].params = {1, 2};
    WriteBytes(EdaPath(), EdaFile(records));
    ASSERT_TRUE(m_set.Load());
    EXPECT_EQ(m_set.GetItem(2)->GetDescription(), "未設定");
    ASSERT_TRUE(m_set.Save());
    // Clearing the name is enough: PutRecord then leaves out type, line, parameter count and the
    // two values, 20 bytes, even though params still holds them.
    records[2].formula.clear();
    EXPECT_EQ(ReadBytes(EdaPath()), EdaFile(records));
}

TEST_F(ExtDataFileTest, AFileThatCannotBeReadGivesTheDefaultsAndIsSetAside)
{
    std::string cut = EdaFile(DefaultRecords(13));
    // Ten bytes fewer end the file inside its last record, after a valid head and twelve whole
    // records.
    cut.resize(cut.size() - 10);
    std::string negative;
    // The words in order: code, version, two sync flags, reserved count, 13, statistics count,
    // item count. Here the item count is -1 and no record follows.
    for (int word : {-25, 0x101, 0, 0, 0, 13, 0, -1}) Put<int>(negative, word);
    std::string reserved;
    for (int word : {-25, 0x101, 0, 0, 14, 13, 0, 0}) Put<int>(reserved, word);
    const struct {
        const char* what;
        std::string bytes;
        const char* message;  // part of the one message shown; null for none
    } table[] = {
        {"another kind of file", EdaFile(DefaultRecords(13), 0, 0x101, 0, 0, -7), nullptr},
        {"a newer version", EdaFile(DefaultRecords(14), 0, 0x102), "擴展數據定義"},
        {"cut short", cut, "EXTDATA.EDA"},
        {"a negative item count", negative, "EXTDATA.EDA"},
        {"more than 13 reserved items", reserved, "EXTDATA.EDA"},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.what);
        // The .err file of the previous case must go, or the check below could pass on a stale
        // one.
        std::filesystem::remove(EdaPath() + ".err");
        WriteBytes(EdaPath(), c.bytes);
        GetRecordingUiSink().Clear();
        // A new set for each case, so that no state of an earlier failed load reaches this Save.
        CExtDataManage set;
        set.SetFolder(UserFolder());
        EXPECT_FALSE(set.Load());
        ExpectShownOnce(c.message);
        EXPECT_EQ(set.GetSize(), 13);
        EXPECT_EQ(set.m_nStatCount, 0);
        // Load leaves the unreadable file where it is; it is this Save that moves its bytes to
        // .err and then writes the thirteen defaults.
        ASSERT_TRUE(set.Save());
        EXPECT_EQ(ReadBytes(EdaPath() + ".err"), c.bytes) << "set aside, not written over";
        EXPECT_EQ(ReadBytes(EdaPath()), EdaFile(DefaultRecords(13)));
    }
}

TEST_F(ExtDataFileTest, AMissingFileGivesTheDefaultsSilently)
{
    // Load returns false here as it does for an unreadable file; the absence of a message tells
    // the two apart.
    EXPECT_FALSE(m_set.Load());
    EXPECT_EQ(m_set.GetSize(), 13);
    EXPECT_TRUE(ShownMessages().empty());
    ASSERT_TRUE(m_set.Save());
    EXPECT_EQ(ReadBytes(EdaPath()), EdaFile(DefaultRecords(13)));
    // There was no earlier file to keep, so the first save leaves no .BAK.
    EXPECT_FALSE(FileExists(EdaPath() + ".BAK"));
}

TEST_F(ExtDataFileTest, ASaveThatCannotBeWrittenSaysSoAndKeepsTheSet)
{
    // This folder is never created, so the file cannot be opened for writing. The renamed item
    // shows that the failed save does not reset the set.
    m_set.SetFolder(UserFolder() + "missing/");
    m_set.GetItem(0)->m_strName = "保留";
    EXPECT_FALSE(m_set.Save());
    EXPECT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(m_set.GetItem(0)->m_strName, "保留");
}

}  // namespace
