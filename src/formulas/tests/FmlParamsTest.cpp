// "Params.dfp": the byte layout written and read back, the version refusal, long value lists,
// sets of vanished formulas, and the file set aside after a failed load.
#include "formulas/FmlParams.h"

#include <gtest/gtest.h>

#include "FormulaTestSupport.h"
#include "foundation/FileMessages.h"
#include "foundation/ProgramObject.h"

using namespace fmltest;

namespace {

// The library holds two formulas before any parameter file is read, because loading matches each
// stored name to a formula of the installed library.
class FmlParamsTest : public ::testing::Test {
protected:
    FmlParamsTest()
    {
        GetRecordingUiSink().Clear();
        // The last argument is the number of parameters: 2 for MA, 3 for KD. It decides how many
        // values a recorded set has.
        m_ma = AddNamedFormula(*m_library, FML_INDICATOR, "MA", 2);
        m_kd = AddNamedFormula(*m_library, FML_INDICATOR, "KD", 3);
        m_params.SetFolder(m_dir.Path());
    }

    std::string Path() const { return m_dir / "Params.dfp"; }

    // The file as its layout gives it: head, count, and per item version 256, period, type,
    // name, count and values.
    static ByteWriter Head(int count, DWORD version = 512)
    {
        // The default 512 is a version the loader accepts; 513 is already refused.
        ByteWriter w;
        w.I32(-13).U32(version).I32(count);
        return w;
    }
    static void Item(ByteWriter& w, int period, const std::string& name, std::vector<float> values, int type = 0)
    {
        // The count is taken from the vector and not from a formula, so a test can store more
        // values than the formula has parameters.
        w.U32(256).I32(period).I32(type).Str(name).I32(static_cast<int>(values.size()));
        for (float v : values)
            w.F32(v);
    }

    TempFolder m_dir;
    CInstalledObject<CFormulaTree> m_library{true};
    CFormula* m_ma = nullptr;
    CFormula* m_kd = nullptr;
    CFmlParams m_params;
};

}  // namespace

TEST_F(FmlParamsTest, TwoPeriodsOfOneFormulaRoundTripByteForByte)
{
    const float day[] = {5, 10};
    const float week[] = {20, 60};
    // Only a pointer is passed, so the array must hold at least as many values as the formula has
    // parameters, here 2.
    m_params.RecordValues(m_ma, 8, day);
    m_params.RecordValues(m_ma, 9, week);
    EXPECT_EQ(m_params.m_bChanged, 1);
    ASSERT_EQ(m_params.SaveFile(), 1);
    EXPECT_EQ(m_params.m_bChanged, 0);

    ByteWriter expected = Head(2);
    Item(expected, 8, "MA", {5, 10});
    Item(expected, 9, "MA", {20, 60});
    EXPECT_EQ(ReadFileBytes(Path()), expected.Data());

    CFmlParams back;
    back.SetFolder(m_dir.Path());
    ASSERT_EQ(back.LoadFile(), 1);
    ASSERT_EQ(back.GetSize(), 2);
    EXPECT_EQ(back.GetParamValues(m_ma, 9)[1], 60.0f);
    EXPECT_EQ(back.FindItem(m_ma, 8)->m_pFormula, m_ma);
    // Saving what was just loaded must leave the same bytes, so the round trip loses nothing.
    ASSERT_EQ(back.SaveFile(), 1);
    EXPECT_EQ(ReadFileBytes(Path()), expected.Data());
}

TEST_F(FmlParamsTest, LongValueListsAndVanishedFormulasAreReadPastAndDropped)
{
    ByteWriter file = Head(3);
    // The values are 0 to 19. Loading keeps the first 16, the last of them 15.0, and has to read
    // past the other four, or the next item would start in the wrong place.
    std::vector<float> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.push_back(static_cast<float>(i));
    Item(file, 8, "KD", twenty);
    Item(file, 8, "GONE", {1, 2});
    Item(file, 4, "ma", {7, 8});  // names are found whatever their ASCII case
    WriteFileBytes(Path(), file.Data());

    // Three items are stored and two remain: GONE has no formula in the library, yet its values
    // are still read past to reach "ma".
    ASSERT_EQ(m_params.LoadFile(), 1);
    ASSERT_EQ(m_params.GetSize(), 2);
    const CFmlParamsItem* kd = m_params.FindItem(m_kd, 8);
    ASSERT_NE(kd, nullptr);
    EXPECT_EQ(kd->m_nCount, 16);
    EXPECT_EQ(kd->m_fValues[15], 15.0f);
    EXPECT_EQ(m_params.GetParamValues(m_kd, 8), nullptr);  // 16 values for a formula of 3
    EXPECT_EQ(m_params.GetParamValues(m_ma, 4)[0], 7.0f);
    EXPECT_TRUE(RecordedMessages().empty());
}

TEST_F(FmlParamsTest, ANewerOrDamagedFileLoadsNothingAndIsSetAsideBeforeTheNextSave)
{
    ByteWriter newer = Head(0, 513);
    WriteFileBytes(Path(), newer.Data());
    EXPECT_EQ(m_params.LoadFile(), 0);
    EXPECT_EQ(RecordedMessages(), std::vector<std::string>{FileVersionErrorText("指標參數")});

    // The head promises two items. The first is whole, but it is not kept either: a file that
    // breaks off loads nothing.
    ByteWriter damaged = Head(2);
    Item(damaged, 8, "MA", {1, 2});
    damaged.I32(256);  // the second item breaks off
    WriteFileBytes(Path(), damaged.Data());
    GetRecordingUiSink().Clear();
    EXPECT_EQ(m_params.LoadFile(), 0);
    EXPECT_EQ(m_params.GetSize(), 0);
    EXPECT_EQ(RecordedMessages().size(), 1u);

    m_params.RecordValues(m_kd, 8, std::vector<float>{1, 2, 3}.data());
    ASSERT_EQ(m_params.SaveFile(), 1);
    // The old bytes survive under the added ".err" even though the save has written a new file in
    // their place.
    EXPECT_EQ(ReadFileBytes(Path() + ".err"), damaged.Data());
}

TEST_F(FmlParamsTest, RemovingAFormulaDropsItsSets)
{
    const float values[] = {1, 2, 3};
    m_params.RecordValues(m_ma, 8, values);
    m_params.RecordValues(m_kd, 8, values);
    m_params.RecordValues(m_ma, 9, values);
    // Recording raised the flag; clearing it by hand lets the last check show that removal does
    // not raise it.
    m_params.m_bChanged = 0;
    // A period removes that one set, 3 to 2; period 0 removes the formula's sets of all periods, 2
    // to 1.
    m_params.RemoveFormula(m_ma, 9);
    EXPECT_EQ(m_params.GetSize(), 2);
    m_params.RemoveFormula(m_ma, 0);
    ASSERT_EQ(m_params.GetSize(), 1);
    EXPECT_EQ(m_params.GetItem(0)->m_pFormula, m_kd);
    EXPECT_EQ(m_params.m_bChanged, 0);
}
