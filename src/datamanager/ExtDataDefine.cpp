#include "datamanager/ExtDataDefine.h"

#include <algorithm>

#include "formulas/Formula.h"
#include "formulas/FormulaResultItem.h"
#include "foundation/NumberText.h"

std::string CExtDataDefine::GetTitle() const
{
    if (m_pFormula == nullptr)
        return kNoDefinitionTitle;
    std::string title = m_pFormula->m_strName + FormatFloatList(m_nParamCount, m_fParams);
    const auto& lines = m_pFormula->m_aResults;
    if (m_nLine >= 0 && m_nLine < static_cast<int>(lines.size()) && !lines[static_cast<size_t>(m_nLine)]->m_strName.empty())
        title += "." + lines[static_cast<size_t>(m_nLine)]->m_strName;
    return title;
}

void CExtDataDefine::SetParams(int count, const float* values)
{
    m_nParamCount = std::clamp(count, 0, kParamValueSlots);
    std::fill(std::begin(m_fParams), std::end(m_fParams), 0.0f);
    if (values != nullptr)
        std::copy(values, values + m_nParamCount, m_fParams);
}
