/*
 * Checks that formula code is accepted only when its operands, tables and compressed block fit the
 * formula it belongs to. Most cases start from the sample formula, spoil one instruction or table
 * and ask Verify for its verdict. The check of builtin ids goes through a callback shared by the
 * whole process, so a test that installs one removes it again. The last test takes a spoiled
 * formula through a file and looks at what loading leaves of it.
 */
#include "formulas/FormulaCodeCheck.h"

#include <gtest/gtest.h>

#include "FormulaTestSupport.h"
#include "formulas/FormulaTree.h"
#include "formulas/Indicator.h"
#include "formulas/LzhufCoder.h"

using namespace fmltest;

namespace {

// The sample formula with one instruction of its code replaced.
std::unique_ptr<CIndicator> WithInstruction(size_t at, tagFNC_INSTR in)
{
    // An index past the sample code, such as 99, replaces nothing and so gives the valid formula.
    auto f = std::make_unique<CIndicator>();
    FillFormula(*f, "CHK");
    std::vector<tagFNC_INSTR> code = SampleCode();
    if (at < code.size())
        code[at] = in;
    f->SetCode(code.data(), static_cast<int>(code.size()));
    return f;
}

}  // namespace

TEST(FormulaCodeCheck, OperandsMustBeInRange)
{
    EXPECT_TRUE(CFormulaCodeCheck::Verify(*WithInstruction(99, {})));
    tagFNC_INSTR data = Instr(OP_LOADDATA);
    // Slot 8 and field 5 are the highest accepted here; the bad list tries slot 9 in the low byte
    // and field 6 in the next one.
    data.SetBytes45(8, 5);
    EXPECT_TRUE(CFormulaCodeCheck::Verify(*WithInstruction(0, data)));
    // The sample has 8 instructions. A jump to 8 lands just behind the last one and is a legal way
    // to finish, while 9 is refused.
    EXPECT_TRUE(CFormulaCodeCheck::Verify(*WithInstruction(6, Instr(OP_JUMP, 8))));  // to the end

    const struct {
        const char* what;
        tagFNC_INSTR in;
    } bad[] = {
        {"jump past the end", Instr(OP_JUMP, 9)},
        {"negative jump", Instr(OP_JUMPFALSE, 0xFFFFFFFFu)},
        {"parameter", Instr(OP_PUSHPARAM, 1)},
        {"symbol", Instr(OP_STORE, 3)},
        {"array symbol", Instr(OP_DECLARRAY, 7)},
        {"literal", Instr(OP_PUSHSTR, 2)},
        {"script", Instr(OP_SCRIPT, 1)},
        {"reference", Instr(OP_CALLREF, 1)},
        {"data slot", Instr(OP_LOADDATA, 9)},
        {"data field", Instr(OP_LOADDATA, 6u << 8)},
    };
    for (const auto& c : bad)
        EXPECT_FALSE(CFormulaCodeCheck::Verify(*WithInstruction(5, c.in))) << c.what;
}

TEST(FormulaCodeCheck, TablesAndBlocks)
{
    auto f = WithInstruction(99, {});
    f->m_pSymbolMap = {0x10000, 1};  // names a second output line that does not exist
    EXPECT_FALSE(CFormulaCodeCheck::Verify(*f));
    // The symbol map is made valid again so that the label table alone decides the next results.
    f->m_pSymbolMap = {0x10000, 0};
    f->m_pLabels = {3, 8};           // older record: jumps index the table
    EXPECT_FALSE(CFormulaCodeCheck::Verify(*f));  // operand 7 indexes past the table
    // With a label table a jump operand is an index, not a target: operand 7 now finds entry 9,
    // beyond the 8 instructions. In the last table entry 7 is 7, which passes.
    f->m_pLabels = {0, 1, 2, 3, 4, 5, 6, 9};
    EXPECT_FALSE(CFormulaCodeCheck::Verify(*f));  // entry past the code
    f->m_pLabels = {0, 1, 2, 3, 4, 5, 6, 7};
    EXPECT_TRUE(CFormulaCodeCheck::Verify(*f));

    // A block that is no whole number of instructions.
    const BYTE odd[5] = {1, 2, 3, 4, 5};
    f->m_pLabels.clear();
    // The block is put in directly, since SetCode takes whole instructions and could not produce 5
    // bytes.
    f->m_pCode = CLzhufCoder::CompressBlock(odd, sizeof(odd));
    EXPECT_FALSE(CFormulaCodeCheck::Verify(*f));
    // Dropping the code keeps the output lines, and a formula without code passes the check.
    CFormulaCodeCheck::DropCode(*f);
    EXPECT_FALSE(f->HasCode());
    EXPECT_EQ(f->m_aResults.size(), 1u);
    EXPECT_TRUE(CFormulaCodeCheck::Verify(*f));
}

TEST(FormulaCodeCheck, UnknownCodesNeedTheEnginesTable)
{
    const auto f = WithInstruction(4, Instr(41223));
    // While no callback is installed an unknown id is let through; once there is one, its answer
    // decides.
    EXPECT_TRUE(CFormulaCodeCheck::Verify(*f));
    CFormulaCodeCheck::SetBuiltinCheck([](std::int32_t code) { return code == 41223; });
    EXPECT_TRUE(CFormulaCodeCheck::Verify(*f));
    EXPECT_FALSE(CFormulaCodeCheck::Verify(*WithInstruction(4, Instr(12345))));
    CFormulaCodeCheck::SetBuiltinCheck(nullptr);
}

TEST(FormulaCodeCheck, LoadedFormulaWithBadCodeKeepsEverythingElse)
{
    CFormulaTree tree;
    // release gives up the pointer, so the formula is filled and named before it goes to the tree.
    tree.AddFormula(WithInstruction(6, Instr(OP_JUMP, 100)).release(), FML_INDICATOR, FALSE);
    auto good = WithInstruction(99, {});
    good->m_strName = "GOOD";
    tree.AddFormula(good.release(), FML_INDICATOR, FALSE);
    TempFolder dir;
    // Writing does not refuse the bad jump; loading counts that formula too, but takes away its
    // code and keeps its source.
    ASSERT_EQ(tree.WriteFile(dir / "x.alg", FALSE, TRUE), 2);
    CFormulaTree loaded;
    EXPECT_EQ(loaded.LoadFile(dir / "x.alg", TRUE, FALSE), 2);
    CFormula* bad = loaded.FindFormula("CHK", FML_INDICATOR);
    ASSERT_NE(bad, nullptr);
    EXPECT_FALSE(bad->HasCode());
    EXPECT_FALSE(bad->m_strSource.empty());
    EXPECT_TRUE(loaded.FindFormula("GOOD", FML_INDICATOR)->HasCode());
}
