/*
 * Stores and restores one report column, using a mark in the title to tell whether versioned
 * fields follow it.
 */
#include "formulas/StkIndiDefine.h"

#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CStkIndiDefine, CBaseObject, 1)

void CStkIndiDefine::Serialize(CArchive& ar)
{
    CBaseObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_strTitle + kFieldsMark << kVersion << m_bAutoUpdate << m_nDecimals << m_bSignColor;
        m_Condition.Serialize(ar);
        return;
    }
    ar >> m_strTitle;
    if (m_strTitle.find(kFieldsMark) != std::string::npos) {
        UINT version = 0;
        ar >> version;
        // Version 257 brings only the update flag and 258 adds the other two; a field the file
        // lacks keeps its current value.
        if (version > 256)
            ar >> m_bAutoUpdate;
        if (version > 257)
            ar >> m_nDecimals >> m_bSignColor;
        for (size_t at; (at = m_strTitle.find(kFieldsMark)) != std::string::npos;)
            m_strTitle.erase(at, 3);
    }
    m_Condition.Serialize(ar);
}
