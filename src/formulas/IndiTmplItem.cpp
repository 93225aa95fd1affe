/*
 * Reads and writes an item's record in one fixed field order, base part first, which both branches
 * must share to stay in step.
 */
#include "formulas/IndiTmplItem.h"

#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CIndiTmplItem, CBaseObject, 1)

void CIndiTmplItem::Serialize(CArchive& ar)
{
    CBaseObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion << m_nPane << m_strName << m_nType;
        WriteParamValues(ar, m_nCount, m_fValues);
        return;
    }
    UINT version = 0;
    ar >> version >> m_nPane >> m_strName >> m_nType;
    m_nCount = ReadCountedParamValues(ar, m_fValues);
}
