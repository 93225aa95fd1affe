/*
 * Sets the formula's kind when it is made and stores a kind version after the base record.
 */
#include "formulas/Exploration.h"

#include "formulas/FormulaRecordIO.h"

IMPLEMENT_SERIAL(CExploration, CFormula, 1)

CExploration::CExploration() { m_nType = FML_EXPLORATION; }

void CExploration::Serialize(CArchive& ar)
{
    CFormula::Serialize(ar);
    FormulaRecordIO::SerializeKindVersion(ar, kKindVersion);
}
