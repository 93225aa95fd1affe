#include "formulas/FormulaResultItem.h"

void CFormulaResultItem::CopyStored(const CFormulaResultItem& other)
{
    m_strName = other.m_strName;
    m_nLineStyle = other.m_nLineStyle;
    m_nLineAttr = other.m_nLineAttr;
    m_nLineWidth = other.m_nLineWidth;
    m_nLineAttr2 = other.m_nLineAttr2;
    m_crColor = other.m_crColor;
    m_nDrawFlag = other.m_nDrawFlag;
    m_dwExtra = other.m_dwExtra;
    m_pData = nullptr;
    m_bDrawOutput = FALSE;
    m_pDrawItem = nullptr;
}
