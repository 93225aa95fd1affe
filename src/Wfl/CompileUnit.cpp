#include "Wfl/CompileUnit.h"

void CCompileUnit::FreeCode()
{
    m_aCode.clear();
    m_aLabels.clear();
    m_aSymbolMap.clear();
    m_aRefs.clear();
    m_aResults.clear();
}
