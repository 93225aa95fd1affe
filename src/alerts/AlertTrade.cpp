/*
 * Keeps the order settings of one alert and the process-wide quantities that new settings start
 * from.
 */
#include "alerts/AlertTrade.h"

#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CAlertTrade, CBaseObject, 1)

tagALERT_QUANTITIES& AlertDefaultQuantities()
{
    static tagALERT_QUANTITIES defaults;
    return defaults;
}

// Copies the defaults, so changing them later leaves existing alerts alone.
CAlertTrade::CAlertTrade() : m_quantities(AlertDefaultQuantities())
{
}

void CAlertTrade::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kVersion << m_bEnabled << m_bConfirm << m_nDirection;
        // The block is written as raw memory, so the structure's layout is part of the file
        // format.
        ar.Write(&m_quantities, sizeof(m_quantities));
        return;
    }
    UINT version = 0;
    ar >> version >> m_bEnabled >> m_bConfirm >> m_nDirection;
    ar.Read(&m_quantities, sizeof(m_quantities));
}
