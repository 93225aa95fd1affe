/*
 * Compiles formula sources against a small library and checks what lands in the formula, then runs
 * the code over made-up bars to prove that it works. The fixture's library holds the compiled
 * formula BASE, which the other sources call by name. A run goes from the formula through
 * MakeRunUnit to the runner, with a lookup over the library to resolve such calls. The builtin
 * check is again shared by the process and has to be reset by the test that sets it off.
 */
#include "formulas/FormulaCompile.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FormulaTestSupport.h"
#include "formulas/FormulaCodeCheck.h"
#include "formulas/FormulaTree.h"
#include "formulas/FormulaTreeLookup.h"
#include "formulas/Indicator.h"
#include "Wfl/CompileUnit.h"
#include "Wfl/FncRunner.h"

using namespace fmltest;

namespace {

// Gives a formula with only name and source; it has no code until CompileFormula has run on it.
std::unique_ptr<CIndicator> NewIndicator(const std::string& name, const std::string& source)
{
    auto f = std::make_unique<CIndicator>();
    f->m_strName = name;
    f->m_strSource = source;
    return f;
}

// The first line of a run of the formula over bars closing at 10, 11, 12, ...
std::vector<float> RunFirstLine(const CFormula& f, const CFormulaTree& tree)
{
    // Bar i closes at 10 + i and opens one lower, with the times one day apart, so expected values
    // can be worked out by hand.
    std::vector<tagHISDATA> bars(20);
    for (size_t i = 0; i < bars.size(); ++i) {
        bars[i].time = 1700000000 + static_cast<int>(i) * 86400;
        bars[i].fClose = 10.0f + static_cast<float>(i);
        bars[i].fOpen = bars[i].fClose - 1;
    }
    // The lookup and the bars are handed over by pointer and must live until Run is done.
    const CFormulaTreeLookup lookup(&tree);
    CFncRunner runner;
    runner.SetServices(nullptr, &lookup);
    // Period 8 is the day period; bit 8 of the excluded periods, used further down, refers to the
    // same number.
    runner.SetBars(8, bars.data(), static_cast<int>(bars.size()));
    runner.SetFormula(MakeRunUnit(f));
    // A refused run and a run without lines both give an empty vector, so a caller cannot tell
    // them apart.
    if (runner.Run() != 0 || runner.GetResultCount() == 0)
        return {};
    const CDataArray& line = *runner.GetResult(0).m_pData;
    // Values before the first valid bar are left out, so element 0 belongs to bar 0 only if the
    // line is valid from the start.
    return std::vector<float>(line.GetData() + line.GetFirstValid(), line.GetData() + line.GetSize());
}

class FormulaCompileTest : public ::testing::Test {
protected:
    FormulaCompileTest()
    {
        // LEVEL is the close times K, so a call with 4 gives four times the close. BASE is
        // compiled before it joins the tree, as callers need its finished output lines.
        auto base = NewIndicator("BASE", "INPUT: K(2,1,9,1); LEVEL:C*K;");
        EXPECT_EQ(CompileFormula(*base, &tree), 0);
        tree.AddFormula(base.release(), FML_INDICATOR, FALSE);
    }

    CFormulaTree tree;
};

TEST_F(FormulaCompileTest, ResultsComeBackIntoTheFormula)
{
    auto f = NewIndicator("MINE", "INPUT: N(3,1,10,1);\nREFLINE: 20, 80;\nX:C+N, COLORRED;\nY:\"BASE.LEVEL\"(4);\nT:='文字';");
    ASSERT_EQ(CompileFormula(*f, &tree), 0);
    EXPECT_EQ(f->m_nParamCount, 1);
    EXPECT_EQ(f->m_strParamName[0], "N");
    EXPECT_FLOAT_EQ(f->m_aParam[0].fDefault, 3.0f);
    EXPECT_EQ(f->m_aAxisLines, (std::vector<float>{20.0f, 80.0f}));
    // T is assigned with := and gives no output line, so only X and Y count.
    ASSERT_EQ(f->m_aResults.size(), 2u);
    EXPECT_EQ(f->m_aResults[0]->m_strName, "X");
    EXPECT_EQ(f->m_aResults[0]->m_crColor, 0x0000FF);
    ASSERT_EQ(f->m_aRefs.size(), 1u);
    EXPECT_EQ(f->m_aRefs[0]->strFirst, "BASE");
    EXPECT_EQ(f->m_aRefs[0]->strSecond, "LEVEL");
    EXPECT_EQ(f->GetLiteral(0), "文字");
    EXPECT_FALSE(f->m_pSymbolMap.empty());
    EXPECT_TRUE(f->HasCode());
    EXPECT_EQ(f->m_nRunMark, 0);
    EXPECT_TRUE(CFormulaCodeCheck::Verify(*f));
    // The first close is 10 and N defaults to 3.
    EXPECT_EQ(RunFirstLine(*f, tree).front(), 13.0f);
}

TEST_F(FormulaCompileTest, AFailedCompilationLeavesNoCode)
{
    // The operand after the plus is missing; a failed compilation must leave neither code nor
    // output lines.
    auto f = NewIndicator("BAD", "X:C+;");
    EXPECT_NE(CompileFormula(*f, &tree), 0);
    EXPECT_FALSE(f->HasCode());
    EXPECT_TRUE(f->m_aResults.empty());
    // Without a library every formula reference is refused.
    auto g = NewIndicator("REF", "Y:\"BASE.LEVEL\"(4);");
    EXPECT_EQ(CompileFormula(*g, nullptr), 29);
}

TEST_F(FormulaCompileTest, SavedAndLoadedCodeStillRuns)
{
    auto f = NewIndicator("MINE", "INPUT: N(3,1,10,1); X:C*N+\"BASE.LEVEL\"(1);");
    ASSERT_EQ(CompileFormula(*f, &tree), 0);
    const std::vector<float> before = RunFirstLine(*f, tree);
    ASSERT_EQ(before.size(), 20u);
    // On the first bar C * N is 10 * 3 = 30 and BASE.LEVEL with K = 1 adds 10. All 20 bars are
    // valid, so this element is bar 0.
    EXPECT_FLOAT_EQ(before[0], 40.0f);

    CIndicator loaded;
    Load(StoreFormula(*f), [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_TRUE(CFormulaCodeCheck::Verify(loaded));
    // The reloaded formula is not compiled again, so equal values show that code, parameters and
    // references all survived the archive.
    EXPECT_EQ(RunFirstLine(loaded, tree), before);
}

TEST_F(FormulaCompileTest, TheGlobalLibraryChecksBuiltinIdsAgainstTheEngine)
{
    // Creating a global tree installs the builtin check as a side effect; that is why id 12345 is
    // refused below without a callback set here.
    CFormulaTree global(true);
    auto f = NewIndicator("ID", "X:C;");
    ASSERT_EQ(CompileFormula(*f, &tree), 0);
    EXPECT_TRUE(CFormulaCodeCheck::Verify(*f));
    // The store to symbol 0 is valid in this formula, which leaves the unknown id as the only
    // reason for refusal.
    std::vector<tagFNC_INSTR> code = {Instr(12345), Instr(OP_STORE, 0)};
    f->SetCode(code.data(), static_cast<int>(code.size()));
    EXPECT_FALSE(CFormulaCodeCheck::Verify(*f));
    // The check would otherwise stay in force for later tests.
    CFormulaCodeCheck::SetBuiltinCheck(nullptr);
}

TEST_F(FormulaCompileTest, RunUnitsCarryWhatTheRunnerChecks)
{
    auto f = NewIndicator("MINE", "X:C;");
    ASSERT_EQ(CompileFormula(*f, &tree), 0);
    // Each period has the bit of its number, so 1 << 8 shuts out period 8, the one RunFirstLine
    // uses. It is set before MakeRunUnit, which carries it into the unit.
    f->m_wExcludedPeriods = 1 << 8;
    const std::shared_ptr<const CCompileUnit> unit = MakeRunUnit(*f);
    EXPECT_EQ(unit->m_wExcludedPeriods, 1 << 8);
    EXPECT_EQ(unit->m_strName, "MINE");
    EXPECT_FALSE(unit->m_aCode.empty());
    EXPECT_TRUE(RunFirstLine(*f, tree).empty());  // the day period is excluded
}

}  // namespace

namespace {

TEST_F(FormulaCompileTest, CheckText)
{
    // The check text has two lines that are judged apart: one on future data, one on script blocks
    // and DLL calls. Plain code is negative in both.
    auto plain = NewIndicator("PLAIN", "X:C;");
    ASSERT_EQ(CompileFormula(*plain, &tree), 0);
    EXPECT_EQ(plain->GetCheckText(), "不含引起未來數據的函數或引用\r\n不含VBS或JS代碼或DLL調用");
    // A reference to another period, here #WEEK, turns the first line positive while the second
    // stays negative.
    auto weekly = NewIndicator("WEEKLY", "X:\"BASE.LEVEL#WEEK\"(2);");
    ASSERT_EQ(CompileFormula(*weekly, &tree), 0);
    EXPECT_EQ(weekly->GetCheckText(), "含有引起未來數據的函數或引用\r\n不含VBS或JS代碼或DLL調用");
    // A DLL call changes only the second line, which then adds that future data may be used; a
    // script block below gives the same text.
    auto dll = NewIndicator("DLL", "X:\"MYDLL@AVG\"(C,5);");
    ASSERT_EQ(CompileFormula(*dll, &tree), 0);
    EXPECT_EQ(dll->GetCheckText(), "不含引起未來數據的函數或引用\r\n含有VBS或JS代碼或DLL調用(可能引用未來數據)");
    auto script = NewIndicator("SCRIPT", "A:C; <%x = 1%> B:C;");
    ASSERT_EQ(CompileFormula(*script, &tree), 0);
    EXPECT_EQ(script->GetCheckText(), "不含引起未來數據的函數或引用\r\n含有VBS或JS代碼或DLL調用(可能引用未來數據)");
}

}  // namespace
