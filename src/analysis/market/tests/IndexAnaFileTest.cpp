// IDXANA.IAD byte for byte: the layout written, reading it back, the limit of twenty, the old
// 12-byte keys, the defaults, and files that are foreign, newer or damaged (set aside, never
// written over).
#include <gtest/gtest.h>

#include <filesystem>

#include "analysis/market/IndexAna.h"
#include "analysis/market/tests/IndexAnaTestSupport.h"

using namespace indexanatest;

namespace {

// The store inherited from CIndexAnaTest holds neither of the two default indices, so a load that
// falls back to the defaults finds nothing here unless DefaultLabels has added them first.
class IndexAnaFileTest : public CIndexAnaTest {
protected:
    // The labels of the definitions a load without a file makes, with those of the two default
    // indices and blocks that exist.
    std::vector<std::string> DefaultLabels(bool szIndex, bool szBlock, bool shIndex, bool shBlock)
    {
        // Both markets are created even when their index is held back, so a missing index is
        // tested apart from a missing market. SZ is added before SH, the order the labels are
        // expected in.
        AddIndex("SZ", "399001", szIndex);
        AddIndex("SH", "1B0007", shIndex);
        if (szBlock) m_type->AddBlock("深成40");
        if (shBlock) m_type->AddBlock("上證180");
        // No test that calls this writes IDXANA.IAD beforehand, so Load has no file to read and
        // has to fall back to the defaults.
        CIndexAna ana;
        ana.Load();
        std::vector<std::string> labels;
        for (int i = 0; i < ana.GetCount(); ++i) labels.push_back(ana.GetDefine(i).pIndex->GetStkLabel());
        // With no definition there is no current one either, and the rows pointer must then be
        // null rather than point to an empty list.
        EXPECT_EQ(ana.GetCurrentRows() == nullptr, labels.empty());
        return labels;
    }
    void AddIndex(const char* market, const char* code, bool withIndex)
    {
        // The store takes ownership of the market, so the code after this works through the raw
        // pointer that AddMarket hands back.
        auto made = std::make_unique<CStkMarket>(m_store);
        made->SetCode(market);
        CStkMarket* added = m_store.AddMarket(std::move(made));
        if (!withIndex) return;
        auto stk = std::make_shared<CStk>();
        stk->SetCode(code);
        // The security is tied to its market by index, taken from the market the store returned.
        // The label then comes out with the market in front, as in "SZ399001".
        stk->SetMarketIndex(added->GetMarketIndex());
        m_store.InsertStk(stk, *added);
    }
    static std::string Layout()
    {
        // Mode 0 for the index and mode 2 for constituent A: different modes show that each
        // definition keeps its own.
        return Head(0x200, 1, 45, 500, 2) + Entry(0, "TWIDX", "權值股") + Entry(2, "TWA", "權值股");
    }
};

}  // namespace

TEST_F(IndexAnaFileTest, WrittenLayoutReadsBackAndWritesTheSameBytes)
{
    CIndexAna ana;
    ana.m_bAutoUpdate = 1;
    ana.m_nInterval = 45;
    ana.m_nInvest = 500;
    ana.InsertAfterCurrent(m_index, m_block);
    ana.InsertAfterCurrent(Member(0), m_block);
    // SetMode changes the current definition, which is the one inserted last. Entry 0 therefore
    // stays at mode 0 while entry 1 gets 2, as Layout() has it.
    ana.SetMode(CIndexAna::kWeightEqual);
    ASSERT_TRUE(ana.Save());
    EXPECT_EQ(ReadBytes(FilePath()), Layout());

    // A second object does the reading, so nothing can be left over from the one that wrote. The
    // header has no field for the current definition, hence GetCurrent() is 0 after loading
    // although it was 1 when saved.
    CIndexAna back;
    back.Load();
    ASSERT_EQ(back.GetCount(), 2);
    EXPECT_EQ(back.GetDefine(0).pIndex, m_index);
    EXPECT_EQ(back.GetDefine(1).pIndex, Member(0));
    EXPECT_EQ(back.GetDefine(1).nMode, 2);
    EXPECT_EQ(back.GetDefine(0).pBlock, m_block);
    EXPECT_EQ(back.GetDefine(0).rows.size(), 3u);
    EXPECT_EQ(back.GetCurrent(), 0);
    EXPECT_EQ(back.m_nInterval, 45);
    ASSERT_TRUE(back.Save());
    EXPECT_EQ(ReadBytes(FilePath()), Layout());
    EXPECT_EQ(ReadBytes(FilePath() + ".BAK"), Layout()) << "the file before the save is kept";
}

TEST_F(IndexAnaFileTest, TwentyFiveDefinitionsLoadTwentyAndSaveTwenty)
{
    // The modes cycle 0, 1, 2, so the bytes also show which twenty survive: keeping entries 5 to
    // 24 instead would start the saved list with mode 2 (5 % 3), not 0.
    std::string bytes = Head(0x200, 0, 30, 1000, 25);
    for (int i = 0; i < 25; ++i) bytes += Entry(i % 3, "TWIDX", "權值股");
    WriteBytes(FilePath(), bytes);
    CIndexAna ana;
    ana.Load();
    EXPECT_EQ(ana.GetCount(), 20);
    ASSERT_TRUE(ana.Save());
    std::string twenty = Head(0x200, 0, 30, 1000, 20);
    for (int i = 0; i < 20; ++i) twenty += Entry(i % 3, "TWIDX", "權值股");
    EXPECT_EQ(ReadBytes(FilePath()), twenty);
}

TEST_F(IndexAnaFileTest, AnOlderFileReadsTwelveByteKeysAndIsWrittenWithEighteen)
{
    // Version 0x1FF is one below the current 0x200 and selects the narrow key. Reading 18 bytes
    // here would swallow six bytes of the block name and put the second entry out of step, so
    // finding constituent A in entry 1 proves the width.
    WriteBytes(FilePath(), Head(0x1FF, 1, 45, 500, 2) + Entry(0, "TWIDX", "權值股", 12) + Entry(2, "TWA", "權值股", 12));
    CIndexAna ana;
    ana.Load();
    ASSERT_EQ(ana.GetCount(), 2);
    EXPECT_EQ(ana.GetDefine(1).pIndex, Member(0));
    ASSERT_TRUE(ana.Save());
    EXPECT_EQ(ReadBytes(FilePath()), Layout());
}

TEST_F(IndexAnaFileTest, DefinitionsWhoseIndexOrBlockIsUnknownAreDropped)
{
    // One entry has an unknown index, one an unknown block, and the last is good. Mode 1 marks the
    // survivor as the third entry, which also shows that a dropped entry is still read to its end
    // so that the next one starts in the right place.
    WriteBytes(FilePath(), Head(0x200, 0, 30, 1000, 3) + Entry(0, "TWNONE", "權值股") + Entry(0, "TWIDX", "沒有") +
                               Entry(1, "TWIDX", "權值股"));
    CIndexAna ana;
    ana.Load();
    ASSERT_EQ(ana.GetCount(), 1);
    EXPECT_EQ(ana.GetDefine(0).nMode, 1);
}

TEST_F(IndexAnaFileTest, NoFileAndNeitherDefaultIndexGivesNoDefinition)
{
    // Both blocks exist here, and so do both markets; a block alone makes no definition.
    EXPECT_TRUE(DefaultLabels(false, true, false, true).empty());
}

TEST_F(IndexAnaFileTest, NoFileTakesBothDefaultsInTheirOrder)
{
    EXPECT_EQ(DefaultLabels(true, true, true, true), (std::vector<std::string>{"SZ399001", "SH1B0007"}));
}

TEST_F(IndexAnaFileTest, ADefaultIsTakenOnlyWithItsBlock)
{
    // The SZ default fails for want of its block, and the SH default is still taken: the two are
    // decided independently.
    EXPECT_EQ(DefaultLabels(true, false, true, true), (std::vector<std::string>{"SH1B0007"}));
}

TEST_F(IndexAnaFileTest, AForeignNewerOrDamagedFileIsSetAsideAndTheDefaultsApply)
{
    // The count in messages is how many message boxes the load may raise: a file of another kind
    // is passed over silently, the other two are reported once.
    struct tagCASE {
        const char* name;
        std::string bytes;
        size_t messages;
    };
    // Each case breaks one thing: the code is -27 instead of -28, the version is one above 0x200,
    // or the header promises two entries and ten bytes of the first follow.
    const tagCASE cases[] = {
        {"another kind", Head(0x200, 0, 30, 1000, 1, -27) + Entry(0, "TWIDX", "權值股"), 0},
        {"newer", Head(0x201, 0, 30, 1000, 1) + Entry(0, "TWIDX", "權值股"), 1},
        {"cut short", Head(0x200, 0, 30, 1000, 2) + Entry(0, "TWIDX", "權值股").substr(0, 10), 1},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.name);
        // The sink and the ".err" file outlive a pass of the loop. Without clearing both, a case
        // could pass on the messages or the copy of the one before.
        GetRecordingUiSink().Clear();
        std::filesystem::remove(FilePath() + ".err");
        WriteBytes(FilePath(), c.bytes);
        CIndexAna ana;
        ana.Load();
        // Zero is what the defaults come to here, since neither default index is in the store.
        EXPECT_EQ(ana.GetCount(), 0);
        EXPECT_EQ(Messages().size(), c.messages);
        // Something has to be saved to prove the point: the new IDXANA.IAD holds this one
        // definition, while the rejected bytes are still found whole in ".err".
        ana.InsertAfterCurrent(m_index, m_block);
        ASSERT_TRUE(ana.Save());
        EXPECT_EQ(ReadBytes(FilePath() + ".err"), c.bytes) << "kept as it was";
        EXPECT_EQ(ReadBytes(FilePath()), Head(0x200, 0, 30, 1000, 1) + Entry(0, "TWIDX", "權值股"));
    }
}

TEST_F(IndexAnaFileTest, SettingsOutsideTheirRangesTakeTheirDefaults)
{
    // The flag 7 is read as 1, while the interval 4 and the investment 0 give way to the class
    // constants. The count of zero keeps definitions out of the picture.
    WriteBytes(FilePath(), Head(0x200, 7, 4, 0, 0));
    CIndexAna ana;
    ana.Load();
    EXPECT_EQ(ana.m_bAutoUpdate, 1);
    EXPECT_EQ(ana.m_nInterval, CIndexAna::kDefaultInterval);
    EXPECT_EQ(ana.m_nInvest, CIndexAna::kDefaultInvest);
}
