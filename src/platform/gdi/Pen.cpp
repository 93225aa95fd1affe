/*
 * Keeps a pen as a LOGPEN record. The constructor and both create methods end in CreatePen, which
 * checks before it writes, so a refused call leaves an earlier pen as it was.
 */
#include "platform/gdi/Pen.h"

IMPLEMENT_DYNAMIC(CPen, CGdiObject)

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    if (nPenStyle < PS_SOLID || nPenStyle > PS_NULL || nWidth < 0) return FALSE;
    m_logPen = LOGPEN{static_cast<UINT>(nPenStyle), POINT{nWidth, 0}, crColor & 0xFFFFFF};
    m_bCreated = true;
    return TRUE;
}

BOOL CPen::CreatePenIndirect(const LOGPEN* lpLogPen)
{
    if (!lpLogPen) return FALSE;
    return CreatePen(static_cast<int>(lpLogPen->lopnStyle), lpLogPen->lopnWidth.x, lpLogPen->lopnColor);
}

BOOL CPen::GetLogPen(LOGPEN* pLogPen) const
{
    if (!m_bCreated || !pLogPen) return FALSE;
    *pLogPen = m_logPen;
    return TRUE;
}

bool CPen::CopyFrom(const CGdiObject& stock)
{
    const auto* pen = dynamic_cast<const CPen*>(&stock);
    if (!pen) return false;
    m_logPen = pen->m_logPen;
    // The flag goes along with the record, so copying a pen that was not created gives another
    // such pen.
    m_bCreated = pen->m_bCreated;
    return true;
}
