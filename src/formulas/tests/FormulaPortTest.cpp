/*
 * Writes formula files into a temporary folder, imports them into a CFormulaTree and checks the
 * return value, the message shown to the user and the formulas that arrived. FncFile turns
 * FncRecord values into the bytes of the binary format, which some tests then damage at chosen
 * places. The last test goes the other way, from a library through ExportFormulas and back.
 * Messages are read from a recording sink that outlives a single test, so it has to be cleared
 * before its contents mean anything.
 */
#include "formulas/FormulaPort.h"

#include <gtest/gtest.h>

#include "FncFileWriter.h"
#include "FormulaTestSupport.h"
#include "formulas/FormulaTree.h"
#include "formulas/Indicator.h"
#include "formulas/TradeSystem.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"

using namespace fmltest;

namespace {

class FormulaPortTest : public ::testing::Test {
protected:
    // Without this, a message left by an earlier test could satisfy a check here.
    void SetUp() override { GetRecordingUiSink().Clear(); }

    // Gives the text of the newest recorded call, or an empty string when there is none. Within
    // one test it can still return the message of an earlier import.
    std::string LastMessage() const
    {
        const auto calls = GetRecordingUiSink().Calls();
        return calls.empty() ? std::string() : calls.back().text;
    }

    TempFolder m_dir;
};

}  // namespace

TEST_F(FormulaPortTest, OlderBinaryFileRecords)
{
    // The kind code selects the class: 3 is an overlaid indicator, 1 a trade system and 5 a candle
    // form. The record that sets no code is read as a plain indicator with axis lines, which is
    // code 4.
    FncRecord overlay;
    overlay.kindCode = 3;
    overlay.name = "OVER";
    overlay.system = true;
    overlay.excluded = 0x0006;
    FncRecord indicator;
    // The reader must stop at the field width of ten characters, as no zero byte ends the name.
    indicator.name = "NAME10CHRS";  // fills the field, no terminator
    FncRecord system;
    system.kindCode = 1;
    system.name = "TS";
    FncRecord hidden;
    hidden.kindCode = 5;
    hidden.name = "K";
    hidden.codeOnly = true;
    // Code 2 is skipped without failing the file: five records go in, four formulas come out and
    // the result is still 1.
    FncRecord unknown;
    unknown.kindCode = 2;
    WriteFileBytes(m_dir / "a.fnc", FncFile({overlay, indicator, system, hidden, unknown}));

    CFormulaTree tree;
    EXPECT_EQ(ImportFormulaFile(tree, m_dir / "a.fnc"), 1);
    EXPECT_EQ(tree.GetFormulaCount(), 4);

    auto* over = dynamic_cast<CIndicator*>(tree.FindFormula("OVER", FML_INDICATOR));
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->m_bOverlay, 1);
    EXPECT_EQ(over->m_bSystem, 1);
    EXPECT_EQ(over->m_wExcludedPeriods, 0x0006);
    EXPECT_TRUE(over->m_aAxisLines.empty());  // axis lines come with code 4 only
    // Minimum, maximum and default all differ, so a reader that mixes up their order is noticed.
    EXPECT_EQ(over->m_aParam[0].fMin, 1);
    EXPECT_EQ(over->m_aParam[0].fMax, 100);
    EXPECT_EQ(over->m_aParam[0].fDefault, 12);
    EXPECT_EQ(over->m_strParamName[0], "N");
    ASSERT_TRUE(over->HasCode());
    // The buffer has room to spare; GetCode returns the number of instructions it delivered, not
    // the capacity.
    std::vector<tagFNC_INSTR> code(16);
    EXPECT_EQ(over->GetCode(code.data(), 16), static_cast<int>(SampleCode().size()));
    EXPECT_EQ(over->m_aResults[0]->m_nLineAttr, -1);
    EXPECT_EQ(over->m_aRefs[0]->strSecond, "MA1");
    EXPECT_EQ(over->m_strDescription, "desc");
    EXPECT_EQ(over->m_strSource, "OUT:CLOSE;");
    EXPECT_EQ(over->m_strUsage, "usage");
    EXPECT_EQ(over->m_strParamGuide, "guide");
    EXPECT_EQ(over->m_strGroup, "grp");
    EXPECT_EQ(over->m_nDefaultPeriod, 9);
    EXPECT_EQ(over->GetLiteral(0), "lit");

    auto* plain = dynamic_cast<CIndicator*>(tree.FindFormula("NAME10CHRS", FML_INDICATOR));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->m_aAxisLines, (std::vector<float>{20, 80}));

    auto* ts = dynamic_cast<CTradeSystem*>(tree.FindFormula("TS", FML_TRADESYSTEM));
    ASSERT_NE(ts, nullptr);
    EXPECT_EQ(ts->m_StopSet.m_bStopLoss, 1);
    EXPECT_EQ(ts->m_StopSet.m_fTakeProfit, 0.2f);
    EXPECT_EQ(ts->m_StopSet.m_nRetreatBars, 6);
    EXPECT_EQ(ts->m_StopSet.m_bRetreat, 1);
    EXPECT_EQ(ts->m_StopSet.m_bSideways, 0);
    EXPECT_EQ(ts->m_nPriceRule[0], 1);
    EXPECT_EQ(ts->m_nPriceRule[3], 4);
    EXPECT_EQ(ts->m_crSignal[0], 0x0000FFu);  // the line's colour

    CFormula* k = tree.FindFormula("K", FML_CANDLESFORM);
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->IsCodeOnly());
}

TEST_F(FormulaPortTest, AtMost501RecordsAreRead)
{
    std::vector<FncRecord> records(600);
    for (size_t i = 0; i < records.size(); ++i)
        records[i].name = "F" + std::to_string(i);
    WriteFileBytes(m_dir / "big.fnc", FncFile(records));
    CFormulaTree tree;
    // Reaching the limit is no failure. F0 to F500 are taken, the remaining 99 are dropped and the
    // import still returns 1.
    EXPECT_EQ(ImportFormulaFile(tree, m_dir / "big.fnc"), 1);
    EXPECT_EQ(tree.GetFormulaCount(), 501);
    EXPECT_NE(tree.FindFormula("F500", FML_INDICATOR), nullptr);
    EXPECT_EQ(tree.FindFormula("F501", FML_INDICATOR), nullptr);
}

TEST_F(FormulaPortTest, RefusedAndDamagedFiles)
{
    // This tree serves the first four imports, so its contents carry over from one to the next.
    // The later cases use a new tree to be able to check for a count of zero.
    CFormulaTree tree;
    // The signature alone decides here: the record behind it is an ordinary one, yet nothing of it
    // reaches the tree.
    WriteFileBytes(m_dir / "later.fnc", FncFile({FncRecord{}}, kFncLaterSignature));
    EXPECT_EQ(ImportFormulaFile(tree, m_dir / "later.fnc"), 0);
    EXPECT_EQ(LastMessage(), "不能讀取RARU4.01以上輸出的公式檔案");
    EXPECT_EQ(tree.GetFormulaCount(), 0);

    WriteFileBytes(m_dir / "text.alg", std::vector<BYTE>{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'});
    EXPECT_EQ(ImportFormulaFile(tree, m_dir / "text.alg"), 0);
    EXPECT_EQ(LastMessage(), "非指標公式檔案,無法讀取");

    // The previous import left a message. It has to go first, because a file that does not exist
    // is expected to return 0 without showing anything.
    GetRecordingUiSink().Clear();
    EXPECT_EQ(ImportFormulaFile(tree, m_dir / "none.fnc"), 0);
    EXPECT_TRUE(GetRecordingUiSink().Calls().empty());

    // A second record cut short: the first stays, the file reads as damaged.
    FncRecord a, b;
    b.name = "B";
    std::vector<BYTE> bytes = FncFile({a, b});
    // Records lie in the file in the order given, so cutting 30 bytes from the end damages only
    // the second one.
    bytes.resize(bytes.size() - 30);
    WriteFileBytes(m_dir / "cut.fnc", bytes);
    EXPECT_EQ(ImportFormulaFile(tree, m_dir / "cut.fnc"), 0);
    EXPECT_EQ(LastMessage(), "讀檔案錯誤");
    // Import is not all or nothing: after a result of 0 the tree may hold the formulas read before
    // the damage. The first record kept its default name, "F".
    EXPECT_NE(tree.FindFormula("F", FML_INDICATOR), nullptr);
    EXPECT_EQ(tree.FindFormula("B", FML_INDICATOR), nullptr);

    // Offsets outside the file, and lengths beyond the record.
    bytes = FncFile({a});
    // About 1.07 billion, positive as an int, so it is the comparison with the file size that
    // catches it and not a test for negative values.
    const int outside = 1 << 30;
    std::memcpy(&bytes[16], &outside, 4);
    WriteFileBytes(m_dir / "far.fnc", bytes);
    CFormulaTree empty;
    EXPECT_EQ(ImportFormulaFile(empty, m_dir / "far.fnc"), 0);
    EXPECT_EQ(empty.GetFormulaCount(), 0);
    FncRecord longText;
    longText.source = std::string(100, 'x');
    bytes = FncFile({longText});
    // The length of the source is stored in the four bytes in front of its text, so the search
    // finds the text and steps back by 4.
    const size_t at = static_cast<size_t>(std::search(bytes.begin(), bytes.end(), longText.source.begin(),
                                                      longText.source.end()) - bytes.begin()) - 4;
    // This is 16 short of 2^31. Adding a position of 16 or more to it in int arithmetic overflows,
    // so a bounds check written as position plus length would not see a large sum.
    const int huge = 0x7FFFFFF0;
    std::memcpy(&bytes[at], &huge, 4);
    WriteFileBytes(m_dir / "long.fnc", bytes);
    EXPECT_EQ(ImportFormulaFile(empty, m_dir / "long.fnc"), 0);
}

TEST_F(FormulaPortTest, ExportAndImportBack)
{
    CFormulaTree library;
    CFormula* a = library.AddFormula(CFormulaType::CreateFormula(FML_INDICATOR), FML_INDICATOR, FALSE);
    FillFormula(*a, "A");
    CFormula* hidden = library.AddFormula(CFormulaType::CreateFormula(FML_INDICATOR), FML_INDICATOR, FALSE);
    FillFormula(*hidden, "HIDDEN");
    // A formula that has code but no source counts as completely encrypted, and export turns it
    // down with a message.
    hidden->m_strSource.clear();
    CFormula* temp = library.AddFormula(CFormulaType::CreateFormula(FML_TRADESYSTEM), FML_TRADESYSTEM, FALSE);
    FillFormula(*temp, "TEMP");
    temp->m_bPersistent = 0;

    const std::string path = m_dir / "out.ALG";
    // The call returns 1 although one formula in the list was turned down; the message tells the
    // user about it. TRUE asks for code without source, as the formula read back shows.
    EXPECT_EQ(ExportFormulas(path, {a, hidden, temp}, TRUE), 1);
    EXPECT_EQ(LastMessage(), "完全加密公式，不能匯出");
    // The file gets neither the source nor this tag, yet both are still present in the library, so
    // export must not strip the caller's object.
    EXPECT_EQ(a->m_dwTag1, 0x1234);  // the library keeps its formula as it was
    EXPECT_FALSE(a->m_strSource.empty());

    const std::vector<BYTE> bytes = ReadFileBytes(path);
    const std::vector<BYTE> head{0xF9, 0xFF, 0xFF, 0xFF, 0x02, 0x01, 0, 0, 0, 0, 0, 0, 0};
    // The comparison reads as many bytes as head has, so the length must be known to suffice
    // first.
    ASSERT_GT(bytes.size(), head.size());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));

    CFormulaTree imported;
    EXPECT_EQ(ImportFormulaFile(imported, path), 1);
    CFormula* back = imported.FindFormula("A", FML_INDICATOR);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->IsCodeOnly());
    EXPECT_EQ(back->m_dwTag1, 0);
    // The tags differ, 0 here and 0x1234 in the library, but the code in memory is the same.
    EXPECT_EQ(back->m_pCode, a->m_pCode);
}
