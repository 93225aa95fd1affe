// The result, optimisation and parameter files: the layouts byte for byte, the older record
// spacing, what loading drops or refuses (leaving the model as it was), the save dialog's
// default name, and the parameter table's file.
#include "screening/backtest/TradeTestModel.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>

#include "BackTestFixtures.h"
#include "platform/ui/FileDialog.h"
#include "screening/backtest/TradeTestEvl.h"
#include "screening/backtest/TradeTestEvlTbl.h"

namespace {

// Pins the files of results, optimisation records and the parameter table against bytes assembled
// by hand, so a writer and a loader that shared one mistake would still fail. The small builders
// make single records and ResultsFile joins them behind a file head and a model block. Tests then
// go one of two ways: they save a filled model and compare the file's bytes, or they write crafted
// bytes through the fixture and check what a model holds after loading. Securities in trades are
// stored as positions in the model's list, so the order of that list matters throughout.
Bytes Trade(int time, short index, short type, float price, float quantity, float profit)
{
    Bytes b;
    b.I32(time);
    // Both shorts go out low byte first, so index 1 becomes 01 00. With the time before them and
    // three floats behind, the record is 4 + 2 + 2 + 12 = 20 bytes.
    b.m_b.insert(b.m_b.end(), {static_cast<BYTE>(index), static_cast<BYTE>(index >> 8), static_cast<BYTE>(type),
                               static_cast<BYTE>(type >> 8)});
    return b.F32(price).F32(quantity).F32(profit);
}

// One evaluation is 4 + 18 + 51 × 4 = 226 bytes, with the net profit as the first of its 51
// values.
Bytes Evaluation(const std::string& label, float netProfit)
{
    Bytes b;
    b.I32(0x101);
    std::string key(18, '\0');
    // Overwrites the start of the key in place, so "TW2330" keeps 12 zero bytes behind it. A label
    // longer than 18 would lengthen the key and shift every value after it.
    key.replace(0, label.size(), label);
    b.m_b.insert(b.m_b.end(), key.begin(), key.end());
    b.F32(netProfit);
    // Starts at 1 because the net profit already fills slot 0. Integer zeros do for the rest,
    // whether a slot is an int or a float, since both zeros have the same four bytes.
    for (int m = 1; m < 51; ++m)
        b.I32(0);
    return b;
}

// Sixteen parameter floats, four measures, the trade count and a last float: 64 + 16 + 4 + 4 = 88
// bytes.
Bytes OptimisationRecord(float first, int trades)
{
    Bytes b;
    b.F32(first);
    for (int i = 1; i < 16; ++i)
        b.F32(0);
    return b.F32(12.5f).F32(3).F32(50).F32(25).I32(trades).F32(1.5f);
}

// Four zero bytes behind a record give the wider spacing: 20 becomes 24 for trades, 88 becomes 92
// for optimisation records.
Bytes WithGap(const Bytes& record) { return Bytes().Append(record).I32(0); }

class TradeTestFilesTest : public ::testing::Test {
protected:
    TradeTestFilesTest()
    {
        m_model.m_Condition.SetFormula(m_install.Macd(), 8);
        m_model.m_aStks = {m_install.Stk("TW2330"), m_install.Stk("TW1101")};
    }

    // Only puts the bytes on disk and returns the path; the caller hands that path to the model's
    // own load method.
    std::string Load(const std::string& bytes, const char* name = "r.TTR")
    {
        WriteBytes(m_install.TradeTest(name), bytes);
        return m_install.TradeTest(name);
    }

    // A results file of the model's two securities with its own evaluations and trades.
    std::string ResultsFile(const Bytes& trades, int count) const
    {
        // ModelBytes brings its own security list, index 0 SZ000001 and index 1 TW2330, so trade
        // indices in these files resolve against that list and not against the one the fixture's
        // constructor sets.
        return FileHead(-22).Append(ModelBytes({})).I32(1).Append(Evaluation("TW2330", 60)).I32(count)
            .Append(trades).Text();
    }

    // Declared before the model so that it exists when the model's constructor looks for its
    // default security, and is destroyed after it.
    CBackTestInstall m_install;
    CTradeTestModel m_model;
};

TEST_F(TradeTestFilesTest, AResultsFileHoldsTheModelTheEvaluationsAndTwentyByteTrades)
{
    m_model.Add(new CTradeTestEvl);
    m_model.Add(new CTradeTestEvl);
    m_model.GetEvl(1)->m_pStk = m_install.Stk("TW2330");
    m_model.GetEvl(1)->SetFloat(EVL_NET_PROFIT, 60);
    SYSTRADE_ITEM trade;
    // The cast assigns just the base record, which is the part the file holds. The pointer pStk is
    // not set here; loading has to find it from index 1.
    static_cast<tagTRADE_RECORD&>(trade) = {1700000000, 1, 9, 10.5f, -3, 4.5f};
    m_model.m_aTrades.push_back(trade);
    ASSERT_EQ(m_model.WriteResults(m_install.TradeTest("w.TTR")), 1);
    const std::string bytes = ReadBytes(m_install.TradeTest("w.TTR"));

    // This block comes from the model's own Store, so the comparison below proves its place in the
    // file; its layout is pinned by hand in the settings tests.
    const std::vector<BYTE> model = StoreBytes(m_model);
    const std::string expectedTail = Bytes().I32(2).Append(Evaluation("", 0)).Append(Evaluation("TW2330", 60)).I32(1)
                                         .Append(Trade(1700000000, 1, 9, 10.5f, -3, 4.5f)).Text();
    // Guards the unsigned subtraction below, which would wrap for a file shorter than the tail of
    // 4 + 2 × 226 + 4 + 20 = 480 bytes.
    ASSERT_GT(bytes.size(), expectedTail.size());
    EXPECT_EQ(bytes.substr(0, 8), FileHead(-22).Text());
    EXPECT_EQ(bytes.substr(bytes.size() - expectedTail.size()), expectedTail);
    EXPECT_EQ(bytes.substr(8, model.size()), std::string(model.begin(), model.end()));
    // Head, model block and tail are each compared above; the exact total shows that nothing lies
    // between them.
    EXPECT_EQ(bytes.size(), 8 + model.size() + expectedTail.size());

    CTradeTestModel loaded;
    ASSERT_EQ(loaded.LoadResults(m_install.TradeTest("w.TTR")), 1);
    ASSERT_EQ(loaded.GetSize(), 2);
    EXPECT_EQ(loaded.GetEvl(1)->GetFloat(EVL_NET_PROFIT), 60);
    ASSERT_EQ(loaded.m_aTrades.size(), 1u);
    EXPECT_EQ(loaded.m_aTrades[0].pStk, m_install.Stk("TW1101"));
    EXPECT_EQ(loaded.m_aTrades[0].fProfit, 4.5f);
}

TEST_F(TradeTestFilesTest, TradesTwentyFourBytesApartAreReadAndForeignIndicesDropped)
{
    for (const bool gap : {false, true}) {
        SCOPED_TRACE(gap);
        Bytes trades;
        // Index 5 is outside the two-security list. The bad trade stands in the middle, so the
        // third one is read correctly only if the loader steps over it by the right spacing.
        for (const auto& t : {Trade(1, 0, 0, 10, 5, 0), Trade(2, 5, 1, 11, -5, 4), Trade(3, 1, 0, 20, 2, 0)})
            trades.Append(gap ? WithGap(t) : t);
        CTradeTestModel loaded;
        // The count is 3 in both rounds; only the length of the trade bytes differs, 60 against
        // 72.
        ASSERT_EQ(loaded.LoadResults(Load(ResultsFile(trades, 3))), 1);
        ASSERT_EQ(loaded.m_aTrades.size(), 2u);
        EXPECT_EQ(loaded.m_aTrades[0].pStk, m_install.Stk("SZ000001"));
        EXPECT_EQ(loaded.m_aTrades[1].tTime, 3);
        EXPECT_EQ(loaded.m_aTrades[1].pStk, m_install.Stk("TW2330"));
        EXPECT_EQ(loaded.GetEvl(0)->GetFloat(EVL_NET_PROFIT), 60);
    }
}

TEST_F(TradeTestFilesTest, RefusedAndDamagedResultFilesLeaveTheModelAsItWas)
{
    // One evaluation and four trades give the model contents that no case file would produce, so a
    // load that cleared or replaced them shows.
    m_model.Add(new CTradeTestEvl);
    m_model.m_aTrades.resize(4);
    std::string unknownFormula = ResultsFile({}, 0);
    // The replacement has the same length, so every offset stays right and the formula lookup is
    // the one thing that can fail.
    unknownFormula.replace(unknownFormula.find("MACD"), 4, "MAXD");
    // Refusals for the file's kind or an unknown formula are silent, while damage shows one
    // message. One trade with 28 bytes behind the count fits neither 20 nor 24. Cutting 10 bytes
    // takes the 4-byte trade count and the last 6 bytes of the evaluation.
    const struct Case {
        const char* what;
        std::string bytes;
        bool message;
    } cases[] = {
        {"a settings file", FileHead(-21).Append(ModelBytes({})).Text(), false},
        {"a formula the library lacks", unknownFormula, false},
        {"fewer trade bytes than counted", ResultsFile(Trade(1, 0, 0, 1, 1, 0), 2), true},
        {"bytes between the forms", ResultsFile(Trade(1, 0, 0, 1, 1, 0).I32(0).I32(0), 1), true},
        {"a negative count", ResultsFile({}, -1), true},
        {"an evaluation cut short", ResultsFile({}, 0).substr(0, ResultsFile({}, 0).size() - 10), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GetRecordingUiSink().Clear();
        EXPECT_EQ(m_model.LoadResults(Load(c.bytes)), 0);
        EXPECT_EQ(m_model.GetSize(), 1);
        EXPECT_EQ(m_model.m_aTrades.size(), 4u);
        EXPECT_EQ(m_model.m_aStks.size(), 2u);
        // The size alone proves little, as the file also lists two securities; slot 1 would be
        // TW2330 had the file's list been taken.
        EXPECT_EQ(m_model.m_aStks[1], m_install.Stk("TW1101"));
        EXPECT_EQ(ShownMessages().size(), c.message ? 1u : 0u);
    }
    GetRecordingUiSink().Clear();
    EXPECT_EQ(m_model.LoadResults(m_install.TradeTest("missing.TTR")), 0);
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(TradeTestFilesTest, OptimisationFilesHoldEightyEightByteRecords)
{
    m_model.m_bOptimise = 1;
    m_model.m_bOptimiseFlags[2] = 1;
    m_model.m_Ranges[2] = {9, 5, 13, 4};
    SYSTRADE_EVL_ABS record;
    static_cast<tagEVL_ABS_RECORD&>(record) = {{7}, 12.5f, 3, 50, 25, 4, 1.5f};
    m_model.m_aOptimisationResults = {record};
    ASSERT_EQ(m_model.WriteOptimisation(m_install.TradeTest("o.TTO")), 1);
    const std::string bytes = ReadBytes(m_install.TradeTest("o.TTO"));
    EXPECT_EQ(bytes.substr(0, 8), FileHead(-19).Text());
    // The last 92 bytes are the record count and one 88-byte record.
    EXPECT_EQ(bytes.substr(bytes.size() - 92), Bytes().I32(1).Append(OptimisationRecord(7, 4)).Text());

    for (const bool gap : {false, true}) {
        SCOPED_TRACE(gap);
        // Keeps everything up to the old count and puts a count of 2 in its place, so the head and
        // model block are those the model wrote.
        std::string file = bytes.substr(0, bytes.size() - 92) + Bytes().I32(2).Text();
        for (int i = 0; i < 2; ++i)
            file += gap ? WithGap(OptimisationRecord(1.0f + i, i)).Text() : OptimisationRecord(1.0f + i, i).Text();
        CTradeTestModel loaded;
        ASSERT_EQ(loaded.LoadOptimisation(Load(file, "o2.TTO")), 1);
        ASSERT_EQ(loaded.m_aOptimisationResults.size(), 2u);
        // The second record starts with 2 and has one trade; read at the wrong spacing, neither
        // would come out.
        EXPECT_EQ(loaded.m_aOptimisationResults[1].fParams[0], 2);
        EXPECT_EQ(loaded.m_aOptimisationResults[1].nTrades, 1);
        EXPECT_EQ(loaded.m_bOptimise, 1);
        // The list of optimised parameters is ready after loading, with no call to
        // BuildOptimisedList by the caller.
        EXPECT_EQ(loaded.m_nOptimisedCount, 1);
        EXPECT_EQ(loaded.m_nOptimisedParams[0], 2);
        EXPECT_EQ(loaded.m_Ranges[2].fStep, 4);
    }
    GetRecordingUiSink().Clear();
    // The model still holds the record it wrote; it must go first, or the empty list below could
    // not show that no partial record was kept.
    m_model.m_aOptimisationResults.clear();
    EXPECT_EQ(m_model.LoadOptimisation(Load(bytes.substr(0, bytes.size() - 3), "cut.TTO")), 0);
    EXPECT_TRUE(m_model.m_aOptimisationResults.empty());
    EXPECT_EQ(ShownMessages().size(), 1u);
}

TEST_F(TradeTestFilesTest, TheSaveDialogOffersTheDefaultNameAndCancelWritesNothing)
{
    // The slash would split the file name into a folder and a file, so the default name carries an
    // underscore there.
    m_install.Stk("TW2330")->SetName("台積/電");
    const std::string file = m_model.m_Condition.GetShortName() + "_台積_電等2個品種.TTR";
    EXPECT_EQ(m_model.GetDefaultResultName("TTR"), m_install.TradeTest(file));

    std::string offered;
    CDialog::SetModalHook([&](CDialog& d) {
        auto* chooser = static_cast<QFileDialog*>(static_cast<CFileDialog&>(d).GetChooser());
        offered = chooser->selectedFiles().value(0).toStdString();
        chooser->reject();
    });
    EXPECT_EQ(m_model.SaveResults(), 0);
    EXPECT_EQ(offered.substr(offered.rfind('/') + 1), file);
    CDialog::SetModalHook([&](CDialog& d) {
        auto* chooser = static_cast<QFileDialog*>(static_cast<CFileDialog&>(d).GetChooser());
        // Typed without an extension; the file that appears is chosen.TTO.
        chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText("chosen");
        // QFileDialog makes accept protected, so the call goes through QDialog, where it is
        // public; being virtual, it still runs the file dialog's own version.
        static_cast<QDialog*>(chooser)->accept();
    });
    EXPECT_EQ(m_model.SaveOptimisation(), 1);
    EXPECT_TRUE(FileExists(m_install.TradeTest("chosen.TTO")));

    m_model.m_aStks.clear();
    bool asked = false;
    // With no securities both saves must give up before asking. Should a dialog open after all,
    // the hook ends it, so the test fails instead of waiting.
    CDialog::SetModalHook([&](CDialog& d) { asked = true, d.EndDialog(IDCANCEL); });
    EXPECT_EQ(m_model.SaveResults(), 0);
    EXPECT_EQ(m_model.SaveOptimisation(), 0);
    EXPECT_FALSE(asked);
    // The hook is static and captures locals by reference, so it must not outlive this test.
    CDialog::SetModalHook({});
}

TEST_F(TradeTestFilesTest, TheParameterTableWritesEighteenBytesOfKeyAndTheRecordPerEvaluation)
{
    // The first evaluation gets no security and no values, yet still takes a record in the table.
    m_model.Add(new CTradeTestEvl);
    m_model.Add(new CTradeTestEvl);
    m_model.GetEvl(1)->m_pStk = m_install.Stk("TW2330");
    m_model.GetEvl(1)->SetInt(EVL_TRADES, 4);
    m_model.GetEvl(1)->SetFloat(EVL_NET_PROFIT_RATE, 12.5f);
    m_model.GetEvl(1)->SetFloat(EVL_ANNUAL_RETURN, 3);
    m_model.GetEvl(1)->SetFloat(EVL_WIN_RATE, 50);
    m_model.GetEvl(1)->SetFloat(EVL_SUCCESS_RATE, 25);
    m_model.GetEvl(1)->SetFloat(EVL_TRADES_PER_YEAR, 1.5f);
    // The run parameters belong to the model, so both records start with 7.
    m_model.m_fRunParams[0] = 7;
    auto table = m_model.BuildParamTable();
    ASSERT_EQ(table->Save(), 1);
    EXPECT_EQ(table->GetPath(), m_install.Param("INDI_MACD.OPM"));
    std::string key(18, '\0');
    key.replace(0, 6, "TW2330");
    Bytes zero;
    // One float and 21 zeros make the same 88 bytes as a filled record.
    zero.F32(7);
    for (int i = 1; i < 22; ++i)
        zero.I32(0);
    const std::string expected = FileHead(-77).I32(2).Text() + std::string(18, '\0') + zero.Text() + key +
                                 OptimisationRecord(7, 4).Text();
    EXPECT_EQ(ReadBytes(table->GetPath()), expected);

    CTradeTestEvlTbl empty(m_install.Macd());
    EXPECT_EQ(empty.Save(), 0);
    CTradeTestEvlTbl noFormula(nullptr);
    // One record is present, so the missing formula is the only reason left for the save to fail.
    noFormula.m_aRecords.resize(1);
    EXPECT_EQ(noFormula.Save(), 0);
}

}  // namespace
