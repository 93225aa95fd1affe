#include "screening/ConditionParam.h"

#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CConditionParam, CObject, 1)

void CConditionParam::Copy(const CConditionParam* other)
{
    if (other != nullptr)
        *this = *other;
}

void CConditionParam::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion << m_nLine << m_nCompare << m_bFirstIsLine << m_fFirst << m_bSecondIsLine << m_fSecond;
    } else {
        UINT version = 0;
        ar >> version >> m_nLine >> m_nCompare >> m_bFirstIsLine >> m_fFirst >> m_bSecondIsLine >> m_fSecond;
    }
}
