#include "formulas/FormulaCodeCheck.h"

#include <atomic>
#include <vector>

#include "formulas/Formula.h"
#include "formulas/LzhufCoder.h"
#include "Wfl/FncInstr.h"
#include "Wfl/WflLimits.h"

namespace {

std::atomic<CFormulaCodeCheck::BuiltinCheck> g_builtinCheck{nullptr};

constexpr int kDataSlots = 9;    // DATA2 .. DATA10
constexpr int kDataFields = 6;   // OPEN .. AMOUNT

struct CodeBounds {
    int instrCount;
    int paramCount;
    int symbolLimit;  // symbols the code may name
    int literalCount;
    int scriptCount;
    int refCount;
    const std::vector<int>* labels;  // older records: jumps index into it
};

bool JumpLands(const tagFNC_INSTR& in, const CodeBounds& b)
{
    std::int64_t target = in.GetTarget();
    if (!b.labels->empty()) {
        if (target < 0 || target >= static_cast<std::int64_t>(b.labels->size()))
            return false;
        target = (*b.labels)[static_cast<size_t>(target)];
    }
    return target >= 0 && target <= b.instrCount;
}

bool InstructionHolds(const tagFNC_INSTR& in, const CodeBounds& b)
{
    switch (in.nCode) {
    case OP_JUMPFALSE:
    case OP_JUMP:
        return JumpLands(in, b);
    case OP_PUSHPARAM:
        return in.GetIndex() < b.paramCount;
    case OP_LOADVAR:
    case OP_STORE:
    case OP_INCVAR:
    case OP_DECVAR:
    case OP_DECLARRAY:
    case OP_INITARRAY:
        return in.GetIndex() < b.symbolLimit;
    case OP_PUSHSTR:
        return in.GetIndex() < b.literalCount;
    case OP_SCRIPT:
        return in.GetIndex() < b.scriptCount;
    case OP_CALLREF:
        return in.GetByte4() < b.refCount;
    case OP_LOADDATA:
        return in.GetByte4() < kDataSlots && in.GetByte5() < kDataFields;
    case OP_ADD: case OP_SUB: case OP_MUL: case OP_DIV:
    case OP_EQ: case OP_NE: case OP_GT: case OP_GE: case OP_LT: case OP_LE:
    case OP_AND: case OP_OR:
    case OP_PUSHNUM: case OP_PUSHPCT: case OP_EXIT:
    case MK_IF: case MK_BEGIN: case MK_END: case MK_ELSE: case MK_WHILE: case MK_BREAK:
    case MK_VARBEGIN: case MK_VAREND: case MK_LINE: case OP_OMITTED:
        return true;
    default: {
        const CFormulaCodeCheck::BuiltinCheck check = g_builtinCheck.load();
        return check == nullptr || check(in.nCode);
    }
    }
}

bool SymbolMapHolds(const CFormula& f)
{
    for (int entry : f.m_pSymbolMap) {
        if (entry < 0 || entry >= 2 * kSymbolMapVariable)
            return false;
        if ((entry & kSymbolMapVariable) == 0 && entry >= static_cast<int>(f.m_aResults.size()))
            return false;
    }
    return f.m_nParamCount + f.GetSymbolCount() <= kMaxSymbols;
}

}  // namespace

void CFormulaCodeCheck::SetBuiltinCheck(BuiltinCheck check)
{
    g_builtinCheck.store(check);
}

bool CFormulaCodeCheck::Verify(const CFormula& f)
{
    if (!f.HasCode())
        return true;
    const long long stored = CLzhufCoder::StoredLength(f.m_pCode.data(), f.m_pCode.size());
    if (stored <= 0 || stored % kFormulaInstrSize != 0 || stored > kMaxStoredInstrs * kFormulaInstrSize)
        return false;
    std::vector<tagFNC_INSTR> code(static_cast<size_t>(stored / kFormulaInstrSize));
    if (f.GetCode(code.data(), static_cast<int>(code.size())) != static_cast<int>(code.size()))
        return false;
    if (f.m_nParamCount > kMaxFormulaParams || !SymbolMapHolds(f))
        return false;

    const int n = static_cast<int>(code.size());
    for (int label : f.m_pLabels) {
        if (label < 0 || label > n)
            return false;
    }
    // Code without a symbol map (formulas of the older binary files) names its variables
    // freely within the 16-bit index; with a map, only the symbols it lists.
    const CodeBounds bounds{n,
                            f.m_nParamCount,
                            f.m_pSymbolMap.empty() ? kMaxSymbols : f.m_nParamCount + f.GetSymbolCount(),
                            f.GetLiteralCount(),
                            f.GetScriptCount(),
                            static_cast<int>(f.m_aRefs.size()),
                            &f.m_pLabels};
    for (const tagFNC_INSTR& in : code) {
        if (!InstructionHolds(in, bounds))
            return false;
    }
    return true;
}

void CFormulaCodeCheck::DropCode(CFormula& f)
{
    f.m_pCode.clear();
    f.m_pLabels.clear();
    f.m_pSymbolMap.clear();
}
