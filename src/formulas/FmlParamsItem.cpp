/*
 * Holds one formula's parameter values and reads or writes them as a record, with the fields in
 * the same order both ways.
 */
#include "formulas/FmlParamsItem.h"

#include <algorithm>

#include "formulas/Formula.h"
#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CFmlParamsItem, CBaseObject, 1)

CFmlParamsItem::CFmlParamsItem(CFormula* formula, int period)
    : m_nPeriod(period),
      m_pFormula(formula),
      m_nType(formula->m_nType),
      m_strName(formula->m_strName),
      m_nCount(std::min<int>(formula->m_nParamCount, kParamValueSlots))
{
}

void CFmlParamsItem::SetValues(int count, const float* values)
{
    // A count of 20 copies 16 values and a negative one copies none; slots past the count keep
    // what they held.
    std::copy(values, values + std::clamp(count, 0, kParamValueSlots), m_fValues);
}

void CFmlParamsItem::Serialize(CArchive& ar)
{
    CBaseObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion << m_nPeriod << m_nType << m_strName;
        WriteParamValues(ar, m_nCount, m_fValues);
        return;
    }
    UINT version = 0;
    ar >> version >> m_nPeriod >> m_nType >> m_strName;
    m_nCount = ReadCountedParamValues(ar, m_fValues);
}
