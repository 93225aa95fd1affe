#include "formulas/CandlesForm.h"

#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CCandlesForm, CFormula, 1)

CCandlesForm::CCandlesForm() { m_nType = FML_CANDLESFORM; }

void CCandlesForm::Serialize(CArchive& ar)
{
    CFormula::Serialize(ar);
    UINT version = kKindVersion;
    if (ar.IsStoring())
        ar << version;
    else
        ar >> version;
}
