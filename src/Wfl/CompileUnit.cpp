#include "Wfl/CompileUnit.h"

#include <algorithm>

void CCompileUnit::FreeCode()
{
    m_aCode.clear();
    m_aLabels.clear();
    m_aSymbolMap.clear();
    m_aRefs.clear();
    m_aResults.clear();
}

std::vector<std::string> CCompileUnit::GetNamedSecurities() const
{
    std::vector<std::string> labels;
    for (const tagFNC_INSTR& instr : m_aCode) {
        if (instr.nCode != OP_CALLREF || instr.GetFlagB() != REF_SECURITY || instr.GetByte4() >= m_aRefs.size())
            continue;
        const std::string& label = m_aRefs[instr.GetByte4()].m_strFirst;
        if (!label.empty() && std::find(labels.begin(), labels.end(), label) == labels.end())
            labels.push_back(label);
    }
    return labels;
}
