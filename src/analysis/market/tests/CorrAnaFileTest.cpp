// "Default.CRA": the stored settings against the file's layout, the older 12-byte keys, columns
// whose formula left the library, and files that would not load: refused, set aside, not lost.
#include "analysis/market/CorrAna.h"

#include <gtest/gtest.h>

#include "CorrTestSupport.h"
#include "foundation/FileMessages.h"

namespace {

using namespace corrtest;

class CorrAnaFileTest : public CCorrTest {
protected:
    CorrAnaFileTest()
    {
        m_base = AddStk("1000");
        m_first = AddStk("2330");
        m_second = AddStk("2317");
        m_diff = AddIndicator("DIFF", "X:C-DATA2.C;");
        m_close = AddIndicator("D2C", "X:DATA2.C;");
        // The library's MAD2 has 3 as its parameter and Fill gives the column 5, so a 5 after
        // loading must have come from the file.
        m_average = AddIndicator("MAD2", "X:MA(DATA2.C,N);", {3.0f});
    }

    // Two columns, the second with its own parameter value, a cross indicator, a base and a list.
    void Fill(CCorrAna& model) const
    {
        model.m_nPeriod = PERIOD_WEEK;
        model.m_bExRights = 0;
        model.m_CrossCond = *ConditionOf(m_diff);
        model.m_aColumns.push_back(ConditionOf(m_close));
        model.m_aColumns.push_back(ConditionOf(m_average));
        const float five = 5.0f;
        model.m_aColumns.back()->SetParams(1, &five);
        model.m_spBaseStk = m_base;
        model.m_aStks = {m_first, m_second};
    }

    // A formula condition as the condition record stores it: version, period, kind, name, the
    // counted parameter values and the comparison (version, line, compare, two operands).
    static std::string ConditionBytes(const std::string& name, const std::vector<float>& params)
    {
        std::string bytes;
        PutLe<UINT>(bytes, 0x101);
        PutLe<int>(bytes, PERIOD_DAY);
        PutLe<int>(bytes, FML_INDICATOR);
        PutString(bytes, name);
        PutLe<int>(bytes, static_cast<int>(params.size()));
        for (float value : params)
            PutLe<float>(bytes, value);
        PutLe<UINT>(bytes, 0x100);
        for (int i = 0; i < 6; ++i)
            PutLe<int>(bytes, 0);
        return bytes;
    }

    // The file of an item of the version given, with keys of that item's width.
    static std::string FileBytes(UINT item, const std::string& base, const std::vector<std::string>& list,
                                 const std::vector<std::string>& columns)
    {
        // The item version decides the key width, for the base's key and the list's alike. A
        // reader that took the wrong width would lose its place from the base's key on.
        const size_t key = item < 0x101 ? 12 : 18;
        std::string bytes;
        PutLe<int>(bytes, -75);
        PutLe<UINT>(bytes, 0x200);
        PutLe<UINT>(bytes, item);
        PutLe<int>(bytes, PERIOD_WEEK);
        PutLe<int>(bytes, 0);
        PutLe<int>(bytes, 0);
        bytes += ConditionBytes("DIFF", {});
        PutLe<int>(bytes, static_cast<int>(columns.size()));
        for (const std::string& column : columns)
            bytes += ConditionBytes(column, column == "MAD2" ? std::vector<float>{5.0f} : std::vector<float>{});
        PutField(bytes, base, key);
        // The list's length is stored twice in a row; with one of them missing, the keys would be
        // read four bytes off.
        PutLe<int>(bytes, static_cast<int>(list.size()));
        PutLe<int>(bytes, static_cast<int>(list.size()));
        for (const std::string& label : list)
            PutField(bytes, label, key);
        return bytes;
    }

    static std::vector<std::string> ColumnNames(const CCorrAna& model)
    {
        // A column without a formula is listed as "(none)", so one that should have been dropped
        // shows up in the comparison instead of being dereferenced.
        std::vector<std::string> names;
        for (const auto& column : model.m_aColumns)
            names.push_back(column->m_pFormula ? column->m_pFormula->m_strName : "(none)");
        return names;
    }

    StkHandle m_base, m_first, m_second;
    CFormula* m_diff = nullptr;
    CFormula* m_close = nullptr;
    CFormula* m_average = nullptr;
};

TEST_F(CorrAnaFileTest, TheSettingsAreStoredInTheFilesLayoutAndReadBackUnchanged)
{
    CCorrAna model;
    Fill(model);
    ASSERT_EQ(model.Save(), 1);
    const std::string written = ReadBytes(CorrPath("Default.CRA"));
    // The expected bytes are put together here without the model's own writer. A round trip alone
    // would accept a mistake that Save and Load share.
    EXPECT_EQ(written, FileBytes(0x101, "TW1000", {"TW2330", "TW2317"}, {"D2C", "MAD2"}));

    CCorrAna loaded;
    ASSERT_EQ(loaded.Load(), 1);
    EXPECT_EQ(loaded.m_nPeriod, PERIOD_WEEK);
    EXPECT_EQ(loaded.m_bExRights, 0);
    EXPECT_EQ(loaded.m_CrossCond.m_pFormula, m_diff);
    EXPECT_EQ(ColumnNames(loaded), (std::vector<std::string>{"D2C", "MAD2"}));
    EXPECT_EQ(loaded.m_aColumns[1]->m_fParams[0], 5.0f);
    EXPECT_EQ(loaded.m_spBaseStk, m_base);
    EXPECT_EQ(loaded.m_aStks, (StkArray{m_first, m_second}));
    // Saving the loaded model under another name must give the same bytes, which also covers
    // stored fields not compared above.
    ASSERT_EQ(loaded.Save(CorrPath("again.CRA")), 1);
    EXPECT_EQ(ReadBytes(CorrPath("again.CRA")), written);
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(CorrAnaFileTest, AnOlderItemReadsTwelveByteKeysAndSkipsUnknownSecurities)
{
    // The store has no TW7777: its key is passed over, and the 2317 after it is still read from
    // the right place.
    WriteBytes(CorrPath("Default.CRA"), FileBytes(0x100, "TW1000", {"TW2330", "TW7777", "TW2317"}, {"D2C"}));
    CCorrAna model;
    ASSERT_EQ(model.Load(), 1);
    EXPECT_EQ(model.m_spBaseStk, m_base);
    EXPECT_EQ(model.m_aStks, (StkArray{m_first, m_second}));
    EXPECT_EQ(ColumnNames(model), (std::vector<std::string>{"D2C"}));

    // An empty key is no base security; so is one the store does not know.
    for (const char* base : {"", "TW7777"}) {
        // The same model is loaded again, so anything left from the load before would show: the
        // base has to go from 1000 to null, and the list is replaced, not extended.
        WriteBytes(CorrPath("Default.CRA"), FileBytes(0x101, base, {"TW2330"}, {}));
        ASSERT_EQ(model.Load(), 1) << base;
        EXPECT_EQ(model.m_spBaseStk, nullptr) << base;
        EXPECT_EQ(model.m_aStks, StkArray{m_first}) << base;
    }
}

TEST_F(CorrAnaFileTest, AColumnWhoseFormulaLeftTheLibraryIsDroppedAndTheOthersKeepTheirOrder)
{
    CCorrAna model;
    Fill(model);
    model.m_aColumns.push_back(ConditionOf(m_diff));
    ASSERT_EQ(model.Save(), 1);
    // RemoveFormula takes the formula out of the library without freeing it, so the test deletes
    // it. The file still names MAD2 as the second of three columns, and loading leaves D2C and
    // DIFF.
    ASSERT_TRUE(m_library->RemoveFormula(m_average, FML_INDICATOR));
    delete m_average;
    m_average = nullptr;

    CCorrAna loaded;
    ASSERT_EQ(loaded.Load(), 1);
    EXPECT_EQ(ColumnNames(loaded), (std::vector<std::string>{"D2C", "DIFF"}));
    // The cross indicator keeps its record even when its formula is gone.
    ASSERT_TRUE(m_library->RemoveFormula(m_diff, FML_INDICATOR));
    delete m_diff;
    m_diff = nullptr;
    // The file is unchanged, but now two of its three columns name formulas that are gone.
    ASSERT_EQ(loaded.Load(), 1);
    EXPECT_EQ(ColumnNames(loaded), (std::vector<std::string>{"D2C"}));
    EXPECT_EQ(loaded.m_CrossCond.m_nKind, FML_INDICATOR);
    EXPECT_EQ(loaded.m_CrossCond.m_pFormula, nullptr);
}

// A file that would not load leaves the model as it was, and the next save keeps it as ".err".
TEST_F(CorrAnaFileTest, AFileThatWouldNotLoadIsRefusedAndSetAsideBeforeTheNextSave)
{
    CCorrAna stored;
    Fill(stored);
    ASSERT_EQ(stored.Save(CorrPath("good.CRA")), 1);
    const std::string good = ReadBytes(CorrPath("good.CRA"));
    std::string foreign = good;
    // The first four bytes hold -75, low byte first, so changing byte 0 alone turns them into -74.
    foreign[0] = static_cast<char>(-74);
    std::string newer = good;
    // Bytes 4 to 7 hold the version, low byte first: 0x200 is stored as 00 02 00 00, and 01 02 00
    // 00 is one above what the model writes.
    newer[4] = 0x01;
    newer[5] = 0x02;  // version 0x201
    // Five bytes less leave 13 of the last key's 18. The six leading numbers take 24 bytes and the
    // cross indicator's record more than 44, so a cut at 60 lies inside that record.
    const struct {
        const char* what;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"another kind of file", foreign, ""},
        {"a newer version", newer, FileVersionErrorText("相關分析")},
        {"cut inside the list", good.substr(0, good.size() - 5), "操作"},
        {"cut inside the cross indicator", good.substr(0, 60), "操作"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = CorrPath("Default.CRA");
        // An ".err" file left by the case before could otherwise be taken for this one's.
        std::filesystem::remove(path + ".err");
        WriteBytes(path, c.bytes);
        GetRecordingUiSink().Clear();
        CCorrAna model;
        // A month and one security differ from the stored week and two securities, so a load that
        // failed halfway and had already changed the model would show.
        model.m_nPeriod = PERIOD_MONTH;
        model.m_aStks = {m_second};
        EXPECT_EQ(model.Load(), 0);
        EXPECT_EQ(model.m_nPeriod, PERIOD_MONTH);
        EXPECT_EQ(model.m_aStks, StkArray{m_second});
        EXPECT_TRUE(model.m_aColumns.empty());
        const std::vector<std::string> messages = ShownMessages();
        if (c.message.empty()) {
            EXPECT_TRUE(messages.empty());
        } else {
            ASSERT_EQ(messages.size(), 1u);
            // With position 0, rfind matches at the start of the message or not at all, so this
            // tests a prefix and leaves the rest of the text open.
            EXPECT_EQ(messages[0].rfind(c.message, 0), 0u) << messages[0];
        }
        // The model whose load failed is the one that saves: the refused bytes must end up
        // unchanged in the ".err" file, and Default.CRA must hold the model's own settings, which
        // the month read back below confirms.
        ASSERT_EQ(model.Save(), 1);
        EXPECT_EQ(ReadBytes(path + ".err"), c.bytes);
        CCorrAna reread;
        ASSERT_EQ(reread.Load(), 1);
        EXPECT_EQ(reread.m_nPeriod, PERIOD_MONTH);
    }
}

TEST_F(CorrAnaFileTest, AMissingFileIsSilentAndAFileThatCannotBeWrittenSaysSo)
{
    CCorrAna model;
    // Load gives 0 here as it does for a refused file, but there is nothing to set aside, so the
    // save that follows leaves no ".err" file.
    EXPECT_EQ(model.Load(), 0);
    EXPECT_TRUE(ShownMessages().empty());
    ASSERT_EQ(model.Save(), 1);
    EXPECT_FALSE(std::filesystem::exists(CorrPath("Default.CRA.err")));

    // Save does not create missing folders: it returns 0 and shows one message that names the
    // path.
    EXPECT_EQ(model.Save(CorrPath("no/such/folder/Default.CRA")), 0);
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0], FileRWErrorText(CorrPath("no/such/folder/Default.CRA"), FALSE));
}

}  // namespace
