// The indicator report: "INDIRPT.SID" by its layout (new, round trip, the older version, files
// that failed to load), removing a column, and computing a column with a scripted evaluator.
#include "formulas/StkIndiReport.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>

#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "Wfl/FncRunner.h"
#include "FormulaTestSupport.h"
#include "foundation/FileMessages.h"
#include "foundation/ProgramObject.h"

using namespace fmltest;

namespace {

// One column record: title and mark, record version, the three fields, then the condition
// (version 0x101, period, kind, name, counted values, the comparison with its line).
void Column(ByteWriter& w, const std::string& title, int kind, const std::string& name, std::vector<float> params,
            int line, int decimals = 2, bool marked = true)
{
    // The ";;;" after the title announces the record version and its three fields; an unmarked
    // title is followed directly by the condition, as in version 256 files.
    w.Str(marked ? title + ";;;" : title);
    if (marked)
        w.U32(258).I32(1).I32(decimals).I32(1);
    w.U32(0x101).I32(8).I32(kind);
    // A kind of -1 ends the record here, with neither a name nor a comparison after it.
    if (kind >= 0) {
        w.Str(name);
        // An empty name has no value count behind it, but the comparison still follows.
        if (!name.empty()) {
            w.I32(static_cast<int>(params.size()));
            for (float p : params)
                w.F32(p);
        }
        w.U32(0x100).I32(line).I32(-1).I32(0).F32(0).I32(0).F32(0);
    }
}

// The record of a column without a formula: even an empty title carries the mark, and kind -1
// closes the condition.
void FreshColumn(ByteWriter& w)
{
    w.Str(";;;").U32(258).I32(0).I32(2).I32(0).U32(0x101).I32(8).I32(-1);
}

// A row holds 30 values however many columns the file has. FLT_MIN stands for a cell without a
// computed value.
void Row(ByteWriter& w, const std::string& label, float first, size_t labelBytes = 18)
{
    w.Field(label, labelBytes);
    for (int i = 0; i < 30; ++i)
        w.F32(i == 0 ? first : FLT_MIN);
}

// Gives the tests a temporary folder, two formulas to put in columns and one market with three
// securities.
class StkIndiReportTest : public ::testing::Test {
protected:
    StkIndiReportTest()
    {
        // The sink is shared between tests, so messages and a cancel left by an earlier one are
        // dropped first.
        GetRecordingUiSink().Clear();
        GetRecordingUiSink().SetCancelled(false);
        CFormula* ma = AddNamedFormula(*m_library, FML_INDICATOR, "MA", 1);
        ma->m_aResults.push_back(std::make_unique<CFormulaResultItem>());
        ma->m_aResults.back()->m_strName = "MA1";
        CFormula* kd = AddNamedFormula(*m_library, FML_INDICATOR, "KD", 2);
        // KD's second line has no name, which lets a test see the column title fall back to the
        // formula's name.
        for (const char* name : {"K", ""}) {
            kd->m_aResults.push_back(std::make_unique<CFormulaResultItem>());
            kd->m_aResults.back()->m_strName = name;
        }
        m_store->SetFolders(m_dir / "DATA/", m_dir / "StkBlock/", m_dir.Path());
        auto market = std::make_unique<CStkMarket>(*m_store);
        market->SetCode("TW");
        // The store takes ownership of the market; the returned pointer is what the securities are
        // linked through.
        CStkMarket* tw = m_store->AddMarket(std::move(market));
        // Tests refer to these by position: m_stocks[0] is 2330, [1] is 2317 and [2] is 1101. Row
        // labels put the market code in front, as in "TW2330".
        for (const char* code : {"2330", "2317", "1101"}) {
            auto stk = std::make_shared<CStk>();
            stk->SetCode(code);
            stk->SetMarketIndex(tw->GetMarketIndex());
            m_store->InsertStk(stk, *tw);
            m_stocks.push_back(stk);
        }
        m_report.SetFolder(m_dir.Path());
    }
    // ClearRows also takes the values off the securities, and it runs here while the members are
    // still alive.
    ~StkIndiReportTest() override { m_report.ClearRows(); }

    std::string Path() const { return m_dir / "INDIRPT.SID"; }

    // A column of formula MA (line 0) or KD (line 1, no name) to compute.
    void SetColumn(int k, const char* name, int line)
    {
        CCondition& c = m_report.GetColumn(k)->m_Condition;
        c.SetFormula(m_library->FindFormula(name, FML_INDICATOR), 8);
        c.m_CondParam.m_nLine = line;
    }

    // Members are destroyed in reverse order, so the report, declared last, goes before the
    // securities, the store, the library and the folder.
    TempFolder m_dir;
    CInstalledObject<CFormulaTree> m_library{true};
    CInstalledObject<CStkData> m_store;
    std::vector<std::shared_ptr<CStk>> m_stocks;
    CStkIndiReport m_report;
};

}  // namespace

TEST_F(StkIndiReportTest, ANewInstallationHasThirtyEmptyColumnsAndSavesThemWithoutRows)
{
    // Saving is refused until a load has run, so a report that was not read cannot replace a file
    // on disk.
    EXPECT_EQ(m_report.SaveFile(), 0);  // never loaded
    ASSERT_EQ(m_report.LoadFile(), 1);
    EXPECT_EQ(m_report.GetSize(), 30);
    EXPECT_EQ(m_report.GetColumn(29)->m_nDecimals, 2);
    ASSERT_EQ(m_report.SaveFile(), 1);
    ByteWriter expected;
    // The header ends with version 512, a refresh interval of 0 and the column count of 30; the
    // row count follows the columns.
    expected.I32(-29).U32(512).I32(0).I32(30);
    for (int i = 0; i < 30; ++i)
        FreshColumn(expected);
    expected.I32(0);
    EXPECT_EQ(ReadFileBytes(Path()), expected.Data());
    EXPECT_TRUE(RecordedMessages().empty());
}

TEST_F(StkIndiReportTest, AReportRoundTripsByteForByteAndKeepsRowsOfUnknownSecurities)
{
    ByteWriter file;
    file.I32(-29).U32(512).I32(60).I32(3);
    Column(file, "MA1", 0, "MA", {20}, 0, 3);
    Column(file, "KD", 0, "KD", {9, 3}, 1);
    // Kind 0 with an empty name loads as a column with a null formula, and must be written back in
    // the same form.
    Column(file, "X", 0, "", {}, 0);  // its formula was gone when it was saved
    file.I32(3);
    Row(file, "TW2330", 1.5f);
    // No security has the code 9999, and the next row repeats a label. Both rows must survive the
    // round trip, though only the first TW2330 row supplies the security's values.
    Row(file, "TW9999", 2.5f);
    Row(file, "TW2330", 3.5f);
    WriteFileBytes(Path(), file.Data());

    ASSERT_EQ(m_report.LoadFile(), 1);
    EXPECT_EQ(m_report.m_nRefreshInterval, 60);
    ASSERT_EQ(m_report.GetSize(), 3);
    EXPECT_EQ(m_report.GetColumn(0)->m_strTitle, "MA1");  // the line's name
    EXPECT_EQ(m_report.GetColumn(1)->m_strTitle, "KD");   // a line without one: the formula's
    EXPECT_EQ(m_report.GetColumn(0)->m_nDecimals, 3);
    EXPECT_EQ(m_report.GetColumn(0)->m_Condition.m_fParams[0], 20.0f);
    EXPECT_EQ(m_report.GetColumn(2)->m_Condition.m_pFormula, nullptr);
    ASSERT_EQ(m_report.GetRowCount(), 3);
    ASSERT_NE(m_stocks[0]->GetCustomValues(), nullptr);
    EXPECT_EQ((*m_stocks[0]->GetCustomValues())[0], 1.5f);  // the first row of its label
    EXPECT_EQ(m_report.GetRow(1).spStk, nullptr);

    // With the input gone, the bytes compared below can only come from SaveFile.
    std::filesystem::remove(Path());
    ASSERT_EQ(m_report.SaveFile(), 1);
    EXPECT_EQ(ReadFileBytes(Path()), file.Data());
    m_report.ClearRows();
    EXPECT_EQ(m_stocks[0]->GetCustomValues(), nullptr);
}

TEST_F(StkIndiReportTest, Version256HasNoIntervalAndTwelveByteLabels)
{
    ByteWriter file;
    // The column count follows the version directly here, where version 512 has the interval in
    // between.
    file.I32(-29).U32(256).I32(1);
    Column(file, "舊", 0, "MA", {5}, 0, 2, false);
    file.I32(1);
    Row(file, "TW2317", 4.0f, 12);
    WriteFileBytes(Path(), file.Data());
    ASSERT_EQ(m_report.LoadFile(), 1);
    EXPECT_EQ(m_report.m_nRefreshInterval, 0);
    ASSERT_EQ(m_report.GetSize(), 1);
    // The stored title is replaced on load by the name of the formula's line.
    EXPECT_EQ(m_report.GetColumn(0)->m_strTitle, "MA1");
    EXPECT_EQ(m_report.GetColumn(0)->m_bAutoUpdate, 0);
    ASSERT_EQ(m_report.GetRowCount(), 1);
    EXPECT_EQ(m_report.GetRow(0).spStk, m_stocks[1]);
    EXPECT_EQ((*m_report.GetRow(0).spValues)[0], 4.0f);
}

TEST_F(StkIndiReportTest, AFileThatFailedToLoadIsSetAsideBeforeItIsWrittenOver)
{
    ByteWriter newer;
    // Version 513 is one above the 512 that SaveFile writes, so the load is refused with the
    // version message and the report falls back to 30 fresh columns.
    newer.I32(-29).U32(513).I32(0).I32(0).I32(0);
    WriteFileBytes(Path(), newer.Data());
    EXPECT_EQ(m_report.LoadFile(), 0);
    EXPECT_EQ(RecordedMessages(), std::vector<std::string>{FileVersionErrorText("报表自设指标")});
    EXPECT_EQ(m_report.GetSize(), 30);
    ASSERT_EQ(m_report.SaveFile(), 1);
    EXPECT_EQ(ReadFileBytes(Path() + ".err"), newer.Data());

    // Damage among the rows: the message, fresh columns, the rows read before it stay.
    ByteWriter damaged;
    damaged.I32(-29).U32(512).I32(0).I32(1);
    Column(damaged, "MA", 0, "MA", {5}, 0);
    damaged.I32(2);
    Row(damaged, "TW1101", 7.0f);
    // Two rows are announced, but the second stops after its label, so reading its values runs
    // into the end of the file.
    damaged.Field("TW2330", 18);
    WriteFileBytes(Path(), damaged.Data());
    GetRecordingUiSink().Clear();
    EXPECT_EQ(m_report.LoadFile(), 0);
    EXPECT_EQ(RecordedMessages().size(), 1u);
    // The one column already read is dropped for 30 fresh ones, while the complete TW1101 row is
    // kept.
    EXPECT_EQ(m_report.GetSize(), 30);
    EXPECT_EQ(m_report.GetColumn(0)->m_Condition.m_pFormula, nullptr);
    EXPECT_EQ(m_report.GetRowCount(), 1);
}

TEST_F(StkIndiReportTest, RemovingAColumnKeepsTheCountAndMovesTheValuesAfterIt)
{
    ASSERT_EQ(m_report.LoadFile(), 1);
    SetColumn(6, "MA", 0);
    const auto evaluate = [](CFncRunner&, const StkHandle&, float& target, bool, int, int, time32_t) {
        target = 6.0f;
        return 1;
    };
    // A list limits the computation to its securities; a null pointer, used in the tests below,
    // takes those of the store.
    const StkArray one{m_stocks[0]};
    ASSERT_EQ(m_report.CalcColumn(6, &one, 0, evaluate), 1);
    CStkIndiDefine* moved = m_report.GetColumn(6);
    m_report.RemoveColumn(5);
    EXPECT_EQ(m_report.GetSize(), 30);
    // The same object now sits one place lower, so a pointer to a column stays valid when an
    // earlier column is removed.
    EXPECT_EQ(m_report.GetColumn(5), moved);
    // An empty column is added at the end to keep the count at 30.
    EXPECT_EQ(m_report.GetColumn(29)->m_Condition.m_nKind, -1);
    const StkCustomValues& values = *m_stocks[0]->GetCustomValues();
    // Cell values shift with their columns: the 6.0 from index 6 lands at 5, and index 6 takes the
    // empty value that was at 7.
    EXPECT_EQ(values[5], 6.0f);
    EXPECT_EQ(values[6], FLT_MIN);
    // Index 30 is one past the last column and is ignored.
    m_report.RemoveColumn(30);
    EXPECT_EQ(m_report.GetSize(), 30);
}

TEST_F(StkIndiReportTest, ComputingAColumn)
{
    ASSERT_EQ(m_report.LoadFile(), 1);
    SetColumn(3, "KD", 1);
    SetColumn(4, "MA", -1);
    std::vector<std::string> asked;
    const auto evaluate = [&](CFncRunner& runner, const StkHandle& stk, float& target, bool, int period, int line,
                              time32_t) {
        asked.push_back(stk->GetCode());
        EXPECT_EQ(period, 8);
        EXPECT_EQ(line, 1);
        // A call made from inside the evaluator returns 0 at once, so the empty evaluator passed
        // here is not needed.
        EXPECT_EQ(m_report.CalcColumn(3, nullptr, 0, CStkIndiReport::CellEvaluator()), 0);  // busy
        EXPECT_NE(runner.GetFormula(), nullptr);
        // Returning 0 leaves this cell at FLT_MIN but does not end the run: the row is still made
        // and the next security is asked.
        if (stk->GetCode() == "2317")
            return 0;
        target = 42.0f;
        return 1;
    };
    GetRecordingUiSink().Clear();
    EXPECT_EQ(m_report.CalcColumn(4, nullptr, 0, evaluate), 0);  // line -1
    EXPECT_EQ(m_report.CalcColumn(0, nullptr, 0, evaluate), 0);  // no formula
    // Both refusals come before any call to the sink, so no progress is shown for a column that
    // cannot be computed.
    EXPECT_TRUE(GetRecordingUiSink().Calls().empty());

    ASSERT_EQ(m_report.CalcColumn(3, nullptr, 0, evaluate), 1);
    EXPECT_EQ(asked.size(), 3u);
    const tagSTKINDI_ITEM* row = m_report.FindRow(m_stocks[0].get());
    ASSERT_NE(row, nullptr);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ((*row->spValues)[static_cast<size_t>(i)], i == 3 ? 42.0f : FLT_MIN) << i;
    // The row and the security share one value array, so a computed cell is visible through
    // either.
    EXPECT_EQ(m_stocks[0]->GetCustomValues(), row->spValues);
    EXPECT_EQ((*m_report.FindRow(m_stocks[1].get())->spValues)[3], FLT_MIN);
    EXPECT_EQ(GetRecordingUiSink().ProgressPos(), 3);
}

TEST_F(StkIndiReportTest, AStopRequestEndsTheComputationAtTheNextSecurity)
{
    ASSERT_EQ(m_report.LoadFile(), 1);
    SetColumn(0, "MA", 0);
    int calls = 0;
    const auto evaluate = [&](CFncRunner&, const StkHandle&, float& target, bool, int, int, time32_t) {
        // The stop comes during the second security, whose value is still stored. The third is not
        // asked, which leaves two rows and a result of 0.
        if (++calls == 2)
            m_report.RequestStop();
        target = static_cast<float>(calls);
        return 1;
    };
    EXPECT_EQ(m_report.CalcColumn(0, nullptr, 0, evaluate), 0);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(m_report.GetRowCount(), 2);
    EXPECT_EQ((*m_report.GetRow(1).spValues)[0], 2.0f);
    // A stopped run must also release the busy state, or later computations would be refused.
    EXPECT_FALSE(m_report.IsBusy());

    GetRecordingUiSink().SetCancelled(true);  // the progress window's cancel
    EXPECT_EQ(m_report.CalcColumn(0, nullptr, 0, evaluate), 0);
    // The cancel is noticed before the first security is evaluated, so the count stays at 2.
    EXPECT_EQ(calls, 2);
    GetRecordingUiSink().SetCancelled(false);
}
