#include "formulas/Exploration.h"

#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CExploration, CFormula, 1)

CExploration::CExploration() { m_nType = FML_EXPLORATION; }

void CExploration::Serialize(CArchive& ar)
{
    CFormula::Serialize(ar);
    UINT version = kKindVersion;
    if (ar.IsStoring())
        ar << version;
    else
        ar >> version;
}
