// SELFDATA.SDA: the layout byte for byte with and without the indicator link, names that cannot
// be file names, and files that cannot be read.
#include <gtest/gtest.h>

#include "datamanager/tests/SelfDataFixture.h"

namespace {

using SelfDataFileTest = SelfDataFixture;

// The link record of a set bound to MA(5,10).
tagEDA_RECORD MaLink(const std::string& name)
{
    // Must agree with what the link lambda of the next test sets, as these fields are expected in
    // the saved file.
    tagEDA_RECORD record;
    record.name = name;
    record.formula = "MA";
    record.params = {5, 10};
    return record;
}

// The expected bytes are put together by hand and not by Save, so an error made alike in writing
// and reading would still show.
TEST_F(SelfDataFileTest, TheDefinitionsAreWrittenByteForByteAndReadBackTheSame)
{
    auto link = [this](CSelfDataDefine& set) {
        const float params[] = {5, 10};
        set.m_nLink = CSelfDataDefine::kIndicatorLink;
        set.m_pFormula = m_ma;
        set.SetParams(2, params);
    };
    link(MakeSet("本益比", CSelfDataDefine::kNumber));
    link(MakeSet("外資買超", CSelfDataDefine::kStkSeries));
    CSelfDataDefine& market = MakeSet("大盤量", CSelfDataDefine::kSeries);
    market.m_strDescription = "自填";
    CSelfDataDefine& text = MakeSet("產業", CSelfDataDefine::kText);
    // The link flag is written all the same, so the expected record has link 1 with nothing after
    // it.
    text.m_nLink = CSelfDataDefine::kIndicatorLink;  // a text set has no link record
    text.m_pFormula = m_ma;

    // The records passed to SdaFile hold pointers to these two, so they need names and must
    // outlive the call.
    const tagEDA_RECORD number = MaLink("本益比"), series = MaLink("外資買超");
    const std::string expected = SdaFile({{"本益比", 0, "", 1, &number},
                                          {"外資買超", 2, "", 1, &series},
                                          {"大盤量", 3, "自填", 0},
                                          {"產業", 1, "", 1}});
    ASSERT_TRUE(m_sets.Save());
    ASSERT_EQ(ReadBytes(SdaPath()), expected);

    // A manager of its own, so what is checked comes from the file and not from the sets made
    // above.
    CSelfDataManage back;
    back.SetFolder(Folder());
    ASSERT_TRUE(back.Load());
    ASSERT_EQ(back.GetSize(), 4);
    EXPECT_EQ(back.GetItem(1)->GetKind(), CSelfDataDefine::kStkSeries);
    EXPECT_EQ(back.GetItem(1)->m_pFormula, m_ma);
    EXPECT_EQ(back.GetItem(2)->m_strDescription, "自填");
    // The formula set above was never stored, so it is null after reading, though the link flag
    // itself survives: the second save gives the same bytes.
    EXPECT_EQ(back.GetItem(3)->m_pFormula, nullptr);
    ASSERT_TRUE(back.Save());
    EXPECT_EQ(ReadBytes(SdaPath()), expected) << "written again as read";
    // The second save found the file of the first one and kept it under this name, hence the same
    // bytes.
    EXPECT_EQ(ReadBytes(SdaPath() + ".BAK"), expected) << "the old file kept";
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(SelfDataFileTest, ANameThatCannotBeAFileNameIsRefusedWhenCreatedAndWhenRead)
{
    for (const char* name : {"..", "", "a/b", "a\\b"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(m_sets.CreateSet(name, CSelfDataDefine::kStkSeries), nullptr);
    }
    EXPECT_EQ(m_sets.GetSize(), 0);

    const tagEDA_RECORD link = MaLink("..");
    // The first refused record has a link record behind it, which must be read past too or the
    // following records would start at the wrong byte. The good one stands last to prove that they
    // do not.
    WriteBytes(SdaPath(), SdaFile({{"..", 2, "", 1, &link}, {"", 0}, {"a/b", 3}, {"毛利率", 0}}));
    ASSERT_TRUE(m_sets.Load());
    ASSERT_EQ(m_sets.GetSize(), 1) << "the refused records are read past and dropped";
    EXPECT_EQ(m_sets.GetItem(0)->m_strName, "毛利率");
}

TEST_F(SelfDataFileTest, AFileThatCannotBeReadGivesNoSetsAndIsSetAsideBeforeTheNextSave)
{
    // The last field of the last record is its 4-byte link word, so cutting three bytes leaves one
    // byte of it.
    std::string cut = SdaFile({{"毛利率", 0}, {"產業", 1}});
    cut.resize(cut.size() - 3);
    std::string negative;
    // A sound head in its first three words, with -1 as the number of records.
    for (int word : {-71, 0x200, 0, -1}) Put<int>(negative, word);
    const struct {
        const char* what;
        std::string bytes;
        const char* message;  // part of the one message shown; null for none
    } table[] = {
        {"another kind of file", SdaFile({{"毛利率", 0}}, 0x200, -25), nullptr},
        {"a newer version", SdaFile({{"毛利率", 0}}, 0x201), "自定義數據定義檔案版本比軟體版本高"},
        {"cut short", cut, "SELFDATA.SDA"},
        {"a negative count", negative, "SELFDATA.SDA"},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.what);
        // Without this a file set aside by the case before could be taken for the one of this
        // case.
        std::filesystem::remove(SdaPath() + ".err");
        WriteBytes(SdaPath(), c.bytes);
        GetRecordingUiSink().Clear();
        CSelfDataManage sets;
        sets.SetFolder(Folder());
        EXPECT_FALSE(sets.Load());
        // Null stands for no message: another kind of file is passed over silently, the other
        // three are reported.
        ExpectShownOnce(c.message);
        EXPECT_EQ(sets.GetSize(), 0);
        // Saving works even without sets, and it must move the unreadable file away before it
        // writes the new one.
        ASSERT_TRUE(sets.Save());
        EXPECT_EQ(ReadBytes(SdaPath() + ".err"), c.bytes) << "the file is kept aside, not written over";
    }
}

// Two sets may share a name apart from letter case when their kinds differ. Kind -1 accepts any
// kind and gives the first match in order, so the number set wins there, and asking for the series
// kind passes over it.
TEST_F(SelfDataFileTest, FindByNameIgnoresLetterCaseAndPassesOverOtherKinds)
{
    MakeSet("Ratio", CSelfDataDefine::kNumber);
    CSelfDataDefine& series = MakeSet("RATIO", CSelfDataDefine::kStkSeries);
    EXPECT_EQ(m_sets.FindByName("ratio", -1), m_sets.GetItem(0));
    EXPECT_EQ(m_sets.FindByName("ratio", CSelfDataDefine::kStkSeries), &series);
    EXPECT_EQ(m_sets.FindByName("ratio", CSelfDataDefine::kText), nullptr);
    // A missing name gives index -1 here, where FindByName gives null.
    EXPECT_EQ(m_sets.FindIndexByName("沒有", -1), -1);
}

}  // namespace
