/*
 * Copies a record series by series and, for reuse, empties one just by setting its first valid
 * indices to -1; numbers and text stay as they were.
 */
#include "Wfl/FncDrawItem.h"

IMPLEMENT_DYNAMIC(CFncDrawItem, CBaseObject)

CFncDrawItem::CFncDrawItem(const CFncDrawItem& other)
    : CBaseObject(), m_nKind(other.m_nKind), m_nFirstValid(other.m_nFirstValid), m_fNumber1(other.m_fNumber1),
      m_fNumber2(other.m_fNumber2), m_fNumber3(other.m_fNumber3), m_strText(other.m_strText)
{
    for (int i = 0; i < kSeriesCount; ++i)
        Series(i).Copy(&other.Series(i));
}

void CFncDrawItem::ResetForCall()
{
    m_nFirstValid = -1;
    for (CDataArray& series : m_series)
        series.SetFirstValid(-1);
}
