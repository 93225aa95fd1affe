/*
 * Keeps the symbol table and a fixed instruction buffer, and moves code between that buffer and
 * the bound formula. m_nInstrCount says how much of the buffer is valid, so a failed load leaves
 * it at 0 even when instructions were already copied.
 */
#include "Wfl/Parser.h"

#include <algorithm>
#include <cstring>

#include "Wfl/WflLimits.h"

CParser::CParser() : m_pInstr(new tagFNC_INSTR[kCodeBufferInstrs])
{
    std::memset(m_pInstr.get(), 0, sizeof(tagFNC_INSTR) * kCodeBufferInstrs);
}

CParser::~CParser() = default;

void CParser::ResetCode()
{
    m_nInstrCount = 0;
    std::memset(m_pInstr.get(), 0, sizeof(tagFNC_INSTR) * kCodeBufferInstrs);
}

int CParser::AddSymbol(const std::string& name, int state)
{
    m_Symbols.push_back(std::make_unique<CSymtabNode>(name, state));
    return static_cast<int>(m_Symbols.size()) - 1;
}

int CParser::FindSymbol(const std::string& name, int mode, int limit) const
{
    const int size = GetSymbolCount();
    const int params = m_pFormula ? m_pFormula->m_nParamCount : 0;
    int first = 0;
    int end = limit < 0 ? size : std::min(limit, size);
    // Parameters occupy the first m_nParamCount slots, so mode 2 searches just those and ignores
    // limit; without a bound formula it finds nothing.
    if (mode == 2) {
        end = std::min(params, size);
    } else if (mode == 1) {
        first = params;
    }
    for (int i = first; i < end; ++i)
        if (m_Symbols[i]->m_strName == name)
            return i;
    return -1;
}

CSymtabNode* CParser::GetSymbol(int n)
{
    // The table owns its nodes through pointers, so growing it here leaves node addresses handed
    // out earlier valid until FreeSymbols.
    while (GetSymbolCount() <= n)
        AddSymbol(std::string(), SYM_NAMED);
    return m_Symbols[n].get();
}

void CParser::FreeSymbols()
{
    m_Symbols.clear();
}

void CParser::StoreCode()
{
    if (m_pFormula)
        m_pFormula->m_aCode.assign(m_pInstr.get(), m_pInstr.get() + m_nInstrCount);
}

bool CParser::LoadCode()
{
    m_nInstrCount = 0;
    if (!m_pFormula || !LoadCodeFrom(*m_pFormula))
        return false;
    // The operands are real targets by now; if the table stayed, the next load would look them up
    // as entries again.
    if (!m_pFormula->m_aLabels.empty()) {
        m_pFormula->m_aLabels.clear();
        StoreCode();
    }
    return true;
}

bool CParser::LoadCodeFrom(const CCompileUnit& unit)
{
    m_nInstrCount = 0;
    if (unit.m_aCode.size() > static_cast<size_t>(kCodeBufferInstrs))
        return false;
    const std::vector<tagFNC_INSTR>& code = unit.m_aCode;
    std::copy(code.begin(), code.end(), m_pInstr.get());
    const int count = static_cast<int>(code.size());
    const std::vector<std::int32_t>& labels = unit.m_aLabels;
    if (!labels.empty()) {
        for (int i = 0; i < count; ++i) {
            tagFNC_INSTR& instr = m_pInstr[i];
            if (instr.nCode != OP_JUMPFALSE && instr.nCode != OP_JUMP)
                continue;
            // The operand is an index into the table: with labels {0, 7}, a jump holding 1 ends up
            // with target 7.
            const std::int32_t entry = instr.GetTarget();
            if (entry < 0 || entry >= static_cast<std::int32_t>(labels.size()))
                return false;
            instr.SetTarget(labels[entry]);
        }
    }
    m_nInstrCount = count;
    return true;
}
