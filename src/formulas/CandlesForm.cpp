/*
 * Sets the formula's kind when it is made and stores a kind version after the base record.
 */
#include "formulas/CandlesForm.h"

#include "formulas/FormulaRecordIO.h"

IMPLEMENT_SERIAL(CCandlesForm, CFormula, 1)

CCandlesForm::CCandlesForm() { m_nType = FML_CANDLESFORM; }

void CCandlesForm::Serialize(CArchive& ar)
{
    CFormula::Serialize(ar);
    FormulaRecordIO::SerializeKindVersion(ar, kKindVersion);
}
