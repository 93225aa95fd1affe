// The back-test model's settings files: a hand-made file read and written back byte for byte,
// older versions, the margin's bounds, a save that switches optimisation off, refused and damaged
// files that change nothing, and the arithmetic of parameter combinations.
#include "screening/backtest/TradeTestModel.h"

#include <gtest/gtest.h>

#include "BackTestFixtures.h"
#include "foundation/FileMessages.h"

namespace {

// Checks the settings file from both sides: bytes built from a tagMODEL_BYTES are written to disk,
// loaded into a model and compared field by field, or saved again and compared as bytes. The cases
// change one thing in that block, such as its version, margin or length, and leave the rest valid,
// so a failure points at one rule. A failed load must leave the earlier state in place, which is
// why those tests mark the model first. The last test uses no file and works on the parameter
// ranges directly.
std::string SettingsFile(const tagMODEL_BYTES& m = {}) { return FileHead(-21).Append(ModelBytes(m)).Text(); }

class TradeTestModelTest : public ::testing::Test {
protected:
    // Must precede the model, whose constructor takes its default security, SZ000001, from the
    // install.
    CBackTestInstall m_install;
    CTradeTestModel m_model;
};

TEST_F(TradeTestModelTest, ASettingsFileLoadsEveryFieldAndSavesBackByteForByte)
{
    const std::string bytes = SettingsFile();
    // Checks the builder itself before it is used as the reference: -21, then 0x200, then the
    // model block's version 0x103, each low byte first. The length 12 is given because the literal
    // contains zero bytes, at which a plain C string would end.
    ASSERT_EQ(bytes.substr(0, 12), std::string("\xEB\xFF\xFF\xFF\x00\x02\x00\x00\x03\x01\x00\x00", 12));
    WriteBytes(m_install.TradeTest("a.TTM"), bytes);
    ASSERT_EQ(m_model.Load(m_install.TradeTest("a.TTM")), 1);
    EXPECT_EQ(m_model.m_strName, "Model");
    EXPECT_EQ(m_model.m_nReserved3[9], 109);
    EXPECT_EQ(m_model.m_Condition.m_pFormula, m_install.Macd());
    EXPECT_EQ(m_model.m_fRunParams[1], 26);
    EXPECT_EQ(m_model.m_tStartTime, 820454401);
    EXPECT_EQ(m_model.m_nRepeatBars, 7);
    EXPECT_EQ(m_model.m_nShortExitPrice, 9);
    EXPECT_FLOAT_EQ(m_model.m_fSellFeePercent, 0.4f);
    EXPECT_FLOAT_EQ(m_model.m_fFeePerLot, 7);
    EXPECT_EQ(m_model.m_nContractValue, 20000);
    EXPECT_EQ(m_model.m_Stops.m_nRetreatBars, 5);
    EXPECT_FLOAT_EQ(m_model.m_fSidewaysCloseRatio, 0.9f);
    EXPECT_EQ(m_model.m_nCapital, 500000);
    EXPECT_EQ(m_model.m_nRankOrder, 1);
    ASSERT_EQ(m_model.m_aStks.size(), 2u);
    EXPECT_EQ(m_model.m_aStks[1], m_install.Stk("TW2330"));

    ASSERT_EQ(m_model.Save(m_install.TradeTest("b.TTM")), 1);
    // Comparing whole files also covers the fields not checked one by one above: any value lost or
    // altered in loading would change the bytes.
    EXPECT_EQ(ReadBytes(m_install.TradeTest("b.TTM")), bytes);
}

// The version varied here is the one inside the model block; the file head stays the same. A 0x100
// block leaves the fee per lot, units per lot and close-on-negative flag at the model's 10, 5 and
// 1, while a 0x102 block supplies 7, 3 and 0.
TEST_F(TradeTestModelTest, OlderVersionsReadTwelveByteKeysAndKeepTheFieldsTheyLack)
{
    struct Case {
        int version;
        float feePerLot;
        int unitsPerLot;
        int closeOnNegative;
    } cases[] = {{0x100, 10, 5, 1}, {0x102, 7, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        tagMODEL_BYTES m;
        m.nVersion = c.version;
        WriteBytes(m_install.TradeTest("old.TTM"), SettingsFile(m));
        // Needs a new model for each case, because fields that the file lacks keep what the model
        // had, which would otherwise be the previous case's values.
        CTradeTestModel model;
        ASSERT_EQ(model.Load(m_install.TradeTest("old.TTM")), 1);
        EXPECT_FLOAT_EQ(model.m_fFeePerLot, c.feePerLot);
        EXPECT_EQ(model.m_nUnitsPerLot, c.unitsPerLot);
        EXPECT_EQ(model.m_bCloseOnNegativeFunds, c.closeOnNegative);
        // The second key comes out right only if the loader steps by the old, shorter key width.
        EXPECT_EQ(model.m_aStks, (StkArray{m_install.Stk("SZ000001"), m_install.Stk("TW2330")}));
    }
}

TEST_F(TradeTestModelTest, TheMarginIsKeptWithinOneAndAHundredPercent)
{
    // One value under the range, one over it and one inside: the first two move to the nearest
    // bound, the third is untouched.
    for (const auto& [stored, loaded] : {std::pair{0.5f, 1.0f}, {150.0f, 100.0f}, {40.0f, 40.0f}}) {
        tagMODEL_BYTES m;
        m.fMarginPercent = stored;
        WriteBytes(m_install.TradeTest("m.TTM"), SettingsFile(m));
        ASSERT_EQ(m_model.Load(m_install.TradeTest("m.TTM")), 1);
        EXPECT_FLOAT_EQ(m_model.m_fMarginPercent, loaded) << stored;
    }
}

TEST_F(TradeTestModelTest, SavingSettingsSwitchesOptimisationOffSoTheFileLoadsBackAsTheModel)
{
    m_model.m_Condition.SetFormula(m_install.Macd(), 8);
    m_model.m_bOptimise = 1;
    m_model.m_bOptimiseFlags[0] = 1;
    m_model.m_Ranges[0] = {12, 5, 20, 5};
    // Saving changes the model as well as writing the file: the optimise switch is cleared, while
    // the range stays, as the next checks show.
    ASSERT_EQ(m_model.SaveDefault(), 1);
    EXPECT_EQ(m_model.m_bOptimise, 0) << "the model says what its file holds";
    EXPECT_EQ(m_model.m_Ranges[0].fMax, 20);

    CTradeTestModel loaded;
    ASSERT_EQ(loaded.LoadDefault(), 1);
    EXPECT_EQ(loaded.m_bOptimise, m_model.m_bOptimise);
    EXPECT_EQ(loaded.m_Condition.m_pFormula, m_install.Macd());
    ASSERT_EQ(m_model.Save(m_install.TradeTest("model.TTM")), 1);
    ASSERT_EQ(loaded.Save(m_install.TradeTest("loaded.TTM")), 1);
    // Saving both models and comparing the files finds a difference in any stored field without
    // naming the fields.
    EXPECT_EQ(ReadBytes(m_install.TradeTest("loaded.TTM")), ReadBytes(m_install.TradeTest("model.TTM")));
}

TEST_F(TradeTestModelTest, WithoutTheDefaultSecurityANewModelTestsNothing)
{
    EXPECT_EQ(m_model.m_aStks, StkArray{m_install.Stk("SZ000001")});
    // An install without the default security, created while the fixture's is still there. The
    // model below must be constructed after it, since the list is filled at construction.
    CBackTestInstall without(false);
    EXPECT_TRUE(CTradeTestModel().m_aStks.empty());
}

TEST_F(TradeTestModelTest, RefusedAndDamagedFilesLeaveTheModelAsItWas)
{
    // An empty message means that the file is refused silently; otherwise the text is the start of
    // the single message expected. Version 0x201 is just one above the 0x200 that loads.
    struct Case {
        const char* what;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"another kind", FileHead(-22).Append(ModelBytes({})).Text(), ""},
        {"a newer version", Bytes().I32(-21).I32(0x201).Append(ModelBytes({})).Text(),
         FileVersionErrorText("系統交易測試")},
        {"cut short", SettingsFile().substr(0, 200), "操作"},
        {"no keys behind the count", SettingsFile().substr(0, SettingsFile().size() - 18), "操作"},
    };
    // Neither value is what a new model or the file would give: the fee per lot is 10 by default
    // and 7 in the file, so 33 survives only if nothing was assigned.
    m_model.m_strName = "mine";
    m_model.m_fFeePerLot = 33;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GetRecordingUiSink().Clear();
        WriteBytes(m_install.TradeTest("bad.TTM"), c.bytes);
        EXPECT_EQ(m_model.Load(m_install.TradeTest("bad.TTM")), 0);
        EXPECT_EQ(m_model.m_strName, "mine");
        EXPECT_EQ(m_model.m_fFeePerLot, 33);
        // The file lists two securities, so a list of one shows that it was not taken over even in
        // part.
        EXPECT_EQ(m_model.m_aStks, StkArray{m_install.Stk("SZ000001")});
        const auto shown = ShownMessages();
        if (c.message.empty()) {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_EQ(shown.size(), 1u);
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix.
            EXPECT_EQ(shown[0].rfind(c.message, 0), 0u) << shown[0];
        }
    }
    // The damaged file is set aside before the model's save takes its name.
    ASSERT_EQ(m_model.Save(m_install.TradeTest("bad.TTM")), 1);
    EXPECT_TRUE(FileExists(m_install.TradeTest("bad.TTM.err")));
}

TEST_F(TradeTestModelTest, MoreThanFourOptimisedParametersAreRefused)
{
    // A condition with five parameter values, so that each of the five flags set below has a
    // parameter to refer to.
    Bytes condition = Bytes().I32(0x101).I32(8).I32(0).Str("MACD").I32(5);
    for (int i = 0; i < 5; ++i)
        condition.F32(1);
    condition.Comparison();
    tagMODEL_BYTES m;
    m.bOptimise = 1;
    m.flags = {1, 1, 1, 1, 1};
    std::string bytes = ModelBytes(m).Text();
    const std::string macd = MacdCondition().Text();
    // Swaps the condition inside the finished block. The two differ in length, so the old one's
    // size sets how much is removed, and the bytes after it move along unchanged.
    bytes.replace(bytes.find(macd), macd.size(), condition.Text());
    WriteBytes(m_install.TradeTest("five.TTM"), FileHead(-21).Text() + bytes);
    EXPECT_EQ(m_model.Load(m_install.TradeTest("five.TTM")), 0);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"優化參數不能超過4個"});
    // The flag in the file is 1, so 0 shows that the refusal came before the model was touched.
    EXPECT_EQ(m_model.m_bOptimise, 0);
}

TEST_F(TradeTestModelTest, StepsAndCombinationsOfTheOptimisedParameters)
{
    // A range is value, minimum, maximum and step. The step count is the span divided by the step,
    // rounded up: 1 to 3 by 1 gives 2, and 0 to 1 by 0.3 gives 3.33, so 4. A step of 0 or a
    // minimum above the maximum gives 0.
    struct Range {
        tagPARAM_RANGE range;
        int steps;
    } ranges[] = {
        {{0, 1, 3, 1}, 2},      {{0, 10, 20, 5}, 2},  {{0, 0, 1, 0.3f}, 4},
        {{0, 0, 1, 0.5f}, 2},   {{0, 0, 1, 0}, 0},    {{0, 5, 1, 1}, 0},
    };
    for (const Range& r : ranges) {
        m_model.m_Ranges[0] = r.range;
        EXPECT_EQ(m_model.GetStepCount(0), r.steps) << r.range.fMin << ".." << r.range.fMax << " step " << r.range.fStep;
    }
    // With nothing optimised there is still one combination, the parameters' own values.
    EXPECT_EQ(m_model.GetCombinationCount(), 1);
    m_model.m_Ranges[0] = {7, 99, 99, 1};
    m_model.m_Ranges[1] = {2, 1, 3, 1};
    m_model.m_Ranges[2] = {5, 10, 20, 5};
    m_model.m_Ranges[3] = {8, 0, 1, 0.3f};
    m_model.m_bOptimiseFlags[1] = m_model.m_bOptimiseFlags[2] = 1;
    // Turns the flags into the list of optimised parameters, so it has to follow the flags and
    // precede the combination calls.
    m_model.BuildOptimisedList();
    // Two steps mean three values for each of the two parameters: 3 × 3 = 9.
    EXPECT_EQ(m_model.GetCombinationCount(), 9);
    float values[kParamValueSlots];
    m_model.GetCombinationValues(values, 4);
    // Index 4 is 1 + 1 × 3, step 1 for both optimised parameters: 1 + 1 = 2 and 10 + 5 = 15. The
    // others keep their own values, 7 and 8.
    EXPECT_EQ((std::vector<float>(values, values + 4)), (std::vector<float>{7, 2, 15, 8}));
    // Indexed by parameter number and not by place in the optimised list: entries 1 and 2 belong
    // to the two flagged parameters.
    const int steps[kParamValueSlots] = {0, 1, 1};
    EXPECT_EQ(m_model.GetCombinationIndex(steps), 4);
    EXPECT_FLOAT_EQ(m_model.GetStepValue(3, 4), 1.0f);  // 1.2 is above the maximum
}

}  // namespace
