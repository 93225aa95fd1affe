/*
 * Writes and reads the stop rules by position alone, so both branches must name the members in the
 * same order.
 */
#include "formulas/StopSet.h"

#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CStopSet, CObject, 1)

void CStopSet::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion << m_nReserved1 << m_nReserved2 << m_bTakeProfit << m_fTakeProfit << m_bStopLoss
           << m_fStopLoss << m_bRetreat << m_nRetreatBars << m_fRetreat << m_bSideways << m_nSidewaysBars
           << m_fSideways;
    } else {
        UINT version = 0;
        // The version must be consumed although nothing depends on it, or every later member would
        // take its neighbour's word.
        ar >> version >> m_nReserved1 >> m_nReserved2 >> m_bTakeProfit >> m_fTakeProfit >> m_bStopLoss
           >> m_fStopLoss >> m_bRetreat >> m_nRetreatBars >> m_fRetreat >> m_bSideways >> m_nSidewaysBars
           >> m_fSideways;
    }
}
