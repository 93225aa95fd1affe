/*
 * Both short forms of creation build a LOGBRUSH and go through CreateBrushIndirect, the one place
 * that checks style and hatch.
 */
#include "platform/gdi/Brush.h"

IMPLEMENT_DYNAMIC(CBrush, CGdiObject)

BOOL CBrush::CreateSolidBrush(COLORREF crColor)
{
    const LOGBRUSH lb{BS_SOLID, crColor, 0};
    return CreateBrushIndirect(&lb);
}

BOOL CBrush::CreateHatchBrush(int nIndex, COLORREF crColor)
{
    const LOGBRUSH lb{BS_HATCHED, crColor, static_cast<ULONG>(nIndex)};
    return CreateBrushIndirect(&lb);
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* lpLogBrush)
{
    if (!lpLogBrush) return FALSE;
    const LOGBRUSH& lb = *lpLogBrush;
    const bool known = lb.lbStyle == BS_SOLID || lb.lbStyle == BS_NULL ||
                       (lb.lbStyle == BS_HATCHED && lb.lbHatch <= static_cast<ULONG>(HS_DIAGCROSS));
    // A refused request returns before a member changes, so an earlier brush stays as it was.
    if (!known) return FALSE;
    // The colour keeps its low 24 bits, so 0x01FF0000 is stored as 0xFF0000; a hatch index is kept
    // just for BS_HATCHED.
    m_logBrush = LOGBRUSH{lb.lbStyle, lb.lbColor & 0xFFFFFF, lb.lbStyle == BS_HATCHED ? lb.lbHatch : 0};
    m_bCreated = true;
    return TRUE;
}

BOOL CBrush::GetLogBrush(LOGBRUSH* pLogBrush) const
{
    if (!m_bCreated || !pLogBrush) return FALSE;
    *pLogBrush = m_logBrush;
    return TRUE;
}

bool CBrush::CopyFrom(const CGdiObject& stock)
{
    const auto* brush = dynamic_cast<const CBrush*>(&stock);
    if (!brush) return false;
    m_logBrush = brush->m_logBrush;
    m_bCreated = brush->m_bCreated;
    return true;
}
